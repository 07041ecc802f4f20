// Writes sources and project files at once, without going through the generated-file table. A run that
// does not compile writes nothing but the debug copies. Sources are UTF-16, with a byte-order mark only
// in the IDE's internal mode.
#pragma once

#include "support/text/string.h"

namespace vxjava {

class CExportGen;

// "<class>.java" in the compile folder, and its copy in the folder of the setting "DebugOutDir".
bool bEcritSourceGenere(CExportGen& exporteur, CTStringView sNomClasse, CTStringView sTexte);

// These two belong to the user once written: a file that exists is left as it is.
// "src\<class>.java" in the project folder.
bool bEcritSourceUtilisateur(CExportGen& exporteur, CTStringView sNomClasse, CTStringView sTexte);
bool bEcritFichierProjet(CExportGen& exporteur, CTStringView sNom, std::string_view octets);

CTString sCheminSourceUtilisateur(CTStringView sNomClasse);

}  // namespace vxjava
