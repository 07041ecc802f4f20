// A window as the module reads it.
#pragma once

#include "devhost/windows/window.h"

namespace devhost {

class Project;

// The window and its project must outlive the answer. Its picture is written in the project through the project's
// root.
std::unique_ptr<vxjava::IFenetreHote> Open(const Window& window, const Project& project);

}  // namespace devhost
