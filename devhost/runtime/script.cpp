#include "devhost/runtime/script.h"

#include <algorithm>

namespace devhost::runtime {
namespace {

// The buttons as a box shows them under its text: "[Oui] [Non]".
std::string Row(const std::vector<std::string>& buttons) {
    std::string row;
    for (const std::string& button : buttons) row += (row.empty() ? "[" : " [") + button + "]";
    return row;
}

// A caption marks the letter of its shortcut with "&".
std::vector<std::string> Captions(std::vector<std::string> buttons) {
    for (std::string& caption : buttons) std::erase(caption, '&');
    return buttons;
}

}  // namespace

void Script::Load(std::vector<Line> lines) {
    lines_.assign(lines.begin(), lines.end());
    loaded_ = true;
    place_.clear();
    fault_.clear();
    exhausted_ = false;
    messages_.clear();
    checked_messages_ = 0;
    waiting_.clear();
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
    return Await(question, {});
}

// While the question waits, the lines that only look may still check the window under it; any other line is a fault
// that names the question, since a user could do nothing else before answering it.
std::vector<std::string> Script::Await(const std::string& shown, const std::vector<std::string>& buttons) {
    Tell(shown);
    const std::string question = Quoted(shown.substr(0, shown.find('\n')));
    waiting_ = "the question " + question + " is waiting for its answer" + (buttons.empty() ? "" : ": " + Row(buttons));
    PlayExpectations();
    waiting_.clear();
    if (lines_.empty()) {
        GiveUp("the question " + question + " is closed without an answer");
        return {};
    }
    const Line line = Take();
    if (line.words.front() == "answer") return line.WordsFrom(1);
    Fault("the question " + question + " is waiting for its answer, not for " + Quoted(line.words.front()) +
          (buttons.empty() ? "" : ": answer " + Row(buttons)));
    return {};
}

int Script::Choose(const std::string& question, const std::vector<std::string>& buttons) {
    const std::vector<std::string> captions = Captions(buttons);
    return Pick(question + "\n" + Row(captions), captions);
}

int Script::ChooseListed(const std::string& listing, const std::vector<std::string>& entries) {
    return Pick(listing, Captions(entries));
}

int Script::Pick(const std::string& shown, const std::vector<std::string>& buttons) {
    const std::vector<std::string> answer = Await(shown, buttons);
    if (answer.empty()) return kNoAnswer;
    int number = 0;
    for (const std::string& caption : buttons) {
        if (AsNumber(answer.front()) == ++number || SameName(answer.front(), caption)) return number;
    }
    Fault("the question has no button " + Quoted(answer.front()) + ": its buttons are " + Row(buttons));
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
    echo((loaded_ ? "The script has ended: " : "There is no script: ") + what + ".");
}

}  // namespace devhost::runtime
