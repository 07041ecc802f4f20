// Lists of texts. Splitting and joining are in string.h.
#pragma once

#include "support/text/string.h"

namespace vxjava {

// The first index, from nDebut on, that holds the text; -1 when there is none. Unless bExact is
// set, case and accents are ignored.
int nChercheDansListe(const CTStringArray& liste, CTStringView sTexte, bool bExact, std::size_t nDebut = 0);

// By the values of the units, so that "B" comes before "a".
void TrieCroissant(CTStringArray& liste);
void TrieDecroissant(CTStringArray& liste);
// As if in lower case, as the C library folds it: only the letters of ASCII. Texts that differ only by their case
// keep their order.
void TrieSansCasse(CTStringArray& liste);

}  // namespace vxjava
