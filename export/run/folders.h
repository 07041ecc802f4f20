// The folders of an export.
//
//   <home>                      the Zelkan project; relative paths of the settings start here
//   <home>\<platform>           the generation folder, wiped at the start of a run
//   <home>\<platform>\Compile   the generated sources
//   <project folder>            where the IDE wants results; the default folder of the output
#pragma once

#include <vector>

#include "support/text/string.h"

namespace vxjava {

class CErreursExport;

struct stRepertoires {
    CTString sAccueil;  // empty when no project is open
    CTString sGeneration;
    CTString sCompilation;
    CTString sRessources;  // receives the generated-file table
    CTString sLibrairies;  // receives the framework
    CTString sArchive;     // where the build leaves its result

    // Lays out the work folders of a platform, without touching the disk.
    static stRepertoires Calcule(CTStringView sAccueil, CTStringView sPlateforme);

    // Each leaves alone a path that it does not apply to, an empty one included.
    CTString RendAbsoluDepuisProjet(CTStringView sChemin) const;
    CTString RendRelatifAuProjet(CTStringView sChemin) const;
    // Relative to the project folder, or absolute below it.
    bool bDansLeProjet(CTStringView sChemin) const;
    // Appends a path, taking a bare file name to lie in the home folder.
    void AjouteCheminComplet(CTStringView sChemin, std::vector<CTString>& tabChemins) const;
};

CTString pszGetRepertoireProjet();

// Starts from an empty generation folder, trying each step twice. The previous output is spared when it
// lies there.
bool bPrepareRepertoires(const stRepertoires& repertoires, CTStringView sSortie, CErreursExport& erreurs);

// Deletes the generation folder, all but the output and the files beside it.
bool bSupprimeGeneration(const stRepertoires& repertoires, CTStringView sSortie, CErreursExport& erreurs);

}  // namespace vxjava
