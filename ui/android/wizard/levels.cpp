#include "ui/android/wizard/levels.h"

#include <algorithm>

#include "android/sdk/versions.h"
#include "android/settings/settings.h"
#include "ui/android/wizard/messages.h"

namespace vxjava {
namespace {

bool bSelectionneNiveau(stListeNiveaux& liste, int nNiveau) {
    const auto it = std::ranges::find(liste.tabEntrees, nNiveau, &stListeNiveaux::stEntree::nNiveau);
    if (it == liste.tabEntrees.end()) return false;
    liste.nSelection = static_cast<int>(it - liste.tabEntrees.begin()) + 1;
    return true;
}

}  // namespace

stListeNiveaux ListePlateformes(const CTabInformationsTargets& targets, int nCompilationRequise, CTStringView sVoulue) {
    stListeNiveaux liste;
    for (const CInformationTarget& target : targets.tabTargets) {
        if (!target.bPlateforme || target.nNiveauAPI < nCompilationRequise) continue;
        liste.tabEntrees.push_back({target.sNom, target.nNiveauAPI});
        if (bEgalSansCasse(target.sNom, sVoulue)) liste.nSelection = static_cast<int>(liste.tabEntrees.size());
    }
    if (liste.nSelection == 0 && !liste.tabEntrees.empty())
        bSelectionneNiveau(liste, targets.pGetPlateformeMax()->nNiveauAPI);
    return liste;
}

stListeNiveaux ListeVersionsExecution(const CTabInformationsTargets& targets, int nCompilationRequise, int nVoulu) {
    const CInformationTarget* pPlusRecente = targets.pGetPlateformeMax();
    stListeNiveaux liste;
    for (const auto& [sLibelle, nNiveau] : kVersionsAndroid) {
        if (nNiveau >= kNiveauAPIMinimal && (!pPlusRecente || nNiveau <= pPlusRecente->nNiveauAPI)) {
            liste.tabEntrees.push_back({CTString(sLibelle), nNiveau});
        }
    }
    // A platform of the SDK newer than the versions that the table names is a level to run on too, under its own name:
    // without it, a level stored or described as that platform's would give way to the oldest of the list.
    std::vector<stListeNiveaux::stEntree> tabPlateformes;
    for (const CInformationTarget& target : targets.tabTargets) {
        const bool bNommee = std::ranges::find(kVersionsAndroid, target.nNiveauAPI, &stVersionAndroid::nNiveauAPI) !=
                             std::end(kVersionsAndroid);
        const bool bDejaVue = std::ranges::find(tabPlateformes, target.nNiveauAPI,
                                                &stListeNiveaux::stEntree::nNiveau) != tabPlateformes.end();
        if (target.bPlateforme && target.nNiveauAPI >= kNiveauAPIMinimal && !bNommee && !bDejaVue) {
            tabPlateformes.push_back({target.sNom, target.nNiveauAPI});
        }
    }
    std::ranges::sort(tabPlateformes, {}, &stListeNiveaux::stEntree::nNiveau);
    liste.tabEntrees.insert(liste.tabEntrees.end(), tabPlateformes.begin(), tabPlateformes.end());
    if (!bSelectionneNiveau(liste, nVoulu) && !bSelectionneNiveau(liste, nCompilationRequise)) {
        liste.nSelection = liste.tabEntrees.empty() ? 0 : 1;
    }
    return liste;
}

CTString sAvertissementNiveaux(stNiveaux choisis, stNiveaux requis) {
    const CTString sCompilation(sGetLibelleVersionAndroid(requis.nCompilation));
    const CTString sExecution(sGetLibelleVersionAndroid(requis.nExecution));
    const bool bExecutionSuffit = choisis.nExecution >= requis.nExecution;
    if (choisis.nCompilation >= requis.nCompilation) {
        return bExecutionSuffit ? CTString() : msg::kExecutionInsuffisante(CTexteDuModule(sExecution));
    }
    return bExecutionSuffit
               ? msg::kCompilationInsuffisante(CTexteDuModule(sCompilation))
               : msg::kCompilationEtExecutionInsuffisantes(CTexteDuModule(sCompilation), CTexteDuModule(sExecution));
}

}  // namespace vxjava
