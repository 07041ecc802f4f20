// A window as the module reads it.
#pragma once

#include "devhost/windows/window.h"

namespace devhost {

// The window must outlive the answer.
std::unique_ptr<vxjava::IFenetreHote> Open(const Window& window);

}  // namespace devhost
