/*
 * Opens a test's project in two stages: the constructor writes the files and fills in what the
 * project needs, then builds the IDE on the finished folders and attaches the linked module to it.
 */
#include "tests/harness/test_ide.h"

#include <gtest/gtest.h>

#include "tests/harness/printers.h"

namespace vxjava {
namespace {

class Linked final : public IModule {
    void* pAdresseExport(const char* name) const override {
        static const std::map<std::string_view, void*> kExports = {
            {"InitCmd", reinterpret_cast<void*>(&InitCmd)},
            {"nGetVersionCmd", reinterpret_cast<void*>(&nGetVersionCmd)},
            {"Execution", reinterpret_cast<void*>(&Execution)},
            {"bInitZKConvFromVM", reinterpret_cast<void*>(&bInitZKConvFromVM)},
            {"bInitZKCalcFromVM", reinterpret_cast<void*>(&bInitZKCalcFromVM)},
        };
        // An unknown name makes at() throw std::out_of_range instead of giving a null pointer.
        return kExports.at(name);
    }
};

// Runs while ide_ is being initialised, so folder_ and user_folder_ must stay declared before ide_
// in TestIde: members are built in the order of their declaration. A project.json of the test's
// own is kept.
devhost::IdeOptions Prepare(devhost::IdeOptions options, const TempFolder& project, const TempFolder& user,
                            CTStringView chosen_sdk, const std::vector<CTString>& confirmed_images) {
    if (!project.Has(u"project.json")) project.Write(u"project.json", R"({"name": "Essai"})");
    if (!chosen_sdk.empty()) ChooseSdk(user.Path(), project.Path(), project.Path(chosen_sdk));
    devhost::ReceivedValues received(project.Path(), user.Path());
    for (const CTString& image : confirmed_images) {
        CXError error;
        // EXPECT, because the ASSERT macros return without a value and this function has to return
        // the options.
        EXPECT_TRUE(received.Confirm(politique::kFichiersElement, image, error)) << error;
    }
    options.project_folder = project.Path();
    options.user_folder = user.Path();
    return options;
}

}  // namespace

const IModule& LinkedModule() {
    static const Linked module;
    return module;
}

void ChooseSdk(CTStringView user_folder, CTStringView project_folder, CTStringView sdk) {
    CXError error;
    ASSERT_TRUE(devhost::ReceivedValues(project_folder, user_folder).Confirm(politique::kSdk, sdk, error)) << error;
}

TestIde::TestIde(const Files& files, devhost::IdeOptions options, CTStringView chosen_sdk,
                 const std::vector<CTString>& confirmed_images)
    : folder_(files),
      ide_(Prepare(std::move(options), folder_, user_folder_, chosen_sdk, confirmed_images), log_),
      attachment_(LinkedModule(), ide_) {}

}  // namespace vxjava
