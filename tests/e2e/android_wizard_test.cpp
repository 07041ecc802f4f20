// The Android wizard, from a project without any settings to a package that the SDK's tools accept.
#include <gmock/gmock.h>

#include "tests/harness/places.h"
#include "tests/harness/printers.h"
#include "tests/harness/programs.h"
#include "tests/harness/temp_folder.h"

namespace vxjava {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

// Each test works on its own copy of the sample project, because the wizard stores the choices and
// the package in the project's folder and the source tree must stay as it is.
class AndroidWizardCommand : public testing::Test {
protected:
    AndroidWizardCommand() { project_.CopyFrom(InSourceTree(u"tests/e2e/android_wizard")); }

    // KeepSourceFiles is set because ExpectEveryChoice reads a generated Java file after the
    // export has ended.
    Outcome Export(CTStringView script) {
        return Vxhost({u"export", project_.Path(), u"--target", u"android", u"--script", project_.Path(script),
                       u"--set", u"KeepSourceFiles=1", u"--set", u"CompileDebug=1"});
    }

    // The package's path goes between the two lists, as aapt expects an inner file such as
    // AndroidManifest.xml after the package.
    std::string Aapt(CTStringArray before, CTStringArray after = {}) {
        before.push_back(project_.Path(u"Exe/Carnet.apk"));
        before.insert(before.end(), after.begin(), after.end());
        return RunProgram(u"aapt", std::move(before)).output;
    }

    // The same list is checked after the first run and after the last, and only the version code
    // differs between them.
    void ExpectEveryChoice(int version_code) {
        const std::string badging = Aapt({u"dump", u"badging"});
        EXPECT_THAT(badging, HasSubstr("name='org.example.carnet' versionCode='" + std::to_string(version_code) +
                                       "' versionName='2.1'"));
        for (const char* line : {"sdkVersion:'14'", "application-label:'Carnet'", "application-label-en:'Notebook'",
                                 "uses-permission: name='android.permission.VIBRATE'",
                                 "uses-feature: name='android.hardware.sensor.compass'"}) {
            EXPECT_THAT(badging, HasSubstr(line));
        }
        // In this dump of the compiled manifest a true value appears as 0xffffffff.
        EXPECT_THAT(Aapt({u"dump", u"xmltree"}, {u"AndroidManifest.xml"}),
                    ContainsRegex("android:largeHeap.*0xffffffff"));
        EXPECT_THAT(Aapt({u"list"}), HasSubstr("res/raw/refuges"));
        EXPECT_THAT(project_.ReadText(u"Android/Compile/VXSplashScreenGen.java"),
                    HasText(u"creerDegrade_GEN(new int[]{0x80FFFF, 0x80FF}, 49, null)"));
    }

    TempFolder project_;
};

TEST_F(AndroidWizardCommand, ChoicesReachThePackageAndAreThereOnTheNextRun) {
    const Outcome first = Export(u"first.script");
    ASSERT_EQ(first.status, 0) << first;
    ExpectEveryChoice(1);

    // The cancelled run picks another package name before it closes the wizard, and ends with
    // status 1. The last run must still give org.example.carnet and version code 2, so a
    // cancellation neither stores its choices nor uses up a number.
    project_.Write(u"cancel.script", "set SAI_Package org.example.other\nclick SUIVANT\nclick FERME");
    EXPECT_EQ(Export(u"cancel.script").status, 1);

    const Outcome again = Export(u"again.script");
    ASSERT_EQ(again.status, 0) << again;
    ExpectEveryChoice(2);
}

// Finish on the first page exports, then shows the devices to install on, as the installation is ticked at first: a
// script that ends there has its package, and is told nothing of a cancellation.
TEST_F(AndroidWizardCommand, AScriptThatEndsAtTheDevicesAfterTheExportCallsNothingCancelled) {
    project_.Write(u"finish.script", "click TERMINER\n");
    const Outcome ended = Export(u"finish.script");
    // A window still open when the script runs out is closed, but the export has already
    // succeeded, so the status is 0 and not the 1 of a cancelled wizard.
    EXPECT_EQ(ended.status, 0) << ended;
    EXPECT_TRUE(project_.Has(u"Exe/Carnet.apk"));
    EXPECT_THAT(ended.output,
                testing::EndsWith("\nThe script has ended: window \"AssExeAndroid\" is closed with Escape.\n"));
    EXPECT_THAT(ended.output, testing::Not(HasSubstr("cancel")));
}

}  // namespace
}  // namespace vxjava
