/*
 * Ends the wizard's last step by installing the package on the selected device, or by letting it
 * pass without one.
 */
#include "ui/android/wizard/devices_page.h"

#include "android/devices/installation.h"
#include "android/exporter.h"
#include "hostapi/windows/windows.h"
#include "ui/wizard/refusal.h"

namespace vxjava {

bool CPagePeripheriques::bInstalleSurPeripherique() {
    if (!m_Liste.bPeripheriqueSelectionne()) return true;
    if (!m_Liste.bConfirmeIncompatibilite()) return false;

    const HFenetre hAssistant = nHandleFenetreCourante();
    const std::optional<CTString> sSerie = m_Liste.PrepareCible(hAssistant);
    // An empty serial means that no target was prepared, and the installation is then not
    // attempted.
    if (sSerie && eInstalleEtRendCompte(m_Export, *sSerie, hAssistant) == EIssueInstallation::Demarree) return true;
    OublieRefus(m_Export);  // the user has seen it, and may try another device
    return false;
}

}  // namespace vxjava
