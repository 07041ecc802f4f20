// The integers that Java lacks: the warning at the declaration names the type that the generated code holds, and the
// program keeps what that type holds, in a variable, a parameter and an array alike.
#include "support/text/format.h"
#include "tests/harness/printers.h"
#include "tests/harness/programs.h"
#include "tests/harness/temp_folder.h"

namespace vxjava {
namespace {

using testing::HasSubstr;

TEST(ReplacedIntegers, AreAnnouncedAsWhatTheGeneratedCodeHolds) {
    const struct {
        const char* name;
        const char* type;
        const char* value;   // the initial value, to which ++ is applied
        const char* java;    // what the warning announces
        const char* zelkan;  // the Zelkan type that the warning says it is
        const char16_t* allocation;
        const char* shown;  // after ++
    } cases[] = {
        {"a", "entier sans signe sur 1 octet", "255", "int", "entier", u"vVX_a= new VXEntier();", "256"},
        {"b", "entier sans signe sur 2 octets", "65535", "int", "entier", u"vVX_b= new VXEntier();", "65536"},
        {"c", "entier sans signe sur 4 octets", "4294967294", "int", "entier", u"vVX_c= new VXEntier();", "-1"},
        {"d", "entier sans signe sur 8 octets", "9223372036854775806", "long", "entier sur 8 octets",
         u"vVX_d= new VXEntier8();", "9223372036854775807"},
        {"e", "entier sur 1 octet", "127", "int", "entier", u"vVX_e= new VXEntier();", "128"},
        {"f", "entier sur 2 octets", "32767", "int", "entier", u"vVX_f= new VXEntier();", "32768"},
    };
    std::string code, traced, expected;
    for (const auto& test : cases) {
        code += std::string(test.name) + " est un " + test.type + " = " + test.value + "\n" + test.name + "++\n";
        traced += std::string(traced.empty() ? "" : ", ") + test.name;
        expected += std::string(expected.empty() ? "" : " ") + test.shown;
    }
    // An 8-byte value that goes through a parameter of the same type, by reference, and into an array of it.
    code += "Trace(" + traced + ")\nd = 5000000000\nDouble(d)\nTrace(d)\n";
    code += "t est un tableau [2] d'entiers sans signe sur 8 octets\nt[1] = d\nTrace(t[1])\n";
    expected += "\n10000000000\n10000000000\n";
    const TempFolder project{{
        {u"project.json", R"({"name": "Essai"})"},
        {u"project.zk", code},
        {u"collections/C.zk", "PROCEDURE Double(v est un entier sans signe sur 8 octets)\nv = v * 2\nFIN\n"},
    }};

    const Outcome exported = ExportApplication(project.Path(), project.Path(u"Essai.jar"));
    ASSERT_EQ(exported.status, 0) << exported;
    const Outcome generated = GenerateDesktop(project.Path(), project.Path(u"out"));
    ASSERT_EQ(generated.status, 0) << generated;
    const CTString java = project.ReadText(u"out/GVXPEssai.java");
    for (const auto& test : cases) {
        SCOPED_TRACE(test.type);
        EXPECT_THAT(exported.output,
                    HasSubstr("La variable <" + std::string(test.name) + "> sera de type <" + test.java +
                              "> dans le code Java généré, ce qui correspond au type "
                              "Zelkan <" +
                              test.zelkan + ">."));
        EXPECT_THAT(java, HasText(test.allocation));
    }
    EXPECT_THAT(exported.output, HasSubstr("La variable <v> sera de type <long>"));

    const Outcome run = RunProgram(u"java", {u"-jar", project.Path(u"Essai.jar")});
    EXPECT_EQ(run.status, 0) << run;
    EXPECT_EQ(run.output, expected);
}

}  // namespace
}  // namespace vxjava
