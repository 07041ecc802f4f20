// The routines lowered ahead on other threads, as the generator takes them. What they lower to is judged by the Java
// that comes of it, in the tests of every folder; here, that each request gets its own routine's compiled form.
#include "devhost/compiler/lowering/lowering_ahead.h"
#include "devhost/compiler/lowering/routine_lowerer.h"
#include "devhost/compiler/program.h"
#include "support/text/format.h"
#include "tests/harness/printers.h"

namespace devhost::zelkan {
namespace {

using vxjava::ETypeElement;

// Enough procedures that the threads must wait for the requests to come closer; each has a body of its own length.
Program ManyProcedures() {
    std::u16string code;
    for (int i = 0; i < 1000; ++i) {
        code += vxjava::Formate(u"PROCEDURE P{0}(a)\nt est un tableau [3] d'entiers\n", i);
        for (int n = 0; n < i % 7; ++n) code += u"t[a] = a\n";
        code += u"FIN\n";
    }
    return Program({{ETypeElement::Collection, u"Code", "c.zk", std::move(code)}});
}

std::size_t BodyLength(const vxjava::UstTraitementCompile& compiled) {
    return compiled.tabCorps.size();
}

TEST(LoweringAhead, EachRequestGetsItsOwnRoutine) {
    const Program program = ManyProcedures();
    ASSERT_THAT(program.Diagnostics(), testing::IsEmpty());
    const std::span<const ast::Routine> routines = program.Elements()[0].tree.routines;
    TypeDescriber types;
    LoweringAhead ahead(program.Elements(), types);

    // Out of order and twice, and held while the rest are asked for.
    std::vector<std::shared_ptr<const vxjava::UstTraitementCompile>> taken;
    for (std::size_t i = 0; i < routines.size(); ++i) taken.push_back(ahead.Take(routines[i ^ 5]));
    for (std::size_t i = 0; i < routines.size(); i += 97) taken.push_back(ahead.Take(routines[i]));
    for (std::size_t i = 0; i < taken.size(); ++i) {
        const std::size_t routine = i < routines.size() ? i ^ 5 : (i - routines.size()) * 97;
        ASSERT_NE(taken[i], nullptr);
        EXPECT_EQ(BodyLength(*taken[i]), BodyLength(*LowerRoutine(routines[routine], types))) << routine;
    }
    std::ranges::sort(taken);
    EXPECT_EQ(std::ranges::adjacent_find(taken), taken.end()) << "a compiled form was handed out twice";
}

TEST(LoweringAhead, WhatIsTakenMayOutliveTheThreads) {
    const Program program = ManyProcedures();
    const std::span<const ast::Routine> routines = program.Elements()[0].tree.routines;
    TypeDescriber types;
    std::vector<std::shared_ptr<const vxjava::UstTraitementCompile>> taken;
    {
        LoweringAhead ahead(program.Elements(), types);
        for (const ast::Routine& routine : routines.first(routines.size() / 2)) taken.push_back(ahead.Take(routine));
        ahead.Stop();
        taken.push_back(ahead.Take(routines.back()));  // no thread went that far: lowered now
    }
    EXPECT_EQ(BodyLength(*taken.back()), 1U + (routines.size() - 1) % 7);
    taken.clear();  // back to threads that have ended
}

}  // namespace
}  // namespace devhost::zelkan
