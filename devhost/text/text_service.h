// The IDE's services for text.
#pragma once

#include "support/text/counted_string.h"
#include "support/text/text_service.h"

namespace devhost {

// Maps each UTF-16 unit to one unit, the same in every locale. Case folds to upper case; a letter
// loses its accents when Unicode decomposes it into a base and non-spacing marks. Texts compare by
// the values of their mapped units.
const vxjava::IServiceTexte& TextService();

// Blocks on the C heap, so that either side may free what the other allocated.
vxjava::IAllocateurChaines& StringAllocator();

}  // namespace devhost
