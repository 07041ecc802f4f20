// A currency that the value machine folds is the one that the framework computes at run time. Zelkan has no currency
// constants, so each line of the program computes a currency from variables or converts a constant into one, and the
// value machine folds the same operation here.
#include "support/values/any.h"
#include "tests/harness/printers.h"
#include "tests/harness/programs.h"
#include "tests/harness/temp_folder.h"

namespace vxjava {
namespace {

constexpr std::string_view kDeclarations = R"(deux, moinsDeux, millionième, unPlus, demi, c sont des monétaires
trois, e sont des entiers
e8 est un entier sur 8 octets
deux = 2
moinsDeux = -2
millionième = "0.000001"
unPlus = "1.000001"
demi = "0.5"
trois = 3
)";

CAny Converted(CAny value, ECodeType type) {
    EXPECT_EQ(value.eConvertit(type), kStatutOk) << sVersUtf8(value.sTexte());
    return value;
}

CAny Currency(CTStringView text) {
    return Converted(CAny::Chaine(text), ZKCY);
}

CAny Computed(decltype(&CAny::eAddition) operation, const CAny& a, const CAny& b) {
    CAny result;
    EXPECT_EQ(operation(a, b, result, 0), kStatutOk) << sVersUtf8(a.sTexte()) << " and " << sVersUtf8(b.sTexte());
    return result;
}

struct Line {
    std::string_view zelkan;  // traces one value
    CAny folded;              // the same, folded
    std::string_view shown;
};

TEST(Currency, FoldedAsAtRunTime) {
    const CAny three = CAny::Entier(3);
    const CAny two_thirds = Computed(CAny::eDivision, Currency(u"2"), three);
    // The framework rounds a currency half away from zero to 6 decimals, a real from the 15 digits that it shows, and
    // cuts a real to an integer as a Java cast does.
    const Line lines[] = {
        {"Trace(deux / trois)", two_thirds, "0.666667"},
        {"Trace(moinsDeux / trois)", Computed(CAny::eDivision, Currency(u"-2"), three), "-0.666667"},
        {"Trace(millionième / 2)", Computed(CAny::eDivision, Currency(u"0.000001"), CAny::Entier(2)), "0.000001"},
        {"Trace(unPlus * demi)", Computed(CAny::eMultiplication, Currency(u"1.000001"), Currency(u"0.5")), "0.500001"},
        {"Trace(millionième * millionième)",
         Computed(CAny::eMultiplication, Currency(u"0.000001"), Currency(u"0.000001")), "0"},
        {"Trace(moinsDeux MODULO trois)", Computed(CAny::eModulo, Currency(u"-2"), three), "-2"},
        {"Trace(\"\" + deux / trois + \"€\")",
         Computed(CAny::eAddition, Computed(CAny::eAddition, CAny::Chaine(u""), two_thirds), CAny::Chaine(u"€")),
         "0.666667€"},
        {"Trace(deux / trois = 0.666667)", Computed(CAny::eEgal, two_thirds, CAny::Reel(0.666667)), "1"},
        {"c = \"1.2345675\"; Trace(c)", Currency(u"1.2345675"), "1.234568"},
        {"c = \"-1.2345675\"; Trace(c)", Currency(u"-1.2345675"), "-1.234568"},
        {"c = \"1.2345674999\"; Trace(c)", Currency(u"1.2345674999"), "1.234567"},
        {"c = \" 1.5e2 kg\"; Trace(c)", Currency(u" 1.5e2 kg"), "150"},
        {"c = \"5e-7\"; Trace(c)", Currency(u"5e-7"), "0.000001"},
        {"c = 1.0000005; Trace(c)", Converted(CAny::Reel(1.0000005), ZKCY), "1.000001"},
        {"c = -0.0000005; Trace(c)", Converted(CAny::Reel(-0.0000005), ZKCY), "-0.000001"},
        {"c = 2 / 3; Trace(c)", Converted(CAny::Reel(2.0 / 3), ZKCY), "0.666667"},
        {"c = trois; Trace(c)", Converted(three, ZKCY), "3"},
        {"c = \"-2.7\"; e = c; Trace(e)", Converted(Currency(u"-2.7"), ZKI4), "-2"},
        {"e = 0.9999999999999999; Trace(e)", Converted(CAny::Reel(0.9999999999999999), ZKI4), "0"},
        {"e = -2.5; Trace(e)", Converted(CAny::Reel(-2.5), ZKI4), "-2"},
        {"e = \"1e3\"; Trace(e)", Converted(CAny::Chaine(u"1e3"), ZKI4), "1000"},
        {"e8 = 1152921504606846976.0; Trace(e8)", Converted(CAny::Reel(0x1p60), ZKI8), "1152921504606846976"},
    };

    std::string program(kDeclarations), expected;
    for (const Line& line : lines) {
        program.append(line.zelkan).append("\n");
        expected.append(line.shown).append("\n");
        EXPECT_EQ(sVersUtf8(line.folded.sTexte()), line.shown) << line.zelkan;
    }

    const TempFolder project({{u"project.json", R"({"name": "Monnaie"})"}, {u"project.zk", program}});
    const CTString archive = project.Path(u"Monnaie.jar");
    const Outcome exported = ExportApplication(project.Path(), archive);
    ASSERT_EQ(exported.status, 0) << exported;
    const Outcome run = RunProgram(u"java", {u"-Dfile.encoding=UTF-8", u"-jar", archive});
    EXPECT_EQ(run.output, expected) << run;
}

}  // namespace
}  // namespace vxjava
