// The folders of an export.
//
//   <home>                          the Zelkan project; relative paths of the settings start here
//   <home>\<platform>               the generation folder, as a run leaves it
//   <home>\<platform>\Compile       the generated sources
//   <profile>\VXJava\Runs\<SHA-256 of the home's real path>\<platform>.run-<random>
//                                   the generation folder while a run works in it, private to this user
//   <project folder>                where the IDE wants results; the default folder of the output
//
// A run works in a new folder with a name of its own, so that no process that an earlier run left, whatever it does,
// knows its path or is inside it: a tool's children outlive a killed IDE and go on writing where they were. When the
// run ends, what is left of its folder is moved to the usual name.
#pragma once

#include <vector>

#include "support/text/string.h"

namespace vxjava {

class CErreursExport;
class CRacineProjet;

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

// Starts a run, under the project's lock: the folders of earlier runs are deleted where nothing holds them any more,
// the generation folder is set aside, and the run gets a new one with its "Compile", where the folders then lie. The
// previous output is spared when it lies in the generation folder; a step that fails is tried twice.
bool bPrepareRepertoires(stRepertoires& repertoires, const CRacineProjet& racine, CTStringView sSortie,
                         CErreursExport& erreurs);

// Ends the run of that folder: what is left there is moved to the generation folder (what lies there already stays),
// and the folders lie there again.
void PublieRepertoires(stRepertoires& repertoires, const CRacineProjet& racine, CTStringView sRun);

// Deletes the generation folder, all but the output and the files beside it.
bool bSupprimeGeneration(const stRepertoires& repertoires, const CRacineProjet& racine, CTStringView sSortie,
                         CErreursExport& erreurs);

}  // namespace vxjava
