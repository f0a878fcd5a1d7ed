// The cobweb, diagram-of-change and gradient models: the iteration and its recomputation, the
// table's texts, the zoom, the time graph's layout, the increments, the chords and difference
// quotients, and their pictures.
#include <gtest/gtest.h>

#include <cmath>

#include "graphing/formula/functie.h"
#include "graphing/graph/axes.h"
#include "graphing/graph/compiling.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/numbertext.h"
#include "graphing/modules/study/cobweb.h"
#include "graphing/modules/study/koordendraw.h"
#include "graphing/modules/study/toename.h"
#include "testsupport/guiapp.h"

namespace graphing {
namespace {

// Compiles in two stages: first the formula itself, with x as its variable and y as its name, then
// the result for a set of axes. The four ranges stay empty because only the axis names are set for
// this step. The checks are EXPECT, so a failed compilation is reported but the calling test still
// runs on.
void Compile(tfunctie& f) {
    EXPECT_TRUE(CompileFunctie(f, "x", "", false, true, false, true, "y", ""));
    auto axes = t_assen::CreateWithRanges("", "", "", "");
    axes->xname = "x";
    axes->yname = "y";
    EXPECT_TRUE(CompileForAxes(f, *axes, false));
}

std::unique_ptr<tfunctie> Formula(const std::string& text) {
    auto f = CreateFunctieFromText(text, nullptr);
    Compile(*f);
    return f;
}

// Builds the root as a node in the edit tree, since the root sign is not typed as text here. The
// text under the root has to be attached before Compile, which works from the finished tree.
std::unique_ptr<tfunctie> SquareRoot(const char* inside = "x") {
    auto f = CreateFunctieFromText("", nullptr);
    teditnode* root = CreateChildNode(EditSquareRoot, f->edittree.get(), "");
    CreateChildNode(EditText, root, inside);
    Compile(*f);
    return f;
}

// Takes the x range first, whereas CreateWithRanges takes the y range first, so the pairs change
// places in the call. The ranges are texts, not numbers.
std::unique_ptr<t_assen> Axes(const char* xmin, const char* xmax, const char* ymin, const char* ymax) {
    auto a = t_assen::CreateWithRanges(ymin, ymax, xmin, xmax);
    a->xname = "x";
    a->yname = "y";
    return a;
}

// Turns value and label pairs into the tick list that the start point and the sweep read. An empty
// label makes a tick that has a value but no text.
tticklist Ticks(std::initializer_list<std::pair<double, const char*>> list) {
    tticklist t;
    for (auto [v, label] : list) {
        tstreep s;
        s.value = v;
        s.label = label;
        t.push_back(s);
    }
    return t;
}

// The fixture owns the settings profile, and currentProfile merely points at it for the length of
// one test. TearDown clears that pointer before the member is destroyed, so nothing is left
// pointing at a deleted profile.
class Calculus : public ::testing::Test {
protected:
    std::unique_ptr<tinstelobject> profile_ = tinstelobject::CreateDefaults();
    void SetUp() override {
        profile_->left_to_right = true;
        currentProfile = profile_.get();
    }
    void TearDown() override { currentProfile = nullptr; }
};

TEST_F(Calculus, CobwebOfCosineSettlesAtItsFixedPoint) {
    auto f = Formula("cos(x)");
    tcobweb web;
    ASSERT_TRUE(web.Start(*f, 0));
    // Near the fixed point each step shrinks the error by about sin(0.739) = 0.67, so 60 steps
    // bring it far below the 1e-6 allowed further down.
    for (int i = 0; i < 60; ++i) ASSERT_TRUE(web.Step(*f));
    EXPECT_EQ(web.CellText(1, 1), "0");
    EXPECT_EQ(web.CellText(1, 2), "1");
    EXPECT_EQ(web.CellText(1, 3).substr(0, 6), "0.5403");
    EXPECT_NEAR(double(web.points.back().y), 0.739085, 1e-6);
    EXPECT_EQ(web.CellText(0, 1), "1");
    // The switch changes the numbering of the index column from starting at 1 to starting at 0,
    // and its letter to t. The points themselves stay as they are.
    web.indext = true;
    EXPECT_EQ(web.CellText(0, 1), "0");
    EXPECT_STREQ(web.IndexLetter(), "t");
    // The start and 60 steps make 61 points; row 0 brings the table to 62 rows.
    EXPECT_EQ(web.TableRows(), 62);
}

TEST_F(Calculus, CobwebRefusesAStartWithoutValueAndStopsAtAFailedStep) {
    auto root = SquareRoot();
    tcobweb web;
    EXPECT_FALSE(web.Start(*root, -1));
    EXPECT_TRUE(web.points.empty());

    auto h = Formula("1/x");
    tcobweb failing;
    // The point is put in by hand because its y is the x of the next step, and 1/x has no value at
    // 0. Step then returns false but still appends a point: x = 0 with a missing y.
    failing.points = {tpunt{3, 0}};  // a point that reaches 0
    EXPECT_FALSE(failing.Step(*h));
    ASSERT_EQ(failing.points.size(), 2u);
    EXPECT_EQ(failing.points[1].x, 0);
    EXPECT_EQ(failing.points[1].y, UnsetValue);
    EXPECT_EQ(failing.CellText(2, 2), "***");
    // The message names the last point that still had a value, (3;0), and not the failed one
    // appended after it.
    EXPECT_EQ(failing.FailedStepMessage(), "Calculatins can no longer be made at point (3;0)");
}

TEST_F(Calculus, RecomputingKeepsTheNumberOfPointsUpTo101) {
    auto f = Formula("cos(x)");
    // Steps and the points kept: 6 steps make 7 points, which all stay, while 149 steps make 150
    // points, which are cut back to 101.
    for (auto [steps, kept] : {std::pair{6, 7}, std::pair{149, 101}}) {
        tcobweb web;
        ASSERT_TRUE(web.Start(*f, 0));
        for (int i = 0; i < steps; ++i) web.Step(*f);
        web.Recompute(*f, 1);
        ASSERT_EQ(int(web.points.size()), kept);
        EXPECT_EQ(web.points[0].x, 1);
        EXPECT_EQ(web.points[1].x, web.points[0].y);
    }
    // After a failed evaluation the rest is missing.
    auto h = Formula("1/x");
    tcobweb web;
    // Just the number of points matters here, as Recompute fills in the coordinates from the new
    // start. With start 0 the first y is already missing, so the x of every later point checked is
    // missing too, yet the list keeps its length of 4.
    web.points.resize(4);
    web.Recompute(*h, 0);
    ASSERT_EQ(web.points.size(), 4u);
    EXPECT_EQ(web.points[0].x, 0);
    EXPECT_FALSE(web.points[0].Present());
    EXPECT_EQ(web.points[2].x, UnsetValue);
    EXPECT_EQ(web.CellText(1, 3), "***");
}

TEST_F(Calculus, CobwebZoom) {
    // The order is xmin, xmax, ymin, ymax. While the second argument of CobwebZoom is false, the
    // four numbers after it play no part and the result comes from these ranges: halved when
    // zooming in, doubled when zooming out.
    const tranges document{-4, 4, -2, 2};
    tranges r;
    EXPECT_EQ(CobwebZoom(false, false, 0, 0, 0, 0, document, r), tzoomresult::zoomed);
    EXPECT_EQ(r, (tranges{-2, 2, -1, 1}));
    tranges again = r;
    EXPECT_EQ(CobwebZoom(false, false, 0, 0, 0, 0, document, again), tzoomresult::zoomed);
    EXPECT_EQ(again, r) << "always half of the document's ranges";
    EXPECT_EQ(CobwebZoom(true, false, 0, 0, 0, 0, document, r), tzoomresult::zoomed);
    EXPECT_EQ(r, (tranges{-8, 8, -4, 4}));
    tranges kept = r;
    // With the second argument true the four numbers are the new window. From 1 to 1 has no width,
    // and 1e11 is too wide; each refusal must leave the ranges passed in untouched, which the
    // comparison with r confirms.
    EXPECT_EQ(CobwebZoom(false, true, 1, 1, -1, 1, document, kept), tzoomresult::toosmall);
    EXPECT_EQ(CobwebZoom(true, true, 1, 1, -1, 1, document, kept), tzoomresult::toosmall);
    EXPECT_EQ(CobwebZoom(false, true, 0, 1e11L, -1, 1, document, kept), tzoomresult::toolarge);
    EXPECT_EQ(kept, r);
    EXPECT_EQ(CobwebZoom(false, true, 0, 1, 0, 2, document, kept), tzoomresult::zoomed);
    EXPECT_EQ(kept, (tranges{0, 1, 0, 2}));
    EXPECT_STREQ(ChooseAnotherStartMessage, "Choose another starting point");
}

TEST_F(Calculus, TimeGraphLayout) {
    struct tcase {
        int points;
        extended xmax;
        int halfsize;
    } cases[] = {{1, 10, 4}, {10, 10, 3}, {11, 15, 3}, {23, 25, 2}, {50, 55, 1}, {100, 105, 1}};
    // Up to 10 points the axis ends at 10. Later it runs on past the last point, so 50 points give
    // 55 and 100 give 105. The squares shrink from half size 4 to 1 as the points crowd together.
    for (const auto& c : cases) {
        const ttimegraph t = TimeGraphLayout(c.points);
        EXPECT_EQ(t.xmax, c.xmax) << c.points;
        EXPECT_EQ(t.halfsize, c.halfsize) << c.points;
    }
}

// Counts the pixels of a colour.
int Count(const QImage& image, QRgb colour) {
    // The comparison masks the top byte, so the alpha value of a pixel or of the given colour
    // makes no difference.
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
}

TEST_F(Calculus, CobwebPictureAndTimeGraph) {
    auto f = Formula("cos(x)");
    auto axes = Axes("-1", "2", "-1", "2");
    tcobweb web;
    ASSERT_TRUE(web.Start(*f, 0));
    canvas::tbitmap picture(400, 300);
    const tranges r{-1, 2, -1, 2};
    DrawCobweb(picture, axes.get(), f.get(), web, 0, r, 1);
    // The baseline is whatever red there is with the start point alone. Comparing against it keeps
    // the later check independent of how many red pixels that first drawing takes.
    const int redone = Count(picture.Image(), qRgb(255, 0, 0));
    EXPECT_GT(Count(picture.Image(), qRgb(255, 0, 255)), 100) << "the line y = x";
    for (int i = 0; i < 5; ++i) web.Step(*f);
    DrawCobweb(picture, axes.get(), f.get(), web, 0, r, 1);
    EXPECT_GT(Count(picture.Image(), qRgb(255, 0, 0)), redone + 100) << "the cobweb grows";

    // One point: one square and no line; 23 points run to 25.
    auto timeaxes = DefaultAxes();
    tcobweb one;
    one.points = {tpunt{1, 2}};
    canvas::tbitmap time(300, 200);
    // DrawTimeGraph writes the range and the names into the axes it is given, so the same object
    // is passed to each call and read afterwards.
    DrawTimeGraph(time, *timeaxes, one, -1, 2);
    EXPECT_EQ(timeaxes->xmax, 10);
    EXPECT_EQ(timeaxes->xname, "n");
    EXPECT_EQ(timeaxes->yname, "u");
    const int square = Count(time.Image(), qRgb(0, 0, 0));
    tcobweb two;
    // Two equal points put the second square at the height of the first, so the line between them
    // is horizontal.
    two.points = {tpunt{1, 1}, tpunt{1, 1}};
    DrawTimeGraph(time, *timeaxes, two, -1, 2);
    EXPECT_GT(Count(time.Image(), qRgb(0, 0, 0)), square) << "a second square and its line";
    tcobweb many;
    many.points.assign(23, tpunt{0.5L, 0.5L});
    DrawTimeGraph(time, *timeaxes, many, 1, 2);
    EXPECT_EQ(timeaxes->xmax, 25);
    EXPECT_EQ(timeaxes->ymin, 0) << "from 0 when the window's ymin is above 0";
}

TEST_F(Calculus, IncrementsOfTheSquare) {
    auto f = Formula("x^2");
    // For x^2 and h = 1 the change is (x + 1)^2 - x^2 = 2x + 1, which runs from -5 at x = -3 to 7
    // at x = 3. The step that starts on the right edge counts too, although it ends at 4, outside
    // the range.
    const auto steps = ToenameIncrements(*f, -3, 1, -3, 3);
    std::vector<extended> deltas;
    for (const tincrement& s : steps) deltas.push_back(s.delta);
    EXPECT_EQ(deltas, (std::vector<extended>{-5, -3, -1, 1, 3, 5, 7}));
    EXPECT_EQ(steps.front().x, -3);
    EXPECT_EQ(steps.back().x, 3);
    EXPECT_TRUE(ToenameIncrements(*f, -3, 1e-5L, -3, 3).empty()) << "600000 steps are not drawn";
    // A start far to the left of the range walks only the steps that can be seen.
    const auto far = ToenameIncrements(*f, -1e9L, 1, -3, 3);
    ASSERT_FALSE(far.empty());
    // Seven starts, -3 to 3, lie in the range, and the bound leaves room for one more on either
    // side. Walking from -1e9 step by step would take a thousand million of them.
    EXPECT_LE(far.size(), 9u);
    EXPECT_EQ(far.back().x, 3);
    // Where f has no value nothing is drawn for that step.
    auto root = SquareRoot();
    const auto partial = ToenameIncrements(*root, -2, 1, -2, 2);
    // A step needs a value at both ends: the one from -1 to 0 fails although the root of 0 exists.
    // Failed steps keep their place in the list, so index 2 is still the step from 0 to 1.
    EXPECT_FALSE(partial[0].ok);
    EXPECT_FALSE(partial[1].ok);
    EXPECT_TRUE(partial[2].ok);
}

TEST_F(Calculus, DotSizeAndDigits) {
    // The range holds 6 / h steps, and the first argument is divided by more as there are more of
    // them: 6 steps turn 16 into 4, 24 steps into 16 div 6 = 2.
    EXPECT_EQ(ToenameDotSize(16, -3, 3, 1), 4);
    EXPECT_EQ(ToenameDotSize(16, -3, 3, 0.25L), 2);   // 24 steps: div 6, at least 2
    EXPECT_EQ(ToenameDotSize(40, -3, 3, 0.1L), 4);    // 60 steps: div 10
    EXPECT_EQ(ToenameDigits(1, 0, false), 2) << "a constant function";
    // For a constant function the average change is given 4 digits where the plain change gets 2.
    EXPECT_EQ(ToenameDigits(1, 0, true), 4);
    EXPECT_EQ(ToenameDigits(0.001L, 7, false), 3);
    EXPECT_EQ(ToenameDigits(1, 0.00001L, true), 8);
}

TEST_F(Calculus, DiagramColoursHeightsAndTypes) {
    auto f = Formula("x^2");
    auto axes = Axes("-3", "3", "-10", "10");
    axes->grid = 0;
    canvas::tbitmap picture(600, 400);
    ttoenamesettings s;
    s.h = 1;
    s.x0 = -3;
    const ttoenamedrawing d = DrawToename(picture, *axes, f.get(), s);
    EXPECT_EQ(d.steps, 7);
    // The copy is separate from the bitmap, which the drawings further down reuse.
    const QImage bars = picture.Image().copy();
    const int red = Count(bars, qRgb(255, 0, 0)), green = Count(bars, qRgb(0, 255, 0));
    EXPECT_GT(red, 0);
    EXPECT_GT(green, red) << "three falls and four rises, the last off the edge";
    // Below the horizontal axis the falls, above it the rises.
    const int zero = int(std::lround(double(d.mapping.yoffset)));
    // Column -2.5 is the middle of the bar from -3 to -2. Its change is -5, so the bar hangs well
    // below the axis and a pixel 10 rows down lies inside it.
    const int fall = int(std::lround(double(-2.5L * d.mapping.xscale + d.mapping.xoffset)));
    EXPECT_EQ(bars.pixel(fall, zero + 10) & 0xFFFFFF, qRgb(255, 0, 0) & 0xFFFFFF);
    // Column 0.5 is the middle of the bar from 0 to 1, which has height 1. The y range of 20 units
    // fits in 400 rows, so that bar is at most 20 pixels high and the probe has to stay close to
    // the axis.
    const int rise = int(std::lround(double(0.5L * d.mapping.xscale + d.mapping.xoffset)));
    EXPECT_EQ(bars.pixel(rise, zero - 12) & 0xFFFFFF, qRgb(0, 255, 0) & 0xFFFFFF);

    // Average change over 0.5: twice as high.
    s.h = 0.5L;
    s.average = true;
    const ttoenamedrawing avg = DrawToename(picture, *axes, f.get(), s);
    const int x1 = int(std::lround(double(1.25L * avg.mapping.xscale + avg.mapping.xoffset)));
    // The bar from 1 to 1.5 has the height 2.5 (change 1.25 over 0.5).
    const int top = int(std::lround(double(2.5L * avg.mapping.yscale + avg.mapping.yoffset)));
    EXPECT_EQ(picture.Image().pixel(x1, top + 3) & 0xFFFFFF, qRgb(0, 255, 0) & 0xFFFFFF);
    EXPECT_NE(picture.Image().pixel(x1, top - 4) & 0xFFFFFF, qRgb(0, 255, 0) & 0xFFFFFF);

    // A constant function: no bars, a line just above each point.
    auto c = Formula("2");
    s = ttoenamesettings{};
    s.x0 = -3;
    const ttoenamedrawing flat = DrawToename(picture, *axes, c.get(), s);
    EXPECT_EQ(flat.digits, 2);
    EXPECT_EQ(Count(picture.Image(), qRgb(255, 0, 0)), 0);

    // Too many steps: axes and graph only.
    s.h = 1e-5L;
    const ttoenamedrawing none = DrawToename(picture, *axes, f.get(), s);
    EXPECT_EQ(none.steps, 0);
    EXPECT_EQ(Count(picture.Image(), qRgb(0, 255, 0)), 0);

    // Lamp posts narrower than 2 pixels: only the dots, no blue posts.
    auto wide = Axes("-3000", "3000", "-10", "10");
    wide->grid = 0;
    s = ttoenamesettings{};
    s.type = tdiagramtype::lampposts;
    // One step on an axis of 6000 units across 600 pixels is at most a tenth of a pixel, far below
    // the 2 pixels a post needs.
    s.h = 1;
    s.x0 = -3000;
    auto line = Formula("x/1000");
    // Without a function the blue frame can be counted by itself. The later count may be smaller,
    // since other marks can cover part of the frame, but a larger one would mean that posts were
    // drawn.
    DrawToename(picture, *wide, nullptr, s);
    const int frame = Count(picture.Image(), qRgb(0, 0, 255));  // the blue frame alone
    EXPECT_GT(frame, 1900);
    DrawToename(picture, *wide, line.get(), s);
    EXPECT_LE(Count(picture.Image(), qRgb(0, 0, 255)), frame);
    EXPECT_GT(Count(picture.Image(), qRgb(0, 255, 0)), 0) << "the dots";
    s.type = tdiagramtype::lampposts;
    auto narrow = Axes("-3", "3", "-10", "10");
    narrow->grid = 0;
    s.x0 = -3;
    DrawToename(picture, *narrow, f.get(), s);
    EXPECT_GT(Count(picture.Image(), qRgb(0, 0, 255)), frame + 20) << "wide posts are drawn";
}

TEST_F(Calculus, TableRowsAndClicks) {
    auto f = Formula("x^2");
    ttoenamesettings s;
    s.h = 1;
    int sign = 0;
    // The start is first brought to a multiple of h. With h = 1, -2.5 becomes -2, so rows 1 to 3
    // hold -2, -1 and 0; with h = 0.5 it already is a multiple and stays.
    EXPECT_EQ(ToenameRowX(-2.5L, 1, 1), -2);
    EXPECT_EQ(ToenameRowX(-2.5L, 0.5L, 1), -2.5L);
    EXPECT_EQ(ToenameRowX(-2.5L, 1, 3), 0);
    EXPECT_EQ(ToenameCellText(*f, 0, 1, -2.5L, s, 2, sign), "- 2");
    EXPECT_EQ(ToenameCellText(*f, 1, 1, -2.5L, s, 2, sign), "4");
    // Row 1 has x = -2, so the change is f(-1) - f(-2) = 1 - 4 = -3. The sign comes back through
    // the last argument.
    EXPECT_EQ(ToenameCellText(*f, 2, 1, -2.5L, s, 2, sign), "- 3");
    EXPECT_EQ(sign, -1);
    s.average = true;
    s.h = 0.5L;
    // From 1 to 1.5 the square grows by 1.25, and dividing by h = 0.5 gives 2.5.
    EXPECT_EQ(ToenameCellText(*f, 2, 1, 1, s, 2, sign), "2.5");
    EXPECT_EQ(sign, 1);
    auto root = SquareRoot();
    EXPECT_EQ(ToenameCellText(*root, 1, 1, -1, s, 2, sign), "****");
    // Row 2 has x = -1 + 0.5 = -0.5, where the root has no value, although f(x + h) = f(0) exists.
    // The sign is set back to 0, so the 1 of the previous cell does not linger.
    EXPECT_EQ(ToenameCellText(*root, 2, 2, -1, s, 2, sign), "****") << "f(x + h) of -0.5 has no value";
    EXPECT_EQ(sign, 0);
    // The clicked x goes to the nearest multiple of h: 1.26 / 0.25 = 5.04 becomes 5, which gives
    // 1.25. Exact halves go to the even multiple, so 1.5 becomes 2 and 0.5 becomes 0.
    EXPECT_EQ(ToenameClickStart(1.26L, 0.25L), 1.25L);
    EXPECT_EQ(ToenameClickStart(0.375L, 0.25L), 0.5L) << "halves to even";
    EXPECT_EQ(ToenameClickStart(0.125L, 0.25L), 0);
}

TEST_F(Calculus, GradientStartPointIsTheMiddleTickWithTheTickSpacing) {
    // Five ticks: the middle one (index 2) and its right neighbour.
    tstartpoint s = ChooseStartPoint(Ticks({{-4, "-4"}, {-2, "-2"}, {0, "0"}, {2, "2"}, {4, "4"}}), -5, 5);
    EXPECT_EQ(s.x0, 0);
    EXPECT_EQ(s.dx, 2);
    // An unlabelled middle tick gives way to its neighbour; the last tick looks left.
    s = ChooseStartPoint(Ticks({{0, "0"}, {1, ""}, {2, "2"}}), 0, 2);
    EXPECT_EQ(s.x0, 2);
    EXPECT_EQ(s.dx, 1);
    // With two ticks the middle index is 1, the last tick, so the spacing is taken to the left: 3
    // - 0 = 3.
    s = ChooseStartPoint(Ticks({{0, "0"}, {3, "3"}}), 0, 3);
    EXPECT_EQ(s.x0, 3);
    EXPECT_EQ(s.dx, 3);
    // Fewer than two ticks: the middle of the range and a fifth of its width.
    s = ChooseStartPoint(Ticks({{1, "1"}}), -5, 15);
    EXPECT_EQ(s.x0, 5);
    EXPECT_EQ(s.dx, 4);
    // In a range without width a fifth of the width would be 0, and a chord needs a width other
    // than 0, so dx falls back to 1.
    s = ChooseStartPoint({}, 2, 2);
    EXPECT_EQ(s.x0, 2);
    EXPECT_EQ(s.dx, 1);
}

TEST_F(Calculus, GradientTenChordsOfXSquaredSettleOnTheSlope) {
    auto f = Formula("x^2");
    tkoorden k;
    k.Start(1, 1, 2);
    int chords = 0;
    while (true) {
        // Step returns false on the call that draws the last chord, so the chord is counted before
        // the result is tested.
        ++chords;
        if (!k.Step(*f)) break;
    }
    EXPECT_EQ(chords, 10);
    EXPECT_EQ(k.k, 0);
    for (int r = 1; r <= 10; ++r) {
        // The width shrinks by a tenth of the first one per row: 2 in row 1, 1.8 in row 2, 0.2 in
        // row 10. The slope of the chord is ((1 + w)^2 - 1) / w = 2 + w, which tends to 2.
        const extended w = (11 - r) * 2.0L / 10;
        EXPECT_NEAR(double(k.slope[size_t(r - 1)]), double(2 + w), 1e-12) << r;
        EXPECT_EQ(k.CellText(0, r), NumberToText(-1, w));
        EXPECT_EQ(k.CellText(2, r), NumberToText(4, 2 + w));
    }
    EXPECT_EQ(k.CellText(0, 1), "2");
    EXPECT_EQ(k.CellText(0, 2), "1.8");
    EXPECT_EQ(k.CellText(2, 1), "4");
    EXPECT_EQ(k.CellText(2, 10), "2.2");
    EXPECT_EQ(k.CellText(0, 11), "");
}

TEST_F(Calculus, GradientNegativeWidthGoesLeftAndFailuresShowStars) {
    auto f = Formula("x^2");
    tkoorden k;
    k.Start(1, 1, -2);
    k.Step(*f);
    EXPECT_LT(k.LastX1(), 1);
    EXPECT_EQ(k.CellText(0, 1), NumberToText(-1, -2));
    EXPECT_NEAR(double(k.slope[0]), 0.0, 1e-12);  // (1 - 1) / -2
    // 1/x: the chord from 2 to 0 has no Q; the run goes on.
    auto g = Formula("1/x");
    k.Start(2, 0.5L, -2);
    // A chord without an end point does not stop the run. The next width is -1.8, so Q moves to x
    // = 0.2, where 1/x has a value again.
    EXPECT_TRUE(k.Step(*g));
    EXPECT_FALSE(k.chordvalid);
    EXPECT_EQ(k.CellText(1, 1), "****");
    EXPECT_EQ(k.CellText(2, 1), "****");
    EXPECT_TRUE(k.Step(*g));
    EXPECT_TRUE(k.chordvalid);
    EXPECT_NE(k.CellText(2, 2), "****");
}

TEST_F(Calculus, GradientSweepOfXSquaredLiesOnTwoXPlusH) {
    auto f = Formula("x^2");
    thellingfunctie s;
    s.h = 0.1L;
    const tticklist ticks = Ticks({{-4, "-4"}, {-2, "-2"}, {0, ""}, {2, "2"}, {4, "4"}});
    s.Start(-5, 5, ticks);
    int steps = 0;
    while (s.Step(*f)) ++steps;
    // The last Step adds a point but returns false, so the loop misses it in its count.
    ++steps;
    EXPECT_NEAR(steps, SweepSteps, 1);
    ASSERT_EQ(s.points.size(), size_t(steps));
    for (const tpointobject& p : s.points) ASSERT_NEAR(double(p.y), double(2 * p.x + 0.1L), 1e-9) << double(p.x);
    ASSERT_EQ(s.rows.size(), ticks.size());
    EXPECT_EQ(s.rows[0].x, "-4");
    EXPECT_EQ(s.rows[0].fx, "16");
    // The difference quotient is ((x + h)^2 - x^2) / h = 2x + h, so the tick at -4 gives -7.9 and
    // the tick at 2 gives 4.1.
    EXPECT_EQ(s.rows[0].slope, NumberToText(4, -7.9L));
    EXPECT_EQ(s.rows[2].x, "0");  // an unlabelled tick
    EXPECT_EQ(s.rows[3].slope, NumberToText(4, 4.1L));
}

TEST_F(Calculus, GradientSweepOfOneOverXGoesOnPastZero) {
    auto f = Formula("1/x");
    thellingfunctie s;
    s.h = 0.1L;
    s.Start(-5, 5, Ticks({{-5, "-5"}, {0, "0"}, {5, "5"}}));
    while (s.Step(*f)) {
    }
    EXPECT_GT(s.points.back().x, 4.9);
    int dots = 0;
    for (const tpointobject& p : s.points) {
        if (p.y == UnsetValue) continue;
        ++dots;
        // The quotient (1/(x + h) - 1/x) / h simplifies to -1 / (x(x + h)). It grows without bound
        // near 0 and -0.1, so the tolerance grows with the value, and the fixed 1e-9 covers the
        // small ones.
        ASSERT_NEAR(double(p.y), double(-1 / (p.x * (p.x + 0.1L))), 1e-6 * std::fabs(double(p.y)) + 1e-9);
    }
    EXPECT_GT(dots, 1400);
    ASSERT_GE(s.rows.size(), 2u);
    EXPECT_EQ(s.rows[1].x, "0");
    EXPECT_EQ(s.rows[1].fx, "****");
    EXPECT_EQ(s.rows[1].slope, "****");
}

TEST_F(Calculus, GradientSweepSkipsWhereFHasNoValue) {
    auto f = SquareRoot();
    thellingfunctie s;
    s.Start(-5, 5, {});
    s.Step(*f);
    // The first step jumps to the first x at which the root exists.
    EXPECT_GE(double(s.points[0].x), -1e-9);
    EXPECT_NE(s.points[0].y, UnsetValue);
    // The root does not exist at -1, so that tick yields no text and the list holds one entry, the
    // root of 4.
    const auto texts = s.ColumnTexts(*f, Ticks({{-1, "-1"}, {4, "4"}}), 1);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], "2");
}

TEST_F(Calculus, GradientChordLineIsClippedToTheGraphArea) {
    tpixelmapping m;
    // x 0..10 over columns 0..100, y 0..10 over rows 100..0, no margins.
    m.xscale = 10;
    m.xoffset = 0;
    m.yscale = -10;
    m.yoffset = 100;
    // The left end of the line comes back in a and the right end in b. Rows count downwards, so y
    // = 10 is row 0 and y = 0 is row 100.
    canvas::TPoint a, b;
    // y = x leaves through the bottom-left corner and the top-right one.
    ASSERT_TRUE(ChordLineEnds(1, 0, m, 100, 100, 0, 10, a, b));
    EXPECT_EQ(a.X, 0);
    EXPECT_EQ(a.Y, 100);
    EXPECT_EQ(b.X, 100);
    EXPECT_EQ(b.Y, 0);
    // y = 2x + 5 leaves through the top at x = 2.5.
    ASSERT_TRUE(ChordLineEnds(2, 5, m, 100, 100, 0, 10, a, b));
    EXPECT_EQ(a.Y, 50);
    EXPECT_EQ(b.X, 25);
    EXPECT_EQ(b.Y, 0);
    // A falling line leaves through the bottom.
    ASSERT_TRUE(ChordLineEnds(-2, 10, m, 100, 100, 0, 10, a, b));
    EXPECT_EQ(b.X, 50);
    EXPECT_EQ(b.Y, 100);
    // Horizontal: across inside the y range, not at all outside it.
    ASSERT_TRUE(ChordLineEnds(0, 3, m, 100, 100, 0, 10, a, b));
    EXPECT_EQ(a.X, 0);
    EXPECT_EQ(b.X, 100);
    EXPECT_EQ(a.Y, 70);
    EXPECT_EQ(b.Y, 70);
    EXPECT_FALSE(ChordLineEnds(0, 11, m, 100, 100, 0, 10, a, b));
    EXPECT_FALSE(ChordLineEnds(0, -1, m, 100, 100, 0, 10, a, b));
}

TEST_F(Calculus, GradientEqualUnitsCentresTheYRange) {
    extended ymin = 0, ymax = 4;
    // The x range of 10 units over 200 pixels gives 20 pixels per unit, so 100 rows hold 5 units.
    // Placed around the old middle, 2, that is -0.5 to 4.5.
    equalunits(1.0, 200, 100, -5, 5, ymin, ymax);
    EXPECT_DOUBLE_EQ(double(ymin), -0.5);
    EXPECT_DOUBLE_EQ(double(ymax), 4.5);
}

TEST_F(Calculus, GradientZoomLayoutAroundTheChord) {
    // x/10 from 1 to 3: x from 0.8 to 3.2, the y range centred on 0.2.
    auto f = Formula("x/10");
    // A tenth of the width 2 is added on both sides of the chord. The 2.4 units over 300 pixels
    // then fix the height at 1.6 for 200 rows, centred between f(1) = 0.1 and f(3) = 0.3. The
    // fourth argument is f at the start point.
    tzoomlayout z = ZoomLayout(f.get(), 1, 2, 0.1L, 1, 300, 200);
    EXPECT_NEAR(double(z.xmin), 0.8, 1e-12);
    EXPECT_NEAR(double(z.xmax), 3.2, 1e-12);
    EXPECT_NEAR(double((z.ymin + z.ymax) / 2), 0.2, 1e-12);
    EXPECT_NEAR(double(z.ymax - z.ymin), 2.4 * 200 / 300, 1e-12);
    // Mirrored for a negative width.
    z = ZoomLayout(f.get(), 1, -2, 0.1L, 1, 300, 200);
    EXPECT_NEAR(double(z.xmin), 1 - 2.2, 1e-12);
    EXPECT_NEAR(double(z.xmax), 1.2, 1e-12);
    // A steep f widens the x range up to three times; P near the bottom of a rise.
    auto steep = Formula("100*x");
    z = ZoomLayout(steep.get(), 1, 2, 100, 1, 300, 200);
    // The width with its margin is 1.1 * 2 = 2.2, and three times that puts the right edge at 7.6.
    EXPECT_NEAR(double(z.xmax), 1 + 1.1 * 2 * 3, 1e-9);
    const extended r = z.ymax - z.ymin;
    EXPECT_NEAR(double(z.ymin), double(100 - 0.1L * r), 1e-9);
    // Falling: P near the top.
    auto falling = Formula("-100*x");
    z = ZoomLayout(falling.get(), 1, 2, -100, 1, 300, 200);
    EXPECT_NEAR(double(z.ymin), double(-100 - 0.9L * (z.ymax - z.ymin)), 1e-9);
    // The root of 3 - x fails at 3.1 but not at 2.89: the zoom lays out 0.9 of the width.
    auto root = SquareRoot("3-x");
    // The end 1 + 2.1 = 3.1 lies outside the domain, while 0.9 * 2.1 = 1.89 ends at 2.89, inside
    // it. The shortened width comes back in dx, and the margins follow from it.
    z = ZoomLayout(root.get(), 1, 2.1L, std::sqrt(2.0L), 1, 300, 200);
    EXPECT_NEAR(double(z.dx), 1.89, 1e-12);
    EXPECT_NEAR(double(z.xmax), 1 + 1.1 * 1.89, 1e-12);
}

TEST_F(Calculus, GradientPicturesShowGraphPointChordAndDots) {
    auto f = Formula("x^2");
    auto axes = t_assen::CreateWithRanges("-2", "10", "-5", "5");
    axes->xname = "x";
    axes->yname = "y";
    canvas::tbitmap picture(400, 300);
    tkoordendrawing d = DrawKoordenBackground(picture, *axes, f.get(), nullptr, -5, 5, -2, 10, 1);
    // Drawing the background also fills the ticks of the axes passed in.
    EXPECT_FALSE(axes->xticks.empty());
    EXPECT_GT(Count(picture.Image(), qRgb(0, 0, 255)), 100);
    // The background holds no red, so the red counted after DrawChordMarks belongs to the chord
    // and its marks.
    EXPECT_EQ(Count(picture.Image(), qRgb(255, 0, 0)), 0);
    tkoorden k;
    k.Start(1, 1, 2);
    k.Step(*f);
    DrawChordMarks(picture.Canvas(), d, 1, 1, k, *f);
    const QImage& im = picture.Image();
    EXPECT_GT(Count(im, qRgb(255, 0, 0)), 100);
    EXPECT_GT(Count(im, qRgb(0, 255, 0)), 0);
    // Q is a red circle at (3, 9).
    const int qx = d.Px(3), qy = d.Py(9);
    EXPECT_EQ(im.pixel(qx + d.dotradius, qy) & 0xFFFFFF, 0xFF0000u);

    canvas::tbitmap dots(400, 300);
    tkoordendrawing e = DrawKoordenBackground(dots, *axes, f.get(), nullptr, -5, 5, -2, 10, 1);
    std::vector<tpointobject> points{{0, 2}, {1, UnsetValue}, {2, 4}};
    DrawSlopeDots(dots.Canvas(), e, points);
    // A dot covers the pixels left of and above its point, as a 2 by 2 ellipse does.
    EXPECT_EQ(dots.Image().pixel(e.Px(0.5L) - 1, e.Py(2) - 1) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(dots.Image().pixel(e.Px(0) - 1, e.Py(2) - 1) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(dots.Image().pixel(e.Px(2) - 1, e.Py(4) - 1) & 0xFFFFFF, 0xFF0000u);
    // The missing value draws nothing.
    canvas::tbitmap two(400, 300);
    DrawKoordenBackground(two, *axes, f.get(), nullptr, -5, 5, -2, 10, 1);
    DrawSlopeDots(two.Canvas(), e, {{0, 2}, {2, 4}});
    // Comparing whole pictures catches a stray mark anywhere, not just at the column of the
    // missing point.
    EXPECT_EQ(two.Image(), dots.Image());

    // The zoom: P green, the triangle's legs three pixels wide in red.
    canvas::tbitmap zoom(300, 200);
    const tzoomlayout z = ZoomLayout(f.get(), 1, 2, 1, 1, 300, 200);
    tkoordendrawing zd = DrawZoomGraph(zoom, *axes, f.get(), 1, 1, z);
    EXPECT_GT(Count(zoom.Image(), qRgb(0, 255, 0)), 0);
    DrawZoomChord(zoom.Canvas(), zd, 1, 20, 1, 9, "x", "y");
    // The horizontal leg runs from x = 1 to x = 3 at the height of P, y = 1. Its middle column
    // keeps clear of the marks at both ends, and the rows -1 to 1 around it check the thickness.
    const int mid = (zd.Px(1) + zd.Px(3)) / 2;
    for (int dy = -1; dy <= 1; ++dy) EXPECT_EQ(zoom.Image().pixel(mid, zd.Py(1) + dy) & 0xFFFFFF, 0xFF0000u) << dy;
}

}  // namespace
}  // namespace graphing
