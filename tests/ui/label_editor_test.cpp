/*
 * Edits a text held in several languages through its table window and compares the stored texts
 * afterwards. Set fills text_, Open runs a new window over it and Texts reads it back, so a later
 * Open in the same test starts from what the previous one stored. In the table a caption row
 * precedes the rows of its language, and the row numbers in the scripts follow from the number of
 * lines in the texts. The translation tool and the desktop are shared state that tests prepare
 * before opening the window.
 */
#include "ui/languages/label_editor.h"

#include "tests/harness/printers.h"
#include "tests/harness/window_test.h"

namespace vxjava {
namespace {

using enum EResultatDialogue;
using testing::ElementsAre;

constexpr std::uint32_t kRussian = 16;

class LabelEditorTest : public WindowTest {
protected:
    // The languages are deliberately not in the project's order.
    LabelEditorTest() : WindowTest({{u"project.json", R"({"name": "Essai", "languages": [16, 2, 1]})"}}) {
        Set(u"Bonjour", u"Hello", u"");
    }

    void Set(CTStringView french, CTStringView english, CTStringView russian) {
        text_.AffecteTexteLangue(kLangueFrancais, french);
        text_.AffecteTexteLangue(kLangueAnglais, english);
        text_.AffecteTexteLangue(kRussian, russian);
    }

    // Follows the order of the entries in text_, which for Set is French, English, Russian.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const CTStringML& entry : text_.tabEntrees()) texts.push_back(sVersUtf8(entry.sTexte));
        return texts;
    }

    EResultatDialogue Open(std::string_view script, std::source_location caller = std::source_location::current()) {
        CFenLibMultilangue window(text_, {});
        return Play(window, script, caller);
    }

    devhost::runtime::TranslationTool& tool() { return *dialogs().pGetOutilTraduction(); }
    devhost::runtime::Desktop& desktop() { return runtime().desktop(); }

    CTStringPL text_;
};

TEST_F(LabelEditorTest, GivesEachLineARowAndWritesBackOnlyAtOk) {
    Set(u"Un\r\n\r\nTrois", u"One\vTwo", u"");
    // Row 2 is the first line of the French text. Cancelling must lose the change, and the final
    // check still finds Un there.
    EXPECT_EQ(Open("set COLCHAINE[2] Perdu\nclick ANNULER"), Annule);
    EXPECT_EQ(Open("expect COLCHAINE[1] \"\\eCGV(\036\\eX175\\eB1[5]   Français (5)\036)\""
                   R"(
        expect CHMP_TableMultiLangue count 8
        expect CHMP_TableMultiLangue 2
        expect COLMARQUES[4] "  "
        expect COLMARQUES[5] ""
        expect COLCHAINE[6] "One\r\nTwo"
        expect CHMP_TableMultiLangue[8]:121 204
        set COLCHAINE[3] "{\\rtf1 \\b Deux}"
        set COLCHAINE[8] "Раз\r\nДва"
        click OK)"),
              Valide);
    // Three French lines, one English and one Russian, each language under a caption, make the 8
    // rows. A \v does not split a row: it shows as a line break inside it, and a break typed into
    // row 8 is stored as \v. The RTF put into row 3 is reduced to Deux because the French text is
    // plain.
    EXPECT_THAT(Texts(), ElementsAre("Un\r\nDeux\r\nTrois", "One\vTwo", "Раз\vДва"));
    EXPECT_EQ(text_.nLangueCourante(), kLangueFrancais);
}

TEST_F(LabelEditorTest, EachTextIsRichOrPlainByItself) {
    constexpr CTStringView kRich = u"{\\rtf1 \\b A}\r\n{\\rtf1 B}", kPlain = u"a\r\nb";
    // Both orders are tried, so that neither language can lend its format to the other. The rows
    // are 3 + 3 + 2 = 8, the empty Russian text still having one.
    for (const auto& [first, second] : {std::pair{kRich, kPlain}, {kPlain, kRich}}) {
        Set(first, second, u"");
        Open("expect CHMP_TableMultiLangue count 8\nclick OK");
        EXPECT_THAT(Texts(), ElementsAre(sVersUtf8(first), sVersUtf8(second), ""));
    }
}

TEST_F(LabelEditorTest, TableWithoutMarksHoldsWholeTextsInTallRows) {
    // Without the column of marks a language takes one row for its whole text, so row 4 is the
    // English text and its line break is stored as \r\n, not \v.
    Describe(u"FenLibMultilangue", R"(window height=210
button OK sends=RET
table CHMP_TableMultiLangue COLCHAINE 39=1)");
    Set(u"Un\r\nDeux", u"One", u"");
    Open(R"(
        expect COLCHAINE[2] "Un\r\nDeux"
        expect CHMP_TableMultiLangue[5]:10 20
        expect CHMP_TableMultiLangue[6]:10 80
        set COLCHAINE[4] "One\r\nTwo"
        click OK)");
    EXPECT_THAT(Texts(), ElementsAre("Un\r\nDeux", "One\r\nTwo", ""));

    // A lone language leaves more room: its text row is 180 high, against 80 for row 6 above, in
    // the same window height of 210.
    text_ = CTStringPL::Uniforme({kLangueAnglais}, u"Alone");
    Open("expect CHMP_TableMultiLangue[2]:10 180\nclick OK");
}

TEST_F(LabelEditorTest, InputLanguageFollowsTheRowUnlessTheIdeSaysOtherwise) {
    std::vector<int> languages;
    // Called for each message, and these scripts cause one only with HLP, so languages receives
    // the input language at those moments.
    dialogs().script().echo = [&](const std::string&) { languages.push_back(desktop().input_language); };
    desktop().input_language = 7;

    // Each request for help is a chance to look at the language.
    constexpr std::string_view kScript = R"(
        set COLCHAINE[6] x
        send HLP
        set COLCHAINE[4] y
        send HLP
        send ESC)";
    Open(kScript);
    EXPECT_EQ(desktop().input_language, 7);
    Open("set COLCHAINE[6] x\nsend RET");
    EXPECT_EQ(desktop().input_language, 7);
    ide_.ide().Environnement().EcritParametreTexte(u"ChangeClavier", u"0");
    Open(kScript);
    // Rows 6 and 4 switch the input to 16 and 3. With ChangeClavier at 0 it stays at 7 for both.
    EXPECT_THAT(languages, ElementsAre(16, 3, 7, 7));
}

TEST_F(LabelEditorTest, TranslationWithMoreLinesLeavesTheNextLanguageAlone) {
    Open(R"(
        click BTN_Traduire
        expect message "Aucun outil de traduction"
        click OK)");

    tool().available = true;
    // The tool is given Salut, which is in the table but not yet stored. Its two-line answer adds
    // an English row and pushes the Russian text from row 6 to row 7, where it must survive. The
    // empty answer then changes nothing.
    Open(R"(
        set COLCHAINE[2] Salut
        set COLCHAINE[6] Привет
        click BTN_Traduire
        expect message "from FR to GB: Salut"
        answer "Hi\r\nthere"
        click BTN_Traduire
        answer ""
        click OK)");
    EXPECT_THAT(Texts(), ElementsAre("Salut", "Hi\r\nthere", "Привет"));

    tool().target = 3;  // not one of the text's languages, so the tool is not asked
    Open("click BTN_Traduire\nclick OK");
}

TEST_F(LabelEditorTest, TranslatesAllLanguagesAtOnceOrNone) {
    tool().available = tool().all_at_once = true;
    // A bare answer gives up, which discards Lost as well; an empty text only skips its language,
    // so Hello stays while the Russian is filled in.
    Open(R"(
        click BTN_Traduire
        answer Lost
        answer
        click BTN_Traduire
        answer ""
        answer Привет
        click OK)");
    EXPECT_THAT(Texts(), ElementsAre("Bonjour", "Hello", "Привет"));
}

TEST_F(LabelEditorTest, IconOfACaptionOffersTheLanguagesThatHaveAText) {
    tool().available = true;
    Set(u"Un\r\nDeux", u"One", u"");
    for (const auto& [row, x] : {std::pair{3, 490}, {4, 463}, {-1, 490}}) {  // a text, beside the icon, no row
        desktop().row_under_mouse = row;
        desktop().mouse_x = x;
        Open("click CHMP_TableMultiLangue\nclick OK");
    }

    // Row 6 is the Russian caption, after 3 French and 2 English rows, and its icon is hit from
    // 464 on, 463 being just beside it above. The menu offers French and English, as Russian has
    // no text to translate from. Dismissing the tool after choosing 1 ends in a failure message,
    // after which 2 still works.
    desktop().row_under_mouse = 6;
    desktop().mouse_x = 464;
    Open(R"(
        expect COLCHAINE[6] contains "\eB5[1]"
        click CHMP_TableMultiLangue
        expect message ":\n* Français \t\t-> Russe\n  Anglais \t\t-> Russe"
        answer
        click CHMP_TableMultiLangue
        answer 1
        answer
        expect message "traduction en langue Russe"
        click CHMP_TableMultiLangue
        answer 2
        expect message "from GB to RU: One"
        answer Раз
        click OK)");
    EXPECT_THAT(Texts(), ElementsAre("Un\r\nDeux", "One", "Раз"));
}

}  // namespace
}  // namespace vxjava
