#include "hostapi/entry_points.h"

#include "host/component_info.h"
#include "host/execution.h"
#include "host/target.h"
#include "support/values/value_machine.h"

using namespace vxjava;

namespace {

// Runs the body of an entry point; whatever it throws becomes the answer 0.
template <class Corps>
auto SansException(Corps corps) noexcept -> decltype(corps()) {
    try {
        return corps();
    } catch (...) {
        return {};
    }
}

}  // namespace

void InitCmd(std::vector<std::unique_ptr<IEdModuleTarget>>* pCibles) noexcept {
    SansException([&] {
        pCibles->emplace_back();
        pCibles->back() = std::make_unique<CVXTargetJava>();
        return true;
    });
}

int nGetVersionCmd() noexcept {
    return kVersionCmd;
}

intptr_t InfoComposante(int nIndex, int nSousIndex) noexcept {
    return SansException([&] { return nGetInfoComposante(EInfoComposante{nIndex}, nSousIndex); });
}

int CommandeComposante(int nCommande, DemandeMessageComposante* pDemande) noexcept {
    return SansException([&] {
        switch (ECommandeComposante{nCommande}) {
            case ECommandeComposante::ChargeMessage:
                return pDemande ? nRepondMessage(*pDemande, ChargeChaineModule(pDemande->nId).value_or(u"")) : 0;
            case ECommandeComposante::ChargeMessageLie:
                return pCommandeComposanteLiee() ? pCommandeComposanteLiee()(nCommande, pDemande) : -1;
        }
        return 0;
    });
}

intptr_t Execution(int nCode, intptr_t nParametre) noexcept {
    static CBaseExecutionDLL execution;
    return SansException([&] { return execution.nNotifie(ECodeExecution{nCode}, nParametre); });
}

void* pQueryProxy() noexcept {
    return nullptr;
}

int bInitZKConvFromVM(const IModule* pMachine, int nVersion, int nSousVersion) noexcept {
    return SansException([&] { return pMachine && bLieConversions(*pMachine, nVersion, nSousVersion); });
}

int bInitZKCalcFromVM(const IModule* pMachine, int nVersion, int nSousVersion) noexcept {
    return SansException([&] { return pMachine && bLieCalculs(*pMachine, nVersion, nSousVersion); });
}
