// The IDE's services for text.
#pragma once

#include <unordered_map>

#include "support/text/counted_string.h"
#include "support/text/text_service.h"

namespace devhost {

// Maps each UTF-16 unit to one unit, the same in every locale. Case folds to upper case; a letter
// loses its accents when Unicode decomposes it into a base and non-spacing marks. Texts compare by
// the values of their mapped units. 8-bit texts handed over without a code page are in 1252.
const vxjava::IServiceTexte& TextService();

// Blocks on the C heap, so that either side may free what the other allocated.
vxjava::IAllocateurChaines& StringAllocator();

// Names as the IDE compares them: ignoring case and accents, as the text service does. A table keyed by them finds a
// name as it is spelt, without first making a folded copy of it.
struct FoldedHash {
    using is_transparent = void;
    std::size_t operator()(std::u16string_view name) const;
};
struct FoldedEqual {
    using is_transparent = void;
    bool operator()(std::u16string_view a, std::u16string_view b) const;
};
template <class Value>
using ByName = std::unordered_map<std::u16string, Value, FoldedHash, FoldedEqual>;

}  // namespace devhost
