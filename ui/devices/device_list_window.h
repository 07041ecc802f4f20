// Lets the user choose the device or emulator on which to install the application.
#pragma once

#include "ui/devices/device_list.h"
#include "ui/framework/piloted_dialog.h"

namespace vxjava {

class CFenListePeripheriques final : public CVXDialogPilot {
public:
    CFenListePeripheriques(CExportAndroid& exporteur, stInventaire inventaire, HFenetre hParent);

    // None, even after OK, unless a target was chosen and is ready.
    const std::optional<CTString>& Serie() const { return m_sSerie; }

private:
    void OnInit() override;
    void OnOK() override;
    void OnDoubleClicPeripherique();

    CFIListePeripherique m_Liste;
    std::optional<CTString> m_sSerie;
};

}  // namespace vxjava
