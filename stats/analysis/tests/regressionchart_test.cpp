// The scatter-plot drawing checked on the drawn images: bands, curves, residual plot, panels per
// group, the search line's sum of squares and the point labels.
#include <gtest/gtest.h>

#include <cmath>

#include "stats/analysis/regressionchart.h"
#include "stats/analysis/tests/numericset.h"
#include "stats/data/grouping.h"
#include "stats/math/division.h"
#include "testsupport/guiapp.h"

namespace {

using namespace analysistest;
using namespace canvas;

int CountColour(const QImage& image, TColor colour, int fromx = 0)
{
    const QRgb want = qRgb(int(colour & 255), int((colour >> 8) & 255), int((colour >> 16) & 255));
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = fromx; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (want & 0xFFFFFF)) ++n;
    return n;
}

int LeftmostColumn(const QImage& image, TColor colour)
{
    const QRgb want = qRgb(int(colour & 255), int((colour >> 8) & 255), int((colour >> 16) & 255)) & 0xFFFFFF;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if ((image.pixel(x, y) & 0xFFFFFF) == want) return x;
    return -1;
}

class ScatterChart : public ::testing::Test {
protected:
    void Make(const std::vector<double>& xs, const std::vector<double>& ys)
    {
        ds = NumericSet({{"x", xs}, {"y", ys}});
        Fit();
    }
    void Fit()
    {
        fits.Rebuild(*ds);
        tvariabele& x = (*ds->variables)[0];
        tvariabele& y = (*ds->variables)[1];
        UpdateVariableSummary(*ds, x);
        UpdateVariableSummary(*ds, y);
        fits.calculate(*ds, x, y);
        fits.ComputeFits();
        chart.dataset = ds.get();
        chart.x = &x;
        chart.y = &y;
        chart.fits = &fits;
        chart.xlow = VariableMinimum(x);
        chart.xhigh = VariableMaximum(x);
        chart.ylow = VariableMinimum(y);
        chart.yhigh = VariableMaximum(y);
    }
    QImage Draw()
    {
        EXPECT_TRUE(chart.tekenregressie(400, 300, clWhite));
        return chart.chart.Image().copy();
    }
    std::unique_ptr<tsetup> ds;
    tregressionset fits;
    tregressionchart chart;
};

const std::vector<double> Xs{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
const std::vector<double> Ys{2.1, 3.9, 6.2, 7.8, 10.3, 11.7, 14.2, 16.1, 17.8, 20.4};

TEST_F(ScatterChart, BandsAndCurveAndAnInvalidProbability)
{
    Make(Xs, Ys);
    chart.bands = false;
    const QImage plain = Draw();
    EXPECT_GT(CountColour(plain, clPurple), 100);
    EXPECT_EQ(CountColour(plain, clRed), 0);
    chart.bands = true;
    const QImage banded = Draw();
    EXPECT_GT(CountColour(banded, clRed), 200);
    EXPECT_GT(CountColour(banded, clLime), 200);
    for (int model : {ModelQuadratic, ModelExponential, ModelPower}) {
        chart.model = model;
        EXPECT_GT(CountColour(Draw(), clRed), 200) << model;
    }
    // A probability that is no number: the linear model draws neither line nor bands, and no
    // message comes from the paint.
    chart.model = ModelLinear;
    chart.bandprobability = "0,9x";
    const QImage invalid = Draw();
    chart.bandprobability = "0.95";
    chart.curve = false;
    chart.bands = false;
    EXPECT_EQ(invalid, Draw());
    // Outside (0, 1): the line but no bands.
    chart.curve = true;
    chart.bands = true;
    chart.bandprobability = "1.5";
    EXPECT_EQ(CountColour(Draw(), clRed), 0);
}

TEST_F(ScatterChart, ThePowerCurveStartsAtTheFirstPositiveX)
{
    Make({-2, -1, 1, 2, 3, 4, 5}, {1, 1.5, 5, 14, 26, 40, 56});
    chart.model = ModelPower;
    chart.bands = true;
    const QImage image = Draw();
    ASSERT_TRUE(fits.total.poweravailable);
    const t_as& h = chart.axes.horizontalaxis;
    const int zero = int(h.x1 + (0 - h.minimum) * extended(h.x2 - h.x1) / (h.maximum - h.minimum));
    const int left = LeftmostColumn(image, clRed);
    ASSERT_GE(left, 0);
    EXPECT_GT(left, zero);
    EXPECT_LT(left, zero + (h.x2 - h.x1) / 50);
}

TEST_F(ScatterChart, ABandFarBeyondThePixelRangeIsClippedNotAFailure)
{
    // A segment whose far end lies beyond the 32-bit range is cut to the plot in real
    // coordinates: slope -1 from (10, 200) crosses the top row 10 at x = 200.
    tbitmap b(400, 300);
    b.Canvas().Brush.Color = clWhite;
    b.Canvas().FillRect(Rect(0, 0, 400, 300));
    DrawRealSegment(b.Canvas(), 10, 200, 1e12L, 200 - 1e12L + 10, 10, 290);
    EXPECT_EQ(b.Canvas().Pixel(100, 110), clBlack);
    EXPECT_EQ(b.Canvas().Pixel(199, 11), clBlack);  // the end point itself is not drawn
    EXPECT_EQ(b.Canvas().Pixel(250, 8), clWhite);
    // Three pairs far off an exponential: df 1 and a spread of ln y over 6 put the upper bounds
    // e^100 times above the fit; the chart still draws, with the lower bounds in the plot.
    Make({1, 2, 3}, {1, std::exp(10.0), std::exp(1.0)});
    chart.model = ModelExponential;
    chart.bands = true;
    ASSERT_TRUE(fits.total.exponentialavailable);
    const QImage image = Draw();
    EXPECT_GT(CountColour(image, clLime), 100);
}

TEST_F(ScatterChart, ResidualPlotRanges)
{
    // All residuals zero: the range -1.1 .. 1.1, and the diamonds on the zero line.
    Make({1, 2, 3, 4, 5}, {3, 5, 7, 9, 11});
    chart.residualplot = true;
    chart.maakresidu_uitvoer();
    EXPECT_EQ(double(chart.residuallow), double(-1.1L));
    EXPECT_EQ(double(chart.residualhigh), double(1.1L));
    const QImage image = Draw();
    const tpersoon& c = (*ds->cases)[2];
    EXPECT_EQ(c.dotheight(), (chart.axes.verticalaxis.y1 + chart.axes.verticalaxis.y2) / 2);
    EXPECT_EQ(CountColour(image, clPurple) > 20, true);
    // A fit with residuals: 1.1 times the largest.
    Make(Xs, Ys);
    chart.maakresidu_uitvoer();
    extended largest = 0;
    for (int i = 0; i < ds->cases->Count(); ++i) largest = std::max(largest, std::fabs((*ds->cases)[i].extra2()));
    EXPECT_NEAR(double(chart.residualhigh), double(1.1L * largest), 1e-12);
}

TEST_F(ScatterChart, PanelsPerGroupFirstClassMajorInTheGroupColour)
{
    std::vector<double> xs, ys, a, b;
    for (int i = 0; i < 24; ++i) {
        xs.push_back(i % 7);
        ys.push_back((i * 5) % 11);
        a.push_back(i % 2);
        b.push_back((i / 2) % 3);
    }
    ds = NumericSet({{"x", xs}, {"y", ys}, {"a", a}, {"b", b}});
    ApplyDivision(*ds, UnitClasses(*ds, (*ds->variables)[2], 2), UnitClasses(*ds, (*ds->variables)[3], 3));
    Fit();
    ASSERT_EQ(fits.groups.size(), 6u);
    EXPECT_EQ(fits.groupnames[1], ds->firstgrouping->titles[0] + "  " + ds->secondgrouping->titles[1]);
    chart.pergroup = true;
    chart.curve = false;
    const QImage image = Draw();
    ASSERT_EQ(chart.axes.columns, 3);
    for (int i = 0; i < ds->cases->Count(); ++i) {
        const tpersoon& c = (*ds->cases)[i];
        const int group = int(a[size_t(i)]) * 3 + int(b[size_t(i)]);
        const int column = group % 3, row = group / 3;
        const int left = chart.axes.leftmargin + chart.axes.panelpadx + column * chart.axes.cellwidth;
        const int bottom = (row + 1) * chart.axes.cellheight + chart.axes.topmargin;
        EXPECT_GE(c.dotoffset(), left) << i;
        EXPECT_LE(c.dotoffset(), left + chart.axes.chartwidth) << i;
        EXPECT_LE(c.dotheight(), bottom) << i;
        EXPECT_GE(c.dotheight(), bottom - chart.axes.chartheight) << i;
        const QRgb p = image.pixel(c.dotoffset(), c.dotheight());
        const TColor colour = GroupColour(group);
        EXPECT_EQ(p & 0xFFFFFF, qRgb(int(colour & 255), int((colour >> 8) & 255), int((colour >> 16) & 255)) & 0xFFFFFF)
            << i;
    }
}

TEST_F(ScatterChart, TheSearchLineAtTheBestLineHasTheResidualSum)
{
    Make(Xs, Ys);
    chart.searchtab = true;
    // The start comes from the process generator: a fixed seed gives a fixed start.
    rtl::SetRandSeed(43);
    chart.preparelijn(400, 300);
    const int start = chart.sloperef * 1000 + chart.levelref;
    rtl::SetRandSeed(43);
    chart.preparelijn(400, 300);
    EXPECT_EQ(chart.sloperef * 1000 + chart.levelref, start);
    EXPECT_GE(chart.sloperef, 20);
    EXPECT_LT(chart.sloperef, 80);
    chart.bepaalzoeklijn(chart.sloperef, chart.levelref);
    EXPECT_NEAR(double(chart.slope), double(fits.total.b), 1e-12);
    EXPECT_NEAR(double(chart.constant), double(fits.total.a), 1e-12);
    Draw();
    EXPECT_NEAR(double(chart.sumofsquares), double(fits.total.SSres), 1e-9);
    EXPECT_EQ(chart.sumtext, rtl::Format("%f", {fits.total.SSres}));
    EXPECT_EQ(chart.equationtext, "y = " + geefregressiestring(fits.total.a, fits.total.b, "x"));
    // Away from the best line the sum grows.
    chart.bepaalzoeklijn(chart.sloperef + 5, chart.levelref - 3);
    Draw();
    EXPECT_GT(double(chart.sumofsquares), double(fits.total.SSres));
}

TEST_F(ScatterChart, AClickLabelsTheNearestPointAndAFarClickWipesTheLabels)
{
    Make(Xs, Ys);
    Draw();
    const tpersoon& c = (*ds->cases)[4];
    EXPECT_EQ(chart.PointLabel(c.dotoffset() + 3, c.dotheight() - 2), 4);
    EXPECT_EQ(chart.labels.Canvas().Pixel(c.dotoffset() + 8, c.dotheight() + 2), clYellow);
    EXPECT_NE(chart.labels.Image(), chart.chart.Image());
    EXPECT_EQ(chart.PointLabel(1, 1), -1);
    EXPECT_EQ(chart.labels.Image(), chart.chart.Image());
}

}  // namespace

namespace {

// The point farthest right (and lowest) is labelled in a box inside the chart: left of the point
// where the right edge would cut it.
TEST_F(ScatterChart, ALabelNearTheEdgeStaysWholeInTheChart)
{
    Make(Xs, Ys);
    Draw();
    const tpersoon& c = (*ds->cases)[9];
    ASSERT_EQ(chart.PointLabel(c.dotoffset(), c.dotheight()), 9);
    const QImage& image = chart.labels.Image();
    const int yellow = CountColour(image, clYellow) - CountColour(chart.chart.Image(), clYellow);
    EXPECT_GT(yellow, 200);
    EXPECT_LT(LeftmostColumn(image, clYellow), c.dotoffset());
    // The box's right border lies inside the picture: a black column right of the yellow.
    int right = -1;
    for (int x = image.width() - 1; x >= 0 && right < 0; --x)
        for (int y = 0; y < image.height(); ++y)
            if ((image.pixel(x, y) & 0xFFFFFF) == 0xFFFF00) {
                right = x;
                break;
            }
    EXPECT_LT(right, image.width() - 1);
}

// The squares of the search tab are squares on the screen, as tall as the residual, also when a
// unit across is many pixels wider than a unit up.
TEST_F(ScatterChart, TheSquaresOfTheSearchLineAreSquares)
{
    // x spans a hundredth of what y spans: a residual measured in units across would be a bar
    // thousands of pixels wide.
    Make({1, 1.01, 1.02, 1.03, 1.04}, {0, 12, 19, 31, 45});
    chart.searchtab = true;
    chart.squares = true;
    chart.preparelijn(400, 300);
    chart.bepaalzoeklijn(chart.sloperef, chart.levelref);
    const QImage image = Draw();
    ASSERT_GT(CountColour(image, clAqua), 0);
    const QRgb aqua = qRgb(0, 255, 255) & 0xFFFFFF;
    int longest = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0, run = 0; x < image.width(); ++x) {
            run = (image.pixel(x, y) & 0xFFFFFF) == aqua ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    EXPECT_LT(longest, 60);
}

}  // namespace
