// The normal probability plot (plotting positions k / (m + 1), the median at Z = 0, the fitted
// line) and the series view (the page of cases, sticks from the mean line, a gap for a missing
// value), checked on the drawn images.
#include "stats/charts/normalplot.h"

#include <gtest/gtest.h>

#include "stats/app/settings.h"
#include "stats/charts/tests/chartdata.h"
#include "stats/draw/drawing.h"
#include "stats/numerics/gammanormal.h"
#include "testsupport/guiapp.h"

namespace stats {
namespace {

using namespace canvas;
using namespace chartdata;

int XAt(const t_as& a, extended v) { return int(rtl::Round(a.x1 + (v - a.minimum) / (a.maximum - a.minimum) * (a.x2 - a.x1))); }
int YAt(const t_as& a, extended v) { return int(rtl::Round(a.y2 - (v - a.minimum) / (a.maximum - a.minimum) * (a.y2 - a.y1))); }

TEST(NormalPlot, NineValuesSitAtTheirPlottingPositions)
{
    tnormalplotdata d;
    d.variablename = "x";
    d.decimals = 0;
    d.valuecount = 9;
    d.lower = 0;
    d.upper = 10;
    d.mean = 5;
    d.sd = 2;
    for (int k = 1; k <= 9; ++k) d.values.push_back(k);
    for (const bool line : {false, true}) {
        tbitmap b(500, 400);
        b.Canvas().Font = ChartFont();
        t_assen axes;
        DrawNormalPlot(axes, b.Canvas(), 500, 400, d, line);
        const t_as& z = axes.horizontalaxis;
        const t_as& v = axes.verticalaxis;
        EXPECT_LE(z.minimum, NormalQuantileRough(0.1L));
        EXPECT_GE(z.maximum, NormalQuantileRough(0.9L));
        // The k-th value at z(k / 10): the median at Z = 0, the extremes at z(0.1) and z(0.9).
        for (int k = 1; k <= 9; ++k) {
            const int px = XAt(z, NormalQuantileRough(k / 10.0L)), py = YAt(v, k);
            EXPECT_EQ(b.Canvas().Pixel(px, py), clBlack) << k;
            EXPECT_EQ(b.Canvas().Pixel(px + 1, py + 1), clBlack) << k;
        }
        EXPECT_EQ(XAt(z, NormalQuantileRough(0.5L)), XAt(z, 0));
        // The fitted line through (0, mean), outside the squares.
        bool near = false;
        for (int dy = -1; dy <= 1; ++dy) near |= b.Canvas().Pixel(XAt(z, 0.25L), YAt(v, 5.5L) + dy) == clBlack;
        EXPECT_EQ(near, line);
    }
    EXPECT_EQ(NormalPlotCaption("x"), "Normal probability plot for variable  x");
}

TEST(SeriesView, APageOfCasesWithAGapForAMissingValue)
{
    auto ds = DataSet();
    for (int i = 0; i < 60; ++i) AddCase(*ds, i == 3 ? MissingReal : 10 + (i % 7));
    tvariabele& x = Var(*ds, X);
    UpdateVariableSummary(*ds, x);
    EXPECT_EQ(SeriesPageSize(400), 40);
    for (const int first : {0, 10}) {
        tbitmap b(400, 300);
        b.Canvas().Font = ChartFont();
        t_assen axes;
        DrawSeriesView(axes, b, *ds, x, 13, first);
        const t_as& h = axes.horizontalaxis;
        const t_as& v = axes.verticalaxis;
        const extended sx = extended(h.x2 - h.x1) / 40, ox = h.x1 - first * sx;
        auto circle = [&](int i) {
            extended value = 0;
            CaseNumber(x, (*ds->cases)[i], value);
            const int cx = int(rtl::Round(i * sx + ox)), cy = YAt(v, value);
            return b.Canvas().Pixel(cx, cy - 5) == clBlack || b.Canvas().Pixel(cx, cy - 4) == clBlack;
        };
        for (int i = first; i < first + 6; ++i)
            if (i != 3) {
                EXPECT_TRUE(circle(i)) << first << " " << i;
            }
        if (first == 0) {
            // Case 3 has no value: no stick between its neighbours' circles.
            const int cx = int(rtl::Round(3 * sx + ox));
            EXPECT_EQ(b.Canvas().Pixel(cx, YAt(v, 10.5L)), clWhite);
            EXPECT_EQ(b.Canvas().Pixel(cx, YAt(v, 13.5L)), clWhite);
        }
    }
}

}  // namespace
}  // namespace stats
