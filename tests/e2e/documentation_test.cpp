// The documents say what a program does: their examples run as written, and their lists match the sources.
#include <cstdlib>
#include <map>
#include <regex>
#include <sstream>

#include "hostapi/catalog/functions.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"
#include "tests/harness/places.h"
#include "tests/harness/printers.h"
#include "tests/harness/programs.h"
#include "tests/harness/temp_folder.h"

namespace vxjava {
namespace {

struct Example {
    Files files;
    std::string output;
    std::string at;  // the line of the document where it starts, for messages
};

std::string ReadDocument(CTStringView relative) {
    std::string bytes;
    EXPECT_TRUE(bChargeFichierBinaire(InSourceTree(relative), bytes, EGenreFichier::Code)) << sVersUtf8(relative);
    return bytes;
}

// Each block of Zelkan that an "output" block follows. Lines such as "// classes/Compte.zk" start the files of a
// block; what comes before the first of them is project.zk.
std::vector<Example> Examples(const std::string& document) {
    static const std::regex block("```zelkan\n([^`]*)```\n\n```output\n([^`]*)```");
    static const std::regex file_line("// ((?:classes/|collections/)?[^ /\n]+\\.zk)\n");
    std::vector<Example> examples;
    for (auto found = std::sregex_iterator(document.begin(), document.end(), block); found != std::sregex_iterator();
         ++found) {
        Example example{.output = (*found)[2].str()};
        const auto line = std::ranges::count(document.substr(0, found->position()), '\n') + 1;
        example.at = "line " + std::to_string(line);
        const std::string code = (*found)[1].str();
        CTString file = u"project.zk";
        std::size_t start = 0;
        for (auto heading = std::sregex_iterator(code.begin(), code.end(), file_line);
             heading != std::sregex_iterator(); ++heading) {
            if (heading->position() != 0 && code[heading->position() - 1] != '\n') continue;
            example.files[file] += code.substr(start, heading->position() - start);
            file = sDepuisUtf8((*heading)[1].str());
            start = heading->position() + heading->length();
        }
        example.files[file] += code.substr(start);
        examples.push_back(std::move(example));
    }
    return examples;
}

TEST(Documentation, TheExamplesOfZelkanRunAsWritten) {
    for (const CTStringView document : {u"docs/zelkan.md", u"docs/functions.md"}) {
        const std::vector<Example> examples = Examples(ReadDocument(document));
        ASSERT_GE(examples.size(), 3u) << sVersUtf8(document);
        for (const Example& example : examples) {
            const TempFolder project(example.files);
            project.Write(u"project.json", R"({"name": "Exemple"})");
            const Outcome exported = ExportApplication(project.Path(), project.Path(u"Exemple.jar"));
            ASSERT_EQ(exported.status, 0) << sVersUtf8(document) << ' ' << example.at << '\n' << exported;
            const Outcome run = RunProgram(u"java", {u"-Dfile.encoding=UTF-8", u"-jar", project.Path(u"Exemple.jar")});
            EXPECT_EQ(run.output, example.output) << sVersUtf8(document) << ' ' << example.at;
        }
    }
}

// The commands with which the page on the desktop export builds and runs the sources on Linux, run as written, with the
// built vxhost on the PATH. What they print on standard error is kept apart, as the page shows only the program's
// output.
TEST(Documentation, TheSourcesBuildOnLinuxAsWritten) {
    const std::string document = ReadDocument(u"docs/desktop-export.md");
    static const std::regex block("## The sources on Linux\n[\\s\\S]*?```sh\n([^`]*)```\n\n```output\n([^`]*)```");
    std::smatch found;
    ASSERT_TRUE(std::regex_search(document, found, block));
    const TempFolder work;
    const CTString errors = work.Path(u"errors");
    CCommande commands(u"sh", {u"-ec", sDepuisUtf8("{\n" + found[1].str() + "} 2>\"$ERRORS\"")});
    commands.sDossier = work.Path();
    const char* path = std::getenv("PATH");
    commands.tabEnvironnement = {
        {u"PATH", sDossierDe(InBuildTree(u"bin/vxhost")) + u":" + sDepuisUtf8(path ? path : "")},
        {u"XDG_DATA_HOME", sDossierDe(VxhostUserFolder())},
        {u"ERRORS", errors},
    };
    const Outcome run = RunProgram(commands);
    EXPECT_EQ(run.status, 0) << run << '\n' << work.Read(u"errors");
    EXPECT_EQ(run.output, found[2].str());
}

// As the project format says: the JDK's launcher opens no archive whose path holds a character beyond 16 bits, and an
// archive of another name, which the next export keeps, serves instead.
TEST(Documentation, AnArchiveNamedWithAnEmojiIsGivenAnotherName) {
    const TempFolder project({{u"project.json", R"({"name": "Emoji😀"})"}, {u"project.zk", "Trace(\"ok\")\n"}});
    const auto java_jar = [&](CTStringView archive) { return RunProgram(u"java", {u"-jar", project.Path(archive)}); };
    const Outcome exported = Vxhost({u"export", project.Path(), u"--target", u"application"});
    ASSERT_EQ(exported.status, 0) << exported;
    const Outcome refused = java_jar(u"Exe/Emoji😀.jar");
    EXPECT_NE(refused.status, 0);
    EXPECT_THAT(refused.output, testing::HasSubstr("Error decoding percent encoded characters")) << refused;
    const std::string archive = project.Read(u"Exe/Emoji😀.jar");
    project.Write(u"d😀/App.jar", archive);
    EXPECT_NE(java_jar(u"d😀/App.jar").status, 0);
    project.Write(u"Année €/Ω.jar", archive);
    EXPECT_EQ(java_jar(u"Année €/Ω.jar").output, "ok\n");

    const Outcome renamed =
        Vxhost({u"export", project.Path(), u"--target", u"application", u"--output", project.Path(u"Exe/Emoji.jar")});
    ASSERT_EQ(renamed.status, 0) << renamed;
    EXPECT_EQ(java_jar(u"Exe/Emoji.jar").output, "ok\n");
    project.Write(u"Exe/Emoji.jar", "");
    const Outcome again = Vxhost({u"export", project.Path(), u"--target", u"application"});
    ASSERT_EQ(again.status, 0) << again;
    EXPECT_EQ(java_jar(u"Exe/Emoji.jar").output, "ok\n");
}

// A syntax of the catalogue, or of the page, as text: "(2, 0): 16" takes a text and an integer, and gives a text.
std::string Shown(const stSyntaxe& syntax) {
    std::string shown = "(";
    for (const EGenreResultat kind : syntax.tabParametres) {
        shown += (shown.size() > 1 ? ", " : "") + std::to_string(static_cast<int>(kind));
    }
    return shown + "): " + std::to_string(syntax.nTypeResultat);
}

// "Milieu(texte: chaîne, début: entier [, longueur: entier]): chaîne" is two syntaxes: each "[" opens what may be left
// out, up to the end of the list.
std::vector<std::string> PageSyntaxes(const std::string& list, const std::string& result) {
    static const std::map<std::string, EGenreResultat> kinds = {
        {"chaîne", EGenreResultat::Chaine},
        {"entier", EGenreResultat::Entier},
        {"entier sur 8 octets", EGenreResultat::Entier8},
        {"réel", EGenreResultat::Reel},
        {"booléen", EGenreResultat::Booleen},
        {"valeur", EGenreResultat::Objet},
        {"tableau", EGenreResultat::Objet},
        {"valeur...", EGenreResultat::TableauObjets},
    };
    static const std::map<std::string, uint16_t> results = {{"", 0},      {"booléen", 1}, {"entier", 8},
                                                            {"réel", 12}, {"chaîne", 16}, {"valeur", 50}};
    std::vector<std::string> syntaxes;
    std::vector<EGenreResultat> parameters;
    const auto add = [&] {
        syntaxes.push_back(Shown({results.contains(result) ? results.at(result) : uint16_t{999}, parameters}));
    };
    const auto parameter = [&](const std::string& text) {
        const auto colon = text.find(": ");
        if (colon == std::string::npos) return;  // the empty text before "[, ..."
        const std::string kind = std::regex_replace(text.substr(colon + 2), std::regex("^ +| +$|\\]"), "");
        parameters.push_back(kinds.contains(kind) ? kinds.at(kind) : EGenreResultat::Aucun);
    };
    std::stringstream pieces(list);
    for (std::string piece; std::getline(pieces, piece, ',');) {
        const auto optional = piece.find('[');
        parameter(piece.substr(0, optional));
        if (optional == std::string::npos) continue;
        add();
        parameter(piece.substr(optional + 1));
    }
    add();
    return syntaxes;
}

// What the framework test runs, and nothing else, with each syntax that the catalogue gives.
TEST(Documentation, ListsTheFunctionsThatRun) {
    std::map<std::string, std::vector<std::string>> running;
    for (const stFonction& function : tabFonctions()) {
        const bool draws = function.nNumero == kFonctionPolygone || function.nNumero == kFonctionRectangleDegrade;
        if (bCiblesCommunes(function.nCibles, kCibleBureau) && function.bSyntaxesTypees() && !draws) {
            std::vector<std::string>& syntaxes = running[sVersUtf8(function.sNom)];
            for (const stSyntaxe& syntax : function.tabSyntaxes) syntaxes.push_back(Shown(syntax));
        }
    }
    std::map<std::string, std::vector<std::string>> listed;
    const std::string document = ReadDocument(u"docs/functions.md");
    static const std::regex row("\n\\| `([^`(]+)\\(([^`]*)\\)(?:: ([^`]+))?` \\|");
    for (auto found = std::sregex_iterator(document.begin(), document.end(), row); found != std::sregex_iterator();
         ++found) {
        EXPECT_FALSE(listed.contains((*found)[1].str())) << (*found)[1].str();
        listed[(*found)[1].str()] = PageSyntaxes((*found)[2].str(), (*found)[3].str());
    }
    EXPECT_EQ(listed, running);
}

}  // namespace
}  // namespace vxjava
