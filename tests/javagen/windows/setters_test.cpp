// From a control's properties to its setter calls.
#include "javagen/controls/conditions.h"
#include "javagen/controls/control_record.h"
#include "javagen/controls/generated_properties.h"
#include "tests/harness/test_ide.h"
#include "tests/javagen/windows/fixture.h"

namespace vxjava {
namespace {

// The type of the JSON value picks the Java literal: a boolean stays bare, a text is quoted, and
// 5000000000, too large for an int, gets the suffix l. A property may also impose its own form,
// such as VXChaineU for the input mask or VXEntier8 for a returned value.
TEST(Setters, WriteEachValueInTheFormOfItsProperty) {
    // A colour given as text has its red and blue bytes exchanged: "#0000FF" becomes 0xFF0000. The
    // number 4278190080 is 0xFF000000, which is written as 0xFFFFFFFF. For the calendar,
    // hidePreviousMonth is negated, so true gives false as the first argument. Margins [4, 3, 5,
    // 6] are written 4, 5, 3, 6, with the middle two exchanged. A linked property without a Java
    // counterpart, such as 3, falls back to PROP_UNDEF.
    ExpectControls({
        {R"("kind": "label", "caption": "O\"K\n", "id": 5000000000, "checksum": "x")",
         uR"(setQuid(5000000000l);
             setChecksum("x");
             setNom("C");
             setType(3);
             setBulle("");
             setMasqueSaisie(new VXChaineU(""));
             setLibelle("O\"K\n");)"},
        {R"("kind": "spinBox", "color": "#0000FF", "backgroundColor": 4278190080)",
         u"setCouleur(0xFF0000);\nsetCouleurFond(0xFFFFFFFF);"},
        {R"("kind": "spinBox", "value": true, "minValue": "a", "maxValue": 5000000000)",
         u"setValeurInitiale(true);\nsetBorneMin(\"a\");\nsetBorneMax(5000000000l);"},
        {R"("kind": "radioButtons", "options": [{"returnedValue": 5000000000}])",
         u"setValeurRenvoyee((new VXEntier8(5000000000l)));"},
        {R"("kind": "calendar", "hidePreviousMonth": true, "otherMonthSelectable": true, "hideNextMonth": false)",
         u"setParamJourHorsMois(false, true, true);"},
        {R"("kind": "looper", "controls": [{"kind": "attribute", "name": "A", "linkedProperty": 5}])",
         u"setProprieteAssocie(EVXPropriete.PROP_LIBELLE);"},
        {R"("kind": "looper", "controls": [{"kind": "attribute", "name": "A", "linkedProperty": 3}])",
         u"setProprieteAssocie(EVXPropriete.PROP_UNDEF);"},
        {R"("kind": "image", "nineImageMode": 1, "nineImage": {"margins": [4, 3, 5, 6]})",
         u"setMode9Images(new int[] {1,2,1,2,2,2,1,2,1}, 4, 5, 3, 6);"},
    });
}

// A null value and an absent one are different inputs: a looper writes an empty text for null and
// nothing when the key is missing, whereas a spin box drops the call for null as well. A call with
// several arguments needs all of its parts: x without y writes no position, though width and
// height still give the size.
TEST(Setters, TellUnreadableFromUntyped) {
    ExpectControls({
        {R"("kind": "looper", "value": null)", u"setValeurInitiale(\"\");"},
        {R"("kind": "looper")", {}, u"setValeurInitiale"},
        {R"("kind": "spinBox", "value": null)", {}, u"setValeurInitiale"},
        {R"("kind": "button", "x": 1, "width": 2, "height": 3)", u"setTailleInitiale(2, 3);", u"setPositionInitiale"},
        {R"("kind": "image", "nineImageMode": 1, "nineImage": null)", {}, u"setMode9Images"},
    });
}

// With three project languages, a text becomes one argument per language. A list is matched by
// position and its null turns into "", while a single text such as the mask "9" is repeated for
// all three. With a project that sets no languages, the other tests here expect a plain literal
// instead.
TEST(Setters, GiveATextInEveryLanguage) {
    const Files project{{u"project.json", R"({"name": "P", "languages": [3, 5, 7]})"}};
    const auto window = WithControl(R"("kind": "label", "caption": ["a", null, "c"], "inputMask": "9")");
    EXPECT_THAT(TranslateWindow(window, kDesktop, "", {}, project).Class(u"GVXFW"),
                HasLines(uR"(setMasqueSaisie(new VXChaineU(VXChaineMultilangue.getString("9", "9", "9")));
                             setLibelle(VXChaineMultilangue.getString("a", "", "c"));)"));
}

// Names are lower-cased and lose their accents, so "Prénom" becomes "prenom". Without a dot the
// file part is left empty. Several links are separated by tabs and flattened into one call: parts
// of 2, 3 and 3 give the eight arguments. An empty link writes no call.
TEST(Setters, SplitAFileLink) {
    ExpectControls({
        {R"("kind": "label", "fileLink": "Client.Prénom")", uR"(setLiaisonFichier("client", "prenom");)"},
        {R"("kind": "label", "fileLink": "Nom")", uR"(setLiaisonFichier("", "nom");)"},
        {R"("kind": "label", "fileLink": "A.B\tC.D.E\tF.G.H")",
         uR"(setLiaisonFichier("a", "b", "c", "d", "e", "f", "g", "h");)"},
        {R"("kind": "label", "fileLink": "")", {}, u"setLiaisonFichier"},
    });
}

// Names are compared without regard to case or accents, and "+edition +" shows that the plus signs
// and the space are ignored too. What a failed search gives depends on the property: an unknown
// menu is written as null, but an unknown control for rightClick drops the call. A control inside
// a break is reached through it, as in mVX_B.mVX_T.
TEST(Setters, FindMenusAndControlsByName) {
    // Starts with a comma because it is appended after the controls, inside the same window
    // object.
    const std::string menu = R"(, "popupMenus": [{"name": "Édition"}])";
    ExpectWindows({
        {WithControl(R"("kind": "button", "popupMenu": "+edition +")") + menu, u"setMenuContextuel(mVX_Edition);"},
        {WithControl(R"("kind": "button", "popupMenu": "Autre")") + menu, u"setMenuContextuel(null);"},
        {WithControl(R"("kind": "button", "systemMenu": false)"), u"setMenuContextuelSysteme();", u"(null)"},
        {WithControl(R"("kind": "table", "systemMenu": false)"), u"setMenuContextuel(null);"},
        {R"("controls": [{"kind": "list", "name": "L", "doubleClick": "ok", "rightClick": "X"},
                         {"kind": "button", "name": "Ok"}])",
         u"setDoubleClic(mVX_Ok);", u"setClicDroit"},
        {WithControl(R"("kind": "looper", "controls": [{"kind": "attribute", "name": "A", "linkedControl": "T"},
                        {"kind": "break", "name": "B", "controls": [{"kind": "label", "name": "T"}]}])"),
         u"setChampAssocie(mVX_B.mVX_T);",
         {},
         kActivity},
        {WithControl(R"("kind": "looper", "quickScroll": true, "indexAttribute": null)"),
         u"setScrollRapide(true, null);",
         {},
         kActivity},
        {R"("actionBar": {"name": "A", "hasZone": true}, "controls": [{"kind": "actionBarZone", "name": "Z"}])",
         u"setZone(mVX_Z);",
         {},
         kActivity},
    });
}

// Many setters depend on a second property, on the kind of control or on the platform, so several
// cases come in pairs that differ in just that one respect.
TEST(Setters, FollowTheirConditions) {
    // Each side has a path of its own, so the path in the output tells which picture was chosen:
    // position 3 takes "/r", and "/t" must not appear. Style 1 at position 1 takes the bar picture
    // instead, and style 2 writes none.
    const std::string tabs = R"("kind": "tabs", "style": {"tabImages":
        {"top": "/t", "right": "/r", "bottomBar": "/b", "hasStates": true}}, )";
    // Left open after the key, so that each case adds its number and closes both objects with
    // "}}". The vertical alignment alone moves setLibelleHAlign from 1 to 5.
    const std::string beside = R"("kind": "button", "style": {"general": {"hasImage": true}, "label":
        {"horizontalAlignment": 1, "imageAlignment": 2, "verticalAlignment": )";
    // The minus sign of "-I" is not part of the name: it is removed and becomes the last argument,
    // false. Without swipe scrolling the source is not written at all.
    const std::string swipe = R"("kind": "internalWindow", "recycleThreshold": 3, "dataSource": 2, "browsedFile": "F",
        "browsedItem": "-I", "swipeScrolling": )";
    // Some values are translated rather than copied. First day 0 becomes 7. Date selection mode 1
    // becomes 2, and mode 0 becomes 1 once several dates are allowed. On an activity the list's
    // two flags are folded into setModeSelection: 4 for multiple selection, 99 for none. The
    // stored format is dropped for input type 0 and kept for 2.
    ExpectControls({
        {R"("kind": "textField", "inputType": 0, "storedFormat": "A")", {}, u"setFormatMemorise"},
        {R"("kind": "textField", "inputType": 2, "storedFormat": "A")", u"setFormatMemorise(\"A\");"},
        {R"("kind": "calendar", "firstDayOfWeek": 0, "dateSelectionMode": 1)",
         u"setModeSelection(2);\nsetPremierJourSemaine(7);"},
        {R"("kind": "calendar", "dateSelectionMode": 0, "multipleDates": true)", u"setModeSelection(1);"},
        {R"("kind": "list", "multiSelection": true)", u"setModeSelection(4);", u"setMultiSelection", kActivity},
        {R"("kind": "list", "multiSelection": false, "noSelection": true)", u"setModeSelection(99);", {}, kActivity},
        {R"("kind": "looper", "selectionMode": 0)", u"setModeSelection(5);", {}, kActivity},
        {R"("kind": "table", "controls": [{"name": "K", "columnHorizontalBar": true, "columnVerticalBar": false}])",
         u"setModeAscenseur(0, 2);"},
        {R"("kind": "image", "drawing": {"mode": 6, "transparency": 1})", u"setTransparence(1);\nsetPositionImage(6);"},
        {R"("kind": "radioButtons", "imageWidth": 9, "imageMode": 1)", {}, u"setLargeurImage"},
        {swipe + "true", u"setNbFenetreAvantRecyclage(3);\nsetSourceRemplissage(\"f\", \"i\", false);", {}, kActivity},
        {swipe + "false", {}, u"setSourceRemplissage", kActivity},
        {tabs + R"("tabPosition": 3)", u"setImage(\"/r\", true);", u"/t"},
        {tabs + R"("tabPosition": 1, "tabStyle": 1)", u"setImage(\"/b?E2_Tabs_1NP\", true);", {}, kActivity},
        {tabs + R"("tabStyle": 2)", {}, u"true);"},
        {beside + "1}}", u"setLibelleHAlign(5);"},
        {beside + "0}}", u"setLibelleHAlign(1);"},
    });
}

// Positions in the JSON are those of the window, while the generated ones are relative to the
// container, so the offset of the container must be subtracted.
TEST(Setters, PlaceAControlWithinItsContainer) {
    // All cases place the same label at (110, 125), so any difference in the result comes from the
    // container. In the table cell at (100, 20) it lands at (10, 105).
    const std::string label = R"("controls": [{"kind": "label", "name": "T", "x": 110, "y": 125}])";
    // Headers stack from the top: within H2 the 20 of H1 is removed, and 125 - 20 = 105. Footers
    // come after the body and in reverse order, so F2 lies above F1: 125 - (20 + 50 + 5) = 50. A
    // break without the header key counts as a footer, which gives the same 50.
    const std::string breaks = R"("kind": "looper", "geometry": {"inner": [0, 0, 0, 50]}, "controls": [
        {"kind": "break", "name": "H1", "header": true, "breakHeight": 20}, )";
    // The first argument is positive for position 0 (22), negative for position 1 (-10) and 0 for
    // position 4. The last one repeats the position.
    const std::string tabs = R"("kind": "tabs", "tabStyle": 0, "width": 90, "height": 90,
        "geometry": {"inner": [0, 24, 90, 80]}, "tabPosition": )";
    // For the multiline zone, the offset is that of the row within the zone, (5 - 1, 50 - 10) =
    // (4, 40), so the label goes to (110 - 4, 125 - 40) = (106, 85).
    ExpectControls({
        {R"("kind": "table", "controls": [{"name": "K", "holds": "superControl", "geometry": {"cell": [100, 20, 0, 0]}, )" +
             label + "}]",
         u"setPositionInitiale(10, 105);"},
        {breaks + R"({"kind": "break", "name": "H2", "header": true, "breakHeight": 7, )" + label + "}]",
         u"setPositionInitiale(110, 105);",
         {},
         kActivity},
        {breaks + R"({"kind": "break", "name": "F1", "header": false, "breakHeight": 7, )" + label +
             R"(}, {"kind": "break", "name": "F2", "header": false, "breakHeight": 5}])",
         u"setPositionInitiale(110, 50);",
         {},
         kActivity},
        {breaks + R"({"kind": "break", "name": "F1", "breakHeight": 7, )" + label +
             R"(}, {"kind": "break", "name": "F2", "header": false, "breakHeight": 5}])",
         u"setPositionInitiale(110, 50);",
         {},
         kActivity},
        {R"("kind": "multilineZone", "geometry": {"zone": [1, 10, 0, 0]}, "controls": [{"x": 5, "y": 50, )" + label +
             "}]",
         u"setPositionInitiale(106, 85);",
         {},
         kActivity},
        {tabs + "0", u"setParamTabs(22, 0, 0);", {}, kActivity},
        {tabs + "1", u"setParamTabs(-10, 0, 1);", {}, kActivity},
        {tabs + "4", u"setParamTabs(0, 0, 4);", {}, kActivity},
    });
}

// Style parts become factory calls nested in the setter. Colours given as numbers keep their byte
// order, so 16711680 is written 0xFF0000, unlike those given as text.
TEST(Setters, ReadFramesGradientsAndFontsFromTheStyle) {
    // Ends with a comma, so each case supplies the background or what replaces it, then closes the
    // objects. A gradient takes the place of the background colour. Its angle defaults to 0 and
    // its stops to null; four colours come with two stops. An opacity of 0 removes the whole call.
    const std::string band = R"("kind": "multilineZone", "style": {"selectionBand":
        {"type": 7, "light": 16711680, "dark": 65280, "cornerWidth": 2, "cornerHeight": 1, )";
    // On an activity the picture's path carries its parameters: 2 states give E2, and margins [4,
    // 5, 6, 7] are appended as 7_5_6_4, while the argument list has them as 4, 6, 5, 7. There the
    // margins are wrapped in an array, which the desktop form does not do.
    const std::string frame = R"("kind": "internalWindow", "style": {"frame": {"type": 24, "background": 1,
        "image": "/f", "nineImage": {"margins": [4, 5, 6, 7]}, "opacity": 9, "states": 2}})";
    ExpectControls({
        {band + R"("background": 255}})",
         u"setStyleSelection(VXCadreFactory.creerCadre_GEN(0, 0xFF0000, 0xFF00, 0xFF, 2, 1));",
         {},
         kActivity},
        {band + R"("gradient": {"colors": ["#000000", "#FFFFFF"], "angle": 90}}})",
         u"setStyleSelection(VXCadreFactory.creerCadre_GEN(0, 0xFF0000, 0xFF00, "
         u"VXDegradeFactory.creerDegrade_GEN(new int[]{0x0, 0xFFFFFF}, 90, null), 2, 1));",
         {},
         kActivity},
        {band + R"("gradient": {"colors": [1, 2, 3, 4], "stops": [30, 60]}}})",
         u"setStyleSelection(VXCadreFactory.creerCadre_GEN(0, 0xFF0000, 0xFF00, "
         u"VXDegradeFactory.creerDegrade_GEN(new int[]{0x1, 0x2, 0x3, 0x4}, 0, new int[]{30, 60}), 2, 1));",
         {},
         kActivity},
        {band + R"("opacity": 0}})", {}, u"setStyleSelection", kActivity},
        {R"("kind": "table", "style": {"column": {"font": "Arial", "fontSize": 10, "bold": true, "italic": true}},
            "controls": [{"name": "K"}])",
         uR"(setPoliceColonne(creerPolice("Arial", 10.000000, 3));)"},
        {frame, uR"(setCadreExtrerieur9Images(0x1, "/f", new int[] {1,2,1,2,2,2,1,2,1}, 4, 6, 5, 7, 9, 2);)",
         u"setCadreExterieur"},
        {frame,
         uR"(setCadreExtrerieur9Images(0x1, "/f?E2_3NP_7_5_6_4", new int[] {1,2,1,2,2,2,1,2,1}, new int[] {4, 6, 5, 7}, 9, 2);)",
         {},
         kActivity},
    });
}

// A control of a widget, for the values that only its layout uses.
class WidgetControl final : IContexteChamps {
public:
    // The window is 320 wide, a number the right margins in the tests are computed from.
    explicit WidgetControl(const std::string& control)
        : ide_({{u"windows/W.json", R"({"width": 320, )" + WithControl(control) + "}"}}),
          window_(ide_.ide().pGetServiceElements()->pOuvreElement(u"W", u"")) {}

    // The window holds a single control, which is reached under index 1. This object serves as the
    // context of the record, so the record must not outlive it.
    CGenereChampJava Record() { return {*this, *window_, 1, window_->GetGenre(1)}; }

    // "-" stands for no value, which lets a table expect an absence. A value of boolean type is
    // reported as "true", so for such properties the tests tell presence from absence.
    CTString Compute(EPropGeneree property) {
        const auto value = CalculeProprieteGeneree(Record(), property);
        return !value ? u"-" : value->eType() == ZKBOOL ? u"true" : value->sTexte();
    }

private:
    MasqueCibles nCibles() const override { return kCibleWidget; }
    const std::vector<int>& tabLangues() const override { return languages_; }
    int nLanguePrincipale() const override { return 5; }
    CTString sNomMembre(CTStringView) const override { return {}; }
    void AjouteClasseFramework(CTStringView) override {}
    // One picture is known; any other path gives null, which is how "/missing.png" plays an
    // unresolved image.
    CDependanceBase* pChercheFichierGenere(CTStringView path) override { return path == u"/a.png" ? &image_ : nullptr; }
    void PropageCarteFenetreInterne(CTStringView) override {}
    int nNiveauAPIPlateforme() const override { return 0; }
    bool bCartesV1() const override { return false; }

    // Declared before window_, which is opened from it: members are built in this order and
    // destroyed in the reverse one.
    TestIde ide_;
    std::unique_ptr<IFenetreHote> window_;
    std::vector<int> languages_{5};
    CDependanceFichier image_{u"/a.png", u"a_0.png", {}};
};

// A background picture wins over the colour even when it cannot be used: a missing one or a system
// one leaves the property without a value, and the colour 7 is not taken in its place. A usable
// picture with several states gives the name of a selector, built from the generated file name
// without its extension.
TEST(WidgetValues, FollowFromAnchorsStylesAndImages) {
    using enum EPropGeneree;
    // In a window 320 wide this leaves a right margin of 320 - 10 - 100 = 210. An anchor share of
    // 1000 is the full one: the width then becomes fill_parent, or the control is aligned to the
    // right and loses its left margin. With a share of 500 for the width, the size stays at 100
    // and no right margin is given.
    const std::string placed = R"("x": 10, "width": 100, )";
    const struct {
        std::string json;
        std::map<EPropGeneree, CTStringView> values;
    } cases[] = {
        {placed + R"("anchor": 0)", {{LargeurMiseEnPage, u"100"}, {MargeGauche, u"10"}, {MargeDroite, u"-"}}},
        {placed + R"("anchor": 8, "anchorWidth": 1000)",
         {{LargeurMiseEnPage, u"fill_parent"}, {MargeDroite, u"210"}, {AligneADroite, u"-"}}},
        {placed + R"("anchor": 4, "anchorRight": 1000)",
         {{MargeGauche, u"-"}, {MargeDroite, u"210"}, {AligneADroite, u"true"}, {AligneEnBas, u"-"}}},
        {placed + R"("anchor": 12, "anchorRight": 1000, "anchorWidth": 500)",
         {{LargeurMiseEnPage, u"100"}, {MargeDroite, u"-"}}},
        {placed + R"("anchor": 8)", {{LargeurMiseEnPage, u"-"}}},
        {R"("ellipsis": 16384, "drawing": {"mode": 65543},
            "style": {"label": {"bold": true, "italic": true, "horizontalAlignment": 2, "verticalAlignment": 1}})",
         {{EllipseAndroid, u"middle"},
          {ModeEchelle, u"centerCrop"},
          {StyleTexteAndroid, u"bold|italic"},
          {Gravite, u"center_vertical|right"}}},
        {R"("backgroundImage": "/a.png", "backgroundImageStates": 4)", {{FondAndroid, u"a_0_selector"}}},
        {R"("backgroundImage": "/a.png", "style": {"general": {"systemImages": ["/a.png"]}})", {{FondAndroid, u"-"}}},
        {R"("backgroundImage": "/missing.png", "backgroundColor": 7)", {{FondAndroid, u"-"}}},
        {R"("backgroundColor": 7)", {{FondAndroid, u"7"}}},
    };
    for (const auto& test : cases) {
        WidgetControl control(R"("kind": "button", )" + test.json);
        for (const auto& [property, value] : test.values) EXPECT_EQ(control.Compute(property), value) << test.json;
    }
}

// Minutes are turned into milliseconds: 45 * 60,000 = 2,700,000. Ten minutes are raised to thirty,
// and a million, which would give 60,000,000,000, stops at the largest int. Zero means that
// nothing is written, shown here as -1.
TEST(WidgetValues, TheUpdatePeriodIsAtLeastHalfAnHourAndNeverOverflows) {
    WidgetControl control(R"("kind": "label")");
    for (const auto& [minutes, milliseconds] :
         {std::pair(0, -1), {10, 1'800'000}, {45, 2'700'000}, {1'000'000, 2'147'483'647}}) {
        // nValeur replaces this value in place, so it must be a fresh one on each turn, and it is
        // read back only when the answer is Ecrit.
        CAny value = CAny::Entier(minutes);
        const auto next = kCondUpdatePeriodMillis.nValeur(control.Record(), EPropChamp::PeriodeMiseAJour, value);
        EXPECT_EQ(next == ESuiteValeur::Ecrit ? value.nEntier() : -1, milliseconds);
    }
}

}  // namespace
}  // namespace vxjava
