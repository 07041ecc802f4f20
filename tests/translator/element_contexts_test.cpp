#include "tests/harness/printers.h"
#include "tests/harness/zelkan.h"
#include "translator/generator.h"

namespace vxjava {
namespace {

using testing::ElementsAre;
using testing::Not;

const Files kCollection = {{u"collections/C.zk", "PROCEDURE A(); Trace(1); FIN\nPROCEDURE B(); Trace(2); FIN"}};

bool GenerateCollection(CGenereCodeSourceGen& generator) {
    return generator.bGenereCollection(u"C");
}

TEST(ElementContexts, EachRoutineIsCompiledInItsOwnContextAndLeavesNoneBehind) {
    const auto result = Translate(kCollection, {.run = GenerateCollection});
    EXPECT_TRUE(result.succeeded);
    // Nothing is open before the first routine, and closing the last one makes no other context current.
    EXPECT_THAT(result.contexts, ElementsAre(u"+Déclarations de C", u"-", u"+A", u"-", u"+B", u"-"));
    EXPECT_THAT(result.progress, ElementsAre(u"C : Déclarations de C", u"C : A", u"C : B"));
}

TEST(ElementContexts, ARefusedContextSkipsItsRoutineOnly) {
    const auto result = Translate(kCollection, {.refused_context = u"A", .run = GenerateCollection});
    EXPECT_TRUE(result.succeeded);
    // What the IDE refused is not suspended again.
    EXPECT_THAT(result.contexts, ElementsAre(u"+Déclarations de C", u"-", u"+A", u"+B", u"-"));
    EXPECT_THAT(result.Class(u"GVXCPC"), Not(HasText(u"fVX_a()")));
    EXPECT_THAT(result.Class(u"GVXCPC"), HasText(u"fVX_b()"));
}

TEST(ElementContexts, AnAncestorOpensInsideTheRoutineAndGivesItsContextBack) {
    const auto result = Translate(
        {{u"windows/W.json", "{}"}, {u"windows/W.zk", "n est un entier\nPROCEDURE Globales(); g est un entier; FIN"}},
        {.ancestors = {{u"Déclarations de W", {u"Globales"}}},
         .run = [](CGenereCodeSourceGen& generator) { return generator.bGenereFenetre(u"W"); }});
    EXPECT_TRUE(result.succeeded);
    // The procedure comes first on its own; then it is translated again inside the window's declarations, whose
    // context comes back afterwards.
    EXPECT_THAT(result.contexts, ElementsAre(u"+Globales", u"-", u"+Déclarations de W", u"-", u"+Globales", u"-",
                                             u"+Déclarations de W", u"-"));
}

}  // namespace
}  // namespace vxjava
