// The cobweb and diagram-of-change models: the iteration and its recomputation, the table's
// texts, the zoom, the time graph's layout, the increments and their pictures.
#include <gtest/gtest.h>

#include <cmath>

#include "graphing/formula/functie.h"
#include "graphing/graph/axes.h"
#include "graphing/graph/compiling.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/modules/study/cobweb.h"
#include "graphing/modules/study/toename.h"
#include "testsupport/guiapp.h"

namespace graphing {
namespace {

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

std::unique_ptr<tfunctie> SquareRoot() {
    auto f = CreateFunctieFromText("", nullptr);
    teditnode* root = CreateChildNode(EditSquareRoot, f->edittree.get(), "");
    CreateChildNode(EditText, root, "x");
    Compile(*f);
    return f;
}

std::unique_ptr<t_assen> Axes(const char* xmin, const char* xmax, const char* ymin, const char* ymax) {
    auto a = t_assen::CreateWithRanges(ymin, ymax, xmin, xmax);
    a->xname = "x";
    a->yname = "y";
    return a;
}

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
    for (int i = 0; i < 60; ++i) ASSERT_TRUE(web.Step(*f));
    EXPECT_EQ(web.CellText(1, 1), "0");
    EXPECT_EQ(web.CellText(1, 2), "1");
    EXPECT_EQ(web.CellText(1, 3).substr(0, 6), "0.5403");
    EXPECT_NEAR(double(web.points.back().y), 0.739085, 1e-6);
    EXPECT_EQ(web.CellText(0, 1), "1");
    web.indext = true;
    EXPECT_EQ(web.CellText(0, 1), "0");
    EXPECT_STREQ(web.IndexLetter(), "t");
    EXPECT_EQ(web.TableRows(), 62);
}

TEST_F(Calculus, CobwebRefusesAStartWithoutValueAndStopsAtAFailedStep) {
    auto root = SquareRoot();
    tcobweb web;
    EXPECT_FALSE(web.Start(*root, -1));
    EXPECT_TRUE(web.points.empty());

    auto h = Formula("1/x");
    tcobweb failing;
    failing.points = {tpunt{3, 0}};  // a point that reaches 0
    EXPECT_FALSE(failing.Step(*h));
    ASSERT_EQ(failing.points.size(), 2u);
    EXPECT_EQ(failing.points[1].x, 0);
    EXPECT_EQ(failing.points[1].y, UnsetValue);
    EXPECT_EQ(failing.CellText(2, 2), "***");
    EXPECT_EQ(failing.FailedStepMessage(), "Calculatins can no longer be made at point (3;0)");
}

TEST_F(Calculus, RecomputingKeepsTheNumberOfPointsUpTo101) {
    auto f = Formula("cos(x)");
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
    web.points.resize(4);
    web.Recompute(*h, 0);
    ASSERT_EQ(web.points.size(), 4u);
    EXPECT_EQ(web.points[0].x, 0);
    EXPECT_FALSE(web.points[0].Present());
    EXPECT_EQ(web.points[2].x, UnsetValue);
    EXPECT_EQ(web.CellText(1, 3), "***");
}

TEST_F(Calculus, CobwebZoom) {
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
    for (const auto& c : cases) {
        const ttimegraph t = TimeGraphLayout(c.points);
        EXPECT_EQ(t.xmax, c.xmax) << c.points;
        EXPECT_EQ(t.halfsize, c.halfsize) << c.points;
    }
}

// Counts the pixels of a colour.
int Count(const QImage& image, QRgb colour) {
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
    DrawTimeGraph(time, *timeaxes, one, -1, 2);
    EXPECT_EQ(timeaxes->xmax, 10);
    EXPECT_EQ(timeaxes->xname, "n");
    EXPECT_EQ(timeaxes->yname, "u");
    const int square = Count(time.Image(), qRgb(0, 0, 0));
    tcobweb two;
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
    EXPECT_LE(far.size(), 9u);
    EXPECT_EQ(far.back().x, 3);
    // Where f has no value nothing is drawn for that step.
    auto root = SquareRoot();
    const auto partial = ToenameIncrements(*root, -2, 1, -2, 2);
    EXPECT_FALSE(partial[0].ok);
    EXPECT_FALSE(partial[1].ok);
    EXPECT_TRUE(partial[2].ok);
}

TEST_F(Calculus, DotSizeAndDigits) {
    EXPECT_EQ(ToenameDotSize(16, -3, 3, 1), 4);
    EXPECT_EQ(ToenameDotSize(16, -3, 3, 0.25L), 2);   // 24 steps: div 6, at least 2
    EXPECT_EQ(ToenameDotSize(40, -3, 3, 0.1L), 4);    // 60 steps: div 10
    EXPECT_EQ(ToenameDigits(1, 0, false), 2) << "a constant function";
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
    const QImage bars = picture.Image().copy();
    const int red = Count(bars, qRgb(255, 0, 0)), green = Count(bars, qRgb(0, 255, 0));
    EXPECT_GT(red, 0);
    EXPECT_GT(green, red) << "three falls and four rises, the last off the edge";
    // Below the horizontal axis the falls, above it the rises.
    const int zero = int(std::lround(double(d.mapping.yoffset)));
    const int fall = int(std::lround(double(-2.5L * d.mapping.xscale + d.mapping.xoffset)));
    EXPECT_EQ(bars.pixel(fall, zero + 10) & 0xFFFFFF, qRgb(255, 0, 0) & 0xFFFFFF);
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
    s.h = 1;
    s.x0 = -3000;
    auto line = Formula("x/1000");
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
    EXPECT_EQ(ToenameRowX(-2.5L, 1, 1), -2);
    EXPECT_EQ(ToenameRowX(-2.5L, 0.5L, 1), -2.5L);
    EXPECT_EQ(ToenameRowX(-2.5L, 1, 3), 0);
    EXPECT_EQ(ToenameCellText(*f, 0, 1, -2.5L, s, 2, sign), "- 2");
    EXPECT_EQ(ToenameCellText(*f, 1, 1, -2.5L, s, 2, sign), "4");
    EXPECT_EQ(ToenameCellText(*f, 2, 1, -2.5L, s, 2, sign), "- 3");
    EXPECT_EQ(sign, -1);
    s.average = true;
    s.h = 0.5L;
    EXPECT_EQ(ToenameCellText(*f, 2, 1, 1, s, 2, sign), "2.5");
    EXPECT_EQ(sign, 1);
    auto root = SquareRoot();
    EXPECT_EQ(ToenameCellText(*root, 1, 1, -1, s, 2, sign), "****");
    EXPECT_EQ(ToenameCellText(*root, 2, 2, -1, s, 2, sign), "****") << "f(x + h) of -0.5 has no value";
    EXPECT_EQ(sign, 0);
    EXPECT_EQ(ToenameClickStart(1.26L, 0.25L), 1.25L);
    EXPECT_EQ(ToenameClickStart(0.375L, 0.25L), 0.5L) << "halves to even";
    EXPECT_EQ(ToenameClickStart(0.125L, 0.25L), 0);
}

}  // namespace
}  // namespace graphing
