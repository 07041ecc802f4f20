// The optional components of an SDK that some controls need, and the pages that tell how to install them.
#pragma once

#include "support/text/string.h"

namespace vxjava {

class CXError;

// The page that the link of an error about a missing component opens; none for any other error.
std::optional<CTStringView> PageInstallation(const CXError& erreur);

}  // namespace vxjava
