// The device that an Android project is designed for, and the SDK to build it with. The SDK belongs to the machine:
// one that the project names, or that its wizard last chose, is a restricted value (received_values.h) unless it is
// the stand-in IDE's own, or a folder that does not exist, of which the export says so. Set aside, it gives way to
// the stand-in IDE's own SDK.
#pragma once

#include "devhost/project/received_values.h"
#include "hostapi/target_platform.h"

namespace devhost {

class Project;

class TargetPlatform final : public vxjava::IDescriptionPlateforme {
public:
    // Throws a Failure. The values must outlive the platform.
    TargetPlatform(const Project& project, ReceivedValues& received);

    int nGetVersion() const override { return kVersionAvecRepertoireSDK; }
    vxjava::stEcranPlateforme Ecran() const override { return screen_; }
    vxjava::CTString sGetRepertoireSDK() const override { return sdk_; }
    // The user's choice in the wizard: it is remembered for the project, and confirmed for this user.
    void FixeRepertoireSDK(vxjava::CTStringView folder) override;

    // What names an SDK folder that does not exist, as "android.sdk: PATH"; empty when nothing does.
    const vxjava::CTString& missing() const { return missing_; }

private:
    vxjava::stEcranPlateforme screen_;
    vxjava::CTString sdk_;
    vxjava::CTString memory_;  // the file that keeps the wizard's last choice for the project
    vxjava::CTString missing_;
    const Project& project_;
    ReceivedValues& received_;
};

}  // namespace devhost
