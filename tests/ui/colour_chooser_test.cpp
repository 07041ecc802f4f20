// The gradient window, and what a chooser offers beyond the needs of the splash screen.
#include "tests/harness/printers.h"
#include "tests/harness/window_test.h"
#include "ui/colours/chooser.h"
#include "ui/colours/combo_manager.h"
#include "ui/colours/gradient_window.h"
#include "ui/colours/popup.h"

namespace vxjava {
namespace {

using enum EResultatDialogue;

using GradientWindowTest = WindowTest;

// Colours keep red in the low byte while the script writes RRGGBB, so the answer 102030 is stored
// as 0x302010. Cancelling the colour of IMG_Image4 leaves its 0xFF0000 and redraws nothing;
// SAI_DistanceCoul1A3 then moves that second step to 80.
TEST_F(GradientWindowTest, StartsFromTheFirstModelAndTakesAnother) {
    CListeCouleurs list(kOptionsCouleurFond);
    list.Construit(0, {});
    // Without a gradient to edit, the window starts from the list, so Construit has to run first.
    CFFondDegrade window(&list, std::nullopt, {});
    EXPECT_EQ(Play(window, R"(
        expect ZR_Degrade count 20
        expect ZR_Degrade 1
        expect gnModeXCouleurs 2
        select ZR_Degrade Pride
        click IMG_Image4
        expect message "colour: 0000FF"
        answer
        expect gbApercuRedessine 0
        click IMG_Image3
        answer 102030
        expect gbApercuRedessine 1
        set SAI_DistanceCoul1A3 80
        click OK)"),
              Valide);
    EXPECT_EQ(window.GetDegrade(), (UstDEGRADE{4, 0x0000FF, 0xFF00FF, 0, {{{0x302010, 33}, {0xFF0000, 80}}}}));
}

// One window object is played three times: the angle 10 typed before ANNULER must not survive into
// the next run, which returns 45. Going from four colours to two leaves neither step in use, so
// both come back as kCouleurIndefinie at -1.
TEST_F(GradientWindowTest, DropsTheColoursThatAreNoLongerUsed) {
    const UstDEGRADE gradient{4, 1, 2, 45, {{{3, 10}, {4, 20}}}};
    CFFondDegrade window(nullptr, gradient, {});
    EXPECT_EQ(Play(window, "set SAI_ANGLE 10\nclick ANNULER"), Annule);
    Play(window, "click OK");
    EXPECT_EQ(window.GetDegrade(), gradient);
    Play(window, "select POT_Potentiomètre1 2\nclick OK");
    EXPECT_EQ(window.GetDegrade(), (UstDEGRADE{2, 1, 2, 45, {{{kCouleurIndefinie, -1}, {kCouleurIndefinie, -1}}}}));
}

struct Palette : IPaletteCouleurs {
    // Each colour repeats its identifier in all three bytes, 21 being 0x15 and so 0x151515, which
    // lets a test tell from a colour which item supplied it.
    std::vector<stElement> items{{10, 0x0A0A0A, u"Titre (gras)"}, {21, 0x151515, u"Page"}, {16, 0x101010, u"Bord"}};
    std::vector<stElement> Elements() const override { return items; }
};

// The use count is the measure: 1 for the test itself, 2 once the item holds the palette, 3 with a
// copy of the item, and 2 again after LiberePalette. Setting the same palette again or assigning
// the item to itself must not change it.
TEST(ColourDescription, HoldsOneReferenceOnItsPalette) {
    const auto palette = std::make_shared<Palette>();
    const CDescriptionCouleur plain;
    EXPECT_TRUE(plain.bSansIdentifiant());
    EXPECT_EQ(plain.nGetCouleur(), kCouleurIndefinie);
    EXPECT_EQ(plain.sGetNomCouleur(), std::nullopt);
    EXPECT_EQ(plain.nGetMotPalette(), -1);

    CDescriptionCouleur item(palette);
    EXPECT_EQ(palette.use_count(), 2);
    EXPECT_TRUE(item.bSansIdentifiant());
    EXPECT_EQ(item.nGetCouleur(), kCouleurIndefinie);
    EXPECT_EQ(item.nGetMotPalette(), -1);
    item.SetPalette(palette);
    item.SetPalette(palette);
    EXPECT_EQ(palette.use_count(), 2);
    auto& same = item;
    item = same;
    EXPECT_EQ(palette.use_count(), 2);

    item.SetMotPalette(5);
    const CDescriptionCouleur copy = item;
    EXPECT_EQ(palette.use_count(), 3);
    EXPECT_EQ(copy.nGetMotPalette(), 5);
    item.LiberePalette();
    EXPECT_EQ(item.pGetPalette(), nullptr);
    EXPECT_EQ(palette.use_count(), 2);
    EXPECT_EQ(CDescriptionCouleur(nullptr).pGetPalette(), nullptr);
}

// The palette's colour wins when there is both a palette and a matching identifier. With an
// unknown 99, no identifier or no palette, the description falls back to its own 0x123456 and has
// no name.
TEST(ColourDescription, ReadsItsItemOfThePalette) {
    const auto palette = std::make_shared<Palette>();
    const struct {
        std::uint64_t identifier;
        bool with_palette;
        std::uint32_t colour;
        std::optional<CTString> name;
    } cases[] = {
        {21, true, 0x151515, u"Page"},
        {99, true, 0x123456, std::nullopt},
        {kSansIdentifiant, true, 0x123456, std::nullopt},
        {21, false, 0x123456, std::nullopt},
    };
    for (const auto& [identifier, with_palette, colour, name] : cases) {
        CDescriptionCouleur description(0x123456, identifier);
        if (with_palette) description.SetPalette(palette);
        EXPECT_EQ(description.nGetCouleur(), colour) << identifier;
        EXPECT_EQ(description.sGetNomCouleur(), name) << identifier;
    }
}

// A window with one chooser that offers everything.
struct Host : CVXDialogPilot {
    // The popup's two events are passed on to it through the host's window handle. OnlyColours
    // lets a script rebuild the list with fewer options while the window is open.
    explicit Host(std::function<void(COptionCouleurEx&)> prepare) : CVXDialogPilot(u"Host", {}), prepare(prepare) {
        chooser.SetPalette(palette);
        AjouteEvenements({
            {u"PopCoulInitDialog", [this] { TransmetAuPopup(pGetHwnd(), &CPopupCouleur::InitPopup); }},
            {u"PopCoulFerme", [this] { TransmetAuPopup(pGetHwnd(), &CPopupCouleur::FermePopup); }},
            {u"OnlyColours", [this] { chooser.Resynchronise(kCouleursStandard | kCouleursPalette); }},
        });
    }
    void OnInit() override {
        // The chooser is tied to its window before prepare runs, so a test makes its selection on
        // an initialised combo.
        chooser.Initialise(pGetHwnd());
        prepare(chooser);
    }
    void OnOK() override {
        identifier = chooser.nGetIdentifiant();
        CVXDialogPilot::OnOK();
    }

    std::function<void(COptionCouleurEx&)> prepare;
    std::shared_ptr<Palette> palette = std::make_shared<Palette>();
    COptionCouleurEx chooser{u"Combo", 0xFFF | kPaletteFond};
    std::uint64_t identifier = 0;
};

class ColourChooserTest : public WindowTest {
protected:
    ColourChooserTest() { Describe(u"Host", "button OK sends=RET\ncombo Combo popup=PopupChoixCouleurAvecDegrade"); }
};

TEST_F(ColourChooserTest, PopupShowsEachSortInItsPlace) {
    dialogs().Couleurs().project_colours = {{0x445566, u"Maison", 3}};
    Host host([](COptionCouleurEx& chooser) { chooser.SelectionneDescription(CDescriptionCouleur(0, 16)); });
    Play(host, R"(
        expect Combo:4 "#101010"
        open Combo
        expect ONG_Categorie 3
        expect ZR_CoulPaletteCadre 1
        expect ZR_CoulPaletteTexte[1] "Titre "
        expect ZR_CoulPaletteFond.ATT_Nuance[1] 2
        expect ZR_CoulASysteme count 13
        expect ZR_CoulAjouts count 2
        expect ZR_CoulAjoutsDouble count 16
        expect LIB_Ctx "Couleurs du projet"
        expect BTN_PlusProjet is visible
        tick INT_NonDefini
        expect Combo 3

        open Combo
        expect INT_NonDefini 1
        expect ONG_Categorie 2
        select ZR_CoulAjouts Maison
        click OK)");
    // A project colour carries its number with bit 32 set, so 3 becomes 0x1'0000'0003 and cannot
    // be mistaken for a palette identifier such as 10 or 21.
    EXPECT_EQ(host.identifier, 0x1'0000'0003u);
}

TEST_F(ColourChooserTest, SelectionOutlivesNewOptions) {
    // The lambda may capture host inside host's own initialiser because it is not called before
    // OnInit, when host is complete.
    Host host([&](COptionCouleurEx& chooser) {
        chooser.SelectionneDescription(CDescriptionCouleur(0, 21));
        // Changing the items after the selection leaves 21 selected with an outdated colour; the
        // rebuild must find the item again by its identifier and show 0x202020.
        host.palette->items = {{21, 0x202020, u"Page"}};
    });
    Play(host, R"(
        send OnlyColours
        expect Combo count 31
        expect Combo:4 "#202020"
        click OK)");
    EXPECT_EQ(host.identifier, 21u);

    // The new options leave gradients out, yet the caption must still name green, the first colour
    // of the selected gradient.
    Host other([](COptionCouleurEx& chooser) { chooser.SelectionneDegrade({2, 0x00FF00, 0, 0}); });
    Play(other, "send OnlyColours\nexpect Combo:caption contains Vert\nclick OK");
}

// The key is the window and the name, whatever its case: COMBO takes the place of Combo on kFirst,
// while kSecond keeps its own. Destroying a chooser ends its registration, and the lookup then
// gives null instead of going back to the replaced chooser, although that one is still alive.
TEST(ColourComboManager, FindsAChooserByWindowAndName) {
    CManagerComboCouleur& manager = CManagerComboCouleur::Instance();
    constexpr HFenetre kFirst{1}, kSecond{2};
    COptionCouleurEx replaced(u"Combo", 0), elsewhere(u"Combo", 0), unnamed(u"", 0);
    manager.Enregistre(kFirst, replaced);
    manager.Enregistre(kSecond, elsewhere);
    manager.Enregistre(kFirst, unnamed);
    {
        COptionCouleurEx chooser(u"COMBO", 0);
        manager.Enregistre(kFirst, chooser);
        EXPECT_EQ(manager.pChercheOptionCouleur(kFirst, u"combo"), &chooser);
    }
    EXPECT_EQ(manager.pChercheOptionCouleur(kFirst, u"combo"), nullptr);
    EXPECT_EQ(manager.pChercheOptionCouleur(kFirst, u""), nullptr);
    EXPECT_EQ(manager.pChercheOptionCouleur(kSecond, u"combo"), &elsewhere);
}

}  // namespace
}  // namespace vxjava
