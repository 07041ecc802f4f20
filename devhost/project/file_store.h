// The project's own files. project.json lists them; what the wizard changes is kept beside the export settings, and
// holds until that list is edited.
#pragma once

#include "devhost/project/project.h"
#include "hostapi/project_files.h"

namespace devhost {

class FileStore final : public vxjava::IFichiersProjet {
public:
    // Both throw a Failure. Save writes nothing unless something changed.
    explicit FileStore(const Project& project);
    void Save();

    std::vector<CTString> ListeFichiers() const override;
    void AjouteFichier(CTStringView path) override { Entry(path); }
    bool bEstInclus(CTStringView path) const override;
    void FixeInclusion(CTStringView path, bool included) override { Entry(path).included = included; }
    std::string sLitProprietes(CTStringView path) const override;
    void EcritProprietes(CTStringView path, std::string bytes) override { Entry(path).record = std::move(bytes); }

private:
    struct File {
        CTString path;
        bool included = false;
        std::string record = {};
    };

    const File* Find(CTStringView path) const;
    File& Entry(CTStringView path);
    std::string Encode() const;
    void LoadChanges();

    const Project& project_;
    std::vector<File> files_;
    std::string listed_;  // the encoded files, as project.json gives them
    std::string saved_;   // and as they were when last read or written
};

}  // namespace devhost
