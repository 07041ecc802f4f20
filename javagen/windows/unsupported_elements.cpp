#include "javagen/windows/unsupported_elements.h"

#include <algorithm>

#include "hostapi/project.h"
#include "translator/generator.h"

namespace vxjava {

void VerifieElementsProjet(CGenereCodeSourceGen& gen) {
    const IProjetHote& projet = gen.Export().Projet();
    const auto bEnContient = [&](ETypeElement eType) {
        return std::ranges::any_of(projet.Elements().ListeElements(eType), [&](const CTString& sNom) {
            return !projet.Elements().bEstExclu(sNom) && projet.bElementDansConfiguration(sNom, eType);
        });
    };
    CListeErreursGeneration& erreurs = gen.Erreurs();
    if (bEnContient(ETypeElement::Etat)) erreurs.AjouteErreurSansTraitement(EErreurGeneration::Etats, {});
    if (bEnContient(ETypeElement::PageAide)) erreurs.AjouteErreurSansTraitement(EErreurGeneration::PagesAide, {});
    if (!projet.ListeComposants().empty()) {
        erreurs.AjouteErreurSansTraitement(EErreurGeneration::Composants, {gen.pszNomCible()});
    }
}

}  // namespace vxjava
