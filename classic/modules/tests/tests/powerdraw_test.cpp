// The Classic power window's pictures: the bar pair of every value side by side in halves of its
// slot above the bottom row, the alternative bars green throughout, and the plain axis name.
#include "classic/modules/tests/powerdraw.h"

#include <gtest/gtest.h>

#include "platform/rtl/rtl.h"
#include "stats/draw/drawing.h"
#include "testsupport/guiapp.h"

namespace classic {
namespace {

using canvas::TColor;

int Count(const canvas::tbitmap& b, TColor colour, int x1, int x2, int y1, int y2) {
    int n = 0;
    for (int y = std::max(0, y1); y < std::min(b.Height(), y2); ++y)
        for (int x = std::max(0, x1); x < std::min(b.Width(), x2); ++x)
            if (canvas::FromQColor(b.Image().pixelColor(x, y)) == colour) ++n;
    return n;
}

TEST(ClassicPowerPictures, BarsSideBySideAboveTheBottomRow) {
    stats::tpowertest t;
    t.n = 20;
    t.p1 = 0.9L;
    t.maakallegrenzen();
    canvas::tbitmap up(900, 300), low(900, 300);
    const stats::tpowerpictures p = tpowerdrawing().Draw(t, up, low, false);
    ASSERT_TRUE(p.drawn);
    const stats::tbarpicture& u = p.upper;
    EXPECT_EQ(Count(up, canvas::clLime, 0, 900, 0, 300), 0);
    EXPECT_EQ(Count(up, canvas::clGreen, 0, 900, u.axis - 1, u.axis), 0) << "the row above the axis stays free";
    int x0 = u.left;
    for (int32_t k = t.range.lo; k <= t.range.hi; ++k) {
        SCOPED_TRACE(k);
        const int x1 = u.PixelOf(k + 0.5L), mid = (x0 + x1) / 2;
        const TColor null = t.Critical(k) ? canvas::clRed : canvas::clBlue;
        const TColor other = t.Critical(k) ? canvas::clBlue : canvas::clRed;
        EXPECT_EQ(Count(up, other, x0, x1, u.top, u.axis), 0);
        EXPECT_EQ(Count(up, canvas::clGreen, x0, mid, u.top, u.axis), 0) << "the alternative bar keeps to the right";
        EXPECT_EQ(Count(up, null, mid, x1, u.top, u.axis), 0) << "the null bar keeps to the left";
        // A bar whose top falls on the free row above the axis has no rows left.
        const bool nullbar = rtl::Round(stats::PowerPoint(t.n, k, t.p0) * u.ys + u.yo) < u.axis - 1;
        EXPECT_EQ(Count(up, null, x0, mid, u.top, u.axis - 1) > 0, nullbar);
        x0 = x1;
    }
    // P(X = 20) under 0.5 is below a pixel, under 0.9 it is not: only the green bar shows.
    const int last = u.PixelOf(20);
    EXPECT_EQ(Count(up, canvas::clRed, last - 20, last + 20, u.top, u.axis), 0);
    EXPECT_GT(Count(up, canvas::clGreen, last - 20, last + 20, u.top, u.axis), 0);

    // The axis name below the right end of the power curve's axis, where Tabulon's Symbol letter
    // would stand half a line higher.
    canvas::tcanvas& c = low.Canvas();
    c.Font = stats::ChartFont();
    const int th = c.TextHeight("h");
    const stats::tbarpicture& lo = p.lower;
    int inked = 0;
    for (int y = lo.axis + th; y < lo.axis + 3 * th; ++y)
        for (int x = lo.right - c.TextWidth("p1"); x < lo.right + 2; ++x)
            if (low.Image().pixelColor(x, y).lightness() < 160) ++inked;
    EXPECT_GT(inked, 5);
}

}  // namespace
}  // namespace classic
