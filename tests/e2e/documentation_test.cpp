// The documents say what a program does: their examples run as written, and their lists match the sources.
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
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
    std::optional<std::string> error;   // what goes to standard error, when the document shows it apart
    std::optional<std::string> report;  // what the export reports of the code, when the document shows it
    std::string at;                     // the line of the document where it starts, for messages
};

std::string ReadDocument(CTStringView relative) {
    std::string bytes;
    EXPECT_TRUE(bChargeFichierBinaire(vxjava::stLieu::HorsProjet(InSourceTree(relative)), bytes, EGenreFichier::Code))
        << sVersUtf8(relative);
    return bytes;
}

// Each block of Zelkan that an "output" block follows, then perhaps an "error" and a "report" block. Lines such as
// "// classes/Compte.zk" start the files of a block; what comes before the first of them is project.zk.
std::vector<Example> Examples(const std::string& document) {
    static const std::regex block(
        "```zelkan\n([^`]*)```\n\n```output\n([^`]*)```(?:\n\n```error\n([^`]*)```)?(?:\n\n```report\n([^`]*)```)?");
    static const std::regex file_line("// ((?:classes/|collections/)?[^ /\n]+\\.zk)\n");
    std::vector<Example> examples;
    for (auto found = std::sregex_iterator(document.begin(), document.end(), block); found != std::sregex_iterator();
         ++found) {
        Example example{.output = (*found)[2].str()};
        if ((*found)[3].matched) example.error = (*found)[3].str();
        if ((*found)[4].matched) example.report = (*found)[4].str();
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

// The lines of an export's output that report on the code, with their places made relative to the project.
std::string Reports(const std::string& output, const CTString& project) {
    const std::string prefix = sVersUtf8(project) + "/";
    std::string reports;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(prefix)) reports += line.substr(prefix.size()) + '\n';
    }
    return reports;
}

// A program's standard output, with its standard error in a file of its own.
Outcome RunApart(const CTString& archive, const CTString& errors) {
    CCommande java(u"sh", {u"-c", u"exec java -Dfile.encoding=UTF-8 -jar \"$ARCHIVE\" 2>\"$ERRORS\""});
    java.tabEnvironnement = {{u"ARCHIVE", archive}, {u"ERRORS", errors}};
    return RunProgram(java);
}

TEST(Documentation, TheExamplesOfZelkanRunAsWritten) {
    for (const CTStringView document : {u"docs/zelkan.md", u"docs/functions.md"}) {
        const std::vector<Example> examples = Examples(ReadDocument(document));
        ASSERT_GE(examples.size(), 3u) << sVersUtf8(document);
        for (const Example& example : examples) {
            const std::string at = sVersUtf8(document) + ' ' + example.at;
            const TempFolder project(example.files);
            project.Write(u"project.json", R"({"name": "Exemple"})");
            const Outcome exported = ExportApplication(project.Path(), project.Path(u"Exemple.jar"));
            ASSERT_EQ(exported.status, 0) << at << '\n' << exported;
            if (example.report) {
                EXPECT_EQ(Reports(exported.output, project.Path()), *example.report) << at;
            }
            if (example.error) {
                const Outcome run = RunApart(project.Path(u"Exemple.jar"), project.Path(u"errors"));
                EXPECT_EQ(run.status, 1) << at;
                EXPECT_EQ(run.output, example.output) << at;
                EXPECT_EQ(project.Read(u"errors"), *example.error) << at;
                continue;
            }
            const Outcome run = RunProgram(u"java", {u"-Dfile.encoding=UTF-8", u"-jar", project.Path(u"Exemple.jar")});
            EXPECT_EQ(run.output, example.output) << at;
        }
    }
}

// The first example of the language, whose code is in two files, with its lines ended in the two other ways.
TEST(Documentation, ALineEndsAtACarriageReturnAloneAsAtALineFeed) {
    const Example example = Examples(ReadDocument(u"docs/zelkan.md")).front();
    ASSERT_GE(std::ranges::count(example.files.begin()->second, '\n'), 3);
    for (const std::string_view end : {"\r", "\r\n"}) {
        Files files;
        for (const auto& [name, code] : example.files)
            files[name] = std::regex_replace(code, std::regex("\n"), std::string(end));
        const TempFolder project(files);
        project.Write(u"project.json", R"({"name": "Exemple"})");
        const Outcome exported = ExportApplication(project.Path(), project.Path(u"Exemple.jar"));
        ASSERT_EQ(exported.status, 0) << exported;
        EXPECT_EQ(RunProgram(u"java", {u"-jar", project.Path(u"Exemple.jar")}).output, example.output);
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

// The first block of a kind that follows a heading of the document.
std::string BlockAfter(const std::string& document, const std::string& heading, const std::string& kind) {
    const std::size_t start = document.find(heading);
    EXPECT_NE(start, std::string::npos) << heading;
    std::smatch found;
    const std::string rest = document.substr(start == std::string::npos ? 0 : start);
    EXPECT_TRUE(std::regex_search(rest, found, std::regex("```" + kind + "\n([^`]*)```"))) << heading << ' ' << kind;
    return found[1].str();
}

// Runs commands of a document, as `sh -e` does, from a folder laid out as the top of the repository: the examples, and
// the built programs in build/.
struct RepositoryCopy {
    RepositoryCopy() {
        std::filesystem::create_directory_symlink(sVersUtf8(sDossierDe(InBuildTree(u"bin"))),
                                                  sVersUtf8(top.Path(u"build")));
    }

    Outcome Run(const std::string& commands) const {
        CCommande shell(u"sh", {u"-ec", sDepuisUtf8(commands)});
        shell.sDossier = top.Path();
        // As a shell started there has it.
        shell.tabEnvironnement = {{u"PWD", top.Path()}, {u"XDG_DATA_HOME", sDossierDe(VxhostUserFolder())}};
        return RunProgram(shell);
    }

    TempFolder top;
};

// The page's first commands put build/bin on the PATH, then go through the desktop wizard, to its last question as
// the page shows it.
TEST(Documentation, TheScriptsPageRunsVxhostFromTheBuildFolder) {
    const std::string document = ReadDocument(u"docs/scripts.md");
    const RepositoryCopy repository;
    repository.top.CopyFrom(InSourceTree(u"examples/ledger"), u"examples/ledger");
    const std::string commands = BlockAfter(document, "# Scripts", "sh");
    ASSERT_THAT(commands, testing::StartsWith("export PATH=\"$PWD/build/bin:$PATH\"\nvxhost "));
    EXPECT_NE(repository.Run("vxhost --help").status, 0);  // not on the PATH before

    const Outcome exported = repository.Run(commands);
    EXPECT_EQ(exported.status, 0) << exported;
    EXPECT_TRUE(repository.top.Has(u"examples/ledger/Exe/Ledger.jar"));
    EXPECT_THAT(exported.output, testing::EndsWith(BlockAfter(document, "as its box shows them", "")));
}

// The whole Android wizard of the page, for the example project, to its last question; the package is compiled
// against the platform that the project format names.
TEST(Documentation, TheAndroidWizardScriptRunsAsWritten) {
    const std::string document = ReadDocument(u"docs/scripts.md");
    const RepositoryCopy repository;
    repository.top.CopyFrom(InSourceTree(u"examples/mobile"), u"examples/mobile");
    repository.top.Write(u"wizard.script", BlockAfter(document, "## The Android wizard", "script"));
    const Outcome exported =
        repository.Run("export PATH=\"$PWD/build/bin:$PATH\"\n" + BlockAfter(document, "## The Android wizard", "sh"));
    ASSERT_EQ(exported.status, 0) << exported;
    EXPECT_THAT(exported.output, testing::EndsWith("\n[Ouvrir le répertoire de génération] [Terminer]\n"));
    const Outcome badging =
        RunProgram(u"aapt", {u"dump", u"badging", repository.top.Path(u"examples/mobile/Exe/Compteur.apk")});
    EXPECT_THAT(badging.output, testing::HasSubstr("versionName='1.1' platformBuildVersionName='4.4.2' "
                                                   "compileSdkVersion='19' compileSdkVersionCodename='4.4.2'"));
    EXPECT_THAT(ReadDocument(u"docs/project-format.md"),
                testing::HasSubstr("`compileSdkVersion='19'` and\n`compileSdkVersionCodename='4.4.2'`"));
}

// As the desktop export says: java -jar runs no applet, and the Java Web Start file's codebase is this computer's by
// default.
TEST(Documentation, AnAppletArchiveOnlyTellsWhereToTryItAndWebStartNamesThisComputer) {
    const TempFolder project({{u"project.json", R"({"name": "Essai"})"}, {u"project.zk", "Trace(\"ok\")\n"}});
    const auto java_jar = [&] {
        return RunProgram(u"java", {u"-Djava.awt.headless=true", u"-jar", project.Path(u"Exe/Essai.jar")});
    };
    const Outcome applet = Vxhost({u"export", project.Path(), u"--target", u"applet"});
    ASSERT_EQ(applet.status, 0) << applet;
    const Outcome shown = java_jar();
    EXPECT_EQ(shown.status, 1) << shown;
    EXPECT_THAT(shown.output, testing::AllOf(testing::HasSubstr("java.awt.HeadlessException"),
                                             testing::HasSubstr("JOptionPane.showMessageDialog"),
                                             testing::Not(testing::HasSubstr("ok\n"))));
    const Outcome message =
        RunProgram(u"javap", {u"-constants", u"-p", u"-cp", project.Path(u"Exe/Essai.jar"), u"VXVersion"});
    EXPECT_THAT(message.output,
                testing::AllOf(testing::HasSubstr("Cette applet a"), testing::HasSubstr("<Essai.html>")));

    const Outcome webstart = Vxhost({u"export", project.Path(), u"--target", u"webstart"});
    ASSERT_EQ(webstart.status, 0) << webstart;
    EXPECT_EQ(java_jar().output, "ok\n");
    const std::string host = RunProgram(u"uname", {u"-n"}).output;
    EXPECT_THAT(
        project.Read(u"Exe/Essai.jnlp"),
        testing::HasSubstr("codebase=\"http://" + host.substr(0, host.find('\n')) + "//\" href=\"Essai.jnlp\""));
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
