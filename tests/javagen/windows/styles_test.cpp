// From a control's style to its style statements. Colours are small numbers, so that their order shows.
#include "javagen/styles/style_writer.h"
#include "tests/javagen/windows/fixture.h"

namespace vxjava {
namespace {

// Setters usually show this frame as 2, 0x3, 0x1, 0x2, 4, 5: the type, the background, the light
// and dark colours, then the corner.
const std::string kPlain = R"("type": 2, "light": 1, "dark": 2, "background": 3, "cornerWidth": 4, "cornerHeight": 5)";
// tileCentre shows in the fifth of the nine numbers, 4 where the other frames have 2. The margins
// appear as 4, 6, 5, 7.
const std::string kNine =
    R"("type": 24, "background": 3, "image": "/f", "nineImage": {"margins": [4, 5, 6, 7], "tileCentre": true})";
// The two parts are merged into one call, 6, 0xA, 0x9, 0x7, 0x8, 11, 12: the type and three
// colours are the thumb's, while the background 0xA and the corner come from the track.
const std::string kScrollBar = R"("scrollThumb": {"type": 6, "light": 7, "dark": 8, "background": 9},
                                  "scrollTrack": {"background": 10, "cornerWidth": 11, "cornerHeight": 12})";

// Gives members without outer braces, so the result can be joined with other properties by a comma
// and passed to ExpectControls. The parts must be well-formed members of the style object.
std::string Styled(const std::string& kind, const std::string& parts) {
    return R"("kind": ")" + kind + R"(", "style": {)" + parts + "}";
}

// The style number is a sum of flags: 1 for bold, 2 for italic, and 4 and 8 for the last two
// members. Weight 600 does not count as bold but 700 does, so 700 with italic gives 3. A font
// without a size is written as null, whatever its name.
TEST(Styles, Fonts) {
    EXPECT_EQ(sPolice(stPolice{u"A\"", -12, 600}), uR"(creerPolice("A\"", -12.000000, 0))");
    EXPECT_EQ(sPolice(stPolice{u"A", 9, 700, true}, 5), uR"(creerPolice("A", 9.000000, 3, 5))");
    EXPECT_EQ(sPolice(stPolice{u"A", 9, 400, false, true, true}), uR"(creerPolice("A", 9.000000, 12))");
    EXPECT_EQ(sPolice(stPolice{u"A"}, 0), u"null");
}

// A colour that was never set is written as 0xFBADC0DE and a font that was never set as null, so
// the argument keeps its place in the call.
TEST(Styles, ArgumentLists) {
    EXPECT_EQ(sArguments(u"", CouleurJava(0x1A), u"", 2, true), u"0x1A, 2, true");
    EXPECT_EQ(sArguments(CouleurJava(0xFF000000)), u"0xFFFFFFFF");

    // Parts of a style write themselves as lists of their own, without a separator in front when they come first.
    const stStyleTexte texte{.nCouleur = 1, .nCouleurFond = 2, .police = stPolice{u"A", 9}};
    EXPECT_EQ(sArguments(stCouleursPoliceJava{texte}, u"", 3), uR"(0x1, 0x2, creerPolice("A", 9.000000, 0), 3)");
    EXPECT_EQ(sArguments(u"", stCouleurPoliceJava{stStyleTexte{}}), u"0xFBADC0DE, null");
    CTString sAppel = u"f(";
    // Appending to a call that is already open must not put a comma right after the parenthesis.
    // The dark colour and the corner width are not set, hence 0xFBADC0DE and 0 in their places.
    AjouteArguments(sAppel, stTraitsCadreJava{stCadre{.nCouleurClaire = 1, .nCouleurFond = 3, .nHauteurCoin = 5}}, 4);
    EXPECT_EQ(sAppel, u"f(0x3, 0x1, 0xFBADC0DE, 0, 5, 4");
}

// The readers report failure through an empty result rather than reading past a short block: 63
// bytes are refused where 68 are accepted. The text value is refused too, although it has 64
// characters.
TEST(Styles, BlocksOfTheWrongSizeAreUnreadable) {
    const auto block = [](size_t size) { return CAny::Binaire(std::string(size, '\1')); };
    EXPECT_FALSE(Lit9Images(block(63)));
    EXPECT_TRUE(Lit9Images(block(68)));
    EXPECT_FALSE(Lit9Images(CAny::Chaine(CTString(64, u'a'))));
    EXPECT_FALSE(LitDegrade(block(40)));
    EXPECT_FALSE(LitMarges(block(20)));
}

// A plain frame and one with a picture go to different setters, with the picture form ending in
// 9Images. As HasLines wants neighbouring lines, the second case also shows that an activity
// writes neither the scroll-bar style nor the hint style. There the picture's path ends in
// ?_3NP_7_5_6_4, with nothing before the underscore since no states are given. In the last case
// the colour that is not given shows as 0xFBADC0DE.
TEST(Styles, TextField) {
    const std::string field =
        Styled("textField", R"("label": {"color": 13, "position": 4, "verticalAlignment": 1}, "frame": {)" + kPlain +
                                R"(}, "innerFrame": {)" + kNine + "}, " + kScrollBar +
                                R"(, "text": {"color": 14, "background": 15}, "hint": {"color": 16, "position": 1})");
    ExpectControls({
        {field,
         uR"(setPresenceLibelle(true);
                    setStyleLibelle(0xD, null, -2);
                    setCadreExterieur(2, 0x3, 0x1, 0x2, 4, 5);
                    setCadreInterne9Images("/f", new int[] {1,2,1,2,4,2,1,2,1}, new int[] {4, 6, 5, 7}, 1);
                    setStyleAscenseur(6, 0xA, 0x9, 0x7, 0x8, 11, 12);
                    setStyleSaisie(0xE, 0xF, null);
                    setStyleTexteIndication(0x10, null, 1);
                    activerEcoute();)"},
        {field,
         uR"(setCadreInterne9Images("/f?_3NP_7_5_6_4", new int[] {1,2,1,2,4,2,1,2,1}, new int[] {4, 6, 5, 7}, 1);
                    setStyleSaisie(0xE, 0xF, null);
                    activerEcoute();)",
         {},
         kActivity},
        {Styled("textField", R"("scrollThumb": {"image": "/t", "background": 1}, "scrollTrack": {"image": "/k"})"),
         uR"(setStyleAscenseur9Images(0x1, 0xFBADC0DE, "/t", "/k", 0);)", u"setPresenceLibelle"},
    });
}

// One style is given to several kinds to show what each keeps. A label writes the caption's
// background and position, a list drops the background, and a shape drops both. Tabs use the plain
// frame call although the frame has a picture. In a widget the frame disappears, as the
// neighbouring lines show.
TEST(Styles, CaptionAndFrameDependOnTheKind) {
    // Explicit parts are written as they stand, in place of the usual 1,2,1,2,2,2,1,2,1.
    const std::string parts = R"("label": {"color": 8, "background": 9, "position": 4, "verticalAlignment": 1},
        "frame": {"type": 24, "image": "/f", "opacity": 99, "light": 1, "dark": 2, "background": 3,
                  "nineImage": {"parts": [1, 0, 1, 0, 0, 0, 1, 0, 1], "margins": [0, 0, 0, 0]}})";
    ExpectControls({
        {Styled("label", parts),
         uR"(setStyleLibelle(0x8, 0x9, null, 4);
             setCadreExtrerieur9Images(0x3, "/f", new int[] {1,0,1,0,0,0,1,0,1}, new int[] {0, 0, 0, 0}, 99, 1);)"},
        {Styled("label", parts), u"setStyleLibelle(0x8, 0x9, null, 4);\nactiverEcoute();", {}, kWidget},
        {Styled("list", parts), u"setStyleLibelle(0x8, null, 4);"},
        {Styled("shape", parts), u"setStyleLibelle(0x8, null);\nsetTypeForme(0);"},
        {Styled("tabs", parts),
         u"setPresenceLibelle(true);\nsetCadreExterieur(24, 0x3, 0x1, 0x2, 0, 0);\nsetImageEtat(0);"},
        {Styled("superControl", parts), {}, u"setPresenceLibelle"},
        {Styled("image", parts), u"setValeurInitiale(\"\");\nactiverEcoute();", {}, kWidget},
    });
}

// The drawing settings are shared by both pictures: 2 for the vertical flip and 1 for the
// transparency appear in setImage and setImageFond, while the mode 9 goes to the background alone.
// On an activity the path gathers the variant: 5 states as E5, 3 animation frames as A3, cut 3 as
// 3NP, then the margins. "/i" has 0 states and gets no system prefix, though it is listed as a
// system image. A widget keeps just the caption.
TEST(Styles, Button) {
    const std::string button =
        R"("image": "/i", "imageStates": 0, "backgroundImage": "/b", "backgroundImageStates": 5, "animationFrames": 3,
           "backgroundCut": 3, "nineImage": {"margins": [4, 5, 6, 7]},
           "drawing": {"mode": 9, "flipVertically": true, "transparency": 1}, )" +
        Styled("button", R"("label": {"color": 8}, "frame": {)" + kPlain + R"(}, "hoverFrame": {"color": 9, )" + kNine +
                             R"(}, "general": {"systemImages": ["/i", "/b"]})");
    ExpectControls({
        {button,
         uR"(setPresenceLibelle(true);
                     setImage("/i", 2, 1);
                     setStyleLibelleRepos(0x8, null);
                     setStyleLibelleSurvol(0x9, null);
                     setStyleCadreRepos(2, 0x3, 0x1, 0x2, 4, 5);
                     setImageFond9Images(new int[] {1,2,1,2,2,2,1,2,1}, 4, 6, 5, 7);
                     setImageFond("/b", 9, 2, 1, 3);)"},
        {button, uR"(setImageFond("##SYSTEM##/b?E5_A3_3NP_7_5_6_4", 9, 2, 1, 3);)", u"##/i", kActivity},
        {button, u"setPresenceLibelle(true);\nsetStyleLibelleRepos(0x8, null);\nactiverEcoute();", {}, kWidget},
    });
}

// Two languages name the same picture, and the language in between has none and writes "".
TEST(Styles, AVariantIsRegisteredOnceAndNeverWithACountOfZero) {
    const Files project{{u"project.json", R"({"name": "P", "languages": [3, 5, 7]})"}};
    const Translation result = TranslateWindow(
        WithControl(R"("backgroundImage": ["/b.png", null, "/b.png"], "backgroundCut": 1, )" + Styled("button", "")),
        kActivity, "", {.confirmed_images = {u"/b.png"}}, project);
    EXPECT_THAT(
        result.Class(u"GVXFW"),
        HasLines(uR"(setImageFond(VXChaineMultilangue.getString("/b.png?_1NP", "", "/b.png?_1NP"), 0, 0, 0, 0);)"));
    // Comparing whole vectors proves that the second use adds no second entry. The JSON gives
    // neither count, and both are recorded as 1. The picture's key has no leading slash, unlike
    // the path in the Java text.
    const UstParametresDependance variant{.nModeDecoupe = 1, .nNbImages = 1, .nNbEtats = 1};
    EXPECT_EQ(result.images.at(u"b.png").Parametres(), std::vector{variant});
}

// The same fact must show in two places: as a prefix of the path in the Java text, and as a flag
// on the recorded variant.
TEST(Styles, AVariantTellsWhetherItIsASystemImage) {
    for (const bool system : {true, false}) {
        const std::string images = system ? R"(["/b.png"])" : "[]";
        const Translation result =
            TranslateWindow(WithControl(R"("backgroundImage": "/b.png", "backgroundImageStates": 2, )" +
                                        Styled("button", R"("general": {"systemImages": )" + images + "}")),
                            kActivity, "", {.confirmed_images = {u"/b.png"}});
        EXPECT_THAT(result.Class(u"GVXFW"), HasText(system ? u"\"##SYSTEM##/b.png?E2\"" : u"\"/b.png?E2\""));
        const auto& variants = result.images.at(u"b.png").Parametres();
        // ASSERT, because the next line reads the first element.
        ASSERT_EQ(variants.size(), 1u);
        EXPECT_EQ(variants[0].bImageSysteme, system);
    }
}

// The same box is checked in two separate groups of lines, because HasLines accepts only
// neighbouring ones and other calls may lie between them. An activity adds the parameters to the
// picture's path and leaves out setStyleCoche. Without a picture the path stays empty and receives
// no parameters.
TEST(Styles, CheckBoxAndItsOptions) {
    const std::string box =
        R"("image": "/c", "imageWidth": 20, "optionImageHeight": 21, "options": [{}], )" +
        Styled("checkBox", R"("check": {"type": 1, "color": 9, "colors": [1, 2, 3, 4]}, "text": {"color": 5},
                              "subOption": {"color": 6}, "selectionBand": {)" +
                               kPlain + "}");
    ExpectControls({
        {box,
         uR"(setImageCoche("/c", 1);
                  setStyleModeVista(20, 21, 0, 0, true, 0x9);
                  setBandeauSelectionVista(2, 0x3, 0x1, 0x2, 4, 5);)"},
        {box,
         uR"(setStyleCoche(1, 0x1, 0x2, 0x3, 0x4);
                  setStyleLibelleOption(0x5, null);
                  setStyleLibelleSousOption(0x6, null);
                  terminerInitialisation();)"},
        {box, u"setImageCoche(\"/c?E12_Radio\", 1);\nactiverEcoute();", u"setStyleCoche", kActivity},
        {Styled("radioButtons", ""), u"setImageCoche(\"\", 1);", {}, kActivity},
    });
}

// These controls have a main style call of their own, whose arguments come partly from the style
// and partly from the control's properties.
TEST(Styles, ShapesBarsAndOtherSingleControls) {
    // Left open before the number of the shape, which decides the form of the call. Shape 0 has no
    // line width and is written with 1; shape 3 passes its own 7, then the raised flag; shape 2
    // ends with the corner radius 8. Shape 5 writes no style call, as activerEcoute follows
    // directly.
    const std::string shape =
        Styled("shape", R"("frame": {)" + kPlain + R"(}, "general": {"fill": 9})") + R"(, "shape": )";
    // The three gauge colours are followed by the control's background colour, 4. The nine numbers
    // and margins are separate arguments on the desktop, but on an activity they leave the call
    // and the path carries the parameters.
    const std::string bar = R"("minValue": 1, "maxValue": 9, "value": 3, "backgroundColor": 4, "image": "/i",
        "barNineImageMode": 1, "barNineImage": {"margins": [4, 5, 6, 7]}, "backgroundImage": "/b", )" +
                            Styled("progressBar", R"("general": {"colors": [1, 2, 3]})");
    // The blinking colour "#FF0000" is written 255: the bytes are exchanged as for other colours
    // given as text, but the number is decimal. The combo box uses its text style twice, for the
    // list's elements, with the row height 18, and for the input.
    ExpectControls({
        {shape + "0", u"setStyleForme(1, 0x1, 0x9, 0x3);"},
        {shape + R"(1, "arrowHead": 2, "geometry": {"arrow": [3, 4, 5, 6]})", u"setStyleFleche(2, 3, 4, 5, 6);"},
        {shape + R"(2, "lineWidth": 7, "cornerRadius": 8)", u"setStyleForme(2, 0x1, 0x9, 0x3, 8);"},
        {shape + R"(3, "lineWidth": 7, "raised": true)", u"setStyleForme(7, 0x1, 0x3, true);"},
        {shape + "5", u"setTypeForme(5);\nactiverEcoute();"},
        {bar,
         uR"(setParamJauge(1, 9, 3, 0, false);
                  setImage("/i", 0, 0, 0, new int[] {1,2,1,2,2,2,1,2,1}, 4, 6, 5, 7);
                  setImageFond("/b", 0, 0, 0);
                  setStyleJauge(0x1, 0x2, 0x3, 0x4,true);)"},
        {bar, uR"(setImage("/i?_3NP_7_5_6_4", 0, 0, 0);)", {}, kActivity},
        {R"("kind": "label", "animation": {"type": 2, "Duration": 40, "Color": "#FF0000"})",
         u"setTypeAnimation(2);\nsetCouleurClignotement(255);\nsetDureeAnimation(40);"},
        {R"("kind": "splitter", "image": "/s", "vertical": true)",
         u"setImageFond(\"/s\", 0, 0, 0);\nsetOrientation(1);"},
        {Styled("comboBox", R"("text": {"color": 8, "background": 9}, "general": {"rowHeight": 18},
                               "button": {"color": 7, )" +
                                kPlain + "}"),
         uR"(setStyleElement(0x8, 0x9, null, 18);
             setStyleTexteSaisie(0x8, 0x9, null);
             setStyleBouton(2, 0x7, 0x3, 0x1, 0x2, 4, 5);)"},
        {Styled("treeView", R"("selection": {"color": 8, "background": 9}, "general": {"rootHandle": true})"),
         u"setPoliceChamp(null);\nsetStyleSelection(0x8, 0x9, null);\nsetPoigneeSurNoeudRacine(true);"},
    });
    // The margins [1, 2, 3, 4] are written 2, 4, 3, 1, an order that differs from the one used for
    // nine-part pictures. A widget writes no background picture for its window.
    const std::string window = R"("backgroundImage": "/b", "resizeHandle": true, "resizeHandleImage": "/h",
        "clientMargins": [1, 2, 3, 4])";
    ExpectWindows({
        {window,
         u"setImageFond(\"/b\", 0, 0, 0);\nsetPoigneeRedimensionnement(\"/h\");\nsetMargeZoneCliente(2, 4, 3, 1);"},
        {window, {}, u"setImageFond", kWidget},
    });
}

// Tables, loopers and image lists read the same row parts but write them through different
// setters, so one shared style shows how each orders them.
TEST(Styles, RowsAndCells) {
    // The colours run from 17 to 27, that is 0x11 to 0x1B, so each can be traced. A looper lists
    // both backgrounds before both text colours, 0x11, 0x13, 0x12, 0x14, whereas an image list
    // writes background and text in pairs, 0x11 to 0x18. Both separator flags are set: a table
    // writes true, a looper 3. The vertical separator stays false although its colour is given.
    const std::string rows = R"("evenRow": {"background": 17, "color": 18}, "oddRow": {"background": 19, "color": 20},
        "hover": {"background": 21, "color": 22}, "selection": {"background": 23, "color": 24},
        "general": {"rowHeight": 30, "scrollBarWidth": 31, "topSeparator": true, "bottomSeparator": true,
                    "separatorColor": 25, "verticalSeparatorColor": 26, "titleIcons": "/p"},
        "hoverCell": {"opacity": 9, )" +
                             kNine + R"(}, "selectedCell": {"color": 27, )" + kPlain + "}, " + kScrollBar;
    // Starts with a comma to follow the rows, and ends with one so that the frame of the title can
    // be added. The height 20 comes after the type in the plain form and first in the picture
    // form, which has no type.
    const std::string title = R"(, "columnTitle": {"height": 20, "color": 8, "horizontalAlignment": 1, )";
    ExpectControls({
        {Styled("table", rows + title + kPlain + "}"),
         uR"(setStyleAscenseur(6, 0xA, 0x9, 0x7, 0x8, 11, 12, 31);
             setStyleSelection(0x18, 0x17, null);
             setCouleurFondLignePaire(0x11);
             setCouleurFondLigneImpaire(0x13);
             setCouleurLignePaire(0x12);
             setCouleurLigneImpaire(0x14);
             setStyleSeparateurVerticaux(false, 0x1A);
             setStyleSeparateurHorizontaux(true, 0x19);
             setCadreTitreColonne(2, 20, 0x3, 0x1, 0x2, 4, 5, true);
             setStyleTitreColonne(0x8, null, 1, false);
             setStyleSurvolMode9Images("/f", new int[] {1,2,1,2,4,2,1,2,1}, new int[] {4, 6, 5, 7}, 1);
             setImagePictoTitreBarreTitre("/p");
             setDessinerLigneVide(false);)"},
        {Styled("treeTable", rows + title + R"("position": -1, )" + kNine + "}"),
         uR"(setCadreTitreColonne9Images(20, "/f", new int[] {1,2,1,2,4,2,1,2,1}, new int[] {4, 6, 5, 7}, 1, true);
             setStyleTitreColonne(0x8, null, -1, false);)"},
        {Styled("looper", rows),
         uR"(setCadreCelluleSurvol9Images("/f", new int[] {1,2,1,2,4,2,1,2,1}, new int[] {4, 6, 5, 7}, 9, 1);
             setStyleSeparateurVerticaux(false, 0x1A);
             setStyleSeparateurHorizontaux(3, 0x19);
             setCouleurCellule(0x11, 0x13, 0x12, 0x14);)",
         u"setStyleSelection"},
        {Styled("imageList", rows) + R"(, "imageWidth": 64, "cellCaptionLines": 2)",
         uR"(setCadreCelluleSelection(2, 0x3, 0x1, 0x2, 4, 5);
             setStyleLibelleCelluleSelection(0x1B, 0x3, null, -1);
             setCouleurCellule(0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18);
             setDimensionCellule(64, 0, 0, 0, 2);)"},
    });
}

// A list part that gives -2 as its scroll-bar width has none: the plain form drops it, the image form writes 0.
TEST(Styles, AScrollBarWidthOfMinusTwoIsNone) {
    const std::string general = R"("general": {"scrollBarWidth": -2}, )";
    const std::string images = R"("scrollThumb": {"image": "/t", "background": 1}, "scrollTrack": {"image": "/k"})";
    // The last case shows that -1 is not treated like -2: it is kept and written as the width.
    ExpectControls({
        {Styled("table", general + kScrollBar), u"setStyleAscenseur(6, 0xA, 0x9, 0x7, 0x8, 11, 12);"},
        {Styled("treeTable", general + kScrollBar), u"setStyleAscenseur(6, 0xA, 0x9, 0x7, 0x8, 11, 12);"},
        {Styled("looper", general + images), uR"(setStyleAscenseur9Images(0x1, 0xFBADC0DE, "/t", "/k", 0);)"},
        {Styled("looper", R"("general": {"scrollBarWidth": -1}, )" + kScrollBar),
         u"setStyleAscenseur(6, 0xA, 0x9, 0x7, 0x8, 11, 12, -1);"},
    });
}

// The background is passed beside creerCadre, not inside it, so 0x3 follows the closing
// parenthesis. The outer frame has neither text colour nor font, hence 0xFBADC0DE and null.
TEST(Styles, Calendar) {
    const std::string text = R"({"color": 8, "font": "A", "fontSize": 9, )";
    // Sunday is given the same font as the ordinary day, yet null is expected for it. For today,
    // the font attributes 69 = 64 + 5 are written as 5; the ordinary day has none, so its font
    // ends after the style number.
    ExpectControls({
        {Styled("calendar", R"("frame": {)" + kPlain + R"(}, "day": )" + text + kPlain + R"(}, "sunday": )" + text +
                                kPlain + R"(}, "today": )" + text + R"("fontAttributes": 69, )" + kNine + "}"),
         uR"(setStyleCadreCalendrier(creerCadre(2, 0x1, 0x2, 4, 5),0x3, 0xFBADC0DE, null, -1);
             setStyleDefaut(creerCadre(2, 0x1, 0x2, 4, 5),0x3, 0x8, creerPolice("A", 9.000000, 0));
             setStyleDimanche(creerCadre(2, 0x1, 0x2, 4, 5),0x3, 0x8, null);)"
         u"\nsetStyleAjourdhui(creerCadre9Images(\"/f\", new int[] {1,2,1,2,4,2,1,2,1}, new int[] {4, 6, 5, 7}, 1), "
         u"0x3, "
         u"0x8, creerPolice(\"A\", 9.000000, 0, 5));"},
    });
}

}  // namespace
}  // namespace vxjava
