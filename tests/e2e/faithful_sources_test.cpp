// The sources say what the project says, whatever its texts hold, and say it the same way each time.
#include "support/files/folder_listing.h"
#include "support/text/format.h"
#include "tests/harness/places.h"
#include "tests/harness/printers.h"
#include "tests/harness/programs.h"
#include "tests/harness/temp_folder.h"

namespace vxjava {
namespace {

// The project and its elements are named after files, which can hold neither kind of slash.
constexpr CTStringView kName = u"a\"b'c %s $1 {0}.x";
constexpr CTStringView kText = uR"(a"b'c\d */ \u000a \u %s %1!s! {0} ${x} \)";

// In a template, ~ stands for the name and @ for the text. These write them as a given kind of file does.
using Escape = CTString (*)(CTStringView);
CTString AsIs(CTStringView text) {
    return CTString(text);
}
CTString InZelkan(CTStringView text) {
    return sRemplace(text, u"\"", u"\"\"");
}
CTString InJson(CTStringView text) {
    return sRemplace(sRemplace(text, u"\\", u"\\\\"), u"\"", u"\\\"");
}

CTString Fill(CTStringView model, Escape escape = AsIs) {
    return sRemplace(sRemplace(model, u"~", escape(kName)), u"@", escape(kText));
}

constexpr CTStringView kCode =
    uR"(// @
CONSTANTE K = "constant@"
Trace("literal@") // @
SELON K + "@"
CAS "constant@@" : Trace(K)
FIN
)";

constexpr CTStringView kWindow =
    uR"({
    "title": "title@", "groups": ["group@"],
    "controls": [
        {"kind": "textField", "name": "field@", "caption": "caption@", "tooltip": "tooltip@", "value": "value@", "memberOf": "group@"},
        {"kind": "list", "name": "list@", "content": "content@"},
        {"kind": "checkBox", "name": "box@", "options": [{"caption": "option@"}]},
        {"kind": "table", "name": "table@", "controls": [{"name": "column@", "title": "heading@"}]},
        {"kind": "tabs", "name": "tabs@", "controls": [{"caption": "pane@"}]}],
    "menuBar": {"name": "menu@", "options": [{"name": "entry@", "caption": "choice@"}]},
    "queries": {"embedded@": {"delete": "file@"}}})";

constexpr CTStringView kQuery =
    uR"({"sql": "sql@", "select": [{"value": "F.item@", "as": "alias@"}], "from": ["F"],
    "where": ["=", {"text": "sought@"}, {"parameter": "parameter@"}]})";

// A text of a class file's constant pool: its tag, its length, its bytes.
std::string Constant(CTStringView text) {
    const std::string bytes = sVersUtf8(text);
    return std::string{'\1', '\0', static_cast<char>(bytes.size())} + bytes;
}

Files Contents(const TempFolder& folder, CTStringView inner, CTStringView mask) {
    Files files;
    for (const auto& file : ListeDossier(vxjava::stLieu::HorsProjet(folder.Path(inner)), mask)) {
        files[file.sNom] = folder.Read(Concatene(inner, u'/', file.sNom));
    }
    return files;
}

class AwkwardTexts : public testing::TestWithParam<std::string> {};

TEST_P(AwkwardTexts, CompileAndComeOutUnchanged) {
    const TempFolder project;
    const auto write = [&](CTStringView path, CTStringView model, Escape escape) {
        project.Write(Fill(path), sVersUtf8(Fill(model, escape)));
    };
    write(u"project.json", uR"({"name": "~", "version": "version@", "runtime": {"identification": "id@"}})", InJson);
    write(u"project.zk", kCode, InZelkan);
    write(u"collections/C~.zk", u"PROCEDURE F(s est une chaîne = \"default@\") // @\nFIN\n", InZelkan);
    write(u"windows/W~.json", kWindow, InJson);
    write(u"queries/Q~.json", kQuery, InJson);
    const Outcome exported = Vxhost({u"export", project.Path(), u"--target", sDepuisUtf8(GetParam()), u"--set",
                                     Fill(u"Societe=company@"), u"--set", u"KeepSourceFiles=1"});
    ASSERT_EQ(exported.status, 0) << exported;

    // A double quote can be part of no file name on Windows, and the archive's leaves it out.
    const CTString archive = project.Path(sRemplace(Fill(u"Exe/~.jar"), u"\"", u""));
    EXPECT_EQ(RunProgram(u"java", {u"-cp", archive, u"GVXPa_b_c_s_S1_0_x"}).output,
              sVersUtf8(Fill(u"literal@\nconstant@\n")));
    EXPECT_THAT(sRemplace(project.ReadText(u"Java/Compile/manifest.mf"), u"\r\n ", u""),
                testing::AllOf(HasText(Fill(u"Title: ~\r\n")), HasText(Fill(u"Version: version@\r\n")),
                               HasText(Fill(u"Copyright: company@ 2"))));

    // No window opens and no query runs, so what javac understood of their texts is read from the classes.
    std::string classes;
    for (const auto& [name, bytes] : Contents(project, u"Java/Compile", u"*.class")) classes += bytes;
    for (const CTStringView model :
         {u"~",       u"W~",       u"Q~",       u"version@", u"id@",     u"default@",  u"title@",
          u"group@",  u"field@",   u"caption@", u"tooltip@", u"value@",  u"content@",  u"option@",
          u"column@", u"heading@", u"pane@",    u"menu@",    u"entry@",  u"choice@",   u"embedded@",
          u"file@",   u"sql@",     u"item@",    u"alias@",   u"sought@", u"parameter@"}) {
        EXPECT_NE(classes.find(Constant(Fill(model))), std::string::npos) << sVersUtf8(model);
    }
}

// The applet has a class of its own and is signed in the company's name; the sources have their adapters.
INSTANTIATE_TEST_SUITE_P(FaithfulSources, AwkwardTexts, testing::Values("applet", "sources"),
                         [](const auto& target) { return target.param; });

TEST(FaithfulSources, TwoRunsGiveTheSameOnesDatesAside) {
    const std::pair<CTStringView, CTString> examples[] = {
        {u"ledger", u"desktop"}, {u"controls", u"desktop"}, {u"mobile", u"android"}};
    for (const auto& [example, platform] : examples) {
        const TempFolder folder;
        const CTString project = folder.CopyFrom(InSourceTree(Concatene(u"examples/", example)), u"project");
        for (const CTStringView run : {u"first", u"second"}) {
            const Outcome generated = Vxhost({u"generate", project, u"--platform", platform, u"--output",
                                              folder.Path(run), u"--set", u"SourceFileHeader=0"});
            ASSERT_EQ(generated.status, 0) << generated;
        }
        const Files first = Contents(folder, u"first", u"*.java");
        EXPECT_GT(first.size(), 1u);
        EXPECT_TRUE(first == Contents(folder, u"second", u"*.java")) << sVersUtf8(example);
    }
}

}  // namespace
}  // namespace vxjava
