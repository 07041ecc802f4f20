#include "support/values/any.h"
#include "tests/harness/printers.h"
#include "tests/harness/test_ide.h"

namespace vxjava {
namespace {

using enum EReponseFiltre;
using testing::ElementsAre;
using Numbers = std::vector<int>;

template <class Test>
Numbers Accepted(int first, int last, Test answer) {
    Numbers accepted;
    for (int number = first; number <= last; ++number) {
        if (answer(number) != Indisponible) accepted.push_back(number);
    }
    return accepted;
}

Numbers KindsWith(const IFilterFoncGen& filter, int property) {
    return Accepted(0, 109, [&](int kind) { return filter.eFiltreFamilleNumero(property, kind); });
}

class Filters : public testing::Test {
protected:
    TestIde ide;
    const IFilterFoncFactory& factory = *ide.ide().pGetRegistreFiltres()->factories().at(0);
    const IFilterFoncGen& java = *factory.pGetFiltreElement({2, 0, 0x404});
    const IFilterFoncGen& android = *factory.pGetFiltreElement({259, 0, 0x400});
    const IFilterFoncGen& widget = *factory.pGetFiltreElement({258, 2, 0x400});
};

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
    for (auto [filter, kinds] : kCases) {
        EXPECT_EQ(Accepted(-1, 109, [&](int kind) { return filter.eFiltreIdentifiant(kind); }), kinds);
        std::erase_if(kinds, [](int kind) { return kind == 50 || kind == 51 || kind == 98; });
        EXPECT_EQ(KindsWith(filter, 0), kinds);
    }
}

TEST_F(Filters, EveryPropertyOfAPlatformIsOfferedOnSomeKind) {
    const auto count = [](const IFilterFoncGen& filter, int first, int last) {
        return Accepted(first, last, [&](int n) { return KindsWith(filter, n).empty() ? Indisponible : Disponible; })
            .size();
    };
    EXPECT_THAT((std::vector{count(java, 0, 244), count(android, 0, 244), count(widget, 0, 244)}),
                ElementsAre(73, 62, 31));
    EXPECT_THAT((std::vector{count(java, 10000, 10482), count(android, 10000, 10482), count(widget, 10000, 10482)}),
                ElementsAre(135, 103, 14));
}

TEST_F(Filters, KindsThatHaveAProperty) {
    const struct {
        int property;
        Numbers java, android, widget;
    } kCases[] = {
        {16, {2, 3, 14, 56}, {2, 3}, {3}},
        {43, {2, 56}, {2}, {}},  // the password, of text fields and of their columns
        {60, {10, 11, 28}, {10, 30}, {}},
        {10040, {1}, {}, {}},
        {10047, {31}, {1, 31, 95}, {}},
        {10060, {1}, {1}, {1}},
        {10271, {7, 9, 14, 19, 27, 30, 35, 40}, {7, 14, 30, 31, 40}, {}},
        {10428, {}, {1}, {}},
        {10479, {}, {1}, {1}},
        {10481, {}, {}, {1}},
    };
    for (const auto& test : kCases) {
        EXPECT_THAT((std::vector{KindsWith(java, test.property), KindsWith(android, test.property),
                                 KindsWith(widget, test.property)}),
                    ElementsAre(test.java, test.android, test.widget))
            << test.property;
    }
}

TEST_F(Filters, ValuesOfAProperty) {
    EXPECT_EQ(java.eFiltreFamilleNumero(60, 10), SelonValeur);
    EXPECT_EQ(java.eFiltreFamilleNumero(183, 10), EReponseFiltre{0x90012});
    EXPECT_EQ(android.eFiltreFamilleNumero(10271, 40), EReponseFiltre{0x70012});

    const auto values = [](const IFilterFoncGen& filter, int property, int kind) {
        return Accepted(-1, 4,
                        [&](int n) { return filter.eFiltreFamilleNumeroValeur(property, kind, CAny::Entier(n)); });
    };
    EXPECT_THAT(values(java, 60, 10), ElementsAre(0, 1));
    EXPECT_THAT(values(java, 10271, 19), ElementsAre(0));
    EXPECT_THAT(values(android, 10027, 4), ElementsAre(0, 2, 3));
    EXPECT_THAT(values(widget, 10027, 4), ElementsAre());
    EXPECT_EQ(java.eFiltreFamilleNumeroValeur(60, 10, CAny(u"no")), Indisponible);
    EXPECT_EQ(java.eFiltreFamilleNumeroValeur(0, 10, CAny(u"any")), Disponible);
}

TEST_F(Filters, CodesAndConstantArguments) {
    EXPECT_THAT(Accepted(0, 4, [&](int n) { return java.eFiltreCodeSpecial(n); }), ElementsAre(1, 3, 4));
    EXPECT_THAT(Accepted(0, 18, [&](int n) { return widget.eFiltreCodeSpecial(n); }),
                ElementsAre(4, 7, 13, 14, 15, 18));

    const struct {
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
