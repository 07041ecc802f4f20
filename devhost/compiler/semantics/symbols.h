// Everything that a name can stand for, and the tables in which names are found. Every look-up is one hash probe for
// each enclosing scope.
#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "devhost/compiler/syntax/tree.h"
#include "hostapi/catalog/properties.h"

namespace vxjava {
struct stFonction;
struct stTypeAvance;
}  // namespace vxjava

namespace devhost::zelkan {

struct Symbol {
    enum class Kind : std::uint8_t {
        // clang-format off
        Project, Collection, Class, Window, InternalWindow, Query,       // elements
        Structure, Global, Constant, Member, Procedure, Control, Local,  // what they declare
        Function, BuiltinVariable, AdvancedType, Property, Keyword,      // built in
        Ambiguous,                                                       // stands for several
        // clang-format on
    };

    struct PropertyNumber {
        vxjava::EGroupePropriete group;
        int number;
    };

    struct ControlKind {
        int number;
    };

    Kind kind;
    std::u16string_view name;       // as declared
    const Symbol* owner = nullptr;  // the element, structure or control that declares it
    const ast::Type* type = nullptr;
    ast::Modifiers modifiers = {};
    // The value record that names a local, a keyword or a property.
    vxjava::EGenreValeur record = vxjava::EGenreValeur::Aucun;
    const Symbol* base = nullptr;     // of a class: the first one, since Java keeps no other
    const ast::File* file = nullptr;  // of an element
    std::variant<std::monostate, ast::Value, const ast::Routine*, const ast::Record*, const vxjava::stFonction*,
                 const vxjava::stTypeAvance*, PropertyNumber, ControlKind>
        detail = {};

    bool IsWindow() const { return kind == Kind::Window || kind == Kind::InternalWindow; }
    const ast::Routine& Routine() const { return *std::get<const ast::Routine*>(detail); }
    const ast::Record& Record() const { return *std::get<const ast::Record*>(detail); }
};

// "Window.Tab.Button"
std::u16string QualifiedName(const Symbol& symbol);

// Of a class, a structure or an advanced type.
vxjava::ECodeType TypeCodeOf(const Symbol& named_type);

// A class derives from itself.
bool DerivesFrom(const Symbol* type, const Symbol* ancestor);

// The value of a resolved expression that is a literal or a constant, possibly signed.
std::optional<ast::Value> ConstantValue(const ast::Expression& expression);

// The step names a procedure without calling it.
inline bool IsPassedByName(const ast::Step& step) {
    return step.kind == vxjava::EGenreValeur::Procedure && step.form != ast::Step::Form::Call;
}

// Names, each under the symbol that owns it. They are kept in one open table, where a name is at the first place that
// is its own or free from where its hash points: a project declares tens of thousands of names and looks them up all
// the time, and a table of linked nodes would allocate a node for each name and follow a pointer at each step.
// Looking up is safe on several threads at a time, as long as nothing is declared meanwhile.
class Scopes {
public:
    const Symbol* Find(const Symbol* owner, Key key) const;
    // Throws CompileError when the owner already has that name.
    void Declare(const Symbol* owner, const ast::Name& name, const Symbol& symbol);
    // Makes a symbol of an inner scope visible here. A name offered twice becomes Ambiguous.
    void Offer(const Symbol* owner, Key key, const Symbol& symbol);

    // Calls visit(symbol) for each name of the owner, in no order. It goes through the names of every owner, so it is
    // for the rare look that a mistake calls for.
    template <class Visit>
    void ForEach(const Symbol* owner, Visit visit) const {
        for (const Entry& entry : entries_) {
            if (entry.symbol && entry.owner == owner) visit(*entry.symbol);
        }
    }

private:
    struct Entry {
        const Symbol* owner = nullptr;
        Key key = {};
        const Symbol* symbol = nullptr;  // null where the place is free
    };

    // The place of the name in `entries`, or the free place where it would go. There is always a free one.
    template <class Entries>
    static auto& PlaceIn(Entries& entries, const Symbol* owner, Key key);
    // The place for a name that may be new: the table grows first if it would be too full with one more.
    Entry& PlaceFor(const Symbol* owner, Key key);
    void Take(Entry& place, const Symbol* owner, Key key, const Symbol& symbol);

    std::vector<Entry> entries_;  // a power of two of them, or none
    std::size_t taken_ = 0;
};

// The owner of the names that the whole project sees.
inline constexpr const Symbol* kEverywhere = nullptr;

struct SymbolTable {
    Arena arena;
    WordTable words;

    Scopes elements;
    // Classes and structures. They are apart so that a variable may bear the name of its class.
    Scopes types;
    // What an element, a structure or a control declares itself.
    Scopes members;
    // What needs no qualifier: in a window, its nested controls; everywhere, what the project and collections declare.
    Scopes shortcuts;

    Symbol& New(Symbol symbol) { return *arena.New(symbol); }

    // A member of `owner` or, for a class, of a base class.
    const Symbol* FindMember(const Symbol& owner, Key key) const;
    // A class or structure that code of `element` can name.
    const Symbol* FindType(const Symbol& element, Key key) const;
};

}  // namespace devhost::zelkan
