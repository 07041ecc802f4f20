/*
 * Plays scripts against small dialogs and wizards and checks how they close, which events reach
 * them and what they leave behind. The fixture describes the windows first; the dialog's hooks
 * then record names, counts and pages in public fields, which the tests read after Play returns.
 * Setting dialogs().automatic makes a window run unattended, and a TestRobot takes the place of
 * the script with steps that have to be queued before the window opens. The last test needs no
 * window, as it compares the shapes of the wizard's outline.
 */
#include "hostapi/windows/controls.h"
#include "hostapi/windows/windows.h"
#include "tests/harness/printers.h"
#include "tests/harness/test_robot.h"
#include "tests/harness/window_test.h"
#include "ui/framework/wizard.h"
#include "ui/framework/wizard_outline.h"

namespace vxjava {
namespace {

using enum EResultatDialogue;
using testing::ElementsAre;

// Accepts any name but an empty one; "Nested" opens another of its kind.
class NameDialog : public CVXDialogPilot {
public:
    explicit NameDialog(CTStringView window = u"Name") : CVXDialogPilot(window, {}) {
        // Nested blocks inside its handler until the inner dialog closes, and expects it to be
        // cancelled. Language records the host language at the moment of the event, while the
        // window is open.
        AjouteEvenements({
            {u"Nested", [] { EXPECT_EQ(NameDialog().LanceAssistantFenetre(), Annule); }},
            {u"Language", [this] { language = nLangueHote(); }},
        });
    }
    using CVXDialog::AjouteEvenements;

    CTString name;
    int language = 0;
    int confirmations = 0;

private:
    // The count goes up before the name is checked, so refused confirmations are counted too.
    // Without the call to the base class the dialog stays open.
    void OnOK() override {
        ++confirmations;
        name = LitValeurElement(u"SAI_Nom");
        if (!name.empty()) CVXDialogPilot::OnOK();
    }
};

class DialogTest : public WindowTest {
protected:
    // The page number 4 is there for the help topics. Filled starts with a name, so its first
    // confirmation succeeds.
    DialogTest() {
        Describe(u"Name", "window page=4\nfield SAI_Nom");
        Describe(u"Filled", "field SAI_Nom value=Ada");
    }
};

TEST_F(DialogTest, DispatchesNamesWithoutCaseAndIgnoresUnknownOnes) {
    NameDialog dialog;
    // The lower-case ret arrives with an empty name and is refused; Ret comes after Ada and closes
    // the dialog. That makes two confirmations.
    EXPECT_EQ(Play(dialog, R"(
        send Unknown
        send ret
        set SAI_Nom Ada
        send Ret)"),
              Valide);
    EXPECT_EQ(dialog.confirmations, 2);
    EXPECT_EQ(dialog.name, u"Ada");
}

TEST_F(DialogTest, DerivedHandlerHidesTheBaseOne) {
    NameDialog dialog(u"Filled");
    // The new handler does nothing, so RET no longer reaches OnOK and the dialog remains open for
    // ESC, although its name is filled.
    dialog.AjouteEvenements({{u"RET", [] {}}});
    EXPECT_EQ(Play(dialog, "send RET\nsend ESC"), Annule);
}

TEST_F(DialogTest, KeepsItsEventsAndControlsAfterANestedDialog) {
    NameDialog dialog;
    // The first expect and the ESC belong to the inner dialog, whose field starts empty. The RET
    // is then handled by the outer one, which must still have its own text.
    EXPECT_EQ(Play(dialog, R"(
        set SAI_Nom outer
        send Nested
        expect SAI_Nom ""
        send ESC
        send RET)"),
              Valide);
    EXPECT_EQ(dialog.name, u"outer");
}

TEST_F(DialogTest, BuildsHelpTopics) {
    NameDialog dialog;
    Play(dialog, "send HLP\nsend AID\nsend HLPPlan\nsend HLPChamp SAI_Nom\nsend ESC");
    // The page is added to the topic only when the plan is asked for, and the field's name only
    // for help on a field.
    EXPECT_THAT(dialogs().script().messages(),
                ElementsAre("Help: Ostrane_VXJAVA_Name_", "Help: Ostrane_VXJAVA_Name_", "Help: Ostrane_VXJAVA_Name_4",
                            "Help: Ostrane_VXJAVA_Name_SAI_Nom"));
}

TEST_F(DialogTest, RestoresTheLanguageEvenWhenTheWindowDoesNotOpen) {
    constexpr int kFrench = 5;
    runtime().desktop().language = 7;
    NameDialog dialog;
    // The desktop starts at 7, is French (5) while the window is open, and must be back at 7
    // afterwards.
    Play(dialog, "send Language\nsend ESC");
    EXPECT_EQ(dialog.language, kFrench);
    EXPECT_EQ(runtime().desktop().language, 7);

    // No window of this name is described, so opening fails, and the language must be put back on
    // that path as well.
    EXPECT_EQ(NameDialog(u"Missing").LanceAssistantFenetre(), Aucun);
    EXPECT_EQ(runtime().desktop().language, 7);
}

TEST_F(DialogTest, UnattendedItConfirmsOnceAndCancelsWhenThatIsRefused) {
    dialogs().automatic = true;
    NameDialog accepting(u"Filled");
    NameDialog refusing;
    // An unattended dialog gets one attempt. The empty name of the second is refused once and the
    // dialog cancels, instead of confirming again without end.
    EXPECT_EQ(Play(accepting, ""), Valide);
    EXPECT_EQ(Play(refusing, ""), Annule);
    EXPECT_EQ(accepting.confirmations, 1);
    EXPECT_EQ(refusing.confirmations, 1);
}

TEST_F(DialogTest, RobotStepsDriveItAndAPendingErrorIsTraced) {
    TestRobot robot(ide_);
    robot.Write(u"SAI_Nom", u"Ada");
    robot.steps.push_back([](IPiloteEditeur& driver) {
        EXPECT_EQ(driver.LitValeur(u"SAI_Nom"), u"Ada");
        EXPECT_EQ(driver.LitValeur(u"SAI_Non"), std::nullopt);
        return CTString();
    });
    // Opened without Play, because the queued steps drive the dialog. The misspelt SAI_Non reads
    // as nullopt and leaves an error pending; it is traced as a detail, does not stop the dialog
    // from being confirmed, and is cleared by the end.
    EXPECT_EQ(NameDialog().LanceAssistantFenetre(), Valide);
    EXPECT_THAT(robot.trace[ECanalPilote::Autre],
                ElementsAre(u"< (CVXDialogPilot) Ouvre 'Name'", u"> (CVXDialogPilot) Ferme 'Name'"));
    EXPECT_THAT(robot.trace[ECanalPilote::Detail],
                ElementsAre(u"Erreur Zelkan : window \"Name\" has no element \"SAI_Non\""));
    EXPECT_EQ(robot.driver().nCodeErreur(), 0u);
}

// Pages 1, 3 and 5, the last.
class OddWizard : public CVXAssist {
public:
    explicit OddWizard(CTStringView window = u"Assistant") : CVXAssist(window, {}) { FixeDernierPlan(5); }

    // Looked up with at(), which throws for a page without an entry, so a wizard that strays to
    // page 2 or 4 fails loudly.
    std::map<int, int> next = {{1, 3}, {3, 5}, {5, kFinAssistant}};
    // There is no page 0, so by default no page is refused, here or in closed_page.
    int invalid_page = 0;
    int closed_page = 0;
    std::function<bool()> finish = [] { return true; };
    std::vector<int> validated;

    using CVXAssist::AffichePlan;
    using CVXAssist::kFinAssistant;
    using CVXAssist::kResteSurLePlan;

private:
    int nPlanSuivant(int page) override { return next.at(page); }
    bool bEntrePlan(int page, bool) override { return page != closed_page; }
    // The comma records the page before comparing it, so a refused page also appears in validated.
    bool bValidePlan(int page) override { return validated.push_back(page), page != invalid_page; }
    bool bTermine() override { return finish(); }
};

using WizardTest = WindowTest;

TEST_F(WizardTest, KeepsHistoryAndButtonsInStep) {
    OddWizard wizard;
    EXPECT_EQ(Play(wizard, R"(
        expect PRECEDENT is greyed
        expect TERMINER is greyed
        send PRE
        expect page 1
        click SUIVANT
        click SUIVANT
        expect page 5
        expect SUIVANT is hidden
        expect SUIVANT is greyed
        click PRECEDENT
        expect page 3
        click PRECEDENT
        expect page 1
        click SUIVANT
        click SUIVANT
        click TERMINER)"),
              Valide);
    // Going back validates nothing: 1 and 3 are passed twice on the way forward, and 5 once by
    // TERMINER.
    EXPECT_THAT(wizard.validated, ElementsAre(1, 3, 1, 3, 5));
}

TEST_F(WizardTest, CombinedButtonReplacesFinishOnTheLastPage) {
    Describe(u"Combined", "button PRECEDENT\nbutton SUIVANT sends=SUI\nbutton TERMINER\nbutton SUITERMINER sends=RET");
    OddWizard wizard(u"Combined");
    EXPECT_EQ(Play(wizard, R"(
        expect SUITERMINER is hidden
        expect TERMINER is visible
        click SUIVANT
        click SUIVANT
        expect TERMINER is hidden
        click SUITERMINER)"),
              Valide);
}

TEST_F(WizardTest, StaysWhenAPageOrTheEndIsRefused) {
    // Four ways to be held on page 3: its validation fails, page 5 refuses entry, the next page is
    // the same one, or the wizard tries to end and finish says no.
    const std::function<void(OddWizard&)> refusals[] = {
        [](OddWizard& wizard) { wizard.invalid_page = 3; },
        [](OddWizard& wizard) { wizard.closed_page = 5; },
        [](OddWizard& wizard) { wizard.next[3] = OddWizard::kResteSurLePlan; },
        [](OddWizard& wizard) { wizard.next[3] = OddWizard::kFinAssistant, wizard.finish = [] { return false; }; },
    };
    for (const auto& refuse : refusals) {
        OddWizard wizard;
        refuse(wizard);
        // The second SUI is the refused one. A single PRE then leads to page 1, which shows that
        // the failed move was not added to the history.
        EXPECT_EQ(Play(wizard, "send SUI\nsend SUI\nexpect page 3\nsend PRE\nexpect page 1\nsend ESC"), Annule);
    }
}

TEST_F(WizardTest, UnattendedItWalksToTheEndButNeverInCircles) {
    dialogs().automatic = true;
    OddWizard walking;
    EXPECT_EQ(Play(walking, ""), Valide);
    EXPECT_THAT(walking.validated, ElementsAre(1, 3, 5));

    OddWizard circling;
    // Going back to page 1 from the end would repeat 1, 3, 5 forever, so the unattended run has to
    // give up and cancel.
    circling.finish = [&] { return circling.AffichePlan(1), false; };
    EXPECT_EQ(Play(circling, ""), Annule);
}

TEST_F(WizardTest, UnderTheRobotARefusalCancels) {
    TestRobot robot(ide_);
    // The first step leads to page 3 and the second is refused there, which cancels the wizard.
    // The third is left in the queue.
    for (int step = 0; step < 3; ++step) robot.Send(u"SUI");
    OddWizard wizard;
    wizard.invalid_page = 3;
    EXPECT_EQ(Play(wizard, ""), Annule);
    EXPECT_EQ(robot.steps.size(), 1u);
}

TEST(WizardOutline, HasItsTabAlongTheLowerEdgeAndScales) {
    const auto rectangle = stFormeContour::EForme::AjouteRectangle;
    const auto outline = ContourAssistant(kTailleAssistant);
    ASSERT_EQ(outline.size(), 6u);
    EXPECT_EQ(outline[0], (stFormeContour{rectangle, 0, 0, 583, 395, {16, 16}}));
    EXPECT_EQ(outline[1], (stFormeContour{rectangle, 145, 359, 557, 409, {16, 16}}));
    EXPECT_EQ(outline[5], (stFormeContour{stFormeContour::EForme::RetireEllipse, 556, 394, 571, 409}));
    // Twice the width doubles the horizontal values only: 145 becomes 290, 557 becomes 1114 and
    // the corner 16 becomes 32, while 359 and 409 stay. An empty size gives no shapes at all.
    EXPECT_EQ(ContourAssistant({1166, 409})[1], (stFormeContour{rectangle, 290, 359, 1114, 409, {32, 16}}));
    EXPECT_TRUE(ContourAssistant({}).empty());
}

}  // namespace
}  // namespace vxjava
