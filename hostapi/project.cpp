#include "hostapi/project.h"

#include "hostapi/application.h"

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

}  // namespace vxjava
