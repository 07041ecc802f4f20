#include "devhost/android/target_platform.h"

#include "devhost/ide/environment.h"
#include "devhost/project/project.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"

namespace devhost {

using namespace vxjava;

namespace {

constexpr stEcranPlateforme kPhone{.nDensite = 160,
                                   .nHauteurBarreSysteme = 25,
                                   .nHauteurBarreTitre = 25,
                                   .nHauteurActionBar = 48,
                                   .nLargeur = 320,
                                   .nHauteur = 480};

CTString OwnSdk() {
    return sJointChemin(InstallationFolder(), u"data/android-sdk");
}

}  // namespace

TargetPlatform::TargetPlatform(const Project& project)
    : screen_(kPhone), memory_(project.Resolve(u".vxhost/android.sdk")) {
    if (!bChargeFichierTexte(memory_, sdk_)) sdk_ = OwnSdk();

    const auto section = project.description().Find("android");
    if (!section) return;
    if (const auto sdk = section->Find("sdk")) sdk_ = project.Resolve(sdk->Text());
    if (const auto screen = section->Find("screen")) {
        screen->AllowOnly({"width", "height", "density"});
        screen_.nLargeur = screen->Integer("width", kPhone.nLargeur);
        screen_.nHauteur = screen->Integer("height", kPhone.nHauteur);
        screen_.nDensite = screen->Integer("density", kPhone.nDensite);
    }
}

// Without the file, the next run only proposes the default again.
void TargetPlatform::FixeRepertoireSDK(CTStringView folder) {
    if (bMemeFichier(folder, sdk_)) return;
    sdk_ = folder;
    if (bCreeRepertoire(sDossierDe(memory_))) bEcritFichier(memory_, sVersUtf8(sdk_));
}

}  // namespace devhost
