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

// Every module of the IDE asks for these objects, in this order, whether or not it keeps them.
constexpr intptr_t kObjetsDemandes[] = {9, 10, 12, 13, 15, 7, 1, 5, 2, 3, 4, 8, 14};

}  // namespace

intptr_t CBaseExecutionDLL::nNotifie(ECodeExecution eCode, intptr_t nParametre) {
    switch (eCode) {
        case ECodeExecution::Attache: return bAttache(pObjet<const ParamAttacheExecution>(nParametre));
        case ECodeExecution::Detache:
            if (m_nAttachements > 0) --m_nAttachements;
            return 1;
        case ECodeExecution::NouveauServiceTexte: FixeServiceTexte(pObjet<const IServiceTexte>(nParametre)); return 1;
        case ECodeExecution::Notification: return 1;
        case ECodeExecution::Accord: return nAccord();
        default: return 0;
    }
}

bool CBaseExecutionDLL::bAttache(const ParamAttacheExecution* pDemande) {
    if (!pDemande) return false;
    if (m_nAttachements == 0 && pDemande->pModuleHote && !bLieHote(*pDemande)) return false;
    ++m_nAttachements;
    return true;
}

bool CBaseExecutionDLL::bLieHote(const ParamAttacheExecution& demande) {
    auto* const pExecution = demande.pModuleHote->pExport<decltype(Execution)>("Execution");
    if (!pExecution) return false;
    for (const intptr_t nObjet : kObjetsDemandes) {
        const EObjetHote eObjet{nObjet};
        if (eObjet == EObjetHote::Predefinissable && demande.nObjetPredefini != 0) continue;
        const intptr_t nAdresse = pExecution(static_cast<int>(ECodeExecution::DemandeObjet), nObjet);
        switch (eObjet) {
            case EObjetHote::ServiceVersion: m_pVersionHote = pObjet<const IServiceVersion>(nAdresse); break;
            case EObjetHote::ServiceTexte: FixeServiceTexte(pObjet<const IServiceTexte>(nAdresse)); break;
            case EObjetHote::AllocateurChaines: FixeAllocateurChaines(pObjet<IAllocateurChaines>(nAdresse)); break;
            default: break;
        }
    }
    return true;
}

intptr_t CBaseExecutionDLL::nAccord() const {
    constexpr int kVersionAvecRefus = 2;
    constexpr intptr_t kAccepte = 1, kRefuse = 2;
    const bool bPeutRefuser = m_pVersionHote && m_pVersionHote->nGetVersion() >= kVersionAvecRefus;
    return bPeutRefuser && m_nAttachements == 0 ? kRefuse : kAccepte;
}

}  // namespace vxjava
