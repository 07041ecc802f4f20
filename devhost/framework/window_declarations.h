// The framework's classes of windows, controls and menus, beyond the few that are written by hand in
// common/fr/brimlow/vxjava/framework/ihm/. They only have to compile.
#pragma once

#include "devhost/framework/declarations.h"

namespace devhost {

JavaSources DeclareWindowClasses();

}  // namespace devhost
