/*
 * Runs the translator over small projects, given as pairs of path and content, and checks which
 * Java classes come out, what they hold and which problems are reported. Translate returns the
 * classes by name, the errors with their codes, and the export errors, which name the elements
 * concerned. Its options change one part of a run: the generator calls made, the compiled code or
 * class description handed over, or an element that cannot be opened. A project without a
 * project.json is called Essai here, hence the class GVXPEssai in most tests.
 */
#include "tests/harness/printers.h"
#include "tests/harness/zelkan.h"
#include "translator/generator.h"

namespace vxjava {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using testing::Not;

TEST(ProjectRun, WritesOneFileForEachElementThatIsNotExcluded) {
    const auto result = Translate({
        {u"project.json", R"({"name": "Mon essai", "excluded": ["Vieux"]})"},
        {u"project.zk", "Point est une Structure; x est un entier; FIN"},
        {u"collections/Outils.zk", "Ligne est une Structure; n est un entier; FIN"},
        {u"collections/Vieux.zk", ""},
        {u"classes/Compte.zk", "Détail est une Structure; n est un entier; FIN; CLASSE Compte; d est un Détail; FIN"},
    });
    EXPECT_TRUE(result.succeeded);
    // Vieux is excluded, and Détail has no entry because it is written inside the file of Compte.
    // Point is a structure, "GVXC" + "Point", not a collection, whose prefix is "GVXCP".
    // ElementsAre checks the order too: capitals sort first, so GVXCPOutils comes before
    // GVXCPoint.
    EXPECT_THAT(result.classes, ElementsAre(Key(u"GVXCCompte"), Key(u"GVXCLigne"), Key(u"GVXCPOutils"),
                                            Key(u"GVXCPoint"), Key(u"GVXPMon_essai")));
    EXPECT_THAT(result.Class(u"GVXCPoint"), HasText(u"class GVXCPoint extends VXStructure\n{\npublic VXObjet mVX_x"));

    // A class's own structures precede it, and a class that has no constructor still allocates its members.
    const CTString account = result.Class(u"GVXCCompte");
    // find gives npos, the largest size_t, for a text that is absent, so a missing GVXCDetail
    // fails here as well.
    EXPECT_LT(account.find(u"class GVXCDetail extends VXStructure"),
              account.find(u"class GVXCCompte extends VXClasse"));
    EXPECT_THAT(account, HasText(u"public GVXCCompte()\n{\nmVX_d = new GVXCDetail();"));
}

TEST(ProjectRun, TerminatesElementsInTheReverseOfTheirInitialisation) {
    const std::string code = "n est un entier = 1; EVENEMENT Fermeture; n = 0; FIN";
    const auto result = Translate({{u"project.zk", "total est un entier = 2; EVENEMENT Fermeture; total = 0; FIN"},
                                   {u"collections/A.zk", code},
                                   {u"collections/B.zk", code},
                                   {u"collections/Vide.zk", ""}});
    const CTString project = result.Class(u"GVXPEssai");
    // Initialisation goes A then B, so termination goes project, B, A. The calls are matched as
    // one run of text, which also shows that nothing comes between them.
    EXPECT_THAT(project, HasText(u"GVXPEssai.ms_Project.term();\nGVXCPB.term();\nGVXCPA.term();\n"));
    EXPECT_THAT(project, HasText(u"\npublic void initProjet()\n{"));
    // The framework runs the project's own initialisation once its collections and classes are ready.
    EXPECT_THAT(project, HasText(u"GVXCPA.init();\nGVXCPB.init();\n}"));
    EXPECT_THAT(project, Not(HasText(u".initProjet();")));
    // The variable is declared once, although both the initialisation and the closing event use
    // it.
    EXPECT_EQ(nCompteOccurrences(project, u"static public VXObjet vVX_total"), 1u);
    EXPECT_THAT(result.Class(u"GVXCPA"), HasText(u"static public void init()\n{"));
    // A collection with nothing to initialise gets no init(), and the project does not call one:
    // in the text matched above, the closing brace follows the call for B directly.
    EXPECT_THAT(result.Class(u"GVXCPVide"), Not(HasText(u"init()")));
}

// A problem met outside any routine goes to the IDE once, and to the start of the project's code as comments; taking
// it leaves the routine's log empty, so that its first statement still translates.
TEST(ProjectRun, ProblemsOutsideRoutinesAreReportedInTheProjectsCode) {
    for (const bool comments : {true, false}) {
        // The report is what raises the problem, as reports are not supported; the variable gives
        // the project a first statement that must survive it.
        const auto result =
            Translate({{u"project.zk", "n est un entier = 1"}, {u"reports/R", ""}}, {.comments = comments});
        ASSERT_EQ(result.errors.size(), 1u);
        EXPECT_EQ(result.errors[0].sMessage, u"Les états ne sont pas encore disponibles dans cette version.");
        const CTString project = result.Class(u"GVXPEssai");
        EXPECT_THAT(project, HasText(u"vVX_n.setValeur(1);"));
        EXPECT_THAT(project, Not(HasText(u"erreurGeneration")));
        // The comment option governs the copy in the Java code alone: the error above is expected
        // with and without it.
        EXPECT_EQ(nCompteOccurrences(project, u"// \tMessage: Les états ne sont pas encore disponibles"),
                  comments ? 1u : 0u);
    }
}

TEST(ProjectRun, PartialRunsWriteOnlyWhatIsAsked) {
    const Files files = {{u"collections/A.zk", "n est un entier = 1; S est une Structure; x est un entier; FIN"},
                         {u"classes/K.zk", "CLASSE K; FIN"},
                         {u"windows/W.json", "{}"}};
    // With false, the project's class is written by itself. It still calls GVXCPA.init(), so the
    // contents of the collections count even when their files are not written.
    const auto code_only = Translate(files, {.run = [](auto& generator) { return generator.bGenereProjet(false); }});
    EXPECT_THAT(code_only.classes, ElementsAre(Key(u"GVXPEssai")));
    EXPECT_THAT(code_only.Class(u"GVXPEssai"), HasText(u"GVXCPA.init();"));

    // Each export of one element is a run of its own, so the second one may write the same file again.
    const auto alone = Translate(files, {.run = [](auto& generator) {
                                     // The calls are chained with &&, so a false from the repeated
                                     // export of A would skip the last one and fail the run. No
                                     // file declares Absente: asking for it writes nothing and
                                     // still counts as a success.
                                     return generator.bGenereCollection(u"A") && generator.bGenereCollection(u"A") &&
                                            generator.bGenereClasse(u"Absente");
                                 }});
    EXPECT_TRUE(alone.succeeded);
    // The structure S goes out with its collection A, while the class K, the window W and the
    // project are left.
    EXPECT_THAT(alone.classes, ElementsAre(Key(u"GVXCPA"), Key(u"GVXCS")));
}

TEST(ProjectRun, HeadsEachFileWithAComment) {
    const CTString java = Translate({{u"collections/C.zk", ""}}, {.comments = true}).Class(u"GVXCPC");
    EXPECT_TRUE(java.starts_with(u"/**\n* Code généré par "));
    EXPECT_THAT(java, HasText(u" : Collection\n* Classe Java : C\n"));
    EXPECT_THAT(java, HasText(u"// Nombre de Procédures : 0"));
}

TEST(ProjectRun, TwoElementsThatGiveTheSameFileAreReported) {
    // "GVXCP" + "ile" and "GVXC" + "Pile".
    const auto result = Translate({{u"collections/ile.zk", ""}, {u"classes/Pile.zk", "CLASSE Pile; FIN"}});
    // The first element to take the file name keeps it: the class found below still extends
    // VXCollProc, so it is the collection's. The clash does not stop the run, and the project's
    // class is written after it.
    EXPECT_THAT(result.export_errors, ElementsAre(HasText(u"<ile> et <Pile>")));
    EXPECT_THAT(result.Class(u"GVXCPile"), HasText(u"extends VXCollProc"));
    EXPECT_THAT(result.classes, testing::Contains(Key(u"GVXPEssai")));
}

TEST(ProjectRun, TwoWindowsWhoseStructuresGiveTheSameClassAreReported) {
    const std::string code = "Ligne est une Structure; n est un entier; FIN";
    const auto result = Translate(
        {{u"windows/A.json", "{}"}, {u"windows/A.zk", code}, {u"windows/B.json", "{}"}, {u"windows/B.zk", code}});
    // Both structures would be the class GVXCLigne. Their own names are the same, so the message
    // puts the window's name before each.
    EXPECT_THAT(result.export_errors, ElementsAre(HasText(u"<A.Ligne> et <B.Ligne>")));
}

TEST(ProjectRun, ACollectionsStructuresStopAtTheFirstThatFails) {
    // The structure "Pile" gives the file of the collection "ile", "GVXCPile", so the structures after it are left.
    const Files files = {{u"collections/ile.zk",
                          "Pile est une Structure; n est un entier; FIN\nQ est une Structure; n est un entier; FIN"}};
    const auto result = Translate(files);
    EXPECT_THAT(result.export_errors, ElementsAre(HasText(u"<ile> et <Pile>")));
    // There is no GVXCQ: Q has a free name, but it comes after the structure that failed.
    EXPECT_THAT(result.classes, ElementsAre(Key(u"GVXCPile"), Key(u"GVXPEssai")));
    // A collection that cannot be opened writes none of its structures.
    EXPECT_THAT(Translate(files, {.unreadable_element = u"ile"}).classes, ElementsAre(Key(u"GVXPEssai")));
}

TEST(ProjectRun, GoesOnAfterAnElementThatCannotBeOpened) {
    const Files files = {{u"collections/A.zk", ""}, {u"collections/B.zk", ""}};
    const auto result = Translate(files, {.unreadable_element = u"A"});
    EXPECT_THAT(result.export_errors, ElementsAre(HasText(u"<A>")));
    EXPECT_THAT(result.classes, ElementsAre(Key(u"GVXCPB"), Key(u"GVXPEssai")));
    // An unreadable collection costs its own file, but when the project itself cannot be opened
    // the whole run fails.
    EXPECT_FALSE(Translate(files, {.unreadable_element = u"Essai"}).succeeded);
}

TEST(ProjectRun, AClassKeepsItsFirstBaseAndLosesItsOverloadedMethods) {
    const auto edit_class = [](CZKCommunClass& description) {
        // Gives K two base classes, and its method F two syntaxes, which the source text here does
        // not do. front() needs the class to have a method, so F must stay in the source below.
        description.tabAncetres = {std::make_shared<CZKCommunClass>(u"A"), std::make_shared<CZKCommunClass>(u"B")};
        description.tabMethodes.front().tabSyntaxes.resize(2);
    };
    const auto result = Translate({{u"classes/K.zk", "CLASSE K; FIN; PROCEDURE F(); FIN"}}, {.edit_class = edit_class});
    // Java allows one base class, so A, the first, is kept and the export error lists both.
    EXPECT_THAT(result.Class(u"GVXCK"), HasText(u"class GVXCK extends GVXCA\n"));
    // With two syntaxes, F is left out altogether rather than written for one of them.
    EXPECT_THAT(result.Class(u"GVXCK"), Not(HasText(u"fVX_f")));
    EXPECT_THAT(result.export_errors, ElementsAre(HasText(u"la classe <K> dérive des classes <A, B>")));
    EXPECT_THAT(result.codes, ElementsAre(-1, 1000083));
}

TEST(ProjectRun, ReportsEachProblemOnce) {
    const auto edit = [](CTStringView, UstTraitementCompile& compiled, CMagasinNoeuds&) {
        // Swaps the body for a single RetourEgal without a value. Routines with an empty body are
        // left alone, so that the one statement of the project is the one source of the error.
        if (!compiled.tabCorps.empty()) compiled.tabCorps = {{{}, UstInstructionSimple{ECodeInstruction::RetourEgal}}};
    };
    EXPECT_THAT(Translate({{u"project.zk", "Trace(1)"}}, {.edit = edit}).codes, ElementsAre(1000062));

    const auto result = Translate({{u"classes/K.zk", "CLASSE K\nc est un caractère\nFIN"}});
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_THAT(result.errors[0].sMessage, HasText(u"Le membre <c> sera de type <String>"));
    EXPECT_EQ(result.errors[0].stPosition.nLigne, 2);
    // The change of type is reported as an error of the code, not of the export.
    EXPECT_THAT(result.export_errors, IsEmpty());
}

}  // namespace
}  // namespace vxjava
