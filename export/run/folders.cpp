#include "export/run/folders.h"

#include <algorithm>

#include "export/messages.h"
#include "export/run/errors.h"
#include "hostapi/application.h"
#include "hostapi/project.h"
#include "platform/clock.h"
#include "support/files/file_operations.h"
#include "support/files/folder_listing.h"
#include "support/files/path.h"

namespace vxjava {
namespace {

constexpr std::chrono::milliseconds kPauseAvantSecondEssai{1000};

// Another program may hold a folder for a moment.
template <class Operation>
bool bEnDeuxEssais(Operation bOperation) {
    if (bOperation()) return true;
    Horloge().Attend(kPauseAvantSecondEssai);
    return bOperation();
}

enum class EEpargne { Sortie, SortieEtVoisins };

// Deletes a folder, except for the way down to the output.
bool bSupprimeSauf(CTStringView sRepertoire, CTStringView sSortie, EEpargne eEpargne, CXError& erreur) {
    if (!bCheminExiste(sRepertoire)) return true;
    if (sSortie.empty() || !bEstDansRepertoire(sRepertoire, sSortie)) return bSupprimeRepertoire(sRepertoire, erreur);

    const bool bGardeLesFichiers =
        eEpargne == EEpargne::SortieEtVoisins && bMemeFichier(sRepertoire, sDossierDe(sSortie));
    return std::ranges::all_of(ListeDossier(sRepertoire), [&](const stEntreeDossier& entree) {
        if (entree.bRepertoire && !entree.bLien) return bSupprimeSauf(entree.sChemin, sSortie, eEpargne, erreur);
        return bGardeLesFichiers || bMemeFichier(entree.sChemin, sSortie) ||
               bSupprimeFichierForce(entree.sChemin, erreur);
    });
}

// The folders that an export makes or fills inside the project must be its own: through a link that came with the
// project, it would write or delete elsewhere. An output that the user puts outside the project is used as it is.
bool bSansLienDansLeProjet(const stRepertoires& repertoires, CTStringView sSortie, CXError& erreur) {
    for (const CTString& sRepertoire : {repertoires.sCompilation, sSortie.empty() ? CTString() : sDossierDe(sSortie)}) {
        if (const CTString sLien = sLienSurLeChemin(repertoires.sAccueil, sRepertoire); !sLien.empty()) {
            erreur.FixeErreur(msg::kRepertoireEstUnLien, sLien);
            return false;
        }
    }
    return true;
}

}  // namespace

stRepertoires stRepertoires::Calcule(CTStringView sAccueil, CTStringView sPlateforme) {
    if (sAccueil.empty()) return {};
    const CTString sGeneration = sJointChemin(sAccueil, sPlateforme);
    const CTString sCompilation = sJointChemin(sGeneration, u"Compile");
    return {CTString(sAccueil), sGeneration, sCompilation, sCompilation, sCompilation, sCompilation};
}

CTString stRepertoires::RendAbsoluDepuisProjet(CTStringView sChemin) const {
    if (sChemin.empty() || sAccueil.empty() || !bEstCheminRelatif(sChemin)) return CTString(sChemin);
    return sCheminComplet(sJointChemin(sAccueil, sChemin));
}

CTString stRepertoires::RendRelatifAuProjet(CTStringView sChemin) const {
    CTString sRelatif;
    const bool bDansLeProjet = !sChemin.empty() && !sAccueil.empty() && !bEstCheminRelatif(sChemin) &&
                               bEstDansRepertoire(sAccueil, sChemin) && bCheminRelatif(sAccueil, sChemin, sRelatif);
    return bDansLeProjet ? sRelatif : CTString(sChemin);
}

bool stRepertoires::bDansLeProjet(CTStringView sChemin) const {
    const CTString sRelatif = RendRelatifAuProjet(RendAbsoluDepuisProjet(sChemin));
    return !sRelatif.empty() && bEstCheminRelatif(sRelatif) && !sRelatif.starts_with(u"..");
}

void stRepertoires::AjouteCheminComplet(CTStringView sChemin, CTStringArray& tabChemins) const {
    tabChemins.push_back(sDossierDe(sChemin).empty() ? sJointChemin(sAccueil, sChemin) : CTString(sChemin));
}

CTString pszGetRepertoireProjet() {
    const IProjetHote* pProjet = pGetProjetCourant();
    return pProjet && pProjet->bEstOuvert() ? pProjet->sGetRepertoireProjet() : CTString();
}

bool bPrepareRepertoires(const stRepertoires& repertoires, CTStringView sSortie, CErreursExport& erreurs) {
    return erreurs.bTente([&](CXError& erreur) {
        if (repertoires.sAccueil.empty()) {
            erreur.FixeErreur(msg::kAucunProjetOuvert);
            return false;
        }
        if (!bSansLienDansLeProjet(repertoires, sSortie, erreur)) return false;
        if (bEnDeuxEssais([&] { return bSupprimeSauf(repertoires.sGeneration, sSortie, EEpargne::Sortie, erreur); }) &&
            bEnDeuxEssais([&] { return bCreeRepertoire(repertoires.sCompilation, erreur); })) {
            return true;
        }
        erreur.InsereMessage(msg::kEchecReinitialisationRepertoire, repertoires.sGeneration);
        return false;
    });
}

bool bSupprimeGeneration(const stRepertoires& repertoires, CTStringView sSortie, CErreursExport& erreurs) {
    return erreurs.bTente([&](CXError& erreur) {
        return bSupprimeSauf(repertoires.sGeneration, sSortie, EEpargne::SortieEtVoisins, erreur);
    });
}

}  // namespace vxjava
