#include "android/devices/skins.h"

#include <algorithm>

namespace vxjava {
namespace {

// clang-format off
constexpr stSkinEmulateur kSkinsEmulateur[] = {
    {u"HVGA",        320,  480, 160, true},
    {u"QVGA",        240,  320, 120, true},
    {u"WVGA854",     480,  854, 240, true},
    {u"WVGA800",     480,  800, 240, true},
    {u"WQVGA400",    240,  400, 120, true},
    {u"WQVGA432",    240,  432, 120, true},
    {u"GALAXY Tab",  600, 1024, 240, false},
    {u"WXGA",       1280,  800, 160, true},
    {u"QVGA-P",      240,  320, 120, true},
    {u"QVGA-L",      320,  240, 120, true},
    {u"HVGA-P",      320,  480, 160, true},
    {u"HVGA-L",      480,  320, 160, true},
};
// clang-format on

template <class Critere>
const stSkinEmulateur* pPremier(Critere bConvient) {
    const auto* pSkin = std::ranges::find_if(kSkinsEmulateur, bConvient);
    return pSkin == std::end(kSkinsEmulateur) ? nullptr : pSkin;
}

}  // namespace

const stSkinEmulateur* ChercheSkin(CTStringView sNom) {
    return pPremier([&](const stSkinEmulateur& skin) { return skin.sNom == sNom; });
}

const stSkinEmulateur* ChercheSkinParResolution(int nDensite, int nLargeur, int nHauteur) {
    return pPremier([&](const stSkinEmulateur& skin) {
        return skin.bGenerique && skin.nDensite == nDensite && skin.nLargeur == nLargeur && skin.nHauteur == nHauteur;
    });
}

}  // namespace vxjava
