/*
 * Gives a test a folder of its own that lives as long as the object, and reads, writes and copies
 * files by paths relative to it. Failures in the file helpers are recorded as test failures and
 * the call still returns, so a test goes on with an empty text or a path to nothing; only a folder
 * that cannot be created throws.
 */
#include "tests/harness/temp_folder.h"

#include "support/files/file_operations.h"
#include "support/files/folder_listing.h"
#include "support/files/path.h"
#include "tests/harness/printers.h"

namespace vxjava {

TempFolder::TempFolder(const Files& files) {
    if (!bCreeRepertoireUnique(u"vxjava-test-", path_)) throw std::runtime_error("no temporary folder");
    path_ = sCheminComplet(path_);
    // Written in order, so when a path is listed twice the later bytes are written last.
    for (const auto& [relative, bytes] : files) Write(relative, bytes);
}

TempFolder::~TempFolder() {
    bSupprimeRepertoire(vxjava::stLieu::HorsProjet(path_));
}

CTString TempFolder::Path(CTStringView relative) const {
    return sCheminComplet(sJointChemin(path_, relative));
}

CTString TempFolder::Write(CTStringView relative, std::string_view bytes) const {
    CTString path = Path(relative);
    CXError error;
    // The parent folders are made first; if that fails, the write is not tried.
    EXPECT_TRUE(bCreeRepertoire(vxjava::stLieu::HorsProjet(sDossierDe(path)), error) &&
                bEcritFichier(vxjava::stLieu::HorsProjet(path), bytes, error))
        << error;
    return path;
}

CTString TempFolder::CopyFrom(CTStringView source_folder, CTStringView relative) const {
    // Folders with these names are left out at any depth, because each subfolder goes through this
    // same function. A plain file of such a name is still copied.
    static const std::set<CTString> kExported = {u"Exe", u"Java", u"Android", u".vxhost"};
    const CTString destination = Path(relative);
    CXError error;
    EXPECT_TRUE(bRepertoireExiste(vxjava::stLieu::HorsProjet(source_folder), error) &&
                bCreeRepertoire(vxjava::stLieu::HorsProjet(destination), error))
        << error;
    for (const stEntreeDossier& entry : ListeDossier(vxjava::stLieu::HorsProjet(source_folder))) {
        if (!entry.bRepertoire) {
            EXPECT_TRUE(bCopieFichier(vxjava::stLieu::HorsProjet(sJointChemin(destination, entry.sNom)),
                                      vxjava::stLieu::HorsProjet(entry.sChemin), error))
                << error;
        } else if (!kExported.contains(entry.sNom)) {
            // The relative path grows with the depth: copying to "a", a subfolder "b" goes to
            // "a/b". An empty path copies straight into the temporary folder.
            CopyFrom(entry.sChemin, relative.empty() ? entry.sNom : sJointChemin(relative, entry.sNom));
        }
    }
    return destination;
}

bool TempFolder::Has(CTStringView relative) const {
    return bCheminExiste(vxjava::stLieu::HorsProjet(Path(relative)));
}

std::string TempFolder::Read(CTStringView relative) const {
    std::string bytes;
    CXError error;
    EXPECT_TRUE(bChargeFichierBinaire(vxjava::stLieu::HorsProjet(Path(relative)), bytes, EGenreFichier::Code, error))
        << error;
    return bytes;
}

CTString TempFolder::ReadText(CTStringView relative) const {
    CTString text;
    CXError error;
    EXPECT_TRUE(bChargeFichierTexte(vxjava::stLieu::HorsProjet(Path(relative)), text, EGenreFichier::Code, error))
        << error;
    return text;
}

}  // namespace vxjava
