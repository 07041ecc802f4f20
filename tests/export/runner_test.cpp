/*
 * Checks how outside tools are launched, judged, limited in time, traced and reported. A
 * ScriptedLauncher gives each launch its output, exit status and duration from a queue, and a
 * ScriptedClock lets hours pass without waiting; two tests start a real shell instead. A test runs
 * a command through Outils(), then takes the error from the Desktop and, where tracing is on,
 * reads Java/Trace.log. The launcher and the script have to be in place before the command, and
 * the error is taken after each run so that the next check sees only its own.
 */
#include <filesystem>

#include "export/desktop/messages.h"
#include "export/tools/judgement.h"
#include "hostapi/application.h"
#include "hostapi/system.h"
#include "support/files/path.h"
#include "support/streams/bounded_reader.h"
#include "support/text/conversions.h"
#include "support/text/cut_value.h"
#include "tests/export/fixture.h"
#include "tests/harness/scripted_system.h"

namespace vxjava {
namespace {

using namespace std::chrono_literals;

TEST(Judgement, OnlyBlanksAndWarningBlocksAreClean) {
    // A warning in either case opens a block that may run on past an empty line, as with "more".
    // An error line inside spoils it whatever its capitals, a blank line ahead of the warning does
    // too, and the byte A0 is not taken for a blank.
    const std::pair<std::string_view, bool> cases[] = {
        {"", true},
        {" \t\r\n\r\n", true},
        {"\xA0", false},
        {"done", false},
        {"warning: old\r\n  details\r\n\r\nmore\r\n", true},
        {"WARNING: old\r\nERROR: bad\r\n", false},
        {"WARNING: old\nError: bad\n", false},
        {"\r\nWARNING: old\r\n", false},
    };
    for (const auto& [output, clean] : cases) EXPECT_EQ(JugeSortieOutil(output), clean) << output;
}

TEST(Runner, TheExitStatusDecidesAndOtherToolsThanTheJdksMustAlsoBeQuiet) {
    struct {
        ScriptedChild child;
        // The two differ for "jar signed." with status 0: enough for a JDK tool, a failure for
        // another. A status of 1 or 137, or a launch that fails, is a failure for both.
        bool as_jdk_tool, as_other_tool;
    } const cases[] = {
        {{}, true, true},
        {{"jar signed.\n"}, true, false},
        {{"warning: obsolete\nA.java:1: error\n", 1}, false, false},
        {{"", 137}, false, false},
        {{.launch_error = ENOENT}, false, false},
    };
    Desktop desktop;
    ScriptedLauncher launcher;
    for (const auto& [child, as_jdk_tool, as_other_tool] : cases) {
        SCOPED_TRACE(child.output);
        // Each launch takes one entry, and every case launches twice.
        launcher.script = {child, child};
        EXPECT_EQ(desktop->Outils().bExecuteOutilJdk(EOutilJdk::Archive, CCommande(u"jar")), as_jdk_tool);
        EXPECT_EQ(desktop.TakeError().bEstVide(), as_jdk_tool);
        EXPECT_EQ(desktop->Outils().bExecuteCommande(CCommande(u"aapt")), as_other_tool);
        EXPECT_EQ(desktop.TakeError().bEstVide(), as_other_tool);
    }
}

TEST(Runner, ReportsAndTracesAFailureWithoutItsPassword) {
    Desktop desktop({}, {{u"KeepLogCommande", u"1"}});
    ScriptedLauncher launcher;
    // E9 alone is not valid UTF-8, yet it has to come out as é, so the output of a tool is not
    // assumed to be UTF-8.
    launcher.script = {{"refus\xE9 : s3cret!", 1}};
    EXPECT_FALSE(desktop->Outils().bExecuteOutilJdk(
        EOutilJdk::Signature, CCommande(u"jarsigner.exe", {u"-storepass", u"s3cret!", u"a b.jar", u"key"}), u"Cause"));

    // The line as shown, not as given: .exe is dropped, the argument with a space is quoted, and
    // the password gives way to the name of an environment variable.
    const CTString line = u"jarsigner -storepass:env VX_SECRET_1 \"a b.jar\" key";
    EXPECT_EQ(desktop.TakeError().sGetMessage(), u"Echec de la création de l'archive Java <" +
                                                     desktop.folder().Path(u"Exe/Essai.jar") +
                                                     u">.\r\n\r\nCause\r\n\r\nLigne de commande : " + line +
                                                     u"\r\n\r\nErreur retournée :\r\nrefusé : ********");
    // The trace is UTF-16 and closes each command with a line of 34 hyphens.
    EXPECT_EQ(sDepuisOctetsUtf16(desktop.folder().Read(u"Java/Trace.log")),
              line + u"\r\nrefusé : ********\r\n" + CTString(34, u'-') + u"\r\n");
    // The tool still gets the real password, through its environment, where the command line does
    // not show it.
    EXPECT_EQ(launcher.launches.at(0).command.tabEnvironnement.at(0).sValeur, u"s3cret!");
}

// What a tool writes comes from outside: in the error and in the trace, each of its lines is shown as a value is.
TEST(Runner, ShowsWhatAToolWroteEscapedLineByLine) {
    Desktop desktop({}, {{u"KeepLogCommande", u"1"}});
    ScriptedLauncher launcher;
    launcher.script = {{"Ledger\xE2\x80\xAE.java: \x1B[2Jerror\r\nnext\xE2\x80\x8B line\n", 1}};
    EXPECT_FALSE(desktop->Outils().bExecuteOutilJdk(EOutilJdk::Archive, CCommande(u"jar", {u"a\nb.jar"})));
    // The direction mark, the escape character and the zero-width space become visible codes,
    // while the line ends stay as the tool wrote them.
    const CTString output = u"Ledger\\u202E.java: \\x1B[2Jerror\r\nnext\\u200B line\n";
    EXPECT_TRUE(desktop.TakeError().sGetMessage().ends_with(u"Erreur retournée :\r\n" + output));
    // In the command line a line feed inside an argument is escaped as well; left as it is, it
    // would split the traced command in two.
    EXPECT_EQ(sDepuisOctetsUtf16(desktop.folder().Read(u"Java/Trace.log")),
              u"jar \"a\\nb.jar\"\r\n" + output + u"\r\n" + CTString(34, u'-') + u"\r\n");
}

// javac quotes the line of each error, which can hold a text of megabytes: the message cuts it, the trace does not.
TEST(Runner, ALongLineThatAToolQuotesIsCutInTheReportOnly) {
    Desktop desktop({}, {{u"KeepLogCommande", u"1"}});
    ScriptedLauncher launcher;
    const std::string quoted = "s = \"" + std::string(2000, 'a') + "\";";
    const std::string output = "A.java:3: error: too long\r\n" + quoted + "\r\n^\r\n1 error\r\n";
    launcher.script = {{output, 1}};
    EXPECT_FALSE(desktop->Outils().bExecuteOutilJdk(EOutilJdk::Compilateur, CCommande(u"javac")));
    const CTString message = desktop.TakeError().sGetMessage();
    // The quoted line has 2007 characters: 5 before the letters, 2000 letters and 2 after. The
    // first 1000 are kept, an ellipsis follows, and the lines after it are still shown.
    EXPECT_THAT(message,
                HasText(u"A.java:3: error: too long\r\n" + sDepuisUtf8(quoted.substr(0, 1000)) + u"…\r\n^\r\n1 error"));
    EXPECT_LT(message.size(), 1600u);
    // The runner adds -proc:none to javac by itself; the command above does not ask for it.
    EXPECT_EQ(sDepuisOctetsUtf16(desktop.folder().Read(u"Java/Trace.log")),
              u"javac -proc:none\r\n" + sDepuisUtf8(output) + u"\r\n" + CTString(34, u'-') + u"\r\n");
}

// A line of a huge value that a tool echoes is cut past any length that a path reaches, in the trace too; the report
// cuts what a tool quotes shorter still.
TEST(Runner, AToolsLineLongerThanAnyPathIsCutEverywhere) {
    Desktop desktop({}, {{u"KeepLogCommande", u"1"}});
    ScriptedLauncher launcher;
    const std::string whole(kUnitesLigneMontree, 'p');
    // The first line has exactly the limit and is kept whole. The second has 100,000 characters
    // and is cut there, with its full size in bytes put after the ellipsis.
    launcher.script = {{whole + "\n" + std::string(100'000, 'q') + "\n", 1}};
    EXPECT_FALSE(desktop->Outils().bExecuteOutilJdk(EOutilJdk::Archive, CCommande(u"jar")));
    const CTString output = sDepuisUtf8(whole) + u"\n" + CTString(kUnitesLigneMontree, u'q') + u"… (100000 bytes)\n";
    EXPECT_LT(desktop.TakeError().sGetMessage().size(), 3000u);
    EXPECT_EQ(sDepuisOctetsUtf16(desktop.folder().Read(u"Java/Trace.log")),
              u"jar\r\n" + output + u"\r\n" + CTString(34, u'-') + u"\r\n");
}

TEST(Runner, SaysThatItKeptOnlyTheStartOfWhatAToolWrote) {
    Desktop desktop;
    EXPECT_FALSE(desktop->Outils().bExecuteCommande(
        CCommande(u"sh", {u"-c", u"yes 'error: again' | head -c 20000000; exit 1"})));
    const CTString message = desktop.TakeError().sGetMessage();
    EXPECT_THAT(message, HasText(u"error: again\n"));
    EXPECT_TRUE(
        message.ends_with(u"\r\nL'outil a écrit plus de 16 Mo : la suite de ce qu'il a écrit n'a pas été gardée."));
}

TEST(Runner, APasswordIsMaskedInTheOutputEvenWhenTheCommandShowsTheSameText) {
    Desktop desktop;
    ScriptedLauncher launcher;
    launcher.script = {{"key: wrong password for key", 1}};
    EXPECT_FALSE(desktop->Outils().bExecuteOutilJdk(
        EOutilJdk::Signature, CCommande(u"jarsigner", {u"-storepass", u"key", u"a.jar", u"key"})));
    // The password is also the key's name. In the command line only the argument after -storepass
    // is replaced and the name stays readable; in the output nothing tells the two apart, so both
    // are masked.
    EXPECT_THAT(sVersUtf8(desktop.TakeError().sGetMessage()),
                testing::EndsWith("jarsigner -storepass:env VX_SECRET_1 a.jar key\r\n\r\nErreur retournée :\r\n"
                                  "********: wrong password for ********"));
}

// Outside a run, a tool still keeps its temporary files in a private folder of its own, below the user's folder and
// not in the system's shared one, and the folder goes with the tool.
TEST(Runner, AToolOutsideARunHasAPrivateTemporaryFolderOfItsOwn) {
    Desktop desktop;
    ASSERT_FALSE(desktop->Repertoires().bEnCoursDeRun());
    // The shell prints its temporary folder and that folder's mode, then leaves a file in it, so
    // the removal has to cope with a folder that is not empty.
    const stSortieOutil sortie = desktop->Outils().LanceOutil(
        CCommande(u"sh", {u"-c", u"echo \"$TMPDIR\"; stat -c %a \"$TMPDIR\"; touch \"$TMPDIR/left\""}));
    ASSERT_TRUE(sortie.bReussi()) << sortie.sSortie;
    const std::string folder = sortie.sSortie.substr(0, sortie.sSortie.find('\n'));
    const std::string tools =
        sVersUtf8(sJointChemin(pGetApplicationHote()->Systeme().sGetRepertoireProfil(), u"VXJava/Tools/Tool-"));
    EXPECT_TRUE(folder.starts_with(tools)) << folder;
    // What follows the first line is the mode: 700 lets nobody but the owner in.
    EXPECT_EQ(sortie.sSortie.substr(folder.size() + 1), "700\n");
    EXPECT_FALSE(std::filesystem::exists(folder));

    ScriptedLauncher launcher;
    launcher.script = {{""}};
    ASSERT_TRUE(desktop->Outils().bExecuteOutilJdk(EOutilJdk::Cle, CCommande(u"/jdk/bin/keytool", {u"-list"})));
    const CCommande& keytool = launcher.launches.front().command;
    ASSERT_GE(keytool.tabArguments.size(), 2u);
    // Java does not take its temporary folder from TMPDIR, so a JDK tool is told through a -J
    // option, which has to come before the tool's own arguments.
    EXPECT_TRUE(keytool.tabArguments[0].starts_with(u"-J-Djava.io.tmpdir=" + sDepuisUtf8(tools)));
    // Without this option the virtual machine writes its performance data to the system's shared
    // temporary folder, whatever java.io.tmpdir says.
    EXPECT_EQ(keytool.tabArguments[1], u"-J-XX:-UsePerfData");
}

// However a tool is run, it is given the limit of the settings unless its caller has a delay of its own.
TEST(Runner, AToolThatHangsIsEndedAtTheLimitOfTheSettings) {
    EXPECT_EQ(Desktop()->Reglages().delaiOutils, 3600s);
    Desktop desktop({}, {{u"DelaiOutils", u"5"}});
    ScriptedClock clock;
    ScriptedLauncher launcher;
    // Three ways to run a tool, each giving true if it was not stopped at the limit. The third
    // reports the error itself, because LanceOutil only returns the result.
    const auto runs = std::to_array<std::function<bool()>>({
        [&] {
            return desktop->Outils().bExecuteOutilJdk(EOutilJdk::Compilateur, CCommande(u"/jdk/bin/javac"),
                                                      msg::kCauseCompilation(u"Java"));
        },
        [&] { return desktop->Outils().bExecuteCommande(CCommande(u"/sdk/javac")); },
        [&] {
            const stSortieOutil sortie = desktop->Outils().LanceOutil(CCommande(u"javac"), {.sAttendu = "never"});
            desktop->Outils().SignaleErreurOutil(CCommande(u"javac"), {}, sortie);
            return sortie.eFin != EFinOutil::DelaiDepasse;
        },
    });
    for (size_t run = 0; run < runs.size(); ++run) {
        SCOPED_TRACE(run);
        // The clock goes on from where the last run left it, so it is set back to zero for the
        // exact check below.
        clock.elapsed = 0ms;
        launcher.script = {{"compiling\n", 0, ScriptedChild::kForever}};
        EXPECT_FALSE(runs[run]());
        // The launches of all runs stay in the list, hence the index, although the script is
        // replaced each time.
        EXPECT_TRUE(launcher.launches[run].terminated);
        // The limit and 100 ms more: 5 s gives 5100 ms here, as 2 s gives 2100 ms in the test of
        // watched tools.
        EXPECT_EQ(clock.elapsed, 5100ms);
        // The step's own cause would blame the Zelkan code.
        const std::string message = sVersUtf8(desktop.TakeError().sGetMessage());
        EXPECT_THAT(message, testing::HasSubstr("\r\n\r\nCause : L'outil javac a été arrêté au bout de 5 s sans s'être "
                                                "terminé : c'est la durée maximale que le paramètre DelaiOutils de "
                                                "l'IDE accorde à un outil.\r\n\r\nSolutions possibles : \r\n"
                                                " - Vérifiez que l'outil n'attend pas une saisie, un réseau ou un "
                                                "fichier.\r\n - Augmentez DelaiOutils (en secondes, 0 pour aucune "
                                                "limite), puis recommencez.\r\n"));
        EXPECT_THAT(message, testing::Not(testing::HasSubstr("renvoyé une erreur")));
        // What the tool wrote before it was stopped is kept, followed by the reason for its end.
        EXPECT_THAT(message, testing::EndsWith("compiling\r\nL'outil javac a été arrêté : il ne s'était pas terminé "
                                               "au bout de 5 s."));
    }

    // Zero means no limit: a tool that takes two hours ends by itself and is not stopped.
    desktop->Reglages().delaiOutils = 0s;
    launcher.script = {{"", 0, 2h}};
    EXPECT_TRUE(desktop->Outils().bExecuteCommande(CCommande(u"aapt")));
    EXPECT_FALSE(launcher.launches.back().terminated);
}

// Every command is traced once asked, one that succeeds without a word too, whichever runner ran it.
TEST(Runner, TracesEveryCommandOnlyWhenAsked) {
    Desktop desktop;
    ScriptedLauncher launcher;
    // One entry for each command in the order below: adb, aapt, jar, zipalign, jarsigner. The
    // three in the middle write nothing.
    launcher.script = {{"hello"}, {}, {}, {}, {"jar signed.\n"}};
    EXPECT_EQ(desktop->Outils().LanceOutil(CCommande(u"adb")).sSortie, "hello");
    // Without the setting even the folder of the trace is not created.
    EXPECT_FALSE(desktop.folder().Has(u"Java"));

    // The setting is read at each command, so it takes effect on the next one without a new
    // Desktop.
    desktop->Reglages().bKeepLogCommande = true;
    EXPECT_TRUE(desktop->Outils().bExecuteCommande(CCommande(u"aapt", {u"package"})));
    EXPECT_TRUE(desktop->Outils().bExecuteOutilJdk(EOutilJdk::Archive, CCommande(u"jar", {u"cf", u"a b.jar"})));
    EXPECT_EQ(desktop->Outils().LanceOutil(CCommande(u"zipalign")).sSortie, "");
    EXPECT_TRUE(desktop->Outils().bExecuteOutilJdk(EOutilJdk::Signature, CCommande(u"jarsigner", {u"a.jar"})));
    const CTString separator = u"\r\n" + CTString(34, u'-') + u"\r\n";
    // adb ran before the setting and is absent. A silent tool still gets its line and its
    // separator.
    EXPECT_EQ(sDepuisOctetsUtf16(desktop.folder().Read(u"Java/Trace.log")),
              Concatene(u"aapt package\r\n", separator, u"jar cf \"a b.jar\"\r\n", separator, u"zipalign\r\n",
                        separator, u"jarsigner a.jar\r\njar signed.\n", separator));
}

TEST(Runner, AWatchedToolIsEndedAtItsTimeOutOrLeftRunningOnceItHasAnswered) {
    Desktop desktop;
    ScriptedClock clock;
    ScriptedLauncher launcher;
    // The first never answers, the second answers but never ends, and the third ends after 450 ms
    // with status 3.
    launcher.script = {{"", 0, ScriptedChild::kForever}, {"ready\n", 0, ScriptedChild::kForever}, {"bye", 3, 450ms}};

    // The caller's own 2 s replace the limit of the settings.
    const stSortieOutil silent = desktop->Outils().LanceOutil(CCommande(u"adb"), {.delai = 2s, .sAttendu = "ready"});
    EXPECT_EQ(silent.eFin, EFinOutil::DelaiDepasse);
    EXPECT_FALSE(silent.bReussi());
    EXPECT_TRUE(launcher.launches[0].terminated);
    EXPECT_EQ(clock.elapsed, 2100ms);

    // The awaited text ends the wait: the result counts as finished, although the process goes on
    // and is not stopped.
    EXPECT_EQ(desktop->Outils().LanceOutil(CCommande(u"adb"), {.sAttendu = "ready"}).eFin, EFinOutil::Termine);
    EXPECT_FALSE(launcher.launches[1].terminated);

    int repaints = 0;
    const stSortieOutil slow = desktop->Outils().LanceOutil(CCommande(u"dx"), {.Rafraichit = [&] { ++repaints; }});
    EXPECT_EQ(slow.nCodeSortie, 3);
    EXPECT_EQ(slow.sSortie, "bye");
    // Four repaints within 450 ms mean that the wait wakes about every 100 ms; a single long wait
    // would freeze the caller's window.
    EXPECT_GE(repaints, 4);
}

}  // namespace
}  // namespace vxjava
