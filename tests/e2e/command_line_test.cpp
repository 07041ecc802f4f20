#include "tests/harness/printers.h"
#include "tests/harness/programs.h"
#include "tests/harness/temp_folder.h"

namespace vxjava {
namespace {

using testing::HasSubstr;

void ExpectOneLineAndFailure(const Outcome& outcome, const std::string& part) {
    EXPECT_EQ(outcome.status, 2) << outcome;
    EXPECT_THAT(outcome.output, HasSubstr(part));
    EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome;
}

TEST(CommandLine, HelpExplainsEveryCommand) {
    const Outcome help = Vxhost({u"--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* word : {"generate", "export", "run", "--target", "webstart", "--set", "--script", "Exit status"}) {
        EXPECT_THAT(help.output, HasSubstr(word));
    }
}

TEST(CommandLine, RefusesBadArgumentsInOneLine) {
    ExpectOneLineAndFailure(Vxhost({}), "command");
    ExpectOneLineAndFailure(Vxhost({u"export", u"p", u"--target", u"application", u"--fast"}), "--fast");
    ExpectOneLineAndFailure(Vxhost({u"export", u"p", u"--target", u"ios"}), "ios");
    ExpectOneLineAndFailure(Vxhost({u"run", u"p", u"--set", u"Name"}), "NAME=VALUE");
    ExpectOneLineAndFailure(Vxhost({u"export", u"nowhere", u"--target", u"application"}), "nowhere/project.json");
}

TEST(CommandLine, NamesThePlaceOfAMistakeInTheProject) {
    const std::pair<std::string, const char*> cases[] = {
        {"{\n  \"name\": \"é\" x}", "project.json:2:15: "},
        {"", "project.json:1:1: "},
        {"{}", "project.json: \"name\" is missing"},
        {R"({"name": "../P"})", "project.json: /name: "},
        {R"({"name": "P", "languages": [5, "en"]})", "project.json: /languages/1: expected an integer"},
        {R"({"name": "P", "firstwindow": "A"})", "project.json: /firstwindow: unknown key"},
        {R"({"name": "P", "firstWindow": "A"})", "/firstWindow: the project has no element \"A\""},
        {std::string(100000, '['), "project.json: nested more than"},
    };
    for (const auto& [description, message] : cases) {
        const TempFolder project(Files{{u"project.json", description}});
        ExpectOneLineAndFailure(Vxhost({u"export", project.Path(), u"--target", u"application"}), message);
    }
}

// Each of these would export, then fail at run time or print other letters than those written.
TEST(CommandLine, RefusesCodeThatCannotRunAsWritten) {
    const std::pair<std::string, const char*> cases[] = {
        {"Trace(\"d\xC3\xA9j\xC3\xA0\")\nTrace(\"\xE9t\xE9\")", "project.zk:2:8: this file is not UTF-8 (byte 0xE9)"},
        {"Trace(\"\xC3\")", "project.zk:1:8: this file is not UTF-8 (byte 0xC3)"},
        {"\xEF\xBB\xBFTrace(\"\xED\xA0\x80\")", "project.zk:1:8: this file is not UTF-8 (byte 0xED)"},
        {"Trace(x)\nx est un entier = 5", "project.zk:1:7: 'x' is used before its declaration"},
        {"Trace(Gauche(\"abc\"))", "project.zk:1:7: 'Gauche' takes 2 argument(s), not 1"},
    };
    for (const auto& [code, message] : cases) {
        const TempFolder project(Files{{u"project.json", R"({"name": "P"})"}, {u"project.zk", code}});
        ExpectOneLineAndFailure(Vxhost({u"export", project.Path(), u"--target", u"application"}), message);
    }
}

}  // namespace
}  // namespace vxjava
