/*
 * Projects written as JSON in a raw string are loaded by a TestIde, and a window is then opened by
 * name and queried through the element interface. The first three tests follow one path: the
 * description is parsed, tabFils gives the identifiers of controls by position, and those
 * identifiers are compared with, or passed to, the other readers. The last test stops earlier,
 * since a mistaken description makes the construction of TestIde itself throw.
 */
#include "tests/harness/printers.h"
#include "tests/harness/test_ide.h"

namespace vxjava {
namespace {

TEST(WindowFile, APropertyIsUnreadableUntypedOrHasAValue) {
    TestIde test({{u"windows/W.json", R"({"title": null, "width": 3, "color": "#102030"})"}});
    // The file is W.json but the name asked for is "w": an element is found whatever the case.
    const auto window = test.ide().pGetServiceElements()->pOuvreElement(u"w", u"");
    EXPECT_FALSE(window->LitPropriete(kIdFenetre, EPropChamp::Note));
    // A null title counts as readable, so the outer result is set and the value inside it is
    // empty. Note, which the description does not give, has no outer result at all.
    EXPECT_TRUE(window->LitPropriete(kIdFenetre, EPropChamp::Titre)->bEstVide());
    EXPECT_EQ(window->nLitEntier(kIdFenetre, EPropChamp::Note), std::nullopt);
    EXPECT_EQ(window->nLitEntier(kIdFenetre, EPropChamp::Titre), std::nullopt);
    EXPECT_EQ(window->sLitTexteMultilangue(kIdFenetre, EPropChamp::Note, 0), u"");
    // The number 3 is also readable as text, whereas the property that is not described reads as
    // empty text instead of failing.
    EXPECT_EQ(window->sLitTexteMultilangue(kIdFenetre, EPropChamp::LargeurInitiale, 0), u"3");
    EXPECT_EQ(window->nLitEntier(kIdFenetre, EPropChamp::LargeurInitiale), 3);
    // Red goes to the lowest byte: "#102030" has red 0x10, green 0x20 and blue 0x30, which gives
    // 0x302010.
    EXPECT_EQ(window->nLitEntier(kIdFenetre, EPropChamp::Couleur), 0x302010);
}

TEST(WindowFile, AControlIsFoundByItsPathWithoutThePartsThatCodeCannotName) {
    TestIde test({{u"windows/W.json", R"({"controls": [
        {"kind": "tabs", "name": "TAB_Pages", "controls": [{"caption": "P", "controls": [
            {"kind": "superControl", "name": "SC_Adresse", "controls": [{"kind": "textField", "name": "SAI_Ville"}]}]}]},
        {"kind": "checkBox", "name": "INT_Choix", "options": [{"caption": "A"}]},
        {"kind": "label", "name": "LIB_Ville"}]})"}});
    const auto window = test.ide().pGetServiceElements()->pOuvreElement(u"W", u"");
    const TIdChamp tabs = window->tabFils(kIdFenetre)[0];
    // Two steps down, because the tab's pane lies between the tabs and the group. The pane has a
    // caption but no name.
    const TIdChamp group = window->tabFils(window->tabFils(tabs)[0])[0];
    const TIdChamp town = window->tabFils(group)[0];
    // A path starts at the window's own controls, skips the unnamed pane and ignores case. The
    // caption "P", the window's name, a skipped named parent or an empty part between dots each
    // make it fail.
    const std::pair<CTStringView, std::optional<TIdChamp>> cases[] = {
        {u"TAB_Pages", tabs},
        {u"tab_pages.sc_adresse", group},
        {u"TAB_Pages.SC_Adresse.SAI_Ville", town},
        {u"Tab_Pages.Sc_Adresse.Sai_Ville", town},
        {u"INT_Choix", window->tabFils(kIdFenetre)[1]},
        {u"LIB_Ville", window->tabFils(kIdFenetre)[2]},
        {u"SAI_Ville", std::nullopt},
        {u"SC_Adresse.SAI_Ville", std::nullopt},
        {u"TAB_Pages.P.SC_Adresse", std::nullopt},
        {u"TAB_Pages.TAB_Pages", std::nullopt},
        {u"INT_Choix.INT_Choix", std::nullopt},
        {u"W.LIB_Ville", std::nullopt},
        {u"TAB_Pages..SC_Adresse", std::nullopt},
        {u".TAB_Pages", std::nullopt},
        {u"TAB_Pages.", std::nullopt},
        {u"TAB_PagesSC_Adresse", std::nullopt},
        {u"", std::nullopt},
    };
    for (const auto& [path, id] : cases) EXPECT_EQ(window->nChercheChamp(path), id) << sVersUtf8(path);
}

TEST(WindowFile, AControlSeesItsOwnImagesInTheStyleThatItShares) {
    TestIde test({{u"windows/W.json", R"({"styles": {"S": {"label": {"color": 8}}}, "controls": [
        {"kind": "button", "name": "BTN_Image", "style": "S", "image": "/i", "drawing": {"mode": 9}},
        {"kind": "button", "name": "BTN_Fond", "style": "S", "backgroundImage": "/b", "drawing": {"mode": 4}},
        {"kind": "button", "name": "BTN_Nu", "style": "S"}]})"}});
    const auto window = test.ide().pGetServiceElements()->pOuvreElement(u"W", u"");
    const auto style = [&](size_t i) { return window->pGetStyleChamp(window->tabFils(kIdFenetre)[i]); };
    // Stops here if a style is missing, since the lines below dereference all three.
    ASSERT_TRUE(style(0) && style(1) && style(2));
    EXPECT_EQ(style(0)->image->nMode, 9);
    EXPECT_FALSE(style(0)->imageFond);
    EXPECT_FALSE(style(1)->image);
    EXPECT_EQ(style(1)->imageFond->nMode, 4);
    EXPECT_FALSE(style(2)->image || style(2)->imageFond);
    // The colour comes from the shared style "S", so images of one control add to that style
    // without replacing it or reaching its other users.
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(style(i)->bouton.repos.texte->nCouleur, 8) << i;
}

TEST(WindowFile, AMistakeNamesItsPlace) {
    // The tested control follows "A", hence the index 1 in each place. "à" clashes with "A"
    // because names are compared without case or accents, and two unknown properties are reported
    // in a single message.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"kind": "knob", "name": "B"})", "/controls/1/kind: unknown kind of control"},
        {R"({"kind": "label", "name": "à"})", "/controls/1/name: this name is already taken"},
        {R"({"kind": "label", "name": "B", "widht": 1})", "/controls/1/widht: unknown property"},
        {R"({"kind": "label", "name": "B", "widht": 1, "caption": "c", "heigth": 2})",
         "W.json: unknown properties: /controls/1/widht, /controls/1/heigth"},
        {R"({"kind": "label", "name": "B", "color": "#12"})", "/controls/1/color: expected a colour"},
        {R"({"kind": "label", "name": "B", "caption": ["a", "b"]})",
         "/controls/1/caption: expected one value for each"},
        {R"({"kind": "label", "name": "B", "style": {"label": {"colour": 1}}})", "colour"},
    };
    for (const auto& [control, problem] : cases) {
        const Files files{{u"windows/W.json", R"({"controls": [{"kind": "label", "name": "A"}, )" + control + "]}"}};
        EXPECT_THAT([&] { TestIde ide(files); }, testing::ThrowsMessage<devhost::Failure>(testing::HasSubstr(problem)));
    }
}

}  // namespace
}  // namespace vxjava
