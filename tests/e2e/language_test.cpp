// Zelkan from its text to its behaviour: the stand-in compiler, the module, javac and java.
#include <sstream>

#include "tests/harness/places.h"
#include "tests/harness/printers.h"
#include "tests/harness/programs.h"
#include "tests/harness/temp_folder.h"

namespace vxjava {
namespace {

using testing::HasSubstr;

// Builds small Zelkan projects in temporary folders and checks what comes out: the exit status,
// the messages, the generated Java, or the text that the built program prints. GenerateDesktop
// leaves Java sources in a folder that a test can read, while ExportApplication, or Vxhost when
// settings must be passed, goes on to a jar that java runs. A status that later steps depend on is
// checked with ASSERT_EQ, so a failed build ends the test with its messages instead of a confusing
// failure further on. The tests share no state, since each makes its own TempFolder.
TEST(Language, EveryConstructRunsAsDocumented) {
    const TempFolder project;
    // The project is copied because the export writes its Exe folder inside it, which must not
    // happen in the source tree.
    project.CopyFrom(InSourceTree(u"tests/e2e/language"));
    const CTString archive = project.Path(u"Exe/Langage.jar");
    const Outcome exported = ExportApplication(project.Path(), archive);
    ASSERT_EQ(exported.status, 0) << exported;

    // The expected text holds an "é", so java is told to use UTF-8 rather than the machine's own
    // encoding.
    const Outcome run = RunProgram(u"java", {u"-Dfile.encoding=UTF-8", u"-jar", archive});
    // The whole output is compared, so a change to the count that the project prints has to be
    // made here and in the next test.
    EXPECT_EQ(run.output, "97 vérifications\nfin\n\nfermeture\n");
}

// Indentation moves code between lines, which javac must still read the same.
TEST(Language, IndentedAndCommentedSourcesRunTheSame) {
    const TempFolder project;
    project.CopyFrom(InSourceTree(u"tests/e2e/language"));
    const CTString archive = project.Path(u"Exe/Langage.jar");
    // The two layout settings go through --set, so the export is spelled out for Vxhost instead of
    // using ExportApplication, which is given just the two paths.
    const Outcome exported = Vxhost({u"export", project.Path(), u"--target", u"application", u"--output", archive,
                                     u"--set", u"IndentSourceFiles=1", u"--set", u"CommentSourceFiles=1"});
    ASSERT_EQ(exported.status, 0) << exported;

    const Outcome run = RunProgram(u"java", {u"-Dfile.encoding=UTF-8", u"-jar", archive});
    // This is the text expected without the two settings, which is what shows that layout and
    // comments leave behaviour alone.
    EXPECT_EQ(run.output, "97 vérifications\nfin\n\nfermeture\n");
}

// PARAMETRES and RENVOYER give the window's code an argument and a result. Nothing here opens the
// window, so the proof is the export's status, which needs javac to accept the generated class.
TEST(Language, AWindowThatTakesAndReturnsAValueCompiles) {
    const TempFolder project({{u"project.json", R"({"name": "Essai"})"},
                              {u"windows/W.json", "{}"},
                              {u"windows/W.zk", "PARAMETRES (a)\nEVENEMENT Fermeture\nRENVOYER a\nFIN\n"}});
    const Outcome exported = ExportApplication(project.Path(), project.Path(u"Essai.jar"));
    EXPECT_EQ(exported.status, 0) << exported;
}

// The event is kept in its class as comments, which javac must accept.
TEST(Language, AnEventThatTheTargetLacksStillCompiles) {
    const TempFolder project({{u"project.json", R"({"name": "Essai"})"},
                              {u"windows/W.json", R"({"controls": [{"kind": "button", "name": "B"}]})"},
                              {u"windows/W.zk", "EVENEMENT 999 DE B\nSI Vrai ALORS RETOUR\nTrace(1)\nFIN\n"}});
    const Outcome exported = ExportApplication(project.Path(), project.Path(u"Essai.jar"));
    EXPECT_EQ(exported.status, 0) << exported;
    // The message comes with a status of 0: an event that Java lacks is reported, but does not
    // stop the export.
    EXPECT_THAT(exported.output, HasSubstr("n'est pas pris en charge en Java")) << exported;
}

// Without the option, the second "deux" and the second "k" would be refused as declared twice.
TEST(Language, LocalsThatEndWithTheirBlockAreDeclaredInIt) {
    // The procedure declares the same name in sibling blocks, SI and SINON and then two CAS, and
    // also reads "vu" after the ESSAYER that declares it. The option therefore has to keep the
    // first kind inside its block and let the second outlive it.
    const TempFolder project({{u"project.json", R"({"name": "Blocs", "localsEndWithBlock": true})"},
                              {u"project.zk", "Blocs()\nFinProgramme()\n"},
                              {u"collections/C.zk",
                               "PROCEDURE Blocs()\n"
                               "total est un entier\n"
                               "POUR i = 1 A 3\n"
                               "  SI i > 1 ALORS\n"
                               "    deux est un entier = i * 2\n"
                               "    total += deux\n"
                               "  SINON\n"
                               "    deux est un entier = 100\n"
                               "    total += deux\n"
                               "  FIN\n"
                               "FIN\n"
                               "t est un tableau d'entiers\n"
                               "TableauAjoute(t, 5)\n"
                               "TableauAjoute(t, 7)\n"
                               "POUR TOUT x DE t\n"
                               "  SELON x\n"
                               "    CAS 5 : k est un entier = x\n"
                               "      total += k\n"
                               "    AUTRE CAS : k est un entier = 2 * x\n"
                               "      total += k\n"
                               "  FIN\n"
                               "FIN\n"
                               "ESSAYER\n"
                               "  vu est un entier = total\n"
                               "CAS EXCEPTION:\n"
                               "FIN\n"
                               "BOUCLE (2)\n"
                               "  ESSAYER\n"
                               "    SI vu > 0 ALORS\n"
                               "      un est un entier = 1\n"
                               "      vu += un\n"
                               "    FIN\n"
                               "  CAS EXCEPTION:\n"
                               "  FIN\n"
                               "FIN\n"
                               "Trace(total, vu)\n"
                               "FIN\n"}});
    const Outcome generated = GenerateDesktop(project.Path(), project.Path(u"out"));
    ASSERT_EQ(generated.status, 0) << generated;
    // The collection C becomes the class GVXCPC, and its Java is read before any jar is built,
    // because the place of a declaration does not show in the program's output.
    const CTString java = project.ReadText(u"out/GVXCPC.java");
    // Two declarations mean one in each branch; a single one moved to the top of the procedure
    // would count as 1.
    EXPECT_EQ(nCompteOccurrences(java, u"VXObjet vVX_deux="), 2) << sVersUtf8(java);
    EXPECT_EQ(nCompteOccurrences(java, u"VXObjet vVX_k="), 2) << sVersUtf8(java);
    // The variable of an ESSAYER is declared in front of its try block, where the loop after it still sees it.
    const std::size_t declaration = java.find(u"VXObjet vVX_vu=");
    // The search starts at the declaration, so an earlier "try" is not picked up. If the
    // declaration is missing, both positions are npos, and the strict comparison that follows
    // fails as it should.
    const std::size_t essayer = java.find(u"try", declaration);
    EXPECT_LT(declaration, essayer) << sVersUtf8(java);
    // A missing "try" would be npos, which passes the check above but cannot be less than another
    // position, so it fails here.
    EXPECT_LT(essayer, java.find(u"vVX_vu.setValeur(vVX_total);")) << sVersUtf8(java);

    const CTString archive = project.Path(u"Blocs.jar");
    const Outcome exported = ExportApplication(project.Path(), archive);
    ASSERT_EQ(exported.status, 0) << exported;
    // The loop adds 100, 4 and 6, which makes 110. The elements 5 and 7 then add 5 and 14, which
    // makes 129. "vu" starts from 129 and gains 1 in each of two turns, which makes 131.
    EXPECT_EQ(RunProgram(u"java", {u"-jar", archive}).output, "129 131\n");

    // Declarations inserted into indented code.
    const CTString indented = project.Path(u"Indente.jar");
    // The second jar has a name of its own, so the run below cannot pass on the jar built without
    // indentation.
    const Outcome exportedIndented = Vxhost({u"export", project.Path(), u"--target", u"application", u"--output",
                                             indented, u"--set", u"IndentSourceFiles=1"});
    ASSERT_EQ(exportedIndented.status, 0) << exportedIndented;
    EXPECT_EQ(RunProgram(u"java", {u"-jar", indented}).output, "129 131\n");
}

// The body of POUR TOUT reads its element through the loop: only the element's own name is rewritten, not a literal
// that holds it, nor a longer name that ends with it.
TEST(Language, ALoopRewritesItsElementAlone) {
    // A Zelkan name gets the prefix vVX_ in Java, so the element x is vVX_x there, and the local
    // that is already called vVX_x gets a longer name with the same ending. A plain text
    // replacement of the element would damage that local and the string as well.
    const TempFolder project({{u"project.json", R"({"name": "Essai"})"},
                              {u"project.zk", "P()\n"},
                              {u"collections/C.zk",
                               "PROCEDURE P()\n"
                               "t est un tableau d'entiers\n"
                               "TableauAjoute(t, 5)\n"
                               "vVX_x est un entier = 7\n"
                               "POUR TOUT x DE t\n"
                               "  Trace(\"vVX_x\", x, vVX_x)\n"
                               "FIN\n"
                               "FIN\n"}});
    const CTString archive = project.Path(u"Essai.jar");
    const Outcome exported = ExportApplication(project.Path(), archive);
    ASSERT_EQ(exported.status, 0) << exported;
    // The three values are, in order, the literal untouched, the element 5 and the local 7.
    EXPECT_EQ(RunProgram(u"java", {u"-jar", archive}).output, "vVX_x 5 7\n");
}

TEST(Language, AutomatismsFrameTheirRoutine) {
    // The argument is the inside of the "automatisms" object, without its braces, and the code is
    // the same for each call, so cases differ by their settings alone. The string_view becomes a
    // std::string because it is joined to a literal with +.
    const auto Project = [](std::string_view automatisms) {
        return TempFolder({{u"project.json", R"({"name": "Auto", "automatisms": {)" + std::string(automatisms) + "}}"},
                           {u"project.zk", "Trace(Vaut())\nTrace(Double(21))\nGère()\nFinProgramme()\n"},
                           {u"collections/C.zk",
                            "PROCEDURE Vaut()\nRENVOYER 1\nFIN\n"
                            "PROCEDURE Double(n)\nRENVOYER n * 2\nFIN\n"
                            "PROCEDURE Gère()\nFIN\n"
                            "PROCEDURE Rattrape()\nFIN\n"}});
    };
    // "vaut" is written in lower case on purpose: it must still find the procedure Vaut. One
    // routine handles errors and two handle exceptions, which gives the counts expected below.
    const TempFolder project = Project(R"("C": {"vaut": {"onError": "return", "value": "vrai", "propagate": true},
                                                "Gère": {"onException": "procedure", "exceptionProcedure": "Rattrape"},
                                                "Double": {"onException": "procedure", "exceptionProcedure": "Rattrape"}})");
    const Outcome generated = GenerateDesktop(project.Path(), project.Path(u"out"));
    ASSERT_EQ(generated.status, 0) << generated;
    const CTString java = project.ReadText(u"out/GVXCPC.java");
    // Each text must appear exactly once, since "vaut" is alone in setting onError. Its value
    // "vrai" arrives in the Java as a VXBooleen(true).
    for (const CTStringView expected : {
             u"VXAppelContexte.getContexte().activerGestionAutoErreurNonFatale(6,  new VXBooleen(true) );",
             u"catch(VXErreurNonFatale e)",
         }) {
        EXPECT_EQ(nCompteOccurrences(java, expected), 1) << sVersUtf8(expected) << "\n" << sVersUtf8(java);
    }
    // A routine with a result gets a return after its handler, without which javac refuses the class.
    EXPECT_EQ(nCompteOccurrences(java, u"e.executerProcedureZK(\"Rattrape\");"), 2) << sVersUtf8(java);
    const CTString archive = project.Path(u"Auto.jar");
    const Outcome exported = ExportApplication(project.Path(), archive);
    ASSERT_EQ(exported.status, 0) << exported;
    // Nothing goes wrong in this run, so the handlers stay idle: Vaut gives 1, Double(21) gives
    // 42, and Gère prints nothing.
    EXPECT_EQ(RunProgram(u"java", {u"-jar", archive}).output, "1\n42\n");

    // Each entry pairs a faulty setting with a part of its message: an unknown routine, an unknown
    // element, a value outside the accepted list, and an option that the target does not offer.
    const std::pair<std::string_view, std::string_view> kRefused[] = {
        {R"("C": {"Vaux": {}})", "project.json: automatisms: C has no routine named 'Vaux'"},
        {R"("D": {})", "project.json: /automatisms/D: no element with code has this name"},
        {R"("C": {"Vaut": {"onError": "retour"}})", "expected one of ignore, exit, exitWithMessage, return"},
        {R"("C": {"Vaut": {"automaticExecution": true}})",
         "L'exécution automatique des procédures n'est pas disponible"},
    };
    for (const auto& [automatisms, message] : kRefused) {
        const TempFolder refused = Project(automatisms);
        const Outcome outcome = GenerateDesktop(refused.Path(), refused.Path(u"out"));
        EXPECT_THAT(outcome.output, HasSubstr(message)) << outcome;
    }
}

TEST(Language, AMistakeFailsTheRunAndNamesItsPlace) {
    const TempFolder project(
        {{u"project.json", R"({"name": "Essai"})"}, {u"project.zk", "n est un entier\nn = m + 1\n"}});
    const Outcome outcome = GenerateDesktop(project.Path(), project.Path(u"out"));
    EXPECT_EQ(outcome.status, 2);
    // Lines and columns count from 1: in "n = m + 1", the second line, "m" is the fifth character.
    EXPECT_THAT(outcome.output, HasSubstr("project.zk:2:5: 'm' is unknown"));
    // A failed run must not leave an output folder that could be taken for a result.
    EXPECT_FALSE(project.Has(u"out"));
}

// Every mistake of the code is reported, each where it was made, with the names that it is most likely a slip for.
TEST(Language, ReportsEveryMistakeWhereItWasMade) {
    // Reports are written without the project's folder, in the order in which they must come out,
    // collections before project.zk. A missing value is placed just past the line's last
    // character, trailing spaces included: "n est un entier =  " has 19, hence column 20. The
    // third and fourth cases differ by the unfinished "m = (1 +": with it, the unknown names y and
    // z go unreported, and without it they are reported too.
    const struct {
        std::string project, collection;
        std::vector<std::string> reports;
    } cases[] = {
        // An assignment left open: the next line is a statement of its own, not the value.
        {"n, m sont des entiers\nn =\nm = 2\nTrace(n, m)",
         "",
         {"project.zk:2:4: expected a value, found the end of the line"}},
        {"n est un entier =  \nTrace(n)", "", {"project.zk:1:20: expected a value, found the end of the line"}},
        // A reserved word used as a name is read as one, and the code after it still is.
        {"fin est un entier\nTrace(y)\nm = (1 +\n",
         "PROCEDURE P(autre)\n  z++\nFIN",
         {"collections/Code.zk:1:13: 'autre' is a reserved word, and cannot be a name",
          "project.zk:1:1: 'fin' is a reserved word, and cannot be a name",
          "project.zk:4:1: expected a value, found the end of the file"}},
        {"fin est un entier\nTrace(y)",
         "PROCEDURE P(autre)\n  z++\nFIN",
         {"collections/Code.zk:1:13: 'autre' is a reserved word, and cannot be a name",
          "collections/Code.zk:2:3: 'z' is unknown", "project.zk:1:1: 'fin' is a reserved word, and cannot be a name",
          "project.zk:2:7: 'y' is unknown"}},
        // The nearest names: of a local, a procedure, a function, a class, a member; none where none is near.
        {"c est un Compte\nc.Crédit(1)\nTrace(c.m_sold)",
         "PROCEDURE Calcule(n)\n  total est un entier\n  Trace(totl)\n  Calcul(1)\n  Tarce(1)\n  Trace(Compt)\n"
         "  Trace(tota + zzz)\nFIN",
         {"collections/Code.zk:3:9: 'totl' is unknown: did you mean total?",
          "collections/Code.zk:4:3: 'Calcul' is unknown: did you mean Calcule?",
          "collections/Code.zk:5:3: 'Tarce' is unknown: did you mean Trace?",
          "collections/Code.zk:6:9: 'Compt' is unknown: did you mean Compte?",
          "collections/Code.zk:7:9: 'tota' is unknown: did you mean total?",
          "project.zk:2:3: 'Crédit' is not a member of 'Compte': did you mean Crédite?",
          "project.zk:3:9: 'm_sold' is not a member of 'Compte': did you mean m_solde?"}},
    };
    for (const auto& [code, collection, reports] : cases) {
        // The class Compte is present in each case, though just the last one uses it, to offer
        // members near the misspelt ones. It must not add a report of its own to the others.
        const TempFolder project({{u"project.json", R"({"name": "Essai"})"},
                                  {u"project.zk", code},
                                  {u"collections/Code.zk", collection},
                                  {u"classes/Compte.zk",
                                   "CLASSE Compte\nm_solde est un entier\nFIN\n"
                                   "PROCEDURE Crédite(n)\nFIN\nPROCEDURE Débite(n)\nFIN\n"}});
        const Outcome outcome = GenerateDesktop(project.Path(), project.Path(u"out"));
        EXPECT_EQ(outcome.status, 2) << outcome;
        std::vector<std::string> expected;
        // A message starts with the file's full path, so the whole report is passed to Path as if
        // it were a file name, which puts the folder in front of it.
        for (const std::string& report : reports) expected.push_back(sVersUtf8(project.Path(sDepuisUtf8(report))));
        std::vector<std::string> lines;
        std::istringstream output(outcome.output);
        for (std::string line; std::getline(output, line);) lines.push_back(line);
        // Comparing whole lists also catches an extra line, a repeated report or a changed order,
        // which a search for each message would let through.
        EXPECT_EQ(lines, expected) << code;
    }
}

TEST(Language, WhatJavaLacksIsReportedOnceAtItsPlace) {
    const TempFolder project({{u"project.json", R"({"name": "Essai"})"},
                              {u"project.zk", "n est un entier sur 2 octets\n  ToastAffiche(n)\n"}});
    const Outcome outcome = GenerateDesktop(project.Path(), project.Path(u"out"));
    const CTString output = sDepuisUtf8(outcome.output);
    // Just the place and the severity are matched, so the wording of the warning may change.
    // Counting to 1 is what catches a report made twice.
    EXPECT_EQ(nCompteOccurrences(output, u"project.zk:1:1: warning: "), 1) << outcome;
    EXPECT_EQ(nCompteOccurrences(output, u"project.zk:2:3: La fonction <ToastAffiche> n'a pas d'équivalent"), 1)
        << outcome;
}

}  // namespace
}  // namespace vxjava
