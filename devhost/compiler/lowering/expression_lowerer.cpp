/*
 * Turns the syntax tree of an expression into the UstExpression nodes of the compiled form, which
 * nodes_ makes. The Lower overload for ast::Expression picks the overload for the node it holds,
 * and these recurse into their operands. A path becomes one reference with a record for each step
 * that counts, its type taken from types_ and its details from the step's symbol. Nothing is
 * reported here: symbols, types and step kinds must already be set, and the detail of a symbol
 * must fit its kind.
 */
#include "devhost/compiler/lowering/expression_lowerer.h"

#include "hostapi/catalog/functions.h"
#include "support/values/any.h"

namespace devhost::zelkan {
namespace {

using namespace vxjava;
using Kind = Symbol::Kind;

// Tells what kind of element owns a global. Any kind not listed counts as FenetreInterne, so a new
// kind of owner needs a case of its own.
EGenreProprietaire OwnerKind(const Symbol& element) {
    switch (element.kind) {
        case Kind::Project: return EGenreProprietaire::Projet;
        case Kind::Collection: return EGenreProprietaire::Collection;
        case Kind::Window: return EGenreProprietaire::Fenetre;
        default: return EGenreProprietaire::FenetreInterne;
    }
}

ECodeNoeud LessThan(bool is_strict) {
    return is_strict ? ECodeNoeud::Inferieur : ECodeNoeud::InferieurOuEgal;
}

}  // namespace

UstPosition LowerPosition(Position at) {
    const auto line = static_cast<int>(at.line);
    const auto column = static_cast<int>(at.column);
    return {line, line, column, column};
}

// Gives the b of "[b]", a series of exactly one operand. Anything else, such as a series of two,
// gives null and is lowered as an ordinary operand.
const ast::Expression* OptionalText(const ast::Expression& expression) {
    const auto* list = expression.As<ast::Operation>();
    return list && list->code == ECodeNoeud::Serie && list->operands.size() == 1 ? list->operands[0] : nullptr;
}

// Null gives null, so callers can pass a part that may be absent without a check.
UstExpression* ExpressionLowerer::Lower(const ast::Expression* expression) {
    if (!expression) return nullptr;
    return std::visit([&](const auto& node) { return Lower(node, LowerPosition(expression->at)); }, expression->node);
}

// Keeps order and length: an absent expression stays as a null entry, so the ones after it do not
// move.
CListeExpressions ExpressionLowerer::Lower(ast::Expressions expressions) {
    CListeExpressions lowered;
    lowered.reserve(expressions.size());
    for (const ast::Expression* expression : expressions) lowered.push_back(Lower(expression));
    return lowered;
}

UstExpression* ExpressionLowerer::Lower(const ast::Literal& literal, UstPosition at) {
    if (!std::holds_alternative<std::monostate>(literal.value)) return nodes_.pLitteral(MakeAny(literal.value), at);
    // The null literal has no value for pLitteral to hold, so it becomes a reference with a single
    // record named Null.
    return nodes_.pReference({{EGenreValeur::Null, u"Null", {ZKCONVOYEUR}, at}}, at);
}

UstExpression* ExpressionLowerer::Lower(const ast::Operation& operation, UstPosition at) {
    const ECodeNoeud code = operation.code;
    const ast::Expressions operands = operation.operands;
    switch (code) {
        case ECodeNoeud::Plus: return LowerSum(operation, at);
        case ECodeNoeud::Parentheses: return nodes_.pParentheses(Lower(operands[0]), at);
        case ECodeNoeud::Serie: return nodes_.pOperande(nodes_.pListe(code, at, Lower(operands)));
        case ECodeNoeud::Dans:
        // The first operand is kept apart from the others: x, 1, 2 becomes the list 1, 2 with x
        // beside it. There must be at least one operand.
        case ECodeNoeud::DansParesseux: return nodes_.pListe(code, at, Lower(operands.subspan(1)), Lower(operands[0]));
        case ECodeNoeud::Intervalle:
            // Each bound carries its comparison as a node without operands: a strict low bound and
            // an inclusive high one give Inferieur, then InferieurOuEgal.
            return nodes_.pListe(code, at, Lower(operands), nodes_.pNoeud(LessThan(operation.low_is_strict), at),
                                 nodes_.pNoeud(LessThan(operation.high_is_strict), at));
        default:
            // Operands that are not there become null, so one lambda serves nodes with none, one,
            // two or three.
            const auto operand = [&](std::size_t i) { return i < operands.size() ? Lower(operands[i]) : nullptr; };
            return nodes_.pNoeud(code, at, operand(0), operand(1), operand(2));
    }
}

// "a + [b]" and "a + [b] + c" have nodes of their own.
UstExpression* ExpressionLowerer::LowerSum(const ast::Operation& sum, UstPosition at) {
    // Sums nest to the left, so in "a + [b] + c" the option is the right side of the inner sum.
    // The outer right side is tested first: "a + [b] + [c]" becomes a ConcatenationOptionnelle of
    // c, whose left side is lowered by itself into another one of a and b. In "a + [b] + c + d"
    // the outer node is a plain Plus over the ConcatenationMixte of a, b and c.
    const ast::Expression* left = sum.operands[0];
    const ast::Expression* right = sum.operands[1];
    if (const ast::Expression* option = OptionalText(*right)) {
        return nodes_.pNoeud(ECodeNoeud::ConcatenationOptionnelle, at, Lower(left), Lower(option));
    }
    if (const auto* inner = left->As<ast::Operation>(); inner && inner->code == ECodeNoeud::Plus) {
        if (const ast::Expression* option = OptionalText(*inner->operands[1])) {
            return nodes_.pNoeud(ECodeNoeud::ConcatenationMixte, at, Lower(inner->operands[0]), Lower(option),
                                 Lower(right));
        }
    }
    return nodes_.pNoeud(ECodeNoeud::Plus, at, Lower(left), Lower(right));
}

UstExpression* ExpressionLowerer::Lower(const ast::Allocation& allocation, UstPosition at) {
    const ast::Type& type = *allocation.type;
    // A type without a symbol is lowered whole as the operand. One with a symbol becomes an Objet
    // list instead, which holds the arguments and the name.
    if (!type.symbol) return nodes_.pNoeud(ECodeNoeud::Nouveau, at, Lower(&type));
    UstExpression* name = nodes_.pNom(CTString(type.symbol->name), at);
    return nodes_.pNoeud(ECodeNoeud::Nouveau, at, nodes_.pListe(ECodeNoeud::Objet, at, Lower(type.arguments), name));
}

UstExpression* ExpressionLowerer::Lower(const ast::Type* type) {
    if (!type) return nullptr;
    const UstPosition at = LowerPosition(type->name.at);
    // The order of the tests matters: a type with an element type is a list around that type,
    // whatever its node, and the other tests apply to types without one.
    if (type->element) return nodes_.pListe(type->node, at, Lower(type->arguments), Lower(type->element));
    if (type->node != ECodeNoeud::Reference) {
        // A size of 0 means that none was given, and leaves the node without an operand; 50
        // becomes the literal 50.
        UstExpression* size = type->size ? nodes_.pLitteral(MakeAny(std::int64_t{type->size}), at) : nullptr;
        return nodes_.pNoeud(type->node, at, size);
    }
    // "objet dynamique" is a dynamic instance without a name.
    const CTStringView name = type->symbol ? type->symbol->name : type->dynamic ? u"" : type->name.text();
    // The Objet node without operands marks the type as dynamic; its absence marks an ordinary
    // instance.
    return nodes_.pTypeNomme(CTString(name), at, type->dynamic ? nodes_.pNoeud(ECodeNoeud::Objet, at) : nullptr);
}

UstExpression* ExpressionLowerer::Lower(const ast::Path& path, UstPosition at) {
    // When the last step is passed by name, the whole path gives way to a text literal of its
    // qualified name, and the earlier steps are not lowered. The path must have a step, and such a
    // step a symbol.
    if (const ast::Step& last = path.steps.back(); IsPassedByName(last)) {
        return nodes_.pLitteral(MakeAny(QualifiedName(*last.symbol)), at);
    }
    std::vector<UstNoeudValeur> records;
    records.reserve(path.steps.size());
    for (const ast::Step& step : path.steps) {
        // A step of kind Aucun leaves no record: three steps of which the first is Aucun give two
        // records.
        if (step.kind != EGenreValeur::Aucun) records.push_back(LowerStep(step));
    }
    return nodes_.pReference(std::move(records), at);
}

UstNoeudValeur ExpressionLowerer::LowerStep(const ast::Step& step) {
    UstNoeudValeur record{
        .eGenre = step.kind, .stType = types_.Describe(step.type), .stPosition = LowerPosition(step.name.at)};
    // Indices go in as one group, while the arguments of other steps are stored directly.
    if (step.kind == EGenreValeur::Indice || step.kind == EGenreValeur::IndiceChamp) {
        record.tabIndicesSuite.push_back(Lower(step.arguments));
    } else {
        record.tabArguments = Lower(step.arguments);
    }
    if (step.kind == EGenreValeur::SousChaine) record.nSyntaxe = static_cast<int>(step.slice);
    // The symbol's own name takes precedence over the word in the source. A step with neither
    // keeps an empty text.
    if (step.symbol) {
        DescribeSymbol(*step.symbol, record);
    } else if (step.name.word) {
        record.sTexte = step.name.text();
    }
    return record;
}

void ExpressionLowerer::DescribeSymbol(const Symbol& symbol, UstNoeudValeur& record) {
    record.sTexte = symbol.name;
    switch (symbol.kind) {
        case Kind::Constant: {
            const std::shared_ptr value = MakeAny(std::get<ast::Value>(symbol.detail));
            // Replaces the type that LowerStep took from the step with that of the value itself,
            // so this has to run after the record's type is set.
            record.stType = {value->wType()};
            record.Objet = UstConstanteNommee{value};
            break;
        }
        case Kind::Global:
            record.Objet = UstProprietaire{OwnerKind(*symbol.owner), CTString(symbol.owner->name)};
            break;
        case Kind::Class: record.Objet = UstReferenceClasse{types_.Describe(symbol)}; break;
        case Kind::Member:
        case Kind::Procedure:
            // The record's kind decides, not the symbol's: a Procedure record needs the signature
            // for the call, and any other use of the symbol needs just the class that owns it.
            if (record.eGenre == EGenreValeur::Procedure) {
                record.Objet = DescribeCall(symbol);
            } else {
                record.Objet = UstReferenceClasse{types_.Describe(*symbol.owner)};
            }
            break;
        case Kind::Function: {
            const auto number = static_cast<std::uint16_t>(std::get<const stFonction*>(symbol.detail)->nNumero);
            record.Objet = UstFonctionAppelee{.tabFormes = {record.sTexte}, .nNumero = number};
            break;
        }
        case Kind::Property: {
            const auto [group, number] = std::get<Symbol::PropertyNumber>(symbol.detail);
            record.Objet = UstPropriete{.tabFormes = {record.sTexte}, .nGroupe = static_cast<int>(group)};
            // The field that holds the slice form of a SousChaine step holds the property's number
            // here.
            record.nSyntaxe = number;
            break;
        }
        case Kind::Control:
            record.Objet = UstElementNomme{QualifiedName(symbol), std::get<Symbol::ControlKind>(symbol.detail).number};
            break;
        // For the other kinds, the name set above is enough.
        default: break;
    }
}

// Describes the signature from the declaration, not from the arguments of the call. Parameter
// types keep their declared order and are reduced to their type codes; without a returned value,
// nTypeRetour keeps its default.
UstRoutineAppelee ExpressionLowerer::DescribeCall(const Symbol& procedure) {
    const ast::Routine& routine = procedure.Routine();
    UstPrototype prototype{.bNatif = routine.kind == ast::Routine::Kind::JavaProcedure};
    for (const ast::Parameter& parameter : routine.parameters) {
        prototype.tabTypesParametres.push_back(types_.Describe(parameter.type).nType);
    }
    if (routine.returns_value) prototype.nTypeRetour = types_.Describe(routine.result).nType;
    return {CTString(procedure.name), QualifiedName(procedure), std::move(prototype)};
}

}  // namespace devhost::zelkan
