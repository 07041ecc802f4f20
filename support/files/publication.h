// Puts a folder that a run made in the place of the one that users see, in one step that succeeds whole or fails said.
//
// What the run made is first made whole beside its destination, in the same folder and so on the same file system: by
// a rename when the two share one, else by a copy of which every failure counts. Only then does it take the
// destination's place, by a rename that swaps the two names at once, and the previous folder goes. A failure at any
// step leaves the destination as it was and the run's folder where it was, and says what was not published and why.
#pragma once

#include "support/errors/error.h"
#include "support/files/project_root.h"
#include "support/text/string.h"

namespace vxjava {

struct stPublication {
    // Inside the project, reached through its root: the folder to replace. Anything but a folder there, a link
    // included, is refused and left as it is.
    stLieu destination;
    // The folder that the run made, outside the project; empty or missing, the destination goes and nothing takes
    // its place.
    CTStringView sSource;
    // A path inside the destination whose folder's files are no run's work, such as a result that the user put there:
    // they are carried into the new folder, unless it holds the same name.
    CTStringView sGarde;
};

enum class EPublication {
    Faite,
    // What the run made could not be made whole beside the destination, on a full disk for one.
    Incomplete,
    // The destination refused to be replaced: it is no folder (a link, a file), or its name could not be taken.
    Refusee,
};

// Short of Faite, why is in the error; the destination is then as it was, and the source still there, whole.
EPublication ePublieRepertoire(const stPublication& publication, CXError& erreur);

// A name of its own beside others: the start, a mark such as ".run-", then this many hexadecimal digits.
inline constexpr std::size_t kChiffresNomAleatoire = 16;
CTString sNomAleatoire(CTStringView sDebut, CTStringView sMarque);
bool bEstNomAleatoire(CTStringView sNom, CTStringView sDebut, CTStringView sMarque);

// The names beside a destination that a publication killed on the way leaves: "<name>.new-" then 16 hexadecimal
// digits.
bool bEstNomDePublication(CTStringView sNom, CTStringView sDestination);

}  // namespace vxjava
