#include "ui/devices/emulator_options_window.h"

#include "hostapi/windows/controls.h"
#include "hostapi/windows/services.h"
#include "support/text/format.h"

namespace vxjava {

void CFenLancementAVD::OnInit() {
    constexpr int kDensiteUsuelle = 96;
    const int nDensite = ServicesDialogues().nGetDensiteEcran();
    EcritValeurElementEntier(u"SAI_Scale", nDensite > 0 ? nDensite : kDensiteUsuelle);
    EcritValeurElement(u"SAI_LigneCMD", m_sOptions);
    CVXDialogPilot::OnInit();
}

void CFenLancementAVD::OnOK() {
    m_sOptions = LitValeurElement(u"SAI_LigneCMD");
    const int nDensite = nLitValeurElementEntier(u"SAI_Scale");
    if (nLitValeurElementIndEntier(u"INT_Scale", 1) && nDensite > 0) {
        AjouteFormate(m_sOptions, u"{0}-scale {1}dpi", m_sOptions.empty() ? u"" : u" ", nDensite);
    }
    CVXDialogPilot::OnOK();
}

}  // namespace vxjava
