// The parts of a project folder that end up in the generated program's settings. Each reader throws a Failure.
#pragma once

#include <functional>
#include <optional>

#include "devhost/common/json.h"
#include "hostapi/project_runtime.h"

namespace devhost {

vxjava::stParametresExecution ReadRuntimeOptions(const Json& project);
std::vector<vxjava::stInfoLangue> ReadLanguages(const Json& project, std::span<const int> languages);
// Each file of the service is read where `place_of` says it is: one that it declines (nothing) is not read. Without
// its description there is no service, and an import declined is left out.
std::optional<vxjava::stServiceWeb> ReadWebService(
    const vxjava::stLieu& description, const std::function<std::optional<vxjava::stLieu>(CTStringView file)>& place_of);

}  // namespace devhost
