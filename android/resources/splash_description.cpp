#include "android/resources/splash_description.h"

#include "android/resources/application_images.h"
#include "android/settings/settings.h"

namespace vxjava {
namespace {

// The settings hold the two ends first, then the colours in between.
stDescriptionSplash::stDegrade DecritDegrade(const CSplashScreen::stDegrade& degrade) {
    constexpr size_t kExtremites = 2;
    stDescriptionSplash::stDegrade description{degrade.tabCouleurs[0], degrade.tabCouleurs[1],
                                               static_cast<int>(degrade.nAngle)};
    for (size_t i = 0; i < degrade.tabPositions.size() && kExtremites + i < degrade.nCouleurs; ++i) {
        description.tabEtapes.push_back(
            {degrade.tabCouleurs[kExtremites + i], static_cast<int>(degrade.tabPositions[i])});
    }
    return description;
}

}  // namespace

std::optional<stDescriptionSplash> DecritSplashScreen(const CTableFichiersGeneres& table,
                                                      const stParametresAndroid& parametres) {
    using enum CSplashScreen::EDrapeau;
    const CSplashScreen& splash = parametres.Splash;
    if (!splash.bActif()) return std::nullopt;
    return stDescriptionSplash{
        .bTitre = splash.bAffiche(kTitre),
        .bVersion = splash.bAffiche(kVersion),
        .bMessage = splash.bAffiche(kMessage),
        .bAnimation = splash.bAffiche(kAnimation),
        .sImageFond = splash.bAffiche(kImage) ? GetImageSplashScreen(table, parametres) : std::nullopt,
        .sLogo = splash.bAffiche(kLogo) ? GetImageLogoSplash(table, parametres) : std::nullopt,
        .nCouleurLibelle = splash.nCouleurTexte,
        .nCouleurFond = splash.nCouleurFond,
        .degrade = splash.bAffiche(kDegrade) ? std::optional(DecritDegrade(splash.Degrade)) : std::nullopt,
    };
}

}  // namespace vxjava
