/*
 * Checks the file and folder operations on a real disk: replacing, moving and deleting, links,
 * locks, listings, and the reading and writing of CDiskFile. Each test works in its own temporary
 * folder, and failures are judged by the CXError they fill as much as by the returned value. Where
 * a write or a deletion must be refused, the content is read again afterwards. Several tests age
 * files or give them to another user, so they depend on a Linux system, and some on the
 * administrator's rights.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <future>
#include <latch>

#include "platform/file.h"
#include "platform/file_system.h"
#include "support/files/disk_file.h"
#include "support/files/file_operations.h"
#include "support/files/folder_listing.h"
#include "support/files/path.h"
#include "support/text/format.h"
#include "tests/harness/printers.h"
#include "tests/harness/temp_folder.h"

namespace vxjava {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

// Gathers the names of the files that a walk reports, in the order in which it reports them, and
// joins them with spaces so that a test can compare a whole listing with one literal. Folders are
// left out, whether or not the walk goes into them.
CTString Names(CTStringView folder, CTStringView mask = u"*", bool recursive = false) {
    CTStringArray names;
    const auto note = [&](const stEntreeDossier& entry) {
        names.push_back(entry.sNom);
        return true;
    };
    bParcourtDossier(vxjava::stLieu::HorsProjet(folder), mask, note, EGenreEntrees::Fichiers, recursive);
    return sJoint(names, u" ");
}

TEST(Files, AreReplacedWholeOrNotAtAll) {
    const TempFolder folder({{u"été.txt", "old"}, {u"source", "copied"}});
    // A backslash is accepted as a separator here, next to the slashes used elsewhere.
    const CTString path = folder.Path() + u"\\été.txt";
    ASSERT_TRUE(bRendPrive(vxjava::stLieu::HorsProjet(path)));
    // The content is replaced but the mode is kept: a private file must not become readable by
    // others because it was written again.
    ASSERT_TRUE(bEcritFichier(vxjava::stLieu::HorsProjet(path), "new"));
    EXPECT_EQ(fs::status(sCheminSysteme(path)).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    CXError error;
    // The destination comes first and the source second, in copies, moves and renames alike. The
    // message names the source, which is what is missing.
    EXPECT_FALSE(
        bCopieFichier(vxjava::stLieu::HorsProjet(path), vxjava::stLieu::HorsProjet(folder.Path(u"missing")), error));
    EXPECT_THAT(error.sGetMessage(), HasText(u"Impossible de copier le fichier <" + folder.Path(u"missing")));
    EXPECT_EQ(error.Infos().size(), 2u);
    EXPECT_FALSE(
        bDeplaceFichierRemplace(vxjava::stLieu::HorsProjet(path), vxjava::stLieu::HorsProjet(folder.Path(u"missing"))));
    // Unlike the move that replaces, a rename refuses a destination that exists.
    EXPECT_FALSE(bRenommeFichier(vxjava::stLieu::HorsProjet(path), vxjava::stLieu::HorsProjet(folder.Path(u"source"))));
    // The source is the destination under another spelling. Clearing the way by deleting the
    // destination first would lose the file, and a copy that emptied its destination before
    // reading would lose the content; both must succeed and change nothing.
    EXPECT_TRUE(bDeplaceFichierRemplace(vxjava::stLieu::HorsProjet(path),
                                        vxjava::stLieu::HorsProjet(folder.Path(u"./été.txt"))));
    EXPECT_TRUE(bCopieFichier(vxjava::stLieu::HorsProjet(path), vxjava::stLieu::HorsProjet(path)));
    EXPECT_EQ(folder.Read(u"été.txt"), "new");

    EXPECT_TRUE(bDeplaceFichierRemplace(vxjava::stLieu::HorsProjet(path),
                                        vxjava::stLieu::HorsProjet(folder.Path(u"source")), error));
    // The error still held the failed copy from above: a call that succeeds empties it.
    EXPECT_TRUE(error.bEstVide());
    EXPECT_EQ(folder.Read(u"été.txt"), "copied");
    // The source is gone, and no temporary file stays behind from any of the writes.
    EXPECT_EQ(Names(folder.Path()), u"été.txt");
}

// Exports that start together each make a file aside and move it to a name that only one of them may take.
TEST(Files, ANewNameIsTakenOnceAndNeverThroughALink) {
    constexpr int kRounds = 20;
    constexpr int kMovers = 8;
    for (int round = 0; round < kRounds; ++round) {
        const TempFolder folder;
        const CTString taken = folder.Path(u"taken");
        // The threads wait for one another here, so that the renames start as close together as
        // possible. A rename that first looked whether the name was free and then moved would
        // sooner or later let two through.
        std::latch start(kMovers);
        std::vector<std::future<bool>> movers;
        for (int n = 0; n < kMovers; ++n) {
            const CTString source = folder.Write(Formate(u"aside{0}", n), "mine " + std::to_string(n));
            // The source is captured by value because it ends with each turn of the loop. The
            // latch and the name are declared before the futures, and a future from std::async
            // waits for its thread when destroyed, so the references outlive the threads that use
            // them.
            movers.push_back(std::async(std::launch::async, [&, source] {
                start.arrive_and_wait();
                return bRenommeFichier(vxjava::stLieu::HorsProjet(taken), vxjava::stLieu::HorsProjet(source));
            }));
        }
        std::vector<int> winners;
        for (int n = 0; n < kMovers; ++n) {
            if (movers[n].get()) winners.push_back(n);
        }
        ASSERT_EQ(winners.size(), 1u) << "round " << round;
        EXPECT_EQ(folder.Read(u"taken"), "mine " + std::to_string(winners[0]));
        for (int n = 0; n < kMovers; ++n) {
            if (n == winners[0]) continue;
            // Those that lost keep their own file untouched, which lets them try another name.
            EXPECT_EQ(folder.Read(Formate(u"aside{0}", n)), "mine " + std::to_string(n));
        }
    }

    const TempFolder folder(Files{{u"source", "kept"}});
    // The link points at nothing: a test of existence that followed it would find the name free.
    // The rename must see the link itself, report EEXIST and leave both the link and the source.
    fs::create_symlink("nowhere", sVersUtf8(folder.Path(u"link")));
    CXError error;
    EXPECT_FALSE(bRenommeFichier(vxjava::stLieu::HorsProjet(folder.Path(u"link")),
                                 vxjava::stLieu::HorsProjet(folder.Path(u"source")), error));
    EXPECT_EQ(error.nGetCodeSysteme(), EEXIST);
    EXPECT_TRUE(fs::is_symlink(sVersUtf8(folder.Path(u"link"))));
    EXPECT_EQ(folder.Read(u"source"), "kept");
}

TEST(Files, ReadOnlyHoldsForEveryUser) {
    const TempFolder folder(Files{{u"d/f", "kept"}});
    const CTString path = folder.Path(u"d/f");
    // Permission bits do not stop the administrator, so the refusals below must come from the
    // functions looking at the attribute themselves, and not only from the system.
    ASSERT_TRUE(bFixeAttributs(vxjava::stLieu::HorsProjet(path), kAttributLectureSeule));
    CXError error;
    EXPECT_FALSE(bSupprimeFichier(vxjava::stLieu::HorsProjet(path), error));
    EXPECT_THAT(error.IdentifiantsMessages(), ElementsAre(28123));
    EXPECT_EQ(error.nGetCodeSysteme(), EACCES);
    EXPECT_FALSE(bEcritFichier(vxjava::stLieu::HorsProjet(path), "lost"));
    EXPECT_FALSE(CDiskFile().bOuvre(vxjava::stLieu::HorsProjet(path), EAcces::Ecriture, EDisposition::CreeToujours));
    // CreeNouveau fails for any name already taken, but the code tells the more useful cause:
    // EACCES for a read-only file and EISDIR for a folder, rather than EEXIST.
    CDiskFile fresh;  // the system refuses a new file in its place, and the cause is still named
    EXPECT_FALSE(fresh.bOuvre(vxjava::stLieu::HorsProjet(path), EAcces::Ecriture, EDisposition::CreeNouveau));
    EXPECT_EQ(fresh.erreur().nGetCodeSysteme(), EACCES);
    EXPECT_FALSE(
        fresh.bOuvre(vxjava::stLieu::HorsProjet(folder.Path(u"d")), EAcces::Ecriture, EDisposition::CreeNouveau));
    EXPECT_EQ(fresh.erreur().nGetCodeSysteme(), EISDIR);
    EXPECT_FALSE(bVideRepertoire(vxjava::stLieu::HorsProjet(folder.Path(u"d"))));
    EXPECT_EQ(folder.Read(u"d/f"), "kept");
    // Deleting the whole folder takes the read-only file with it, whereas emptying the folder,
    // just above, stops at it.
    EXPECT_TRUE(bSupprimeRepertoire(vxjava::stLieu::HorsProjet(folder.Path(u"d"))));
    EXPECT_FALSE(folder.Has(u"d"));
}

TEST(Files, AWriteReplacesALinkInItsPlaceAndNeverWhatItPointsAt) {
    const TempFolder user({{u"notes.txt", "mine"}});
    const TempFolder folder({{u"source", "copied"}});
    // Puts a link under the given name, after removing what a former call left there, and returns
    // its path so that the call can stand in place of a path. Removing a name that does not exist
    // is not an error for fs::remove.
    const auto plant = [&](CTStringView name, CTStringView target) {
        fs::remove(sVersUtf8(folder.Path(name)));
        fs::create_symlink(sVersUtf8(target), sVersUtf8(folder.Path(name)));
        return folder.Path(name);
    };
    const CTString notes = user.Path(u"notes.txt");
    // The target is read-only, yet the writes below succeed: what counts is the link's place in
    // the folder, not the attributes of the file behind it.
    ASSERT_TRUE(bFixeAttributs(vxjava::stLieu::HorsProjet(notes), kAttributLectureSeule));

    EXPECT_TRUE(bEcritFichier(vxjava::stLieu::HorsProjet(plant(u"Exe.jnlp", notes)), "written"));
    EXPECT_TRUE(bCopieFichier(vxjava::stLieu::HorsProjet(plant(u"Exe.jar", notes)),
                              vxjava::stLieu::HorsProjet(folder.Path(u"source"))));
    CDiskFile created, appended, opened;
    EXPECT_TRUE(created.bOuvre(vxjava::stLieu::HorsProjet(plant(u"part", notes)), EAcces::Ecriture,
                               EDisposition::CreeToujours) &&
                created.bEcrit("part"));
    // This target does not exist: opening through the link would create new.log in the user's
    // folder, which is checked below.
    EXPECT_TRUE(appended.bOuvre(vxjava::stLieu::HorsProjet(plant(u"Trace.log", user.Path(u"new.log"))),
                                EAcces::LectureEcriture, EDisposition::OuvreToujours) &&
                appended.bEcrit("trace"));
    // Opening an existing file has nothing to put in the link's place, so it fails with ELOOP
    // instead of replacing it.
    EXPECT_FALSE(opened.bOuvre(vxjava::stLieu::HorsProjet(plant(u"open", notes)), EAcces::Ecriture));
    EXPECT_EQ(opened.erreur().nGetCodeSysteme(), ELOOP);

    EXPECT_EQ(user.Read(u"notes.txt"), "mine");
    EXPECT_FALSE(user.Has(u"new.log"));
    for (const auto& [name, content] :
         {std::pair(u"Exe.jnlp", "written"), {u"Exe.jar", "copied"}, {u"part", "part"}, {u"Trace.log", "trace"}}) {
        // The names must now be plain files: the right content alone could also have been read
        // through a link.
        EXPECT_FALSE(fs::is_symlink(sVersUtf8(folder.Path(name)))) << sVersUtf8(name);
        EXPECT_EQ(folder.Read(name), content);
    }
}

// A writer killed before it put its file in place leaves it under a temporary name; one that is alive holds it.
TEST(Files, WhatAKilledWriterLeftBesideItsDestinationIsDeletedButNotWhatALiveOneWrites) {
    const TempFolder folder({{u".vx0.tmp", "left"},
                             {u".vx12.tmp", "left"},
                             {u".vx1.tmp", "held"},
                             {u".vx3.tmp", "new"},
                             {u"a.vx0.tmp", "mine"},
                             {u".vx.tmp", "mine"},
                             {u".vxa.tmp", "mine"},
                             {u"App.jar", "mine"}});
    // A folder whose name fits the pattern of temporary files is not one of them and must stay.
    fs::create_directory(sVersUtf8(folder.Path(u".vx2.tmp")));
    const auto an_hour_ago = fs::file_time_type::clock::now() - std::chrono::hours(1);
    // Age is one of the conditions: .vx3.tmp is left out of this list, so it counts as just
    // written and stays. The other names differ from the pattern in one point each: something
    // before the dot, no number, or a letter in place of the number.
    for (CTStringView name : {u".vx0.tmp", u".vx12.tmp", u".vx1.tmp", u"a.vx0.tmp", u".vx.tmp", u".vxa.tmp"}) {
        fs::last_write_time(sVersUtf8(folder.Path(name)), an_hour_ago);
    }
    CFichierSysteme writer;
    ASSERT_EQ(writer.nOuvre(sCheminNatif(folder.Path(u".vx1.tmp")), EAcces::Ecriture, EDisposition::OuvreExistant), 0);
    // The lock marks a live writer: .vx1.tmp is as old as the deleted ones and has a fitting name,
    // so the lock alone keeps it. It must be held until the clean-up has run.
    ASSERT_EQ(writer.nVerrouille(EVerrou::Exclusif, 0, 0, false), 0);

    SupprimeProvisoiresAbandonnes(vxjava::stLieu::HorsProjet(folder.Path()));
    CTStringArray left;
    for (const stEntreeDossier& entry : ListeDossier(vxjava::stLieu::HorsProjet(folder.Path())))
        left.push_back(entry.sNom);
    // Of the eight files, .vx0.tmp and .vx12.tmp are gone: old, held by no one, and named with
    // digits alone between ".vx" and ".tmp".
    EXPECT_THAT(left, testing::UnorderedElementsAre(u".vx.tmp", u".vx1.tmp", u".vx2.tmp", u".vx3.tmp", u".vxa.tmp",
                                                    u"App.jar", u"a.vx0.tmp"));
}

// A folder set apart that a killed run left goes; one that a live run holds, or that was made a moment ago, stays.
TEST(Folders, WhatAKilledRunSetApartIsDeletedButNotWhatALiveOneHolds) {
    const TempFolder folder({{u"store-abcdef/.held", ""},
                             {u"store-abcdef/store", "left"},
                             {u"store-nolock/store", "left before its lock"},
                             {u"store-recent/.held", ""},
                             {u"store-toolong/.held", ""},
                             {u"store-afile", "mine"},
                             {u"other-abcdef/.held", ""}});
    // The name fits but it is a link: following it would delete other-abcdef, a folder that does
    // not bear the prefix.
    fs::create_directory_symlink(sVersUtf8(folder.Path(u"other-abcdef")), sVersUtf8(folder.Path(u"store-linked")));
    CRepertoireAPart live;
    CXError error;
    ASSERT_TRUE(live.bCree(folder.Path(), u"store-", error)) << error;
    ASSERT_TRUE(bEcritFichier(vxjava::stLieu::HorsProjet(sJointChemin(live.sChemin(), u"store")), "being made"));
    // The end of the name is chosen by bCree, so the expected name is taken from the path it gave.
    const CTString live_name = sFichierDe(live.sChemin());
    const auto an_hour_ago = fs::file_time_type::clock::now() - std::chrono::hours(1);
    // The times are set after the content was written, since adding an entry to a folder renews
    // its time. Six characters after the prefix make a fitting name: "toolong" has seven, and
    // stays however old it is.
    for (CTStringView name : {u"store-abcdef", u"store-nolock", u"store-toolong", u"store-afile", u"other-abcdef"}) {
        fs::last_write_time(sVersUtf8(folder.Path(name)), an_hour_ago);
    }
    // The live folder is aged too, so that only its being held protects it from the clean-up.
    fs::last_write_time(sVersUtf8(live.sChemin()), an_hour_ago);

    SupprimeRepertoiresAbandonnes(vxjava::stLieu::HorsProjet(folder.Path()), u"store-");
    CTStringArray left;
    for (const stEntreeDossier& entry : ListeDossier(vxjava::stLieu::HorsProjet(folder.Path())))
        left.push_back(entry.sNom);
    // Gone are store-abcdef, whose .held file no one locks, and store-nolock, left without a .held
    // file at all. A folder without that file is judged by its age alone, as a run may have just
    // made it.
    EXPECT_THAT(left, testing::UnorderedElementsAre(live_name, u"store-recent", u"store-toolong", u"store-afile",
                                                    u"store-linked", u"other-abcdef"));
    EXPECT_EQ(folder.Read(sJointChemin(live_name, u"store")), "being made");
    EXPECT_TRUE(folder.Has(u"other-abcdef/.held"));
}

TEST(Folders, ThatARunSetsApartGoWithIt) {
    const TempFolder folder;
    CTString path;
    {
        // The object owns the folder: its destructor deletes it with all that was put inside, so
        // the path is copied out before the end of the block and must not be used as a folder
        // afterwards.
        CRepertoireAPart apart;
        ASSERT_TRUE(apart.bCree(folder.Path(), u"store-"));
        path = apart.sChemin();
        ASSERT_TRUE(bEcritFichier(vxjava::stLieu::HorsProjet(sJointChemin(path, u"store")), "made"));
        EXPECT_TRUE(bRepertoireExiste(vxjava::stLieu::HorsProjet(path)));
    }
    EXPECT_FALSE(bCheminOccupe(vxjava::stLieu::HorsProjet(path)));
    CRepertoireAPart nowhere;
    CXError error;
    // The parent is not created on the way: a missing one is an error.
    EXPECT_FALSE(nowhere.bCree(folder.Path(u"missing"), u"store-", error));
    EXPECT_FALSE(error.bEstVide());
}

TEST(Files, SameMeansIdentity) {
    // Two names that differ only in case need a file system that tells them apart.
    const TempFolder folder({{u"a", ""}, {u"A", ""}});
    fs::create_symlink("a", folder.Path(u"link"));
    EXPECT_TRUE(bMemeFichier(folder.Path(u"a"), folder.Path(u"link")));
    EXPECT_FALSE(bMemeFichier(folder.Path(u"a"), folder.Path(u"A")));
    // Neither path exists, so there is no identity on the disk to compare. The paths themselves
    // are compared once "\x\.." is resolved, though there is no folder x either.
    EXPECT_TRUE(bMemeFichier(folder.Path(u"new"), folder.Path() + u"\\x\\..\\new"));
}

TEST(Folders, AreCreatedWithTheirParentsAtAnyLength) {
    const TempFolder folder(Files{{u"file", ""}});
    // Two levels of 200 characters go past 260 for the whole path while each name stays under the
    // 255 bytes that Linux file systems usually allow. Creating the path a second time must
    // succeed as well.
    const CTString deep = folder.Path(CTString(200, u'a') + u"\\" + CTString(200, u'b') + u"\\");
    EXPECT_TRUE(bCreeRepertoire(vxjava::stLieu::HorsProjet(deep)) &&
                bCreeRepertoire(vxjava::stLieu::HorsProjet(deep)) &&
                bRepertoireExiste(vxjava::stLieu::HorsProjet(deep)));
    // A folder has no size: the answer is empty, not 0, which an empty file would give.
    EXPECT_EQ(nTailleFichier(vxjava::stLieu::HorsProjet(deep)), std::nullopt);

    // The level whose creation failed is named; when each level is there, though one is a file, the whole path.
    for (const auto& [path, named] : {std::pair(u"file/a/b", u"file/a"), std::pair(u"file/b", u"file/b")}) {
        CXError error;
        EXPECT_FALSE(bCreeRepertoire(vxjava::stLieu::HorsProjet(folder.Path(path)), error));
        EXPECT_EQ(error.sGetMessage(), u"Impossible de créer le répertoire <" + folder.Path(named) + u">.");
        EXPECT_EQ(error.Infos().at(0).sValeur, folder.Path(named));
    }
}

// A private folder is the user's only when every folder from the user's own down to it is: one that another user
// owns or can write could have been made to lead anywhere, or filled by them.
TEST(Folders, APrivateFolderIsTheUsersFromTheirFolderDown) {
    constexpr int kNobody = 65534;
    const auto Mode = [](unsigned mode) {
        return [mode](const fs::path& path) { fs::permissions(path, fs::perms(mode)); };
    };
    const auto Owner = [](const fs::path& path) { ASSERT_EQ(lchown(path.c_str(), kNobody, kNobody), 0); };
    // The real folder keeps its owner and its mode under another name, and the link leads to it.
    // Only the link itself can then be the cause of the refusal.
    const auto Link = [](const fs::path& path) {
        fs::rename(path, path.string() + ".real");
        fs::create_directory_symlink(path.filename().string() + ".real", path);
    };
    // The level is relative to the home folder. Only the last folder is made private again: VXJava
    // with mode 0757 is refused here because it lies on the way to Runs, whose mode is put right
    // from 0777.
    const struct {
        CTStringView level;
        std::function<void(const fs::path&)> spoil;
        bool made;
    } cases[] = {
        {u"", Mode(0755), true},
        {u"", Mode(0775), false},
        {u"", Owner, false},
        {u"VXJava", Mode(0757), false},
        {u"VXJava", Owner, false},
        {u"VXJava", Link, false},
        {u"VXJava/Runs", Mode(0777), true},  // the folder made private is made so again
        {u"VXJava/Runs", Owner, false},
        {u"VXJava/Runs", Link, false},
    };
    for (const auto& [level, spoil, made] : cases) {
        const TempFolder me;
        const CTString home = me.Path(u"home");
        // The first call builds the levels properly, so that each case spoils one level and leaves
        // the others in order.
        ASSERT_TRUE(bCreeRepertoirePrive(home, u"VXJava/Runs"));
        EXPECT_EQ(fs::status(sVersUtf8(me.Path(u"home/VXJava/Runs"))).permissions(), fs::perms::owner_all);
        const CTString spoilt = level.empty() ? home : sJointChemin(home, level);
        spoil(sVersUtf8(spoilt));
        CXError error;
        // The backslash stands for the same path as the slash in the first call.
        EXPECT_EQ(bCreeRepertoirePrive(home, u"VXJava\\Runs", error), made) << sVersUtf8(level);
        if (made) {
            EXPECT_EQ(fs::status(sVersUtf8(me.Path(u"home/VXJava/Runs"))).permissions(), fs::perms::owner_all);
        } else {
            // The error names the level at fault, not the whole path that was asked for, so that
            // the user knows which folder to put right.
            EXPECT_THAT(error.sFormate(), HasText(spoilt)) << sVersUtf8(level);
        }
    }
}

TEST(Folders, ADeletionThatFailsInsideTheTreeNamesWhatFailed) {
    const TempFolder folder(Files{{u"tree/sub/kept", "x"}, {u"tree/sub/other", ""}});
    ASSERT_TRUE(bFixeAttributs(vxjava::stLieu::HorsProjet(folder.Path(u"tree/sub/kept")), kAttributLectureSeule));
    CXError error;
    // This deletion respects the read-only attribute, unlike bSupprimeRepertoire, which takes such
    // files with the rest.
    EXPECT_FALSE(bSupprimeContenuEtRepertoire(vxjava::stLieu::HorsProjet(folder.Path(u"tree")), error));
    EXPECT_EQ(error.sGetMessage(), u"Impossible de supprimer le fichier <" + folder.Path(u"tree/sub/kept") + u">.");
    EXPECT_EQ(error.nGetCodeSysteme(), EACCES);
    // One entry only, for the file itself: the levels above it must not add theirs as the failure
    // goes back up the tree.
    ASSERT_EQ(error.Infos().size(), 1u);
    EXPECT_EQ(error.Infos()[0].sValeur, folder.Path(u"tree/sub/kept"));
    EXPECT_TRUE(folder.Has(u"tree/sub/kept"));
    // A name from the disk is shown with its controls escaped.
    const TempFolder escaped(Files{{u"tree/a\x1B[2J", "x"}});
    // The control character ESC would act on a terminal that printed the message; there it must
    // appear as the four characters \x1B, while the file on the disk keeps its real name.
    ASSERT_TRUE(bFixeAttributs(vxjava::stLieu::HorsProjet(escaped.Path(u"tree/a\x1B[2J")), kAttributLectureSeule));
    EXPECT_FALSE(bVideRepertoire(vxjava::stLieu::HorsProjet(escaped.Path(u"tree")), error));
    EXPECT_EQ(error.sGetMessage(), u"Impossible de supprimer le fichier <" + escaped.Path(u"tree") + u"/a\\x1B[2J>.");

    // A sub-folder that cannot be read, for a user who is not the system's administrator.
    ASSERT_TRUE(bSupprimeFichierForce(vxjava::stLieu::HorsProjet(folder.Path(u"tree/sub/kept"))));
    const std::string sub = sVersUtf8(folder.Path(u"tree/sub"));
    const std::string top = sVersUtf8(folder.Path(u"tree"));
    // The block runs in a child process, because giving up the administrator's rights cannot be
    // undone. Both folders are given to the new user first, and the group is changed before the
    // user, as setgid would be refused afterwards. Exit codes 2 and 3 mean that the preparation
    // failed, not the deletion. The child writes its result to stderr, which is matched as a
    // regular expression, hence the escaped bar.
    EXPECT_EXIT(
        {
            constexpr uid_t kNobody = 65534;
            if (chmod(sub.c_str(), 0) != 0) std::_Exit(2);
            if (geteuid() == 0 &&
                (chmod(sVersUtf8(folder.Path()).c_str(), S_IRWXU | S_IROTH | S_IXOTH) != 0 ||
                 chown(top.c_str(), kNobody, kNobody) != 0 || chown(sub.c_str(), kNobody, kNobody) != 0 ||
                 setgid(kNobody) != 0 || setuid(kNobody) != 0))
                std::_Exit(3);
            CXError denied;
            const bool deleted = bSupprimeContenuEtRepertoire(vxjava::stLieu::HorsProjet(folder.Path(u"tree")), denied);
            std::fprintf(stderr, "%d %s|%s", deleted, sVersUtf8(denied.sGetMessage()).c_str(),
                         sVersUtf8(denied.Infos().at(0).sValeur).c_str());
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "0 Impossible de supprimer le répertoire <" + sub + ">.\\|" + sub);
    // The child changed the mode on the disk, so the parent gives it back: without it, an ordinary
    // user could not clear the temporary folder.
    chmod(sub.c_str(), S_IRWXU);
}

TEST(Folders, DeletionNeverLeavesTheTree) {
    const TempFolder folder({{u"outside/precious", "x"}, {u"tree/sub/f", ""}});
    fs::create_symlink("../outside", folder.Path(u"tree/link"));
    fs::create_symlink("outside", folder.Path(u"top"));
    // The backslashes belong to the name of this link. A deletion that turned them into separators
    // would go from tree to ../outside/precious and delete the file there, so names read from the
    // disk must be used as they are.
    fs::create_symlink("nowhere", fs::path(folder.Path(u"tree")) / "..\\outside\\precious");

    // An empty path is refused, and is not taken for the current folder.
    EXPECT_FALSE(bSupprimeRepertoire(vxjava::stLieu::HorsProjet(u"")));
    // With a slash at its end, the path of a link leads the system into its target. Emptying must
    // refuse it, since the files belong to the outside folder.
    EXPECT_FALSE(bVideRepertoire(vxjava::stLieu::HorsProjet(folder.Path(u"top/"))));
    EXPECT_TRUE(bSupprimeFichiersMasque(vxjava::stLieu::HorsProjet(folder.Path(u"tree")), u"*.*", true));
    EXPECT_FALSE(folder.Has(u"tree/sub/f"));
    // For a link, deletion removes the link itself, even with the slash at the end; the outside
    // folder is then the only entry left.
    EXPECT_TRUE(bSupprimeRepertoire(vxjava::stLieu::HorsProjet(folder.Path(u"tree"))) &&
                bSupprimeRepertoire(vxjava::stLieu::HorsProjet(folder.Path(u"top/"))));
    EXPECT_EQ(ListeDossier(vxjava::stLieu::HorsProjet(folder.Path())).size(), 1u);
    EXPECT_TRUE(folder.Has(u"outside/precious"));
}

TEST(Folders, AreListedInOrderByMask) {
    const TempFolder folder({{u"b.HTM", ""}, {u"c.html", ""}, {u"a.htm", ""}, {u"plain", ""}, {u"0/d.x.htm", ""}});
    // The mask ignores case, so b.HTM matches and sorts between a and c, but it must match to the
    // end of the name: c.html is left out. Only the recursive walk finds d.x.htm in the folder 0.
    EXPECT_EQ(Names(folder.Path(), u"*.htm", true), u"a.htm b.HTM d.x.htm");
    // "*.*" takes every file, even "plain", which has no dot.
    EXPECT_EQ(Names(folder.Path(), u"*.*"), u"a.htm b.HTM c.html plain");
    EXPECT_EQ(Names(folder.Path(), u"?.*l"), u"c.html");

    CXError error;
    // A mask that matches nothing gives an empty list and no error; a folder that is missing gives
    // an empty list too, so only the error tells them apart.
    EXPECT_TRUE(
        ListeDossier(vxjava::stLieu::HorsProjet(folder.Path()), u"none", EGenreEntrees::Toutes, error).empty() &&
        error.bEstVide());
    ListeDossier(vxjava::stLieu::HorsProjet(folder.Path(u"missing")), u"*", EGenreEntrees::Toutes, error);
    EXPECT_THAT(error.IdentifiantsMessages(), ElementsAre(28135));
}

// Only links make the names-only listing look at a file: the folder says what the others are.
TEST(Folders, ListTheirFilesByNameAsInFull) {
    const TempFolder folder({{u"b.zk", ""}, {u"a.zk", ""}, {u"sub.zk/c.zk", ""}, {u"other.txt", ""}});
    // Three links, one for each answer: to a file, to a folder, and to nothing. The last counts as
    // a file, as there is no folder behind it.
    fs::create_symlink("a.zk", folder.Path(u"to-file.zk"));
    fs::create_directory_symlink("sub.zk", folder.Path(u"to-folder.zk"));
    fs::create_symlink("missing", folder.Path(u"broken.zk"));

    CTStringArray in_full;
    for (const stEntreeDossier& entry :
         ListeDossier(vxjava::stLieu::HorsProjet(folder.Path()), u"*.zk", EGenreEntrees::Fichiers)) {
        in_full.push_back(entry.sNom);
    }
    EXPECT_THAT(in_full, ElementsAre(u"a.zk", u"b.zk", u"broken.zk", u"to-file.zk"));
    // The full listing serves as the model: both functions must agree on the names and on their
    // order.
    EXPECT_EQ(ListeNomsFichiers(vxjava::stLieu::HorsProjet(folder.Path()), u"*.zk"), in_full);

    CXError error;
    EXPECT_TRUE(ListeNomsFichiers(vxjava::stLieu::HorsProjet(folder.Path(u"missing")), u"*", error).empty());
    EXPECT_THAT(error.IdentifiantsMessages(), ElementsAre(28135));
}

TEST(DiskFile, ReadsWritesAndReportsShortTransfers) {
    const TempFolder folder;
    CDiskFile file;
    bool created = false;
    ASSERT_TRUE(file.bOuvre(vxjava::stLieu::HorsProjet(folder.Path(u"f")), EAcces::LectureEcriture,
                            EDisposition::OuvreToujours, &created) &&
                created);
    // The content goes from "abcdef" to "aXcdef", then loses its last byte: "aXcde".
    ASSERT_TRUE(file.bEcrit("abcdef") && file.bEcritA(1, "X") && file.bFixeTaille(-1, IXStream::EOrigine::Fin));
    // Two bytes from position 1, "Xc", go to another file and come back at the end, which gives
    // "aXcdeXc".
    ASSERT_TRUE(file.bExtraitVersFichier(folder.Path(u"part"), 1, 2) &&
                file.bAjouteDepuisFichier(folder.Path(u"part")));
    EXPECT_EQ(folder.Read(u"f"), "aXcdeXc");

    std::string bytes;
    // The name set here replaces the path in messages only; the open file stays the same.
    file.FixeNom(u"shown");
    // The file holds 7 bytes, so only 2 of the 3 asked for exist after position 5. A short read is
    // a failure, but no system call failed: the system code stays 0.
    EXPECT_FALSE(file.bLitA(5, bytes, 3));
    EXPECT_EQ(file.erreur().sGetMessage(), u"Impossible de lire le fichier <shown>.");
    EXPECT_EQ(file.erreur().nGetCodeSysteme(), 0);

    CDiskFile other;
    // The first lock covers bytes 0 to 3, so byte 3 is refused to the other object until it is
    // released. Both are in the same process: the lock belongs to the open file, not to the
    // process.
    ASSERT_TRUE(other.bOuvre(vxjava::stLieu::HorsProjet(folder.Path(u"f"))) && file.bBloquePlage(0, 4));
    EXPECT_FALSE(other.bBloquePlage(3, 1));
    EXPECT_TRUE(file.bDebloquePlage(0, 4) && other.bBloquePlage(3, 1));

    // The device /dev/full opens like any file and refuses every write with ENOSPC, which stands
    // for a full disk.
    ASSERT_TRUE(other.bOuvre(vxjava::stLieu::HorsProjet(u"/dev/full"), EAcces::Ecriture));
    EXPECT_FALSE(other.bEcrit("x"));
    EXPECT_EQ(other.erreur().nGetCodeSysteme(), ENOSPC);
}

TEST(DiskFile, AFailureNamesTheHandleTheAccessAndWhatWasRead) {
    const TempFolder folder(Files{{u"f", "ab"}});
    const auto debug = [](const CDiskFile& file) { return sVersUtf8(file.erreur().sFormate(kSectionDebug)); };
    using testing::AllOf;
    using testing::HasSubstr;
    using testing::Not;

    CDiskFile file;
    std::string bytes;
    ASSERT_TRUE(file.bOuvre(vxjava::stLieu::HorsProjet(folder.Path(u"f"))));
    // Three bytes are asked for and two exist. The access mode is left out of the details, since
    // the file was open for reading and the access was not the cause.
    EXPECT_FALSE(file.bLit(bytes, 3));
    EXPECT_THAT(debug(file), AllOf(HasSubstr("##(IXStream)-Handle=<0000"), HasSubstr("##(IXStream)-bExact=<1>##"),
                                   HasSubstr("##(IXStream)-A lire=<3>, lu=<2>##"), Not(HasSubstr("Access"))));
    // The file was opened for reading only; this time the access is the cause, so the error shows
    // it.
    EXPECT_FALSE(file.bEcrit("x"));
    EXPECT_THAT(debug(file),
                AllOf(HasSubstr("##(IXStream)-Handle=<0000"), HasSubstr("##(IXStream)-Access=<80000000>##")));

    ASSERT_TRUE(
        file.bOuvre(vxjava::stLieu::HorsProjet(folder.Path(u"f")), EAcces::Ecriture, EDisposition::OuvreExistant));
    // Asking for at most 4 bytes accepts fewer, but here the read itself is refused, the file
    // being open for writing only: 0 bytes read is then an error and not the end of the file.
    EXPECT_FALSE(file.bLitAuPlus(bytes, 4));
    EXPECT_THAT(debug(file),
                AllOf(HasSubstr("##(IXStream)-bExact=<0>##"), HasSubstr("##(IXStream)-A lire=<4>, lu=<0>##")));
    EXPECT_TRUE(file.bEcrit("x"));
    // The next call that succeeds clears the error left by the failed read.
    EXPECT_TRUE(file.erreur().bEstVide());

    file.Ferme();
    // After closing, the handle is shown as FFFFFFFF, which tells a closed file from a failure on
    // an open one.
    EXPECT_FALSE(file.bPositionne(0, IXStream::EOrigine::Fin));
    EXPECT_THAT(debug(file), HasSubstr("##(IXStream)-Handle=<FFFFFFFF>##"));
}

TEST(DiskFile, ReadsLinesWhereverTheyEnd) {
    const TempFolder folder;
    // Writes the text to a file and reads it back line by line. Each piece read is followed by "|"
    // when its line ended and by "+" when the limit cut it, so the result shows both the content
    // and the reason for each stop.
    const auto lines = [&](const std::string& text, size_t limit = SIZE_MAX, IXStream::EFinDeLigne ends = {}) {
        CDiskFile file;
        EXPECT_TRUE(file.bOuvre(vxjava::stLieu::HorsProjet(folder.Write(u"f", text))));
        std::string all, line;
        for (bool cut = false; file.bLitLigneAnsi(line, ends, limit, &cut);) all += line + (cut ? '+' : '|');
        return all;
    };
    // LF, CR and CR LF each end one line, so a pair is not counted twice, while two ends in a row
    // give an empty line. The last line needs no end.
    EXPECT_EQ(lines("a\nb\rc\r\n\nd"), "a|b|c||d|");
    EXPECT_EQ(lines("a\r"), "a|");
    // In this mode only the pair ends a line, and a lone LF stays in the content.
    EXPECT_EQ(lines("a\nb\r\nc", SIZE_MAX, IXStream::EFinDeLigne::CrLfSeul), "a\nb|c|");
    // With a limit of 2, "abcde" comes in three pieces, and only the last is marked as ended. "fg"
    // fills the limit exactly and is not marked as cut, since its end follows at once.
    EXPECT_EQ(lines("abcde\nfg\n", 2), "ab+cd+e|fg|");
    // The sizes on either side of 256 move the line end across that offset: at 255 the CR is the
    // last byte before it and the LF the first after it. A reader that works in blocks must still
    // take the two for one end.
    for (size_t size = 250; size < 265; ++size) {
        const std::string line(size, 'x');
        EXPECT_EQ(lines(line + "\r\n" + line), line + '|' + line + '|');
    }

    CDiskFile wide;
    CTString line;
    ASSERT_TRUE(
        wide.bOuvre(vxjava::stLieu::HorsProjet(folder.Path(u"w")), EAcces::LectureEcriture, EDisposition::CreeNouveau));
    // In little-endian UTF-16, these two characters are the bytes 41 0A 00 01. A search by bytes
    // would find 0A 00, a line feed, across the two of them, so the reader must compare whole
    // units.
    ASSERT_TRUE(wide.bEcritTexte(u"\u0A41\u0100\r\nb::c") && wide.bPositionne(0));
    EXPECT_TRUE(wide.bLitLigne(line) && line == u"\u0A41\u0100");
    // Reading goes on from the line before, and the separator is left out of the result.
    EXPECT_TRUE(wide.bLitJusquA(line, u"::") && line == u"b");
}

}  // namespace
}  // namespace vxjava
