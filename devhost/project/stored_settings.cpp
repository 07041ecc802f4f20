#include "devhost/project/stored_settings.h"

#include "devhost/android/initial_settings.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"

namespace devhost {

using namespace vxjava;

namespace {

constexpr char16_t kInitialSuffix[] = u".initial";

std::string Read(CTStringView path) {
    std::string bytes;
    if (CXError error; bCheminExiste(path) && !bChargeFichierBinaire(path, bytes, EGenreFichier::Parametres, error))
        throw Failure(path, error);
    return bytes;
}

void Write(CTStringView path, std::string_view bytes) {
    CXError error;
    if (!bCreeRepertoire(sDossierDe(path), error) || !bEcritFichier(path, bytes, error) || !bRendPrive(path, error)) {
        throw Failure(path, error);
    }
}

}  // namespace

StoredSettings::StoredSettings(const Project& project, EPlateforme platform)
    : path_(
          project.Resolve(platform == EPlateforme::Android ? u".vxhost/android.settings" : u".vxhost/java.settings")) {
    saved_ = Read(path_);
    if (platform == EPlateforme::Android) new_initial_ = InitialAndroidSettings(project);
    if (!saved_.empty() && new_initial_ == Read(path_ + kInitialSuffix)) new_initial_.clear();
    stream_ = CVXBuffer(new_initial_.empty() ? saved_ : new_initial_);
}

void StoredSettings::Save() {
    if (stream_.sOctets() != saved_) Write(path_, saved_ = stream_.sOctets());
    if (!new_initial_.empty()) Write(path_ + kInitialSuffix, std::exchange(new_initial_, {}));
}

}  // namespace devhost
