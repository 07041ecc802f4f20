// How well a device suits the application, as the device list shows it.
#pragma once

#include "android/devices/device.h"
#include "hostapi/target_platform.h"

namespace vxjava {

// From the best to the worst.
enum class ECompatibilite { NonExamine, Compatible, Avertissement, Incompatible };

struct stCompatibilite {
    ECompatibilite eNiveau = ECompatibilite::NonExamine;  // the worst that the summary shows
    CTString sResume;                                     // rich text: version, density and screen, each in its colour
    CTString sRaison;                                     // why the application cannot run there; else empty
};

// Without the screen for which the application is designed, any screen suits.
stCompatibilite ExamineCompatibilite(const stProprietesPeripherique& peripherique, int nVersionSDKMin,
                                     const std::optional<stEcranPlateforme>& ecranVoulu);

}  // namespace vxjava
