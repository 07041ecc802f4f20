// The tools, and the options that could make them run other code, that the user picked on this machine. A project's
// settings may come from someone else, so a tool that they name runs only when it is one of the JDKs found or one of
// these, and such options only when typed here. The lists are kept in the user's own folder, which no project writes
// to, one full path or one line of options a line.
#pragma once

#include "support/text/string.h"

namespace vxjava {

// "Same" is file identity, so that another spelling of a chosen tool is the same tool.
bool bOutilChoisiSurCePoste(CTStringView sChemin);

// Adds it, if it is not listed yet. A failure only means that the choice will be asked again.
void MemoriseOutilChoisi(CTStringView sChemin);

// The first argument of these options that makes a tool run other code (an option of its virtual machine, a plug-in, a
// security provider, another signer) or read more arguments from a file; empty when there is none. Options that hold
// one run, when stored settings give them, only as they were typed on this machine.
CTString sOptionChargeantDuCode(CTStringView sOptions);
bool bOptionsChoisiesSurCePoste(CTStringView sOptions);

// Keeps them, if they hold such an option and are not listed yet.
void MemoriseOptionsChoisies(CTStringView sOptions);

}  // namespace vxjava
