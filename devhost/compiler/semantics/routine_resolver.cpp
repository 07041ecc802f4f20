/*
 * Binds the names of one routine to symbols by walking its statements in order, entering
 * declarations into the shared NameContext and handing expressions to the ExpressionResolver.
 * Declaration code takes two passes: DeclareGlobals enters what stands at the top level, and
 * Resolve later walks the same statements without entering them again. Each statement runs in its
 * own reporter guard, so one error costs only the rest of that statement. The counters
 * open_blocks_ and open_tries_ tell the nested calls how deep they are, which decides whether a
 * declaration is already known and how a block's locals end.
 */
#include "devhost/compiler/semantics/routine_resolver.h"

#include <algorithm>

namespace devhost::zelkan {
namespace {

using Kind = Symbol::Kind;
using vxjava::EGenreValeur;

bool IsProperty(const ast::Step& step) {
    return step.kind == EGenreValeur::ProprieteParNumero || step.kind == EGenreValeur::ProprieteParNom;
}

Symbol Local(const ast::Name& name, const ast::Type* type, EGenreValeur record) {
    return {.kind = Kind::Local, .name = name.text(), .type = type, .record = record};
}

const ast::Name& NameOf(const ast::LoopVariable& variable) {
    return variable.path->As<ast::Path>()->steps[0].name;
}

}  // namespace

template <class Visit>
void RoutineResolver::ForEachGlobal(const ast::Declaration& declaration, Visit visit) const {
    // A name whose declaration failed may be absent, or may belong to a symbol of another kind
    // that took it first, such as a constant. Both are skipped, so visit only gets real globals.
    for (const ast::Name& name : declaration.names) {
        const Symbol* global = names_.table.members.Find(&names_.element, name.key());
        if (global && global->kind == Kind::Global) visit(*global);
    }
}

void RoutineResolver::DeclareGlobals() {
    // The parameters have a guard of their own, so a wrong one does not keep the body's
    // declarations from being entered.
    reporter_.Guard([&] { DeclareParameters(); });
    for (ast::Statement* statement : routine_.body) {
        reporter_.Guard([&] {
            if (auto* declaration = std::get_if<ast::Declaration>(&statement->node)) Declare(*declaration);
            if (auto* constants = std::get_if<ast::Constants>(&statement->node)) Declare(*constants);
        });
    }
}

void RoutineResolver::Resolve() {
    // A default value is written in another method, where the parameters are not visible.
    for (ast::Parameter& parameter : routine_.parameters) {
        ResolveHeading(parameter.default_value);
        if (parameter.type) reporter_.Guard([&] { expressions_.ResolveTypeArguments(*parameter.type); });
    }
    if (routine_.result) reporter_.Guard([&] { expressions_.ResolveTypeArguments(*routine_.result); });
    // Declaration code has its parameters from DeclareGlobals already. The constructor calls below
    // come after this, because their arguments may name parameters.
    if (!IsDeclarationCode()) reporter_.Guard([&] { DeclareParameters(); });
    for (ast::Step& call : routine_.constructions) reporter_.Guard([&] { ResolveConstruction(call); });
    // A body with labels becomes a try statement, as an ESSAYER does.
    const bool has_labels = std::ranges::any_of(routine_.body, [](const ast::Statement* statement) {
        const auto* command = std::get_if<ast::Command>(&statement->node);
        using enum ast::StatementCode;
        return command && (command->code == CasErreur || command->code == CasException || command->code == Fin);
    });
    // It is not taken back afterwards, since the whole body counts as one try; every block nested
    // in it is then closed as inside a try.
    open_tries_ += has_labels ? 1 : 0;
    for (const ast::Statement* statement : IsDeclarationCode() ? routine_.body : ast::Block()) {
        if (const auto* declaration = std::get_if<ast::Declaration>(&statement->node)) {
            // Announces all globals before any statement is resolved. Resolve(Declaration) later
            // calls Reach for each of them, when the walk gets to its declaration.
            ForEachGlobal(*declaration, [&](const Symbol& global) { names_.DeclareAhead(global); });
        }
    }
    ResolveBlock(routine_.body);
}

void RoutineResolver::DeclareVariable(const ast::Name& name, const ast::Type* type, EGenreValeur record) {
    if (!IsDeclarationCode()) {
        names_.DeclareLocal(name, Local(name, type, record));
    } else if (names_.element.kind == Kind::Class) {
        throw CompileError{name.at, "a class has no variables of its own: declare a GLOBAL member"};
    } else {
        names_.DeclareInElement(name, {.kind = Kind::Global, .name = name.text(), .type = type});
    }
}

// All names are entered before any type is looked up: a type error leaves by exception, and by
// then each parameter is known to the body.
void RoutineResolver::DeclareParameters() {
    for (ast::Parameter& parameter : routine_.parameters) {
        DeclareVariable(parameter.name, parameter.type, EGenreValeur::Parametre);
    }
    for (ast::Parameter& parameter : routine_.parameters) {
        if (parameter.type) expressions_.ResolveTypeName(*parameter.type);
    }
}

// The names come first, so that an unknown type is not followed by an error at each use of the variable.
void RoutineResolver::Declare(ast::Declaration& declaration) {
    for (const ast::Name& name : declaration.names)
        DeclareVariable(name, declaration.type, EGenreValeur::VariableLocale);
    expressions_.ResolveTypeName(*declaration.type);
}

void RoutineResolver::Declare(ast::Constants& constants) {
    // A value is resolved before its own name is entered, so in a list "A = 1, B = A" the second
    // can use the first, but none can use itself. An error ends the list, and the names after it
    // stay undeclared.
    for (std::size_t i = 0; i < constants.names.size(); ++i) {
        const ast::Name& name = constants.names[i];
        const Symbol constant{
            .kind = Kind::Constant, .name = name.text(), .detail = expressions_.ResolveConstant(*constants.values[i])};
        if (IsDeclarationCode()) {
            names_.DeclareInElement(name, constant);
        } else {
            names_.DeclareLocal(name, constant);
        }
    }
}

void RoutineResolver::ResolveConstruction(ast::Step& call) {
    expressions_.ResolveValues(call.arguments);
    // The look-up is in the element alone and not in its bases, so an inherited member is not
    // accepted here.
    const Symbol* base = names_.element.base;
    const Symbol* member = names_.table.members.Find(&names_.element, call.name.key());
    // The test for a base must come first: without one, an unknown name would give null and
    // compare equal to it. Where base class and member share a name, the base class wins.
    if (base && names_.table.FindType(names_.element, call.name.key()) == base) {
        call.symbol = base;
    } else if (member && member->kind == Kind::Member && member->type->code == vxjava::ZKINSTANCE &&
               member->type->symbol) {
        call.symbol = member;
    } else {
        throw CompileError{call.name.at,
                           Quoted(call.name.text()) + " is neither the base class nor a member of a class type"};
    }
    // The arguments are checked against the class being built, which for a member is the class of
    // its type and not the member itself.
    expressions_.CheckConstruction(call.symbol == base ? *base : *member->type->symbol, call.arguments.size(),
                                   call.name.at);
}

void RoutineResolver::ResolveBlock(ast::Block& block, bool may_end_locals) {
    const std::size_t opened = names_.OpenBlock();
    ++open_blocks_;
    for (ast::Statement* statement : block) {
        reporter_.Guard([&] { std::visit([&](auto& node) { Resolve(node); }, statement->node); });
    }
    // Lowered before the test below, so that the routine's own body (0 to 1 and back to 0) never
    // closes its locals, while the body of an IF in it (1 to 2 and back to 1) does.
    --open_blocks_;
    if (may_end_locals && open_blocks_ > 0) names_.CloseBlock(opened, open_tries_ > 0);
}

// Gives null both when there is no expression and when its error has been reported, so callers
// must accept a missing type.
const ast::Type* RoutineResolver::ResolveHeading(ast::Expression* expression) {
    const ast::Type* type = nullptr;
    if (expression) reporter_.Guard([&] { type = expressions_.ResolveValue(*expression); });
    return type;
}

void RoutineResolver::Resolve(ast::Declaration& declaration) {
    // A global can be named from its declaration on, as a local can.
    if (IsAlreadyDeclared()) {
        ForEachGlobal(declaration, [&](const Symbol& global) { names_.Reach(global); });
    } else {
        Declare(declaration);
    }
    ast::Type& type = *declaration.type;
    expressions_.ResolveTypeArguments(type);
    // Only a type with a symbol has a construction to check, and a dynamic declaration is left
    // out.
    if (type.symbol && !type.dynamic) expressions_.CheckConstruction(*type.symbol, type.arguments.size(), type.name.at);
    if (declaration.value) expressions_.ResolveValue(*declaration.value);
}

void RoutineResolver::Resolve(ast::Constants& constants) {
    if (!IsAlreadyDeclared()) Declare(constants);
}

void RoutineResolver::Resolve(ast::Assignment& assignment) {
    expressions_.ResolveTarget(*assignment.target);
    // An exchange writes to both sides, so the right one must be a valid target too.
    if (assignment.code == ast::StatementCode::Echange) return expressions_.ResolveTarget(*assignment.value);
    if (assignment.value) expressions_.ResolveValue(*assignment.value);

    // A property gives a copy, so "d..PartieDate..Année = 2000" has to store the changed copy back.
    const std::span steps = assignment.target->As<ast::Path>()->steps;
    // The kinds are known only after ResolveTarget has run. In the example the steps are d,
    // PartieDate and Année: the last two are properties, so Année is changed. In "d..Année" the
    // step before is d, and nothing changes. A property always follows another step, so reading
    // the last but one needs it to be tested first.
    if (assignment.code == ast::StatementCode::Affectation && IsProperty(steps.back()) &&
        IsProperty(steps[steps.size() - 2])) {
        steps.back().kind = EGenreValeur::ProprieteDeValeur;
    }
}

void RoutineResolver::Resolve(ast::Command& command) {
    // The operand is read only under the codes that have one; other commands, such as the labels,
    // hold no name to resolve here.
    if (command.code == ast::StatementCode::Expression) expressions_.ResolveCall(*command.operand);
    if (command.code == ast::StatementCode::Liberer) expressions_.ResolveTarget(*command.operand);
    if (command.code == ast::StatementCode::Renvoyer) expressions_.ResolveValue(*command.operand);
}

void RoutineResolver::Resolve(ast::If& choice) {
    for (ast::Branch& branch : choice.branches) {
        // A branch without a condition passes null, which ResolveHeading accepts.
        ResolveHeading(branch.condition);
        ResolveBlock(branch.body);
    }
}

void RoutineResolver::Resolve(ast::Switch& choice) {
    ResolveHeading(choice.selector);
    for (ast::Case& alternative : choice.cases) {
        for (ast::CaseTest& test : alternative.tests) {
            ResolveHeading(test.first);
            ResolveHeading(test.second);
        }
        ResolveBlock(alternative.body);
    }
}

void RoutineResolver::Resolve(ast::Loop& loop) {
    const bool tests_last = loop.kind == ast::Loop::Kind::DoWhile;
    if (!tests_last) ResolveHeading(loop.operand);
    ResolveBlock(loop.body);
    // The test of a DoWhile is resolved where it stands, after the body's block has been closed.
    if (tests_last) ResolveHeading(loop.operand);
}

void RoutineResolver::Resolve(ast::For& loop) {
    // The bounds come before the counter is declared, so a counter's name used in its own bounds
    // means an outer variable.
    for (ast::Expression* bound : {loop.first, loop.last, loop.step}) ResolveHeading(bound);
    OpenLoopVariable(loop.counter, nullptr, EGenreValeur::CompteurBoucle);
    ResolveLoopBody(loop.body, {&loop.counter, 1});
}

void RoutineResolver::Resolve(ast::ForEach& loop) {
    const ast::Type* source = ResolveHeading(loop.source);
    ResolveHeading(loop.other);
    std::span<ast::LoopVariable> counters = loop.variables;
    // In these two kinds the first variable receives the element and the rest count: of three
    // variables, one is a VariableParcours and two are counters. In other kinds all three are
    // counters. A source that failed to resolve leaves the element without a type.
    if (loop.kind == ast::ForEach::Kind::Elements || loop.kind == ast::ForEach::Kind::Pieces) {
        const ast::Type* element = loop.kind == ast::ForEach::Kind::Pieces ? names_.builtins.SimpleType(vxjava::ZKDSTRW)
                                   : source                                ? source->element
                                                                           : nullptr;
        OpenLoopVariable(loop.variables[0], element, EGenreValeur::VariableParcours);
        counters = counters.subspan(1);
    }
    for (ast::LoopVariable& counter : counters) OpenLoopVariable(counter, nullptr, EGenreValeur::CompteurBoucle);
    ResolveLoopBody(loop.body, loop.variables);
}

void RoutineResolver::Resolve(ast::Try& block) {
    // The parts keep their own locals through the false below, but that does not reach the blocks
    // nested in them; the counter does.
    ++open_tries_;
    for (ast::Block* part : {&block.body, &block.handler, &block.otherwise}) ResolveBlock(*part, false);
    --open_tries_;
}

void RoutineResolver::OpenLoopVariable(ast::LoopVariable& variable, const ast::Type* type, EGenreValeur record) {
    const Symbol* known = names_.FindValue(NameOf(variable));
    // An existing local (parameters included), global or member is reused as the loop variable. A
    // name that stands for anything else, such as a procedure, is hidden by a new local.
    variable.is_declared_here =
        !known || (known->kind != Kind::Local && known->kind != Kind::Global && known->kind != Kind::Member);
    if (variable.is_declared_here) names_.DeclareLocal(NameOf(variable), Local(NameOf(variable), type, record));
    expressions_.ResolveTarget(*variable.path);
}

void RoutineResolver::ResolveLoopBody(ast::Block& body, std::span<ast::LoopVariable> variables) {
    ResolveBlock(body);
    for (const ast::LoopVariable& variable : variables) {
        // Only a variable that the loop made ends with it; a reused one lives on.
        if (variable.is_declared_here) names_.EndLoopVariable(NameOf(variable));
    }
}

}  // namespace devhost::zelkan
