// Hand-built code: the quadratic a window drags, evaluated by the extended evaluator and by the
// double road the plotter takes.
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

}  // namespace
}  // namespace graphing
