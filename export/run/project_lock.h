// Keeps other processes out of a project's work folders while an export uses them. The lock is a file beside the
// generation folder; the system drops it when the process ends.
//
// The process groups of the tools that the runs holding it started are listed apart, each with the start of its leader,
// so that a pid that the system gave again is not mistaken for one of them. A tool's own children outlive the IDE when
// it is killed; the next run, once it holds the lock, ends what is left of those groups. The list lies in the user's
// own folder, under a name taken from the lock's real path, never in the project: nothing that comes with a project,
// its lock file included, names a process for an export to end.
#pragma once

#include "support/files/disk_file.h"
#include "support/files/project_root.h"
#include "support/process/process.h"

namespace vxjava {

class CErreursExport;

class CVerrouProjet final : public ITemoinLancements {
public:
    CVerrouProjet() = default;
    CVerrouProjet(const CVerrouProjet&) = delete;
    CVerrouProjet& operator=(const CVerrouProjet&) = delete;
    ~CVerrouProjet() override { Libere(); }

    // Answers at once: false, with the reason in the errors, when another export holds it, or its list. Taking it
    // again on the same file is a no-op. Once taken, the tools that earlier runs left are ended, and those of this
    // process are listed until it lets the lock go, in the profile folder given; with none, nothing is listed or ended.
    bool bPrend(const stLieu& fichier, CTStringView sRepertoireProfil, CErreursExport& erreurs);
    void Libere();
    bool bEstPris() const { return m_Fichier.bEstOuvert(); }
    void ProcessusLance(int nPid) override;

private:
    bool bPrendListe(CTStringView sRepertoireProfil);
    void TermineRestes();

    CDiskFile m_Fichier;
    CDiskFile m_Groupes;  // the list of this lock's tools, while it is held
    ITemoinLancements* m_pTemoinPrecedent = nullptr;
};

// Removes the lists of the profile folder that no run holds and that name no live group: their project was moved,
// renamed or deleted, or its tools are all gone.
void SupprimeListesPerimees(CTStringView sRepertoireProfil);

// "VXJava/Groups/<the SHA-256 of the lock's real path, in hexadecimal>" in the profile folder.
CTString sFichierGroupes(CTStringView sRepertoireProfil, CTStringView sVerrouReel);

}  // namespace vxjava
