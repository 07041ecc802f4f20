#include "hostapi/elements/open_window.h"

#include "hostapi/application.h"
#include "hostapi/project.h"

namespace vxjava {

std::unique_ptr<IFenetreHote> pOuvreFenetre(const IProjetHote& projet, CTStringView sNom) {
    const ETypeElement eType = projet.Elements().eGetTypeElement(sNom);
    if (eType != nTypeElementFenetre() && eType != nTypeElementFenetreInterne()) return nullptr;
    IServiceElementsHote* pService = pGetApplicationHote()->pGetServiceElements();
    return pService ? pService->pOuvreElement(sNom, projet.Elements().sGetFichierElement(sNom)) : nullptr;
}

}  // namespace vxjava
