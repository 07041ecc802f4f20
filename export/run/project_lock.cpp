#include "export/run/project_lock.h"

#include "export/messages.h"
#include "export/run/errors.h"
#include "support/files/path.h"

namespace vxjava {

bool CVerrouProjet::bPrend(CTStringView sFichier, CErreursExport& erreurs) {
    if (m_Fichier.bEstOuvert() && m_Fichier.sNomComplet() == sCheminComplet(sFichier)) return true;
    Libere();
    if (!m_Fichier.bOuvre(sFichier, EAcces::LectureEcriture, EDisposition::OuvreToujours)) {
        erreurs.AjouteErreur(m_Fichier.erreur());
        return false;
    }
    if (m_Fichier.bBloquePlage(0, 1)) return true;
    Libere();
    return erreurs.bEchec(msg::kProjetEnCoursDeGeneration, sFichier);
}

void CVerrouProjet::Libere() {
    if (m_Fichier.bEstOuvert()) m_Fichier.Ferme();
}

}  // namespace vxjava
