// Writes expression nodes. A Zelkan operator becomes a method of its left operand, and the few native operators are
// fully parenthesised, so that the target's precedence never matters.
#pragma once

#include "hostapi/code/expression.h"
#include "translator/expressions/operands.h"

namespace vxjava {

struct UstCasSelon;

class CGenereOperateurs : CEcrivainExpression {
public:
    using CEcrivainExpression::CEcrivainExpression;

    // Writes a node that has been evaluated, without converting it. Callers want CGenereOperandes.
    void GenereExpression(UstExpression& stNoeud, stOptionsOperande stOptions);

    // The condition under which the value named sValeur selects a case.
    void GenereConditionCas(CTStringView sValeur, const UstCasSelon& stCas);

private:
    bool bGenereOperateur(UstExpression& stNoeud);
    void GenereFeuille(UstExpression& stFeuille, stOptionsOperande stOptions);
    void GenereSerie(const CListeExpressions& tabValeurs, stOptionsOperande stOptions);
    void GenereConcatenationOptionnelle(UstExpression& stNoeud);
    void GenereConditionnelle(UstExpression& stNoeud);
    void GenereDans(UstExpression& stNoeud);
    void GenereInstanceDe(UstExpression& stNoeud);
    void GenereNouveau(UstExpression& stNoeud, bool bAffecte);
    void GenereNouvelObjet(UstExpression& stNoeud);
    void GenereNouveauTableau(UstExpression& stTableau, bool bAffecte);
    void SignaleNonDisponible(const UstPosition& stPosition);
};

}  // namespace vxjava
