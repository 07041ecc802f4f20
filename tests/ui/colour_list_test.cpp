// The parts of the colour chooser that need no window: its list, its entry texts and the geometry of its popup.
#include "tests/harness/printers.h"
#include "ui/colours/entry_text.h"
#include "ui/colours/popup_layout.h"

namespace vxjava {
namespace {

constexpr std::uint32_t kEverything = 0x5FF;
constexpr int kGradients = 20;

// Passing 0 to Construit keeps the options given to the constructor.
CListeCouleurs Built(std::uint32_t options, const stSourcesCouleurs& sources = {}) {
    CListeCouleurs list(options);
    list.Construit(0, sources);
    return list;
}

// The same colour given twice stands for a single colour, two different ones for a pair.
int Add(CListeCouleurs& list, std::uint32_t first, std::uint32_t second) {
    return list.nChercheOuAjoute(UstDOUBLECOULEUR{first, second});
}

TEST(ColourList, EachOptionBringsItsEntriesInOrder) {
    const CListeCouleurs list = Built(kEverything, {{{19, 0x111111, u"Titre"}}, {{0x222222, u"Maison", 7}}, false});

    // Neighbours of one nGenre are counted as a run, so a sort that was split or misplaced would
    // show as an extra run. The runs add up to 64, which puts the project colour at 17, the pairs
    // at 48 and the first gradient at 64.
    std::vector<std::pair<std::uint32_t, int>> runs;
    for (int index = 0; index < list.nNombreCouleurs(); ++index) {
        const std::uint32_t kind = list.pCouleur(index)->nGenre;
        if (runs.empty() || runs.back().first != kind) runs.emplace_back(kind, 0);
        ++runs.back().second;
    }
    EXPECT_EQ(runs,
              (decltype(runs){{0x1400, 1}, {0x80, 1}, {4, 13}, {0x20, 1}, {0x10, 1}, {0x40, 1}, {1, 30}, {8, 16}}));
    EXPECT_EQ(list.pCouleur(17)->nIdentifiant, 0x1'0000'0007u);
    EXPECT_EQ(list.Couleurs(50), (UstDOUBLECOULEUR{0x000000, 0xC0C0C0}));
    EXPECT_EQ(list.nNombre(), 64 + kGradients);
    EXPECT_EQ(list.pDegrade(65)->sNom, u"Warm");

    // The class can be wider than nGenre: the project colour at 17 has kind 0x40 but class 1, like
    // the standard colours.
    for (const auto& [index, sort] :
         {std::pair{0, 0x400}, {1, 0x80}, {2, 4}, {16, 0x10}, {17, 1}, {48, 8}, {64, 0x100}}) {
        EXPECT_EQ(list.eClasse(index), sort) << index;
    }
    EXPECT_EQ(Built(kOptionsCouleurTexte).nNombre(), 30);
}

TEST(ColourList, AddsOnlyWhatItLacksAndKeepsItAcrossBuilds) {
    CListeCouleurs list = Built(kOptionsCouleurFond);
    EXPECT_EQ(Add(list, kRVBAucun, kRVBAucun), 0);
    EXPECT_EQ(Add(list, 0x0000FF, 0x00007F), 22);  // red with its shade is red
    EXPECT_EQ(Add(list, 0x123456, 0x123456), 31);
    EXPECT_EQ(Add(list, 0x123456, 0x654321), 32);
    EXPECT_EQ(Add(list, 0x123456, 0x123456), 31);

    // Two colours have joined the 31 that the list began with, so the gradients start at 33 and
    // this second model is at 34. An unknown gradient goes behind all 20, at 53.
    const UstDEGRADE warm{2, 0x0000FF, 0x00FFFF, 90, {{{1, 2}, {3, 4}}}};
    UstDEGRADE mine = warm;
    mine.nCouleurs = 3;
    EXPECT_EQ(list.nChercheOuAjoute(warm), 34);  // whatever its unused steps hold
    EXPECT_EQ(list.nChercheOuAjoute(mine), 33 + kGradients);
    EXPECT_EQ(list.nChercheOuAjoute(mine), 33 + kGradients);

    list.Construit(0, {});  // pairs are not offered
    EXPECT_EQ(list.nNombreCouleurs(), 32);
    EXPECT_EQ(list.Couleurs(31).nCouleur1, 0x123456u);
    EXPECT_EQ(list.pDegrade(32 + kGradients)->degrade, (UstDEGRADE{3, 0x0000FF, 0x00FFFF, 90, {{{1, 2}}}}));
    // Options other than 0 replace the earlier ones. Gradients are then left out, so the added
    // pair, remembered although the build before did not offer it, becomes the last entry.
    list.Construit(kCouleursAjoutees | kPairesCouleurs, {});
    EXPECT_EQ(list.Couleurs(list.nNombre() - 1), (UstDOUBLECOULEUR{0x123456, 0x654321}));
}

// Category 0 means that an identifier has no place, so none in the range may give it. 87 lies just
// past the end and gets a default place.
TEST(ColourList, EveryPaletteIdentifierHasItsPlace) {
    for (std::uint64_t identifier = 0; identifier <= 86; ++identifier) {
        EXPECT_NE(PlacePalette(identifier).nCategorie, 0u) << identifier;
    }
    EXPECT_EQ(PlacePalette(64), (stPlacePalette{kPaletteTexte, 13, 3, 10}));
    EXPECT_EQ(PlacePalette(87), stPlacePalette());
}

// Without sources there are no palette or project entries, which puts the pairs at 46, the two
// added colours at 62 and 63, and the gradients at 64 to 83. A gradient is written with the steps
// it uses: none for two colours, one for three, two for four.
TEST(ColourEntryText, DrawsEachSortOfEntry) {
    CListeCouleurs list = Built(kEverything);
    Add(list, 0x030201, 0x030201);
    Add(list, kCouleurAutomatique, kCouleurAutomatique);
    const std::pair<int, CTStringView> cases[] = {
        {0, u"^X40^Y0 ^CG(\036<Non défini>\036)^K0^K"},
        {15, u"^X40^Y0 Transparent^R(3,2,38,13,RVB(255,255,255),B)^K15^K"},
        {21, u"^X40^Y0 Bleu^R(3,2,38,13,RVB(0,0,255),N)^K21^K"},
        {46, u"^X40^Y0 Bosse sys.^R(3,2,20,13,RVB(255,255,255),N)^R(21,2,38,13,RVB(160,160,160),N)^K46^K"},
        {48, u"^R(3,2,280,13,RVB(0,0,0),N)^X283^Y0/^R(290,2,567,13,RVB(192,192,192),N)^K48^K"},
        {62, u"^R(3,2,567,13,RVB(1,2,3),N)^K62^K"},
        {63, u"^R(3,2,567,13,RVB(255,255,255),B)^K63^K"},
        {64, u"^A(8388608,8388608,90,3,16777215,50)^K64^K"},
        {65, u"^A(255,65535,90,2)^K65^K"},
        {83, u"^A(255,16711935,0,4,65280,33,16711680,66)^K83^K"},
    };
    for (const auto& [index, text] : cases) {
        EXPECT_EQ(sVersUtf8(sRemplace(sTexteEntree(list, index), u"\033", u"^")), sVersUtf8(text));
    }
    // Red is the low byte, so 0x0080FF reads as FF, 80 and 00 for red, green and blue.
    EXPECT_EQ(sBulleCouleur(0x0080FF), u"#FF8000");
    EXPECT_EQ(sBulleCouleur(kCouleurAutomatique), u"");
}

// A popup without a palette, whose other groups begin 100 pixels apart.
stMiseEnPagePopup Layout(const stContenuPopup& contents) {
    // Each box is given by its top and height. The last button ends at 684 + 16 = 700, so the
    // seven groups take 100 pixels each.
    return CalculeMiseEnPage({{u"GR_CouleursCtx", {}},
                              {u"LIB_Ctx", {0}},
                              {kZoneAjouts, {20, 34}},
                              {u"BTN_PlusProjet", {38, 16}},
                              {kZonePaires, {57, 40}},
                              {u"LIB_Std", {100}},
                              {u"LIB_Sys", {200}},
                              {u"LIB_Transparent", {300}},
                              {u"LIB_Automatique", {400}},
                              {u"LIB_NonDefini", {500}},
                              {u"LIB_Degrade", {600}},
                              {u"ZR_Degrade", {620, 60}},
                              {u"BTN_PlusDegrades", {684, 16}}},
                             contents);
}

// Five of the seven groups go, hence the reduction of 500. LIB_Transparent moves from 300 to 100,
// because both the project colours above LIB_Std and the system colours below it close up.
TEST(ColourPopupLayout, GroupsThatAreNotOfferedCloseUp) {
    const stMiseEnPagePopup page = Layout({.nOptions = kCouleursStandard | kChoixTransparent});
    EXPECT_EQ(page.boites.at(u"GR_CouleursCtx").bVisible, false);
    EXPECT_EQ(page.boites.at(u"LIB_Std").nY, 0);
    EXPECT_EQ(page.boites.at(u"LIB_Transparent").nY, 100);
    EXPECT_EQ(page.nReduction, 500);
}

// A line of singles takes 16 pixels, so the looper shrinks from 34 to 18 when one line will do.
// Without singles the pairs move from 57 to 20, and the next group by the same 37 pixels to 63.
// Without pairs the 43 pixels from 57 to 100 go, and 80 becomes 37.
TEST(ColourPopupLayout, AddedColoursTakeOnlyTheLinesTheyNeed) {
    const struct {
        std::uint32_t project;
        int singles, pairs;
        stBoite looper, button;
        int next_group;
    } cases[] = {
        {0, 0, 1, {20, 34, false}, {38, 16}, 63},
        {0, 15, 1, {20, 18}, {38, 16}, 80},
        {0, 15, 0, {20, 18}, {38, 16}, 37},
        {0, 16, 1, {20, 18}, {2, 16, true}, 80},
        {0, 17, 1, {20, 34}, {22, 16, true}, 100},
        {0, 29, 1, {20, 34}, {38, 16, true}, 100},
        {kCouleursProjet, 0, 0, {20, 18}, {2, 16, true}, 18},
    };
    for (const auto& [project, singles, pairs, looper, button, next_group] : cases) {
        SCOPED_TRACE(testing::Message() << singles << " singles, " << pairs << " pairs");
        const stMiseEnPagePopup page =
            Layout({.nOptions = kCouleursStandard | project, .nAjouts = singles, .nPaires = pairs});
        EXPECT_EQ(page.boites.at(kZoneAjouts), looper);
        EXPECT_EQ(page.boites.at(u"BTN_PlusProjet"), button);
        EXPECT_EQ(page.boites.at(u"LIB_Std").nY, next_group);
    }
}

// 21 gradients still fit the height of 60, while 22 need a further line of 32: the height becomes
// 92 and the button moves to 116. That growth is taken off the 600 pixels saved by the six hidden
// groups.
TEST(ColourPopupLayout, GradientsGrowByWholeLines) {
    for (const auto& [gradients, extra] : {std::pair{16, 0}, {21, 0}, {22, 32}, {24, 32}, {30, 64}}) {
        const stMiseEnPagePopup page = Layout({.nOptions = kDegrades, .nDegrades = gradients});
        EXPECT_EQ(page.boites.at(u"ZR_Degrade"), (stBoite{20, 60 + extra})) << gradients;
        EXPECT_EQ(page.boites.at(u"BTN_PlusDegrades").nY, 84 + extra);
        EXPECT_EQ(page.nReduction, 600 - extra);
    }
}

}  // namespace
}  // namespace vxjava
