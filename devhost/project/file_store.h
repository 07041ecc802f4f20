// The project's own files. project.json lists them; what the wizard changes is kept beside the export settings, and
// holds until that list is edited. A file that lies outside the project, by its path or through a link, is a
// restricted value (received_values.h): set aside, it is hidden from the module for the run, and stays listed.
#pragma once

#include "devhost/project/project.h"
#include "devhost/project/received_values.h"
#include "hostapi/project_files.h"

namespace devhost {

class FileStore final : public vxjava::IFichiersProjet {
public:
    // Both throw a Failure. Save writes nothing unless something changed. The values must outlive the store.
    FileStore(const Project& project, ReceivedValues& received);
    void Save();

    std::vector<CTString> ListeFichiers() const override;
    // What the wizard adds or includes is the user's choice on this machine.
    void AjouteFichier(CTStringView path) override { Choose(Entry(path)); }
    bool bEstInclus(CTStringView path) const override;
    void FixeInclusion(CTStringView path, bool included) override;
    std::string sLitProprietes(CTStringView path) const override;
    void EcritProprietes(CTStringView path, std::string bytes) override { Entry(path).record = std::move(bytes); }

private:
    struct File {
        CTString path;
        bool included = false;
        std::string record = {};
        bool set_aside = false;
    };

    const File* Find(CTStringView path) const;
    const File* Visible(CTStringView path) const;
    void SetAsideReceived(CTStringView origin);
    void Choose(File& file);
    File& Entry(CTStringView path);
    std::string Encode() const;
    bool LoadChanges();  // whether the wizard's changes hold

    const Project& project_;
    ReceivedValues& received_;
    std::vector<File> files_;
    std::string listed_;  // the encoded files, as project.json gives them
    std::string saved_;   // and as they were when last read or written
};

}  // namespace devhost
