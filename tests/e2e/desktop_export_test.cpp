// The built vxhost exports through the loaded module; the real JDK builds and judges the result.
#include <filesystem>
#include <future>
#include <regex>
#include <thread>

#include <signal.h>

#include "export/desktop/record.h"
#include "support/files/file_operations.h"
#include "support/files/folder_listing.h"
#include "support/files/path.h"
#include "support/process/process.h"
#include "support/streams/bounded_reader.h"
#include "tests/export/fixture.h"
#include "tests/harness/places.h"
#include "tests/harness/programs.h"

namespace vxjava {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// Runs the built vxhost as a separate process on a small project, then has the JDK's own tools and
// a run of the archive judge the result. Most tests change settings on the exporter object, which
// SaveSettings writes into the project's .vxhost folder, where the next export reads them. Such
// settings count as received from elsewhere until they are confirmed, and the confirmations lie in
// a user folder that the exporter and the child process share. Many tests export twice or more, to
// see what a failed, refused or killed run leaves for the next. A failure is expected as status 2.
constexpr int kFailed = 2;

// The project is named Bonjour and its program traces "bonjour", so a good archive prints that
// word and a line end. GoogleTest builds a new fixture for each test, so no settings or files pass
// from one to another.
class DesktopExport : public testing::Test {
protected:
    DesktopExport() {
        home.Write(u"project.json", R"({"name": "Bonjour", "version": "1.2.0.0"})");
        home.Write(u"project.zk", R"(Trace("bonjour"))");
    }

    // Stores what was set on `exporter` as the project's settings: received, unless this user confirmed them.
    void SaveSettings(bool confirmed = false, bool keep_output = false) {
        CVXBuffer settings;
        // The output is stored again unless the test chose its own. Changing it can clear other
        // settings, so a test that sets those first stores this same output before them.
        if (!keep_output) exporter->StockeCheminSortie(u"Bonjour");
        EcritParametresBureau(*exporter, settings);
        home.Write(u".vxhost/java.settings", settings.sOctets());
        if (confirmed) Confirm();
    }
    // As `vxhost confirm` does, for the user whose folder the exports share.
    void Confirm() {
        // The file is read back, so what is confirmed is exactly what the next export will load. A
        // failed assertion leaves only this method, and the test goes on.
        CVXBuffer settings(home.Read(u".vxhost/java.settings"));
        CTStringArray confirmed;
        ASSERT_TRUE(exporter->bConfirmeParametres(&settings, confirmed));
    }
    // The settings as the last export left them.
    stParametresJava StoredJava() {
        // Loading replaces what the exporter held, so a test can also read the output and the
        // desktop settings from it after this call.
        CVXBuffer settings(home.Read(u".vxhost/java.settings"));
        EXPECT_TRUE(exporter.Load(&settings));
        return exporter->ParametresJava();
    }

    CCommande ExportCommand(CTStringView target, const CTStringArray& more = {}) {
        CCommande vxhost(InBuildTree(u"bin/vxhost"), {u"export", project, u"--target", CTString(target)});
        // The child process uses the exporter's user folder, without which it would not find what
        // Confirm recorded there.
        vxhost.Ajoute({u"--set", u"Folder.Personnal=" + exporter.ide().Environnement().sGetRepertoire(u"Personnal")});
        // The test's own arguments come last, after the shared ones.
        vxhost.tabArguments.insert(vxhost.tabArguments.end(), more.begin(), more.end());
        vxhost.tabEnvironnement = environment;
        return vxhost;
    }
    Outcome Export(CTStringView target, const CTStringArray& more = {}) {
        return RunProgram(ExportCommand(target, more));
    }

    // The folder of the real tools, with its final separator.
    CTString RealTools() { return sDossierDe(exporter->Jdk().Compilateur().sChemin()); }

    // A JDK whose tools are the real ones, but for one that is this shell script, or is missing.
    void ReplaceTool(CTStringView replaced, std::optional<std::string> script) {
        // This path comes from the exporter in this process, which the environment set below for
        // the child does not change. The scripts can therefore name the real tools even after
        // several replacements.
        const CTString real = RealTools();
        // The folder is made anew each time, so a tool that must be missing is not left over from
        // an earlier call.
        bSupprimeRepertoire(vxjava::stLieu::HorsProjet(home.Path(u"jdk")));
        for (CTStringView tool : {u"java", u"javac", u"jar", u"keytool", u"jarsigner"}) {
            // The other tools become scripts that hand all their arguments to the real one. An
            // empty option for the replaced tool means that no file is written for it.
            const auto body = tool == replaced ? script : sVersUtf8(Formate(u"exec '{0}{1}' \"$@\"", real, tool));
            if (!body) continue;
            const CTString path = home.Write(Concatene(u"jdk/bin/", tool), "#!/bin/sh\n" + *body + "\n");
            std::filesystem::permissions(sVersUtf8(path), std::filesystem::perms::owner_all);
        }
        // With a PATH that leads nowhere, a missing tool cannot be found elsewhere on the machine.
        // A script that needs commands such as sleep has to set a PATH of its own.
        environment = {{u"JAVA_HOME", home.Path(u"jdk")}, {u"PATH", u"/nowhere"}};
    }

    static Outcome Java(CTStringView archive) {
        CCommande java(u"java", {u"-jar", CTString(archive)});
        // A UTF-8 locale of its own, so that a test may run the export under another one and still
        // compare accented output.
        java.tabEnvironnement = {{u"LC_ALL", u"C.UTF-8"}};
        return RunProgram(java);
    }
    static std::string Verify(const CTString& archive) {
        // Only the output is returned: the tests look for the words "jar verified." in it.
        return RunProgram(u"jarsigner", {u"-verify", archive}).output;
    }

    // The order of these members matters, since they are built in the order of their declaration:
    // home refers to the exporter's folder, and project and archive are paths inside home.
    Desktop exporter;
    const TempFolder& home = exporter.folder();
    CTString project = home.Path();
    const CTString archive = home.Path(u"Exe/Bonjour.jar");
    std::vector<stVariableEnvironnement> environment;
};

TEST_F(DesktopExport, TheLedgerRunsFromAPathWithSpacesAndAccentsWhateverTheLocale) {
    project = home.CopyFrom(InSourceTree(u"examples/ledger"), u"Mes projets/Livre d'été");
    // The C locale covers only ASCII, while the project and output paths have accents and spaces.
    // The archive's name also starts with a dash, which a tool could take for an option.
    environment = {{u"LC_ALL", u"C"}};
    const Outcome exported = Export(u"application", {u"--output", home.Path(u"à livrer/-Grand livre.jar")});
    ASSERT_EQ(exported.status, 0) << exported;

    EXPECT_EQ(Java(home.Path(u"à livrer/-Grand livre.jar")).output, home.Read(u"Mes projets/Livre d'été/expected.txt"));
    // The script quotes the archive's name for its space, and starts the class named after the
    // project, not after the archive.
    EXPECT_THAT(home.Read(u"à livrer/-Grand livre.bat"), HasSubstr("-classpath \"-Grand livre.jar\" GVXPLedger"));
    // An export that ended well leaves no work folder behind, as no setting asked to keep the
    // sources.
    EXPECT_FALSE(home.Has(u"Mes projets/Livre d'été/Java"));
}

// Its output goes elsewhere: the folders of the project's own exports are left as they are.
TEST_F(DesktopExport, GenerateWritesTheSourcesWithoutAnyToolAndLeavesTheProjectsFoldersAlone) {
    // These two files lie where an export works and wipes, so they would be gone if the generation
    // used the same folders.
    home.Write(u"Java/Kept.java", "kept by an export");
    home.Write(u"Java/Compile/Bonjour.jar", "kept too");
    const Outcome generated = GenerateDesktop(project, home.Path(u"out"));
    ASSERT_EQ(generated.status, 0) << generated;
    EXPECT_THAT(sDepuisOctetsUtf16(home.Read(u"out/GVXPBonjour.java")),
                HasText(u"public class GVXPBonjour extends VXProjet"));
    EXPECT_FALSE(home.Has(u"Exe"));
    EXPECT_EQ(home.Read(u"Java/Kept.java"), "kept by an export");
    EXPECT_EQ(home.Read(u"Java/Compile/Bonjour.jar"), "kept too");
    // The lock is the mark of an export, so a generation into another folder does not make it.
    EXPECT_FALSE(home.Has(u"Java.lock"));
}

TEST_F(DesktopExport, GenerateFailsRatherThanLeaveOutASourceOrItsImports) {
    CTStringArray generate{u"generate", project, u"--platform", u"desktop", u"--output", home.Path(u"out")};
    home.Write(u"collections/Banque.zk", "");
    // Writing a file below it makes GVXCPBanque.java a folder, so the source of that name cannot
    // be written, whoever runs the test.
    home.Write(u"out/GVXCPBanque.java/in the way", "");
    const Outcome unwritten = Vxhost(generate);
    EXPECT_EQ(unwritten.status, kFailed);
    EXPECT_THAT(unwritten.output, HasSubstr("<Banque>"));

    // The folder is emptied so that the last check speaks of the second run alone: the first could
    // have written GVXPBonjour.java.
    bSupprimeRepertoire(vxjava::stLieu::HorsProjet(home.Path(u"out")));
    // With a wrong password the framework's description does not open, and the generation must
    // stop before it writes a source without its imports.
    generate.insert(generate.end(), {u"--set", u"FrameworkDescriptionPassword=wrong"});
    const Outcome locked = Vxhost(generate);
    EXPECT_EQ(locked.status, kFailed);
    EXPECT_THAT(locked.output, HasSubstr("Impossible d'ouvrir la description du framework"));
    EXPECT_FALSE(home.Has(u"out/GVXPBonjour.java"));
}

TEST_F(DesktopExport, SourcesComeWithTheirScriptsAndNeverOverwriteTheEclipseFiles) {
    // Only .project is there beforehand. It stays as it was, while .classpath, which is missing,
    // is written.
    home.Write(u"Exe/.project", "mine");
    const Outcome exported = Export(u"sources");
    ASSERT_EQ(exported.status, 0) << exported;
    EXPECT_EQ(home.Read(u"Exe/.project"), "mine");
    EXPECT_THAT(home.Read(u"Exe/.classpath"), HasSubstr("path=\".\\Bonjour.jar\""));
    EXPECT_THAT(home.Read(u"Exe/Compile.bat"), HasSubstr("-classpath .\\src;\"Bonjour.jar\""));
    // This script starts Bonjour, the developer's class compiled into bin, rather than the
    // generated GVXPBonjour.
    EXPECT_THAT(home.Read(u"Exe/Bonjour.bat"), HasSubstr("-classpath Bonjour.jar;.\\bin Bonjour\r\n"));
}

TEST_F(DesktopExport, AnAppletIsSignedEachTimeWithTheKeyThatItsFirstExportMade) {
    home.Write(u"project.json", R"({"name": "Bonjour", "firstWindow": "Accueil"})");
    home.Write(u"windows/Accueil.json", R"({"width": 400, "height": 300})");
    std::string store;
    for (int round = 0; round < 2; ++round) {
        const Outcome exported = Export(u"applet");
        ASSERT_EQ(exported.status, 0) << exported;
        EXPECT_THAT(Verify(archive), HasSubstr("jar verified."));
        // The store is kept after the first round and compared after the second. A store made
        // again would hold another random key, so equal bytes mean that the key was used again.
        if (round == 0) store = home.Read(u"Bonjour.jks");
    }
    EXPECT_EQ(home.Read(u"Bonjour.jks"), store);
    // The applet takes its size from the project's first window, 400 by 300.
    EXPECT_THAT(home.Read(u"Exe/Bonjour.html"),
                HasSubstr("width=\"400\" height=\"300\">\n<param name=\"code\" value=\"GVXABonjour.class\""));
    EXPECT_TRUE(home.Read(u"Exe/Bonjour.BMP").starts_with("BM"));
    for (CTStringView image : {u"Java_BG.jpg", u"Powered_By_Ostrane.gif", u"Java.gif", u"vide.gif"}) {
        EXPECT_TRUE(home.Has(Concatene(u"Exe/", image))) << sVersUtf8(image);
    }
}

TEST_F(DesktopExport, NoPasswordReachesTheTraceAnErrorOrTheSettings) {
    exporter->ParametresJava() = {.sMotDePasseFichierCles = u"store-s3cret", .sMotDePasseCle = u"key-s3cret"};
    SaveSettings();
    // These options keep the trace and the sources after the run, and show the most output, so
    // there is something to search for a password.
    const CTStringArray keep{u"--set", u"KeepLogCommande=1", u"--set", u"KeepSourceFiles=1", u"--verbose"};
    // Used after a good run and after a failed one. All the passwords of this test end in
    // "s3cret", so one search finds any of them.
    const auto expect_no_password = [&](const Outcome& outcome) {
        // Every command is there, those that said nothing too.
        EXPECT_THAT(sDepuisOctetsUtf16(home.Read(u"Java/Trace.log")),
                    AllOf(HasText(u"/javac -encoding UTF-16LE"), HasText(u"/jar cfm Bonjour.jar manifest.mf *\r\n"),
                          HasText(u"jarsigner"), Not(HasText(u"s3cret"))));
        EXPECT_THAT(outcome.output + home.Read(u".vxhost/java.settings"), Not(HasSubstr("s3cret")));
    };
    const Outcome signed_well = Export(u"applet", keep);
    ASSERT_EQ(signed_well.status, 0) << signed_well;
    EXPECT_TRUE(home.Has(u"Java/GVXPBonjour.java"));
    expect_no_password(signed_well);

    // The password is wrong on purpose, and written straight into the options. They are confirmed,
    // so that the export uses them and jarsigner refuses the key store.
    exporter->ParametresJava().sOptionsSignature = u"-keystore {keystore} -storepass wrong-s3cret Bonjour.jar Bonjour";
    SaveSettings(/*confirmed=*/true);
    const Outcome refused = Export(u"applet", keep);
    EXPECT_EQ(refused.status, kFailed);
    EXPECT_THAT(
        refused.output,
        HasSubstr("Cause : Echec de la signature de l’archive Java générée.\nL’outil de signature d’archive a "
                  "renvoyé une erreur.\n\nSolutions possibles : \n - Vérifiez les paramètres de la ligne de "
                  "commande de l’outil de signature.\n - Vérifiez que les mots de passe du fichier de clé et le "
                  "mot de passe de la clé sont corrects.\n - Générez un nouveau fichier de clé (supprimez le "
                  "fichier de clé existant).\n(Consultez l’erreur retournée ci-dessous pour déterminer quelle "
                  "correction effectuer)."));
    expect_no_password(refused);
}

TEST_F(DesktopExport, ACompilerErrorIsExplainedAndLeavesThePreviousArchive) {
    // This run makes the archive that the failed export must leave unchanged.
    ASSERT_EQ(Export(u"application").status, 0);
    const std::string previous = home.Read(u"Exe/Bonjour.jar");

    // The extra source names a variable that does not exist, so javac refuses it. It is written in
    // UTF-16 because it is compiled with the same -encoding as the generated sources.
    exporter->Bureau().Parametres().tabAutresFichiers = {
        home.Write(u"Broken.java", sOctetsUtf16(u"class Broken { int n = missing; }"))};
    SaveSettings();
    const Outcome failed = Export(u"application");
    EXPECT_EQ(failed.status, kFailed);
    EXPECT_THAT(failed.output, AllOf(HasSubstr("Cause : Echec de la compilation des fichiers sources Java"),
                                     HasSubstr("Ligne de commande : "), HasSubstr("javac -encoding UTF-16LE"),
                                     HasSubstr("Broken.java:1: error: cannot find symbol")));
    EXPECT_EQ(home.Read(u"Exe/Bonjour.jar"), previous);
    // The generation folder is the last good run's, which kept none; what this one made stays where the error says.
    EXPECT_FALSE(home.Has(u"Java"));
    std::smatch left;
    // The message gives the folder's name, which ends in 16 hexadecimal digits that differ from
    // run to run, so the test has to read it there. Without a match there is nothing to look for
    // below, hence the assertion.
    ASSERT_TRUE(std::regex_search(failed.output, left, std::regex("reste dans <([^>]*\\.run-[0-9a-f]{16})>")))
        << failed;
    for (const char* file : {"/Compile/Compile.bat", "/Compile/Broken.java"}) {
        EXPECT_TRUE(std::filesystem::is_regular_file(left[1].str() + file)) << file << "\n" << failed;
    }
    // It is an ended run's folder, which the next run removes.
    EXPECT_EQ(Export(u"application").status, kFailed);
    // The second run fails as well and leaves a folder of its own. Only the first one's is
    // expected to be gone.
    EXPECT_FALSE(std::filesystem::exists(left[1].str()));
}

// A tool that this user confirmed may have an escape sequence in its path: the failure report shows the command
// escaped, so that no terminal obeys it.
TEST_F(DesktopExport, AFailedToolWhosePathHoldsAnEscapeIsShownEscaped) {
    // The hexadecimal escape ends at the bracket, which is not a hexadecimal digit, so the name
    // holds the escape character and then "[2Kr".
    const CTString tool = home.Write(u"tools/ja\x1b[2Kr", "#!/bin/sh\nexit 3\n");
    std::filesystem::permissions(sVersUtf8(tool), std::filesystem::perms::owner_all);
    exporter->Bureau().Parametres().sOutilArchive = tool;
    // Unconfirmed, this tool would give way to the JDK's own and the failure would not happen.
    SaveSettings(/*confirmed=*/true);
    const Outcome failed = Export(u"application");
    EXPECT_EQ(failed.status, kFailed);
    // The character is shown as the four characters \x1B, and the next check wants no raw one
    // anywhere in the output.
    EXPECT_THAT(failed.output, AllOf(HasSubstr("Ligne de commande : "), HasSubstr("tools/ja\\x1B[2Kr")));
    EXPECT_EQ(failed.output.find('\x1b'), std::string::npos) << failed;
}

// The parameter is the name of the JDK tool that misbehaves, so each tool goes through the same
// faults in a test of its own.
class FaultyTool : public DesktopExport, public testing::WithParamInterface<std::string> {};

TEST_P(FaultyTool, MissingCrashingOrKilledItFailsTheExportAndHarmsNothing) {
    const std::string& tool = GetParam();
    // The tool is absent, then fails with a message, then is killed. A process ended by signal 9
    // is reported as 128 + 9 = 137. The killed keytool first writes half a key store at the
    // project's root, two folders above the one it runs in.
    const std::pair<std::optional<std::string>, std::string> faults[] = {
        {std::nullopt, tool == "javac" ? "Aucun compilateur Java" : tool + " "},
        {"echo warning: crashing; exit 1", "crashing"},
        {(tool == "keytool" ? "echo half > ../../Bonjour.jks; " : "") + std::string("kill -KILL $$"), "code 137"},
    };
    home.Write(u"Exe/Bonjour.jar", "previous");
    // The flag set to true ships this archive beside the main one, so each export has two files to
    // put in place.
    exporter->Bureau().ReinitialiseJarUtilisateur({{home.Write(u"apart.jar", "new"), true}});
    SaveSettings();
    for (const auto& [script, message] : faults) {
        ReplaceTool(sDepuisUtf8(tool), script);
        const Outcome failed = Export(u"applet");
        EXPECT_EQ(failed.status, kFailed) << failed;
        EXPECT_THAT(failed.output, HasSubstr(message));
        EXPECT_EQ(home.Read(u"Exe/Bonjour.jar"), "previous");
        // The previous archive must be the only entry: neither apart.jar nor a temporary copy may
        // appear after a failure.
        EXPECT_EQ(ListeDossier(vxjava::stLieu::HorsProjet(home.Path(u"Exe"))).size(), 1u);
    }
    // The real JDK is used again. For keytool, the half-written key store was left by the fault
    // just before, so this export also shows that such a store does not stop the next one.
    environment.clear();
    const Outcome next = Export(u"applet");
    EXPECT_EQ(next.status, 0) << next;
    EXPECT_EQ(home.Read(u"Exe/apart.jar"), "new");
}

INSTANTIATE_TEST_SUITE_P(DesktopExport, FaultyTool, testing::Values("java", "javac", "jar", "keytool", "jarsigner"),
                         [](const auto& tool) { return tool.param; });

// The replaced tool prints a line and ends with status 0, so only a check of what it should have
// made can tell. The messages are regular expressions, which is why their dots are escaped.
TEST_F(DesktopExport, AToolThatSaysItSucceededWithoutDoingItsWorkOrAFailedCopyLeaveThePreviousOutput) {
    home.Write(u"Exe/Bonjour.jar", "previous");
    home.Write(u"Exe/apart.jar", "previous");
    exporter->Bureau().ReinitialiseJarUtilisateur({{home.Write(u"apart.jar", "new"), true}});
    SaveSettings();
    const std::pair<CTStringView, std::string> liars[] = {
        {u"javac", "n'a pas produit la classe <GVXABonjour\\.class>"},
        {u"jar", "ne contient pas la classe <GVXABonjour\\.class>"},
        // The archive where the failed run left it.
        {u"jarsigner", "/Java\\.run-[0-9a-f]{16}/Compile/Bonjour\\.jar> n'est pas signée"},
    };
    for (const auto& [tool, message] : liars) {
        ReplaceTool(tool, "echo Note: all done");
        const Outcome lied = Export(u"applet");
        EXPECT_EQ(lied.status, kFailed) << lied;
        EXPECT_THAT(lied.output, testing::ContainsRegex(message));
        EXPECT_EQ(home.Read(u"Exe/Bonjour.jar"), "previous");
        EXPECT_EQ(home.Read(u"Exe/apart.jar"), "previous");
    }

    environment.clear();
    // The tools now do their work, but the existing archive is read-only, so putting the new one
    // in place fails. The archive beside it must keep its old content too, or the two would no
    // longer belong together.
    ASSERT_TRUE(bFixeAttributs(vxjava::stLieu::HorsProjet(home.Path(u"Exe/Bonjour.jar")), kAttributLectureSeule));
    const Outcome not_copied = Export(u"applet");
    EXPECT_EQ(not_copied.status, kFailed) << not_copied;
    EXPECT_EQ(home.Read(u"Exe/Bonjour.jar"), "previous");
    EXPECT_EQ(home.Read(u"Exe/apart.jar"), "previous");
}

// The IDE is killed while the compiler runs. The compiler's children live on, one of them in a session of its own, and
// go on writing a class where they were for half a minute: none of it reaches the next export, which ends those it
// can.
TEST_F(DesktopExport, WhatAKilledExportLeftRunningReachesNothingOfTheNextOne) {
    const CTString marks = home.Path(u"killed");
    // Only the first compiler can create the folder, so only that one starts the writers and then
    // waits to be killed. The next one goes straight to the real javac. Each writer makes 300
    // rounds of 0.1 second, about 30 seconds, in the folder that the compiler was started in, and
    // setsid puts the second in a session of its own.
    ReplaceTool(u"javac", sVersUtf8(Formate(uR"(PATH=/usr/bin:/bin
    if mkdir '{0}' 2>/dev/null; then
        for detach in '' setsid; do
            $detach sh -c 'i=0; while [ $i -lt 300 ]; do echo stray >"$1/Stray.class"; sleep 0.1; i=$((i+1)); done' \
                - "$PWD" &
            echo $! >>'{0}/children'
        done
        sleep 60
    fi
    exec '{1}javac' "$@")",
                                            marks, RealTools())));
    const auto killed = LanceurProcessus().pLance(ExportCommand(u"application"));
    ASSERT_TRUE(killed);
    std::vector<int> children;
    // Waits up to 600 times 100 ms, one minute. The numbers are written one at a time, so the list
    // is emptied and read again until both are there.
    for (int i = 0; i < 600 && children.size() < 2; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        children.clear();
        if (!home.Has(u"killed/children")) continue;
        const CTString text = sDepuisUtf8(home.Read(u"killed/children"));
        for (const CTStringView line : Decoupe(text, u"\n")) {
            if (const auto pid = LitEntier(line)) children.push_back(static_cast<int>(*pid));
        }
    }
    // Shows what the export said, since a compiler that never started is the likely reason for
    // missing children.
    if (children.size() < 2u) {
        std::string output;
        killed->bLitMorceau(output, std::chrono::milliseconds(100));
        ADD_FAILURE() << output;
    }
    ASSERT_EQ(children.size(), 2u);
    // Longer than one round of the writers, so that a stray class is in the work folder when the
    // export is killed.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    killed->Termine();
    const auto still_runs = [](int pid) { return ProcessStart(pid).has_value(); };
    // The groups of its tools are listed in my own folder: nothing in the project names a process to end.
    EXPECT_EQ(home.Read(u"Java.lock"), "");
    // If the writers had ended with the export, the rest of the test would prove nothing.
    ASSERT_TRUE(still_runs(children[0]) && still_runs(children[1]));

    const Outcome next = Export(u"application");
    // Noted at once, because the writer ends by itself after about 30 seconds and the checks below
    // take time.
    const bool escaped_ran = still_runs(children[1]);
    EXPECT_EQ(next.status, 0) << next;
    const std::string entries = RunProgram(u"jar", {u"tf", archive}).output;
    EXPECT_THAT(entries, HasSubstr("GVXPBonjour.class"));
    EXPECT_EQ(entries.find("Stray"), std::string::npos);
    EXPECT_EQ(Java(archive).output, "bonjour\n");
    EXPECT_FALSE(still_runs(children[0]));  // in the group of the compiler: ended
    EXPECT_TRUE(escaped_ran);               // out of reach, and harmless
    // The writer in its own session is still running, and must not go on after the test.
    for (const int pid : children) kill(pid, SIGKILL);
}

// The temporary names of a copy that a killed export was making.
TEST_F(DesktopExport, TheNextExportDeletesTheCopyThatAKilledOneLeftUnderATemporaryName) {
    const CTString left = home.Write(u"Exe/.vx0.tmp", std::string(1 << 20, 'x'));
    const CTString beside = home.Write(u"Exe/.vx1.tmp", "x");
    // This name ends like the temporary ones but starts differently, so a deletion that looked
    // only at the ending would take a user's file.
    const CTString mine = home.Write(u"Exe/notes.vx0.tmp", "mine");
    for (const CTString& path : {left, beside, mine}) {
        // Dated a minute back, like something left by an earlier run rather than a copy being
        // written now.
        std::filesystem::last_write_time(sVersUtf8(path),
                                         std::filesystem::file_time_type::clock::now() - std::chrono::minutes(1));
    }
    const Outcome exported = Export(u"application");
    ASSERT_EQ(exported.status, 0) << exported;
    EXPECT_FALSE(home.Has(u"Exe/.vx0.tmp") || home.Has(u"Exe/.vx1.tmp"));
    EXPECT_EQ(home.Read(u"Exe/notes.vx0.tmp"), "mine");
}

TEST_F(DesktopExport, TwoExportsOfOneProjectAtOnceEndWellOrOneIsRefused) {
    // The second compiler to start waits, so that without a lock the first export is done with the work folders
    // and has deleted them by the time it runs.
    const CTString marker = home.Path(u"javac-started");
    ReplaceTool(u"javac",
                sVersUtf8(Formate(u"mkdir '{0}' 2>/dev/null || sleep 3; exec '{1}javac' \"$@\"", marker, RealTools())));
    // The environment is set before the two threads start, and both only read it from then on.
    auto first = std::async(std::launch::async, [&] { return Export(u"application"); });
    auto second = std::async(std::launch::async, [&] { return Export(u"application"); });
    const Outcome outcomes[] = {first.get(), second.get()};

    // Two results are accepted: both exports end well, one after the other, or one is refused
    // because of the other. A refused one must not show a command line, as it stops before any
    // tool runs.
    int refused = 0;
    for (const Outcome& outcome : outcomes) {
        if (outcome.status == 0) continue;
        ++refused;
        EXPECT_EQ(outcome.status, kFailed);
        EXPECT_THAT(outcome.output, AllOf(HasSubstr("Une autre génération de ce projet est en cours"),
                                          Not(HasSubstr("Ligne de commande"))))
            << outcome;
    }
    EXPECT_LE(refused, 1);
    EXPECT_EQ(Java(archive).output, "bonjour\n");
}

// Three tools are set to the shell, with options that would create the file "ran". Its absence
// shows that none of the three was started, and the good signature that the JDK's tools did the
// work.
TEST_F(DesktopExport, AProgramThatReceivedSettingsNameDoesNotRunAndTheJdkFoundBuildsInstead) {
    const std::string jdk = sVersUtf8(RealTools());
    const CTString shell_line = Formate(u"-c \"touch '{0}'\"", home.Path(u"ran"));
    exporter->ParametresJava().sCompilateur = u"/bin/sh";
    exporter->ParametresJava().sOptionsCompilation = shell_line;
    exporter->ParametresJava().sOutilCle = u"/bin/sh";
    exporter->ParametresJava().sCommandeCle = shell_line;
    exporter->Bureau().Parametres().sOutilArchive = u"/bin/sh";
    exporter->Bureau().Parametres().sOptionsArchive = shell_line;
    SaveSettings();
    const Outcome exported = Export(u"applet");
    ASSERT_EQ(exported.status, 0) << exported;
    EXPECT_FALSE(home.Has(u"ran"));
    for (const std::string name : {"Compilateur", "Outil de création de clé", "Outil de création d'archive"}) {
        EXPECT_THAT(exported.output, HasSubstr(" - " + name + " : /bin/sh\n"));
    }
    EXPECT_THAT(Verify(archive), HasSubstr("jar verified."));
    // The setting is passed over, not erased: the export leaves it in the file as it was received.
    EXPECT_EQ(StoredJava().sCompilateur, u"/bin/sh");
}

TEST_F(DesktopExport, OptionsOfReceivedSettingsThatWouldLoadCodeIntoTheCompilerAreLeftOut) {
    // An agent that the compiler's virtual machine would start before anything else.
    home.Write(u"agent/Agent.java",
               "public class Agent { public static void premain(String a) throws Exception {"
               " new java.io.File(\"" +
                   sVersUtf8(home.Path(u"ran")) + "\").createNewFile(); } }");
    // The attribute names the class whose premain method the virtual machine calls before main.
    // The line end matters, since jar can ignore a last line without one.
    home.Write(u"agent/manifest.txt", "Premain-Class: Agent\n");
    ASSERT_EQ(RunProgram(u"javac", {home.Path(u"agent/Agent.java")}).status, 0);
    ASSERT_EQ(RunProgram(u"jar", {u"cfm", home.Path(u"agent.jar"), home.Path(u"agent/manifest.txt"), u"-C",
                                  home.Path(u"agent"), u"Agent.class"})
                  .status,
              0);
    // javac hands what follows -J to the virtual machine that runs it, so this would load the
    // agent into the compiler itself.
    const CTString agent = u"-J-javaagent:" + home.Path(u"agent.jar");
    // The default options come first, so the agent is all that sets this line apart from an
    // ordinary one.
    exporter->ParametresJava().sOptionsCompilation = exporter->Jdk().pszGetOptionsCompilationParDefaut() + u' ' + agent;
    SaveSettings();
    const Outcome exported = Export(u"application");
    ASSERT_EQ(exported.status, 0) << exported;
    EXPECT_FALSE(home.Has(u"ran"));
    // The warning repeats the options in full, so the user can see what was left out.
    EXPECT_THAT(exported.output,
                HasSubstr(" - Options de compilation : " +
                          sVersUtf8(exporter->Jdk().pszGetOptionsCompilationParDefaut()) + ' ' + sVersUtf8(agent)));
    EXPECT_EQ(Java(archive).output, "bonjour\n");
}

TEST_F(DesktopExport, OptionsOfReceivedSettingsThatWouldWriteOutsideTheProjectGiveWayToTheDefaults) {
    const TempFolder elsewhere;
    // Each setting below sends one tool's result to the other folder: the classes, a key store,
    // the signed archive and the packed archive. An empty folder at the end means that none of
    // them was followed.
    const CTString compiler_options =
        exporter->Jdk().pszGetOptionsCompilationParDefaut() + u" -d " + elsewhere.Path(u"classes");
    exporter->StockeCheminSortie(u"Bonjour");  // a change of the output afterwards would clear two of them
    stParametresJava& java = exporter->ParametresJava();
    java.sOptionsCompilation = compiler_options;
    java.sFichierCles = elsewhere.Path(u"new.jks");
    java.sCommandeCle = u"-genkey -keystore " + elsewhere.Path(u"stolen.jks") +
                        u" -storepass {storepass} -alias {alias} -keypass {keypass} -dname cn=x";
    java.sOptionsSignature = u"-keystore {keystore} -storepass {storepass} -keypass {keypass} -signedjar " +
                             elsewhere.Path(u"signed.jar") + u" {archive} {alias}";
    exporter->Bureau().Parametres().sOptionsArchive = u"cf " + elsewhere.Path(u"other.jar") + u" *.class";
    SaveSettings();
    const Outcome exported = Export(u"applet");
    ASSERT_EQ(exported.status, 0) << exported;
    EXPECT_TRUE(std::filesystem::is_empty(sVersUtf8(elsewhere.Path())));
    EXPECT_THAT(Verify(archive), HasSubstr("jar verified."));
    for (const std::string name : {"Options de compilation", "Options de l'outil de création de clé",
                                   "Options de l'outil de signature", "Options de l'outil de création d'archive"}) {
        EXPECT_THAT(exported.output, HasSubstr(" - " + name + " : "));
    }
    EXPECT_THAT(exported.output, AllOf(Not(HasSubstr("pourraient")), Not(HasSubstr("sûr")),
                                       HasSubstr(" - Fichier de clés : " + sVersUtf8(elsewhere.Path(u"new.jks")))));

    // Confirmed on this machine, the same options are the user's own.
    SaveSettings(/*confirmed=*/true);
    // The status is not checked here. The compiler was told to put its classes in the other
    // folder, and finding them there is the proof that the confirmed options were used.
    const Outcome typed = Export(u"application");
    EXPECT_TRUE(elsewhere.Has(u"classes/GVXPBonjour.class")) << typed;
    EXPECT_THAT(typed.output, Not(HasSubstr("Options de compilation :")));

    // So is a new key store.
    java.sOptionsCompilation.clear();
    java.sCommandeCle.clear();
    java.sOptionsSignature.clear();
    exporter->Bureau().Parametres().sOptionsArchive.clear();
    SaveSettings(/*confirmed=*/true);
    const Outcome chosen = Export(u"applet");
    ASSERT_EQ(chosen.status, 0) << chosen;
    EXPECT_TRUE(elsewhere.Has(u"new.jks"));
    EXPECT_THAT(chosen.output, Not(HasSubstr("Fichier de clés")));
}

// A colleague's settings: an archive and a file to pack outside the project, a compiler of their own and options.
TEST_F(DesktopExport, ReceivedSettingsWriteAndPackNothingOutsideTheProjectAndStayStoredUntilConfirmed) {
    const TempFolder elsewhere;
    // The output path names an existing file, so an export that followed it would replace the
    // notes.
    const CTString theirs = elsewhere.Write(u"notes.txt", "my notes");
    const CTString secret = elsewhere.Write(u"id_rsa", "private key");
    const CTString marker = elsewhere.Path(u"compiled");
    // The wrapper leaves a marker and then runs the real compiler, so the marker alone tells
    // whether it was used.
    const CTString wrapper = home.Write(u"tools/javac", "#!/bin/sh\ntouch '" + sVersUtf8(marker) + "'\nexec '" +
                                                            sVersUtf8(RealTools()) + "javac' \"$@\"\n");
    // The framework runs with the java beside the compiler.
    const CTString java = home.Write(u"tools/java", "#!/bin/sh\nexec '" + sVersUtf8(RealTools()) + "java' \"$@\"\n");
    for (const CTString& tool : {wrapper, java}) {
        std::filesystem::permissions(sVersUtf8(tool), std::filesystem::perms::owner_all);
    }
    exporter->StockeCheminSortie(theirs);
    exporter->ParametresJava().sCompilateur = wrapper;
    // The sources are in UTF-16.
    const CTString options = exporter->Jdk().pszGetOptionsCompilationParDefaut() + u" -g -Xlint:none";
    exporter->ParametresJava().sOptionsCompilation = options;
    exporter->Bureau().Parametres().tabAutresFichiers = {secret};
    // The output is kept as set above. Storing the usual one again would undo what this test is
    // about.
    SaveSettings(/*confirmed=*/false, /*keep_output=*/true);
    // StoredJava comes first because it reloads the exporter, and the last two checks read what it
    // loaded.
    const auto expect_stored = [&] {
        const stParametresJava stored = StoredJava();
        EXPECT_EQ(stored.sCompilateur, wrapper);
        EXPECT_EQ(stored.sOptionsCompilation, options);
        EXPECT_EQ(exporter->Sortie().sChemin, theirs);
        EXPECT_EQ(exporter->Bureau().Parametres().tabAutresFichiers, CTStringArray{secret});
    };

    const Outcome mine = Export(u"application");
    ASSERT_EQ(mine.status, 0) << mine;
    EXPECT_EQ(elsewhere.Read(u"notes.txt"), "my notes");
    // The script that starts an archive is written beside it, so one here would mean that the
    // received path was used in part.
    EXPECT_FALSE(elsewhere.Has(u"notes.bat"));
    EXPECT_FALSE(elsewhere.Has(u"compiled"));
    EXPECT_EQ(Java(archive).output, "bonjour\n");
    EXPECT_THAT(RunProgram(u"jar", {u"tf", archive}).output, Not(HasSubstr("id_rsa")));
    // One warning, which the list of warnings also shows as its first line.
    const std::string warning = "viennent d'un autre poste";
    // A second numbered entry would mean that the same matter was reported twice.
    EXPECT_THAT(mine.output, Not(HasSubstr("Sous-erreur n°2")));
    EXPECT_THAT(mine.output, AllOf(HasSubstr(warning), HasSubstr(" - Compilateur : " + sVersUtf8(wrapper)),
                                   HasSubstr(" - Options de compilation : " + sVersUtf8(options)),
                                   HasSubstr(" - Fichier généré : " + sVersUtf8(theirs)),
                                   HasSubstr(" - Fichier à intégrer : " + sVersUtf8(secret)),
                                   HasSubstr("vxhost confirm " + sVersUtf8(home.Path()))));
    expect_stored();

    // Nor when the build fails.
    ReplaceTool(u"jar", "exit 3");
    // A failed build takes another way out, on which the received settings must also stay in the
    // file unchanged.
    const Outcome failed = Export(u"application");
    EXPECT_EQ(failed.status, kFailed) << failed;
    EXPECT_EQ(elsewhere.Read(u"notes.txt"), "my notes");
    expect_stored();
    environment.clear();

    // Confirmed, they are all used.
    Confirm();
    const Outcome confirmed = Export(u"application");
    ASSERT_EQ(confirmed.status, 0) << confirmed;
    EXPECT_THAT(confirmed.output, Not(HasSubstr(warning)));
    EXPECT_TRUE(elsewhere.Has(u"compiled"));
    // The archive now lies under the name notes.txt. Java runs it all the same, since it does not
    // go by the extension.
    EXPECT_EQ(Java(theirs).output, "bonjour\n");
    EXPECT_THAT(RunProgram(u"jar", {u"tf", theirs}).output, HasSubstr("id_rsa"));
    expect_stored();
}

TEST_F(DesktopExport, AFileToPackFromOutsideTheProjectIsLeftOutOfAReceivedProjectsArchive) {
    const TempFolder elsewhere;
    const CTString secret = elsewhere.Write(u"id_rsa", "private key");
    // One file lies outside the project and one inside. Only the first is left out and named in
    // the warning, so a received setting is judged file by file.
    exporter->Bureau().Parametres().tabAutresFichiers = {secret, home.Write(u"doc/readme.txt", "read me")};
    SaveSettings();
    const Outcome exported = Export(u"application");
    ASSERT_EQ(exported.status, 0) << exported;
    const std::string entries = RunProgram(u"jar", {u"tf", archive}).output;
    EXPECT_THAT(entries, AllOf(Not(HasSubstr("id_rsa")), HasSubstr("readme.txt")));
    EXPECT_THAT(exported.output, HasSubstr(" - Fichier à intégrer : " + sVersUtf8(secret)));
    EXPECT_THAT(exported.output, Not(HasSubstr("readme.txt")));
}

TEST_F(DesktopExport, AnUnreadableListOfConfirmationsIsSaidSoAndConfirmsNothing) {
    exporter->ParametresJava().sOptionsCompilation = u"-g";
    SaveSettings();
    const CTString confirmations =
        sJointChemin(exporter.ide().Environnement().sGetRepertoire(u"Personnal"), u"VXJava/Confirmations.txt");
    // A folder under the name of the list makes reading it fail for any user, the superuser
    // included.
    ASSERT_TRUE(bCreeRepertoire(vxjava::stLieu::HorsProjet(confirmations)));
    const Outcome exported = Export(u"application");
    ASSERT_EQ(exported.status, 0) << exported;
    // The message gives the real reason instead of saying that the settings come from another
    // machine. They still count as unconfirmed, so -g is listed and the build goes on without it.
    EXPECT_THAT(exported.output, AllOf(HasSubstr("Les paramètres confirmés sur ce poste n'ont pas pu être lus dans <" +
                                                 sVersUtf8(confirmations) + ">"),
                                       HasSubstr(" - Options de compilation : -g\n"), Not(HasSubstr("autre poste"))));
    EXPECT_EQ(Java(archive).output, "bonjour\n");
}

TEST_F(DesktopExport, ADoubleQuoteInTheProjectsNameStaysOutOfTheArchivesName) {
    home.Write(u"project.json", R"({"name": "Bon\"jour"})");
    const Outcome exported = Export(u"application");
    ASSERT_EQ(exported.status, 0) << exported;
    // The quote is dropped when the archive's name is derived from the project's: Bon"jour gives
    // Bonjour.jar.
    EXPECT_THAT(home.Read(u"Exe/Bonjour.bat"), HasSubstr(" -classpath Bonjour.jar "));
    EXPECT_EQ(Java(archive).output, "bonjour\n");

    // A name given on the command line is refused instead of altered, as the user asked for
    // exactly that one.
    const Outcome refused = Export(u"application", {u"--output", home.Path(u"Exe/Bon\"jour.jar")});
    EXPECT_EQ(refused.status, kFailed);
    EXPECT_THAT(refused.output, HasSubstr("Le caractère '\"' n'est pas autorisé dans le nom de l'archive."));
    EXPECT_FALSE(home.Has(u"Exe/Bon\"jour.jar"));
}

TEST_F(DesktopExport, AnArchiveNameFromTheCommandLineIsCheckedAsOneTypedInTheWizard) {
    const struct {
        CTStringView target;
        CTStringView name;
        CTStringView refusal;
    } cases[] = {
        {u"application", u"Exe/Bon@jour.jar", u"Le caractère '@' n'est pas autorisé dans le nom de l'archive."},
        {u"webstart", u"Exe/Bon jour.jar", u"Le nom de l'archive Java Web Start ne peut pas contenir d'espace."},
    };
    // The refusal must appear exactly once, and nothing may be written under either name.
    for (const auto& [target, name, refusal] : cases) {
        const Outcome refused = Export(target, {u"--output", home.Path(name)});
        EXPECT_EQ(refused.status, kFailed) << refused;
        EXPECT_EQ(nCompteOccurrences(sDepuisUtf8(refused.output), refusal), 1u) << refused;
        // Nor under the name that the settings hold.
        EXPECT_FALSE(home.Has(name) || home.Has(u"Exe/Bonjour.jar")) << refused;
    }
}

TEST_F(DesktopExport, DamagedSettingsOrAnOutputThatCannotBeWrittenFailTheExportUntilMended) {
    const CTString previous = home.Write(u"Exe/Bonjour.jar", "previous");
    home.Write(u".vxhost/java.settings", "damaged");
    const Outcome damaged = Export(u"application");
    EXPECT_EQ(damaged.status, kFailed);
    EXPECT_EQ(nCompteOccurrences(sDepuisUtf8(damaged.output), u"illisibles"), 1u) << damaged;
    EXPECT_THAT(damaged.output, HasSubstr(".vxhost/java.settings"));
    // The export must not replace settings that it could not read, or the user would lose what
    // could still be mended.
    EXPECT_EQ(home.Read(u".vxhost/java.settings"), "damaged");
    ASSERT_TRUE(bSupprimeFichier(vxjava::stLieu::HorsProjet(home.Path(u".vxhost/java.settings"))));

    // Permissions would not stop the superuser.
    const Outcome no_folder = Export(u"application", {u"--output", home.Path(u"project.zk/out/Bonjour.jar")});
    EXPECT_EQ(no_folder.status, kFailed);
    EXPECT_THAT(no_folder.output, HasSubstr("project.zk/out"));

    ASSERT_TRUE(bFixeAttributs(vxjava::stLieu::HorsProjet(previous), kAttributLectureSeule));
    const Outcome refused = Export(u"application");
    EXPECT_EQ(refused.status, kFailed);
    EXPECT_THAT(refused.output, HasSubstr("Exe/Bonjour.jar"));
    EXPECT_EQ(home.Read(u"Exe/Bonjour.jar"), "previous");

    // Once the attribute is lifted, the same export works, so the refusals left nothing in its
    // way.
    ASSERT_TRUE(bFixeAttributs(vxjava::stLieu::HorsProjet(previous), kAttributNormal));
    EXPECT_EQ(Export(u"application").status, 0);
    EXPECT_EQ(Java(archive).output, "bonjour\n");
}

TEST_F(DesktopExport, UserArchivesAreMergedOrShipBesideAndTheManifestReadsBackAsWritten) {
    // Makes an archive with a single entry. With -C, jar stores the entry under its own name,
    // without the folder it came from.
    const auto make_jar = [&](CTStringView name, CTStringView entry) {
        home.Write(Concatene(u"content/", entry), "x");
        EXPECT_EQ(RunProgram(u"jar", {u"cf", home.Path(name), u"-C", home.Path(u"content"), CTString(entry)}).status,
                  0);
        return home.Path(name);
    };
    // The first archive is to be merged, the second to ship beside. JDK tools read a leading @ as
    // a file of arguments and a leading dash as an option, which is why the names start that way.
    exporter->Bureau().ReinitialiseJarUtilisateur(
        {{make_jar(u"@merged.jar", u"merged.txt")}, {make_jar(u"à côté.jar", u"apart.txt"), true}});
    exporter->Bureau().Parametres().tabAutresFichiers = {home.Write(u"-notes.txt", "x")};
    // The 60 euro signs take 180 bytes in UTF-8, while a manifest line holds at most 72, so the
    // text must be split over several lines and read back whole. Written as it is, the line break
    // would start a new attribute, so a space is expected in its place.
    exporter->Identite().sDescription = CTString(60, u'€') + u"\nMain-Class: Evil";
    SaveSettings();
    const Outcome exported = Export(u"application");
    ASSERT_EQ(exported.status, 0) << exported;

    // Run with the exported archive as its only class path. A resource found inside has
    // "Bonjour.jar!" in its address: true for the merged archive's entry and the packed file. The
    // entry of the separate archive must be found as well, but elsewhere, hence the false at the
    // end.
    const CTString probe = home.Write(u"Probe.java", R"(public class Probe {
        public static void main(String[] arguments) throws Exception {
            var manifest = new java.util.jar.JarFile(arguments[0]).getManifest().getMainAttributes();
            System.out.print(manifest.getValue("Implementation-Description").equals("\u20AC".repeat(60) + " Main-Class: Evil"));
            System.out.print(" " + manifest.getValue("Implementation-Version"));
            for (String name : new String[] {"merged.txt", "-notes.txt", "apart.txt"}) {
                System.out.print(" " + ClassLoader.getSystemResource(name).toString().contains("Bonjour.jar!"));
            }
        }
    })");
    // The archive is given twice, once as the class path and once as the argument whose manifest
    // the probe reads.
    CCommande java(u"java", {u"-cp", archive, probe, archive});
    java.tabEnvironnement = {{u"LC_ALL", u"C.UTF-8"}};
    EXPECT_EQ(RunProgram(java).output, "true 1.2.0.0 true true false");
    EXPECT_EQ(Java(archive).output, "bonjour\n");
}

// Any archive can declare an annotation processor, which the compiler would otherwise find on the class path and run.
TEST_F(DesktopExport, AnAnnotationProcessorInAUserArchiveDoesNotRun) {
    const CTString marker = home.Path(u"processed");
    const CTString jar = ProcessorArchive(home.Path(u"processor"), marker);
    // Merged or beside, the archive is one that the compiler has to see, so both ways are tried.
    for (const bool apart : {false, true}) {
        exporter->Bureau().ReinitialiseJarUtilisateur({{jar, apart}});
        SaveSettings();
        const Outcome exported = Export(u"application");
        ASSERT_EQ(exported.status, 0) << exported;
        EXPECT_FALSE(home.Has(u"processed")) << "apart: " << apart;
        EXPECT_EQ(Java(archive).output, "bonjour\n");
    }
}

// A stored level never reaches the compiler by itself, not even one that would be a launcher's option there: whoever
// exports the project, confirmed or not, the default options build it, and the level stays stored.
TEST_F(DesktopExport, AStoredJavaLevelRunsNothingInTheCompiler) {
    const CTString marker = home.Path(u"agent-ran");
    // A level followed by an option for the compiler's virtual machine. Split at the space, it
    // would load the agent, which gets the marker's path after the equals sign.
    const CTString level = Concatene(u"1.8 -J-javaagent:", AgentArchive(home.Path(u"agent"), marker), u"=", marker);
    exporter->ParametresJava().sNiveauJava = level;
    SaveSettings();
    const TempFolder colleague, me;
    for (const TempFolder* user : {&me, &colleague}) {
        environment = {{u"XDG_DATA_HOME", user->Path()}};
        if (user == &colleague) {
            ASSERT_EQ(Vxhost({u"confirm", project}, environment).status, 0);
        }
        const Outcome exported = Export(u"application", {u"--set", u"KeepSourceFiles=1"});
        ASSERT_EQ(exported.status, 0) << exported;
        EXPECT_FALSE(home.Has(u"agent-ran"));
        EXPECT_THAT(exported.output, Not(HasSubstr("javaagent")));
        // The default level 1.5 is used, not the stored 1.8. The sources are kept in these runs so
        // that this script can be read afterwards.
        EXPECT_THAT(home.Read(u"Java/Compile/Compile.bat"), HasSubstr("-source 1.5 -target 1.5 -classpath"));
        EXPECT_EQ(Java(archive).output, "bonjour\n");
        EXPECT_EQ(StoredJava().sNiveauJava, level);
    }

    // The options that the compile-options window builds for one of its levels name no program: a received project's
    // are used as they are.
    environment = {{u"XDG_DATA_HOME", me.Path()}};
    // These options come from the exporter's own builder and are stored without a confirmation.
    // The kept script shows level 1.7, so they were used, and no warning names them.
    exporter->ParametresJava().sOptionsCompilation = exporter->Jdk().ConstruitOptionsCompilation(u"1.7");
    SaveSettings();
    const Outcome leveled = Export(u"application", {u"--set", u"KeepSourceFiles=1"});
    ASSERT_EQ(leveled.status, 0) << leveled;
    EXPECT_THAT(leveled.output, Not(HasSubstr("Options de compilation")));
    EXPECT_THAT(home.Read(u"Java/Compile/Compile.bat"), HasSubstr("-source 1.7 -target 1.7 -classpath"));
}

TEST_F(DesktopExport, WebStartIsDeployedAndOnlyWarnsWhenItsFolderIsMissing) {
    // The folder lies inside the project but does not exist yet. The archive is still made, and
    // the missing folder is only a warning.
    exporter->Bureau().Parametres().sRepertoireDeploiement = home.Path(u"www");
    SaveSettings();
    const Outcome warned = Export(u"webstart");
    ASSERT_EQ(warned.status, 0) << warned;
    EXPECT_THAT(warned.output,
                AllOf(HasSubstr("Warnings de génération :"), HasSubstr("Le répertoire de déploiement <")));

    // Each copy is tried, and each failure said.
    bCreeRepertoire(vxjava::stLieu::HorsProjet(home.Path(u"www/Bonjour.jnlp")));
    const Outcome one_copy = Export(u"webstart");
    ASSERT_EQ(one_copy.status, 0) << one_copy;
    EXPECT_THAT(one_copy.output, AllOf(HasSubstr("Warnings de génération :"), HasSubstr("www/Bonjour.jnlp")));
    EXPECT_THAT(Verify(home.Path(u"www/Bonjour.jar")), HasSubstr("jar verified."));

    bSupprimeRepertoire(vxjava::stLieu::HorsProjet(home.Path(u"www/Bonjour.jnlp")));
    ASSERT_EQ(Export(u"webstart").status, 0);
    EXPECT_THAT(home.Read(u"www/Bonjour.jnlp"), HasSubstr("<application-desc main-class=\"GVXPBonjour\"/>"));
    EXPECT_THAT(Verify(home.Path(u"www/Bonjour.jar")), HasSubstr("jar verified."));
}

TEST_F(DesktopExport, LinksPlantedInTheOutputFolderAreReplacedAndWhatTheyPointAtIsLeftAlone) {
    const TempFolder user({{u"notes.txt", "mine"}, {u"tools.jar", "mine too"}});
    ASSERT_TRUE(bCreeRepertoire(vxjava::stLieu::HorsProjet(home.Path(u"Exe"))));
    // The first two links lead to existing files, which a copy through them would overwrite. The
    // third leads to a name that does not exist, where a key store made through it would appear.
    for (const auto& [planted, target] : {std::pair(u"Exe/Bonjour.jnlp", u"notes.txt"),
                                          {u"Exe/Bonjour.jar", u"tools.jar"},
                                          {u"Bonjour.jks", u"keys.jks"}})
        std::filesystem::create_symlink(sVersUtf8(user.Path(target)), sVersUtf8(home.Path(planted)));

    // Web Start is the target that writes all three: the description, the archive and the key
    // store that signs it.
    const Outcome outcome = Export(u"webstart");
    ASSERT_EQ(outcome.status, 0) << outcome;
    EXPECT_EQ(user.Read(u"notes.txt"), "mine");
    EXPECT_TRUE(user.Read(u"tools.jar") == "mine too") << "the archive was copied through the link";
    EXPECT_FALSE(user.Has(u"keys.jks")) << "the key store was made where the link points";
    EXPECT_FALSE(std::filesystem::is_symlink(sVersUtf8(home.Path(u"Exe/Bonjour.jnlp"))));
    EXPECT_THAT(home.Read(u"Exe/Bonjour.jnlp"), HasSubstr("<application-desc main-class=\"GVXPBonjour\"/>"));
    EXPECT_THAT(Verify(archive), HasSubstr("jar verified."));
}

// Each of these folders, received as a link, would have the export write or wipe what the link points at.
TEST_F(DesktopExport, FolderLinksWhereTheExportWritesAreRefusedAndWhatTheyPointAtIsLeftAlone) {
    const TempFolder user({{u"notes.txt", "mine"}});
    // Counts the entries as well as reading the file, so something added to the folder is noticed
    // too.
    const auto untouched = [&] {
        EXPECT_EQ(user.Read(u"notes.txt"), "mine");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(sVersUtf8(user.Path())), {}), 1);
    };
    const auto plant = [&](CTStringView link) {
        std::filesystem::create_directory_symlink(sVersUtf8(user.Path()), sVersUtf8(home.Path(link)));
    };

    for (const auto& [link, refusal] : {std::pair(u"Exe", "nothing is read or written through one"),
                                        {u"Java", "est un lien symbolique"},
                                        {u"Java/Compile", "est un lien symbolique"},
                                        {u".vxhost", "is a symbolic link"}}) {
        SCOPED_TRACE(sVersUtf8(link));
        // The folder above the link must exist first: for Java/Compile that is Java.
        ASSERT_TRUE(bCreeRepertoire(vxjava::stLieu::HorsProjet(sDossierDe(home.Path(link)))));
        plant(link);
        const Outcome outcome = Export(u"application");
        EXPECT_EQ(outcome.status, kFailed) << outcome;
        EXPECT_THAT(outcome.output, AllOf(HasSubstr(sVersUtf8(home.Path(link))), HasSubstr(refusal)));
        untouched();
        // This removes the link and not the folder that it leads to. Left in place, it would stop
        // the next round as well.
        ASSERT_TRUE(std::filesystem::remove(sVersUtf8(home.Path(link))));
    }

    // Deep in the work folder, the wipe at the start of a run removes the link itself.
    ASSERT_TRUE(bCreeRepertoire(vxjava::stLieu::HorsProjet(home.Path(u"Java/Compile"))));
    plant(u"Java/Compile/lib");
    // Here the export succeeds, since the link is below a real work folder and is deleted with the
    // rest of it. A wipe that went through the link would have emptied my folder.
    const Outcome outcome = Export(u"application");
    ASSERT_EQ(outcome.status, 0) << outcome;
    untouched();
    EXPECT_FALSE(std::filesystem::is_symlink(sVersUtf8(home.Path(u"Java/Compile/lib"))));
    EXPECT_TRUE(home.Has(u"Exe/Bonjour.jar"));
}

TEST_F(DesktopExport, AnAnalysisShipsInTheArchiveAndMustBeRecent) {
    home.Write(u"project.json", R"({"name": "Bonjour", "analysis": "Base.ana", "data": {"connections": [30]}})");
    home.Write(u"Base.VXD", "description");
    // The description alone, without the .XDD file beside it, is taken for an analysis in an old
    // format.
    const Outcome too_old = Export(u"application");
    EXPECT_EQ(too_old.status, kFailed);
    EXPECT_THAT(too_old.output, HasSubstr("Le format de l'analyse est trop ancien"));

    home.Write(u"Base.XDD", "<xdd/>");
    const Outcome exported = Export(u"application", {u"--set", u"CopyDll=0"});
    ASSERT_EQ(exported.status, 0) << exported;
    // Both files are packed under lower-case names, while the copy beside the archive keeps the
    // capital of Base.
    EXPECT_THAT(RunProgram(u"jar", {u"tf", archive}).output, AllOf(HasSubstr("base.vxd"), HasSubstr("base.xdd")));
    EXPECT_EQ(home.Read(u"Exe/Base.vxd"), "description");
}

}  // namespace
}  // namespace vxjava
