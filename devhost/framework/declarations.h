// The part of the stand-in framework that only has to compile: Java declarations, written from the same tables
// that the module translates with. Calling one throws an error that names it.
#pragma once

#include <map>
#include <set>

#include "devhost/common/failure.h"

namespace devhost {

// Source texts by path, such as "fr/brimlow/vxjava/api/VXAPIDate.java".
using JavaSources = std::map<CTString, CTString>;

// A class that is written by hand gets its declarations in a base class instead, NAMEDeclarations, and hides those
// that it really runs.
JavaSources DeclareFramework(const std::set<CTString>& hand_written_classes);

}  // namespace devhost
