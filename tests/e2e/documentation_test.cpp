// The documents say what a program does: their examples run as written, and their lists match the sources.
#include <regex>
#include <set>

#include "hostapi/catalog/functions.h"
#include "support/files/file_operations.h"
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
    const std::vector<Example> examples = Examples(ReadDocument(u"docs/zelkan.md"));
    ASSERT_GE(examples.size(), 3u);
    for (const Example& example : examples) {
        const TempFolder project(example.files);
        project.Write(u"project.json", R"({"name": "Exemple"})");
        const Outcome exported = ExportApplication(project.Path(), project.Path(u"Exemple.jar"));
        ASSERT_EQ(exported.status, 0) << example.at << '\n' << exported;
        const Outcome run = RunProgram(u"java", {u"-Dfile.encoding=UTF-8", u"-jar", project.Path(u"Exemple.jar")});
        EXPECT_EQ(run.output, example.output) << example.at;
    }
}

// What the framework test runs, and nothing else.
TEST(Documentation, ListsTheFunctionsThatRun) {
    std::set<std::string> running;
    for (const stFonction& function : tabFonctions()) {
        const bool draws = function.nNumero == kFonctionPolygone || function.nNumero == kFonctionRectangleDegrade;
        if (bCiblesCommunes(function.nCibles, kCibleBureau) && function.bSyntaxesTypees() && !draws) {
            running.insert(sVersUtf8(function.sNom));
        }
    }
    std::set<std::string> listed;
    const std::string document = ReadDocument(u"docs/functions.md");
    static const std::regex row("\n\\| `([^`]+)` \\|");
    for (auto found = std::sregex_iterator(document.begin(), document.end(), row); found != std::sregex_iterator();
         ++found) {
        listed.insert((*found)[1].str());
    }
    EXPECT_EQ(listed, running);
}

}  // namespace
}  // namespace vxjava
