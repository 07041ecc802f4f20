// Keeps other processes out of a project's work folders while an export uses them. The lock is a file beside the
// generation folder, which is wiped at the start of a run; the system drops it when the process ends.
#pragma once

#include "support/files/disk_file.h"

namespace vxjava {

class CErreursExport;

class CVerrouProjet {
public:
    // Answers at once: false, with the reason in the errors, when another export holds it. Taking it again on the
    // same file is a no-op.
    bool bPrend(CTStringView sFichier, CErreursExport& erreurs);
    void Libere();

    // Lets the lock go at the end of a scope, as the run that took it ends.
    class CFinDeRun {
    public:
        explicit CFinDeRun(CVerrouProjet& verrou) : m_Verrou(verrou) {}
        ~CFinDeRun() { m_Verrou.Libere(); }
        CFinDeRun(const CFinDeRun&) = delete;
        CFinDeRun& operator=(const CFinDeRun&) = delete;

    private:
        CVerrouProjet& m_Verrou;
    };

private:
    CDiskFile m_Fichier;
};

}  // namespace vxjava
