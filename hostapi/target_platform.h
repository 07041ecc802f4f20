// The IDE's description of the device that the project's current configuration is made for.
#pragma once

#include "support/text/string.h"

namespace vxjava {

// The screen for which an Android application is designed, in pixels.
struct stEcranPlateforme {
    int nDensite = 0;  // dots per inch
    int nHauteurBarreSysteme = 0;
    int nHauteurBarreTitre = 0;
    int nHauteurActionBar = 0;
    int nHauteurBarreBas = 0;
    int nLargeur = 0;
    int nHauteur = 0;
};

class IDescriptionPlateforme {
public:
    // The first version that has FixeRepertoireSDK.
    static constexpr int kVersionAvecRepertoireSDK = 4;

    virtual ~IDescriptionPlateforme() = default;

    virtual int nGetVersion() const = 0;
    virtual stEcranPlateforme Ecran() const = 0;

    // The SDK belongs to the machine rather than to the project, so the IDE keeps its folder.
    virtual CTString sGetRepertoireSDK() const = 0;
    virtual void FixeRepertoireSDK(CTStringView sRepertoire) = 0;
};

}  // namespace vxjava
