// The block of the developer's project class that every export rewrites. It lies between two marker comments, which
// are written in the IDE's language and recognised in either.
#pragma once

#include <optional>
#include <string>

#include "support/text/string.h"

namespace vxjava {

CTStringView sMarqueurDebutBloc();
CTStringView sMarqueurFinBloc();

// The bytes of a file, with sBloc in place of everything from the start marker up to the end marker. The block takes
// the file's encoding, and no other byte changes. None when a marker is missing or they are out of order.
std::optional<std::string> RemplaceBlocProtege(std::string sOctets, CTStringView sBloc);

}  // namespace vxjava
