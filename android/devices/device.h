// What a package can be tried on: the devices that adb sees, and the virtual devices (AVDs) of the SDK.
#pragma once

#include "support/text/string.h"

namespace vxjava {

// The kinds of target that a test run offers.
enum class EModeGo { Tous, Simulateur, Mobile };

inline bool bEstSerieEmulateur(CTStringView sSerie) {
    return bCommenceParSansCasse(sSerie, u"emulator-");
}

// A real device, or a running emulator.
struct stPeripherique {
    CTString sSerie;
    bool bPret = true;  // else offline

    bool bEstEmulateur() const { return bEstSerieEmulateur(sSerie); }
    bool operator==(const stPeripherique&) const = default;
};

struct stImageAVD {
    CTString sNom;
    CTString sDossier;

    bool operator==(const stImageAVD&) const = default;
};

// What a device, or the files of a virtual one, tell about it.
struct stProprietesPeripherique {
    static constexpr int kInconnu = -1;
    static constexpr int kDensiteParDefaut = 160;

    CTString sSkin;  // the name of its screen, if it has one
    int nLargeur = kInconnu;
    int nHauteur = kInconnu;
    int nDensite = kInconnu;
    bool bGrandEcran = false;

    CTString sVersion;
    int nNiveauAPI = 0;
    bool bGoogleMaps = false;

    bool operator==(const stProprietesPeripherique&) const = default;
};

}  // namespace vxjava
