// Reads the two files that describe a virtual device: "config.ini" in its folder, and the ".ini" beside that folder.
#pragma once

#include "android/devices/device.h"

namespace vxjava {

struct CTabInformationsTargets;

// From their texts. What they do not say keeps its default: no version, and a screen of no size at 160 dpi.
stProprietesPeripherique AnalyseConfigurationAVD(CTStringView sConfiguration, CTStringView sDeclaration,
                                                 const CTabInformationsTargets& targets);

// A file that is missing says nothing.
stProprietesPeripherique LitConfigurationAVD(const stImageAVD& image, const CTabInformationsTargets& targets);

}  // namespace vxjava
