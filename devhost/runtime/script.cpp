#include "devhost/runtime/script.h"

#include <algorithm>

namespace devhost::runtime {

void Script::Load(std::vector<Line> lines) {
    lines_.assign(lines.begin(), lines.end());
    loaded_ = true;
    place_.clear();
    fault_.clear();
    exhausted_ = false;
    messages_.clear();
    checked_messages_ = 0;
}

Line Script::Take() {
    Line line = std::move(lines_.front());
    lines_.pop_front();
    place_ = line.place;
    return line;
}

bool Script::PlayNext() {
    if (lines_.empty()) return false;
    try {
        play_(Take());
    } catch (const Error& error) {
        Fault(error.what());
    }
    return true;
}

void Script::PlayExpectations() {
    while (!lines_.empty() && lines_.front().words.front() == "expect") PlayNext();
}

void Script::Finish() {
    PlayExpectations();
    if (!lines_.empty()) Fault("no window is left for " + Quoted(Take().words.front()));
}

void Script::Tell(const std::string& text) {
    messages_.push_back(text);
    echo(text);
}

std::vector<std::string> Script::Ask(const std::string& question) {
    Tell(question);
    PlayExpectations();
    if (lines_.empty()) {
        GiveUp("the question");
        return {};
    }
    const Line line = Take();
    if (line.words.front() == "answer") return line.WordsFrom(1);
    Fault("expected an answer to " + Quoted(question));
    return {};
}

int Script::Choose(const std::string& question, const std::vector<std::string>& buttons) {
    const std::vector<std::string> answer = Ask(question);
    if (answer.empty()) return kNoAnswer;
    int number = 0;
    for (std::string caption : buttons) {
        std::erase(caption, '&');  // marks the shortcut
        if (AsNumber(answer.front()) == ++number || SameName(answer.front(), caption)) return number;
    }
    Fault("the question has no button " + Quoted(answer.front()));
    return kNoAnswer;
}

void Script::ExpectMessage(const std::string& text) {
    while (checked_messages_ < messages_.size()) {
        if (messages_[checked_messages_++].find(text) != std::string::npos) return;
    }
    throw Error("no new message holds " + Quoted(text) +
                (messages_.empty() ? "" : "; the last one was " + Quoted(messages_.back())));
}

void Script::Fault(const std::string& problem) {
    lines_.clear();
    if (!fault_.empty()) return;
    fault_ = place_.empty() ? problem : place_ + ": " + problem;
    echo(fault_);
}

void Script::GiveUp(const std::string& what) {
    if (!fault_.empty()) return;
    exhausted_ = true;
    echo((loaded_ ? "The script has ended: " : "There is no script: ") + what + " is cancelled.");
}

}  // namespace devhost::runtime
