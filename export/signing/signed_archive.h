// What tells a signed archive: the entries that it holds, and the name that the signer writes it under.
#pragma once

#include <optional>

#include "support/text/string.h"

namespace vxjava {

// jarsigner writes the signed archive beside the one that it signs, under its name and this, before it takes its place.
inline constexpr CTStringView kSuffixeSignatureEnCours = u".sig";

// The names of an archive's entries; none when the file is missing or is no archive.
std::optional<CTStringArray> EntreesArchive(CTStringView sArchive);

// Whether the entries hold a signature file and its signature block.
bool bSigneeDans(const CTStringArray& tabEntrees);

}  // namespace vxjava
