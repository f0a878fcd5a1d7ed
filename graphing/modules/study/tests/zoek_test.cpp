// The finding-the-formula game's model: judging attempts against the hidden formula, the run of
// an exercise with its attempt limit and scores, the value table's rules and the checks of the
// definition dialog.
#include "graphing/modules/study/zoek.h"

#include <gtest/gtest.h>

#include "graphing/graph/compiling.h"

namespace graphing {
namespace {

// The bounds go in as texts, so a test can leave one blank, and the vertical pair comes before the
// horizontal pair.
std::unique_ptr<tzoekfunctie> Entry(const std::string& text, const std::string& ymin = "-3",
                                    const std::string& ymax = "3", const std::string& xmin = "-4",
                                    const std::string& xmax = "4")
{
    return tzoekfunctie::CreateEntry(text, nullptr, ymin, ymax, xmin, xmax);
}

// Compiles the attempt on the axes of the entry it is judged against, so both formulas use the
// same variable names; the result is ready to be evaluated by CountMismatches.
std::unique_ptr<tfunctie> Attempt(const tzoekfunctie& on, const std::string& text)
{
    auto f = CreateFunctieFromText(text, nullptr);
    CompileForAxes(*f, *on.axes, false);
    return f;
}

TEST(FindingTheFormula, AttemptsMatchUpToTwoPointsAndOnePercent)
{
    // On 0..100 the samples fall on the whole numbers 1..100 and the tolerance is 1.
    const auto hidden = Entry("y = x", "0", "100", "0", "100");
    const tzoekranges r = ExerciseRanges(*hidden);
    ASSERT_EQ(r.xmax, 100);
    // Dividing by factors such as (x-1) leaves the value of x unchanged except at the roots of
    // those factors, where nothing is defined. Each factor thus costs exactly one sample, which
    // puts the cases at 1, 2 and 3 mismatches around the limit of two.
    struct tcase {
        const char* attempt;
        int mismatches;
    } cases[] = {
        {"y = x", 0},
        {"y = x + 0.9", 0},
        {"y = x + 1.1", 100},
        {"y = x*(x-1)/(x-1)", 1},
        {"y = x*(x-1)*(x-2)/((x-1)*(x-2))", 2},
        {"y = x*(x-1)*(x-2)*(x-3)/((x-1)*(x-2)*(x-3))", 3},
    };
    for (const auto& c : cases) {
        const int m = CountMismatches(*hidden->formula, *Attempt(*hidden, c.attempt), r);
        EXPECT_EQ(m, c.mismatches) << c.attempt;
        EXPECT_EQ(AttemptFound(m), c.mismatches <= 2) << c.attempt;
    }
    // Where neither formula has a value the point matches; the 49 samples left of 0 differ.
    const auto root = Entry("y = sqrt(x)", "-3", "3", "-4", "4");
    EXPECT_EQ(CountMismatches(*root->formula, *Attempt(*root, "y = sqrt(x)"), ExerciseRanges(*root)), 0);
    // On -4..4 the samples are 8 / 100 = 0.08 apart and sample 50 falls on 0, so samples 1 to 49
    // have a value in the attempt only.
    EXPECT_EQ(CountMismatches(*root->formula, *Attempt(*root, "y = sqrt(abs(x))"), ExerciseRanges(*root)), 49);
}

// On -2..2 the hidden graph y = x^2 runs from 0 to 4. Bounds that are given are kept as they are;
// blank ones are fitted with a little room, so the minimum falls below 0 and the maximum between 4
// and 5.
TEST(FindingTheFormula, BlankVerticalBoundsAreFittedToTheHiddenGraph)
{
    const tzoekranges kept = ExerciseRanges(*Entry("y = x^2", "-1", "2", "-2", "2"));
    EXPECT_EQ(kept.ymin, -1);
    EXPECT_EQ(kept.ymax, 2);
    // Both blank: stored as two equal bounds, which would give a zero tolerance and scale.
    const tzoekranges fitted = ExerciseRanges(*Entry("y = x^2", "", "", "-2", "2"));
    EXPECT_LT(fitted.ymin, 0);
    EXPECT_GT(fitted.ymax, 4);
    EXPECT_LT(fitted.ymax, 5);
    // Only the blank side is fitted; the given -1 must survive.
    const tzoekranges upper = ExerciseRanges(*Entry("y = x^2", "-1", "", "-2", "2"));
    EXPECT_EQ(upper.ymin, -1);
    EXPECT_GT(upper.ymax, 4);
    // A constant has no height to fit to, yet the range must be wider than 1, or the tolerance
    // derived from it would come close to zero.
    const tzoekranges flat = ExerciseRanges(*Entry("y = 3", "", "", "-2", "2"));
    EXPECT_GT(flat.ymax - flat.ymin, 1);
    // A bound given above the whole graph still leaves a range.
    const tzoekranges above = ExerciseRanges(*Entry("y = x", "", "10", "-2", "2"));
    EXPECT_LT(above.ymin, above.ymax);
}

// The members are initialised in the order of their declaration, so entry_ has to stand before
// ranges_, which is computed from it.
class Exercise : public ::testing::Test {
protected:
    std::unique_ptr<tzoekfunctie> entry_ = Entry("y = 2x + 1");
    tzoekspel game_;
    tzoekranges ranges_ = ExerciseRanges(*entry_);

    // The attempt is compiled on the axes of the working copy, so Start or StartOther has to come
    // first. The 1 and the 4 are the category and number that return in the score rows.
    bool Try(const std::string& text, int limit = 30)
    {
        return game_.Judge(Attempt(*game_.working, text), ranges_, limit, 1, 4);
    }
};

// The game plays on its own copy in working and remembers the original through source. Leaving
// before the first attempt needs no question and adds no score row.
TEST_F(Exercise, StartCopiesTheEntryAndNextProblemBeforeAnAttemptScoresNothing)
{
    game_.Start(*entry_);
    ASSERT_NE(game_.working.get(), entry_.get());
    EXPECT_EQ(game_.source, entry_.get());
    EXPECT_EQ(game_.feedback, FeedbackRunning);
    EXPECT_TRUE(game_.editing);
    EXPECT_FALSE(game_.NeedsSkipQuestion());
    game_.NewExercise();
    EXPECT_TRUE(game_.scores.empty());
    EXPECT_EQ(game_.feedback, FeedbackIdle);
}

TEST_F(Exercise, SolvedAtTheThirdTryScoresTwoWrongRowsAndOneFound)
{
    game_.Start(*entry_);
    // On -3..3 the tolerance is 0.06; this attempt is 1 too low everywhere, so it is far outside
    // it.
    EXPECT_FALSE(Try("y = 2x"));
    EXPECT_EQ(game_.feedback, FeedbackError);
    EXPECT_TRUE(game_.anothertry);
    EXPECT_TRUE(game_.NeedsSkipQuestion());
    // A wrong attempt leaves the game in the error state; AnotherTry brings it back to running
    // before the next one is judged.
    game_.AnotherTry();
    EXPECT_EQ(game_.feedback, FeedbackRunning);
    EXPECT_FALSE(game_.anothertry);
    EXPECT_FALSE(Try("y = x + 1"));
    game_.AnotherTry();
    EXPECT_TRUE(Try("y = 1 + 2x"));
    EXPECT_EQ(game_.feedback, FeedbackGood);
    EXPECT_FALSE(game_.editing);
    EXPECT_FALSE(game_.anothertry);
    EXPECT_FALSE(game_.NeedsSkipQuestion());
    // The attempts are judged against the copy, but solving marks the original entry as done.
    EXPECT_TRUE(entry_->done);
    ASSERT_EQ(game_.scores.size(), 3u);
    // Each attempt adds its own row, and only the last carries found = 1.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(game_.scores[i].found, i == 2 ? 1 : 0);
        EXPECT_EQ(game_.scores[i].category, 1);
        EXPECT_EQ(game_.scores[i].number, 4);
    }
    EXPECT_EQ(game_.attempts.size(), 3u);
    EXPECT_EQ(game_.drawn.size(), 3u);
    // Erasing clears only the drawn graphs; the attempts themselves stay on record.
    game_.EraseDrawn();
    EXPECT_TRUE(game_.drawn.empty());
    EXPECT_EQ(game_.attempts.size(), 3u);
}

// With a limit of 1 the first wrong attempt is also the last. The exercise closes and the entry
// counts as done although it was not solved, so there is neither another try nor a question about
// skipping.
TEST_F(Exercise, TheAttemptLimitEndsTheExerciseWithoutAnError)
{
    game_.Start(*entry_);
    EXPECT_FALSE(Try("y = x", 1));
    EXPECT_NE(game_.feedback, FeedbackError);
    EXPECT_FALSE(game_.anothertry);
    EXPECT_FALSE(game_.NeedsSkipQuestion());
    EXPECT_TRUE(entry_->done);
    EXPECT_EQ(game_.scores.size(), 1u);
}

TEST_F(Exercise, GivingUpAndAnotherPersonsFormulasScoreApart)
{
    game_.Start(*entry_);
    Try("y = x");
    ASSERT_TRUE(game_.NeedsSkipQuestion());
    // Giving up adds a row with its own category and number 0, and unlike reaching the limit it
    // leaves the entry not done.
    game_.Skip();
    EXPECT_EQ(game_.scores.back().category, ScoreSkipped);
    EXPECT_EQ(game_.scores.back().number, 0);
    EXPECT_FALSE(entry_->done);
    game_.NewExercise();
    EXPECT_TRUE(game_.attempts.empty());
    EXPECT_EQ(game_.attemptcount, 0);

    game_.otherscount = 2;
    // The game takes over this entry, so there is no original to point to: source is null and done
    // is set on working. The score number is taken from otherscount, here 2, and not from the 4
    // that Try passes.
    game_.StartOther(Entry("y = x^2"));
    EXPECT_EQ(game_.source, nullptr);
    EXPECT_TRUE(Try("y = x*x"));
    EXPECT_EQ(game_.scores.back().category, ScoreOtherPerson);
    EXPECT_EQ(game_.scores.back().number, 2);
    EXPECT_TRUE(game_.working->done);
    EXPECT_FALSE(entry_->done);
}

TEST(FindingTheFormula, TheCategoryBoxLeavesEmptyCategoriesOut)
{
    tzoeklijst list;
    list.categories.resize(3);
    list.categories[0].name = "Empty";
    list.categories[1].name = "Line";
    list.categories[1].entries.push_back(Entry("y = x"));
    list.categories[1].entries.push_back(Entry("y = 2x"));
    list.categories[2].name = "Parabola";
    list.categories[2].entries.push_back(Entry("y = x^2"));
    const auto items = PlayableCategories(list);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->name, "Line");
    EXPECT_EQ(items[1]->name, "Parabola");
    // Entry numbers count from 1: 0 is raised to 1 and 5 lowered to the last, 2. For an empty
    // category nothing can be chosen and the result is 0.
    EXPECT_EQ(ClampEntryNumber(0, *items[0]), 1);
    EXPECT_EQ(ClampEntryNumber(5, *items[0]), 2);
    EXPECT_EQ(ClampEntryNumber(2, *items[0]), 2);
    EXPECT_EQ(ClampEntryNumber(1, list.categories[0]), 0);
}

// The first layout puts the name in front, so typing goes on at the end of the text. The second
// puts it behind, so the caret must not go to the end. The third gives no text at all.
TEST(FindingTheFormula, YisTextsAndTheirCarets)
{
    EXPECT_EQ(YisText(0, "y").text, "y = ");
    EXPECT_TRUE(YisText(0, "y").caretatend);
    EXPECT_EQ(YisText(1, "h").text, "  = h");
    EXPECT_FALSE(YisText(1, "h").caretatend);
    EXPECT_EQ(YisText(2, "y").text, "");
}

TEST(FindingTheFormula, TableStepsKeysAndClicks)
{
    EXPECT_EQ(ZoekTableStep(0.5L), 1);
    EXPECT_EQ(ZoekTableStep(4), 1);
    EXPECT_EQ(ZoekTableStep(0.2L), 0.2L);
    EXPECT_EQ(ZoekTableStep(5), 5);
    EXPECT_EQ(ZoekTableStep(0.3L), 0.3L);

    // A page is half the number of rows, 5 out of 10. The arrows scroll by one only from the outer
    // rows, up from row 1 or down from row 10; elsewhere the table stays where it is.
    EXPECT_EQ(ZoekTableKeySteps(TableKeyPageDown, 4, 10) * 2, 10);
    EXPECT_EQ(ZoekTableKeySteps(TableKeyPageUp, 4, 10), -5);
    EXPECT_EQ(ZoekTableKeySteps(TableKeyUp, 1, 10), -1);
    EXPECT_EQ(ZoekTableKeySteps(TableKeyUp, 2, 10), 0);
    EXPECT_EQ(ZoekTableKeySteps(TableKeyDown, 9, 10), 0);
    EXPECT_EQ(ZoekTableKeySteps(TableKeyDown, 10, 10), 1);

    // Row 3 of a table from 0 with step 1 shows 2. Zooming in divides the step by 10 and starts at
    // 2 - 2 * 0.1 = 1.8, so the clicked 2 stays in row 3.
    ttablerange in{0, 1};
    ASSERT_TRUE(ZoekTableClick(in, 3, false));
    EXPECT_NEAR(double(in.start), 1.8, 1e-12);
    EXPECT_NEAR(double(in.step), 0.1, 1e-12);
    // Zooming out multiplies the step by 10, and the clicked 1.83 is rounded to the new step,
    // which gives 2.
    ttablerange out{1.83L, 0.1L};
    ASSERT_TRUE(ZoekTableClick(out, 1, true));
    EXPECT_NEAR(double(out.step), 1, 1e-12);
    EXPECT_NEAR(double(out.start), 2, 1e-12);

    // Values as small as 1e-16, such as rounding leaves behind, are written as a plain 0.
    EXPECT_EQ(ZoekTableText(1e-16L), "0");
    EXPECT_EQ(ZoekTableText(-2.5L), "- 2.5");
    EXPECT_EQ(ZoekTableText(1.23456L), "1.235");
}

TEST(FindingTheFormula, DefinitionChecksInTheirOrder)
{
    // A number holds its text, whether it is valid, and its value. Blank and wrong are both
    // invalid, and only the text tells them apart.
    const auto n = [](const std::string& text, extended v) { return tdefnumber{text, true, v}; };
    const tdefnumber blank{"", false, 0}, wrong{"1..2", false, 0};
    // A blank bound is refused on the horizontal axis but accepted on the vertical one, where it
    // is fitted later. The vertical bounds are compared only when both are filled in, so 3 with a
    // blank maximum passes. Messages about a pair of bounds name no single field and leave the
    // focus alone.
    struct tcase {
        bool formula;
        tdefnumber xmin, xmax, ymin, ymax;
        std::string message;
        tdeffocus focus;
    } cases[] = {
        {false, n("-4", -4), n("4", 4), n("-3", -3), n("3", 3), "Not a correct formula", DefFocusFormula},
        {true, wrong, n("4", 4), n("-3", -3), n("3", 3), "Starting point of the horizontal axis is incorrect", DefFocusXmin},
        {true, n("-4", -4), blank, n("-3", -3), n("3", 3), "End point of the horizontal axis is incorrect", DefFocusXmax},
        {true, n("-4", -4), n("4", 4), wrong, n("3", 3), "Minimum vertical axis not correct", DefFocusYmin},
        {true, n("-4", -4), n("4", 4), n("-3", -3), wrong, "End point of the vertical axis is incorrect", DefFocusYmax},
        {true, n("2", 2), n("2.00000000001", 2.00000000001L), blank, blank, "Choose larger domain or range", DefFocusNone},
        {true, n("3", 3), n("1", 1), blank, blank, "Choose minimum domain < maximum", DefFocusNone},
        {true, n("-4", -4), n("4", 4), n("3", 3), n("1", 1), "Choose minimum range<maximum", DefFocusNone},
        {true, n("-4", -4), n("4", 4), blank, blank, "", DefFocusNone},
        {true, n("-4", -4), n("4", 4), n("3", 3), blank, "", DefFocusNone},
    };
    for (const auto& c : cases) {
        const tdefcheck r = CheckZoekDefinition(c.formula, c.xmin, c.xmax, c.ymin, c.ymax);
        EXPECT_EQ(r.message, c.message) << c.xmin.text << " " << c.xmax.text;
        EXPECT_EQ(r.focus, c.focus) << c.message;
    }
    // The four texts can go straight into the dialog's fields; a number without a preset gives an
    // empty result.
    const auto trig = ZoekPresetRanges(4);
    ASSERT_TRUE(trig);
    EXPECT_EQ(*trig, (std::vector<std::string>{"-0.5", "7", "-1.5", "1.5"}));
    EXPECT_FALSE(ZoekPresetRanges(5));
}

}  // namespace
}  // namespace graphing
