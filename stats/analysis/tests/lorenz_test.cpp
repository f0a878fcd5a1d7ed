// The Lorenz curve: its points as cumulative shares, the panels per group, and the drawing.
#include "stats/analysis/lorenz.h"

#include <gtest/gtest.h>

#include "stats/analysis/tests/numericset.h"
#include "stats/data/grouping.h"
#include "stats/math/division.h"
#include "testsupport/guiapp.h"

namespace stats {
namespace {

using analysistest::NumericSet;

TEST(Lorenz, PointsAreCumulativeShares)
{
    struct tcase {
        std::vector<extended> values;
        std::vector<std::pair<double, double>> points;
    };
    const tcase cases[] = {
        {{1, 2, 3, 4}, {{0, 0}, {0.25, 0.1}, {0.5, 0.3}, {0.75, 0.6}, {1, 1}}},
        {{5, 5, 5, 5}, {{0, 0}, {0.25, 0.25}, {0.5, 0.5}, {0.75, 0.75}, {1, 1}}},
        {{0, 0, 0, 8}, {{0, 0}, {0.25, 0}, {0.5, 0}, {0.75, 0}, {1, 1}}},
        {{0, 0}, {}},
        {{}, {}},
    };
    for (const tcase& c : cases) {
        const auto points = LorenzPoints(c.values);
        ASSERT_EQ(points.size(), c.points.size());
        for (size_t i = 0; i < points.size(); ++i) {
            EXPECT_NEAR(double(points[i].first), c.points[i].first, 1e-15);
            EXPECT_NEAR(double(points[i].second), c.points[i].second, 1e-15);
        }
    }
}

bool Black(const canvas::tbitmap& b, int x, int y) { return (b.Image().pixel(x, y) & 0xFFFFFF) == 0; }

// Is there a black pixel within one of (x, y)?
bool NearBlack(const canvas::tbitmap& b, int x, int y)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (Black(b, x + dx, y + dy)) return true;
    return false;
}

TEST(Lorenz, EqualValuesDrawTheDiagonalAndOneHolderRunsAlongTheBottom)
{
    auto equal = NumericSet({{"x", {3, 3, 3, 3, 3}}});
    canvas::tbitmap b(500, 400);
    t_assen axes;
    DrawLorenz(b, axes, CollectLorenz(*equal, (*equal->variables)[0]), "");
    canvas::TRect a = axes.ChartArea();
    const int w = a.Right - a.Left, h = a.Bottom - a.Top;
    for (double f : {0.2, 0.5, 0.8}) EXPECT_TRUE(NearBlack(b, a.Left + int(f * w), a.Bottom - int(f * h))) << f;
    EXPECT_FALSE(NearBlack(b, a.Left + w * 3 / 4, a.Bottom - h / 4));

    // One case holds the whole total: flat to (n - 1) / n, then straight up to the corner.
    auto one = NumericSet({{"x", {0, 0, 0, 12}}});
    DrawLorenz(b, axes, CollectLorenz(*one, (*one->variables)[0]), "Income");
    a = axes.ChartArea();
    const int w2 = a.Right - a.Left, h2 = a.Bottom - a.Top;
    EXPECT_FALSE(NearBlack(b, a.Left + w2 / 2, a.Bottom - h2 / 2));       // no diagonal
    EXPECT_TRUE(NearBlack(b, a.Left + w2 * 7 / 8, a.Bottom - h2 / 2));    // the last line's middle
    EXPECT_FALSE(NearBlack(b, a.Left + w2 * 3 / 8, a.Bottom - h2 / 8));
}

// Sixteen cases of x with a group variable g of four classes.
std::unique_ptr<tsetup> FourGroups(const std::vector<double>& x)
{
    std::vector<double> g;
    for (size_t i = 0; i < x.size(); ++i) g.push_back(double(i % 4));
    auto ds = NumericSet({{"x", x}, {"g", g}});
    tvariabele& v = (*ds->variables)[1];
    UpdateVariableSummary(*ds, v);
    auto grouping = tindeling::CreateCopy(*v.grouping);
    grouping->variable = &v;
    grouping->division = 0;
    grouping->fixed.count = 4;
    grouping->fixed.start = 0;
    grouping->fixed.width = 1;
    PrepareGrouping(*grouping);
    ApplyDivision(*ds, std::move(grouping), nullptr);
    return ds;
}

TEST(Lorenz, FourGroupsGiveTwoByTwoPanelsAndAZeroPanelKeepsItsFrame)
{
    // Group 0 holds only zeros: its panel has no curve, the others have theirs.
    auto ds = FourGroups({0, 1, 2, 3, 0, 5, 6, 7, 0, 9, 10, 11, 0, 13, 14, 15});
    const tlorenzdata data = CollectLorenz(*ds, (*ds->variables)[0]);
    ASSERT_TRUE(data.divided);
    ASSERT_EQ(data.panels.size(), 4u);
    EXPECT_EQ(data.panels[1].values, (std::vector<extended>{1, 5, 9, 13}));
    EXPECT_EQ(data.panels[0].sum, 0);
    canvas::tbitmap b(800, 600);
    t_assen axes;
    DrawLorenz(b, axes, data, "");
    EXPECT_EQ(axes.columns, 2);
    EXPECT_EQ(axes.panelcount, 4);
    for (int k = 0; k < 4; ++k) {
        // Panel k's chart area, as the panel grid places it.
        const int left = axes.leftmargin + axes.panelpadx + (k % 2) * axes.cellwidth;
        const int bottom = (k / 2 + 1) * axes.cellheight + axes.topmargin;
        const canvas::TRect a = canvas::Rect(left, bottom - axes.chartheight, left + axes.chartwidth, bottom);
        EXPECT_TRUE(Black(b, a.Left, a.Top + 3)) << k;  // the frame
        const int w = a.Right - a.Left, h = a.Bottom - a.Top;
        // Where the curve meets three quarters of the cases: below the diagonal, above the bottom.
        bool curve = false;
        for (int y = a.Top + 2; y < a.Bottom - 2; ++y) curve = curve || Black(b, a.Left + w * 3 / 4, y);
        EXPECT_EQ(curve, k != 0) << k << " " << h;
    }
    for (int k = 0; k < 4; ++k) EXPECT_FALSE(data.panels[size_t(k)].name.empty());
}

}  // namespace
}  // namespace stats
