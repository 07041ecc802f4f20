#include "support/files/file_error.h"

#include "platform/file.h"

namespace vxjava {

void AjouteRefus(CXError& erreur, int nCodeSysteme, CTStringView sChemin) {
    if (nCodeSysteme == kErreurPasFichierOrdinaire) erreur.AjouteMessage(msg::kFichierPasOrdinaire, sChemin);
    if (nCodeSysteme == kErreurHorsRacine) erreur.AjouteMessage(msg::kFichierHorsProjet, sChemin);
    if (nCodeSysteme == kErreurPasPersonnel) erreur.AjouteMessage(msg::kPasPersonnel, sChemin);
    if (const auto eGenre = GenreTropGrand(nCodeSysteme)) {
        erreur.AjouteMessage(msg::kFichierTropGrand, sChemin, nLimiteLecture(*eGenre) / kOctetsParMio);
    }
}

}  // namespace vxjava
