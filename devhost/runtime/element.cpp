#include "devhost/runtime/element.h"

#include <algorithm>
#include <numeric>

namespace devhost::runtime {
namespace {

constexpr std::string_view kValueMark = "\x1BK";
constexpr int kRowHeight = 20;

// The place of item `index` in a vector of `size` items.
std::size_t Offset(const Element& element, int index, std::size_t size) {
    if (index < 1 || static_cast<std::size_t>(index) > size) {
        throw Error(Quoted(element.name()) + " has no item " + std::to_string(index));
    }
    return static_cast<std::size_t>(index - 1);
}

template <typename Items>
decltype(auto) Item(const Element& element, Items& items, int index) {
    return items[Offset(element, index, items.size())];
}

Value Lookup(const Properties& properties, Property property, const Value& otherwise = {}) {
    const auto found = properties.find(property);
    return found == properties.end() ? otherwise : found->second;
}

std::string HalveBackslashes(std::string_view text) {
    std::string result;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text.substr(at, 2) == "\\\\") ++at;
        result += text[at];
    }
    return result;
}

std::strong_ordering Compare(const Value& a, const Value& b) {
    return a.Is<int>() && b.Is<int>() ? a.Int() <=> b.Int() : a.Text() <=> b.Text();
}

}  // namespace

Element::Element(std::string name) : properties_{{Property::Nom, std::move(name)}, {Property::Visible, true}} {}

Value Element::Read(Property property) const {
    return Lookup(properties_, property);
}

void Element::Write(Property property, const Value& value) {
    properties_[property] = value;
}

Value Element::ReadAt(int, Property) const {
    throw Error(Quoted(name()) + " has no items");
}

void Element::WriteAt(int, Property, const Value&) {
    throw Error(Quoted(name()) + " has no items");
}

Value Checks::Read(Property property) const {
    return property == Property::Valeur ? ReadAt(1, property) : Element::Read(property);
}

void Checks::Write(Property property, const Value& value) {
    property == Property::Valeur ? WriteAt(1, property, value) : Element::Write(property, value);
}

Value Checks::ReadAt(int index, Property) const {
    return bool{Item(*this, boxes_, index)};
}

void Checks::WriteAt(int index, Property, const Value& value) {
    Item(*this, boxes_, index) = value.Int() != 0;
}

List::Entry List::Parse(const std::string& text) {
    const std::vector<std::string> pieces = Split(text, kValueMark);
    if (pieces.size() != 3) return {text, std::nullopt};
    return {pieces[0] + pieces[2], HalveBackslashes(pieces[1])};
}

Value List::Read(Property property) const {
    const bool selected = selection_ != kNone;
    switch (property) {
        case Property::Valeur:
            if (selected && Item(*this, entries_, selection_).stored) return ReadAt(selection_, property);
            return selection_;
        case Property::ValeurMemorisee: return selected ? ReadAt(selection_, property) : Value("");
        default: return Element::Read(property);
    }
}

void List::Write(Property property, const Value& value) {
    if (property != Property::Valeur) return Element::Write(property, value);
    const bool by_value = !entries_.empty() && entries_.front().stored;
    const int index = by_value ? Find(value) : value.Int();
    selection_ = index >= 1 && index <= size() ? index : kNone;
}

Value List::ReadAt(int index, Property property) const {
    const Entry& entry = Item(*this, entries_, index);
    return property == Property::Valeur ? entry.stored.value_or(entry.caption) : entry.caption;
}

void List::WriteAt(int index, Property, const Value& value) {
    Item(*this, entries_, index) = Parse(value.Text());
}

void List::Append(const std::string& text) {
    for (const std::string& line : Split(text, "\r\n")) {
        if (!line.empty()) entries_.push_back(Parse(line));
    }
}

void List::Insert(int index, const std::string& text) {
    entries_.insert(std::next(entries_.begin(), Offset(*this, index, entries_.size() + 1)), Parse(text));
    if (selection_ >= index) ++selection_;
}

void List::Clear() {
    entries_.clear();
    selection_ = kNone;
}

void List::Select(int index) {
    if (index != kNone) Offset(*this, index, entries_.size());
    selection_ = index;
}

int List::Find(const Value& wanted) const {
    const auto found = std::ranges::find_if(entries_, [&](const Entry& entry) {
        return entry.stored == wanted.Text() || (wanted.Is<std::string>() && SameName(entry.caption, wanted.Text()));
    });
    return found == entries_.end() ? kNone : static_cast<int>(found - entries_.begin()) + 1;
}

void List::Adopt(const std::string& text) {
    const Entry entry = Parse(text);
    selection_ = Find(entry.stored.value_or(entry.caption));
    if (selection_ == kNone) {
        entries_.push_back(entry);
        selection_ = size();
    } else {
        Item(*this, entries_, selection_) = entry;
    }
}

Value Table::Read(Property property) const {
    switch (property) {
        case Property::Valeur: return Selected();
        case Property::NombreLignes: return size();
        case Property::NombreColonnes: return columns_;
        default: return Element::Read(property);
    }
}

Value Table::ReadAt(int row, Property property) const {
    const Row& found = Item(*this, rows_, row);
    return Lookup(property == Property::Valeur ? found.cells.front() : found.properties, property);
}

void Table::WriteAt(int row, Property property, const Value& value) {
    Row& found = Item(*this, rows_, row);
    (property == Property::Valeur ? found.cells.front() : found.properties)[property] = value;
}

Properties& Table::Cell(int row, int column) {
    return Item(*this, Item(*this, rows_, row).cells, column);
}

int Table::Add(const Values& cells, int parent, int rank) {
    if (std::ssize(cells) > columns_) throw Error("too many cells for " + Quoted(name()));
    Row row;
    row.properties[Property::Hauteur] = kRowHeight;
    row.depth = parent == 0 ? 0 : Item(*this, rows_, parent).depth + 1;
    for (const Value& cell : cells) row.cells.push_back({{Property::Valeur, cell}});
    row.cells.resize(static_cast<std::size_t>(columns_));

    std::vector<int> places = Children(parent);
    places.push_back(End(parent));
    const int place = rank == kNone ? places.back() : Item(*this, places, rank);
    rows_.insert(rows_.begin() + place - 1, std::move(row));
    return place;
}

void Table::Remove(int row) {
    Offset(*this, row, rows_.size());
    rows_.erase(rows_.begin() + row - 1, rows_.begin() + End(row) - 1);
}

void Table::Sort(const std::vector<SortKey>& keys) {
    std::vector<Row> sorted;
    AppendSorted(0, keys, sorted);
    rows_ = std::move(sorted);
}

void Table::AppendSorted(int parent, const std::vector<SortKey>& keys, std::vector<Row>& sorted) {
    std::vector<int> children = Children(parent);
    std::ranges::stable_sort(children, [&](int a, int b) {
        for (const SortKey& key : keys) {
            const auto order = Compare(Cell(a, key.column)[Property::Valeur], Cell(b, key.column)[Property::Valeur]);
            if (order != 0) return (order < 0) != key.descending;
        }
        return false;
    });
    for (const int child : children) {
        sorted.push_back(Item(*this, rows_, child));
        AppendSorted(child, keys, sorted);
    }
}

int Table::Find(int column, const Value& wanted, const std::vector<int>& rows) {
    const auto found = std::ranges::find_if(
        rows, [&](int row) { return Cell(row, column)[Property::Valeur].Text() == wanted.Text(); });
    return found == rows.end() ? kNone : *found;
}

std::vector<int> Table::AllRows() const {
    std::vector<int> rows(rows_.size());
    std::iota(rows.begin(), rows.end(), 1);
    return rows;
}

void Table::Select(const std::vector<int>& rows) {
    for (Row& row : rows_) row.selected = false;
    for (const int row : rows) Item(*this, rows_, row).selected = true;
}

int Table::Selected(int rank) const {
    for (const int row : AllRows()) {
        if (Item(*this, rows_, row).selected && --rank == 0) return row;
    }
    return kNone;
}

int Table::End(int row) const {
    if (row == 0) return size() + 1;
    const int depth = Item(*this, rows_, row).depth;
    while (++row <= size() && Item(*this, rows_, row).depth > depth) continue;
    return row;
}

int Table::Parent(int row) const {
    const int depth = Item(*this, rows_, row).depth;
    while (--row > 0 && Item(*this, rows_, row).depth >= depth) continue;
    return row;
}

std::vector<int> Table::Children(int parent) const {
    std::vector<int> children;
    for (int row = parent + 1, end = End(parent); row < end; row = End(row)) children.push_back(row);
    return children;
}

int Table::NextSibling(int row) const {
    return End(row) < End(Parent(row)) ? End(row) : kNone;
}

void Table::Expand(int row, bool expanded) {
    Item(*this, rows_, row).expanded = expanded;
    // A row cannot be open under a closed one.
    if (const int parent = Parent(row); expanded && parent != 0) Expand(parent, true);
}

bool Table::Shows(int row) const {
    const int parent = Parent(row);
    return parent == 0 || (Item(*this, rows_, parent).expanded && Shows(parent));
}

Value Column::Read(Property property) const {
    if (property != Property::Valeur) return Element::Read(property);
    return table_.Selected() == kNone ? Value() : ReadAt(table_.Selected(), property);
}

void Column::Write(Property property, const Value& value) {
    if (property != Property::Valeur) return Element::Write(property, value);
    WriteAt(table_.Selected(), property, value);
}

Value Column::ReadAt(int row, Property property) const {
    const Properties& cell = table_.Cell(row, index_);
    if (property != Property::ValeurMemorisee) {
        return Lookup(cell, property, property == Property::Valeur ? "" : table_.ReadAt(row, property));
    }
    const Value value = Lookup(cell, Property::Valeur);
    return value.Int() >= 1 && value.Int() <= size() ? List::ReadAt(value.Int(), property) : value;
}

void Column::WriteAt(int row, Property property, const Value& value) {
    table_.Cell(row, index_)[property] = value;
}

}  // namespace devhost::runtime
