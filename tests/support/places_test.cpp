#include "support/files/places.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "support/files/file_operations.h"
#include "support/text/conversions.h"
#include "tests/harness/printers.h"
#include "tests/harness/temp_folder.h"

namespace vxjava {
namespace {

namespace fs = std::filesystem;

// One project beside a folder that it must not reach, with the links that a received project could bring.
class InsideTheProject : public testing::Test {
protected:
    InsideTheProject()
        : root_({{u"project/code.zk", ""},
                 {u"project/Exe/old.jar", ""},
                 {u"outside/id_rsa", ""},
                 {u"project/a/b/keep", ""},
                 {u"project/a/Y/keep", ""}}) {
        const fs::path project = Native(u"project");
        fs::create_symlink(Native(u"outside"), project / "out");           // absolute, leads out
        fs::create_symlink("../outside", project / "up");                  // relative, leads out
        fs::create_symlink("Exe", project / "exe");                        // stays inside
        fs::create_symlink("gone/nowhere", project / "dangling");          // leads to nothing, inside
        fs::create_symlink("../../outside/x", project / "Exe/back");       // dangling, outside
        fs::create_symlink("loop", project / "loop");                      // never ends
        fs::create_symlink("a/b", project / "deep");                       // inside, one level further down
        fs::create_symlink(Native(u"outside"), project / "Y");             // beside project/a/Y, which is a folder
        fs::create_hard_link(Native(u"outside/id_rsa"), project / "key");  // another name of my file
        EXPECT_EQ(project_.nOuvre(root_.Path(u"project")), 0);
    }

    fs::path Native(CTStringView relative) const { return sVersUtf8(root_.Path(relative)); }
    // Joined as text, and relative: a path that the harness tidied would have lost its "..".
    void ExpectInside(CTStringView relative, bool inside) const {
        const CTString project = root_.Path(u"project");
        EXPECT_EQ(project_.Dedans(project + u"/" + CTString(relative)).has_value(), inside) << sVersUtf8(relative);
        EXPECT_EQ(project_.Dedans(relative).has_value(), inside) << sVersUtf8(relative) << " (relative)";
    }

    const TempFolder root_;
    CRacineProjet project_;
};

TEST_F(InsideTheProject, IsDecidedOnRealPathsWhateverTheTextSays) {
    const std::u16string long_name(300, u'a');
    const struct {
        std::u16string path;
        bool inside;
    } cases[] = {
        {u"code.zk", true},
        {u"Exe/old.jar", true},
        {u"Exe/new/deeper/file.jar", true},  // a missing tail, from its deepest existing folder
        {u"exe/old.jar", true},              // a link that stays inside
        {u"dangling", true},                 // resolved as far as it goes
        {u"out/id_rsa", false},
        {u"up/id_rsa", false},
        {u"out/missing/file", false},
        {u"Exe/back", false},       // a dangling link that would write outside
        {u"exe/../code.zk", true},  // ".." on the real path
        {u"out/../id_rsa", false},  // ".." after a link is taken where the link led: beside the project
        {u"../outside/id_rsa", false},
        {u"deep/../Y/f", false},  // project/a/Y/f for the system, but project/Y/f, outside, once the text is tidied
        {u"Exe/" + long_name + u".jar", true},  // no file system takes the name, so it is missing, not outside
        {u"loop/file", false},                  // a loop is known nowhere
        {u"key", false},                        // may be anybody's file
    };
    for (const auto& [path, inside] : cases) ExpectInside(path, inside);
}

// The names are those of the real path: what a run reaches through them stays what was decided.
TEST_F(InsideTheProject, GivesTheNamesOfTheRealPath) {
    EXPECT_EQ(project_.Dedans(u"exe/old.jar"), "Exe/old.jar");
    EXPECT_EQ(project_.Dedans(root_.Path(u"project/deep/keep")), "a/b/keep");
    EXPECT_EQ(project_.Dedans(root_.Path(u"project")), "");
}

TEST_F(InsideTheProject, HoldsNothingWhenTheFolderDoesNotExist) {
    CRacineProjet none;
    EXPECT_NE(none.nOuvre(root_.Path(u"nothing")), 0);
    EXPECT_FALSE(none.Dedans(root_.Path(u"nothing/file")));
    EXPECT_FALSE(CRacineProjet::NomsDedans(root_.Path(u"nothing"), root_.Path(u"nothing/file")));
    EXPECT_TRUE(sCheminReel(root_.Path(u"project/loop")).empty());
}

// A colleague's project, with a file and a folder of theirs outside it that I confirmed, and my own files, which the
// colleague keeps trying to put in their place once my run has decided.
class DecidedPlaces : public testing::Test {
protected:
    DecidedPlaces()
        : root_({{u"project/notes.txt", "project"},
                 {u"theirs/notes.txt", "theirs"},
                 {u"theirs/out/old.jar", "old"},
                 {u"mine/id_rsa", "mine"},
                 {u"mine/out/keep", "mine"}}) {
        EXPECT_EQ(project_.nOuvre(root_.Path(u"project")), 0);
    }

    fs::path Native(CTStringView relative) const { return sVersUtf8(root_.Path(relative)); }
    // What stands at a path of theirs becomes a symbolic or a hard link to mine, in one step.
    void Swap(CTStringView theirs, CTStringView mine, bool hard) const {
        const fs::path beside = Native(theirs).string() + ".new";
        std::error_code ignored;
        fs::remove(beside, ignored);
        if (hard)
            fs::create_hard_link(Native(mine), beside, ignored);
        else
            fs::create_symlink(Native(mine), beside, ignored);
        fs::rename(beside, Native(theirs), ignored);
    }
    std::string Read(const stLieu& lieu) const {
        std::string bytes;
        return bChargeFichierBinaire(lieu, bytes, EGenreFichier::Ordinaire) ? bytes : "<unread>";
    }

    const TempFolder root_;
    CRacineProjet project_;
    CLieuxDecides places_{project_};
};

TEST_F(DecidedPlaces, AnAdmittedFileIsReadAsItWasOpenedWhateverTakesItsName) {
    const CTString notes = root_.Path(u"theirs/notes.txt");
    for (const bool hard : {false, true}) {
        SCOPED_TRACE(hard ? "hard link" : "symbolic link");
        root_.Write(u"theirs/notes.txt", "theirs");
        CLieuxDecides places(project_);
        ASSERT_EQ(places.nAdmet(notes), 0);
        Swap(u"theirs/notes.txt", u"mine/id_rsa", hard);
        EXPECT_EQ(Read(places.Lieu(notes)), "theirs");
        EXPECT_TRUE(bCopieFichier({project_, root_.Path(u"project/copy")}, places.Lieu(notes)));
        EXPECT_EQ(root_.Read(u"project/copy"), "theirs");
        stEtatFichier state;
        EXPECT_EQ(nLitEtat(places.Lieu(notes), state), 0);
        EXPECT_EQ(state.nTaille, 6u);
        // A write in its place never reaches what now stands at its name.
        bEcritFichier(places.Lieu(notes), "overwritten");
        EXPECT_EQ(root_.Read(u"mine/id_rsa"), "mine");
        std::error_code ignored;
        fs::remove(Native(u"theirs/notes.txt"), ignored);
    }
}

TEST_F(DecidedPlaces, WhatIsWrittenIntoAnAdmittedFolderStaysThereWhenItIsSwappedForALink) {
    const CTString out = root_.Path(u"theirs/out");
    ASSERT_EQ(places_.nAdmet(out), 0);
    std::error_code ignored;
    fs::rename(Native(u"theirs/out"), Native(u"theirs/moved"), ignored);
    fs::create_directory_symlink(Native(u"mine/out"), Native(u"theirs/out"));
    EXPECT_TRUE(bEcritFichier(places_.Lieu(out + u"/new.jar"), "made"));
    EXPECT_EQ(root_.Read(u"theirs/moved/new.jar"), "made");
    EXPECT_FALSE(root_.Has(u"mine/out/new.jar"));
    EXPECT_EQ(Read(places_.Lieu(out + u"/old.jar")), "old");
}

// A file that the run writes is admitted by its folder: what the run writes beside it, such as its launcher, goes
// there too, and neither reaches what takes the folder's name.
TEST_F(DecidedPlaces, WhatIsWrittenBesideAnAdmittedFileToWriteStaysInItsFolder) {
    const CTString jar = root_.Path(u"theirs/out/new.jar");
    ASSERT_EQ(places_.nAdmet(jar, true), 0);
    fs::rename(Native(u"theirs/out"), Native(u"theirs/moved"));
    fs::create_directory_symlink(Native(u"mine/out"), Native(u"theirs/out"));
    EXPECT_TRUE(bEcritFichier(places_.Lieu(jar), "archive"));
    EXPECT_TRUE(bEcritFichier(places_.Lieu(root_.Path(u"theirs/out/new.bat")), "launcher"));
    EXPECT_EQ(root_.Read(u"theirs/moved/new.jar"), "archive");
    EXPECT_EQ(root_.Read(u"theirs/moved/new.bat"), "launcher");
    EXPECT_FALSE(root_.Has(u"mine/out/new.jar"));
    EXPECT_FALSE(root_.Has(u"mine/out/new.bat"));
}

// Decided inside through a link that led into the project: the names below the root are what the run reaches.
TEST_F(DecidedPlaces, APlaceDecidedInsideThroughALinkReachesNothingOutsideOnceTheLinkTurns) {
    fs::create_directory_symlink(Native(u"project"), Native(u"lnk"));
    const CTString notes = root_.Path(u"lnk/notes.txt");
    ASSERT_TRUE(places_.bNoteDedans(notes));
    fs::remove(Native(u"lnk"));
    fs::create_directory_symlink(Native(u"mine"), Native(u"lnk"));
    fs::copy_file(Native(u"mine/id_rsa"), Native(u"mine/notes.txt"));
    EXPECT_EQ(Read(places_.Lieu(notes)), "project");
    EXPECT_TRUE(bEcritFichier(places_.Lieu(notes), "written"));
    EXPECT_EQ(root_.Read(u"project/notes.txt"), "written");
    EXPECT_EQ(root_.Read(u"mine/notes.txt"), "mine");
}

// A link at its last name when it is decided: nothing is admitted, and the place reaches nothing.
TEST_F(DecidedPlaces, ALinkWhereAPlaceIsAdmittedIsRefusedAndReachesNothing) {
    fs::create_symlink(Native(u"mine/id_rsa"), Native(u"theirs/key"));
    const CTString key = root_.Path(u"theirs/key");
    EXPECT_EQ(places_.nAdmet(key), kErreurLienEnChemin);
    EXPECT_EQ(Read(places_.Lieu(key)), "<unread>");
    EXPECT_FALSE(bEcritFichier(places_.Lieu(key), "x"));
    EXPECT_EQ(root_.Read(u"mine/id_rsa"), "mine");
}

// The colleague swaps every few microseconds, from before the decision to after the last read.
TEST_F(DecidedPlaces, AFileSwappedAllTheTimeIsReadAsAdmittedOrNotAtAll) {
    constexpr int kRuns = 300;
    std::atomic<bool> done = false;
    const CTString notes = root_.Path(u"theirs/notes.txt");
    std::thread swapper([&] {
        for (int each = 0; !done; ++each) {
            std::error_code ignored;
            if (each % 2) {
                Swap(u"theirs/notes.txt", u"mine/id_rsa", each % 4 == 1);
            } else {
                fs::remove(Native(u"theirs/notes.new"), ignored);
                root_.Write(u"theirs/notes.new", "theirs");
                fs::rename(Native(u"theirs/notes.new"), Native(u"theirs/notes.txt"), ignored);
            }
        }
    });
    stEtatFichier mine;
    ASSERT_EQ(nLitEtat(stLieu::HorsProjet(root_.Path(u"mine/id_rsa")), mine), 0);
    int admitted = 0;
    // Under load the colleague may stand still for a while on a link to mine: the runs go on until one admitted theirs,
    // so that what is read is checked at least once.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (int run = 0; run < kRuns || (admitted == 0 && std::chrono::steady_clock::now() < deadline); ++run) {
        if (run >= kRuns) std::this_thread::yield();
        CLieuxDecides places(project_);
        // What stood there at that moment, mine too, is what was decided: after that, nothing else is read.
        if (places.nAdmet(notes) != 0) continue;
        const stLieu place = places.Lieu(notes);
        ASSERT_NE(place.pAdmis, nullptr);
        if (place.pAdmis->Identite() == mine.identite) continue;
        ++admitted;
        for (int read = 0; read < 5; ++read) EXPECT_EQ(Read(place), "theirs");
    }
    done = true;
    swapper.join();
    EXPECT_GT(admitted, 0);
}

}  // namespace
}  // namespace vxjava
