// A temporary project, open in the stand-in IDE, with the module attached. The module is the one linked into the
// test program, so a test may also use its classes directly.
#pragma once

#include <sstream>

#include "devhost/ide/attachment.h"
#include "devhost/ide/ide.h"
#include "tests/harness/temp_folder.h"

namespace vxjava {

// The entry points of the module that is linked in.
const IModule& LinkedModule();

// Confirms an Android SDK folder for the user and a project, as choosing it in the Android wizard does. Without that,
// the stand-in IDE does not build with an SDK that a project names.
void ChooseSdk(CTStringView user_folder, CTStringView project_folder, CTStringView sdk);

class TestIde {
public:
    // Without a project.json among the files, the project is named "Essai". The options' folders are filled in here.
    // A chosen SDK, a folder among the files, is one that the user chose on this machine before the project opened;
    // so are the images outside the project that its windows name, and that the user confirmed for it.
    explicit TestIde(const Files& files = {}, devhost::IdeOptions options = {}, CTStringView chosen_sdk = {},
                     const std::vector<CTString>& confirmed_images = {});

    const TempFolder& folder() const { return folder_; }
    devhost::Ide& ide() { return ide_; }
    IEdModuleTarget& target() { return attachment_.target(); }
    IGenereLangage& Exporter(EPlateforme platform = EPlateforme::Java) { return attachment_.Exporter(platform); }

    // What the IDE has shown so far.
    std::string log() const { return log_.str(); }

private:
    TempFolder folder_;
    TempFolder user_folder_;
    std::ostringstream log_;
    devhost::Ide ide_;
    devhost::Attachment attachment_;
};

}  // namespace vxjava
