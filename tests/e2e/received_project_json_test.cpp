// A project received from a colleague may name an Android SDK of theirs, whose tools are any program, a file of theirs
// to ship and their key store. Another user's export uses none until that user confirmed them, and loses none.
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <thread>

#include "support/files/file_operations.h"
#include "support/files/folder_listing.h"
#include "support/files/path.h"
#include "support/text/format.h"
#include "tests/harness/places.h"
#include "tests/harness/printers.h"
#include "tests/harness/programs.h"
#include "tests/harness/temp_folder.h"

namespace vxjava {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

class ReceivedProjectJson : public testing::Test {
protected:
    ReceivedProjectJson() {
        folder_.CopyFrom(InSourceTree(u"examples/mobile"), u"app");
        folder_.Write(u"theirs/notes.txt", "the colleague's notes");
        // The colleague's SDK is the stand-in's own, but for an aapt that leaves a marker.
        EXPECT_EQ(RunProgram(u"cp", {u"-rs", InBuildTree(u"data/android-sdk"), folder_.Path(u"theirs/sdk")}).status, 0);
        const CTString aapt = u"theirs/sdk/build-tools/19.1.0/aapt";
        EXPECT_TRUE(bSupprimeFichier(vxjava::stLieu::HorsProjet(folder_.Path(aapt))));
        const CTString script = folder_.Write(
            aapt, sVersUtf8(Formate(u"#!/bin/sh\necho ran > '{0}'\nexec aapt \"$@\"\n", folder_.Path(u"ran"))));
        std::filesystem::permissions(sVersUtf8(script), std::filesystem::perms::owner_all);

        const CTString description = folder_.ReadText(u"app/project.json");
        const CTString files = uR"("files": [)";
        EXPECT_THAT(description, HasText(files));
        folder_.Write(u"app/project.json",
                      sVersUtf8(sRemplace(description, files,
                                          Formate(uR"("sdk": "{0}", {1}{"path": "{2}"}, )", folder_.Path(u"theirs/sdk"),
                                                  files, folder_.Path(u"theirs/notes.txt")))));
    }

    Outcome As(const TempFolder& user, CTString command) {
        std::vector<CTString> arguments = {std::move(command), folder_.Path(u"app")};
        if (arguments.front() == u"export") {
            arguments.insert(arguments.end(), {u"--target", u"android", u"--set", u"KeepSourceFiles=1"});
        }
        return Vxhost(std::move(arguments), {{u"XDG_DATA_HOME", user.Path()}, {u"VX_STORE_PASSWORD", u"sesame-1"}});
    }

    // Whether the export ran the colleague's aapt and packed their file, which the package and its work folder show.
    std::pair<bool, bool> Used() {
        const bool ran = folder_.Has(u"ran");
        bSupprimeFichier(vxjava::stLieu::HorsProjet(folder_.Path(u"ran")));
        const Outcome listed = RunProgram(u"aapt", {u"list", folder_.Path(u"app/Exe/Compteur.apk")});
        EXPECT_EQ(listed.status, 0) << listed;
        EXPECT_THAT(listed.output, HasSubstr("res/raw/help_"));  // a file of the project is packed all the same
        const bool packed = listed.output.find("res/raw/notes_") != std::string::npos;
        const std::vector<CTString> work =
            ListeNomsFichiers(vxjava::stLieu::HorsProjet(folder_.Path(u"app/Android/Generation/res/raw")), u"*");
        EXPECT_FALSE(work.empty());
        EXPECT_EQ(packed, std::ranges::any_of(work, [](const CTString& name) { return name.starts_with(u"notes"); }));
        return {ran, packed};
    }

    // Who signed the package.
    std::string Signer() const {
        const Outcome signer =
            RunProgram(u"apksigner", {u"verify", u"--print-certs", folder_.Path(u"app/Exe/Compteur.apk")});
        EXPECT_EQ(signer.status, 0) << signer;
        const std::size_t name = signer.output.find("CN=");
        return name == std::string::npos ? signer.output
                                         : signer.output.substr(name, signer.output.find('\n', name) - name);
    }

    // The classes that runs of mine have converted, in their folders of my user folder.
    std::set<std::string> Converted() const {
        std::set<std::string> converted;
        std::error_code ignored;
        for (auto file = std::filesystem::recursive_directory_iterator(sVersUtf8(me_.Path()), ignored);
             file != std::filesystem::recursive_directory_iterator(); file.increment(ignored)) {
            const std::string path = file->path().string();
            if (path.ends_with("/classes.dex") && path.find("/Runs/") != std::string::npos) converted.insert(path);
        }
        return converted;
    }

    // project.json and what the host keeps beside the settings, whose version code each build counts up.
    std::map<CTString, std::string> Stored() const {
        std::map<CTString, std::string> stored{{u"project.json", folder_.Read(u"app/project.json")}};
        for (const CTString& name : ListeNomsFichiers(vxjava::stLieu::HorsProjet(folder_.Path(u"app/.vxhost")), u"*")) {
            if (name != u"android.settings") stored[name] = folder_.Read(Concatene(u"app/.vxhost/", name));
        }
        return stored;
    }

    std::string Confirmed() const {
        return sVersUtf8(Formate(u"android.files: {0}\nandroid.sdk: {1}\n", folder_.Path(u"theirs/notes.txt"),
                                 folder_.Path(u"theirs/sdk")));
    }

    TempFolder folder_, colleague_, me_;
};

TEST_F(ReceivedProjectJson, UsesTheSdkAndTheOutsideFilesThatItNamesOnlyOnceThisUserConfirmedThem) {
    const std::string warning = sVersUtf8(
        Formate(u"warning: {0}: this run sets aside what the project names that could run a program or reach outside "
                u"its folder, since the project comes from another machine and this user has not confirmed it:\n"
                u"  android.files: {1} (left out of the package)\n"
                u"  android.sdk: {2} (the IDE's own SDK <{3}> builds the package instead)\n"
                u"To use them, confirm them for this user: vxhost confirm {0}\n",
                folder_.Path(u"app"), folder_.Path(u"theirs/notes.txt"), folder_.Path(u"theirs/sdk"),
                InBuildTree(u"data/android-sdk")));
    const auto ExpectSetAside = [&] {
        const auto stored = Stored();
        const Outcome mine = As(me_, u"export");
        ASSERT_EQ(mine.status, 0) << mine;
        EXPECT_EQ(Used(), std::pair(false, false));
        EXPECT_EQ(Stored(), stored);
        EXPECT_THAT(mine.output, HasSubstr(warning));
        EXPECT_EQ(mine.output.find("warning"), mine.output.rfind("warning")) << mine;
    };

    // The colleague confirms what they named, and uses it; that confirms nothing for me.
    const Outcome confirmed = As(colleague_, u"confirm");
    EXPECT_EQ(confirmed.status, 0) << confirmed;
    EXPECT_THAT(confirmed.output, HasSubstr(Confirmed() + "These values are confirmed for this user"));
    const Outcome theirs = As(colleague_, u"export");
    ASSERT_EQ(theirs.status, 0) << theirs;
    EXPECT_THAT(theirs.output, Not(HasSubstr("warning")));
    EXPECT_EQ(Used(), std::pair(true, true));
    ExpectSetAside();
    // Nor did mine take anything away from the colleague.
    ASSERT_EQ(As(colleague_, u"export").status, 0);
    EXPECT_EQ(Used(), std::pair(true, true));

    const Outcome mine_confirmed = As(me_, u"confirm");
    ASSERT_EQ(mine_confirmed.status, 0) << mine_confirmed;
    EXPECT_THAT(mine_confirmed.output, HasSubstr(Confirmed()));
    EXPECT_THAT(mine_confirmed.output, Not(HasSubstr("warning")));
    const Outcome trusted = As(me_, u"export");
    ASSERT_EQ(trusted.status, 0) << trusted;
    EXPECT_THAT(trusted.output, Not(HasSubstr("warning")));
    EXPECT_EQ(Used(), std::pair(true, true));
}

// The key store that project.json names signs without the wizard; until confirmed, the debug key signs instead.
TEST_F(ReceivedProjectJson, SignsWithAKeyStoreOutsideTheProjectOnlyOnceThisUserConfirmedIt) {
    const Outcome key = RunProgram(
        u"keytool", {u"-genkeypair", u"-keystore", folder_.Path(u"theirs/key.jks"), u"-storetype", u"JKS",
                     u"-storepass", u"sesame-1", u"-alias", u"theirs", u"-keyalg", u"RSA", u"-dname", u"CN=Colleague"});
    ASSERT_EQ(key.status, 0) << key;
    const CTString description = folder_.ReadText(u"app/project.json");
    folder_.Write(u"app/project.json",
                  sVersUtf8(sRemplace(description, uR"("permissions":)",
                                      Formate(uR"("signing": {"keyStore": "{0}", "alias": "theirs"}, "permissions":)",
                                              folder_.Path(u"theirs/key.jks")))));
    const std::string line = sVersUtf8(Formate(u"android.signing.keyStore: {0}", folder_.Path(u"theirs/key.jks")));

    const Outcome mine = As(me_, u"export");
    ASSERT_EQ(mine.status, 0) << mine;
    EXPECT_THAT(mine.output, HasSubstr("\n  " + line + " (the package is signed with the debug key instead)\n"));
    EXPECT_EQ(Signer(), "CN=Android Debug, O=Android, C=US");

    const Outcome confirmed = As(me_, u"confirm");
    ASSERT_EQ(confirmed.status, 0) << confirmed;
    EXPECT_THAT(confirmed.output, HasSubstr(Confirmed() + line + "\nThese values"));
    const Outcome trusted = As(me_, u"export");
    ASSERT_EQ(trusted.status, 0) << trusted;
    EXPECT_THAT(trusted.output, Not(HasSubstr("warning")));
    EXPECT_EQ(Signer(), "CN=Colleague");
}

// Once I confirmed the colleague's key store, the colleague, who owns it, keeps swapping it for a link to a store of
// mine that the same password and alias open, from the moment my run has compiled until it ends. The tools get a copy
// made from what was opened when the store was admitted: the package is signed with the confirmed key, never with
// mine, and my store is left as it was.
TEST_F(ReceivedProjectJson, AConfirmedKeyStoreSwappedAllTheTimeForALinkToMineIsNeverReadThrough) {
    const CTString store = folder_.Path(u"theirs/key.jks");
    const CTString mine = me_.Path(u"mine.jks");
    for (const auto& [file, name] : {std::pair(store, u"CN=Colleague"), std::pair(mine, u"CN=Mine")}) {
        const Outcome key =
            RunProgram(u"keytool", {u"-genkeypair", u"-keystore", file, u"-storetype", u"JKS", u"-storepass",
                                    u"sesame-1", u"-alias", u"theirs", u"-keyalg", u"RSA", u"-dname", name});
        ASSERT_EQ(key.status, 0) << key;
    }
    const std::string their_bytes = folder_.Read(u"theirs/key.jks");
    const std::string my_bytes = me_.Read(u"mine.jks");
    const CTString description = folder_.ReadText(u"app/project.json");
    folder_.Write(
        u"app/project.json",
        sVersUtf8(sRemplace(description, uR"("permissions":)",
                            Formate(uR"("signing": {"keyStore": "{0}", "alias": "theirs"}, "permissions":)", store))));
    const Outcome confirmed = As(me_, u"confirm");
    ASSERT_EQ(confirmed.status, 0) << confirmed;

    const std::filesystem::path path = sVersUtf8(store);
    const std::filesystem::path beside = path.string() + ".new";
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        bSupprimeFichier(vxjava::stLieu::HorsProjet(folder_.Path(u"app/Exe/Compteur.apk")));
        const std::set<std::string> before = Converted();
        std::atomic<bool> done = false;
        std::thread colleague([&] {
            // The store stands while the run decides, which it does first, and the link most of the time once the
            // run has compiled, which is when the signer comes.
            while (!done && Converted() == before) std::this_thread::sleep_for(5ms);
            for (int each = 0; !done; ++each) {
                std::error_code ignored;
                std::filesystem::remove(beside, ignored);
                if (each % 2) {
                    std::filesystem::create_symlink(sVersUtf8(mine), beside, ignored);
                } else {
                    std::ofstream(beside, std::ios::binary) << their_bytes;
                }
                std::filesystem::rename(beside, path, ignored);
                std::this_thread::sleep_for(each % 2 ? 20ms : 2ms);
            }
        });
        const Outcome exported = As(me_, u"export");
        done = true;
        colleague.join();
        std::filesystem::remove(path);
        std::ofstream(path, std::ios::binary) << their_bytes;
        ASSERT_EQ(exported.status, 0) << exported;
        EXPECT_EQ(Signer(), "CN=Colleague") << exported;
    }
    EXPECT_EQ(me_.Read(u"mine.jks"), my_bytes);
}

// A key store that is not there yet is judged by where it would be: outside the project, it is set aside as any other,
// and the debug key signs, with no password asked for.
TEST_F(ReceivedProjectJson, SetsAsideAKeyStoreOutsideTheProjectThatIsNotThere) {
    const CTString description = folder_.ReadText(u"app/project.json");
    folder_.Write(u"app/project.json",
                  sVersUtf8(sRemplace(description, uR"("permissions":)",
                                      Formate(uR"("signing": {"keyStore": "{0}", "alias": "theirs"}, "permissions":)",
                                              folder_.Path(u"theirs/missing/key.jks")))));
    const Outcome mine =
        Vxhost({u"export", folder_.Path(u"app"), u"--target", u"android"}, {{u"XDG_DATA_HOME", me_.Path()}});
    ASSERT_EQ(mine.status, 0) << mine;
    EXPECT_THAT(mine.output, HasSubstr(sVersUtf8(Formate(u"\n  android.signing.keyStore: {0} (the package is signed "
                                                         u"with the debug key instead)\n",
                                                         folder_.Path(u"theirs/missing/key.jks")))));
    EXPECT_EQ(Signer(), "CN=Android Debug, O=Android, C=US");
}

// What I confirm for one project holds for that project alone: another that names the same SDK and the same file,
// here a copy of it elsewhere, asks again.
TEST_F(ReceivedProjectJson, ConfirmedForOneProjectAreSetAsideInAnotherThatNamesThem) {
    const Outcome confirmed = As(me_, u"confirm");
    ASSERT_EQ(confirmed.status, 0) << confirmed;
    EXPECT_EQ(As(me_, u"export").output.find("warning"), std::string::npos);
    EXPECT_EQ(Used(), std::pair(true, true));

    std::filesystem::copy(sVersUtf8(folder_.Path(u"app")), sVersUtf8(folder_.Path(u"other")),
                          std::filesystem::copy_options::recursive);
    const Outcome other = Vxhost({u"export", folder_.Path(u"other"), u"--target", u"android"},
                                 {{u"XDG_DATA_HOME", me_.Path()}, {u"VX_STORE_PASSWORD", u"sesame-1"}});
    ASSERT_EQ(other.status, 0) << other;
    EXPECT_THAT(other.output, HasSubstr(sVersUtf8(Formate(u"\n  android.files: {0} (left out of the package)\n",
                                                          folder_.Path(u"theirs/notes.txt")))));
    EXPECT_THAT(other.output, HasSubstr("\n  android.sdk: " + sVersUtf8(folder_.Path(u"theirs/sdk"))));
    EXPECT_FALSE(folder_.Has(u"ran"));
    EXPECT_THAT(RunProgram(u"aapt", {u"list", folder_.Path(u"other/Exe/Compteur.apk")}).output,
                Not(HasSubstr("res/raw/notes_")));
}

// The module takes the icon from the settings that the IDE makes of project.json: one outside the project waits for my
// confirmation too, and the plain icon takes its place.
TEST(ReceivedIcon, IsLeftOutOfThePackageUntilThisUserConfirmedIt) {
    const TempFolder folder, me;
    folder.CopyFrom(InSourceTree(u"examples/mobile"), u"app");
    const CTString theirs = folder.Write(u"theirs/icon.png", folder.Read(u"app/images/mdpi/check.png"));
    const CTString description = folder.ReadText(u"app/project.json");
    const CTString icon = uR"("icon": {"160": "images/mdpi/badge.png", "240": "images/hdpi/badge.png"})";
    ASSERT_THAT(description, HasText(icon));
    folder.Write(u"app/project.json", sVersUtf8(sRemplace(description, icon, Formate(uR"("icon": "{0}")", theirs))));
    const auto as_me = [&](CTStringView command) {
        std::vector<CTString> arguments = {CTString(command), folder.Path(u"app")};
        if (command == u"export") arguments.insert(arguments.end(), {u"--target", u"android"});
        return Vxhost(std::move(arguments), {{u"XDG_DATA_HOME", me.Path()}, {u"VX_STORE_PASSWORD", u"sesame-1"}});
    };
    const auto icons = [&] {
        const Outcome icons = RunProgram(u"unzip", {u"-p", folder.Path(u"app/Exe/Compteur.apk"), u"res/drawable-*"});
        EXPECT_EQ(icons.status, 0) << icons;
        return icons.output;
    };

    const Outcome mine = as_me(u"export");
    ASSERT_EQ(mine.status, 0) << mine;
    EXPECT_THAT(mine.output, HasSubstr("Icône de l'application : " + sVersUtf8(theirs)));
    const std::string plain = icons();
    EXPECT_EQ(folder.Read(u"app/project.json"),
              sVersUtf8(sRemplace(description, icon, Formate(uR"("icon": "{0}")", theirs))));

    const Outcome confirmed = as_me(u"confirm");
    ASSERT_EQ(confirmed.status, 0) << confirmed;
    EXPECT_THAT(confirmed.output, HasSubstr("\nIcône de l'application : " + sVersUtf8(theirs) + "\n"));
    const Outcome again = as_me(u"export");
    ASSERT_EQ(again.status, 0) << again;
    EXPECT_THAT(again.output, Not(HasSubstr("autre poste")));
    EXPECT_NE(icons(), plain);
}

// A window may name any file as an image, and the project an analysis anywhere, whose files ship: those outside the
// project are not packed until I confirm them, and stay named. The same rule serves the archive and the package, since
// the IDE hides them from both.
TEST(ReceivedWindowImageAndAnalysis, AreLeftOutOfTheArchiveUntilThisUserConfirmedThem) {
    const TempFolder folder, me;
    folder.CopyFrom(InSourceTree(u"examples/controls"), u"app");
    const CTString theirs = folder.Write(u"theirs/secret.png", folder.Read(u"app/images/logo.png"));
    folder.Write(u"theirs/Base.VXD", "description");
    folder.Write(u"theirs/Base.XDD", "<xdd/>");
    const CTString project = folder.ReadText(u"app/project.json");
    ASSERT_EQ(project.front(), u'{');
    folder.Write(u"app/project.json",
                 sVersUtf8(Formate(uR"({"analysis": "{0}", {1})", folder.Path(u"theirs/Base.ana"), project.substr(1))));
    const CTString window = u"app/windows/FEN_Gallery.json";
    const CTString description = folder.ReadText(window);
    const CTString logo = uR"("name": "IMG_Logo", "value": "images/logo.png")";
    ASSERT_THAT(description, HasText(logo));
    const std::string received =
        sVersUtf8(sRemplace(description, logo, Formate(uR"("name": "IMG_Logo", "value": "{0}")", theirs)));
    folder.Write(window, received);
    const auto as_me = [&](CTStringView command) {
        std::vector<CTString> arguments = {CTString(command), folder.Path(u"app")};
        if (command == u"export") arguments.insert(arguments.end(), {u"--target", u"application"});
        return Vxhost(std::move(arguments), {{u"XDG_DATA_HOME", me.Path()}});
    };
    // Whether the image and the analysis are packed.
    const auto packed = [&] {
        const Outcome listed = RunProgram(u"jar", {u"tf", folder.Path(u"app/Exe/Controls.jar")});
        EXPECT_EQ(listed.status, 0) << listed;
        EXPECT_THAT(listed.output, HasSubstr("logo_"));  // the project's own images are packed all the same
        const bool image = listed.output.find("secret_") != std::string::npos;
        const bool analysis = listed.output.find("\nbase.vxd\n") != std::string::npos;
        EXPECT_EQ(listed.output.find("\nbase.xdd\n") != std::string::npos, analysis);
        return std::pair(image, analysis);
    };
    const std::string lines =
        sVersUtf8(Formate(u"windows/FEN_Gallery.json: {0}\nanalysis: {1}", theirs, folder.Path(u"theirs")));

    const Outcome mine = as_me(u"export");
    ASSERT_EQ(mine.status, 0) << mine;
    EXPECT_THAT(mine.output,
                HasSubstr(sVersUtf8(Formate(u"\n  windows/FEN_Gallery.json: {0} (left out of what the export makes)\n"
                                            u"  analysis: {1} (this run has none: its files in that folder are not "
                                            u"packed)\n",
                                            theirs, folder.Path(u"theirs")))));
    EXPECT_EQ(mine.output.find("warning"), mine.output.rfind("warning")) << mine;
    EXPECT_EQ(packed(), std::pair(false, false));
    EXPECT_EQ(folder.Read(window), received);

    const Outcome confirmed = as_me(u"confirm");
    ASSERT_EQ(confirmed.status, 0) << confirmed;
    EXPECT_THAT(confirmed.output, HasSubstr(lines + "\nThese values are confirmed"));
    const Outcome trusted = as_me(u"export");
    ASSERT_EQ(trusted.status, 0) << trusted;
    EXPECT_THAT(trusted.output, Not(HasSubstr("warning")));
    EXPECT_EQ(packed(), std::pair(true, true));
}

}  // namespace
}  // namespace vxjava
