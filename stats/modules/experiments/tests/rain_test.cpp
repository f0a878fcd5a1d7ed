// Random rain without a window: the buckets and the table's columns, the drops' cells, the means
// against probability, the analyses' data set and the drawn field.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/rtl/rtl.h"
#include "stats/data/variable.h"
#include "stats/modules/experiments/rain.h"
#include "stats/modules/experiments/raindraw.h"

namespace stats {
namespace {

// A fixed seed before each test makes its drops, and so its means, the same in every run.
struct Rain : ::testing::Test {
    void SetUp() override { rtl::SetRandSeed(5017); }
};

TEST_F(Rain, DefaultsGiveThreeColumnsThatSumToTheCells) {
    trainsimulation s;
    s.Start(4);
    // Of the 4 table columns the first holds the repetition's number, which leaves 3 for counts.
    EXPECT_EQ(s.C, 3);
    EXPECT_EQ(s.L, 10);
    EXPECT_EQ(s.totals.size(), 15u);
    EXPECT_EQ(s.HeaderText(0), "No.");
    EXPECT_EQ(s.HeaderText(1), "0 pt.");
    EXPECT_EQ(s.HeaderText(2), "1 pt.");
    EXPECT_EQ(s.HeaderText(3), ">1 pt.");
    EXPECT_EQ(s.MeanText(0), "Mean");
    // Without repetitions there is no mean yet, so dots stand in its place.
    EXPECT_EQ(s.MeanText(1), "..");
    for (int r = 0; r < 50; ++r) s.Repetition();
    for (int r = 1; r <= 50; ++r) {
        int64_t sum = 0;
        for (int c = 1; c <= 3; ++c) sum += std::stoll(s.CellText(c, r));
        // Each of the 120 cells falls in exactly one column, because the last one takes in all
        // higher counts.
        EXPECT_EQ(sum, 120) << "row " << r;
        EXPECT_EQ(s.CellText(0, r), std::to_string(r));
    }
    EXPECT_EQ(s.CellText(1, 51), "");
    int drops = 0;
    for (int32_t c : s.cells) drops += c;
    // The cells hold the latest repetition only, so they add up to its 100 drops and not to those
    // of all 50.
    EXPECT_EQ(drops, 100);
    // The entries run from 0 to L + 1, so L = 10 gives 12.
    EXPECT_EQ(s.repetitions[0].counts.size(), 12u);
    EXPECT_EQ(s.repetitions[0].counts[11], 0) << "entry L + 1 is never filled";
}

TEST_F(Rain, DropsNeverLeaveTheGrid) {
    // Where long double is wider than double, this value would round to 1 if it were narrowed on
    // the way.
    const rtl::extended below1 = std::nextafter(1.0L, 0.0L);
    EXPECT_EQ(RainCell(below1, 10), 9);
    EXPECT_EQ(RainCell(std::nextafter(1.0, 0.0), 7), 6);
    EXPECT_EQ(RainCell(0, 10), 0);
    EXPECT_EQ(RainCell(0.5L, 12), 6);
    // 1.0 * 10 would be index 10, outside 0 to 9, so the result is held at the last cell.
    EXPECT_EQ(RainCell(1.0L, 10), 9) << "the very edge stays inside";
}

TEST_F(Rain, AWiderTableRaisesTheBucketLimit) {
    trainsimulation s;
    s.Start(12);
    EXPECT_EQ(s.L, 14);
    EXPECT_EQ(s.C, 11);
    // Counts up to 13 apart, 14 or more in one bucket.
    s.rows = s.columns = 1;
    // With a single cell all drops land together. A count of 20 is over the limit, so it goes into
    // bucket 14.
    s.drops = 20;
    s.Start(12);
    s.Repetition();
    EXPECT_EQ(s.repetitions[0].counts[14], 1);
    // The new number of drops applies from the next repetition without another Start, and 13 is
    // still below the limit, so it has a bucket of its own.
    s.drops = 13;
    s.Repetition();
    EXPECT_EQ(s.repetitions[1].counts[13], 1);
    EXPECT_EQ(s.HeaderText(11), ">9 pt.");
}

TEST_F(Rain, TheLastColumnStopsAtTheLumpedBucket) {
    trainsimulation s;
    s.rows = s.columns = 1;
    s.drops = 30;
    s.Start(4);  // L = 10
    s.Repetition();
    struct Case {
        int columns, C;
        const char* last;
    };
    // Start(4) fixed L at 10, so counts of 10 and more share one bucket and cannot be split
    // afterwards. Single columns for 0 to 9 plus \">9 pt.\" make 11, and asking for 13 or 20
    // columns gives no more.
    for (const Case& c : {Case{5, 4, ">2 pt."}, Case{11, 10, ">8 pt."}, Case{12, 11, ">9 pt."}, Case{13, 11, ">9 pt."},
                          Case{20, 11, ">9 pt."}}) {
        // The repetition already stored is regrouped without a new draw, so the number of columns
        // can change after the simulation.
        s.SetTableColumns(c.columns);
        EXPECT_EQ(s.C, c.C) << c.columns;
        EXPECT_EQ(s.HeaderText(s.C), c.last);
        EXPECT_EQ(s.CellText(s.C, 1), "1") << "the one cell caught 30 drops: it is counted in the last column";
        EXPECT_EQ(s.CellText(s.C + 1, 1), "");
    }
    s.SetTableColumns(3);
    EXPECT_EQ(s.C, 2);
    EXPECT_EQ(s.HeaderText(2), ">0 pt.");
}

TEST_F(Rain, MeansAgreeWithProbability) {
    // A cell stays dry with chance (119/120)^100, catches one drop with 100/120 (119/120)^99.
    trainsimulation s;
    s.Start(4);
    const int n = 2000;
    // Entry 0 stays unused, so that the index equals the table's column.
    std::vector<double> sum(4), squares(4);
    for (int r = 0; r < n; ++r) {
        s.Repetition();
        for (int c = 1; c <= 3; ++c) {
            const double v = double(s.ColumnValue(s.repetitions.back().counts, c));
            sum[size_t(c)] += v;
            squares[size_t(c)] += v * v;
        }
    }
    // The first is 120 * (119/120)^100 = 51.97, the second 100 * (119/120)^99 = 43.67, and the
    // last is what remains of the 120 cells, 24.36.
    const double expected[4] = {0, 51.97, 43.67, 24.36};
    for (int c = 1; c <= 3; ++c) {
        const double mean = sum[size_t(c)] / n;
        // The standard deviation comes from the running sums, with n - 1 because the mean is
        // estimated from the same repetitions.
        const double sd = std::sqrt((squares[size_t(c)] - n * mean * mean) / (n - 1));
        // The margin is three standard errors of the mean.
        EXPECT_NEAR(mean, expected[c], 3 * sd / std::sqrt(double(n))) << "column " << c;
        // The table's mean is worked out from the running totals and must agree with the
        // repetitions added up here.
        EXPECT_EQ(s.MeanText(c), rtl::Format("%.2f", {rtl::extended(s.ColumnValue(s.totals, c)) / n}));
    }
}

TEST_F(Rain, TheAnalysesDataSetHoldsTheTable) {
    trainsimulation s;
    s.Start(4);
    for (int r = 0; r < 12; ++r) s.Repetition();
    auto ds = s.BuildDataSet();
    // The column with the repetition's number is left out, so variable c - 1 belongs to table
    // column c, and case r to table row r + 1.
    ASSERT_EQ(ds->variables->Count(), 3);
    EXPECT_EQ((*ds->variables)[0].name, "0 pt.");
    EXPECT_EQ((*ds->variables)[2].name, ">1 pt.");
    EXPECT_EQ((*ds->variables)[0].kind, KindInteger);
    EXPECT_EQ((*ds->variables)[0].grouping->fixed.count, 15);
    ASSERT_EQ(ds->cases->Count(), 12);
    for (int r = 0; r < 12; ++r)
        for (int c = 1; c <= 3; ++c)
            EXPECT_EQ(std::to_string(CaseInteger((*ds->variables)[c - 1], (*ds->cases)[r])), s.CellText(c, r + 1));
}

TEST_F(Rain, TheFieldAndTheDrops) {
    // The empty field is drawn once into its own bitmap, and each repetition is then drawn from it
    // into the other.
    canvas::tbitmap field(400, 300), shown(400, 300);
    trainsimulation s;
    const trainfield g = tekenregen(field, s.rows, s.columns);
    EXPECT_EQ(g.m, field.Canvas().TextWidth("ww"));
    EXPECT_EQ(g.w, 400 - 2 * g.m);
    EXPECT_EQ(field.Canvas().Pixel(1, 1), RainBorderColour);
    EXPECT_EQ(field.Canvas().Pixel(g.m, g.m + 5), canvas::clRed) << "the first grid line";
    EXPECT_EQ(field.Canvas().Pixel(g.m + 3, g.m + 3), canvas::clWhite);
    tekenstap(field, g, s, {}, shown.Canvas());
    EXPECT_EQ(shown.Canvas().Pixel(g.m + 3, g.m + 3), canvas::clWhite) << "no repetition: the empty field";
    // A single drop leaves every other cell dry, so the colours checked below are certain.
    s.drops = 1;
    s.Start(4);
    s.Repetition();
    tekenstap(field, g, s, {true, true, true}, shown.Canvas());
    const traindrop d = s.points[0];
    // The drop's position is scaled and rounded here to find its centre. The square around it runs
    // from x - 3 to x + 2.
    const int x = int(rtl::Round(d.x * g.xscale + g.xoffset)), y = int(rtl::Round(d.y * g.yscale + g.yoffset));
    EXPECT_EQ(shown.Canvas().Pixel(x, y), canvas::clBlue);
    EXPECT_EQ(shown.Canvas().Pixel(x - 3, y - 3), canvas::clBlue) << "a 6-pixel square";
    EXPECT_NE(shown.Canvas().Pixel(x + 3, y + 3), canvas::clBlue) << "right and bottom edges exclusive";
    // The drop's own cell is aqua, a dry one yellow.
    const int row = RainCell(d.y, s.rows), col = RainCell(d.x, s.columns);
    // Any other column in the drop's row is dry, so the first one will do unless the drop fell
    // there.
    const int dry = col == 0 ? 1 : 0;
    // The 2 pixels added keep the test point off the grid line at the cell's edge.
    EXPECT_EQ(shown.Canvas().Pixel(dry * g.w / s.columns + g.m + 2, row * g.h / s.rows + g.m + 2), canvas::clYellow);
    EXPECT_EQ(RainDropSize(25, 10), 4);
    // Going from 19 to 20 in the second number alone makes the drops smaller, while 25 in the
    // first is enough even with 10 in the second.
    EXPECT_EQ(RainDropSize(20, 19), 6);
    EXPECT_EQ(RainDropSize(20, 20), 4);
}

}  // namespace
}  // namespace stats
