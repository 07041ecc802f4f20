#include "host/execution.h"

#include "support/text/counted_string.h"
#include "support/text/text_service.h"

namespace vxjava {
namespace {

// Execution passes addresses as numbers.
template <class Objet>
Objet* pObjet(intptr_t nAdresse) {
    return reinterpret_cast<Objet*>(nAdresse);  // NOLINT(performance-no-int-to-ptr)
}

bool LieServicesHote(const IModule& hote) {
    auto* const pExecution = hote.pExport<decltype(Execution)>("Execution");
    if (!pExecution) return false;
    const auto nDemande = [&](EObjetHote eObjet) {
        return pExecution(static_cast<int>(ECodeExecution::DemandeObjet), static_cast<intptr_t>(eObjet));
    };
    FixeServiceTexte(pObjet<const IServiceTexte>(nDemande(EObjetHote::ServiceTexte)));
    FixeAllocateurChaines(pObjet<IAllocateurChaines>(nDemande(EObjetHote::AllocateurChaines)));
    return true;
}

}  // namespace

intptr_t CBaseExecutionDLL::nNotifie(ECodeExecution eCode, intptr_t nParametre) {
    switch (eCode) {
        case ECodeExecution::Attache: return bAttache(pObjet<const ParamAttacheExecution>(nParametre));
        case ECodeExecution::Detache:
            if (m_nAttachements > 0) --m_nAttachements;
            return 1;
        case ECodeExecution::NouveauServiceTexte: FixeServiceTexte(pObjet<const IServiceTexte>(nParametre)); return 1;
        case ECodeExecution::Notification:
        case ECodeExecution::Accord: return 1;
        default: return 0;
    }
}

bool CBaseExecutionDLL::bAttache(const ParamAttacheExecution* pDemande) {
    if (!pDemande) return false;
    if (m_nAttachements == 0 && pDemande->pModuleHote && !LieServicesHote(*pDemande->pModuleHote)) return false;
    ++m_nAttachements;
    return true;
}

}  // namespace vxjava
