// What the module asks of the running system before it relies on a feature of a given version.
#pragma once

#include "platform/desktop.h"

namespace vxjava {

// The NT platform at version 5.1 or later.
bool bEstWindowsXPOuPlus(const systeme::stVersionSysteme& version);
bool bEstWindowsXPOuPlus();

// Whether this process runs as a 32-bit one on a 64-bit system; false when the system cannot tell.
bool bEstProcessusWow64();

}  // namespace vxjava
