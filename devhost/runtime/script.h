// The script that stands in for the user (see docs/scripts.md): its lines, the answers that they
// give to questions, and what went wrong. It never blocks: once it has run out, or after its first
// fault, every window is cancelled and every question left unanswered.
#pragma once

#include <deque>
#include <functional>

#include "devhost/runtime/syntax.h"

namespace devhost::runtime {

class Script {
public:
    static constexpr int kNoAnswer = 0;

    explicit Script(std::function<void(const Line&)> play) : play_(std::move(play)) {}

    // Replaces the lines, and forgets the faults and messages of the last ones.
    void Load(std::vector<Line> lines);
    // False when there is no line left to play.
    bool PlayNext();
    // Plays the expectations that are left once the windows have closed; any other line is a fault.
    void Finish();

    // Shows a message that needs no answer.
    void Tell(const std::string& text);
    // The words of the next `answer` line; none when the user cancels.
    std::vector<std::string> Ask(const std::string& question);
    // The number of the button that the next `answer` line names, from 1. The question is shown with its buttons
    // under it, in their order, without the marks of their shortcuts.
    int Choose(const std::string& question, const std::vector<std::string>& buttons);
    // The same for a list of entries that the text already shows, such as a menu.
    int ChooseListed(const std::string& listing, const std::vector<std::string>& entries);
    // Which question is waiting for its answer, with its buttons; empty when none is.
    const std::string& waiting() const { return waiting_; }
    // Checks that a message since the last check holds the text.
    void ExpectMessage(const std::string& text);

    void Fault(const std::string& problem);
    // Says what is done for want of a line, such as `window "X" is closed with Escape`. That is all it says: whether
    // this cancels the run or only ends it is for the module to decide.
    void GiveUp(const std::string& what);

    // The first fault, with its place; empty when there was none.
    const std::string& fault() const { return fault_; }
    bool exhausted() const { return exhausted_; }
    // Every message and question that was shown.
    const std::vector<std::string>& messages() const { return messages_; }

    // Receives the messages, the fault and the notice of exhaustion as they come.
    std::function<void(const std::string&)> echo = [](const std::string&) {};

private:
    void PlayExpectations();
    Line Take();
    std::vector<std::string> Await(const std::string& shown, const std::vector<std::string>& buttons);
    int Pick(const std::string& shown, const std::vector<std::string>& buttons);

    std::function<void(const Line&)> play_;
    std::deque<Line> lines_;
    std::string place_;
    std::string fault_;
    bool loaded_ = false;
    bool exhausted_ = false;
    std::vector<std::string> messages_;
    std::size_t checked_messages_ = 0;
    std::string waiting_;
};

}  // namespace devhost::runtime
