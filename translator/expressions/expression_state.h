// What the writers of one routine's expressions tell each other: which kind of result the context wants, and which
// kind the text just written has.
#pragma once

#include <utility>
#include <vector>

#include "hostapi/catalog/result_kind.h"
#include "hostapi/code/expression.h"

namespace vxjava {

// What a statement is about to do to its target. A property needs to know before it is written.
enum class EOperationCible { Affectation = 0, Increment = 1, Decrement = 2 };

struct stEtatExpression {
    // One wanted kind for each operand being written, innermost last. Emptied before each statement.
    std::vector<EGenreResultat> pileGenres;

    // The kind of the text just written.
    EGenreResultat eGenreCourant = EGenreResultat::Aucun;

    // The target just written is a value, which still needs its ".setValeur(". Clear when the target ended with the
    // opening of a setter.
    bool bCibleValeur = false;

    EOperationCible eOperation = EOperationCible::Affectation;

    // An argument of a call is being written.
    bool bDansArgument = false;

    // How many nodes enclose the one being evaluated, typed or written.
    int nProfondeur = 0;

    // Back to the state in which a statement starts. The stack keeps its room, which every statement needs again.
    void Vide() {
        std::vector<EGenreResultat> pile = std::move(pileGenres);
        pile.clear();
        *this = {};
        pileGenres = std::move(pile);
    }

    EGenreResultat eGenreVoulu(EGenreResultat eDefaut = EGenreResultat::Quelconque) const {
        return pileGenres.empty() ? eDefaut : pileGenres.back();
    }

    // Replaces the innermost wanted kind, or gives an empty stack its first.
    void FixeGenreVoulu(EGenreResultat eGenre) {
        if (!pileGenres.empty()) pileGenres.pop_back();
        pileGenres.push_back(eGenre);
    }

    // The target just written is a value that takes the given kind.
    void NoteCibleValeur(EGenreResultat eGenre = EGenreResultat::Objet) {
        FixeGenreVoulu(eGenre);
        bCibleValeur = true;
    }
};

// Counts one level of nesting for the length of a scope.
class CNiveauExpression {
public:
    explicit CNiveauExpression(stEtatExpression& etat) : m_nProfondeur(++etat.nProfondeur) {}
    ~CNiveauExpression() { --m_nProfondeur; }
    CNiveauExpression(const CNiveauExpression&) = delete;
    CNiveauExpression& operator=(const CNiveauExpression&) = delete;

    bool bTropProfond() const { return m_nProfondeur > kProfondeurExpressionMax; }

private:
    int& m_nProfondeur;
};

}  // namespace vxjava
