// The targets of an SDK, platforms and add-ons, as its manager lists them.
#pragma once

#include "support/text/string.h"

namespace vxjava {

struct stSkin {
    CTString sNom;
    bool bParDefaut = false;

    bool operator==(const stSkin&) const = default;
};

struct CInformationTarget {
    CTString sNom;
    int nId = 0;
    CTString sId;  // "android-15"
    int nNiveauAPI = 0;
    bool bPlateforme = true;  // else an add-on
    CTString sSkins;
    CTStringArray tabLibrairies;

    std::vector<stSkin> Skins() const;
    bool bAvecGoogleMaps() const;
};

struct CTabInformationsTargets {
    // From the output of "list target", with either kind of line end. Levels 1 to 3 are left out.
    static CTabInformationsTargets Analyse(CTStringView sSortie);

    // Each answers the first platform that fits, or null.
    const CInformationTarget* pGetPlateformeMax() const;
    const CInformationTarget* pGetPlateformeNiveau(int nNiveau) const;
    const CInformationTarget* pGetPlateforme(CTStringView sNom, int nNiveau) const;  // failing the name, by level

    // An add-on's name is followed by that of its platform.
    CTString sLibelle(const CInformationTarget& target) const;

    std::vector<CInformationTarget> tabTargets;
};

}  // namespace vxjava
