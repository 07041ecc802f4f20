// The names that the routine being translated has declared so far, found without regard to case and accents.
#pragma once

#include <cstddef>
#include <deque>
#include <unordered_map>

#include "hostapi/code/attributes.h"
#include "hostapi/code/value_tree.h"

namespace vxjava {

// One name of a declaration statement, a parameter or a loop counter.
struct UstDeclarationLocale {
    CTString sNom = {};
    UstValeurTypee stType = {};
    UstPosition stPosition = {};
    CListeAttributCommun Attributs = {};
};

struct CElementLocal {
    // VariableLocale, CompteurBoucle, VariableParcours, or IndirectionNom for a name declared as external.
    EGenreValeur eGenre;
    UstDeclarationLocale stDeclaration;

    bool bEstCompteur() const {
        return eGenre == EGenreValeur::CompteurBoucle || eGenre == EGenreValeur::VariableParcours;
    }
};

class CElementsLocaux {
public:
    // The element stays valid until Vide. It hides any earlier one of the same name.
    const CElementLocal& Declare(EGenreValeur eGenre, UstDeclarationLocale stDeclaration) {
        return m_tabElements.emplace_back(CElementLocal{eGenre, std::move(stDeclaration)});
    }

    // A routine declares many more names than are looked up, so they are folded into the index on the first search
    // that follows their declaration.
    const CElementLocal* pCherche(CTStringView sNom) const {
        for (; m_nIndexes < m_tabElements.size(); ++m_nIndexes) {
            const CElementLocal& element = m_tabElements[m_nIndexes];
            m_tabParNom[sCleSansCasse(element.stDeclaration.sNom)] = &element;
        }
        const auto it = m_tabParNom.find(sCleSansCasse(sNom));
        return it == m_tabParNom.end() ? nullptr : it->second;
    }

    // Keeps the memory of the tables for the next routine's names.
    void Vide() {
        m_tabParNom.clear();
        m_nIndexes = 0;
        m_tabElements.clear();
    }

private:
    std::deque<CElementLocal> m_tabElements;
    // The elements before m_nIndexes, by folded name.
    mutable std::unordered_map<CTString, const CElementLocal*> m_tabParNom;
    mutable std::size_t m_nIndexes = 0;
};

}  // namespace vxjava
