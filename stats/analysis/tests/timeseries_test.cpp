// The time-series analysis: reading, the time check, the moving averages and both seasonal
// patterns, and the chart, table and output built from them.
#include "stats/analysis/timeseries.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "stats/analysis/tests/numericset.h"
#include "testsupport/guiapp.h"

namespace stats {
namespace {

using analysistest::NumericSet;
using analysistest::Var;

// A series of the given times and values, read and checked.
struct tseries {
    tseries(const std::vector<double>& t, const std::vector<double>& y)
    {
        ds = NumericSet({{"t", t}, {"y", y}});
        s.lees(*ds, *Var(*ds, "t"), *Var(*ds, "y"));
        spaced = s.tijdencontroleren();
    }
    std::unique_ptr<tsetup> ds;
    ttimeseries s;
    bool spaced = false;
};

std::vector<double> Range(int from, int to)
{
    std::vector<double> v;
    for (int i = from; i <= to; ++i) v.push_back(i);
    return v;
}

// Twelve quarters: a trend of 2 a year on a pattern of -14.25, -4.75, 4.75, 14.25 about it.
const std::vector<double> Quarterly = {10, 20, 30, 40, 12, 22, 32, 42, 14, 24, 34, 44};

TEST(TimeSeries, ReadsSelectedCasesWithBothValuesInTimeOrder)
{
    tseries f({3, 1, NAN, 2, 5}, {30, 10, 99, NAN, 50});
    (*f.ds->cases)[4].setselected(false);
    f.s.lees(*f.ds, *Var(*f.ds, "t"), *Var(*f.ds, "y"));
    ASSERT_EQ(f.s.Count(), 2);
    EXPECT_EQ(f.s.points[0].t, 1);
    EXPECT_EQ(f.s.points[1].y, 30);
    EXPECT_EQ(f.s.smallesty, 10);
    EXPECT_EQ(f.s.largesty, 30);
}

TEST(TimeSeries, TimeCheckFindsUnequalSpacingAndEqualObservations)
{
    struct tcase {
        std::vector<double> times;
        bool spaced;
        bool equal;
    };
    const tcase cases[] = {
        {{1, 2, 3, 4}, true, false},
        {{1, 2, 3, 5}, false, false},
        {{1, 2, 2, 3}, false, true},
        {{1, 1, 2, 3}, false, true},  // the first pair counts too
        {{4, 6}, true, false},
        {{4, 4}, false, true},
        {{7}, true, false},
    };
    for (const tcase& c : cases) {
        tseries f(c.times, std::vector<double>(c.times.size(), 1));
        EXPECT_EQ(f.spaced, c.spaced) << c.times.size() << " " << c.times.back();
        EXPECT_EQ(f.s.equalobservations, c.equal) << c.times.size() << " " << c.times.back();
    }
}

TEST(TimeSeries, QuarterlyCentredAveragesWeighTheEndsHalf)
{
    tseries f(Range(1, 12), Quarterly);
    f.s.calculate(4);
    EXPECT_FALSE(f.s.notenoughdata);
    // Worked by hand: c2 = 10/8 + (20 + 30 + 40)/4 + 12/8 = 25.25, then 0.5 more each quarter.
    for (int i = 0; i < 12; ++i) {
        if (i < 2 || i > 9) {
            EXPECT_EQ(f.s.centred[size_t(i)], MissingReal) << i;
        } else {
            EXPECT_NEAR(double(f.s.centred[size_t(i)]), 25.25 + 0.5 * (i - 2), 1e-12) << i;
        }
    }
    EXPECT_EQ(f.s.counts, (std::vector<int32_t>{2, 2, 2, 2}));
    const double additive[] = {-14.25, -4.75, 4.75, 14.25};
    extended sum = 0;
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(double(f.s.additive[size_t(k)]), additive[k], 1e-12) << k;
        sum += f.s.additive[size_t(k)];
    }
    EXPECT_NEAR(double(sum), 0, 1e-12);
    // The ratios y / c of each season, averaged, then scaled to average 1.
    const double raw[] = {(12 / 26.25 + 14 / 28.25) / 2, (22 / 26.75 + 24 / 28.75) / 2,
                          (30 / 25.25 + 32 / 27.25) / 2, (40 / 25.75 + 42 / 27.75) / 2};
    const double total = raw[0] + raw[1] + raw[2] + raw[3];
    extended mean = 0;
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(double(f.s.multiplicative[size_t(k)]), raw[k] * 4 / total, 1e-12) << k;
        mean += f.s.multiplicative[size_t(k)] / 4;
    }
    EXPECT_NEAR(double(mean), 1, 1e-12);
    // The trailing average starts at position 3.
    extended m = 0;
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(f.s.MovingAverage(i, m)) << i;
    ASSERT_TRUE(f.s.MovingAverage(3, m));
    EXPECT_NEAR(double(m), 25, 1e-12);
    ASSERT_TRUE(f.s.MovingAverage(4, m));
    EXPECT_NEAR(double(m), 25.5, 1e-12);
    ASSERT_TRUE(f.s.MovingAverage(11, m));
    EXPECT_NEAR(double(m), 29, 1e-12);
}

TEST(TimeSeries, OddPeriodTakesThePlainCentredAverage)
{
    tseries f(Range(1, 7), {3, 6, 9, 5, 8, 11, 7});
    f.s.calculate(3);
    EXPECT_EQ(f.s.centred[0], MissingReal);
    EXPECT_NEAR(double(f.s.centred[1]), 6, 1e-12);
    EXPECT_NEAR(double(f.s.centred[2]), 20.0 / 3, 1e-12);
    EXPECT_NEAR(double(f.s.centred[5]), 26.0 / 3, 1e-12);
    EXPECT_EQ(f.s.centred[6], MissingReal);
}

TEST(TimeSeries, PeriodOneGivesZeroPatternUnitIndexAndTheSeriesItself)
{
    tseries f(Range(1, 5), {4, -2, 7, 3, 9});
    f.s.calculate(1);
    EXPECT_FALSE(f.s.notenoughdata);
    EXPECT_NEAR(double(f.s.additive[0]), 0, 1e-15);
    EXPECT_NEAR(double(f.s.multiplicative[0]), 1, 1e-15);
    for (int i = 0; i < 5; ++i) {
        extended m = 0;
        ASSERT_TRUE(f.s.MovingAverage(i, m));
        EXPECT_EQ(m, f.s.points[size_t(i)].y);
    }
}

TEST(TimeSeries, TooFewPointsPerSeasonIsNotEnoughData)
{
    struct tcase {
        int n;
        int period;
        bool enough;
    };
    // N = P + 1 leaves seasons without a centred value; N <= P is refused before anything else.
    const tcase cases[] = {{5, 4, false}, {4, 4, false}, {3, 10000, false}, {1, 1, false}, {8, 4, true}, {10, 5, true}};
    for (const tcase& c : cases) {
        tseries f(Range(1, c.n), std::vector<double>(size_t(c.n), 5));
        f.s.calculate(c.period);
        EXPECT_EQ(!f.s.notenoughdata, c.enough) << c.n << " " << c.period;
    }
    // The period is held to its bounds.
    tseries f(Range(1, 3), {1, 2, 3});
    f.s.calculate(0);
    EXPECT_EQ(f.s.period, 1);
    f.s.calculate(1 << 30);
    EXPECT_EQ(f.s.period, MaximumPeriod);
}

TEST(TimeSeries, ZeroCentredAverageStaysOutOfItsSeasonsIndex)
{
    // P = 2: c1 = 1, c2 = 0, c3 = 1, c4 = 3. Season 0 keeps only 5 / 3, season 1 has 2 and 0;
    // scaled to average 1 that is 1.25 and 0.75.
    tseries f(Range(1, 6), {1, 2, -1, 0, 5, 2});
    f.s.calculate(2);
    ASSERT_FALSE(f.s.notenoughdata);
    EXPECT_NEAR(double(f.s.centred[2]), 0, 1e-15);
    EXPECT_NEAR(double(f.s.multiplicative[0]), 1.25, 1e-12);
    EXPECT_NEAR(double(f.s.multiplicative[1]), 0.75, 1e-12);
    // A season whose only centred value is 0 has no index at all.
    tseries g(Range(1, 4), {1, 2, -1, 0});
    g.s.calculate(2);
    EXPECT_TRUE(g.s.notenoughdata);
}

// ---------------------------------------------------------------- chart, table and output

const ttimeserieslabels Labels = {"year", "sales", 0, 2};

// The pixels of a colour: inside the chart area, and below it (the legend).
struct tcolourcount {
    int inside = 0;
    int below = 0;
    int leftmost = 1 << 30;
};
tcolourcount CountColour(const canvas::tbitmap& b, const ttimeseriesaxes& axes, canvas::TColor colour)
{
    tcolourcount n;
    const QImage& image = b.Image();
    const QRgb want = qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) != (want & 0xFFFFFF)) continue;
            if (y <= axes.horizontal.y1) {
                ++n.inside;
                n.leftmost = std::min(n.leftmost, x);
            } else {
                ++n.below;
            }
        }
    return n;
}

int TimePixel(const ttimeseriesaxes& axes, extended t)
{
    const t_as& h = axes.horizontal;
    return int(std::lround(double(h.x1 + (t - h.minimum) * (h.x2 - h.x1) / (h.maximum - h.minimum))));
}

TEST(TimeSeriesChart, ModelsAndLegendFollowTheBoxesAndTheDataCheck)
{
    const ttimeseriesoptions all = {true, true, true};
    tseries f(Range(1, 12), Quarterly);
    f.s.calculate(4);
    canvas::tbitmap b(640, 400);
    ttimeseriesaxes axes;
    ASSERT_TRUE(DrawTimeSeries(b, axes, f.s, all, Labels));
    const tcolourcount red = CountColour(b, axes, canvas::clRed);
    EXPECT_GT(red.inside, 0);
    EXPECT_GT(red.below, 0);
    EXPECT_GT(CountColour(b, axes, canvas::clBlue).inside, 0);
    EXPECT_GT(CountColour(b, axes, canvas::clLime).inside, 0);
    // The red line starts at the P-th point.
    EXPECT_GE(red.leftmost, TimePixel(axes, 4) - 2);
    EXPECT_LE(red.leftmost, TimePixel(axes, 4) + 1);

    // Not enough data: the black series alone, and no legend.
    tseries g(Range(1, 5), {3, 5, 4, 6, 5});
    g.s.calculate(4);
    ASSERT_TRUE(g.s.notenoughdata);
    ASSERT_TRUE(DrawTimeSeries(b, axes, g.s, all, Labels));
    for (canvas::TColor c : {canvas::clRed, canvas::clBlue, canvas::clLime}) {
        const tcolourcount n = CountColour(b, axes, c);
        EXPECT_EQ(n.inside + n.below, 0) << c;
    }
    EXPECT_GT(CountColour(b, axes, canvas::clBlack).inside, 0);
}

TEST(TimeSeriesChart, ZeroIndexBreaksTheLimeLineAndEmptiesItsCell)
{
    // P = 2 on 4, 0, 4, 0, ...: every centred average is 2, so the index of season 1 is 0.
    tseries f(Range(1, 8), {4, 0, 4, 0, 4, 0, 4, 0});
    f.s.calculate(2);
    ASSERT_FALSE(f.s.notenoughdata);
    ASSERT_EQ(f.s.multiplicative[1], 0);
    const ttimeseriesoptions options = {false, true, false};
    canvas::tbitmap b(640, 400);
    ttimeseriesaxes axes;
    ASSERT_TRUE(DrawTimeSeries(b, axes, f.s, options, Labels));
    const tcolourcount lime = CountColour(b, axes, canvas::clLime);
    EXPECT_EQ(lime.inside, 0);   // every segment has an end in season 1
    EXPECT_GT(lime.below, 0);    // the legend stays
    // Table: time, value, multiplicative; season 1's cells are empty.
    EXPECT_EQ(TimeSeriesCell(f.s, options, Labels, 2, 0), "Multiplicative");
    EXPECT_EQ(TimeSeriesCell(f.s, options, Labels, 2, 1), "2");
    EXPECT_EQ(TimeSeriesCell(f.s, options, Labels, 2, 2), "");
    EXPECT_EQ(MultiplicativeGridCell(f.s, 1, 2), "0");
}

TEST(TimeSeriesTable, ColumnsFollowTheBoxesAndTheMovingAverageStartsAtRowP)
{
    tseries f(Range(1, 12), Quarterly);
    f.s.calculate(4);
    EXPECT_EQ(TimeSeriesColumns({}), (std::vector<ttimecolumn>{ttimecolumn::Time, ttimecolumn::Value}));
    const ttimeseriesoptions all = {true, true, true};
    EXPECT_EQ(TimeSeriesColumns(all),
              (std::vector<ttimecolumn>{ttimecolumn::Time, ttimecolumn::Value, ttimecolumn::MovingAverage,
                                        ttimecolumn::Additive, ttimecolumn::Multiplicative}));
    EXPECT_EQ(TimeSeriesCell(f.s, all, Labels, 0, 0), "year");
    EXPECT_EQ(TimeSeriesCell(f.s, all, Labels, 2, 0), "Moving\n average");
    EXPECT_EQ(TimeSeriesCell(f.s, all, Labels, 0, 1), "1");
    EXPECT_EQ(TimeSeriesCell(f.s, all, Labels, 1, 1), "10");
    for (int row = 1; row <= 3; ++row) EXPECT_EQ(TimeSeriesCell(f.s, all, Labels, 2, row), "") << row;
    EXPECT_EQ(TimeSeriesCell(f.s, all, Labels, 2, 4), "25");
    EXPECT_EQ(TimeSeriesCell(f.s, all, Labels, 3, 1), "24.25");  // 10 - (-14.25)
    EXPECT_EQ(AdditiveGridCell(f.s, 0, 0), "Period");
    EXPECT_EQ(AdditiveGridCell(f.s, 1, 1), "-14.25");
    EXPECT_EQ(AdditiveGridCell(f.s, 0, 4), "4");
    EXPECT_EQ(AdditiveGridCell(f.s, 1, 5), "");
}

TEST(TimeSeriesOutput, LinesOfBothPages)
{
    tseries f(Range(1, 12), Quarterly);
    f.s.calculate(4);
    // No box: the header has the two names and the rows no value after the vertical value.
    const std::vector<std::string> plain = TimeSeriesOutput2(f.s, {}, Labels);
    ASSERT_EQ(plain.size(), 2u + 1u + 2u + 12u);
    EXPECT_EQ(plain[0], "Time series analysis");
    EXPECT_EQ(plain[3], "year\tsales");
    EXPECT_EQ(plain[4], "\tMean\t");
    EXPECT_EQ(plain[5], "1\t10\t");
    // Every box: the patterns, then the moving average or a tab where it does not exist.
    const std::vector<std::string> all = TimeSeriesOutput2(f.s, {true, true, true}, Labels);
    const std::vector<std::string> head = {"Time series analysis", "", "The additive seasonal model", "season \tsales",
                                           "1\t-14.25", "2\t-4.75", "3\t4.75", "4\t14.25", "",
                                           "The multiplicative seasonal model", ""};
    ASSERT_GT(all.size(), head.size());
    EXPECT_EQ(std::vector<std::string>(all.begin(), all.begin() + long(head.size())), head);
    const size_t header = head.size() + 4 + 1 + 1;
    EXPECT_EQ(all[header], "year\tsales\tMoving average");
    EXPECT_EQ(all[header + 1], "\tMean\t");
    EXPECT_EQ(all[header + 2], "1\t10\t\t");
    EXPECT_EQ(all[header + 5], "4\t40\t25");
    EXPECT_EQ(all.size(), header + 2 + 12);
}

}  // namespace
}  // namespace stats
