/*
 * Checks the lookup tables and name builders for control kinds, events, properties, image
 * variants, resource ids and predefined actions by calling them directly, without generating a
 * Java class. Unknown numbers must give an empty list, a null pointer, an empty string or false,
 * so the sweeps run past both ends of the known ranges. The tests share no state, but within the
 * resource id test the order of calls matters, because the ids come from a counter kept by the
 * object.
 */
#include <gtest/gtest.h>

#include "javagen/controls/control_kinds.h"
#include "javagen/controls/property_lists.h"
#include "javagen/styles/image_variant.h"
#include "javagen/windows/predefined_actions.h"
#include "javagen/windows/resource_ids.h"

namespace vxjava {
namespace {

using enum EGenreChamp;

TEST(ControlTables, AreWhole) {
    std::set<const UstDescGenreChamp*> kinds;
    std::set<const UstEvenementJava*> events;
    // Keyed by the address of the first item, so kinds and subtypes that share a list count once.
    // The widget's list is entered by hand under null, a key no non-empty list can have: the 50
    // lists expected below are this one and 49 from the sweep.
    std::map<const void*, TListeProprietes> lists{{nullptr, ListeProprietesWidget()}};
    for (int kind = -1; kind <= 100; ++kind) {
        for (int subtype = -1; subtype <= 100; ++subtype) {
            const auto list = ListeProprietes({static_cast<EGenreChamp>(kind), subtype});
            if (!list.empty()) lists[list.data()] = list;
        }
        if (const auto* description = pDescriptionGenreChamp(static_cast<EGenreChamp>(kind))) {
            kinds.insert(description);
            for (const auto& entry : description->tabEvenements) events.insert(entry.pEvenement);
        }
    }
    size_t items = 0;
    std::set<const void*> setters, conditions;
    for (const auto& [address, list] : lists) {
        items += list.size();
        for (const auto& item : list) {
            setters.insert(&item.setter);
            if (&item.condition != &kSansCondition) conditions.insert(&item.condition);
        }
    }
    EXPECT_EQ(kinds.size(), 44);
    EXPECT_EQ(events.size(), 71);
    EXPECT_EQ(lists.size(), 50);
    EXPECT_EQ(items, 1137);
    EXPECT_EQ(setters.size(), 218);
    EXPECT_EQ(conditions.size(), 24);
}

TEST(ControlTables, AnEventDependsOnTheKindAndThePlatform) {
    EXPECT_EQ(pszMethodeEvenement(Fenetre, 34, kCibleBureau), u"init");
    EXPECT_EQ(pszMethodeEvenement(Liste, 34, kCibleBureau), u"finInit");
    EXPECT_EQ(pszMethodeEvenement(Table, 34, kCiblesAndroid), u"");
    // 0x10204 is 1 in the upper sixteen bits and 516 in the lower ones, the event that window code
    // writes as 1.516.
    EXPECT_EQ(pszMethodeEvenement(Bouton, 0x10204, kCibleBureau), u"appuiSurBoutonDroit");
    EXPECT_EQ(pszMethodeEvenement(Bouton, 0x10204, kCibleActivite), u"");
    EXPECT_TRUE(bEvenementDisponibleTypeHote(210, 8, kCibleActivite));
    EXPECT_FALSE(bEvenementDisponibleTypeHote(210, 8, kCibleBureau));
    EXPECT_TRUE(bEvenementDisponible(34, kCibleWidget));  // the window's comes before the list's
    EXPECT_EQ(pChercheEvenement(14, VoletOnglet), nullptr);
    EXPECT_FALSE(bMenuDisponible(static_cast<EGenreMenu>(4), kCibleBureau));
}

TEST(ControlTables, TheSharedInputEventsEndWithTheLongPress) {
    for (const EGenreChamp kind : {Saisie, Bouton, Liste}) {
        const auto& events = pDescriptionGenreChamp(kind)->tabEvenements;
        // Sizes are unsigned: with fewer than two entries, size() - 2 would wrap round to a huge
        // index.
        ASSERT_GE(events.size(), 2u);
        EXPECT_EQ(events[events.size() - 2].pEvenement->sMethode, u"survolSouris");
        EXPECT_EQ(events.back().pEvenement->sMethode, u"appuiLong");
        EXPECT_EQ(events.back().nCibles, kCibleActivite);
    }
}

TEST(ImageVariants, HaveASuffixAndAResourceName) {
    // Margins 4, 5, 6, 7 come out as 7_5_6_4, that is fourth, second, third, first. nGenre changes
    // the suffix alone: Radio and Tabs do not reach the drawable's name.
    const struct {
        UstParametresDependance variant;
        CTStringView suffix, drawable;
    } cases[] = {
        {{}, u"", u"a"},
        {{.nNbEtats = 5}, u"?E5", u"a_selector"},
        {{.nNbImages = 3, .nNbEtats = 5}, u"?E5_A3", u"a_selector_anim"},
        {{.nNbImages = 2, .nNbEtats = 12, .nGenre = 5}, u"?E12_A2_Radio", u"a_selector_anim"},
        {{.tabMarges = {4, 5, 6, 7}, .nModeDecoupe = 3}, u"?_3NP_7_5_6_4", u"a_np3_7_5_6_4"},
        {{.nModeDecoupe = 1}, u"?_1NP", u"a_np1"},
        {{.nGenre = 16}, u"?_Tabs", u"a"},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(sSuffixeVarianteImage(test.variant), test.suffix);
        EXPECT_EQ(CalculeNomDrawable(u"a", test.variant), test.drawable);
    }
}

TEST(ResourceIds, AreNumberedInTheOrderOfFirstUse) {
    CGestionIDRessource ids;
    EXPECT_EQ(ids.sGetIDRessource(u"A", u"B"), u"_id1");
    EXPECT_EQ(ids.sGetIDRessource(u"A"), u"_id2");
    // The two parts are joined with a slash, so this finds the key of the first call and uses up
    // no number.
    EXPECT_EQ(ids.sGetIDRessource(u"A/B"), u"_id1");
    // An empty name is a name all the same.
    EXPECT_EQ(ids.sGetIDRessource(u"A", u""), u"_id3");
    EXPECT_EQ(ids.sGetIDRessource(u"A/"), u"_id3");
    // Forgets the names as well as the counter: A had _id2 and now gets _id1.
    ids.Reinitialise();
    EXPECT_EQ(ids.sGetIDRessource(u"A"), u"_id1");
}

TEST(PredefinedActions, ExistOnSomePlatformsOnly) {
    const auto available = [](MasqueCibles targets) {
        std::vector<int> actions;
        for (int action = -1; action <= 1002; ++action) {
            if (bActionPredefinieDisponible(action, targets)) actions.push_back(action);
        }
        return actions;
    };
    // The activity has these and also 21 and 29, which the desktop lacks.
    EXPECT_EQ(available(kCibleWidget), std::vector({0, 1, 2, 3, 15, 16, 17, 18, 19, 31, 33, 36, 1000, 1001}));
    EXPECT_EQ(available(kCibleActivite), std::vector({0, 1, 2, 3, 15, 16, 17, 18, 19, 21, 29, 31, 33, 36, 1000, 1001}));
    EXPECT_EQ(available(kCibleBureau), std::vector({0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,   15,  16,
                                                    17, 18, 19, 20, 27, 28, 31, 33, 34, 35, 36, 1000, 1001}));
}

TEST(PredefinedActions, TakeTheirArgumentsAsFrameworkValues) {
    // The action decides the type and number of its arguments: for action 2 the text 1 becomes a
    // boolean, and action 28 gets its two absent arguments filled in. The name t of action 1000
    // goes ahead of its arguments.
    const std::pair<stActionPredefinie, CTStringView> cases[] = {
        {{2, u"", {u"1", u"Bonjour"}}, uR"(2, new VXObjet[]{(new VXBooleen(true)), (new VXChaineU("Bonjour"))})"},
        {{28, u"", {u"a"}}, uR"(28, new VXObjet[]{(new VXChaineU("a")), (new VXChaineU("")), (new VXBooleen(false))})"},
        {{36, u"", {u""}}, u"36, null"},
        {{1000, u"t", {u"\""}}, uR"(1000, new VXObjet[]{ (new VXChaineU("t")), (new VXChaineU("\""))})"},
    };
    for (const auto& [action, arguments] : cases) {
        EXPECT_EQ(sAppelActionPredefinie(action),
                  Formate(u"VXActionPredefinie.executeActionPredefinie({0});", arguments));
    }
}

}  // namespace
}  // namespace vxjava
