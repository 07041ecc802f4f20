// Lets the user edit the emulator's options before it starts, and scale its window to the real screen.
#pragma once

#include "ui/framework/piloted_dialog.h"

namespace vxjava {

class CFenLancementAVD final : public CVXDialogPilot {
public:
    explicit CFenLancementAVD(HFenetre hParent) : CVXDialogPilot(u"FenLancementAVD", hParent) {}

    const CTString& sOptions() const { return m_sOptions; }

private:
    void OnInit() override;
    void OnOK() override;

    CTString m_sOptions = u"-no-boot-anim -partition-size 128";
};

}  // namespace vxjava
