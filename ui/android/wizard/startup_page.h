// How the application starts: its splash screen, starting with the device, and whether a project made only of
// widgets has a launcher. The company and its texts share this page, but belong to every export wizard.
#pragma once

#include "android/settings/splash_screen.h"
#include "ui/android/wizard/page.h"

namespace vxjava {

class CPageDemarrage final : public CPageAndroid {
public:
    using CPageAndroid::CPageAndroid;

    void Initialise() override;
    CVerdict Enregistre() override;

    void OnTypeSplash();
    void OnOptionsSplash();

private:
    CSplashScreen m_Splash;
};

}  // namespace vxjava
