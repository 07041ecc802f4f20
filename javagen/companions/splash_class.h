// The class VXSplashScreenGen, which describes an Android application's splash screen to the framework.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "support/text/string.h"

namespace vxjava {

class CGenereCodeSourceJava;

// Colours are Zelkan's.
struct stDescriptionSplash {
    struct stEtape {
        std::uint32_t nCouleur;
        int nPosition;
    };

    struct stDegrade {
        std::uint32_t nDebut;
        std::uint32_t nFin;
        int nAngle;
        std::vector<stEtape> tabEtapes = {};  // between the two
    };

    // The texts are string resources.
    bool bTitre = false;
    bool bVersion = false;
    bool bMessage = false;
    bool bAnimation = false;
    // Names of drawables; none for an image that is not shown or not found.
    std::optional<CTString> sImageFond = {};
    std::optional<CTString> sLogo = {};
    std::uint32_t nCouleurLibelle = 0;
    std::uint32_t nCouleurFond = 0;  // without a gradient
    std::optional<stDegrade> degrade = {};
};

// Writes nothing, and answers true, on the desktop and for an application without a splash screen.
bool bGenereClasseSplashScreen(CGenereCodeSourceJava& gen);

}  // namespace vxjava
