// The module's side of the attach protocol. The first attach takes the host's text service and string allocator;
// later ones only count. The services stay in place after the last detach, for the objects that still use them.
#pragma once

#include "hostapi/entry_points.h"

namespace vxjava {

class CBaseExecutionDLL {
public:
    intptr_t nNotifie(ECodeExecution eCode, intptr_t nParametre);

private:
    bool bAttache(const ParamAttacheExecution* pDemande);
    bool bLieHote(const ParamAttacheExecution& demande);
    intptr_t nAccord() const;

    int m_nAttachements = 0;
    const IServiceVersion* m_pVersionHote = nullptr;
};

}  // namespace vxjava
