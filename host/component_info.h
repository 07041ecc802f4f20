// The answers of InfoComposante.
#pragma once

#include "hostapi/component_info.h"

namespace vxjava {

intptr_t nGetInfoComposante(EInfoComposante eInfo, int nSousIndex);

}  // namespace vxjava
