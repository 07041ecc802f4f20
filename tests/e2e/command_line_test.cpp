/*
 * Runs the vxhost command with good and bad input and judges it by its exit status and by what it
 * prints. A refusal ends with status 2 and mostly goes through one shared check that allows a
 * single line of output. The projects are written to temporary folders, and the tests that need a
 * particular user give each one a data folder through XDG_DATA_HOME. From the arguments the tests
 * go on to settings, confirmations, the project's description and its code, and the last one runs
 * an exported program.
 */
#include <sstream>

#include "support/text/conversions.h"
#include "tests/harness/printers.h"
#include "tests/harness/programs.h"
#include "tests/harness/temp_folder.h"

namespace vxjava {
namespace {

using testing::HasSubstr;

// Exactly one line feed is expected, so a message that spreads over several lines fails, and so
// does one that does not end its line.
void ExpectOneLineAndFailure(const Outcome& outcome, const std::string& part) {
    EXPECT_EQ(outcome.status, 2) << outcome;
    EXPECT_THAT(outcome.output, HasSubstr(part));
    EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome;
}

TEST(CommandLine, HelpExplainsEveryCommand) {
    const Outcome help = Vxhost({u"--help"});
    EXPECT_EQ(help.status, 0);
    // Only the words are looked for, so the help can be worded anew as long as each command and
    // option is still named.
    for (const char* word :
         {"generate", "export", "run", "confirm", "--target", "webstart", "--set", "--script", "Exit status"}) {
        EXPECT_THAT(help.output, HasSubstr(word));
    }
}

TEST(CommandLine, RefusesBadArgumentsInOneLine) {
    ExpectOneLineAndFailure(Vxhost({}), "command");
    ExpectOneLineAndFailure(Vxhost({u"export", u"p", u"--target", u"application", u"--fast"}), "--fast");
    ExpectOneLineAndFailure(Vxhost({u"export", u"p", u"--target", u"ios"}), "ios");
    ExpectOneLineAndFailure(Vxhost({u"run", u"p", u"--set", u"Name"}), "NAME=VALUE");
    ExpectOneLineAndFailure(Vxhost({u"export", u"nowhere", u"--target", u"application"}), "nowhere/project.json");
    // A folder's name is shown as every value is: cut, with what it holds that a terminal would obey escaped.
    const Outcome long_path =
        Vxhost({u"export", u"/tmp/" + CTString(100'000, u'x') + u"\u202E", u"--target", u"sources"});
    // The size counts UTF-8 bytes: 5 for /tmp/, 100000 for the letters and 3 for U+202E make
    // 100008.
    ExpectOneLineAndFailure(long_path, "(100008 bytes): the project's folder cannot be opened");
    // The name alone is a hundred times longer than this bound, so the message can pass only if it
    // cuts the name.
    EXPECT_LT(long_path.output.size(), 1000u) << long_path;
}

// A setting that the IDE does not hold, or a value that it cannot take, is a slip: it stops before anything runs, and
// says what was meant.
TEST(CommandLine, RefusesAnUnknownSettingOrAValueThatItCannotTake) {
    const TempFolder project(Files{{u"project.json", R"({"name": "P"})"}});
    const auto with = [&](CTStringView setting) {
        return Vxhost({u"export", project.Path(), u"--target", u"sources", u"--set", CTString(setting)});
    };
    // A name that is nearly right, by a letter or by its case, is answered with the one that was
    // meant, while Frob resembles none and gets the list. Several values lie just past a limit:
    // 2147483648 is one more than a signed 32-bit integer holds, and 261 characters are one more
    // than Societe takes.
    const std::pair<CTString, std::string> refusals[] = {
        {u"KeepSourceFile=1", "unknown setting \"KeepSourceFile\": did you mean KeepSourceFiles?"},
        {u"keepsourcefiles=1", "did you mean KeepSourceFiles?"},
        {u"Frob=1", "unknown setting \"Frob\"; the settings are Societe, DebugOutDir, KeepSourceFiles"},
        {CTString(100'000, u'N') + u"=1", "(100000 "},
        {u"A\u202E=1", "unknown setting \"A\\u202E\""},
        {u"KeepSourceFiles=yes", "setting KeepSourceFiles takes 0 or 1, not \"yes\""},
        {u"KeepSourceFiles=2", "setting KeepSourceFiles takes 0 or 1, not \"2\""},
        {u"KeepSourceFiles=", "takes 0 or 1"},
        {u"DelaiOutils=abc", "setting DelaiOutils takes a whole number of seconds"},
        {u"DelaiOutils=-1", "not \"-1\""},
        {u"DelaiOutils=2147483648", "not \"2147483648\""},
        {u"xJavaIgnoreCheck=1x", "takes an integer"},
        {u"Societe=" + CTString(261, u's'), "takes a text of at most 260 characters"},
    };
    for (const auto& [setting, message] : refusals) {
        const Outcome refused = with(setting);
        ExpectOneLineAndFailure(refused, message);
        EXPECT_LT(refused.output.size(), 1000u) << refused;
        // All the cases share one project, so the refused values have to come before the accepted
        // ones below: an export that runs may leave a Java folder there, and this check could then
        // no longer tell who made it.
        EXPECT_FALSE(project.Has(u"Java")) << sVersUtf8(setting);
    }
    // These are the nearest values that are still taken. A negative number is refused for
    // DelaiOutils but is good for xJavaIgnoreCheck, so the range depends on the setting.
    for (const CTStringView setting : {u"KeepSourceFiles=0", u"DelaiOutils=2147483647", u"xJavaIgnoreCheck=-1"}) {
        EXPECT_EQ(with(setting).status, 0) << sVersUtf8(setting);
    }
    EXPECT_EQ(with(u"Societe=" + CTString(260, u's')).status, 0);
}

// The tests compare the whole output with this text, so nothing else may be printed when there is
// nothing to confirm.
constexpr std::string_view kNothingToConfirm =
    "Nothing to confirm: this project names no program and no place outside its folder that this user has not "
    "confirmed already.\n";

// What the module lists of the stored settings comes between the project's own values and the last line.
TEST(CommandLine, ConfirmShowsEachValueThenSaysThatItIsConfirmed) {
    const TempFolder outside({{u"sdk/tools/source.properties", "Pkg.Revision=22"}, {u"notes.txt", "n"}});
    const TempFolder project(Files{{u"project.json", R"({"name": "P"})"}});
    const TempFolder user;
    const std::vector<stVariableEnvironnement> as_user = {{u"XDG_DATA_HOME", user.Path()}};
    const Outcome nothing = Vxhost({u"confirm", project.Path()}, as_user);
    EXPECT_EQ(nothing.status, 0) << nothing;
    EXPECT_EQ(nothing.output, kNothingToConfirm);

    // The description now names an SDK and a file by absolute paths outside the project's folder,
    // which is what makes them values to confirm.
    project.Write(u"project.json", R"({"name": "P", "android": {"sdk": ")" + sVersUtf8(outside.Path(u"sdk")) +
                                       R"(", "files": [{"path": ")" + sVersUtf8(outside.Path(u"notes.txt")) +
                                       R"("}]}})");
    // The exports store settings in the project, which gives the module something to list in the
    // confirmation. Both must end with 0 although this user has confirmed nothing yet.
    for (const CTStringView target : {u"application", u"android"}) {
        ASSERT_EQ(Vxhost({u"export", project.Path(), u"--target", CTString(target)}, as_user).status, 0);
    }
    ASSERT_TRUE(project.Has(u".vxhost/java.settings"));
    const Outcome confirmed = Vxhost({u"confirm", project.Path()}, as_user);
    EXPECT_EQ(confirmed.status, 0) << confirmed;
    // The order is that of the output and not of the description, which names the SDK before the
    // files.
    const std::string values = "android.files: " + sVersUtf8(outside.Path(u"notes.txt")) +
                               "\nandroid.sdk: " + sVersUtf8(outside.Path(u"sdk")) + "\n";
    EXPECT_TRUE(confirmed.output.starts_with(values)) << confirmed;
    EXPECT_TRUE(
        confirmed.output.ends_with("\nThese values are confirmed for this user: the exports of this project "
                                   "use them.\n"))
        << confirmed;
    // The pattern spans the whole output: one or more lines with a name, a colon and a value, then
    // the closing line and nothing after it.
    EXPECT_THAT(confirmed.output, testing::ContainsRegex("^([^\n]+: [^\n]*\n)+These values[^\n]*\n$"));
    EXPECT_EQ(Vxhost({u"confirm", project.Path()}, as_user).output, confirmed.output);  // once is enough

    // Writing a file x below Confirmations.txt makes a folder of that name, so the confirmations
    // cannot be kept there whatever rights the account has.
    const TempFolder unreadable({{u"vxhost/VXJava/Confirmations.txt/x", ""}});
    const Outcome failed = Vxhost({u"confirm", project.Path()}, {{u"XDG_DATA_HOME", unreadable.Path()}});
    EXPECT_EQ(failed.status, 2) << failed;
    EXPECT_THAT(failed.output, HasSubstr("vxhost/VXJava/Confirmations.txt: "));
    // A confirmation that could not be stored must not be announced as done.
    EXPECT_THAT(failed.output, testing::Not(HasSubstr("These values")));
}

// The module lists only what it has not confirmed yet, so a second confirmation of what another user chose finds
// nothing left.
TEST(CommandLine, SecondConfirmSaysThatNothingIsLeftToConfirm) {
    const TempFolder project(Files{{u"project.json", R"({"name": "P"})"},
                                   {u"tools.script",
                                    "send SUI\nsend SUI\nsend SUI\nsend SUI\nsend SUI\n"
                                    "expect page 18\nselect ComboExtractionArchive 2\n"
                                    "set gsOptionExtractionArchive \" xvf \"\nclick TERMINER\n"}});
    // Two data folders stand for two users. The first one's choice is stored in the project, while
    // what is confirmed is kept for each user, so the second still has it to confirm.
    const TempFolder chooser, other;
    const Outcome chosen =
        Vxhost({u"export", project.Path(), u"--target", u"application", u"--script", project.Path(u"tools.script")},
               {{u"XDG_DATA_HOME", chooser.Path()}});
    ASSERT_EQ(chosen.status, 0) << chosen;
    const std::vector<stVariableEnvironnement> as_other = {{u"XDG_DATA_HOME", other.Path()}};
    const Outcome first = Vxhost({u"confirm", project.Path()}, as_other);
    // The option was entered with a blank on each side, yet the line feed follows xvf directly, so
    // the blank after it is not shown.
    EXPECT_THAT(first.output, HasSubstr("xvf\nThese values are confirmed for this user")) << first;
    EXPECT_EQ(Vxhost({u"confirm", project.Path()}, as_other).output, kNothingToConfirm);
}

// The SDK folder that a project names and that is not there is no value to confirm, but the exports would fail on it.
TEST(CommandLine, ConfirmSaysThatTheSdkFolderThatTheProjectNamesDoesNotExist) {
    const TempFolder project(Files{{u"project.json", R"({"name": "P", "android": {"sdk": "no/sdk"}})"}});
    const Outcome confirmed = Vxhost({u"confirm", project.Path()});
    // The missing folder is only pointed out: the status stays 0, and the relative no/sdk is shown
    // as a full path within the project.
    EXPECT_EQ(confirmed.status, 0) << confirmed;
    EXPECT_THAT(confirmed.output,
                testing::StartsWith("android.sdk: " + sVersUtf8(project.Path(u"no/sdk")) +
                                    ": no such folder; the Android exports of this project fail until it names an SDK "
                                    "that exists\n"));
}

TEST(CommandLine, NamesThePlaceOfAMistakeInTheProject) {
    // A syntax error is placed by line and column, a wrong value by its path in the JSON, where
    // /languages/1 is the second item. Columns count characters and not bytes: in the first case
    // the x is the 15th character of its line, though é takes two bytes. The last case, 100000
    // open brackets, must end in a message about the depth.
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

// UTF-16 with its mark, in either order.
std::string Utf16LE(CTStringView text) {
    // The text holds zero bytes, as T becomes 54 00, so it has to stay a std::string that knows
    // its length. As a plain C string it would end after the first letter.
    return "\xFF\xFE" + sEncodeTexte(text, EEncodage::Utf16LE);
}
std::string Utf16BE(CTStringView text) {
    return "\xFE\xFF" + sEncodeTexte(text, EEncodage::Utf16BE);
}

// Each of these would export, then fail at run time or print other letters than those written.
TEST(CommandLine, RefusesCodeThatCannotRunAsWritten) {
    // The mark at the start is not counted in the column, and a carriage return with its line feed
    // ends one line. In the first case the seven characters of Trace(" put the stray byte 0xE9 in
    // column 8. The bytes ED A0 80 are refused because they would stand for half of a surrogate
    // pair, which UTF-8 does not allow. In the case that ends with half a unit, eight whole units
    // come first, hence column 9.
    const std::pair<std::string, const char*> cases[] = {
        {"Trace(\"d\xC3\xA9j\xC3\xA0\")\nTrace(\"\xE9t\xE9\")", "project.zk:2:8: this file is not UTF-8 (byte 0xE9)"},
        {"Trace(\"\xC3\")", "project.zk:1:8: this file is not UTF-8 (byte 0xC3)"},
        {"\xEF\xBB\xBFTrace(\"\xED\xA0\x80\")", "project.zk:1:8: this file is not UTF-8 (byte 0xED)"},
        {Utf16LE(u"Trace(\"\u00E9\xD83D\")"),
         "project.zk:1:9: this file is not UTF-16 (unit 0xD83D is half of a character): save it as UTF-8"},
        {Utf16BE(u"Trace(1)\r\nTrace(\"\xDE00\")"), "project.zk:2:8: this file is not UTF-16 (unit 0xDE00 is half"},
        // Without its mark, and the halves in the wrong order.
        {sEncodeTexte(u"Trace(\"\xDC00\xD800\")", EEncodage::Utf16LE),
         "project.zk:1:8: this file is not UTF-16 (unit 0xDC00"},
        {Utf16LE(u"Trace(1)") + "\n", "project.zk:1:9: this file is not UTF-16 (it ends with half a unit, byte 0x0A)"},
        {"Trace(x)\nx est un entier = 5", "project.zk:1:7: 'x' is used before its declaration"},
        {"Trace(Gauche(\"abc\"))", "project.zk:1:7: 'Gauche' takes 2 argument(s), not 1"},
    };
    for (const auto& [code, message] : cases) {
        const TempFolder project(Files{{u"project.json", R"({"name": "P"})"}, {u"project.zk", code}});
        ExpectOneLineAndFailure(Vxhost({u"export", project.Path(), u"--target", u"application"}), message);
    }
}

// A tool that reads "file:line:column: message" at the start of each line finds every report, the first as the others.
TEST(CommandLine, EachReportOnAFileStartsItsLineWithThePlace) {
    // In the last case the place is the end of the unexpected string and not its start: "P" takes
    // columns 10 to 12 of the second line.
    const struct {
        std::string json, code;
        std::vector<std::string> reports;
    } cases[] = {
        {R"({"name": "P"})", "Trace(x)\n  y++\n", {"project.zk:1:7: 'x' is unknown", "project.zk:2:3: 'y' is unknown"}},
        {R"({"name": "P"})", "Trace(\"\xE9\")", {"project.zk:1:8: this file is not UTF-8 (byte 0xE9)"}},
        {"{\n  \"name\" \"P\"}", "", {"project.json:2:12: "}},
    };
    for (const auto& [json, code, reports] : cases) {
        const TempFolder project(Files{{u"project.json", json}, {u"project.zk", code}});
        const Outcome outcome = Vxhost({u"export", project.Path(), u"--target", u"application"});
        EXPECT_EQ(outcome.status, 2) << outcome;
        std::vector<testing::Matcher<std::string>> starts;
        for (const std::string& report : reports) {
            // Each report is expected with the full path of the project's folder in front, as an
            // editor needs it to open the file.
            starts.push_back(testing::StartsWith(sVersUtf8(project.Path(sDepuisUtf8(report)))));
        }
        std::vector<std::string> lines;
        std::istringstream output(outcome.output);
        for (std::string line; std::getline(output, line);) lines.push_back(line);
        // There must be as many lines as reports, in the same order, so an added heading or
        // summary line fails the test too.
        EXPECT_THAT(lines, testing::ElementsAreArray(starts)) << outcome;
    }
}

// The units D83D and DE00 together make one character: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600,
// which is F0 9F 98 80 in UTF-8. It is the pair that is accepted here, whereas either half alone
// is refused above.
TEST(CommandLine, ReadsCodeInUtf16WithCharactersOfTwoUnits) {
    const TempFolder project(
        Files{{u"project.json", R"({"name": "P"})"}, {u"project.zk", Utf16LE(u"Trace(\"\u00E9\xD83D\xDE00\")")}});
    const CTString archive = project.Path(u"P.jar");
    const Outcome exported = ExportApplication(project.Path(), archive);
    ASSERT_EQ(exported.status, 0) << exported;
    // The exported program is run because a successful export alone would not show that the
    // letters arrive unchanged.
    EXPECT_EQ(RunProgram(u"java", {u"-jar", archive}).output, "\xC3\xA9\xF0\x9F\x98\x80\n");
}

}  // namespace
}  // namespace vxjava
