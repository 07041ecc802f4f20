/*
 * Looks through the project for elements that the Java export cannot produce and adds one error
 * for each sort found, however many there are.
 */
#include "javagen/windows/unsupported_elements.h"

#include <algorithm>

#include "hostapi/project.h"
#include "translator/generator.h"

namespace vxjava {

namespace {

// The codes under which the IDE files these problems: that of reports, and none.
constexpr int kCodeEtats = 13;
constexpr int kSansCode = -1;

}  // namespace

void VerifieElementsProjet(CGenereCodeSourceGen& gen) {
    const IProjetHote& projet = gen.Export().Projet();
    // An element counts only if it is not excluded and belongs to the configuration. The search
    // stops at the first one that does.
    const auto bEnContient = [&](ETypeElement eType) {
        return std::ranges::any_of(projet.Elements().ListeElements(eType), [&](const CTString& sNom) {
            return !projet.Elements().bEstExclu(sNom) && projet.bElementDansConfiguration(sNom, eType);
        });
    };
    CListeErreursGeneration& erreurs = gen.Erreurs();
    if (bEnContient(ETypeElement::Etat)) {
        erreurs.AjouteErreurSansTraitement(erreurs.sMessage(EErreurGeneration::Etats), kCodeEtats);
    }
    if (bEnContient(ETypeElement::PageAide)) {
        erreurs.AjouteErreurSansTraitement(erreurs.sMessage(EErreurGeneration::PagesAide), kSansCode);
    }
    // Components are not filtered by exclusion or configuration: a single one in the project is
    // enough.
    if (!projet.ListeComposants().empty()) {
        erreurs.AjouteErreurSansTraitement(
            erreurs.sMessage(EErreurGeneration::Composants, {CTexteDuModule(gen.pszNomCible())}), kSansCode);
    }
}

}  // namespace vxjava
