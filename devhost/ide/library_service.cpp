/*
 * Gives access to the files of a folder outside the project by name. Opening a path checks that
 * the folder exists and lists it once; lookups then search that list and load the file's bytes
 * from disk.
 */
#include "devhost/ide/components.h"
#include "support/files/file_operations.h"
#include "support/files/folder_listing.h"

namespace devhost {

using namespace vxjava;

namespace {

class Library final : public IBibliothequeHote {
public:
    explicit Library(CTStringView folder)
        : files_(ListeDossier(vxjava::stLieu::HorsProjet(folder), u"*", EGenreEntrees::Fichiers)) {}

    std::optional<std::string> LitElement(CTStringView name) const override {
        // A match that cannot be loaded does not end the search: the next file whose name is equal
        // but for case is tried, and nullopt means that none could be read.
        for (const stEntreeDossier& file : files_) {
            std::string bytes;
            if (bEgalSansCasse(file.sNom, name) &&
                bChargeFichierBinaire(vxjava::stLieu::HorsProjet(file.sChemin), bytes, EGenreFichier::Ordinaire))
                return bytes;
        }
        return std::nullopt;
    }

private:
    // Taken once at construction, so a file added to the folder later is not found.
    std::vector<stEntreeDossier> files_;
};

class Libraries final : public IServiceBibliotheques {
    std::unique_ptr<IBibliothequeHote> pOuvre(CTStringView path, CXError& error) override {
        if (bRepertoireExiste(vxjava::stLieu::HorsProjet(path))) return std::make_unique<Library>(path);
        error.FixeErreur(EErreur::FichierInexistant, vxjava::CValeurAffichee::Texte(path));
        return nullptr;
    }
};

}  // namespace

IServiceBibliotheques& LibraryService() {
    static Libraries service;
    return service;
}

}  // namespace devhost
