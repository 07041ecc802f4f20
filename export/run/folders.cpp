#include "export/run/folders.h"

#include "hostapi/application.h"
#include "hostapi/project.h"
#include "support/files/path.h"
#include "support/files/places.h"
#include "support/text/format.h"

namespace vxjava {
namespace {

// Below the generation folder, where the classes are compiled.
constexpr CTStringView kDossierCompilation = u"Compile";

}  // namespace

stRepertoires stRepertoires::Calcule(CTStringView sAccueil, CTStringView sPlateforme) {
    if (sAccueil.empty()) return {};
    const CTString sGeneration = sJointChemin(sAccueil, sPlateforme);
    const CTString sCompilation = sJointChemin(sGeneration, kDossierCompilation);
    return {CTString(sAccueil), sGeneration, sCompilation, sCompilation, sCompilation, sCompilation, sGeneration};
}

stRepertoires stRepertoires::Deplaces(CTStringView sGenerationVoulue) const {
    stRepertoires deplaces = *this;
    for (CTString stRepertoires::*pChemin :
         {&stRepertoires::sGeneration, &stRepertoires::sCompilation, &stRepertoires::sRessources,
          &stRepertoires::sLibrairies, &stRepertoires::sArchive}) {
        const CTString& sChemin = this->*pChemin;
        if (!sGeneration.empty() && sChemin.starts_with(sGeneration) &&
            (sChemin.size() == sGeneration.size() || bEstSeparateur(sChemin[sGeneration.size()]))) {
            deplaces.*pChemin = Concatene(sGenerationVoulue, CTStringView(sChemin).substr(sGeneration.size()));
        }
    }
    return deplaces;
}

CTString stRepertoires::RendAbsoluDepuisProjet(CTStringView sChemin) const {
    if (sChemin.empty() || sAccueil.empty() || !bEstCheminRelatif(sChemin)) return CTString(sChemin);
    return sCheminComplet(sJointChemin(sAccueil, sChemin));
}

CTString stRepertoires::RendRelatifAuProjet(CTStringView sChemin) const {
    CTString sRelatif;
    const bool bDansLeProjet = !sChemin.empty() && !sAccueil.empty() && !bEstCheminRelatif(sChemin) &&
                               bEstDansRepertoire(sAccueil, sChemin) && bCheminRelatif(sAccueil, sChemin, sRelatif);
    return bDansLeProjet ? sAvecAntislashs(sRelatif) : CTString(sChemin);  // stored, so with backslashes
}

// Asked of the folders themselves: a path inside that is too long to be written relative to the project is still
// inside.
// A regular file that has other names may be another name of anybody's file: it counts as outside, and so is set
// aside until this user confirms it, as a link that leads outside is.
bool stRepertoires::bDansLeProjet(CTStringView sChemin) const {
    // As it is written: the decision itself takes its ".." both ways.
    return !sChemin.empty() && !sAccueil.empty() && bEstDansLeDossier(sAccueil, sChemin) &&
           !bEstFichierAAutresNoms(sChemin, sAccueil);
}

void stRepertoires::AjouteCheminComplet(CTStringView sChemin, CTStringArray& tabChemins) const {
    tabChemins.push_back(sDossierDe(sChemin).empty() ? sJointChemin(sAccueil, sChemin) : CTString(sChemin));
}

CTString pszGetRepertoireProjet() {
    const IProjetHote* pProjet = pGetProjetCourant();
    return pProjet && pProjet->bEstOuvert() ? pProjet->sGetRepertoireProjet() : CTString();
}

}  // namespace vxjava
