// The few steps in which the procedures of a window description are written.
#include <algorithm>

#include "devhost/runtime/window_runtime.h"

namespace devhost::runtime {
namespace {

// "$name" is a parameter, "@name" the value of an element; any other word stands for itself.
Value Evaluate(WindowRuntime& runtime, const Code& code, const Values& arguments, const std::string& word) {
    if (word.starts_with('@')) return runtime.Find(word.substr(1)).Read(Property::Valeur);
    if (!word.starts_with('$')) return AsNumber(word) ? Value(Number(word)) : Value(word);
    const auto found = std::ranges::find(code.parameters, word.substr(1));
    if (found == code.parameters.end()) throw Error("unknown parameter " + word);
    return arguments[static_cast<std::size_t>(found - code.parameters.begin())];
}

// The row of a tree that a path names: the first cells of its rows from the top, between tabs.
int RowAt(Table& tree, const std::string& path) {
    int row = 0;
    for (const std::string& caption : Split(path, "\t")) {
        row = tree.Find(1, caption, tree.Children(row));
        if (row == kNone) throw Error(Quoted(tree.name()) + " has no row " + Quoted(path));
    }
    return row;
}

Value RunStep(WindowRuntime& runtime, const std::string& step, const Values& words) {
    const auto element = [&](std::size_t index) -> Element& { return runtime.Find(words.at(index).Text()); };
    if (step == "return") return words.at(0);
    if (step == "unless") {
        const std::string next = words.at(2).Text();
        return words[0].Text() == words[1].Text() ? Value() : RunStep(runtime, next, {words.begin() + 3, words.end()});
    }
    if (step == "add") return element(0).As<Table>().Add({words.begin() + 1, words.end()});
    if (step == "add-under") {
        Table& tree = element(0).As<Table>();
        const int parent = RowAt(tree, words.at(1).Text());
        return tree.Add({words.begin() + 2, words.end()}, parent);
    }

    if (step == "set") {
        element(0).Write(Property::Valeur, words.at(1));
    } else if (step == "paint") {
        element(0).Write(Property::CouleurFond, words.at(1));
    } else if (step == "update") {
        const Column& key = element(2).As<Column>();
        const int row = key.table().Find(key.index(), words.at(3), key.table().AllRows());
        element(0).WriteAt(row, Property::Valeur, words.at(1));
    } else if (step == "show") {
        element(0).Write(Property::Visible, words.size() < 2 || words[1].Int() != 0);
    } else if (step == "enable") {
        using enum vxjava::EEtatElement;
        element(0).Write(Property::Etat, static_cast<int>(words.at(1).Int() != 0 ? Actif : Grise));
    } else if (step == "send") {
        runtime.Send(words.at(0).Text());
    } else {
        throw Error("unknown step " + Quoted(step));
    }
    return {};
}

}  // namespace

Value RunCode(WindowRuntime& runtime, const Code& code, const Values& arguments) {
    if (arguments.size() != code.parameters.size()) {
        throw Error(Quoted(code.name) + " takes " + std::to_string(code.parameters.size()) + " arguments");
    }
    Value result;
    for (const Line& line : code.steps) {
        try {
            Values words;
            for (const std::string& word : line.WordsFrom(1)) {
                words.push_back(Evaluate(runtime, code, arguments, word));
            }
            result = RunStep(runtime, line.words.front(), words);
        } catch (const std::exception& error) {
            throw Error(line.place + ": " + error.what());
        }
    }
    return result;
}

}  // namespace devhost::runtime
