// The pole test walks compiled code by instruction.
#include "graphing/formula/codewalk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "graphing/formula/evaluate.h"
#include "graphing/formula/pixelroad.h"

namespace graphing {
namespace {

std::string Bytes(std::initializer_list<int> b)
{
    std::string s;
    for (int v : b)
        s += char(v);
    return s;
}

TEST(CodeWalk, PoleOperationsByInstruction)
{
    struct Case {
        std::string code;
        bool pole;
    } cases[] = {
        {Bytes({1, 100, 131}), true},          // 1/x
        {Bytes({1, 100, 200}), true},          // the other division
        {Bytes({100, 146}), true},             // tan
        {Bytes({100, 143}), true},             // sec
        {Bytes({100, 138}), true},             // sinh
        {Bytes({1, 100, 182}), true},          // fraction
        {Bytes({100, 152}), false},            // x^2
        {Bytes({100, 147}), false},            // cot is no pole operation here
        // if(x, 1, 2): the jump offsets are operand bytes, here equal to the division's code.
        {Bytes({100, 170, 131, 1, 171, 131, 2}), false},
        // grad(1/x, ...) : the function argument between the length byte and the closing code.
        {Bytes({100, 1, 178, 4, 2, 100, 131, 178}), true},
        {Bytes({100, 1, 178, 131, 2, 100, 178}), false},  // a length byte of 131 that runs past the end
        {Bytes({100, 1, 179, 3, 100, 152, 179, 1, 131}), true},  // after the argument: a division
        {Bytes({100, 0, 131}), false},         // the code ends at its 0 byte
    };
    for (const Case& c : cases)
        EXPECT_EQ(HasPoleOperation(c.code), c.pole) << ::testing::PrintToString(c.code);

    // Compiled formulas.
    for (const auto& [text, pole] : std::vector<std::pair<std::string, bool>>{
             {"1/x", true}, {"tan(x)", true}, {"x^2-4", false}, {"sqrt(x)", false}, {"x/(x-1)", true}}) {
        auto f = CreateFunctieFromText(text, nullptr);
        std::string error;
        ASSERT_TRUE(f->Compile(tcompileoptions{}, error)) << text;
        EXPECT_EQ(HasPoleOperation(f->code), pole) << text;
    }
}

TEST(CodeWalk, ReadsOutsideValuesByInstruction)
{
    struct Case {
        std::string code;
        bool outside, functions;  // ReadsOutsideValues, ReadsOtherFunctions
    } cases[] = {
        {Bytes({100, 102, 152, 1, 131, 128}), false, false},  // x - y^2/c1: its own variables and constant
        {Bytes({100, 32}), true, true},                       // another function of x
        {Bytes({100, 63}), true, true},
        {Bytes({100, 64}), true, true},                       // a value table
        {Bytes({100, 99}), true, true},
        {Bytes({103}), true, false},                          // the variable of domain 103
        {Bytes({100, 103, 129}), true, false},
        {Bytes({100, 175}), true, true},                      // a graph used as a function
        {Bytes({100, 170, 64, 1, 171, 32, 2}), false, false}, // jump offsets equal to those codes
        {Bytes({100, 1, 178, 3, 100, 40, 178}), true, true},  // grad of another function
        {Bytes({100, 0, 32}), false, false},                  // after the 0 byte
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadsOutsideValues(c.code), c.outside) << ::testing::PrintToString(c.code);
        EXPECT_EQ(ReadsOtherFunctions(c.code), c.functions) << ::testing::PrintToString(c.code);
    }
}

TEST(CodeWalk, BlockEvaluationGivesThePointValues)
{
    auto f = CreateFunctieFromText("sqrt(x)", nullptr);
    std::string error;
    ASSERT_TRUE(f->Compile(tcompileoptions{}, error));
    const extended x[4] = {-1, 0, 4, 2};
    extended y[4];
    bool ok[4];
    EvaluateFunctieBlock(*f, x, y, ok, 4);
    for (int i = 0; i < 4; ++i) {
        bool one = false;
        const extended v = EvaluateFunctie(*f, one, x[i]);
        EXPECT_EQ(ok[i], one) << i;
        EXPECT_EQ(y[i], v) << i;
    }
}

TEST(PixelRoad, DoubleRoadAgreesWithTheExtendedEvaluator)
{
    struct Case {
        const char* text;
        bool indouble;
    } cases[] = {
        {"sin(x)*x^2+1", true}, {"1/x", true},        {"sqrt(4-x^2)", true}, {"abs(x)/x", true},
        {"3*exp(-x^2)", true},  {"cos(x)-x/3", true}, {"cos(10*x)*x", true}, {"sin(x)/x", true}, {"x^3", false},       {"tan(x)", false},
        {"ln(x)", false},       {"if(x>0;x;-x)", false},
    };
    std::vector<extended> xs;
    for (int i = -400; i <= 400; ++i)
        xs.push_back(extended(i) / 80);  // -5 .. 5, with 0, 1 and 2 among them
    std::vector<extended> y(xs.size());
    std::unique_ptr<bool[]> ok(new bool[xs.size()]);
    for (const Case& c : cases) {
        auto f = CreateFunctieFromText(c.text, nullptr);
        std::string error;
        ASSERT_TRUE(f->Compile(tcompileoptions{}, error)) << c.text;
        EXPECT_EQ(RunsInDouble(*f), c.indouble) << c.text;
        EvaluatePixelBlock(*f, xs.data(), y.data(), ok.get(), int(xs.size()));
        for (size_t i = 0; i < xs.size(); ++i) {
            bool one = false;
            const extended v = EvaluateFunctie(*f, one, xs[i]);
            ASSERT_EQ(ok[i], one) << c.text << " at " << double(xs[i]);
            if (one) {
                EXPECT_NEAR(double(y[i]), double(v), 1e-13 * (1 + std::fabs(double(v)))) << c.text << " at " << double(xs[i]);
            }
        }
    }
    // A domain, and overflow on the way that the extended evaluator survives.
    auto f = CreateFunctieFromText("exp(x)*exp(-x)", nullptr);
    std::string error;
    ASSERT_TRUE(f->Compile(tcompileoptions{}, error));
    f->domainfrom = 0;
    const extended x[3] = {-1, 800, 3};
    extended v[3];
    bool good[3];
    EvaluatePixelBlock(*f, x, v, good, 3);
    EXPECT_FALSE(good[0]);
    EXPECT_TRUE(good[1]);
    EXPECT_NEAR(double(v[1]), 1, 1e-12);
    EXPECT_TRUE(good[2]);
}

TEST(PixelRoad, SineAndCosineFollowTheExtendedOnesOverTheWholeRange)
{
    // Near multiples of pi/2 in every quarter, both signs, the edge of the quick reduction
    // (1e5) and beyond it, tiny arguments, and rows of every length up to a few lanes. The
    // arguments are doubles, so that only the sine itself can part the two roads.
    std::vector<extended> xs;
    const extended halfpi = 1.57079632679489661923132169163975144L;
    for (int k = -9; k <= 9; ++k)
        for (extended d : {-1e-9L, 0.0L, 1e-9L, 0.3L})
            xs.push_back(k * halfpi + d);
    for (extended v : {99999.9L, 100000.0L, 100000.1L, -100000.1L, 3e6L, -7.5e8L, 1e-300L, -2e-200L, 0.0L})
        xs.push_back(v);
    for (int i = 0; i < 97; ++i)
        xs.push_back(extended(i) * 1031.7L - 50000);
    for (extended& x : xs)
        x = double(x);
    for (const char* text : {"sin(x)", "cos(x)", "2*sin(x)+cos(x)"}) {
        auto f = CreateFunctieFromText(text, nullptr);
        std::string error;
        ASSERT_TRUE(f->Compile(tcompileoptions{}, error)) << text;
        ASSERT_TRUE(RunsInDouble(*f)) << text;
        for (size_t n : {size_t(1), size_t(2), size_t(3), size_t(5), xs.size()}) {
            std::vector<extended> y(n);
            std::unique_ptr<bool[]> ok(new bool[n]);
            EvaluatePixelBlock(*f, xs.data(), y.data(), ok.get(), int(n));
            for (size_t i = 0; i < n; ++i) {
                bool one = false;
                const extended v = EvaluateFunctie(*f, one, xs[i]);
                ASSERT_EQ(ok[i], one) << text << " at " << double(xs[i]);
                EXPECT_NEAR(double(y[i]), double(v), 2e-15) << text << " at " << double(xs[i]);
            }
        }
    }
}

}  // namespace
}  // namespace graphing
