/*
 * Builds a window from its description and then answers questions about it. Load reads the lines:
 * code goes to code_, and other declarations pass through Declare and Create into elements_, with
 * Apply writing their settings. Find and FindCode later look both up by name, and Obstacle and
 * IsVisible climb from an element through its containers to tell whether the user can reach it.
 */
#include "devhost/runtime/window.h"

#include <algorithm>
#include <set>

namespace devhost::runtime {
namespace {

using vxjava::EEtatElement;
using vxjava::ETraitement;

const std::set<std::string> kPlainKinds = {"button", "field", "group", "label", "selector", "variable"};
const std::set<std::string> kTableKinds = {"table", "tree", "looper"};
const std::map<std::string, Property> kPropertyNames = {
    {"value", Property::Valeur},  {"page", Property::Plan},      {"y", Property::PositionY},
    {"width", Property::Largeur}, {"height", Property::Hauteur}, {"colour", Property::CouleurFond},
};

// Any word with an equals sign is taken for a setting, so a list entry or a column name cannot
// hold one.
bool IsSetting(const std::string& word) {
    return word == "hidden" || word == "greyed" || word.find('=') != std::string::npos;
}

void Apply(Element& element, const std::string& setting) {
    if (setting == "hidden") return element.Write(Property::Visible, false);
    if (setting == "greyed") {
        return element.Write(Property::Etat, static_cast<int>(EEtatElement::Grise));
    }
    // The first equals sign separates key from text, so the text may hold others: `value=a=b`
    // writes `a=b`.
    const std::string key = setting.substr(0, setting.find('='));
    const std::string text = setting.substr(key.size() + 1);
    if (key == "sends") {
        element.event = text;
    } else if (key == "enters") {
        element.enter_event = text;
    } else if (key == "leaves") {
        element.leave_event = text;
    } else if (key == "in") {
        element.group = text;
    } else if (key == "popup") {
        element.popup = text;
    } else {
        // A key that has no name here must be the number of a property; anything else ends in the
        // error of Number. A text that reads as a number is stored as an int, so `width=120`
        // writes 120 and not "120".
        const auto named = kPropertyNames.find(key);
        element.Write(named != kPropertyNames.end() ? named->second : Property{Number(key)},
                      AsNumber(text) ? Value(Number(text)) : Value(text));
    }
}

// Whether `name` is `own`, with or without `owner` and a point before it.
bool Designates(std::string_view name, const std::string& owner, const std::string& own) {
    return SameName(name, own) || SameName(name, owner + "." + own);
}

}  // namespace

// Reads a description line by line and calls itself for each `embed`. `page` is a copy, so a
// `page` line holds for the rest of its own description and for what that embeds from there on,
// but does not reach back into the embedding one.
void Window::Load(const std::string& library, const std::string& name, int page) {
    if (std::ranges::count(descriptions_, name) > 0) return;
    // Noted before the lines are read, so descriptions that embed each other do not recurse
    // without end.
    descriptions_.push_back(name);

    for (const Line& line : ReadLines(library + "/" + name + ".window")) {
        const std::string& keyword = line.words.front();
        try {
            if (line.indented) {
                if (code_.empty()) throw Error("a step must follow a procedure or a process");
                // A step joins the procedure or process that was added last.
                code_.back().steps.push_back(line);
            } else if (keyword == "procedure") {
                code_.push_back({name, line.Word(1), ETraitement::Procedure, line.WordsFrom(2), {}});
            } else if (keyword == "process") {
                code_.push_back({name, line.Word(1), ETraitement{Number(line.Word(2))}, {}, {}});
            } else if (keyword == "page") {
                page = Number(line.Word(1));
            } else if (keyword == "embed") {
                Load(library, line.Word(1), page);
            } else if (keyword == "opener") {
                opener_alias = line.Word(1);
            } else if (keyword == "window") {
                for (const std::string& setting : line.WordsFrom(1)) Apply(*this, setting);
            } else {
                Declare(line, name, page);
            }
        } catch (const Error& error) {
            // For an embedded description each level puts its own place in front, so the message
            // shows the chain of `embed` lines down to the faulty one.
            throw Error(line.place + ": " + error.what());
        }
    }
}

void Window::Declare(const Line& line, const std::string& window, int page) {
    std::vector<std::string> items;
    std::vector<std::string> settings;
    for (const std::string& word : line.WordsFrom(2)) {
        (IsSetting(word) ? settings : items).push_back(word);
    }
    // A table brings its columns with it, so everything added from here on gets the window and the
    // page. A `column` line adds nothing and leaves both as they were.
    const std::size_t first = elements_.size();
    Element& element = Create(line.words.front(), line.Word(1), items);
    for (std::size_t index = first; index < elements_.size(); ++index) {
        elements_[index]->window = window;
        elements_[index]->page = page;
    }
    for (const std::string& setting : settings) Apply(element, setting);
}

// What the items mean depends on the kind: the number of boxes for `checks`, the entries of a
// list, the columns of a table. A plain kind with items, or a table without columns, falls through
// to the error.
Element& Window::Create(const std::string& kind, const std::string& name, const std::vector<std::string>& items) {
    if (kPlainKinds.contains(kind) && items.empty()) return Add<Element>(name);
    if (kind == "checks") return Add<Checks>(name, items.empty() ? 1 : Number(items.front()));
    if (kind == "combo" || kind == "list") {
        List& list = Add<List>(name);
        for (const std::string& entry : items) list.Append(entry);
        return list;
    }
    if (kTableKinds.contains(kind) && !items.empty()) {
        Table& table = Add<Table>(name, static_cast<int>(items.size()));
        int index = 0;
        // Columns are numbered from 1.
        for (const std::string& column : items) Add<Column>(column, table, ++index);
        return table;
    }
    // The column already exists since its table was declared; the line only lets further settings
    // be applied to it.
    if (Element* column = Find(name); kind == "column" && column) return column->As<Column>();
    throw Error("cannot declare " + Quoted(name) + " as such a " + kind);
}

template <typename Kind, typename... Arguments>
Kind& Window::Add(Arguments&&... arguments) {
    // Elements are held by pointer, so references to them, such as a column's to its table,
    // survive the growth of the vector.
    elements_.push_back(std::make_unique<Kind>(std::forward<Arguments>(arguments)...));
    return static_cast<Kind&>(*elements_.back());
}

// The first match wins: the window itself, then the opener under its alias, then the elements in
// the order of their declaration. Column `city` of table `people`, declared in `address` and
// embedded in `main`, answers to `city`, `people.city`, `address.people.city` and
// `main.people.city`.
Element* Window::Find(std::string_view wanted) {
    if (SameName(wanted, name())) return this;
    if (opener && SameName(wanted, opener_alias)) return opener;
    for (const std::unique_ptr<Element>& element : elements_) {
        const auto* column = dynamic_cast<const Column*>(element.get());
        const std::string path = column ? column->table().name() + "." + column->name() : element->name();
        if (SameName(wanted, element->name()) || Designates(wanted, element->window, path) ||
            Designates(wanted, name(), path)) {
            return element.get();
        }
    }
    return nullptr;
}

const Code* Window::FindCode(std::string_view wanted, ETraitement process) const {
    const auto found = std::ranges::find_if(code_, [&](const Code& code) {
        return code.process == process &&
               (Designates(wanted, code.window, code.name) || Designates(wanted, name(), code.name));
    });
    return found == code_.end() ? nullptr : &*found;
}

// A column belongs to its table, whatever group it names. A group is looked up only here and not
// while loading, so it may be declared after its members, and an unknown one shows only on use.
Element* Window::Container(Element& element) {
    if (auto* column = dynamic_cast<Column*>(&element)) return &column->table();
    if (element.group.empty()) return nullptr;
    if (Element* container = Find(element.group)) return container;
    throw Error("unknown group " + Quoted(element.group));
}

bool Window::IsVisible(Element& element) {
    Element* container = Container(element);
    return element.Read(Property::Visible).Int() != 0 && (!container || IsVisible(*container));
}

// Page, visibility and state are checked in this order and the first obstacle is reported; then
// the container is asked the same. A field in a greyed group therefore "is not active" even if its
// own state is. Page 0 means that the element shows on every page.
std::string Window::Obstacle(Element& element) {
    if (element.page != 0 && element.page != Read(Property::Plan).Int()) {
        return "is on page " + std::to_string(element.page) + ", not on page " + Read(Property::Plan).Text();
    }
    if (!IsVisible(element)) return "is hidden";
    if (EEtatElement{element.Read(Property::Etat).Int()} != EEtatElement::Actif) return "is not active";
    Element* container = Container(element);
    return container ? Obstacle(*container) : std::string();
}

}  // namespace devhost::runtime
