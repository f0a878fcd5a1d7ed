// The pictures of a function of two variables: level curves of x^2 + y^2 coloured by thirds, the
// saddle of x y as a cross or two corner cuts, levels along grid lines, stored level starts and
// steps, the grid size held in the table; the surface's row order, its projection, what the
// switches leave, a model not defined, many steps, the trace range and the mapping back to the
// plane; zooming, the trace label and the orientation preview.
#include "graphing/modules/calculus/xydraw.h"

#include <gtest/gtest.h>

#include <cmath>

#include "graphing/formula/functie.h"
#include "graphing/graph/compiling.h"
#include "graphing/graph/settingsprofile.h"
#include "testsupport/guiapp.h"

namespace graphing {
namespace {

constexpr canvas::TColor Blue = canvas::RGB(0, 0, 255), Green = canvas::RGB(0, 128, 0), Lime = canvas::RGB(0, 255, 0);

class XyDrawing : public ::testing::Test {
protected:
    std::unique_ptr<tinstelobject> profile_ = tinstelobject::CreateDefaults();
    std::unique_ptr<txyobject> model_ = txyobject::Create();
    void SetUp() override
    {
        currentProfile = profile_.get();
        model_->defined = true;
    }
    void TearDown() override { currentProfile = nullptr; }
    void Use(const std::string& text)
    {
        model_->formula = CreateFunctieFromText(text, nullptr);
        ASSERT_TRUE(CompileForAxes(*model_->formula, *model_->axes, false)) << text;
    }
    static bool Near(const canvas::tbitmap& b, canvas::TPoint p, canvas::TColor colour, int reach = 1)
    {
        for (int dx = -reach; dx <= reach; ++dx)
            for (int dy = -reach; dy <= reach; ++dy) {
                const int x = p.X + dx, y = p.Y + dy;
                if (x >= 0 && y >= 0 && x < b.Width() && y < b.Height() && b.Canvas().Pixel(x, y) == colour)
                    return true;
            }
        return false;
    }
    static int Count(const canvas::tbitmap& b, canvas::TColor colour, int inset = 0)
    {
        int n = 0;
        for (int x = inset; x < b.Width() - inset; ++x)
            for (int y = inset; y < b.Height() - inset; ++y)
                n += b.Canvas().Pixel(x, y) == colour;
        return n;
    }
    // A level view whose positions (s, t) map to pixels 100 s, 100 - 100 t of a 101 x 101 box.
    static txylevels UnitCells()
    {
        txylevels v;
        v.viewxmin = v.viewymin = 0;
        v.viewxmax = v.viewymax = 1;
        v.frame.xscale = 100;
        v.frame.yscale = -100;
        v.frame.leftmargin = 0;
        v.frame.bottommargin = 0;
        v.height = 100;
        return v;
    }
};

TEST_F(XyDrawing, SumOfSquaresGivesCirclesColouredByThirds)
{
    Use("x^2 + y^2");
    txylevels v;
    v.SetView(*model_);
    canvas::tbitmap b(500, 500);
    v.levels(*model_, b.Canvas(), 500, 500);
    ASSERT_TRUE(v.gridvalid);
    EXPECT_NEAR(double(v.gridmax), 8, 1e-12);
    const std::vector<extended> levels = v.LevelValues(*model_);
    ASSERT_EQ(levels.size(), 8u);
    // The automatic levels start at the least value and never reach the greatest.
    EXPECT_EQ(levels[0], v.gridmin);
    EXPECT_LT(levels[7], v.gridmax);
    const canvas::TColor expected[8] = {Blue, Blue, Blue, Green, Green, Green, Lime, Lime};
    for (int k = 1; k < 8; ++k) {
        EXPECT_EQ(LevelColour(k, 8), expected[k]) << k;
        // Each level is a circle: on the x axis, on the y axis and on the diagonal at its radius.
        const extended r = std::sqrt(levels[size_t(k)]);
        if (r > 1.9L)
            continue;  // outside the sampled square on the diagonal
        for (extended angle : {0.0L, 1.5707963L, 0.785398L, 3.14159L}) {
            const extended x = r * std::cos(angle), y = r * std::sin(angle);
            const canvas::TPoint p{ClampToScreen(x * v.frame.xscale + v.frame.xoffset),
                                   ClampToScreen(y * v.frame.yscale + v.frame.yoffset)};
            EXPECT_TRUE(Near(b, p, expected[k], 2)) << "level " << k << " angle " << double(angle);
        }
    }
}

TEST_F(XyDrawing, ASaddleCellGetsACrossOnlyWhenItsCentreLiesOnTheLevel)
{
    const txylevels v = UnitCells();
    struct tcase {
        extended a, b, c, d;
        bool cross;
    };
    // x y over a cell centred on the origin: the centre estimate is exactly the level.
    const tcase cases[] = {{1, -1, -1, 1, true}, {1, -1, -1, 1 + 1e-12L, true}, {1, -1, -1, 1.5L, false}};
    for (const tcase& t : cases) {
        canvas::tbitmap b(101, 101);
        v.tekenniveaucel(b.Canvas(), 0, t.a, t.b, t.c, t.d, 0, 0, 1);
        int horizontal = 0;
        for (int x = 5; x < 96; ++x)
            horizontal += Near(b, {x, 50}, canvas::clBlack, 0);
        if (t.cross) {
            EXPECT_EQ(horizontal, 91) << double(t.d);
            EXPECT_TRUE(Near(b, {50, 50}, canvas::clBlack, 0));
        } else {
            // Two branches: one cutting corner b (lower right), one cutting corner c (upper left).
            EXPECT_FALSE(Near(b, {50, 50}, canvas::clBlack, 3)) << double(t.d);
            EXPECT_GT(Count(b, canvas::clBlack), 60);
            int lowerright = 0, upperleft = 0, others = 0;
            for (int x = 0; x < 101; ++x)
                for (int y = 0; y < 101; ++y) {
                    if (b.Canvas().Pixel(x, y) != canvas::clBlack)
                        continue;
                    if (x >= 50 && y >= 50)
                        ++lowerright;
                    else if (x <= 50 && y <= 50)
                        ++upperleft;
                    else
                        ++others;
                }
            EXPECT_GT(lowerright, 20);
            EXPECT_GT(upperleft, 20);
            EXPECT_EQ(others, 0);
        }
    }
}

TEST_F(XyDrawing, ALevelAlongAGridLineIsAStraightEdge)
{
    const txylevels v = UnitCells();
    canvas::tbitmap b(101, 101);
    // The bottom edge carries the level; nothing crosses the cell's inside.
    v.tekenniveaucel(b.Canvas(), 0, 0, 0, 1, 1, 0, 0, 1);
    for (int x = 0; x < 100; ++x)
        EXPECT_EQ(b.Canvas().Pixel(x, 100), canvas::clBlack) << x;
    EXPECT_EQ(Count(b, canvas::clBlack), 100);
    // Two corners on the level across the diagonal: a piece from corner to corner.
    canvas::tbitmap d(101, 101);
    v.tekenniveaucel(d.Canvas(), 0, 0, 1, -1, 0, 0, 0, 1);
    EXPECT_TRUE(Near(d, {50, 50}, canvas::clBlack, 1));
    EXPECT_TRUE(Near(d, {2, 98}, canvas::clBlack, 2));
    EXPECT_TRUE(Near(d, {98, 2}, canvas::clBlack, 2));
    // A cell with a missing corner is skipped.
    canvas::tbitmap m(101, 101);
    v.tekenniveaucel(m.Canvas(), 0, -1, 1, 1e100, 1, 0, 0, 1);
    EXPECT_EQ(Count(m, canvas::clBlack), 0);
}

TEST_F(XyDrawing, TheLevelThroughASaddleOnTheGridIsTwoCrossingLines)
{
    // x^2 - y^2 on a symmetric range: the four corners of the centre cell all carry level 0.
    Use("x^2 - y^2");
    model_->spinz = 1;
    model_->pointxtext = "0";
    model_->pointx = 0;
    txylevels v;
    v.SetView(*model_);
    canvas::tbitmap b(500, 500);
    b.Canvas().Brush.Color = canvas::clWhite;
    b.Canvas().FillRect(canvas::Rect(0, 0, 500, 500));
    v.levels(*model_, b.Canvas(), 500, 500);
    const auto pixel = [&](extended x, extended y) {
        return canvas::TPoint{ClampToScreen(x * v.frame.xscale + v.frame.xoffset),
                              ClampToScreen(y * v.frame.yscale + v.frame.yoffset)};
    };
    const extended h = (v.viewxmax - v.viewxmin) / 49;
    // Along both diagonals through the saddle, also inside the centre cell ...
    for (extended t : {-0.4L, -0.2L, 0.2L, 0.4L}) {
        EXPECT_TRUE(Near(b, pixel(t * h, t * h), Blue, 1)) << double(t);
        EXPECT_TRUE(Near(b, pixel(t * h, -t * h), Blue, 1)) << double(t);
    }
    // ... and no square around it: the middles of the centre cell's edges stay empty.
    for (const canvas::TPoint p : {pixel(h / 2, 0), pixel(-h / 2, 0), pixel(0, h / 2), pixel(0, -h / 2)})
        EXPECT_FALSE(Near(b, p, Blue, 0)) << p.X << "," << p.Y;

    // The cell alone: both diagonals, no edge.
    const txylevels unit = UnitCells();
    canvas::tbitmap c(101, 101);
    unit.tekenniveaucel(c.Canvas(), 0, 0, 0, 0, 0, 0, 0, 1);
    for (int k = 10; k <= 90; k += 20) {
        EXPECT_TRUE(Near(c, {k, 100 - k}, canvas::clBlack, 1)) << k;
        EXPECT_TRUE(Near(c, {k, k}, canvas::clBlack, 1)) << k;
    }
    EXPECT_FALSE(Near(c, {50, 100}, canvas::clBlack, 0));
    EXPECT_FALSE(Near(c, {0, 50}, canvas::clBlack, 0));
}

TEST_F(XyDrawing, StoredStartsAndStepsGiveTheLevels)
{
    Use("x^2 + y^2");
    txylevels v;
    v.SetView(*model_);
    // Only a part of the range is sampled: the stored levels do not follow it.
    v.viewxmin = v.viewymin = 0.5L;
    v.vulrooster(*model_);
    model_->spinz = 4;
    model_->pointxtext = "1";
    model_->pointx = 1;
    model_->pointytext = "0.5";
    model_->pointy = 0.5L;
    EXPECT_EQ(v.LevelValues(*model_), (std::vector<extended>{1, 1.5L, 2, 2.5L}));
    model_->pointytext.clear();
    const extended step = (v.gridmax - 1) / 4;
    EXPECT_EQ(v.LevelValues(*model_), (std::vector<extended>{1, 1 + step, 1 + 2 * step, 1 + 3 * step}));
}

TEST_F(XyDrawing, TheGridSizeStaysWithinTheTable)
{
    Use("x + y");
    for (const auto& [stored, used] : {std::pair{50, 50}, {1000, 50}, {7, 7}, {1, 2}, {-3, 2}}) {
        model_->spare50 = stored;
        txylevels v;
        v.SetView(*model_);
        v.vulrooster(*model_);
        EXPECT_EQ(v.gridsize, used) << stored;
        EXPECT_EQ(v.gridvalues.size(), size_t(used * used));
        EXPECT_EQ(v.Grid(used, used), 4);
    }
}

TEST_F(XyDrawing, PointsWithoutValueTakeNoPart)
{
    Use("ln(x)");
    txylevels v;
    v.SetView(*model_);
    v.vulrooster(*model_);
    EXPECT_EQ(v.Grid(1, 1), 1e100);
    EXPECT_NEAR(double(v.gridmax), std::log(2.0), 1e-12);
    Use("ln(x - 10)");
    v.gridvalid = false;
    canvas::tbitmap b(300, 300);
    v.levels(*model_, b.Canvas(), 300, 300);
    EXPECT_EQ(Count(b, Blue) + Count(b, Green) + Count(b, Lime), 0);
}

TEST_F(XyDrawing, TheSurfaceRowsRunFromTheFarSide)
{
    extended y0 = 0, dy = 0;
    model_->phi = 0;
    txysurface::RowOrder(*model_, y0, dy);
    EXPECT_EQ(y0, 2);
    EXPECT_LT(dy, 0);
    model_->phi = 0.5L;
    txysurface::RowOrder(*model_, y0, dy);
    EXPECT_EQ(y0, -2);
    EXPECT_GT(dy, 0);
}

TEST_F(XyDrawing, LookingStraightDownZMovesNoPoint)
{
    model_->theta = 0;
    model_->phi = 30;
    txysurface s;
    s.Project(*model_, 400, 400);
    EXPECT_EQ(s.schermpunt(1, 0.5L, 0), s.schermpunt(1, 0.5L, 7));
    // The plane turned by phi: the x axis runs at 30 degrees from the picture's vertical.
    const canvas::TPoint o = s.schermpunt(0, 0, 0), x = s.schermpunt(1, 0, 0);
    EXPECT_NEAR(std::atan2(double(o.X - x.X), double(x.Y - o.Y)) * 180 / M_PI, 30, 2);
}

TEST_F(XyDrawing, TheSwitchesDecideWhatTheSurfaceShows)
{
    Use("x^2 + y^2");
    txysurface s;
    canvas::tbitmap full(400, 400);
    ASSERT_TRUE(s.tekenxy(*model_, full.Canvas(), 400, 400));
    EXPECT_GT(Count(full, Blue), 1000);
    EXPECT_GT(Count(full, canvas::clBlack, 1), 500);
    // Seen from below the upper side is hidden.
    model_->theta = 150;
    canvas::tbitmap below(400, 400);
    s.tekenxy(*model_, below.Canvas(), 400, 400);
    EXPECT_GT(Count(below, Green), 1000);
    model_->theta = 60;
    model_->filled = model_->xconstant = model_->yconstant = false;
    canvas::tbitmap frame(400, 400);
    s.tekenxy(*model_, frame.Canvas(), 400, 400);
    EXPECT_EQ(Count(frame, canvas::clWhite, 1), 398 * 398);
    EXPECT_EQ(Count(frame, canvas::clBlack), 4 * 399);
    model_->showaxes = true;
    canvas::tbitmap axes(400, 400);
    s.tekenxy(*model_, axes.Canvas(), 400, 400);
    // The viewing direction projects onto the origin: the axes are black, none of them red.
    EXPECT_GT(Count(axes, canvas::clBlack, 1), 100);
    EXPECT_LT(Count(axes, canvas::clRed), 10);
}

TEST_F(XyDrawing, AModelNotDefinedIsNotDrawnAndManyStepsFit)
{
    Use("x^2 + y^2");
    txysurface s;
    canvas::tbitmap b(300, 300);
    model_->defined = false;
    EXPECT_FALSE(s.tekenxy(*model_, b.Canvas(), 300, 300));
    model_->defined = true;
    model_->spinx = model_->spiny = 200;
    EXPECT_TRUE(s.tekenxy(*model_, b.Canvas(), 300, 300));
    EXPECT_GT(Count(b, Blue), 100);
}

TEST_F(XyDrawing, TheTraceRangeAndThePlaneUnderAPixel)
{
    EXPECT_FALSE(txysurface::InTraceRange(*model_, -2, 0));
    EXPECT_TRUE(txysurface::InTraceRange(*model_, 2, 0));
    EXPECT_TRUE(txysurface::InTraceRange(*model_, 0, -2));
    EXPECT_FALSE(txysurface::InTraceRange(*model_, 0, 2.01L));
    txysurface s;
    s.Project(*model_, 400, 400);
    const canvas::TPoint p = s.schermpunt(1, -0.5L, 0);
    extended x = 0, y = 0;
    ASSERT_TRUE(s.PlanePoint(p.X, p.Y, x, y));
    EXPECT_NEAR(double(x), 1, 0.03);
    EXPECT_NEAR(double(y), -0.5, 0.03);
    model_->theta = 90;
    s.Project(*model_, 400, 400);
    s.costheta = 0;
    EXPECT_FALSE(s.PlanePoint(200, 200, x, y));
    // The trace lines are red, up to the surface.
    Use("x^2 + y^2");
    model_->theta = 60;
    s.Project(*model_, 400, 400);
    canvas::tbitmap b(400, 400);
    s.tekenpositiexy(*model_, b.Canvas(), 1, 1);
    EXPECT_TRUE(Near(b, s.schermpunt(1, 1, 1), canvas::clRed, 1));
}

TEST_F(XyDrawing, ZoomingInHalvesOutDoublesAndRefusesExtremes)
{
    txylevels v;
    v.SetView(*model_);
    // A frame of 400 x 400 pixels over -2 .. 2 both ways.
    v.frame.xunitsperpixel = 0.01L;
    v.frame.xatcolumn0 = -2;
    v.frame.yunitsperpixel = -0.01L;
    v.frame.yatrow0 = 2;
    v.gridvalid = true;
    ASSERT_EQ(ZoomView(v, canvas::Rect(100, 100, 300, 300), false), tzoomresult::Done);
    EXPECT_NEAR(double(v.viewxmin), -1, 1e-15);
    EXPECT_NEAR(double(v.viewxmax), 1, 1e-15);
    EXPECT_NEAR(double(v.viewymin), -1, 1e-15);
    EXPECT_FALSE(v.gridvalid);
    v.SetView(*model_);
    ASSERT_EQ(ZoomView(v, canvas::Rect(300, 300, 100, 100), true), tzoomresult::Done);
    EXPECT_NEAR(double(v.viewxmin), -4, 1e-15);
    EXPECT_NEAR(double(v.viewxmax), 4, 1e-15);
    EXPECT_NEAR(double(v.viewymax), 4, 1e-15);
    v.frame.xunitsperpixel = 1e8L;
    EXPECT_EQ(ZoomView(v, canvas::Rect(100, 100, 300, 300), false), tzoomresult::TooLarge);
    v.frame.xunitsperpixel = 1e-14L;
    const extended before = v.viewxmin;
    EXPECT_EQ(ZoomView(v, canvas::Rect(100, 100, 300, 300), false), tzoomresult::TooSmall);
    EXPECT_EQ(v.viewxmin, before);
    // Square: the y range round its middle, the x range kept.
    v.viewxmin = -2, v.viewxmax = 2, v.viewymin = 0, v.viewymax = 10;
    SquareView(v, 1, 400, 200);
    EXPECT_EQ(v.viewxmin, -2);
    EXPECT_NEAR(double(v.viewymin), 4, 1e-15);
    EXPECT_NEAR(double(v.viewymax), 6, 1e-15);
}

TEST_F(XyDrawing, TheTraceLabel)
{
    EXPECT_EQ(TraceText(1, -2, 0.126L, 2), "(1.00; - 2.00; 0.13)");
    txylevels v;
    v.frame.xscale = 100;
    v.frame.xoffset = 200;
    v.frame.yscale = -100;
    v.frame.yoffset = 200;
    v.frame.bottommargin = 20;
    const ttracelayout middle = TraceLayout(v, 0, 0, 400, 400, 15, 3, 100);
    EXPECT_TRUE(middle.onright);
    EXPECT_EQ(middle.px, 200);
    EXPECT_EQ(middle.left, 197);
    const ttracelayout edge = TraceLayout(v, 1.5L, 0, 400, 400, 15, 3, 100);
    EXPECT_FALSE(edge.onright);
    EXPECT_EQ(edge.left, 350 - 119 + 3);
    EXPECT_LE(edge.box.Right, 350);
    const ttracelayout top = TraceLayout(v, 0, 1.99L, 400, 400, 15, 3, 100);
    EXPECT_EQ(top.top, 0);
    const ttracelayout low = TraceLayout(v, 0, -1.99L, 400, 400, 15, 3, 100);
    EXPECT_EQ(low.top, 380 - 30 + 3);
}

TEST_F(XyDrawing, ThePreviewTurnsWithTheAngles)
{
    canvas::tbitmap a(205, 193), b(205, 193);
    DrawOrientationPreview(a.Canvas(), 205, 193, 30, 60, 16.0L / 9, canvas::clWhite);
    DrawOrientationPreview(b.Canvas(), 205, 193, -30, 60, 16.0L / 9, canvas::clWhite);
    EXPECT_GT(Count(a, canvas::clBlack), 200);
    EXPECT_NE(a.Image(), b.Image());
    // The viewing direction is seen end on: at most a dot at the centre.
    EXPECT_LT(Count(a, canvas::clRed), 20);
}

}  // namespace
}  // namespace graphing
