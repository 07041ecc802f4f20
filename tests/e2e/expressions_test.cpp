// Expressions whose Java the language tour does not reach, run by javac and java.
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

// javac takes no constant of more than 65,535 bytes, which a character outside ASCII fills faster than a letter does.
TEST(Expressions, AHugeTextPrintsUnchanged) {
    std::string text(65534, 'a');
    text += "😀";  // would straddle the first limit
    // Fewer characters than the limit, but more bytes.
    while (text.size() < 140 * 1024) text += "é€ \\ ";
    const TempFolder project({{u"project.json", R"({"name": "Texte"})"},
                              {u"project.zk", "s est une chaîne = \"" + text + "\"\nTrace(s)\n"}});
    const CTString archive = project.Path(u"Texte.jar");
    const Outcome exported = ExportApplication(project.Path(), archive);
    ASSERT_EQ(exported.status, 0) << exported.output.substr(0, 2000);

    const Outcome run = RunProgram(u"java", {u"-Dfile.encoding=UTF-8", u"-jar", archive});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.output == text + "\n") << run.output.size() << " bytes: " << run.output.substr(0, 200);
}

}  // namespace
}  // namespace vxjava
