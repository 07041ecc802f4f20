// An Android exporter whose run has begun, on a temporary project and the stand-in IDE's own SDK.
#pragma once

#include <filesystem>

#include "android/exporter.h"
#include "support/files/path.h"
#include "support/streams/buffer.h"
#include "tests/harness/test_ide.h"

namespace vxjava {

class AndroidExport : public TestIde {
public:
    // The settings are those of the "android" section of project.json; without one, those of a new project.
    // A chosen SDK is a folder among the files, as TestIde takes it.
    explicit AndroidExport(const Files& files = {}, devhost::Settings ide_settings = {}, CTStringView chosen_sdk = {});

    CExportAndroid& operator*() { return exporter_; }
    CExportAndroid* operator->() { return &exporter_; }

    // Begins another run with a stored record. False when the record is refused.
    bool Load(std::string record);
    // The settings as they are now, for the entry points that take a stream.
    CVXBuffer Record();
    // The whole export without the wizard, on the settings as they are now.
    bool Build() { return exporter_.bGenereAvecCompilation(HFenetre::Aucune); }

    // A path in the folder where the run works, from the project's folder, for folder().Write() and the like.
    // It lies in the user's profile, outside the project.
    CTString InRun(CTStringView relative) {
        const std::filesystem::path run = vxjava::sVersUtf8(exporter_.Repertoires().sGeneration);
        const std::filesystem::path from = vxjava::sVersUtf8(folder().Path());
        return Concatene(vxjava::sDepuisUtf8(run.lexically_relative(from).string()), u"/", relative);
    }

    // The run's errors and warnings, as the user reads them.
    CTString Errors() { return GetTexteErreurs(*exporter_.pGetErreur()); }
    CTString Warnings() { return GetTexteErreurs(*exporter_.pGetAvertissements()); }

private:
    CExportAndroid& exporter_;
    std::shared_ptr<IInfoGeneration> run_;  // the run that the settings began
};

// Stored changes to a manifest as a hostile record holds them: each element claims a block that ends where its first
// child begins, and has all the later elements as children. A reader that goes back to each claimed end meets
// 2^(n-1) elements.
std::string OverlappingManifestEdition(int elements);

}  // namespace vxjava
