// Every message that shows a value from outside (a path, a name, what a file holds) shows it escaped and, when it is
// long, cut: real vxhost processes, given values that a terminal would obey or that no line should hold whole.
#include "support/text/cut_value.h"
#include "support/text/format.h"
#include "tests/harness/printers.h"
#include "tests/harness/programs.h"
#include "tests/harness/temp_folder.h"

namespace vxjava {
namespace {

using testing::HasSubstr;

// A mark of direction, an escape and a line feed, as a value may hold them.
const CTString kHostile =
    u"a\u202Eb\x1B"
    u"c\nd";
// What a message shows of it.
constexpr std::string_view kShown = R"(a\u202Eb\x1Bc\nd)";
const CTString kHuge(100'000, u'x');

// Nothing that a terminal would obey, and no line that holds a huge value whole.
void ExpectShownAsValues(const Outcome& outcome) {
    EXPECT_THAT(outcome.output, testing::Not(HasSubstr("\x1B")));
    EXPECT_THAT(outcome.output, testing::Not(HasSubstr("\xE2\x80\xAE")));
    for (const CTStringView line : DecoupeLignes(sDepuisUtf8(outcome.output))) {
        EXPECT_LT(line.size(), 1000u) << sVersUtf8(line.substr(0, 200));
    }
}

struct ShownValue {
    const char* what;
    Files files;
    std::vector<CTString> targets;
    std::string shown;  // the message, with the value as it shows; "{0}" stands for the project's folder
};

TEST(ValuesShown, AreEscapedAndCutInEveryMessageOnBothTargets) {
    const std::string hostile = sVersUtf8(kHostile);
    const std::string window = R"({"width": 200, "height": 100, "controls": [{"kind": "image", "name": "IMG", "x": 0,
        "y": 0, "width": 24, "height": 16, "image": "images/a\u202Eb\u001Bc\nd.png"}]})";
    const ShownValue cases[] = {
        {"an image that does not decode",
         {{u"app/project.json", R"({"name": "Pictures", "firstWindow": "W", "android": {}})"},
          {u"app/windows/W.zk", ""},
          {u"app/windows/W.json", window},
          {u"app/images/" + kHostile + u".png", "nothing of an image"}},
         {u"application", u"android"},
         "Impossible de lire l'image <{0}/images/" + std::string(kShown) + ".png>."},
        {"the folder of the Android SDK",
         {{u"app/project.json", R"({"name": "Hello", "android": {}})"},
          {u"app/.vxhost/android.sdk", "/opt/" + hostile + sVersUtf8(kHuge)}},
         {u"android"},
         // 256 units of the value, then its length in bytes: U+202E takes 3.
         "Le répertoire </opt/" + std::string(kShown) + std::string(256 - 12, 'x') +
             "… (100014 bytes)> du SDK d'Android n'existe pas."},
        {"a key store",
         {{u"app/project.json", R"({"name": "Hello", "android": {"signing": {"keyStore": "a\u202Eb\u001Bc\nd.jks",
             "alias": "mine"}}})"}},
         {u"android"},
         "Le fichier <{0}/" + std::string(kShown) + ".jks> n'existe pas."},
        {"what a syntax error last read",
         {{u"app/project.json",
           "{\"name\": \"a\xE2\x80\xAE"
           "b\x1B" +
               sVersUtf8(kHuge) + "\"}"}},
         {u"application", u"android"},
         R"(last read: '"a\u202Eb<U+001B>')"},
    };
    for (const ShownValue& value : cases) {
        SCOPED_TRACE(value.what);
        Files files = value.files;
        files.emplace(u"app/project.zk", "Trace(42)");
        const TempFolder folder(files);
        for (const CTString& target : value.targets) {
            SCOPED_TRACE(sVersUtf8(target));
            const Outcome outcome =
                Vxhost({u"export", folder.Path(u"app"), u"--target", target}, {{u"VX_STORE_PASSWORD", u"sesame-1"}});
            EXPECT_EQ(outcome.status, 2) << outcome;
            EXPECT_THAT(outcome.output, HasSubstr(sVersUtf8(Formate(sDepuisUtf8(value.shown), folder.Path(u"app")))))
                << outcome;
            ExpectShownAsValues(outcome);
        }
    }
}

// A path that long cannot be opened; whatever command is given it, and whichever of its files names it, it is never
// echoed whole.
TEST(ValuesShown, AHugePathIsNeverEchoedWhole) {
    const TempFolder folder({{u"app/project.json", R"({"name": "Hello"})"}, {u"app/project.zk", "Trace(42)"}});
    const CTString huge = folder.Path(kHostile + kHuge);
    const CTString app = folder.Path(u"app");
    const std::vector<CTString> commands[] = {
        {u"export", huge, u"--target", u"application"},
        {u"generate", huge, u"--platform", u"android", u"--output", folder.Path(u"out")},
        {u"run", huge},
        {u"confirm", huge},
        {u"export", app, u"--target", u"application", u"--script", huge},
        {u"export", app, u"--target", u"application", u"--output", huge + u".jar"},
        {u"generate", app, u"--platform", u"desktop", u"--output", huge},
        {u"export", app, u"--target", u"application", u"--set", huge + u"=1"},
        {u"export", app, u"--target", u"application", u"--set", u"KeepSourceFiles=" + huge},
    };
    for (const std::vector<CTString>& command : commands) {
        SCOPED_TRACE(sVersUtf8(sEchappeControles(sValeurCoupee(Concatene(command.at(0), u" ", command.back()), 40))));
        const Outcome outcome = Vxhost(command);
        EXPECT_NE(outcome.status, 0) << outcome.output.substr(0, 400);
        EXPECT_THAT(outcome.output, HasSubstr(std::string(kShown) + "xxxx"));
        EXPECT_THAT(outcome.output, HasSubstr(" bytes)"));
        ExpectShownAsValues(outcome);
    }
}

}  // namespace
}  // namespace vxjava
