// The syntax tree of a Zelkan file. It lives in an Arena. The parser builds it, the resolver fills in the fields marked
// "resolved", and from then on it is only read.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

#include "devhost/compiler/diagnostics.h"
#include "devhost/compiler/syntax/words.h"
#include "hostapi/code/statements.h"
#include "support/values/type_codes.h"

namespace devhost::zelkan {

struct Symbol;

namespace ast {

using NodeCode = vxjava::ECodeNoeud;
using StatementCode = vxjava::ECodeInstruction;

struct Expression;
struct Statement;
using Expressions = std::span<Expression*>;

struct Name {
    const Word* word = nullptr;  // null where an optional name is absent
    Position at = {};

    Key key() const { return word->key; }
    std::u16string_view text() const { return word->text; }
};

struct Type {
    // The node that declares the type; Reference for one that is declared by its name.
    NodeCode node = NodeCode::Reference;
    vxjava::ECodeType code = vxjava::ZKCONVOYEUR;  // resolved for classes, structures and advanced types
    bool dynamic = false;
    std::uint8_t size = 0;  // of a number, in bytes; 0 when it is not written
    Name name = {};
    Type* element = nullptr;
    // Dimensions, the options of an associative array, or the arguments of a constructor.
    Expressions arguments = {};
    const Symbol* symbol = nullptr;  // resolved: the class, structure or advanced type
};

// Expressions.

// std::monostate is Null.
using Value = std::variant<std::monostate, bool, std::int64_t, double, std::u16string_view>;

struct Literal {
    Value value;
};

// An operator, a list (Serie) or parentheses. An interval has three operands; a membership test, the value and then
// the list.
struct Operation {
    NodeCode code;
    Expressions operands;
    bool low_is_strict = false;
    bool high_is_strict = false;
};

struct Allocation {
    Type* type;
};

// The forms of s[...], under the numbers that the compiled form gives them.
enum class Slice : std::uint8_t { None = 0, Character = 1, From = 2, UpTo = 3, Between = 4, Counted = 5 };

struct Step {
    enum class Form : std::uint8_t { Name, Call, Property, Index, Indirection };

    Form form;
    Slice slice = Slice::None;
    vxjava::EGenreValeur kind = vxjava::EGenreValeur::Aucun;  // resolved; Aucun for a mere qualifier
    Name name = {};                                           // only a position for an index or an indirection
    Expressions arguments = {};
    const Symbol* symbol = nullptr;  // resolved
    const Type* type = nullptr;      // resolved; null when it is known only at run time
};

// A name and everything that follows it: members, indexes, calls, properties.
struct Path {
    std::span<Step> steps;
};

struct Expression {
    Position at;
    int depth;  // how many operators deep it is; 0 for a literal or a name
    std::variant<Literal, Operation, Allocation, Path> node;

    template <class T>
    const T* As() const {
        return std::get_if<T>(&node);
    }
};

// Statements.

using Block = std::span<Statement*>;

struct Declaration {
    std::span<Name> names;
    Type* type;
    Expression* value = nullptr;
    bool takes_reference = false;
};

struct Constants {
    std::span<Name> names;
    Expressions values;
};

struct Assignment {
    StatementCode code;
    Expression* target;
    Expression* value = nullptr;
};

// A statement of one keyword and at most one operand. A call counts as one.
struct Command {
    StatementCode code;
    Expression* operand = nullptr;
};

struct Branch {
    Expression* condition;  // null for SINON
    Block body;
};

struct If {
    std::span<Branch> branches;
};

// A comparison with `first`, or the Intervalle from `first` to `second`.
struct CaseTest {
    NodeCode code;
    Expression* first;
    Expression* second = nullptr;
    bool low_is_strict = false;
    bool high_is_strict = false;
};

struct Case {
    std::span<CaseTest> tests;  // none for AUTRE CAS
    Block body;
};

struct Switch {
    Expression* selector;
    std::span<Case> cases;
};

struct Loop {
    enum class Kind : std::uint8_t { Endless, Counted, While, DoWhile };

    Kind kind;
    Expression* operand = nullptr;
    Block body = {};
};

// A loop variable: a path of one step, which the loop declares when its name is unknown.
struct LoopVariable {
    Expression* path = nullptr;
    bool is_declared_here = false;  // resolved
};

struct For {
    LoopVariable counter;
    Expression* first = nullptr;
    Expression* last = nullptr;
    Expression* step = nullptr;
    bool last_once = false;
    bool step_once = false;
    Block body = {};
};

struct ForEach {
    enum class Kind : std::uint8_t { Elements, Pieces, Positions, Rows, SelectedRows };

    Kind kind;
    std::span<LoopVariable> variables = {};
    Expression* source = nullptr;
    Expression* other = nullptr;  // the separator of pieces; the text in which positions are sought
    Block body = {};
};

struct Try {
    Block body;
    Block handler = {};
    Block otherwise = {};
};

struct Statement {
    Position at;
    std::variant<Declaration, Constants, Assignment, Command, If, Switch, Loop, For, ForEach, Try> node;
};

// What a file declares.

enum class Access : std::uint8_t { Public, Protected, Private };

struct Modifiers {
    Access access = Access::Public;
    bool is_static = false;
};

struct Member {
    Modifiers modifiers;
    Name name;
    Type* type;
    Expression* initial_value;
};

// A class or a structure.
struct Record {
    Name name;
    std::span<Name> bases = {};
    std::span<Member> members = {};
    const Symbol* symbol = nullptr;  // resolved, for a structure
};

struct Parameter {
    Name name = {};
    bool by_value = false;
    Type* type = nullptr;
    Expression* default_value = nullptr;
};

struct Routine {
    enum class Kind : std::uint8_t { Declarations, Procedure, JavaProcedure, Event };

    Kind kind = Kind::Declarations;
    Name name = {};  // of an event: its word, or only a position when it is given by number
    Modifiers modifiers = {};
    std::span<Parameter> parameters = {};
    Type* result = nullptr;
    bool returns_value = false;  // it declares a result or holds a RENVOYER
    // What a constructor constructs first: base classes and members, as calls.
    std::span<Step> constructions = {};
    std::uint32_t event_code = 0;   // resolved when the event is given by name
    std::span<Name> control = {};   // whose event it is
    const Symbol* owner = nullptr;  // resolved: the element, or that control
    std::uint32_t heading_end = 0;  // of a Java procedure: the last line before its Java
    std::uint32_t last_line = 0;    // that of its FIN
    Block body = {};
};

struct File {
    Routine declarations;
    Record* class_record = nullptr;
    std::span<Record> structures = {};
    std::span<Routine> routines = {};
};

}  // namespace ast
}  // namespace devhost::zelkan
