// The formula set of the random-numbers window over a results data set of ten numbers: lines
// checked with their messages, formula variables placed before V1 .. V10, values per experiment.
#include "stats/modules/devices/formulaset.h"

#include <gtest/gtest.h>

#include "stats/formula/formulatable.h"

namespace stats {
namespace {

using formula::FormulaNameTable;

// Each test gets a fresh fixture, but the name table, SampleSize and SampleVariableOffset are
// globals shared with whatever else runs in the program. A test therefore goes through Check
// first, which settles the formula variables and the offset, then through Experiment, which relies
// on both, and reads the outcome with Value.
class FormulaSet : public ::testing::Test {
protected:
    void SetUp() override
    {
        FormulaNameTable.toevoegensimulaties();
        // Must match the number of V variables created below.
        formula::SampleSize = 10;
        results = NewDataSet();
        for (int i = 1; i <= 10; ++i) results->variables->Add(tvariabele::Create("V" + std::to_string(i), KindInteger));
        LayoutCaseRecord(*results->variables);
        ResetBlankCase(*results);
    }
    // The table outlives the fixture, so names left in it would still be known to later tests.
    void TearDown() override { FormulaNameTable.verwijdersimulaties(); }

    // Passes results by reference because a refusal can leave it null; after a false return, test
    // it before use.
    bool Check(const std::vector<std::string>& lines) { return checkformules(results, lines, false, formulas, message); }
    // One experiment with these numbers, its formulas evaluated.
    tpersoon& Experiment(const std::vector<int>& numbers)
    {
        tpersoon& c = AddCase(*results);
        tgegrecord h;
        // The formula variables stand before V1, so the thrown numbers start at this offset: with
        // four formulas, numbers[0] goes to position 4.
        const int first = formula::SampleVariableOffset;
        for (size_t k = 0; k < numbers.size(); ++k) {
            h.intvalue = numbers[k];
            SetCaseValue(*results, (*results->variables)[first + int(k)], c, h);
        }
        // Comes after the numbers are stored, since the formulas read them from this case.
        EvaluateFormulas(formulas, *results, c);
        return c;
    }
    // Reads realvalue, so it suits the formula variables, which are KindReal; V1 .. V10 are
    // integers, stored through intvalue.
    extended Value(const tpersoon& c, int variable)
    {
        tgegrecord h;
        LoadCaseValue(results.get(), (*results->variables)[variable], &c, h);
        return h.realvalue;
    }

    std::unique_ptr<tsetup> results;
    tformulalist formulas;
    std::string message;
};

TEST_F(FormulaSet, CountsNamesCommentsAndOrder)
{
    // Six lines give four formulas: the empty line and the comment-only line add none, and a
    // comment after a formula is cut off.
    ASSERT_TRUE(Check({"var2 = count(v=6)", "", "var4 = Countpart(v=6;1;4) // the first four",
                       "[number of sixes] = count(v=6)", "a = [v1] // note", "  // a comment alone"}))
        << message;
    ASSERT_EQ(formulas.size(), 4u);
    EXPECT_EQ(formula::SampleVariableOffset, 4);
    const char* names[] = {"var2", "var4", "number of sixes", "a", "V1"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ((*results->variables)[i].name, names[i]);
    EXPECT_EQ(formulas[2]->resultvariable->kind, KindReal);
    EXPECT_EQ(formulas[2]->resultvariable->decimals, 0);

    // Sixes stand at places 1, 3, 5, 6 and 10, so the count is 5; among the first four numbers
    // there are 2.
    const tpersoon& c = Experiment({6, 1, 6, 2, 6, 6, 3, 4, 5, 6});
    EXPECT_EQ(Value(c, 0), 5);
    EXPECT_EQ(Value(c, 1), 2);
    EXPECT_EQ(Value(c, 2), 5);
    EXPECT_EQ(Value(c, 3), 6);
    EXPECT_EQ(formulas[0]->resultvariable->valuecount, 1);
    EXPECT_EQ(formulas[0]->resultvariable->minreal, 5);
    EXPECT_EQ(formulas[0]->resultvariable->maxreal, 5);
    const tpersoon& d = Experiment({1, 1, 1, 1, 1, 1, 1, 1, 1, 6});
    EXPECT_EQ(Value(d, 0), 1);
    EXPECT_EQ(Value(d, 1), 0);
    // The range spans both experiments: the counts 5 and 1 give 1 .. 5.
    EXPECT_EQ(formulas[0]->resultvariable->minreal, 1);
    EXPECT_EQ(formulas[0]->resultvariable->maxreal, 5);
    EXPECT_EQ(formulas[0]->resultvariable->decimals, 0);
}

TEST_F(FormulaSet, WholeValuesKeepNoDecimalsUntilTheFirstFraction)
{
    ASSERT_TRUE(Check({"m = mean(v)"})) << message;
    Experiment({1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    EXPECT_EQ(formulas[0]->resultvariable->decimals, 0);
    // The sum is 11 over ten numbers, so the mean 1.1 is the first fraction and the decimals go
    // from 0 to 3.
    const tpersoon& c = Experiment({1, 2, 1, 1, 1, 1, 1, 1, 1, 1});
    EXPECT_EQ(formulas[0]->resultvariable->decimals, 3);
    EXPECT_NEAR(double(Value(c, 0)), 1.1, 1e-15);
}

TEST_F(FormulaSet, ALaterLinesVariableIsAcceptedAndReadsItsMissingValue)
{
    // Formulas are evaluated in line order, so "first" reads "later" before it has a value, and
    // the missing value carries through the + 1.
    ASSERT_TRUE(Check({"first = [later] + 1", "later = [v1]"})) << message;
    const tpersoon& c = Experiment({3, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    EXPECT_EQ(Value(c, 1), 3);
    EXPECT_EQ(formulas[0]->resultvariable->valuecount, 0);  // not valid in any experiment
}

TEST_F(FormulaSet, RefusedLines)
{
    struct tcase {
        std::vector<std::string> lines;
        const char* message;
        // Whether the refusal also releases the data set, leaving results null.
        bool freed;
    };
    const tcase cases[] = {
        {{"a = [v1]", "b count(v>6)"}, "No = in line 2", false},
        {{"[a = [v1]"}, "Missing closing bracket ] in line 1", false},
        {{"var1 = [v1] +"}, "not a formula  [v1] + \xEDn line 1", true},
        {{"z = @mean([v1])"}, "@ not allowed.", false},
        {{"a = [v1]", "", "b = [nosuchname]"}, "not a formula  [nosuchname] \xEDn line 3", true},
    };
    for (const tcase& c : cases) {
        // A refusal may have released the data set, so each case starts with a new one.
        SetUp();
        EXPECT_FALSE(Check(c.lines)) << c.message;
        EXPECT_EQ(message, c.message);
        EXPECT_TRUE(formulas.empty());
        EXPECT_EQ(results == nullptr, c.freed) << c.message;
        TearDown();
    }
    SetUp();
    // No formulas is a valid input: the check succeeds and V1 stays at position 0.
    for (const auto& lines : {std::vector<std::string>{}, std::vector<std::string>{"", "// only a comment", "   "}}) {
        EXPECT_TRUE(Check(lines));
        EXPECT_TRUE(formulas.empty());
        EXPECT_EQ(formula::SampleVariableOffset, 0);
    }
}

TEST_F(FormulaSet, AfterSumMeanAndSpreadTheFormulasComeFirst)
{
    // Each insert goes to the front, so the reversed names end up as Sum, Mean, Spread.
    for (const char* name : {"Spread", "Mean", "Sum"}) results->variables->Insert(0, tvariabele::Create(name, KindReal));
    LayoutCaseRecord(*results->variables);
    ASSERT_TRUE(checkformules(results, {"sixes = count(v=6)", "s = Sum(v)"}, true, formulas, message)) << message;
    EXPECT_EQ((*results->variables)[3].name, "sixes");
    EXPECT_EQ((*results->variables)[4].name, "s");
    // Three summaries and two formulas come before V1.
    EXPECT_EQ(formula::SampleVariableOffset, 5);
    const tpersoon& c = Experiment({6, 6, 1, 1, 1, 1, 1, 1, 1, 1});
    EXPECT_EQ(Value(c, 3), 2);
    // Two sixes and eight ones: 12 + 8.
    EXPECT_EQ(Value(c, 4), 20);
}

TEST_F(FormulaSet, WithoutTheWindowTheSimulationFunctionsAreGone)
{
    FormulaNameTable.verwijdersimulaties();
    EXPECT_FALSE(Check({"a = count(v=6)"}));
    // Registered again so that TearDown's removal has its counterpart.
    FormulaNameTable.toevoegensimulaties();
}

}  // namespace
}  // namespace stats
