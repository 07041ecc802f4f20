// The entry points through which the IDE tries the application on a device. tests/e2e has a whole run.
#include <gmock/gmock.h>

#include "devhost/android/device_bench.h"
#include "tests/harness/android_export.h"
#include "tests/harness/printers.h"
#include "tests/harness/window_test.h"

namespace vxjava {
namespace {

using enum EStatutGo;

// Ends with a line break so that the next step can be appended. A script that begins with it must
// go on to answer the question.
constexpr char kNeverExported[] = "expect message \"L'application Android n'a jamais été générée.\"\n";

TEST(TestRun, StartsOnlyFromAWindow) {
    AndroidExport android({{u"collections/Outils.zk", ""}, {u"windows/FEN_Main.json", "{}"}});
    constexpr int kClass = 4;
    // A collection, a name that is not in the project and a window's name with another type are
    // all turned down before any message, so no script is needed.
    EXPECT_EQ(android->eGoElement(nullptr, u"Outils", 0, {}, 0), Impossible);
    EXPECT_EQ(android->eGoElement(nullptr, u"FEN_Other", 258, {}, 0), Impossible);
    EXPECT_EQ(android->eGoElement(nullptr, u"FEN_Main", kClass, {}, 0), Impossible);
    // The same window with type 0 gets as far as the question. Declining it gives Echec, which
    // tells it apart from the refusals above.
    PlayScript(android, std::string(kNeverExported) + "answer \"Ne pas lancer\"",
               [&] { EXPECT_EQ(android->eGoElement(nullptr, u"FEN_Main", 0, {}, 0), Echec); });
}

TEST(TestRun, FailsOnSettingsThatCannotBeRead) {
    AndroidExport android;
    CVXBuffer garbled(std::string("garbled"));
    // The same unreadable buffer gives a different status at each entry point.
    EXPECT_EQ(android->eGoSimulateur(&garbled, 0, {}), Echec);
    EXPECT_EQ(android->eInstalleEtLance(&garbled, {}), Impossible);
}

TEST(TestRun, OffersTheWizardForWhatItCannotBuildOrFind) {
    AndroidExport android({{u"project.json", R"({"name": "Essai", "android": {"sdk": "missing"}})"}});
    CVXBuffer settings = android.Record();
    const std::string leave_wizard = "expect window AssExeAndroid\nsend ESC";

    // Accepting the launch leads to the wizard, since the SDK folder "missing" does not allow a
    // build. Closing the wizard counts as Termine, not as a failure.
    PlayScript(android, std::string(kNeverExported) + "answer Lancer\n" + leave_wizard,
               [&] { EXPECT_EQ(android->eGoMobile(&settings, 0, {}), Termine); });
    EXPECT_EQ(android->Etat().nDrapeaux, 0);

    // Establishes that there is no package, which is what makes the next call show its message and
    // open the wizard.
    EXPECT_FALSE(android->bArchiveExiste(&settings));
    PlayScript(android, "expect message \"Essai.apk' n'existe pas.\"\n" + leave_wizard,
               [&] { EXPECT_EQ(android->eInstalleEtLance(&settings, {}), Termine); });
}

TEST(TestRun, FailsWithItsBuildButIsDoneOnceTheWizardRanIt) {
    AndroidExport android({{u"project.json", R"({"name": "Essai", "android": {"package": "org.example.essai"}})"}});
    // An option that the compilation rejects; its text is then looked for among the errors shown.
    android->ParametresJava().sOptionsCompilation = u"-nonsense";
    CVXBuffer settings = android.Record();
    CTStringArray confirmed;  // as this user typed them
    // The call takes a pointer through which it could change the buffer, so it gets a copy and the
    // runs below keep the settings as recorded.
    CVXBuffer copy = settings;
    ASSERT_TRUE(android->bConfirmeParametres(&copy, confirmed));
    const auto fails = [&] { EXPECT_EQ(android->eGoSimulateur(&settings, 0, {}), Echec); };
    PlayScript(android, "expect window ResultatCreationAndroid\nexpect Saisie_Erreurs contains -nonsense\nclick OK",
               fails);

    // This value brings up the question that the first run did not ask. The settings must be
    // recorded again, because the run is given the buffer.
    android->Parametres().eSignature = EModeSignature::JamaisChoisi;
    settings = android.Record();
    // The first TERMINER starts the export, whose errors appear in the wizard, and the second
    // closes it. The user has then seen the failure, so the run returns Termine while the error
    // object stays filled.
    PlayScript(android, std::string(kNeverExported) + R"(answer Lancer
        click TERMINER
        expect Saisie_Erreurs contains -nonsense
        click TERMINER)",
               [&] { EXPECT_EQ(android->eGoSimulateur(&settings, 0, {}), Termine); });
    EXPECT_FALSE(android->pGetErreur()->bEstVide());
}

// The wizard has closed once its export succeeded: that what the export made could not take the generation folder's
// place is told after it, and fails the test run.
TEST(TestRun, SaysWhatTheExportThatItsWizardRanCouldNotPublish) {
    // A file named Android occupies the place of the generation folder. The package is still made
    // in Exe, and the file must keep its content.
    AndroidExport android({{u"project.json", R"({"name": "Essai", "android": {"package": "org.example.essai"}})"},
                           {u"Android", "a file"}});
    android->Parametres().eSignature = EModeSignature::JamaisChoisi;
    CVXBuffer settings = android.Record();
    PlayScript(android, std::string(kNeverExported) + R"(answer Lancer
        click TERMINER
        expect window ResultatCreationAndroid
        expect Saisie_Erreurs contains "n'est pas un répertoire, mais un lien symbolique ou un fichier"
        click OK)",
               [&] { EXPECT_EQ(android->eGoSimulateur(&settings, 0, {}), Echec); });
    EXPECT_EQ(android.folder().Read(u"Android"), "a file");
    EXPECT_TRUE(android.folder().Has(u"Exe/Essai.apk"));
}

TEST(TestRun, LeavesAPackageThatCanBeInstalledAgain) {
    AndroidExport android({
        {u"project.json", R"({"name": "Essai", "android": {"package": "org.example.essai"}})"},
        {u"devices.json",
         R"({"connected": [{"serial": "emulator-5554", "answers": ["Failure [INSTALL_FAILED_DEXOPT]"]}]})"},
    });
    // The device has one scripted answer, a refusal, so only the first installation fails.
    const devhost::DeviceBench bench(android.ide());
    CVXBuffer settings = android.Record();
    // The one connected device has an emulator's serial, so no phone is found. The package has
    // been built by then, and the installations below use it.
    PlayScript(android, "expect message \"Aucun téléphone Android n'a été détecté.\"",
               [&] { EXPECT_EQ(android->eGoMobile(&settings, 0, {}), Echec); });
    ASSERT_TRUE(android->bArchiveExiste(&settings));

    // The order matters: the third case uses up the refusal, and the fourth installs the same
    // package. OK without a selected device counts as a cancellation.
    const std::pair<std::string, EStatutGo> cases[] = {
        {"select ZR_Device 1\nclick ANNULER", Annule},
        {"click OK", Annule},
        {"select ZR_Device 1\nclick OK\nexpect window ResultatInstallationAndroid\n"
         "expect Saisie_Erreurs contains \"mémoire insuffisante\"\nclick OK",
         Impossible},
        {"select ZR_Device 1\nclick OK", Termine},
    };
    for (const auto& test : cases) {
        PlayScript(android, test.first, [&] { EXPECT_EQ(android->eInstalleEtLance(&settings, {}), test.second); });
    }
    // The two cancelled cases leave no line here.
    EXPECT_EQ(bench.Journal(),
              u"emulator-5554 refused\nemulator-5554 installed org.example.essai\n"
              u"emulator-5554 started org.example.essai/.vxgen.GVXPEssai$VXLanceur\n");
}

TEST(TestRun, TellsWhetherTheProjectHasItsOwnIcon) {
    AndroidExport android({{u"project.json", R"({"name": "Essai", "android": {"icon": {"240": "icon.png"}}})"}});
    CVXBuffer settings = android.Record();
    // One icon, under a single key, is enough; null settings count as having none.
    EXPECT_TRUE(android->bIconeDefinie(&settings));
    EXPECT_FALSE(android->bIconeDefinie(nullptr));
}

}  // namespace
}  // namespace vxjava
