// Completion of Java control structures: what to type when the user ends a line such as "if (a > b".
#pragma once

#include "hostapi/editor.h"

namespace vxjava {

// None when the line does not open with a word, or the cursor does not stand after the start of that word.
std::optional<stModele> ModeleJava(CLignes lignes, size_t nLigne, size_t nColonne);

}  // namespace vxjava
