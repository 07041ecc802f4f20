#include "devhost/project/stored_settings.h"

#include "support/files/file_operations.h"
#include "support/files/path.h"

namespace devhost {

using namespace vxjava;

StoredSettings::StoredSettings(const Project& project, EPlateforme platform)
    : path_(
          project.Resolve(platform == EPlateforme::Android ? u".vxhost/android.settings" : u".vxhost/java.settings")) {
    CXError error;
    if (bCheminExiste(path_) && !bChargeFichierBinaire(path_, saved_, error)) throw Failure(path_, error);
    stream_ = CVXBuffer(saved_);
}

void StoredSettings::Save() {
    if (stream_.sOctets() == saved_) return;
    CXError error;
    if (!bCreeRepertoire(sDossierDe(path_), error) || !bEcritFichier(path_, stream_.sOctets(), error) ||
        !bRendPrive(path_, error)) {
        throw Failure(path_, error);
    }
    saved_ = stream_.sOctets();
}

}  // namespace devhost
