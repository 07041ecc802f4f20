// What outlives the generation of one window: the facts that the Android manifest needs of each, and the resource
// identifiers.
#pragma once

#include "javagen/windows/resource_ids.h"
#include "support/containers/hash_table.h"
#include "translator/element_kind.h"

namespace vxjava {

struct stEtatFenetre;

struct UstInfoFenetreCE {
    CTString sNom;
    EGenreElement eGenre = EGenreElement::Fenetre;  // or FenetreInterne
    int nModeAffichage = 0;
    int nOrientation = 0;     // 2 portrait, 3 landscape
    bool bAvecCarte = false;  // itself, or an internal window that it shows
    bool bWidget = false;
};

class CFenetresProjet {
public:
    void Reinitialise() {
        m_Infos.Vide();
        m_Identifiants.Reinitialise();
    }

    // By window name, whatever its case. Only Android windows have an entry.
    const CTHashTableTi<UstInfoFenetreCE>& Infos() const { return m_Infos; }

    // The entry is made on first request.
    UstInfoFenetreCE& InfoFenetre(CTStringView sNom, EGenreElement eGenre) {
        if (auto* pInfo = m_Infos.pCherche(sNom)) return *pInfo;
        return m_Infos.Ajoute(sNom, {CTString(sNom), eGenre});
    }

    CGestionIDRessource& Identifiants() { return m_Identifiants; }

    // The window being generated, or null.
    const stEtatFenetre* m_pCourante = nullptr;

private:
    CTHashTableTi<UstInfoFenetreCE> m_Infos;
    CGestionIDRessource m_Identifiants;
};

}  // namespace vxjava
