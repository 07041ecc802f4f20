// Types an expression from its leaves up, and folds what is constant.
//
// The tree is changed in place: a node whose operands have the same simple type takes the typed variant of its code,
// and one whose operands are constants receives its value, computed by the IDE's own operators. An operation that the
// types do not allow is merely left untyped: the IDE's compiler has already reported it.
#pragma once

#include <memory>

#include "hostapi/code/expression.h"
#include "translator/expressions/writer.h"

namespace vxjava {

struct stEvaluation {
    UstValeurTypee stType = {};
    // Null when the expression is not constant.
    std::shared_ptr<const CAny> pConstante = nullptr;
    // For a path, the kind of its last record.
    EGenreValeur eGenre = EGenreValeur::Aucun;
};

class CEvaluation : CEcrivainExpression {
public:
    using CEcrivainExpression::CEcrivainExpression;

    // Lets a ConstanteNommee node stand for its value.
    static constexpr uint32_t kConstantesNommees = 1;

    // A missing node has no type. The options also reach the IDE when a path is compiled.
    stEvaluation stEvalueExpression(UstExpression* pNoeud, uint32_t nOptions = 0);

    // The type, the constant and the kind of the path that a Nom node carries; compiles it when that is still to do.
    stEvaluation stEvalueChemin(UstExpression* pChemin, uint32_t nOptions = 0);

    // The type of the project's strings.
    MotType nTypeChaine() const;

private:
    stEvaluation stEvalueNoeud(UstExpression& stNoeud, uint32_t nOptions);
    stEvaluation stEvalueFeuille(UstExpression& stFeuille, uint32_t nOptions);
    stEvaluation stEvalueLitteral(const UstExpression& stLitteral) const;
    stEvaluation stEvalueValeurDe(UstExpression* pNoeud);
    stEvaluation stEvalueArithmetique(UstExpression& stNoeud);
    stEvaluation stEvalueComparaison(UstExpression& stNoeud);
    stEvaluation stEvalueBooleen(UstExpression& stNoeud, bool (*bConvient)(const stEvaluation&));
    stEvaluation stEvalueIntervalle(UstExpression* pIntervalle);
    stEvaluation stEvalueNon(UstExpression& stNoeud);
    stEvaluation stEvalueNegation(UstExpression& stNoeud);
    stEvaluation stEvalueDans(UstExpression& stNoeud);
    stEvaluation stEvalueInstanceDe(UstExpression& stNoeud);
    stEvaluation stEvalueOperandes(UstExpression& stNoeud, MotType nResultat);
    bool bSontComparables(const stEvaluation& stGauche, const stEvaluation& stDroite, bool bOrdre) const;
};

}  // namespace vxjava
