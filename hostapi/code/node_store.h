// Owns the expression nodes and value records of a compiled routine, and builds their usual shapes.
//
// What it hands out keeps its address for as long as the store lives, also when the store is moved.
// Nothing is freed recursively, so a tree of any depth is safe to drop.
#pragma once

#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "hostapi/code/expression.h"

namespace vxjava {

class CMagasinNoeuds {
public:
    CMagasinNoeuds() = default;
    CMagasinNoeuds(CMagasinNoeuds&&) = default;
    CMagasinNoeuds& operator=(CMagasinNoeuds&&) = default;

    UstExpression* pNoeud(ECodeNoeud eCode, const UstPosition& stPosition = {}, UstExpression* pOperande1 = nullptr,
                          UstExpression* pOperande2 = nullptr, UstExpression* pOperande3 = nullptr) {
        return &m_tabNoeuds.emplace_back(UstExpression{eCode, false, stPosition, pOperande1, pOperande2, pOperande3});
    }

    UstExpression* pListe(ECodeNoeud eCode, const UstPosition& stPosition, CListeExpressions tabListe,
                          UstExpression* pOperande1 = nullptr, UstExpression* pOperande2 = nullptr) {
        UstExpression* pResultat = pNoeud(eCode, stPosition, pOperande1, pOperande2);
        pResultat->tabListe = std::move(tabListe);
        return pResultat;
    }

    UstExpression* pNom(CTString sNom, const UstPosition& stPosition = {}) {
        UstExpression* pResultat = pNoeud(ECodeNoeud::Nom, stPosition);
        pResultat->sNom = std::move(sNom);
        return pResultat;
    }

    // Makes an operand of a leaf.
    UstExpression* pOperande(UstExpression* pFeuille) {
        return pNoeud(ECodeNoeud::Operande, pFeuille->stPosition, pFeuille);
    }

    // The operand for a literal.
    UstExpression* pLitteral(std::shared_ptr<const CAny> pValeur, const UstPosition& stPosition = {}) {
        UstExpression* pPorteur = pNoeud(ECodeNoeud::Aucun, stPosition);
        pPorteur->pConstante = std::move(pValeur);
        return pOperande(pNoeud(ECodeNoeud::Litteral, stPosition, pPorteur));
    }

    // The operand for a path; its Nom node is named after the first record.
    UstExpression* pReference(std::vector<UstNoeudValeur> tabChemin, const UstPosition& stPosition = {}) {
        UstExpression* pChemin = pNom(tabChemin.empty() ? u"" : tabChemin.front().sTexte, stPosition);
        pChemin->stArbre = stArbre(std::move(tabChemin));
        return pOperande(pNoeud(ECodeNoeud::Reference, stPosition, pChemin));
    }

    // The operand for an expression between parentheses.
    UstExpression* pParentheses(UstExpression* pExpression, const UstPosition& stPosition = {}) {
        return pOperande(pNoeud(ECodeNoeud::Parentheses, stPosition, pExpression));
    }

    // A type that the IDE resolves by its name: a class, a structure, a date, a variant.
    UstExpression* pTypeNomme(CTString sNom, const UstPosition& stPosition = {}, UstExpression* pSuffixe = nullptr) {
        return pNoeud(ECodeNoeud::Reference, stPosition, pNom(std::move(sNom), stPosition), pSuffixe);
    }

    // Keeps the records, and gives a tree with its cursor on the last of them.
    UstArbreValeur stArbre(std::vector<UstNoeudValeur> tabChemin) {
        UstArbreValeur stResultat{m_tabChemins.emplace_back(std::move(tabChemin))};
        stResultat.VaAuDernier();
        return stResultat;
    }

private:
    std::deque<UstExpression> m_tabNoeuds;
    std::vector<std::vector<UstNoeudValeur>> m_tabChemins;
};

}  // namespace vxjava
