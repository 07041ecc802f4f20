/*
 * Reads zip archives for the module through libzip. ArchiveComponent hands out one shared opener,
 * whose pOuvre turns a path into an Archive that owns the libzip handle; entries are then named
 * and extracted by index. Errors of opening and extracting are reported by null or false together
 * with a reason, not by exceptions of this code.
 */
#include <unistd.h>
#include <zip.h>

#include <algorithm>

#include "devhost/ide/components.h"
#include "platform/file.h"
#include "platform/file_system.h"
#include "platform/system_error.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"

namespace devhost {

using namespace vxjava;

namespace {

// Compares whole path parts, with both kinds of slash treated alike: "a/../b" is refused although
// it would end up inside, while "a..b" passes. An empty name is refused too, which bExtrait relies
// on when it takes the last character.
bool StaysInside(CTStringView entry) {
    const CTString path = sAvecAntislashs(entry);
    return !path.empty() && bEstCheminRelatif(path) && std::ranges::count(Decoupe(path, u"\\"), u"..") == 0;
}

class Archive final : public IArchiveHote {
public:
    // Takes ownership of the handle. zip_discard closes it without writing anything back.
    explicit Archive(zip_t* zip) : zip_(zip, zip_discard) {}

    size_t nGetNombreEntrees() const override { return zip_get_num_entries(zip_.get(), 0); }

    CTString sGetNomEntree(size_t entry) const override {
        // libzip guesses the stored encoding and returns UTF-8. For an index out of range it
        // returns null, which becomes an empty name here.
        const char* name = zip_get_name(zip_.get(), entry, ZIP_FL_ENC_GUESS);
        return name ? sDepuisUtf8(name) : u"";
    }

    bool bExtrait(size_t entry, CTStringView folder, CTString& reason) override {
        const CTString name = sGetNomEntree(entry);
        if (!StaysInside(name)) {
            reason = Formate(u"the entry \"{0}\" lies outside the archive's folder", name);
            return false;
        }
        const CTString path = sJointChemin(folder, name);
        std::string bytes;
        // The entry is read completely before anything is created on disk, so a damaged one leaves
        // no partial file.
        if (!Read(entry, bytes, reason)) return false;

        CXError error;
        // In a zip archive a folder is an entry whose name ends in a separator, such as "docs/".
        // For it, creating the folder is all there is to do.
        const bool is_folder = bEstSeparateur(name.back());
        if (bCreeRepertoire(vxjava::stLieu::HorsProjet(sDossierDe(path)), error) &&
            (is_folder || bEcritFichier(vxjava::stLieu::HorsProjet(path), bytes, error)))
            return true;
        reason = error.sFormate();
        return false;
    }

private:
    // Reads to the end, which is where the library checks the sum, instead of trusting the stated size.
    bool Read(size_t entry, std::string& bytes, CTString& reason) {
        const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(zip_.get(), entry, 0), zip_fclose);
        if (!file) {
            reason = sDepuisUtf8(zip_strerror(zip_.get()));
            return false;
        }
        char block[16384];
        zip_int64_t count = 0;
        while ((count = zip_fread(file.get(), block, sizeof block)) > 0) bytes.append(block, count);
        // A negative count is a read error or a wrong sum, 0 the regular end. On failure the bytes
        // read so far remain in the buffer, and the caller must not use them.
        if (count < 0) reason = sDepuisUtf8(zip_file_strerror(file.get()));
        return count == 0;
    }

    std::unique_ptr<zip_t, void (*)(zip_t*)> zip_;
};

class Archives final : public IComposantArchive {
    std::unique_ptr<IArchiveHote> pOuvre(CTStringView path, CTString& reason) override {
        // Opened as every file is, so that a pipe or a device is refused instead of waited for.
        CFichierSysteme file;
        if (const int refusal = file.nOuvre(sCheminNatif(path), EAcces::Lecture, EDisposition::OuvreExistant)) {
            reason = Formate(u"{0}: {1}", path, sTexteErreurSysteme(refusal));
            return nullptr;
        }
        // The code that is reported if duplicating the descriptor fails, since zip_fdopen is then
        // not called and sets none.
        int code = ZIP_ER_OPEN;
        // On success libzip takes over the descriptor it is given, so it gets a duplicate and the
        // file object keeps its own.
        const int descriptor = dup(file.nDescripteur());
        if (zip_t* zip = descriptor < 0 ? nullptr : zip_fdopen(descriptor, ZIP_RDONLY, &code)) {
            return std::make_unique<Archive>(zip);
        }
        // After a failed zip_fdopen the duplicate still belongs to this function.
        if (descriptor >= 0) close(descriptor);
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        reason = Formate(u"{0}: {1}", path, sDepuisUtf8(zip_error_strerror(&error)));
        zip_error_fini(&error);
        return nullptr;
    }
};

}  // namespace

IComposantArchive& ArchiveComponent() {
    static Archives component;
    return component;
}

}  // namespace devhost
