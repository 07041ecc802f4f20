/*
 * Runs windows described in a few lines of text under a script that plays the user, and checks
 * what the script reports. Describe registers a window, the script is loaded with SplitLines or
 * handed to Play, and LanceAssistantFenetre then runs the dialog while script lines click, set and
 * expect. Handlers added to the dialog are the code under the window, and they call the same
 * element functions as a real one. The script belongs to the fixture's dialogs(), so each Load
 * must come before the window that is to use it.
 */
#include "hostapi/windows/controls.h"
#include "hostapi/windows/lists.h"
#include "hostapi/windows/windows.h"
#include "tests/harness/printers.h"
#include "tests/harness/window_test.h"

namespace vxjava {
namespace {

using devhost::runtime::SplitLines;
using testing::HasSubstr;

// The using-declaration makes AjouteEvenements public here, so a test can attach handlers from
// outside without a class for each window.
class AnyDialog : public CVXDialog {
public:
    explicit AnyDialog(CTStringView window) : CVXDialog(window, {}) {}
    using CVXDialog::AjouteEvenements;
};

using ScriptTest = WindowTest;

TEST_F(ScriptTest, FaultNamesItsLineAndCancelsTheWindow) {
    // Each element stands for one reason to refuse a command: greyed, hidden through the group
    // that holds it, or placed on another page than the one shown.
    Describe(u"Form", R"(
window page=1
field Name value=Ada
button Off greyed
group Box hidden
field Boxed in=Box
button Typo sends=Typo
page 2
field Later
)");
    // A script line and the fault it must leave. "click Typo" differs from the others: the click
    // works, and it is the handler that asks for a missing element, yet the fault is still put on
    // the script's line.
    const std::pair<const char*, const char*> cases[] = {
        {"set Nom x", R"(window "Form" has no element "Nom")"},
        {"click Typo", R"(window "Form" has no element "Naem")"},
        {"click Off", R"("Off" is not active)"},
        {"set Boxed x", R"("Boxed" is hidden)"},
        {"set Later x", R"("Later" is on page 2, not on page 1)"},
        {"expect Name Bob", R"(expected Name Bob, found "Ada")"},
        {"expect Name is hidden", "expected Name is hidden"},
        {"expect message Hello", R"(no new message holds "Hello")"},
        {"add Name x", R"("Name" is not a table)"},
        {"set Name", R"("set" lacks an argument)"},
        {"answer yes", "no question is being asked"},
        {"jump", R"(unknown command "jump")"},
    };
    for (const auto& [line, fault] : cases) {
        AnyDialog dialog(u"Form");
        dialog.AjouteEvenements({{u"Typo", [] { LitValeurElement(u"Naem"); }}});
        dialogs().script().Load(SplitLines(std::string("# first\n") + line + "\nsend RET", "s"));
        EXPECT_EQ(dialog.LanceAssistantFenetre(), EResultatDialogue::Annule) << line;
        EXPECT_EQ(dialogs().script().fault(), std::string("s:2: ") + fault);
    }
}

TEST_F(ScriptTest, RunningOutCancelsAndSaysSoButLeftOverLinesAreAFault) {
    auto& script = dialogs().script();
    script.Load({});
    EXPECT_EQ(AnyDialog(u"Boutons").LanceAssistantFenetre(), EResultatDialogue::Annule);
    // With no line left to answer it, a question counts as refused.
    EXPECT_FALSE(dialogs().bDemandeOuiNon(EIcone::Question, u"Sure?"));
    EXPECT_THAT(ide_.log(), HasSubstr(R"(The script has ended: window "Boutons" is closed with Escape.)"));
    EXPECT_EQ(script.fault(), "");

    // The first click closes the window with Valide, so the second finds none to act on. Finish is
    // what reports such a rest.
    script.Load(SplitLines("click OK\nclick OK", "s"));
    EXPECT_EQ(AnyDialog(u"Boutons").LanceAssistantFenetre(), EResultatDialogue::Valide);
    script.Finish();
    EXPECT_EQ(script.fault(), R"(s:2: no window is left for "click")");
}

TEST_F(ScriptTest, ProceduresFillTablesAndTrees) {
    Describe(u"Lists", R"(
tree Tree Label Level
procedure Root label
    add Tree $label
procedure Leaf path label level
    add-under Tree $path $label $level
procedure Raise label
    update Level 9 Label $label
)");
    AnyDialog dialog(u"Lists");
    // The tree ends up as a, b, c, z. Adding c below a and b, with a tab between the levels of the
    // path, returns its row, 3, and pushes z to 4, so rows count from 1. Raise finds its row by
    // the label b, which Leaf must have added before.
    dialog.AjouteEvenements({{u"Fill", [] {
                                  ExecuteProcedure(u"Root", {u"a"});
                                  ExecuteProcedure(u"Lists.Root", {u"z"});
                                  ExecuteProcedure(u"Leaf", {u"a", u"b", 1});
                                  EXPECT_EQ(ExecuteProcedure(u"Leaf", {u"a\tb", u"c", 2}).nEntier(), 3);
                                  ExecuteProcedure(u"Raise", {u"b"});
                              }}});
    Play(dialog, R"(
        send Fill
        expect Tree.Label[4] z
        select Tree b
        expect Level 9
        send ESC)");
}

TEST_F(ScriptTest, PopupTalksToItsOwnerAndHandsItsComboAnEntry) {
    Describe(u"Owner", "combo Colour red popup=Drop sends=Changed");
    Describe(u"Drop", "opener Field\nbutton Pick sends=Picked\nprocess Drop 0\n    send Opened");
    CTStringArray events;
    AnyDialog dialog(u"Owner");
    // All three handlers belong to Owner, though Opened and Picked are sent by the popup. Field,
    // the popup's opener element, names the combo it was opened from.
    dialog.AjouteEvenements({
        {u"Opened", [&] { events.push_back(LitNomElement(u"Field")); }},
        {u"Picked",
         [] {
             // The entry has to be handed over while Drop is still open. The combo then shows the
             // caption blue but reads as the value 7.
             EcritPropriete(u"Drop", EProprieteElement::ValeurRenvoyee, sEntreeAvecValeur(u"blue", u"7"));
             FermeFenetre(u"Drop");
         }},
        {u"Changed", [&] { events.push_back(LitValeurElement(u"Colour")); }},
    });
    Play(dialog, "open Colour\nexpect window Drop\nclick Pick\nexpect Colour:caption blue\nsend ESC");
    EXPECT_THAT(events, testing::ElementsAre(u"Colour", u"7"));
}

}  // namespace
}  // namespace vxjava
