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
    if (sChemin.empty() || sAccueil.empty() || bEstCheminRelatif(sChemin)) return CTString(sChemin);
    // Relative only when it really lies there: a path through a link of the project that leads out stays whole.
    // Stored, so with backslashes.
    const std::optional<std::string> noms = CRacineProjet::NomsDedans(sAccueil, sChemin);
    return noms ? Concatene(u".\\", sAvecAntislashs(sDepuisUtf8(*noms))) : CTString(sChemin);
}

void stRepertoires::AjouteCheminComplet(CTStringView sChemin, CTStringArray& tabChemins) const {
    tabChemins.push_back(sDossierDe(sChemin).empty() ? sJointChemin(sAccueil, sChemin) : CTString(sChemin));
}

CTString pszGetRepertoireProjet() {
    const IProjetHote* pProjet = pGetProjetCourant();
    return pProjet && pProjet->bEstOuvert() ? pProjet->sGetRepertoireProjet() : CTString();
}

}  // namespace vxjava
