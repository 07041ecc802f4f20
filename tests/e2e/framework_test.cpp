// The catalogues against the stand-in framework: whatever the module can write has to compile, and to run or say why
// not.
#include <algorithm>

#include "hostapi/catalog/advanced_types.h"
#include "hostapi/catalog/builtin_members.h"
#include "hostapi/catalog/functions.h"
#include "hostapi/catalog/properties.h"
#include "tests/harness/printers.h"
#include "tests/harness/programs.h"
#include "tests/harness/temp_folder.h"

namespace vxjava {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// The test framework builds a new fixture for each test, so each starts from a folder that holds
// only project.json. A test writes the classes, windows or services it needs into that folder,
// then calls Run, which exports whatever is there.
class Framework : public testing::Test {
protected:
    // Exports the project, and runs it.
    Outcome Run(CTStringView project_code, CTStringView collection = {}) const {
        // Both files are written on each call, even when no collection is given, so a second Run
        // in the same test does not compile the code of the first.
        project.Write(u"project.zk", sVersUtf8(project_code));
        project.Write(u"collections/Code.zk", sVersUtf8(collection));
        const Outcome exported = ExportApplication(project.Path(), archive);
        // An ASSERT needs a function that returns void, so a failed export is recorded here and
        // java is still started.
        EXPECT_EQ(exported.status, 0) << exported;
        // A message that points into a .zk source fails the test even when the export ends with
        // status 0.
        EXPECT_THAT(exported.output, testing::Not(HasSubstr(".zk:")));
        // The tests compare accented letters with UTF-8 literals, so Java's default charset is set
        // here, not left to the locale.
        return RunProgram(u"java", {u"-Dfile.encoding=UTF-8", u"-jar", archive});
    }

    // Code that runs each statement in turn, in an ESSAYER, and prints its number with the error that it raised.
    static CTString EachCaught(CTStringView declarations, std::initializer_list<CTStringView> statements) {
        // The declarations must end with a line break, because the loop is appended right after
        // them. They stay outside the loop, so what one statement assigns is still there for the
        // next ones.
        CTString code = CTString(declarations) + Formate(u"POUR i = 1 A {0}\nESSAYER\nSELON i\n", statements.size());
        int n = 0;
        // Cases count from 1 to match i: the second statement becomes "CAS 2 : ...". A statement
        // may hold several instructions separated by semicolons.
        for (const CTStringView statement : statements) AjouteFormate(code, u"CAS {0} : {1}\n", ++n, statement);
        // The ESSAYER is inside the loop, so an error ends one turn and the next statement still
        // runs. The first FIN closes SELON, the last two close ESSAYER and POUR.
        return code + u"FIN\nCAS EXCEPTION :\nTrace(i, ExceptionInfo())\nFIN\nFIN\n";
    }

    const TempFolder project{{{u"project.json", R"({"name": "Essai"})"}}};
    // Must stay declared after project, whose folder it uses while the members are initialised.
    // The file takes its name from the "Essai" of project.json.
    const CTString archive = project.Path(u"Essai.jar");
};

bool IsOnDesktop(const auto& row) {
    // Works on the rows of any catalogue that has nCibles. Rows for other targets are skipped
    // because Run exports and starts a desktop program.
    return bCiblesCommunes(row.nCibles, kCibleBureau);
}

// Calls the procedures P0, P1... and prints the errors that say "only declared". Their arguments make no sense, so
// any other error is expected.
constexpr CTStringView kCaller =
    uR"(
PROCEDURE JAVA Appelle(n est un entier)
    public static void Appelle(int n) {
        for (int i = 0; i < n; i++) {
            try {
                fr.brimlow.vxjava.core.Calls.invoke(new GVXCPCode(), "fVX_p" + i, null);
            } catch (fr.brimlow.vxjava.framework.exception.VXException | VXErreurNonFatale refused) {
                if (refused.getMessage().contains("only declared")) System.out.println(refused.getMessage());
            }
        }
    }
FIN JAVA
)";

// The tour of the language runs these.
constexpr CTStringView kPrintOrExit[] = {u"Trace", u"dbgSortieStandard", u"FinProgramme"};

// Builds one procedure per call to test and, in the same order, the lines that kCaller should
// print. As kCaller keeps only the "only declared" messages, a syntax that is expected to run adds
// no line, and fails the test if it prints that message.
TEST_F(Framework, RunsEveryTypedSyntaxAndNamesEveryOtherFunction) {
    CTString code(kCaller);
    CTString expected;
    int count = 0;
    const auto call = [&](const stFonction& function, size_t arguments, bool runs) {
        // Each argument is a plain 1: a first syntax of two parameters gives "PROCEDURE P0();
        // Name(1, 1); FIN". The count both numbers the procedure and, at the end, tells Appelle
        // how many to call.
        AjouteFormate(code, u"PROCEDURE P{0}(); {1}({2}); FIN\n", count++, function.sNom,
                      sJoint(CTStringArray(arguments, u"1"), u", "));
        if (!runs) AjouteFormate(expected, u"{0} is only declared in the stand-in framework\n", function.sNom);
    };
    for (const stFonction& function : tabFonctions()) {
        // Functions that print would add lines to the output compared below, and one that exits
        // would cut off the procedures after it.
        if (!IsOnDesktop(function) || std::ranges::count(kPrintOrExit, function.sNom) != 0) continue;
        // These two are expected to be only declared whatever bSyntaxesTypees() says, and get a
        // call with three arguments on top of those of their listed syntaxes.
        const bool draws = function.nNumero == kFonctionPolygone || function.nNumero == kFonctionRectangleDegrade;
        if (draws) call(function, 3, false);
        for (const stSyntaxe& syntax : function.tabSyntaxes) {
            call(function, syntax.tabParametres.size(), function.bSyntaxesTypees() && !draws);
        }
    }
    EXPECT_EQ(sDepuisUtf8(Run(Formate(u"Appelle({0})", count), code).output), expected);
}

// Nothing calls Tout: its body only has to compile, which Run checks through the export. Only the
// short program passed to Run is executed.
TEST_F(Framework, DeclaresEveryVariableTypeAndProperty) {
    CTString code = u"PROCEDURE Tout(x)\nd est une date\n";
    for (const stVariablePredefinie& variable : tabVariablesPredefinies()) {
        if (IsOnDesktop(variable)) AjouteFormate(code, u"{0} = {0}\n", variable.sNom);
    }
    for (const stTypeAvance& type : tabTypesAvances()) {
        if (IsOnDesktop(type)) AjouteFormate(code, u"un{0} est un {0}\n", type.sNom);
    }
    // Assigning a property to itself makes the generated code both read and write it, so both have
    // to compile.
    const auto use = [&](CTStringView owner, std::span<const stPropriete> properties) {
        for (const stPropriete& property : properties) {
            if (IsOnDesktop(property)) AjouteFormate(code, u"{0}..{1} = {0}..{1}\n", owner, property.sNom);
        }
    };
    use(u"Fen.Ok", tabProprietes(EGroupePropriete::Champ));
    use(u"d", tabProprietes(EGroupePropriete::Date));
    // x is a parameter without a type, so these properties are compiled on a value whose kind is
    // unknown until the program runs.
    use(u"x", tabProprietesAvancees());
    // Fen.Ok, used in the code above, is this button, so the window has to be in the folder before
    // Run exports it.
    project.Write(u"windows/Fen.json", R"({"controls": [{"kind": "button", "name": "Ok"}]})");

    // The first Trace shows that a date converts to text. The addition then raises an error that
    // nothing catches, so its message follows that line.
    EXPECT_THAT(Run(u"d est une date = \"20241231\"; Trace(\"le \" + d); Trace(d + 1)", code + u"FIN").output,
                AllOf(testing::StartsWith("le 20241231\n"), HasSubstr("Date arithmetic is only declared")));
}

// Both used to throw errors of Java's own, which went past every CAS EXCEPTION and ended the program.
TEST_F(Framework, ANullObjectAndADeclaredFunctionRaiseErrorsThatZelkanCatches) {
    project.Write(u"classes/Maillon.zk",
                  "CLASSE Maillon\nm_valeur est un entier\nm_suivant est un Maillon dynamique\nFIN\n"
                  "PROCEDURE Valeur() : entier\nRENVOYER m_valeur\nFIN\n");
    // The order matters: the first three statements need vide to be Null, and the fourth gives it
    // an object before failing on the Null m_suivant. The lines after the loop rely on that
    // object, and print 7 7 1 0: the value twice, then m_suivant equal to Null, and therefore not
    // a Maillon.
    const CTString code =
        EachCaught(u"vide est un Maillon dynamique\no est un objet dynamique\n",
                   {u"Trace(vide.m_valeur)", u"vide.m_valeur = 1", u"Trace(vide.Valeur())",
                    u"vide <- NOUVEAU Maillon; Trace(vide.m_suivant.m_valeur)", u"Trace(o.m_valeur)", u"Bip()"}) +
        uR"(vide.m_valeur = 7
copie est un Maillon dynamique <- vide
Trace(vide.Valeur(), copie.m_valeur, vide.m_suivant = Null, vide.m_suivant EST UN Maillon)
)";
    const std::string null = " : opération impossible sur une valeur absente (Null).\n";
    // The first four messages name the class because the variable or member is declared as a
    // Maillon. The fifth goes through an object without a class, so it can name only the member.
    EXPECT_EQ(Run(code).output, "1 Membre ou méthode d'un Maillon" + null + "2 Membre ou méthode d'un Maillon" + null +
                                    "3 Membre ou méthode d'un Maillon" + null + "4 Membre ou méthode d'un Maillon" +
                                    null + "5 Membre m_valeur" + null +
                                    "6 Bip is only declared in the stand-in framework\n7 7 1 0\n");
}

// The report names the routine where the error was raised, in Zelkan's words and without Java's stack; an error that
// a routine caught before leaves no trace of that routine.
TEST_F(Framework, AnErrorThatNothingCatchesEndsTheProgramWithTheReportOfTheFramework) {
    // In the first case Calcule calls itself with 1, 2 and 3 and fails at 3, yet the report names
    // it once, and "après" is not printed. In the second, Essaie has already caught its error, so
    // the report names the project's own code. The last two show a method named alone and a global
    // one named with its class.
    const struct {
        const char16_t* project;
        const char16_t* collection;
        std::string output;
    } cases[] = {
        {u"Trace(\"avant\")\nCalcule(1)\nTrace(\"après\")",
         u"PROCEDURE Calcule(n est un entier)\nSI n > 2 ALORS ErreurDéclenche(1, \"boom\")\nCalcule(n + 1)\nFIN",
         "avant\nAppel ZK :\nTraitement de 'Calcule'\n\nQue s'est-il passé ?\nboom\n"},
        {u"Essaie()\nt est un tableau d'entiers\nTrace(t + 1)",
         u"PROCEDURE Essaie()\nESSAYER\nExceptionDéclenche(1, \"pris\")\n"
         u"CAS EXCEPTION :\nTrace(ExceptionInfo())\nFIN\nFIN",
         "pris\nAppel ZK :\nTraitement de 'Initialisation de Essai'\n\nQue s'est-il passé ?\n"
         "Conversion en nombre : opération impossible sur un tableau.\n"},
        {u"n est un entier\nLance(n)", u"PROCEDURE Lance(n)\nTrace(Dimension(n))\nFIN",
         "Appel ZK :\nTraitement de 'Lance'\n\nQue s'est-il passé ?\n"
         "Accès à un tableau : opération impossible sur un entier.\n"},
        {u"c est un Compte\nc.Retire()", u"", "Appel ZK :\nTraitement de 'Retire'\n\nQue s'est-il passé ?\nvide\n"},
        {u"Compte.Ouvre()", u"", "Appel ZK :\nTraitement de 'Compte.Ouvre'\n\nQue s'est-il passé ?\nfermé\n"},
    };
    // Written once for all the cases, since Run replaces only the project code and the collection.
    project.Write(u"classes/Compte.zk",
                  "CLASSE Compte\nFIN\nPROCEDURE Retire()\nExceptionDéclenche(1, \"vide\")\nFIN\n"
                  "GLOBAL PROCEDURE Ouvre()\nErreurDéclenche(1, \"fermé\")\nFIN\n");
    for (const auto& test : cases) {
        SCOPED_TRACE(sVersUtf8(test.project));
        const Outcome run = Run(test.project, test.collection);
        EXPECT_EQ(run.status, 1);
        // The whole output is compared, so a Java stack trace in it would fail the test.
        EXPECT_EQ(run.output, test.output);
    }
}

// Messages name the kind of value that refused the operation, as Zelkan names it.
TEST_F(Framework, AnOperationThatAValueRefusesNamesItsZelkanKind) {
    project.Write(u"classes/Compte.zk", "CLASSE Compte\nm_solde est un entier\nFIN\n");
    // The operator decides which conversion is refused: t * 2 asks for a number, a + "x" for a
    // string. The assignment to c needs no Trace, as the error is what gets printed.
    const CTString code = EachCaught(
        u"n est un entier\nt est un tableau d'entiers\na est un tableau associatif de chaînes\nc est un Compte\n"
        u"r est un réel\n",
        {u"Trace(TableauOccurrence(n))", u"Trace(t * 2)", u"Trace(a + \"x\")", u"c = 5", u"Trace(Dimension(r))"});
    EXPECT_EQ(Run(code).output,
              "1 Accès à un tableau : opération impossible sur un entier.\n"
              "2 Conversion en nombre : opération impossible sur un tableau.\n"
              "3 Conversion en chaîne : opération impossible sur un tableau associatif.\n"
              "4 Affectation à un objet Compte : opération impossible sur un entier.\n"
              "5 Accès à un tableau : opération impossible sur un réel.\n");
}

// Generated code names routines, members and properties in Java's terms; a message names them as the code does, or
// at least without the prefix of the generated name.
TEST_F(Framework, AnErrorNamesWhatTheCodeWroteAndNoJavaName) {
    project.Write(u"classes/Compte.zk",
                  "CLASSE Compte\nm_solde est un entier\nFIN\n"
                  "PROCEDURE Solde() : entier\nRENVOYER m_solde\nFIN\n"
                  "GLOBAL PROCEDURE Ouvre(n)\nSI n > 0 ALORS RENVOYER n\nFIN\n");
    // Solde exists without parameters, so calling it with one reports the count. The two calls
    // with 0 skip their RENVOYER, since 0 > 0 is false, and the error comes from adding 1 to the
    // absent result, which the message names after the routine.
    const CTString code =
        EachCaught(u"o est un objet dynamique\nd est un objet dynamique = NOUVEAU Compte\nx est un entier\n",
                   {u"Trace(o.Solde())", u"Trace(d.Inconnue())", u"Trace(d.Solde(1))", u"Trace(d.m_Inconnu)",
                    u"Trace(AnnéesPourDoubler(0) + 1)", u"Trace(Compte.Ouvre(0) + 1)", u"Trace(x..Libellé)"});
    EXPECT_EQ(Run(code, u"PROCEDURE AnnéesPourDoubler(n)\nSI n > 0 ALORS RENVOYER n\nFIN").output,
              "1 Méthode solde : opération impossible sur une valeur absente (Null).\n"
              "2 La méthode inconnue n'existe pas avec 0 paramètre(s).\n"
              "3 La méthode solde n'existe pas avec 1 paramètre(s).\n"
              "4 Membre m_Inconnu : opération impossible sur un objet Compte.\n"
              "5 Conversion en nombre : opération impossible sur une valeur absente (AnnéesPourDoubler).\n"
              "6 Conversion en nombre : opération impossible sur une valeur absente (Compte.Ouvre).\n"
              "7 Libellé is only declared in the stand-in framework\n");
}

TEST_F(Framework, ShipsTheFilesOfAWebService) {
    project.Write(u"services/Meteo.json", R"({"description": "meteo.wsdl", "imports": ["types.xsd"]})");
    project.Write(u"services/meteo.wsdl", "<definitions/>");
    project.Write(u"services/types.xsd", "<schema/>");
    // This run makes the archive that is listed next, and shows that the program still starts with
    // a service in the project.
    EXPECT_EQ(Run(u"Trace(1)").output, "1\n");
    // Shipped names carry a number, 0 for the description and 1 for the schema it imports.
    EXPECT_THAT(RunProgram(u"jar", {u"tf", archive}).output,
                AllOf(HasSubstr("meteo_0.wsdl"), HasSubstr("types_1.xsd")));
}

}  // namespace
}  // namespace vxjava
