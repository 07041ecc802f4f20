// The permissions and features that an application declares: those that its code needs, as the user amended them.
#pragma once

#include "android/settings/settings.h"

namespace vxjava {

struct stDeclarationsAndroid {
    CTStringArray tabPermissions;  // sorted, each once
    std::vector<CInfoFeature> tabFeatures;
};

// The features are only those that the permissions imply, and the touch screen.
stDeclarationsAndroid CalculePermissionsEtFeatures(const stParametresAndroid& parametres,
                                                   const CTStringArray& tabNecessaires);

// With the user's choice of features. One that was taken off the list is still declared, as not required,
// or Android would infer it from the permission.
stDeclarationsAndroid CalculeFeaturesManifeste(const stParametresAndroid& parametres,
                                               const CTStringArray& tabNecessaires);

}  // namespace vxjava
