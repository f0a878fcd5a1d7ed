// The step of the simultaneous equations and their four views, on the model alone: runs of the
// default model, the three methods, the arrows, the replay and the drawn bitmaps.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "graphing/formula/evaluate.h"
#include "graphing/formula/functie.h"
#include "graphing/graph/axisdrawing.h"
#include "graphing/graph/compiling.h"
#include "graphing/graph/modeldocuments.h"
#include "graphing/modules/diffeq/simultaneous.h"

namespace graphing::simultaneous {
namespace {

using canvas::TSize;

std::unique_ptr<tlindvobject> Model(const char* f = "y", const char* g = "-x") {
    auto m = tlindvobject::Create();
    m->axes->yname = "difeferntiaalvergelijking";
    m->formula1 = CreateFunctieFromText(f, nullptr);
    m->formula2 = CreateFunctieFromText(g, nullptr);
    CompileForAxes(*m->formula1, *m->axes, false);
    CompileForAxes(*m->formula2, *m->axes, false);
    m->axes->yname = "y";
    m->defined = true;
    return m;
}

struct tsetup {
    std::unique_ptr<tlindvobject> m;
    tlindvviews v;
    explicit tsetup(std::unique_ptr<tlindvobject> model, int w = 240, int h = 180) : m(std::move(model)) {
        v.SetSizes({w, h}, {w, h}, {w, h}, {w, h});
        v.SetArrowSize(14);
        v.Prepare(*m);
        v.Rebuild(*m);
        v.Position(*m, true);
    }
    // Steps until the run ends by itself or after `most` steps; the number of steps made.
    int Run(int most = 1000) {
        EXPECT_TRUE(v.StartRun(*m));
        for (int i = 1; i <= most; ++i) {
            const tlindvviews::tstep r = v.Step(*m, true);
            if (r != tlindvviews::Stepped) return i;
            v.Position(*m, true);
        }
        return most;
    }
};

int Count(const QImage& img, QRgb colour) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += img.pixel(x, y) == colour;
    return n;
}

TEST(Simultaneous, TheDefaultModelCompilesAndEvaluatesWithItsVariables) {
    const auto m = tlindvobject::Create();
    extended dx = 0, dy = 0;
    ASSERT_TRUE(DerivativesAt(*m->formula1, *m->formula2, {0, 0.5L, 2}, dx, dy));
    EXPECT_EQ(double(dx), 2);
    EXPECT_EQ(double(dy), -0.5);
    // t is the third variable: dx/dt = x*y - t.
    const auto n = Model("x*y-t", "t");
    ASSERT_TRUE(DerivativesAt(*n->formula1, *n->formula2, {1, 2, 3}, dx, dy));
    EXPECT_EQ(double(dx), 5);
    EXPECT_EQ(double(dy), 1);
}

TEST(Simultaneous, OneStepOfEachMethod) {
    const auto m = Model();
    struct tcase {
        int32_t method;
        double t, x, y;
    } cases[] = {{Euler, 0.1, 0.1, 1}, {EulerPredictor, 0.1, 0.1, 0.995}, {RungeKutta, 0.1, std::sin(0.1), std::cos(0.1)}};
    for (const tcase& c : cases) {
        tpoint3 p{0, 0, 1};
        ASSERT_TRUE(StepPoint(*m->formula1, *m->formula2, c.method, 0.1L, p));
        EXPECT_NEAR(double(p.t), c.t, 1e-15) << c.method;
        EXPECT_NEAR(double(p.x), c.x, c.method == RungeKutta ? 1e-7 : 1e-15) << c.method;
        EXPECT_NEAR(double(p.y), c.y, c.method == RungeKutta ? 1e-7 : 1e-15) << c.method;
    }
    // A failing evaluation leaves the point.
    const auto bad = Model("1/(t-0.05)", "0");  // fails at the half step
    tpoint3 p{0, 0, 1};
    EXPECT_FALSE(StepPoint(*bad->formula1, *bad->formula2, RungeKutta, 0.1L, p));
    EXPECT_EQ(double(p.x), 0);
}

TEST(Simultaneous, TheDefaultRunIsTheUnitCircleClockwiseAndEndsWithThe71stStep) {
    tsetup s(Model());
    const int before = Count(s.v.bitmaps[ViewXY].Image(), qRgb(255, 0, 0));
    EXPECT_EQ(before, 0);
    ASSERT_TRUE(s.v.StartRun(*s.m));
    int steps = 0;
    extended maxradius = 0, minradius = 2;
    tlindvviews::tstep r = tlindvviews::Stepped;
    while (r == tlindvviews::Stepped && steps < 500) {
        r = s.v.Step(*s.m, true);
        ++steps;
        if (steps == 1) {
            // Clockwise: from (0, 1) towards positive x, y falling.
            EXPECT_GT(double(s.m->start0), 0);
            EXPECT_LT(double(s.m->start1), 1);
        }
        const extended radius = std::sqrt(s.m->start0 * s.m->start0 + s.m->start1 * s.m->start1);
        maxradius = std::max(maxradius, radius);
        minradius = std::min(minradius, radius);
    }
    EXPECT_EQ(r, tlindvviews::Ended);
    EXPECT_EQ(steps, 71);
    EXPECT_NEAR(double(s.m->start2), 7.1, 1e-12);
    EXPECT_EQ(s.v.solutions.back().stepcount, 71);
    EXPECT_NEAR(double(maxradius), 1, 1e-5);
    EXPECT_NEAR(double(minradius), 1, 1e-5);
    // The phase plane holds a red circle; the start comes back at the end of the run.
    EXPECT_GT(Count(s.v.bitmaps[ViewXY].Image(), qRgb(255, 0, 0)), 200);
    s.v.EndRun(*s.m);
    EXPECT_EQ(double(s.m->start0), 0);
    EXPECT_EQ(double(s.m->start1), 1);
    EXPECT_EQ(double(s.m->start2), 0);
}

TEST(Simultaneous, ArrowsWhereDxIsZeroAndInABackwardRun) {
    tsetup s(Model());
    // dx/dt = y is 0 at y = 0: at x = 1 dy < 0 (straight down), at x = -1 dy > 0 (straight up).
    for (double x : {1.0, -1.0}) {
        s.m->start0 = x;
        s.m->start1 = 0;
        s.v.Position(*s.m, false);
        const ttriangle& a = s.v.arrows[ViewXY];
        EXPECT_EQ(double(a.gradient), x > 0 ? -10000 : 10000);
        EXPECT_TRUE(a.forward);
        // The lime kite lies below (above) the point.
        const QImage img = s.v.Screen(ViewXY);
        int above = 0, below = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int px = a.pixelx - 3; px <= a.pixelx + 3; ++px)
                if (px >= 0 && px < img.width() && img.pixel(px, y) == qRgb(0, 255, 0)) (y < a.pixely ? above : below)++;
        if (x > 0) EXPECT_GT(below, above);
        else EXPECT_GT(above, below);
    }
    // Backward from (0, 0, 1): the arrows point back along the curve, towards smaller t.
    s.m->start0 = 0;
    s.m->start1 = 1;
    s.m->direction = false;
    s.v.Position(*s.m, false);
    EXPECT_FALSE(s.v.arrows[ViewXT].forward);
    EXPECT_FALSE(s.v.arrows[ViewYT].forward);
    EXPECT_FALSE(s.v.arrows[ViewXY].forward);  // moving towards negative x
    EXPECT_FALSE(s.v.arrows[View3D].forward);
    // It does not stop by itself: t passes the lower end of the range.
    EXPECT_EQ(s.Run(150), 150);
    EXPECT_LT(double(s.m->start2), -14);
}

TEST(Simultaneous, AStartBeyondTheRangeDrawsOneStep) {
    auto m = Model();
    m->start2 = 8;
    tsetup s(std::move(m));
    EXPECT_EQ(s.Run(), 1);
    EXPECT_GT(Count(s.v.bitmaps[ViewXY].Image(), qRgb(255, 0, 0)), 0);
}

TEST(Simultaneous, ShadingOnlyWithPositiveTAndXRanges) {
    const QRgb yellow = qRgb(252, 253, 200);
    struct tcase {
        extended tto, xmax;
        bool shaded;
    } cases[] = {{7, 2, true}, {0, 2, false}, {-1, 2, false}, {7, 0, false}, {7, -0.5L, false}};
    for (const tcase& c : cases) {
        auto m = Model();
        m->tto = c.tto;
        if (c.tto <= 0) m->tfrom = c.tto - 5;
        m->axes->xmax = c.xmax;
        if (c.xmax <= 0) m->axes->xmin = c.xmax - 3;
        tsetup s(std::move(m));
        EXPECT_EQ(Count(s.v.bitmaps[View3D].Image(), yellow) > 0, c.shaded) << double(c.tto) << " " << double(c.xmax);
        EXPECT_EQ(Count(s.v.bitmaps[ViewXT].Image(), yellow) > 0, c.shaded) << double(c.tto) << " " << double(c.xmax);
    }
}

TEST(Simultaneous, TheProjectedBoxFillsThe3DView) {
    tsetup s(Model(), 300, 200);
    const tlindvobject& m = *s.m;
    int l = 1 << 20, r = -l, t = l, b = -l;
    for (extended tt : {m.tfrom, m.tto})
        for (extended x : {m.axes->xmin, m.axes->xmax})
            for (extended y : {m.axes->ymin, m.axes->ymax}) {
                const canvas::TPoint p = s.v.pospunt(tt, x, y);
                l = std::min(l, p.X);
                r = std::max(r, p.X);
                t = std::min(t, p.Y);
                b = std::max(b, p.Y);
            }
    EXPECT_EQ(l, 0);
    EXPECT_EQ(r, 300);
    EXPECT_EQ(t, 0);
    EXPECT_EQ(b, 200);
    // All three ranges of no width: the frame only, and a run draws nothing there.
    auto flat = Model();
    flat->tfrom = flat->tto = 0;
    flat->axes->xmin = flat->axes->xmax = 0;
    flat->axes->ymin = flat->axes->ymax = 0;
    tsetup f(std::move(flat), 100, 80);
    EXPECT_FALSE(f.v.box3d);
    f.Run(3);
    const QImage img = f.v.bitmaps[View3D].Image();
    int inside = 0;
    for (int y = 1; y < img.height() - 1; ++y)
        for (int x = 1; x < img.width() - 1; ++x) inside += img.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_EQ(inside, 0);
    EXPECT_EQ(img.pixel(0, 0), qRgb(0, 0, 0));
}

TEST(Simultaneous, ARebuildReplaysEveryRunWithItsOwnMethodStepAndDirection) {
    tsetup s(Model());
    s.m->method = Euler;
    s.Run(30);
    s.v.EndRun(*s.m);
    s.m->method = RungeKutta;
    s.m->step = 0.05L;
    s.m->direction = false;
    s.m->start0 = 0.5;
    s.Run(40);
    s.v.EndRun(*s.m);
    ASSERT_EQ(s.v.solutions.size(), 2u);
    EXPECT_EQ(s.v.solutions[0].method, Euler);
    EXPECT_EQ(s.v.solutions[1].stepcount, 40);
    QImage before[4];
    for (int i = 0; i < 4; ++i) before[i] = s.v.bitmaps[size_t(i)].Image().copy();
    // The model now asks for other values: the replay keeps the runs' own.
    s.m->method = EulerPredictor;
    s.m->step = 0.3L;
    s.m->start1 = 1.5;
    s.v.Rebuild(*s.m);
    s.v.Position(*s.m, true);
    EXPECT_EQ(double(s.m->step), 0.3);
    EXPECT_EQ(double(s.m->start1), 1.5);
    EXPECT_EQ(s.m->method, EulerPredictor);
    for (int i = 1; i < 4; ++i) EXPECT_EQ(s.v.bitmaps[size_t(i)].Image(), before[i]) << i;
    // Erase: no runs, no red.
    s.v.Clear(*s.m);
    EXPECT_TRUE(s.v.solutions.empty());
    EXPECT_EQ(Count(s.v.bitmaps[ViewXY].Image(), qRgb(255, 0, 0)), 0);
}

// A rebuild replays the stored runs with both formulas prepared once: it draws what the runs drew
// evaluating them at every step, for every method, up to a failing step, also for formulas the
// prepared code leaves to the evaluator.
TEST(Simultaneous, AReplayDrawsWhatItsRunDrew) {
    const std::pair<const char*, const char*> pairs[] = {
        {"y", "-x"}, {"y", "-x-y/5"}, {"x*y-t", "t-x^2/4"}, {"sin(t)*y", "cos(x)-y/3"}, {"1/(1-t)", "0"},
        {"if(t>1;y;-y)", "x"}, {"sqrt(x)", "-y"}};
    for (const auto& [f, g] : pairs)
        for (int32_t method : {Euler, EulerPredictor, RungeKutta}) {
            tsetup s(Model(f, g));
            s.m->method = method;
            s.m->start0 = 0.5L;
            s.Run(60);
            s.v.EndRun(*s.m);
            ASSERT_EQ(s.v.solutions.size(), 1u) << f << ", " << g;
            QImage drawn[4];
            for (int i = 0; i < 4; ++i) drawn[i] = s.v.bitmaps[size_t(i)].Image().copy();
            s.v.Rebuild(*s.m);
            for (int i = 1; i < 4; ++i) EXPECT_EQ(s.v.bitmaps[size_t(i)].Image(), drawn[i]) << f << ", " << g << " " << method << " " << i;
        }
}

// A rebuild keeps the points of the runs it computed before: after a change of what a run's
// points depend on (either formula, a number in one, a domain, the t range) or of what only the
// views depend on (the axes, the sizes), it draws what a rebuild that never saw the runs draws.
TEST(Simultaneous, ARebuildAfterAChangeDrawsWhatAFreshRebuildDraws) {
    auto recompile = [](tlindvobject& m, std::unique_ptr<tfunctie>& f, const char* text) {
        m.axes->yname = "difeferntiaalvergelijking";
        f = CreateFunctieFromText(text, nullptr);
        CompileForAxes(*f, *m.axes, false);
        m.axes->yname = "y";
    };
    struct tcase {
        const char* what;
        bool sameruns;  // the runs' points stay the same
        std::function<void(tsetup&)> change;
    } cases[] = {
        {"nothing", true, [](tsetup&) {}},
        {"g", false, [&](tsetup& s) { recompile(*s.m, s.m->formula2, "-x"); }},
        {"a number of g", false, [&](tsetup& s) { recompile(*s.m, s.m->formula2, "-x-y/4"); }},
        {"f", false, [&](tsetup& s) { recompile(*s.m, s.m->formula1, "y+t/9"); }},
        {"the domain of f", false, [](tsetup& s) { s.m->formula1->domainfrom = 0.2L; }},
        {"the end of the t range", false, [](tsetup& s) { s.m->tto = 2.5L; }},
        {"the axes", true, [](tsetup& s) {
             s.m->axes->xmin = -3;
             s.m->axes->ymax = 4;
             s.m->tfrom = -1;
         }},
        {"the sizes", true, [](tsetup& s) { s.v.SetSizes({300, 150}, {200, 220}, {260, 180}, {310, 170}); }},
    };
    for (const tcase& c : cases) {
        tsetup s(Model("y", "-x-y/5"));
        s.m->tto = 4;
        s.m->start0 = 0.5L;
        s.Run(80);
        s.v.EndRun(*s.m);
        s.m->method = Euler;
        s.m->direction = false;
        s.Run(30);
        s.v.EndRun(*s.m);
        s.v.Rebuild(*s.m);
        QImage before[4];
        for (int i = 0; i < 4; ++i) before[i] = s.v.bitmaps[size_t(i)].Image().copy();
        c.change(s);
        s.v.Prepare(*s.m);
        s.v.Rebuild(*s.m);
        tlindvviews again;
        again.solutions = s.v.solutions;
        again.SetArrowSize(14);
        const auto size = [&](int i) { return TSize{s.v.bitmaps[size_t(i)].Width(), s.v.bitmaps[size_t(i)].Height()}; };
        again.SetSizes(size(0), size(1), size(2), size(3));
        again.Prepare(*s.m);
        again.Rebuild(*s.m);
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(s.v.bitmaps[size_t(i)].Image() == again.bitmaps[size_t(i)].Image()) << c.what << " " << i;
        // The change of a run's points is seen in the x-y view, whose axes stay.
        if (!c.sameruns) {
            EXPECT_FALSE(s.v.bitmaps[ViewXY].Image() == before[ViewXY]) << c.what;
        }
    }
}

TEST(Simultaneous, ARebuildDuringARunKeepsTheRunGoing) {
    tsetup s(Model());
    ASSERT_TRUE(s.v.StartRun(*s.m));
    for (int i = 0; i < 10; ++i) s.v.Step(*s.m, true);
    const tpoint3 at{s.m->start2, s.m->start0, s.m->start1};
    s.v.SetSizes({300, 200}, {300, 200}, {300, 200}, {300, 200});
    s.v.Rebuild(*s.m);
    EXPECT_EQ(double(s.m->start2), double(at.t));
    EXPECT_EQ(double(s.m->start0), double(at.x));
    EXPECT_TRUE(s.v.bezig);
    EXPECT_EQ(s.v.Step(*s.m, true), tlindvviews::Stepped);
    EXPECT_NEAR(double(s.m->start2), 1.1, 1e-12);
    EXPECT_EQ(s.v.solutions.back().stepcount, 11);
    s.v.EndRun(*s.m);
    EXPECT_EQ(double(s.m->start2), 0);
}

TEST(Simultaneous, AFailingStepInAReplayEndsThatReplayOnly) {
    // dx/dt = 1/(1 - t) fails at t = 1: the run's count includes the failed step.
    tsetup s(Model("1/(1-t)", "0"));
    s.m->method = Euler;
    ASSERT_TRUE(s.v.StartRun(*s.m));
    tlindvviews::tstep r = tlindvviews::Stepped;
    int n = 0;
    while (r == tlindvviews::Stepped && n < 100) {
        r = s.v.Step(*s.m, true);
        ++n;
    }
    EXPECT_EQ(r, tlindvviews::Failed);
    s.v.EndRun(*s.m);
    s.m->start0 = -1;
    s.Run(5);
    s.v.EndRun(*s.m);
    ASSERT_EQ(s.v.solutions.size(), 2u);
    s.v.Rebuild(*s.m);
    EXPECT_EQ(double(s.m->start0), -1);
    EXPECT_GT(Count(s.v.bitmaps[ViewXT].Image(), qRgb(255, 0, 0)), 0);
}

// A replay draws each view's curve as one figure, the 3D curve and its shadow in blocks that keep
// apart: the pixels are those of drawing every step's curve segment and then its shadow segment
// line by line, also where the curve crosses its shadow again and again and where a fast
// swing turns the projected curve back over the shadow drawn before, for every method and both
// directions.
TEST(Simultaneous, AReplayDrawsThePixelsOfItsSegmentsLineByLine) {
    tsetup s(Model("y", "-x-y/5"), 420, 300);
    s.m->tto = 7.5L;
    s.m->axes->xmin = s.m->axes->ymin = -5;
    s.m->axes->xmax = s.m->axes->ymax = 5;
    s.v.Prepare(*s.m);
    s.v.Rebuild(*s.m);
    ASSERT_TRUE(s.v.box3d);
    QImage expected[4];
    for (int i = 0; i < 4; ++i) expected[i] = s.v.bitmaps[size_t(i)].Image().copy();
    for (int r = 0; r < 8; ++r)
        s.v.solutions.push_back({-4 + r * 1.1L, 4 - r * 1.05L, 0, 0.007L + r * 0.004L,
                                 r % 3 == 0 ? Euler : r % 3 == 1 ? EulerPredictor : RungeKutta, 400 + 100 * r, r != 5});
    for (const tsolve& run : s.v.solutions) {
        canvas::tbitmap b[4];
        for (int i = 0; i < 4; ++i) b[i].Assign(expected[i]);
        auto line = [](canvas::tcanvas& c, canvas::TPoint a, canvas::TPoint z, canvas::TColor colour) {
            c.Pen = canvas::tpen{};
            c.Pen.Color = colour;
            c.MoveTo(a.X, a.Y);
            c.LineTo(z.X, z.Y);
        };
        auto pixel = [&](int view, const tpoint3& q) {
            const tpixelmapping& m = s.v.arrows[size_t(view)].mapping;
            const extended a = view == ViewXY ? q.x : q.t, c = view == ViewXT ? q.x : q.y;
            return canvas::TPoint{ClampToScreen(m.xscale * a + m.xoffset), ClampToScreen(m.yscale * c + m.yoffset)};
        };
        tpoint3 p{run.startt, run.startx, run.starty};
        const extended h = run.forward ? run.stepsize : -run.stepsize;
        for (int32_t i = 0; i < run.stepcount; ++i) {
            tpoint3 n = p;
            if (!StepPoint(*s.m->formula1, *s.m->formula2, run.method, h, n)) break;
            for (int v : {int(ViewXT), int(ViewYT), int(ViewXY)}) line(b[v].Canvas(), pixel(v, p), pixel(v, n), CurveRed);
            line(b[View3D].Canvas(), s.v.pospunt(p.t, p.x, p.y), s.v.pospunt(n.t, n.x, n.y), CurveRed);
            line(b[View3D].Canvas(), s.v.pospunt(p.t, p.x, 0), s.v.pospunt(n.t, n.x, 0), ShadowMaroon);
            p = n;
            if (p.t > s.m->tto) break;
        }
        for (int i = 0; i < 4; ++i) expected[i] = b[i].Image().copy();
    }
    // The plane views write their axis labels again over the runs.
    for (int v : {int(ViewXT), int(ViewYT), int(ViewXY)}) {
        canvas::tbitmap b;
        b.Assign(expected[v]);
        DrawAxisLabels(b.Canvas(), s.v.arrows[size_t(v)].mapping);
        expected[v] = b.Image().copy();
    }
    s.v.Rebuild(*s.m);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(s.v.bitmaps[size_t(i)].Image() == expected[i]) << i;
    // The runs do draw both colours in the 3D view, and cross their shadows.
    EXPECT_GT(Count(expected[View3D], qRgb(255, 0, 0)), 500);
    EXPECT_GT(Count(expected[View3D], qRgb(128, 0, 0)), 500);
}

}  // namespace
}  // namespace graphing::simultaneous
