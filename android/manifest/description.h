// Gathers what the manifest is built from: the settings, the project's needs and what the last generation recorded.
#pragma once

#include "android/manifest/builder.h"

namespace vxjava {

class CExportAndroid;

// An activity of the framework that cannot be parsed is left out, with a warning.
stDescriptionManifeste DecritManifeste(CExportAndroid& exporteur);

}  // namespace vxjava
