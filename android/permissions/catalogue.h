// The permissions and features that the module knows, each table sorted by name.
#pragma once

#include <span>

#include "support/messages/message.h"

namespace vxjava {

struct stEntreeCatalogue {
    CTStringView sNom;  // a permission's has no "android.permission." prefix
    CMessage description;
};

using CCatalogue = std::span<const stEntreeCatalogue>;

CCatalogue TablePermissionsAndroid();
CCatalogue TableFeaturesAndroid();

// The row of that exact name.
std::optional<size_t> ChercheDansCatalogue(CCatalogue catalogue, CTStringView sNom);

// The features that Android takes an application to need when it has the permission.
std::vector<CTStringView> FeaturesImpliquees(CTStringView sPermission);

}  // namespace vxjava
