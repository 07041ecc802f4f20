// A real that the export folds shows and compares as the same real does at run time. Each line traces one
// expression folded into a constant, then the same one computed by the program from a variable.
#include "tests/harness/programs.h"
#include "tests/harness/temp_folder.h"

namespace vxjava {
namespace {

constexpr std::string_view kProject = R"(dixième, zéro, un sont des réels
dixième = 0.1
un = 1
Trace("" + (0.1 + 0.2), "" + (dixième + 0.2))
Trace("" + 1e21, "" + (1e21 + zéro))
Trace("" + 1e-7, "" + (1e-7 + zéro))
Trace("" + 1/3, "" + un/3)
Trace("" + -0.0, "" + -zéro)
Trace("" + (0.1 + 0.2 - 0.3), "" + (dixième + 0.2 - 0.3))
Trace("" + 9007199254740993.0, "" + (9007199254740993.0 + zéro))
Trace("" + 1000000000000005.0, "" + (1000000000000005.0 + zéro))
Trace("" + 123456789012344.5, "" + (123456789012344.5 + zéro))
Trace("x" + (0.1 + 0.2) + "m", "x" + (dixième + 0.2) + "m")
Trace(0.1 + 0.2 = 0.3, dixième + 0.2 = 0.3)
Trace(0.1 + 0.2 > 0.3, dixième + 0.2 > 0.3)
Trace(0.1 + 0.2 <> 0.3, dixième + 0.2 <> 0.3)
Trace(1/3 = 0.333333333333333, un/3 = 0.333333333333333)
Trace(1e15 + 0.3 = 1000000000000000, 1e15 + 0.3 + zéro = 1000000000000000)
Trace("0.3" = 0.1 + 0.2, "0.3" = dixième + 0.2)
Trace("1e5" = 100000.0, "1e5" = un * 100000)
Trace("" + (0.1 + 0.2) ~= "0.3", "" + (dixième + 0.2) ~= "0.3")
Trace("" + 1/3 COMMENCE PAR "0.333333333333333", "" + un/3 COMMENCE PAR "0.333333333333333")
Trace("" + 1/3 COMMENCE PAR "0.3333333333333333", "" + un/3 COMMENCE PAR "0.3333333333333333")
Trace(0.3 <= 0.1 + 0.2 <= 0.3, 0.3 <= dixième + 0.2 <= 0.3)
Trace("" + ((0.1 + 0.2) + zéro - 0.3), "" + (dixième + 0.2 - 0.3))
)";

// What the framework shows for each pair, twice: 15 significant digits rounded half up, in plain notation.
constexpr std::string_view kShown = R"(0.3 0.3
1000000000000000000000 1000000000000000000000
0.0000001 0.0000001
0.333333333333333 0.333333333333333
0 0
0.0000000000000000555111512312578 0.0000000000000000555111512312578
9007199254740990 9007199254740990
1000000000000010 1000000000000010
123456789012345 123456789012345
x0.3m x0.3m
1 1
0 0
0 0
1 1
1 1
1 1
1 1
1 1
1 1
0 0
1 1
0.0000000000000000555111512312578 0.0000000000000000555111512312578
)";

TEST(Reals, FoldedShowAndCompareAsAtRunTime) {
    const TempFolder project({{u"project.json", R"({"name": "Reels"})"}, {u"project.zk", std::string(kProject)}});
    const CTString archive = project.Path(u"Reels.jar");
    const Outcome exported = ExportApplication(project.Path(), archive);
    ASSERT_EQ(exported.status, 0) << exported;

    const Outcome run = RunProgram(u"java", {u"-Dfile.encoding=UTF-8", u"-jar", archive});
    EXPECT_EQ(run.output, kShown) << run;

    // Every left-hand value but the last was folded into a literal; the last one holds a folded real, with all its
    // digits.
    const Outcome generated = GenerateDesktop(project.Path(), project.Path(u"out"));
    ASSERT_EQ(generated.status, 0) << generated;
    const CTString java = project.ReadText(u"out/GVXPReels.java");
    constexpr CTStringView kTrace = u"VXAPITrace.trace(new VXObjet[] {";
    CTStringArray firsts;
    for (size_t at = java.find(kTrace); at != kIntrouvable; at = java.find(kTrace, at + 1)) {
        const CTStringView arguments = CTStringView(java).substr(at + kTrace.size());
        firsts.emplace_back(arguments.substr(0, arguments.find(u",new ")));
    }
    ASSERT_EQ(firsts.size(), 22u);
    for (size_t n = 0; n + 1 < firsts.size(); ++n) {
        const CTString& first = firsts[n];
        const bool text = first.starts_with(u"new VXChaineU(\"") && first.find(u"\")") == first.size() - 2;
        EXPECT_TRUE(text || first == u"new VXBooleen(true)" || first == u"new VXBooleen(false)")
            << "line " << n + 1 << ": " << sVersUtf8(first);
    }
    EXPECT_NE(firsts.back().find(u"new VXReel(\"0.30000000000000004\")"), kIntrouvable) << sVersUtf8(firsts.back());
}

}  // namespace
}  // namespace vxjava
