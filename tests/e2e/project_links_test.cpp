// Links in a project folder, planted before an export or put in place of a folder while it runs: through them, an
// export of another user's project reads nothing from outside the project and writes nothing there.
#include <atomic>
#include <filesystem>
#include <functional>
#include <sstream>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/files/path.h"
#include "support/text/conversions.h"
#include "support/text/format.h"
#include "tests/harness/hooked_tools.h"
#include "tests/harness/places.h"
#include "tests/harness/programs.h"
#include "tests/harness/temp_folder.h"

namespace vxjava {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

// The names of the archive's entries that are not the framework's.
std::string Listing(const CTString& archive) {
    std::string own;
    std::istringstream lines(RunProgram(u"jar", {u"tf", archive}).output);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("fr/")) own += line + "\n";
    }
    return own;
}

void Link(const CTString& target, const CTString& link) {
    fs::create_directories(fs::path(sVersUtf8(link)).parent_path());
    fs::create_symlink(sVersUtf8(target), sVersUtf8(link));
}

// Every file below a folder, with its bytes.
std::map<std::string, std::string> Contents(const TempFolder& folder, const CTString& below = {}) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(sVersUtf8(folder.Path(below)))) {
        if (!entry.is_regular_file()) continue;
        const std::string relative = fs::relative(entry.path(), sVersUtf8(folder.Path())).string();
        files[relative] = folder.Read(sDepuisUtf8(relative));
    }
    return files;
}

struct LinkCase {
    const char* name;
    const char* target;
    // Lays out the project and the outside folder; what the colleague's wizard sets, if anything.
    std::function<std::string(const TempFolder& project, const TempFolder& outside)> lay_out;
    const char* never_packed;  // a name that the archive must not hold; empty for a case that only writes
    // Puts the links in place once the colleague's export, which needed real folders, is done.
    std::function<void(const TempFolder& project, const TempFolder& outside)> plant = nullptr;
    const char* refusal = "";  // what my export says when it refuses to go on
};

// A folder of the project that becomes a link to one outside.
void ReplaceByLink(const TempFolder& project, const char16_t* folder, const CTString& target) {
    fs::remove_all(sVersUtf8(project.Path(folder)));
    Link(target, project.Path(folder));
}

// The colleague's desktop wizard, up to Finish, with the lines for one page.
std::string WizardScript(int kind, const std::string& key_store, const std::string& deployment) {
    std::string script = "expect window AssExeJava\nselect SELTYPEGENERATION 1\nclick SUIVANT\nselect SELTYPEARCHIVE " +
                         std::to_string(kind) +
                         "\nclick SUIVANT\nexpect page 4\nset SOCIETE Controls\nclick SUIVANT\nclick SUIVANT\nexpect "
                         "page 7\nclick SUIVANT\n";
    if (!key_store.empty()) script += "expect page 8\nset SAISIE_FICHIER_DE_CLE " + key_store + "\n";
    script += "click SUIVANT\n";
    if (!deployment.empty())
        script += "expect page 9\nset SAISIE_JAVAWEBSTART_PATH " + deployment + "\nclick SUIVANT\n";
    return script +
           "expect page 18\nclick SUIVANT\nclick TERMINER\nexpect message \"s'est bien passée\"\nanswer Terminer\n";
}

const LinkCase kCases[] = {
    {"a file to pack below a link", "application",
     [](const TempFolder& project, const TempFolder&) {
         project.Write(u"lnk/id_rsa", "the colleague's file");
         return PackingScript(sVersUtf8(project.Path(u"lnk/id_rsa")));
     },
     "id_rsa",
     [](const TempFolder& project, const TempFolder& outside) { ReplaceByLink(project, u"lnk", outside.Path()); }},
    {"an analysis whose file is a link", "application",
     [](const TempFolder& project, const TempFolder& outside) {
         project.Write(u"ana/Base.XDD", "<xdd/>");
         Link(outside.Path(u"Base.VXD"), project.Path(u"ana/Base.VXD"));
         project.Write(u"project.json", R"({"name": "Controls", "analysis": "ana/Base.ana"})");
         return std::string();
     },
     "base.vxd"},
    {"a web service that names a file outside", "application",
     [](const TempFolder& project, const TempFolder& outside) {
         const fs::path secret = fs::relative(sVersUtf8(outside.Path(u"secret.wsdl")), sVersUtf8(project.Path()));
         project.Write(u"services/Meteo.json", R"({"description": "../)" + secret.string() + R"("})");
         return std::string();
     },
     "secret_"},
    {"a web service whose import is a link", "application",
     [](const TempFolder& project, const TempFolder& outside) {
         project.Write(u"services/Meteo.json", R"({"description": "meteo.wsdl", "imports": ["types.xsd"]})");
         project.Write(u"services/meteo.wsdl", "<definitions/>");
         Link(outside.Path(u"secret.wsdl"), project.Path(u"services/types.xsd"));
         return std::string();
     },
     "types_"},
    {"the sources' folder as a link", "sources",
     [](const TempFolder& project, const TempFolder& outside) {
         Link(outside.Path(u"src"), project.Path(u"Exe/src"));
         return std::string();
     },
     ""},
    {"a deployment folder that is a link", "webstart",
     [](const TempFolder& project, const TempFolder& outside) {
         fs::create_directories(sVersUtf8(project.Path(u"deploy")));
         outside.Write(u"www/Controls.jnlp", "my own page");
         outside.Write(u"www/Controls.jar", "my own archive");
         return WizardScript(3, "", "deploy");
     },
     "",
     [](const TempFolder& project, const TempFolder& outside) {
         ReplaceByLink(project, u"deploy", outside.Path(u"www"));
     }},
    {"a key store below a link", "applet",
     [](const TempFolder& project, const TempFolder&) {
         fs::create_directories(sVersUtf8(project.Path(u"keys")));
         return WizardScript(2, "keys/team.jks", "");
     },
     "",
     [](const TempFolder& project, const TempFolder& outside) {
         fs::create_directories(sVersUtf8(outside.Path(u"keys")));
         ReplaceByLink(project, u"keys", outside.Path(u"keys"));
     }},
    {"a window's picture that is a link", "applet",
     [](const TempFolder& project, const TempFolder& outside) {
         project.Write(u"project.json", R"({"name": "Controls", "firstWindow": "Fiche"})");
         project.Write(u"windows/Fiche.json", R"({"width": 40, "height": 30})");
         outside.Write(u"Controls.BMP", "my own picture");
         Link(outside.Path(u"Controls.BMP"), project.Path(u"Exe/Controls.BMP"));
         return std::string();
     },
     ""},
    {"the default key store as a link to a store outside", "applet",
     [](const TempFolder& project, const TempFolder& outside) {
         // The passwords and the alias that an export of the project takes by default.
         RunProgram(u"keytool", {u"-genkeypair", u"-keystore", outside.Path(u"mine.jks"), u"-storetype", u"JKS",
                                 u"-storepass", u"Controls", u"-keypass", u"Controls", u"-alias", u"Controls",
                                 u"-dname", u"CN=Mine", u"-keyalg", u"RSA"});
         Link(outside.Path(u"mine.jks"), project.Path(u"Controls.jks"));
         return std::string();
     },
     "", nullptr, "Controls.jks> du projet est un lien vers un fichier situé hors du projet"},
    {"a lock that is a link to nowhere", "application",
     [](const TempFolder& project, const TempFolder& outside) {
         Link(outside.Path(u"lock"), project.Path(u"Java.lock"));
         return std::string();
     },
     "id_rsa"},
    {"a lock that is a link to a file outside", "application",
     [](const TempFolder& project, const TempFolder& outside) {
         Link(outside.Path(u"id_rsa"), project.Path(u"Java.lock"));
         return std::string();
     },
     "id_rsa"},
};

// The outside folder holds my own files, which no export of the project may read or change.
TEST(LinksInAReceivedProject, ReadNothingFromOutsideTheProjectAndWriteNothingThere) {
    for (const LinkCase& each : kCases) {
        SCOPED_TRACE(each.name);
        const TempFolder project, outside, colleague, me;
        project.Write(u"project.json", R"({"name": "Controls"})");
        project.Write(u"project.zk", R"(Trace("bonjour"))");
        outside.Write(u"id_rsa", "private key");
        outside.Write(u"Base.VXD", "my own analysis");
        outside.Write(u"secret.wsdl", "<definitions>mine</definitions>");
        outside.Write(u"src/Keep.java", "mine");
        const std::string script = each.lay_out(project, outside);
        const auto mine = Contents(outside);
        const CTString target = sDepuisUtf8(each.target);
        if (!script.empty()) {
            const Outcome theirs = VxhostAs(colleague.Path(), {u"export", project.Path(), u"--target", target,
                                                               u"--script", colleague.Write(u"export.script", script)});
            ASSERT_EQ(theirs.status, 0) << theirs;
            std::filesystem::remove(sVersUtf8(project.Path(u"Exe/Controls.jar")));
        }
        if (each.plant) each.plant(project, outside);

        const Outcome outcome = VxhostAs(me.Path(), {u"export", project.Path(), u"--target", target});
        EXPECT_TRUE(Contents(outside) == mine) << outcome;
        if (*each.refusal) {
            EXPECT_EQ(outcome.status, 2) << outcome;
            EXPECT_THAT(outcome.output, HasSubstr(each.refusal));
        } else if (*each.never_packed) {
            ASSERT_EQ(outcome.status, 0) << outcome;
            const std::string listed = Listing(project.Path(u"Exe/Controls.jar"));
            EXPECT_THAT(listed, HasSubstr("META-INF/MANIFEST.MF"));
            EXPECT_THAT(listed, Not(HasSubstr(each.never_packed)));
        }
    }
}

// The same for an Android package: an icon, a splash screen's logo and an archive below a link are outside, and so
// is what its lock leads to.
TEST(LinksInAReceivedProject, LeaveOutOfAPackageThePicturesAndArchivesThatTheyLeadTo) {
    const TempFolder folder, me;
    folder.CopyFrom(InSourceTree(u"examples/mobile"), u"app");
    folder.Write(u"theirs/icon.png", folder.Read(u"app/images/mdpi/check.png"));
    folder.Write(u"classes/Theirs.class", "not a class");
    ASSERT_EQ(
        RunProgram(u"jar", {u"cf", folder.Path(u"theirs/theirs.jar"), u"-C", folder.Path(u"classes"), u"."}).status, 0);
    Link(folder.Path(u"theirs"), folder.Path(u"app/lnk"));
    Link(folder.Path(u"theirs/lock"), folder.Path(u"app/Android.lock"));
    const CTString description = folder.ReadText(u"app/project.json");
    CTString received = description;
    for (const CTString field : {u"icon", u"logo"}) {
        const CTString stored =
            u"\"" + field + uR"(": {"160": "images/mdpi/badge.png", "240": "images/hdpi/badge.png"})";
        ASSERT_NE(received.find(stored), CTString::npos);
        received = sRemplace(received, stored, u"\"" + field + uR"(": "lnk/icon.png")");
    }
    received = sRemplace(received, uR"("android": {)", uR"("android": {"archives": ["lnk/theirs.jar"], )");
    ASSERT_NE(received, description);
    folder.Write(u"app/project.json", sVersUtf8(received));
    const auto theirs = Contents(folder, u"theirs");

    const Outcome mine = Vxhost({u"export", folder.Path(u"app"), u"--target", u"android"},
                                {{u"XDG_DATA_HOME", me.Path()}, {u"VX_STORE_PASSWORD", u"sesame-1"}});
    ASSERT_EQ(mine.status, 0) << mine;
    EXPECT_THAT(mine.output, HasSubstr("Icône de l'application : "));
    EXPECT_THAT(mine.output, HasSubstr("Image de l'écran de démarrage : "));
    EXPECT_THAT(mine.output, HasSubstr("Archive à intégrer : "));
    EXPECT_TRUE(Contents(folder, u"theirs") == theirs) << mine;
}

// A colleague who shares the project folder puts a link in place of its Exe once my export has begun: the archive
// and its launcher are then written nowhere, rather than over my own files.
TEST(LinksInAReceivedProject, AnExeSwappedForALinkDuringTheRunWritesNothingOutside) {
    const TempFolder project, outside, me;
    project.Write(u"project.json", R"({"name": "Ledger"})");
    project.Write(u"project.zk", R"(Trace("bonjour"))");
    outside.Write(u"Ledger.jar", "my own archive");
    outside.Write(u"Ledger.bat", "my own launcher");
    const auto mine = Contents(outside);
    const fs::path exe = sVersUtf8(project.Path(u"Exe"));
    constexpr int kRuns = 20;
    for (int run = 0; run < kRuns; ++run) {
        SCOPED_TRACE(run);
        fs::remove(exe);
        fs::create_directories(exe);
        std::atomic<bool> done = false;
        std::thread colleague([&] {
            // Once the run's work folder is there, the run has begun.
            for (bool begun = false; !begun && !done;) {
                for (const auto& entry : fs::directory_iterator(sVersUtf8(project.Path()))) {
                    begun |= entry.path().filename().string().starts_with("Java.run-");
                }
            }
            std::error_code ignored;
            fs::rename(exe, exe.string() + ".moved", ignored);
            fs::create_directory_symlink(sVersUtf8(outside.Path()), exe, ignored);
        });
        const Outcome outcome = VxhostAs(me.Path(), {u"export", project.Path(), u"--target", u"application"});
        done = true;
        colleague.join();
        EXPECT_TRUE(Contents(outside) == mine) << outcome;
        fs::remove_all(exe.string() + ".moved");
    }
}

// A colleague swaps the generation folder for a link to a folder of mine while the compiler runs, with sources kept or
// not: what the run made does not take its place, nor does the previous folder go, through the link. The export fails
// with a message that names it, and the link and mine stay as they were.
TEST(LinksInAReceivedProject, AGenerationFolderSwappedForALinkDuringTheRunIsNeitherReplacedNorRemovedThroughIt) {
    const TempFolder outside;
    outside.Write(u"mine.txt", "mine");
    outside.Write(u"Compile/Mine.class", "mine too");
    const auto mine = Contents(outside);
    // Without kept sources the previous folder would go: the same on any target.
    const struct {
        CTStringView example, target, folder;
        std::vector<CTStringView> keep;
    } targets[] = {
        {u"examples/ledger", u"application", u"Java", {u"KeepSourceFiles=1", u"KeepSourceFiles=0"}},
        {u"examples/mobile", u"android", u"Android", {u"KeepSourceFiles=1"}},
    };
    for (const auto& target : targets) {
        SCOPED_TRACE(sVersUtf8(target.target));
        const TempFolder folder, aside, me;
        const CTString project = folder.CopyFrom(InSourceTree(target.example), u"p");
        const CTString generation = sJointChemin(project, target.folder);
        folder.Write(u"p/.vxhost/android.sdk", sVersUtf8(InBuildTree(u"data/android-sdk")));
        const HookedTools jdk(RealJdk(), {u"bin/javac"},
                              "#!/bin/sh\nmv '" + sVersUtf8(generation) + "' '" + sVersUtf8(aside.Path()) +
                                  "/' && ln -s '" + sVersUtf8(outside.Path()) + "' '" + sVersUtf8(generation) + "'\n");
        const auto Export = [&](CTStringView keep) {
            return Vxhost({u"export", project, u"--target", CTString(target.target), u"--set", CTString(keep)},
                          {{u"JAVA_HOME", jdk.Path()},
                           {u"XDG_DATA_HOME", me.Path()},
                           {u"VX_STORE_PASSWORD", u"sesame-1"},
                           {u"LC_ALL", u"C.UTF-8"}});
        };
        const Outcome good = Export(u"KeepSourceFiles=1");
        ASSERT_EQ(good.status, 0) << good;
        for (const CTStringView keep : target.keep) {
            SCOPED_TRACE(sVersUtf8(keep));
            ASSERT_TRUE(fs::is_directory(sVersUtf8(generation)));
            jdk.Hook(u"bin/javac", HookedTools::EMoment::During);
            const Outcome outcome = Export(keep);
            EXPECT_EQ(jdk.TakeActs(), 1) << outcome;
            EXPECT_EQ(outcome.status, 2) << outcome;
            EXPECT_THAT(outcome.output, HasSubstr(sVersUtf8(Concatene(u"<", generation,
                                                                      u"> n'est pas un répertoire, "
                                                                      u"mais un lien symbolique ou un fichier"))))
                << outcome;
            EXPECT_TRUE(fs::is_symlink(sVersUtf8(generation)));
            EXPECT_TRUE(Contents(outside) == mine) << outcome;
            // The colleague puts the folder back.
            fs::remove(sVersUtf8(generation));
            fs::rename(sVersUtf8(aside.Path(target.folder)), sVersUtf8(generation));
        }
    }
}

}  // namespace
}  // namespace vxjava
