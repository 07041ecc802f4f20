// A window of the IDE, which the module only hands back to it.
#pragma once

#include <cstdint>

namespace vxjava {

enum class HFenetre : std::uintptr_t { Aucune = 0 };

}  // namespace vxjava
