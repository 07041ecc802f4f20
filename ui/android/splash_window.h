// Sets up the splash screen. Texts and images go into the record as they are edited, so they outlive Cancel; the
// options and the colours go in at OK, which is refused while an image that is to be shown is missing.
#pragma once

#include <memory>

#include "android/settings/splash_screen.h"
#include "ui/framework/piloted_dialog.h"

namespace vxjava {

class COptionCouleurEx;

class CFenOptionsSplashScreen final : public CVXDialogPilot {
public:
    CFenOptionsSplashScreen(CSplashScreen& splash, HFenetre hParent);
    ~CFenOptionsSplashScreen() override;

private:
    void OnInit() override;
    void OnOK() override;
    void EnregistreCouleurs();

    CSplashScreen& m_Splash;
    std::unique_ptr<COptionCouleurEx> m_pCouleurTexte;
    std::unique_ptr<COptionCouleurEx> m_pCouleurFond;
};

}  // namespace vxjava
