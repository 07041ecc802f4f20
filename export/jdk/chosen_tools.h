// The tools that the user picked on this machine. A project's settings may come from someone else, so a tool that
// they name runs only when it is one of the JDKs found or one of these. The list is kept in the user's own folder,
// which no project writes to, one full path a line.
#pragma once

#include "support/text/string.h"

namespace vxjava {

// "Same" is file identity, so that another spelling of a chosen tool is the same tool.
bool bOutilChoisiSurCePoste(CTStringView sChemin);

// Adds it, if it is not listed yet. A failure only means that the choice will be asked again.
void MemoriseOutilChoisi(CTStringView sChemin);

}  // namespace vxjava
