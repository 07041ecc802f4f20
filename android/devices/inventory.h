// One scan of the targets that a test run may use.
#pragma once

#include "android/devices/device.h"
#include "android/sdk/targets.h"

namespace vxjava {

class CExportAndroid;

// Without a serial, a virtual device that has yet to be started.
struct stCibleGo {
    CTString sSerie;
    CTString sImage;

    bool operator==(const stCibleGo&) const = default;
};

struct stInventaire {
    // What a tool fails to list is left empty.
    static stInventaire Dresse(CExportAndroid& exporteur, EModeGo eMode);

    // The only connected device or, when none is connected, the only virtual one.
    std::optional<stCibleGo> CibleUnique() const;

    EModeGo eMode = EModeGo::Tous;
    std::vector<stPeripherique> tabPeripheriques;  // a real device only when it is ready
    std::vector<stImageAVD> tabImages;             // running or not
    CTabInformationsTargets targets;
};

}  // namespace vxjava
