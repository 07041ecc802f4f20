/*
 * Checks what the filters for Java, Android and widgets answer about controls, properties, values,
 * codes and events. The fixture takes the filters from the registry of a test IDE, and the helpers
 * sweep ranges of numbers and gather what was not refused, so a comparison notices an extra answer
 * as well as a missing one. The same answers are then read from the flat tables and the lists of
 * values, which ties an entry's position to its answer.
 */
#include <ranges>
#include <string>

#include "support/values/any.h"
#include "tests/harness/printers.h"
#include "tests/harness/test_ide.h"

namespace vxjava {
namespace {

using enum EReponseFiltre;
using testing::ElementsAre;
using Numbers = std::vector<int>;

// Both bounds are included and the result is in ascending order. Whatever differs from
// Indisponible counts, so a property limited to a list of values is kept too.
template <class Test>
Numbers Accepted(int first, int last, Test answer) {
    Numbers accepted;
    for (int number = first; number <= last; ++number) {
        if (answer(number) != Indisponible) accepted.push_back(number);
    }
    return accepted;
}

// Valid kinds run from 1 to 108. The sweep goes one step beyond both ends, so an answer for kind 0
// or 109 shows up as an extra element.
Numbers KindsWith(const IFilterFoncGen& filter, int property) {
    return Accepted(0, 109, [&](int kind) { return filter.eFiltreFamilleNumero(property, kind); });
}

// Members are initialised in the order of their declaration: the IDE has to come first, then the
// factory found in its registry, then the filters found in the factory. The filters are references
// to what the lookups point to, so a lookup that gives null must not reach them.
class Filters : public testing::Test {
protected:
    TestIde ide;
    const IFilterFoncFactory& factory = *ide.ide().pGetRegistreFiltres()->factories().at(0);
    const IFilterFoncGen& java = *factory.pGetFiltreElement({2, 0, 0x404});
    const IFilterFoncGen& android = *factory.pGetFiltreElement({259, 0, 0x400});
    const IFilterFoncGen& widget = *factory.pGetFiltreElement({258, 2, 0x400});
};

// The third number takes part in the choice: after 2 and 0, 0x404 finds the java filter and 1
// finds none. Without a match, a single lookup gives null and a list lookup an empty list.
TEST_F(Filters, TheRegisteredFactoryPicksThePlatform) {
    EXPECT_EQ(java.pszGetNomPlateforme(), u"JAVA");
    EXPECT_EQ(widget.pszGetNomPlateforme(), u"ANDROID");
    EXPECT_EQ(android.nGetMasquePlateforme(), 0x400);
    EXPECT_THAT(factory.pGetListeFiltres({18, 2, 4}), ElementsAre(&java));
    EXPECT_THAT(factory.pGetListeFiltres({3, 0, 4}), ElementsAre());
    EXPECT_EQ(factory.pGetFiltreElement({2, 0, 1}), nullptr);
}

TEST_F(Filters, KindsOfControl) {
    const std::pair<const IFilterFoncGen&, Numbers> kCases[] = {
        {java, {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 14, 16, 19, 20, 27,
                28, 30, 31, 32, 35, 40, 41, 42, 43, 47, 50, 51, 55, 56, 57, 58}},
        {android, {1,  2,  3,  4,  5,  6,  7,  8,  10, 14, 16, 23, 24, 30, 31, 32, 39, 40,
                   41, 42, 43, 47, 50, 51, 55, 57, 58, 65, 92, 93, 94, 95, 96, 97, 98}},
        {widget, {1, 3, 4, 8}},
    };
    // The pair is copied because kCases is const and the list is trimmed below. Its filter is a
    // reference, so the copy asks the same object.
    for (auto [filter, kinds] : kCases) {
        EXPECT_EQ(Accepted(-1, 109, [&](int kind) { return filter.eFiltreIdentifiant(kind); }), kinds);
        // Kinds 50, 51 and 98 are accepted as controls but do not have property 0. Android's list
        // thus ends at 97 in the second comparison, while the widget's four kinds stay as they
        // are.
        std::erase_if(kinds, [](int kind) { return kind == 50 || kind == 51 || kind == 98; });
        EXPECT_EQ(KindsWith(filter, 0), kinds);
    }
}

// "0, 4-6" stands for 0, 4, 5, 6.
Numbers Expand(std::string_view ranges) {
    Numbers numbers;
    // The delimiter is a string_view because a bare literal would be taken as an array whose
    // terminating zero belongs to the pattern, and the commas in the text would not match it.
    for (const auto part : std::views::split(ranges, std::string_view(", "))) {
        const std::string text(part.begin(), part.end());
        const auto dash = text.find('-');
        // Without a dash, substr up to npos returns the whole text, so "20" is both first and
        // last. "12-17" gives 12 and 17, hence six numbers.
        const int first = std::stoi(text.substr(0, dash));
        const int last = dash == std::string::npos ? first : std::stoi(text.substr(dash + 1));
        for (int n = first; n <= last; ++n) numbers.push_back(n);
    }
    return numbers;
}

// A property in onlyLists is in families too. The two counters add up pairs of property and kind,
// not properties.
struct Census {
    Numbers families, onlyLists;
    int available = 0, lists = 0;
};

// Counted from the answers, kind by kind, for every property of one range.
Census Count(const IFilterFoncGen& filter, int first, int last) {
    Census census;
    for (int family = first; family <= last; ++family) {
        int available = 0, lists = 0;
        for (int kind = 1; kind <= 108; ++kind) {
            const auto answer = static_cast<std::uint32_t>(filter.eFiltreFamilleNumero(family, kind));
            // An answer of 2 needs no value. 0x12 in the low half means that a list of values
            // decides, and the high half holds the number of that list: the mask turns 0x90012
            // into 0x12, so it counts as a list whatever its number.
            available += answer == 2;
            lists += (answer & 0xFFFF) == 0x12;
        }
        if (available + lists != 0) census.families.push_back(family);
        if (available == 0 && lists != 0) census.onlyLists.push_back(family);
        census.available += available;
        census.lists += lists;
    }
    return census;
}

// The sets show which property appeared or went away, and the totals catch kinds gained or lost
// within a property that stays. The list totals equal the row counts in ListsOfValues: java has 3
// + 5 + 1 + 1 = 10 in the low range and 1 + 1 + 8 = 10 in the high one, so a new list changes both
// tests.
TEST_F(Filters, PropertiesOfEachPlatform) {
    const struct {
        const IFilterFoncGen& filter;
        int first, last;
        std::string_view families, onlyLists;
        int available, lists;
    } kCases[] = {
        {java, 0, 243,
         "0, 4, 5, 7, 12-17, 20, 21, 29-41, 43-45, 47-57, 60-63, 66, 68-72, 74, 75, 77, 79, 81-84, 92-95, 107-109, "
         "111, "
         "123, 125, 153, 156, 163, 168, 183, 218",
         "60, 63, 108, 183", 805, 10},
        {java, 10001, 10481,
         "10001-10004, 10009, 10010, 10012-10017, 10019-10029, 10033, 10036, 10040, 10042, 10047, 10051-10053, "
         "10058-10060, 10065, 10070-10075, 10087, 10088, 10090-10094, 10097, 10100, 10102, 10103, 10116, 10125, "
         "10127, 10128, 10130, 10134, 10136, 10137, 10141, 10142, 10145, 10156-10163, 10165, 10167, 10176, "
         "10181-10183, 10186-10189, 10191, 10193, 10197, 10226-10229, 10232-10234, 10237, 10241-10248, "
         "10250-10253, 10255-10258, 10260-10262, 10269, 10271, 10278, 10279, 10284-10295, 10297, 10299, 10301, "
         "10327, 10329, 10386, 10387, 10465",
         "10027, 10228, 10271", 340, 10},
        {android, 0, 243,
         "0, 3-5, 7, 16, 17, 20, 21, 29-36, 39-41, 43-45, 47-57, 59-63, 66, 68-72, 74, 75, 77, 79, 81, 92-95, 111, "
         "125, 153, 156, 183, 198, 213, 218",
         "60, 63, 183", 674, 6},
        {android, 10001, 10481,
         "10001, 10010, 10014, 10019, 10025-10029, 10031, 10033, 10042, 10047, 10051-10053, 10060, 10065, 10092, "
         "10094, 10097, 10100, 10102, 10103, 10137, 10145, 10163, 10165, 10167, 10181-10183, 10185, 10186, 10189, "
         "10191, 10193, 10226-10229, 10233-10237, 10241-10248, 10250-10252, 10271, 10278, 10279, 10287, "
         "10290-10295, 10297, 10299, 10327-10329, 10336, 10386, 10387, 10391, 10403-10406, 10412-10414, 10426, "
         "10428-10430, 10432-10434, 10436, 10450-10454, 10456-10458, 10461, 10462, 10465, 10479",
         "10027, 10031, 10228, 10271", 222, 8},
        {widget, 0, 243, "0, 5, 7, 16, 20, 21, 30-36, 40, 41, 44, 47-49, 54, 55, 61, 74, 75, 77, 79, 92-95, 125", "",
         79, 0},
        {widget, 10001, 10481, "10028, 10051-10053, 10060, 10065, 10102, 10103, 10233, 10234, 10250, 10479-10481", "",
         20, 0},
    };
    for (const auto& test : kCases) {
        const Census census = Count(test.filter, test.first, test.last);
        EXPECT_EQ(census.families, Expand(test.families)) << test.first;
        EXPECT_EQ(census.onlyLists, test.onlyLists.empty() ? Numbers{} : Expand(test.onlyLists)) << test.first;
        EXPECT_EQ(census.available, test.available) << test.first;
        EXPECT_EQ(census.lists, test.lists) << test.first;
    }
    // Beyond both ranges.
    EXPECT_EQ(Count(java, 244, 10000).families, Numbers{});
    EXPECT_EQ(Count(android, 10482, 10600).families, Numbers{});
}

TEST_F(Filters, KindsThatHaveAProperty) {
    const struct {
        int property;
        Numbers java, android, widget;
    } kCases[] = {
        {16, {2, 3, 14, 56}, {2, 3}, {3}},
        {60, {10, 11, 28}, {10, 30}, {}},
        {10040, {1}, {}, {}},
        {10047, {31}, {1, 31, 95}, {}},
        {10060, {1}, {1}, {1}},
        {10271, {7, 9, 14, 19, 27, 30, 35, 40}, {7, 14, 30, 31, 40}, {}},
        {10428, {}, {1}, {}},
        {10479, {}, {1}, {1}},
        {10480, {}, {}, {1}},
        {10481, {}, {}, {1}},
    };
    for (const auto& test : kCases) {
        // The extra parentheses keep the macro from taking the commas between the braces as
        // separators of its own arguments.
        EXPECT_THAT((std::vector{KindsWith(java, test.property), KindsWith(android, test.property),
                                 KindsWith(widget, test.property)}),
                    ElementsAre(test.java, test.android, test.widget))
            << test.property;
    }
}

// A list answer carries the row of its list above the low 16 bits. 0x90012 is row 9 of java's low
// lists, for property 183 and kind 10; 0x70012 is row 7 of android's editor lists, for 10271 and
// kind 40. Both sets of lists start at row 0, so the property's range has to tell which set is
// meant.
TEST_F(Filters, ValuesOfAProperty) {
    EXPECT_EQ(java.eFiltreFamilleNumero(60, 10), SelonValeur);
    EXPECT_EQ(java.eFiltreFamilleNumero(183, 10), EReponseFiltre{0x90012});
    EXPECT_EQ(android.eFiltreFamilleNumero(10271, 40), EReponseFiltre{0x70012});

    // The result follows the order of the sweep, not that of the list: property 60 stores 1 before
    // 0 and still gives 0, 1.
    const auto values = [](const IFilterFoncGen& filter, int property, int kind) {
        return Accepted(-1, 4,
                        [&](int n) { return filter.eFiltreFamilleNumeroValeur(property, kind, CAny::Entier(n)); });
    };
    EXPECT_THAT(values(java, 60, 10), ElementsAre(0, 1));
    EXPECT_THAT(values(java, 10271, 19), ElementsAre(0));
    EXPECT_THAT(values(android, 10027, 4), ElementsAre(0, 2, 3));
    EXPECT_THAT(values(widget, 10027, 4), ElementsAre());
    // A text is refused where a list of integers decides, while property 0, which needs no list,
    // takes a text.
    EXPECT_EQ(java.eFiltreFamilleNumeroValeur(60, 10, CAny(u"no")), Indisponible);
    EXPECT_EQ(java.eFiltreFamilleNumeroValeur(0, 10, CAny(u"any")), Disponible);
}

struct ListRow {
    int family, kind;
    Numbers values;
    // The values are compared in their stored order, so {1, 0} and {0, 1} are different rows.
    bool operator==(const ListRow&) const = default;
};

// Every list through the table access, up to its closing row, and the answer that points to each.
std::vector<ListRow> Lists(const IFilterFoncGen& filter, bool editor) {
    std::vector<ListRow> rows;
    for (int i = 0;; ++i) {
        const UstListeValeursFiltre* list = editor ? filter.pGetListeFamilleEditeur(i) : filter.pGetListeFamille(i);
        if (!list) {
            // ADD_FAILURE records the error without leaving the function, so the break is needed
            // before list is read.
            ADD_FAILURE() << "no closing row";
            break;
        }
        // A negative count marks the closing row. It has to be recognised before the copy below,
        // because its pointer is null and its count gives no valid range.
        if (list->nNombre < 0) {
            EXPECT_EQ(std::tie(list->nFamille, list->nNumero, list->nTout, list->pValeurs),
                      std::tuple(-1, -1, 0, nullptr));
            EXPECT_EQ(editor ? filter.pGetListeFamilleEditeur(i + 1) : filter.pGetListeFamille(i + 1), nullptr);
            break;
        }
        EXPECT_EQ(list->nTout, 0);
        // Row 3 expects 0x30012. Moving a list within its table without renumbering the answer
        // that names it fails here.
        EXPECT_EQ(filter.eFiltreFamilleNumero(list->nFamille, list->nNumero), EReponseFiltre{0x12u + (i << 16)});
        rows.push_back({list->nFamille, list->nNumero, Numbers(list->pValeurs, list->pValeurs + list->nNombre)});
    }
    return rows;
}

TEST_F(Filters, ListsOfValues) {
    const Numbers any{0, 1, 2};
    EXPECT_EQ(Lists(java, false), (std::vector<ListRow>{{60, 10, {1, 0}},
                                                        {60, 11, {1, 0}},
                                                        {60, 28, {1, 0}},
                                                        {63, 7, {1}},
                                                        {63, 9, {1}},
                                                        {63, 14, {1}},
                                                        {63, 27, {1}},
                                                        {63, 30, {1}},
                                                        {108, 27, {0, 1}},
                                                        {183, 10, {0}}}));
    EXPECT_EQ(Lists(java, true), (std::vector<ListRow>{{10027, 4, {0, 1, 2, 3}},
                                                       {10228, 30, {0, 1}},
                                                       {10271, 7, any},
                                                       {10271, 9, any},
                                                       {10271, 14, any},
                                                       {10271, 19, any},
                                                       {10271, 27, any},
                                                       {10271, 30, any},
                                                       {10271, 35, any},
                                                       {10271, 40, any}}));
    EXPECT_EQ(Lists(android, false),
              (std::vector<ListRow>{
                  {60, 10, {1, 0}}, {60, 30, {1, 0}}, {63, 7, {1}}, {63, 14, {1}}, {63, 30, {1}}, {183, 10, {0}}}));
    EXPECT_EQ(Lists(android, true), (std::vector<ListRow>{{10027, 4, {0, 2, 3}},
                                                          {10031, 16, {0, 1}},
                                                          {10228, 30, {0, 1}},
                                                          {10271, 7, any},
                                                          {10271, 14, any},
                                                          {10271, 30, any},
                                                          {10271, 31, any},
                                                          {10271, 40, any}}));
    // A filter without lists still has the closing row, at index 0, so the helper returns nothing
    // and records no failure.
    EXPECT_EQ(Lists(widget, false), std::vector<ListRow>{});
    EXPECT_EQ(Lists(widget, true), std::vector<ListRow>{});
    EXPECT_EQ(java.pGetListeFamille(-1), nullptr);
}

// The tables are flat, with one row of 108 entries per property. Property p of the low range and
// kind k are at p * 108 + k - 1, and the editor table counts its rows from 10001. An entry read
// through its index has to equal the method's answer.
TEST_F(Filters, TablesReadDirectly) {
    for (const IFilterFoncGen* filter : {&java, &android, &widget}) {
        // ASSERT stops the test on a wrong size, so the reads below do not run past the end of a
        // table.
        ASSERT_EQ(filter->tabIdentifiants().size(), 108u);
        ASSERT_EQ(filter->tabFamilles().size(), 244u * 108);
        ASSERT_EQ(filter->tabFamillesEditeur().size(), 481u * 108);
        for (const int kind : {1, 4, 56, 98}) {
            EXPECT_EQ(EReponseFiltre{filter->tabIdentifiants()[filter->nIndiceIdentifiant(kind)]},
                      filter->eFiltreIdentifiant(kind));
            for (const int family : {0, 16, 60}) {
                EXPECT_EQ(EReponseFiltre{filter->tabFamilles()[filter->nIndiceFamille(family, kind)]},
                          filter->eFiltreFamilleNumero(family, kind));
            }
            for (const int family : {10001, 10060, 10271, 10481}) {
                EXPECT_EQ(EReponseFiltre{filter->tabFamillesEditeur()[filter->nIndiceFamilleEditeur(family, kind)]},
                          filter->eFiltreFamilleNumero(family, kind));
            }
        }
        EXPECT_EQ(filter->eDemandeHote(4, 0), Indisponible);
        // No entry leaves the answer to the host.
        for (const auto table : {filter->tabIdentifiants(), filter->tabFamilles(), filter->tabFamillesEditeur()}) {
            EXPECT_EQ(std::ranges::count_if(table, [](std::uint32_t entry) { return (entry & 0xF) == 3; }), 0);
        }
    }
    EXPECT_THAT((Numbers{java.nIndiceIdentifiant(0), java.nIndiceIdentifiant(1), java.nIndiceIdentifiant(108),
                         java.nIndiceIdentifiant(109)}),
                ElementsAre(-1, 0, 107, -1));
    // The last low entry is 243 * 108 + 107 = 26351, the last editor entry 480 * 108 + 107 =
    // 51947. Property 243 has no editor row, so the caller must choose the index function by range
    // and test for -1.
    EXPECT_THAT((Numbers{java.nIndiceFamille(0, 1), java.nIndiceFamille(243, 108), java.nIndiceFamille(244, 1),
                         java.nIndiceFamille(-1, 108), java.nIndiceFamilleEditeur(10001, 1),
                         java.nIndiceFamilleEditeur(10481, 108), java.nIndiceFamilleEditeur(10482, 1),
                         java.nIndiceFamilleEditeur(243, 1)}),
                ElementsAre(0, 244 * 108 - 1, -1, -1, 0, 481 * 108 - 1, -1, -1));
    // A kind out of bounds does not read a neighbouring property: 16 has the text field 2, which is (15, 110).
    EXPECT_THAT(
        (Numbers{java.nIndiceFamille(15, 110), java.nIndiceFamille(17, 0), java.nIndiceFamilleEditeur(10060, 0)}),
        ElementsAre(-1, -1, -1));
    // Without a check of the kind, (15, 110) would be 15 * 108 + 109 = 1729, the same entry as 16
    // * 108 + 1 for (16, 2), and java has property 16 for kind 2.
    EXPECT_EQ(java.eFiltreFamilleNumero(15, 110), Indisponible);
    EXPECT_EQ(java.eFiltreFamilleNumeroValeur(10061, 0, CAny::Entier(0)), Indisponible);
}

TEST_F(Filters, CodesAndConstantArguments) {
    EXPECT_THAT(Accepted(0, 4, [&](int n) { return java.eFiltreCodeSpecial(n); }), ElementsAre(1, 3, 4));
    EXPECT_THAT(Accepted(0, 18, [&](int n) { return widget.eFiltreCodeSpecial(n); }),
                ElementsAre(4, 7, 13, 14, 15, 18));

    const struct {
        // The context matters for code 8: with the value 6 in both rows, going from 39 to 38
        // changes android's answer but not java's.
        int code, context;
        CAny value;
        EReponseFiltre java, android;
    } kCases[] = {
        {0, 0, CAny::Entier(10), Disponible, Disponible},
        {0, 0, CAny::Entier(11), Indisponible, Indisponible},
        {0, 0, CAny::Entier(0x1000B), Disponible, Indisponible},
        {0, 0, CAny::Entier(0x100001), Indisponible, Disponible},
        {1, 0, CAny::Entier(2), Disponible, Indisponible},
        {2, 0, CAny::Entier(10), Indisponible, Disponible},
        {3, 0, CAny(u"PNG"), Disponible, Disponible},
        {3, 0, CAny(u"tif"), Indisponible, Indisponible},
        {4, 0, CAny::Entier(0x40000), Disponible, Disponible},
        {4, 0, CAny::Entier(0x50000), Indisponible, Indisponible},
        {5, 0, CAny(), Indisponible, Indisponible},
        {6, 0, CAny(), Disponible, Disponible},
        {7, 0, CAny(), Disponible, Disponible},
        {8, 39, CAny::Entier(6), Disponible, Disponible},
        {8, 38, CAny::Entier(6), Disponible, Indisponible},
        {10, 0, CAny::Entier(0x80), Indisponible, Disponible},
        {11, 0, CAny::Entier(5), Indisponible, Indisponible},
    };
    for (const auto& test : kCases) {
        EXPECT_EQ(java.eFiltreArgumentConstant(test.code, test.context, test.value, {}), test.java) << test.code;
        EXPECT_EQ(android.eFiltreArgumentConstant(test.code, test.context, test.value, {}), test.android) << test.code;
    }
}

// The three methods get the same arguments and do not agree, so a call that reached the wrong one
// can show. The expected answers are the same for the three filters.
TEST_F(Filters, ThePlatformObjectAsksTheLaterQuestions) {
    for (const IFilterFoncGen* filter : {&java, &android, &widget}) {
        const IPltFilterFoncGen& platform = *filter->pGetPltFilter();
        EXPECT_EQ(platform.nGetVersion(), 3);
        EXPECT_THAT((std::vector{platform.eFiltreArgumentCinq(0, CAny::Entier(1), {}),
                                 platform.eFiltreArgumentSix(0, CAny::Entier(1), {}),
                                 platform.eFiltreArgumentSept(0, CAny::Entier(1), {})}),
                    ElementsAre(Indisponible, Disponible, Disponible));
    }
}

// An event is judged together with its control. Row selection is refused for type 4, but accepted
// for type 9 and when no type is given, whereas 0x3FFFF is accepted without a type and refused for
// type 4.
TEST_F(Filters, EventsDependOnTheControl) {
    constexpr std::uint32_t kClick = 18, kRowSelection = 33, kOfTheProject = 0x3FFFF;
    const stElementFiltre button{.nTypeHote = 4}, table{.nTypeHote = 9};
    const IPltFilterFoncGen& events = *java.pGetPltFilter();
    EXPECT_EQ(events.eFiltreEvenement(kClick, button), Disponible);
    EXPECT_EQ(events.eFiltreEvenement(kRowSelection, button), Indisponible);
    EXPECT_EQ(events.eFiltreEvenement(kRowSelection, {}), Disponible);
    EXPECT_EQ(events.eFiltreEvenement(kRowSelection, table), Disponible);
    EXPECT_EQ(android.pGetPltFilter()->eFiltreEvenement(kRowSelection, table), Indisponible);
    EXPECT_EQ(events.eFiltreEvenement(kOfTheProject, {}), Disponible);
    EXPECT_EQ(events.eFiltreEvenement(kOfTheProject, button), Indisponible);
}

}  // namespace
}  // namespace vxjava
