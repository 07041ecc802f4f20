// A project that a second process changes while my export runs, and files of a received project that have other
// names: nothing of mine is packed, signed with or written.
#include <atomic>
#include <filesystem>
#include <map>
#include <optional>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/text/conversions.h"
#include "tests/harness/places.h"
#include "tests/harness/programs.h"
#include "tests/harness/temp_folder.h"

namespace vxjava {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

// A received project whose record, written by a colleague, packs notes.txt.
struct Received {
    Received() {
        project.Write(u"project.json", R"({"name": "Ledger"})");
        project.Write(u"project.zk", R"(Trace("bonjour"))");
        project.Write(u"notes.txt", "the colleague's notes");
        outside.Write(u"id_rsa", "my private key");
        const Outcome theirs =
            VxhostAs(colleague.Path(), {u"export", project.Path(), u"--target", u"application", u"--script",
                                        colleague.Write(u"export.script", PackingScript("notes.txt"))});
        EXPECT_EQ(theirs.status, 0) << theirs;
        EXPECT_EQ(Packed(), "the colleague's notes");
        fs::remove(sVersUtf8(project.Path(u"Exe/Ledger.jar")));
    }

    // What the archive holds as notes.txt; empty when there is no archive or no such entry.
    std::string Packed() const {
        const CTString archive = project.Path(u"Exe/Ledger.jar");
        if (!project.Has(u"Exe/Ledger.jar")) return {};
        const Outcome unzipped = RunProgram(u"unzip", {u"-p", archive, u"notes.txt"});
        return unzipped.status == 0 ? unzipped.output : std::string();
    }

    Outcome Mine() const { return VxhostAs(me.Path(), {u"export", project.Path(), u"--target", u"application"}); }

    const TempFolder project, outside, colleague, me;
};

// The run's work folder, once there: in the project, as an older version had it, or in my folder.
std::optional<fs::path> RunFolder(const TempFolder& project, const TempFolder& me, std::string_view platform) {
    std::error_code ignored;
    const std::string name = std::string(platform) + ".run-";
    for (const CTString& folder : {project.Path(), me.Path()}) {
        for (auto it = fs::recursive_directory_iterator(sVersUtf8(folder), ignored);
             it != fs::recursive_directory_iterator(); it.increment(ignored)) {
            if (it->path().filename().string().starts_with(name)) return it->path();
        }
    }
    return std::nullopt;
}

// A second process that can write the project, while my export runs: once the run has begun, it puts a link to my
// key in place of a file that the run packs or ships, and puts a link to a folder of mine in place of any work folder
// of the run that it can reach in the project. My folder holds what the tools would write there.
class Colleague {
public:
    Colleague(const TempFolder& project, const TempFolder& me, const TempFolder& outside, CTStringView file,
              std::string_view platform)
        : thread_([&, file = sVersUtf8(project.Path(file)), platform = std::string(platform)] {
              std::optional<fs::path> run;
              while (!done_ && !(run = RunFolder(project, me, platform))) {
              }
              std::error_code ignored;
              fs::remove(file, ignored);
              fs::create_symlink(sVersUtf8(outside.Path(u"id_rsa")), file, ignored);
              const fs::path project_folder = sVersUtf8(project.Path());
              // The run's folder, where the tools work, and the folder that the run leaves.
              for (int tries = 0; run && !done_ && tries < 1000; ++tries) {
                  if (run->parent_path() != project_folder) break;
                  fs::rename(*run, run->string() + ".moved", ignored);
                  if (!ignored) fs::create_directory_symlink(sVersUtf8(outside.Path(u"run")), *run, ignored);
                  if (!ignored) break;
              }
          }) {}
    ~Colleague() {
        done_ = true;
        thread_.join();
    }

private:
    std::atomic<bool> done_ = false;
    std::thread thread_;
};

// Every file below a folder, with its bytes.
std::map<std::string, std::string> Contents(const TempFolder& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(sVersUtf8(folder.Path()))) {
        if (!entry.is_regular_file()) continue;
        const std::string relative = fs::relative(entry.path(), sVersUtf8(folder.Path())).string();
        files[relative] = folder.Read(sDepuisUtf8(relative));
    }
    return files;
}

constexpr int kRuns = 20;

TEST(ProjectRoot, AFileToPackOrTheWorkFolderSwappedForALinkDuringADesktopRunReachNothingOfMine) {
    const Received received;
    received.outside.Write(u"run/Compile/Ledger.jar", "my own archive");
    received.outside.Write(u"run/Compile/GVXPLedger.java", "my own source");
    const auto mine = Contents(received.outside);
    for (int run = 0; run < kRuns; ++run) {
        SCOPED_TRACE(run);
        fs::remove(sVersUtf8(received.project.Path(u"notes.txt")));
        received.project.Write(u"notes.txt", "the colleague's notes");
        fs::remove(sVersUtf8(received.project.Path(u"Exe/Ledger.jar")));
        Outcome outcome;
        {
            const Colleague colleague(received.project, received.me, received.outside, u"notes.txt", "Java");
            outcome = received.Mine();
        }
        EXPECT_THAT(received.Packed(), Not(HasSubstr("my private key"))) << outcome;
        EXPECT_TRUE(Contents(received.outside) == mine) << outcome;
    }
}

// The same for a file that an Android package ships, and the Android work folder.
TEST(ProjectRoot, AFileToShipOrTheWorkFolderSwappedForALinkDuringAnAndroidRunReachNothingOfMine) {
    const TempFolder folder, outside, me;
    folder.CopyFrom(InSourceTree(u"examples/mobile"), u"app");
    outside.Write(u"id_rsa", "my private key");
    outside.Write(u"run/Generation/bin/Compteur.apk", "my own package");
    outside.Write(u"run/Generation/src/Mine.java", "my own source");
    const auto mine = Contents(outside);
    const TempFolder& project = folder;
    const auto Export = [&] {
        return Vxhost({u"export", project.Path(u"app"), u"--target", u"android"},
                      {{u"XDG_DATA_HOME", me.Path()}, {u"VX_STORE_PASSWORD", u"sesame-1"}});
    };
    const Outcome alone = Export();
    ASSERT_EQ(alone.status, 0) << alone;
    ASSERT_TRUE(project.Has(u"app/Exe/Compteur.apk")) << alone;
    ASSERT_THAT(RunProgram(u"unzip", {u"-p", project.Path(u"app/Exe/Compteur.apk")}).output,
                HasSubstr(project.Read(u"app/files/help.txt")));
    for (int run = 0; run < kRuns; ++run) {
        SCOPED_TRACE(run);
        fs::remove(sVersUtf8(project.Path(u"app/files/help.txt")));
        project.Write(u"app/files/help.txt", "the colleague's help");
        Outcome outcome;
        {
            const Colleague colleague(project, me, outside, u"app/files/help.txt", "Android");
            outcome = Export();
        }
        for (const auto& entry : fs::directory_iterator(sVersUtf8(project.Path(u"app/Exe")))) {
            if (entry.path().extension() != ".apk") continue;
            EXPECT_THAT(RunProgram(u"unzip", {u"-p", sDepuisUtf8(entry.path().string())}).output,
                        Not(HasSubstr("my private key")))
                << outcome;
        }
        EXPECT_TRUE(Contents(outside) == mine) << outcome;
    }
}

// The received file to pack is another name of my own file: it is outside, and nothing of it is packed.
TEST(ProjectRoot, AFileToPackOfAReceivedProjectThatHasOtherNamesIsOutside) {
    const Received received;
    fs::remove(sVersUtf8(received.project.Path(u"notes.txt")));
    fs::create_hard_link(sVersUtf8(received.outside.Path(u"id_rsa")), sVersUtf8(received.project.Path(u"notes.txt")));
    const Outcome outcome = received.Mine();
    EXPECT_THAT(received.Packed(), Not(HasSubstr("my private key"))) << outcome;
    EXPECT_EQ(received.outside.Read(u"id_rsa"), "my private key");
}

// The stand-in IDE reads the project's own files through its root too: code that is a link to a file of mine is not
// read, and nothing is made of it.
TEST(ProjectRoot, TheProjectsCodeThatIsALinkIsNotRead) {
    const TempFolder project, outside, me;
    project.Write(u"project.json", R"({"name": "Ledger"})");
    outside.Write(u"mine.zk", R"(Trace("my own code"))");
    fs::create_symlink(sVersUtf8(outside.Path(u"mine.zk")), sVersUtf8(project.Path(u"project.zk")));
    const Outcome outcome = VxhostAs(me.Path(), {u"export", project.Path(), u"--target", u"application"});
    EXPECT_NE(outcome.status, 0) << outcome;
    EXPECT_THAT(outcome.output, HasSubstr("project.zk")) << outcome;
    EXPECT_THAT(outcome.output, HasSubstr("nothing is read or written through one")) << outcome;
    EXPECT_FALSE(project.Has(u"Exe/Ledger.jar")) << outcome;
}

// The same for a file that a received Android project ships: what the stand-in IDE lets it ship is judged as the
// module judges it, and nothing of mine is in the package.
TEST(ProjectRoot, AFileToShipOfAReceivedProjectThatHasOtherNamesIsOutside) {
    const TempFolder project, outside, me;
    project.CopyFrom(InSourceTree(u"examples/mobile"), u"app");
    outside.Write(u"id_rsa", "my private key");
    fs::remove(sVersUtf8(project.Path(u"app/files/help.txt")));
    fs::create_hard_link(sVersUtf8(outside.Path(u"id_rsa")), sVersUtf8(project.Path(u"app/files/help.txt")));
    const Outcome outcome = Vxhost({u"export", project.Path(u"app"), u"--target", u"android"},
                                   {{u"XDG_DATA_HOME", me.Path()}, {u"VX_STORE_PASSWORD", u"sesame-1"}});
    EXPECT_EQ(outcome.status, 0) << outcome;
    EXPECT_THAT(outcome.output, HasSubstr("left out of the package")) << outcome;
    ASSERT_TRUE(project.Has(u"app/Exe/Compteur.apk")) << outcome;
    EXPECT_THAT(RunProgram(u"unzip", {u"-p", project.Path(u"app/Exe/Compteur.apk")}).output,
                Not(HasSubstr("my private key")));
    EXPECT_EQ(outside.Read(u"id_rsa"), "my private key");
}

// The default key store of a received applet is another name of the store of a project of mine: refused, as a link
// that leads outside is, and nothing is signed with my key.
TEST(ProjectRoot, ADefaultKeyStoreOfAReceivedProjectThatHasOtherNamesIsRefused) {
    const TempFolder project, outside, me;
    project.Write(u"project.json", R"({"name": "Controls"})");
    project.Write(u"project.zk", R"(Trace("bonjour"))");
    // The passwords and the alias that an export of the project takes by default.
    ASSERT_EQ(RunProgram(u"keytool", {u"-genkeypair", u"-keystore", outside.Path(u"mine.jks"), u"-storetype", u"JKS",
                                      u"-storepass", u"Controls", u"-keypass", u"Controls", u"-alias", u"Controls",
                                      u"-dname", u"CN=Mine", u"-keyalg", u"RSA"})
                  .status,
              0);
    fs::create_hard_link(sVersUtf8(outside.Path(u"mine.jks")), sVersUtf8(project.Path(u"Controls.jks")));
    const std::string store = outside.Read(u"mine.jks");

    const Outcome outcome = VxhostAs(me.Path(), {u"export", project.Path(), u"--target", u"applet"});
    EXPECT_EQ(outcome.status, 2) << outcome;
    EXPECT_THAT(outcome.output, HasSubstr("Controls.jks> du projet est un lien vers un fichier situé hors du projet"));
    EXPECT_FALSE(project.Has(u"Exe/Controls.jar"));
    EXPECT_TRUE(outside.Read(u"mine.jks") == store);
}

}  // namespace
}  // namespace vxjava
