// The area model: the sums of the six methods, runs from right to left, the cut at b, typed
// widths against strip counts, the failures that stop a method or the total, the random methods'
// statistics, and the pictures of strips, dots and the primitive.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "graphing/formula/functie.h"
#include "graphing/graph/axes.h"
#include "graphing/graph/compiling.h"
#include "graphing/modules/study/oppervlaktedraw.h"
#include "platform/rtl/rtl.h"
#include "testsupport/guiapp.h"

namespace graphing {
namespace oppervlakte_test {

std::unique_ptr<tfunctie> Formula(const std::string& text) {
    auto f = CreateFunctieFromText(text, nullptr);
    EXPECT_TRUE(CompileFunctie(*f, "x", "", false, true, false, true, "y", ""));
    auto axes = t_assen::CreateWithRanges("", "", "", "");
    axes->xname = "x";
    axes->yname = "y";
    EXPECT_TRUE(CompileForAxes(*f, *axes, false));
    return f;
}

// A whole run of the tab "Area" by one method: its total, or UnsetValue.
extended AreaTotal(const tfunctie& f, extended a, extended b, int n, tareamethod m, int* strips = nullptr) {
    tareasum run;
    run.method = m;
    run.Start(a, b, (b - a) / n, false);
    int k = 0;
    while (!run.Done() && k < 100000) {
        run.StepArea(f);
        ++k;
    }
    if (strips) *strips = k;
    return run.total;
}

TEST(AreaModel, TheSixMethodsOnBothTabs) {
    const struct {
        const char* f;
        extended a, b;
        tareamethod method;
        extended total;
    } cases[] = {
        {"x", 0, 2, amLeft, 1.8L},          {"x", 0, 2, amRight, 2.2L},
        {"x", 0, 2, amMiddle, 2},           {"x", 0, 2, amTrapezium, 2},
        {"x", 0, 2, amSimpson, 2},          {"x^2", 0, 1, amLeft, 0.285L},
        {"x^2", 0, 1, amRight, 0.385L},     {"x^2", 0, 1, amMiddle, 0.3325L},
        {"x^2", 0, 1, amTrapezium, 0.335L}, {"x^2", 0, 1, amSimpson, 1 / 3.0L},
        {"x", -1, 1, amMiddle, 0},
    };
    for (const auto& c : cases) {
        auto f = Formula(c.f);
        int strips = 0;
        EXPECT_NEAR(double(AreaTotal(*f, c.a, c.b, 10, c.method, &strips)), double(c.total), 1e-15)
            << c.f << " " << c.method;
        EXPECT_EQ(strips, 10) << c.f << " " << c.method;
        // The area function's sum of the same method ends at the same total.
        tareasum run;
        run.methods.fill(true);
        run.Start(c.a, c.b, (c.b - c.a) / 10, false);
        while (!run.Done()) run.StepFunction(*f);
        EXPECT_NEAR(double(run.sums[c.method]), double(c.total), 1e-15) << c.f << " " << c.method;
    }
}

TEST(AreaModel, FromRightToLeftTheStripsCountTheOtherWay) {
    auto f = Formula("x");
    tareasum run;
    run.method = amLeft;
    run.Start(2, 0, 0.2L, false);
    EXPECT_FALSE(run.ascending);
    EXPECT_EQ(run.s, -0.2L);
    std::vector<extended> lefts;
    while (!run.Done()) {
        const tareastrip st = run.StepArea(*f);
        EXPECT_NEAR(double(st.q), -0.2, 1e-15);
        lefts.push_back(st.x + st.q);
        EXPECT_NEAR(double(st.height), double(st.x + st.q), 1e-15) << "the smaller end";
    }
    ASSERT_EQ(lefts.size(), 10u);
    EXPECT_NEAR(double(lefts.front()), 1.8, 1e-15);
    EXPECT_NEAR(double(lefts.back()), 0, 1e-15);
    EXPECT_NEAR(double(run.total), -1.8, 1e-15);
}

TEST(AreaModel, ATypedWidthAgainstTheCount) {
    tareainterval iv;
    std::vector<extended> shown;
    iv.showstep = [&](extended w) { shown.push_back(w); };
    iv.a = 0;
    iv.b = 1;
    iv.prepareform();
    EXPECT_EQ(iv.s, 0.1L);
    EXPECT_EQ(iv.tabs[1].width, 1 / 400.0L);
    // 0.3 does not divide [0, 1]: silver, the width kept for the run.
    iv.Edit1Change(true, 0.3L);
    EXPECT_TRUE(iv.silver);
    EXPECT_TRUE(iv.tabs[0].mismatch);
    EXPECT_EQ(iv.tabs[0].width, 0.3L);
    EXPECT_EQ(iv.spin, 10);
    auto f = Formula("x");
    tareasum run;
    run.method = amLeft;
    run.Start(iv.a, iv.b, iv.s, false);
    std::vector<double> widths;
    while (!run.Done() && widths.size() < 10) widths.push_back(double(run.StepArea(*f).q));
    ASSERT_EQ(widths.size(), 4u);
    EXPECT_NEAR(widths[2], 0.3, 1e-18);
    EXPECT_NEAR(widths[3], 0.1, 1e-15);
    EXPECT_EQ(run.x, 1);
    // A changed interval leaves a silver width as typed.
    iv.Edit3Change(2);
    EXPECT_EQ(iv.s, 0.3L);
    iv.Edit3Change(1);
    // A width that divides it: white again, the count from it.
    shown.clear();
    iv.Edit1Change(true, 0.25L);
    EXPECT_FALSE(iv.silver);
    EXPECT_EQ(iv.spin, 4);
    EXPECT_EQ(iv.tabs[0].count, 4);
    EXPECT_FALSE(iv.tabs[0].mismatch);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], 0.25L);
    // 0.7 / 0.1 comes out a hair below 7, which still counts.
    iv.Edit3Change(0.7L);
    iv.Edit1Change(true, 0.1L);
    EXPECT_FALSE(iv.silver);
    EXPECT_EQ(iv.spin, 7);
    // No number: silver; a width of nothing leaves the spin as it is; more strips than the spin
    // can count, or a negative count, are a mismatch.
    iv.Edit1Change(false, 0);
    EXPECT_TRUE(iv.silver);
    iv.Edit1Change(true, 0.1L);
    iv.Edit1Change(true, 1e-11L);
    EXPECT_FALSE(iv.silver);
    EXPECT_EQ(iv.spin, 7);
    iv.Edit1Change(true, 0.7L / 20000);
    EXPECT_TRUE(iv.silver);
    iv.Edit1Change(true, -0.1L);
    EXPECT_TRUE(iv.silver);
    // The count recomputes the width and is consistent again; a moved end follows it.
    iv.LMDSpinEdit1Change(5);
    EXPECT_FALSE(iv.silver);
    EXPECT_NEAR(double(iv.s), 0.14, 1e-15);
    iv.Edit2Change(0.2L);
    EXPECT_NEAR(double(iv.s), 0.1, 1e-15);
    iv.LMDSpinEdit1Change(0);
    EXPECT_EQ(iv.spin, 1);

    // Each tab keeps its own count, width and colour.
    iv.Edit1Change(true, 0.3L);
    iv.suppress = true;
    iv.TabChanged(1);
    EXPECT_FALSE(iv.silver);
    EXPECT_EQ(iv.spin, 400);
    EXPECT_EQ(iv.s, 0.5L / 400) << "the count of the page over the interval as it is now";
    iv.suppress = false;
    iv.suppress = true;
    iv.TabChanged(0);
    iv.suppress = false;
    EXPECT_TRUE(iv.silver);
    EXPECT_EQ(iv.s, 0.3L);
}

TEST(AreaModel, WhereFHasNoValue) {
    auto f = Formula("1/x");
    tareasum area;
    area.method = amLeft;
    area.Start(0, 1, 0.1L, false);
    const tareastrip first = area.StepArea(*f);
    EXPECT_FALSE(first.drawn);
    EXPECT_EQ(area.TotalText(), "...");
    while (!area.Done()) area.StepArea(*f);
    EXPECT_EQ(area.total, UnsetValue) << "for the rest of the run";
    EXPECT_EQ(area.TotalText(), "...");
    // Middle has its values: the total grows.
    area.method = amMiddle;
    area.Start(0, 1, 0.1L, false);
    EXPECT_TRUE(area.StepArea(*f).drawn);
    EXPECT_NEAR(double(area.total), 0.1 / 0.05, 1e-12);

    tareasum run;
    run.methods.fill(true);
    run.methods[amRandom] = false;
    run.Start(0, 1, 1 / 400.0L, false);
    const tareastrip st = run.StepFunction(*f);
    for (tareamethod m : {amLeft, amTrapezium, amSimpson}) {
        EXPECT_TRUE(st.failednow[m]) << m;
        EXPECT_FALSE(run.methods[m]) << m;
    }
    for (tareamethod m : {amMiddle, amRight}) EXPECT_TRUE(st.dotted[m]) << m;
    int strips = 1;
    while (!run.Done()) {
        const tareastrip next = run.StepFunction(*f);
        EXPECT_FALSE(next.failednow[amLeft]) << "a method stops once";
        ++strips;
    }
    EXPECT_EQ(strips, 400);
    EXPECT_NEAR(double(run.sums[amRight]), double(std::log(400.0L) + 0.5772156649L), 0.01) << "the harmonic sum";
    EXPECT_TRUE(run.failed[amLeft]);
    EXPECT_FALSE(run.failed[amMiddle]);
}

TEST(AreaModel, AWidthOfNothingNeverReachesTheEnd) {
    auto f = Formula("x");
    tareasum run;
    run.method = amLeft;
    run.Start(0, 1, 0, false);
    for (int i = 0; i < 1000; ++i) run.StepArea(*f);
    EXPECT_FALSE(run.Done());
    EXPECT_EQ(run.total, 0);
    // An empty interval is done after its first strip.
    run.Start(1, 1, 0.1L, false);
    run.StepArea(*f);
    EXPECT_TRUE(run.Done());
}

// Each strip's expected area at a random point is its exact area, so the mean of many runs is
// the integral; a random width still ends every run exactly at b.
TEST(AreaModel, RandomPointsAndRandomWidths) {
    rtl::SetRandSeed(2002);
    auto f = Formula("x^2");
    const int runs = 2000;
    extended total = 0, squares = 0;
    for (int i = 0; i < runs; ++i) {
        const extended t = AreaTotal(*f, 0, 1, 10, amRandom);
        total += t;
        squares += t * t;
    }
    const extended mean = total / runs;
    const extended sd = std::sqrt((squares - runs * mean * mean) / (runs - 1));
    EXPECT_LT(std::fabs(mean - 1 / 3.0L), 3 * sd / std::sqrt(extended(runs))) << double(mean) << " " << double(sd);
    EXPECT_GT(sd, 0);

    for (int i = 0; i < 200; ++i) {
        tareasum run;
        run.method = amTrapezium;
        run.Start(0, 1, 0.1L, true);
        int strips = 0;
        extended widths = 0;
        while (!run.Done() && strips < 100000) {
            const tareastrip st = run.StepArea(*f);
            EXPECT_GE(st.q, 0);
            EXPECT_LE(st.q, 0.1L);
            widths += st.q;
            ++strips;
        }
        ASSERT_TRUE(run.Done()) << i;
        EXPECT_EQ(run.x, 1) << i;
        EXPECT_GE(strips, 10);
        EXPECT_NEAR(double(widths), 1, 1e-15);
    }
}

// ------------------------------------------------------------------------------ pictures

int Count(const QImage& image, QRgb colour, int x0 = 0, int x1 = -1) {
    if (x1 < 0) x1 = image.width();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = x0; x < x1; ++x) n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
}
QRgb At(const QImage& im, int x, int y) { return im.pixel(x, y) & 0xFFFFFF; }
constexpr QRgb Green = 0x00FF00, Red = 0xFF0000, Black = 0, Blue = 0x0000FF;

struct tpicture {
    std::unique_ptr<t_assen> axes = t_assen::CreateWithRanges("-4", "4", "-2", "2");
    canvas::tbitmap bitmap{401, 301};
    tkoordendrawing d;
    explicit tpicture(const tfunctie* f, extended ymin = -4, extended ymax = 4) {
        axes->xname = "x";
        axes->yname = "y";
        d = DrawAreaBackground(bitmap, *axes, f, canvas::tfont{}, -2, 2, ymin, ymax, 1);
    }
    const QImage& Image() { return bitmap.Image(); }
};

TEST(AreaPictures, BackgroundBaselineAndFrame) {
    auto f = Formula("x^2");
    tpicture p(f.get());
    EXPECT_EQ(p.d.baseline, p.d.Py(0));
    EXPECT_EQ(At(p.Image(), 0, 280), Black) << "the frame";
    EXPECT_EQ(At(p.Image(), 200, 300), Black);
    EXPECT_EQ(At(p.Image(), 400, 150), Black);
    EXPECT_GT(Count(p.Image(), Blue), 100);
    tpicture above(f.get(), 1, 5);
    EXPECT_EQ(above.d.baseline, 301);
    tpicture below(f.get(), -5, -1);
    EXPECT_EQ(below.d.baseline, 0);
}

TEST(AreaPictures, SimpsonStripsAboveAndBelowTheAxis) {
    auto f = Formula("x^2-1");
    tpicture p(f.get());
    tareasum run;
    run.method = amSimpson;
    run.Start(-2, 2, 0.4L, false);
    while (!run.Done()) DrawAreaStrip(p.bitmap.Canvas(), p.d, run.method, run.StepArea(*f), run.ascending, *f, 1);
    const QImage& im = p.Image();
    // Below the axis between -1 and 1 red, above it outside green, the graph in blue over it.
    EXPECT_EQ(At(im, p.d.Px(0.3L), p.d.Py(-0.5L)), Red);
    EXPECT_EQ(At(im, p.d.Px(1.8L), p.d.Py(1)), Green);
    EXPECT_EQ(At(im, p.d.Px(0.3L), p.d.Py(0.55L)), 0xFFFFFFu) << "nothing above a negative part";
    EXPECT_GT(Count(im, Blue), 200);
    // From right to left the colours swap.
    tpicture q(f.get());
    run.Start(2, -2, 0.4L, false);
    while (!run.Done()) DrawAreaStrip(q.bitmap.Canvas(), q.d, run.method, run.StepArea(*f), run.ascending, *f, 1);
    EXPECT_EQ(At(q.Image(), q.d.Px(0.3L), q.d.Py(-0.5L)), Green);
    EXPECT_EQ(At(q.Image(), q.d.Px(1.8L), q.d.Py(1)), Red);
}

TEST(AreaPictures, RectanglesAndTrapezia) {
    auto f = Formula("x");
    // A rectangle of a pixel or less has no black border.
    tpicture thin(f.get());
    const extended onepixel = 1 / thin.d.mapping.xscale;
    DrawRectangleStrip(thin.bitmap.Canvas(), thin.d, 1, onepixel, 1, true);
    const int px = thin.d.Px(1);
    EXPECT_EQ(At(thin.Image(), px, thin.d.Py(0.5L)), Green);
    EXPECT_EQ(At(thin.Image(), px, thin.d.Py(1) + 1), Green);
    EXPECT_EQ(At(thin.Image(), px, thin.d.Py(1)), Green) << "no border on top either";
    tpicture wide(f.get());
    DrawRectangleStrip(wide.bitmap.Canvas(), wide.d, 1, 0.5L, 1, true);
    EXPECT_EQ(At(wide.Image(), wide.d.Px(1), wide.d.Py(0.5L)), Black);
    EXPECT_EQ(At(wide.Image(), wide.d.Px(1.25L), wide.d.Py(0.5L)), Green);
    // A trapezium whose chord crosses the axis: a red triangle left, a green one right.
    tpicture t(f.get());
    DrawTrapeziumStrip(t.bitmap.Canvas(), t.d, -1, 2, -1, 1, true);
    EXPECT_EQ(At(t.Image(), t.d.Px(-0.8L), t.d.Py(-0.3L)), Red);
    EXPECT_EQ(At(t.Image(), t.d.Px(0.8L), t.d.Py(0.3L)), Green);
    EXPECT_EQ(At(t.Image(), t.d.Px(-0.8L), t.d.Py(0.3L)), 0xFFFFFFu);
    // Both ends 0: nothing at all.
    tpicture z(f.get());
    const QImage before = z.Image().copy();
    DrawTrapeziumStrip(z.bitmap.Canvas(), z.d, -1, 2, 0, 0, true);
    EXPECT_EQ(z.Image(), before);
}

TEST(AreaPictures, DotsAndThePrimitive) {
    auto f = Formula("x^2");
    auto F = Formula("x^3/3+5");
    auto axes = t_assen::CreateWithRanges("-1", "6", "0", "3");
    axes->xname = "x";
    axes->yname = "y";
    canvas::tbitmap bitmap(601, 401);
    tkoordendrawing d = DrawAreaBackground(bitmap, *axes, f.get(), canvas::tfont{}, 0, 3, -1, 6, 1);
    DrawPrimitive(bitmap.Canvas(), d, F.get(), 1, true);
    // A red pixel within a pixel of each point on the shifted graph.
    auto nearred = [&](const QImage& im, extended x, extended y) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (At(im, d.Px(x) + dx, d.Py(y) + dy) == Red) return true;
        return false;
    };
    EXPECT_TRUE(nearred(bitmap.Image(), 1, 0));
    EXPECT_TRUE(nearred(bitmap.Image(), 2, 7 / 3.0L));
    EXPECT_FALSE(nearred(bitmap.Image(), 1, 5 + 1 / 3.0L));
    // The Simpson dot at 2 lies on it.
    tareasum run;
    run.methods[amSimpson] = true;
    run.Start(1, 2, 0.1L, false);
    tareastrip st;
    while (!run.Done()) st = run.StepFunction(*f);
    EXPECT_NEAR(double(run.sums[amSimpson]), 7 / 3.0, 1e-15);
    DrawAreaDots(bitmap.Canvas(), d, st, run);
    EXPECT_EQ(At(bitmap.Image(), d.Px(2) - 1, d.Py(7 / 3.0L) - 1), Black);
    // As entered without the option; F itself keeps its code.
    const std::string code = F->code;
    canvas::tbitmap plain(601, 401);
    tkoordendrawing e = DrawAreaBackground(plain, *axes, f.get(), canvas::tfont{}, 0, 3, -1, 6, 1);
    DrawPrimitive(plain.Canvas(), e, F.get(), 1, false);
    EXPECT_TRUE(nearred(plain.Image(), 1, 5 + 1 / 3.0L));
    EXPECT_FALSE(nearred(plain.Image(), 1, 0));
    EXPECT_EQ(F->code, code);
    // A primitive whose constants fill the table is shifted all the same.
    auto full = Formula("x^3/3+5");
    full->constants.resize(32, 0);
    canvas::tbitmap shifted(601, 401);
    tkoordendrawing g = DrawAreaBackground(shifted, *axes, f.get(), canvas::tfont{}, 0, 3, -1, 6, 1);
    const int32_t keep = full->constcount;
    full->constcount = 31;
    DrawPrimitive(shifted.Canvas(), g, full.get(), 1, true);
    full->constcount = keep;
    EXPECT_TRUE(nearred(shifted.Image(), 2, 7 / 3.0L));
}

}  // namespace oppervlakte_test
}  // namespace graphing
