// The automatisms that the IDE's window sets for routines, as a project's description holds them.
#pragma once

#include <vector>

#include "devhost/compiler/sources.h"

namespace devhost {
class Project;
}  // namespace devhost

namespace devhost::zelkan {

// Gives each element the automatisms that "automatisms" in the description names for its routines, by element name,
// then by routine name. Throws a Failure at an unknown element or reaction, or a key that does not belong.
void ReadAutomatisms(const Project& project, std::vector<ElementSource>& sources);

}  // namespace devhost::zelkan
