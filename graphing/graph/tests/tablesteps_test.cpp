// How the value tables move through x: the automatic start, the refining and coarsening click,
// the rounding of start and step and the memory of the starting-values dialog.
#include "graphing/graph/tablesteps.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>

#include "graphing/graph/axes.h"
#include "graphing/graph/axisdrawing.h"
#include "graphing/graph/modelroutines.h"
#include "graphing/graph/programvalues.h"
#include "testsupport/guiapp.h"

namespace tablesteps_test {

using namespace graphing;

TEST(TableSteps, TheStepFollowsTheTickDistance)
{
    const struct { extended d, step; } cases[] = {
        {2, 1}, {1, 1}, {5, 1}, {6, 6}, {10, 10}, {0.5L, 0.1L}, {0.2L, 0.1L}, {0.1L, 0.1L}, {0.05L, 0.05L}, {20, 20},
    };
    for (const auto& c : cases) EXPECT_EQ(TableStepForTickDistance(c.d), c.step) << double(c.d);
}

TEST(TableSteps, TheStartIsTheFirstTickOfTheAxesOnTheTablesSize)
{
    std::unique_ptr<t_assen> axes = t_assen::CreateWithRanges("-10", "10", "-10", "10");
    const size_t drawn = axes->xticks.size();
    ttablerange r;
    ChooseTableStart(r, *axes, 220, 380);
    EXPECT_EQ(axes->xticks.size(), drawn) << "the document's ticks stay as they were";

    // The expected start is computed independently by drawing a copy of the axes at the table's
    // size, 220 by 380. Drawing replaces the ticks, so doing this on the document's own axes would
    // disturb them.
    std::unique_ptr<t_assen> probe = CopyAxes(*axes);
    bool xd = false, yd = false;
    DrawAxes(*probe, 220, 380, -10, 10, -10, 10, false, false, xd, yd);
    // The first two ticks are read below, the second for the distance.
    ASSERT_GE(probe->xticks.size(), 2u);
    EXPECT_EQ(r.start, probe->xticks[0].value);
    EXPECT_GE(r.start, -10);
    EXPECT_EQ(r.step, TableStepForTickDistance(probe->xticks[1].value - probe->xticks[0].value));
    // Start and step share one number of decimals, the larger of the two, so neither loses digits.
    EXPECT_EQ(r.decimals, std::max(r.startdecimals, r.stepdecimals));
}

TEST(TableSteps, ClicksRefineAroundTheClickedValueAndCoarsenOntoWholeSteps)
{
    ttablerange r{0, 1};
    ChooseRangeDecimals(r);
    // Rows count from 1, so row 4 shows 0 + 3 * 1 = 3. The step becomes 0.1 and the start 3 - 3 *
    // 0.1 = 2.7, which keeps 3 in the clicked row.
    ASSERT_TRUE(RefineTableAt(r, 4));
    EXPECT_NEAR(double(r.start), 2.7, 1e-12);
    EXPECT_NEAR(double(r.step), 0.1, 1e-12);
    EXPECT_NEAR(double(r.start + 3 * r.step), 3, 1e-12) << "row 4 still shows 3";
    EXPECT_EQ(r.stepdecimals, 1);

    // Coarsening does not hold the clicked row: with start 1 and step 1 the value 3 moves from row
    // 4 to row 3. In return the start is a whole multiple of the new step.
    ASSERT_TRUE(CoarsenTableAt(r, 4));
    EXPECT_EQ(r.step, 1);
    EXPECT_EQ(r.start, 1) << "2.7 rounded to 3, two steps back";

    // A tiny step cannot be refined, a huge one not coarsened.
    ttablerange tiny{5, 1e-11L};
    // A refused click returns false and leaves the range unchanged.
    EXPECT_FALSE(RefineTableAt(tiny, 4));
    EXPECT_EQ(tiny.start, 5);
    ttablerange huge{5, 1e10L};
    EXPECT_FALSE(CoarsenTableAt(huge, 4));
    EXPECT_EQ(huge.step, 1e10L);
    // A step below 1e-10 coarsens from 1e-10.
    ttablerange small{0, 1e-12L};
    ASSERT_TRUE(CoarsenTableAt(small, 2));
    // 1e-12 is first raised to 1e-10 and then multiplied by ten.
    EXPECT_NEAR(double(small.step), 1e-9, 1e-20);
}

TEST(TableSteps, PagesMoveTenStepsAndRoundingKeepsTheDecimals)
{
    ttablerange r{0, 0.5L};
    ChooseRangeDecimals(r);
    // Ten steps of 0.5 are 5, so two pages end at 10. Both numbers are exact in binary, hence the
    // comparison without a tolerance.
    MoveTable(r, 10);
    MoveTable(r, 10);
    EXPECT_EQ(r.start, 10);

    ttablerange s{0.1L + 0.2L, 0.1L};
    ChooseRangeDecimals(s);
    // The decimals are set by hand so that the rounding below works at one decimal, whatever was
    // chosen for the sum. The result has to be the very number 0.3L, without a remainder from the
    // addition.
    s.decimals = s.stepdecimals = 1;
    RoundTableRange(s);
    EXPECT_EQ(s.start, 0.3L);
}

TEST(TableSteps, TheMemoryKeepsFormulaAndCurveTablesApart)
{
    // The memory outlives a single table and is shared by all tests here, so it is emptied before
    // and after.
    ClearStartValueMemory();
    EXPECT_TRUE(RememberedStartValues(false).starttext.empty());
    RememberStartValues(false, {"1", "0.25", 1, 0.25L});
    EXPECT_EQ(RememberedStartValues(false).steptext, "0.25");
    EXPECT_EQ(RememberedStartValues(false).step, 0.25L);
    EXPECT_TRUE(RememberedStartValues(true).starttext.empty());
    // A start that was never remembered is UnsetValue and not 0, because 0 is a valid start.
    EXPECT_EQ(RememberedStartValues(true).start, UnsetValue);
    ClearStartValueMemory();
    EXPECT_TRUE(RememberedStartValues(false).starttext.empty());
}

TEST(TableSteps, TextWidthsAddUpTheCharactersOfTheTablesFont)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(14);
    const QFontMetrics metrics(font);
    const ttextwidth width = TableTextWidth(font);
    EXPECT_EQ(width(""), 0);
    // The width is the sum of the single advances, not the advance of the whole string, since
    // kerning can make the two differ.
    for (const char* text : {"- 12.5", "1000000", "f_3", "a = 2"}) {
        int sum = 0;
        for (const char* c = text; *c; ++c) sum += metrics.horizontalAdvance(QChar(*c));
        EXPECT_EQ(width(text), sum) << text;
    }
    // A text beyond ASCII is measured whole (Windows-1252 e acute).
    EXPECT_EQ(width("caf\xe9"), metrics.horizontalAdvance(QString::fromUtf8("caf\u00e9")));
}

}  // namespace tablesteps_test
