#include "export/run/output.h"

#include "export/run/folders.h"
#include "support/files/path.h"

namespace vxjava {

stSortie stSortie::Complete(CTStringView sDemande, CTStringView sProjet, CTStringView sExtension) const {
    if (!sChemin.empty() && sDemande == sChemin) return *this;

    stPartiesChemin parties = DecoupeChemin(sDemande);
    const bool bNomChoisiAPart = !sNom.empty() && sNom != sNomDe(sChemin);
    if (parties.sNom.empty()) parties.sNom = bNomChoisiAPart ? sNom : sProjet;
    if (parties.sExtension.empty()) parties.sExtension = sExtension;

    const CTString sFichier = parties.sNom + parties.sExtension;
    const CTString sDossier = parties.sRacine + parties.sDossier;
    // A relative folder starts from the project folder, never from wherever the IDE happens to run.
    if (sDossier.empty() || bEstCheminRelatif(sDossier)) {
        return {sJointChemin(pszGetRepertoireProjet(), sDossier + sFichier), parties.sNom};
    }
    return {sDossier + sFichier, parties.sNom};
}

CTString stSortie::sCheminAbrege() const {
    const CTString sDossier = sDossierDe(sChemin);
    const CTString sProjet = pszGetRepertoireProjet();
    return !sDossier.empty() && !sProjet.empty() && bMemeFichier(sDossier, sProjet) ? sFichierDe(sChemin) : sChemin;
}

CTString stSortie::GetRepertoireSortie(CTStringView sAccueil) const {
    const CTString sDossier = sDossierDe(sChemin);
    return sDossier.empty() ? sJointChemin(sAccueil, u"EXE\\") : sDossier;
}

}  // namespace vxjava
