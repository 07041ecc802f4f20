// Expressions whose Java the language tour does not reach, run by javac and java.
#include <chrono>

#include "tests/harness/printers.h"
#include "tests/harness/programs.h"
#include "tests/harness/temp_folder.h"

namespace vxjava {
namespace {

// Each check prints what it got when that is not what it expected, and the run ends with their number.
constexpr std::string_view kProject = R"(vérifications est un entier
Contrôles()
Trace(vérifications, "vérifications")
)";

constexpr std::string_view kChecks = R"(PROCEDURE Vérifie(obtenu, attendu)
    vérifications++
    SI obtenu <> attendu ALORS Trace("n°", vérifications, ":", obtenu, "au lieu de", attendu)
FIN

PROCEDURE Contrôles()
    a, n sont des entiers
    a = 1
    Incrémente((a))
    Vérifie(a, 1)
    Incrémente(a)
    Vérifie(a, 2)
    Vérifie(Taille2(NOUVEAU tableau [3] d'entiers), 3)
    Vérifie(Tronque(2, 1.7), 21)
    Vérifie(Tronque(a, a), 22)
    Vérifie(n + 9000000000, 9000000000)
    Vérifie(a * 0.1234567890123, 0.2469135780246)
    s est une chaîne = " Été"
    Vérifie(s ~= "ete", Vrai)
    Vérifie(a < n ? a : n, 0)
    o est un objet dynamique = NOUVEAU Compte(5)
    Vérifie(o.solde + o.Ajoute(1, 2), 8)
    c est un Compte(4)
    Vérifie(c.Ajoute(c.solde, 1) + c.solde, 9)
    Vérifie(o EST UN Compte ET NON (o = Null), Vrai)
FIN

PROCEDURE Incrémente(x)
    x++
FIN

PROCEDURE Taille2(t)
    RENVOYER t..Occurrence
FIN

PROCEDURE JAVA Tronque(r est un réel, i est un entier) : entier
    public static int Tronque(double r, int i) { return (int) (r * 10) + i; }
FIN JAVA
)";

constexpr std::string_view kAccount = R"(CLASSE Compte
    solde est un entier
FIN

PROCEDURE Constructeur(s)
    solde = s
FIN

PROCEDURE Ajoute(x, y)
    RENVOYER x + y
FIN
)";

TEST(Expressions, RunAsTheirZelkanSays) {
    const TempFolder project({{u"project.json", R"({"name": "Essai"})"},
                              {u"project.zk", std::string(kProject)},
                              {u"collections/Checks.zk", std::string(kChecks)},
                              {u"classes/Compte.zk", std::string(kAccount)}});
    const CTString archive = project.Path(u"Essai.jar");
    const Outcome exported = ExportApplication(project.Path(), archive);
    ASSERT_EQ(exported.status, 0) << exported;

    const Outcome run = RunProgram(u"java", {u"-Dfile.encoding=UTF-8", u"-jar", archive});
    EXPECT_EQ(run.output, "12 vérifications\n") << run;
}

// A project that traces each text, a line each, exported and run.
Outcome TraceTexts(const std::vector<std::string>& texts, std::chrono::seconds& export_time) {
    std::string code;
    for (const std::string& text : texts) {
        // A quote is doubled in a Zelkan text, and nothing else is escaped.
        code += "Trace(\"";
        for (const char c : text) code += c == '"' ? std::string_view("\"\"") : std::string_view(&c, 1);
        code += "\")\n";
    }
    const TempFolder project({{u"project.json", R"({"name": "Texte"})"}, {u"project.zk", code}});
    const CTString archive = project.Path(u"Texte.jar");
    const auto start = std::chrono::steady_clock::now();
    const Outcome exported = ExportApplication(project.Path(), archive);
    export_time = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start);
    if (exported.status != 0) return {exported.status, exported.output.substr(0, 3000)};
    return RunProgram(u"java", {u"-Dfile.encoding=UTF-8", u"-jar", archive});
}

void ExpectPrinted(const Outcome& run, const std::vector<std::string>& texts) {
    ASSERT_EQ(run.status, 0) << run;
    std::string_view output = run.output;
    for (size_t i = 0; i < texts.size(); ++i) {
        const size_t end = output.find('\n');
        EXPECT_TRUE(output.substr(0, end) == texts[i])
            << "text " << i << ", of " << texts[i].size() << " bytes, gave "
            << (end == output.npos ? output.size() : end) << ": " << output.substr(0, 200);
        output.remove_prefix(end == output.npos ? output.size() : end + 1);
    }
    EXPECT_TRUE(output.empty()) << output.substr(0, 200);
}

// javac takes no string constant of more than 65,535 bytes of modified UTF-8, nor of 65,535 UTF-16 units or more,
// whatever its bytes. A character outside ASCII fills the bytes faster than a letter does.
TEST(Expressions, LongTextsPrintUnchanged) {
    std::vector<std::string> texts = {std::string(65534, 'a'), std::string(65535, 'b'), std::string(65536, 'c')};
    // A pair of surrogates across the cut of the units, then one across the cut of the bytes, where the piece that
    // begins with the first holds 6 + 21,842 * 3 + 2 bytes.
    std::string mixed = std::string(65533, 'd') + "😀";
    for (int i = 0; i < 21842; ++i) mixed += "€";
    mixed += "é😀";
    while (mixed.size() < 400 * 1024) mixed += "é€ \\ \"\" \\u0041 😀 \\\" x";
    texts.push_back(mixed);
    std::chrono::seconds export_time{};
    ExpectPrinted(TraceTexts(texts, export_time), texts);
}

// javac follows a chain of calls by recursion, and gives out after about 1,000 links: a text of more pieces than one
// chain holds is joined by chains in classes of their own. A chain of 64 pieces, then one more, and several megabytes
// in little time.
TEST(Expressions, TextsOfManyPiecesPrintUnchangedInReasonableTime) {
    constexpr size_t kPieceUnits = 65534;
    std::string full_chain;
    for (size_t i = 0; full_chain.size() < 64 * kPieceUnits; ++i) full_chain += "piece " + std::to_string(i) + "; ";
    full_chain.resize(64 * kPieceUnits);
    const std::vector<std::string> texts = {full_chain, full_chain + "!"};
    std::chrono::seconds export_time{};
    ExpectPrinted(TraceTexts(texts, export_time), texts);
    EXPECT_LT(export_time.count(), 60);
}

}  // namespace
}  // namespace vxjava
