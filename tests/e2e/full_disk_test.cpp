// A disk that fills, on the project's file system or on the user's, before the run, while a tool runs, or while the
// run's folder moves into the project: the export says so, with a status other than 0 or a warning that names what
// was not kept, and every folder that users see is whole: the previous one, or all of the new one.
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/files/path.h"
#include "support/text/conversions.h"
#include "tests/harness/hooked_tools.h"
#include "tests/harness/places.h"
#include "tests/harness/programs.h"
#include "tests/harness/temp_folder.h"

namespace vxjava {
namespace {

namespace fs = std::filesystem;

// Fills the file system that FILL names but for FREE KiB.
constexpr std::string_view kFill = R"(#!/bin/sh
dd if=/dev/zero of="$FILL/fill" bs=64k 2>/dev/null
truncate -s -"$FREE"K "$FILL/fill"
)";

// In a mount namespace of its own, a small file system of 8 MiB on the project's folder or on the user's; the project
// copied there, the disk filled before the run when asked, the export, then what it left, the disk freed first.
constexpr std::string_view kRun = R"(
small="$1" parent="$2" user="$3" saved="$4" out="$5" before="$6"
mount --make-rprivate / && mount -t tmpfs -o size=8m tmpfs "$small" || exit 90
cp -a "$saved" "$parent/p" || exit 91
export FILL="$small" XDG_DATA_HOME="$user"
[ "$before" = yes ] && "$COLLEAGUE"
"$VXHOST" export "$parent/p" --target application --set KeepSourceFiles=1 > "$out/log" 2>&1
echo $? > "$out/status"
rm -f "$small/fill"
cd "$parent/p" && find Java Exe -type f -exec sha1sum {} + | sort -k2 > "$out/after"
ls -A "$parent/p" > "$out/names"
"$JAVA_HOME/bin/jar" tf Exe/Ledger.jar > /dev/null 2>&1; echo $? > "$out/jar"
find "$user" -name '*.run-*' > "$out/runs"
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

TEST(FullDisk, AtEachMomentOfARunSaysWhatWasNotKeptAndLeavesEveryFolderWhole) {
    const TempFolder saved, user_folder;
    const CTString project = saved.CopyFrom(InSourceTree(u"examples/ledger"), u"p");
    const HookedTools jdk(RealJdk(), {u"bin/javac", u"bin/jar"}, kFill);
    const std::vector<stVariableEnvironnement> environment{{u"JAVA_HOME", jdk.Path()}, {u"LC_ALL", u"C.UTF-8"}};
    const Outcome good =
        VxhostAs(user_folder.Path(), {u"export", project, u"--target", u"application", u"--set", u"KeepSourceFiles=1"});
    ASSERT_EQ(good.status, 0) << good;
    // A file that only the previous run's folder holds: a new folder never keeps it, the previous one always does.
    saved.Write(u"p/Java/previous-run", "mine");
    const TempFolder listing;
    ASSERT_EQ(RunProgram(u"sh", {u"-c", u"cd \"$0\" && find Java Exe -type f -exec sha1sum {} + | sort -k2 > \"$1\"",
                                 project, listing.Path(u"before")})
                  .status,
              0);
    const std::string before = listing.Read(u"before");
    ASSERT_GT(Names(before).size(), 300u);

    const struct {
        bool on_the_project;  // else on the user's folder
        CTStringView tool;    // empty: full before the run
        HookedTools::EMoment moment;
        int free_kib;
    } cases[] = {
        {true, u"", HookedTools::EMoment::Never, 300},
        {true, u"", HookedTools::EMoment::Never, 1500},
        {true, u"bin/javac", HookedTools::EMoment::During, 300},
        // The last tool: the run's folder then moves into a project that has no room for it.
        {true, u"bin/jar", HookedTools::EMoment::Before, 700},
        {false, u"", HookedTools::EMoment::Never, 0},
        {false, u"", HookedTools::EMoment::Never, 300},
        {false, u"bin/javac", HookedTools::EMoment::During, 0},
    };
    for (const auto& at : cases) {
        SCOPED_TRACE(testing::Message() << (at.on_the_project ? "project" : "user") << " " << sVersUtf8(at.tool) << " "
                                        << at.free_kib);
        const TempFolder parent, user, out;
        fs::copy(sVersUtf8(user_folder.Path()), sVersUtf8(user.Path()), fs::copy_options::recursive);
        jdk.Hook(at.tool, at.moment);
        CCommande command(
            u"unshare", {u"-m", u"sh", u"-c", sDepuisUtf8(kRun), u"sh", at.on_the_project ? parent.Path() : user.Path(),
                         parent.Path(), user.Path(), project, out.Path(), at.tool.empty() ? u"yes" : u"no"});
        command.tabEnvironnement = environment;
        command.tabEnvironnement.push_back({u"FREE", sDepuisUtf8(std::to_string(at.free_kib))});
        command.tabEnvironnement.push_back({u"VXHOST", InBuildTree(u"bin/vxhost")});
        command.tabEnvironnement.push_back({u"COLLEAGUE", sJointChemin(sDossierDe(jdk.Path()), u"colleague")});
        const Outcome run = RunProgram(command);
        ASSERT_EQ(run.status, 0) << run;
        const std::string log = Read(out, u"log"), after = Read(out, u"after");
        const int status = std::stoi(Read(out, u"status"));
        if (!at.tool.empty()) {
            EXPECT_GE(jdk.TakeActs(), 1) << log;
        }
        jdk.TakeCalls();

        // Whole, or said: a failure, or a warning that names the folder that was not replaced.
        const bool warned = log.find("n'a pas été remplacé") != std::string::npos;
        EXPECT_TRUE(status == 0 || status == 2) << status << "\n" << log;
        // The archive is the previous one, or a whole new one.
        EXPECT_TRUE(Entries(after, "Exe/") == Entries(before, "Exe/") || Read(out, u"jar") == "0\n") << log;
        // Kept sources: the previous folder as it was, or all of the new one, never a mix.
        const std::string java_before = Entries(before, "Java/"), java_after = Entries(after, "Java/");
        if (java_after.find("Java/previous-run") != std::string::npos) {
            EXPECT_EQ(java_after, java_before) << log;
            EXPECT_TRUE(status == 2 || warned) << log;
        } else if (status == 0) {
            std::vector<std::string> expected = Names(java_before);
            std::erase(expected, "Java/previous-run");
            EXPECT_EQ(Names(java_after), expected) << log;
        }
        // Nothing beside them, and no run's folder but the one that the message names.
        EXPECT_THAT(Read(out, u"names"), testing::Not(testing::ContainsRegex("\\.(new|run|old)-"))) << log;
        if (!Read(out, u"runs").empty()) {
            EXPECT_TRUE(warned || log.find("reste dans") != std::string::npos) << log;
        }
    }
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
