// The command files written around the archive, as the bytes that the Windows console expects.
#pragma once

#include "support/text/string.h"

namespace vxjava {

// How the built application starts, from the folder of its archive.
struct stLancementJava {
    CTString sJava;
    CTStringArray tabClassPath;
    CTString sClassePrincipale;
};

// Repeats the build from within the compile folder.
std::string sScriptCompilation(CTStringView sLigneCompilation, CTStringView sLigneArchive);

// Compiles the user's own sources against the archive.
std::string sScriptCompilationSources(CTStringView sCompilateur, CTStringView sEncodage, CTStringView sArchive);

std::string sScriptLancement(const stLancementJava& lancement, CTStringView sProjet, CTStringView sPlateforme,
                             CTStringView sProduit);

}  // namespace vxjava
