// What the module calls itself, to the host and in the files that it writes.
#pragma once

#include "support/text/string.h"

namespace vxjava {

inline constexpr CTStringView kNomModule = u"VXJAVA";
inline constexpr CTStringView kFichierModule = u"VXJAVA.DLL";
inline constexpr CTStringView kVersionModule = u"18.0.134.0";
inline constexpr uint32_t kNumeroModule = 50;

}  // namespace vxjava
