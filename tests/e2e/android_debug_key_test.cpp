// First Android exports that start together on a new profile: the store keeps the debug key that signed every package.
#include <future>
#include <regex>
#include <thread>

#include "support/files/folder_listing.h"
#include "support/process/process.h"
#include "support/text/format.h"
#include "tests/harness/places.h"
#include "tests/harness/printers.h"
#include "tests/harness/programs.h"
#include "tests/harness/temp_folder.h"

namespace vxjava {
namespace {

// "SHA-256 digest: 0a1b..." of apksigner, or "SHA256: 0A:1B:..." of the key tool, as lower-case hexadecimal digits.
std::string Sha256In(const std::string& text, const std::string& mark) {
    // A SHA-256 digest is 32 bytes: 64 digits when written together, or 95 characters with the 31
    // colons between pairs. The mark becomes part of the regular expression, so its characters
    // have their meaning there. Without a match the result is empty.
    std::smatch found;
    if (!std::regex_search(text, found, std::regex(mark + " *([0-9A-Fa-f:]{64,95})"))) return {};
    std::string digest;
    for (const char c : found[1].str()) {
        // The cast to unsigned char is needed because std::tolower is undefined for negative
        // values other than EOF.
        if (c != ':') digest += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return digest;
}

TEST(FirstAndroidExports, AllSignWithTheDebugKeyThatTheStoreKeeps) {
    constexpr int kRounds = 3;
    constexpr int kExports = 6;
    // A new folder in each round gives a profile without a key, so that every round repeats the
    // race to make the first one.
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const TempFolder folder;
        // Declared after the folder, thus destroyed before it: the destructor of a future from
        // std::async waits for its task, so no export outlives the folder it writes to.
        std::vector<std::future<Outcome>> exports;
        for (int n = 0; n < kExports; ++n) {
            const CTString project = Formate(u"app{0}", n);
            folder.Write(project + u"/project.json", R"({"name": "Hello", "android": {"package": "org.example"}})");
            folder.Write(project + u"/project.zk", "Trace(42)");
            CCommande command(InBuildTree(u"bin/vxhost"), {u"export", folder.Path(project), u"--target", u"android"});
            // The projects have folders of their own and share just this data folder, where the
            // debug key is kept.
            command.tabEnvironnement.push_back({u"XDG_DATA_HOME", folder.Path(u"data")});
            // The command is captured by copy, since the loop's variable ends before the thread
            // may read it. The launch policy forces a thread for each export; a deferred one would
            // run only at get().
            exports.push_back(std::async(std::launch::async, [command] { return RunProgram(command); }));
        }
        // Every export has ended before the store is read below, so the key compared is the one
        // that remains.
        for (auto& exported : exports) {
            const Outcome outcome = exported.get();
            EXPECT_EQ(outcome.status, 0) << outcome;
        }

        const Outcome store =
            RunProgram(u"keytool", {u"-list", u"-v", u"-keystore", folder.Path(u"data/vxhost/.android/debug.keystore"),
                                    u"-storepass", u"android", u"-alias", u"androiddebugkey"});
        ASSERT_EQ(store.status, 0) << store;
        const std::string key = Sha256In(store.output, "SHA256:");
        // Guards the comparisons below: two digests that were not found would both be empty, and
        // equal.
        ASSERT_EQ(key.size(), 64u) << store.output;
        for (int n = 0; n < kExports; ++n) {
            const CTString package = folder.Path(Formate(u"app{0}/Exe/Hello.apk", n));
            const Outcome signer =
                RunProgram(u"apksigner", {u"verify", u"--min-sdk-version", u"19", u"--print-certs", package});
            EXPECT_EQ(signer.status, 0) << signer;
            // An export that signed with a key of its own, later replaced in the store by
            // another's, would pass the verification above and differ here.
            EXPECT_EQ(Sha256In(signer.output, "certificate SHA-256 digest:"), key) << "app" << n << '\n' << signer;
        }
    }
}

// The names in the user's profile that start as the store's.
std::vector<CTString> Stores(const TempFolder& folder) {
    // The pattern's final star also takes in names with a suffix, such as "debug.keystore-...", so
    // the list shows unfinished stores beside the finished one.
    std::vector<CTString> names;
    for (const stEntreeDossier& entry :
         ListeDossier(vxjava::stLieu::HorsProjet(folder.Path(u"data/vxhost/.android")), u"debug.keystore*")) {
        names.push_back(entry.sNom);
    }
    return names;
}

TEST(FirstAndroidExports, TheNextOneDeletesWhatAnExportKilledWhileItMadeTheKeyLeft) {
    const TempFolder folder;
    folder.Write(u"app/project.json", R"({"name": "Hello", "android": {"package": "org.example"}})");
    folder.Write(u"app/project.zk", "Trace(42)");
    CCommande command(InBuildTree(u"bin/vxhost"), {u"export", folder.Path(u"app"), u"--target", u"android"});
    command.tabEnvironnement.push_back({u"XDG_DATA_HOME", folder.Path(u"data")});

    // Started without waiting for its end, unlike RunProgram, so that it can be stopped midway.
    const auto killed = LanceurProcessus().pLance(command);
    ASSERT_TRUE(killed);
    std::string output;
    // Polls until a store's name appears. It gives up when the export ends by itself, or after
    // 6000 turns, which is two minutes if each read waits its full 20 ms.
    for (int i = 0; i < 6000 && Stores(folder).empty() && !killed->bEstTermine(); ++i) {
        killed->bLitMorceau(output, std::chrono::milliseconds(20));
    }
    // The key tool has started by then.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    killed->Termine();
    const std::vector<CTString> left = Stores(folder);
    ASSERT_EQ(left.size(), 1u) << output;
    // The dash shows that the export was stopped in time: a finished store has the bare name, and
    // there would be nothing to clean up.
    ASSERT_TRUE(left[0].starts_with(u"debug.keystore-")) << sVersUtf8(left[0]);
    // A later export keeps what a live one sets apart: only one that is older than a moment may be a dead one's.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));

    const Outcome next = RunProgram(command);
    ASSERT_EQ(next.status, 0) << next;
    // Exactly one name is expected, which proves both that the leftover is gone and that a new key
    // took the final name.
    EXPECT_THAT(Stores(folder), testing::ElementsAre(u"debug.keystore"));
    const Outcome store =
        RunProgram(u"keytool", {u"-list", u"-v", u"-keystore", folder.Path(u"data/vxhost/.android/debug.keystore"),
                                u"-storepass", u"android", u"-alias", u"androiddebugkey"});
    ASSERT_EQ(store.status, 0) << store;
    const Outcome signer = RunProgram(
        u"apksigner", {u"verify", u"--min-sdk-version", u"19", u"--print-certs", folder.Path(u"app/Exe/Hello.apk")});
    EXPECT_EQ(signer.status, 0) << signer;
    // The package must bear the key that was kept, not one from the abandoned attempt.
    EXPECT_EQ(Sha256In(signer.output, "certificate SHA-256 digest:"), Sha256In(store.output, "SHA256:")) << signer;
}

}  // namespace
}  // namespace vxjava
