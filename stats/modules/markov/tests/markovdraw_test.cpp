// The transition graph and the chart drawn from the model: the automatic layout, the walker dots,
// arrows that appear and vanish with their values, loops, hit tests, and the chart's axes.
#include "stats/modules/markov/markovdraw.h"

#include <gtest/gtest.h>

#include <limits>

#include "stats/numerics/axisscale.h"
#include "testsupport/guiapp.h"

namespace stats::varsmarkov {
namespace {

int NonWhite(const QImage& img, QRect r)
{
    int n = 0;
    r = r.intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += (img.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    return n;
}

int Colour(const QImage& img, canvas::TColor c)
{
    const QRgb want = qRgb(canvas::GetRValue(c), canvas::GetGValue(c), canvas::GetBValue(c));
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += img.pixel(x, y) == want;
    return n;
}

struct FourStateGraph : ::testing::Test {
    std::unique_ptr<tmatrix> m = tmatrix::CreateMarkov(4);
    canvas::tbitmap bitmap{1000, 300};
    tgraphview view;

    void SetUp() override
    {
        m->PrepareDraws();
        AutoLayout(*m, 1000, 300);
    }
    const QImage& Draw()
    {
        DrawGraph(m.get(), bitmap.Canvas(), view);
        return bitmap.Image();
    }
};

TEST_F(FourStateGraph, LayoutPlacesTwoRowsWithOuterLoops)
{
    const std::pair<int, int> at[] = {{333, 100}, {666, 100}, {666, 200}, {333, 200}};
    for (int j = 1; j <= 4; ++j) {
        EXPECT_EQ(m->nodes[size_t(j)].x, at[j - 1].first) << j;
        EXPECT_EQ(m->nodes[size_t(j)].y, at[j - 1].second) << j;
    }
    EXPECT_EQ(m->nodes[3].loopAngle, 0);
    EXPECT_EQ(m->nodes[4].loopAngle, 180);
    EXPECT_EQ(m->nodes[3].loopSize, 50 / 2 + 15);
    EXPECT_EQ(m->nodes[4].loopSize, 35 / 2 + 15);

    const QImage& img = Draw();
    // The loop of state 3 stands right of its node, that of state 4 left of its node.
    EXPECT_GT(NonWhite(img, QRect(666 + 85, 180, 30, 40)), 20);
    EXPECT_GT(NonWhite(img, QRect(333 - 85, 180, 10, 40)), 20);
    const auto& loop3 = m->nodes[3].arrows[3].hitCorners;
    for (const tcorner& c : loop3) EXPECT_GE(c.x, 666) << c.x;
    const auto& loop4 = m->nodes[4].arrows[4].hitCorners;
    for (const tcorner& c : loop4) EXPECT_LE(c.x, 333) << c.x;
    // Nodes 1 and 2 have no loops: nothing to the left of 1 at its height.
    EXPECT_EQ(NonWhite(img, QRect(240, 80, 40, 40)), 0);
}

TEST_F(FourStateGraph, ArrowsFollowTheirValuesAndTheSelectedCellIsRed)
{
    // The band above the two top nodes holds only the arc from 2 to 1 and its label.
    const QRect between(333 + 60, 30, 666 - 333 - 120, 30);
    const int withArrow = NonWhite(Draw(), between);
    EXPECT_GT(withArrow, 0);
    // The red cell: from 1 to 2.
    view.selectedFrom = 1;
    view.selectedTo = 2;
    EXPECT_GT(Colour(Draw(), canvas::clRed), 100);
    EXPECT_TRUE(m->nodes[2].arrows[1].highlighted);
    // While running the selection is drawn black.
    tmarkovrun run;
    run.creeertoestanden(4);
    run.berekentoestanden(*m);
    view.running = true;
    view.run = &run;
    EXPECT_EQ(Colour(Draw(), canvas::clRed), 0);
    view.running = false;
    view.selectedFrom = view.selectedTo = 0;

    // 2 -> 1 set to zero: the band empties; a new value brings the arc back.
    m->cells(1, 2) = 0;
    m->CopyArrowValues();
    EXPECT_EQ(NonWhite(Draw(), between), 0);
    m->cells(1, 2) = 0.25;
    m->CopyArrowValues();
    EXPECT_GT(NonWhite(Draw(), between), 0);
}

TEST_F(FourStateGraph, WalkerDotsOnTheirSide)
{
    tpunt& p = m->nodes[3];
    ASSERT_EQ(p.dotSide, 0);
    // 30 walkers under a node: six columns of five, the sixth one column further right.
    EXPECT_EQ(WalkerDotCentre(p, 25, false), (canvas::TPoint{p.x + 6 * walkerDotSize + walkerDotSize, p.y + p.halfHeight}));
    EXPECT_EQ(WalkerDotCentre(p, 24, false), (canvas::TPoint{p.x + 4 * walkerDotSize + walkerDotSize, p.y + p.halfHeight + 4 * walkerDotSize}));
    p.dotSide = 3;
    EXPECT_EQ(WalkerDotCentre(p, 25, false).X, p.x + p.halfWidth + 5 * walkerDotSize + walkerDotSize);
    EXPECT_EQ(WalkerDotCentre(p, 25, true).X, p.x + p.halfWidth + 6 * walkerDotSize + walkerDotSize);
    p.dotSide = 1;
    EXPECT_EQ(WalkerDotCentre(p, 7, false), (canvas::TPoint{p.x + walkerDotSize, p.y - p.halfHeight - 2 * walkerDotSize - walkerDotSize}));
    p.dotSide = 2;
    EXPECT_EQ(WalkerDotCentre(p, 0, false), (canvas::TPoint{p.x - p.halfWidth - walkerDotSize, p.y}));

    // Drawn: 100 dots in the colours of states 1 and 2, by their start states.
    twalkers w;
    rtl::SetRandSeed(7);
    w.Place(*m);
    view.walkerDots = true;
    view.walkers = &w;
    const int red = Colour(Draw(), GroupColour(1));
    EXPECT_GT(red, 10 * m->nodes[1].walkerCount);
    view.walkerDots = false;
    EXPECT_LT(Colour(Draw(), GroupColour(1)), red / 10);
}

TEST(MarkovGraph, HitTestsAndPolygons)
{
    const tcorner square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    struct tcase {
        canvas::TPoint p;
        bool in;
    };
    for (const tcase& c : {tcase{{5, 5}, true}, tcase{{11, 5}, false}, tcase{{-1, 5}, false}, tcase{{5, 11}, false}})
        EXPECT_EQ(PointInPolygon(c.p, square), c.in) << c.p.X << "," << c.p.Y;
    const tcorner diamond[] = {{5, 0}, {10, 5}, {5, 10}, {0, 5}};
    EXPECT_TRUE(PointInPolygon({5, 5}, diamond));
    EXPECT_FALSE(PointInPolygon({1, 1}, diamond));
    EXPECT_TRUE(PointStrictlyInRect(1, 1, {0, 0, 2, 2}));
    EXPECT_FALSE(PointStrictlyInRect(0, 1, {0, 0, 2, 2}));

    auto m = tmatrix::CreateMarkov(4);
    AutoLayout(*m, 1000, 300);
    canvas::tbitmap bitmap(1000, 300);
    DrawGraph(m.get(), bitmap.Canvas(), {});
    EXPECT_EQ(HitTest(*m, 333, 100, false).node, 1);
    EXPECT_EQ(HitTest(*m, 333 + 49, 100, true).node, 1);
    EXPECT_EQ(HitTest(*m, 333 + 50, 100, true).node, 0);  // the edge is outside
    // Right between 1 and 2, above the line: the arrow pair's common area, found once.
    const tgraphhit arrow = HitTest(*m, 500, 90, true);
    EXPECT_EQ(arrow.node, 0);
    EXPECT_EQ(arrow.arrowTo, 1);
    EXPECT_EQ(arrow.arrowFrom, 2);
    EXPECT_EQ(HitTest(*m, 500, 90, false).arrowTo, 0);

    // Two nodes on each other: their arrows are drawn without hanging.
    m->nodes[2].x = m->nodes[1].x;
    m->nodes[2].y = m->nodes[1].y;
    DrawGraph(m.get(), bitmap.Canvas(), {});
    // One far off the diagram is drawn too.
    m->nodes[3].x = 2147483000;
    DrawGraph(m.get(), bitmap.Canvas(), {});
}

TEST(MarkovChart, AxisEndsAndLines)
{
    EXPECT_EQ(ChartStepAxisEnd(0), 10);
    EXPECT_EQ(ChartStepAxisEnd(9), 10);
    EXPECT_EQ(ChartStepAxisEnd(10), 15.4999L);
    EXPECT_EQ(ChartStepAxisEnd(14), 15.4999L);
    EXPECT_EQ(ChartStepAxisEnd(15), 20.4999L);

    auto m = tmatrix::CreateMarkov(4);
    tmarkovrun run;
    run.creeertoestanden(4);
    run.berekentoestanden(*m);
    canvas::tbitmap bitmap(800, 400);
    t_assen axes;
    // States 1 and 2 run together, as do 3 and 4: one of each pair is shown.
    tchartview view{0, {false, true, false, true, false, false}, &run};
    for (int step : {0, 5, 30}) {
        view.step = step;
        DrawChart(m.get(), bitmap.Canvas(), view, axes);
        EXPECT_EQ(axes.horizontalaxis.maximum, ChartStepAxisEnd(step));
        EXPECT_GT(Colour(bitmap.Image(), GroupColour(1)), 10) << step;
        EXPECT_GT(Colour(bitmap.Image(), GroupColour(3)), 10) << step;
    }
    EXPECT_EQ(axes.verticalaxis.maximum, RoundUpToAxisValue(0.5L));
    // The Sum line takes the start total as its top.
    view.shown = {false, false, false, false, false, true};
    DrawChart(m.get(), bitmap.Canvas(), view, axes);
    EXPECT_EQ(axes.verticalaxis.maximum, RoundUpToAxisValue(1));
    EXPECT_GT(Colour(bitmap.Image(), GroupColour(5)), 10);
    EXPECT_EQ(Colour(bitmap.Image(), GroupColour(1)), 0);

    // Values that overflowed to infinity still give a chart, and no hang.
    m->cells(1, 1) = 1e4000L;
    m->startVector.values[1] = 1e4000L;
    run.berekentoestanden(*m);
    ASSERT_FALSE(std::isfinite(run.states[5].values[1]));
    // The largest value shown so far, as a run that reached the overflow keeps it.
    run.runningMaximum = std::numeric_limits<extended>::infinity();
    view.shown = {false, true, true, true, true, false};
    view.step = 30;
    DrawChart(m.get(), bitmap.Canvas(), view, axes);
    EXPECT_TRUE(std::isfinite(axes.verticalaxis.maximum));
}

}  // namespace
}  // namespace stats::varsmarkov
