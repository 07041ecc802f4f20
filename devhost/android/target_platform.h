// The device that an Android project is designed for, and the SDK to build it with: the one that the project names,
// else the one last chosen in its wizard, else the one that comes with the stand-in IDE.
#pragma once

#include "hostapi/target_platform.h"

namespace devhost {

class Project;

class TargetPlatform final : public vxjava::IDescriptionPlateforme {
public:
    // Throws a Failure.
    explicit TargetPlatform(const Project& project);

    int nGetVersion() const override { return kVersionAvecRepertoireSDK; }
    vxjava::stEcranPlateforme Ecran() const override { return screen_; }
    vxjava::CTString sGetRepertoireSDK() const override { return sdk_; }
    void FixeRepertoireSDK(vxjava::CTStringView folder) override;

private:
    vxjava::stEcranPlateforme screen_;
    vxjava::CTString sdk_;
    vxjava::CTString memory_;  // the file that keeps the wizard's choice
};

}  // namespace devhost
