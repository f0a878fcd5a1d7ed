// Folding and compilation into byte code, the evaluator and its numeric routines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "graphing/formula/evaluate.h"
#include "graphing/formula/fastmath.h"
#include "graphing/formula/parsdag1.h"
#include "graphing/formula/varsnu1.h"

namespace graphing {
namespace evaluate_test {

const extended Pi = 3.14159265358979323846264338327950288L;

struct Compiled {
    bool ok = false;
    std::string code;
    std::vector<extended> constants;
    std::vector<TRef> refs;
    int32_t count = 0;
    int32_t firstslot = 0;
};

Compiled CompileText(const std::string& text)
{
    Compiled c;
    std::optional<std::vector<std::string>> params;
    std::string error;
    ParseFormula(text, "x", "", "", "y", -1e100L, 1e100L, true, params, c.code, c.count, c.constants, c.firstslot,
                 c.refs, c.ok, error, false, true);
    return c;
}

std::string Bytes(std::initializer_list<int> b)
{
    std::string s;
    for (int v : b)
        s += char(v);
    return s;
}

// A formula object compiled from a text, as the graph model makes one.
std::unique_ptr<tfunctie> Formula(const std::string& text)
{
    auto f = CreateFunctieFromText(text, nullptr);
    std::string error;
    f->Compile(tcompileoptions{}, error);
    return f;
}

extended Eval(const std::string& text, extended x, bool& ok)
{
    auto f = Formula(text);
    EXPECT_TRUE(f->compiledok) << text;
    return EvaluateFunctie(*f, ok, x);
}

TEST(Compilation, ByteCodeLayouts)
{
    const Compiled c = CompileText("if(x>0;1;2)");
    ASSERT_TRUE(c.ok);
    EXPECT_EQ(c.code, Bytes({100, 1, 164, 170, 4, 2, 171, 2, 3}));
    EXPECT_EQ(c.count, 3);
    EXPECT_EQ(c.constants[1], 0);
    EXPECT_EQ(c.constants[2], 1);
    EXPECT_EQ(c.constants[3], 2);

    EXPECT_EQ(CompileText("x^2").code, Bytes({100, 1, 2, 183}));  // slots hold 1 and 2
    EXPECT_EQ(CompileText("_breuk(x;2)").code, Bytes({100, 1, 182}));
    EXPECT_EQ(CompileText("grad(x^2;1;0.001)").code, Bytes({1, 2, 178, 5, 100, 3, 4, 183, 178}));
    EXPECT_EQ(CompileText("min(1;2;3)").code, Bytes({1, 2, 3, 181, 181, 133}));
    PowerSwitch = false;
    EXPECT_EQ(CompileText("x^0.5").code, Bytes({100, 149, 1, 130, 148}));  // exp(ln x * 0.5)
    PowerSwitch = true;
    EXPECT_EQ(CompileText("x^0.5").code, Bytes({100, 1, 184}));
    PowerSwitch = false;
    EXPECT_EQ(CompileText("x^a").code, Bytes({100, 1, 132}));  // a parameter exponent: the tested power
}

TEST(Compilation, ExactFractionsAndMixedNumbers)
{
    const struct {
        const char* text;
        extended value;
    } cases[] = {
        {"1/3+1/6", 0.5L},                  // 9/18, one constant
        {"2 _breuk(3 ; 4)", 2.75L},          // the editor's mixed number 2 3/4
        {"-2 _breuk(3 ; 4)", -2.75L},        // the whole mixed number is negative
        {"2 3", 6},                          // whole numbers stay a product
        {"2(3)", 6},
        {"2*3", 6},
        {"2(3/4)", 1.5L},                    // only the editor's fraction makes a mixed number
        {"sin 2(3)", std::sin(6.0L)},
        {"(-2)^2", 4},
        {"(-8)^(1/3)", -2},
        {"2147483647*2147483647", 2147483647.0L * 2147483647.0L},  // beyond 32 bits: a real
    };
    for (const auto& c : cases) {
        const Compiled k = CompileText(c.text);
        ASSERT_TRUE(k.ok) << c.text;
        bool ok;
        auto f = Formula(c.text);
        const extended v = EvaluateFunctie(*f, ok, 0);
        if (std::fabs(c.value) <= 1e10L) {
            EXPECT_TRUE(ok) << c.text;
            EXPECT_NEAR(double(v), double(c.value), 1e-12) << c.text;
        }
    }
    const Compiled sum = CompileText("1/3+1/6");
    EXPECT_EQ(sum.code, Bytes({1}));
    EXPECT_EQ(sum.constants[1], 9.0L / 18);
    EXPECT_EQ(CompileText("2 _breuk(3 ; 4)").constants[1], 11.0L / 4);
    EXPECT_EQ(CompileText("a+b+c").code, Bytes({1, 2, 129, 3, 129}));
    EXPECT_EQ(CompileText("_breuk(1;0)").ok, false);  // a fraction without denominator
}

TEST(Compilation, LimitsAreRefusedNotOverflowed)
{
    std::string many;  // 32 different numbers need 32 slots
    for (int i = 1; i <= 32; ++i)
        many += (i > 1 ? "+" : "") + std::to_string(i) + "x";
    EXPECT_FALSE(CompileText(many).ok);
    std::string fewer;
    for (int i = 1; i <= 31; ++i)
        fewer += (i > 1 ? "+" : "") + std::to_string(i) + "x";
    EXPECT_TRUE(CompileText(fewer).ok);

    std::string params;  // 32 parameters
    for (char c = 'a'; c <= 'w'; ++c)
        params += std::string(1, c) + "+";
    params += "a'b+a'c+a'd+a'e+a'f+a'g+a'h+a'i+a'j+a'k";  // e is the constant
    EXPECT_FALSE(CompileText(params).ok);

    std::string longthen = "if(x>0;";  // a then-branch beyond 252 bytes
    for (int i = 0; i < 130; ++i)
        longthen += "x+";
    longthen += "x;0)";
    EXPECT_FALSE(CompileText(longthen).ok);
    std::string okthen = "if(x>0;";
    for (int i = 0; i < 60; ++i)
        okthen += "x+";
    okthen += "x;0)";
    EXPECT_TRUE(CompileText(okthen).ok);
}

TEST(Compilation, CodeBufferIsNeverOverrun)
{
    // A graph whose code needs more than the 1000-byte buffer is refused, one that fits is not.
    for (const int depth : {990, 1200}) {
        TDag dag;
        TNode* n = dag.NewOperatorNode("x", CodeDomain100, nullptr, nullptr, 0);
        for (int i = 0; i < depth; ++i)
            n = dag.NewOperatorNode("-", 158, n, nullptr, 0);
        dag.root = n;
        std::string code;
        int32_t count = 0, first = 0;
        std::vector<TRef> refs;
        std::vector<extended> constants;
        if (depth < 998) {
            EXPECT_FALSE(CompileDag(dag, code, count, refs, first, constants));
            EXPECT_EQ(code.size(), size_t(depth + 1));
        } else {
            EXPECT_THROW(CompileDag(dag, code, count, refs, first, constants), compile_error);
            EXPECT_LT(code.size(), size_t(CodeBufferSize));
        }
    }
}

TEST(Evaluator, EdgeCases)
{
    const struct {
        const char* text;
        extended x;
        bool ok;
        extended value;
    } cases[] = {
        {"ln 0", 0, false, 0},
        {"sqrt(-1)", 0, false, 0},
        {"arcsin 2", 0, false, 0},
        {"1/0", 0, false, 0},
        {"e^30", 0, false, 0},
        {"cosec(0)", 0, false, 0},
        {"coth(0)", 0, false, 0},
        {"cot(0)", 0, false, 0},
        {"1/e^20000", 0, false, 0},
        {"_nlog(0;8)", 0, false, 0},
        {"_nlog(1;8)", 0, false, 0},
        {"_NLOG  (2;  8)", 0, true, 3},
        {"if(x>0;ln(x);0)", -1, true, 0},
        {"if(x>0;ln(x);0)", Pi, true, std::log(Pi)},
        {"int(x)", -2.5L, true, -3},
        {"int(x)", 2.5L, true, 2},
        {"sgn(x)", 0, true, 0},
        {"sgn(x)", -3, true, -1},
        {"fac(5)", 0, true, 120},
        {"fac(0.5)", 0, true, std::sqrt(Pi) / 2},
        {"bin(5;2)", 0, true, 10},
        {"cnorm(0)", 0, true, 0.5L},
        {"cnorm(1.96)", 0, true, 0.9750021048517795L},
        {"cnorm(14)", 0, true, 1},
        {"cnorm(-14)", 0, true, 0},
        {"cnorm(-5)", 0, true, 2.866515718791939e-7L},
        {"(-8)^(1/3)", 0, true, -2},
        {"min(3;1;2)", 0, true, 1},
        {"max(1;5)", 0, true, 5},
        {"min(4)", 0, true, 4},
        {"min(1;2;3)+max(4;5)", 0, true, 6},
        {"min(1;max(2;3;4))", 0, true, 1},
        {"max(min(7;2);min(3;9;1))", 0, true, 2},
        {"arcsin(1)", 0, true, Pi / 2},
        {"arcsin(-1)", 0, true, -Pi / 2},
        {"arccos(1)", 0, true, 0},
        {"arccos(0)", 0, true, Pi / 2},
        {"arccos(-1)", 0, true, Pi},
        {"rat(0.5)", 0, true, 1},
        {"rat(pi)", 0, true, 0},
        {"bl(0)", 0, true, 0},
        {"bl(0.5)", 0, true, 0.5L},
        {"bl(1/3)", 0, true, 2.0L / 3},
        {"area(x;0;1;0.25)", 0, true, 0.375L},
        {"area(x;1;0;0.25)", 0, true, -0.375L},
        {"area(x;0;1;0.3)", 0, true, 0.3L * 0 + 0.3L * 0.3L + 0.3L * 0.6L + 0.1L * 0.9L},
        {"grad(x^2;1;0.001)", 0, true, 2.001L},
        {"grad(sin x;x;0.0001)", 0, true, (std::sin(0.0001L) - 0) / 0.0001L},
        {"x^2*sin(x)+exp(-x/3)", 2, true, 4 * std::sin(2.0L) + std::exp(-2.0L / 3)},
        {"sinh(1)+cosh(1)-exp(1)", 0, true, 0},
        {"tanh(20000)", 0, false, 0},  // the intermediate power overflows
        {"|x-|x-3||", 1, true, 1},
        {"norm(0;0;1)", 0, true, 1 / std::sqrt(2 * Pi)},
        {"log(1000)", 0, true, 3},
        {"if(x>0 and x<2;1;0)", 1, true, 1},
        {"if(not(x>0);1;0)", 1, true, 0},
        {"_nwortel(3;27)", 0, true, 3},
        {"absoluut(-2)", 0, true, -2},
        {"2^-2", 0, true, 0.25L},
    };
    for (const auto& c : cases) {
        bool ok;
        const extended v = Eval(c.text, c.x, ok);
        EXPECT_EQ(ok, c.ok) << c.text << " at " << double(c.x);
        if (c.ok)
            EXPECT_NEAR(double(v), double(c.value), 1e-9 * std::max(1.0, std::fabs(double(c.value)))) << c.text;
        else
            EXPECT_EQ(v, 1e100L) << c.text;
    }
}

// Straight formulas take a prepared road; it must give what the step-by-step run gives, to the
// last bit and in the same cases undefined, for every operation, fused or not.
TEST(Evaluator, PreparedRoadAgreesBitForBit)
{
    const char* texts[] = {
        "x", "y", "u", "pi", "e", "3", "x-y", "y-x", "x+y*2", "x*y", "x/y", "x/(y-1)", "2/x", "x^2", "y^2/4",
        "t-y^2/4", "x^3-2x^2+x-7", "x^y", "x^(1/3)", "(-8)^(1/3)", "x^-2", "2^x", "x^0.5", "y^x",
        "arctan x", "arccot x", "|x|", "sinh x", "cosh x", "tanh x", "coth x", "cosec x", "sec x", "sin x",
        "cos x", "tan x", "cot x", "exp x", "e^x", "ln x", "log x", "sqrt x", "bl x", "sgn x", "int x",
        "arcsin x", "arccos x", "-x", "rat(x)", "fac(x)", "bin(5;x)", "bin(x;2)", "norm(x;0;1)", "cnorm(x)", "_nlog(2;x)",
        "_nlog(x;8)", "_nwortel(3;x)", "x^2*sin(x)+exp(-x/3)", "sin(x)*cos(y)+u", "1/(x*x-y*y)", "e^(x*x)",
        "(x+y)*(x-y)/(x^2+1)", "x^2^2",
    };
    const extended xs[] = {0, 1, -1, 0.5L, -0.5L, 2, -2, 3.25L, -7, 1e-12L, 1e5L, -1e5L, 100, 3000};
    const extended ys[] = {0, 1, -2.5L, 0.75L};
    for (const char* text : texts) {
        auto f = CreateFunctieFromText(text, nullptr);
        tcompileoptions o;
        o.second = "y";
        o.third = "u";
        o.vertical = "";
        std::string error;
        ASSERT_TRUE(f->Compile(o, error)) << text << ": " << error;
        for (extended y : ys)
            for (extended x : xs) {
                Variable102 = y;
                Variable103 = 2 * y + 1;
                bool ok1 = true, ok2 = true;
                const extended a = EvaluateFunctie(*f, ok1, x);
                const extended b = EvaluateFunctieStepwise(*f, ok2, x);
                EXPECT_EQ(ok1, ok2) << text << " at " << double(x) << ", " << double(y);
                EXPECT_EQ(std::memcmp(&a, &b, 10), 0) << text << " at " << double(x) << ", " << double(y) << ": "
                                                      << double(a) << " and " << double(b);
            }
    }
    Variable102 = Variable103 = 0;
}

// The road follows the formula object: new code under the same object, new numbers under the same
// code, a domain, and code no road can take (stack faults, jumps, an unknown byte, numbers missing).
TEST(Evaluator, PreparedRoadFollowsChanges)
{
    auto f = Formula("x^2+1");
    bool ok;
    EXPECT_EQ(EvaluateFunctie(*f, ok, 3), 10);
    f->constants[3] = 5;  // the added 1; the code stays
    EXPECT_EQ(EvaluateFunctie(*f, ok, 3), 14);
    f->constants[2] = 3;  // the numerator of the power: a cube now
    EXPECT_EQ(EvaluateFunctie(*f, ok, 3), 32);
    auto g = Formula("x-1");
    f->code = g->code;  // another formula's code under the same object
    f->constants = g->constants;
    EXPECT_EQ(EvaluateFunctie(*f, ok, 3), 2);
    f->domainfrom = 5;
    EvaluateFunctie(*f, ok, 3);
    EXPECT_FALSE(ok);
    f->domainfrom = -1e100L;
    f->integerdomain = true;
    EvaluateFunctie(*f, ok, 2.5L);
    EXPECT_FALSE(ok);
    f->integerdomain = false;

    const std::string codes[] = {
        Bytes({128}),               // an operation without operands
        Bytes({100, 100}),          // two values left
        Bytes({100, 101, 158}),     // a byte the evaluator passes over
        Bytes({100, 5, 129}),       // a number slot the formula does not have
        Bytes({100, 1, 2, 183}),    // a power whose base is missing
        Bytes({100, 1, 1, 183}),    // a power of numbers in slots
        Bytes({100, 0, 100, 129}),  // code ends at the 0 byte
        Bytes({1, 100, 131}),       // a leaf divisor of 0 at x = 0
    };
    f->constants = {0, 1};
    std::vector<std::string> all(std::begin(codes), std::end(codes));
    // The comparisons, which the compiler only writes before its jumps.
    for (int op : {162, 164, 165, 166, 167, 172, 173, 174}) {
        all.push_back(Bytes({100, 102, op}));
        all.push_back(Bytes({102, 100, op, 168}));
    }
    Variable102 = 2;
    for (const std::string& code : all)
        for (extended x : {extended(0), extended(2)}) {
            f->code = code;
            bool ok1 = true, ok2 = true;
            const extended a = EvaluateFunctie(*f, ok1, x);
            const extended b = EvaluateFunctieStepwise(*f, ok2, x);
            EXPECT_EQ(ok1, ok2) << int(uint8_t(code[0])) << " " << code.size();
            EXPECT_EQ(std::memcmp(&a, &b, 10), 0) << double(a) << " and " << double(b);
        }
    Variable102 = 0;
}

TEST(Evaluator, DomainAndWholeNumbers)
{
    auto f = Formula("x^2");
    f->domainfrom = -1;
    f->domainto = 2;
    bool ok;
    EXPECT_EQ(EvaluateFunctie(*f, ok, 2), 4);
    EXPECT_TRUE(ok);
    EXPECT_EQ(EvaluateFunctie(*f, ok, 2.5L), 1e100L);
    EXPECT_FALSE(ok);
    EXPECT_EQ(EvaluateFunctie(*f, ok, std::nanl("")), 1e100L);
    EXPECT_FALSE(ok);
    f->integerdomain = true;
    EvaluateFunctie(*f, ok, 0.5L);
    EXPECT_FALSE(ok);
    EXPECT_EQ(EvaluateFunctie(*f, ok, 1), 1);
    EXPECT_TRUE(ok);
}

TEST(Evaluator, ParametersVariablesAndValueTables)
{
    auto f = Formula("a*x+b");
    ASSERT_TRUE(f->compiledok);
    f->constants[1] = 3;  // a
    f->constants[2] = 4;  // b
    bool ok;
    EXPECT_EQ(EvaluateFunctie(*f, ok, 2), 10);

    auto g = CreateFunctieFromText("u+v+x", nullptr);
    tcompileoptions o;
    o.second = "u";
    o.third = "v";
    std::string error;
    ASSERT_TRUE(g->Compile(o, error));
    Variable102 = 10;
    Variable103 = 100;
    EXPECT_EQ(EvaluateFunctie(*g, ok, 1), 111);

    auto table = std::make_unique<tsysteem>();
    table->values[0] = 5;
    table->values[1] = 7;
    table->upperindex = 1;
    ValueTables().clear();
    ValueTables().push_back(std::move(table));
    NameTable().Invoegen(std::make_unique<TFunDesc>("u_", 64, 1, true));
    auto s = Formula("u_(x)*2");
    EXPECT_EQ(EvaluateFunctie(*s, ok, 1), 14);
    EvaluateFunctie(*s, ok, 2);  // beyond the upper index
    EXPECT_FALSE(ok);
    EvaluateFunctie(*s, ok, 0.5L);  // no whole index
    EXPECT_FALSE(ok);
    NameTable().verwijderdomein(64);  // sequence entries go by their code
    EXPECT_EQ(NameTable().Count(), 44);
    ValueTables().clear();
}

TEST(Evaluator, DataTable)
{
    auto f = std::make_unique<tfunctie>();
    f->edittree->kind = EditList;
    teditnode* t = CreateChildNode(EditTable, f->edittree.get(), "");
    for (auto [x, y] : {std::pair<extended, extended>{0, 0}, {2, 4}}) {
        teditnode* p = CreateChildNode(EditTablePoint, t, "");
        p->xvalue = x;
        p->yvalue = y;
    }
    std::string error;
    ASSERT_TRUE(f->Compile(tcompileoptions{}, error));
    EXPECT_EQ(f->code, Bytes({100, 204}));
    EXPECT_EQ(f->constcount, 5);
    bool ok;
    EXPECT_EQ(EvaluateFunctie(*f, ok, 1), 2);
    EXPECT_EQ(EvaluateFunctie(*f, ok, 2), 4);
    EXPECT_TRUE(ok);
    EvaluateFunctie(*f, ok, 3);
    EXPECT_FALSE(ok);
    EvaluateFunctie(*f, ok, -1);
    EXPECT_FALSE(ok);
    f->tablepointsonly = true;
    EvaluateFunctie(*f, ok, 1);
    EXPECT_FALSE(ok);
    EXPECT_EQ(EvaluateFunctie(*f, ok, 0), 0);
    EXPECT_TRUE(ok);
}

extended Square(bool& ok, void*, extended x)
{
    ok = true;
    return x * x;
}

TEST(Evaluator, UserFunctions)
{
    NameTable().Invoegen(CreateUserFunction("sq", nullptr, Square, 1, CodeUserFunction));
    auto f = Formula("[sq](x)+[sq](2)+[ sq](x)");
    ASSERT_TRUE(f->compiledok);
    // Both calls share one slot: the two numbers take slots 1 and 2... the call takes slot 3.
    int calls = 0;
    for (unsigned char c : f->code)
        if (c >= 32 && c <= 63) {
            ++calls;
            EXPECT_EQ(c, 32 + 2);
        }
    EXPECT_EQ(calls, 3);
    bool ok;
    EXPECT_EQ(EvaluateFunctie(*f, ok, 3), 9 + 4 + 9);

    // A graph calling itself, directly or through another graph, is refused when compiled.
    auto g = CreateFunctieFromText("[g](x)+1", nullptr);
    NameTable().Invoegen(CreateUserFunction("g", nullptr, nullptr, 1, CodeUserFunction, g.get()));
    std::string error;
    EXPECT_FALSE(g->Compile(tcompileoptions{}, error));
    EXPECT_EQ(error, "the formula uses itself as a function");
    EXPECT_TRUE(g->code.empty());

    auto h = CreateFunctieFromText("2x", nullptr);
    auto k = CreateFunctieFromText("[h](x)+1", nullptr);
    NameTable().Invoegen(CreateUserFunction("h", nullptr, nullptr, 1, CodeUserFunction, h.get()));
    NameTable().Invoegen(CreateUserFunction("k", nullptr, nullptr, 1, CodeUserFunction, k.get()));
    ASSERT_TRUE(h->Compile(tcompileoptions{}, error));
    ASSERT_TRUE(k->Compile(tcompileoptions{}, error));
    EXPECT_EQ(EvaluateFunctie(*k, ok, 3), 7);
    h->edittree->Child(0)->text = "[k](x)";  // h now calls k, which calls h
    EXPECT_FALSE(h->Compile(tcompileoptions{}, error));
    for (const char* n : {"sq", "g", "h", "k"})
        NameTable().VerwijderFunctie(n);
    EXPECT_EQ(NameTable().Count(), 44);
}

// The steps an evaluation takes, read from a budget it shares.
long Steps(const tfunctie& f, extended x, bool& ok, extended& value)
{
    tworkbudget budget(100 * tworkbudget::PerEvaluation);
    value = EvaluateFunctie(f, ok, x, &budget);
    return 100 * tworkbudget::PerEvaluation - budget.Left();
}

TEST(WorkBudget, EachEvaluationIsBounded)
{
    // Steps: one per sub-evaluation, one per operation it runs, one per round of a looping
    // built-in; -1 where the bound of one evaluation cuts it short.
    struct tcase {
        const char* text;
        long steps;
    };
    const tcase cases[] = {
        {"x^2", 0},
        {"bl(x)+cnorm(x)", 0},
        {"area(x;0;1;0.25)", 4 * (1 + 1)},
        {"grad(x^2;1;0.001)", 2 * (1 + 4)},  // x, the exponent's two numbers, the power
        {"area(area(x;0;1;0.5);0;1;0.25)", 4 * (1 + 4 + 2 * (1 + 1))},
        {"area(bl(x);0;1;0.5)", 2 * (1 + 2 + 1)},  // bl takes one round at 0 and at 1/2
        {"area(x;0;1;0.0000001)", -1},            // 10^7 steps of the area
        {"area(area(x;0;1;0.001);0;1;0.0001)", -1},
        // Few area steps, each slow: counting sub-evaluations alone let these run a minute.
        {"area(bl(x)+bl(x)+bl(x)+bl(x)+bl(x)+bl(x)+bl(x)+bl(x);0;1;0.0000001)", -1},
        {"area(cnorm(x+3.5)*cnorm(x+3.5)*cnorm(x+3.5);0;1;0.0000001)", -1},
        {"area(rat(x)+rat(x)+rat(x)+rat(x)+rat(x)+rat(x);0;1;0.0000001)", -1},
    };
    for (const tcase& c : cases) {
        auto f = Formula(c.text);
        ASSERT_TRUE(f->compiledok) << c.text;
        bool ok;
        extended v;
        const long steps = Steps(*f, 0.5L, ok, v);
        if (c.steps >= 0) {
            EXPECT_EQ(steps, c.steps) << c.text;
            EXPECT_TRUE(ok) << c.text;
        } else {
            EXPECT_LE(steps, tworkbudget::PerEvaluation) << c.text;
            EXPECT_GT(steps, tworkbudget::PerEvaluation - 1000) << c.text;
            EXPECT_FALSE(ok) << c.text;
            EXPECT_EQ(v, MissingValue) << c.text;
        }
        // Without a shared budget the same bound holds, and each evaluation starts afresh.
        for (int again = 0; again < 2; ++again) {
            bool aok;
            EXPECT_EQ(EvaluateFunctie(*f, aok, 0.5L), v) << c.text;
            EXPECT_EQ(aok, ok) << c.text;
        }
    }
}

// A plot shares one budget over its points: a slow formula costs the plot its budget once, not
// once per point.
TEST(WorkBudget, APlotSharesOneBudgetOverItsPoints)
{
    auto slow = Formula("area(x;0;1;0.0000001)");
    tworkbudget plot(tworkbudget::PerEvaluation + tworkbudget::PerEvaluation / 2);
    std::vector<long> taken;
    for (int i = 0; i < 500; ++i) {
        const long before = plot.Left();
        bool ok;
        EXPECT_EQ(EvaluateFunctie(*slow, ok, i / 100.0L, &plot), MissingValue);
        EXPECT_FALSE(ok);
        taken.push_back(before - plot.Left());
    }
    EXPECT_EQ(taken[0], tworkbudget::PerEvaluation);
    EXPECT_EQ(taken[1], tworkbudget::PerEvaluation / 2);
    EXPECT_EQ(std::count(taken.begin() + 2, taken.end(), 0L), 498);

    // Formulas that need no steps are still drawn; those that need some, within what is left.
    bool ok;
    auto parabola = Formula("x^2");
    EXPECT_EQ(EvaluateFunctie(*parabola, ok, 3, &plot), 9);
    EXPECT_TRUE(ok);
    tworkbudget small(2 * 8);
    auto area = Formula("area(x;0;1;0.25)");
    EXPECT_EQ(EvaluateFunctie(*area, ok, 0, &small), 0.375L);
    EXPECT_EQ(EvaluateFunctie(*area, ok, 0, &small), 0.375L);
    EXPECT_EQ(EvaluateFunctie(*area, ok, 0, &small), MissingValue);
    EXPECT_FALSE(ok);
    EXPECT_EQ(small.Left(), 0);

    // The whole-formula routines and user functions take their steps from it too.
    tworkbudget routines(4 * 5 + 5);
    EXPECT_EQ(AreaSum(*parabola, ok, 0, 1, 0.25L, &routines), 0.25L * (0 + 0.0625L + 0.25L + 0.5625L));
    EXPECT_EQ(routines.Left(), 5);
    DifferenceQuotient(*parabola, ok, 1, 0.001L, &routines);  // needs 2 * 5
    EXPECT_FALSE(ok);
    EXPECT_EQ(routines.Left(), 0);
    auto h = CreateFunctieFromText("x+1", nullptr);
    NameTable().Invoegen(CreateUserFunction("h", nullptr, nullptr, 1, CodeUserFunction, h.get()));
    std::string error;
    ASSERT_TRUE(h->Compile(tcompileoptions{}, error));
    auto calls = Formula("[h](x)*[h](x)");
    ASSERT_TRUE(calls->compiledok);
    tworkbudget two(2 * (1 + 3));  // two calls, each running x, 1 and +
    EXPECT_EQ(EvaluateFunctie(*calls, ok, 1, &two), 4);
    EXPECT_EQ(EvaluateFunctie(*calls, ok, 1, &two), MissingValue);
    NameTable().VerwijderFunctie("h");
}

TEST(NumericRoutines, Powers)
{
    bool ok;
    EXPECT_EQ(PowerChecked(ok, 0, 2), 0);
    EXPECT_TRUE(ok);
    PowerChecked(ok, 0, 0);
    EXPECT_FALSE(ok);
    PowerChecked(ok, 0, -1);
    EXPECT_FALSE(ok);
    EXPECT_NEAR(double(PowerChecked(ok, -8, 0.3333333333L)), -2, 1e-8);
    EXPECT_TRUE(ok);
    PowerChecked(ok, -8, 0.5L);
    EXPECT_FALSE(ok);
    EXPECT_EQ(PowerChecked(ok, 2, -2), 0.25L);
    EXPECT_NEAR(double(PowerChecked(ok, 2, 16000) / std::exp2(16000.0L)), 1, 1e-15);  // no needless overflow
    EXPECT_TRUE(ok);
    EXPECT_NEAR(double(PowerChecked(ok, 2, 0.7L)), std::pow(2.0, 0.7), 1e-15);

    // (-8)^(2/3) goes through a cube root: near 4, its last bit the processor's.
    EXPECT_NEAR(double(RationalPower(2, 3, ok, -8)), 4, 1e-15);
    EXPECT_TRUE(ok);
    EXPECT_NEAR(double(RationalPower(1, 3, ok, -8)), -2, 1e-15);
    RationalPower(1, 2, ok, -8);
    EXPECT_FALSE(ok);
    EXPECT_EQ(RationalPower(2, 3, ok, 0), 0);
    RationalPower(-1, 3, ok, 0);
    EXPECT_FALSE(ok);
    EXPECT_EQ(RationalPower(0, 5, ok, 7), 1);
    RationalPower(-1, 1, ok, 0);
    EXPECT_FALSE(ok);

    bool found;
    int32_t p, q;
    RationalApprox(found, p, q, -0.75L);
    EXPECT_TRUE(found);
    EXPECT_EQ(p, -3);
    EXPECT_EQ(q, 4);
    RationalApprox(found, p, q, Pi);
    EXPECT_FALSE(found);
}

TEST(NumericRoutines, GammaNormalAndBlancmange)
{
    bool ok;
    EXPECT_NEAR(double(LnGamma(ok, 6)), std::log(120.0), 1e-9);
    EXPECT_NEAR(double(std::exp(LnGamma(ok, 0.5L))), std::sqrt(M_PI), 1e-9);
    LnGamma(ok, -5);
    EXPECT_FALSE(ok);
    EXPECT_NEAR(double(Binomial(ok, 5, 2)), 10, 1e-8);
    EXPECT_NEAR(double(NormalDensity(0)), 1 / std::sqrt(2 * M_PI), 1e-15);
    for (double x : {-12.0, -4.0, -1.0, 0.3, 2.9, 3.1, 8.0, 12.5})
        EXPECT_NEAR(double(NormalTail(x)), 0.5 * std::erfc(x / std::sqrt(2.0)), 1e-8 * 0.5 * std::erfc(x / std::sqrt(2.0))) << x;
    EXPECT_NEAR(double(Blancmange(1.0L / 3)), 2.0 / 3, 1e-15);
    EXPECT_NEAR(double(Blancmange(7.25L)), 0.5, 1e-15);
    EXPECT_TRUE(ConvergenceTest(1, 1.1L, 1e-10L));
    EXPECT_FALSE(ConvergenceTest(1, 1, 1e-10L));
}

TEST(NumericRoutines, AreaAndDifferenceQuotientOfWholeFormulas)
{
    auto f = Formula("x^2");
    bool ok;
    EXPECT_NEAR(double(DifferenceQuotient(*f, ok, 1, 0.001L)), 2.001, 1e-12);
    EXPECT_TRUE(ok);
    DifferenceQuotient(*f, ok, 1, 0);
    EXPECT_FALSE(ok);
    EXPECT_NEAR(double(AreaSum(*f, ok, 0, 1, 0.5L)), 0.5 * 0 + 0.5 * 0.25, 1e-15);
    EXPECT_EQ(AreaSum(*f, ok, 2, 2, 0.1L), 0);
    // A step that cannot advance ends, undefined, instead of running without end.
    AreaSum(*f, ok, 1e20L, 1e20L + 1e6L, 1);
    EXPECT_FALSE(ok);
}

TEST(FastMath, AgreesWithTheLibrary)
{
    extended worstsin = 0, worstexp = 0;
    for (int i = 0; i <= 200000; ++i) {
        const extended x = -700 + i * 0.0070000013L;
        worstsin = std::max(worstsin, std::fabs(FastSin(x) - std::sin(x)));
        worstsin = std::max(worstsin, std::fabs(FastCos(x) - std::cos(x)));
        worstexp = std::max(worstexp, std::fabs(FastExp(x) - std::exp(x)) / std::exp(x));
    }
    EXPECT_LT(worstsin, 1e-18L);
    EXPECT_LT(worstexp, 1e-18L);
    EXPECT_EQ(FastSin(1e7L), std::sin(1e7L));
    EXPECT_TRUE(std::isinf(FastExp(20000)));
    EXPECT_EQ(FastExp(-20000), 0);
}

}  // namespace evaluate_test
}  // namespace graphing
