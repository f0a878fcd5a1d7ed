// The value table's fill and formatting on small documents, and the model's small routines.
#include "graphing/graph/valuetable.h"

#include <gtest/gtest.h>

#include "graphing/graph/graphdocument.h"
#include "graphing/graph/graphview.h"
#include "graphing/formula/varsnu1.h"
#include "graphing/graph/modelroutines.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/tests/graphwindowfixture.h"
#include "testsupport/guiapp.h"

namespace valuetable_test {

using namespace graphing;
using graphing::testing::Document;
using graphing::testing::Formula;

// Eight pixels a character, so that widths are easy to predict.
int Width(const std::string& s) { return int(s.size()) * 8; }

TEST(ValueTableDecimals, ChooseDecimalsFollowsTheSizeOfSmallValues)
{
    // The first five cases pin literal numbers, such as 9 decimals for 1e-8 and 10 for 1e-9; the
    // last two only require agreement with AutoDecimals.
    const struct { extended x; int decimals; } cases[] = {
        {0, 11}, {1e-8L, 9}, {5e-7L, 8}, {1e-9L, 10}, {5e-10L, 11}, {0.25L, AutoDecimals(0.25L)}, {1, AutoDecimals(1)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChooseDecimals(c.x), c.decimals) << double(c.x);
    ttablerange r{0.001L, 1};
    ChooseRangeDecimals(r);
    EXPECT_EQ(r.startdecimals, ChooseDecimals(0.001L));
    // The table uses the larger of the two counts, so neither the start nor the step loses digits.
    EXPECT_EQ(r.decimals, std::max(r.startdecimals, r.stepdecimals));
}

TEST(ValueTableFill, RowsCarryTheDecimalsOfTheStart)
{
    auto d = Document();
    d->Add(Formula("x*x", "f"));
    ttablerange r{0.001L, 1};
    ChooseRangeDecimals(r);
    tvaluetable t;
    ValueTableFill(t, *d, 10, Width, -1, r);
    ASSERT_EQ(t.columns, 2);
    EXPECT_EQ(t.headerlines, 2);
    // Ten text lines less the two header lines and one more leave seven rows.
    EXPECT_EQ(t.rows, 10 - 2 - 1);
    EXPECT_EQ(t.texts[0][0], "0.001");
    EXPECT_EQ(t.texts[0][1], "1.001");
    EXPECT_EQ(t.texts[0][2], "2.001");
    EXPECT_NEAR(double(t.values[1][2]), 2.001 * 2.001, 1e-12);
    // Filling reserves room for the text f100, which is four characters or 32 pixels, more than
    // the name f needs by itself.
    EXPECT_EQ(t.widths[1], Width("f100"));

    // Steps of 0.1 add up to binary noise; the rows are rounded to the table's decimals.
    ttablerange tenth{0, 0.1L};
    ChooseRangeDecimals(tenth);
    // A height of 2 would give 2 - 2 - 1 = -1 rows, so this call reaches the lower limit.
    ValueTableFill(t, *d, 2, Width, -1, tenth);
    EXPECT_EQ(t.rows, 4);  // never fewer
    EXPECT_EQ(t.texts[0][3], "0.3");
}

TEST(ValueTableFill, FamilyParametersGiveHeaderLinesAndMembers)
{
    auto d = Document();
    // Three members, which the start of -1 and the step of 2 below turn into a = -1, 1 and 3.
    auto f = Formula("a*x", "f", false, 3);
    (*f->params)[0].param.startvalue = -1;
    (*f->params)[0].param.step = 2;
    d->Add(std::move(f));
    d->Add(Formula("sqrt(x)", "g"));
    ttablerange r{-1, 1};
    ChooseRangeDecimals(r);
    tvaluetable t;
    ValueTableFill(t, *d, 12, Width, 0, r);  // the family alone
    ASSERT_EQ(t.columns, 4);
    // One line more than for a formula without parameters, to hold the value of a.
    EXPECT_EQ(t.headerlines, 3);
    EXPECT_EQ(t.headers[1], std::vector<std::string>{"a = - 1"});
    EXPECT_EQ(t.headers[3], std::vector<std::string>{"a = 3"});
    EXPECT_EQ(double(t.values[3][3]), 3.0 * 2);  // member 2 at x = 2

    // One x column, three family members and one column for g make five.
    ValueTableFill(t, *d, 12, Width, -1, r);  // all shown formulas
    ASSERT_EQ(t.columns, 5);
    EXPECT_EQ(t.values[4][0], UnsetValue);  // sqrt(-1)
    ValueTableFormat(t, Width, r);
    EXPECT_EQ(t.texts[4][0], "****");
    EXPECT_EQ(t.texts[0][0], "- 1");
    EXPECT_EQ(t.texts[1][0], "1");  // -1 * -1
}

TEST(ValueTableFill, CurveColumnsHoldXAndYOfEachMember)
{
    auto d = Document();
    auto k = std::make_unique<tkromme>();
    tcompileoptions o;
    // Both formulas are written in t, so t is compiled as the horizontal variable and there is no
    // vertical one.
    o.horizontal = "t";
    o.vertical.clear();
    std::string error;
    k->xformula = CreateFunctieFromText("t", nullptr);
    k->yformula = CreateFunctieFromText("t*t", nullptr);
    ASSERT_TRUE(k->xformula->Compile(o, error));
    ASSERT_TRUE(k->yformula->Compile(o, error));
    k->tmin = -1;
    k->tmax = 1;
    d->Add(std::move(k));
    ttablerange r{1, 1};
    ChooseRangeDecimals(r);
    tvaluetable t;
    ValueTableFill(t, *d, 10, Width, 0, r);
    ASSERT_EQ(t.columns, 3);
    EXPECT_EQ(t.headerlines, 1);
    // Row 2 has t = 1 + 2 * 1 = 3, so y is 9. That t lies past tmax, and a value is expected there
    // all the same.
    EXPECT_EQ(double(t.values[2][2]), 9.0);
    EXPECT_EQ(t.widths[1], Width("x(t)"));
}

// A table of one value column with the given values; step decides the base decimals.
tvaluetable Column(std::vector<extended> values)
{
    tvaluetable t;
    t.columns = 2;
    t.rows = int(values.size());
    // Column 0 stands for x and is all zeros; the given values go in column 1.
    t.values = {std::vector<extended>(values.size(), 0), values};
    t.texts.assign(2, std::vector<std::string>(values.size()));
    // Widths start at zero, so a width read back by a test that sets none comes from
    // ValueTableFormat.
    t.widths = {0, 0};
    return t;
}

TEST(ValueTableFormat, DecimalsTrimmingUndefinedAndMinus)
{
    const struct {
        std::vector<extended> values;
        extended step;
        std::vector<std::string> texts;
    } cases[] = {
        {{1.5L, 2, 3.5L}, 1, {"1.5", "2", "3.5"}},
        {{1, 2, 3}, 1, {"1", "2", "3"}},
        {{12.5L, 1.0000001L}, 1e-5L, {"12.5", "1.0000001"}},
        {{UnsetValue, 2.25L}, 1, {"****", "2.25"}},
        {{-2.5L, 1}, 1, {"- 2.5", "1"}},
        {{123456789.25L, 0}, 1, {"123456789", "0"}},
    };
    // 12.5 with 7 decimals has 10 characters, so it gets 8 - 2 = 6 decimals.
    EXPECT_EQ(TableValueText(12.5L, 7), "12.500000");
    // Nine digits before the separator leave no room for decimals, so the fraction is dropped
    // whole.
    EXPECT_EQ(TableValueText(123456789.25L, 2), "123456789");
    EXPECT_EQ(TableValueText(UnsetValue, 2), "****");
    for (const auto& c : cases) {
        tvaluetable t = Column(c.values);
        ttablerange r{0, c.step};
        ValueTableFormat(t, Width, r);
        // Each text is trimmed by itself: 2 loses its separator while 1.5 in the same column keeps
        // one decimal.
        EXPECT_EQ(t.texts[1], c.texts) << double(c.values[0]);
        // A text such as 1 measures only 8 pixels; its column must still be at least 40 wide.
        EXPECT_GE(t.widths[1], 40);
    }
}

TEST(ValueTableFormat, GridWidthsSpreadOverAWideGrid)
{
    tvaluetable t = Column({1, 2});
    t.widths = {40, 60};
    ttablerange r{0, 1};
    // Each grid width is 10 more than the column's own. The wider column needs 60 + 10 = 70, and
    // two of those fit in 500, so both get 70.
    EXPECT_EQ(ValueTableFormat(t, Width, r, 500), (std::vector<int32_t>{70, 70}));
    // Too narrow for equal columns: each column gets its share of what is left.
    t = Column({1, 2});
    // Two columns of 210 would need 420 pixels. The separate needs are 50 + 210 = 260, and 18 more
    // for each brings the total to 296, within the 300.
    t.widths = {40, 200};
    EXPECT_EQ(ValueTableFormat(t, Width, r, 300), (std::vector<int32_t>{50 + 18, 210 + 18}));
    // With no widths set, both columns fall back on the minimum of 40, plus 10, even though the
    // grid is only 10 pixels wide.
    t = Column({1, 2});
    EXPECT_EQ(ValueTableFormat(t, Width, r, 10), (std::vector<int32_t>{50, 50}));
    EXPECT_TRUE(ValueTableFormat(t, Width, r).empty());
}

TEST(ValueTableFormat, TrimTrailingZerosLeavesTextsWithoutSeparator)
{
    std::vector<std::string> texts{"1.50", "2.00", "****", "7", "3.50"};
    TrimTrailingZeros(texts);
    EXPECT_EQ(texts, (std::vector<std::string>{"1.5", "2", "****", "7", "3.5"}));
    // Without a decimal separator the zeros are part of the number; cutting them would turn 10
    // into 1.
    std::vector<std::string> whole{"10", "20"};
    TrimTrailingZeros(whole);
    EXPECT_EQ(whole, (std::vector<std::string>{"10", "20"}));
}

TEST(ModelRoutines, FractionPowersAndStartValueMemory)
{
    auto tree = BuildFractionEquals("a", "b");
    ASSERT_EQ(tree->kind, EditList);
    EXPECT_EQ(tree->text, "beg");
    ASSERT_EQ(tree->Count(), 2);
    const teditnode* fraction = tree->Child(0);
    EXPECT_EQ(fraction->kind, EditFraction);
    EXPECT_EQ(fraction->text, "breuk");
    ASSERT_EQ(fraction->Count(), 2);
    EXPECT_EQ(fraction->Child(0)->text, "a");
    EXPECT_EQ(fraction->Child(1)->text, "b");
    EXPECT_EQ(tree->Child(1)->text, " = ");
    EXPECT_EQ(fraction->parent, tree.get());

    EXPECT_EQ(PowerOfTen(0), 1);
    EXPECT_EQ(PowerOfTen(3), 1000);
    // Compared for equality, so a rounding error built up over many multiplications would fail
    // here.
    EXPECT_EQ(PowerOfTen(-40), 1e-40L);
    EXPECT_EQ(PowerOfTen(40), 1e40L);

    // One slot of each array is filled first, so the loop below sees a real reset and not just the
    // initial state.
    startValueTexts[2] = "7";
    startValues[1] = 3;
    ClearStartValueMemory();
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(startValueTexts[size_t(i)].empty());
        EXPECT_EQ(startValues[size_t(i)], UnsetValue);
    }
}

TEST(ModelRoutines, AxesPreviewDrawsAxesNamesAndTicks)
{
    auto axes = t_assen::CreateWithRanges("-5", "5", "-5", "5");
    axes->xname = "time";
    axes->yname = "h";
    axes->xunit = "s";
    axes->userticks = true;
    axes->xorigin = 0;
    // With neither origin nor step for y, the vertical axis is expected to stay without ticks.
    axes->yorigin = UnsetValue;
    axes->ystep = UnsetValue;
    canvas::tbitmap b(140, 100);
    DrawAxesPreview(b, *axes);
    const QImage& im = b.Image();
    auto dark = [&](int x, int y) { return QColor(im.pixel(x, y)).lightness() < 80; };
    // The axes should cross at column 140 / 6 = 23 and row 100 * 3 / 4 = 75.
    const int ox = 140 / 6, oy = 100 * 3 / 4;
    EXPECT_TRUE(dark(ox, 5));
    EXPECT_TRUE(dark(130, oy));
    // A tick on the horizontal axis above it, none on the vertical one.
    const int tick = (140 - ox) * 1 / 7 + ox;
    // In whole numbers the tick is at 117 / 7 + 23 = 39; it has to cover the pixel 4 rows above
    // the axis.
    EXPECT_TRUE(dark(tick, oy - 4));
    EXPECT_FALSE(dark(ox + 4, 1 * oy / 7));
    int text = 0;
    // Counting dark pixels in columns 60 to 139 below the axis proves that text was drawn without
    // depending on the exact letter shapes.
    for (int y = oy + 3; y < 100; ++y)
        for (int x = 60; x < 140; ++x)
            text += dark(x, y);
    EXPECT_GT(text, 10);  // the name and unit under the axis
}

}  // namespace valuetable_test
