// The straight code of the solvers against the evaluator: the same values to the last bit and
// undefined in the same cases, for formulas of every operation, numbers worked out beforehand,
// stack faults, domains and code that is not straight.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "graphing/formula/evaluate.h"
#include "graphing/formula/straightcode.h"
#include "graphing/formula/varsnu1.h"

namespace graphing {
namespace straightcode_test {

std::unique_ptr<tfunctie> Compiled(const std::string& text)
{
    auto f = CreateFunctieFromText(text, nullptr);
    tcompileoptions o;
    o.second = "y";
    o.third = "u";
    o.vertical = "";
    std::string error;
    EXPECT_TRUE(f->Compile(o, error)) << text << ": " << error;
    return f;
}

// Every point of the table: the prepared code, the evaluator's road and its step-by-step run agree.
void ExpectSameEverywhere(const tfunctie& f, const std::string& what)
{
    static const extended xs[] = {0, 1, -1, 0.5L, -0.5L, 2, -2, 3.25L, -7, 1e-12L, 1e5L, -1e5L, 100, 3000, 1e99L,
                                  -1e100L, 1e100L, 2e100L};
    static const extended ys[] = {0, 1, -2.5L, 0.75L, 1e3000L};
    const tstraightcode code(f);
    for (extended y : ys)
        for (extended x : xs) {
            const extended u = 2 * y + 1;
            Variable102 = y;
            Variable103 = u;
            bool ok1 = true, ok2 = true, ok3 = true;
            const extended a = code.Evaluate(ok1, x, y, u);
            Variable102 = y;
            Variable103 = u;
            const extended b = EvaluateFunctieStepwise(f, ok2, x);
            const extended c = EvaluateFunctie(f, ok3, x);
            EXPECT_EQ(ok1, ok2) << what << " at " << double(x) << ", " << double(y);
            EXPECT_EQ(ok2, ok3) << what << " at " << double(x) << ", " << double(y);
            EXPECT_EQ(std::memcmp(&a, &b, 10), 0)
                << what << " at " << double(x) << ", " << double(y) << ": " << double(a) << " and " << double(b);
            EXPECT_EQ(std::memcmp(&b, &c, 10), 0) << what << " at " << double(x) << ", " << double(y);
        }
    Variable102 = Variable103 = 0;
}

TEST(StraightCode, AgreesWithTheEvaluatorBitForBit)
{
    const char* texts[] = {
        // every operation, fused or not, with variables and numbers on either side
        "x", "y", "u", "pi", "e", "3", "x-y", "y-x", "x+y*2", "x*y", "x/y", "x/(y-1)", "2/x", "x/4", "x/0.5",
        "x/3", "4/x", "x/-8", "x^2", "y^2/4", "t-y^2/4", "x^3-2x^2+x-7", "x^y", "x^(1/3)", "(-8)^(1/3)", "x^-2",
        "2^x", "x^0.5", "y^x", "x^(2/3)", "-x-y/5", "arctan x", "arccot x", "|x|", "sinh x", "cosh x", "tanh x",
        "coth x", "cosec x", "sec x", "sin x", "cos x", "tan x", "cot x", "exp x", "e^x", "ln x", "log x", "sqrt x",
        "bl x", "sgn x", "int x", "arcsin x", "arccos x", "-x", "rat(x)", "fac(x)", "bin(5;x)", "bin(x;2)",
        "norm(x;0;1)", "cnorm(x)", "_nlog(2;x)", "_nlog(x;8)", "_nwortel(3;x)",
        "x^2*sin(x)+exp(-x/3)", "sin(x)*cos(y)+u", "1/(x*x-y*y)", "e^(x*x)", "(x+y)*(x-y)/(x^2+1)", "x^2^2",
        "(x+1)*(y+2)*(u+3)", "(x-1)/(y-2)-(u-3)/(x+4)", "sin(x)/(1+y^2)-cos(u)*2",
        // numbers worked out beforehand, also where they are undefined
        "2*3+x", "sqrt(2)*x", "x+sqrt(-1)", "x+1/0", "x+ln(0)", "x*(2^3000)^2", "1e9*1e9+x*0", "x+0*(1/0)",
        "sin(2)+cos(3)*x", "3^(1/3)+x",
        // values beyond the limit, overflows and poles
        "x*1e9", "exp(x*x)", "1/x", "1/sin(x)", "tan(x)", "y*y*y*y", "x*y*1e4000",
    };
    for (const char* text : texts) {
        auto f = Compiled(text);
        EXPECT_TRUE(tstraightcode(*f).Prepared()) << text;
        ExpectSameEverywhere(*f, text);
    }
}

TEST(StraightCode, PreparesStraightCodeOnly)
{
    EXPECT_TRUE(tstraightcode(*Compiled("t-y^2/4")).Prepared());
    EXPECT_TRUE(tstraightcode(*Compiled("y")).Prepared());  // a formula without numbers
    // A conditional jumps, and three operands go inline only as a base and two numbers: the
    // evaluator itself takes these.
    for (const char* text : {"if(x>0;x;-x)", "norm(0;x;1)"}) {
        auto f = Compiled(text);
        EXPECT_FALSE(f->code.empty()) << text;
        EXPECT_FALSE(tstraightcode(*f).Prepared()) << text;
        ExpectSameEverywhere(*f, text);
    }
}

// Code the compiler would not write: faults of the stack, a byte the evaluator passes over, number
// slots the formula does not have, a power with a missing base, code ended by a 0 byte.
TEST(StraightCode, FaultyCodeAsTheEvaluatorReportsIt)
{
    auto bytes = [](std::initializer_list<int> b) {
        std::string s;
        for (int v : b)
            s += char(uint8_t(v));
        return s;
    };
    std::vector<std::string> codes = {
        "", bytes({128}), bytes({100, 100}), bytes({100, 101, 158}), bytes({100, 5, 129}), bytes({100, 1, 2, 183}),
        bytes({1, 1, 183}), bytes({100, 1, 1, 183}), bytes({100, 0, 100, 129}), bytes({1, 100, 131}),
        bytes({100, 102, 103, 183}), bytes({100, 1, 100, 183}), bytes({100, 2, 1, 183}), bytes({100, 3, 1, 183}),
        bytes({100, 1, 2, 188}), bytes({100, 1, 2, 176}), bytes({1, 2, 159}), bytes({1, 100, 2, 159, 130}),
        bytes({100, 158, 102, 1, 131, 128}), bytes({102, 158, 100, 144, 130, 103, 152, 129})};
    // The comparisons, which the compiler only writes before its jumps.
    for (int op : {162, 164, 165, 166, 167, 172, 173, 174}) {
        codes.push_back(bytes({100, 102, op}));
        codes.push_back(bytes({102, 100, op, 168}));
    }
    // A stack filled to the step-by-step run's bound, and one push past it.
    for (int n : {124, 125, 126}) {
        std::string deep(size_t(n), char(100));
        deep += std::string(size_t(n - 1), char(129));
        codes.push_back(deep);
    }
    auto f = Compiled("x");
    f->constants = {0, 1, 2, 1e-3000L};
    f->constcount = 3;
    for (const std::string& code : codes) {
        f->code = code;
        ExpectSameEverywhere(*f, "code of " + std::to_string(code.size()) + " bytes from " +
                                     (code.empty() ? std::string("nothing") : std::to_string(uint8_t(code[0]))));
    }
}

TEST(StraightCode, DomainsAndNumbersOfTheMomentOfPreparing)
{
    auto f = Compiled("x^2+1");
    f->domainfrom = -1;
    f->domainto = 2;
    ExpectSameEverywhere(*f, "within [-1, 2]");
    f->integerdomain = true;
    ExpectSameEverywhere(*f, "whole numbers in [-1, 2]");
    f->domainfrom = -1e100L;
    f->domainto = 1e100L;
    ExpectSameEverywhere(*f, "whole numbers");
    f->integerdomain = false;
    f->domainto = 1e101L;
    ExpectSameEverywhere(*f, "to 1e101");
    f->domainto = 1e100L;

    const tstraightcode before(*f);
    f->constants[3] = 5;  // the added 1: the prepared code keeps the number it was prepared with
    bool ok;
    EXPECT_EQ(before.Evaluate(ok, 3, 0, 0), 10);
    EXPECT_EQ(tstraightcode(*f).Evaluate(ok, 3, 0, 0), 14);
    EXPECT_EQ(EvaluateFunctie(*f, ok, 3), 14);
    ExpectSameEverywhere(*f, "x^2+5");
}

}  // namespace straightcode_test
}  // namespace graphing
