// The parts of a project folder that end up in the generated program's settings. Each reader throws a Failure.
#pragma once

#include <functional>
#include <optional>

#include "devhost/common/json.h"
#include "hostapi/project_runtime.h"

namespace devhost {

vxjava::stParametresExecution ReadRuntimeOptions(const Json& project);
std::vector<vxjava::stInfoLangue> ReadLanguages(const Json& project, std::span<const int> languages);
// A file of the service that `may_read` declines is not read: without its description there is no service, and an
// import declined is left out.
std::optional<vxjava::stServiceWeb> ReadWebService(CTStringView path,
                                                   const std::function<bool(CTStringView file)>& may_read);

}  // namespace devhost
