// The captions of the colour entries that are in no table.
#pragma once

#include "support/messages/message.h"

namespace vxjava::msg {

inline const CMessage kLibelleTransparent{3106, u"Transparent"};
inline const CMessage kLibelleFondMDI{3914, u"Fond MDI"};
inline const CMessage kLibelleBosseSysteme{28407, u"Bosse sys."};
inline const CMessage kLibelleCreuxSysteme{28408, u"Creux sys."};
inline const CMessage kLibelleNonDefini{28867, u"<Non défini>"};

}  // namespace vxjava::msg
