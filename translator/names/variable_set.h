// The variables of one scope, waiting for their declarations to be written.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_set>
#include <vector>

#include "support/text/string.h"

namespace vxjava {

class CTypeGen;

struct CInfoVariable {
    CTString sNomSource;
    CTString sNomGenere;
    std::shared_ptr<const CTypeGen> pType;
};

// Names are compared without regard to case or accents; variables are listed in the order of their declaration.
class CTableVariablesLocales {
public:
    // A generated name that is already there keeps its first declaration.
    void Ajoute(CInfoVariable variable);
    bool bContientNomSource(CTStringView sNomSource) const;
    const std::vector<CInfoVariable>& tabVariables() const { return m_tabVariables; }
    void Vide() { *this = {}; }

private:
    std::vector<CInfoVariable> m_tabVariables;
    std::unordered_set<CTString> m_NomsGeneres;
    // The Zelkan names of the variables before m_nNomsSourceVus.
    mutable std::unordered_set<CTString> m_NomsSource;
    mutable std::size_t m_nNomsSourceVus = 0;
};

// The global variables of the elements being generated: the project's first, then those of a collection, a class or a
// window, then those of its controls.
class CPileNiveauxNoms {
public:
    void EntreNiveau() { m_tabNiveaux.emplace_back(); }
    void SortNiveau();
    // Leaves every level, and enters the project's.
    void Reinitialise() { m_tabNiveaux.assign(1, {}); }

    CTableVariablesLocales& NiveauProjet() { return m_tabNiveaux.front(); }
    CTableVariablesLocales& NiveauCourant() { return m_tabNiveaux.back(); }
    bool bAuNiveauProjet() const { return m_tabNiveaux.size() == 1; }
    // Whether any level declares this Zelkan name.
    bool bEstDeclaree(CTStringView sNomSource) const;

private:
    std::vector<CTableVariablesLocales> m_tabNiveaux{1};
};

// A level of global variables, for the length of a scope.
class CNiveauNoms {
public:
    explicit CNiveauNoms(CPileNiveauxNoms& pile) : m_Pile(pile) { pile.EntreNiveau(); }
    ~CNiveauNoms() { m_Pile.SortNiveau(); }
    CNiveauNoms(const CNiveauNoms&) = delete;
    CNiveauNoms& operator=(const CNiveauNoms&) = delete;

private:
    CPileNiveauxNoms& m_Pile;
};

}  // namespace vxjava
