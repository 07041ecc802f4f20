#include "devhost/android/target_platform.h"

#include <algorithm>

#include "devhost/ide/environment.h"
#include "devhost/project/project.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"
#include "support/text/format.h"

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

CTString ChosenSdksFile(CTStringView user_folder) {
    return sJointChemin(user_folder, u"android-sdks.txt");
}

// A folder that does not exist runs nothing: the export says that it is missing, which is what the user must know.
bool IsTrusted(CTStringView user_folder, CTStringView sdk) {
    return !bRepertoireExiste(sdk) || bMemeFichier(sdk, OwnSdk()) || IsChosenSdk(user_folder, sdk);
}

}  // namespace

bool IsChosenSdk(CTStringView user_folder, CTStringView sdk) {
    return std::ranges::any_of(LitListeDeLignes(ChosenSdksFile(user_folder)),
                               [&](const CTString& chosen) { return bMemeFichier(chosen, sdk); });
}

void RememberChosenSdk(CTStringView user_folder, CTStringView sdk) {
    if (sdk.empty() || IsChosenSdk(user_folder, sdk)) return;
    AjouteALaListeDeLignes(ChosenSdksFile(user_folder), sCheminComplet(sdk));
}

TargetPlatform::TargetPlatform(const Project& project, CTString user_folder, Console& console)
    : screen_(kPhone), memory_(project.Resolve(u".vxhost/android.sdk")), user_folder_(std::move(user_folder)) {
    CTString named;
    CTString origin;
    if (bChargeFichierTexte(memory_, named, EGenreFichier::Parametres)) origin = memory_;

    const auto section = project.description().Find("android");
    if (section) {
        if (const auto sdk = section->Find("sdk")) {
            named = project.Resolve(sdk->Text());
            origin = project.sGetFichier();
        }
        if (const auto screen = section->Find("screen")) {
            screen->AllowOnly({"width", "height", "density"});
            screen_.nLargeur = screen->Integer("width", kPhone.nLargeur);
            screen_.nHauteur = screen->Integer("height", kPhone.nHauteur);
            screen_.nDensite = screen->Integer("density", kPhone.nDensite);
        }
    }

    sdk_ = OwnSdk();
    if (named.empty()) return;
    if (IsTrusted(user_folder_, named)) {
        sdk_ = named;
    } else {
        console.Print(
            Formate(u"warning: {0}: the Android SDK <{1}> is not used, since it was not chosen on this "
                    u"machine and its tools could be any program; the IDE's own SDK <{2}> is used instead. "
                    u"To build with it, choose it in the SDK field of the Android export wizard.",
                    origin, named, sdk_));
    }
}

// Without the file, the next run only proposes the default again.
void TargetPlatform::FixeRepertoireSDK(CTStringView folder) {
    if (!bMemeFichier(folder, OwnSdk())) RememberChosenSdk(user_folder_, folder);
    if (bMemeFichier(folder, sdk_)) return;
    sdk_ = folder;
    if (bCreeRepertoire(sDossierDe(memory_))) bEcritFichier(memory_, sVersUtf8(sdk_));
}

}  // namespace devhost
