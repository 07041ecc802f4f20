// The commands that devices are sent, and the retries and time-outs around them, on a scripted system.
#include <gmock/gmock.h>

#include "android/devices/adb.h"
#include "android/devices/emulator.h"
#include "android/devices/installation.h"
#include "android/devices/virtual_devices.h"
#include "hostapi/device_description.h"
#include "tests/harness/android_export.h"
#include "tests/harness/printers.h"
#include "tests/harness/scripted_system.h"
#include "tests/harness/window_test.h"

namespace vxjava {
namespace {

using namespace std::chrono_literals;
using enum EIssueInstallation;
using testing::ElementsAre;

// An installation answered with this is tried again, because the text, and not the exit status,
// tells that the device is busy.
const ScriptedChild kBusy{"Error: Could not access the Package Manager.  Is the system running?\r\n"};
// Never ends by itself, so a caller that waits for it can go on only through its own time-out.
const ScriptedChild kHung{.duration = ScriptedChild::kForever};

class DeviceCommands : public testing::Test {
protected:
    DeviceCommands() {
        // Runs at each launch. The map is walked in key order, so a command that holds two
        // scripted words takes its child from the first of them that still has one.
        launcher_.answer = [this](const CCommande& command) {
            for (auto& [word, children] : answers_) {
                // A used-up queue stays in the map and must be passed over: front() on an empty
                // deque is undefined, and the command may still match a later word.
                if (children.empty() || !std::ranges::count(command.tabArguments, word)) continue;
                // Copied, since pop_front() destroys the element that front() refers to.
                const ScriptedChild child = children.front();
                children.pop_front();
                return child;
            }
            return ScriptedChild();
        };
    }

    // The arguments, between bars, of each command that has this one.
    CTStringArray Sent(CTStringView word) const {
        CTStringArray lines;
        for (const auto& launch : launcher_.launches) {
            const CTStringArray& arguments = launch.command.tabArguments;
            // Whole arguments are compared, so "install" does not count "uninstall", nor does
            // "start" count "start-server".
            if (std::ranges::count(arguments, word)) lines.push_back(sJoint(arguments, u"|"));
        }
        return lines;
    }

    // Installs on "my phone" while the script stands in for the user, and returns the outcome. The
    // default argument is evaluated where Install is called, so caller gives the line of the test
    // and not this one.
    EIssueInstallation Install(std::string_view script, std::source_location caller = std::source_location::current()) {
        EIssueInstallation issue{};
        const auto install = [&] { issue = eInstalleEtLanceApplication(*export_, u"my phone", {}); };
        PlayScript(export_, script, install, caller);
        return issue;
    }

    AndroidExport export_;
    ScriptedClock clock_;
    ScriptedLauncher launcher_;
    // What the next commands with that argument do. Any other ends at once, in silence.
    std::map<CTString, std::deque<ScriptedChild>> answers_;
};

TEST_F(DeviceCommands, InstallsThenStartsTheLauncher) {
    answers_[u"start-server"] = {kHung};
    ASSERT_EQ(Install(""), Demarree);

    // The server's command names no device and is therefore not in this list. The raw string holds
    // a real backslash before the dollar: the device's shell would otherwise expand $VXLanceur as
    // a variable and lose the class name.
    EXPECT_THAT(Sent(u"-s"),
                ElementsAre(u"-s|my phone|wait-for-device",
                            u"-s|my phone|install|-r|" + export_.folder().Path(u"Exe/Essai.apk"),
                            uR"(-s|my phone|wait-for-device|shell|am|start|-a|android.intent.action.MAIN|-n|)"
                            uR"(com.masociete.essai/.vxgen.GVXPEssai\$VXLanceur)"));
    const auto& server = launcher_.launches.front();
    EXPECT_TRUE(server.command.bDetachee && !server.terminated);
    // The server that never ends costs one second of this. In the time-out test below it ends at
    // once, and the whole run stays under 231 s for limits of 180 s and 50 s.
    EXPECT_EQ(clock_.elapsed, 1200ms);

    const CAdb adb(*export_);
    // Without a device name the mode chooses the adb option, -e for the emulator and -d for the
    // device on USB. With neither, adb is left to choose.
    EXPECT_THAT(adb.CommandePour({}, EModeGo::Simulateur).tabArguments, ElementsAre(u"-e"));
    EXPECT_THAT(adb.CommandePour({}, EModeGo::Mobile).tabArguments, ElementsAre(u"-d"));
    EXPECT_THAT(adb.CommandePour({}).tabArguments, ElementsAre());
}

TEST_F(DeviceCommands, ABusyDeviceIsRetriedFiveTimesBeforeEachQuestion) {
    // More children than the test uses up, so that the device stays busy throughout. Once the
    // queue was empty, the next installation would succeed.
    answers_[u"install"].assign(20, kBusy);
    EXPECT_EQ(Install(R"(expect message "Le périphérique n'est pas prêt."
                         answer yes
                         answer no)"),
              Annulee);
    // Two rounds, one before each question, of one attempt and five retries: 2 * 6 = 12
    // installations. Only the retries are preceded by a pause, hence 10 pauses of 500 ms on top of
    // the 200 ms spent elsewhere.
    EXPECT_EQ(Sent(u"install").size(), 12);
    EXPECT_EQ(clock_.elapsed, 200ms + 10 * 500ms);
    EXPECT_THAT(Sent(u"shell"), ElementsAre());
    // Giving up at the question is the user's choice and leaves no error behind.
    EXPECT_EQ(export_.Errors(), u"");
}

TEST_F(DeviceCommands, AVersionInTheWayIsUninstalledWhenTheUserAgrees) {
    const std::pair<std::string, std::string> cases[] = {
        {"INSTALL_PARSE_FAILED_INCONSISTENT_CERTIFICATES", "une signature différente"},
        {"INSTALL_PARSE_FAILED_NO_CERTIFICATES", "une signature différente"},
        {"INSTALL_FAILED_UPDATE_INCOMPATIBLE", "une signature différente"},
        {"INSTALL_FAILED_VERSION_DOWNGRADE", "un numéro de version supérieur"},
    };
    for (const auto& [failure, cause] : cases) {
        // Sent() reads all launches since the last clear, and the counts below are for one case.
        launcher_.launches.clear();
        // One refusal for each of the two calls below. The installation that follows the uninstall
        // finds the queue empty and succeeds, which makes 1 + 2 = 3 installations and a single
        // uninstall.
        answers_[u"install"].assign(2, {"Failure [" + failure + "]"});
        const std::string question =
            "expect message \"'com.masociete.essai' est déjà présente sur le périphérique avec " + cause + "\"\n";
        EXPECT_EQ(Install(question + "answer no"), Annulee);
        EXPECT_EQ(Install(question + "answer yes"), Demarree);
        EXPECT_THAT(Sent(u"uninstall"), ElementsAre(u"-s|my phone|shell|pm|uninstall|com.masociete.essai"));
        EXPECT_EQ(Sent(u"install").size(), 3);
    }
}

TEST_F(DeviceCommands, EachFailureOfAnInstallationIsExplained) {
    const std::pair<ScriptedChild, CTStringView> cases[] = {
        {{"Failure [INSTALL_FAILED_OLDER_SDK]"}, u"le SDK de l'appareil mobile est plus ancien"},
        {{"Failure [INSTALL_FAILED_DEXOPT]"}, u"pendant la phase de vérification et d'optimisation"},
        {{"Failure [INSTALL_FAILED_MEDIA_UNAVAILABLE]"}, u"(SDCARD) n'est pas disponible"},
        {{"Failure [SOMETHING_NEW]"}, u"Failure [SOMETHING_NEW]"},
        {{"cannot stat", 1}, u"cannot stat"},
        {{.launch_error = EACCES}, u"Permission denied"},
    };
    for (const auto& [child, explanation] : cases) {
        // Errors accumulate in the export, so without this an explanation from an earlier case
        // could satisfy a later one.
        export_->Erreurs().Reinitialise();
        answers_[u"install"] = {child};
        EXPECT_EQ(Install(""), Echec);
        // The known codes get a sentence of their own, and anything else is quoted as it came,
        // from the tool or from the system. The command is shown in both cases.
        EXPECT_THAT(export_.Errors(), testing::AllOf(HasText(explanation), HasText(u"install -r")));
    }
    EXPECT_THAT(Sent(u"start"), ElementsAre());
}

TEST_F(DeviceCommands, AnAdbThatFailsBeforeOrAfterTheInstallationIsNoSuccess) {
    for (const CTString step : {u"wait-for-device", u"start"}) {
        export_->Erreurs().Reinitialise();
        answers_[step] = {{"error: closed", 1}};
        EXPECT_EQ(Install(""), Echec);
        EXPECT_THAT(export_.Errors(), HasText(u"error: closed"));
    }
    // The first failure comes before the installation and prevents it. The second comes after it,
    // so one installation is sent in all.
    EXPECT_EQ(Sent(u"install").size(), 1);
}

TEST_F(DeviceCommands, ATimeOutIsToldAndFailsOnlyTheWaitForTheDevice) {
    answers_ = {{u"install", {kHung}}, {u"start", {kHung}}};
    const std::string told = "expect message \"Le processus 'adb.exe' a été arrêté\"\n";
    // An installation that is stopped is told to the user but is not taken as a failure: the
    // application is still started, and when that is stopped too the result remains Demarree.
    EXPECT_EQ(Install(told + told), Demarree);
    // Rounded down to whole seconds, which leaves out the short waits around the two limits.
    EXPECT_EQ(std::chrono::floor<std::chrono::seconds>(clock_.elapsed), 180s + 50s);

    answers_ = {{u"wait-for-device", {kHung}}};
    EXPECT_EQ(Install(told), Echec);
    // The launches of both calls are counted: two children stopped in the first and one in the
    // second, where nothing is installed after the failed wait.
    EXPECT_EQ(std::ranges::count(launcher_.launches, true, &ScriptedLauncher::Launch::terminated), 3);
}

TEST_F(DeviceCommands, OnlyANewEmulatorIsTakenForTheOneJustStarted) {
    const std::string before = "emulator-5554\tdevice\n";
    // Three successive listings. The first, read before the launch, is what the others are
    // compared with. The second adds a phone, which is no emulator, and the third an emulator that
    // counts even while it is offline.
    answers_[u"devices"] = {
        {before}, {before + "PHONE\tdevice\n"}, {before + "PHONE\tdevice\nemulator-5556\toffline\n"}};
    PlayScript(export_, R"(set SAI_LigneCMD "-sdcard \"my card.img\" ; reboot"
                           click OK)",
               [&] { EXPECT_EQ(LanceEmulateur(*export_, u"a b", {}), u"emulator-5556"); });

    // The quotes group "my card.img" into one argument and are then dropped. The semicolon has no
    // special meaning and is passed on like any other word.
    EXPECT_THAT(Sent(u"-avd"), ElementsAre(u"-avd|a b|-sdcard|my card.img|;|reboot"));
    EXPECT_TRUE(launcher_.launches.at(2).command.bDetachee);
}

TEST_F(DeviceCommands, AnEmulatorThatDoesNotComeUpIsReported) {
    const auto fails = [&] { EXPECT_EQ(LanceEmulateur(*export_, u"Tab", {}), std::nullopt); };
    PlayScript(export_, "click ANNULER", fails);
    // The dialogue comes before any command, so a cancelled launch has not even asked adb for its
    // devices.
    EXPECT_TRUE(launcher_.launches.empty());

    PlayScript(export_, "click OK\nexpect message \"L'émulateur 'Tab' n'a pas été détecté\"", fails);
    // One listing before the launch and 50 after it, until the wait is given up.
    EXPECT_EQ(Sent(u"devices").size(), 1 + 50);

    // The launch's own error, alone.
    answers_[u"-avd"] = {{.launch_error = ENOENT}};
    PlayScript(export_, "click OK\nexpect message \"No such file or directory\"", fails);
    EXPECT_EQ(export_.ide().Dialogues().script().messages().back(),
              "Message d'erreur système :\r\nNo such file or directory");
}

TEST_F(DeviceCommands, TheManagerGetsValidNamesOnlyAndIsJudgedByWhatItSays) {
    CXError error;
    // The slash is what rules out the last name, since dots, hyphens, underscores, digits and
    // accented letters are accepted below.
    for (const CTString name : {u"", u"a b", u"a$b", u"../a"}) {
        EXPECT_TRUE(!bCreeAVD(*export_, {.sNom = name}, error) && error.bEst(EErreur::NomEmulateurInvalide));
        EXPECT_TRUE(!bSupprimeAVD(*export_, name, error) && error.bEst(EErreur::NomEmulateurInvalide));
    }
    EXPECT_TRUE(launcher_.launches.empty());

    // Both children end with the default status, so the failure is known from the text "Error:"
    // alone. The first is used by the creation and the second by the deletion.
    answers_[u"avd"] = {{"Error: no room"}, {"Error: it runs"}};
    EXPECT_FALSE(bCreeAVD(*export_, {2, u"Été_1.a-b", u"GALAXY Tab", {}, 64}, error));
    EXPECT_TRUE(error.bEst(EErreur::EchecCreationEmulateur));
    EXPECT_EQ(error.sGetMessageSysteme(), u"Error: no room");
    EXPECT_TRUE(Sent(u"create").at(0).ends_with(u"create|avd|-n|Été_1.a-b|-t|2|--force|-s|GALAXY Tab|-c|64M"));
    // Answers in advance the question about a hardware profile, for which the tool would otherwise
    // wait.
    EXPECT_EQ(launcher_.launches.back().input, "no\r\n");
    EXPECT_TRUE(!bSupprimeAVD(*export_, u"a", error) && error.bEst(EErreur::EchecSuppressionEmulateur));
    // A manager that cannot be started says why, and no more.
    answers_[u"delete"] = {{.launch_error = EACCES}};
    // Clears the code left by the deletion above, so that the 0 below comes from this call. The
    // "avd" queue is used up by now, which lets the command reach the "delete" one.
    error.Reinitialise();
    EXPECT_FALSE(bSupprimeAVD(*export_, u"a", error));
    EXPECT_EQ(error.nGetCode(), 0u);
    EXPECT_EQ(error.nGetCodeSysteme(), EACCES);

    export_->Reglages().delaiOutils = 60s;
    clock_.elapsed = 0ms;
    answers_[u"avd"] = {{"Do you wish to create a custom hardware profile [no]", 0, ScriptedChild::kForever}};
    EXPECT_FALSE(bCreeAVD(*export_, {.sNom = u"Tab"}, error));
    EXPECT_TRUE(error.bEst(EErreur::EchecCreationEmulateur));
    EXPECT_TRUE(launcher_.launches.back().terminated);
    // The time-out is acted on 100 ms after the 60 s. What the tool had printed by then is kept,
    // and the explanation follows on a new line.
    EXPECT_EQ(clock_.elapsed, 60100ms);
    EXPECT_THAT(sVersUtf8(error.sGetMessageSysteme()),
                testing::EndsWith("[no]\r\nL'outil android a été arrêté : il ne s'était pas terminé au bout de 60 s."));
}

// Plays the IDE: supplies the SDK folder that the test sets and keeps the last description it
// receives.
struct Description : IDescriptionPeripherique {
    CTString sGetRepertoireSDK() const override { return sdk; }
    void Decrit(const stDescriptionAppareil& described) override { device = described; }

    CTString sdk;
    stDescriptionAppareil device;
};

TEST_F(DeviceCommands, TheFirstRealDeviceIsDescribedToTheIde) {
    Description description;
    const auto refuses = [&](EErreur expected) {
        CXError error;
        return !export_->bDecritPeripherique(description, {}, &error) && error.bEst(expected);
    };
    // The checks run in this order, and each one is reached only when the one before it passes: a
    // folder is given, it exists, a device is listed.
    EXPECT_TRUE(refuses(EErreur::RepertoireSdkRequis));
    description.sdk = export_.folder().Path(u"missing");
    EXPECT_TRUE(refuses(EErreur::RepertoireSdkInexistant));
    description.sdk = export_->Sdk().sRepertoire();
    EXPECT_TRUE(refuses(EErreur::AucunAppareil));

    // One listing for each of the three calls below. The emulator and the offline A are passed
    // over, and B is taken before C.
    answers_[u"devices"].assign(3, {"emulator-5554\tdevice\nA\toffline\nB\tdevice\nC\tdevice\n"});
    // A child that is stopped prints nothing, which leaves the size unknown, whereas 320
    // characters that are not hexadecimal make the answer unreadable. The last dump is 160 bytes,
    // low byte first: e0010000 is 0x1E0 = 480 and 20030000 is 0x320 = 800.
    answers_[u"ioctl"] = {kHung, {std::string(320, 'z')}, {"e001000020030000" + std::string(304, '0')}};
    EXPECT_TRUE(refuses(EErreur::ResolutionInconnue));
    EXPECT_TRUE(refuses(EErreur::PlateformeIndetectable));
    ASSERT_TRUE(export_->bDecritPeripherique(description, {}, nullptr));
    EXPECT_EQ(Sent(u"ioctl").back(), u"-s|B|wait-for-device|shell|ioctl|-r|-l|160|/dev/graphics/fb0|17920");
    const stDescriptionAppareil& device = description.device;
    EXPECT_EQ(std::tuple(device.nLargeur, device.nHauteur, device.nDensite), std::tuple(480, 800, 160));
}

}  // namespace
}  // namespace vxjava
