// The device that an Android project is designed for, and the SDK to build it with. The SDK belongs to the machine:
// one that the project names, or that its wizard last chose, is used only when it is the stand-in IDE's own or one
// that the user chose on this machine, since a project received from elsewhere could bring an "SDK" of its own whose
// tools are any program. Otherwise the stand-in IDE's own SDK is used, and the console says why.
#pragma once

#include "devhost/ide/console.h"
#include "hostapi/target_platform.h"

namespace devhost {

class Project;

// The SDK folders that the user chose in a wizard, kept in the user's own folder, which no project writes to.
// "Chosen" is file identity, so that another spelling of a chosen folder is the same folder.
bool IsChosenSdk(CTStringView user_folder, CTStringView sdk);
// A failure only means that the folder will have to be chosen again.
void RememberChosenSdk(CTStringView user_folder, CTStringView sdk);

class TargetPlatform final : public vxjava::IDescriptionPlateforme {
public:
    // Throws a Failure.
    TargetPlatform(const Project& project, CTString user_folder, Console& console);

    int nGetVersion() const override { return kVersionAvecRepertoireSDK; }
    vxjava::stEcranPlateforme Ecran() const override { return screen_; }
    vxjava::CTString sGetRepertoireSDK() const override { return sdk_; }
    // The user's choice in the wizard: it is remembered for the project, and trusted on this machine.
    void FixeRepertoireSDK(vxjava::CTStringView folder) override;

private:
    vxjava::stEcranPlateforme screen_;
    vxjava::CTString sdk_;
    vxjava::CTString memory_;  // the file that keeps the wizard's last choice for the project
    vxjava::CTString user_folder_;
};

}  // namespace devhost
