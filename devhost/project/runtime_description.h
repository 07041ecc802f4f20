// The parts of a project folder that end up in the generated program's settings. Each reader throws a Failure.
#pragma once

#include "devhost/common/json.h"
#include "hostapi/project_runtime.h"

namespace devhost {

vxjava::stParametresExecution ReadRuntimeOptions(const Json& project);
std::vector<vxjava::stInfoLangue> ReadLanguages(const Json& project, std::span<const int> languages);
vxjava::stServiceWeb ReadWebService(CTStringView path);

}  // namespace devhost
