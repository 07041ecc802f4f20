#include "hostapi/application.h"

#include "hostapi/feedback.h"

namespace vxjava {
namespace {

IApplicationHote* g_pApplication = nullptr;

}  // namespace

IApplicationHote* pGetApplicationHote() {
    return g_pApplication;
}

void FixeApplicationHote(IApplicationHote* pApplication) {
    g_pApplication = pApplication;
}

IEnvironnementIDE* pGetEnvironnementIDE() {
    return g_pApplication ? &g_pApplication->Environnement() : nullptr;
}

IProjetHote* pGetProjetCourant() {
    return g_pApplication ? g_pApplication->pGetProjet() : nullptr;
}

std::unique_ptr<IJaugePatience> pOuvreFenetreProgression(HFenetre hParent, const CMessage& titre, int nEtapes) {
    return g_pApplication ? g_pApplication->pOuvreFenetreProgression(hParent, titre, nEtapes) : nullptr;
}

std::unique_ptr<IJaugePatience> pCreeJaugeProgression(HFenetre hParent, CTStringView sTitre, int nEtapes) {
    return g_pApplication ? g_pApplication->pCreeJaugeProgression(hParent, sTitre, nEtapes) : nullptr;
}

void TraceEntree(CTStringView sDescription, CTStringView sOperation) {
    constexpr int kNiveauEntree = 8;
    if (IServiceTrace* pTrace = g_pApplication ? g_pApplication->pGetServiceTrace() : nullptr) {
        pTrace->Trace(kNiveauEntree, sDescription, sOperation);
    }
}

}  // namespace vxjava
