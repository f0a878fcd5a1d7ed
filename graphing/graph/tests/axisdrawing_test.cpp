// The tick layout of the coordinate system as tables, and the drawn axes by their key pixels.
#include "graphing/graph/axisdrawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"
#include "testsupport/guiapp.h"

namespace axisdrawing_test {

using namespace graphing;
using namespace canvas;

std::vector<extended> Values(const tticklist& list)
{
    std::vector<extended> v;
    for (const tstreep& t : list)
        v.push_back(t.value);
    return v;
}

std::vector<std::string> Labels(const tticklist& list, bool visibleonly = false)
{
    std::vector<std::string> v;
    for (const tstreep& t : list)
        if (!t.label.empty() && (!visibleonly || t.visible))
            v.push_back(t.label);
    return v;
}

void ExpectValues(const tticklist& list, const std::vector<extended>& expected, const std::string& what)
{
    const std::vector<extended> got = Values(list);
    ASSERT_EQ(got.size(), expected.size()) << what;
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(double(got[i]), double(expected[i]), 1e-12) << what << " tick " << i;
}

std::unique_ptr<t_assen> Axes()
{
    auto a = t_assen::CreateWithRanges("", "", "-5", "5");
    a->axespenwidth = 1;
    a->grid = 0;
    return a;
}

int Ink(const tcanvas& c, TRect r, TColor colour)
{
    int n = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x)
            n += c.Pixel(x, y) == colour;
    return n;
}

int NotWhite(const tcanvas& c, TRect r)
{
    int n = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x)
            n += c.Pixel(x, y) != clWhite;
    return n;
}

// Lays out and draws the axes over the ranges; the mapping comes back.
tpixelmapping Draw(t_assen& a, tbitmap& b, extended xmin, extended xmax, extended ymin, extended ymax,
                   bool logarithmic = false)
{
    bool xd, yd;
    tpixelmapping m;
    DrawAxes(a, b.Width(), b.Height(), xmin, xmax, ymin, ymax, logarithmic, logarithmic, xd, yd);
    DrawAxesFull(a, b.Width(), b.Height(), b.Canvas(), xmin, xmax, ymin, ymax, logarithmic, logarithmic, m);
    return m;
}

class AxisDrawingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        profile.left_to_right = true;
        currentProfile = &profile;
    }
    void TearDown() override { currentProfile = nullptr; }
    tinstelobject profile;
};

TEST_F(AxisDrawingTest, TickTables)
{
    struct Case {
        extended xmin, xmax, ymin, ymax;
        int width, height;
        std::vector<extended> x, y;
    };
    const std::vector<extended> threes = {-9, -6, -3, 0, 3, 6, 9};
    const Case cases[] = {
        {-10, 10, -10, 10, 600, 400, threes, threes},
        {2.5, 7.5, 2.5, 7.5, 600, 400, {3, 4, 5, 6, 7}, {3, 4, 5, 6, 7}},
        {0, 1000, 0, 1, 600, 400, {0, 200, 400, 600, 800}, {0, 0.2L, 0.4L, 0.6L, 0.8L}},
        {-5, 5, -5, 5, 800, 400, {-5, -4, -3, -2, -1, 0, 1, 2, 3, 4}, {}},
    };
    for (const Case& c : cases) {
        auto a = Axes();
        bool xd = true, yd = true;
        DrawAxes(*a, c.width, c.height, c.xmin, c.xmax, c.ymin, c.ymax, false, false, xd, yd);
        EXPECT_FALSE(xd);
        EXPECT_FALSE(yd);
        const std::string what = rtl::FloatToStr(c.xmin) + ".." + rtl::FloatToStr(c.xmax);
        ExpectValues(a->xticks, c.x, "x " + what);
        if (!c.y.empty())
            ExpectValues(a->yticks, c.y, "y " + what);
    }
    // The zero tick has no label; vertical labels get a blank in front.
    auto a = Axes();
    bool xd, yd;
    DrawAxes(*a, 600, 400, -10, 10, -10, 10, false, false, xd, yd);
    EXPECT_EQ(Labels(a->xticks), (std::vector<std::string>{"- 9", "- 6", "- 3", "3", "6", "9"}));
    EXPECT_EQ(Labels(a->yticks).front(), " - 9");
    std::vector<std::string> range;
    tticklist list;
    TicksForRange(list, 0, 1000);
    ExpectValues(list, {0, 200, 400, 600, 800}, "TicksForRange");
}

TEST_F(AxisDrawingTest, LogarithmicAxes)
{
    auto a = Axes();
    bool xd = false, yd = false;
    DrawAxes(*a, 600, 400, 1, 1000, 2, 20, true, true, xd, yd);
    EXPECT_TRUE(xd);
    EXPECT_FALSE(yd);  // one decade: ordinary ticks
    EXPECT_EQ(a->xticks.size(), 26u);  // 2 .. 9, 10 .. 90, 100 .. 900
    EXPECT_EQ(Labels(a->xticks), (std::vector<std::string>{"5", "10", "50", "100", "500"}));
    ExpectValues(a->yticks, {4, 6, 8, 10, 12, 14, 16, 18}, "one decade");

    // Drawn, the unlabelled decade ticks take no room from the labels on either axis.
    auto d = Axes();
    tbitmap b(600, 400);
    const tpixelmapping m = Draw(*d, b, 1, 1000, 0.1L, 100, true);
    EXPECT_EQ(Labels(d->xticks, true), (std::vector<std::string>{"5", "10", "50", "100", "500"}));
    EXPECT_EQ(Labels(d->yticks, true), (std::vector<std::string>{" 0.5", " 1", " 5", " 10", " 50"}));
    EXPECT_NEAR(double(m.xoffset), double(m.leftmargin), 1e-9);  // ln 1 = 0 at the margin
    EXPECT_NEAR(double(std::log(1000.0L) * m.xscale + m.xoffset), 600, 1e-9);

    // A logarithmic range with an end at or below 0 is drawn linear; an empty range gets a
    // finite scale.
    auto bad = Axes();
    tbitmap bb(300, 200);
    const tpixelmapping lm = Draw(*bad, bb, -1, 10, 0, 5, true);
    EXPECT_FALSE(lm.xlog);
    EXPECT_FALSE(lm.ylog);
    EXPECT_GT(bad->xticks.size(), 3u);
    const tpixelmapping em = Draw(*bad, bb, 2, 2, 3, 3);
    EXPECT_TRUE(std::isfinite(em.xscale) && std::isfinite(em.yscale));

    // Beyond the table of powers of ten the decades are computed, by pow, whose last bit is the
    // processor's: the ends lie off the ticks.
    tticklist big;
    DecadeTicks(big, 1.5e45L, 1.5e47L);
    ASSERT_EQ(big.size(), 18u);  // 2e45 .. 9e45, 1e46 .. 9e46, 1e47
    EXPECT_NEAR(double(big.front().value / 2e45L), 1, 1e-15);
    EXPECT_EQ(big[3].label, "5E45");
    tticklist tiny;
    DecadeTicks(tiny, 1.5e-50L, 1.5e-48L);
    EXPECT_EQ(tiny.size(), 18u);
    EXPECT_NEAR(double(PowerOfTen(-45) / 1e-45L), 1, 1e-15);
    EXPECT_EQ(PowerOfTen(3), 1000);
}

TEST_F(AxisDrawingTest, LabelsAndPiFractions)
{
    EXPECT_EQ(TickLabel(-3, false), "- 3");
    EXPECT_EQ(TickLabel(2, true), "100");
    EXPECT_EQ(TickLabel(0, false), "");
    profile.left_to_right = false;
    EXPECT_EQ(TickLabel(-3, false), "3 -");
    EXPECT_EQ(TickLabel(2.5, false), "2.5");

    struct Case {
        int k, n;
        const char* label;
    } cases[] = {{1, 1, "p"},     {-1, 1, "-p"},    {4, 2, "2p"},     {3, 2, "3/2p"},  {-3, 4, "-3/4p"},
                 {2, 4, "1/2p"},  {4, 6, "2/3p"},   {3, 6, "1/2p"},   {5, 6, "5/6p"},  {4, 8, "1/2p"},
                 {6, 8, "3/4p"},  {-8, 8, "-p"},    {2, 5, "2/5p"},   {2, 3, "2/3p"}};
    for (const Case& c : cases)
        EXPECT_EQ(PiLabel(c.k, c.n), c.label) << c.k << "/" << c.n;
}

TEST_F(AxisDrawingTest, PiTicksOfTheDrawing)
{
    struct Case {
        extended xmin, xmax;
        int setting;
        std::vector<std::string> labels;
    } cases[] = {
        {0, 7, 3, {"1/2p", "p", "3/2p", "2p"}},
        {-7, 0, 3, {"-2p", "-3/2p", "-p", "-1/2p"}},
        {-7, 7, 1, {"p"}},
    };
    for (const Case& c : cases) {
        auto a = Axes();
        a->xpimarks = c.setting;
        tbitmap b(600, 400);
        const tpixelmapping m = Draw(*a, b, c.xmin, c.xmax, -2, 2);
        EXPECT_EQ(Labels(a->xpiticks), c.labels) << c.xmin;
        // Purple marks at the pi ticks, on the pixel of k * pi / n.
        for (const tstreep& t : a->xpiticks) {
            EXPECT_EQ(t.pixel, ClampToScreen(t.value * m.xscale + m.xoffset));
            EXPECT_GT(Ink(b.Canvas(), TRect{t.pixel, 0, t.pixel + 1, 400}, clPurple), 2) << t.label;
        }
    }
    // Setting 2 of the labels: the pi ticks take the place of the numbers.
    auto a = Axes();
    a->xpimarks = 3;
    a->xpilabels = 2;
    tbitmap b(600, 400);
    Draw(*a, b, 0, 7, -2, 2);
    EXPECT_EQ(Labels(a->xticks), (std::vector<std::string>{"1/2p", "p", "3/2p", "2p"}));
    EXPECT_TRUE(a->xpiticks.empty());
    EXPECT_EQ(b.Canvas().Font.Name, "Arial");  // the caller's font is back
}

TEST_F(AxisDrawingTest, MappingAndAxisLines)
{
    auto a = Axes();
    tbitmap b(600, 400);
    tpixelmapping m = Draw(*a, b, -10, 10, -10, 10);
    EXPECT_FALSE(m.yaxisleft);
    EXPECT_FALSE(m.xaxisbottom);
    EXPECT_EQ(m.leftmargin, 0);
    EXPECT_DOUBLE_EQ(double(m.xscale), 30);
    EXPECT_DOUBLE_EQ(double(m.xoffset), 300);
    EXPECT_DOUBLE_EQ(double(m.yscale), -20);
    EXPECT_DOUBLE_EQ(double(m.yoffset), 200);
    EXPECT_DOUBLE_EQ(double(m.xunitsperpixel), 1.0 / 30);
    EXPECT_DOUBLE_EQ(double(m.xatcolumn0), -10);
    EXPECT_DOUBLE_EQ(double(m.yatrow0), 10);
    const tcanvas& c = b.Canvas();
    EXPECT_EQ(c.Pixel(300, 10), clBlack);   // vertical axis
    EXPECT_EQ(c.Pixel(550, 200), clBlack);  // horizontal axis
    EXPECT_EQ(c.Pixel(390, 197), clBlack);  // the mark of x = 3, upward
    EXPECT_EQ(c.Pixel(302, 140), clBlack);  // the mark of y = 3, rightward

    // Positive ranges: both axes at the margins, the origin labelled "0".
    auto p = Axes();
    tbitmap pb(600, 400);
    m = Draw(*p, pb, 0, 10, 0, 10);
    EXPECT_TRUE(m.yaxisleft);
    EXPECT_TRUE(m.xaxisbottom);
    EXPECT_GT(m.leftmargin, 0);
    EXPECT_GT(m.bottommargin, 0);
    EXPECT_DOUBLE_EQ(double(0 * m.xscale + m.xoffset), m.leftmargin);
    EXPECT_DOUBLE_EQ(double(0 * m.yscale + m.yoffset), 400 - m.bottommargin);
    const int lh = pb.Canvas().TextHeight("H");
    EXPECT_GT(NotWhite(pb.Canvas(), TRect{m.leftmargin - lh, 400 - m.bottommargin, m.leftmargin - 1,
                                          400 - m.bottommargin + lh}),
              3);

    // A vertical range far from 0 breaks the vertical axis line above the bottom.
    auto f = Axes();
    tbitmap fb(300, 300);
    m = Draw(*f, fb, -5, 5, 100, 110);
    const int b0 = 300 - m.bottommargin;
    const int col = ClampToScreen(m.xoffset);
    const int lh2 = fb.Canvas().TextHeight("H");
    EXPECT_EQ(fb.Canvas().Pixel(col, b0 - 2 * lh2 - 5), clBlack);
    EXPECT_NE(fb.Canvas().Pixel(col, b0 - lh2 - 2), clBlack);  // the break leaves the column
}

TEST_F(AxisDrawingTest, ZeroLabelOnlyWhereTheLayoutAsksForIt)
{
    struct Case {
        extended xmin, xmax, ymin, ymax;
        int grid;
        bool xzero, yzero;
    } cases[] = {
        {-10, 10, -10, 10, 0, false, false},  // both axes inside: no "0"
        {-10, 10, 1, 10, 0, true, false},     // x axis at the bottom, y axis not at the left
        {0, 10, -10, 10, 0, false, false},    // y axis at the left: the x axis's zero keeps none
        {1, 10, -10, 10, 1, false, true},     // dotted grid, y axis at the left: vertical "0"
        {1, 10, -10, 10, 0, false, false},
    };
    for (const Case& c : cases) {
        auto a = Axes();
        a->grid = c.grid;
        tbitmap b(600, 400);
        Draw(*a, b, c.xmin, c.xmax, c.ymin, c.ymax);
        auto haszero = [](const tticklist& l) {
            for (const tstreep& t : l)
                if (t.value == 0 && t.label == "0")
                    return true;
            return false;
        };
        EXPECT_EQ(haszero(a->xticks), c.xzero) << c.xmin << " " << c.ymin;
        EXPECT_EQ(haszero(a->yticks), c.yzero) << c.xmin << " " << c.ymin;
    }
}

TEST_F(AxisDrawingTest, CrowdedLabelsAreHiddenTheirTicksStay)
{
    auto a = Axes();
    tbitmap b(200, 120);
    bool xd, yd;
    tpixelmapping m;
    a->userticks = true;
    a->xorigin = -10;
    a->xstep = 1;  // 20 ticks of one unit on 200 pixels: labels such as "- 10" cannot all fit
    a->ystep = 0.5;
    a->yorigin = -5;
    DrawAxes(*a, 200, 120, -10, 10, -5, 5, false, false, xd, yd);
    ASSERT_EQ(a->xticks.size(), 20u);
    DrawAxesFull(*a, 200, 120, b.Canvas(), -10, 10, -5, 5, false, false, m);
    ASSERT_EQ(a->xticks.size(), 20u);
    EXPECT_TRUE(a->xticks.front().visible);  // the first label is always kept
    int hidden = 0;
    for (size_t i = 1; i < a->xticks.size(); ++i) {
        const tstreep& t = a->xticks[i];
        hidden += !t.visible;
        // A kept label keeps its distance from the one before it (the zero tick has none and
        // takes no room).
        if (t.visible && !t.label.empty())
            for (size_t j = i; j-- > 0;)
                if (a->xticks[j].visible && !a->xticks[j].label.empty()) {
                    EXPECT_GE(t.labelfirst - 5, a->xticks[j].labellast);
                    break;
                }
    }
    EXPECT_GT(hidden, 0);
    // Vertical ticks keep their marks when their labels are hidden.
    int vhidden = 0;
    for (const tstreep& t : a->yticks)
        if (!t.visible) {
            ++vhidden;
            EXPECT_EQ(b.Canvas().Pixel(ClampToScreen(m.xoffset) + 3, t.pixel), clBlack) << double(t.value);
        }
    EXPECT_GT(vhidden, 0);
}

TEST_F(AxisDrawingTest, NamesUnitsAndGrid)
{
    auto with = Axes();
    with->xname = "x";
    with->xunit = "cm";
    auto without = Axes();
    without->xname = "x";
    tbitmap b1(600, 400), b2(600, 400);
    for (auto* pair : {&b1, &b2}) {
        t_assen& a = pair == &b1 ? *with : *without;
        a.grid = 2;
        Draw(a, *pair, -10, 10, -10, 10);
    }
    // The last label leaves no room on its row: name and unit go one line lower, as "x  in cm",
    // right-aligned 3 pixels before the right edge less the 5 pixels after the unit.
    tcanvas& c = b1.Canvas();
    const int lh = c.TextHeight("H");
    const int row = with->xticks.back().labelrow + lh;
    tfont italic = c.Font;
    italic.Style |= fsItalic;
    const tfont plain = c.Font;
    c.Font = italic;
    const int Nh = c.TextWidth("x");
    c.Font = plain;
    const int Uh = c.TextWidth("  in cm") + 5;
    int left = 600, right = 0;
    for (int y = row; y < row + lh; ++y)
        for (int x = 310; x < 600; ++x)
            if (GetRValue(c.Pixel(x, y)) < 100) {  // text ink; the grid is silver
                left = std::min(left, x);
                right = std::max(right, x);
            }
    EXPECT_NEAR(left, 600 - (Uh + Nh + 3), 2);
    EXPECT_NEAR(right, 600 - 5 - 3, 3);
    // Without a unit the name stays on the label row.
    int below = 0;
    for (int y = row; y < row + lh; ++y)
        for (int x = 310; x < 600; ++x)
            below += GetRValue(b2.Canvas().Pixel(x, y)) < 100;
    EXPECT_EQ(below, 0);
    // Grid kind 2 on linear axes: silver lines at the ticks.
    EXPECT_EQ(c.Pixel(ClampToScreen(with->xticks[1].position), 30), clSilver);
    EXPECT_EQ(c.Pixel(30, with->yticks[1].pixel), clSilver);
    // Without gridallowed no lines.
    auto off = Axes();
    off->grid = 2;
    off->gridallowed = false;
    tbitmap b3(600, 400);
    Draw(*off, b3, -10, 10, -10, 10);
    EXPECT_EQ(Ink(b3.Canvas(), TRect{0, 0, 600, 400}, clSilver), 0);
}

TEST_F(AxisDrawingTest, DottedGridWithTicksCloserThanADotCount)
{
    // Pi eighths over -100 .. 100 take the place of the numbers: ticks 2 pixels apart give fewer
    // than one dot per tick distance, so the dots are 3 pixels apart and none is skipped.
    auto a = Axes();
    a->grid = 1;
    a->xpimarks = 8;
    a->xpilabels = 2;
    tbitmap b(600, 300);
    Draw(*a, b, -100, 100, -10, 10);
    ASSERT_GT(a->xticks.size(), 300u);
    const tstreep& t = a->yticks.front();
    std::vector<int> dots;
    for (int x = 0; x < 600; ++x)
        if (b.Canvas().Pixel(x, t.pixel) == clBlack)
            dots.push_back(x);
    ASSERT_GT(dots.size(), 150u);
    for (size_t i = 1; i < dots.size(); ++i)
        if (std::abs(dots[i] - 300) > 8) {  // away from the vertical axis and its marks
            EXPECT_LE(dots[i] - dots[i - 1], 4) << dots[i];
        }
}

}  // namespace axisdrawing_test

namespace axisdrawing_test {

// The end labels of a symmetric range stand whole inside the picture, and a one-letter vertical
// name stands clear of the highest label.
TEST_F(AxisDrawingTest, EdgeLabelsStayWholeAndTheUprightNameClearsTheTopLabel)
{
    auto a = Axes();
    a->yname = "y";
    tbitmap b(640, 480);
    const tpixelmapping m = Draw(*a, b, -5, 5, -5, 5);
    ASSERT_FALSE(m.yaxisleft);
    const tstreep& first = a->xticks.front();
    ASSERT_EQ(first.label, "- 5");
    ASSERT_EQ(first.pixel, 0);
    EXPECT_EQ(first.labelfirst, 0);
    tcanvas& c = b.Canvas();
    const int lh = c.TextHeight("H");
    // The minus sign is drawn: ink in the label's first columns under the axis.
    EXPECT_GT(NotWhite(c, TRect{0, first.labelrow, c.TextWidth("- "), first.labelrow + lh}), 0);
    const int col = a->xticks.back().pixel;
    EXPECT_LE(a->xticks.back().labellast, 640);
    EXPECT_GE(col, 0);

    // The highest vertical label and the name above it do not share a row.
    const tstreep* top = nullptr;
    for (auto it = a->yticks.rbegin(); it != a->yticks.rend() && !top; ++it)
        if (it->visible && !it->label.empty()) top = &*it;
    ASSERT_NE(top, nullptr);
    int namebottom = -1;
    const int axis = ClampToScreen(m.xoffset);
    for (int y = 0; y < top->labelfirst + lh; ++y)
        for (int x = axis - lh - 2; x < axis - 1; ++x)
            if (c.Pixel(x, y) != clWhite && y < top->labelfirst) namebottom = std::max(namebottom, y);
    EXPECT_GE(namebottom, 0) << "the name is drawn above the label";
    EXPECT_LT(namebottom, top->labelfirst);
}

}  // namespace axisdrawing_test

namespace axisdrawing_test {

// Every number label is written whole inside the picture, also where its tick lies on an edge
// (a range's lower end, an axis at the picture's left or bottom, a tick just below the top end:
// the upper end itself never gets one).
TEST_F(AxisDrawingTest, EveryLabelIsWrittenWholeInsideThePicture)
{
    struct Case {
        int w, h;
        extended xmin, xmax, ymin, ymax;
        const char* top;  // the label expected on the highest tick, at the top edge
    } cases[] = {
        {640, 480, -5, 5, -5, 5, nullptr},          // "- 5" at the left and bottom edges
        {700, 500, -1, 5, -1, 8.01L, "8"},          // a first-order view: "- 1" at the left and bottom
        {500, 400, -3, 3, -2, 2, nullptr},          // finding the formula
        {600, 420, 0, 10, 0, 8.01L, "8"},           // both axes at the margins
        {300, 200, -5, 5, -100, 100, nullptr},      // wide labels left of a middle axis
        {800, 600, -10, 2, -0.5L, 1.5L, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.w << "x" << k.h << " " << double(k.xmin) << ".." << double(k.xmax)
                                        << " " << double(k.ymin) << ".." << double(k.ymax));
        auto a = Axes();
        tbitmap b(k.w, k.h);
        const tpixelmapping m = Draw(*a, b, k.xmin, k.xmax, k.ymin, k.ymax);
        ASSERT_TRUE(m.labels);
        tcanvas& c = b.Canvas();
        const tfont kept = c.Font;
        std::vector<std::string> written;
        for (const taxislabelset::tlabel& l : m.labels->labels) {
            c.Font = l.font;
            const int lw = c.TextWidth(l.text), lh = c.TextHeight(l.text);
            EXPECT_GE(l.x, 0) << l.text;
            EXPECT_GE(l.y, 0) << l.text;
            EXPECT_LE(l.x + lw, k.w) << l.text;
            EXPECT_LE(l.y + lh, k.h) << l.text;
            written.push_back(rtl::Trim(l.text));
        }
        c.Font = kept;
        // Each visible labelled tick was written.
        for (const tticklist* list : {&a->xticks, &a->yticks})
            for (const tstreep& t : *list) {
                if (!t.visible || t.label.empty()) continue;
                EXPECT_NE(std::find(written.begin(), written.end(), rtl::Trim(t.label)), written.end()) << t.label;
            }
        if (k.top) {
            ASSERT_FALSE(a->yticks.empty());
            const tstreep& last = a->yticks.back();
            EXPECT_LE(last.pixel, 1) << "a tick at the top edge";
            EXPECT_TRUE(last.visible) << "the top label is hidden";
            EXPECT_EQ(rtl::Trim(last.label), k.top);
        }
    }
}

}  // namespace axisdrawing_test
