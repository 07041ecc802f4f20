// What a constructor does before its own statements: it constructs its base class and its members.
#pragma once

#include <vector>

#include "hostapi/code/routine.h"

namespace vxjava {

class CGenereCodeSourceGen;

// The members' construction goes into the current text. The base class's goes in front of the routine's prologue,
// because Java wants it first.
void GenereConstructions(CGenereCodeSourceGen& gen, const std::vector<UstAppelConstructeur>& tabAppels);

}  // namespace vxjava
