/*
 * Keeps the list of project files that the wizard works on, with an inclusion flag and an opaque
 * record for each. The constructor builds the list from the description, replaces it with the
 * stored changes if these were made from the same list, then sets aside the files that the run may
 * not use. Queries go through Visible, which hides those files, while changes go through Entry,
 * which creates what is missing. Encode gives the bytes that serve both for storage and for
 * detecting changes.
 */
#include "devhost/project/file_store.h"

#include <algorithm>

#include "support/files/file_operations.h"
#include "support/files/path.h"
#include "support/streams/buffer.h"

namespace devhost {

using namespace vxjava;

namespace {

constexpr CTStringView kChangesFile = u".vxhost/android.files";

// What the Android wizard would have stored for a file.
std::string RecordOf(const Json& file) {
    const CTString device = file.Text("device");
    CVXBuffer record;
    record.EcritEntete(1, 1);
    const size_t block = record.nDebutBloc();
    record.EcritU32(!device.empty()).EcritTexteUtf8(file.Text("type")).EcritTexteUtf8(device);
    record.FinBloc(block);
    return record.sOctets();
}

void WriteCounted(CVXBuffer& stream, std::string_view bytes) {
    stream.EcritU32(static_cast<uint32_t>(bytes.size())).EcritOctets(bytes);
}

std::string ReadCounted(CVXBuffer& stream) {
    return std::string(stream.sLitOctets(stream.nLitU32()));
}

}  // namespace

FileStore::FileStore(const Project& project, ReceivedValues& received) : project_(project), received_(received) {
    if (const auto android = project.description().Find("android")) {
        for (const Json& file : android->Items("files")) {
            file.AllowOnly({"path", "type", "device"});
            // A path listed twice shares one entry, and its last description wins.
            File& entry = Entry(project.Resolve(file["path"].Text()));
            entry.included = true;
            entry.record = RecordOf(file);
        }
    }
    // Encoded before the changes are loaded, because LoadChanges compares this text with the one
    // they were saved against.
    listed_ = Encode();
    const bool changed = LoadChanges();
    saved_ = Encode();
    SetAsideReceived(changed ? kChangesFile : u"android.files");
}

// The stored file holds the encoded list that the changes started from, then a count and the
// changed files. If that list differs from the present one, the changes are ignored and
// project.json wins.
bool FileStore::LoadChanges() {
    const CTString path = project_.Resolve(kChangesFile);
    if (!bCheminOccupe(project_.Place(path))) return false;
    std::string bytes;
    if (CXError error; !bChargeFichierBinaire(project_.Place(path), bytes, EGenreFichier::Parametres, error))
        throw Failure(path, error);

    CVXBuffer stream(std::move(bytes));
    const bool is_current = ReadCounted(stream) == listed_;
    std::vector<File> files;
    // Testing the stream at each turn stops the loop when the data runs out, whatever the count
    // claims.
    for (uint32_t count = stream.nLitU32(); count > 0 && stream.bValide(); --count) {
        files.push_back({project_.Resolve(stream.sLitChaine()), stream.nLitU8() != 0, ReadCounted(stream)});
    }
    if (!stream.bValide()) throw Failure(path + u": this file is damaged");
    // Replaced only once the whole stream has been read, so damage is reported even when the
    // changes are out of date.
    if (is_current) files_ = std::move(files);
    return is_current;
}

// A file that is not there packs nothing, and one that is not included is not packed.
void FileStore::SetAsideReceived(CTStringView origin) {
    for (File& file : files_) {
        // A file that is not included is not submitted to the policy, and so does not appear in
        // the warning.
        file.set_aside = file.included && !received_.Uses(politique::kFichiersProjet, origin, file.path);
    }
}

void FileStore::Choose(File& file) {
    file.set_aside = false;
    received_.Confirm(politique::kFichiersProjet, file.path);
}

void FileStore::FixeInclusion(CTStringView path, bool included) {
    File& file = Entry(path);
    file.included = included;
    // Only including a file counts as choosing it; excluding one leaves both its set-aside state
    // and the user's confirmations as they are.
    if (included) Choose(file);
}

// Paths are relative, so that the project can be moved.
std::string FileStore::Encode() const {
    CVXBuffer stream;
    stream.EcritU32(static_cast<uint32_t>(files_.size()));
    for (const File& file : files_) {
        CTString relative;
        // A path that cannot be made relative to the project's folder is kept whole. The set-aside
        // state is not written, since it is decided again at each run.
        stream.EcritChaine(bCheminRelatif(project_.folder(), file.path, relative) ? sAvecAntislashs(relative)
                                                                                  : file.path);
        WriteCounted(stream.EcritU8(file.included), file.record);
    }
    return stream.sOctets();
}

void FileStore::Save() {
    std::string current = Encode();
    // Changes that were undone before saving encode to the same bytes, so nothing is written for
    // them.
    if (current == saved_) return;
    CVXBuffer stream;
    // The order must match LoadChanges: the counted list first, then the encoded files.
    WriteCounted(stream, listed_);
    stream.EcritOctets(current);

    const CTString path = project_.Resolve(kChangesFile);
    const CTString folder = sDossierDe(path);
    if (CXError error; !bCreeRepertoire(project_.Place(folder), error) ||
                       !bEcritFichier(project_.Place(path), stream.sOctets(), error)) {
        throw Failure(path, error);
    }
    // Updated only after the write succeeded, so a later Save tries again after a failure.
    saved_ = std::move(current);
}

std::vector<CTString> FileStore::ListeFichiers() const {
    std::vector<CTString> paths;
    paths.reserve(files_.size());
    for (const File& file : files_) {
        if (!file.set_aside) paths.push_back(file.path);
    }
    return paths;
}

bool FileStore::bEstInclus(CTStringView path) const {
    const File* file = Visible(path);
    return file && file->included;
}

std::string FileStore::sLitProprietes(CTStringView path) const {
    const File* file = Visible(path);
    return file ? file->record : std::string();
}

const FileStore::File* FileStore::Find(CTStringView path) const {
    // Resolving first lets a relative path and its full form reach the same entry.
    const auto file = std::ranges::find(files_, project_.Resolve(path), &File::path);
    return file == files_.end() ? nullptr : &*file;
}

const FileStore::File* FileStore::Visible(CTStringView path) const {
    const File* file = Find(path);
    return file && !file->set_aside ? file : nullptr;
}

// Returns an entry even if it is set aside, and adds one that is not included if there is none.
// The reference holds only until the next addition, which may move the vector.
FileStore::File& FileStore::Entry(CTStringView path) {
    const File* file = Find(path);
    // Find gives a pointer to const; its distance from the start is the index of the entry that
    // can be changed.
    return file ? files_[file - files_.data()] : files_.emplace_back(project_.Resolve(path));
}

}  // namespace devhost
