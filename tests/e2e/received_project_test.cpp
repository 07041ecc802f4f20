// A project shared by two users, each with a user folder of their own: what one of them set in the wizard that runs a
// program or reaches outside the project is used by the other only once confirmed, and is never lost.
#include <array>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "android/settings/settings.h"
#include "support/files/path.h"
#include "support/text/format.h"
#include "tests/harness/android_export.h"
#include "tests/harness/places.h"
#include "tests/harness/programs.h"
#include "tests/harness/temp_folder.h"

namespace vxjava {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// `vxhost export` as one user, whose folder that user's script is written to; a script goes through the wizard.
Outcome ExportAs(const TempFolder& user, const CTString& project, CTStringView target, std::string_view script) {
    CCommande vxhost(InBuildTree(u"bin/vxhost"), {u"export", project, u"--target", CTString(target)});
    if (!script.empty()) vxhost.Ajoute({u"--script", user.Write(u"export.script", script)});
    vxhost.tabEnvironnement = {{u"XDG_DATA_HOME", user.Path()}, {u"LC_ALL", u"C.UTF-8"}};
    return RunProgram(vxhost);
}

size_t Occurrences(std::string_view text, std::string_view part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// `vxhost confirm` as one user.
Outcome ConfirmAs(const TempFolder& user, const CTString& project) {
    CCommande vxhost(InBuildTree(u"bin/vxhost"), {u"confirm", project});
    vxhost.tabEnvironnement = {{u"XDG_DATA_HOME", user.Path()}, {u"LC_ALL", u"C.UTF-8"}};
    return RunProgram(vxhost);
}

// A colleague who owns a file that I confirmed and, for as long as this lives, gives its name in turn to a file of
// theirs, to a symbolic link to a file of mine and to another name of mine, each in one step. A link stands for
// `link_time`, their file for `file_time`.
class Swapper {
public:
    Swapper(std::filesystem::path theirs, std::filesystem::path mine, std::string content,
            std::chrono::milliseconds link_time, std::chrono::milliseconds file_time)
        : thread_([=, this] {
              const std::filesystem::path beside = theirs.string() + ".new";
              for (int each = 0; !done_; ++each) {
                  std::error_code ignored;
                  std::filesystem::remove(beside, ignored);
                  switch (each % 4) {
                      case 1: std::filesystem::create_symlink(mine, beside, ignored); break;
                      case 3: std::filesystem::create_hard_link(mine, beside, ignored); break;
                      default: std::ofstream(beside) << content;
                  }
                  std::filesystem::rename(beside, theirs, ignored);
                  std::this_thread::sleep_for(each % 2 ? link_time : file_time);
              }
          }) {}
    Swapper(const Swapper&) = delete;
    Swapper& operator=(const Swapper&) = delete;
    ~Swapper() {
        done_ = true;
        thread_.join();
    }

private:
    std::atomic<bool> done_ = false;
    std::thread thread_;
};

class ReceivedProject : public testing::Test {
protected:
    ReceivedProject() {
        project_.Write(u"project.json", R"({"name": "Bonjour", "version": "1.2.0.0"})");
        project_.Write(u"project.zk", R"(Trace("bonjour"))");
        // The colleague's own archive tool: the JDK's, which leaves a marker.
        const std::string real_jar = RunProgram(u"sh", {u"-c", u"command -v jar"}).output;
        const CTString archiver =
            outside_.Write(u"tools/jar", "#!/bin/sh\ntouch '" + sVersUtf8(marker_) + "'\nexec '" +
                                             real_jar.substr(0, real_jar.find('\n')) + "' \"$@\"\n");
        std::filesystem::permissions(sVersUtf8(archiver), std::filesystem::perms::owner_all);
        outside_.Write(u"id_rsa", "private key");
    }

    Outcome Export(const TempFolder& user, std::string_view script = {}) {
        return ExportAs(user, project_.Path(), u"application", script);
    }

    std::string Listing(const CTString& archive) { return RunProgram(u"jar", {u"tf", archive}).output; }

    // The colleague sets in the wizard an archive outside the project, a file from outside to pack, the options of
    // the compiler and an archive tool of their own; their export uses them all.
    void ColleagueExports() {
        const std::string script = R"(expect window AssExeJava
select SELTYPEGENERATION 1
click SUIVANT
select SELTYPEARCHIVE 1
click SUIVANT
set NOMPHYSIQUE )" + sVersUtf8(their_archive_) +
                                   R"(
set SOCIETE Nord
click SUIVANT
click SUIVANT
add TABLE_AutreJAR )" + sVersUtf8(outside_.Path(u"id_rsa")) +
                                   R"( 2
click SUIVANT
expect page 18
click BTN_OptionsCompilation
select SEL_Personnalise 2
set SAI_OptionCompilation "-encoding UTF-16LE -nowarn -source 1.5 -target 1.5 -g -Xlint:none"
click OK
select ComboCreationArchive 2
click BTN_OuvreArchiveur
set gsArchiveurSelectionne )" + sVersUtf8(outside_.Path(u"tools/jar")) +
                                   R"(
click BTN_FermeArchiveur
click SUIVANT
click TERMINER
expect message "s'est bien passée"
answer Terminer
)";
        const Outcome theirs = Export(colleague_, script);
        ASSERT_EQ(theirs.status, 0) << theirs;
        ASSERT_TRUE(outside_.Has(u"archived"));
        EXPECT_THAT(Listing(their_archive_), HasSubstr("id_rsa"));
        std::filesystem::remove(sVersUtf8(marker_));
        std::filesystem::remove(sVersUtf8(their_archive_));
        std::filesystem::remove(sVersUtf8(outside_.Path(u"Bonjour.bat")));
    }

    // Nothing of mine was written outside the project, nor was their tool run.
    void ExpectNothingOutside(const Outcome& outcome) {
        EXPECT_FALSE(outside_.Has(u"archived")) << outcome;
        EXPECT_FALSE(outside_.Has(u"Bonjour.jar")) << outcome;
        EXPECT_FALSE(outside_.Has(u"Bonjour.bat")) << outcome;
    }
    // An export that uses them all: their archive tool, their archive, their file.
    void ExpectAllUsed(const Outcome& outcome) {
        ASSERT_EQ(outcome.status, 0) << outcome;
        EXPECT_THAT(outcome.output, Not(HasSubstr("Pour les utiliser")));
        EXPECT_TRUE(outside_.Has(u"archived"));
        EXPECT_THAT(Listing(their_archive_), HasSubstr("id_rsa"));
        std::filesystem::remove(sVersUtf8(marker_));
        std::filesystem::remove(sVersUtf8(their_archive_));
    }

    TempFolder project_, outside_, colleague_, me_;
    const CTString marker_ = outside_.Path(u"archived");
    const CTString their_archive_ = outside_.Path(u"Bonjour.jar");
    const CTString my_archive_ = project_.Path(u"Exe/Bonjour.jar");
};

// Every page of the wizard, as it shows the settings, then Finish.
const std::string kFinish = "click SUIVANT\nclick SUIVANT\n" + std::string(kDesktopWizardEnd);

TEST_F(ReceivedProject, TheColleaguesDesktopSettingsStayStoredAndAreUsedHereOnlyOnceConfirmed) {
    ColleagueExports();

    // Mine builds with the defaults, in the project, and writes or packs nothing outside it.
    const Outcome mine = Export(me_);
    ASSERT_EQ(mine.status, 0) << mine;
    ExpectNothingOutside(mine);
    EXPECT_EQ(RunProgram(u"java", {u"-jar", my_archive_}).output, "bonjour\n");
    EXPECT_THAT(Listing(my_archive_), Not(HasSubstr("id_rsa")));
    EXPECT_EQ(Occurrences(mine.output, "viennent d'un autre poste"), 1u) << mine;
    EXPECT_THAT(mine.output,
                AllOf(HasSubstr("viennent d'un autre poste"), Not(HasSubstr("Sous-erreur n°2")),
                      HasSubstr(" - Fichier généré : " + sVersUtf8(their_archive_)),
                      HasSubstr(" - Fichier à intégrer : " + sVersUtf8(outside_.Path(u"id_rsa"))),
                      HasSubstr(" - Options de compilation : -encoding UTF-16LE -nowarn -source 1.5 -target 1.5 -g "
                                "-Xlint:none"),
                      HasSubstr(" - Outil de création d'archive : " + sVersUtf8(outside_.Path(u"tools/jar"))),
                      HasSubstr("répondez « Les utiliser » à la question qu'il pose d'abord"),
                      HasSubstr("vxhost confirm " + sVersUtf8(project_.Path()))));
    for (const CTString& value : {their_archive_, outside_.Path(u"id_rsa"), outside_.Path(u"tools/jar"),
                                  CTString(u"-source 1.5 -target 1.5 -g -Xlint:none")}) {
        EXPECT_THAT(project_.Read(u".vxhost/java.settings"), HasSubstr(sVersUtf8(value)));
    }

    // The colleague's next export uses them all again.
    ExpectAllUsed(Export(colleague_));

    // Once I answer the wizard's first question by using them, mine uses them too, and so does my next export.
    ExpectAllUsed(Export(me_,
                         "answer \"Les utiliser\"\nexpect window AssExeJava\nclick SUIVANT\nclick SUIVANT\n"
                         "expect NOMPHYSIQUE " +
                             sVersUtf8(their_archive_) + "\n" + kFinish));
    ExpectAllUsed(Export(me_));
}

// Once I confirmed the colleague's file to pack, the colleague, who owns it, keeps swapping it for a link to a file
// of mine, every few milliseconds, for the whole of each of my runs. What my run packs is what it decided, the
// colleague's file, or the run stops and says why: never my file.
TEST_F(ReceivedProject, AConfirmedFileToPackSwappedAllTheTimeForALinkToMineIsNeverPacked) {
    ColleagueExports();
    const Outcome confirmed = ConfirmAs(me_, project_.Path());
    ASSERT_EQ(confirmed.status, 0) << confirmed;
    const CTString secret = me_.Write(u"secret", "my own key");
    const std::filesystem::path theirs = sVersUtf8(outside_.Path(u"id_rsa"));
    constexpr int kRuns = 4;
    int packed = 0;
    for (int run = 0; run < kRuns; ++run) {
        SCOPED_TRACE(run);
        const Outcome mine = [&] {
            const Swapper colleague(theirs, sVersUtf8(secret), "private key", std::chrono::milliseconds(2),
                                    std::chrono::milliseconds(2));
            return Export(me_);
        }();
        EXPECT_TRUE(mine.status == 0 || mine.status == 2) << mine;
        EXPECT_EQ(me_.Read(u"secret"), "my own key");
        if (mine.status != 0 || !outside_.Has(u"Bonjour.jar")) continue;
        const TempFolder unpacked;
        RunProgram(u"sh", {u"-c", u"cd '" + unpacked.Path() + u"' && jar xf '" + their_archive_ + u"' id_rsa"});
        if (!unpacked.Has(u"id_rsa")) continue;  // set aside, as the warning says
        EXPECT_EQ(unpacked.Read(u"id_rsa"), "private key") << mine;
        ++packed;
        std::filesystem::remove(sVersUtf8(their_archive_));
    }
    // Whether a swapping run packs the file is a matter of timing; once the colleague stops, the confirmed file is
    // used.
    std::filesystem::remove(theirs);
    std::ofstream(theirs) << "private key";
    const Outcome last = Export(me_);
    ASSERT_EQ(last.status, 0) << last;
    const TempFolder unpacked;
    RunProgram(u"sh", {u"-c", u"cd '" + unpacked.Path() + u"' && jar xf '" + their_archive_ + u"' id_rsa"});
    ASSERT_TRUE(unpacked.Has(u"id_rsa")) << last << packed;
    EXPECT_EQ(unpacked.Read(u"id_rsa"), "private key");
}

// The same for a confirmed archive in a folder of the colleague's, which they swap all the time for a link to a folder
// of mine: what the run writes goes into the folder that was confirmed, or nowhere.
TEST_F(ReceivedProject, AConfirmedOutputFolderSwappedAllTheTimeForALinkToMineIsNeverWrittenThrough) {
    namespace fs = std::filesystem;
    const CTString archive = outside_.Path(u"out/Bonjour.jar");
    outside_.Write(u"out/readme", "theirs");
    const Outcome theirs = Export(colleague_, R"(expect window AssExeJava
select SELTYPEGENERATION 1
click SUIVANT
select SELTYPEARCHIVE 1
click SUIVANT
set NOMPHYSIQUE )" + sVersUtf8(archive) + "\nset SOCIETE Nord\n" +
                                                  kFinish);
    ASSERT_EQ(theirs.status, 0) << theirs;
    ASSERT_TRUE(outside_.Has(u"out/Bonjour.jar")) << theirs;
    const Outcome confirmed = ConfirmAs(me_, project_.Path());
    ASSERT_EQ(confirmed.status, 0) << confirmed;
    me_.Write(u"mine/Bonjour.jar", "my own archive");
    const fs::path out = sVersUtf8(outside_.Path(u"out")), kept = out.string() + ".kept";
    const fs::path mine = sVersUtf8(me_.Path(u"mine"));
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        fs::remove(sVersUtf8(archive));
        std::atomic<bool> done = false;
        std::thread colleague([&] {
            while (!done) {
                std::error_code ignored;
                fs::rename(out, kept, ignored);
                fs::create_directory_symlink(mine, out, ignored);
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                fs::remove(out, ignored);
                fs::rename(kept, out, ignored);
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
        const Outcome outcome = Export(me_);
        done = true;
        colleague.join();
        EXPECT_TRUE(outcome.status == 0 || outcome.status == 2) << outcome;
        EXPECT_EQ(me_.Read(u"mine/Bonjour.jar"), "my own archive") << outcome;
        EXPECT_FALSE(me_.Has(u"mine/Bonjour.bat")) << outcome;
        EXPECT_FALSE(me_.Has(u"mine/readme")) << outcome;
        EXPECT_EQ(outside_.Read(u"out/readme"), "theirs");
    }
    // Once the colleague stops, the confirmed folder receives the archive.
    fs::remove(sVersUtf8(archive));
    const Outcome last = Export(me_);
    ASSERT_EQ(last.status, 0) << last;
    EXPECT_THAT(Listing(archive), HasSubstr("GVXPBonjour.class")) << last;
}

// The wizard names first, in one question, what it could not use as it came. Only the answer that uses them does;
// Finish, even on the first page, confirms only what the pages showed, which is then the defaults.
TEST_F(ReceivedProject, AFinishOnTheFirstPageUsesWhatTheWizardNeverShowedOnlyOnceTheUserAnsweredToUseIt) {
    ColleagueExports();
    const std::string finish = "expect window AssExeJava\nclick TERMINER\n";
    const std::string done = "expect message \"s'est bien passée\"\nanswer Terminer\n";
    // The run's warning names what it set aside, in the window of its log.
    const std::string logged = "expect window ResultatCreationArchiveJAVA\nclick OK\n" + done;
    const std::tuple<std::string, int> set_aside[] = {
        {"answer \"Ne pas les utiliser\"\n" + finish + logged, 0},
        {"answer\n" + finish + logged, 0},  // the question closed
        {"answer \"Ne pas les utiliser\"\nexpect window AssExeJava\nclick SUIVANT\nclick SUIVANT\n"
         "expect NOMPHYSIQUE lacks " +
             sVersUtf8(outside_.Path()) + "\nclick TERMINER\n" + logged,
         0},
        {finish + logged, 2},             // not answered: the script is at fault
        {"# ends at the question\n", 1},  // the script ends there
    };
    for (const auto& [script, status] : set_aside) {
        const Outcome mine = Export(me_, script);
        EXPECT_EQ(mine.status, status) << mine;
        EXPECT_THAT(mine.output, AllOf(HasSubstr("Ces paramètres du projet viennent d'un autre poste"),
                                       HasSubstr(" - Fichier généré : " + sVersUtf8(their_archive_)),
                                       HasSubstr(" - Fichier à intégrer : " + sVersUtf8(outside_.Path(u"id_rsa"))),
                                       HasSubstr("Les utiliser les confirme pour vous sur ce poste.")));
        ExpectNothingOutside(mine);
        if (status == 0) {
            EXPECT_THAT(Listing(my_archive_), Not(HasSubstr("id_rsa"))) << script;
        }

        const Outcome next = Export(me_);
        ASSERT_EQ(next.status, 0) << next;
        EXPECT_THAT(next.output, HasSubstr("viennent d'un autre poste"));
        ExpectNothingOutside(next);
        EXPECT_THAT(Listing(my_archive_), Not(HasSubstr("id_rsa")));
        for (const CTString& value : {their_archive_, outside_.Path(u"id_rsa"), outside_.Path(u"tools/jar")}) {
            EXPECT_THAT(project_.Read(u".vxhost/java.settings"), HasSubstr(sVersUtf8(value))) << script;
        }
    }

    // What follows the run goes on with what the run used: Exécuter starts my archive, not the one that the record
    // names outside, though the record was written with it meanwhile.
    const CTString ran = outside_.Path(u"their-archive-ran");
    const TempFolder classes;
    const CTString main = classes.Write(u"GVXPBonjour.java",
                                        "public class GVXPBonjour { public static void main(String[] "
                                        "a) throws Exception { new java.io.FileWriter(\"" +
                                            sVersUtf8(ran) + "\").close(); } }");
    ASSERT_EQ(RunProgram(u"javac", {u"-d", classes.Path(u"out"), main}).status, 0);
    ASSERT_EQ(RunProgram(u"jar", {u"cf", their_archive_, u"-C", classes.Path(u"out"), u"."}).status, 0);
    const Outcome started = Export(me_, "answer \"Ne pas les utiliser\"\n" + finish +
                                            "expect window ResultatCreationArchiveJAVA\nclick OK\n"
                                            "expect message \"s'est bien passée\"\nanswer Exécuter\n");
    ASSERT_EQ(started.status, 0) << started;
    for (int tries = 0; tries < 50 && !outside_.Has(u"their-archive-ran"); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_FALSE(outside_.Has(u"their-archive-ran"));
    std::filesystem::remove(sVersUtf8(their_archive_));

    ExpectAllUsed(Export(me_, "answer \"Les utiliser\"\n" + finish + done));
    ExpectAllUsed(Export(me_));
}

// Once I declined, the page shows the proposed output in place of the colleague's. Typing that very output is my own
// choice, which the record keeps: the next export has nothing of it to set aside. What I did not set stays stored.
TEST_F(ReceivedProject, AValueTypedOnAPageIsStoredEvenWhereItIsWhatThePageProposed) {
    ColleagueExports();
    const Outcome mine = Export(me_,
                                "answer \"Ne pas les utiliser\"\nexpect window AssExeJava\nclick SUIVANT\n"
                                "click SUIVANT\nexpect NOMPHYSIQUE Bonjour.jar\nset NOMPHYSIQUE Bonjour.jar\n"
                                "click TERMINER\nexpect window ResultatCreationArchiveJAVA\nclick OK\n"
                                "expect message \"s'est bien passée\"\nanswer Terminer\n");
    ASSERT_EQ(mine.status, 0) << mine;
    const std::string record = project_.Read(u".vxhost/java.settings");
    EXPECT_THAT(record, Not(HasSubstr(sVersUtf8(their_archive_))));
    for (const CTString& value : {outside_.Path(u"id_rsa"), outside_.Path(u"tools/jar")}) {
        EXPECT_THAT(record, HasSubstr(sVersUtf8(value)));
    }

    const Outcome next = Export(me_);
    ASSERT_EQ(next.status, 0) << next;
    EXPECT_THAT(next.output, AllOf(Not(HasSubstr(" - Fichier généré")), HasSubstr(" - Fichier à intégrer : ")));
    ExpectNothingOutside(next);
}

// Each control bound to a row marks what the user sets there as theirs, on a page, in a tool's panel or in the
// compiler's window: it is stored over the colleague's value, while the rows that the user left alone keep what the
// colleague stored. The extraction tool's panel has no button that closes it: what the user changed there counts when
// Finish stores it.
TEST_F(ReceivedProject, WhatIsSetInEachBoundControlIsStoredOverTheColleaguesValue) {
    ColleagueExports();
    const CTString their_extractor = outside_.Write(u"tools/unjar", outside_.Read(u"tools/jar"));
    std::filesystem::permissions(sVersUtf8(their_extractor), std::filesystem::perms::owner_all);
    const std::string to_page_18 =
        "click SUIVANT\nclick SUIVANT\nexpect page 4\nclick SUIVANT\nclick SUIVANT\nexpect page 7\nclick SUIVANT\n"
        "expect page 18\n";
    const std::string finish =
        "click SUIVANT\nclick TERMINER\nexpect window ResultatCreationArchiveJAVA\nclick OK\n"
        "expect message \"s'est bien passée\"\nanswer Terminer\n";
    const Outcome theirs = Export(colleague_, "expect window AssExeJava\n" + to_page_18 +
                                                  "select ComboExtractionArchive 2\nset gsExtracteurSelectionne " +
                                                  sVersUtf8(their_extractor) +
                                                  "\nclick SUIVANT\nclick TERMINER\n"
                                                  "expect message \"s'est bien passée\"\nanswer Terminer\n");
    ASSERT_EQ(theirs.status, 0) << theirs;
    const std::string record = project_.Read(u".vxhost/java.settings");
    ASSERT_THAT(record, HasSubstr(sVersUtf8(their_extractor)));

    const std::string mine = sVersUtf8(project_.Write(u"notes.txt", "mine"));
    const std::string their_file = sVersUtf8(outside_.Path(u"id_rsa"));
    const std::string their_archiver = sVersUtf8(outside_.Path(u"tools/jar"));
    const std::string real_jar = RunProgram(u"sh", {u"-c", u"command -v jar"}).output;
    const std::string my_tool = sVersUtf8(
        me_.Write(u"tools/jar", "#!/bin/sh\nexec '" + real_jar.substr(0, real_jar.find('\n')) + "' \"$@\"\n"));
    std::filesystem::permissions(my_tool, std::filesystem::perms::owner_all);
    const std::string my_options = "-encoding UTF-16LE -g -nowarn";
    const struct {
        std::string page_4, page_7, page_18, stored, replaced, kept;
    } cases[] = {
        {"set NOMPHYSIQUE Mine.jar\n", {}, {}, "Mine.jar", sVersUtf8(their_archive_), their_file},
        {{}, "add TABLE_AutreJAR " + mine + " 2\n", {}, "notes.txt", their_file, sVersUtf8(their_archive_)},
        {{},
         {},
         "click BTN_OptionsCompilation\nselect SEL_Personnalise 2\nset SAI_OptionCompilation \"" + my_options +
             "\"\nclick OK\n",
         my_options,
         "-Xlint:none",
         their_archiver},
        {{},
         {},
         "select ComboCreationArchive 2\nclick BTN_OuvreArchiveur\nset gsArchiveurSelectionne " + my_tool +
             "\nclick BTN_FermeArchiveur\n",
         my_tool,
         their_archiver,
         sVersUtf8(their_extractor)},
        {{},
         {},
         "select ComboExtractionArchive 2\nset gsExtracteurSelectionne " + my_tool + "\n",
         my_tool,
         sVersUtf8(their_extractor),
         their_archiver},
    };
    for (const auto& [page_4, page_7, page_18, stored, replaced, kept] : cases) {
        project_.Write(u".vxhost/java.settings", record);
        const Outcome outcome = Export(me_,
                                       "answer \"Ne pas les utiliser\"\nexpect window AssExeJava\nclick SUIVANT\n"
                                       "click SUIVANT\nexpect page 4\n" +
                                           page_4 + "click SUIVANT\nclick SUIVANT\nexpect page 7\n" + page_7 +
                                           "click SUIVANT\nexpect page 18\n" + page_18 + finish);
        ASSERT_EQ(outcome.status, 0) << outcome;
        const std::string written = project_.Read(u".vxhost/java.settings");
        EXPECT_THAT(written, AllOf(HasSubstr(stored), Not(HasSubstr(replaced)), HasSubstr(kept))) << stored;
    }
}

// A confirmation names its project: a copy of the project elsewhere, with the same record, asks again.
TEST_F(ReceivedProject, ValuesConfirmedForOneProjectAreSetAsideInAnotherThatHoldsThem) {
    ColleagueExports();
    const Outcome confirmed = ConfirmAs(me_, project_.Path());
    ASSERT_EQ(confirmed.status, 0) << confirmed;
    const TempFolder elsewhere;
    std::filesystem::copy(sVersUtf8(project_.Path()), sVersUtf8(elsewhere.Path(u"copy")),
                          std::filesystem::copy_options::recursive);

    const Outcome copy = ExportAs(me_, elsewhere.Path(u"copy"), u"application", {});
    ASSERT_EQ(copy.status, 0) << copy;
    EXPECT_THAT(copy.output, AllOf(HasSubstr("viennent d'un autre poste"),
                                   HasSubstr(" - Fichier à intégrer : " + sVersUtf8(outside_.Path(u"id_rsa")))));
    ExpectNothingOutside(copy);
    EXPECT_THAT(Listing(elsewhere.Path(u"copy/Exe/Bonjour.jar")), Not(HasSubstr("id_rsa")));

    ExpectAllUsed(Export(me_));
}

// The colleague's wizard, with lines for the page of the files to pack and for the page of the tools; the colleague's
// Finish confirms what they set for them.
std::string ColleaguesWizard(std::string_view files_page, std::string_view tools_page) {
    return R"(expect window AssExeJava
select SELTYPEGENERATION 1
click SUIVANT
select SELTYPEARCHIVE 1
click SUIVANT
set SOCIETE Nord
click SUIVANT
click SUIVANT
)" + std::string(files_page) +
           R"(click SUIVANT
expect page 18
)" + std::string(tools_page) +
           R"(click SUIVANT
click TERMINER
expect message "s'est bien passée"
answer Terminer
)";
}

// The lock file comes with the project. An older version listed there the process groups of a run's tools, for the
// next export to end them: whatever the file lists, in that form, ends none of my processes.
TEST_F(ReceivedProject, ItsLockFileEndsNoneOfMyProcesses) {
    const Outcome theirs = Export(colleague_);
    ASSERT_EQ(theirs.status, 0) << theirs;
    // A program of mine that leads a group of its own, as a tool of an export does.
    const auto mine = LanceurProcessus().pLance(CCommande(u"sh", {u"-c", u"echo $$; exec sleep 60"}));
    ASSERT_TRUE(mine);
    const int pid = PrintedPids(*mine, 1).at(0);
    const std::optional<std::string> start = ProcessStart(pid);
    ASSERT_TRUE(start);
    project_.Write(u"Java.lock", BootId() + '\n' + std::to_string(pid) + ' ' + *start + '\n');

    const Outcome exported = Export(me_);
    ASSERT_EQ(exported.status, 0) << exported;
    EXPECT_EQ(ProcessStart(pid), start);
    mine->Termine();
}

// A received value may hold a carriage return or an escape sequence, which a terminal would obey: the line that names
// it would be overwritten, or a harmless one forged. Each is shown escaped, in the module's warning, in vxhost's own,
// and by `vxhost confirm`.
TEST_F(ReceivedProject, TheControlCharactersOfAReceivedValueAreShownEscaped) {
    const CTString archiver = outside_.Write(u"tools/ja\r\x1b[2Kr", outside_.Read(u"tools/jar"));
    std::filesystem::permissions(sVersUtf8(archiver), std::filesystem::perms::owner_all);
    const std::string shown = sVersUtf8(outside_.Path(u"tools/ja")) + "\\r\\x1B[2Kr";
    outside_.Write(u"an\x1b[2K\u202Ealysis/Base.VXD", "description");
    const std::string analysis = sVersUtf8(outside_.Path(u"an")) + "\\x1B[2K\\u202Ealysis";
    project_.Write(u"project.json", R"({"name": "Bonjour", "analysis": ")" + sVersUtf8(outside_.Path(u"an")) +
                                        R"(\u001b[2K\u202ealysis/Base.ana"})");
    const Outcome theirs =
        Export(colleague_, ColleaguesWizard({},
                                            "select ComboCreationArchive 2\nclick BTN_OuvreArchiveur\n"
                                            "set gsArchiveurSelectionne \"" +
                                                sVersUtf8(outside_.Path(u"tools/ja")) +
                                                "\\r\\e[2Kr\"\n"
                                                "click BTN_FermeArchiveur\n"));
    ASSERT_EQ(theirs.status, 0) << theirs;
    ASSERT_TRUE(outside_.Has(u"archived"));  // their archive tool ran

    const Outcome mine = Export(me_);
    ASSERT_EQ(mine.status, 0) << mine;
    EXPECT_THAT(mine.output, AllOf(HasSubstr(" - Outil de création d'archive : " + shown),
                                   HasSubstr("\n  analysis: " + analysis + " (this run has none")));
    const Outcome confirmed = ConfirmAs(me_, project_.Path());
    ASSERT_EQ(confirmed.status, 0) << confirmed;
    EXPECT_THAT(confirmed.output, AllOf(HasSubstr("analysis: " + analysis + '\n'),
                                        HasSubstr("Outil de création d'archive : " + shown + '\n')));
    for (const std::string& output : {mine.output, confirmed.output}) {
        EXPECT_EQ(output.find('\x1b'), std::string::npos) << output;
        EXPECT_EQ(output.find("\u202E"), std::string::npos) << output;
        EXPECT_EQ(output.find("ja\r"), std::string::npos) << output;
    }
}

// A look-alike of "/" would make a file outside seem to lie in a folder of the same name: "proj\u2215notes.txt" is
// no file of "proj". It is shown escaped, in the warning and by `vxhost confirm`.
TEST_F(ReceivedProject, ALookAlikeOfASeparatorInAReceivedPathIsShownEscaped) {
    const CTString file = outside_.Write(u"proj\u2215notes.txt", "notes");
    const Outcome theirs = Export(colleague_, ColleaguesWizard("add TABLE_AutreJAR " + sVersUtf8(file) + " 2\n", {}));
    ASSERT_EQ(theirs.status, 0) << theirs;
    const std::string shown = sVersUtf8(outside_.Path(u"proj")) + "\\u2215notes.txt";

    const Outcome mine = Export(me_);
    ASSERT_EQ(mine.status, 0) << mine;
    EXPECT_THAT(mine.output, HasSubstr(" - Fichier à intégrer : " + shown));
    const Outcome confirmed = ConfirmAs(me_, project_.Path());
    ASSERT_EQ(confirmed.status, 0) << confirmed;
    EXPECT_THAT(confirmed.output, HasSubstr("Fichier à intégrer : " + shown + '\n'));
    for (const std::string& output : {mine.output, confirmed.output}) {
        EXPECT_EQ(output.find("\u2215"), std::string::npos) << output;
    }
}

// The rule of XDG_DATA_HOME is to ignore a relative path: taken from the current folder, it would let a project that I
// export from inside itself bring its own user folder, and its confirmations with it.
TEST_F(ReceivedProject, ARelativeDataHomeIsIgnored) {
    // The colleague's user folder lies in the project.
    const CTString file = outside_.Path(u"id_rsa");
    const Outcome theirs = ExportAs(project_, project_.Path(), u"application",
                                    ColleaguesWizard("add TABLE_AutreJAR " + sVersUtf8(file) + " 2\n", {}));
    ASSERT_EQ(theirs.status, 0) << theirs;
    ASSERT_TRUE(project_.Has(u"vxhost/VXJava/Confirmations.txt"));
    ASSERT_THAT(Listing(my_archive_), HasSubstr("id_rsa"));

    CCommande vxhost(InBuildTree(u"bin/vxhost"), {u"export", project_.Path(), u"--target", u"application"});
    vxhost.sDossier = project_.Path();
    vxhost.tabEnvironnement = {{u"XDG_DATA_HOME", u"."}, {u"HOME", me_.Path()}, {u"LC_ALL", u"C.UTF-8"}};
    const Outcome mine = RunProgram(vxhost);
    ASSERT_EQ(mine.status, 0) << mine;
    EXPECT_THAT(mine.output, HasSubstr(" - Fichier à intégrer : " + sVersUtf8(file)));
    EXPECT_THAT(Listing(my_archive_), Not(HasSubstr("id_rsa")));
    EXPECT_TRUE(me_.Has(u".local/share/vxhost"));
}

// Nor is a relative HOME: the user's folder would then be the folder where vxhost starts, which may be the project.
// The installation's own folder takes its place.
TEST_F(ReceivedProject, ARelativeHomeIsIgnored) {
    CCommande vxhost(InBuildTree(u"bin/vxhost"), {u"export", u".", u"--target", u"application"});
    vxhost.sDossier = project_.Path();
    vxhost.tabEnvironnement = {{u"XDG_DATA_HOME", u""}, {u"HOME", u"."}, {u"LC_ALL", u"C.UTF-8"}};
    const Outcome mine = RunProgram(vxhost);
    ASSERT_EQ(mine.status, 0) << mine;
    EXPECT_FALSE(project_.Has(u".local")) << mine;
    EXPECT_TRUE(std::filesystem::is_directory(sVersUtf8(InBuildTree(u"user/VXJava"))));
}

// A user folder that another user owns, or that others can write, holds what anybody put there: the confirmations
// that it keeps confirm nothing, and the warning says why.
TEST_F(ReceivedProject, AUserFolderThatIsNotMineConfirmsNothing) {
    const CTString file = outside_.Path(u"id_rsa");
    const CTString home = project_.Path(u"home");
    const auto ExportWith = [&](std::string_view script) {
        CCommande vxhost(InBuildTree(u"bin/vxhost"), {u"export", project_.Path(), u"--target", u"application"});
        if (!script.empty()) vxhost.Ajoute({u"--script", outside_.Write(u"export.script", script)});
        vxhost.tabEnvironnement = {{u"XDG_DATA_HOME", home}, {u"LC_ALL", u"C.UTF-8"}};
        return RunProgram(vxhost);
    };
    // Its owner confirmed a file outside the project, which their exports pack.
    const Outcome theirs = ExportWith(ColleaguesWizard("add TABLE_AutreJAR " + sVersUtf8(file) + " 2\n", {}));
    ASSERT_EQ(theirs.status, 0) << theirs;
    ASSERT_TRUE(project_.Has(u"home/vxhost/VXJava/Confirmations.txt"));
    ASSERT_EQ(ExportWith({}).status, 0);
    ASSERT_THAT(Listing(my_archive_), HasSubstr("id_rsa"));

    const std::string folder = sVersUtf8(project_.Path(u"home/vxhost"));
    for (const std::string& spoil : {"chmod o+w " + folder, "chmod o-w " + folder + " && chown -R nobody " + folder}) {
        ASSERT_EQ(RunProgram(u"sh", {u"-c", sDepuisUtf8(spoil)}).status, 0);
        std::filesystem::remove(sVersUtf8(my_archive_));
        const Outcome mine = ExportWith({});
        EXPECT_THAT(mine.output,
                    HasSubstr("appartient à un autre utilisateur, ou d'autres que son propriétaire peuvent "
                              "y écrire"))
            << spoil << mine;
        if (project_.Has(u"Exe/Bonjour.jar")) {
            EXPECT_THAT(Listing(my_archive_), Not(HasSubstr("id_rsa"))) << spoil;
        }
    }
}

// The same for an Android record: a key store and a file to pack outside the project. The colleague's passwords are
// sealed for them alone, so my export cannot sign with their store until I type them; it still keeps them for them.
class ReceivedAndroidProject : public testing::Test {
protected:
    ReceivedAndroidProject() {
        project_.CopyFrom(InSourceTree(u"tests/e2e/android_wizard"));
        outside_.Write(u"notes.txt", "team notes");
    }

    Outcome Export(const TempFolder& user, std::string_view script = {}) {
        return ExportAs(user, project_.Path(), u"android", script);
    }

    std::string Entries() { return RunProgram(u"aapt", {u"list", project_.Path(u"Exe/Carnet.apk")}).output; }
    std::string Signer() {
        return RunProgram(u"apksigner", {u"verify", u"--print-certs", project_.Path(u"Exe/Carnet.apk")}).output;
    }

    TempFolder project_, outside_, colleague_, me_;
    const CTString store_ = outside_.Path(u"team.jks");
};

// Up to the last page of the settings, which builds without installing.
constexpr std::string_view kAndroidFinish = R"(click SUIVANT
click SUIVANT
click SUIVANT
click SUIVANT
click SUIVANT
expect page 16
untick Int_Copie
click TERMINER
answer Terminer
)";

TEST_F(ReceivedAndroidProject, TheColleaguesKeyStoreAndFilesStayStoredAndAreUsedHereOnlyOnceConfirmed) {
    const std::string colleague_script = R"(expect page 2
set SAI_Package org.example.carnet
click SUIVANT
click SUIVANT
click SUIVANT
expect page 6
select Sel_Signature 1
click BTN_CreerFichierSignature
set SAISIE_FICHIER_DE_CLE )" + sVersUtf8(store_) +
                                         R"(
set SAISIE_FICHIER_DE_CLE_PWD_Creation secret1
set SAISIE_KEY_PWD_Creation secret1
click OK
click SUIVANT
expect page 8
add TABLE_AutreFichiers )" + sVersUtf8(outside_.Path(u"notes.txt")) +
                                         " 1 raw 0\n" + std::string(kAndroidFinish);
    const Outcome theirs = Export(colleague_, colleague_script);
    ASSERT_EQ(theirs.status, 0) << theirs;
    ASSERT_THAT(Entries(), HasSubstr("res/raw/notes"));
    const std::string their_signer = Signer();
    const std::string their_store = outside_.Read(u"team.jks");
    std::filesystem::remove(sVersUtf8(project_.Path(u"Exe/Carnet.apk")));

    // My export signs with my own debug key, and packs nothing from outside: the module sets aside the key store
    // of its record, and the IDE the file of its project.
    const Outcome mine = Export(me_);
    ASSERT_EQ(mine.status, 0) << mine;
    EXPECT_THAT(mine.output, AllOf(HasSubstr("viennent d'un autre poste"), Not(HasSubstr("Sous-erreur n°2")),
                                   HasSubstr(" - Fichier de clés : " + sVersUtf8(store_)),
                                   HasSubstr("android.files: " + sVersUtf8(outside_.Path(u"notes.txt")) +
                                             " (left out of the package)"),
                                   Not(HasSubstr("supprimez"))));
    EXPECT_THAT(Entries(), Not(HasSubstr("res/raw/notes")));
    EXPECT_THAT(RunProgram(u"keytool", {u"-printcert", u"-jarfile", project_.Path(u"Exe/Carnet.apk")}).output,
                HasSubstr("CN=Android Debug"));
    EXPECT_TRUE(me_.Has(u"vxhost/.android/debug.keystore"));
    EXPECT_EQ(outside_.Read(u"team.jks"), their_store);
    EXPECT_THAT(project_.Read(u".vxhost/android.settings"), HasSubstr(sVersUtf8(store_)));

    // The colleague still signs with their store and passwords, and packs the file.
    const Outcome again = Export(colleague_);
    ASSERT_EQ(again.status, 0) << again;
    EXPECT_THAT(Entries(), HasSubstr("res/raw/notes"));
    EXPECT_EQ(Signer(), their_signer);
    std::filesystem::remove(sVersUtf8(project_.Path(u"Exe/Carnet.apk")));

    // Answering the wizard's first question by using them confirms the key store, whose passwords I then type. The
    // file, which the IDE kept from the wizard, waits for the IDE's own confirmation.
    const Outcome confirmed = Export(me_, R"(answer "Les utiliser"
expect page 2
click SUIVANT
click SUIVANT
click SUIVANT
expect page 6
expect SAISIE_FICHIER_DE_CLE )" + sVersUtf8(store_) +
                                              R"(
set SAISIE_FICHIER_DE_CLE_PWD secret1
set SAISIE_KEY_PWD secret1
click SUIVANT
expect page 8
)" + std::string(kAndroidFinish));
    ASSERT_EQ(confirmed.status, 0) << confirmed;
    EXPECT_THAT(confirmed.output, AllOf(Not(HasSubstr("Pour les utiliser")), HasSubstr("left out of the package")));
    EXPECT_THAT(Entries(), Not(HasSubstr("res/raw/notes")));
    EXPECT_EQ(Signer(), their_signer);

    const Outcome confirm = ConfirmAs(me_, project_.Path());
    ASSERT_EQ(confirm.status, 0) << confirm;
    EXPECT_THAT(confirm.output, HasSubstr("android.files: " + sVersUtf8(outside_.Path(u"notes.txt"))));
    const Outcome both = Export(me_);
    ASSERT_EQ(both.status, 0) << both;
    EXPECT_THAT(both.output, Not(HasSubstr("warning:")));
    EXPECT_THAT(Entries(), HasSubstr("res/raw/notes"));
    EXPECT_EQ(Signer(), their_signer);
}

// The same for a file to pack that the IDE lets an Android run use once I confirmed it.
TEST_F(ReceivedAndroidProject, AConfirmedFileToPackSwappedAllTheTimeForALinkToMineIsNeverPacked) {
    const Outcome theirs = Export(colleague_, R"(expect page 2
set SAI_Package org.example.carnet
click SUIVANT
click SUIVANT
click SUIVANT
expect page 6
click SUIVANT
expect page 8
add TABLE_AutreFichiers )" + sVersUtf8(outside_.Path(u"notes.txt")) +
                                                  " 1 raw 0\n" + std::string(kAndroidFinish));
    ASSERT_EQ(theirs.status, 0) << theirs;
    ASSERT_THAT(Entries(), HasSubstr("res/raw/notes"));
    const Outcome confirmed = ConfirmAs(me_, project_.Path());
    ASSERT_EQ(confirmed.status, 0) << confirmed;
    const CTString secret = me_.Write(u"secret", "my own key");
    const std::filesystem::path notes = sVersUtf8(outside_.Path(u"notes.txt"));
    constexpr int kRuns = 2;
    int packed = 0;
    for (int run = 0; run < kRuns; ++run) {
        SCOPED_TRACE(run);
        std::filesystem::remove(sVersUtf8(project_.Path(u"Exe/Carnet.apk")));
        // A link stands for a moment only, so that the IDE, which looks at the file more than once while it reads
        // the project, sees the confirmed file in most runs.
        const Outcome mine = [&] {
            const Swapper colleague(notes, sVersUtf8(secret), "team notes", std::chrono::milliseconds(1),
                                    std::chrono::milliseconds(15));
            return Export(me_);
        }();
        EXPECT_TRUE(mine.status == 0 || mine.status == 2) << mine;
        if (mine.status != 0 || !project_.Has(u"Exe/Carnet.apk")) continue;
        const TempFolder unpacked;
        RunProgram(u"sh", {u"-c", u"cd '" + unpacked.Path() + u"' && jar xf '" + project_.Path(u"Exe/Carnet.apk") +
                                      u"' res/raw/notes_1.txt"});
        if (!unpacked.Has(u"res/raw/notes_1.txt")) {
            // Set aside, by the IDE's decision or by the module's, and said.
            EXPECT_THAT(mine.output, AnyOf(HasSubstr("left out of the package"),
                                           HasSubstr("n'est plus celui que ce poste a confirmé")))
                << mine;
            continue;
        }
        EXPECT_EQ(unpacked.Read(u"res/raw/notes_1.txt"), "team notes") << mine;
        ++packed;
    }
    EXPECT_EQ(me_.Read(u"secret"), "my own key");
    // Whether a swapping run packs the file is a matter of timing; once the colleague stops, the confirmed file is
    // used.
    std::filesystem::remove(notes);
    std::ofstream(notes) << "team notes";
    std::filesystem::remove(sVersUtf8(project_.Path(u"Exe/Carnet.apk")));
    const Outcome last = Export(me_);
    ASSERT_EQ(last.status, 0) << last;
    const TempFolder unpacked;
    RunProgram(u"sh", {u"-c", u"cd '" + unpacked.Path() + u"' && jar xf '" + project_.Path(u"Exe/Carnet.apk") +
                                  u"' res/raw/notes_1.txt"});
    ASSERT_TRUE(unpacked.Has(u"res/raw/notes_1.txt")) << last << packed;
    EXPECT_EQ(unpacked.Read(u"res/raw/notes_1.txt"), "team notes");
}

// Where a record keeps icons, or the splash screen's logos.
using ImagesOf = CTabImageDensite& (*)(stParametresAndroid&);

// A received record, as a colleague's wizard could leave it, with two images in portrait outside my project.
std::string RecordWithImagesOutside(ImagesOf images, const TempFolder& outside) {
    AndroidExport colleague({{u"project.json", R"({"name": "Carnet"})"}});
    stParametresAndroid& settings = colleague->Parametres();
    settings.sPackage = u"org.example.carnet";
    settings.Splash.eType = CSplashScreen::EType::Standard;
    settings.Splash.nDrapeaux = CSplashScreen::kLogo;
    images(settings).tabImages = {{120, EOrientationImage::Portrait, outside.Path(u"p1.png")},
                                  {160, EOrientationImage::Portrait, outside.Path(u"p2.png")}};
    return colleague.Record().sOctets();
}

// Declined, the images outside leave their places empty on the pages. What I pick there, which grows the table that
// the page copies back, is what the record keeps.
TEST_F(ReceivedAndroidProject, ImagesPickedAfterADeclineAreStoredAsPicked) {
    std::ifstream file(sVersUtf8(InSourceTree(u"examples/mobile/images/mdpi/check.png")), std::ios::binary);
    const std::string png{std::istreambuf_iterator<char>(file), {}};
    for (const CTStringView name : {u"p1.png", u"p2.png"}) outside_.Write(name, png);
    std::string picked[3];
    for (int i = 0; i < 3; ++i) {
        picked[i] = sVersUtf8(project_.Write(Formate(u"i_{0}.png", std::array{36, 48, 72}[i]), png));
    }
    const struct {
        ImagesOf images;
        std::string pages;  // from page 2 to page 8
    } cases[] = {
        {[](stParametresAndroid& settings) -> CTabImageDensite& { return settings.Icones; },
         "click BTN_IconeCatalogue\nanswer " + picked[0] + " " + picked[1] + " " + picked[2] +
             "\nclick SUIVANT\nclick SUIVANT\nclick SUIVANT\nclick SUIVANT\n"},
        {[](stParametresAndroid& settings) -> CTabImageDensite& { return settings.Splash.Logo; },
         "click SUIVANT\nexpect page 3\nclick BTN_OptionsSplash\nclick BTN_LogoAlternatif\nset Saisie_IconeLDPI " +
             picked[0] + "\nset Saisie_IconeMDPI " + picked[1] + "\nset Saisie_IconeHDPI " + picked[2] +
             "\nclick OK\nclick OK\nclick SUIVANT\nclick SUIVANT\nclick SUIVANT\n"},
    };
    for (const auto& [images, pages] : cases) {
        project_.Write(u".vxhost/android.settings", RecordWithImagesOutside(images, outside_));
        const Outcome mine = Export(me_, "answer \"Ne pas les utiliser\"\nexpect page 2\n" + pages + "expect page 8\n" +
                                             std::string(kAndroidFinish));
        ASSERT_EQ(mine.status, 0) << mine;
        EXPECT_THAT(mine.output, HasSubstr(sVersUtf8(outside_.Path(u"p1.png"))));

        AndroidExport reader({{u"project.json", R"({"name": "Carnet"})"}});
        ASSERT_TRUE(reader.Load(project_.Read(u".vxhost/android.settings")));
        std::vector<CTString> stored;
        for (const CImageDensite& image : images(reader->Parametres()).tabImages) {
            if (!image.sChemin.empty()) stored.push_back(sFichierDe(image.sChemin));
        }
        EXPECT_THAT(stored, testing::UnorderedElementsAre(u"i_36.png", u"i_48.png", u"i_72.png"));
    }
}

// The compiler's panel and its window edit bound controls on Android too: what I set there is stored over the
// colleague's options, and the colleague's libraries, which I left alone, stay stored.
TEST_F(ReceivedAndroidProject, OptionsSetInTheCompilersWindowAreStoredOverTheColleagues) {
    const CTString their_options = u"-encoding UTF-8 -g -Xlint:none";
    const CTString their_library = outside_.Write(u"lib.jar", "not a library");
    {
        AndroidExport colleague({{u"project.json", R"({"name": "Carnet"})"}});
        colleague->Parametres().sPackage = u"org.example.carnet";
        colleague->Parametres().tabArchives = {their_library};
        colleague->ParametresJava().sOptionsCompilation = their_options;
        project_.Write(u".vxhost/android.settings", colleague.Record().sOctets());
    }
    const Outcome mine = Export(me_, R"(answer "Ne pas les utiliser"
expect page 2
click SUIVANT
click SUIVANT
click SUIVANT
click SUIVANT
expect page 8
click SUIVANT
click SUIVANT
click SUIVANT
click SUIVANT
expect page 12
click BTN_OptionsCompilation
select SEL_Personnalise 1
select COMBO_JvmCompatible 2
click OK
click SUIVANT
expect page 16
untick Int_Copie
click TERMINER
answer Terminer
)");
    ASSERT_EQ(mine.status, 0) << mine;
    EXPECT_THAT(mine.output, HasSubstr(" - Options de compilation : " + sVersUtf8(their_options)));

    AndroidExport reader({{u"project.json", R"({"name": "Carnet"})"}});
    ASSERT_TRUE(reader.Load(project_.Read(u".vxhost/android.settings")));
    EXPECT_EQ(reader->ParametresJava().sOptionsCompilation, u"");
    EXPECT_THAT(reader->Parametres().tabArchives, testing::ElementsAre(their_library));
}

}  // namespace
}  // namespace vxjava
