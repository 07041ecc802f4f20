// The wizard's logic that needs no window: the order of its pages and the levels that it offers.
#include <gmock/gmock.h>

#include "tests/harness/printers.h"
#include "ui/android/wizard/levels.h"
#include "ui/android/wizard/pages.h"

namespace vxjava {
namespace {

TEST(AndroidPages, OrderDependsOnTheProjectAndOnTheOutcome) {
    // A successful export ends at 16, or goes on to 20 when there is an installation; without
    // success the route ends at 17 whatever the installation says. Map, advertising and labelling
    // put 13, 14 and 15 before 16.
    const std::pair<stParcoursAndroid, std::vector<int>> cases[] = {
        {{}, {16, 17}},
        {{.bAvecInstallation = true}, {16, 17}},
        {{.bAvecCarte = true, .bGenerationReussie = true}, {13, 16}},
        {{.bAvecPublicite = true, .bGenerationReussie = true, .bAvecInstallation = true}, {14, 16, 20}},
        {{.bAvecCarte = true, .bAvecPublicite = true, .bAvecEtiquetage = true}, {13, 14, 15, 16, 17}},
    };
    for (const auto& [route, ending] : cases) {
        std::vector<int> expected{2, 3, 4, 6, 8, 9, 10, 11, 12}, pages;
        expected.insert(expected.end(), ending.begin(), ending.end());
        // The optional is empty after the last page, which ends the loop.
        for (std::optional page = EPlanAndroid::Application; page; page = PlanSuivantAndroid(*page, route)) {
            pages.push_back(nNumero(*page));
        }
        EXPECT_EQ(pages, expected);
    }
}

CInformationTarget Target(CTString name, int level, bool platform = true) {
    CInformationTarget target;
    target.sNom = std::move(name);
    target.nNiveauAPI = level;
    target.bPlateforme = platform;
    return target;
}

// The levels, with the selected one between brackets.
std::string Shown(const stListeNiveaux& list) {
    std::string text;
    int rank = 0;
    for (const auto& entry : list.tabEntrees) {
        const std::string level = std::to_string(entry.nNiveau);
        // The rank counts from 1, as nSelection does, so a selection of 0 would put no brackets.
        text += ++rank == list.nSelection ? "[" + level + "] " : level + " ";
    }
    return text;
}

TEST(AndroidLevels, OffersThePlatformsThatSufficeAndTheVersionsUpToTheNewest) {
    const CTabInformationsTargets sdk{{Target(u"Android 2.2", 8), Target(u"Android 3.0", 11),
                                       Target(u"Android 2.3.3", 10), Target(u"Maps", 17, false)}};
    // Platforms keep the SDK's order, and the name is matched without regard to case. With 10 as
    // the least level, 8 drops out, and the first platform left is chosen when the wanted one is
    // gone. Maps is no platform and stays out.
    EXPECT_EQ(Shown(ListePlateformes(sdk, 4, u"android 2.3.3")), "8 11 [10] ");
    EXPECT_EQ(Shown(ListePlateformes(sdk, 10, u"Android 2.2")), "[11] 10 ");
    EXPECT_EQ(Shown(ListePlateformes(sdk, 12, u"Maps")), "");

    // The list ends at 11, the SDK's newest platform, or at 17 without an SDK. The wanted level
    // wins if it is listed, even below the least one; else the least level is chosen, and failing
    // that the first entry. Of the two entries for 7, the first is taken.
    EXPECT_EQ(Shown(ListeVersionsExecution(sdk, 10, 7)), "4 5 6 [7] 7 8 9 10 11 ");
    EXPECT_EQ(Shown(ListeVersionsExecution(sdk, 10, 14)), "4 5 6 7 7 8 9 [10] 11 ");
    EXPECT_EQ(Shown(ListeVersionsExecution(sdk, 12, 14)), "[4] 5 6 7 7 8 9 10 11 ");
    EXPECT_EQ(Shown(ListeVersionsExecution({}, 4, 17)), "4 5 6 7 7 8 9 10 11 12 13 14 15 16 [17] ");

    // The SDK's platforms newer than the versions of the table are levels too, and a stored one stays chosen.
    const CTabInformationsTargets newer{{Target(u"Android 4.4.2", 19), Target(u"Android 4.3", 18),
                                         Target(u"Other 4.4.2", 19), Target(u"Maps", 19, false)}};
    // Platforms 19 and 18 are put in order, and the two of level 19 give one entry with the first
    // one's label.
    const stListeNiveaux levels = ListeVersionsExecution(newer, 4, 19);
    EXPECT_EQ(Shown(levels), "4 5 6 7 7 8 9 10 11 12 13 14 15 16 17 18 [19] ");
    EXPECT_EQ(levels.tabEntrees.back().sLibelle, u"Android 4.4.2");
}

TEST(AndroidLevels, WarningNamesEachLevelThatIsTooLow) {
    const stNiveaux needed{.nCompilation = 14, .nExecution = 9};
    EXPECT_EQ(sAvertissementNiveaux(needed, needed), u"");
    EXPECT_THAT(sAvertissementNiveaux({13, 9}, needed), HasText(u"un SDK 'Android 4.0' (ou supérieur)."));
    EXPECT_THAT(sAvertissementNiveaux({14, 8}, needed), HasText(u"supérieure ou égale à 'Android 2.3.1'."));
    EXPECT_THAT(sAvertissementNiveaux({}, needed),
                HasText(u"'Android 4.0' (ou supérieur) et de s'exécuter sur 'Android 2.3.1'"));
}

}  // namespace
}  // namespace vxjava
