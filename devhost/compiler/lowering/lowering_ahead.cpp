#include "devhost/compiler/lowering/lowering_ahead.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "devhost/common/parallel.h"
#include "devhost/compiler/lowering/routine_lowerer.h"

namespace devhost::zelkan {

using namespace vxjava;

namespace {

// A long routine is left to its request. On the generator's thread it is lowered in the heap that the program backs
// with huge pages (devhost/common/heap.h), where a worker's heap of its own would take a fault for every page, which
// costs more than the worker can save on a routine that the generator waits for.
constexpr std::uint32_t kLongRoutineLines = 1000;

bool IsLong(const ast::Routine& routine) {
    return routine.last_line > routine.name.at.line + kLongRoutineLines;
}

}  // namespace

LoweringAhead::LoweringAhead(const std::vector<Element>& elements, TypeDescriber& types) : types_(types) {
    const auto add = [&](const ast::Routine& routine) {
        if (IsLong(routine)) return;
        by_tree_.emplace(&routine, slots_.size());
        slots_.push_back({&routine});
    };
    for (const Element& element : elements) {
        add(element.tree.declarations);
        for (const ast::Routine& routine : element.tree.routines) {
            if (routine.kind != ast::Routine::Kind::JavaProcedure) add(routine);  // copied as it stands, not compiled
        }
    }
}

void LoweringAhead::Start() {
    started_ = true;
    const std::size_t threads = std::min(ThreadsFor(slots_.size()), kThreads);
    dropped_->by_maker.resize(threads);
    try {
        for (std::size_t i = 0; i < threads; ++i) threads_.emplace_back([this, i] { Work(i); });
    } catch (const std::system_error&) {
        // Fewer threads, or none: the requests lower what they leave.
    }
}

void LoweringAhead::Work(std::size_t thread) {
    std::unique_lock lock(mutex_);
    for (;;) {
        if (next_ >= end_) out_of_room_ = true;
        room_.wait(lock, [&] { return stopping_ || next_ == slots_.size() || next_ < end_; });
        if (stopping_ || next_ == slots_.size()) return;
        Slot& slot = slots_[next_++];
        if (slot.state != State::Waiting) continue;  // already asked for
        slot.state = State::Lowering;
        lock.unlock();
        FreeDropped(thread);
        Compiled compiled;
        try {
            compiled = LowerRoutine(*slot.routine, types_);
        } catch (...) {
            // Out of memory: the request lowers the routine again, and fails as it would have.
        }
        lock.lock();
        slot.compiled = std::move(compiled);
        slot.maker = thread;
        slot.state = State::Ready;
        lowered_.notify_all();
    }
}

void LoweringAhead::FreeDropped(std::size_t thread) {
    std::vector<Compiled> freed;
    const std::scoped_lock lock(dropped_->mutex);
    freed.swap(dropped_->by_maker[thread]);
}

std::optional<std::size_t> LoweringAhead::SlotOf(const ast::Routine& routine) {
    // Most requests come in the order of the slots, where the next one is cheaper to look at than the index.
    if (next_asked_ < slots_.size() && slots_[next_asked_].routine == &routine) return next_asked_++;
    const auto found = by_tree_.find(&routine);
    if (found == by_tree_.end()) return std::nullopt;
    next_asked_ = found->second + 1;
    return found->second;
}

LoweringAhead::Compiled LoweringAhead::Take(const ast::Routine& routine) {
    if (const std::optional<std::size_t> index = SlotOf(routine)) {
        Slot& slot = slots_[*index];
        std::unique_lock lock(mutex_);
        if (!started_ && !stopping_) Start();
        end_ = std::max(end_, *index + 1 + kAhead);
        if (out_of_room_ && end_ >= next_ + kAhead / 2) {  // not at each request: waking the threads costs
            out_of_room_ = false;
            room_.notify_all();
        }
        lowered_.wait(lock, [&] { return slot.state != State::Lowering; });
        if (std::exchange(slot.state, State::Taken) == State::Ready && slot.compiled) {
            const UstTraitementCompile* compiled = slot.compiled.get();
            return {compiled,
                    [dropped = dropped_, maker = slot.maker, owned = std::move(slot.compiled)](auto*) mutable {
                        const std::scoped_lock lock(dropped->mutex);
                        dropped->by_maker[maker].push_back(std::move(owned));
                    }};
        }
    }
    return LowerRoutine(routine, types_);
}

void LoweringAhead::Stop() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    room_.notify_all();
    threads_.clear();  // joins them
}

}  // namespace devhost::zelkan
