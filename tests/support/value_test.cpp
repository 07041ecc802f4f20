#include <cfloat>
#include <cmath>

#include "devhost/text/text_service.h"
#include "devhost/values/value_machine.h"
#include "support/streams/buffer.h"
#include "support/values/any.h"
#include "support/values/value_machine.h"
#include "tests/harness/bytes.h"
#include "tests/harness/printers.h"

namespace vxjava {
namespace {

CAny As(ECodeType type, CTStringView text) {
    CAny value = CAny::Chaine(text);
    EXPECT_EQ(value.eConvertit(type), kStatutOk);
    return value;
}

// A boolean whose four bytes hold 2, as the host may hand one over.
CAny TrueAsTwo() {
    CAny value = CAny::Booleen(false);
    value.eAffecteDonnees(Hex("02 00 00 00"));
    return value;
}

CAny Null(CAny value) {
    value.AjouteDrapeaux(kDrapeauNull);
    return value;
}

// "8:5" is the 4-byte integer 5.
std::string Shown(const CAny& value) {
    return std::to_string(value.wType()) + ':' + sVersUtf8(value.sTexte());
}

std::string Record(const CAny& value) {
    CVXBuffer stream;
    value.EcritEnregistrement(stream);
    return stream.sOctets();
}

TEST(CountedString, SharesItsBlockUntilWritten) {
    const CXYString<char16_t> first(u"ab");
    CXYString<char16_t> second;
    second.eAjouteChaine(first);
    const char* characters = reinterpret_cast<const char*>(first.Vue().data());
    EXPECT_EQ(std::string(characters - 16, 22),
              Hex("00 00 00 00 02 00 00 00 04 00 00 00 04 00 00 00 61 00 62 00 00 00"));

    second.FixeMarque(true);
    EXPECT_FALSE(first.bMarque());
    EXPECT_TRUE(second.bMarque());
    second.eAjoute(second.Vue());
    EXPECT_FALSE(second.bMarque());
    second.eTronque(3);
    EXPECT_EQ(second.Vue(), u"aba");
    EXPECT_EQ(first.Vue(), u"ab");

    EXPECT_EQ(second.eAffecte({first.Vue().data(), 0x7FFFFF00}), kStatutTropGrand);
    EXPECT_EQ(second.Vue(), u"aba");
}

TEST(Currency, ParsesAndFormats) {
    const std::pair<CTStringView, CTStringView> cases[] = {
        {u" -1.5", u"-1.5"},
        {u"12abc", u"12"},
        {u"1.2345678", u"1.234567"},
        {u"－.5", u"-0.5"},
        {u"100.000", u"100"},
        {u"", u"0"},
        {u"-604462909807314587.353087", u"-604462909807314587.353087"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(CMonetaire::DepuisOctets(CMonetaire::DepuisTexte(text)->sOctets()).sTexte(), expected);
    }
    EXPECT_EQ(CMonetaire::DepuisReel(0.1)->sOctets(), Hex("A0 86 01 00 00 00 00 00 00 00"));
    EXPECT_FALSE(CMonetaire::DepuisTexte(u"604462909807314587.353088"));
    for (const double real : {1e18, 1e200, double{NAN}}) EXPECT_FALSE(CMonetaire::DepuisReel(real));
}

TEST(Any, SettingATypeStartsAfreshUnlessNothingChanges) {
    const std::tuple<CAny, uint16_t, const char*> cases[] = {
        {CAny(), ZKHANDLE, "8:0"},
        {CAny::Entier(5), ZKSOURCE_DONNEES, "0:"},
        {CAny(), ZKTIMEA, "129:000000000"},
        {CAny(), ZKDATEW, "24:"},
        {CAny(), ZKDECIMAL, "13:0"},
        {CAny::Entier(5), ZKI4, "8:5"},
        {Null(CAny::Entier(5)), ZKI4, "8:0"},
    };
    for (auto [value, type, expected] : cases) {
        value.FixeType(type);
        EXPECT_EQ(Shown(value), expected);
    }
    EXPECT_EQ(Shown(CAny::Chaine(u"201303051200", ZKDATEW)), "24:20130305");
    EXPECT_EQ(Shown(CAny::Chaine(u"€uro", ZKCARA)), "17:€");
}

TEST(Any, StrictReadersRefuseOtherTypesAndFlags) {
    int32_t number = 7;
    EXPECT_EQ(Null(CAny::Entier(1)).eLitValeur32(number), kStatutNonSupporte);
    EXPECT_EQ(number, 0);
    number = 7;
    EXPECT_EQ(CAny::Entier(1, ZKI8).eLitValeur32(number), kStatutNonSupporte);
    EXPECT_EQ(number, 0);
    EXPECT_EQ(CAny::Entier(-2, ZKUI4).eLitValeur32(number), kStatutOk);
    EXPECT_EQ(number, -2);
    EXPECT_EQ(CAny::Entier(1, ZKUI4).eLitEntier(number), kStatutNonSupporte);
    EXPECT_EQ(number, 0);
    CAny::Entier(255, ZKI1).eLitEntier(number);
    EXPECT_EQ(number, -1);
    CAny::Entier(255, ZKUI1).eLitEntier(number);
    EXPECT_EQ(number, 255);
}

TEST(Any, CopiesCarryTheFlagsButThoseOfAnInterfaceObject) {
    const uint16_t flags = kDrapeauNull | kDrapeauEtat;
    const std::pair<CAny, uint16_t> cases[] = {
        {CAny::Entier(5), ZKI4 | flags},
        {CAny::Objet(nullptr, ZKMEMOIMG), ZKMEMOIMG | flags},
        {CAny::Objet(std::make_shared<int>(1), ZKOBJET_BASE), ZKOBJET_BASE},
        {CAny::Objet(nullptr, ZKDINO), ZKDINO},
    };
    for (auto [source, expected] : cases) {
        source.AjouteDrapeaux(flags);
        const CAny constructed(source);
        CAny assigned = CAny::Entier(1);
        assigned.AjouteDrapeaux(flags);
        assigned = source;
        EXPECT_EQ(constructed.wType(), expected);
        EXPECT_EQ(assigned.wType(), expected);
        EXPECT_EQ(assigned.pObjet(), source.pObjet());
    }
}

TEST(Any, NumbersTakeRawBytesAndOnlyAListRefusesToGiveThem) {
    const auto set_data = [](ECodeType type, std::string bytes) {
        CAny value = CAny::Entier(7, type);
        const EStatut status = value.eAffecteDonnees(bytes);
        return std::to_string(status) + ' ' + std::to_string(value.wType()) + ':' + std::to_string(value.nEntier());
    };
    EXPECT_EQ(set_data(ZKBOOL, Hex("02")), "0 1:2");
    EXPECT_EQ(set_data(ZKBOOL, ""), "0 1:0");
    EXPECT_EQ(set_data(ZKBOOL, Hex("00 00 00 00 01")), "0 1:0");
    EXPECT_EQ(set_data(ZKI4, Hex("01 00")), "105 8:7");

    const auto set_text = [](CAny value, CTStringView text) {
        const EStatut status = value.eAffecteTexteUnicode(text);
        return std::to_string(status) + ' ' + Shown(value);
    };
    EXPECT_EQ(set_text(CAny::Entier(0), u"AB"), "0 8:4325441");   // 41 00 42 00
    EXPECT_EQ(set_text(CAny::Entier(0), u"A"), "0 8:65");         // 41 00 and the terminator
    EXPECT_EQ(set_text(CAny::Entier(7, ZKI8), u"A"), "105 9:7");  // nothing is read beyond the text
    EXPECT_EQ(set_text(CAny::Reel(0), std::u16string_view(u"\0\0\0\x3FF0", 4)), "0 12:1");
    EXPECT_EQ(set_text(As(ZKDECIMAL, u"2.5"), u"12345678901"), "105 13:2.5");

    const std::tuple<CAny, EStatut, std::string> cases[] = {
        {CAny::Entier(-2, ZKI2), kStatutOk, Hex("FE FF")},
        {CAny::Chaine(u"é", ZKDSTRA), kStatutOk, Hex("E9")},
        {CAny(), kStatutValeurVide, ""},
        {CAny::Liste({CAny::Entier(1)}), kStatutNonSupporte, ""},
    };
    for (const auto& [value, status, bytes] : cases) {
        std::string copied = "x";
        EXPECT_EQ(value.eCopieDonneesSansFin(copied), status) << Shown(value);
        EXPECT_EQ(copied, bytes);
    }
}

class CyrillicHost final : public IServiceTexte {
public:
    uint32_t nLocaleCourante() const override { return 1049; }
    unsigned nPageDeCodesCourante() const override { return 1251; }
    int nCompare(uint32_t locale, uint32_t options, std::u16string_view a, std::u16string_view b) const override {
        return devhost::TextService().nCompare(locale, options, a, b);
    }
    std::u16string sConvertit(uint32_t locale, uint32_t options, std::u16string_view text) const override {
        return devhost::TextService().sConvertit(locale, options, text);
    }
    std::u16string sMinuscules(std::u16string_view text) const override {
        return devhost::TextService().sMinuscules(text);
    }
};

TEST(Any, ACountedStringReadsAn8BitTextInTheHostsCurrentCodePage) {
    EXPECT_EQ(devhost::TextService().nPageDeCodesCourante(), 1252u);
    const auto set = [](ECodeType type, std::optional<unsigned> code_page) {
        CAny value = CAny::Chaine(u"", type);
        EXPECT_EQ(value.eAffecteTexteAnsi(Hex("C4 E9"), code_page), kStatutOk);
        return sVersUtf8(value.sTexte());
    };
    const IServiceTexte& previous = ServiceTexte();
    const CyrillicHost host;
    FixeServiceTexte(&host);
    EXPECT_EQ(set(ZKDSTRW, std::nullopt), "Дй");
    EXPECT_EQ(set(ZKDSTRW, 1252), "Äé");
    EXPECT_EQ(set(ZKPSTRW, std::nullopt), "Äé");
    EXPECT_EQ(set(ZKCARW, std::nullopt), "Ä");
    FixeServiceTexte(&previous);
    EXPECT_EQ(set(ZKDSTRW, std::nullopt), "Äé");
}

TEST(Any, IncrementReportsOverflow) {
    const std::tuple<CAny, EStatut, const char*> cases[] = {
        {CAny::Entier(127, ZKI1), kStatutDepassement, "6:-128"},
        {CAny::Entier(UINT32_MAX, ZKUI4), kStatutDepassement, "4:0"},
        {CAny::Entier(INT64_MAX, ZKUI8), kStatutDepassement, "5:9223372036854775808"},
        {CAny::Entier(-1, ZKUI8), kStatutOk, "5:0"},
        {CAny::Entier(INT64_MAX, ZKI8), kStatutOk, "9:-9223372036854775808"},
        {CAny::Reel(FLT_MAX, ZKR4), kStatutOk, "11:3.4028235e+38"},
        {As(ZKCY, u"-0.25"), kStatutOk, "10:0.75"},
        {CAny::Booleen(false), kStatutNonSupporte, "1:0"},
    };
    for (auto [value, status, expected] : cases) {
        EXPECT_EQ(value.eIncremente(), status) << expected;
        EXPECT_EQ(Shown(value), expected);
    }
    EXPECT_EQ(CAny::Entier(0, ZKUI1).eDecremente(), kStatutDepassement);
}

TEST(AnyRecord, HasFixedBytesAndReadsBack) {
    const std::pair<CAny, const char*> cases[] = {
        {CAny::Entier(5), "01 80 08 00 00 00 04 00 08 00 05 00 00 00"},
        {Null(CAny::Entier(-2, ZKI2)), "01 80 06 00 00 00 04 00 07 01 FE FF"},
        {CAny::Entier(-2, ZKUIX), "01 80 0C 00 00 00 04 00 0E 00 FE FF FF FF FF FF FF FF"},
        {CAny::Reel(1.5, ZKR4), "01 80 08 00 00 00 04 00 0B 00 00 00 C0 3F"},
        {CAny::Chaine(u"ab"), "01 80 0A 00 00 00 04 00 10 00 61 00 62 00 00 00"},
        {CAny::Chaine(u"é", ZKPSTRA), "01 80 06 00 00 00 04 00 12 00 E9 00"},
        {CAny::Chaine(u"2013", ZKDATEW), "01 80 0C 00 00 00 04 00 18 00 32 30 31 33 00 00 00 00"},
        {CAny::Binaire(Hex("00 61")), "01 80 06 00 00 00 04 00 1C 00 00 61"},
        {As(ZKDECIMAL, u"2.5"), "01 80 16 00 00 00 04 00 0D 00 19 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 01 00"},
        {CAny::Liste({CAny::Entier(1)}), "01 80 04 00 00 00 04 00 53 00"},
    };
    for (const auto& [value, bytes] : cases) {
        EXPECT_EQ(Record(value), Hex(bytes)) << bytes;
        CVXBuffer stream(Hex(bytes));
        CAny read;
        EXPECT_TRUE(read.LitEnregistrement(stream));
        EXPECT_EQ(Shown(read), Shown(value));
    }
}

TEST(AnyRecord, ReadsLongerAndOlderFormsAndRefusesShortOnes) {
    const std::pair<const char*, const char*> cases[] = {
        {"01 80 0B 00 00 00 06 00 08 00 AA AA 05 00 00 00 BB", "8:5"},
        {"00 00", "0:"},
        {"08 01 04 00 00 00 07 00 00 00", "264:7"},
        {"10 00 04 00 00 00 61 00 00 00", "16:a"},
        {"13 00 02 00 00 00 61 00", "19:a"},
        {"51 00 01 00 00 00 80", "81:€"},
        {"01 80 06 00 00 00 04 00 08 00 05 00", "refused"},
        {"01 80 04 00 00 00 09 00 10 00", "refused"},
        // An older record takes what the stream holds of its value, and an empty value no flags.
        {"10 00 FF FF FF 7F 61 00 62 00 00 00", "16:ab"},
        {"00 01", "0:"},
    };
    for (const auto& [bytes, expected] : cases) {
        CVXBuffer stream(Hex(bytes));
        CAny value;
        EXPECT_EQ(value.LitEnregistrement(stream) ? Shown(value) : "refused", expected) << bytes;
        EXPECT_EQ(stream.nReste(), 0u) << bytes;
    }
}

TEST(ValueMachine, ConvertsAndKeepsFlagsOrTheValue) {
    const std::tuple<CAny, ECodeType, const char*> cases[] = {
        {Null(CAny::Entier(5)), ZKDSTRW, "272:5"},
        {CAny::Chaine(u" -12.9 kg"), ZKI4, "8:-12"},
        {CAny::Chaine(u"+1.5e3"), ZKR8, "12:1500"},
        {CAny::Reel(0.5), ZKBOOL, "1:1"},
        {CAny::Reel(0.29), ZKCY, "10:0.29"},
        {CAny::Entier(UINT32_MAX, ZKUI4), ZKI4, "4:4294967295"},
        {CAny::Entier(-1), ZKUI8, "8:-1"},
        {CAny::Liste({}), ZKI4, "83:"},
        // A literal is written from this text, so it keeps every digit.
        {CAny::Reel(0.1 + 0.2), ZKDSTRW, "16:0.30000000000000004"},
        {CAny::Reel(1e21), ZKDSTRW, "16:1e+21"},
        // A currency is rounded half away from zero, as the framework's: a real from the 15 digits that it shows.
        {CAny::Chaine(u"1.2345675"), ZKCY, "10:1.234568"},
        {CAny::Chaine(u"-1.2345675"), ZKCY, "10:-1.234568"},
        {CAny::Chaine(u"1.2345674999"), ZKCY, "10:1.234567"},
        {CAny::Chaine(u" 1.5e2 kg"), ZKCY, "10:150"},
        {CAny::Chaine(u"5e-7"), ZKCY, "10:0.000001"},
        {CAny::Reel(1.0000005), ZKCY, "10:1.000001"},
        {CAny::Reel(-0.0000005), ZKCY, "10:-0.000001"},
        {CAny::Reel(2.0 / 3), ZKCY, "10:0.666667"},
        {CAny::Chaine(u"604462909807314587.3530875"), ZKCY, "16:604462909807314587.3530875"},
        // An integer is cut towards zero: a real as Java's cast does, from the double itself.
        {CAny::Reel(0x1p60), ZKI8, "9:1152921504606846976"},
        {CAny::Reel(0.9999999999999999), ZKI4, "8:0"},
        {CAny::Reel(-2.5), ZKI4, "8:-2"},
        {CAny::Reel(0x1p63), ZKI8, "12:9223372036854775808"},
        {CAny::Chaine(u"1e3"), ZKI4, "8:1000"},
        {As(ZKCY, u"-2.7"), ZKI4, "8:-2"},
        {CAny::Reel(1e-300), ZKBOOL, "1:1"},
        {TrueAsTwo(), ZKDSTRW, "16:1"},
        {TrueAsTwo(), ZKI4, "8:1"},
    };
    for (auto [value, type, expected] : cases) {
        const EStatut status = value.eConvertit(type);
        EXPECT_EQ(Shown(value), expected);
        EXPECT_EQ(bEstSucces(status), value.eType() == type) << expected;
    }
    std::string bytes;
    CAny::Chaine(u"Да€😀").eLitChaineAnsi(bytes, 1251);
    EXPECT_EQ(bytes, Hex("C4 E0 88 3F"));
}

TEST(ValueMachine, ComputesOrLeavesTheResultAlone) {
    const auto n = [](int64_t number) { return CAny::Entier(number); };
    const auto s = [](CTStringView text) { return CAny::Chaine(text); };
    const char* const kUntouched = "0:";
    const std::tuple<decltype(&CAny::eAddition), CAny, CAny, const char*> cases[] = {
        {CAny::eAddition, n(2), n(3), "8:5"},
        {CAny::eAddition, Null(n(2)), n(1), "264:3"},
        {CAny::eAddition, n(INT32_MAX), n(1), kUntouched},
        {CAny::eAddition, n(INT32_MAX), CAny::Entier(1, ZKI8), "9:2147483648"},
        {CAny::eAddition, s(u"a"), n(1), "16:a1"},
        {CAny::eSoustraction, s(u"a"), n(1), kUntouched},
        {CAny::eSoustraction, As(ZKDECIMAL, u"0.1"), As(ZKDECIMAL, u"0.35"), "13:-0.25"},
        {CAny::eMultiplication, As(ZKCY, u"1.1"), CAny::Reel(1.1), "12:1.2100000000000002"},
        {CAny::eDivision, n(7), n(2), "12:3.5"},
        {CAny::eDivision, As(ZKCY, u"2"), n(3), "10:0.666667"},
        {CAny::eDivision, As(ZKCY, u"-2"), n(3), "10:-0.666667"},
        {CAny::eDivision, As(ZKCY, u"0.000001"), n(2), "10:0.000001"},
        {CAny::eMultiplication, As(ZKCY, u"-1.000001"), As(ZKCY, u"0.5"), "10:-0.500001"},
        {CAny::eMultiplication, As(ZKCY, u"0.000001"), As(ZKCY, u"0.000001"), "10:0"},
        {CAny::eModulo, As(ZKCY, u"-7.5"), n(2), "10:-1.5"},
        {CAny::eAddition, As(ZKCY, u"604462909807314587.353087"), n(1), kUntouched},
        {CAny::eDivision, n(7), n(0), kUntouched},
        {CAny::eModulo, n(-7), n(3), "8:-1"},
        {CAny::eEgal, s(u"1.50"), As(ZKCY, u"1.5"), "1:1"},
        {CAny::eEgal, Null(n(1)), n(1), kUntouched},
        {CAny::eDifferent, s(u"a"), s(u"A"), "1:1"},
        {CAny::eInferieur, s(u"10"), s(u"9"), "1:1"},
        {CAny::eSuperieur, CAny::Entier(-1, ZKUI8), n(1), "1:1"},
        {CAny::eSuperieurOuEgal, n(1), CAny::Reel(1.5), "1:0"},
        {CAny::eInferieurOuEgal, n(2), n(2), "1:1"},
        {CAny::ePresqueEgal, s(u" Été "), s(u"ete"), "1:1"},
        {CAny::ePresqueEgal, s(u"a-b"), s(u"ab"), "1:0"},
        {CAny::eSoupleEgal, s(u"a-b c"), s(u"ABC"), "1:1"},
        {CAny::eCommencePar, s(u"Été"), s(u"é"), "1:0"},
        {CAny::eCommenceParSouple, s(u"Été"), s(u"e"), "1:1"},
        {CAny::eCommenceParTresSouple, s(u"l'été"), s(u"le"), "1:1"},
        // A real that meets a text is shown, or compared, as the program would at run time.
        {CAny::eAddition, s(u"x"), CAny::Reel(0.1 + 0.2), "16:x0.3"},
        {CAny::eAddition, CAny::Reel(1e21), s(u""), "16:1000000000000000000000"},
        {CAny::eAddition, s(u""), CAny::Reel(INFINITY), kUntouched},
        {CAny::eEgal, CAny::Reel(0.1 + 0.2), CAny::Reel(0.3), "1:1"},
        {CAny::eInferieur, CAny::Reel(0.3), CAny::Reel(0.1 + 0.2), "1:0"},
        {CAny::eEgal, CAny::Reel(1e15 + 0.3), CAny::Entier(1'000'000'000'000'000, ZKI8), "1:1"},
        {CAny::eEgal, s(u"1e5"), CAny::Reel(100000), "1:1"},
        {CAny::eSuperieur, As(ZKCY, u"0.333333"), CAny::Reel(1.0 / 3), "1:0"},
        {CAny::eCommencePar, CAny::Reel(1.0 / 3), s(u"0.333333333333333"), "1:1"},
        {CAny::eCommencePar, CAny::Reel(1.0 / 3), s(u"0.3333333333333333"), "1:0"},
        {CAny::ePresqueEgal, CAny::Reel(0.1 + 0.2), s(u"0.3"), "1:1"},
        {CAny::eEgal, TrueAsTwo(), CAny::Booleen(true), "1:1"},
        {CAny::eET, n(2), n(0), "1:0"},
        {CAny::eOU, n(2), n(0), "1:1"},
    };
    for (const auto& [operation, a, b, expected] : cases) {
        CAny result;
        const EStatut status = operation(a, b, result, 0);
        EXPECT_EQ(Shown(result), expected) << Shown(a) << " and " << Shown(b);
        EXPECT_EQ(bEstSucces(status), !result.bEstVide());
    }
    CAny value = Null(As(ZKCY, u"1.5"));
    CAny::eNegation(value, value);
    EXPECT_EQ(Shown(value), "266:-1.5");
    // A negation that fails leaves the result typed as its operand.
    CAny negated = CAny::Entier(7, ZKI8);
    EXPECT_FALSE(bEstSucces(CAny::eNegation(CAny::Chaine(u"a"), negated)));
    EXPECT_EQ(Shown(negated), "16:");
    EXPECT_EQ(CAny::eNON(value, value), kStatutOperandeNull);
    EXPECT_EQ(wAjouteEx(ZKDSTRW, ZKI4, kOptionChainesAnsi), ZKDSTRA);
    EXPECT_EQ(wModuloEx(ZKDSTRW, ZKI4, 0), ZKVIDE);
}

class MachineWithout final : public IModule {
public:
    explicit MachineWithout(std::string_view missing) : missing_(missing) {}

    void* pAdresseExport(const char* name) const override {
        ++lookups;
        return name == missing_ ? nullptr : devhost::ValueMachineModule().pAdresseExport(name);
    }

    mutable int lookups = 0;

private:
    std::string_view missing_;
};

TEST(ValueMachine, BindsByNameUpToTheFirstMissingOne) {
    const MachineWithout complete("");
    EXPECT_FALSE(bLieCalculs(complete, 2, 3));
    EXPECT_FALSE(bLieConversions(complete, 1, 0));
    EXPECT_EQ(complete.lookups, 0);
    EXPECT_TRUE(bLieCalculs(complete, 3, 0));
    EXPECT_EQ(complete.lookups, 24);

    const MachineWithout partial("nPresqueEgalEx");
    EXPECT_FALSE(bLieCalculs(partial, 2, 2));
    EXPECT_EQ(partial.lookups, 11);
    EXPECT_FALSE(bLieConversions(MachineWithout("pQueryProxy"), 2, 2));
}

}  // namespace
}  // namespace vxjava
