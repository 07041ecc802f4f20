// The names that the routine being translated has declared so far, found without regard to case and accents.
#pragma once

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
        const CElementLocal& element = m_tabElements.emplace_back(CElementLocal{eGenre, std::move(stDeclaration)});
        m_tabParNom[sCleSansCasse(element.stDeclaration.sNom)] = &element;
        return element;
    }

    const CElementLocal* pCherche(CTStringView sNom) const {
        const auto it = m_tabParNom.find(sCleSansCasse(sNom));
        return it == m_tabParNom.end() ? nullptr : it->second;
    }

    // Keeps the memory of both containers: they are emptied at every routine.
    void Vide() {
        m_tabParNom.clear();
        m_tabElements.clear();
    }

private:
    std::deque<CElementLocal> m_tabElements;
    std::unordered_map<CTString, const CElementLocal*> m_tabParNom;
};

}  // namespace vxjava
