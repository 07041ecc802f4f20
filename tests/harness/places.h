// Where the tests find the repository and what was built from it.
#pragma once

#include "support/text/string.h"

namespace vxjava {

CTString InSourceTree(CTStringView relative_path);
CTString InBuildTree(CTStringView relative_path);

}  // namespace vxjava
