// The pages of the desktop wizard, which are the planes of its window, and their order.
#pragma once

#include "hostapi/exporter.h"

namespace vxjava {

enum EPlanBureau : int {
    kPlanTypeGeneration = 1,
    kPlanSources = 2,
    kPlanTypeArchive = 3,
    kPlanIdentite = 4,
    kPlanVersion = 5,
    kPlanAutresJar = 7,
    kPlanFichierCles = 8,
    kPlanJavaWebStart = 9,
    kPlanOutils = 18,
    kPlanEtiquetage = 19,
    kPlanFin = 20,
};

constexpr bool bEstTypeSigne(ETypeGeneration eType) {
    return eType == ETypeGeneration::Applet || eType == ETypeGeneration::JavaWebStart;
}

constexpr int nPlanSuivantBureau(int nPlan, ETypeGeneration eType, bool bAvecEtiquetage) {
    switch (nPlan) {
        case kPlanTypeGeneration: return eType == ETypeGeneration::Sources ? kPlanSources : kPlanTypeArchive;
        case kPlanSources: return kPlanIdentite;
        case kPlanVersion: return kPlanAutresJar;
        case kPlanAutresJar: return bEstTypeSigne(eType) ? kPlanFichierCles : kPlanOutils;
        case kPlanFichierCles: return eType == ETypeGeneration::JavaWebStart ? kPlanJavaWebStart : kPlanOutils;
        case kPlanJavaWebStart: return kPlanOutils;
        case kPlanOutils: return bAvecEtiquetage ? kPlanEtiquetage : kPlanFin;
        default: return nPlan + 1;
    }
}

}  // namespace vxjava
