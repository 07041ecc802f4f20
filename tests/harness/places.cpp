/*
 * Puts a root folder and a slash before a relative path, without checking that the result exists.
 */
#include "tests/harness/places.h"

#include "support/text/format.h"

namespace vxjava {

CTString InSourceTree(CTStringView relative_path) {
    return Concatene(VX_SOURCE_DIR, u'/', relative_path);
}

CTString InBuildTree(CTStringView relative_path) {
    return Concatene(VX_BUILD_DIR, u'/', relative_path);
}

}  // namespace vxjava
