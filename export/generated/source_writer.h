// Writes sources and project files at once, without going through the generated-file table. A run that
// does not compile writes nothing but the debug copies. Sources are UTF-16, with a byte-order mark only
// in the IDE's internal mode.
#pragma once

#include <functional>
#include <string_view>

#include "support/text/string.h"

namespace vxjava {

class CExportGen;

// "<class>.java" in the compile folder, and its copy in the folder of the setting "DebugOutDir". The sources that are
// being written in the background are written first.
bool bEcritSourceGenere(CExportGen& exporteur, CTStringView sNomClasse, CTStringView sTexte);
// The same for a caller that does not wait for the outcome. While a generation writes in the background, the file
// may be written later: a failure is then reported at the latest when the generation ends, and `SiPerdue` runs after
// it, on the caller's thread. Takes the text, and gives back an empty string whose memory the next text may reuse.
CTString EcritSourceGenereSansAttendre(CExportGen& exporteur, CTStringView sNomClasse, CTString sTexte,
                                       std::function<void()> SiPerdue);
// Where a source is written: first its debug copy, then its copy in the compile folder. An empty path is no copy.
// When the run compiles, the outcome of the debug copy does not matter to it.
struct stCopiesSource {
    CTString sDebug;
    CTString sCompilation;
};
// What both come to. A debug copy that fails beside a compile copy is a warning; the copy that the run builds from, or
// the debug copy alone, goes to the run's errors when it fails, and the source is lost.
bool bEcritCopiesSource(CExportGen& exporteur, const stCopiesSource& copies, std::string_view octets);
// A text's own memory, which on a little-endian machine is its UTF-16LE bytes.
std::string_view MemoireTexte(CTStringView sTexte);

// These two belong to the user once written: a file that exists is left as it is.
// "src\<class>.java" in the project folder.
bool bEcritSourceUtilisateur(CExportGen& exporteur, CTStringView sNomClasse, CTStringView sTexte);
bool bEcritFichierProjet(CExportGen& exporteur, CTStringView sNom, std::string_view octets);

CTString sCheminSourceUtilisateur(CTStringView sNomClasse);

}  // namespace vxjava
