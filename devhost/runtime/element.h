// The elements of a stand-in window. None is drawn: an element is its properties. A plain `Element`
// serves as field, label, button, group, selector or variable; the others add entries or rows,
// numbered from 1. A number out of range is an `Error`.
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "devhost/runtime/value.h"
#include "hostapi/windows/runtime_codes.h"

namespace devhost::runtime {

using Property = vxjava::EProprieteElement;
using Properties = std::map<Property, Value>;

inline constexpr int kNone = -1;

class Element {
public:
    explicit Element(std::string name);
    virtual ~Element() = default;

    virtual Value Read(Property property) const;
    virtual void Write(Property property, const Value& value);
    virtual Value ReadAt(int index, Property property) const;
    virtual void WriteAt(int index, Property property, const Value& value);

    std::string name() const { return Read(Property::Nom).Text(); }

    // Throws when the element is of another kind.
    template <typename Kind>
    Kind& As() {
        if (auto* kind = dynamic_cast<Kind*>(this)) return *kind;
        throw Error(Quoted(name()) + " is not a " + Kind::kKind);
    }

    int page = 0;                     // 0: on every page
    std::string window;               // the window, perhaps an internal one, whose description declares it
    std::string group;                // hiding or greying the group does the same to the element
    std::string event;                // sent when the user clicks or changes the element
    std::string enter_event;          // sent when the user turns to the element
    std::string leave_event;          // sent when the user then turns to anything
    std::string popup;                // the window that drops down from it
    std::function<void()> on_change;  // for the host's own internal windows

private:
    Properties properties_;
};

// One property of an element, or of one of its items.
struct Target {
    Element& element;
    std::optional<int> index;
    Property property;

    Value Read() const { return index ? element.ReadAt(*index, property) : element.Read(property); }
    void Write(const Value& value) const {
        index ? element.WriteAt(*index, property, value) : element.Write(property, value);
    }
};

// A group of check boxes. Its own value is that of its first box.
class Checks : public Element {
public:
    Checks(std::string name, int count) : Element(std::move(name)), boxes_(count) {}

    Value Read(Property property) const override;
    void Write(Property property, const Value& value) override;
    Value ReadAt(int index, Property property) const override;
    void WriteAt(int index, Property property, const Value& value) override;

private:
    std::vector<bool> boxes_;
};

// A list or a combo. Its value is the stored value of the selected entry, else that entry's number.
class List : public Element {
public:
    static constexpr char kKind[] = "list";
    using Element::Element;

    Value Read(Property property) const override;
    void Write(Property property, const Value& value) override;
    Value ReadAt(int index, Property property) const override;
    void WriteAt(int index, Property property, const Value& value) override;

    int size() const { return static_cast<int>(entries_.size()); }
    int selection() const { return selection_; }
    // One entry for each line of the text.
    void Append(const std::string& text);
    void Insert(int index, const std::string& text);
    void Clear();
    void Select(int index);
    // By stored value or, for a text, by caption.
    int Find(const Value& wanted) const;
    // Selects the entry written as `text`, which is added when the list lacks it.
    void Adopt(const std::string& text);

private:
    struct Entry {
        std::string caption;
        std::optional<std::string> stored;
    };
    static Entry Parse(const std::string& text);

    std::vector<Entry> entries_;
    int selection_ = kNone;
};

// A table, a tree table or a looper. Its value is its current row. The rows of a tree are kept in
// the order in which they show when all is expanded.
class Table : public Element {
public:
    static constexpr char kKind[] = "table";
    Table(std::string name, int columns) : Element(std::move(name)), columns_(columns) {}

    struct SortKey {
        int column;
        bool descending;
    };

    Value Read(Property property) const override;
    Value ReadAt(int row, Property property) const override;
    void WriteAt(int row, Property property, const Value& value) override;
    Properties& Cell(int row, int column);

    int size() const { return static_cast<int>(rows_.size()); }
    // Adds a child to `parent` (0: the top level) at `rank` (`kNone`: last) and answers its row.
    int Add(const Values& cells, int parent = 0, int rank = kNone);
    // Also removes the rows below it.
    void Remove(int row);
    void Clear() { rows_.clear(); }
    // Orders the children of each row.
    void Sort(const std::vector<SortKey>& keys);
    // The first of `rows` whose cell reads as `wanted`.
    int Find(int column, const Value& wanted, const std::vector<int>& rows);
    std::vector<int> AllRows() const;

    void Select(const std::vector<int>& rows);
    int Selected(int rank = 1) const;

    int Parent(int row) const;
    std::vector<int> Children(int parent) const;
    int NextSibling(int row) const;
    void Expand(int row, bool expanded);
    // False while one of the rows above it is collapsed.
    bool Shows(int row) const;

private:
    struct Row {
        std::vector<Properties> cells;
        Properties properties;
        int depth = 0;
        bool selected = false;
        bool expanded = false;
    };

    // The first row after `row` that is not below it.
    int End(int row) const;
    void AppendSorted(int parent, const std::vector<SortKey>& keys, std::vector<Row>& sorted);

    int columns_;
    std::vector<Row> rows_;
};

// A column of a table or an attribute of a looper. Given entries it is a combo column, whose cells
// hold an entry's number or a free text.
class Column : public List {
public:
    static constexpr char kKind[] = "column";
    Column(std::string name, Table& table, int index) : List(std::move(name)), table_(table), index_(index) {}

    Value Read(Property property) const override;
    void Write(Property property, const Value& value) override;
    Value ReadAt(int row, Property property) const override;
    void WriteAt(int row, Property property, const Value& value) override;

    Table& table() const { return table_; }
    int index() const { return index_; }

private:
    Table& table_;
    int index_;
};

}  // namespace devhost::runtime
