// The icon and the two images of the splash screen as resources. One that is the same on every screen ships under
// its own name; the others become one resource with a file in each qualified "drawable" folder.
#pragma once

#include "android/settings/density_images.h"

namespace vxjava {

class CTableFichiersGeneres;
struct stParametresAndroid;

// Such as "drawable-land-hdpi".
CTString NomDossierDrawable(const CImageDensite& image);

// Merges the images of an orientation, or failing that those of a density, when they are all one file.
CTabImageDensite Simplifie(CTabImageDensite images);

// A path that names no file is skipped. Without any icon, the application gets the IDE's default one.
void AjouteImagesApplication(CTableFichiersGeneres& table, const stParametresAndroid& parametres);

// The names of the drawables, once they are registered.
std::optional<CTString> GetImageIcone(const CTableFichiersGeneres& table, const stParametresAndroid& parametres);
std::optional<CTString> GetImageLogoSplash(const CTableFichiersGeneres& table, const stParametresAndroid& parametres);
std::optional<CTString> GetImageSplashScreen(const CTableFichiersGeneres& table, const stParametresAndroid& parametres);

}  // namespace vxjava
