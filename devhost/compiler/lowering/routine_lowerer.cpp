#include "devhost/compiler/lowering/routine_lowerer.h"

#include "devhost/compiler/lowering/expression_lowerer.h"

namespace devhost::zelkan {
namespace {

using namespace vxjava;

struct CompiledRoutine : UstTraitementCompile {
    CMagasinNoeuds nodes;
};

class RoutineLowerer {
public:
    RoutineLowerer(CMagasinNoeuds& nodes, TypeDescriber& types) : nodes_(nodes), expressions_(nodes, types) {}

    void Lower(const ast::Routine& routine, UstTraitementCompile& compiled) {
        if (routine.kind == ast::Routine::Kind::Procedure || !routine.parameters.empty()) {
            compiled.stEntete = LowerHeading(routine);
        }
        for (const ast::Step& call : routine.constructions) {
            compiled.tabConstructions.push_back(
                {CTString(call.symbol->name), LowerPosition(call.name.at), expressions_.Lower(call.arguments)});
        }
        compiled.tabCorps = Lower(routine.body);
    }

private:
    using Detail = decltype(UstInstruction::Detail);

    UstExpression* Lower(const ast::Expression* expression) { return expressions_.Lower(expression); }

    UstEnteteTraitement LowerHeading(const ast::Routine& routine) {
        UstEnteteTraitement heading{.stPosition = LowerPosition(routine.name.at),
                                    .pTypeRetour = expressions_.Lower(routine.result)};
        const ast::Modifiers modifiers = routine.modifiers;
        if (modifiers.is_static) heading.tabModificateurs.push_back(EModificateur::Global);
        if (modifiers.access == ast::Access::Private) heading.tabModificateurs.push_back(EModificateur::Prive);
        if (modifiers.access == ast::Access::Protected) heading.tabModificateurs.push_back(EModificateur::Protege);
        for (const ast::Parameter& parameter : routine.parameters) {
            heading.tabParametres.push_back({CTString(parameter.name.text()), LowerPosition(parameter.name.at),
                                             expressions_.Lower(parameter.type), Lower(parameter.default_value),
                                             parameter.by_value});
        }
        return heading;
    }

    UstListeInstructions Lower(const ast::Block& block) {
        UstListeInstructions lowered;
        lowered.reserve(block.size());
        for (const ast::Statement* statement : block) {
            lowered.push_back({LowerPosition(statement->at),
                               std::visit([&](const auto& node) -> Detail { return Lower(node); }, statement->node)});
        }
        return lowered;
    }

    UstDeclaration Lower(const ast::Declaration& declaration) {
        const ast::Type& type = *declaration.type;
        UstDeclaration lowered{{}, expressions_.Lower(&type)};
        for (const ast::Name& name : declaration.names) {
            UstNomDeclare& declared = lowered.tabNoms.emplace_back(CTString(name.text()), LowerPosition(name.at));
            if (type.symbol) declared.tabArguments = expressions_.Lower(type.arguments);
            (declaration.takes_reference ? declared.pReference : declared.pValeur) = Lower(declaration.value);
        }
        return lowered;
    }

    UstConstantes Lower(const ast::Constants& constants) {
        UstConstantes lowered;
        for (std::size_t i = 0; i < constants.names.size(); ++i) {
            const ast::Name& name = constants.names[i];
            lowered.tabNoms.push_back({CTString(name.text()), LowerPosition(name.at), {}, Lower(constants.values[i])});
        }
        return lowered;
    }

    UstInstructionSimple Lower(const ast::Assignment& assignment) {
        UstExpression* target = Lower(assignment.target);
        if (assignment.code == ECodeInstruction::PlusEgal) {
            if (const ast::Expression* option = OptionalText(*assignment.value)) {
                return {ECodeInstruction::AffectationChaine, target, nullptr, Lower(option)};
            }
            if (const auto [option, rest] = SplitOptionalText(*assignment.value); option) {
                return {assignment.code, target, rest, option};
            }
        }
        return {assignment.code, target, Lower(assignment.value)};
    }

    // "[option] + a + b" as the option and "a + b"; two nulls for any other expression.
    std::pair<UstExpression*, UstExpression*> SplitOptionalText(const ast::Expression& expression) {
        const auto* sum = expression.As<ast::Operation>();
        if (!sum || sum->code != ECodeNoeud::Plus) return {};
        if (const ast::Expression* option = OptionalText(*sum->operands[0]))
            return {Lower(option), Lower(sum->operands[1])};
        const auto [option, rest] = SplitOptionalText(*sum->operands[0]);
        if (!option) return {};
        const ast::Expression* last_option = OptionalText(*sum->operands[1]);
        return {option, nodes_.pNoeud(last_option ? ECodeNoeud::ConcatenationOptionnelle : ECodeNoeud::Plus,
                                      rest->stPosition, rest, Lower(last_option ? last_option : sum->operands[1]))};
    }

    UstInstructionSimple Lower(const ast::Command& command) {
        if (command.code == ECodeInstruction::Liberer) return {.eCode = command.code, .pCible = Lower(command.operand)};
        return {.eCode = command.code, .pValeur = Lower(command.operand)};
    }

    UstSi Lower(const ast::If& choice) {
        UstSi lowered;
        for (const ast::Branch& branch : choice.branches) {
            if (branch.condition) {
                lowered.tabBranches.push_back({Lower(branch.condition), Lower(branch.body)});
            } else {
                lowered.tabSinon = Lower(branch.body);
            }
        }
        return lowered;
    }

    UstSelon Lower(const ast::Switch& choice) {
        UstSelon lowered{Lower(choice.selector)};
        for (const ast::Case& alternative : choice.cases) {
            if (alternative.tests.empty()) {
                lowered.tabAutreCas = Lower(alternative.body);
                continue;
            }
            UstSelon::UstCas& added = lowered.tabCas.emplace_back();
            for (const ast::CaseTest& test : alternative.tests) added.tabValeurs.push_back(Lower(test));
            added.tabCorps = Lower(alternative.body);
        }
        return lowered;
    }

    std::variant<UstCasValeur, UstCasIntervalle> Lower(const ast::CaseTest& test) {
        if (test.second)
            return UstCasIntervalle{Lower(test.first), Lower(test.second), !test.low_is_strict, !test.high_is_strict};
        // But for equality, a case operator has the grammar code of its comparison.
        return UstCasValeur{Lower(test.first), test.code == ECodeNoeud::Egal ? EOperateurCas::Egal
                                                                             : static_cast<EOperateurCas>(test.code)};
    }

    Detail Lower(const ast::Loop& loop) {
        if (loop.kind == ast::Loop::Kind::While) return UstTantQue{Lower(loop.operand), Lower(loop.body)};
        UstBoucle lowered{Lower(loop.body)};
        (loop.kind == ast::Loop::Kind::Counted ? lowered.pNombre : lowered.pCondition) = Lower(loop.operand);
        return lowered;
    }

    UstVariableParcours Lower(const ast::LoopVariable& variable) {
        const ast::Step& step = variable.path->As<ast::Path>()->steps[0];
        return {CTString(step.symbol->name), variable.is_declared_here ? nullptr : Lower(variable.path),
                LowerPosition(step.name.at)};
    }

    UstPour Lower(const ast::For& loop) {
        UstVariableParcours counter = Lower(loop.counter);
        return {counter.pVariable, std::move(counter.sNom), Lower(loop.first), Lower(loop.last),
                Lower(loop.step),  loop.last_once,          loop.step_once,    Lower(loop.body)};
    }

    UstPourTout Lower(const ast::ForEach& loop) { return {LowerSource(loop), Lower(loop.body)}; }

    decltype(UstPourTout::Source) LowerSource(const ast::ForEach& loop) {
        using Kind = ast::ForEach::Kind;
        const auto variable = [&](std::size_t i) {
            return i < loop.variables.size() ? Lower(loop.variables[i]) : UstVariableParcours();
        };
        UstExpression* source = Lower(loop.source);
        switch (loop.kind) {
            case Kind::Elements: return UstParcoursTableau{variable(0), variable(1), variable(2), source};
            case Kind::Pieces:
                return UstParcoursSousChaines{variable(0), variable(1), variable(2), source, Lower(loop.other)};
            case Kind::Positions: return UstParcoursOccurrences{variable(0), variable(1), source, Lower(loop.other)};
            default:
                return UstParcoursChamp{variable(0), variable(1), variable(2), source, loop.kind == Kind::SelectedRows};
        }
    }

    UstBlocException Lower(const ast::Try& block) {
        return {Lower(block.body), Lower(block.handler), Lower(block.otherwise)};
    }

    CMagasinNoeuds& nodes_;
    ExpressionLowerer expressions_;
};

}  // namespace

std::shared_ptr<const UstTraitementCompile> LowerRoutine(const ast::Routine& routine, TypeDescriber& types) {
    auto compiled = std::make_shared<CompiledRoutine>();
    RoutineLowerer(compiled->nodes, types).Lower(routine, *compiled);
    return compiled;
}

}  // namespace devhost::zelkan
