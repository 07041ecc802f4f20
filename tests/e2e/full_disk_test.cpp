// A disk that fills, on the project's file system or on the user's, before the run, while a tool runs, or while the
// run's folder moves into the project, on the desktop as on Android: the export says so, with a status other than 0
// or a warning that names what was not kept, and every folder that users see is whole: the previous one, or all of
// the new one. A failure leaves them all as the last good run left them.
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <tuple>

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

// Fills the file system that FILL names but for FREE KiB.
constexpr std::string_view kFill = R"(#!/bin/sh
dd if=/dev/zero of="$FILL/fill" bs=64k 2>/dev/null
truncate -s -"$FREE"K "$FILL/fill"
)";

// In a mount namespace of its own, a small file system of 8 MiB on the project's folder or on the user's; the project
// and the user's folder copied there, the disk filled before the run when asked, the export, then what it left, the
// disk freed first.
constexpr std::string_view kRun = R"(
small="$1" parent="$2" user="$3" saved="$4" saved_user="$5" out="$6" before="$7"
mount --make-rprivate / && mount -t tmpfs -o size=8m tmpfs "$small" || exit 90
cp -a "$saved" "$parent/p" && cp -a "$saved_user/." "$user" || exit 91
export FILL="$small" XDG_DATA_HOME="$user"
"$VXHOST" confirm "$parent/p" > /dev/null || exit 92
[ "$before" = yes ] && "$COLLEAGUE"
"$VXHOST" export "$parent/p" --target "$TARGET" --set KeepSourceFiles=1 > "$out/log" 2>&1
echo $? > "$out/status"
rm -f "$small/fill"
cd "$parent/p" && find "$FOLDER" Exe -type f -exec sha1sum {} + | sort -k2 > "$out/after"
ls -A "$parent/p" > "$out/names"
"$JAVA_HOME/bin/jar" tf "Exe/$ARCHIVE" > /dev/null 2>&1; echo $? > "$out/archive"
find "$user" -type d -name '*.run-*' -prune > "$out/runs"
)";

std::string Read(const TempFolder& folder, CTStringView name) {
    return folder.Has(name) ? folder.Read(name) : std::string();
}

// Names of the files of a listing of sha1sum, in order.
std::vector<std::string> Names(const std::string& listing) {
    std::vector<std::string> names;
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);) names.push_back(line.substr(line.find(' ') + 2));
    return names;
}

std::string Entries(const std::string& listing, std::string_view folder) {
    std::string kept;
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);) {
        if (line.substr(line.find(' ') + 2).starts_with(folder)) kept += line + '\n';
    }
    return kept;
}

// For a failure that reads: how many lines of each listing the other lacks, and the first of them.
std::string Differences(const std::string& expected, const std::string& actual) {
    const auto lines = [](const std::string& listing) {
        std::set<std::string> set;
        std::istringstream stream(listing);
        for (std::string line; std::getline(stream, line);) set.insert(line);
        return set;
    };
    const std::set<std::string> left = lines(expected), right = lines(actual);
    std::ostringstream out;
    for (const auto& [name, from, to] :
         {std::tuple("missing", &left, &right), std::tuple("unexpected", &right, &left)}) {
        std::vector<std::string> only;
        std::ranges::set_difference(*from, *to, std::back_inserter(only));
        out << only.size() << " " << name << (only.empty() ? "" : ", first: " + only.front()) << "\n";
    }
    return out.str();
}

// A moment of a run at which a file system has this much room left.
struct Moment {
    bool on_the_project;  // else on the user's folder
    CTStringView tool;    // empty: full before the run
    HookedTools::EMoment moment;
    int free_kib;
};

// What is exported, with which tools, and what it leaves in the project.
struct Target {
    CTStringView example, target, folder, archive;
    std::vector<CTString> jdk_tools, sdk_tools;
};

// A good run first; then, at each moment, a run that is whole, or that says what it did not keep, and leaves the
// previous good folders whole.
void FillAtEachMoment(const Target& target, const std::vector<Moment>& moments) {
    const TempFolder saved, user_folder;
    const CTString project = saved.CopyFrom(InSourceTree(target.example), u"p");
    const CTString folder = Concatene(target.folder, u"/");
    const HookedTools jdk(RealJdk(), target.jdk_tools, kFill);
    const HookedTools sdk(InBuildTree(u"data/android-sdk"), target.sdk_tools, kFill);
    const std::vector<stVariableEnvironnement> environment{
        {u"JAVA_HOME", jdk.Path()}, {u"LC_ALL", u"C.UTF-8"}, {u"VX_STORE_PASSWORD", u"sesame-1"}};
    if (!target.sdk_tools.empty()) {
        saved.Write(u"p/.vxhost/android.sdk", sVersUtf8(sdk.Path()));
        ChooseSdk(user_folder.Path(u"vxhost"), project, sdk.Path());
    }
    CCommande first(InBuildTree(u"bin/vxhost"),
                    {u"export", project, u"--target", CTString(target.target), u"--set", u"KeepSourceFiles=1"});
    first.tabEnvironnement = environment;
    first.tabEnvironnement.push_back({u"XDG_DATA_HOME", user_folder.Path()});
    const Outcome good = RunProgram(first);
    ASSERT_EQ(good.status, 0) << good;
    // A file that only the previous run's folder holds: a new folder never keeps it, the previous one always does.
    saved.Write(Concatene(u"p/", folder, u"previous-run"), "mine");
    const TempFolder listing;
    ASSERT_EQ(RunProgram(u"sh", {u"-c", u"cd \"$0\" && find \"$2\" Exe -type f -exec sha1sum {} + | sort -k2 > \"$1\"",
                                 project, listing.Path(u"before"), CTString(target.folder)})
                  .status,
              0);
    const std::string before = listing.Read(u"before");
    ASSERT_GT(Names(before).size(), 300u);
    const std::string folder_before = Entries(before, sVersUtf8(folder)), exe_before = Entries(before, "Exe/");

    for (const Moment& at : moments) {
        SCOPED_TRACE(testing::Message() << (at.on_the_project ? "project" : "user") << " " << sVersUtf8(at.tool) << " "
                                        << at.free_kib);
        const TempFolder parent, user, out;
        jdk.Hook(at.tool, at.moment);
        sdk.Hook(at.tool, at.moment);
        CCommande command(u"unshare", {u"-m", u"sh", u"-c", sDepuisUtf8(kRun), u"sh",
                                       at.on_the_project ? parent.Path() : user.Path(), parent.Path(), user.Path(),
                                       project, user_folder.Path(), out.Path(), at.tool.empty() ? u"yes" : u"no"});
        command.tabEnvironnement = environment;
        command.tabEnvironnement.push_back({u"FREE", sDepuisUtf8(std::to_string(at.free_kib))});
        command.tabEnvironnement.push_back({u"VXHOST", InBuildTree(u"bin/vxhost")});
        command.tabEnvironnement.push_back({u"COLLEAGUE", sJointChemin(sDossierDe(jdk.Path()), u"colleague")});
        command.tabEnvironnement.push_back({u"TARGET", CTString(target.target)});
        command.tabEnvironnement.push_back({u"FOLDER", CTString(target.folder)});
        command.tabEnvironnement.push_back({u"ARCHIVE", CTString(target.archive)});
        const Outcome run = RunProgram(command);
        ASSERT_EQ(run.status, 0) << run;
        const std::string log = Read(out, u"log"), after = Read(out, u"after");
        const int status = std::stoi(Read(out, u"status"));
        if (!at.tool.empty()) {
            EXPECT_GE(jdk.TakeActs() + sdk.TakeActs(), 1) << log;
        }
        jdk.TakeCalls();
        sdk.TakeCalls();

        // Whole, or said: a failure, or a warning that names the folder that was not replaced. A failure leaves every
        // folder that users see as the previous run left it.
        const bool warned = log.find("n'a pas été remplacé") != std::string::npos;
        const std::string folder_after = Entries(after, sVersUtf8(folder));
        ASSERT_TRUE(status == 0 || status == 2) << status << "\n" << log;
        if (status == 2) {
            EXPECT_TRUE(folder_after == folder_before) << Differences(folder_before, folder_after) << log;
            EXPECT_TRUE(Entries(after, "Exe/") == exe_before) << Differences(exe_before, Entries(after, "Exe/")) << log;
        } else {
            EXPECT_EQ(Read(out, u"archive"), "0\n") << log;
            if (warned) {
                EXPECT_TRUE(folder_after == folder_before) << Differences(folder_before, folder_after) << log;
            } else {
                std::vector<std::string> expected = Names(folder_before);
                std::erase(expected, sVersUtf8(folder) + "previous-run");
                EXPECT_TRUE(Names(folder_after) == expected) << Differences(folder_before, folder_after) << log;
            }
        }
        // Nothing beside them; a run's folder stays only where the message says, until the next run.
        EXPECT_THAT(Read(out, u"names"), testing::Not(testing::ContainsRegex("\\.(new|run|old)-"))) << log;
        std::istringstream runs(Read(out, u"runs"));
        for (std::string left; std::getline(runs, left);) {
            EXPECT_THAT(log, testing::HasSubstr("reste dans <" + left + ">")) << left;
        }
    }
}

TEST(FullDisk, AtEachMomentOfADesktopRunSaysWhatWasNotKeptAndLeavesEveryFolderWhole) {
    FillAtEachMoment({u"examples/ledger", u"application", u"Java", u"Ledger.jar", {u"bin/javac", u"bin/jar"}, {}},
                     {
                         {true, u"", HookedTools::EMoment::Never, 0},
                         {true, u"", HookedTools::EMoment::Never, 300},
                         {true, u"", HookedTools::EMoment::Never, 1500},
                         {true, u"bin/javac", HookedTools::EMoment::During, 300},
                         // The last tool: the run's folder then moves into a project that has no room for it.
                         {true, u"bin/jar", HookedTools::EMoment::Before, 700},
                         {false, u"", HookedTools::EMoment::Never, 0},
                         {false, u"", HookedTools::EMoment::Never, 300},
                         {false, u"bin/javac", HookedTools::EMoment::During, 0},
                     });
}

TEST(FullDisk, AtEachMomentOfAnAndroidRunSaysWhatWasNotKeptAndLeavesEveryFolderWhole) {
    FillAtEachMoment({u"examples/mobile", u"android", u"Android", u"Compteur.apk", {u"bin/javac"}, {u"tools/zipalign"}},
                     {
                         {true, u"", HookedTools::EMoment::Never, 0},
                         {true, u"", HookedTools::EMoment::Never, 2000},
                         {true, u"bin/javac", HookedTools::EMoment::During, 300},
                         // The last tool: the run's folder then moves into a project that has no room for it.
                         {true, u"tools/zipalign", HookedTools::EMoment::Before, 1500},
                         {false, u"", HookedTools::EMoment::Never, 0},
                         {false, u"bin/javac", HookedTools::EMoment::During, 0},
                     });
}

// Kills the IDE, vxhost, that started the tool whose hook runs this, and lets the tool go on.
constexpr std::string_view kKillTheIde = R"sh(#!/bin/sh
kill -KILL "$(awk '{print $4}' /proc/$PPID/stat)"
)sh";

// Runs that were killed, of projects then renamed, leave nothing in the user folder once any project is exported.
TEST(KilledRuns, LeaveNoRunsFolderOnceAnyProjectIsExported) {
    const TempFolder folder, user;
    const HookedTools jdk(RealJdk(), {u"bin/javac"}, kKillTheIde);
    for (const CTStringView name : {u"first", u"second"}) {
        const CTString project = folder.CopyFrom(InSourceTree(u"examples/ledger"), name);
        jdk.Hook(u"bin/javac", HookedTools::EMoment::Before);
        CCommande command(InBuildTree(u"bin/vxhost"), {u"export", project, u"--target", u"application"});
        command.tabEnvironnement = {{u"JAVA_HOME", jdk.Path()}, {u"XDG_DATA_HOME", user.Path()}};
        const Outcome killed = RunProgram(command);
        EXPECT_NE(killed.status, 0) << killed;
        fs::rename(sVersUtf8(project), sVersUtf8(project + u" moved"));
    }
    const auto runs = [&] {
        std::vector<std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(sVersUtf8(user.Path())))
            if (entry.path().filename().string().find(".run-") != std::string::npos) found.push_back(entry.path());
        return found;
    };
    // The second run's start removed what the first left: the second's folder and its lock are left.
    ASSERT_EQ(runs().size(), 2u);

    const CTString another = folder.CopyFrom(InSourceTree(u"examples/ledger"), u"another");
    jdk.Hook({}, HookedTools::EMoment::Never);
    const Outcome outcome = VxhostAs(user.Path(), {u"export", another, u"--target", u"application"});
    ASSERT_EQ(outcome.status, 0) << outcome;
    EXPECT_THAT(runs(), testing::IsEmpty());
    EXPECT_TRUE(fs::is_empty(sVersUtf8(user.Path(u"vxhost/VXJava/Runs"))));
}

}  // namespace
}  // namespace vxjava
