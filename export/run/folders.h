// The folders of an export.
//
//   <home>                          the Zelkan project; relative paths of the settings start here
//   <home>\<platform>               the generation folder, as a run leaves it
//   <home>\<platform>\Compile       the generated sources
//   <project folder>                where the IDE wants results; the default folder of the output
//
// While a run works, its generation folder is a folder of its own (export/run/run.h), which takes the usual name's
// place when the run ends.
#pragma once

#include <vector>

#include "support/text/string.h"

namespace vxjava {

struct stRepertoires {
    CTString sAccueil;  // empty when no project is open
    CTString sGeneration;
    CTString sCompilation;
    CTString sRessources;  // receives the generated-file table
    CTString sLibrairies;  // receives the framework
    CTString sArchive;     // where the build leaves its result
    CTString sPublie;      // <home>\<platform>, which sGeneration is but during a run

    // Lays out the work folders of a platform, without touching the disk.
    static stRepertoires Calcule(CTStringView sAccueil, CTStringView sPlateforme);
    // The same folders in another generation folder.
    stRepertoires Deplaces(CTStringView sGenerationVoulue) const;
    bool bEnCoursDeRun() const { return sGeneration != sPublie; }

    // Each leaves alone a path that it does not apply to, an empty one included.
    CTString RendAbsoluDepuisProjet(CTStringView sChemin) const;
    CTString RendRelatifAuProjet(CTStringView sChemin) const;
    // Appends a path, taking a bare file name to lie in the home folder.
    void AjouteCheminComplet(CTStringView sChemin, std::vector<CTString>& tabChemins) const;
};

CTString pszGetRepertoireProjet();

}  // namespace vxjava
