// Hand-built code: the quadratic a window drags and a compiled formula shifted by a constant,
// evaluated by the extended evaluator and by the double road the plotter takes.
#include <gtest/gtest.h>

#include "graphing/formula/builtcode.h"
#include "graphing/formula/evaluate.h"
#include "graphing/formula/pixelroad.h"

namespace graphing {
namespace {

TEST(BuiltCode, QuadraticFollowsItsConstants) {
    tfunctie f;
    BuildQuadraticCode(f);
    bool ok = false;
    EXPECT_EQ(EvaluateFunctie(f, ok, 3), 9);  // made as x²
    EXPECT_TRUE(ok);
    struct tcase {
        extended c1, c2, c3, x, y;
    } cases[] = {
        {2, -4, 0, 1, -2},    // 2x² − 4x at the vertex
        {2, -4, 0, -1.5L, 10.5L},  // negative x stays defined
        {0, 0, 7, 100, 7},
        {-0.5L, 0, 1, 2, -1},
    };
    for (const auto& c : cases) {
        SetQuadraticConstants(f, c.c1, c.c2, c.c3);
        EXPECT_EQ(EvaluateFunctie(f, ok, c.x), c.y) << c.x;
        EXPECT_TRUE(ok);
        extended y = 0;
        bool pok = false;
        EvaluatePixelBlock(f, &c.x, &y, &pok, 1);
        EXPECT_TRUE(pok);
        EXPECT_NEAR(double(y), double(c.y), 1e-9);
    }
    // Beyond the evaluator's range the point is undefined, not wrong.
    SetQuadraticConstants(f, 1, 0, 0);
    EvaluateFunctie(f, ok, 1e6L);
    EXPECT_FALSE(ok);
}

std::unique_ptr<tfunctie> Compiled(const std::string& text) {
    auto f = CreateFunctieFromText(text, nullptr);
    std::string error;
    f->Compile(tcompileoptions{}, error);
    EXPECT_TRUE(f->compiledok) << text << " " << error;
    return f;
}

TEST(BuiltCode, ASubtractedConstantShiftsTheFormula) {
    auto f = Compiled("x^3/3+5");
    const int32_t before = f->constcount;
    const size_t length = f->code.size();
    ASSERT_TRUE(AppendConstantSubtraction(*f, 5 + 1 / 3.0L));
    EXPECT_EQ(f->constcount, before + 1);
    ASSERT_EQ(f->code.size(), length + 2);
    EXPECT_EQ(uint8_t(f->code[length]), before + 1);
    EXPECT_EQ(uint8_t(f->code[length + 1]), 128);
    for (extended x : {1.0L, 2.0L, -1.5L}) {
        bool ok = false;
        EXPECT_NEAR(double(EvaluateFunctie(*f, ok, x)), double(x * x * x / 3 - 1 / 3.0L), 1e-15) << double(x);
        EXPECT_TRUE(ok);
        extended y = 0;
        bool pok = false;
        EvaluatePixelBlock(*f, &x, &y, &pok, 1);
        EXPECT_TRUE(pok);
        EXPECT_NEAR(double(y), double(x * x * x / 3 - 1 / 3.0L), 1e-9);
    }
    // A formula without constants gets its first.
    auto g = Compiled("x");
    ASSERT_TRUE(AppendConstantSubtraction(*g, 2));
    bool ok = false;
    EXPECT_EQ(EvaluateFunctie(*g, ok, 5), 3);
    // No code, or no room left in the table of constants: nothing changes.
    tfunctie empty;
    EXPECT_FALSE(AppendConstantSubtraction(empty, 1));
    EXPECT_TRUE(empty.code.empty());
    g->constcount = 31;
    const std::string code = g->code;
    EXPECT_FALSE(AppendConstantSubtraction(*g, 1));
    EXPECT_EQ(g->code, code);
}

}  // namespace
}  // namespace graphing
