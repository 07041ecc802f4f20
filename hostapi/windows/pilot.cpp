/*
 * Holds the one driver shared by all dialogs, null when no robot is at work; the pointer is
 * borrowed, so it must be reset before the driver is destroyed.
 */
#include "hostapi/windows/pilot.h"

#include "hostapi/windows/services.h"

namespace vxjava {
namespace {

IPiloteDialogue* g_pPilote = nullptr;

}  // namespace

IPiloteDialogue* pGetPiloteDialogue() {
    return g_pPilote;
}

void FixePiloteDialogue(IPiloteDialogue* pPilote) {
    g_pPilote = pPilote;
}

bool bSansUtilisateur() {
    return g_pPilote || ServicesDialogues().bEstModeAutomatique();
}

}  // namespace vxjava
