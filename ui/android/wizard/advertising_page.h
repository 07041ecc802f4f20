// The AdMob identifier and library, for a project that shows advertisements.
#pragma once

#include "ui/android/wizard/page.h"

namespace vxjava {

class CPagePublicite final : public CPageAndroid {
public:
    using CPageAndroid::CPageAndroid;

    void Initialise() override;
    CVerdict Enregistre() override;

    static void OnAideIdentifiant();
};

}  // namespace vxjava
