// Switches and text helpers, the name table, the scanner and the parser.
#include <gtest/gtest.h>

#include <cmath>

#include "graphing/formula/parsdag1.h"
#include "graphing/formula/tools1.h"
#include "graphing/formula/varsnu1.h"

namespace graphing {
namespace {

// Covers the two helpers that decide how many decimals a number is shown with. Both work from the
// magnitude of the value, so zero and negative input need their own cases.
TEST(NumberDisplay, LeadingZerosAndAutoDecimals)
{
    // The expected counts follow -log10(x) rounded to nearest, not the zeros one would count by
    // eye: 0.3 gives 0.52 and so 1, 0.05 gives 1.30 and also 1, 0.004 gives 2.40 and so 2. Values
    // from 1 up, and 0 itself, give 0.
    const struct {
        extended x;
        int zeros;
    } zeros[] = {{0.05L, 1}, {0.004L, 2}, {0.3L, 1}, {1, 0}, {12, 0}, {0, 0}};
    for (const auto& c : zeros)
        EXPECT_EQ(LeadingZeros(c.x), c.zeros) << double(c.x);

    // At most two decimals here, less the trailing zeros, so 2.5 needs 1 and 1/3 needs 2. Width
    // limits them as well: 123456.7 takes eight characters and keeps its decimal, 1234567.8 would
    // take nine and loses it.
    const struct {
        extended x;
        int decimals;
    } auto_decimals[] = {{2, 0},     {2.5L, 1},          {0.05L, 2},          {1.0L / 3, 2}, {100, 0},
                         {123456.7L, 1}, {1234567.8L, 0}, {1e9L, 0},            {0, 0},        {-2.5L, 1}};
    for (const auto& c : auto_decimals)
        EXPECT_EQ(AutoDecimals(c.x), c.decimals) << double(c.x);

    ManyDecimals = true;
    EXPECT_EQ(AutoDecimals(1e9L), 0);      // below 1e10 now, 1000000000.00000 loses its zeros
    EXPECT_EQ(AutoDecimals(1.0L / 3), 5);  // 0.33333 fits in 10 characters
    // The switch is global to the program, so it goes back to false before other tests run.
    ManyDecimals = false;
}

TEST(TextHelpers, TrailingZerosAndBracketNames)
{
    EXPECT_EQ(DropTrailingZeros("2.500"), "2.5");
    // The point goes along with the last zero, while 300 without a point keeps its zeros because
    // they carry value.
    EXPECT_EQ(DropTrailingZeros("3.000"), "3");
    EXPECT_EQ(DropTrailingZeros("300"), "300");
    std::string t = "  a b  ";
    TrimInPlace(t);
    EXPECT_EQ(t, "a b");
    // Blanks are removed only just inside a leading bracket; text that does not start with one
    // comes back unchanged, outer blanks included.
    std::string b = "[  f  ](x)";
    NormalizeBracketName(b);
    EXPECT_EQ(b, "[f](x)");
    std::string plain = " f ";
    NormalizeBracketName(plain);
    EXPECT_EQ(plain, " f ");
    EXPECT_EQ(IntMin(3, -2), -2);
    EXPECT_EQ(IntMax(3, -2), 3);
}

// Returns the name of the entry that matched rather than the text searched, so a test sees which
// of several overlapping names won. The entry is read only after Find succeeds.
std::string FoundName(const TNameTable& table, const std::string& text)
{
    TFunDesc* e = nullptr;
    return table.Find(text, e) ? e->name : std::string("(none)");
}

TEST(NameTable, LongerNamesBeforeTheirPrefixes)
{
    TNameTable table{std::span<const TMyfundesc>(BuiltinFunctions())};
    // 44 is the number of built-in entries alone. Later tests check the same count to show that
    // whatever they registered is gone again.
    EXPECT_EQ(table.Count(), 44);
    EXPECT_EQ(FoundName(table, "sinh(x)"), "sinh");
    EXPECT_EQ(FoundName(table, "cosec(x)"), "cosec");
    EXPECT_EQ(FoundName(table, "arcsin(x)"), "arcsin");
    EXPECT_EQ(FoundName(table, "sqrt(x)"), "sqrt");
    EXPECT_EQ(FoundName(table, "sin x"), "sin");
    EXPECT_EQ(FoundName(table, "rational(1;2;3)"), "rational");
    EXPECT_EQ(FoundName(table, "SIN(x)"), "sin");
    // Positions matter: cosec at 12 stands ahead of its own prefix cos at 13, so text starting
    // with cosec does not stop at cos.
    EXPECT_EQ(table.Entry(12).name, "cosec");
    EXPECT_EQ(table.Entry(13).name, "cos");
    EXPECT_EQ(table.Entry(17).name, "_abs");
    EXPECT_EQ(table.Entry(18).name, "sec");
    EXPECT_EQ(FoundName(table, "_Wortel(x)"), "_wortel");
    // min needs a parenthesis, blanks before it allowed; absoluut is reached past abs.
    EXPECT_EQ(FoundName(table, "min (1;2)"), "min");
    EXPECT_EQ(FoundName(table, "mind"), "(none)");
    EXPECT_EQ(FoundName(table, "absoluut x"), "absoluut");
    // The 8-bit signs have no case: the root sign is not the accented capital U.
    EXPECT_EQ(FoundName(table, "\xfb" "4"), "\xfb");
    // The literal is split because a hex escape swallows the hex digits after it; written
    // together, the 4 would become part of the escape.
    EXPECT_EQ(FoundName(table, "\xdb" "4"), "(none)");
    EXPECT_EQ(table.GetDomein(), "Domein");
    // The reverse of ordinary string order: a prefix ranks after the longer name, which puts sinh
    // before sin in the table.
    EXPECT_GT(table.Compare("sin", "sinh"), 0);
    EXPECT_LT(table.Compare("sinh", "sin"), 0);
    EXPECT_EQ(table.Compare("SIN", "sin"), 0);
}

TEST(NameTable, VariablesAndUserFunctions)
{
    TNameTable table{std::span<const TMyfundesc>(BuiltinFunctions())};
    // A domain variable goes to the front, ahead of the built-ins, and GetDomein then returns its
    // name instead of the default "Domein".
    table.Toevoegendomein("x", CodeDomain100);
    EXPECT_EQ(table.Entry(0).name, "x");
    EXPECT_EQ(table.GetDomein(), "x");
    table.Toevoegendomein("a", CodeDomain102);
    // With the variable a registered, each built-in that starts with a must still be found whole;
    // only text such as a+1 falls to the variable.
    for (const char* name : {"arcsin", "arccos", "arctan", "arccot", "abs(", "absoluut", "area"})
        EXPECT_NE(FoundName(table, name), "a") << name;
    EXPECT_EQ(FoundName(table, "a+1"), "a");
    table.Toevoegendomein("t", CodeDomain103);
    EXPECT_EQ(FoundName(table, "tan x"), "tan");
    EXPECT_EQ(FoundName(table, "tanh x"), "tanh");
    EXPECT_EQ(FoundName(table, "t"), "t");
    // Registering a domain again replaces it.
    table.Toevoegendomein("u", CodeDomain100);
    EXPECT_EQ(FoundName(table, "x"), "(none)");
    table.verwijderdomein(CodeDomain100);
    table.verwijderdomein(CodeDomain102);
    table.verwijderdomein(CodeDomain103);
    EXPECT_EQ(table.Count(), 44);

    // The blanks are trimmed and brackets added when the function is made. It lands at index 44,
    // right behind the built-ins at 0 to 43.
    table.Invoegen(CreateUserFunction(" f ", nullptr, nullptr, 1, CodeUserFunction));
    EXPECT_EQ(table.Entry(44).name, "[f]");
    TFunDesc* e = nullptr;
    // Find reads formula text, so it wants the brackets and tolerates blanks inside them;
    // FindFunctie and VerwijderFunctie take the bare name.
    EXPECT_TRUE(table.Find("[ f ](2)", e));
    EXPECT_TRUE(table.FindFunctie("f", e));
    table.VerwijderFunctie("f");
    EXPECT_FALSE(table.FindFunctie("f", e));
    table.VerwijderFunctie("f");  // nothing left to remove
    EXPECT_EQ(table.Count(), 44);
}

// Lists kind and text of the tokens before the end token. The scanner gets a local copy because it
// works on a string it may rewrite. No variable is registered, so x and a arrive as plain names.
std::vector<std::pair<int, std::string>> Tokens(const std::string& text)
{
    std::string work = text;
    TScanner s(work, NameTable());
    std::vector<std::pair<int, std::string>> out;
    for (auto t = s.NextToken(); t->kind != TokEnd; t = s.NextToken())
        out.emplace_back(t->kind, t->text);
    return out;
}

TEST(Scanner, NumbersPointsAndNames)
{
    using V = std::vector<std::pair<int, std::string>>;
    EXPECT_EQ(Tokens("a.b"), (V{{TokName, "a"}, {TokTimes, "."}, {TokName, "b"}}));
    // Blanks around the point make it a product sign; directly after a digit, as in 12., it
    // belongs to the number.
    EXPECT_EQ(Tokens("3 . 4"), (V{{TokNumber, "3"}, {TokTimes, "."}, {TokNumber, "4"}}));
    EXPECT_EQ(Tokens("12."), (V{{TokNumber, "12."}}));
    // There is no exponent notation: 2e3 splits into three tokens, which the parser turns into
    // 2*e*3.
    EXPECT_EQ(Tokens("2e3"), (V{{TokNumber, "2"}, {TokName, "e"}, {TokNumber, "3"}}));
    EXPECT_EQ(Tokens("x'y2"), (V{{TokName, "x'y"}, {TokNumber, "2"}}));
    EXPECT_EQ(Tokens("xsin"), (V{{TokName, "x"}, {TokKnown, "sin"}}));
    EXPECT_EQ(Tokens("a AND not b"), (V{{TokName, "a"}, {TokWord, "AND"}, {TokWord, "not"}, {TokName, "b"}}));
    EXPECT_EQ(Tokens("<= => <> = <"),
              (V{{TokRelation, "<="}, {TokRelation, "=>"}, {TokRelation, "<>"}, {TokEquals, "="}, {TokRelation, "<"}}));
    std::string text = "1,5 .5";
    TScanner s(text, NameTable());
    auto t = s.NextToken();
    EXPECT_EQ(t->value, 1.5L);
    t = s.NextToken();
    EXPECT_EQ(t->value, 0.5L);
    EXPECT_TRUE(t->spacebefore);
    std::string plain = "1,5";
    TScanner c(plain, NameTable());
    c.comma = false;  // as inside the arguments of if
    // With the decimal comma off, the number ends at 1 and the comma becomes a token whose kind is
    // the character itself.
    EXPECT_EQ(c.NextToken()->value, 1);
    EXPECT_EQ(c.NextToken()->kind, ',');
}

// Feeds each bar token to CheckBar, which writes braces into the scanned text itself. The returned
// string therefore shows how the bars were paired, or "refused" at the first bar that has no
// partner.
std::string BarsRead(const std::string& text)
{
    std::string work = text;
    TScanner s(work, NameTable());
    for (auto t = s.NextToken(); t->kind != TokEnd; t = s.NextToken())
        if (t->kind == '|' && !s.CheckBar(*t))
            return "refused";
    return work;
}

TEST(Scanner, BarLookAhead)
{
    // The role of a bar depends on what follows it. After |a|b| the text c| lets the second bar
    // close, giving {a}b{c}, whereas one more bar directly after makes it open, giving {a{b}}.
    const struct {
        const char* text;
        const char* read;
    } cases[] = {
        {"|x|", "{x}"},           {"|a|b|c|", "{a}b{c}"}, {"|x-|y||", "{x-{y}}"},   {"|a|b||", "{a{b}}"},
        {"||x||", "{{x}}"},       {"(|x|)", "({x})"},     {"|x||y|", "{x}{y}"},     {"|x", "refused"},
        {"sin|x|", "sin{x}"},     {"||x|-1|", "{{x}-1}"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BarsRead(c.text), c.read) << c.text;
}

TEST(Scanner, ManyBarsStayFast)
{
    // Without remembering failed tries this would take exponential time.
    EXPECT_EQ(BarsRead(std::string(120, '|') + "x"), "refused");
    std::string alternating;
    for (int i = 0; i < 60; ++i)
        alternating += "|x";
    EXPECT_NE(BarsRead(alternating), "");
}

struct Parsed {
    bool ok = false;
    std::string code;
    std::string error;
    // Stays unset when a formula is refused for using parameters, which differs from an empty
    // list.
    std::optional<std::vector<std::string>> params;
    std::vector<extended> constants;
    int32_t count = 0;
};

// Parses with x as the variable, y as the vertical one and no second or third variable, over
// -1e100 to 1e100. The references and the first slot are dropped; the remaining results go into
// the returned struct.
Parsed Parse(const std::string& text, bool parametersallowed = true, bool equationrequired = false,
             bool equationsallowed = true)
{
    Parsed p;
    std::vector<TRef> refs;
    int32_t first = 0;
    ParseFormula(text, "x", "", "", "y", -1e100L, 1e100L, parametersallowed, p.params, p.code, p.count,
                 p.constants, first, refs, p.ok, p.error, equationrequired, equationsallowed);
    return p;
}

TEST(Parser, SameCodeAsTheExplicitForm)
{
    // A blank decides how far a function argument reaches: sin 2x takes the whole product, sin 2 x
    // stops after the 2. A division ends the argument too, and a power written on the name applies
    // to the result.
    const struct {
        const char* text;
        const char* same;
    } cases[] = {
        {"sin 2x", "sin(2*x)"},       {"sin 2 x", "sin(2)*x"},   {"sin x/2", "sin(x)/2"},
        {"sin^2 x", "(sin(x))^2"},    {"a.b", "a*b"},            {"1,5", "1.5"},
        {".5", "0.5"},                {"12.", "12"},             {"3 . 4", "3*4"},
        {"x2", "x*2"},                {"-2^2", "-(2^2)"},        {"2e3", "2*e*3"},
        {"E", "e"},                   {"|x-|y||", "abs(x-abs(y))"}, {"y=x^2", "x^2"},
        {"x^2=y", "x^2"},             {"_breuk(x;2)", "_breuk(x ; 2)"}, {"min (1;2)", "min(1;2)"},
    };
    for (const auto& c : cases) {
        const Parsed a = Parse(c.text), b = Parse(c.same);
        EXPECT_EQ(a.ok, b.ok) << c.text;
        EXPECT_EQ(a.code, b.code) << c.text << " / " << c.same;
        EXPECT_EQ(a.error, b.error) << c.text;
    }
}

TEST(Parser, Messages)
{
    // Some messages end in a blank because the offending token is the end of the text, which has
    // nothing to print. In the if condition, an opening parenthesis starts a nested condition, so
    // the * after it is refused.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"a^b^c", "  expected instead of ^"},
        {"if((x+1)*2>3;1;0)", "; expected instead of *"},
        {"(3", ") expected instead of "},
        {"|x", "wrong absolute symbol"},
        {"2*)", "unexpected symbol: )"},
        {"2*", "fault formula"},
        {"bin(1)", "fault formula"},
        {"^2 sin x", "expected logarithm"},
        {"[g](x)", "[ is not followed by a valid user function"},
        {"2y=x", "the vertical variable should be at the left or at at the right side of ="},
        {"x+y", "the vertical variable should be at the left or at at the right side of ="},
        {"if(x>0;1,5;2)", "fault formula"},
        {"2+\x03", "unexpected symbol: \x03"},  // a control character is no token kind  // a comma is no decimal point inside if
    };
    for (const auto& c : cases) {
        const Parsed p = Parse(c.text);
        EXPECT_FALSE(p.ok) << c.text;
        EXPECT_EQ(p.error, c.message) << c.text;
        // A refusal leaves no partial code and no constant count behind.
        EXPECT_TRUE(p.code.empty());
        EXPECT_EQ(p.count, 0);
    }
}

TEST(Parser, RefusalsWithoutMessage)
{
    // The longest accepted text is 250 characters; one more is refused with an empty error.
    const Parsed longtext = Parse(std::string(251, 'x'));
    EXPECT_FALSE(longtext.ok);
    EXPECT_EQ(longtext.error, "");
    TFunDesc* e = nullptr;
    EXPECT_FALSE(NameTable().Find("x", e));  // no domain left behind
    EXPECT_EQ(NameTable().Count(), 44);
    EXPECT_TRUE(Parse(std::string(250, 'x')).ok);

    // The last two flags are equationrequired and equationsallowed. Forbidding equations refuses
    // y=x, and requiring one refuses a bare x^2, both without a message.
    EXPECT_FALSE(Parse("y=x", true, false, false).ok);
    EXPECT_EQ(Parse("y=x", true, false, false).error, "");
    EXPECT_FALSE(Parse("x^2", true, true, true).ok);
    EXPECT_TRUE(Parse("y=x^2", true, true, true).ok);

    const Parsed params = Parse("a*x+b", false);
    EXPECT_FALSE(params.ok);
    EXPECT_EQ(params.error, "parameters not allowed");
    EXPECT_FALSE(params.params.has_value());
}

TEST(Parser, ParametersAreSortedAndNamed)
{
    // Names are folded to lower case, so a and A share one parameter, while pi and E are constants
    // and take no name. The code opens with 3, 100, 130: the slot of c, then x, then the
    // multiplication.
    const Parsed p = Parse("c*x+B*x+a+A+pi+E");
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(*p.params, (std::vector<std::string>{"a", "b", "c"}));
    // c is slot 3, b slot 2, a slot 1, whatever their order in the text.
    EXPECT_EQ(p.code.substr(0, 3), std::string("\x03\x64\x82", 3));
}

TEST(ConstantText, WhatTheNumberEditAccepts)
{
    // The number edit takes less than the formula parser: the signs for pi and e work, but the
    // name pi, powers and variables are refused. A comparison that holds counts as 1. Refused text
    // yields 1e100.
    const struct {
        const char* text;
        bool ok;
        extended value;
    } cases[] = {
        {"1/3", true, 1.0L / 3},
        {"2\x1e", true, 2 * 3.14159265358979323846L},
        {"3(1+1)", true, 6},
        {"1=1", true, 1},
        {"sqrt 4", true, 2},
        {"0,5", true, 0.5L},
        {"-\x88", true, -2.71828182845904523536L},
        {"1/0", false, 1e100L},
        {"sqrt(0-1)", false, 1e100L},
        {"2^2", false, 1e100L},
        {"pi", false, 1e100L},
        {"x+1", false, 1e100L},
        {"(3", false, 1e100L},
        {"", false, 1e100L},
    };
    for (const auto& c : cases) {
        // Starts as true so that a refusal has to clear it.
        bool ok = true;
        const extended v = EvaluateConstantText(c.text, ok);
        EXPECT_EQ(ok, c.ok) << c.text;
        // The tolerance is relative, so a row expecting 0 would demand an exact match.
        EXPECT_NEAR(double(v), double(c.value), 1e-15 * std::fabs(double(c.value))) << c.text;
    }
    bool ok = true;
    // The number itself, about 1.1e255, would still fit an extended, so the range of the type is
    // not what rules it out.
    EvaluateConstantText(std::string(256, '1'), ok);
    EXPECT_FALSE(ok);
}

}  // namespace
}  // namespace graphing
