#include "hostapi/project.h"

#include "hostapi/application.h"
#include "support/locale/languages.h"

namespace vxjava {
namespace {

bool bModeAndroid() {
    const IApplicationHote* pApplication = pGetApplicationHote();
    return pApplication && pApplication->eGetMode() == EModeHote::Android;
}

}  // namespace

ETypeElement nTypeElementFenetre() {
    return bModeAndroid() ? ETypeElement::FenetreAndroid : ETypeElement::Fenetre;
}

ETypeElement nTypeElementFenetreInterne() {
    return bModeAndroid() ? ETypeElement::FenetreInterneAndroid : ETypeElement::FenetreInterne;
}

CListeLangue LanguesProjet() {
    CListeLangue langues;
    for (const int nLangue : pGetProjetCourant()->Langues()) langues.AjouteLangue(nLangue);
    return langues;
}

uint32_t nLangueCouranteProjet() {
    return pGetProjetCourant()->nGetLanguePrincipale();
}

}  // namespace vxjava
