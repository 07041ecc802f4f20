// The "android" section of project.json, which spares a project the wizard. The module knows nothing of it: it gets a
// settings record such as the wizard would have left, and the signature as a parameter of the generation.
#pragma once

#include "devhost/project/project.h"
#include "devhost/project/received_values.h"
#include "hostapi/generation_parameters.h"

namespace devhost {

// Both throw a Failure. The record is empty for a project without the section, and never holds a password.
std::string InitialAndroidSettings(const Project& project);
// The package and the company that the section names, for a generation that reads no settings record.
vxjava::stParametresGeneration ImposedNames(const Project& project);
// Whether a run may sign with the key store that the section names: one that lies outside the project is a restricted
// value (received_values.h). Throws a Failure.
bool UsesKeyStore(const Project& project, ReceivedValues& received);
// None when the section names no key store, or one that the run sets aside: the debug key signs then. The passwords
// come from the environment variables VX_STORE_PASSWORD and VX_KEY_PASSWORD.
std::optional<vxjava::stSignatureImposee> ImposedSignature(const Project& project, ReceivedValues& received);

}  // namespace devhost
