#include "hostapi/windows/windows.h"

#include "hostapi/application.h"
#include "hostapi/windows/controls.h"
#include "hostapi/windows/questions.h"
#include "hostapi/windows/step_gauge.h"
#include "hostapi/windows/tables.h"
#include "platform/module.h"
#include "support/files/file_operations.h"
#include "support/values/any.h"
#include "tests/harness/places.h"
#include "tests/harness/printers.h"
#include "tests/harness/test_robot.h"
#include "tests/harness/window_test.h"

namespace vxjava {
namespace {

using testing::ElementsAre;

TEST(WindowRuntimeBinding, CallsNothingWhileUnbound) {
    void* machine = nullptr;
    EXPECT_EQ(bChargeMoteur(u"/nowhere/runtime.so"), kMoteurIntrouvable);
    // This library exists but lacks the entries, which is told apart from a missing file. The
    // calls below show that neither failure leaves anything bound.
    EXPECT_EQ(bChargeMoteur(InBuildTree(u"lib/libvxjava.so")), kMoteurEntreeAbsente);

    EXPECT_EQ(nMoteurOuvreVXL(u"VXJava.VXL"), kMoteurNonLie);
    EXPECT_EQ(nMoteurGetVM(machine), kMoteurNonLie);
    EXPECT_EQ(pMoteurGetContexteElement(), nullptr);
    // Calls that return no code have a neutral answer of their own: null, no text, no window or
    // false.
    EXPECT_EQ(sMoteurMessageErreur(), std::nullopt);
    EXPECT_EQ(nHandleFenetre(u"Any"), HFenetre::Aucune);
    EXPECT_FALSE(OuvreFenetre(u"Any", {}));
    // Nothing is loaded at this point; the call has only to return.
    TermineMoteur();
}

TEST(WindowRuntimeBinding, StandInExportsEveryEntryPoint) {
    CTString reason;
    const auto library = pChargeModule(InBuildTree(u"lib/libvxwindows.so"), reason);
    ASSERT_TRUE(library) << sVersUtf8(reason);
    // A set drops repeats, so 77 counts distinct names and an entry listed twice would show.
    EXPECT_EQ(std::set<std::string>(std::begin(kEntreesMoteur), std::end(kEntreesMoteur)).size(), 77u);
    for (const char* name : kEntreesMoteur) EXPECT_NE(library->pAdresseExport(name), nullptr) << name;
}

// Runs code while a window is open.
class AccessorTest : public WindowTest {
protected:
    // The body runs from OnInit, once the window is there, and the script follows. The closing ESC
    // ends the dialog, without which Play would have no end to wait for. Describe has to come
    // first, since the dialog finds its layout by the name Test.
    void InWindow(std::string_view description, const std::function<void()>& body, std::string_view script = "") {
        struct Dialog : CVXDialog {
            explicit Dialog(std::function<void()> body) : CVXDialog(u"Test", {}), body(std::move(body)) {}
            void OnInit() override { body(); }
            std::function<void()> body;
        } dialog(body);
        Describe(u"Test", description);
        Play(dialog, std::string(script) + "\nsend ESC");
    }

    // Rows count from 1. The number of rows is always read from T, so the table or tree has to
    // bear that name; the argument picks the column.
    static CTStringArray Column(CTStringView name) {
        CTStringArray cells;
        for (int row = 1; row <= nNombreLignesTable(u"T"); ++row) cells.push_back(LitValeurElementInd(name, row));
        return cells;
    }
};

TEST_F(AccessorTest, FailedReadNeverYieldsThePreviousResult) {
    InWindow("field Number value=42", [] {
        CAny value;
        LitValeurElementAny(u"Number", value);
        EXPECT_EQ(value.nEntier(), 42);
        EXPECT_EQ(nHandleFenetre(u"Other"), HFenetre::Aucune);
        // Looking for a window that is not open is an ordinary question, so it leaves no error
        // code behind.
        EXPECT_EQ(nMoteurCodeErreur(), 0u);
        EXPECT_EQ(nLitValeurElementEntier(u"Test.Number"), 42);
    });
    EXPECT_EQ(nLangueHote(), runtime().desktop().language);
    // The window is closed by now, so the reads fail. The 42 read earlier must not come back; each
    // type has its own empty answer instead.
    EXPECT_EQ(nLitValeurElementEntier(u"Number"), 0);
    EXPECT_EQ(LitValeurElement(u"Number"), u"");
    EXPECT_EQ(nIndiceSelection(u"Number"), kAucuneLigne);
}

TEST_F(AccessorTest, ComboKeepsAValueBehindEachCaption) {
    InWindow("combo C", [] {
        EXPECT_EQ(LitTexteSelection(u"C"), u"");
        AjouteEntreeValeurEntier(u"C", u"Android 4.2", 17);
        AjouteEntreeValeurTexte(u"C", u"Skin", u"a\\b");
        // Inserted at position 1, this moves the two earlier entries to 2 and 3. The text added
        // after the call becomes part of the caption, as the check on entry 1 shows.
        InsereEntreeListe(u"C", 1, sEntreeAvecValeur(u"160", u"160") + u" - défaut");
        EXPECT_EQ(nChercheEntreeListeEntier(u"C", 17), 2);
        // 2 is the position of an entry and not a value behind one, so the search finds nothing.
        EXPECT_EQ(nChercheEntreeListeEntier(u"C", 2), kAucuneLigne);

        SelectionneEntreeListe(u"C", 2);
        EXPECT_EQ(nLitValeurElementEntier(u"C"), 17);
        EXPECT_EQ(LitValeurMemorisee(u"C"), u"Android 4.2");
        EXPECT_EQ(LitValeurMemorisee(u"C", 1), u"160 - défaut");
        // The value holds a single backslash, and it comes back unchanged.
        EXPECT_EQ(LitValeurElementInd(u"C", 3), u"a\\b");
        DeselectionneListe(u"C");
        EXPECT_EQ(nNombreSelections(u"C"), 0);
    });
}

TEST_F(AccessorTest, TabInACellShiftsNoColumn) {
    InWindow("table T A B", [] {
        // The tab belongs to the first cell. Taken as a column separator, it would push 1 into
        // column B, where 2 is expected.
        AjouteLigneTable(u"T", {u"z\t1", 2});
        AjouteLigneTable(u"T", {u"y", 10});
        EXPECT_EQ(LitCellule(u"T", 1, 1), u"z\t1");
        EXPECT_EQ(nLitCellule(u"T", 1, 2), 2);

        SelectionneLigneTable(u"T", 1);
        // The minus sign sorts downwards, and B is compared as numbers: 10 goes before 2, so the
        // row with 2 moves from 1 to 2. Compared as texts, 2 would come first.
        TrieTable(u"-T.B");
        EXPECT_EQ(nChercheLigneTable(u"T.B", 2), 2);
        // kAucuneLigne stands for the selected row. The selection has followed its row through the
        // sort, so the one with the tab goes and y stays.
        SupprimeLigneTable(u"T", kAucuneLigne);
        EXPECT_THAT(Column(u"T.A"), ElementsAre(u"y"));
    });
}

TEST_F(AccessorTest, TreeNumbersItsRowsAsTheyShow) {
    InWindow(
        "tree T Name",
        [] {
            const int root = nAjouteLigneArbre(u"T", kRacineArbre, {u"root"});
            nAjouteLigneArbre(u"T", nAjouteLigneArbre(u"T", root, {u"b"}), {u"name"});
            nAjouteLigneArbre(u"T", root, {u"name"});
            // Becomes the first child and pushes the later rows down by one: root is 1, a is 2, b
            // is 3, the name under b is 4 and the name under root is 5. Row numbers kept from
            // before an insertion may therefore be out of date; root still holds because nothing
            // came above it.
            nInsereLigneArbre(u"T", root, 1, {u"a"});
            EXPECT_THAT(Column(u"Name"), ElementsAre(u"root", u"a", u"b", u"name", u"name"));

            // The next sibling of b is row 5, past b's own child in row 4. That child has no
            // sibling.
            EXPECT_EQ(nFrereSuivantArbre(u"T", 3), 5);
            EXPECT_EQ(nFrereSuivantArbre(u"T", 4), kAucuneLigne);
            EXPECT_EQ(nPremierFilsArbre(u"T", 2), kAucuneLigne);
            EXPECT_EQ(nLigneParentArbre(u"T", 5), root);
            // Row 4 has the same text but is a child of b; only direct children of root count.
            EXPECT_EQ(nChercheFilsArbre(u"T.Name", u"name", root), 5);
            // Opens root alone, so the script sees b in row 3 and not its child in row 4. Removing
            // row 3 takes that child along, which leaves 3 of the 5 rows.
            DerouleLigneArbre(u"T", root);
        },
        "expect T[3] is visible\nexpect T[4] is hidden\nremove T 3\nexpect T count 3");
}

TEST_F(AccessorTest, TheRuntimeCopiesAFileOrEveryFileOfAFolderIntoAFolder) {
    const TempFolder folder({{u"a/x.txt", "x"}, {u"a/y.txt", "y"}, {u"a/sub/z.txt", "z"}, {u"b/old", ""}});
    // The target is an existing folder, so the file keeps its name inside it. In the next copy the
    // target does not exist yet and becomes the new file's name.
    nAppelleHote8_183(folder.Path(u"a/x.txt"), folder.Path(u"b"));
    EXPECT_EQ(folder.Read(u"b/x.txt"), "x");
    nAppelleHote8_183(folder.Path(u"a/y.txt"), folder.Path(u"b/renamed.txt"));
    EXPECT_EQ(folder.Read(u"b/renamed.txt"), "y");

    ASSERT_TRUE(bCreeRepertoire(vxjava::stLieu::HorsProjet(folder.Path(u"c"))));
    // The pattern takes the files directly in the folder; sub and its content stay behind.
    nAppelleHote8_183(folder.Path(u"a") + u"\\*", folder.Path(u"c"));
    EXPECT_EQ(folder.Read(u"c/x.txt"), "x");
    EXPECT_EQ(folder.Read(u"c/y.txt"), "y");
    EXPECT_FALSE(folder.Has(u"c/sub"));
    // A pattern copies into a folder only.
    nAppelleHote8_183(folder.Path(u"a") + u"\\*", folder.Path(u"d"));
    EXPECT_FALSE(folder.Has(u"d"));
}

using QuestionTest = WindowTest;

TEST_F(QuestionTest, SplitsItsMessageAndDoublesQuotes) {
    std::vector<std::string> arguments;
    runtime().DefineProcedure("QJQuestion3Btn", [&](const devhost::runtime::Values& values) {
        for (const auto& value : values) arguments.push_back(value.Text());
        return 3;
    });
    // The message is cut at its line breaks: the title, empty here, one caption per button, then
    // all the rest as the question, with its own line breaks kept. The procedure receives the
    // number, the question and the captions, and a quote in a caption arrives doubled.
    EXPECT_EQ(nDialogue(3, 16, u"\r\nSay \"a\"\r\nb\r\nc\r\nfirst\r\nsecond"), 3);
    EXPECT_THAT(arguments, ElementsAre("16", "first\r\nsecond", "Say \"\"a\"\"", "b", "c"));
    EXPECT_EQ(runtime().desktop().message_title, "Ostrane");
    EXPECT_EQ(nDialogueSimple(6, u"never shown"), 1);

    // The fifth caption is left empty. Answers count from 1, so choosing d gives 4.
    const CTStringView captions[] = {u"a", u"b", u"c", u"d", u""};
    runtime().DefineProcedure("QJQuestion5Btn", nullptr);
    Play("answer d", [&] { EXPECT_EQ(nQuestion(u"Title", u"Which?", captions, 0), 4); });
}

TEST_F(QuestionTest, TwoButtonsFallBackAndAFailureIsARefusal) {
    // Taking this procedure away makes the question go to the second name, whose 1 stands for the
    // first button.
    runtime().DefineProcedure("QJQuestion2Btn", nullptr);
    runtime().DefineProcedure("VX180Outil.CollDialogue.Question2Btn", [](const auto&) { return 1; });
    EXPECT_EQ(nQuestionNomSociete(), kNouveauFichierSignature);

    runtime().DefineProcedure("VX180Outil.CollDialogue.Question2Btn", nullptr);
    // With both procedures gone, nobody can be asked. This question then falls back to the old
    // signature, while the plain dialog reports that there was no answer.
    EXPECT_EQ(nQuestionNomSociete(), kAncienFichierSignature);
    EXPECT_EQ(nDialogueSimple(2, u"Title\r\nYes\r\nNo\r\nWell?"), kQuestionSansReponse);
}

TEST_F(QuestionTest, UnattendedTheRobotOrTheFirstButtonAnswers) {
    dialogs().automatic = true;
    Play("", [] { EXPECT_EQ(nQuestionNomSociete(), kNouveauFichierSignature); });

    // Switched off so that the 2 can come only from the robot; the automatic answer was the first
    // button.
    dialogs().automatic = false;
    TestRobot robot(ide_);
    robot.answer = 2;
    Play("", [] { EXPECT_EQ(nDialogueSimple(2, u"Title\r\nYes\r\nNo\r\nWell?"), 2); });
    // The robot is given the question alone, without the title and the captions.
    EXPECT_THAT(robot.questions, ElementsAre(u"Well?"));
}

TEST(StepGauge, ReportsAnEarlyEndOnce) {
    TestIde ide({}, {.verbose = true});
    // Each pass makes one step. With one announced, the gauge is complete and closes silently;
    // with two, one is still due and the log says so. Ferme is followed by the end of the gauge's
    // life in the same pass, and the line still appears once.
    for (const int announced : {1, 2}) {
        CJaugeEtapes gauge(announced, u"Build");
        gauge.AfficheConversionFichiers();
        gauge.Avance();
        gauge.Ferme();
    }
    const std::string one_step = "Build\n  Conversion des fichiers compilés\n";
    EXPECT_EQ(ide.log(), one_step + one_step + "  (stopped)\n");
}

}  // namespace
}  // namespace vxjava
