// The libraries from outside the framework that the project's controls call for.
#pragma once

#include "support/text/string.h"

namespace vxjava {

class CExportAndroid;

// Full paths, each empty when it is not needed.
struct stLibrairiesExternes {
    CTString sAdMob;
    CTString sLibSupport;
    CTString sPlayServices;
    CTString sRessourcesPlayServices;
    CTString sMapsV1;  // the device provides it: it is compiled against, and does not ship

    CTStringArray Embarquees() const;
};

// None when one is missing, which adds to the run's errors.
std::optional<stLibrairiesExternes> ChercheLibrairiesExternes(CExportAndroid& exporteur);

}  // namespace vxjava
