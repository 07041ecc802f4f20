// A second process that can write the project (a colleague, a sync client) replaces the folders that my export uses
// or leaves there by links to folders of mine when the export runs a tool: before the tool starts on even runs, while
// it runs on odd ones. A run that meets a link stops there, so each run has the colleague act at one tool, and the
// runs go through every tool of the chain in turn. Nothing of mine is written, and each run ends cleanly.
#include <chrono>
#include <filesystem>
#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/files/path.h"
#include "support/text/conversions.h"
#include "tests/harness/hooked_tools.h"
#include "tests/harness/places.h"
#include "tests/harness/programs.h"
#include "tests/harness/temp_folder.h"
#include "tests/harness/test_ide.h"

namespace vxjava {
namespace {

namespace fs = std::filesystem;

constexpr int kRuns = 20;
constexpr auto kDelay = std::chrono::seconds(120);

// A success, or a failure that says why; never a crash or a hang.
void ExpectClean(const BoundedOutcome& outcome) {
    EXPECT_FALSE(outcome.timed_out) << outcome;
    EXPECT_TRUE(outcome.status == 0 || outcome.status == 2) << outcome;
    if (outcome.status == 2) {
        EXPECT_THAT(outcome.output, testing::ContainsRegex("Impossible|impossible|ne peut|chec|n'a pas")) << outcome;
    }
}

void ExpectEachRan(const std::map<CTString, int>& calls, const Outcome& outcome) {
    for (const auto& [tool, count] : calls) EXPECT_GT(count, 0) << sVersUtf8(tool) << " did not run in " << outcome;
}

// The tool at which the colleague acts in a run, and when.
std::pair<CTString, HookedTools::EMoment> Moment(const std::vector<CTString>& tools, int run) {
    return {tools[(run / 2) % tools.size()], run % 2 ? HookedTools::EMoment::During : HookedTools::EMoment::Before};
}

// What the project holds of its exports, kept to start each run from the same place.
class ExportedFolders {
public:
    ExportedFolders(CTStringView project, std::initializer_list<const char*> names)
        : project_(sVersUtf8(project)), names_(names.begin(), names.end()) {
        for (const std::string& name : names_) {
            EXPECT_TRUE(fs::is_directory(project_ / name)) << name << " was not left by the export";
            fs::copy(project_ / name, fs::path(sVersUtf8(kept_.Path())) / name, fs::copy_options::recursive);
        }
    }

    // Links, or what the last run left, give way to the kept folders.
    void Restore() const {
        for (const std::string& name : names_) {
            fs::remove_all(project_ / name);
            fs::copy(fs::path(sVersUtf8(kept_.Path())) / name, project_ / name, fs::copy_options::recursive);
        }
    }

private:
    fs::path project_;
    std::vector<std::string> names_;
    TempFolder kept_;
};

// Runs the export kRuns times, the colleague acting at each tool of the chain in turn: the tool ran, the colleague
// acted, the run ended cleanly, and nothing of mine changed.
void SwapAtEachTool(const std::vector<const HookedTools*>& kits, const std::vector<CTString>& tools,
                    const ExportedFolders& exported, const std::function<BoundedOutcome()>& Export,
                    const std::function<bool()>& MineUnchanged) {
    for (int run = 0; run < kRuns; ++run) {
        SCOPED_TRACE(run);
        exported.Restore();
        const auto [tool, moment] = Moment(tools, run);
        SCOPED_TRACE(sVersUtf8(tool));
        for (const HookedTools* kit : kits) kit->Hook(tool, moment);
        const BoundedOutcome outcome = Export();
        ExpectClean(outcome);
        int calls = 0;
        int acts = 0;
        for (const HookedTools* kit : kits) {
            calls += kit->TakeCalls()[tool];
            acts += kit->TakeActs();
        }
        EXPECT_GT(calls, 0) << outcome;
        EXPECT_GT(acts, 0) << outcome;
        EXPECT_TRUE(MineUnchanged()) << outcome;
    }
}

// An applet with the project's default key store, made afresh at each run, so that keytool runs as well as the
// compiler, the archiver and the signer.
TEST(ProjectRoot, TheProjectsFoldersSwappedForLinksAtEachToolOfADesktopRunReachNothingOfMine) {
    const TempFolder project, mine, aside;
    project.Write(u"project.json", R"({"name": "Controls"})");
    project.Write(u"project.zk", R"(Trace("bonjour"))");
    const std::vector<CTString> tools = {u"bin/java", u"bin/javac", u"bin/jar", u"bin/keytool", u"bin/jarsigner"};
    const HookedTools jdk(RealJdk(), tools, SwappingColleague(project.Path(), mine.Path(), aside.Path()));
    const auto Export = [&] {
        fs::remove(sVersUtf8(project.Path(u"Controls.jks")));
        return VxhostWithin(kDelay, {u"export", project.Path(), u"--target", u"applet", u"--set", u"KeepSourceFiles=1"},
                            {{u"JAVA_HOME", jdk.Path()}, {u"LC_ALL", u"C.UTF-8"}});
    };
    const BoundedOutcome alone = Export();
    ASSERT_EQ(alone.status, 0) << alone;
    ExpectEachRan(jdk.TakeCalls(), alone);
    const ExportedFolders exported(project.Path(), {"Java", "Exe"});
    LayOutMine(project.Path(), mine.Path());
    ASSERT_TRUE(mine.Has(u"Java/Compile/Controls.jar"));
    const auto before = Snapshot(mine.Path());

    SwapAtEachTool({&jdk}, tools, exported, Export, [&] { return Snapshot(mine.Path()) == before; });
}

// The Android chain takes its compiler and signer from the JDK, the rest from the SDK that the project names and that
// I chose.
TEST(ProjectRoot, TheProjectsFoldersSwappedForLinksAtEachToolOfAnAndroidRunReachNothingOfMine) {
    const TempFolder folder, mine, aside;
    const CTString project = folder.CopyFrom(InSourceTree(u"examples/mobile"), u"app");
    const std::string colleague = SwappingColleague(project, mine.Path(), aside.Path());
    const std::vector<CTString> jdk_tools = {u"bin/java", u"bin/javac", u"bin/keytool", u"bin/jarsigner"};
    const std::vector<CTString> sdk_tools = {u"build-tools/19.1.0/aapt", u"tools/android", u"tools/apkbuilder",
                                             u"tools/zipalign"};
    const HookedTools jdk(RealJdk(), jdk_tools, colleague);
    const HookedTools sdk(InBuildTree(u"data/android-sdk"), sdk_tools, colleague);
    std::vector<CTString> tools = jdk_tools;
    tools.insert(tools.end(), sdk_tools.begin(), sdk_tools.end());
    folder.Write(u"app/.vxhost/android.sdk", sVersUtf8(sdk.Path()));
    ChooseSdk(VxhostUserFolder(), project, sdk.Path());
    const auto Export = [&] {
        // The debug key store is made afresh, so that keytool runs too.
        fs::remove_all(sVersUtf8(sJointChemin(VxhostUserFolder(), u".android")));
        return VxhostWithin(kDelay, {u"export", project, u"--target", u"android", u"--set", u"KeepSourceFiles=1"},
                            {{u"JAVA_HOME", jdk.Path()}, {u"VX_STORE_PASSWORD", u"sesame-1"}, {u"LC_ALL", u"C.UTF-8"}});
    };
    const BoundedOutcome alone = Export();
    ASSERT_EQ(alone.status, 0) << alone;
    ASSERT_THAT(alone.output, testing::Not(testing::HasSubstr("sets aside"))) << alone;
    ExpectEachRan(jdk.TakeCalls(), alone);
    ExpectEachRan(sdk.TakeCalls(), alone);
    const ExportedFolders exported(project, {"Android", "Exe"});
    LayOutMine(project, mine.Path());
    ASSERT_TRUE(mine.Has(u"Exe/Compteur.apk"));
    const auto before = Snapshot(mine.Path());

    SwapAtEachTool({&jdk, &sdk}, tools, exported, Export, [&] { return Snapshot(mine.Path()) == before; });
}

// Nothing runs between the stand-in IDE's loading of the project and the export's opening of its folder, where a
// second process could move the folder away: a debugger stops vxhost where the export begins, and the folder is moved
// away there, leaving something at its path. The export stops with a message before it writes.
TEST(ProjectRoot, AProjectFolderThatCannotBeOpenedWhenTheExportBeginsStopsItBeforeItWrites) {
    enum class ELeft { Nothing, File, ClosedFolder };
    // What is left at the project's path. Rights do not stop root, so a folder with none is left to another user.
    const std::pair<ELeft, const char*> cases[] = {
        {ELeft::Nothing, ""},
        {ELeft::File, "echo mine > \"$1\""},
        {ELeft::ClosedFolder, "mkdir -m 000 \"$1\""},
    };
    for (const auto& [left, leave] : cases) {
        SCOPED_TRACE(leave);
        const TempFolder place, me;
        place.Write(u"Controls/project.json", R"({"name": "Controls"})");
        place.Write(u"Controls/project.zk", R"(Trace("bonjour"))");
        const std::string folder = sVersUtf8(place.Path(u"Controls"));
        const std::string moved = sVersUtf8(place.Path(u"moved"));
        const CTString mover = place.Write(u"move", "#!/bin/sh\nmv \"$1\" \"$2\"\n" + std::string(leave) + "\n");
        fs::permissions(sVersUtf8(mover), fs::perms::all);

        CTStringArray arguments = PausedVxhost("vxjava::CExportGen::bInitGeneration",
                                               "'" + sVersUtf8(mover) + "' '" + folder + "' '" + moved + "'",
                                               {u"export", place.Path(u"Controls"), u"--target", u"applet"});
        CCommande command(u"gdb", arguments);
        if (left == ELeft::ClosedFolder) {
            for (const CTString& path : {place.Path(), place.Path(u"Controls"), me.Path()}) {
                fs::permissions(sVersUtf8(path), fs::perms::all);
            }
            arguments.insert(arguments.begin(), {u"--reuid=nobody", u"--regid=nogroup", u"--clear-groups", u"gdb"});
            command = CCommande(u"setpriv", arguments);
        }
        // The leak checker of a sanitized build cannot work under a debugger, and would end vxhost with its own status.
        command.tabEnvironnement = {
            {u"XDG_DATA_HOME", me.Path()}, {u"LC_ALL", u"C.UTF-8"}, {u"ASAN_OPTIONS", u"detect_leaks=0"}};
        const Outcome outcome = RunProgram(command);
        EXPECT_EQ(outcome.status, 2) << outcome;
        EXPECT_THAT(outcome.output, testing::HasSubstr("Le dossier du projet <" + folder +
                                                       "> ne peut pas être ouvert : rien n'est généré, ni écrit dans "
                                                       "le projet."))
            << outcome;
        // The stand-in IDE makes the results folder before it asks for the export; the export adds nothing.
        const std::map<std::string, std::string> project_files = {
            {"Exe", "folder"}, {"project.json", R"({"name": "Controls"})"}, {"project.zk", R"(Trace("bonjour"))"}};
        EXPECT_TRUE(Snapshot(sDepuisUtf8(moved)) == project_files) << outcome;
        switch (left) {
            case ELeft::Nothing: EXPECT_FALSE(fs::exists(fs::symlink_status(folder))); break;
            case ELeft::File: EXPECT_EQ(place.Read(u"Controls"), "mine\n"); break;
            case ELeft::ClosedFolder: EXPECT_TRUE(fs::is_empty(folder)); break;
        }
        EXPECT_FALSE(me.Has(u"vxhost/VXJava/Runs")) << outcome;
    }
}

}  // namespace
}  // namespace vxjava
