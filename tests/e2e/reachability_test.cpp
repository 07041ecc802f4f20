// javac rejects an unreachable statement as well as a missing return, so it is the judge of the path analysis.
#include "tests/harness/printers.h"
#include "tests/harness/programs.h"
#include "tests/harness/temp_folder.h"

namespace vxjava {
namespace {

// "{0}" is a block, and "{1}" tells a loop's variable from that of the loop around it.
constexpr CTStringView kLoops[] = {
    u"BOUCLE\n{0}\nFIN",
    u"BOUCLE (2)\n{0}\nFIN",
    u"BOUCLE\n{0}\nFIN TANTQUE a",
    u"BOUCLE\n{0}\nFIN TANTQUE Vrai",
    u"TANTQUE Vrai\n{0}\nFIN",
    u"TANTQUE Faux\n{0}\nFIN",
    u"POUR i{1} = 1 A 2\n{0}\nFIN",
};
constexpr CTStringView kBranches[] = {
    u"SI a ALORS\n{0}\nSINON\nRENVOYER 1\nFIN",
    u"SELON a\nCAS 1\n{0}\nAUTRE CAS\nRENVOYER 1\nFIN",
    u"SELON a\nCAS 1\nSORTIR SELON\nAUTRE CAS\n{0}\nFIN",
    u"ESSAYER\n{0}\nCAS EXCEPTION :\nRELANCER\nFIN",
    u"ESSAYER\n{0}\nCAS EXCEPTION :\nRENVOYER 1\nSINON\n{0}\nFIN",
    u"ESSAYER\nCAS EXCEPTION :\n{0}\nSINON\nRENVOYER 1\nFIN",
};
// The last of these is a function that the desktop does not have.
constexpr CTStringView kEndings[] = {u"a++", u"RENVOYER 2", u"ToastAffiche(a); RENVOYER 2"};
constexpr CTStringView kJumps[] = {u"SORTIR", u"CONTINUER", u"SI a ALORS CONTINUER\nRENVOYER 2"};

TEST(Reachability, EveryConstructInsideEveryOtherCompiles) {
    std::vector<CTStringView> constructs(std::begin(kLoops), std::end(kLoops));
    constructs.insert(constructs.end(), std::begin(kBranches), std::end(kBranches));

    CTString code;
    int count = 0;
    for (size_t outer = 0; outer < constructs.size(); ++outer) {
        for (size_t inner = 0; inner < constructs.size(); ++inner) {
            std::vector<CTStringView> endings(std::begin(kEndings), std::end(kEndings));
            if (std::min(outer, inner) < std::size(kLoops))
                endings.insert(endings.end(), std::begin(kJumps), std::end(kJumps));
            for (const CTStringView ending : endings) {
                const CTString body = Formate(constructs[outer], Formate(constructs[inner], ending, 1), 0);
                AjouteFormate(code, u"PROCEDURE P{0}(a)\nSI a ALORS RENVOYER 0\n{1}\nFIN\n", count++, body);
            }
        }
    }

    const TempFolder project({{u"project.json", R"({"name": "Essai"})"}, {u"collections/C.zk", sVersUtf8(code)}});
    const Outcome exported = ExportApplication(project.Path(), project.Path(u"Essai.jar"));
    EXPECT_EQ(exported.status, 0) << exported;
    EXPECT_TRUE(project.Has(u"Essai.jar"));
}

// A function that the desktop does not have fails its statement, which raises its error where it stood. After one
// failure only the code after FIN still runs, and there a second failure is a comment.
TEST(Reachability, FailedStatementsAroundFinCompile) {
    constexpr CTStringView kBodies[] = {
        u"ToastAffiche(a)\nFIN:\nToastAffiche(a)\na++",
        u"a++\nFIN:\nToastAffiche(a)\nToastAffiche(a)\nRENVOYER a",
        u"ToastAffiche(a)\nRENVOYER 1\nFIN:\nToastAffiche(a)\nRENVOYER 2",
        u"ToastAffiche(a)\nCAS EXCEPTION:\nToastAffiche(a)\nFIN:\nToastAffiche(a)\nSI a ALORS RENVOYER 3\nRENVOYER a",
        u"SI a ALORS RENVOYER 0\nFIN:\nToastAffiche(a)\nBOUCLE\nToastAffiche(a)\nFIN",
    };
    CTString code;
    int count = 0;
    for (const CTStringView body : kBodies) AjouteFormate(code, u"PROCEDURE P{0}(a)\n{1}\nFIN\n", count++, body);

    const TempFolder project({{u"project.json", R"({"name": "Essai"})"}, {u"collections/C.zk", sVersUtf8(code)}});
    const Outcome exported = ExportApplication(project.Path(), project.Path(u"Essai.jar"));
    EXPECT_EQ(exported.status, 0) << exported;
    EXPECT_TRUE(project.Has(u"Essai.jar"));
}

}  // namespace
}  // namespace vxjava
