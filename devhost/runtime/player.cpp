// The commands of a script. They do only what a user could: an element that is hidden, greyed or
// on another page is refused.
#include <algorithm>
#include <utility>

#include "devhost/runtime/window_runtime.h"

namespace devhost::runtime {
namespace {

using vxjava::EEtatElement;
using vxjava::ETraitement;

// What a word such as "TABLE.COLUMN[2]:21" designates.
Target Resolve(WindowRuntime& runtime, std::string word) {
    Property property = Property::Valeur;
    if (const std::size_t colon = word.find(':'); colon != std::string::npos) {
        const std::string name = word.substr(colon + 1);
        property = name == "caption" ? Property::ValeurMemorisee : Property{Number(name)};
        word.resize(colon);
    }
    std::optional<int> index;
    if (const std::size_t open = word.find('['); open != std::string::npos && word.ends_with(']')) {
        index = Number(word.substr(open + 1, word.size() - open - 2));
        word.resize(open);
    }
    return {runtime.Find(word), index, property};
}

// The events of a column come from its table, where the cell's row is then the current one.
void MoveFocus(WindowRuntime& runtime, const Target& target) {
    const auto send = [&](const std::string& event, Element& element) {
        const auto* column = dynamic_cast<Column*>(&element);
        if (!event.empty()) runtime.Send(event, column ? &column->table() : &element);
    };
    if (Element* left = std::exchange(runtime.Current().focus, &target.element)) send(left->leave_event, *left);
    if (target.element.enter_event.empty()) return;
    if (const auto* column = dynamic_cast<Column*>(&target.element); column && target.index) {
        column->table().Select({*target.index});
    }
    send(target.element.enter_event, target.element);
}

// The target of an action, which takes the focus.
Target Reach(WindowRuntime& runtime, const Line& line) {
    Target target = Resolve(runtime, line.Word(1));
    if (const std::string obstacle = runtime.Current().Obstacle(target.element); !obstacle.empty()) {
        throw Error(Quoted(line.Word(1)) + " " + obstacle);
    }
    MoveFocus(runtime, target);
    return target;
}

void Change(WindowRuntime& runtime, const Line& line, const Value& value) {
    const Target target = Reach(runtime, line);
    target.Write(value);
    runtime.React(target.element, ETraitement::Selection);
}

// A choice names an entry or a row by its text or, failing that, by its number.
int Choice(int found, const std::string& choice) {
    if (found != kNone) return found;
    if (const std::optional<int> number = AsNumber(choice)) return *number;
    throw Error("there is no " + Quoted(choice) + " to select");
}

void Select(WindowRuntime& runtime, const Line& line) {
    const Target target = Reach(runtime, line);
    Element* changed = &target.element;
    auto* column = dynamic_cast<Column*>(changed);
    if (column && target.index) {
        target.Write(Choice(column->Find(line.Word(2)), line.Word(2)));
    } else if (column || dynamic_cast<Table*>(changed)) {
        Table& table = column ? column->table() : changed->As<Table>();
        std::vector<int> rows;
        for (const std::string& choice : line.WordsFrom(2)) {
            rows.push_back(Choice(table.Find(column ? column->index() : 1, choice, table.AllRows()), choice));
        }
        table.Select(rows);
        changed = &table;
    } else if (auto* list = dynamic_cast<List*>(changed)) {
        list->Select(Choice(list->Find(line.Word(2)), line.Word(2)));
    } else {
        target.Write(Number(line.Word(2)));
    }
    runtime.React(*changed, ETraitement::Selection);
}

bool IsInState(Window& window, const Target& target, const std::string& state) {
    const EEtatElement actual{target.element.Read(Property::Etat).Int()};
    const bool visible =
        target.index ? target.element.As<Table>().Shows(*target.index) : window.IsVisible(target.element);
    const std::map<std::string, bool> states = {
        {"visible", visible},
        {"hidden", !visible},
        {"active", actual == EEtatElement::Actif},
        {"inactive", actual == EEtatElement::Inactif},
        {"greyed", actual == EEtatElement::Grise},
        {"focused", window.focus == &target.element},
    };
    if (!states.contains(state)) throw Error("unknown state " + Quoted(state));
    return states.at(state);
}

void Check(bool holds, const Line& line, const std::string& actual) {
    if (holds) return;
    std::string expectation;
    for (const std::string& word : line.WordsFrom(1)) expectation += " " + word;
    throw Error("expected" + expectation + (actual.empty() ? "" : ", found " + actual));
}

void Expect(WindowRuntime& runtime, const Line& line) {
    const auto equals = [&](const std::string& actual, std::size_t index) {
        Check(actual == line.Word(index), line, Quoted(actual));
    };
    const std::string& subject = line.Word(1);
    if (subject == "message") return runtime.script().ExpectMessage(line.Word(2));
    if (subject == "window") return equals(runtime.Current().name(), 2);
    if (subject == "page") return equals(runtime.Current().Read(Property::Plan).Text(), 2);

    const Target target = Resolve(runtime, subject);
    if (line.words.size() <= 3) return equals(target.Read().Text(), 2);
    const std::string& test = line.Word(2);
    if (test == "is") {
        Check(IsInState(runtime.Current(), target, line.Word(3)), line, "");
    } else if (test == "contains" || test == "lacks") {
        const std::string actual = target.Read().Text();
        const bool found = actual.find(line.Word(3)) != std::string::npos;
        Check(found == (test == "contains"), line, Quoted(actual));
    } else if (test == "count") {
        const auto* table = dynamic_cast<const Table*>(&target.element);
        equals(std::to_string(table ? table->size() : target.element.As<List>().size()), 3);
    } else {
        throw Error("unknown test " + Quoted(test));
    }
}

}  // namespace

void PlayLine(WindowRuntime& runtime, const Line& line) {
    const std::string& command = line.words.front();
    if (command == "expect") {
        Expect(runtime, line);
    } else if (command == "set") {
        Change(runtime, line, line.Word(2));
    } else if (command == "tick" || command == "untick") {
        Change(runtime, line, command == "tick");
    } else if (command == "select") {
        Select(runtime, line);
    } else if (command == "click") {
        runtime.React(Reach(runtime, line).element, ETraitement::Clic);
    } else if (command == "open") {
        runtime.OpenPopup(Reach(runtime, line).element);
    } else if (command == "add") {
        const std::vector<std::string> cells = line.WordsFrom(2);
        Table& table = Reach(runtime, line).element.As<Table>();
        table.Add({cells.begin(), cells.end()});
        runtime.React(table, ETraitement::Selection);
    } else if (command == "remove") {
        Table& table = Reach(runtime, line).element.As<Table>();
        table.Remove(Number(line.Word(2)));
        runtime.React(table, ETraitement::Selection);
    } else if (command == "send") {
        runtime.Send(line.Word(1), line.words.size() > 2 ? &runtime.Find(line.Word(2)) : nullptr);
    } else if (command == "answer") {
        throw Error("no question is being asked");
    } else {
        throw Error("unknown command " + Quoted(command));
    }
}

}  // namespace devhost::runtime
