// The events and local procedures of a window or a control, as methods of its class.
//
// A routine that overrides those of window templates is preceded by them, each under a name of its own.
#pragma once

#include "translator/windows/window_hooks.h"

namespace vxjava {

class CGenereTraitementsFenetre {
public:
    CGenereTraitementsFenetre(CGenereCodeSourceGen& gen, stEtatFenetre& fenetre, CCibleFenetre& cible)
        : m_Gen(gen), m_Fenetre(fenetre), m_Cible(cible) {}

    // The events that have code, then the activation of the listeners that they need.
    void GenereEvenements(const stChampGen& champ);
    void GenereProcedures(const stChampGen& champ);

private:
    bool bGenereEvenement(ITraitementHote& traitement, const CTString& sMethode, EGenreChamp eGenre, bool bAncetre);
    bool bGenereProcedureLocale(ITraitementHote& traitement, const CTString& sNom, bool bAncetre);

    CGenereCodeSourceGen& m_Gen;
    stEtatFenetre& m_Fenetre;
    CCibleFenetre& m_Cible;
};

}  // namespace vxjava
