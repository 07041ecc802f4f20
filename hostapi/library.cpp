#include "hostapi/library.h"

#include "hostapi/application.h"
#include "hostapi/environment.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"

namespace vxjava {

CTString sCheminBibliothequeFenetres() {
    const IEnvironnementIDE* pEnvironnement = pGetEnvironnementIDE();
    if (!pEnvironnement) return {};
    return sJointChemin(pEnvironnement->sGetRepertoire(kRepertoireDonnees), kBibliothequeFenetres);
}

bool CAccesVXL::bOuvre(CTStringView sChemin) {
    Ferme();
    IApplicationHote* pApplication = pGetApplicationHote();
    IServiceBibliotheques* pService = pApplication ? pApplication->pGetServiceBibliotheques() : nullptr;
    if (pService) m_pBibliotheque = pService->pOuvre(sChemin, m_erreur);
    return m_pBibliotheque != nullptr;
}

bool CAccesVXL::bExtraitElement(CTStringView sNom, const stLieu& cible) {
    const auto sOctets = m_pBibliotheque ? m_pBibliotheque->LitElement(sNom) : std::nullopt;
    return sOctets && bEcritFichier(cible, *sOctets, m_erreur);
}

}  // namespace vxjava
