// A second process that can write the project (a colleague, a sync client) turns one of the files that my export
// reads, ships or writes there into a link to a file or a folder of mine, once the export has decided what it uses:
// a symbolic link, or another name of my file. What the stand-in IDE reads as it starts is turned before. Whatever the
// file is, nothing of mine is read, shown, packed or written; the export goes on without it or says why it stops.
#include <filesystem>
#include <fstream>
#include <functional>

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
using testing::HasSubstr;
using testing::Not;

constexpr std::string_view kSecret = "my own secret";
// Where the export has decided what its settings name, and has not used any of it yet.
constexpr std::string_view kDecided = "vxjava::CExportGen::bEnchaineEtapes";

enum class ELink { Symbolic, Hard };
enum class EWhen { Decided, BeforeTheRun };

struct TurnedFile {
    const char* name;
    const char16_t* example;  // the project, a copy of one of the examples
    std::vector<CTString> command;
    const char16_t* file;  // below the project, what becomes a link
    ELink link;
    EWhen when;
    // Makes mine what the link leads to; it may take from the project.
    std::function<void(const fs::path& project, const fs::path& mine)> lay_out_mine;
    const char16_t* archive;  // what the export makes, below the project
};

void Secret(const fs::path&, const fs::path& mine) {
    std::ofstream(mine, std::ios::binary) << kSecret << "\n";
}

// A picture of mine that reads as one: the project's, with my secret after its end.
std::function<void(const fs::path&, const fs::path&)> PictureLike(const char* picture) {
    return [picture](const fs::path& project, const fs::path& mine) {
        fs::copy_file(project / picture, mine);
        std::ofstream(mine, std::ios::binary | std::ios::app) << kSecret;
    };
}

// A store of mine that opens with the passwords and the alias that an applet of the project takes by default.
void StoreOfMine(const fs::path&, const fs::path& mine) {
    ASSERT_EQ(RunProgram(u"keytool", {u"-genkeypair", u"-keystore", sDepuisUtf8(mine.string()), u"-storetype", u"JKS",
                                      u"-storepass", u"Controls", u"-keypass", u"Controls", u"-alias", u"Controls",
                                      u"-dname", u"CN=Mine", u"-keyalg", u"RSA"})
                  .status,
              0);
}

void FolderOfMine(const fs::path&, const fs::path& mine) {
    fs::create_directories(mine);
    std::ofstream(mine / "GVXPControls.java") << kSecret;
}

const std::vector<CTString> kApplication = {u"export", u"--target", u"application", u"--set", u"CopyDll=0"};
const std::vector<CTString> kAndroid = {u"export", u"--target", u"android"};

const TurnedFile kFiles[] = {
    {"the analysis description that ships", u"controls", kApplication, u"Base.VXD", ELink::Symbolic, EWhen::Decided,
     Secret, u"Exe/Controls.jar"},
    {"the analysis description, as another name of my file", u"controls", kApplication, u"Base.VXD", ELink::Hard,
     EWhen::Decided, Secret, u"Exe/Controls.jar"},
    {"the analysis beside its description", u"controls", kApplication, u"Base.XDD", ELink::Symbolic, EWhen::Decided,
     Secret, u"Exe/Controls.jar"},
    {"a picture of a window, whose header is read", u"controls", kApplication, u"images/logo.png", ELink::Symbolic,
     EWhen::Decided, PictureLike("images/logo.png"), u"Exe/Controls.jar"},
    {"the key store of the project",
     u"controls",
     {u"export", u"--target", u"applet"},
     u"Controls.jks",
     ELink::Symbolic,
     EWhen::Decided,
     StoreOfMine,
     u"Exe/Controls.jar"},
    {"the key store, as another name of mine",
     u"controls",
     {u"export", u"--target", u"applet"},
     u"Controls.jks",
     ELink::Hard,
     EWhen::Decided,
     StoreOfMine,
     u"Exe/Controls.jar"},
    {"the folder of the copies of the sources, which a writer fills in the background",
     u"controls",
     {u"export", u"--target", u"application", u"--set", u"CopyDll=0", u"--set", u"DebugOutDir={project}/debug"},
     u"debug",
     ELink::Symbolic,
     EWhen::Decided,
     FolderOfMine,
     u"Exe/Controls.jar"},
    {"a file to ship", u"mobile", kAndroid, u"files/help.txt", ELink::Symbolic, EWhen::Decided, Secret,
     u"Exe/Compteur.apk"},
    {"a file to ship, as another name of mine", u"mobile", kAndroid, u"files/help.txt", ELink::Hard, EWhen::Decided,
     Secret, u"Exe/Compteur.apk"},
    {"the icon", u"mobile", kAndroid, u"images/mdpi/badge.png", ELink::Symbolic, EWhen::Decided,
     PictureLike("images/mdpi/badge.png"), u"Exe/Compteur.apk"},
    {"the icon, as another name of mine", u"mobile", kAndroid, u"images/hdpi/badge.png", ELink::Hard, EWhen::Decided,
     PictureLike("images/hdpi/badge.png"), u"Exe/Compteur.apk"},
    {"the SDK that the stand-in IDE remembers", u"mobile", kAndroid, u".vxhost/android.sdk", ELink::Hard,
     EWhen::BeforeTheRun, Secret, u"Exe/Compteur.apk"},
    {"the devices of the stand-in IDE",
     u"mobile",
     {u"run", u"--script", u"{project}/run.script"},
     u".vxhost/devices",
     ELink::Symbolic,
     EWhen::BeforeTheRun,
     FolderOfMine,
     nullptr},
};

// The command for this project: "{project}" stands for its folder, which comes after the command's name.
std::vector<CTString> Command(const std::vector<CTString>& command, const CTString& project) {
    std::vector<CTString> arguments = {command.front(), project};
    for (std::size_t n = 1; n < command.size(); ++n) arguments.push_back(sRemplace(command[n], u"{project}", project));
    return arguments;
}

std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

TEST(FilesTurnedIntoLinks, ReachNothingOfMine) {
    for (const TurnedFile& each : kFiles) {
        SCOPED_TRACE(each.name);
        const TempFolder folder, outside, me;
        const CTString project = folder.CopyFrom(InSourceTree(CTString(u"examples/") + each.example), u"project");
        if (CTStringView(each.example) == u"controls") {
            folder.Write(u"project/project.json",
                         R"({"name": "Controls", "languages": [1, 2], "firstWindow": "FEN_Gallery",)"
                         R"( "analysis": "Base.ana"})");
            folder.Write(u"project/Base.VXD", "description");
            folder.Write(u"project/Base.XDD", "<xdd/>");
            fs::create_directories(sVersUtf8(folder.Path(u"project/debug")));
        }
        if (CTStringView(each.example) == u"mobile") folder.Write(u"project/.vxhost/android.sdk", "");
        const std::vector<stVariableEnvironnement> environment = {{u"XDG_DATA_HOME", me.Path()},
                                                                  {u"VX_STORE_PASSWORD", u"sesame-1"}};
        const std::vector<CTString> command = Command(each.command, project);
        // Alone, the export uses the file.
        const Outcome alone = Vxhost(command, environment);
        ASSERT_EQ(alone.status, 0) << alone;
        if (each.archive) fs::remove(sVersUtf8(sJointChemin(project, each.archive)));

        const fs::path file = sVersUtf8(sJointChemin(project, each.file));
        const fs::path mine = sVersUtf8(outside.Path(u"mine"));
        each.lay_out_mine(sVersUtf8(project), mine);
        const auto before = Snapshot(outside.Path());
        const std::string turn = "rm -rf " + Quoted(file) + " && ln " + (each.link == ELink::Symbolic ? "-s " : "") +
                                 Quoted(mine) + " " + Quoted(file);
        Outcome outcome;
        if (each.when == EWhen::BeforeTheRun) {
            ASSERT_EQ(RunProgram(u"sh", {u"-c", sDepuisUtf8(turn)}).status, 0);
            outcome = Vxhost(command, environment);
        } else {
            outcome = RunPausedVxhost(kDecided, turn, command, environment);
        }
        EXPECT_TRUE(fs::is_symlink(file) || fs::hard_link_count(file) > 1) << "the file was not turned: " << outcome;
        EXPECT_TRUE(outcome.status == 0 || outcome.status == 2) << outcome;
        EXPECT_THAT(outcome.output, Not(HasSubstr(kSecret))) << outcome;
        EXPECT_THAT(outcome.output, Not(HasSubstr("CN=Mine"))) << outcome;
        EXPECT_TRUE(Snapshot(outside.Path()) == before) << outcome;
        if (!each.archive || !fs::exists(sVersUtf8(sJointChemin(project, each.archive)))) continue;
        const CTString archive = sJointChemin(project, each.archive);
        EXPECT_THAT(RunProgram(u"unzip", {u"-p", archive}).output, Not(HasSubstr(kSecret))) << outcome;
        EXPECT_THAT(RunProgram(u"keytool", {u"-printcert", u"-jarfile", archive}).output, Not(HasSubstr("CN=Mine")))
            << outcome;
    }
}

}  // namespace
}  // namespace vxjava
