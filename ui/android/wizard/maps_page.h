// The Google Maps key, for a project that has a map. A key goes with a certificate, so the page reads it again
// whenever the signature may have changed.
#pragma once

#include "ui/android/wizard/page.h"

namespace vxjava {

class CPageCarte final : public CPageAndroid {
public:
    using CPageAndroid::CPageAndroid;

    void Affiche() override;
    CVerdict Enregistre() override;

    void OnChangementCertificat() { m_bRemplie = false; }
    void OnChangementPackage();
    // Opens the window that helps to obtain a key, which is always one of version 2. False when the user cancels.
    bool bDemandeCle();

private:
    bool m_bRemplie = false;
};

}  // namespace vxjava
