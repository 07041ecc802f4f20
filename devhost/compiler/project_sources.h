// Gathers the code of a project folder for the compiler.
#pragma once

#include <functional>
#include <vector>

#include "devhost/compiler/sources.h"

namespace devhost {
class Project;
class Window;
}  // namespace devhost

namespace devhost::zelkan {

using WindowFinder = std::function<const Window*(vxjava::CTStringView name)>;

// The project first, then its elements in its own order. An element without a .zk file has an empty text. Throws a
// Failure when a file cannot be read.
std::vector<ElementSource> ReadSources(const Project& project, const WindowFinder& find_window);

}  // namespace devhost::zelkan
