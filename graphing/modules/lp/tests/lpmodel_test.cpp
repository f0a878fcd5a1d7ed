// The model language and its translation: tokens, the rows a condition becomes, the messages of
// wrong models, and models solved through the shared simplex.
#include "graphing/modules/lp/lpmodel.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/messages/messages.h"
#include "graphing/modules/lp/lpdocument.h"

namespace graphing::lp {
namespace {

// The coefficients of row i over columns 1..n and its right-hand side.
std::vector<double> Row(const tlptranslation& t, int32_t i)
{
    // The columns count from 1 in the store but from 0 in the result, so Row(t, i)[0] belongs to
    // the first variable and the last entry is the right-hand side.
    std::vector<double> row;
    for (int32_t j = 1; j <= t.VariableCount(); ++j)
        row.push_back(double(t.problem.LPCoefficient(i, j)));
    row.push_back(double(t.problem.LPRightHandSide[size_t(i)]));
    return row;
}

// Translates a model and keeps its outcome together with the messages it raised. The sink is a
// member declared first, so it exists before the translation runs in the constructor body.
struct ttranslated {
    common::trecordingsink sink;
    tlptranslation t;
    bool ok = false;
    ttranslated(const std::string& objective, const std::vector<std::string>& conditions, bool minimise = true)
    {
        ok = vertaalmodel(objective, conditions, minimise, t);
    }
    // Gives the first message, or an empty text when there was none, so it can be printed after
    // any outcome.
    std::string Message() const { return sink.messages.empty() ? "" : sink.messages.front().text; }
};

TEST(LpScanner, TokensOfTheLanguage)
{
    struct tcase {
        const char* text;
        std::vector<int32_t> kinds;
    };
    const tcase cases[] = {
        {"3,5x", {TokNumber, TokName}},
        {"x.y", {TokName, '*', TokName}},
        {"x.5", {TokName, '*', TokNumber}},
        {". 3", {'*', TokNumber}},
        {"3..4", {TokNumber, TokNumber}},  // "3." then ".4"
        {"a..b", {TokName, TokDotDot, TokName}},
        {"a ; b", {TokName, ',', TokName}},
        {"=< => <> = < >", {TokRelation, TokRelation, TokRelation, '=', TokRelation, TokRelation}},
        {"{note} x {a}{b}", {TokName, '{', TokName, '}'}},
        {"\xe9t\xe9_2\t+", {TokName, '\t', '+'}},
    };
    // The loop stops at TokEnd, so the expected lists leave it out.
    for (const tcase& c : cases) {
        TlpScanner scanner(c.text);
        std::vector<int32_t> kinds;
        for (TLPToken t = scanner.Next(); t.kind != TokEnd; t = scanner.Next())
            kinds.push_back(t.kind);
        EXPECT_EQ(kinds, c.kinds) << c.text;
    }
    // One scanner reads all four numbers, so the order of the calls matters. The ".25" follows a
    // number and not a name, which makes its dot a decimal point. The last token starts at offset
    // 12, after "0,70", ".25", "3." and three blanks.
    TlpScanner numbers("0,70 .25 3. 12");
    EXPECT_EQ(numbers.Next().value, 0.7L);
    EXPECT_EQ(numbers.Next().value, 0.25L);
    EXPECT_EQ(numbers.Next().value, 3.0L);
    const TLPToken last = numbers.Next();
    EXPECT_EQ(last.value, 12.0L);
    EXPECT_EQ(last.position, 12);
    // The mirrored spellings "=>" and "=<" give the same relations as ">=" and "<=".
    TlpScanner relations("=> =< <");
    EXPECT_EQ(relations.Next().relation, RelGreaterEqual);
    EXPECT_EQ(relations.Next().relation, RelLessEqual);
    EXPECT_EQ(relations.Next().relation, RelLess);
}

TEST(LpParser, ClassesAndValues)
{
    struct tcase {
        const char* text;
        bool ok;
        // 0 for a constant, 1 for a linear expression, 2 for anything beyond, such as a product of
        // variables or a division by one.
        int linearity;
        double value;  // with every variable 0
    };
    const tcase cases[] = {
        {"3,5x + 0.5 y", true, 1, 0},      {"2(x+y) - 4", true, 1, -4}, {"x*y", true, 2, 0},
        {"x^2", true, 2, 0},               {"2^3 x", true, 1, 0},        {"x/2 + 1", true, 1, 1},
        {"2/x", true, 2, 0},               {"+x + y", true, 1, 0},       {"-(-3)", true, 0, 3},
        {"(x + 1", true, 1, 1},            {"x\t+ y", true, 1, 0},       {"x + ", false, 0, 0},
        {"x {a}{b}", false, 0, 0},              {"x | y", false, 0, 0},       {"* x", false, 0, 0},
        {"", false, 0, 0},                 {"x = y", true, 2, 0},        {"90 \\protein", true, 0, 90},
    };
    for (const tcase& c : cases) {
        bool ok = false;
        const auto dag = ParseLpExpression(c.text, ok);
        EXPECT_EQ(ok, c.ok) << c.text;
        // After a refused text the class and the value are not looked at.
        if (!ok)
            continue;
        EXPECT_EQ(LinearityClass(dag->root), c.linearity) << c.text;
        extended v = 0;
        // Values are checked only for constants and linear texts without a power. "2^3 x" is
        // therefore tested for its class alone, and the value 0 in its entry is not compared.
        if (c.linearity < 2 && std::string(c.text).find('^') == std::string::npos) {
            ASSERT_TRUE(EVALUATE(dag->root, -1, v)) << c.text;
            EXPECT_NEAR(double(v), c.value, 1e-15) << c.text;
        }
    }
    bool ok = false;
    const auto deep = ParseLpExpression(std::string(100000, '('), ok);
    EXPECT_FALSE(ok);  // refused, not a stack overflow
}

TEST(LpTranslation, TheBuiltInExample)
{
    const auto example = BuiltInLpExample();
    ttranslated r(example->objective, example->conditions);
    ASSERT_TRUE(r.ok) << r.Message();
    EXPECT_EQ(r.t.objectiveName, "Total costs ");
    EXPECT_EQ(r.t.variableNames, (std::vector<std::string>{"rice", "soy"}));
    // Costs count from 1 like the columns, so entry 1 belongs to rice and entry 2 to soy.
    EXPECT_NEAR(double(r.t.costs[1]), 0.7, 1e-15);
    EXPECT_NEAR(double(r.t.costs[2]), 0.5, 1e-15);
    ASSERT_EQ(r.t.RowCount(), 3);
    // The sort by sense exchanges rows of the same sense too: three >= rows come reversed.
    EXPECT_EQ(Row(r.t, 3), (std::vector<double>{3360, 1120, 6720}));
    EXPECT_EQ(Row(r.t, 2), (std::vector<double>{15, 20, 90}));  // the annotation after 90 is ignored
    // Compared with a margin because 0.3 has no exact binary form; the whole numbers of the other
    // rows are compared exactly.
    EXPECT_NEAR(Row(r.t, 1)[1], 0.3, 1e-15);
    EXPECT_EQ(r.t.rowSenses, (common::vecint{0, 1, 1, 1}));

    const tlpsolution s = SolveTranslation(r.t);
    ASSERT_TRUE(s.solved);
    // Rice 2/3 and soy 4 meet two rows exactly: 3360 * 2/3 + 1120 * 4 = 6720 and 15 * 2/3 + 20 * 4
    // = 90. The costs are then 0.7 * 2/3 + 0.5 * 4 = 37/15.
    EXPECT_NEAR(double(s.optimumValue), 37.0 / 15, 1e-15);
    EXPECT_NEAR(double(s.solution[1]), 2.0 / 3, 1e-15);
    EXPECT_NEAR(double(s.solution[2]), 4, 1e-15);
    EXPECT_NEAR(double(r.t.objectiveCopy[1]), 0.7, 1e-15);  // the costs as the solve began
    EXPECT_TRUE(s.trace.empty());

    // Maximum negates the costs: this one is unbounded.
    ttranslated max(example->objective, example->conditions, false);
    ASSERT_TRUE(max.ok);
    EXPECT_NEAR(double(max.t.costs[1]), -0.7, 1e-15);
    // With >= rows only, both amounts can grow without end, so the negated costs have no smallest
    // value. The second argument asks for the trace, which stayed empty in the solve above.
    const tlpsolution unbounded = SolveTranslation(max.t, true);
    EXPECT_FALSE(unbounded.solved);
    EXPECT_TRUE(unbounded.infinite);
    EXPECT_FALSE(unbounded.trace.empty());
}

TEST(LpTranslation, ConditionsBecomeRows)
{
    struct tcase {
        const char* line;
        std::vector<std::string> names;
        std::vector<double> row;  // coefficients, then the right-hand side
        // -1, 0 and 1 are the senses of the row. 2 and 3 are marks of this table for a line that
        // must be refused; 3 also checks the message.
        int32_t sense;
    };
    // The first case collects to 2x - y >= -4 and is expected with its signs turned, as -2x + y <=
    // 4, so the right-hand side is positive. "Rice + rice" is one variable with coefficient 2
    // under its first spelling. A variable with coefficient 0 still keeps its column.
    const tcase cases[] = {
        {"2x - 3 >= y - 7", {"x", "y"}, {-2, 1, 4}, -1},
        {"x >= 0", {"x"}, {1, 0}, 1},
        {"Rice + rice <= 3", {"Rice"}, {2, 3}, -1},
        {"x < 3", {"x"}, {1, 3}, -1},
        {"x > 3", {"x"}, {1, 3}, 1},
        {"2 = x + y", {"x", "y"}, {1, 1, 2}, 0},
        {"+x + y <= 4", {"x", "y"}, {1, 1, 4}, -1},
        {"3,5x + 0.5 y <= 7", {"x", "y"}, {3.5, 0.5, 7}, -1},
        {"x.y.2 <= 1", {}, {}, 2},  // a product of variables
        {"x + 0 y <= 1", {"x", "y"}, {1, 0, 1}, -1},
        {"x // y <= 4", {}, {}, 3},
        {"x {and y} + 2 z <= 4 // note", {"x", "z"}, {1, 2, 4}, -1},
        {"x + 1 <= 3\tfree text", {"x"}, {1, 2}, -1},
    };
    for (const tcase& c : cases) {
        // The objective "z = 0" brings in no variable, so the names and columns come from the
        // condition alone.
        ttranslated r("z = 0", {c.line});
        if (c.sense == 2) {
            EXPECT_FALSE(r.ok) << c.line;
            continue;
        }
        if (c.sense == 3) {
            EXPECT_FALSE(r.ok) << c.line;
            // The text from "//" on is dropped before the check, so what remains is an "x" without
            // a relation, and the message quotes just that.
            EXPECT_EQ(r.Message(), "Equation 1  is wrong\rx") << c.line;
            continue;
        }
        ASSERT_TRUE(r.ok) << c.line << ": " << r.Message();
        EXPECT_EQ(r.t.variableNames, c.names) << c.line;
        ASSERT_EQ(r.t.RowCount(), 1) << c.line;
        EXPECT_EQ(r.t.rowSenses[1], c.sense) << c.line;
        const std::vector<double> row = Row(r.t, 1);
        // Fatal on purpose: the loop below indexes both lists by the size of the first.
        ASSERT_EQ(row.size(), c.row.size()) << c.line;
        for (size_t k = 0; k < row.size(); ++k)
            EXPECT_NEAR(row[k], c.row[k], 1e-15) << c.line << " " << k;
    }
}

TEST(LpTranslation, WrongModelsAreRefusedWithTheirMessage)
{
    struct tcase {
        std::string objective;
        std::vector<std::string> conditions;
        std::string message;
    };
    // A condition's message gives its number and, after a carriage return, its text. The number
    // counts only lines that hold a variable: in the last case "x <= 2" is 1 and "x*x <= 1" is 2,
    // though it stands fifth. "x => 3" is refused here even though the scanner reads "=>" as a
    // relation.
    const tcase cases[] = {
        {"   ", {}, "No objective function"},
        {"z = x +", {}, "The objective function is not well defined"},
        {"z = x / 0", {}, "The objective function is not well defined"},
        {"z = 2^x", {}, "The objective function is not well defined"},  // evaluated before the class
        {"z = x*x", {}, "The objective function is not linear"},
        {"z = x y", {}, "The objective function is not linear"},
        {"x", {"x*y <= 3"}, "Equation 1 equation is not linear\rx*y <= 3"},
        {"x", {"x^2 <= 4"}, "Equation 1 equation is not linear\rx^2 <= 4"},
        {"x", {"2^3 x <= 4"}, "Equation 1  is wrong\r2^3 x <= 4"},
        {"x", {"x/0 <= 1"}, "Equation 1  is wrong\rx/0 <= 1"},
        {"x", {"x => 3"}, "Equation 1  is wrong\rx => 3"},
        {"x", {"x + y"}, "Equation 1  is wrong\rx + y"},
        {"x", {"<= 3"}, "Equation 1  is wrong\r<= 3"},
        // A line without a variable is skipped and not counted; blank lines too.
        {"x", {"3 <= 5", "", "x <= 2", "  { only a note }", "x*x <= 1"}, "Equation 2 equation is not linear\rx*x <= 1"},
    };
    for (const tcase& c : cases) {
        ttranslated r(c.objective, c.conditions);
        EXPECT_FALSE(r.ok) << c.message;
        // A refused model gives exactly one message, and the fatal check guards the access to
        // entry 0 below.
        ASSERT_EQ(r.sink.messages.size(), 1u) << c.message;
        EXPECT_EQ(r.sink.messages[0].text, c.message);
        EXPECT_EQ(r.sink.messages[0].caption, "Warning");
    }
}

TEST(LpTranslation, NamesCostsAndRowOrder)
{
    // Without "=" the objective has no name; variables only in conditions cost 0; rows come
    // sorted >=, =, <= with the quicksort's order inside a sense.
    ttranslated r(" 2a - b + 4", {"a + c <= 4", "b >= 1", "a = 1", "c >= 2", "b + c <= 9"}, false);
    ASSERT_TRUE(r.ok) << r.Message();
    EXPECT_EQ(r.t.objectiveName, "");
    // The constant keeps its sign under Maximum, while the costs of 2a - b turn into -2 and 1. The
    // variable c occurs only in conditions and gets 0.
    EXPECT_EQ(r.t.objectiveConstant, 4);
    EXPECT_EQ(r.t.directionFactor, -1);
    EXPECT_EQ(r.t.variableNames, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(r.t.costs, (common::vecr{0, -2, 1, 0}));
    EXPECT_EQ(r.t.rowSenses, (common::vecint{0, 1, 1, 0, -1, -1}));
    // The rows now stand as b >= 1, c >= 2, a = 1, b + c <= 9, a + c <= 4. The two >= rows kept
    // their written order and the two <= rows did not, so code that reads rows must not rely on
    // the order within a sense.
    EXPECT_EQ(Row(r.t, 1), (std::vector<double>{0, 1, 0, 1}));
    EXPECT_EQ(Row(r.t, 2), (std::vector<double>{0, 0, 1, 2}));
    EXPECT_EQ(Row(r.t, 3), (std::vector<double>{1, 0, 0, 1}));
    EXPECT_EQ(Row(r.t, 4), (std::vector<double>{0, 1, 1, 9}));  // the two <= rows exchanged
    EXPECT_EQ(Row(r.t, 5), (std::vector<double>{1, 0, 1, 4}));
    // Maximise 2a - b + 4 with a = 1, b >= 1: b = 1, the largest value 5.
    const tlpsolution s = SolveTranslation(r.t);
    ASSERT_TRUE(s.solved);
    // The solver minimises -2a + b and finds -2 + 1 = -1; turning the sign and adding the constant
    // gives 1 + 4 = 5.
    EXPECT_NEAR(double(-s.optimumValue + r.t.objectiveConstant), 5, 1e-15);

    // No conditions: a model without rows.
    ttranslated free("z = x", {});
    // An empty list of conditions is a valid model, and the solve must cope with a store that has
    // no rows.
    ASSERT_TRUE(free.ok);
    EXPECT_EQ(free.t.RowCount(), 0);
    EXPECT_TRUE(SolveTranslation(free.t).solved);
}

TEST(LpTranslation, TheStoreLimit)
{
    // 2500 rows of x <= k take two entries each: exactly the limit; one more row is too many.
    std::vector<std::string> lines(2500, "x <= 4");
    ttranslated full("x", lines);
    EXPECT_TRUE(full.ok) << full.Message();
    // Equal rows are not merged, since 2500 copies of one line fill the store. The equality also
    // shows that a store filled exactly to the limit is still accepted.
    EXPECT_EQ(full.t.problem.LastPosition(), MaxLpEntries);
    lines.push_back("x <= 5");
    ttranslated over("x", lines);
    EXPECT_FALSE(over.ok);
    // Row 2501 would bring the entries from 5000 to 5002, and the whole model is refused rather
    // than cut short.
    EXPECT_EQ(over.Message(), ModelTooLargeMessage);
}

}  // namespace
}  // namespace graphing::lp
