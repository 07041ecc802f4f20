// Reads a window's file (see docs/windows.md). A mistake in it throws a Failure that names its place.
#pragma once

#include "devhost/common/json.h"
#include "devhost/windows/window.h"

namespace devhost {

class Project;

void ReadWindow(const Json& file, const Project& project, Window& window);

}  // namespace devhost
