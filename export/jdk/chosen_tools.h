// The tools, and their options, that the user picked on this machine. A project's settings may come from someone else,
// so a tool that they name runs only when it is one of the JDKs found or one of these, and options other than the
// defaults only when typed here: they could make a tool run other code or write outside the project. The lists are kept
// in the user's own folder, which no project writes to, one full path or one line of options a line, the values of
// passwords left out.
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
// Passwords do not take part: they change neither what a tool runs nor where it writes.
bool bOptionsChoisiesSurCePoste(CTStringView sOptions);

// The options, with the value of each password masked: what the list and the messages may show.
CTString sOptionsSansSecrets(CTStringView sOptions);

// Keeps them, if they are not listed yet. Empty options are the defaults, and need no listing.
void MemoriseOptionsChoisies(CTStringView sOptions);

// A key store that an export would make outside the project, where stored settings could point anywhere, is made only
// when the user chose it on this machine. "Same" is the same full path: the store need not exist yet.
bool bFichierClesChoisiSurCePoste(CTStringView sChemin);
void MemoriseFichierClesChoisi(CTStringView sChemin);

}  // namespace vxjava
