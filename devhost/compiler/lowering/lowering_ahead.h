// Lowers the routines of an open project on a few threads, ahead of the generator's requests for them.
//
// A compiled form depends only on the routine's tree, which does not change once the project is open, and on the type
// descriptions, which are shared and made once whoever asks first. Lowering reports nothing and reads no option, no
// active element and no state of the error pane, so what is made ahead is what a request would make.
#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

#include "devhost/compiler/lowering/type_describer.h"
#include "devhost/compiler/semantics/element_resolver.h"
#include "hostapi/code/routine.h"

namespace devhost::zelkan {

class LoweringAhead {
public:
    // For every routine that the generator may compile. The threads start at the first request, once the module has
    // attached and set what text values are made with. The elements and `types` must outlive this.
    LoweringAhead(const std::vector<Element>& elements, TypeDescriber& types);
    LoweringAhead(const LoweringAhead&) = delete;
    ~LoweringAhead() { Stop(); }

    // The routine's compiled form. One made ahead is handed out once, since the translator changes its nodes; any other
    // request lowers the routine now, as does one for a routine that no thread has begun. Requests come from one
    // thread, the generator's.
    std::shared_ptr<const vxjava::UstTraitementCompile> Take(const ast::Routine& routine);

    // Leaves the routines that no thread has begun and waits for the threads. What is ready can still be taken.
    void Stop();

private:
    using Compiled = std::shared_ptr<const vxjava::UstTraitementCompile>;

    // The generator takes several times as long to translate a routine as one thread takes to lower it, so two stay
    // ahead of it; more only fight over the type descriptions and the heap.
    static constexpr std::size_t kThreads = 2;
    // The threads stay this many routines ahead of the furthest one asked for, since what they make waits in memory.
    static constexpr std::size_t kAhead = 128;

    enum class State : std::uint8_t { Waiting, Lowering, Ready, Taken };

    struct Slot {
        const ast::Routine* routine;
        State state = State::Waiting;
        Compiled compiled;  // null when lowering failed
        std::size_t maker = 0;
    };

    // What the generator has let go of, by the thread that made it. That thread frees it: on any other, freeing makes
    // the two fight over the heap of the first, which costs more than lowering ahead saves.
    struct Dropped {
        std::mutex mutex;
        std::vector<std::vector<Compiled>> by_maker;
    };

    // Null for a routine that is not lowered ahead.
    std::optional<std::size_t> SlotOf(const ast::Routine& routine);
    void Start();
    void Work(std::size_t thread);
    void FreeDropped(std::size_t thread);

    TypeDescriber& types_;
    std::vector<Slot> slots_;  // about in the order in which the generator asks for them
    std::unordered_map<const ast::Routine*, std::size_t> by_tree_;
    std::size_t next_asked_ = 0;                                      // the slot after the last one asked for
    std::shared_ptr<Dropped> dropped_ = std::make_shared<Dropped>();  // shared with what is handed out
    std::mutex mutex_;
    std::condition_variable lowered_;
    std::condition_variable room_;
    std::size_t next_ = 0;      // the first slot that no thread has looked at
    std::size_t end_ = kAhead;  // the slots from here on wait for requests to come closer
    bool out_of_room_ = false;  // a thread waits for `end_` to move
    bool started_ = false;
    bool stopping_ = false;
    std::vector<std::jthread> threads_;
};

}  // namespace devhost::zelkan
