// The eight functions that the module exports. None of them throws.
//
// The IDE calls InitCmd and initialises the target, attaches through Execution, binds its value machine, works,
// terminates the target, detaches, and destroys the target before it unloads the library.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "hostapi/target.h"
#include "support/messages/lookup.h"

namespace vxjava {

// The codes of Execution, which the module and the host both export.
enum class ECodeExecution : int {
    DemandeObjet = 3053,  // to the host, with an EObjetHote; answers its address
    Attache = 3985,       // with a ParamAttacheExecution; 0 on failure
    Detache = 4875,
    NouveauServiceTexte = 4878,  // with an IServiceTexte
    Notification = 4879,
    Accord = 4963,  // 1: the module agrees; 2: it is not attached, and the host is recent enough to be told
    Prise = 5238,   // 1: the module took the request over
};

// The host numbers more objects than the module has a use for.
enum class EObjetHote : intptr_t { Predefinissable = 7, ServiceVersion = 9, ServiceTexte = 12, AllocateurChaines = 13 };

class IServiceVersion {
public:
    virtual ~IServiceVersion() = default;
    virtual int nGetVersion() const = 0;
};

struct ParamAttacheExecution {
    // Exports the host's Execution. Null attaches without the host's services.
    const IModule* pModuleHote = nullptr;
    // When not 0, it stands for EObjetHote::Predefinissable, which is then not asked for.
    intptr_t nObjetPredefini = 0;
};

}  // namespace vxjava

#pragma GCC visibility push(default)
extern "C" {

// Appends the module's target, or null when memory ran out.
void InitCmd(std::vector<std::unique_ptr<vxjava::IEdModuleTarget>>* pCibles) noexcept;
int nGetVersionCmd() noexcept;

// The index is an EInfoComposante; the answer is a number or an address, 0 for what the module does not know.
intptr_t InfoComposante(int nIndex, int nSousIndex) noexcept;
// The command is an ECommandeComposante.
int CommandeComposante(int nCommande, vxjava::DemandeMessageComposante* pDemande) noexcept;
// The code is an ECodeExecution; an unknown one answers 0.
intptr_t Execution(int nCode, intptr_t nParametre) noexcept;
// Always null: the module offers no proxy.
void* pQueryProxy() noexcept;

// Bind the conversions, and the arithmetic, of the host's value machine; 0 on failure.
int bInitZKConvFromVM(const vxjava::IModule* pMachine, int nVersion, int nSousVersion) noexcept;
int bInitZKCalcFromVM(const vxjava::IModule* pMachine, int nVersion, int nSousVersion) noexcept;
}
#pragma GCC visibility pop
