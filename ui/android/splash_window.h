// Sets up the splash screen. Texts and images go into the record as they are edited, so they outlive Cancel; the
// options and the colours go in at OK, which is refused while an image that is to be shown is missing.
#pragma once

#include "android/settings/splash_screen.h"
#include "ui/colours/chooser.h"
#include "ui/framework/piloted_dialog.h"

namespace vxjava {

class CFenOptionsSplashScreen final : public CVXDialogPilot {
public:
    // The images are reached as the run's places reach them.
    CFenOptionsSplashScreen(CSplashScreen& splash, const CLieuxDecides& lieux, HFenetre hParent);

private:
    void OnInit() override;
    void OnOK() override;
    void AfficheCouleurs();
    void EnregistreCouleurs();

    CSplashScreen& m_Splash;
    const CLieuxDecides& m_Lieux;
    COptionCouleurEx m_CouleurTexte{u"COMBO_Std_Couleur", kOptionsCouleurTexte};
    COptionCouleurEx m_CouleurFond{u"COMBO_Std_CouleurFond", kOptionsCouleurFond};
};

}  // namespace vxjava
