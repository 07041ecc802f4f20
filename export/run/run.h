// The life of a run: the folder of its own where it works, outside the project, and the publication of what it left
// there in place of the generation folder that users see.
//
// A run works in "<profile>\VXJava\Runs\<SHA-256 of the home's real path>\<platform>.run-<16 hexadecimal digits>",
// private to this user, so that no process that an earlier run left, whatever it does, knows its path or is inside it:
// a tool's children outlive a killed IDE and go on writing where they were. Beside the folder, "<name>.held" stays
// locked while the run lives; the system lets it go when its process dies, and so tells a run that has ended, of any
// project, from one that works.
#pragma once

#include "platform/file.h"
#include "support/files/project_root.h"
#include "support/text/string.h"

namespace vxjava {

class CErreursExport;
struct stRepertoires;

class CRunGeneration {
public:
    CRunGeneration() = default;
    CRunGeneration(const CRunGeneration&) = delete;
    CRunGeneration& operator=(const CRunGeneration&) = delete;
    ~CRunGeneration() { Oublie(); }

    // Under the project's lock: removes what ended runs left, of every project, then lays the folders out in a new
    // folder of this run's, with its "Compile". A step that fails is tried twice.
    bool bCommence(stRepertoires& repertoires, const CRacineProjet& racine, CTStringView sSortie,
                   CErreursExport& erreurs);
    bool bEnCours() const { return !m_sDossier.empty(); }

    // Ends a run that succeeded: what is left of its folder takes the generation folder's place (nothing, when the
    // run deleted it), sparing the files beside an output that lies there; the folders lie there again. On failure
    // the previous folder is as it was, the run's stays where it is until the next run, and the reason is an error,
    // or a warning when bAvertit (what it held is no result) and the destination itself did not refuse. Errors and
    // warnings then name its files by their published names.
    bool bTermine(stRepertoires& repertoires, const CRacineProjet& racine, CTStringView sSortie,
                  CErreursExport& erreurs, bool bAvertit);

    // Ends a run that failed: the generation folder stays as the last good run left it, and what this run made stays
    // in its folder for the user to see, an ended run's that the next run of any project removes. The folders lie
    // where they did; an error says where it stays, and the others name its files where they are.
    void Laisse(stRepertoires& repertoires, CErreursExport& erreurs);
    // Where the last run that failed left what it made, until another run begins; empty when none did.
    const CTString& sDossierLaisse() const { return m_sLaisse; }

    // Ends a run that generated nothing: its folder goes, and the folders lie where they did.
    void Abandonne(stRepertoires& repertoires);

private:
    void Oublie();

    CTString m_sDossier;
    CTString m_sVerrou;
    CTString m_sLaisse;
    CFichierSysteme m_Verrou;
};

// Deletes the generation folder, all but the output and the files beside it.
bool bSupprimeGeneration(const stRepertoires& repertoires, const CRacineProjet& racine, CTStringView sSortie,
                         CErreursExport& erreurs);

// Removes, below the profile's runs, the folders of the runs that have ended, whatever their project, and the folders
// of projects that are left empty.
void SupprimeRunsTermines(CTStringView sRepertoireProfil);

}  // namespace vxjava
