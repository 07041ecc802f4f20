// The methods by which the project class gives the framework its date, time, number and currency formats. One is
// written only when some language of the project departs from the default.
#pragma once

#include <span>

#include "hostapi/project_runtime.h"

namespace vxjava {

class CTexteCode;

void GenereFormatsMasques(CTexteCode& java, std::span<const stInfoLangue> tabLangues, bool bCommentaires);

}  // namespace vxjava
