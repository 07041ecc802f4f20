// Opens the windows of a project by name.
#pragma once

#include "hostapi/elements/element_service.h"

namespace vxjava {

class IProjetHote;

// Null unless the name is that of a window or an internal window, and the IDE opens it.
std::unique_ptr<IFenetreHote> pOuvreFenetre(const IProjetHote& projet, CTStringView sNom);

}  // namespace vxjava
