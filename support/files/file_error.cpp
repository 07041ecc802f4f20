#include "support/files/file_error.h"

#include "platform/file.h"

namespace vxjava {

void AjouteRefus(CXError& erreur, int nCodeSysteme, CTStringView sChemin) {
    const CValeurAffichee chemin = CValeurAffichee::Texte(sChemin);
    if (nCodeSysteme == kErreurPasFichierOrdinaire) erreur.AjouteMessage(msg::kFichierPasOrdinaire, chemin);
    if (nCodeSysteme == kErreurHorsRacine) erreur.AjouteMessage(msg::kFichierHorsProjet, chemin);
    if (nCodeSysteme == kErreurPasPersonnel) erreur.AjouteMessage(msg::kPasPersonnel, chemin);
    if (const auto eGenre = GenreTropGrand(nCodeSysteme)) {
        erreur.AjouteMessage(msg::kFichierTropGrand, chemin, nLimiteLecture(*eGenre) / kOctetsParMio);
    }
}

}  // namespace vxjava
