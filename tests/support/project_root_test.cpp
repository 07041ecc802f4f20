// The project's root: what lies below it is reached beneath it, with no link on the way, and nothing else is.
#include "support/files/project_root.h"

#include <sys/stat.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "support/files/disk_file.h"
#include "support/files/file_operations.h"
#include "support/files/folder_listing.h"
#include "support/files/path.h"
#include "support/text/conversions.h"
#include "tests/harness/temp_folder.h"

namespace vxjava {
namespace {

namespace fs = std::filesystem;

// The project holds a real folder "in", a link "lnk" that leads outside and a link "inner" that
// leads back to "in", so a test can tell that a link is refused for being one, wherever it goes.
struct Layout {
    Layout() {
        project.Write(u"in/file.txt", "theirs");
        outside.Write(u"id_rsa", "mine");
        fs::create_directory_symlink(sVersUtf8(outside.Path()), sVersUtf8(project.Path(u"lnk")));
        fs::create_directory_symlink(sVersUtf8(project.Path(u"in")), sVersUtf8(project.Path(u"inner")));
        EXPECT_EQ(root.nOuvre(project.Path()), 0);
    }
    const TempFolder project, outside;
    CRacineProjet root;
};

// Whether the kernel resolves beneath a folder or the walk does it step by step, a link on the way and a way out
// are refused alike.
TEST(ProjectRoot, ReachesBelowItWithNoLinkOnTheWayWhateverResolvesThePath) {
    const Layout layout;
    CDossierSysteme top;
    ASSERT_EQ(top.nOuvre(sVersUtf8(layout.project.Path())), 0);
    // "inner" stays within the project and is refused like "lnk". In "in/../lnk" the ".." decides
    // before the link does, hence EACCES, and a name that is merely absent keeps its own ENOENT.
    const struct {
        const char* path;
        int code;
    } cases[] = {
        {"in", 0},       {"lnk", kErreurLienEnChemin}, {"inner", kErreurLienEnChemin}, {"in/../lnk", EACCES},
        {"../", EACCES}, {"missing", ENOENT},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.path);
        CDossierSysteme at_once, step_by_step;
        EXPECT_EQ(top.nOuvreSousDossier(row.path, false, at_once), row.code);
        EXPECT_EQ(top.nOuvreSousDossierPasAPas(row.path, false, step_by_step), row.code);
    }
}

TEST(ProjectRoot, EveryOperationThroughItRefusesALinkAndWhatLiesOutside) {
    const Layout layout;
    const CRacineProjet& root = layout.root;
    // Both paths end at the same outside file: one goes through the project's link, the other
    // names it directly.
    const CTString via_link = layout.project.Path(u"lnk/id_rsa");
    const CTString elsewhere = layout.outside.Path(u"id_rsa");
    std::string bytes;
    for (const CTString& path : {via_link, elsewhere}) {
        SCOPED_TRACE(sVersUtf8(path));
        EXPECT_FALSE(bChargeFichierBinaire({root, path}, bytes, EGenreFichier::Ordinaire));
        EXPECT_FALSE(bEcritFichier({root, path}, "overwritten"));
        EXPECT_FALSE(bSupprimeFichierForce({root, path}));
        EXPECT_FALSE(bFixeAttributs({root, path}, kAttributLectureSeule));
        // The destination comes first, the source second. Here the forbidden path is the source;
        // on the next line it is the destination, and the source is a readable file, so the
        // refusal can come from the destination alone.
        EXPECT_FALSE(bCopieFichier({root, layout.project.Path(u"copy")}, {root, path}));
        EXPECT_FALSE(bCopieFichier({root, path}, {root, layout.project.Path(u"in/file.txt")}));
        EXPECT_FALSE(bDeplaceFichierRemplace({root, layout.project.Path(u"moved")}, {root, path}));
        // A refused folder gives an empty list. The folder of either path holds id_rsa, so a
        // listing that got through would have an entry.
        EXPECT_TRUE(ListeDossier({root, sDossierDe(path)}).empty());
    }
    // A false result does not prove that nothing happened, so the file itself is looked at: its
    // bytes after the writes and copies, its write permission after bFixeAttributs asked for
    // read-only.
    EXPECT_EQ(layout.outside.Read(u"id_rsa"), "mine");
    EXPECT_TRUE((fs::status(sVersUtf8(elsewhere)).permissions() & fs::perms::owner_write) != fs::perms::none);
    EXPECT_FALSE(layout.project.Has(u"copy") || layout.project.Has(u"moved"));

    // What lies below it, with no link, is reached.
    EXPECT_TRUE(bChargeFichierBinaire({root, layout.project.Path(u"in/file.txt")}, bytes, EGenreFichier::Ordinaire));
    EXPECT_EQ(bytes, "theirs");
    EXPECT_TRUE(bCreeRepertoire({root, layout.project.Path(u"new/deep")}));
    EXPECT_TRUE(bEcritFichier({root, layout.project.Path(u"new/deep/f")}, "made"));
    EXPECT_EQ(layout.project.Read(u"new/deep/f"), "made");
}

// Another name of a file may be anybody's file: outside, whoever's project it is. What a decision admitted of it is
// reached through what was opened then (places.h).
TEST(ProjectRoot, AFileWithOtherNamesCountsAsOutside) {
    Layout layout;
    // The path in/key stays below the root and crosses no symbolic link; what rules it out is the
    // file's second name.
    fs::create_hard_link(sVersUtf8(layout.outside.Path(u"id_rsa")), sVersUtf8(layout.project.Path(u"in/key")));
    const CTString key = layout.project.Path(u"in/key");
    std::string bytes;
    CXError error;
    EXPECT_FALSE(bChargeFichierBinaire({layout.root, key}, bytes, EGenreFichier::Ordinaire, error));
    EXPECT_EQ(error.nGetCodeSysteme(), kErreurHorsRacine);
    EXPECT_FALSE(layout.root.Dedans(key));
    EXPECT_FALSE(bCopieFichier({layout.root, layout.project.Path(u"copy")}, {layout.root, key}));
    EXPECT_FALSE(bDeplaceFichierRemplace({layout.root, layout.project.Path(u"moved")}, {layout.root, key}));
    // A write replaces the project's name, never the file that it shares.
    bEcritFichier({layout.root, key}, "overwritten");
    // The result of the write is left open. Had it gone into the shared file, the outside name
    // would now read "overwritten".
    EXPECT_EQ(layout.outside.Read(u"id_rsa"), "mine");
}

TEST(ProjectRoot, NamesTheFirstLinkOnTheWayDownBelowIt) {
    const TempFolder folder(Files{{u"home/real/f", ""}, {u"elsewhere/deep/f", ""}});
    fs::create_directory_symlink(folder.Path(u"elsewhere"), folder.Path(u"home/link"));
    fs::create_directory_symlink(folder.Path(u"elsewhere"), folder.Path(u"home/real/inner"));
    fs::create_directory_symlink(folder.Path(u"home"), folder.Path(u"to-home"));
    const CTString home = folder.Path(u"home");
    // A backslash separates like a slash, and a trailing slash is dropped. home/real/.. counts as
    // home, so home/link is found. Below a missing folder there is no link to find, and the root
    // itself or a path outside it gives an empty answer too.
    const struct {
        CTString path, link;
    } cases[] = {
        {folder.Path(u"home/link/deep/new"), folder.Path(u"home/link")},
        {folder.Path(u"home/real\\inner/"), folder.Path(u"home/real/inner")},
        {folder.Path(u"home/real/../link/deep"), folder.Path(u"home/link")},
        {folder.Path(u"home/real/missing/link"), u""},
        {folder.Path(u"home/real"), u""},
        {home, u""},
        {folder.Path(u"elsewhere/deep"), u""},
    };
    CRacineProjet root;
    ASSERT_EQ(root.nOuvre(home), 0);
    for (const auto& [path, link] : cases) EXPECT_EQ(root.sLienEnChemin(path), link) << sVersUtf8(path);
    // The root's own name is a link here, which is accepted. A path may use either name of the
    // root, and the answer is spelled with the one given to nOuvre: home/link comes back as
    // to-home/link.
    CRacineProjet through_link;
    ASSERT_EQ(through_link.nOuvre(folder.Path(u"to-home")), 0);
    EXPECT_EQ(through_link.sLienEnChemin(folder.Path(u"to-home/link")), folder.Path(u"to-home/link"));
    EXPECT_EQ(through_link.sLienEnChemin(folder.Path(u"home/link")), folder.Path(u"to-home/link"));
}

TEST(ProjectRoot, ThatCannotBeOpenedReachesNothing) {
    const TempFolder folder({{u"file", "x"}});
    CRacineProjet root;
    EXPECT_NE(root.nOuvre(folder.Path(u"file")), 0);
    EXPECT_NE(root.nOuvre(folder.Path(u"missing")), 0);
    EXPECT_FALSE(root.bEstOuverte());
    // The folder exists and "new" is free, so the refusal comes from the root that is not open.
    EXPECT_FALSE(bEcritFichier({root, folder.Path(u"new")}, "x"));
    EXPECT_FALSE(folder.Has(u"new"));
}

// While a forced deletion runs, another process keeps putting a link to my own read-only folder in place of one of
// the tree's: my folder's rights and files stay as they are.
TEST(ProjectRoot, AFolderSwappedForALinkDuringAForcedDeletionChangesNoRightsOutside) {
    const TempFolder outside({{u"mine/notes.txt", "mine"}});
    const std::string mine = sVersUtf8(outside.Path(u"mine"));
    // Mode 0500 lets the folder be entered but not changed. Deleting from such a folder takes
    // wider rights first, and that step would hit this one if it followed a swapped link.
    ASSERT_EQ(chmod(mine.c_str(), 0500), 0);
    // Whether a swap falls between two steps of a deletion is chance, so the race is run many
    // times over many folders.
    constexpr int kRuns = 100;
    constexpr int kFolders = 40;
    for (int run = 0; run < kRuns; ++run) {
        const TempFolder tree;
        for (int each = 0; each < kFolders; ++each) {
            const std::string folder = sVersUtf8(tree.Path(sDepuisUtf8("d" + std::to_string(each))));
            tree.Write(sDepuisUtf8("d" + std::to_string(each) + "/f"), "theirs");
            ASSERT_EQ(chmod(folder.c_str(), 0500), 0);
        }
        std::atomic<bool> done = false;
        std::thread swapper([&] {
            for (int each = 0; !done; each = (each + 1) % kFolders) {
                const fs::path folder = sVersUtf8(tree.Path(sDepuisUtf8("d" + std::to_string(each))));
                std::error_code ignored;
                // Either step may fail, because the deletion has already taken the folder or
                // because a link stands there from an earlier round. The loop then simply goes on
                // to the next name.
                fs::rename(folder, folder.string() + ".x", ignored);
                fs::create_directory_symlink(mine, folder, ignored);
            }
        });
        CRacineProjet root;
        ASSERT_EQ(root.nOuvre(tree.Path()), 0);
        // The results are ignored: with the names changing underneath, a deletion may succeed or
        // fail, and the test is about what happens outside.
        bSupprimeRepertoire({root, tree.Path(u"d0")});
        for (int each = 0; each < kFolders; ++each) {
            bSupprimeRepertoire({root, tree.Path(sDepuisUtf8("d" + std::to_string(each)))});
        }
        done = true;
        // Joined before the checks, so nothing is still being swapped while the rights are read.
        swapper.join();
        struct stat state {};
        ASSERT_EQ(stat(mine.c_str(), &state), 0);
        ASSERT_EQ(state.st_mode & 0777, 0500u) << "run " << run;
        ASSERT_EQ(outside.Read(u"mine/notes.txt"), "mine") << "run " << run;
        // What is left of the tree can be deleted by the test.
        for (const auto& entry : fs::directory_iterator(sVersUtf8(tree.Path()))) {
            // fs::permissions follows links, so on a link it would widen the rights of the very
            // folder that the test watches.
            if (!entry.is_symlink()) fs::permissions(entry.path(), fs::perms::owner_all);
        }
    }
    // With write permission back, the outside folder can be emptied when it is cleaned up.
    ASSERT_EQ(chmod(mine.c_str(), 0700), 0);
}

}  // namespace
}  // namespace vxjava
