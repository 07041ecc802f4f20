// The screens of the emulator's standard skins.
#pragma once

#include "support/text/string.h"

namespace vxjava {

struct stSkinEmulateur {
    CTStringView sNom;
    int nLargeur;
    int nHauteur;
    int nDensite;
    bool bGenerique;  // any screen of that kind may go by its name
};

// Both answer null when no skin fits. Names are compared exactly.
const stSkinEmulateur* ChercheSkin(CTStringView sNom);
const stSkinEmulateur* ChercheSkinParResolution(int nDensite, int nLargeur, int nHauteur);

}  // namespace vxjava
