// Creates a virtual device, and proposes the skin and density for which the application is designed. An existing one
// is replaced only when the user agrees.
#pragma once

#include "android/sdk/targets.h"
#include "hostapi/target_platform.h"
#include "ui/framework/piloted_dialog.h"

namespace vxjava {

class CExportAndroid;

class CFenCreationAVD final : public CVXDialogPilot {
public:
    CFenCreationAVD(CExportAndroid& exporteur, HFenetre hParent);

private:
    void OnInit() override;
    void OnOK() override;
    void OnSelectionPlateforme();

    int nTargetProposee() const;
    const CInformationTarget* pTargetChoisie() const;
    bool bPeutPrendreLeNom(CTStringView sNom) const;

    CExportAndroid& m_Export;
    const std::optional<stEcranPlateforme> m_EcranProjet;
    CTabInformationsTargets m_Targets;
};

}  // namespace vxjava
