// What the network knows this machine by.
#pragma once

#include <optional>
#include <string>

namespace vxjava::systeme {

// Answers 0, or the system's error code.
int nLitNomHote(std::string& sNom);
// The first address of a name, in dotted form.
std::optional<std::string> AdresseIPv4(const std::string& sNom);

}  // namespace vxjava::systeme
