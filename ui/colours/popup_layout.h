// Fits the colour popup to what its chooser offers. The popup is drawn with every group, one below the other; those
// that are not needed are hidden, and the rest close up.
#pragma once

#include <map>

#include "support/text/string.h"

namespace vxjava {

inline constexpr CTStringView kZoneAjouts = u"ZR_CoulAjouts";
inline constexpr CTStringView kZonePaires = u"ZR_CoulAjoutsDouble";
inline constexpr CTStringView kZoneStandard = u"ZR_CoulStd";
inline constexpr CTStringView kZoneSysteme = u"ZR_CoulASysteme";
inline constexpr CTStringView kCaseTransparent = u"INT_Transparent";
inline constexpr CTStringView kCaseAutomatique = u"INT_Automatique";
inline constexpr CTStringView kCaseNonDefini = u"INT_NonDefini";

struct stContenuPopup {
    std::uint32_t nOptions = 0;
    // The rows of the loopers.
    int nPalette = 0;
    int nAjouts = 0;
    int nPaires = 0;
    int nDegrades = 0;
};

struct stBoite {
    int nY = 0;
    int nHauteur = 0;
    std::optional<bool> bVisible = {};  // none to leave it as it is

    bool operator==(const stBoite&) const = default;
};

struct stMiseEnPagePopup {
    std::map<CTStringView, stBoite> boites;  // those that the popup has
    int nReduction = 0;                      // of the popup's height
    bool bLibelleProjet = false;             // the added colours are headed as the project's
};

// Every element that the layout measures or changes.
std::vector<CTStringView> ElementsMiseEnPage();

stMiseEnPagePopup CalculeMiseEnPage(std::map<CTStringView, stBoite> boites, const stContenuPopup& contenu);

}  // namespace vxjava
