// The outline of a wizard's window: a rounded panel, with a tab along its lower edge for the buttons.
#pragma once

#include "hostapi/windows/services.h"

namespace vxjava {

// The size at which the outline was drawn; it is scaled to any other.
inline constexpr stTaille kTailleAssistant{583, 409};

std::vector<stFormeContour> ContourAssistant(stTaille client);
void FaconneFenetre(HFenetre hFenetre);

}  // namespace vxjava
