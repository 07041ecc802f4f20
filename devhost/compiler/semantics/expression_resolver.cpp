/*
 * Walks a path from its head to its last step and writes into the steps what they stand for.
 * ResolveHead binds the first step or two through the name context. ResolveNext then works out
 * each later step from the symbol, kind and type left in the one before it, so steps must be
 * resolved from left to right. Steps that have a symbol go through Bind, which checks calls,
 * access and the need for an object. A problem is thrown as CompileError, which leaves the tree
 * partly filled in.
 */
#include "devhost/compiler/semantics/expression_resolver.h"

#include <algorithm>
#include <cstdint>

#include "hostapi/catalog/functions.h"

namespace devhost::zelkan {
namespace {

using namespace vxjava;
using ast::Step;
using Form = Step::Form;
using Kind = Symbol::Kind;

[[noreturn]] void Fail(const ast::Name& name, std::string_view problem) {
    throw CompileError{name.at, Quoted(name.text()) + ' ' + std::string(problem)};
}

bool Is(const Step& step, Kind kind) {
    // A step whose meaning is known only at run time has no symbol, and is then of no kind.
    return step.symbol && step.symbol->kind == kind;
}

bool IsText(const ast::Type* type) {
    return type && (type->code == ZKDSTRW || type->code == ZKDSTRA);
}

// The value may have any member.
bool IsOpen(const ast::Type* type) {
    // A null type means that nothing is known before run time, so it counts as open. A type with a
    // symbol does not, whatever its code, because its members can be looked up.
    return !type ||
           (!type->symbol && (type->code == ZKCONVOYEUR || type->code == ZKVARIANT || type->code == ZKINSTANCE));
}

// The step names a part of the user interface.
bool IsVisual(const Step& step) {
    // These two are bound from Keyword symbols, so they must be ruled out before the Keyword test
    // below takes them for parts of the interface.
    if (step.kind == EGenreValeur::ObjetCourant || step.kind == EGenreValeur::Ancetre) return false;
    return Is(step, Kind::Control) || Is(step, Kind::Keyword) || step.kind == EGenreValeur::ElementProjet ||
           step.kind == EGenreValeur::IndiceChamp || step.kind == EGenreValeur::Indirection;
}

void CheckArgumentCount(std::u16string_view name, std::span<const ast::Parameter> parameters, std::size_t count,
                        Position at) {
    // Parameters without a default value are the required ones. With three parameters of which one
    // has a default, least is 2, and a call with four arguments is told "takes 2 to 3 argument(s),
    // not 4".
    const std::size_t least = std::ranges::count(parameters, nullptr, &ast::Parameter::default_value);
    if (count >= least && count <= parameters.size()) return;
    const std::string range = least == parameters.size() ? "" : std::to_string(least) + " to ";
    throw CompileError{at, Quoted(name) + " takes " + range + std::to_string(parameters.size()) + " argument(s), not " +
                               std::to_string(count)};
}

// The generator chooses among the syntaxes in the same way, and reports when there is none.
const stSyntaxe* SyntaxOf(const Step& call) {
    const std::span syntaxes = std::get<const stFonction*>(call.symbol->detail)->tabSyntaxes;
    // The types of the arguments are not looked at: each is presented as Objet, so the choice
    // rests on how many there are. The symbol must be a function, since std::get throws on another
    // detail.
    const auto index = nChoisitSyntaxe(syntaxes, std::vector(call.arguments.size(), EGenreResultat::Objet));
    return index ? &syntaxes[*index] : nullptr;
}

// Refuses a call to a function of the catalogue that none of its syntaxes takes: the generator would write a call that
// fails at run time. A function whose syntaxes the catalogue does not know takes anything.
void CheckSyntaxExists(const Step& call) {
    const stFonction& function = *std::get<const stFonction*>(call.symbol->detail);
    // Those two also take a list of points or colours in place of some of their values, which the generator sorts out.
    const bool is_drawing = function.nNumero == kFonctionPolygone || function.nNumero == kFonctionRectangleDegrade;
    if (!function.bSyntaxesTypees() || is_drawing || SyntaxOf(call)) return;
    // A list at the end takes one value or more, so such a syntax takes at least as many arguments as it has.
    std::size_t least = SIZE_MAX;
    // Fixed counts that lead up to the open range are merged into it. With syntaxes of 0, 2 and 3
    // arguments and a variadic one of 4, least drops from 4 to 2, and the message says "0 or at
    // least 2". Without a variadic syntax least stays SIZE_MAX, and no fixed count is dropped for
    // being covered.
    std::vector<std::size_t> exact;
    for (const stSyntaxe& syntax : function.tabSyntaxes) {
        if (syntax.bVariadique()) least = std::min(least, syntax.tabParametres.size());
        if (!syntax.bVariadique()) exact.push_back(syntax.tabParametres.size());
    }
    while (least > 0 && std::ranges::count(exact, least - 1) > 0) --least;
    std::ranges::sort(exact);
    std::vector<std::string> counts;
    for (std::size_t n = 0; n < exact.size(); ++n) {
        // Sorting has put equal counts side by side, so comparing with the one before drops
        // repeats: 1, 1, 3 gives 1 and 3.
        if (exact[n] < least && (n == 0 || exact[n] != exact[n - 1])) counts.push_back(std::to_string(exact[n]));
    }
    if (least != SIZE_MAX) counts.push_back("at least " + std::to_string(least));
    std::string expected = counts.back();
    // Built from the end, so that "or" comes before the last entry and commas before the others:
    // 1, 2, 4 becomes "2 or 4", then "1, 2 or 4".
    for (std::size_t n = counts.size() - 1; n-- > 0;) {
        expected.insert(0, counts[n] + (n + 2 == counts.size() ? " or " : ", "));
    }
    throw CompileError{call.name.at, Quoted(call.name.text()) + " takes " + expected + " argument(s), not " +
                                         std::to_string(call.arguments.size())};
}

// Refuses a path that ends, or goes on, where there is no value.
void CheckIsValue(const Step& step) {
    // Members found by name at run time and indexed values carry no symbol, so nothing can be said
    // against them here.
    if (!step.symbol) return;
    const Kind kind = step.symbol->kind;
    if (kind == Kind::Collection || kind == Kind::Class || step.kind == EGenreValeur::Ancetre) {
        Fail(step.name, "is not a value");
    }
    if (kind == Kind::Procedure && step.form != Form::Call) Fail(step.name, "is a procedure: a call needs brackets");
    // Null when no syntax fits, as can happen with a function whose syntaxes are unknown. Its
    // result is then not checked.
    const stSyntaxe* syntax = kind == Kind::Function ? SyntaxOf(step) : nullptr;
    if ((kind == Kind::Procedure && !step.symbol->Routine().returns_value) ||
        (syntax && syntax->nTypeResultat == ZKVIDE)) {
        Fail(step.name, "returns no value");
    }
}

}  // namespace

const ast::Type* ExpressionResolver::ResolveValue(ast::Expression& expression) {
    if (auto* path = std::get_if<ast::Path>(&expression.node)) {
        const Step& last = ResolvePath(*path);
        // ResolvePath alone accepts a path that ends on a class or on a procedure without a
        // result. This check is what makes ResolveValue stricter than ResolveCall.
        CheckIsValue(last);
        return last.type;
    }
    if (const auto* allocation = expression.As<ast::Allocation>()) {
        ResolveAllocation(*allocation->type);
    } else if (const auto* operation = expression.As<ast::Operation>()) {
        const bool tests_class = operation->code == ast::NodeCode::EstInstanceDe;
        // The right side of a class test is a name and not a value, so it is kept away from
        // ResolveValues, which would refuse a class.
        ResolveValues(tests_class ? operation->operands.first(1) : operation->operands);
        if (tests_class) ResolveClassName(*operation->operands[1]);
    }
    return nullptr;
}

void ExpressionResolver::ResolveValues(ast::Expressions expressions) {
    for (ast::Expression* expression : expressions) ResolveValue(*expression);
}

void ExpressionResolver::ResolveTarget(ast::Expression& path) {
    ResolveValue(path);
    const std::span steps = path.As<ast::Path>()->steps;
    for (const Step& step : steps) {
        // The kinds are known only after ResolveValue. A call or the current object is refused
        // just as the last step, because a member of either can still be written to. A constant is
        // refused wherever it stands, so one character of a constant text cannot be changed.
        const bool is_result = step.form == Form::Call || step.kind == EGenreValeur::ObjetCourant;
        if (Is(step, Kind::Constant) || (is_result && &step == &steps.back())) Fail(step.name, "cannot be changed");
    }
}

void ExpressionResolver::ResolveCall(ast::Expression& path) {
    // No check for a value follows, so a procedure that returns nothing is accepted. The
    // expression must be a path, or std::get throws.
    ResolvePath(std::get<ast::Path>(path.node));
}

ast::Value ExpressionResolver::ResolveConstant(ast::Expression& expression) {
    ResolveValue(expression);
    // The names must be resolved first, so that a constant's step has its symbol when its value is
    // asked for.
    const std::optional<ast::Value> value = ConstantValue(expression);
    if (!value) throw CompileError{expression.at, "expected a literal or a constant"};
    return *value;
}

const Step& ExpressionResolver::ResolvePath(ast::Path& path) {
    // ResolveHead may take two steps, so the loop starts from its answer and not from 1. The path
    // needs at least one step.
    for (std::size_t i = ResolveHead(path.steps); i < path.steps.size(); ++i)
        ResolveNext(path.steps[i - 1], path.steps[i]);
    return path.steps.back();
}

// Answers how many steps the head takes.
std::size_t ExpressionResolver::ResolveHead(std::span<Step> steps) {
    Step& head = steps[0];
    if (head.form == Form::Indirection) {
        ResolveValues(head.arguments);
        head.kind = EGenreValeur::Indirection;
        return 1;
    }
    // True when a plain name is followed by a member name or a call. The comparison depends on the
    // order of the enumerators of Form, so a new form must be placed with care.
    const bool qualifies = head.form == Form::Name && steps.size() > 1 && steps[1].form <= Form::Call;
    // A call looks among routines alone, while a bare name may find a local, an element or a
    // built-in value.
    const Symbol* symbol = head.form == Form::Call ? names_.FindRoutine(head.name) : names_.FindValue(head.name);
    if (qualifies && symbol && symbol->kind == Kind::Procedure) {
        // A procedure may bear the name of its collection.
        if (const Symbol* element = names_.table.elements.Find(kEverywhere, head.name.key())) symbol = element;
    }
    if (symbol) {
        Bind(head, *symbol, Through::Nothing);
        return 1;
    }
    if (qualifies) {
        // Some built-in variables have a dot in their name. For the steps A and B the single word
        // "A.B" is looked up, and the symbol goes to the second step. This comes after the plain
        // lookup, so a known A wins.
        const std::u16string dotted = std::u16string(head.name.text()).append(u".").append(steps[1].name.text());
        if (const Symbol* variable = names_.builtins.FindValue(names_.own.words.Intern(dotted))) {
            Bind(steps[1], *variable, Through::Nothing);
            return 2;
        }
    }
    // Looked up just to give a clearer message than "is unknown" when the brackets of a call were
    // left out.
    if (head.form == Form::Name && names_.builtins.FindFunction(*head.name.word)) {
        Fail(head.name, "is a function: a call needs brackets");
    }
    throw CompileError{head.name.at, Quoted(head.name.text()) + " is unknown",
                       names_.NearestNames(head.name, head.form == Form::Call)};
}

void ExpressionResolver::ResolveNext(Step& previous, Step& step) {
    // Indexing a text constant is the one way to go on from a constant. Bind gives such constants
    // a text type, which this test relies on.
    if (Is(previous, Kind::Constant) && !(step.form == Form::Index && IsText(previous.type))) {
        Fail(previous.name, "is a constant, and has no parts");
    }
    // Members are sent off before the check below, because a class, a collection or the base may
    // stand before a member though it is not a value itself.
    if (step.form == Form::Name || step.form == Form::Call) return ResolveMember(previous, step);
    CheckIsValue(previous);
    if (step.form == Form::Property) return ResolveProperty(previous, step);
    ResolveValues(step.arguments);
    ResolveIndex(previous, step);
}

void ExpressionResolver::ResolveIndex(const Step& previous, Step& step) const {
    const ast::Type* type = previous.type;
    // A single index on a text means one character, so it is turned into a slice here and handled
    // as a substring below.
    if (IsText(type) && step.slice == ast::Slice::None && step.arguments.size() == 1)
        step.slice = ast::Slice::Character;
    if (step.slice != ast::Slice::None) {
        step.kind = EGenreValeur::SousChaine;
        step.type = IsText(type) ? type : names_.builtins.SimpleType(ZKDSTRW);
        return;
    }
    // IsOpen accepts a null type, so the type can be read without a test after it.
    if (!IsOpen(type) && type->code != ZKTABLEAU && type->code != ZKASSOCIATIF && type->code != ZKBIN &&
        !type->symbol) {
        throw CompileError{step.name.at, "this value is not an array"};
    }
    step.kind = IsVisual(previous) ? EGenreValeur::IndiceChamp : EGenreValeur::Indice;
    // Fewer indexes than dimensions give a row, which has no type of its own. With two dimensions,
    // one index is a row of null type and two indexes give the element type.
    const bool is_row = type && type->code == ZKTABLEAU && step.arguments.size() < type->arguments.size();
    step.type = type && !is_row ? type->element : nullptr;
}

void ExpressionResolver::ResolveProperty(const Step& previous, Step& step) const {
    const bool is_advanced = previous.type && previous.type->code == ZKDINO;
    // The order of the tests matters: a visual step is taken as a control even when its type is
    // open, and a query is tried before the open types.
    const EGroupePropriete group = IsVisual(previous)          ? EGroupePropriete::Champ
                                   : Is(previous, Kind::Query) ? EGroupePropriete::Fichier
                                   : IsOpen(previous.type)     ? EGroupePropriete::SansCatalogue
                                                               : EGroupePropriete::Date;
    const Word& name = *step.name.word;
    if (is_advanced) step.symbol = names_.builtins.FindAdvancedProperty(name);
    if (!step.symbol) step.symbol = names_.builtins.FindProperty(name, group);
    // The advanced properties are the last resort for every type. For ZKDINO they were already
    // tried first, so that they win over a catalogue property of the same name.
    if (!step.symbol) step.symbol = names_.builtins.FindAdvancedProperty(name);
    if (!step.symbol) Fail(step.name, "is not a property");
    step.kind = step.symbol->record;
}

void ExpressionResolver::ResolveMember(Step& previous, Step& step) {
    const Symbol* before = previous.symbol;
    // Tells the kinds that own members by their place in the enumeration, up to InternalWindow, so
    // reordering Kind changes what is looked up here.
    const bool is_owner = before && (before->kind <= Kind::InternalWindow || before->kind == Kind::Control);
    if (is_owner) {
        const Symbol& member = FindMember(*before, step.name);
        // The record of what is found says where it lies; only a static member is written after its class.
        previous.kind = member.kind == Kind::Member ? EGenreValeur::NomClasse : EGenreValeur::Aucun;
        return Bind(step, member, Through::Owner);
    }
    if (previous.kind == EGenreValeur::ObjetCourant || previous.kind == EGenreValeur::Ancetre) {
        // The base is not null here: BindKeyword has refused Ancetre in a class without one.
        // Starting from the base passes over what the class itself declares.
        const Symbol& type = previous.kind == EGenreValeur::Ancetre ? *names_.element.base : names_.element;
        return Bind(step, FindMember(type, step.name), Through::This);
    }
    CheckIsValue(previous);
    const ast::Type* type = previous.type;
    if (type && type->code == ZKDINO && step.form == Form::Name) return ResolveProperty(previous, step);
    // The class of the value is known, so a missing member is an error now and is not left to run
    // time.
    if (type && type->symbol) return Bind(step, FindMember(*type->symbol, step.name), Through::Object);

    if (step.form == Form::Name && (Is(previous, Kind::Query) || (type && type->code == ZKSOURCE_DONNEES))) {
        step.kind = EGenreValeur::Rubrique;
    } else if (!IsOpen(type)) {
        Fail(step.name, "follows a value that has no members");
    } else if (step.form == Form::Call) {
        // Bind resolves the arguments of calls that have a symbol. This call has none, so its
        // arguments are resolved here.
        ResolveValues(step.arguments);
        step.kind = EGenreValeur::MethodeDynamique;
    } else {
        step.kind = IsVisual(previous) ? EGenreValeur::ElementParNomLibre : EGenreValeur::MembreParNom;
    }
}

const Symbol& ExpressionResolver::FindMember(const Symbol& owner, const ast::Name& name) const {
    const Symbol* member = names_.table.FindMember(owner, name.key());
    if (!member) member = names_.table.shortcuts.Find(&owner, name.key());
    if (!member || member->kind == Kind::Ambiguous) {
        throw CompileError{name.at, Quoted(name.text()) + " is not a member of " + Quoted(owner.name),
                           member ? Nearest() : names_.NearestMembers(owner, name)};
    }
    return *member;
}

void ExpressionResolver::Bind(Step& step, const Symbol& symbol, Through through) {
    step.symbol = &symbol;
    step.type = symbol.type;
    // Functions leave before the checks of calls, since BindFunction counts arguments by syntax
    // and lets some of them be names that are not values.
    if (symbol.kind == Kind::Function) return BindFunction(step);
    if (step.form == Form::Call) {
        if (symbol.kind != Kind::Procedure) Fail(step.name, "is not a procedure");
        CheckArgumentCount(symbol.name, symbol.Routine().parameters, step.arguments.size(), step.name.at);
        ResolveValues(step.arguments);
    }
    switch (symbol.kind) {
        case Kind::Keyword: return BindKeyword(step, symbol);
        case Kind::Member: return BindClassMember(step, symbol, through);
        case Kind::Procedure:
            // Methods need the checks of access and object, which procedures of other owners skip.
            // The owner of a procedure must not be null.
            if (symbol.owner->kind == Kind::Class) return BindClassMember(step, symbol, through);
            step.kind = EGenreValeur::Procedure;
            break;
        case Kind::Constant:
            // A constant is reached by its bare name or through its class, but not through an
            // object, be it the current one or another.
            if (through == Through::This || through == Through::Object) Fail(step.name, "belongs to the class itself");
            step.kind = EGenreValeur::Constante;
            if (std::holds_alternative<CTStringView>(std::get<ast::Value>(symbol.detail))) {
                step.type = names_.builtins.SimpleType(ZKDSTRW);
            }
            break;
        case Kind::Global: step.kind = EGenreValeur::VariableGlobale; break;
        case Kind::Control: step.kind = EGenreValeur::Champ; break;
        case Kind::Window:
        case Kind::InternalWindow: step.kind = EGenreValeur::ElementProjet; break;
        case Kind::Query: step.kind = EGenreValeur::Requete; break;
        default: step.kind = symbol.record;
    }
}

void ExpressionResolver::BindKeyword(Step& step, const Symbol& keyword) const {
    step.kind = keyword.record;
    if (step.kind != EGenreValeur::ObjetCourant && step.kind != EGenreValeur::Ancetre) return;
    if (!names_.has_object) Fail(step.name, "stands outside the methods of an object");
    if (step.kind == EGenreValeur::Ancetre && !names_.element.base) Fail(step.name, "stands in a class without a base");
}

void ExpressionResolver::BindClassMember(Step& step, const Symbol& member, Through through) const {
    const ast::Access access = member.modifiers.access;
    // Private asks for the very class that declares the member, so a derived class is refused too.
    if (access == ast::Access::Private && &names_.element != member.owner) Fail(step.name, "is private");
    if (access == ast::Access::Protected && !DerivesFrom(&names_.element, member.owner))
        Fail(step.name, "is protected");
    const bool is_static = member.modifiers.is_static;
    // A bare name borrows the object of the method it stands in. Through::Owner never has one, so
    // writing a class before a member works for static members alone.
    const bool has_object = through == Through::Nothing ? names_.has_object : through != Through::Owner;
    if (!is_static && !has_object) Fail(step.name, "belongs to an object, and there is none here");

    if (member.kind == Kind::Member) {
        step.kind = through == Through::Object ? EGenreValeur::MembreObjet
                    : is_static                ? EGenreValeur::MembreStatique
                                               : EGenreValeur::Membre;
    } else if (through == Through::Object) {
        step.kind = EGenreValeur::MethodeObjetArguments;
    } else {
        // A static method called through the current object or its base is still recorded as a
        // method call. By bare name or class it is recorded as a procedure.
        step.kind = is_static && through != Through::This ? EGenreValeur::Procedure : EGenreValeur::MethodeArguments;
    }
}

void ExpressionResolver::BindFunction(Step& step) {
    step.kind = step.arguments.empty() ? EGenreValeur::Fonction : EGenreValeur::FonctionArguments;
    CheckSyntaxExists(step);
    // Without a matching syntax the step keeps the type that Bind took from the symbol.
    if (const stSyntaxe* syntax = SyntaxOf(step)) step.type = names_.builtins.SimpleType(syntax->nTypeResultat);
    for (ast::Expression* argument : step.arguments) {
        auto* path = std::get_if<ast::Path>(&argument->node);
        if (!path) {
            ResolveValue(*argument);
        } else if (const Step& last = ResolvePath(*path); !IsPassedByName(last)) {
            // An argument that IsPassedByName accepts may end on something that is not a value, so
            // it escapes this check.
            CheckIsValue(last);
        }
    }
}

void ExpressionResolver::ResolveClassName(ast::Expression& path) const {
    Step& step = path.As<ast::Path>()->steps.front();
    step.symbol = names_.FindType(*step.name.word);
    if (!Is(step, Kind::Class)) Fail(step.name, "is not a class");
    step.kind = EGenreValeur::ReferenceClasse;
}

void ExpressionResolver::ResolveTypeName(ast::Type& type) {
    // For an array, the name to look up is that of its innermost element, so the array's own code
    // stays as it is.
    if (type.element) return ResolveTypeName(*type.element);
    if (type.code != ZKCONVOYEUR) return;
    const Symbol* symbol = names_.FindType(*type.name.word);
    if (!symbol) Fail(type.name, "is not a type");
    type.symbol = symbol;
    type.code = TypeCodeOf(*symbol);
}

void ExpressionResolver::ResolveTypeArguments(ast::Type& type) {
    if (type.node != ast::NodeCode::TableauFixe) {
        ResolveValues(type.arguments);
    } else {
        for (ast::Expression* dimension : type.arguments) {
            const ast::Value size = ResolveConstant(*dimension);
            // Variants of different alternatives compare by their index, so a constant that is not
            // an integer also falls outside one of the bounds. 0 is refused, while 1 and
            // 2147483647 pass.
            if (size < ast::Value(std::int64_t{1}) || size > ast::Value(std::int64_t{INT32_MAX})) {
                throw CompileError{dimension->at, "a dimension is a positive integer"};
            }
        }
    }
    if (type.element) ResolveTypeArguments(*type.element);
}

void ExpressionResolver::CheckConstruction(const Symbol& type, std::size_t count, Position at) const {
    const Symbol* constructor = names_.table.members.Find(&type, Key::Constructeur);
    const bool is_declared = constructor && constructor->kind == Kind::Procedure;
    // A class without a declared constructor is checked against an empty list, so it takes no
    // arguments.
    CheckArgumentCount(type.name, is_declared ? constructor->Routine().parameters : std::span<ast::Parameter>(), count,
                       at);
}

void ExpressionResolver::ResolveAllocation(ast::Type& type) {
    ResolveTypeName(type);
    ResolveTypeArguments(type);
    if (type.symbol && !type.dynamic) {
        // For an object the arguments in the type are those of its constructor. For a dynamic
        // array they are its dimensions, which are not counted here.
        CheckConstruction(*type.symbol, type.arguments.size(), type.name.at);
    } else if (type.node != ast::NodeCode::TableauDynamique || !type.element) {
        throw CompileError{type.name.at, "NOUVEAU allocates an object or an array"};
    }
}

}  // namespace devhost::zelkan
