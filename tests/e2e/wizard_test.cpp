/*
 * Drives the wizard of the export command with short text scripts and judges each run by its exit
 * status, its output and the archive it leaves. Each script is written into a temporary copy of an
 * example project, and its path is handed to the command. Status 0 stands for a finished export, 1
 * for one cancelled before it generated anything, and 2 for a script that cannot be read or
 * followed. Exports within one test share the project folder, so what one run stores is what the
 * next one meets.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/harness/places.h"
#include "tests/harness/programs.h"
#include "tests/harness/temp_folder.h"

namespace vxjava {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class WizardCommandTest : public testing::Test {
protected:
    // googletest builds a new fixture for each test, so every test starts from a fresh copy and
    // the exports never write into the source tree.
    WizardCommandTest() { project_.CopyFrom(InSourceTree(u"examples/ledger")); }

    // Takes a path rather than text, so that a test can also name the script that comes with the
    // project, or one that does not exist.
    Outcome ExportWith(const CTString& script_file) {
        return Vxhost({u"export", project_.Path(), u"--target", u"application", u"--script", script_file});
    }
    // Each call replaces test.script, the name that the expected error messages then carry.
    Outcome Export(std::string_view script) { return ExportWith(project_.Write(u"test.script", script)); }

    TempFolder project_;
};

TEST_F(WizardCommandTest, BuildsTheArchiveAndRemembersOnlyWhatWasNotCancelled) {
    const Outcome built = ExportWith(project_.Path(u"wizard.script"));
    ASSERT_EQ(built.status, 0) << built;
    const Outcome run = RunProgram(u"java", {u"-jar", project_.Path(u"Exe/Ledger.jar")});
    EXPECT_EQ(run.status, 0) << run;
    // Kept in memory because the runs below use the same project and could overwrite the file.
    const std::string archive = project_.Read(u"Exe/Ledger.jar");

    const std::string check = "expect SOCIETE \"Atelier du Nord\"\nexpect SAI_Version 1.2.0.0\n";
    // The values checked first are those stored by the first export. This run then changes SOCIETE
    // and closes the wizard without generating.
    const Outcome cancelled = Export(check + "send SUI\nsend SUI\nset SOCIETE Other\nsend SUI\nclick FERME");
    EXPECT_EQ(cancelled.status, 1) << cancelled;
    // Had the cancelled run stored "Other", the first expect line would no longer hold here, and
    // the script would not get as far as the click that cancels.
    const Outcome again = Export(check + "click FERME");
    EXPECT_EQ(again.status, 1) << again;
    // Comparing inside EXPECT_TRUE keeps a failure from printing two whole binary archives.
    EXPECT_TRUE(project_.Read(u"Exe/Ledger.jar") == archive);
}

TEST_F(WizardCommandTest, ScriptThatRunsOutCancelsAndAFaultyOneFails) {
    const std::tuple<const char*, int, const char*> cases[] = {
        {"click SUIVANT", 1,
         "The script has ended: window \"AssExeJava\" is closed with Escape.\nThe export is cancelled: the wizard was "
         "closed before it generated anything.\n"},
        {"\nclick SUIVENT", 2, "test.script:2: window \"AssExeJava\" has no element \"SUIVENT\""},
        {"set SOCIETE \"Nord", 2, "test.script:1: the closing quote is missing"},
    };
    for (const auto& [script, status, line] : cases) {
        const Outcome outcome = Export(script);
        EXPECT_EQ(outcome.status, status) << outcome;
        EXPECT_THAT(outcome.output, HasSubstr(line));
    }
    EXPECT_FALSE(project_.Has(u"Exe/Ledger.jar"));
    EXPECT_EQ(ExportWith(project_.Path(u"missing.script")).status, 2);
}

// The last question of the wizard, as every script sees it, and each way in which a line can meet it.
TEST_F(WizardCommandTest, ShowsAQuestionWithItsButtonsAndNamesItToEachLineThatMeetsIt) {
    const std::string question =
        "La génération du fichier <Ledger.jar> s'est bien passée.\nQue voulez-vous faire ?\n"
        "[Exécuter] [Ouvrir le répertoire de génération] [Terminer]\n";
    const std::string waiting =
        "the question \"La génération du fichier <Ledger.jar> s'est bien passée.\" is waiting for its answer";
    const std::string buttons = "[Exécuter] [Ouvrir le répertoire de génération] [Terminer]\n";
    // A button can be answered by its text, whatever the case, or by its position counted from 1:
    // with three buttons, 3 is "Terminer" and 4 is refused.
    const std::tuple<const char*, int, std::string> cases[] = {
        {"answer terminer", 0, ""},
        {"answer 3", 0, ""},
        {"answer Fermer", 2, ":2: the question has no button \"Fermer\": its buttons are " + buttons},
        {"answer 4", 2, ":2: the question has no button \"4\": its buttons are " + buttons},
        {"click SUIVANT", 2, ":2: " + waiting + ", not for \"click\": answer " + buttons},
        {"expect window AssExeJava", 2, ":2: no window is open: " + waiting + ": " + buttons},
    };
    for (const auto& [line, status, fault] : cases) {
        const Outcome outcome = Export(std::string("click TERMINER\n") + line);
        EXPECT_EQ(outcome.status, status) << outcome;
        const std::string place = fault.empty() ? "" : sVersUtf8(project_.Path(u"test.script"));
        // Joined into one string, the parts must follow each other directly: the fault comes right
        // after the buttons, with nothing printed in between.
        EXPECT_THAT(outcome.output, HasSubstr(question + place + fault)) << line;
        if (status == 0) {
            EXPECT_TRUE(outcome.output.ends_with(question)) << outcome;
        }
    }
}

// A project whose stored settings another user wrote asks first whether to use what they name outside it: before any
// window is open, a line that is not the answer names that question.
TEST_F(WizardCommandTest, NamesTheQuestionOfAReceivedProjectToALineThatDoesNotAnswerIt) {
    const TempFolder colleague, me, outside;
    // This export, run as the other user, stores an output path outside the project, which is what
    // the question asks about when the second user exports.
    const Outcome theirs =
        VxhostAs(colleague.Path(), {u"export", project_.Path(), u"--target", u"application", u"--script",
                                    project_.Write(u"theirs.script", "click SUIVANT\nclick SUIVANT\nset NOMPHYSIQUE " +
                                                                         sVersUtf8(outside.Path(u"Ledger.jar")) +
                                                                         "\nclick TERMINER\nanswer Terminer\n")});
    ASSERT_EQ(theirs.status, 0) << theirs;
    const std::string waiting =
        "the question \"Ces paramètres du projet viennent d'un autre poste, ou d'un autre utilisateur, et n'ont pas "
        "été "
        "confirmés ici :\" is waiting for its answer";
    const std::string buttons = "[Ne pas les utiliser] [Les utiliser]\n";
    const std::pair<const char*, std::string> cases[] = {
        {"expect window AssExeJava", ":1: no window is open: " + waiting + ": " + buttons},
        {"click SUIVANT", ":1: " + waiting + ", not for \"click\": answer " + buttons},
    };
    for (const auto& [line, fault] : cases) {
        const CTString script = project_.Write(u"mine.script", line);
        const Outcome mine =
            VxhostAs(me.Path(), {u"export", project_.Path(), u"--target", u"application", u"--script", script});
        EXPECT_EQ(mine.status, 2) << mine;
        EXPECT_THAT(mine.output, HasSubstr("\n" + buttons + sVersUtf8(script) + fault)) << line;
    }

    // Once the export is done, what the end of the script closes, the window of the log and the last question, calls
    // nothing cancelled. The log can be printed from that window.
    const Outcome ended = VxhostAs(me.Path(), {u"export", project_.Path(), u"--target", u"application", u"--script",
                                               project_.Write(u"mine.script",
                                                              "answer \"Ne pas les utiliser\"\nclick TERMINER\n"
                                                              "expect window ResultatCreationArchiveJAVA\n"
                                                              "click BTN_Imprimer\n")});
    EXPECT_EQ(ended.status, 0) << ended;
    // With the received settings declined, the archive goes to the project's own folder and not to
    // the path that the first user chose.
    EXPECT_TRUE(project_.Has(u"Exe/Ledger.jar"));
    EXPECT_THAT(
        ended.output,
        AllOf(HasSubstr("\nPrinted:\nRésultat de la création de l'archive Java :\n"),
              HasSubstr("\nThe script has ended: window \"ResultatCreationArchiveJAVA\" is closed with Escape.\n"),
              HasSubstr("\nThe script has ended: the question \"La génération du fichier <Ledger.jar> s'est "
                        "bien passée.\" is closed without an answer.\n"),
              Not(HasSubstr("cancel"))));
}

// A script that ends at the last question of the wizard has the archive, and is told nothing of a cancellation.
TEST_F(WizardCommandTest, AScriptThatEndsAfterTheExportCallsNothingCancelled) {
    // Unlike a script that runs out while the wizard is still open, which gives status 1, this one
    // has already generated.
    const Outcome ended = Export("click TERMINER\n");
    EXPECT_EQ(ended.status, 0) << ended;
    EXPECT_TRUE(project_.Has(u"Exe/Ledger.jar"));
    EXPECT_THAT(ended.output, AllOf(HasSubstr("is closed without an answer.\n"), Not(HasSubstr("cancel"))));
}

}  // namespace
}  // namespace vxjava
