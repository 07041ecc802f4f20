/*
 * Chooses the bytes that an exporter's settings stream starts from, and writes them back once they
 * have changed. Beside the settings lies a second file with the suffix .initial, which records the
 * initial settings last taken over; comparing it with the project's present ones tells whether
 * those changed.
 */
#include "devhost/project/stored_settings.h"

#include "devhost/android/initial_settings.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"

namespace devhost {

using namespace vxjava;

namespace {

constexpr char16_t kInitialSuffix[] = u".initial";

std::string Read(const Project& project, CTStringView path) {
    // Stays empty for a file that does not exist; one that is there but cannot be read throws.
    std::string bytes;
    if (CXError error; bCheminOccupe(project.Place(path)) &&
                       !bChargeFichierBinaire(project.Place(path), bytes, EGenreFichier::Parametres, error))
        throw Failure(path, error);
    return bytes;
}

void Write(const Project& project, CTStringView path, std::string_view bytes) {
    CXError error;
    const CTString folder = sDossierDe(path);
    if (!bCreeRepertoire(project.Place(folder), error) || !bEcritFichier(project.Place(path), bytes, error) ||
        !bRendPrive(project.Place(path), error)) {
        throw Failure(path, error);
    }
}

}  // namespace

StoredSettings::StoredSettings(const Project& project, EPlateforme platform)
    : project_(project),
      path_(
          project.Resolve(platform == EPlateforme::Android ? u".vxhost/android.settings" : u".vxhost/java.settings")) {
    saved_ = Read(project_, path_);
    if (platform == EPlateforme::Android) new_initial_ = InitialAndroidSettings(project);
    // Without stored settings the initial ones are used even if the record matches.
    if (!saved_.empty() && new_initial_ == Read(project_, path_ + kInitialSuffix)) new_initial_.clear();
    stream_ = CVXBuffer(new_initial_.empty() ? saved_ : new_initial_);
}

void StoredSettings::Save() {
    if (stream_.sOctets() != saved_) Write(project_, path_, saved_ = stream_.sOctets());
    // Emptied as it is written, so a second Save leaves the record alone.
    if (!new_initial_.empty()) Write(project_, path_ + kInitialSuffix, std::exchange(new_initial_, {}));
}

}  // namespace devhost
