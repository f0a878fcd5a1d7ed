// The function and curve plotters, checked on the drawn images by their key pixels.
#include "graphing/graph/plotting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "common/messages/messages.h"
#include "graphing/graph/axisdrawing.h"
#include "graphing/graph/programvalues.h"
#include "testsupport/guiapp.h"

namespace plotting_test {

using namespace graphing;
using namespace canvas;

// The literal carries an L suffix so the pole positions and angles computed from it keep long
// double precision.
constexpr extended Pi = 3.14159265358979323846264338327950288L;
// The checks find a graph by exact colour, so the axes and the dashed pole lines must not use this
// blue. In the same way the axes must not use red, because several tests expect no red pixel at
// all.
constexpr TColor Graph = clBlue;

// A formula that does not compile is recorded as a failure with its text, but the object is still
// returned and the test goes on. Curves pass "t" as the variable.
std::unique_ptr<tfunctie> Formula(const std::string& text, const std::string& variable = "x")
{
    auto f = CreateFunctieFromText(text, nullptr);
    tcompileoptions o;
    o.horizontal = variable;
    std::string error;
    EXPECT_TRUE(f->Compile(o, error)) << text << ": " << error;
    return f;
}

// A picture with its axes drawn, ready for graphs.
struct tpicture {
    tbitmap bitmap;
    tplotarea area;

    // The bitmap already carries its axes when a test gets it, so tests compare against a copy of
    // the picture or count one colour; they never expect a blank plane.
    tpicture(extended xmin, extended xmax, extended ymin, extended ymax, int width = 600, int height = 400)
        : bitmap(width, height)
    {
        auto axes = t_assen::CreateWithRanges("", "", "-5", "5");
        axes->grid = 0;
        bool xd, yd;
        DrawAxes(*axes, width, height, xmin, xmax, ymin, ymax, false, false, xd, yd);
        // DrawAxesFull fills this mapping and PlotAreaOf then builds the area from it. Column and
        // Row read the same mapping, so the positions checked agree with the ones plotted.
        tpixelmapping m;
        DrawAxesFull(*axes, width, height, bitmap.Canvas(), xmin, xmax, ymin, ymax, false, false, m);
        area = PlotAreaOf(m, width, height, xmin, xmax, ymin, ymax, false, false);
    }
    tcanvas& Canvas() { return bitmap.Canvas(); }
    // Plots over the whole x range of the area. The result is the number of evaluations, which the
    // plot mode tests compare with exact counts.
    long Plot(const tfunctie& f) { return PlotFunctie(f, area, Canvas(), Graph, area.xmin, area.xmax); }
    // Valid for linear axes only; on a logarithmic axis the logarithm of x has to be taken before
    // scaling, as the log-log test does itself.
    int Column(extended x) const { return ClampToScreen(x * area.mapping.xscale + area.mapping.xoffset); }
    // Rows are counted from the top, so a larger y gives a smaller row: Row(2) is the top and
    // Row(-2) the bottom of a band round the x axis.
    int Row(extended y) const { return ClampToScreen(y * area.mapping.yscale + area.mapping.yoffset); }
    // Right and bottom are exclusive and the rectangle is cut to the area. A rectangle with its
    // sides swapped counts 0 pixels, so a check that expects 0 proves something only when the
    // sides are in order.
    int Count(TColor colour, int left, int top, int right, int bottom)
    {
        int n = 0;
        for (int y = std::max(top, 0); y < std::min(bottom, area.height); ++y)
            for (int x = std::max(left, 0); x < std::min(right, area.width); ++x)
                n += Canvas().Pixel(x, y) == colour;
        return n;
    }
    int CountAll(TColor colour) { return Count(colour, 0, 0, area.width, area.height); }
    // The graph colour in a column within the rows of y1 .. y2.
    bool HasGraphAt(extended x, extended y1, extended y2, int slack = 1)
    {
        // One matching pixel is enough. With y1 equal to y2, slack 1 searches 3 by 3 pixels, slack
        // 2 searches 5 by 5, and slack 0 looks at a single pixel.
        const int c = Column(x);
        return Count(Graph, c - slack, Row(std::max(y1, y2)) - slack, c + slack + 1, Row(std::min(y1, y2)) + slack + 1) >
               0;
    }
};

TEST(PlotFunctie, PolesGetDashedLinesAndStayUnjoined)
{
    // 1/x at density 0: a red dashed line at x = 0 and nothing joining the branches there.
    tpicture p(-5, 5, -5, 5);
    auto f = Formula("1/x");
    f->pointsmode = 0;
    p.Plot(*f);
    const int zero = p.Column(0);
    // With 10 rows drawn and 10 left out, a line one pixel wide over 400 rows gives about 200 red
    // pixels, so more than 100 shows a line along the height and not just a fragment. The band of
    // five columns allows for rounding of the pole's position.
    EXPECT_GT(p.Count(clRed, zero - 2, 0, zero + 3, 400), 100);
    // 1/x lies between -2 and 2 only where x is at least 0.5 away from 0, so any blue this close
    // to the axis would be a line joining the two branches.
    EXPECT_EQ(p.Count(Graph, zero - 8, p.Row(2), zero + 9, p.Row(-2)), 0);
    EXPECT_TRUE(p.HasGraphAt(1, 1, 1));
    EXPECT_TRUE(p.HasGraphAt(-4, -0.25L, -0.25L));
    // The dashes: 10 pixels drawn, 10 left.
    int col = zero - 2;
    // Finds the column the dashed line really took. If none is red, col keeps its first value and
    // the next check fails.
    for (int c = zero - 2; c <= zero + 2; ++c)
        if (p.Canvas().Pixel(c, 5) == clRed)
            col = c;
    // Rows 5, 15 and 25 are the middles of the first dash, the first gap and the second dash,
    // counted from the top of the picture.
    EXPECT_EQ(p.Canvas().Pixel(col, 5), clRed);
    EXPECT_NE(p.Canvas().Pixel(col, 15), clRed);
    EXPECT_EQ(p.Canvas().Pixel(col, 25), clRed);

    // tan x at its four poles inside -5 .. 5.
    tpicture t(-5, 5, -5, 5);
    auto tan = Formula("tan(x)");
    t.Plot(*tan);
    // The poles lie at about -4.71, -1.57, 1.57 and 4.71; the next ones, at 7.85 to either side,
    // are outside the range.
    for (extended pole : {-3 * Pi / 2, -Pi / 2, Pi / 2, 3 * Pi / 2}) {
        const int c = t.Column(pole);
        EXPECT_GT(t.Count(clRed, c - 2, 0, c + 3, 400), 100) << double(pole);
        EXPECT_EQ(t.Count(Graph, c - 4, t.Row(2), c + 5, t.Row(-2)), 0) << double(pole);
    }
}

TEST(PlotFunctie, EdgesTurnsAndSteepGraphsWithoutPoles)
{
    // Equal gapfrom and gapto mean that the graph has no gap to check, as in the rows that end in
    // 0, 0.
    struct Case {
        const char* text;
        std::vector<std::pair<extended, extended>> on;  // points the graph passes
        extended gapfrom, gapto;                        // x values without any graph
    } cases[] = {
        {"sqrt(x)", {{0.05L, std::sqrt(0.05L)}, {1, 1}, {4, 2}}, -5, -0.1L},
        {"x^2-4", {{-1, -3}, {0, -4}, {0.1L, -3.99L}, {1, -3}}, 0, 0},
        {"2^(10*x)", {{-1, 0}, {0, 1}, {0.2L, 4}}, 0, 0},
        {"x^9", {{0, 0}, {1, 1}}, 0, 0},
    };
    for (const Case& c : cases) {
        for (uint8_t density : {0, 1, 2}) {
            tpicture p(-5, 5, -5, 5);
            auto f = Formula(c.text);
            f->pointsmode = density;
            p.Plot(*f);
            // 2^(10*x) climbs from 1 to 1024 between x = 0 and 1, which must not be taken for a
            // pole.
            EXPECT_EQ(p.CountAll(clRed), 0) << c.text;  // no pole operation, no dashed line
            for (const auto& [x, y] : c.on)
                EXPECT_TRUE(p.HasGraphAt(x, y, y, 2)) << c.text << " at " << double(x) << " density " << int(density);
            if (c.gapfrom < c.gapto) {
                EXPECT_EQ(p.Count(Graph, p.Column(c.gapfrom), 0, p.Column(c.gapto), 400), 0) << c.text;
            }
        }
    }
    // sqrt x starts at x = 0: its first column lies within a pixel or two of the axis.
    tpicture p(-5, 5, -5, 5);
    auto f = Formula("sqrt(x)");
    p.Plot(*f);
    // 600 is one past the last column. It remains when no column has the graph, and the distance
    // check below then fails.
    int first = 600;
    for (int x = 0; x < 600 && first == 600; ++x)
        if (p.Count(Graph, x, 0, x + 1, 400) > 0)
            first = x;
    EXPECT_LE(std::abs(first - p.Column(0)), 2);
    // x^2 - 4 is joined across its turn: every column between -1 and 1 has the graph.
    tpicture q(-5, 5, -5, 5);
    auto g = Formula("x^2-4");
    q.Plot(*g);
    for (int x = q.Column(-1); x <= q.Column(1); ++x)
        EXPECT_GT(q.Count(Graph, x, 0, x + 1, 400), 0) << x;
}

TEST(PlotFunctie, TableWithAMissingValue)
{
    // Points (-4, 1), (-2, 2), (0, missing), (2, 3), (4, 1): gaps on both sides of the missing
    // point, lines elsewhere, circles round the other points.
    tfunctie f;
    f.code = std::string{char(100), char(204)};
    // After the first element come the points as x, y pairs: indices 1 and 2 hold (-4, 1), and
    // index 6 is the missing y at x = 0. One more UnsetValue follows the last pair, and constcount
    // is the index of that last element, 11.
    f.constants = {0, -4, 1, -2, 2, 0, UnsetValue, 2, 3, 4, 1, UnsetValue};
    f.constcount = int32_t(f.constants.size()) - 1;
    f.tablemarkpoints = true;
    auto* node = f.edittree.get();
    node->kind = EditTable;
    // The table is put together by hand without Compile, so the test stops here if the object is
    // not recognised as one; the pixel checks below would mean nothing.
    ASSERT_TRUE(f.IsTable());
    tpicture p(-5, 5, -5, 5);
    p.Plot(f);
    // A plotter that merely skipped the missing point would join (-2, 2) to (2, 3) across this
    // band. Stopping 0.2 short of both points keeps their rings out of the count.
    EXPECT_EQ(p.Count(Graph, p.Column(-1.8L), 0, p.Column(1.8L), 400), 0);
    // Midpoints of the two lines that remain: (-4, 1) to (-2, 2) passes (-3, 1.5), and (2, 3) to
    // (4, 1) passes (3, 2).
    EXPECT_TRUE(p.HasGraphAt(-3, 1.5L, 1.5L));
    EXPECT_TRUE(p.HasGraphAt(3, 2, 2));
    for (const auto& [x, y] : std::vector<std::pair<extended, extended>>{{-4, 1}, {-2, 2}, {2, 3}, {4, 1}}) {
        // A ring of radius 3: the pixels 3 above and 3 below the point.
        EXPECT_EQ(p.Canvas().Pixel(p.Column(x), p.Row(y) - 3), Graph) << double(x);
        EXPECT_EQ(p.Canvas().Pixel(p.Column(x), p.Row(y) + 3), Graph) << double(x);
    }
    // Points only: the circles and nothing else.
    f.tablepointsonly = true;
    // A new picture is needed, since the lines of the first plot would still be visible in the old
    // one.
    tpicture o(-5, 5, -5, 5);
    o.Plot(f);
    EXPECT_FALSE(o.HasGraphAt(-3, 1.5L, 1.5L));
    EXPECT_EQ(o.Canvas().Pixel(o.Column(2), o.Row(3) - 3), Graph);
}

TEST(PlotFunctie, WholeNumberDotsAndTheOtherPlotModes)
{
    // Dots of radius 2 over 0 .. 40, radius 5 over 0 .. 8, filled in the formula's colour.
    for (const auto& [xmax, radius] : std::vector<std::pair<extended, int>>{{40, 2}, {8, 5}, {15, 4}, {25, 3}}) {
        tpicture p(0, xmax, -5, 5);
        auto f = Formula("1");
        f->integerdomain = true;
        f->colour = int32_t(clLime);
        p.Plot(*f);
        // x = 4 is a whole number inside all four ranges, so one position serves every radius.
        const int cx = p.Column(4), cy = p.Row(1);
        EXPECT_EQ(p.Canvas().Pixel(cx, cy), clLime) << double(xmax);
        // Counts the pixels above the centre until the white background begins. This relies on
        // nothing else being drawn directly above the dot.
        int r = 0;
        while (p.Canvas().Pixel(cx, cy - r - 1) != clWhite)
            ++r;
        EXPECT_EQ(r, radius) << double(xmax);
        // Slack 0 looks at the single pixel halfway between two dots, so the edge of a dot cannot
        // be mistaken for a connecting line.
        EXPECT_FALSE(p.HasGraphAt(4.5L, 1, 1, 0)) << "nothing between the whole numbers";
    }
    // Random points: 4 * 2^9 + 1 evaluations at width 600, density 1; a fixed seed gives the
    // same picture again.
    auto f = Formula("x^2/5");
    f->drawmode = 2;
    // The random points come from the shared generator, so the seed has to be set again right
    // before each of the two plots that are compared.
    rtl::SetRandSeed(7);
    tpicture r1(-5, 5, -5, 5);
    EXPECT_EQ(r1.Plot(*f), 2049);
    rtl::SetRandSeed(7);
    tpicture r2(-5, 5, -5, 5);
    r2.Plot(*f);
    EXPECT_EQ(r1.bitmap.Image(), r2.bitmap.Image());
    EXPECT_GT(r1.CountAll(Graph), 300);
    f->pointsmode = 0;
    // Density 0 gives 1 * 2^9 + 1 evaluations. This plot goes over the earlier picture, which does
    // no harm because only the count is checked.
    EXPECT_EQ(r1.Plot(*f), 513);
    // Binary refinement: passes of 2, 4, ... 2^9 new points.
    f->drawmode = 3;
    // Density was lowered to 0 just above and has to go back to 1 for the count that follows: 2 +
    // 4 + ... + 512 = 1022.
    f->pointsmode = 1;
    tpicture b(-5, 5, -5, 5);
    EXPECT_EQ(b.Plot(*f), 1022);
    EXPECT_TRUE(b.HasGraphAt(2, 0.8L, 0.8L, 2));
    // Dots mode: single pixels of the samples.
    f->drawmode = 1;
    tpicture d(-5, 5, -5, 5);
    d.Plot(*f);
    EXPECT_TRUE(d.HasGraphAt(2, 0.8L, 0.8L, 1));
}

TEST(PlotFunctie, ClipsKeepsTheCanvasAndHonoursTheInterval)
{
    tpicture p(-5, 5, -5, 5);
    tcanvas& c = p.Canvas();
    // Neither colour is used by the plot itself, so a pen or brush that was not put back
    // afterwards would show in the checks below.
    c.Pen.Color = clFuchsia;
    c.Brush.Color = clYellow;
    auto f = Formula("x");
    p.area.leftclip = 300;
    p.area.bottomclip = 100;
    // The interval passed here is narrower than the area's -5 .. 5, so the end at 3 comes from the
    // argument and not from the edge of the picture.
    PlotFunctie(*f, p.area, c, Graph, -4, 3);
    EXPECT_EQ(c.Pen.Color, clFuchsia);
    EXPECT_EQ(c.Brush.Color, clYellow);
    EXPECT_FALSE(c.HasClip());
    EXPECT_FALSE(p.HasGraphAt(-1, -1, -1));  // left of the clip
    EXPECT_FALSE(p.HasGraphAt(2, -2, -2));   // below it
    EXPECT_TRUE(p.HasGraphAt(2, 2, 2));
    EXPECT_FALSE(p.HasGraphAt(3.5L, 3.5L, 3.5L));  // beyond "to"
    // A formula's own domain bounds it too.
    tpicture q(-5, 5, -5, 5);
    auto g = Formula("x");
    // The plot is still asked for -5 .. 5; the points 0.5 and 1.5 lie on either side of this limit
    // and show that the formula's own start applies.
    g->domainfrom = 1;
    q.Plot(*g);
    EXPECT_FALSE(q.HasGraphAt(0.5L, 0.5L, 0.5L));
    EXPECT_TRUE(q.HasGraphAt(1.5L, 1.5L, 1.5L));
}

TEST(PlotFunctie, LogarithmicAxes)
{
    // sqrt x on log-log axes is the straight line from (1, 1) to (1000, 31.6); the walk
    // multiplies x, so the samples are as dense at 500 as at 2.
    tbitmap b(600, 400);
    // The steps of tpicture are repeated here because its constructor always asks for linear axes.
    auto axes = t_assen::CreateWithRanges("", "", "-5", "5");
    axes->grid = 0;
    bool xd, yd;
    tpixelmapping m;
    DrawAxes(*axes, 600, 400, 1, 1000, 0.1L, 100, true, true, xd, yd);
    DrawAxesFull(*axes, 600, 400, b.Canvas(), 1, 1000, 0.1L, 100, true, true, m);
    const tplotarea area = PlotAreaOf(m, 600, 400, 1, 1000, 0.1L, 100, true, true);
    auto f = Formula("sqrt(x)");
    PlotFunctie(*f, area, b.Canvas(), Graph, 1, 1000);
    for (extended x : {1.5L, 3.0L, 30.0L, 300.0L, 900.0L}) {
        // The mapping works on natural logarithms. For x = 30, ln 30 is about 3.4 and ln 1000
        // about 6.9, so the sample lies near the middle of the axis; its row comes from
        // ln(sqrt(30)), about 1.7.
        const int col = ClampToScreen(std::log(x) * m.xscale + m.xoffset);
        const int row = ClampToScreen(std::log(std::sqrt(x)) * m.yscale + m.yoffset);
        int found = 0;
        for (int y = row - 1; y <= row + 1; ++y)
            found += b.Canvas().Pixel(col, y) == Graph;
        EXPECT_GT(found, 0) << double(x);
    }
}

TEST(PlotKromme, CirclesBranchesAndModes)
{
    // Both coordinates are compiled with t as their variable. The density and the plot mode of the
    // whole curve are set on the x formula, as the loops below do.
    auto curve = [](const std::string& x, const std::string& y, extended tmin, extended tmax) {
        auto k = std::make_unique<tkromme>();
        k->xformula = Formula(x, "t");
        k->yformula = Formula(y, "t");
        k->tmin = tmin;
        k->tmax = tmax;
        return k;
    };
    // The circle over 0 .. 2 pi closes: every 3 degrees it passes within a pixel.
    for (uint8_t density : {0, 1, 2}) {
        auto k = curve("cos(t)", "sin(t)", 0, 2 * Pi);
        k->xformula->pointsmode = density;
        tpicture p(-2, 2, -2, 2, 400, 400);
        EXPECT_EQ(PlotKromme(*k, p.area, p.Canvas(), Graph, k->tmin, k->tmax), tcurveplot::drawn);
        // The check at 0 degrees is also the place where the end of the curve, at t = 2 pi, has to
        // meet its start.
        for (int deg = 0; deg < 360; deg += 3) {
            const extended a = deg * Pi / 180;
            EXPECT_TRUE(p.HasGraphAt(std::cos(a), std::sin(a), std::sin(a), 1)) << deg << " density " << int(density);
        }
    }
    // x = 1/t, y = t over -1 .. 1: the branches stay apart and no dashed line is drawn.
    auto h = curve("1/t", "t", -1, 1);
    tpicture p(-5, 5, -5, 5);
    PlotKromme(*h, p.area, p.Canvas(), Graph, h->tmin, h->tmax);
    // For t in -1 .. 1 the curve has |x| of at least 1, so nothing belongs in this box. A line
    // joining the branches at t = 0 would run straight through it.
    EXPECT_EQ(p.Count(Graph, p.Column(-0.8L), p.Row(0.5L), p.Column(0.8L), p.Row(-0.5L)), 0);
    // t = 0.5 gives (2, 0.5) and t = -0.5 gives (-2, -0.5), one point on each branch.
    EXPECT_TRUE(p.HasGraphAt(2, 0.5L, 0.5L));
    EXPECT_TRUE(p.HasGraphAt(-2, -0.5L, -0.5L));
    EXPECT_EQ(p.CountAll(clRed), 0);
    // Plot modes 2 and 3 of x(t) draw nothing.
    for (uint8_t mode : {2, 3}) {
        auto k = curve("cos(t)", "sin(t)", 0, 2 * Pi);
        k->xformula->drawmode = mode;
        tpicture q(-2, 2, -2, 2, 400, 400);
        // The copy is a deep one, so later drawing cannot change it. It holds the axes, which is
        // why the comparison is with this and not with an empty image.
        const QImage before = q.bitmap.Image().copy();
        EXPECT_EQ(PlotKromme(*k, q.area, q.Canvas(), Graph, k->tmin, k->tmax), tcurveplot::nothing);
        EXPECT_EQ(q.bitmap.Image(), before);
    }
}

TEST(PlotKromme, CannotPlotIsReportedOnceForAView)
{
    // The sink is handed to nobody; it receives the messages just by existing, so it has to be
    // created before the first Report.
    common::trecordingsink sink;
    auto k = std::make_unique<tkromme>();
    k->xformula = Formula("t", "t");
    k->yformula = Formula("t", "t");
    k->tmin = 0;
    k->tmax = 1;
    tpicture p(0, 1, 0, 1);
    // Only the area's range is narrowed, after the axes were drawn for 0 .. 1. A width of 1e-11
    // makes the plotter refuse.
    p.area.xmax = p.area.xmin + 1e-11L;
    const QImage before = p.bitmap.Image().copy();
    tcannotplotnotice notice;
    // Each repaint gets the same refusal, but the notice remembers the range it reported and stays
    // silent for the same one: three rounds leave one message.
    for (int repaint = 0; repaint < 3; ++repaint) {
        EXPECT_EQ(PlotKromme(*k, p.area, p.Canvas(), Graph, 0, 1), tcurveplot::cannotplot);
        notice.Report(p.area.xmin, p.area.xmax, false);
    }
    EXPECT_EQ(p.bitmap.Image(), before);
    // This has to stop the test when it fails, because the next lines read messages[0].
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, CannotPlotGraphMessage);
    EXPECT_EQ(sink.messages[0].kind, common::mtInformation);
    // A new view that still cannot be plotted shows it again.
    EXPECT_TRUE(notice.Report(0, 2e-11L, false));
    // The range 0 .. 2e-11 differs from the reported 0 .. 1e-11, so a second message is added.
    EXPECT_EQ(sink.messages.size(), 2u);
}

TEST(PlotFunctie, TheDoubleRoadDrawsTheSamePictures)
{
    // Poles, jumps, domain edges, a family and curves at every density: once with every sample
    // in extended precision and once with the walk's blocks on the double road.
    const char* texts[] = {"sin(x)*x^2+1", "1/x",          "1/(x-1)+x",   "sqrt(4-x^2)", "abs(x)/x",
                           "x/(x^2-1)",    "3*exp(-x^2)",  "sin(x)/x",    "a*x^2-a",     "-x^2/5+sqrt(x+3)",
                           "tan(x)",       "cos(10*x)*x"};
    for (uint8_t density : {0, 1, 2}) {
        tpicture one(-5, 5, -5, 5), other(-5, 5, -5, 5);
        for (tpicture* p : {&one, &other}) {
            // Set for both pictures, false for the first and true for the second, so the
            // comparison does not depend on the default.
            p->area.doubleroad = p == &other;
            for (const char* text : texts) {
                auto f = Formula(text);
                f->pointsmode = density;
                // Only a*x^2-a has a parameter. It is drawn four times, with a = -1.5, -0.5, 0.5
                // and 1.5 written into constants[1]; the other formulas are drawn once.
                const int members = f->params && !f->params->empty() ? 4 : 1;
                for (int k = 0; k < members; ++k) {
                    if (members > 1)
                        f->constants[1] = extended(k) - 1.5L;
                    PlotFunctie(*f, p->area, p->Canvas(), Graph, -5, 5);
                }
            }
            const std::pair<const char*, const char*> curves[] = {
                {"cos(t)", "sin(t)"}, {"1/t", "t"}, {"3*sin(3*t)", "2*cos(2*t)"}, {"t*cos(t)/2", "sqrt(t)"}};
            for (const auto& [x, y] : curves) {
                tkromme k;
                k.xformula = Formula(x, "t");
                k.yformula = Formula(y, "t");
                k.xformula->pointsmode = density;
                // A little more than a full turn on both sides of 0. The negative half also takes
                // sqrt(t) through values where it has no result, which gives a curve that starts
                // partway.
                k.tmin = -6.3L;
                k.tmax = 6.3L;
                PlotKromme(k, p->area, p->Canvas(), clRed, k.tmin, k.tmax);
            }
        }
        // All formulas and curves of one density share a picture, so a failure names the density
        // but not the graph that differs.
        EXPECT_EQ(one.bitmap.Image(), other.bitmap.Image()) << "density " << int(density);
    }
}

// The pixels of graphs as they were recorded: one value for each picture of a family of graphs
// drawn over a blank plane. A change of the plotter or of the canvas's lines that moves a single
// pixel shows here; a deliberate change of the drawing records the new values.
TEST(PlotFunctie, PicturesStayAsTheyWere)
{
    // Each pixel is mixed into the value of all pixels before it, so position counts as well as
    // colour. The mask drops the top byte of the 32-bit pixel and keeps red, green and blue. Any
    // change to the constants or to the order of the walk makes every recorded value invalid.
    auto hash = [](const QImage& image) {
        uint64_t h = 1469598103934665603ull;
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) h = (h ^ (line[x] & 0xFFFFFF)) * 1099511628211ull;
        }
        return h;
    };
    struct tscene {
        std::vector<const char*> formulas;
        extended xmin, xmax, ymin, ymax;
        bool xlog = false, ylog = false;
        uint64_t pictures[3][3] = {};  // by density (0, 1, 2), then by pen width (1, 2, 3)
    };
    tscene scenes[] = {
        {{"0.5x^2-2", "0.5x^2-2+0.3", "0.5x^2-2+2.9", "sin(x)*x^2+1"}, -3, 3, -4, 4, false, false,
         {{0xdc4cb2b62f65e806ull, 0x5491bacb8cdffd06ull, 0xb3b3a5072939728full},
          {0xdf3b220e35e5c977ull, 0xbcd8a162ad578061ull, 0xf1584ecdb2ae8e2aull},
          {0x43884381d9cfc3b3ull, 0x8c126bfe8f05c29dull, 0x73290dd6803b8152ull}}},
        {{"1/x", "tan(x)", "1/(x-1)+x", "x/(x^2-1)"}, -5, 5, -5, 5, false, false,
         {{0x9bc41f95e6781d1bull, 0x5c42a720cdec650aull, 0x5f625dad94a61b81ull},
          {0xa517ecbce61add4aull, 0xe7599944a37135edull, 0x7d2d69f85dedab70ull},
          {0xaccd51afc330cddaull, 0x79674f11989df928ull, 0x4a085bf4120fcb53ull}}},
        {{"sqrt(4-x^2)", "abs(x)/x", "-x^2/5+sqrt(x+3)", "ln(x)", "2^(10*x)"}, -5, 5, -5, 5, false, false,
         {{0x4a9223e08959250cull, 0x390534790a8738c6ull, 0x70282a4b86c0c6c7ull},
          {0xd5021bf87049f5baull, 0x57f039a13982def4ull, 0x5ccefa38fd91bf68ull},
          {0x073d0ca5e1b4089eull, 0x9d16211e0f4a36a9ull, 0xa9faf8e25d098d3dull}}},
        {{"cos(10*x)*x", "sin(x)/x", "3*exp(-x^2)", "x^9"}, -7, 3, -2, 4, false, false,
         {{0xaffa3acd036e1589ull, 0xc8bf2348a08046afull, 0x97b17a33ca837ba8ull},
          {0xec8b5883f703c2b9ull, 0x53d00a73cff449e4ull, 0x2f403de099ca0c3aull},
          {0x832222fe74028e56ull, 0x44d197ef2674cf11ull, 0x2428484317c9f166ull}}},
        {{"sqrt(x)", "1/x", "x^2"}, 1, 1000, 0.1L, 100, true, true,
         {{0xab8e6fff88e49883ull, 0x2874842ec8b7e983ull, 0xa4afcaa6c8104e83ull},
          {0x84245f273b6ca383ull, 0x2a4722df51fb4c83ull, 0x35dcf534e4e1d283ull},
          {0xf3c9e8158cc71d83ull, 0x31b503f4ca734283ull, 0xc3d3067087a48983ull}}},
        {{"x*(x-1)", "1/(x-2)"}, 0.01L, 10, -3, 3, true, false,
         {{0x7f582226b395f783ull, 0xb84b8fa638b13b31ull, 0x6ae0e8538ee586bdull},
          {0x05ede86431a05f83ull, 0x7fa2c434ccb28531ull, 0x9f19c5905191a5bdull},
          {0x899cf0a50be18383ull, 0x0ff917aeddd27531ull, 0xffa43c5dff4e91bdull}}},
    };
    // The recorded values hold for this size only.
    const int W = 640, H = 420;
    // Collects the new values in the order of the table: nine for each scene, three pen widths
    // within each density.
    std::string found;
    for (tscene& s : scenes)
        for (int density = 0; density < 3; ++density)
            for (int width = 1; width <= 3; ++width) {
                auto axes = t_assen::CreateWithRanges("", "", "-5", "5");
                axes->grid = 0;
                bool xd, yd;
                DrawAxes(*axes, W, H, s.xmin, s.xmax, s.ymin, s.ymax, s.xlog, s.ylog, xd, yd);
                // The axes are drawn on scratch only to obtain the mapping. The graphs go onto
                // plane, so the looks of the axes do not enter the hash, though a change of the
                // mapping does.
                tbitmap scratch(W, H), plane(W, H);
                tpixelmapping m;
                DrawAxesFull(*axes, W, H, scratch.Canvas(), s.xmin, s.xmax, s.ymin, s.ymax, s.xlog, s.ylog, m);
                tplotarea area = PlotAreaOf(m, W, H, s.xmin, s.xmax, s.ymin, s.ymax, s.xlog, s.ylog);
                // PlotFunctie and PlotKromme have no argument for the width; they take it from the
                // canvas's pen, so it is set before the first graph.
                plane.Canvas().Pen.Width = width;
                // The graphs share one plane and later ones cover earlier ones, so the order of
                // the formulas is part of the recorded picture.
                for (const char* text : s.formulas) {
                    auto f = Formula(text);
                    f->pointsmode = uint8_t(density);
                    PlotFunctie(*f, area, plane.Canvas(), Graph, area.xmin, area.xmax);
                }
                // The curve passes through negative x, which a logarithmic x axis cannot show, so
                // the last two scenes go without it.
                if (!s.xlog) {
                    tkromme k;
                    k.xformula = Formula("3*sin(3*t)", "t");
                    k.yformula = Formula("2*cos(2*t)", "t");
                    k.xformula->pointsmode = uint8_t(density);
                    k.tmin = -6.3L;
                    k.tmax = 6.3L;
                    PlotKromme(k, area, plane.Canvas(), clRed, k.tmin, k.tmax);
                }
                const uint64_t h = hash(plane.Image());
                char text[40];
                // One entry takes 23 characters and the closing zero, which fits the 40. The cast
                // matches %llx on platforms where uint64_t is a different type.
                std::snprintf(text, sizeof text, "0x%016llxull, ", static_cast<unsigned long long>(h));
                found += text;
                EXPECT_EQ(h, s.pictures[density][width - 1])
                    << s.formulas[0] << " density " << density << " width " << width;
            }
    // Any failure in this test prints all 54 values, including those that still match, so that
    // they can be copied into the scenes in order, nine at a time.
    if (HasFailure()) std::printf("recorded now: %s\n", found.c_str());
}

}  // namespace plotting_test
