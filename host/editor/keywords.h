// The keywords of Java, as the editor knows them.
#pragma once

#include "support/text/string.h"

namespace vxjava {

// The editor's identifier of a keyword; none for any other word. Case counts.
std::optional<int> IdentifiantMotCle(CTStringView sMot);

}  // namespace vxjava
