#include "devhost/android/target_platform.h"

#include "devhost/common/failure.h"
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

}  // namespace

TargetPlatform::TargetPlatform(const Project& project, ReceivedValues& received)
    : screen_(kPhone), memory_(project.Resolve(u".vxhost/android.sdk")), project_(project), received_(received) {
    CTString named;
    CTString origin;
    // Only a missing file is no choice: one that cannot be read stops the run, as every stored setting does.
    if (bCheminOccupe(project.Place(memory_))) {
        if (CXError error; !bChargeFichierTexte(project.Place(memory_), named, EGenreFichier::Parametres, error)) {
            throw Failure(memory_, error);
        }
        origin = u".vxhost/android.sdk";
    }

    const auto section = project.description().Find("android");
    if (section) {
        if (const auto sdk = section->Find("sdk")) {
            named = project.Resolve(sdk->Text());
            origin = u"android.sdk";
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
    // A folder that does not exist runs nothing: the export says that it is missing, which is what the user must know.
    if (!bRepertoireExiste(vxjava::stLieu::HorsProjet(named)))
        missing_ = Formate(u"{0}: {1}", origin, CValeurAffichee::Texte(named).sTexte());
    if (!missing_.empty() || bMemeFichier(named, sdk_) ||
        received_.Uses(politique::kSdk, origin, named,
                       Formate(u"the IDE's own SDK <{0}> builds the package instead", sdk_))) {
        sdk_ = named;
    }
}

// Without the file, the next run only proposes the default again.
void TargetPlatform::FixeRepertoireSDK(CTStringView folder) {
    if (!bMemeFichier(folder, OwnSdk())) received_.Confirm(politique::kSdk, folder);
    if (bMemeFichier(folder, sdk_)) return;
    sdk_ = folder;
    const CTString folder_of_memory = sDossierDe(memory_);
    if (bCreeRepertoire(project_.Place(folder_of_memory))) bEcritFichier(project_.Place(memory_), sVersUtf8(sdk_));
}

}  // namespace devhost
