/*
 * Checks the road of a formula from text to value: names are found in a table, the scanner cuts
 * the text into tokens, CompileFormula turns them into a code string with a table of constants,
 * and EvaluateCode or a TCaseEvaluator runs that code for one case. The fixtures build small data
 * sets in memory and compare tokens, code bytes, refusals and values. Some state is global: the
 * formula name table, SampleSize, SampleVariableOffset, CurrentProfile and the random generator.
 * The sample names must be in the table before a formula with V is compiled, and column aggregates
 * must be resolved before the code is evaluated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/stream/stream.h"
#include "stats/data/dataset.h"
#include "stats/formula/formulaeval.h"
#include "stats/formula/formulaparser.h"
#include "stats/formula/formulascanner.h"
#include "stats/formula/formulatable.h"
#include "stats/app/settings.h"

namespace stats::formula {
namespace formula_test {

// This value alone does not tell why a formula has no result, so many tests look at the ok flag
// along with it.
constexpr extended Missing = MissingReal;

// Each variable has a place in the case record, so the record is laid out after the last variable
// is added, and the blank case is reset after the layout. Cases are added by the caller.
std::unique_ptr<tsetup> DataSet(std::vector<std::pair<std::string, int16_t>> vars) {
    auto ds = NewDataSet();
    for (auto& [name, kind] : vars) ds->variables->Add(tvariabele::Create(name, kind));
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    return ds;
}

// Fills the real member of the value alone, so var must be the zero-based index of a real
// variable.
void SetReal(tsetup& ds, int var, tpersoon& c, extended v) {
    tgegrecord h;
    h.realvalue = v;
    SetCaseValue(ds, (*ds.variables)[var], c, h);
}

// Serves the whole-number variables and the labels alike: the fixture for evaluating sets both n
// and lab through it.
void SetInt(tsetup& ds, int var, tpersoon& c, int32_t v) {
    tgegrecord h;
    h.intvalue = v;
    SetCaseValue(ds, (*ds.variables)[var], c, h);
}

// What one compilation yields. The code refers to its numbers by their place in constants, so the
// two must be passed on together; code run with the table of another formula would calculate with
// other numbers.
struct Compiled {
    bool ok = false;
    TCodeString code;
    // Numbering starts at 1, so the entries in use run from 1 to count inclusive: 2[x]+1 has 2 in
    // entry 1 and 1 in entry 2.
    TConstantTable constants{};
    int32_t count = 0;
    TFormulaError error;
};

// ds may be null for a formula that names no variable of a data set, such as one with the record
// number alone. A refusal comes back with ok false and its message and position in error.
Compiled Compile(const std::string& text, const tsetup* ds) {
    Compiled c;
    c.ok = CompileFormula(text, c.code, c.count, ds, c.error, c.constants);
    return c;
}

std::string Repeated(const std::string& piece, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += piece;
    return s;
}

// As whole numbers, so that a failed comparison prints the codes and not characters.
std::vector<int> Bytes(const TCodeString& code) { return std::vector<int>(code.Bytes().begin(), code.Bytes().end()); }

// Sets the random-numbers window's state for one test and puts it back.
struct SimulationNames {
    // The old size is saved before it is overwritten. The offset is the zero-based index of the
    // variable that V stands for first, and it is set after the names have been added.
    SimulationNames(int32_t size, int32_t offset) : size_(SampleSize) {
        FormulaNameTable.toevoegensimulaties();
        SampleSize = size;
        SampleVariableOffset = offset;
    }
    // Removing the names puts SampleVariableOffset back to -1 as well, which the test of the
    // simulation names checks, so the size is all that is left to restore.
    ~SimulationNames() {
        FormulaNameTable.verwijdersimulaties();
        SampleSize = size_;
    }
    int32_t size_;
};

// ================================================================ name table
TEST(FormulaTable, LookupTakesTheFirstRowWhoseNameIsAPrefix) {
    const TFunDesc* d = nullptr;
    // Because the first row that fits wins, a longer name has to stand before a shorter one that
    // begins it. With sqr before sqrt, SQRT(4) would be found as sqr; exponential and exp depend
    // on each other in the same way.
    ASSERT_TRUE(FormulaNameTable.Vind("SQRT(4)", d));
    EXPECT_EQ(d->Name, "sqrt");
    ASSERT_TRUE(FormulaNameTable.Vind("sqr(3)", d));
    EXPECT_EQ(d->Name, "sqr");
    ASSERT_TRUE(FormulaNameTable.Vind("sinx", d));  // no word boundary needed
    EXPECT_EQ(d->Code, op::Sin);
    ASSERT_TRUE(FormulaNameTable.Vind("exponential(2)", d));
    EXPECT_EQ(d->Code, op::Exponential);
    ASSERT_TRUE(FormulaNameTable.Vind("exp(2)", d));
    EXPECT_EQ(d->Code, op::Exp);
    ASSERT_TRUE(FormulaNameTable.Vind("if(", d));
    EXPECT_EQ(d->Code, op::If);
    EXPECT_EQ(d->MenuGroup, 0);
    ASSERT_TRUE(FormulaNameTable.Vind("\x88", d));
    EXPECT_EQ(d->Code, op::E);
    // The literal is split because a hexadecimal escape takes all hex digits that follow, so the 9
    // would otherwise become part of it.
    ASSERT_TRUE(FormulaNameTable.Vind("\xFB" "9", d));
    EXPECT_EQ(d->Code, op::Sqrt);
    ASSERT_TRUE(FormulaNameTable.Vind("Or", d));
    EXPECT_EQ(d->Code, op::Or);
    EXPECT_FALSE(FormulaNameTable.Vind("xyz", d));
    // A miss sets the pointer to null and does not leave the entry of the search before, so d must
    // not be read unless Vind returned true.
    EXPECT_EQ(d, nullptr);
    EXPECT_FALSE(FormulaNameTable.Vind("s", d));  // shorter than every name
}

// Case does not count. Plain text order would put sin before sinh; here the longer one comes
// first, which is the order a search by prefix needs to meet sinh before sin.
TEST(FormulaTable, CompareOrdersTheLongerTextFirstWhenThePrefixesAgree) {
    EXPECT_EQ(TNameTable::Compare("SIN", "sin"), 0);
    EXPECT_GT(TNameTable::Compare("sin", "sinh"), 0);
    EXPECT_LT(TNameTable::Compare("sinh", "sin"), 0);
    EXPECT_LT(TNameTable::Compare("abs", "sin"), 0);
}

TEST(FormulaTable, EditingOperationsOnAPrivateTable) {
    const TFunRow rows[] = {{"one", 10, 1, 0}, {"two", 20, 2, 1}, {"one", 30, 0, 2}};
    TNameTable t(rows, 2);
    ASSERT_EQ(t.Count(), 3);

    t.verwijderdomein(99);  // no entry has it
    EXPECT_EQ(t.Count(), 3);
    // Two rows share the name one. Taking out code 10 removes the first of them alone, and the
    // search by name then reaches the second, with code 30.
    t.verwijderdomein(10);
    ASSERT_EQ(t.Count(), 2);
    const TFunDesc* d = nullptr;
    ASSERT_TRUE(t.Vind("one", d));
    EXPECT_EQ(d->Code, 30);

    // The new entry takes nothing over from the old one: the argument count and the menu group
    // both read 0 afterwards.
    t.Toevoegen("three", 20);  // replaces the entry of code 20
    ASSERT_EQ(t.Count(), 2);
    EXPECT_EQ(t.Strings(1), "three");
    EXPECT_EQ(t.Objects(1).ArgCount, 0);
    EXPECT_EQ(t.Objects(1).MenuGroup, 0);

    auto user = std::make_unique<TFunDesc>();
    user->Name = "  my fun ";
    user->Code = op::UserFunction;
    // The table takes over ownership and returns a reference to the entry it now holds, the way to
    // reach it after the move. The name is trimmed and put in brackets, which is how formulas
    // write a user's function.
    const TFunDesc& added = t.Insertpointer(std::move(user));
    EXPECT_EQ(added.Name, "[my fun]");
    // FindFunctie takes the bare name and Vind the text of a formula with the brackets; both
    // disregard spaces at the ends of the name, and both must reach the same entry.
    ASSERT_TRUE(t.FindFunctie(" my fun", d));
    EXPECT_EQ(d, &added);
    ASSERT_TRUE(t.Vind("[  my fun  ]+1", d));
    EXPECT_EQ(d, &added);
    t.VerwijderFunctie("my fun");
    EXPECT_EQ(t.Count(), 2);
    EXPECT_FALSE(t.FindFunctie("my fun", d));
    EXPECT_FALSE(t.FindFunctie("one", d));  // only bracketed names are functions of the user

    // Entries are removed by address. A pointer the table does not hold must leave it as it is;
    // stranger lives on the stack, so deleting it would be an error.
    t.Freepointer(&t.Objects(0));
    EXPECT_EQ(t.Count(), 1);
    TFunDesc stranger;
    t.Freepointer(&stranger);
    EXPECT_EQ(t.Count(), 1);
}

TEST(FormulaTable, SimulationNamesComeAndGoWithTheWindow) {
    const int base = FormulaNameTable.Count();
    const TFunDesc* d = nullptr;
    // Several rounds show that adding and removing balance: rows left behind would raise the count
    // in the next round.
    for (int cycle = 0; cycle < 3; ++cycle) {
        FormulaNameTable.toevoegensimulaties();
        SampleVariableOffset = 4;
        EXPECT_EQ(FormulaNameTable.Count(), base + 40);
        ASSERT_TRUE(FormulaNameTable.Vind("count(V>1)", d));
        EXPECT_EQ(d->Code, op::Count);
        // The name count also begins this text, so the hit on CountPart shows that the longer name
        // is met first among the added rows too.
        ASSERT_TRUE(FormulaNameTable.Vind("countpart(V>1;1;2)", d));
        EXPECT_EQ(d->Code, op::CountPart);
        EXPECT_EQ(d->ArgCount, 3);
        ASSERT_TRUE(FormulaNameTable.Vind("KURTOSIS(V)", d));
        EXPECT_EQ(d->Code, op::Kurtosis);
        ASSERT_TRUE(FormulaNameTable.Vind("curtosispart(V;1;3)", d));
        EXPECT_EQ(d->ArgCount, 3);
        EXPECT_EQ(d->MenuGroup, -1);
        FormulaNameTable.verwijdersimulaties();
        EXPECT_EQ(FormulaNameTable.Count(), base);
        EXPECT_EQ(SampleVariableOffset, -1);
        // Another entry might begin this text, so just a hit on the sample count is ruled out. The
        // && also keeps d from being read after a miss, when it is null.
        EXPECT_FALSE(FormulaNameTable.Vind("count(V>1)", d) && d->Code == op::Count);
        EXPECT_FALSE(FormulaNameTable.Vind("V", d));
        EXPECT_FALSE(FormulaNameTable.Vind("median(V)", d));
    }
}

TEST(FormulaTable, MenuCaptionsCarryTheArgumentPatternOnce) {
    const auto entries = FormulaNameTable.MenuEntries();
    // Returns the group of the first entry with exactly this caption, or -99 when there is none.
    // The value -1 would not do as the mark, since entries of the table carry it as a group.
    auto find = [&](const std::string& caption) {
        for (const auto& e : entries)
            if (e.caption == caption) return e.group;
        return -99;
    };
    EXPECT_EQ(find("min(  )"), 0);
    EXPECT_EQ(find("if(   ;   ;  )"), 0);
    EXPECT_EQ(find("Binomial(  ;  )"), 3);
    EXPECT_EQ(find("exponential(  )"), 3);
    EXPECT_EQ(find("\x88"), 5);
    EXPECT_EQ(find("@mean(  )"), 2);
    EXPECT_EQ(find("AND(  )"), -99);  // never listed
    int nots = 0, ifs = 0;
    for (const auto& e : entries) {
        // Counts both spellings together, so the 2 expected below means that AND's treatment does
        // not extend to NOT, and that no caption is repeated.
        nots += e.caption == "NOT(  )" || e.caption == "not(  )";
        ifs += e.caption == "if(   ;   ;  )";
    }
    EXPECT_EQ(nots, 2);  // captions differ in case, so both are shown
    EXPECT_EQ(ifs, 1);
    // The random numbers keep their table order, "exponential" between "Norm" and "Uniform".
    std::vector<std::string> random;
    for (const auto& e : entries)
        if (e.group == 3) random.push_back(e.caption);
    EXPECT_EQ(random, (std::vector<std::string>{"Poisson(  )", "Bernouilli(  )", "Random(  )", "Binomial(  ;  )",
                                                "Norm(  ;  )", "exponential(  )", "Uniform(  )"}));
}

// ================================================================ scanner
class FormulaScanner : public ::testing::Test {
protected:
    // A variable token carries the zero-based index in this order: Height is 0, b is 1 and a is 2.
    std::unique_ptr<tsetup> ds = DataSet({{"Height", KindReal}, {"b", KindReal}, {"a", KindReal}});

    // Returns the tokens with the End token included, so a text of one token gives a list of two.
    // The text is kept in work because the scanner goes on using that string, and MatchBars even
    // writes into it.
    std::vector<TToken> Tokens(std::string text) {
        work = std::move(text);
        TScanner s(work, ds.get());
        std::vector<TToken> list;
        // A bound on the number of tokens, so that a scanner which never reached End would give a
        // failed test and not an endless loop.
        for (int i = 0; i < 50; ++i) {
            list.push_back(s.GetToken());
            if (list.back().Kind == tokenkind::End) break;
        }
        return list;
    }
    std::string work;
};

TEST_F(FormulaScanner, NumbersTakeEitherSeparatorAndNoSign) {
    struct Case {
        const char* text;
        extended value;
    } cases[] = {{"2,5", 2.5L}, {"2.5", 2.5L}, {".5", 0.5L}, {"5.", 5}, {"5,", 5}, {"0", 0}, {"123", 123}};
    for (const Case& c : cases) {
        // Two entries, the number and End: the separator, also one at the start or the end,
        // belongs to the number. The token keeps the text as written, so 2,5 is not turned into
        // 2.5 there.
        auto t = Tokens(c.text);
        ASSERT_EQ(t.size(), 2u) << c.text;
        EXPECT_EQ(t[0].Kind, tokenkind::Number) << c.text;
        EXPECT_EQ(t[0].value, c.value) << c.text;
        EXPECT_EQ(t[0].text, c.text);
    }
    // A second point cannot belong to the same number, so it starts the next one: 1.2 and then .3,
    // which begins at position 3, counted from zero.
    auto t = Tokens("1.2.3");
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].value, 1.2L);
    EXPECT_NEAR(double(t[1].value), 0.3, 1e-18);
    EXPECT_EQ(t[1].Position, 3);
}

TEST_F(FormulaScanner, APointThatIsNoNumberMultiplies) {
    auto t = Tokens("[a].[b]");
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].Kind, tokenkind::Variable);
    EXPECT_EQ(t[1].Kind, tokenkind::Times);
    EXPECT_EQ(t[2].Kind, tokenkind::Variable);
    // With a space on both sides the point belongs to neither number and is the product sign,
    // unlike the points in 5. and .5 above.
    t = Tokens("2 . 3");
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[1].Kind, tokenkind::Times);
    EXPECT_EQ(t[2].value, 3);
    t = Tokens("[a]..[b]");
    EXPECT_EQ(t[1].Kind, tokenkind::DotDot);
    // The number must leave the first point alone when a second one follows. Taking it, as in 5.,
    // would give 1. and .2 and lose the range sign.
    t = Tokens("1..2");
    ASSERT_GE(t.size(), 3u);
    EXPECT_EQ(t[0].value, 1);
    EXPECT_EQ(t[1].Kind, tokenkind::DotDot);
}

TEST_F(FormulaScanner, RelationalOperators) {
    struct Case {
        const char* text;
        uint8_t kind, code;
    } cases[] = {{"<", 7, op::Less},          {">", 7, op::Greater},      {"<=", 7, op::LessEqual},
                 {"=<", 7, op::LessEqual},    {">=", 7, op::GreaterEqual}, {"=>", 7, op::GreaterEqual},
                 {"<>", 7, op::NotEqual},     {"=", tokenkind::Equals, 0}};
    // The relations share one token kind and differ in their code, and both orders of the two
    // characters give the same code. The equals sign has a kind of its own, so its code is not
    // compared.
    for (const Case& c : cases) {
        auto t = Tokens(c.text);
        ASSERT_EQ(t.size(), 2u) << c.text;
        EXPECT_EQ(t[0].Kind, c.kind) << c.text;
        if (c.kind == 7) {
            EXPECT_EQ(t[0].Code, c.code) << c.text;
        }
    }
    // This pair is no operator, so it falls apart into two tokens, with End as the third.
    auto t = Tokens("><");
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].Code, op::Greater);
    EXPECT_EQ(t[1].Code, op::Less);
}

TEST_F(FormulaScanner, VariablesAndNames) {
    // Names are compared without case and without spaces at the ends, but the token keeps the text
    // as written. The position counts from zero: the first name takes 0 to 9, the plus 10, the
    // second name 11 to 18 and the times sign 19, so the last starts at 20.
    auto t = Tokens("[ Height ]+[height]*[Record number]");
    ASSERT_EQ(t.size(), 6u);
    EXPECT_EQ(t[0].Kind, tokenkind::Variable);
    EXPECT_EQ(t[0].value, 0);
    EXPECT_EQ(t[0].text, "[ Height ]");
    EXPECT_EQ(t[2].value, 0);
    EXPECT_EQ(t[4].value, RecordNumberIndex);
    EXPECT_EQ(t[4].Position, 20);

    // An unknown name is still a variable token, marked by its value, so the refusal is left to
    // the compiler. A bracket that is never closed is an error in the scanner itself.
    t = Tokens("[nothing]");
    EXPECT_EQ(t[0].Kind, tokenkind::Variable);
    EXPECT_EQ(t[0].value, UnknownVariable);
    t = Tokens("[a");
    EXPECT_EQ(t[0].Kind, tokenkind::Error);

    t = Tokens("sin [a]\t");
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].Kind, tokenkind::Name);
    EXPECT_EQ(t[0].Code, op::Sin);
    EXPECT_EQ(t[0].ArgCount, 1);
    EXPECT_EQ(t[2].Kind, 9);  // a tab is a token of its own

    // No word boundary is needed, so AND is taken and the X is read by itself. It begins no name,
    // which gives an error token with its position and an empty text.
    t = Tokens("ANDX");
    ASSERT_GE(t.size(), 2u);
    EXPECT_EQ(t[0].Kind, tokenkind::Logical);
    EXPECT_EQ(t[0].Code, op::And);
    EXPECT_EQ(t[1].Kind, tokenkind::Error);
    EXPECT_EQ(t[1].Position, 3);
    EXPECT_TRUE(t[1].text.empty());
}

TEST_F(FormulaScanner, BarLookAheadPairsNestedBars) {
    // MatchBars looks ahead from an opening bar and writes the pairs into the text as braces. A
    // bar after an operand closes and a bar after an operator or a function name opens: in
    // |[a]-|[b]|| the second bar opens and the last two close. Bars inside parentheses stay as
    // they are, as the last case shows.
    struct Case {
        const char* text;
        const char* marked;
    } cases[] = {{"|[a]-|[b]||", "{[a]-{[b]}}"},
                 {"|[a]|*|[b]|", "{[a]}*{[b]}"},
                 {"|-[a]|", "{-[a]}"},
                 {"|sin|[a]||", "{sin{[a]}}"},
                 {"|(|[a]|)|", "{(|[a]|)}"}};
    for (const Case& c : cases) {
        work = c.text;
        TScanner s(work, ds.get());
        const TToken bar = s.GetToken();
        ASSERT_EQ(bar.Kind, '|');
        EXPECT_TRUE(s.MatchBars(bar)) << c.text;
        EXPECT_EQ(work, c.marked) << c.text;
        // The look-ahead must not move the scanner: it still stands right after the first bar, so
        // scanning goes on from there over the marked text.
        EXPECT_EQ(s.Position(), 1);
    }
    work = "|[a]";
    TScanner s(work, ds.get());
    // Without a partner nothing may be written, so that the compiler can still report the bar
    // itself.
    EXPECT_FALSE(s.MatchBars(s.GetToken()));
    EXPECT_EQ(work, "|[a]");
}

TEST_F(FormulaScanner, BarLookAheadOverManyBarsTakesLittleTime) {
    const auto start = std::chrono::steady_clock::now();
    // Both texts have 255 characters, the longest a formula may be. Trying two readings at each
    // bar would double the work with every bar and not finish, so the limit of five seconds guards
    // against that kind of search.
    for (const std::string& text : {std::string(255, '|'), "|" + std::string(127, '(') + std::string(127, '|')}) {
        work = text;
        TScanner s(work, ds.get());
        s.MatchBars(s.GetToken());
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

// ================================================================ compiling
class FormulaCompile : public ::testing::Test {
protected:
    std::unique_ptr<tsetup> ds = DataSet({{"x", KindReal}, {"a", KindReal}, {"b", KindReal}});
};

TEST_F(FormulaCompile, CodeOfAnImplicitProductAndOfAnIf) {
    // Operands come before their operator: constant 1, the variable x as 255, 1, 1, the product,
    // constant 2, the sum, and a zero at the end. The product has no sign in the text, yet it is
    // made before the sum.
    Compiled c = Compile("2[x]+1", ds.get());
    ASSERT_TRUE(c.ok) << c.error.message;
    EXPECT_EQ(Bytes(c.code), (std::vector<int>{1, 255, 1, 1, 130, 2, 129, 0}));
    EXPECT_EQ(c.count, 2);
    EXPECT_EQ(c.constants[1], 2);
    EXPECT_EQ(c.constants[2], 1);
    EXPECT_TRUE(c.error.message.empty());

    // A jump distance counts from its own byte. The 4 after 170 leads over constant 2 and the two
    // bytes of the second jump to constant 3, the value of the else branch; the 2 after 171 leads
    // past constant 3 to the closing zero.
    c = Compile("if([x]>3; 1; 0)", ds.get());
    ASSERT_TRUE(c.ok) << c.error.message;
    EXPECT_EQ(Bytes(c.code), (std::vector<int>{255, 1, 1, 1, 164, 170, 4, 2, 171, 2, 3, 0}));
    EXPECT_EQ(c.count, 3);
    EXPECT_EQ(c.constants[1], 3);
    EXPECT_EQ(c.constants[2], 1);
    EXPECT_EQ(c.constants[3], 0);
}

TEST_F(FormulaCompile, JumpsCountEveryByteOfNestedBranches) {
    // The first distance, 16, covers the whole inner if of the first branch and the jump after it;
    // the 12 covers the second inner if. Equal numbers get entries of their own: the first 1 is
    // constant 2 and the second is constant 4.
    Compiled c = Compile("if([x]>3; if([a]<1;[b];2); if([x]>1; 2; 3))", ds.get());
    ASSERT_TRUE(c.ok) << c.error.message;
    // x 1 > jz d1 [a 2 < jz 4 b j 2 3] j d2 [x 4 > jz 4 5 j 2 6]
    EXPECT_EQ(Bytes(c.code),
              (std::vector<int>{255, 1, 1, 1, 164, 170, 16, 255, 2, 1, 2, 165, 170, 6, 255, 3, 1, 171, 2, 3, 171, 12,
                                255, 1, 1, 4, 164, 170, 4, 5, 171, 2, 6, 0}));
}

TEST_F(FormulaCompile, FunctionsOfAnyNumberOfArgumentsCloseWithTheirSeparators) {
    // Each separator leaves a byte 181 before the function, so the function can tell how many
    // values it takes: two for the three arguments of min, one for the two of max.
    Compiled c = Compile("max(min(1;2;3);4)", ds.get());
    ASSERT_TRUE(c.ok);
    EXPECT_EQ(Bytes(c.code), (std::vector<int>{1, 2, 3, 181, 181, 133, 4, 181, 134, 0}));
    c = Compile("perm(5;2)", ds.get());  // fixed arity: no separators
    EXPECT_EQ(Bytes(c.code), (std::vector<int>{1, 2, 188, 0}));
    // The 6 counts from its own byte and leads past the marker, so the block can be skipped as a
    // whole. The constant after the marker has a place kept for the result over the column.
    c = Compile("@mean([x])", ds.get());
    EXPECT_EQ(Bytes(c.code), (std::vector<int>{op::ColumnBlock, 6, 255, 1, 1, op::ColumnMean, op::ColumnMarker, 1, 0}));
    // A z-score keeps two constants, the mean that is subtracted and the standard deviation that
    // is divided by, so Minus and Divide follow the block.
    c = Compile("@z([x])", ds.get());
    EXPECT_EQ(Bytes(c.code), (std::vector<int>{op::ColumnBlock, 6, 255, 1, 1, op::ColumnZ, op::ColumnMarker, 1,
                                               op::Minus, 2, op::Divide, 0}));
}

// The message and the zero-based place in the text that a refused formula must give. The message
// is a string and not a pointer because it may hold a zero character.
struct Refusal {
    const char* text;
    std::string message;
    int position;
};

// Builds a message of two characters: what was expected, or 0 when nothing in particular was, and
// what was found. For sin(1;2) that is a closing parenthesis and a semicolon. The list of
// characters keeps a zero, where a conversion from a C string would stop at it.
std::string Code2(char a, char b) { return std::string{a, b}; }

TEST_F(FormulaCompile, RefusedFormulasGiveTheirMessageAndPosition) {
    // Puts V and the sample functions into the table, so that the refusals below concern where V
    // stands and not an unknown name.
    SimulationNames names(5, 0);
    const std::string unexpected(message::UnexpectedSymbol);
    const Refusal cases[] = {
        {"sinx", Code2(0, 5), 3},
        {"2^3^2", Code2(0, '^'), 3},
        {"[x] < 3", Code2(0, 7), 4},
        {"if(([a]+[b])*2 > 3; 1; 0)", Code2(';', '*'), 12},
        {"[x]\t+1", Code2(0, 9), 3},
        {"1+\t2", unexpected + "\t", 2},
        {"[a]..[b]", Code2(0, char(185)), 3},
        {"1..2", Code2(0, char(185)), 1},
        {"2+..3", unexpected + "..", 2},
        {"", std::string(message::FaultFormula), 0},
        {"2+", std::string(message::FaultFormula), 2},
        {"(1", Code2(')', 0), 2},
        {"[nope]+1", std::string(message::NoUserFunction), 0},
        {"|[x]", unexpected + "|", 0},
        {"2*^2", std::string(message::FaultFormula), 4},
        {"^2 sin(8)", unexpected + "sin", 3},
        {"ANDX", unexpected + "AND", 0},
        {"sin(1;2)", Code2(')', ';'), 5},
        {"perm(3)", Code2(';', ')'), 6},
        {"if([x]>1;1)", Code2(';', ')'), 10},
        {"if([x]>1;1;2;3)", Code2(')', ';'), 12},
        {"code([x];1;2)", Code2(';', ')'), 12},
        {"V", unexpected + "V", 0},
        {"[x]+V", unexpected + "V", 4},
        {"countpart(V>1;V;3)", unexpected + "V", 14},
        {"@mean(V)", unexpected + "V", 6},
        {"count(V>mean(V))", unexpected + "mean", 8},
        {"meanpart(V;1)", Code2(';', ')'), 12},
        {"xyz(1)", Code2(0, 5), 0},
    };
    for (const Refusal& r : cases) {
        Compiled c = Compile(r.text, ds.get());
        EXPECT_FALSE(c.ok) << r.text;
        EXPECT_EQ(c.error.message, r.message) << r.text;
        EXPECT_EQ(c.error.position, r.position) << r.text;
        // A refusal leaves no half-made code and no constants in use, so a caller that runs the
        // result anyway meets an empty code string.
        EXPECT_TRUE(c.code.Empty()) << r.text;
        EXPECT_EQ(c.count, 0) << r.text;
    }
}

TEST_F(FormulaCompile, ConditionsAndComparisons) {
    // Some neighbours of refused formulas. A comparison with = may stand by itself, while [x] < 3
    // needs an if around it; 2*([a]+[b]) may open a condition, while ([a]+[b])*2 may not. A chain
    // of comparisons passes, each result being compared with the next value.
    for (const char* text : {"if(2*([a]+[b]) > 3; 1; 0)", "[x] = 3", "if(([x]+1) > 3 AND NOT [a] = 2 OR [b]; 1; 0)",
                             "if([a] < [b] < [x]; 1; 0)", "if([x]; 1; 0)"}) {
        Compiled c = Compile(text, ds.get());
        EXPECT_TRUE(c.ok) << text << ": " << c.error.message;
    }
}

TEST_F(FormulaCompile, LimitsOfTextConstantsCodeAndStack) {
    std::string longest(255, ' ');
    longest[0] = '1';
    EXPECT_TRUE(Compile(longest, ds.get()).ok);
    // The text is measured as it stands, so one more space is too many although it adds nothing to
    // the code. The position is the index of the first character beyond the limit.
    Compiled c = Compile(longest + " ", ds.get());
    EXPECT_EQ(c.error.message, message::TooLong);
    EXPECT_EQ(c.error.position, 255);

    // Sums 1 to 31 use 31 constants and fill the table. The next number is refused at its own
    // place, one past the plus sign that follows the sum.
    std::string sum = "1";
    for (int i = 2; i <= 31; ++i) sum += "+" + std::to_string(i);
    c = Compile(sum, ds.get());
    EXPECT_TRUE(c.ok);
    EXPECT_EQ(c.count, 31);
    c = Compile(sum + "+7", ds.get());
    EXPECT_EQ(c.error.message, message::TooManyNumbers);
    EXPECT_EQ(c.error.position, int(sum.size()) + 1);

    // A variable takes three bytes and each implied product one, so 63 variables make 63 * 3 + 62
    // = 251 bytes and pass. After 64 the code has 255 bytes; the 65th starts at 64 * 3 = 192 in
    // the text.
    std::string products;
    for (int i = 0; i < 85; ++i) products += "[x]";
    c = Compile(products, ds.get());
    EXPECT_EQ(c.error.message, message::TooLong);
    EXPECT_EQ(c.error.position, 192);  // the variable whose bytes pass the 255th
    EXPECT_TRUE(Compile(products.substr(0, 63 * 3), ds.get()).ok);

    // Nests n ones to the right, so all of them lie on the stack before the first addition: n is
    // the depth needed and also the value. Each level before the last takes three characters,
    // which puts the 26th one at 75.
    auto nested = [](int n) {
        std::string s;
        for (int i = 1; i < n; ++i) s += "1+(";
        s += "1";
        s += std::string(size_t(n - 1), ')');
        return s;
    };
    c = Compile(nested(25), ds.get());
    ASSERT_TRUE(c.ok) << c.error.message;
    bool ok = false;
    EXPECT_EQ(EvaluateCode(c.code, c.constants, ok, ds.get(), nullptr, 1), 25);
    c = Compile(nested(26), ds.get());
    EXPECT_EQ(c.error.message, message::TooComplex);
    EXPECT_EQ(c.error.position, 75);  // the 26th one

    // A body runs on a stack of its own: 25 values in the body, and 25 around it.
    SimulationNames names(3, 0);
    // Each level leaves one x waiting on the stack for its product, so the depth is n plus what
    // the inner part needs.
    auto nestedproducts = [](int n, const std::string& inner) {
        std::string s;
        for (int i = 0; i < n; ++i) s += "[x](";
        return s + inner + std::string(size_t(n), ')');
    };
    // The body reaches 24 + 1 = 25 values. Around it 23 values wait, and the function over the
    // whole sample puts the two bounds of its range on top, again 25. One more x in the body, or
    // 24 instead of 23 around mean(V), makes 26.
    const std::string body = nestedproducts(24, "V");
    c = Compile(nestedproducts(23, "mean(" + body + ")"), ds.get());
    EXPECT_TRUE(c.ok) << c.error.message;
    c = Compile(nestedproducts(23, "mean([x](" + body + "))"), ds.get());
    EXPECT_EQ(c.error.message, message::TooComplex);
    c = Compile(nestedproducts(24, "mean(V)"), ds.get());
    EXPECT_EQ(c.error.message, message::TooComplex);
}

TEST_F(FormulaCompile, NothingLongDeepOrStrangeHangs) {
    const auto start = std::chrono::steady_clock::now();
    for (const std::string& text : {std::string(255, '('), std::string(255, '-') + "1", std::string(255, '|'),
                                    std::string(100000, '1'), std::string("1\0+", 3), std::string(255, '^'),
                                    std::string(120, '{') + std::string(120, '}'), std::string(255, '['),
                                    Repeated("@z(", 63) + "1" + std::string(63, ')'),
                                    Repeated("@z(", 20) + "1" + std::string(20, ')'),
                                    Repeated("if(1;", 50) + "1" + Repeated(";1)", 50),
                                    Repeated("max(", 60) + "1" + std::string(60, ')')}) {
        Compiled c = Compile(text, ds.get());
        // Whether these texts compile is left open; a refusal just has to say why.
        if (!c.ok) {
            EXPECT_FALSE(c.error.message.empty()) << text.substr(0, 20);
        }
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    // The length is given to the constructor because a conversion from a C string would itself
    // stop at the zero byte, and the compiler would never meet it.
    Compiled c = Compile(std::string("1\0+", 3), ds.get());  // the text ends at a zero byte
    EXPECT_TRUE(c.ok);
}

TEST_F(FormulaCompile, MinAndMaxOverVBecomeSampleExtremes) {
    // The size of 4 returns below as a constant of the compiled count.
    SimulationNames names(4, 0);
    // One argument holding V makes the function run over the sample: the body, here V alone,
    // stands between the function and BodyEnd. With ordinary values the same name gives the plain
    // Max after its operands.
    Compiled c = Compile("max(V)", ds.get());
    ASSERT_TRUE(c.ok) << c.error.message;
    EXPECT_EQ(Bytes(c.code), (std::vector<int>{op::SampleMax, 211, 1, 1, op::BodyEnd, 0}));
    c = Compile("max(min(V);3)", ds.get());  // the outer max takes the inner minimum and 3
    EXPECT_EQ(Bytes(c.code), (std::vector<int>{op::SampleMin, 211, 1, 1, op::BodyEnd, 1, 181, op::Max, 0}));
    // The count over the whole sample is compiled as countpart. The bounds of the range are
    // ordinary constants pushed before the function, and the comparison in the body uses constant
    // 3.
    c = Compile("count(V>0)", ds.get());
    EXPECT_EQ(Bytes(c.code), (std::vector<int>{1, 2, op::CountPart, 211, 1, 1, 3, 164, op::BodyEnd, 0}));
    EXPECT_EQ(c.constants[2], 4);  // SampleSize when compiled
}

// ================================================================ evaluating
class FormulaEvaluate : public ::testing::Test {
protected:
    // The variables t, m and nm are not filled and stay blank, so m and nm serve as missing
    // numbers. The one case has x = 2, y = 9, n = 7 and lab = 2, and the seed makes all draws
    // repeatable.
    FormulaEvaluate() {
        ds = DataSet({{"x", KindReal}, {"y", KindReal}, {"n", KindInteger}, {"lab", KindLabels}, {"t", KindText},
                      {"m", KindReal}, {"nm", KindInteger}});
        // Tests add further cases and go on using this pointer, so AddCase must leave the earlier
        // cases where they are in memory.
        c = &AddCase(*ds);
        SetReal(*ds, 0, *c, 2);
        SetReal(*ds, 1, *c, 9);
        SetInt(*ds, 2, *c, 7);
        SetInt(*ds, 3, *c, 2);
        rtl::SetRandSeed(12345);
    }

    // The last parameter is the record number, 3 unless given. A refused formula is reported and
    // then evaluated all the same, which is harmless because its code is empty and gives the
    // missing value.
    extended Value(const std::string& text, bool& ok, extended x = 3) {
        Compiled k = Compile(text, ds.get());
        EXPECT_TRUE(k.ok) << text << ": " << k.error.message;
        return EvaluateCode(k.code, k.constants, ok, ds.get(), c, x);
    }
    // Demands ok true but not that there is a value: a formula that ends in a fault passes here
    // with the missing value.
    extended Value(const std::string& text) {
        bool ok = false;
        const extended v = Value(text, ok);
        EXPECT_TRUE(ok) << text;
        return v;
    }
    // The mean and variance of many draws of the formula.
    std::pair<double, double> Draws(const std::string& text, int n) {
        // The formula is compiled once and evaluated n times, since the draws are made by the
        // evaluation.
        Compiled k = Compile(text, ds.get());
        EXPECT_TRUE(k.ok) << text << ": " << k.error.message;
        double sum = 0, squares = 0;
        for (int i = 0; i < n; ++i) {
            bool ok = false;
            const double v = double(EvaluateCode(k.code, k.constants, ok, ds.get(), c, 1));
            EXPECT_TRUE(ok);
            sum += v;
            squares += v * v;
        }
        const double mean = sum / n;
        // The sample variance from the two sums: the squares less n times the squared mean, over n
        // - 1. At least two draws are needed.
        return {mean, (squares - n * mean * mean) / (n - 1)};
    }

    std::unique_ptr<tsetup> ds;
    tpersoon* c = nullptr;
};

TEST_F(FormulaEvaluate, ValuesOfFormulas) {
    // Some results show a choice of rule. The power binds closer than a leading minus, so -2^2 is
    // -4, and int rounds down, so int(-2.5) is -3. In code, each three numbers are a lower bound,
    // an upper bound and a result: 12 lies in 10 to 19 and gives 2, while 25 lies in no range and
    // stays 25.
    struct Case {
        const char* text;
        extended value;
    } exact[] = {
        {"2^10", 1024},
        {"2^-2", 0.25L},
        {"2^0", 1},
        {"0^0", 1},
        {"(-2)^3", -8},
        {"-2^2", -4},
        {"max(min(1;2;3);4)", 4},
        {"max(1;min(2;3);0)", 2},
        {"min(3)", 3},
        {"code(5;0;9;1;10;19;2)", 1},
        {"code(12;0;9;1;10;19;2)", 2},
        {"code(25;0;9;1;10;19;2)", 25},
        {"code([x])", 2},
        {"if([x]>3; 1; if([x]>1; 2; 3))", 2},
        {"if([x]>1 AND [y]<10; 1; 0)", 1},
        {"if([x]>5 OR NOT([y]>5); 1; 0)", 0},
        {"if([x]; 7; 8)", 7},
        {"if([x] < [y] < 2; 1; 0)", 1},  // (2 < 9) = 1, and 1 < 2
        {"[x] = 2", 1},
        {"[x] = 3", 0},
        {"2[x]+1", 5},
        {"3(1+[x])", 9},
        {"[x][y]", 18},
        {"[x].[y]", 18},
        {"2,5+.5", 3},
        {"5.*2", 10},
        {"{-3}", 3},
        {"|[x]-|[y]||", 7},
        {"sqrt(16)", 4},
        {"\xFB" "16", 4},
        {"sqr(3)", 9},
        {"abs(-2)", 2},
        {"int(-2.5)", -3},
        {"sgn(-3)", -1},
        {"sgn(0)", 0},
        {"sgn(0.25)", 1},
        {"fac(0)", 1},
        {"comb(2;5)", 0},
        {"[n]+1", 8},
        {"[lab]", 2},
        {"[Record number]", 3},
        {"-[x]", -2},
        {"+[x]", 2},
        {"Binomial(0.9; 0.5)", 0},
        {"Binomial(1; 1)", 1},
        {"Binomial(1; 0)", 0},
        {"Binomial(5; 1)", 5},
        {"Poisson(0)", 0},
        {"Bernouilli(1)", 1},
        {"Bernouilli(0)", 0},
    };
    for (const Case& e : exact) EXPECT_EQ(Value(e.text), e.value) << e.text;

    // Compared with a tolerance, as these pass through functions that round. A power before log
    // gives the base, so ^2 log(8) is 3; one after sin squares the result. Without parentheses sin
    // takes the whole implied product: sin 2[x] is the sine of 4.
    struct Near {
        const char* text;
        double value;
    } near[] = {
        {"fac(5)", 120},
        {"perm(5;2)", 20},
        {"comb(5;2)", 10},
        {"comb(10;10)", 1},
        {"log(1000)", 3},
        {"ln(\x88)", 1},
        {"exp(1)", 2.718281828459045},
        {"sin^2(1)+cos^2(1)", 1},
        {"sin 2[x]", std::sin(4.0)},
        {"tan(1)", std::tan(1.0)},
        {"cot(1)", 1 / std::tan(1.0)},
        {"^2 log(8)", 3},
        {"^10log(1000)", 3},
        {"(-8)^(2/2)", -8},
        {"2^0.5", std::sqrt(2.0)},
    };
    for (const Near& e : near) EXPECT_NEAR(double(Value(e.text)), e.value, 1e-12) << e.text;
}

// The evaluator folds values into the operations that take them and an if of two values into
// one step; every road through the code must still give the value of the formula.
TEST_F(FormulaEvaluate, EveryRoadThroughFoldedCodeGivesTheFormulasValue) {
    tpersoon& other = AddCase(*ds);  // x = 0, y = 0
    SetReal(*ds, 0, other, 0);
    SetReal(*ds, 1, other, 0);
    // The two cases lie on opposite sides of most conditions, so that both branches are run by the
    // same code string. In 5 - if([x]>1; 1; 2) the value before the if must survive either road: 5
    // - 1 = 4 and 5 - 2 = 3.
    struct Case {
        const char* text;
        extended first, second;  // for x = 2, y = 9 and for x = 0, y = 0
    } cases[] = {
        {"5 - if([x]>1; 1; 2)", 4, 3},
        {"if([x]>1; [x]; 2) * sqrt([y])", 6, 0},
        {"if([x]>1; 1; 2*sqrt([y]))", 1, 0},
        {"2*if([x]>1; 1; 0)", 2, 0},
        {"if([x]>1; if([y]>5; 1; 2); 3)", 1, 3},
        {"if([x]>1; 1; if([y]>5; 2; 3))", 1, 3},
        {"if([x]<1; 1; if([y]>5; 2; 3))", 2, 1},
        {"if([x]>1; [y]; [x]) + if([y]>1; 10; 20)", 19, 20},
        {"3*[x]+2*[y]", 24, 0},
        {"(1+2)*(3+[x])", 15, 9},
        {"2*3^2+sqrt(4)-if(5>3;1;0)", 19, 19},
        {"1-(2-(3-(4-[x])))", 0, -2},
        {"max(2*[x]; [y]) + 1", 10, 1},
        {"10 - 2 - 3", 5, 5},
        {"2/[y]*9", 2, 0},  // x = 0, y = 0 divides by zero: no value
        {"[x]^2*2 = 2*[x]^2", 1, 1},
        {"if([x]; -[y]; +[y])", -9, 0},
        // A condition that an if between two numbers takes at once, after either road of an
        // inner if, and conditions that another condition follows.
        {"if(if([x]>1; [y]; 0) > 5; 10; 20)", 10, 20},
        {"if(if([x]>1; [y]; 0) <= 5; 10; 20)", 20, 10},
        {"if([x]>1 AND [y]>5; 10; 20) + if([y]<1; 1; 2)", 12, 21},
    };
    for (const Case& e : cases) {
        Compiled k = Compile(e.text, ds.get());
        ASSERT_TRUE(k.ok) << e.text << ": " << k.error.message;
        bool ok = false;
        EXPECT_EQ(EvaluateCode(k.code, k.constants, ok, ds.get(), c, 1), e.first) << e.text;
        const extended v = EvaluateCode(k.code, k.constants, ok, ds.get(), &other, 2);
        // The comparison goes through std::string because two char pointers would be compared by
        // address. In this one formula the second case divides by zero.
        if (e.text == std::string("2/[y]*9"))
            EXPECT_EQ(v, Missing);
        else
            EXPECT_EQ(v, e.second) << e.text;
    }
    // Only the branch taken reads its variable: a variable the data set lacks faults only there.
    auto more = DataSet({{"x", KindReal}, {"y", KindReal}, {"z", KindReal}});
    Compiled k = Compile("if([x]>1; 7; [z])", more.get());
    ASSERT_TRUE(k.ok);
    bool ok = false;
    EXPECT_EQ(EvaluateCode(k.code, k.constants, ok, ds.get(), c, 1), 7);
    EXPECT_EQ(EvaluateCode(k.code, k.constants, ok, ds.get(), &other, 2), Missing);
    EXPECT_TRUE(ok);
}

TEST_F(FormulaEvaluate, MissingValuesAndFaults) {
    // An arithmetic step that finds the missing value as an operand gives ok false. A minus sign
    // or a function like sqrt hands it through with ok true, and so does a fault such as 1/0.
    // Factorials, combinations and the parameters of Norm and exponential answer false when out of
    // range. In (-8)^(1/3)+1 the power has no value, and the sum then finds a missing operand.
    struct Case {
        const char* text;
        bool ok;  // with the missing value as the result
    } cases[] = {
        {"[m]+1", false},       {"[nm]*2", false},       {"1+[m]", false},       {"[m]", true},
        {"-[m]", true},         {"sqrt([m])", true},     {"abs([m])", true},     {"sqr([m])", true},
        {"exp([m])", true},     {"Random([m])", true},   {"[t]", true},          {"1/0", true},
        {"sqrt(-1)", true},     {"ln(0)", true},         {"ln(-1)", true},       {"log(0)", true},
        {"cot(0)", true},       {"exp(20000)", true},    {"(-8)^(1/3)", true},   {"0^(-1)", true},
        {"0^0.5", true},        {"10^5000", true},       {"Random(-1)", true},   {"Random(1000000000000)", true},
        {"fac(-1)", false},     {"fac(30)", false},      {"perm(-1;2)", false},  {"comb(3;-1)", false},
        {"Norm(0;0)", false},   {"Norm(1;-1)", false},   {"exponential(0)", false},
        {"^1 log(5)", true},    {"^2 log(-5)", true},    {"(-8)^(1/3)+1", false},
    };
    for (const Case& e : cases) {
        // Starts as the opposite of what is expected, so an evaluation that leaves the flag
        // untouched fails.
        bool ok = !e.ok;
        EXPECT_EQ(Value(e.text, ok), Missing) << e.text;
        EXPECT_EQ(ok, e.ok) << e.text;
    }
    // "-[x]" of a missing x gives the missing value, not -1e100 stored as data.
    bool ok = false;
    EXPECT_EQ(Value("-[m]", ok), Missing);
}

// The run loop checks a result where a value that is no number could be lost in the steps after
// it, and where it stops or hands over: whatever comes after the first fault (a missing operand,
// a comparison, an if, a divisor, a power, a draw), the formula stops with the fault, on both
// roads, and draws nothing.
TEST_F(FormulaEvaluate, TheFirstFaultDecidesWhateverFollowsIt) {
    // The variable m stays blank in this case, so formulas with [m] have both a fault and a
    // missing operand, and ok tells which of the two was met first.
    tpersoon& big = AddCase(*ds);
    SetReal(*ds, 0, big, 1e3000L);  // x * x overflows
    SetReal(*ds, 1, big, 9);
    // With x = 1e3000 the product x * x passes the largest extended value. Each formula puts a
    // different step after the fault, some of which would hide it: sgn would make it 1, a power of
    // 0 would make it 1, and dividing by it would give 0.
    const char* faults[] = {
        "sqrt(-1) + [m]",         "[x] * [x] - [m]",         "[m] * ([x] * [x])",    "if(sqrt(-1) > 0; 1; 2)",
        "if([x] * [x] < 0; 1; 2)", "if([x] * [x]; 1; [y])",  "sgn([x] * [x])",       "if(not(sqrt(-1)); 1; 2)",
        "max([x] * [x]; 2)",      "[y] / ([x] * [x])",       "([x] * [x])^0",        "([x] * [x])^-1",
        "([x] * [x])^2",          "if([x] * [x] and [y]; 1; 2)","sqrt(-[y]) + Random(0)", "[x] * [x] + sin(0)",
        "[y] / 0 * 0",            "sqrt(-[y]) - sqrt(-[y])",
    };
    for (const char* text : faults) {
        Compiled k = Compile(text, ds.get());
        ASSERT_TRUE(k.ok) << text << ": " << k.error.message;
        TCaseEvaluator evaluator(k.code, k.constants, *ds);
        rtl::SetRandSeed(777);
        bool ok1 = false, ok2 = false;
        EXPECT_EQ(EvaluateCode(k.code, k.constants, ok1, ds.get(), &big, 1), Missing) << text;
        EXPECT_EQ(evaluator.Evaluate(big, 1, ok2), Missing) << text;
        EXPECT_TRUE(ok1 && ok2) << text;
        // Both evaluations ran since the seed was set. If neither drew, the next number is still
        // the first of seed 777; Random(0) after the root of a negative number is the draw that
        // must not happen.
        const extended next = rtl::Random();
        rtl::SetRandSeed(777);
        EXPECT_EQ(next, rtl::Random()) << text << " drew a number";
    }
    // Without the fault the same formulas have their values, or stop at the missing value.
    bool ok = true;
    // With x = 2 the product is an ordinary 4, so the evaluation reaches the missing m and answers
    // with ok false.
    EXPECT_EQ(Value("[x] * [x] - [m]", ok), Missing);
    EXPECT_FALSE(ok);
    EXPECT_EQ(Value("if([x] * [x] < 0; 1; 2)"), 2);
    EXPECT_EQ(Value("[y] / ([x] * [x])"), 2.25L);
    EXPECT_EQ(Value("([x] * [x])^-1"), 0.25L);
    // A constant beyond the reals (no formula text makes one) is no fault of its own: a comparison
    // takes it as it is, and the first result that is no number is the fault.
    struct Unbounded {
        const char* text;
        extended value;
    } unbounded[] = {
        {"if(7 > [x]; 1; 2)", 1}, {"if([x] = 7; 1; 2)", 2}, {"if(7; 1; 2)", 1},
        {"max(7; [x])", std::numeric_limits<extended>::infinity()}, {"[x] * 7 * 0", Missing}, {"7 - 7", Missing},
    };
    for (const Unbounded& e : unbounded) {
        Compiled k = Compile(e.text, ds.get());
        ASSERT_TRUE(k.ok) << e.text << ": " << k.error.message;
        // The number 7 in these formulas is a place-holder: each constant equal to it becomes
        // infinite after compiling. Max just picks the infinite value and returns it, while 7 - 7
        // calculates with it and gives no number.
        for (int i = 1; i <= k.count; ++i)
            if (k.constants[size_t(i)] == 7) k.constants[size_t(i)] = std::numeric_limits<extended>::infinity();
        TCaseEvaluator evaluator(k.code, k.constants, *ds);
        bool ok1 = false, ok2 = false;
        EXPECT_EQ(EvaluateCode(k.code, k.constants, ok1, ds.get(), c, 1), e.value) << e.text;
        EXPECT_EQ(evaluator.Evaluate(*c, 1, ok2), e.value) << e.text;
        EXPECT_TRUE(ok1 && ok2) << e.text;
    }
}

// The run loop takes some steps in one go: c * x^k (and x^k + - / c), a value below the top plus,
// minus or times a square root, or an if of a comparison with constants. Each must give what the
// steps give one by one: the value, the missing value with ok false where an operand is missing
// (also a power that overflows), and a fault where a result is no number (the root of a negative
// number); in the lean loop and after a step that calls out (sin), on both roads.
TEST_F(FormulaEvaluate, JoinedStepsGiveWhatTheStepsGiveOneByOne) {
    // One row for each case that is added below. The outcomes of a formula stand in the same
    // order, so a new row here needs a new outcome in each formula.
    struct Values {
        extended x, y, m;
    } values[] = {
        {2, 9, 5}, {4, 2, -1.5L}, {Missing, 9, 5}, {2, -4, 5}, {2, Missing, 5}, {2, 9, Missing}, {1e3000L, 9, 5},
    };
    struct Outcome {
        extended value;
        bool ok;
    };
    const extended root2 = std::sqrt(extended(2));
    // Failed is a missing operand, ok false; fault is a step without a numeric result, ok true.
    const Outcome failed{Missing, false}, fault{Missing, true};
    struct Formula {
        // For x = 2 and y = 9 the first formula gives 2 * 4 + 3 - 0 = 11, and for x = 4 and y = 2
        // it gives 32 + root2 - 1. With x = 1e3000 the power overflows to the missing value, which
        // the product then meets as an operand: failed and not fault.
        const char* text;
        Outcome outcomes[std::size(values)];
    } formulas[] = {
        {"2*[x]^2+sqrt([y])-if([x]>3;1;0)",
         {{11, true}, {32 + root2 - 1, true}, failed, fault, failed, {11, true}, failed}},
        {"[m]+sqrt([y])", {{8, true}, {-1.5L + root2, true}, {8, true}, fault, failed, failed, {8, true}}},
        {"[m]*sqrt([y])", {{15, true}, {-1.5L * root2, true}, {15, true}, fault, failed, failed, {15, true}}},
        {"[m]-if([x]>3;10;20)", {{-15, true}, {-11.5L, true}, failed, {-15, true}, {-15, true}, failed, {-5, true}}},
        {"[m]*if([x]<=2;3;4)", {{15, true}, {-6, true}, failed, {15, true}, {15, true}, failed, {20, true}}},
        {"[x]^3/4", {{2, true}, {16, true}, failed, {2, true}, {2, true}, {2, true}, failed}},
        {"[x]^2-1", {{3, true}, {15, true}, failed, {3, true}, {3, true}, {3, true}, failed}},
    };
    for (const Values& v : values) {
        tpersoon& each = AddCase(*ds);
        SetReal(*ds, 0, each, v.x);
        SetReal(*ds, 1, each, v.y);
        SetReal(*ds, 5, each, v.m);
    }
    for (const Formula& f : formulas) {
        // The second form adds 0 and leaves the value alone, but sin runs first, so the joined
        // steps are taken after a step that calls out.
        for (const std::string& text : {std::string(f.text), "sin(0)+(" + std::string(f.text) + ")"}) {
            Compiled k = Compile(text, ds.get());
            ASSERT_TRUE(k.ok) << text << ": " << k.error.message;
            TCaseEvaluator evaluator(k.code, k.constants, *ds);
            for (size_t i = 0; i < std::size(values); ++i) {
                // The fixture's own case comes first in the data set, so the added ones start at
                // index 1.
                const tpersoon& each = (*ds->cases)[int(i) + 1];
                bool ok1 = !f.outcomes[i].ok, ok2 = ok1;
                EXPECT_EQ(EvaluateCode(k.code, k.constants, ok1, ds.get(), &each, 1), f.outcomes[i].value)
                    << text << " in case " << i;
                EXPECT_EQ(evaluator.Evaluate(each, 1, ok2), f.outcomes[i].value) << text << " in case " << i;
                EXPECT_EQ(ok1, f.outcomes[i].ok) << text << " in case " << i;
                EXPECT_EQ(ok2, f.outcomes[i].ok) << text << " in case " << i;
            }
        }
    }
}

// The record number given as a whole number is the same number as given as a real.
TEST_F(FormulaEvaluate, TheRecordNumberIsTheSameWholeOrReal) {
    Compiled k = Compile("[Record number]*[x]", ds.get());
    ASSERT_TRUE(k.ok) << k.error.message;
    TCaseEvaluator evaluator(k.code, k.constants, *ds);
    // The last value is the largest a 32-bit whole number holds. Doubling it as an extended gives
    // exactly 4294967294, where whole-number arithmetic would overflow.
    for (int32_t record : {1, 7, 2147483647}) {
        bool ok1 = false, ok2 = false, ok3 = false, ok4 = false;
        const extended real = extended(record) * 2;
        // The argument's type is what differs in the four calls: a whole number here and in the
        // third, an extended in the other two.
        EXPECT_EQ(EvaluateCode(k.code, k.constants, ok1, ds.get(), c, record), real);
        EXPECT_EQ(EvaluateCode(k.code, k.constants, ok2, ds.get(), c, extended(record)), real);
        EXPECT_EQ(evaluator.Evaluate(*c, record, ok3), real);
        EXPECT_EQ(evaluator.Evaluate(*c, extended(record), ok4), real);
        EXPECT_TRUE(ok1 && ok2 && ok3 && ok4);
    }
}

// The case evaluator reads the variables from their place in the record: for every formula and
// every case it must give what the case-by-case road gives, ok flag included, also where a
// variable has no number, holds the missing value, or lies beyond a shorter data set.
TEST_F(FormulaEvaluate, TheCaseEvaluatorAgreesWithTheCaseByCaseRoad) {
    tpersoon& second = AddCase(*ds);  // x = 0, y = -4, n and the labels missing
    SetReal(*ds, 0, second, 0);
    SetReal(*ds, 1, second, -4);
    SetInt(*ds, 2, second, MissingInteger);
    AddCase(*ds);  // the blank case
    const char* formulas[] = {
        "2*[x]^2+sqrt([y])-if([x]>3;1;0)", "[x]+[y]*[n]", "[n]-[lab]", "[t]", "[t]+1", "[m]*2", "-[nm]",
        "if([x]>1; [y]; [n])", "if([x]; [y]; [m])", "max([x]; [y]; [n])", "if([x]>[y]; 1; 0)", "[y]/[x]",
        "[x]^[n]", "[Record number]*[x]", "sqrt([y])+[lab]", "if([x] <= 2 and [n] = 7; [y]; [lab])",
    };
    for (const char* text : formulas) {
        Compiled k = Compile(text, ds.get());
        ASSERT_TRUE(k.ok) << text << ": " << k.error.message;
        TCaseEvaluator evaluator(k.code, k.constants, *ds);
        int32_t record = 0;
        for (const tpersoon& each : *ds->cases) {
            ++record;
            // The flags start unequal, so if either road failed to set its flag the comparison
            // below could show it.
            bool ok1 = false, ok2 = true;
            const extended expected = EvaluateCode(k.code, k.constants, ok1, ds.get(), &each, record);
            const extended got = evaluator.Evaluate(each, record, ok2);
            EXPECT_EQ(got, expected) << text << " in case " << record;
            EXPECT_EQ(ok2, ok1) << text << " in case " << record;
        }
    }
    // A variable beyond the data set the code runs on is a range fault on both roads.
    Compiled k = Compile("[y]+1", ds.get());
    // The code was compiled for a data set with y at index 1, and this one has index 0 alone. The
    // fault must be noticed before the record is read, or bytes beyond it would be taken for a
    // number.
    auto fewer = DataSet({{"x", KindReal}});
    AddCase(*fewer);
    TCaseEvaluator evaluator(k.code, k.constants, *fewer);
    bool ok = false;
    EXPECT_EQ(evaluator.Evaluate(fewer->cases->First(), 1, ok), Missing);
    EXPECT_TRUE(ok);
    TCodeString none;
    // An evaluator may be made from an empty code string; it answers like EvaluateCode, with the
    // missing value and ok false.
    TCaseEvaluator nothing(none, k.constants, *ds);
    EXPECT_EQ(nothing.Evaluate(*c, 1, ok), Missing);
    EXPECT_FALSE(ok);
}

// The run loop keeps its values in registers as long as its steps need no call; at the first
// step that does (a function, a draw, an odd record image) the rest of the code runs on with
// the stack as it stands. Values next to the missing value
// are values. Both roads must give the formula's value, exactly.
TEST_F(FormulaEvaluate, EveryValueSurvivesTheSwitchToStepsThatCallOut) {
    // The closest extended values on either side of the missing value. A test for missing that
    // allowed a tolerance, or compared in a shorter type, would take them for missing.
    const extended above = std::nextafter(Missing, extended(INFINITY));
    const extended below = std::nextafter(Missing, extended(0));
    // The expected fractions are calculated as extended in the order of the formula, so the exact
    // comparison also catches a value that was shortened when it was moved from register to stack.
    struct Case {
        const char* text;
        extended value;
        bool ok = true;  // false: the missing value with ok false
    } cases[] = {
        {"[x] + [y] * sin(0)", 2},
        {"1 + 2 * (3 + ln(1))", 7},
        {"[x] - [y] / exp(0)", -7},
        {"max([x]; [y]; int(2.5))", 9},
        {"10 - (4 - (1 - int([x])))", 5},
        {"if(sin(0) = 0; [x]; [y]) + [n]", 9},
        {"[y] - if([x] > 1; abs(-1); 2) * 3", 6},
        {"[x] * 0.1", 2 * 0.1L},
        {"0.1 * [x] - [y] / 0.3", 0.1L * 2 - 9 / 0.3L},
        {"[x]^2 + 0.5^[n]", 4 + 0.0078125L},
        {"[m] * 2 + sin(0)", Missing, false},
        {"2 + sin(0) * [m]", Missing, false},
    };
    for (const Case& e : cases) {
        Compiled k = Compile(e.text, ds.get());
        ASSERT_TRUE(k.ok) << e.text << ": " << k.error.message;
        TCaseEvaluator evaluator(k.code, k.constants, *ds);
        bool ok1 = !e.ok, ok2 = !e.ok;
        EXPECT_EQ(EvaluateCode(k.code, k.constants, ok1, ds.get(), c, 1), e.value) << e.text;
        EXPECT_EQ(evaluator.Evaluate(*c, 1, ok2), e.value) << e.text;
        EXPECT_EQ(ok1, e.ok) << e.text;
        EXPECT_EQ(ok2, e.ok) << e.text;
    }

    tpersoon& next = AddCase(*ds);
    SetReal(*ds, 0, next, above);
    SetReal(*ds, 1, next, below);
    // x of this case as an unnormal image (exponent set, integer bit clear), which the processor
    // does not load as it is; the stream layer reads it as a number.
    tpersoon& odd = AddCase(*ds);
    SetReal(*ds, 1, odd, 9);
    // The offset in a variable counts from 1, hence the - 1 to reach the first byte of x.
    uint8_t* image = odd.record() + ((*ds->variables)[0].offset - 1);
    const uint8_t unnormal[10] = {0, 0, 0, 0, 0, 0, 0, 0x40, 0xFF, 0x3F};
    // The bytes are copied into the record directly, because going through SetReal would need an
    // extended value to start from.
    std::copy(std::begin(unnormal), std::end(unnormal), image);
    // The expected results are built on what the stream layer makes of the image, so the evaluator
    // must read it in the same way. The check that it is finite keeps the comparisons below
    // meaningful.
    const extended oddx = stream::BytesToExtended(image);
    ASSERT_TRUE(std::isfinite(oddx));
    // Around the bound below which a record real is taken without a look at the missing value:
    // 2^332 lies beyond it, the value just under it inside; the missing value's negative and a
    // denormal are values too.
    const extended bound = 0x1p332L, underbound = std::nextafter(bound, extended(0));
    const extended denormal = std::numeric_limits<extended>::denorm_min() * 3;
    tpersoon& edge = AddCase(*ds);
    SetReal(*ds, 0, edge, bound);
    SetReal(*ds, 1, edge, underbound);
    tpersoon& low = AddCase(*ds);
    SetReal(*ds, 0, low, -Missing);
    SetReal(*ds, 1, low, denormal);
    // Each formula names its own case, since the expected value belongs to the odd numbers stored
    // there.
    struct Other {
        const tpersoon* c;
        const char* text;
        extended value;
    } others[] = {
        {&next, "[x] * 1", above},   {&next, "[y] + 0", below},   {&next, "-[x]", -above},
        {&next, "if([x] > [y]; [x]; 0)", above},                   {&odd, "[x] + 1", oddx + 1},
        {&odd, "[y] - [x] * 2", 9 - oddx * 2},                    {&odd, "if([x] > 0; [y]; 1)", oddx > 0 ? 9.0L : 1.0L},
        {&edge, "[x] * 1", bound},                                 {&edge, "[y] - [x]", underbound - bound},
        {&edge, "sqrt([x])", 0x1p166L},                            {&edge, "if([x] > [y]; 1; 0)", 1},
        {&edge, "-[y]", -underbound},                              {&low, "[x] + 0", -Missing},
        {&low, "[y] * 2", denormal * 2},
        {&low, "sqrt([y]) - [x]", std::sqrt(denormal) + Missing},
    };
    for (const Other& e : others) {
        Compiled k = Compile(e.text, ds.get());
        ASSERT_TRUE(k.ok) << e.text << ": " << k.error.message;
        TCaseEvaluator evaluator(k.code, k.constants, *ds);
        bool ok1 = false, ok2 = false;
        EXPECT_EQ(EvaluateCode(k.code, k.constants, ok1, ds.get(), e.c, 1), e.value) << e.text;
        EXPECT_EQ(evaluator.Evaluate(*e.c, 1, ok2), e.value) << e.text;
        // The flag matters most for the last formula: the root of a denormal is far too small to
        // change the sum, which rounds to exactly the missing value although no operand was
        // missing.
        EXPECT_TRUE(ok1 && ok2) << e.text;
    }
}

// A code string keeps the steps it made for the variables it last ran over, with each variable
// read from its place in the record. Whatever changes between two evaluations (another data
// set, a variable moved or of another kind, a variable gone, and back), it must give what a code
// string compiled afresh gives.
TEST_F(FormulaEvaluate, ACodeStringFollowsTheVariablesItRunsOver) {
    const char* text = "[x]*10+[y]-[n]+if([x]>1;[y];0)";
    // Compiled once and run in all the steps below, so that whatever it keeps from one step is
    // still there in the next.
    Compiled kept = Compile(text, ds.get());
    ASSERT_TRUE(kept.ok) << kept.error.message;

    // The code refers to variables by index and not by name, so a, b and c take the places of x, y
    // and n: 4 * 10 + 3 - 0.5 + 3 = 45.5. Their kinds differ as well, so a reading kept from the
    // first data set would be wrong.
    auto other = DataSet({{"a", KindInteger}, {"b", KindLabels}, {"c", KindReal}});
    tpersoon& oc = AddCase(*other);
    SetInt(*other, 0, oc, 4);
    SetInt(*other, 1, oc, 3);
    SetReal(*other, 2, oc, 0.5L);
    auto fewer = DataSet({{"x", KindReal}, {"y", KindReal}});
    tpersoon& fc = AddCase(*fewer);
    SetReal(*fewer, 0, fc, 1);
    auto wide = DataSet({{"t", KindText}, {"x", KindReal}, {"y", KindReal}, {"n", KindInteger}});
    tpersoon& wc = AddCase(*wide);
    SetReal(*wide, 1, wc, 8);
    // References into the data set: the steps change the offsets and the kind in place, behind the
    // back of the code string. The old values are saved to undo this.
    tvariabele& x = (*ds->variables)[0];
    tvariabele& y = (*ds->variables)[1];
    const uint16_t xat = x.offset, yat = y.offset;
    const int16_t ykind = y.kind;

    struct Step {
        const char* what;
        const tsetup* set;
        const tpersoon* c;
        // A change lasts until a later step undoes it, so the order of the steps matters: the swap
        // of x and y is taken back by the step that makes y a text.
        std::function<void()> change;  // made before the evaluation
        extended value;                // what the formula gives, when it is known beforehand
    } steps[] = {
        {"the data set compiled for", ds.get(), c, [] {}, 2 * 10 + 9 - 7 + 9},
        {"another data set", other.get(), &oc, [] {}, 4 * 10 + 3 - 0.5L + 3},
        {"a variable gone", fewer.get(), &fc, [] {}, Missing},
        {"variables in other places", wide.get(), &wc, [] {}, Missing},
        {"back", ds.get(), c, [] {}, 2 * 10 + 9 - 7 + 9},
        {"x and y swap places", ds.get(), c, [&] { x.offset = yat, y.offset = xat; }, 9 * 10 + 2 - 7 + 2},
        {"y becomes a text", ds.get(), c, [&] { x.offset = xat, y.offset = yat, y.kind = KindText; }, Missing},
        {"y a real again", ds.get(), c, [&] { y.kind = ykind; }, 2 * 10 + 9 - 7 + 9},
        {"no case", ds.get(), nullptr, [] {}, Missing},
        {"no data set", nullptr, c, [] {}, Missing},
    };
    for (const Step& step : steps) {
        step.change();
        // Compiled anew for each step, this one has kept nothing and so serves as the standard for
        // the old code string, the ok flag included.
        Compiled fresh = Compile(text, ds.get());
        bool ok = false, freshok = true;
        const extended got = EvaluateCode(kept.code, kept.constants, ok, step.set, step.c, 1);
        EXPECT_EQ(got, EvaluateCode(fresh.code, fresh.constants, freshok, step.set, step.c, 1)) << step.what;
        EXPECT_EQ(ok, freshok) << step.what;
        // The missing value in the table means that no number is demanded; the comparison with the
        // fresh code string still covers those steps.
        if (step.value != Missing) {
            EXPECT_EQ(got, step.value) << step.what;
        }
    }
    y.kind = ykind;
}

// Nothing was run, so this counts as no result, with ok false, and not as a fault in the formula.
TEST_F(FormulaEvaluate, ACodeStringNeverCompiledHasNoValue) {
    TCodeString none;
    TConstantTable k{};
    bool ok = true;
    EXPECT_EQ(EvaluateCode(none, k, ok, ds.get(), c, 1), Missing);
    EXPECT_FALSE(ok);
}

TEST_F(FormulaEvaluate, VariablesMissingFromTheCaseOrTheDataSet) {
    Compiled k = Compile("[y]+1", ds.get());
    bool ok = true;
    // Two causes give the same value with different flags: without a case ok is false, and with a
    // case whose data set is too small ok is true.
    EXPECT_EQ(EvaluateCode(k.code, k.constants, ok, ds.get(), nullptr, 1), Missing);  // no case
    EXPECT_FALSE(ok);
    auto fewer = DataSet({{"x", KindReal}});
    AddCase(*fewer);
    ok = false;
    EXPECT_EQ(EvaluateCode(k.code, k.constants, ok, fewer.get(), &fewer->cases->First(), 1), Missing);
    EXPECT_TRUE(ok);  // a range fault
    // The record number comes in as an argument, so this formula compiles without a data set and
    // runs without a case.
    k = Compile("[Record number]*2", nullptr);
    ASSERT_TRUE(k.ok);
    EXPECT_EQ(EvaluateCode(k.code, k.constants, ok, nullptr, nullptr, 21), 42);
}

TEST_F(FormulaEvaluate, PowersAreExactForWholeExponents) {
    EXPECT_EQ(EvalPower(3, 13), 1594323);
    EXPECT_EQ(EvalPower(-3, 3), -27);
    EXPECT_EQ(EvalPower(2, -10), 1.0L / 1024);
    // An extended value as large as 1e30 is an even whole number, so -1 gives 1. The exponent is
    // also far too large to multiply step by step. Zero stays zero, its negative power divides by
    // zero, and 2 overflows.
    EXPECT_EQ(EvalPower(-1, 1e30L), 1);
    EXPECT_EQ(EvalPower(0, 1e30L), 0);
    EXPECT_EQ(EvalPower(0, -1e30L), Missing);
    EXPECT_EQ(EvalPower(2, 1e30L), Missing);
    EXPECT_EQ(EvalPower(-2, 0.5L), Missing);
}

TEST_F(FormulaEvaluate, UniformDraws) {
    // The three forms differ in range: Random(0) gives a fraction from 0 up to but not including
    // 1, Random(6) a whole number from 0 to 5, and Uniform(4) a fraction from 0 up to but not
    // including 4.
    Compiled k = Compile("Random(0)", ds.get());
    Compiled six = Compile("Random(6)", ds.get());
    Compiled u = Compile("Uniform(4)", ds.get());
    std::vector<int> seen(6, 0);
    for (int i = 0; i < 3000; ++i) {
        bool ok;
        const extended r = EvaluateCode(k.code, k.constants, ok, ds.get(), c, 1);
        EXPECT_TRUE(r >= 0 && r < 1);
        const extended d = EvaluateCode(six.code, six.constants, ok, ds.get(), c, 1);
        // An ASSERT, because d is the index into seen on the next line.
        ASSERT_TRUE(d >= 0 && d <= 5 && d == std::floor(d));
        ++seen[size_t(d)];
        const extended w = EvaluateCode(u.code, u.constants, ok, ds.get(), c, 1);
        EXPECT_TRUE(w >= 0 && w < 4);
    }
    // Each outcome is expected 3000 / 6 = 500 times with a deviation of about 20, so 400 lies
    // nearly five deviations below.
    for (int s : seen) EXPECT_GT(s, 400);
}

TEST_F(FormulaEvaluate, RandomDrawsFollowTheirDistributions) {
    // The moments follow from the parameters: a binomial has mean n * p and variance n * p * (1 -
    // p), so 500 and 0.01 give 5 and 4.95. The second parameter of Norm is the standard deviation,
    // and that of exponential is the rate, so 2 gives the mean 0.5.
    struct Case {
        const char* text;
        double mean, variance;
    } cases[] = {
        {"Binomial(1; 0.3)", 0.3, 0.21},
        {"Binomial(20; 0.4)", 8, 4.8},
        {"Binomial(500; 0.01)", 5, 4.95},        // through the Poisson draw
        {"Binomial(500; 0.99)", 495, 4.95},
        {"Binomial(10000; 0.3)", 3000, 2100},    // the rejection method
        {"Binomial(5000; 0.8)", 4000, 800},
        {"Bernouilli(0.25)", 0.25, 0.1875},
        {"Poisson(3)", 3, 3},
        {"Poisson(1000)", 1000, 1000},
        {"Norm(10; 2)", 10, 4},
        {"exponential(2)", 0.5, 0.25},
        {"Uniform(6)", 3, 3},
    };
    const int n = 20000;
    for (const Case& e : cases) {
        auto [mean, variance] = Draws(e.text, n);
        // Allows five standard errors of the mean: for Binomial(20; 0.4) that is 5 * sqrt(4.8 /
        // 20000), about 0.077. The variance is allowed 6 % of itself.
        EXPECT_NEAR(mean, e.mean, 5 * std::sqrt(e.variance / n)) << e.text;
        EXPECT_NEAR(variance, e.variance, 0.06 * e.variance) << e.text;
    }
}

TEST_F(FormulaEvaluate, HugeParametersDrawAtOnce) {
    const auto start = std::chrono::steady_clock::now();
    // Counting 10^15 trials one at a time could not finish within the limit below, so the time of
    // a draw must not grow with its parameters.
    for (const char* text : {"Poisson(1000000000000000)", "Poisson(10^300)", "Binomial(10^15; 0.5)",
                             "Binomial(10^40; 0.3)", "Binomial(10^15; 0.001)"}) {
        bool ok = false;
        const extended v = Value(text, ok);
        EXPECT_TRUE(ok) << text;
        EXPECT_TRUE(std::isfinite(v) && v >= 0 && v != Missing) << text;
    }
    // A mean below zero counts as zero. The chances 0 and 1 leave nothing to chance: they give 0
    // and the number of trials itself.
    EXPECT_EQ(RandomPoisson(-3), 0);
    EXPECT_EQ(RandomBinomial(1e9L, 0), 0);
    EXPECT_EQ(RandomBinomial(1e9L, 1), 1e9L);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

// ================================================================ sample functions
class FormulaSample : public ::testing::Test {
protected:
    // The sample has five variables starting at index 0, so V runs over s1 to s5, which hold 1 to
    // 5 in the one case.
    FormulaSample() : names(5, 0) {
        ds = DataSet({{"s1", KindReal}, {"s2", KindReal}, {"s3", KindReal}, {"s4", KindReal}, {"s5", KindReal}});
        c = &AddCase(*ds);
        for (int i = 0; i < 5; ++i) SetReal(*ds, i, *c, i + 1);
    }
    // The quartile test points CurrentProfile at an object of its own; without this a later test
    // would follow a pointer to an object that is gone.
    ~FormulaSample() override { CurrentProfile = nullptr; }

    extended Value(const std::string& text, bool& ok) {
        Compiled k = Compile(text, ds.get());
        EXPECT_TRUE(k.ok) << text << ": " << k.error.message;
        return EvaluateCode(k.code, k.constants, ok, ds.get(), c, 1);
    }
    extended Value(const std::string& text) {
        bool ok = false;
        const extended v = Value(text, ok);
        EXPECT_TRUE(ok) << text;
        return v;
    }

    // Declared before the others, so the names are in the table before the rest is set up and are
    // removed last.
    SimulationNames names;
    std::unique_ptr<tsetup> ds;
    tpersoon* c = nullptr;
};

TEST_F(FormulaSample, StatisticsOverTheSampleVariables) {
    // The bounds of a part count from 1 and both belong to it: medianpart(V;2;5) takes 2, 3, 4, 5
    // and gives 3.5. An end of 99 is cut to the sample for countpart, and a bound may itself be a
    // sample function: mean(V) is 3, so the values 1 to 3 are looked at and two are at least 2. A
    // reversed range is empty and counts or sums to 0.
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"median(V)", 3},           {"uniquenumbers(V)", 5},    {"countpart(V>2;1;5)", 3},
        {"meanpart(V;2;4)", 3},     {"countpart(V>2;1;99)", 3}, {"count(V>2)", 3},
        {"mean(V)", 3},             {"Sum(V)", 15},             {"SD(V)", std::sqrt(2.5)},
        {"max(V)", 5},              {"min(V)", 1},              {"max(V;7)", 7},
        {"max(2V)", 10},            {"mean(sqr(V))", 11},       {"nvar", 5},
        {"skewness(V)", 0},         {"Skewness(V)", 0},         {"Kurtosis(V)", -1.2},
        {"curtosis(V)", -1.2},      {"sumpart(V;4;5)", 9},      {"SDpart(V;1;2)", std::sqrt(0.5)},
        {"medianpart(V;2;5)", 3.5}, {"skewnesspart(V;1;5)", 0}, {"curtosispart(V;1;5)", -1.2},
        {"countpart(V>2;4;2)", 0},  {"sumpart(V;3;1)", 0},      {"countpart(V>=2;1;mean(V))", 2},
        {"q3(V)", 4.5},             {"q1part(V;1;4)", 1.5},     {"q3part(V;1;4)", 3.5},
    };
    for (const Case& e : cases) EXPECT_NEAR(double(Value(e.text)), e.value, 1e-15) << e.text;
    // Statistics that do not exist.
    bool ok = false;
    EXPECT_EQ(Value("SDpart(V;1;1)", ok), Missing);  // one value has no standard deviation
    EXPECT_TRUE(ok);
    EXPECT_EQ(Value("meanpart(V;3;1)", ok), Missing);  // an empty range has no mean
    EXPECT_TRUE(ok);
    EXPECT_EQ(Value("medianpart(V;3;1)", ok), Missing);
    // Unlike countpart, medianpart does not cut an end beyond the sample.
    EXPECT_EQ(Value("medianpart(V;1;99)", ok), Missing);  // beyond the variables
    EXPECT_TRUE(ok);
    // The body reads no variable, so no variable out of range can end the work: the size of the
    // range alone must lead to the missing value, without gathering that many values.
    EXPECT_EQ(Value("medianpart(1;1;1000000000000)", ok), Missing);
}

TEST_F(FormulaSample, QuartilesFollowTheProfileSwitch) {
    tinstelobject profile;
    CurrentProfile = &profile;
    // With the switch on, the quartiles of 1 to 5 are 2 and 4; with it off, they are the medians
    // of the halves without the middle value, 1 and 2 giving 1.5, and 4 and 5 giving 4.5. A single
    // value is its own quartile.
    profile.selbol_kwartned = true;
    EXPECT_EQ(Value("q1(V)"), 2);
    EXPECT_EQ(Value("q3(V)"), 4);
    profile.selbol_kwartned = false;
    EXPECT_EQ(Value("q1(V)"), 1.5L);
    EXPECT_EQ(Value("q3(V)"), 4.5L);
    EXPECT_EQ(Value("q1part(V;1;1)"), 1);
}

TEST_F(FormulaSample, TheRangeIsFixedWhenCompiledAndClippedWhenEvaluated) {
    // The size is changed between compiling and evaluating. The code holds the range 1 to 10, and
    // each evaluation cuts it to the size of that moment: 5 and then 3 values. With the size back
    // at 10, the sixth variable is asked for and the data set has none.
    SampleSize = 10;
    Compiled k = Compile("count(V > 0)", ds.get());
    ASSERT_TRUE(k.ok);
    SampleSize = 5;
    bool ok = false;
    EXPECT_EQ(EvaluateCode(k.code, k.constants, ok, ds.get(), c, 1), 5);
    SampleSize = 3;
    EXPECT_EQ(EvaluateCode(k.code, k.constants, ok, ds.get(), c, 1), 3);
    SampleSize = 10;  // more sample variables than the data set has: a range fault
    EXPECT_EQ(EvaluateCode(k.code, k.constants, ok, ds.get(), c, 1), Missing);
    EXPECT_TRUE(ok);
}

TEST_F(FormulaSample, TheOffsetShiftsEverySampleVariable) {
    // With four variables from index 1, V runs over s2 to s5, the values 2 to 5, and their mean is
    // 3.5. The bounds of a part count from the first sample variable: positions 1 and 2 are the
    // values 2 and 3, neither above 3, with median 2.5.
    SampleSize = 4;
    SampleVariableOffset = 1;
    EXPECT_EQ(Value("mean(V)"), 3.5L);
    EXPECT_EQ(Value("countpart(V>3;1;2)"), 0);
    EXPECT_EQ(Value("medianpart(V;1;2)"), 2.5L);
    SampleVariableOffset = -1;  // the window has closed
    bool ok = false;
    EXPECT_EQ(Value("mean(V)", ok), Missing);
}

TEST_F(FormulaSample, AMissingSampleValueLeavesTheStatisticWithoutValue) {
    // One missing value in the range is enough to leave the whole statistic without a value, also
    // for a count; it is not passed over as in a column aggregate.
    SetReal(*ds, 2, *c, Missing);
    for (const char* text : {"mean(V)", "count(V>2)", "median(V)", "max(V)", "Sum(V)"}) {
        bool ok = true;
        EXPECT_EQ(Value(text, ok), Missing) << text;
        EXPECT_FALSE(ok) << text;
    }
    EXPECT_EQ(Value("meanpart(V;1;2)"), 1.5L);  // the missing value lies outside
    bool ok = false;
    // The first sample value is 1, so the body divides by zero before the missing third value is
    // reached. The fault in the body ends the whole formula, with ok true.
    EXPECT_EQ(Value("mean(1/(V-1))", ok), Missing);  // a fault in a body
    EXPECT_TRUE(ok);
}

// ================================================================ column aggregates
class FormulaColumn : public ::testing::Test {
protected:
    // Five cases, of which four have an x: count 4, sum 12, mean 3. The variable e is blank in all
    // of them, for the aggregates of an empty column.
    FormulaColumn() {
        ds = DataSet({{"x", KindReal}, {"e", KindReal}});
        for (extended v : {1.0L, 2.0L, Missing, 3.0L, 6.0L}) SetReal(*ds, 0, AddCase(*ds), v);
    }

    // The values of the formula in every case after the pre-pass.
    std::vector<extended> Column(const std::string& text) {
        Compiled k = Compile(text, ds.get());
        EXPECT_TRUE(k.ok) << text << ": " << k.error.message;
        EXPECT_TRUE(HasColumnAggregates(k.code)) << text;
        // The pre-pass runs over all cases and puts its results into the code and the constants it
        // is given. It must come before the evaluation, and the changed code then holds the
        // figures of this data set.
        ResolveColumnAggregates(*ds, k.code, k.constants);
        EXPECT_FALSE(HasColumnAggregates(k.code)) << text;
        std::vector<extended> values;
        // The record number counts from 1, so it is raised before each use.
        int record = 0;
        for (const tpersoon& c : *ds->cases) {
            bool ok = false;
            values.push_back(EvaluateCode(k.code, k.constants, ok, ds.get(), &c, ++record));
        }
        return values;
    }
    std::unique_ptr<tsetup> ds;
};

TEST_F(FormulaColumn, EveryCaseGetsTheColumnResult) {
    // The squares add up to 50 and the sum is 12, so the variance is (50 - 144 / 4) / 3 = 14 / 3,
    // and the deviation about 2.16.
    const double sd = std::sqrt((1 + 4 + 9 + 36 - 144.0 / 4) / 3);
    // Missing values are left out: with a missing x the if has no value and adds nothing, so two
    // cases, 3 and 6, are counted. The record number is there in all five cases, with mean 3. An
    // aggregate inside another has to be resolved before the outer one can run.
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"@mean([x])", 3},   {"@sum([x])", 12},      {"@count([x])", 4},     {"@squaresum([x])", 50},
        {"@sd([x])", sd},    {"@var([x])", sd * sd}, {"@max([x])", 6},       {"@min([x])", 1},
        {"@mean([x]-@mean([x]))", 0},                {"@mean([Record number])", 3},
        {"@sum(if([x]>2;1;0))", 2},                       {"2*@max([x])+@min([x])", 13},
        {"if([Record number]>100; @sum([x]); @count([x]))", 4},
    };
    // A column result is the same in each case, also in the third, where x itself is missing.
    for (const Case& e : cases)
        for (extended v : Column(e.text)) EXPECT_NEAR(double(v), e.value, 1e-15) << e.text;
}

TEST_F(FormulaColumn, CaseByCaseAgainstTheColumn) {
    const auto deviations = Column("[x]-@mean([x])");
    // Here x is read outside the aggregate too, so the third case has no value although the column
    // mean exists.
    EXPECT_EQ(deviations, (std::vector<extended>{-2, -1, Missing, 0, 3}));
    const auto z = Column("@z([x])");
    const extended sd = std::sqrt((50 - 144.0L / 4) / 3);
    ASSERT_EQ(z.size(), 5u);
    EXPECT_NEAR(double(z[0]), double(-2 / sd), 1e-15);
    EXPECT_EQ(z[2], Missing);
    EXPECT_NEAR(double(z[4]), double(3 / sd), 1e-15);
}

TEST_F(FormulaColumn, AColumnWithoutValuesHasNone) {
    for (const char* text : {"@max([e])", "@min([e])", "@mean([e])", "@sd([e])", "@var([e])", "@z([e])"})
        for (extended v : Column(text)) EXPECT_EQ(v, Missing) << text;
    // A count and a sum of nothing are 0, while the statistics above need at least one value.
    for (extended v : Column("@count([e])")) EXPECT_EQ(v, 0);
    for (extended v : Column("@sum([e])")) EXPECT_EQ(v, 0);
}

TEST_F(FormulaColumn, UnresolvedAggregatesHaveNoValue) {
    // The pre-pass is left out on purpose: the evaluation must answer that there is no value, with
    // ok false, and not calculate with the constant kept for the result.
    Compiled k = Compile("@mean([x])+1", ds.get());
    ASSERT_TRUE(k.ok);
    bool ok = true;
    EXPECT_EQ(EvaluateCode(k.code, k.constants, ok, ds.get(), &ds->cases->First(), 1), Missing);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(HasColumnAggregates(Compile("countpart([x]>1;1;2)+1", ds.get()).code));
}

}  // namespace formula_test
}  // namespace stats::formula
