// A per-density image in the one path field that the icon and splash windows have for it.
#pragma once

#include "android/settings/density_images.h"

namespace vxjava {

struct stAffichageImage {
    bool bEcrire = true;       // the field's text, and not only its state
    bool bRafraichir = false;  // the window's previews
    EOrientationImage eOrientation = EOrientationImage::Quelconque;
};

// The field is greyed while the densities have different files.
void AfficheDansChamp(const CTabImageDensite& images, CTStringView sChamp, stAffichageImage affichage = {});

}  // namespace vxjava
