/*
 * Tests the engine from the bottom up: name table, scanner, parser, evaluator, and then a caller's
 * own table and evaluator. Text takes the same path in use: the scanner looks names up in the
 * table, the parser turns tokens into nodes of a TDag, and the evaluator leaves its result in the
 * root node. The scanner may rewrite its text, so the helpers work on a copy. NameTable() is
 * shared, so a test that adds or removes names builds a table of its own.
 */
#include "common/numberedit/numberedit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

using namespace common::numberedit;
using rtl::extended;

// The L suffix matters: without it the literal would be rounded to a double before it reaches the
// extended.
const extended Pi = 3.14159265358979323851L;

// ---------------------------------------------------------------- name table

std::string Found(const TNameTable& table, const std::string& text)
{
    TFunDesc* d = nullptr;
    // The pointer is read only after a match; a miss gives a text of its own, so the same
    // comparison covers both outcomes.
    return table.Find(text, d) ? d->name : std::string("(none)");
}

// Row numbers are part of what is pinned here: later tests take entries 11 and 22 by index, so a
// row inserted before them shifts those tests as well.
TEST(NameTable, BuiltinRows)
{
    const TNameTable& t = NameTable();
    // ASSERT ends the test on a wrong count, before the rows up to 43 are indexed.
    ASSERT_EQ(t.Count(), 44);
    EXPECT_EQ(t.Entry(0).name, "sinh");
    EXPECT_EQ(t.Entry(0).signature, "sinh( )");
    EXPECT_EQ(t.Entry(1).signature, "cosh(  )");
    EXPECT_EQ(t.Entry(5).name, "\x1e");
    EXPECT_EQ(t.Entry(5).code, 180);
    EXPECT_EQ(t.Entry(6).argcount, -1);
    EXPECT_TRUE(t.Entry(6).needsparen);
    EXPECT_EQ(t.Entry(29).signature, "if(   ;    ;   )");
    EXPECT_EQ(t.Entry(29).templatetext, "if(   ;   ;   )");
    EXPECT_EQ(t.Entry(30).name, "if\xaf");
    EXPECT_EQ(t.Entry(42).templatetext, "norm(  ;  ;   )");
    EXPECT_EQ(t.Entry(43).name, "cnorm");
}

// A name matches as a prefix of the text, whatever its case, and need not end there: "cosec(x)"
// gives cos, since that row comes first. A name that needs a parenthesis matches only when one
// follows, with blanks allowed in between, so "min (3;4)" is found and "min 3" is not.
TEST(NameTable, FindTakesTheFirstMatchInTableOrder)
{
    const TNameTable& t = NameTable();
    const std::pair<const char*, const char*> cases[] = {
        {"sinh(x)", "sinh"},   {"sin(x)", "sin"},     {"cosec(x)", "cos"},  // cos stands before cosec
        {"SQRT 2", "sqrt"},    {"sqr 2", "sqr"},      {"min 3", "(none)"},  // min needs a "("
        {"min(3;4)", "min"},   {"min (3;4)", "min"},  {"if(1;2;3)", "if"},
        {"if\xaf", "if\xaf"},  {"absoluut", "absoluut"}, {"abs(2)", "abs"},
        {"x", "(none)"},       {"\x88+1", "\x88"},
    };
    for (const auto& [text, name] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Found(t, text), name);
    }
}

// When one name begins with the other, the longer sorts first. In that order a search that stops
// at the first match meets sinh before sin; the other way round "sinh" would be read as sin
// followed by h.
TEST(NameTable, CompareOrdersLongerNamesFirst)
{
    const TNameTable& t = NameTable();
    EXPECT_GT(t.Compare("sin", "sinh"), 0);
    EXPECT_LT(t.Compare("sinh", "sin"), 0);
    EXPECT_EQ(t.Compare("SIN", "sin"), 0);
    EXPECT_LT(t.Compare("abc", "abd"), 0);
    EXPECT_EQ(t.KeyOf(t.Entry(0)), "sinh");
}

TEST(NameTable, DomainsAndUserFunctions)
{
    // A private copy of the built-in rows, so that the changes below do not reach the shared
    // table.
    TNameTable t(BuiltinFunctions);
    EXPECT_EQ(t.GetDomein(), "Domein");
    t.Toevoegendomein("t", 100);
    EXPECT_EQ(t.Count(), 45);
    EXPECT_EQ(t.GetDomein(), "t");
    // After the last name that begins with t, so tan and tanh are still found first.
    EXPECT_EQ(Found(t, "tanh(x)"), "tanh");
    EXPECT_EQ(Found(t, "tan x"), "tan");
    EXPECT_EQ(Found(t, "t+1"), "t");
    t.Toevoegendomein("u", 100);  // replaces the domain
    EXPECT_EQ(t.Count(), 45);
    EXPECT_EQ(t.Entry(0).name, "u");  // nothing begins with u: at the front
    // The domain is removed by its code, not by its name, and the count falls back to the 44
    // built-in rows.
    t.verwijderdomein(100);
    EXPECT_EQ(t.Count(), 44);
    // An empty name adds no row.
    t.Toevoegendomein("", 101);
    EXPECT_EQ(t.Count(), 44);

    bool called = false;
    // The name " f " is trimmed and put in brackets. The entry keeps the address of called and
    // hands it back to the routine as data, so that variable has to live as long as the routine
    // can be called.
    t.Invoegen(TFunDesc::CreateUserFunction(" f ", &called,
                                            [](bool&, void* data, extended x) {
                                                *static_cast<bool*>(data) = true;
                                                return 2 * x;
                                            },
                                            1, code::UserFunction));
    EXPECT_EQ(t.Entry(t.Count() - 1).name, "[f]");
    TFunDesc* d = nullptr;
    // FindFunctie takes the bare name, blanks allowed, and looks for the bracketed one. ASSERT
    // guards the use of d below.
    ASSERT_TRUE(t.FindFunctie(" f", d));
    bool ok = true;
    EXPECT_EQ(d->routine(ok, d->data, 3), 6);
    EXPECT_TRUE(called);
    // In scanned text the brackets are required, and blanks inside them do not matter.
    EXPECT_EQ(Found(t, "[ f ](2)"), "[f]");
    t.VerwijderFunctie("f");
    EXPECT_FALSE(t.FindFunctie("f", d));
    EXPECT_EQ(t.Count(), 44);
}

TEST(NameTable, TextHelpers)
{
    std::string s = "[  f  ]+x";
    TrimBracketSpaces(s);
    EXPECT_EQ(s, "[f] ]+x");
    s = "  a b  ";
    TrimPChar(s);
    EXPECT_EQ(s, "a b");
    std::string name = "  g ";
    // BracketName returns the bracketed name and also trims its argument in place, which the next
    // check shows.
    EXPECT_EQ(TNameTable::BracketName(name), "[g]");
    EXPECT_EQ(name, "g");
    EXPECT_EQ(MinInt(3, -2), -2);
    // The factor that turns a natural logarithm into a common one: ln 1000 is about 6.908, and
    // times 0.4343 that is 3.
    EXPECT_NEAR(double(CommonLogFactor), 1 / std::log(10.0), 1e-15);
}

// ---------------------------------------------------------------- scanner

struct Tok {
    int kind;
    std::string text;
    // Lets whole token lists be compared with one EXPECT_EQ.
    bool operator==(const Tok&) const = default;
};

// Takes the text by value: the scanner holds a reference to it and may rewrite it, and the
// parameter lives until the scanner is gone. The end token closes the list but is not part of it.
std::vector<Tok> Tokens(std::string text, bool comma = true)
{
    TScanner s(text, NameTable());
    s.comma = comma;
    std::vector<Tok> r;
    for (;;) {
        auto t = s.NextToken();
        if (t->kind == kind::End)
            return r;
        r.push_back({t->kind, t->text});
    }
}

// A point that touches a digit belongs to the number ("5." and ".5"); elsewhere it is a
// multiplication sign, with kind '*' but its own text. An unknown name stops at a digit or where a
// known name begins, so "x2" and "xsin" each give two tokens.
TEST(Scanner, Tokens)
{
    using V = std::vector<Tok>;
    const int N = kind::Number, U = kind::UnknownName, K = kind::KnownName, R = kind::Relation;
    EXPECT_EQ(Tokens("2.5"), (V{{N, "2.5"}}));
    EXPECT_EQ(Tokens("2,5"), (V{{N, "2,5"}}));
    // With the comma switch off, as needed where a comma is not part of a number, the same text
    // gives three tokens.
    EXPECT_EQ(Tokens("2,5", false), (V{{N, "2"}, {',', ","}, {N, "5"}}));
    EXPECT_EQ(Tokens("a.b"), (V{{U, "a"}, {'*', "."}, {U, "b"}}));
    EXPECT_EQ(Tokens(". 5"), (V{{'*', "."}, {N, "5"}}));
    EXPECT_EQ(Tokens("5."), (V{{N, "5."}}));
    EXPECT_EQ(Tokens("a .5"), (V{{U, "a"}, {N, ".5"}}));
    EXPECT_EQ(Tokens("x'y"), (V{{U, "x'y"}}));
    EXPECT_EQ(Tokens("x2"), (V{{U, "x"}, {N, "2"}}));
    EXPECT_EQ(Tokens("xsin"), (V{{U, "x"}, {K, "sin"}}));
    EXPECT_EQ(Tokens("cosec"), (V{{K, "cos"}, {U, "ec"}}));
    EXPECT_EQ(Tokens("x and Not"), (V{{U, "x"}, {kind::Word, "and"}, {kind::Word, "Not"}}));
    EXPECT_EQ(Tokens("(+)*/;{|}"), (V{{'(', "("}, {'+', "+"}, {')', ")"}, {'*', "*"}, {'/', "/"}, {';', ";"},
                                     {'{', "{"}, {'|', "|"}, {'}', "}"}}));
    EXPECT_EQ(Tokens("[x]"), (V{{'[', "["}, {U, "x"}, {']', "]"}}));
    // Control bytes never pose as token kinds.
    EXPECT_EQ(Tokens("\x03\x05"), (V{{kind::ControlBase + 3, "\x03"}, {kind::ControlBase + 5, "\x05"}}));
    // The text ends at a NUL byte.
    EXPECT_EQ(Tokens(std::string("1\0+2", 4)), (V{{N, "1"}}));

    // Both spellings of a relation share one code, 172 for "<=" and "=<", while the token keeps
    // the text as typed.
    const std::pair<const char*, int> relations[] = {
        {"<", 165}, {"<=", 172}, {"<>", 174}, {">", 164}, {">=", 173}, {"=<", 172}, {"=>", 173}};
    for (const auto& [text, c] : relations) {
        // The scanner wants a string it may change, so the literal is copied first.
        std::string s = text;
        TScanner sc(s, NameTable());
        auto t = sc.NextToken();
        EXPECT_EQ(t->kind, R) << text;
        EXPECT_EQ(t->code, c) << text;
        EXPECT_EQ(t->text, text);
    }
    EXPECT_EQ(Tokens("="), (V{{'=', "="}}));
    EXPECT_EQ(Tokens("><"), (V{{R, ">"}, {R, "<"}}));
}

TEST(Scanner, NumbersPositionsAndBlanks)
{
    std::string text = "12.25 +  sqrt";
    TScanner s(text, NameTable());
    auto a = s.NextToken();
    EXPECT_EQ(a->value, 12.25L);
    EXPECT_EQ(a->position, 0);
    EXPECT_FALSE(a->spacebefore);
    auto b = s.NextToken();
    // Position skips the blanks: the plus stands at 6 after one blank at 5, and sqrt at 9 after
    // blanks at 7 and 8.
    EXPECT_EQ(b->position, 6);
    EXPECT_TRUE(b->spacebefore);
    auto c = s.NextToken();
    EXPECT_EQ(c->position, 9);
    EXPECT_EQ(c->code, 151);
    EXPECT_EQ(c->argcount, 1);
    // Compares addresses: the token points at the table's own entry, not at a copy.
    EXPECT_EQ(c->desc, &NameTable().Entry(22));
    EXPECT_EQ(s.lastkind, kind::KnownName);
    EXPECT_EQ(s.NextToken()->kind, kind::End);
    EXPECT_EQ(s.NextToken()->kind, kind::End);  // the end stays the end

    std::string point = ".125";
    TScanner p(point, NameTable());
    EXPECT_EQ(p.NextToken()->value, 0.125L);
}

// The text must begin with a bar, since the first token is passed to CheckBar. Returning the
// parameter afterwards shows what the look-ahead rewrote in it.
std::string Bars(std::string text, bool* ok = nullptr)
{
    TScanner s(text, NameTable());
    auto bar = s.NextToken();
    const bool r = s.CheckBar(*bar);
    EXPECT_EQ(s.current, 1u);  // the scan position is kept
    if (ok)
        *ok = r;
    return text;
}

// A bar closes when the rest can still be matched, and opens otherwise. In "|a|b|c|" the second
// bar closes. In "|a|b||" it cannot, because the last two bars would then enclose nothing, so it
// opens and the pairs nest. Bars inside parentheses stay as they are: "|(|x|)|" changes only its
// outer pair.
TEST(Scanner, BarLookAhead)
{
    const std::pair<const char*, const char*> cases[] = {
        {"|x|+|y|", "{x}+{y}"}, {"||x|-1|", "{{x}-1}"}, {"|a|b|c|", "{a}b{c}"}, {"|x-|y||", "{x-{y}}"},
        {"|a|b||", "{a{b}}"},   {"||x||", "{{x}}"},     {"|x||y|", "{x}{y}"},   {"|(|x|)|", "{(|x|)}"},
        {"|sin|x||", "{sin{x}}"},
    };
    for (const auto& [text, rewritten] : cases) {
        bool ok = false;
        EXPECT_EQ(Bars(text, &ok), rewritten) << text;
        EXPECT_TRUE(ok) << text;
    }
    // Starts as true, so that the false has to come from the call. A failed look-ahead must hand
    // the text back unchanged, however far it got.
    bool ok = true;
    EXPECT_EQ(Bars("|x", &ok), "|x");
    EXPECT_FALSE(ok);
    EXPECT_EQ(Bars("|x|y|", &ok), "|x|y|");
    EXPECT_FALSE(ok);
    EXPECT_EQ(Bars("||", &ok), "||");
    EXPECT_FALSE(ok);
    // Only the bars have to pair up; text after the last closing bar is no obstacle.
    EXPECT_EQ(Bars("|x|y", &ok), "{x}y");
    EXPECT_TRUE(ok);
}

TEST(Scanner, ManyBarsStayFast)
{
    // Every bar may open or close: without remembering failed tries this search is exponential.
    std::string odd;
    // An odd number of bars can never pair up, so the search has to rule out every split before it
    // may answer false.
    for (int i = 0; i < 121; ++i)
        odd += "|a";
    bool ok = true;
    Bars(odd, &ok);
    EXPECT_FALSE(ok);
    // An even number this time, but with nothing between the bars, and an empty pair is not
    // accepted.
    Bars(std::string(200, '|'), &ok);
    EXPECT_FALSE(ok);
    // One more bar makes 122, and now neighbours pair up in turn instead of nesting; the first
    // eight characters are enough to show it.
    std::string even = odd + "|";
    EXPECT_EQ(Bars(even, &ok).substr(0, 8), "{a}a{a}a");
    EXPECT_TRUE(ok);
}

// ---------------------------------------------------------------- parser and evaluator

struct Parsed {
    bool ok;
    std::string error;
    int position;
    std::string text;
};

// Returns only plain data, because the nodes belong to the local TDag and are gone when it
// returns. The text is read after the parse, so it shows bars that became braces.
Parsed Parse(const std::string& text, bool relations = false)
{
    std::string work = text;
    TDag dag;
    TParser p;
    const bool ok = p.Parse(work, dag, relations);
    return {ok, p.ErrorText(), p.ErrorPosition(), work};
}

// Blanks carry meaning here. In "sin 2\x1e" the whole product is the argument, which gives the
// sine of two pi; in "sin 2 \x1e" the blank ends the argument, which gives sin(2) times pi. An
// equation yields 1 or 0.
TEST(Evaluate, Values)
{
    const std::pair<const char*, extended> cases[] = {
        {"1/3", 1.0L / 3},
        {"2\x1e", 2 * Pi},
        {"3(1+1)", 6},
        {"1=1", 1},
        {"1=2", 0},
        {"1+1=2", 1},
        {"sqrt 4", 2},
        {"sqrt(4)", 2},
        {"\xfb 9", 3},
        {"_wortel(16)", 4},
        {"sin 2\x1e", std::sin(2 * Pi)},
        {"sin 2 \x1e", std::sin(2.0L) * Pi},
        {"cos 0", 1},
        {"\x88", std::exp(1.0L)},
        {"-2+3", 1},
        {"2*3-4/2", 4},
        {"+5", 5},
        {"1,5+1", 2.5L},
        {"3 . 4", 12},
        {"(1+2)(3+4)", 21},
        {"10-2-3", 5},
        {"8/2/2", 2},
        {" 7 ", 7},
    };
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        bool ok = true;
        const extended v = EvaluateExpressionText(text, ok);
        EXPECT_TRUE(ok);
        // The tolerance is relative, but never below 1e-15; otherwise rows with a value at or near
        // 0, such as the sine of two pi, would need an exact match.
        EXPECT_NEAR(double(v), double(value), 1e-15 * std::max(1.0, std::fabs(double(value))));
    }
}

// Two kinds of refusal look the same to the caller. "2^2" and "|2|" parse, but the evaluator does
// not compute them; "3)" and "(3" already fail in the parser. Both give InvalidValue and ok false.
TEST(Evaluate, ParsedButNotComputedOrFaulty)
{
    const char* cases[] = {
        "2^2", "|2|", "{2}", "sqr(2)", "ln(2)", "x+1", "if(1>0;1;2)", "min(1)", "1/0", "sqrt(0-1)",
        "1<2", "", "3)", "(3", "1e5", "p", "cosec 1", "2^3^2", "\x03", "sin", "1/(1-1)",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        // Has to be set again for each text, since the call also reads ok and the previous text
        // left it false.
        bool ok = true;
        EXPECT_EQ(EvaluateExpressionText(text, ok), InvalidValue);
        EXPECT_FALSE(ok);
    }
    // ok false on entry stays false.
    bool ok = false;
    EXPECT_EQ(EvaluateExpressionText("1", ok), InvalidValue);
}

TEST(Evaluate, LengthLimit)
{
    // The length goes from 1 in steps of 2 and so lands on exactly 255: 128 ones joined by 127
    // plus signs, with the value 128.
    std::string text = "1";
    while (text.size() < 255)
        text += "+1";
    text.resize(255);  // ends in "+1" or "+": make it whole
    if (text.back() == '+')
        text.back() = '1';
    bool ok = true;
    EXPECT_TRUE(std::isfinite(double(EvaluateExpressionText(text, ok))));
    EXPECT_TRUE(ok);
    ok = true;
    // The added digit turns the last term into 10, which is still a valid formula, so only the
    // length can be the reason for the refusal.
    EXPECT_EQ(EvaluateExpressionText(text + "0", ok), InvalidValue);  // 256 characters
    EXPECT_FALSE(ok);
}

// The position is the offset, from 0, of the token the parser stopped at: 1 for the parenthesis in
// "3)", and 2, the end of the text, for "(3". The end shows as nothing in a message, and a
// relation as its kind, byte 8. "1<>2" is refused even with relations on, unlike "1<2".
TEST(Parser, ErrorMessages)
{
    struct Case {
        const char* text;
        bool relations;
        const char* error;
        int position;
    } cases[] = {
        {"3)", false, "  expected instead of )", 1},
        {"(3", false, ") expected instead of ", 2},
        {"bin(1)", false, "fault formula", 5},
        {"min(1;)", false, "unexpected symbol: )", 6},
        {"|x", false, "wrong absolute symbol", 0},
        {"^2 sin 3", false, "expected logarithm", 3},
        {"[f]", false, "[ is not followed by a valid user function", 0},
        {"2^3^2", false, "  expected instead of ^", 3},
        {"1<2", false, "  expected instead of \x08", 1},
        {"1<>2", true, "  expected instead of \x08", 1},
        {"", false, "fault formula", 0},
        {"2+", false, "fault formula", 2},
        {"2+*3", false, "unexpected symbol: *", 2},
        {"bin(1;2;3)", false, ") expected instead of ;", 7},
        {"if(1>0;1)", false, "fault formula", 8},
        // The comma is no separator inside if: "; expected instead of ," comes first, and the
        // short argument list after it replaces that message.
        {"if(1,5>0;1;2)", false, "fault formula", 13},
        {"if((1+1)*2>3;1;0)", false, "fault formula", 17},
        {"sin(1", false, ") expected instead of ", 5},
        {"2 x)", false, "  expected instead of )", 3},
        {"\x05", false, "unexpected symbol: \x05", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Parsed p = Parse(c.text, c.relations);
        EXPECT_FALSE(p.ok);
        EXPECT_EQ(p.error, c.error);
        EXPECT_EQ(p.position, c.position);
    }
}

// These texts only have to parse. Some of them, "-2^2" and "bin(5;2)" among them, are grammar the
// parser knows, whether or not the base evaluator can compute them.
TEST(Parser, AcceptedTexts)
{
    const char* cases[] = {
        "min(1)", "min(1;2;3)", "max(1;min(2;3))", "if(1>0;1;2)", "if(1>0 and 2<3 or not 1=1;1;2)",
        "if((1>0);1;2)", "^2 log 8", "sin^2 x", "|x|+|y|", "x'y+x2", "bin(5;2)", "norm(0;0;1)", "{x}",
        "a.b", "-2^2", "2p",
    };
    for (const char* text : cases) {
        const Parsed p = Parse(text);
        EXPECT_TRUE(p.ok) << text << ": " << p.error;
    }
    // The bars of the text were rewritten as braces.
    EXPECT_EQ(Parse("|x|+|y|").text, "{x}+{y}");
    EXPECT_EQ(Parse("2|x-1|").text, "2{x-1}");
    // With relations on, the top level takes one relation.
    const Parsed less = Parse("1<2", true);
    EXPECT_TRUE(less.ok) << less.error;
}

// Keeps the text and the graph together after the parse. The parser itself is gone when the
// constructor ends; the nodes live on in dag.
struct Graph {
    std::string work;
    TDag dag;
    bool ok;
    explicit Graph(const std::string& text, bool relations = false) : work(text)
    {
        TParser p;
        ok = p.Parse(work, dag, relations);
    }
    // Follows dag.root without a check, so it is meant for texts that parse.
    TNode& Root() { return *dag.root; }
};

TEST(Parser, GraphShapes)
{
    Graph same("x+X");
    ASSERT_TRUE(same.ok);
    // Names are compared without regard to case, so x and X become one leaf with two parents; with
    // the plus node that makes a count of 2.
    EXPECT_EQ(same.Root().left, same.Root().right);  // one shared name leaf
    EXPECT_EQ(same.dag.Count(), 2);
    EXPECT_EQ(same.Root().left->kind, nodekind::Name);

    Graph implicit("2p");
    // "p" here is a name; the number edit turns it into the pi sign first.
    EXPECT_EQ(implicit.Root().code, code::Times);
    // A product without a sign is named "*+" here, but "*" inside a function argument without
    // parentheses, as in "sin 2x" below.
    EXPECT_EQ(implicit.Root().name, "*+");

    Graph sinx("sin 2x");
    EXPECT_EQ(sinx.Root().code, code::Sin);
    ASSERT_NE(sinx.Root().left, nullptr);
    EXPECT_EQ(sinx.Root().left->name, "*");
    EXPECT_EQ(sinx.Root().desc, &NameTable().Entry(11));

    // The blank after the 2 closes the argument, so this is sin(2) times x and the product is the
    // root.
    Graph sinblank("sin 2 x");
    EXPECT_EQ(sinblank.Root().name, "*+");
    EXPECT_EQ(sinblank.Root().left->code, code::Sin);

    // The exponent is written before the argument but applies to the result: the power node stands
    // above the sine.
    Graph square("sin^2 x");
    EXPECT_EQ(square.Root().code, code::Power);
    EXPECT_EQ(square.Root().left->code, code::Sin);
    EXPECT_EQ(square.Root().right->value, 2);

    // The power binds tighter than the sign, so the text means -(2^2).
    Graph minus("-2^2");
    EXPECT_EQ(minus.Root().code, code::Negate);
    EXPECT_EQ(minus.Root().left->code, code::Power);

    Graph bars("|x|+|y|");
    EXPECT_EQ(bars.Root().code, code::Plus);
    EXPECT_EQ(bars.Root().left->code, code::Abs);
    EXPECT_EQ(bars.Root().left->name, "|");

    // The operands stand in the reverse of the written order: the argument 8 is on the left, the
    // base 2 on the right.
    Graph log("^2 log 8");
    EXPECT_EQ(log.Root().code, code::Log);
    EXPECT_EQ(log.Root().left->value, 8);
    EXPECT_EQ(log.Root().right->value, 2);

    // A node has two branches, so the three arguments need a second node: the condition is on the
    // left, and a komma node on the right joins the two results.
    Graph cond("if(1>0;3;4)");
    EXPECT_EQ(cond.Root().code, code::If);
    EXPECT_EQ(cond.Root().left->code, code::Greater);
    EXPECT_EQ(cond.Root().right->code, code::Komma);
    EXPECT_EQ(cond.Root().right->name, "komma");

    // Longer lists nest to the right: 1 and a second komma node, which holds 2 and 3.
    Graph list("min(1;2;3)");
    EXPECT_EQ(list.Root().code, 133);
    EXPECT_EQ(list.Root().left->code, code::Komma);
    EXPECT_EQ(list.Root().left->right->code, code::Komma);

    Graph rel("1<=2", true);
    EXPECT_EQ(rel.Root().code, code::LessEqual);
    EXPECT_EQ(rel.Root().name, "<=");
    Graph eq("1=2");
    EXPECT_EQ(eq.Root().code, code::Equal);
    EXPECT_EQ(eq.Root().name, "=");
}

// Leaves are shared and operator nodes are not: a second request for the name "A" returns the leaf
// of "a", while two equal sums are separate nodes that only compare as equal. Swapping the
// operands of the comparison must flip its sign, or sorting by it would not work.
TEST(Dag, CompareNodes)
{
    TDag dag;
    TNode* a = dag.NewLeaf(nodekind::Name, "a", 0);
    TNode* b = dag.NewLeaf(nodekind::Name, "B", 0);
    TNode* n = dag.NewLeaf(nodekind::Number, "3", 3);
    EXPECT_EQ(dag.NewLeaf(nodekind::Name, "A", 0), a);
    EXPECT_LT(dag.Compare(*a, *b), 0);
    EXPECT_GT(dag.Compare(*n, *a), 0);  // by kind first
    EXPECT_EQ(dag.Compare(*a, *a), 0);
    TNode* p1 = dag.NewOperatorNode("+", code::Plus, a, b, 0);
    TNode* p2 = dag.NewOperatorNode("+", code::Plus, a, b, 0);
    TNode* p3 = dag.NewOperatorNode("+", code::Plus, b, a, 0);
    EXPECT_NE(p1, p2);
    EXPECT_EQ(CompareNodes(*p1, *p2), 0);
    EXPECT_EQ(CompareNodes(*p1, *p3), -CompareNodes(*p3, *p1));
    EXPECT_NE(CompareNodes(*p1, *p3), 0);
    EXPECT_EQ(CompareInt(2, 1), 1);
    EXPECT_EQ(CompareInt(1, 2), -1);
    EXPECT_EQ(CompareInt(2, 2), 0);
}

TEST(Dag, EvaluateLeaves)
{
    TDag dag;
    TNode* f = dag.NewLeaf(nodekind::Fraction, "3/4", 0);
    // The text "3/4" is not read for the value; a fraction leaf is computed from these two fields.
    f->numerator = 3;
    f->denominator = 4;
    bool ok = true;
    EvaluateDag(f, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(f->value, 0.75L);
    // The same node is evaluated again, so its earlier 0.75 must not be taken for the answer.
    f->denominator = 0;
    EvaluateDag(f, ok);
    EXPECT_FALSE(ok);

    // Results beyond the 80-bit range.
    ok = true;
    // 1e4000 still fits an 80-bit extended, which ends near 1.19e4932; its square, 1e8000, does
    // not.
    TNode* big = dag.NewLeaf(nodekind::Number, "1e4000", 1e4000L);
    EvaluateDag(dag.NewOperatorNode("*", code::Times, big, big, 0), ok);
    EXPECT_FALSE(ok);

    ok = true;
    TNode* x = dag.NewLeaf(nodekind::Name, "x", 0);
    EvaluateDag(dag.NewOperatorNode("+", code::Plus, x, f, 0), ok);
    EXPECT_FALSE(ok);
}

// ---------------------------------------------------------------- extension points

// A table with rows in another order and a derived evaluator that computes one more code, as
// the graphing program does.
const TMyfundesc OtherRows[] = {
    {"cosec", 142, 1, false, "", ""},
    {"cos", 145, 1, false, "", ""},
    {"sqr", 152, 1, false, "", ""},
};

// Adds one operation by overriding a single method, which receives the operands already evaluated
// as l and r.
class SquareEvaluator : public TDagEvaluator {
protected:
    extended Operation(const TNode& node, extended l, extended r, bool& ok) override
    {
        if (node.code == 152)
            return l * l;
        // All other codes have to go on to the base class, or the plus in "sqr 3 + 1" would have
        // no result.
        return TDagEvaluator::Operation(node, l, r, ok);
    }
};

TEST(Extension, OwnTableAndEvaluator)
{
    TNameTable table(OtherRows);
    // Here cosec stands before cos, so the whole name is found; the built-in order gives cos for
    // the same text.
    EXPECT_EQ(Found(table, "cosec x"), "cosec");
    bool ok = true;
    EXPECT_NEAR(double(EvaluateExpressionText("cos 0 + 1", ok, table)), 2.0, 1e-18);
    EXPECT_TRUE(ok);
    ok = true;
    EXPECT_EQ(EvaluateExpressionText("sin 0", ok, table), InvalidValue);  // sin is no name there
    EXPECT_FALSE(ok);

    // The argument of sqr ends at the blank, so the result is 9 + 1 = 10 and not the square of 4.
    std::string text = "sqr 3 + 1";
    TDag dag;
    // The table is declared before the parser and so outlives it.
    TParser parser(table);
    ASSERT_TRUE(parser.Parse(text, dag));
    SquareEvaluator e;
    ok = true;
    // The result is left in the root node, and ok tells whether it may be used.
    e.Evaluate(dag.root, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(dag.root->value, 10);
}

}  // namespace
