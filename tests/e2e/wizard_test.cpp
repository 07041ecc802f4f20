#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/harness/places.h"
#include "tests/harness/programs.h"
#include "tests/harness/temp_folder.h"

namespace vxjava {
namespace {

using testing::HasSubstr;

class WizardCommandTest : public testing::Test {
protected:
    WizardCommandTest() { project_.CopyFrom(InSourceTree(u"examples/ledger")); }

    Outcome ExportWith(const CTString& script_file) {
        return Vxhost({u"export", project_.Path(), u"--target", u"application", u"--script", script_file});
    }
    Outcome Export(std::string_view script) { return ExportWith(project_.Write(u"test.script", script)); }

    TempFolder project_;
};

TEST_F(WizardCommandTest, BuildsTheArchiveAndRemembersOnlyWhatWasNotCancelled) {
    const Outcome built = ExportWith(project_.Path(u"wizard.script"));
    ASSERT_EQ(built.status, 0) << built;
    const Outcome run = RunProgram(u"java", {u"-jar", project_.Path(u"Exe/Ledger.jar")});
    EXPECT_EQ(run.status, 0) << run;
    const std::string archive = project_.Read(u"Exe/Ledger.jar");

    const std::string check = "expect SOCIETE \"Atelier du Nord\"\nexpect SAI_Version 1.2.0.0\n";
    const Outcome cancelled = Export(check + "send SUI\nsend SUI\nset SOCIETE Other\nsend SUI\nclick FERME");
    EXPECT_EQ(cancelled.status, 1) << cancelled;
    const Outcome again = Export(check + "click FERME");
    EXPECT_EQ(again.status, 1) << again;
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

}  // namespace
}  // namespace vxjava
