// The first-order solver (steps, runs, stored runs) and its picture (grid field, random field,
// line element), with the band zoom of the view.
#include <gtest/gtest.h>

#include <cmath>

#include "graphing/formula/evaluate.h"
#include "graphing/formula/functie.h"
#include "graphing/graph/compiling.h"
#include "graphing/graph/modeldocuments.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/modules/diffeq/dvpicture.h"
#include "graphing/modules/diffeq/firstorder.h"
#include "platform/rtl/rtl.h"
#include "testsupport/guiapp.h"

namespace graphing::firstorder {
namespace {

class FirstOrder : public ::testing::Test {
protected:
    std::unique_ptr<tdvobject> model = tdvobject::Create();
    std::unique_ptr<tfunctie> Equation(const std::string& text, const std::string& v = "t") {
        model->axes->xname = v;
        auto f = CreateFunctieFromText(text, nullptr);
        const std::string keep = model->axes->yname;
        model->axes->yname.clear();
        EXPECT_TRUE(CompileForAxes(*f, *model->axes, false)) << text;
        model->axes->yname = keep;
        return f;
    }
};

TEST_F(FirstOrder, EulerBestXReachesTheCompoundGrowth) {
    auto f = Equation("y");
    trun run;
    ASSERT_TRUE(run.Start(*f, {0.1L, Euler, true}, 0, 1, false, false));
    for (int i = 0; i < 10; ++i) ASSERT_FALSE(run.Cycle(*f).ended);
    EXPECT_NEAR(double(run.forward.x), 1.0, 1e-12);
    EXPECT_NEAR(double(run.forward.y), std::pow(1.1, 10), 1e-12);
    tsolve stored;
    ASSERT_TRUE(run.End(stored));
    EXPECT_EQ(stored.aantalstappen, 10);
    EXPECT_FALSE(run.bezig);
}

TEST_F(FirstOrder, StepChoiceAndDirections) {
    // A slope of exactly 1 steps in y.
    auto one = Equation("1");
    bool hor = true, ver = true;
    extended nx = 0, ny = 0;
    ASSERT_TRUE(berekenvolgendepunt(*one, {0.5L, Euler, false}, 0, 0, hor, ver, nx, ny));
    EXPECT_EQ(double(ny), 0.5);
    EXPECT_EQ(double(nx), 0.5);
    auto half = Equation("0.5");
    ASSERT_TRUE(berekenvolgendepunt(*half, {0.5L, Euler, false}, 0, 0, hor, ver, nx, ny));
    EXPECT_EQ(double(nx), 0.5);  // a step in x
    // A negative step runs the other way.
    hor = ver = true;
    ASSERT_TRUE(berekenvolgendepunt(*half, {-0.05L, RungeKutta, true}, 0, 0, hor, ver, nx, ny));
    EXPECT_LT(double(nx), 0);
    EXPECT_TRUE(hor);  // "Best X" never changes the flags
    // An undefined slope fails the step and leaves the flags.
    auto bad = Equation("sqrt(y)");
    hor = ver = true;
    EXPECT_FALSE(berekenvolgendepunt(*bad, {0.1L, RungeKutta, false}, 0, -1, hor, ver, nx, ny));
}

TEST_F(FirstOrder, BestXOrYFollowsTheCircleRoundItsTurn) {
    auto f = Equation("-x/y", "x");
    trun run;
    ASSERT_TRUE(run.Start(*f, {0.05L, RungeKutta, false}, 0, 1, false, false));
    extended minx = 0, miny = 1;
    bool turned = false;
    for (int i = 0; i < 200; ++i) {
        run.Cycle(*f);
        minx = std::min(minx, run.forward.x);
        miny = std::min(miny, run.forward.y);
        EXPECT_NEAR(double(run.forward.x * run.forward.x + run.forward.y * run.forward.y), 1.0, 1e-3);
        if (!run.forward.horizontal) turned = true;
    }
    EXPECT_TRUE(turned);
    EXPECT_LT(double(miny), -0.9);  // round the right turn and below the axis
}

TEST_F(FirstOrder, StoredRunReplaysItsOwnPoints) {
    auto f = Equation("t-y");
    trun run;
    ASSERT_TRUE(run.Start(*f, {0.2L, EulerPredictor, false}, 0.5L, 2, false, true));
    std::vector<tworldpoint> forward{{0.5L, 2}};
    for (int i = 0; i < 7; ++i) run.Cycle(*f), forward.push_back({run.forward.x, run.forward.y});
    const extended bx = run.backward.x, by = run.backward.y;
    tsolve s;
    ASSERT_TRUE(run.End(s));
    // The window's step and method change afterwards; the record keeps its own.
    const auto again = ReplayTrack(*f, s, true);
    ASSERT_EQ(again.size(), forward.size());
    for (size_t i = 0; i < forward.size(); ++i) {
        EXPECT_EQ(again[i].x, forward[i].x);
        EXPECT_EQ(again[i].y, forward[i].y);
    }
    const auto back = ReplayTrack(*f, s, false);
    EXPECT_EQ(back.back().x, bx);
    EXPECT_EQ(back.back().y, by);
}

// A replay prepares the slope once; its points are those of the steps that evaluate the slope
// each time, to the last bit, for every method, both step modes and both directions, up to the
// step that fails, also for slopes the prepared code leaves to the evaluator.
TEST_F(FirstOrder, ReplayGivesThePointsOfTheEvaluatedSteps) {
    const char* slopes[] = {"t-y^2/4", "y", "-t-y/5", "sin(t)*y+cos(y)", "1/(1-t)", "sqrt(y)", "t^2/8-y^3",
                            "if(t>0;y;-y)", "e^(t*y)", "ln(t)+y/3"};
    for (const char* text : slopes) {
        auto f = Equation(text);
        for (int32_t methode : {Euler, EulerPredictor, RungeKutta})
            for (bool bestex : {true, false})
                for (bool forward : {true, false}) {
                    const tsolve run{0.25L, -1.5L, 0.05L, methode, 300, bestex, true, false, true};
                    const tstepsettings s{run.rekenstap, run.methode, run.bestex};
                    bool hor = forward ? run.xvooruit : !run.xvooruit, ver = forward ? run.yvooruit : !run.yvooruit;
                    std::vector<tworldpoint> expected{{run.xbegin, run.ybegin}};
                    for (int i = 0; i < run.aantalstappen; ++i) {
                        extended nx = 0, ny = 0;
                        if (!berekenvolgendepunt(*f, s, expected.back().x, expected.back().y, hor, ver, nx, ny)) break;
                        expected.push_back({nx, ny});
                    }
                    const auto replayed = ReplayTrack(*f, run, forward);
                    ASSERT_EQ(replayed.size(), expected.size()) << text << " " << methode << bestex << forward;
                    for (size_t i = 0; i < expected.size(); ++i) {
                        ASSERT_EQ(replayed[i].x, expected[i].x) << text << " " << methode << bestex << forward << " " << i;
                        ASSERT_EQ(replayed[i].y, expected[i].y) << text << " " << methode << bestex << forward << " " << i;
                    }
                }
    }
}

TEST_F(FirstOrder, OneDirectionMovesTheStartAndEndsWhenNoTrackLives) {
    auto f = Equation("1/(1-t)");
    trun run;
    ASSERT_TRUE(run.Start(*f, {0.25L, Euler, true}, 0, 0, false, false));
    auto c = run.Cycle(*f);
    ASSERT_TRUE(c.moved);
    EXPECT_EQ(double(c.beginx), 0.25);
    EXPECT_FALSE(c.omgekeerd);
    c = run.Cycle(*f);
    c = run.Cycle(*f);
    c = run.Cycle(*f);  // reaches t = 1
    EXPECT_FALSE(c.ended);
    c = run.Cycle(*f);  // undefined at t = 1
    EXPECT_TRUE(c.ended);
    tsolve s;
    ASSERT_TRUE(run.End(s));
    EXPECT_EQ(s.xbegin, 0);
    // Start where the slope is undefined: no run.
    trun none;
    EXPECT_FALSE(none.Start(*f, {0.1L, Euler, true}, 1, 0, false, false));
    EXPECT_FALSE(none.End(s));
}

TEST(FirstOrderField, GridFollowsTheTicks) {
    const std::vector<int> ticks{100, 200, 300};
    const std::vector<int> cols = GridColumns(ticks, 16);
    EXPECT_EQ(cols, (std::vector<int>{0, 50, 100, 150, 200, 250, 300, 350, 400, 450}));
    // Rows count from the last two ticks (the pixels fall upwards).
    EXPECT_EQ(GridRows({300, 200, 100}, 16), (std::vector<int>{400, 450, 300, 350, 200, 250, 100, 150, 0, 50}));
    EXPECT_TRUE(GridColumns({100}, 16).empty());
    // Narrow intervals: one segment per tick.
    EXPECT_EQ(GridColumns({10, 40, 70}, 16), (std::vector<int>{-20, 10, 40, 70, 100}));
}

// The field's segments take the cosine and sine of the screen angle by algebra: the same pixels
// as through the angle, also where a half element lies next to a half pixel (the steepness
// sqrt(31) / 15 puts 16 * cos * 0.5 at 7.5 but for rounding), for steep and flat slopes, both
// signs, and scales that stretch them.
TEST(FirstOrderField, HalfElementsRoundAsThroughTheAngle) {
    std::vector<extended> slopes{0, -0.0L, 1, -1, 1e-30L, 1e10L, -1e10L, std::sqrt(31.0L) / 15, -std::sqrt(31.0L) / 15};
    for (int i = -4000; i <= 4000; ++i) slopes.push_back(std::ldexp(1.0L + (i % 97) / 97.0L, i / 100));
    for (int i = 0; i <= 20000; ++i) slopes.push_back(std::tan((i - 10000) * 1.5707963L / 10000));
    tpixelmapping m;
    m.xscale = 3;
    m.yscale = -7;
    int rounded = 0;
    for (int length : {16, 17, 5, 301})
        for (const extended s : slopes)
            for (int sign : {1, -1}) {
                int hx = 0, hy = 0;
                HalfElement(m, sign * s, length, hx, hy);
                const extended a = ScreenAngle(m, sign * s);
                ASSERT_EQ(hx, RoundEven(std::cos(a) * length * 0.5L)) << double(s) << " " << length;
                ASSERT_EQ(hy, RoundEven(std::sin(a) * length * 0.5L)) << double(s) << " " << length;
                rounded += std::abs(hx) + std::abs(hy);
            }
    EXPECT_GT(rounded, 0);
    // At the steepness whose element is 7.5 pixels across: either rounding stands next to it.
    int hx = 0, hy = 0;
    m.xscale = 1;
    m.yscale = 1;
    HalfElement(m, std::sqrt(31.0L) / 15, 16, hx, hy);
    EXPECT_TRUE(hx == 7 || hx == 8);
    EXPECT_EQ(hx, RoundEven(std::cos(ScreenAngle(m, std::sqrt(31.0L) / 15)) * 16 * 0.5L));
}

class FirstOrderPicture : public FirstOrder {
protected:
};

TEST_F(FirstOrderPicture, RandomFieldIsUniformInside) {
    model->slope = Equation("t*y");
    tdvpicture p;
    tdvscene scene;
    scene.view = {-4, 4, -4, 4};
    scene.directionfield = true;
    scene.randomfield = true;
    // Chi-square of 10 x 10 cells over many seeds; 99 degrees of freedom, 0.1 % bound 148.
    std::vector<long> cells(100, 0);
    long total = 0;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        rtl::SetRandSeed(seed);
        // The centres may lie on 2 .. 401 by 2 .. 301: 40 x 30 pixels a cell.
        p.Rebuild(*model, scene, 403, 303);
        ASSERT_LE(p.fieldcentres.size(), size_t(RandomFieldSegments));
        for (const canvas::TPoint& c : p.fieldcentres) {
            ASSERT_GE(c.X, 2);
            ASSERT_LE(c.X, 401);
            ASSERT_GE(c.Y, 2);
            ASSERT_LE(c.Y, 301);
            ++cells[size_t((c.X - 2) / 40) * 10 + size_t((c.Y - 2) / 30)];
            ++total;
        }
    }
    double chi = 0;
    const double expected = double(total) / 100;
    for (long n : cells) chi += (n - expected) * (n - expected) / expected;
    EXPECT_LT(chi, 148.0);
    // Two rebuilds draw different fields.
    rtl::SetRandSeed(7);
    p.Rebuild(*model, scene, 400, 300);
    const auto first = p.fieldcentres;
    p.Rebuild(*model, scene, 400, 300);
    EXPECT_NE(first, p.fieldcentres);
}

TEST_F(FirstOrderPicture, GridFieldAndStoredCurvesAreDrawn) {
    model->slope = Equation("y");
    tdvpicture p;
    std::vector<tsolve> runs{{0, 1, 0.1L, Euler, 10, true, true, true, false}};
    tdvscene scene{{-4, 4, -4, 4}, true, false, &runs, nullptr};
    p.Rebuild(*model, scene, 400, 400);
    EXPECT_FALSE(p.fieldcentres.empty());
    // A stored Euler curve comes back aqua; the field is red.
    const canvas::TPoint mid = ToPixel(p.mapping, 0.5L, std::pow(1.1L, 5) - 0.02L);
    int aqua = 0, red = 0;
    const QImage& img = p.picture.Image();
    for (int x = 0; x < img.width(); ++x)
        for (int y = 0; y < img.height(); ++y) {
            const QRgb c = img.pixel(x, y);
            if (c == qRgb(0, 255, 255)) ++aqua;
            if (c == qRgb(255, 0, 0)) ++red;
        }
    EXPECT_GT(aqua, 10);
    EXPECT_GT(red, 100);
    (void)mid;
}

// The tracks kept between rebuilds draw what computing them anew draws, at another size too,
// and a changed slope formula (text, parameter or domain) or run list is computed afresh.
TEST_F(FirstOrderPicture, KeptStoredCurvesMatchFreshOnes) {
    std::vector<tsolve> runs{{-2, -1, 0.05L, RungeKutta, 60, false, true, true, true},
                             {0, 1, 0.1L, Euler, 30, true, true, true, false}};
    const tdvscene scene{{-4, 4, -4, 4}, true, false, &runs, nullptr};
    tdvpicture kept;
    auto fresh = [&](int w, int h) {
        tdvpicture p;
        p.Rebuild(*model, scene, w, h);
        return p.picture.Image();
    };
    auto same = [&](int w, int h, const char* what) {
        kept.Rebuild(*model, scene, w, h);
        EXPECT_TRUE(kept.picture.Image() == fresh(w, h)) << what;
    };
    model->slope = Equation("t-y^2/4");
    same(300, 300, "first");
    same(300, 300, "again");
    same(420, 260, "other size");
    model->slope = Equation("t+y^2/4");
    same(420, 260, "other text");
    ASSERT_GE(model->slope->constants.size(), 2u);
    model->slope->constants[1] = 2;  // as a slider moves a parameter
    same(420, 260, "other constant");
    model->slope->domainfrom = -1;
    same(420, 260, "other domain");
    runs.push_back({1, -2, 0.1L, EulerPredictor, 40, false, false, true, true});
    runs.erase(runs.begin());
    same(420, 260, "other runs");
    // The kept picture differs from the old formula's, so the comparison above tells them apart.
    tdvpicture old;
    model->slope = Equation("t-y^2/4");
    old.Rebuild(*model, scene, 420, 260);
    EXPECT_FALSE(kept.picture.Image() == old.picture.Image());
}

TEST_F(FirstOrderPicture, LineElementShapes) {
    auto f = Equation("1/t");
    tdvpicture p;
    tdvscene scene{{-4, 4, -4, 4}, false, false, nullptr, nullptr};
    p.Rebuild(*model, scene, 200, 200);
    canvas::tbitmap screen(p.picture.Image());
    const extended s = DrawLineElement(screen.Canvas(), p.mapping, 16, *f, 0, 0, true, false, false);
    EXPECT_EQ(s, Undefined);
    const canvas::TPoint c = ToPixel(p.mapping, 0, 0);
    EXPECT_EQ(screen.Image().pixel(c.X, c.Y), qRgb(255, 0, 0));
    canvas::tbitmap arrow(p.picture.Image());
    EXPECT_EQ(double(DrawLineElement(arrow.Canvas(), p.mapping, 16, *f, 1, 1, true, false, false)), 1.0);
    const canvas::TPoint a = ToPixel(p.mapping, 1, 1);
    // The yellow triangle points up the slope to the right.
    EXPECT_EQ(arrow.Image().pixel(a.X + 8, a.Y - 6), qRgb(255, 255, 0));
}

TEST(FirstOrderView, BandZoom) {

    tgraphview v;
    v.view = {-4, 4, -4, 4};
    tpixelmapping m;
    m.xscale = 50;  // 400 x 400 pixels over -4 .. 4
    m.xoffset = 200;
    m.yscale = -50;
    m.yoffset = 200;
    m.xunitsperpixel = 0.02L;
    m.yunitsperpixel = -0.02L;
    m.xatcolumn0 = -4;
    m.yatrow0 = 4;
    // A band of 10 x 50 is no band: the middle half.
    ASSERT_TRUE(v.ZoomToBand(m, 400, 400, 100, 100, 110, 150, false));
    EXPECT_EQ(v.view, (tviewrect{-2, 2, -2, 2}));
    // Out from the right half: the old view lands there.
    v.view = {-4, 4, -4, 4};
    ASSERT_TRUE(v.ZoomToBand(m, 400, 400, 200, 0, 400, 400, true));
    EXPECT_EQ(v.view, (tviewrect{-12, 4, -4, 4}));
}

// A stored curve is drawn as figures of its track's pixels, left out beyond the picture's edges:
// the pixels are those of drawing every step's segment line by line, in both directions, flat
// and steep parts, off the picture and back, for every method.
TEST_F(FirstOrderPicture, AStoredCurveDrawsThePixelsOfItsSegmentsLineByLine) {
    model->slope = Equation("t-y^2/4");
    tdvpicture p;
    const std::vector<tsolve> none;
    p.Rebuild(*model, tdvscene{{-4, 4, -4, 4}, true, false, &none, nullptr}, 640, 420);
    canvas::tbitmap expected;
    expected.Assign(p.picture.Image());
    const tsolve runs[] = {{-4, -3, 0.01L, RungeKutta, 1000, false, true, true, true},
                           {0, 2.5L, 0.004L, Euler, 1500, false, true, false, true},
                           {1, -1, 0.02L, EulerPredictor, 300, true, false, true, false},
                           {0, 6, 0.01L, RungeKutta, 800, false, true, true, true}};
    int beyond = 0;  // segments with both ends beyond the picture's edge
    for (const tsolve& run : runs) {
        canvas::tcanvas& c = expected.Canvas();
        for (bool forward : {true, false}) {
            if (!forward && !run.tweerichtingen) continue;
            const std::vector<tworldpoint> track = ReplayTrack(*model->slope, run, forward);
            for (size_t i = 1; i < track.size(); ++i) {
                c.Pen = canvas::tpen{};
                c.Pen.Color = StoredColour(run.methode);
                const canvas::TPoint a = ToPixel(p.mapping, track[i - 1].x, track[i - 1].y);
                const canvas::TPoint b = ToPixel(p.mapping, track[i].x, track[i].y);
                c.MoveTo(a.X, a.Y);
                c.LineTo(b.X, b.Y);
                beyond += (a.Y < 0 && b.Y < 0) || (a.Y >= 420 && b.Y >= 420) || (a.X < 0 && b.X < 0) || (a.X >= 640 && b.X >= 640);
            }
        }
        p.DrawStored(*model->slope, run);
        EXPECT_TRUE(p.picture.Image() == expected.Image()) << run.methode;
    }
    // Curves leave the picture and come back into it.
    EXPECT_GT(beyond, 100);
}

}  // namespace
}  // namespace graphing::firstorder
