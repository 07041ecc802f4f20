// "vxhost run": from the project to an application started on a stand-in device.
#include <gmock/gmock.h>

#include "tests/harness/places.h"
#include "tests/harness/printers.h"
#include "tests/harness/programs.h"
#include "tests/harness/temp_folder.h"

namespace vxjava {
namespace {

// The example is copied into a folder of its own, so the journal read at the end holds what this
// run did and nothing else.
TEST(Run, StartsTheMobileExampleOnAVirtualDeviceThatWasStopped) {
    const TempFolder project;
    project.CopyFrom(InSourceTree(u"examples/mobile"));
    const Outcome run = Vxhost({u"run", project.Path(), u"--script", project.Path(u"run.script")});
    ASSERT_EQ(run.status, 0) << run;
    // The whole journal is compared, so an extra step, a missing one or a change of order fails
    // the test.
    EXPECT_EQ(project.Read(u".vxhost/devices/journal"),
              "emulator-5554 runs Tablette -no-boot-anim -partition-size 128 -scale 96dpi\n"
              "emulator-5554 installed org.example.compteur\n"
              "emulator-5554 started org.example.compteur/.vxgen.GVXPCompteur$VXLanceur\n");
}

// One device is connected, and the script's first step already expects the result window: no step
// answers a question about which device to use.
TEST(Run, TakesTheOnlyDeviceWithoutAQuestionAndFailsWhenItRefuses) {
    const TempFolder project(Files{
        {u"project.json", R"({"name": "Essai", "android": {}})"},
        {u"devices.json", R"({"connected": [{"serial": "old", "level": 8}]})"},
    });
    const CTString script = project.Write(u"run.script", R"(
        expect window ResultatInstallationAndroid
        expect Saisie_Erreurs contains "le SDK de l'appareil mobile est plus ancien"
        click OK)");
    const Outcome run = Vxhost({u"run", project.Path(), u"--script", script});
    EXPECT_EQ(run.status, 2);
    // Status 2 alone does not tell one failure from another, so the output must also hold no
    // message that starts from the script's name.
    EXPECT_THAT(run.output, testing::Not(testing::HasSubstr("run.script:"))) << run;
}

}  // namespace
}  // namespace vxjava
