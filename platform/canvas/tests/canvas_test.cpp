#include "platform/canvas/canvas.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <random>
#include <span>
#include <string>
#include <vector>

#include <unistd.h>
#include <fstream>

#include <gtest/gtest.h>

#include <QPainter>

#include "platform/stream/stream.h"
#include "testsupport/guiapp.h"

namespace {

using namespace canvas;

class CanvasTest : public ::testing::Test {
protected:
    // Pixels of the colour inside the rectangle (right and bottom excluded).
    static int Count(const tcanvas& c, TRect r, TColor colour)
    {
        int n = 0;
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x) n += c.Pixel(x, y) == colour;
        return n;
    }
    static int CountNot(const tcanvas& c, TRect r, TColor colour)
    {
        return r.Width() * r.Height() - Count(c, r, colour);
    }
};

// A large solid fill is written straight into the image: the same pixels as the painter's fill,
// within the clip, and drawing goes on over it as before.
TEST_F(CanvasTest, LargeFillsGiveThePaintersPixels)
{
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        for (const bool clip : {false, true}) {
            QImage direct(403, 301, format), painted(403, 301, format);
            direct.fill(Qt::black);
            painted.fill(Qt::black);
            tcanvas c(direct);
            if (clip) c.SetClipRect(Rect(7, 5, 390, 280));
            c.Brush.Style = bsSolid;
            c.Brush.Color = clMoneyGreen;
            c.FillRect(Rect(-3, 1, 401, 300));  // 404 x 299: a large fill
            c.Brush.Color = clRed;
            c.Pen.Color = clBlue;
            c.Rectangle(20, 20, 60, 50);
            c.Flush();
            {
                QPainter p(&painted);
                if (clip) p.setClipRect(QRect(7, 5, 383, 275));
                p.fillRect(QRect(-3, 1, 404, 299), ToQColor(clMoneyGreen));
            }
            tcanvas q(painted);
            q.Brush.Style = bsSolid;
            q.Brush.Color = clRed;
            q.Pen.Color = clBlue;
            q.Rectangle(20, 20, 60, 50);
            q.Flush();
            EXPECT_EQ(direct, painted) << "format " << int(format) << (clip ? ", clipped" : "");
        }
    }
}

TEST_F(CanvasTest, ColoursAreBgrWithFixedSystemColours)
{
    EXPECT_EQ(RGB(255, 0, 0), clRed);
    EXPECT_EQ(GetBValue(clNavy), 128);
    EXPECT_EQ(ColorToRGB(clBtnFace), RGB(240, 240, 240));
    EXPECT_EQ(ColorToRGB(clBtnShadow), RGB(160, 160, 160));
    EXPECT_EQ(ColorToRGB(clWindow), clWhite);
    TColor c = 0;
    ASSERT_TRUE(ColorFromName("CLTEAL", c));
    EXPECT_EQ(c, clTeal);
    ASSERT_TRUE(ColorFromName("fuchsia", c));
    EXPECT_EQ(c, clFuchsia);
    EXPECT_FALSE(ColorFromName("clNoSuch", c));
    EXPECT_EQ(ColorName(clBtnFace), "clBtnFace");
    EXPECT_EQ(ColorName(RGB(1, 2, 3)), "$00030201");
    EXPECT_EQ(FromQColor(ToQColor(RGB(12, 34, 56))), RGB(12, 34, 56));
}

TEST_F(CanvasTest, LineToLeavesTheEndPixelAndInvertingTwiceRestores)
{
    tbitmap b(40, 40);
    tcanvas& c = b.Canvas();
    c.MoveTo(5, 10);
    c.LineTo(25, 10);
    EXPECT_EQ(c.Pixel(5, 10), clBlack);
    EXPECT_EQ(c.Pixel(24, 10), clBlack);
    EXPECT_EQ(c.Pixel(25, 10), clWhite);
    EXPECT_EQ(c.PenPos(), Point(25, 10));

    // A closed outline in not-xor mode: every pixel once, so drawing it again restores.
    const QImage before = b.Image();
    c.Pen.Mode = pmNotXor;
    const TPoint band[] = {{2, 2}, {30, 2}, {30, 30}, {2, 30}, {2, 2}};
    c.Polyline(band);
    EXPECT_EQ(c.Pixel(2, 2), clBlack);  // the corner is inverted once, not twice
    EXPECT_EQ(c.Pixel(16, 30), clBlack);
    EXPECT_EQ(c.Pixel(5, 10), clBlack);  // not on the band
    c.Polyline(band);
    EXPECT_EQ(b.Image(), before);
}

TEST_F(CanvasTest, LinesToTheEdgesSetThePixelsALargerPictureShows)
{
    // Lines from inside to the right and bottom edges (their end pixel just outside), to beyond
    // them, and within: each picture must show what the same line leaves in a larger picture.
    const int w = 37, h = 23;
    std::mt19937 random(5);
    std::vector<std::pair<TPoint, TPoint>> lines = {
        {{0, 3}, {w, 20}}, {{0, 20}, {w, 1}}, {{4, 0}, {9, h}}, {{30, 0}, {2, h}}, {{0, 0}, {w, h}},
        {{w - 1, h - 1}, {0, 0}}, {{5, 5}, {w + 8, 9}}, {{6, 2}, {w, h + 4}}, {{3, 7}, {w - 1, 7}}, {{8, 1}, {8, h}},
    };
    for (int k = 0; k < 200; ++k) {
        const TPoint from{int(random() % w), int(random() % h)};
        const int side = int(random() % 3);
        const TPoint to = side == 0 ? TPoint{w, int(random() % (h + 1))}
                          : side == 1 ? TPoint{int(random() % (w + 1)), h}
                                      : TPoint{int(random() % w), int(random() % h)};
        lines.push_back(random() % 2 ? std::pair{from, to} : std::pair{to, from});
    }
    for (const auto& [from, to] : lines) {
        tbitmap small(w, h), large(w + 10, h + 10);
        for (tbitmap* b : {&small, &large}) {
            b->Canvas().Pen.Color = clRed;
            b->Canvas().MoveTo(from.X, from.Y);
            b->Canvas().LineTo(to.X, to.Y);
        }
        ASSERT_EQ(small.Image(), large.Image().copy(0, 0, w, h))
            << "(" << from.X << ", " << from.Y << ") to (" << to.X << ", " << to.Y << ")";
    }
}

TEST_F(CanvasTest, StyledPensFillTheirGapsOnlyWithASolidBrush)
{
    tbitmap b(60, 10);
    b.Canvas().FillRect(Rect(0, 0, 60, 10));
    tcanvas& c = b.Canvas();
    c.Brush.Color = clYellow;
    c.FillRect(Rect(0, 0, 60, 10));
    c.Pen.Style = psDot;  // three on, three off
    c.Brush.Color = clRed;
    c.MoveTo(0, 2);
    c.LineTo(12, 2);
    EXPECT_EQ(c.Pixel(0, 2), clBlack);
    EXPECT_EQ(c.Pixel(2, 2), clBlack);
    EXPECT_EQ(c.Pixel(3, 2), clRed);  // the gap takes the solid brush's colour
    EXPECT_EQ(c.Pixel(6, 2), clBlack);
    c.Brush.Style = bsClear;
    c.MoveTo(0, 5);
    c.LineTo(12, 5);
    EXPECT_EQ(c.Pixel(3, 5), clYellow);  // clear brush: the gap shows what was there
    EXPECT_EQ(c.Pixel(7, 5), clBlack);
}

TEST_F(CanvasTest, RectangleCoversLeftTopToRightBottomLessOne)
{
    tbitmap b(30, 30);
    tcanvas& c = b.Canvas();
    c.Brush.Color = clLime;
    c.Rectangle(5, 5, 15, 12);
    EXPECT_EQ(c.Pixel(5, 5), clBlack);
    EXPECT_EQ(c.Pixel(14, 11), clBlack);
    EXPECT_EQ(c.Pixel(15, 11), clWhite);
    EXPECT_EQ(c.Pixel(14, 12), clWhite);
    EXPECT_EQ(c.Pixel(10, 8), clLime);
    EXPECT_EQ(Count(c, Rect(5, 5, 15, 12), clBlack), 2 * 10 + 2 * 5);

    c.Pen.Style = psClear;
    c.Brush.Color = clBlue;
    c.Rectangle(20, 20, 25, 25);
    EXPECT_EQ(Count(c, Rect(18, 18, 28, 28), clBlue), 25);

    c.Brush.Color = clRed;
    c.FrameRect(Rect(0, 0, 4, 4));
    EXPECT_EQ(Count(c, Rect(0, 0, 4, 4), clRed), 12);
    EXPECT_EQ(c.Pixel(1, 1), clWhite);
}

TEST_F(CanvasTest, EllipseAndPieStayInTheirBoxAndQuadrant)
{
    tbitmap b(50, 50);
    tcanvas& c = b.Canvas();
    c.Brush.Color = clRed;
    c.Ellipse(10, 10, 30, 30);
    EXPECT_EQ(c.Pixel(20, 20), clRed);
    EXPECT_EQ(c.Pixel(10, 20), clBlack);
    EXPECT_EQ(CountNot(c, Rect(0, 0, 50, 10), clWhite), 0);
    EXPECT_EQ(CountNot(c, Rect(30, 0, 50, 50), clWhite), 0);

    // From the ray to the right counter-clockwise to the ray upwards: the upper right quarter.
    tbitmap p(50, 50);
    tcanvas& q = p.Canvas();
    q.Pen.Style = psClear;
    q.Brush.Color = clBlue;
    q.Pie(0, 0, 40, 40, 40, 20, 20, 0);
    EXPECT_EQ(q.Pixel(28, 12), clBlue);
    EXPECT_EQ(q.Pixel(12, 12), clWhite);
    EXPECT_EQ(q.Pixel(12, 28), clWhite);
    EXPECT_EQ(q.Pixel(28, 28), clWhite);
}

TEST_F(CanvasTest, InvertingShapesTwiceRestores)
{
    tbitmap b(40, 40);
    tcanvas& c = b.Canvas();
    c.Brush.Color = clAqua;
    c.Ellipse(3, 3, 25, 20);
    const QImage before = b.Image();
    c.Pen.Mode = pmXor;
    c.Pen.Color = clYellow;
    c.Brush.Style = bsClear;
    c.Ellipse(8, 5, 35, 35);
    EXPECT_NE(b.Image(), before);
    c.Ellipse(8, 5, 35, 35);
    EXPECT_EQ(b.Image(), before);
}

TEST_F(CanvasTest, FloodFillStopsAtTheBorderAndDoesNotLeakThroughDiagonals)
{
    tbitmap b(60, 60);
    tcanvas& c = b.Canvas();
    c.Brush.Style = bsClear;
    const TPoint diamond[] = {{30, 5}, {55, 30}, {30, 55}, {5, 30}};
    c.Polygon(diamond);
    c.Brush.Style = bsSolid;
    c.Brush.Color = clRed;
    c.FloodFill(30, 30, clBlack, fsBorder);
    EXPECT_EQ(c.Pixel(30, 30), clRed);
    EXPECT_EQ(c.Pixel(30, 8), clRed);
    EXPECT_EQ(c.Pixel(2, 2), clWhite);
    EXPECT_EQ(c.Pixel(57, 57), clWhite);
    EXPECT_EQ(c.Pixel(30, 5), clBlack);

    // The surface fill takes the region of one colour; a fill in the region's own colour ends.
    c.Brush.Color = clWhite;
    c.FloodFill(1, 1, clWhite, fsSurface);
    EXPECT_EQ(c.Pixel(1, 1), clWhite);
    c.Brush.Color = clLime;
    c.FloodFill(1, 1, clWhite, fsSurface);
    EXPECT_EQ(c.Pixel(1, 1), clLime);
    EXPECT_EQ(c.Pixel(58, 1), clLime);
    EXPECT_EQ(c.Pixel(30, 30), clRed);

    // A hatched brush fills only its hatch lines.
    tbitmap h(16, 16);
    h.Canvas().Brush.Style = bsHorizontal;
    h.Canvas().Brush.Color = clBlue;
    h.Canvas().FloodFill(3, 3, clBlack, fsBorder);
    EXPECT_EQ(Count(h.Canvas(), Rect(0, 0, 16, 16), clBlue), 32);
}

// Against a plain four-neighbour fill of the same region on random mazes whose width is no
// multiple of the mask's words, by border and by surface, with solid and hatched brushes.
TEST_F(CanvasTest, FloodFillPaintsExactlyTheRegionAPlainFillFinds)
{
    std::mt19937 random(177);
    const TBrushStyle brushes[] = {bsSolid, bsDiagCross, bsBDiagonal};
    for (int round = 0; round < 12; ++round) {
        const int w = 37 + round * 11, h = 23 + round * 5;
        tbitmap b(w, h);
        tcanvas& c = b.Canvas();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (random() % 100 < 38) c.SetPixel(x, y, random() % 3 ? clBlack : clMaroon);
        const TFillStyle style = round % 2 ? fsSurface : fsBorder;
        const TColor key = style == fsBorder ? clBlack : clWhite;
        int sx = int(random() % unsigned(w)), sy = int(random() % unsigned(h));
        c.SetPixel(sx, sy, clWhite);
        tbitmap want(w, h);
        want.Assign(b.Image().copy());
        auto inside = [&](int x, int y) {
            const TColor p = want.Canvas().Pixel(x, y);
            return style == fsBorder ? p != key : p == key;
        };
        std::vector<char> region(size_t(w * h), 0);
        std::vector<TPoint> stack{{sx, sy}};
        while (!stack.empty()) {
            const TPoint p = stack.back();
            stack.pop_back();
            if (p.X < 0 || p.X >= w || p.Y < 0 || p.Y >= h || region[size_t(p.Y * w + p.X)] || !inside(p.X, p.Y)) continue;
            region[size_t(p.Y * w + p.X)] = 1;
            for (const TPoint n : {TPoint{p.X + 1, p.Y}, TPoint{p.X - 1, p.Y}, TPoint{p.X, p.Y + 1}, TPoint{p.X, p.Y - 1}})
                stack.push_back(n);
        }
        const TBrushStyle brush = brushes[round % 3];
        c.Brush.Style = brush;
        c.Brush.Color = clLime;
        c.FloodFill(sx, sy, key, style);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool hatch = brush == bsSolid || (brush == bsBDiagonal ? ((x & 7) + (y & 7)) % 8 == 7
                                                                            : ((x - y) & 7) == 0 || ((x & 7) + (y & 7)) % 8 == 7);
                if (region[size_t(y * w + x)] && hatch) want.Canvas().SetPixel(x, y, clLime);
            }
        EXPECT_EQ(b.Image(), want.Image()) << round;
    }
}

// One-pixel lines inside the picture set exactly the pixels of the plain error-term walk, up to
// and without the far end: every direction and length up to 70 pixels, and long random lines
// up to the width where the walk is replaced by products.
TEST_F(CanvasTest, OnePixelLinesSetThePixelsOfTheErrorTermWalk)
{
    auto walk = [](tcanvas& c, int x1, int y1, int x2, int y2) {
        const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
        const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
        int err = dx + dy, x = x1, y = y1;
        while (x != x2 || y != y2) {
            c.SetPixel(x, y, clRed);
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y += sy;
            }
        }
    };
    std::vector<std::array<int, 4>> lines;
    for (int dx = -70; dx <= 70; ++dx)
        for (int dy = -70; dy <= 70; ++dy) lines.push_back({75, 75, 75 + dx, 75 + dy});
    std::mt19937 random(1770);
    for (int i = 0; i < 400; ++i) {
        const int x1 = int(random() % 2100), x2 = int(random() % 2100);
        const int y1 = int(random() % 1200), y2 = i % 4 ? int(random() % 1200) : y1 + int(random() % 3) - 1;
        lines.push_back({x1, std::clamp(y1, 0, 1199), x2, std::clamp(y2, 0, 1199)});
    }
    tbitmap ours(2100, 1200), plain(2100, 1200);
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto [x1, y1, x2, y2] = lines[i];
        ours.Canvas().Pen.Color = clRed;
        ours.Canvas().MoveTo(x1, y1);
        ours.Canvas().LineTo(x2, y2);
        walk(plain.Canvas(), x1, y1, x2, y2);
        if (i % 500 == 499 || i + 1 == lines.size()) {
            ASSERT_EQ(ours.Image(), plain.Image()) << "lines up to " << i;
            ours.Canvas().Brush.Color = clWhite;
            ours.Canvas().FillRect(Rect(0, 0, 2100, 1200));
            plain.Canvas().Brush.Color = clWhite;
            plain.Canvas().FillRect(Rect(0, 0, 2100, 1200));
        }
    }
}

// Lines drawn all at once set the pixels of the same lines drawn one by one: solid one-pixel
// pens (drawn strip by strip, more lines than one batch, wide and tall, leaving the picture,
// cut by a clip rectangle, of no length), and the pens that are drawn line by line (dashed,
// wide, inverting), each leaving the pen at the last line's end.
TEST_F(CanvasTest, LinesAtOnceSetThePixelsOfLinesOneByOne)
{
    std::mt19937 random(4242);
    std::vector<TSegment> lines;
    for (int i = 0; i < 1500; ++i) {
        const int x1 = int(random() % 2300) - 100, x2 = int(random() % 2300) - 100;
        const int y1 = int(random() % 1400) - 100, y2 = int(random() % 1400) - 100;
        lines.push_back(i % 7 == 0 ? TSegment{{x1, y1}, {x1, y1}} : TSegment{{x1, y1}, {x2, y2}});
    }
    for (int dx = -30; dx <= 30; dx += 3)
        for (int dy = -30; dy <= 30; dy += 3) lines.push_back({{1000, 600}, {1000 + 20 * dx, 600 + 15 * dy}});
    struct tcase {
        const char* what;
        TPenStyle style;
        int width;
        TPenMode mode;
        bool clipped;
    };
    for (const tcase c : {tcase{"solid", psSolid, 1, pmCopy, false}, tcase{"clipped", psSolid, 1, pmCopy, true},
                          tcase{"dashed", psDash, 1, pmCopy, false}, tcase{"wide", psSolid, 3, pmCopy, false},
                          tcase{"inverting", psSolid, 1, pmNot, false}}) {
        tbitmap once(2100, 1200), apart(2100, 1200);
        for (tbitmap* b : {&once, &apart}) {
            tcanvas& k = b->Canvas();
            k.Pen.Color = clGray;
            k.Pen.Style = c.style;
            k.Pen.Width = c.width;
            k.Pen.Mode = c.mode;
            if (c.clipped) k.SetClipRect(Rect(150, 100, 1700, 900));
        }
        // Fewer wide or inverting lines: the painter and the inversion take their time.
        const size_t count = c.width > 1 || c.mode != pmCopy ? 200 : lines.size();
        const std::span<const TSegment> some(lines.data(), count);
        once.Canvas().Lines(some);
        for (const TSegment& l : some) {
            apart.Canvas().MoveTo(l.from.X, l.from.Y);
            apart.Canvas().LineTo(l.to.X, l.to.Y);
        }
        EXPECT_TRUE(once.Image() == apart.Image()) << c.what;
        EXPECT_EQ(once.Canvas().PenPos(), some.back().to) << c.what;
    }
}

TEST_F(CanvasTest, ClipRectCutsLinesAndFills)
{
    tbitmap b(40, 40);
    tcanvas& c = b.Canvas();
    c.SetClipRect(Rect(10, 10, 20, 20));
    c.MoveTo(0, 15);
    c.LineTo(40, 15);
    c.Brush.Color = clRed;
    c.FillRect(Rect(0, 0, 40, 12));
    EXPECT_EQ(Count(c, Rect(0, 15, 40, 16), clBlack), 10);
    EXPECT_EQ(Count(c, Rect(0, 0, 40, 12), clRed), 20);
    c.ResetClip();
    c.MoveTo(0, 30);
    c.LineTo(40, 30);
    EXPECT_EQ(Count(c, Rect(0, 30, 40, 31), clBlack), 40);
}

// A solid copying pen sets its pixels directly; the other modes walk the same pixels. Merging
// onto black gives the pen's colour wherever it draws, so both must leave the same picture, for
// lines in every direction, inside, leaving the picture and cut by a clip rectangle.
TEST_F(CanvasTest, CopyingPenDrawsThePixelsOfTheOtherModes)
{
    const std::vector<TPoint> figure{{5, 5},  {30, 9},  {31, 9},  {12, 33}, {-8, 20}, {20, -6},
                                     {47, 47}, {39, 0}, {39, 39}, {0, 39},  {18, 18}, {18, 18}};
    for (bool clip : {false, true}) {
        tbitmap copied(40, 40), merged(40, 40);
        for (tbitmap* b : {&copied, &merged}) {
            tcanvas& c = b->Canvas();
            c.Brush.Color = clBlack;
            c.FillRect(Rect(0, 0, 40, 40));
            c.Brush.Style = bsClear;  // outlines only
            if (clip) c.SetClipRect(Rect(8, 6, 33, 30));
            c.Pen.Color = RGB(10, 200, 90);
            c.Pen.Mode = b == &copied ? pmCopy : pmMerge;
            c.Polyline(figure);
            c.MoveTo(2, 37);
            c.LineTo(37, 3);
            c.Polygon(std::vector<TPoint>{{3, 3}, {36, 4}, {20, 25}});
        }
        EXPECT_TRUE(copied.Image() == merged.Image()) << (clip ? "clipped" : "whole");
        EXPECT_GT(CountNot(copied.Canvas(), Rect(0, 0, 40, 40), clBlack), 60);
    }
}

// Wide pens cover what the window system's round-ended stroke covers: the pixels whose centres
// lie within half the width of the line. Against the painter's own stroke the two may differ only
// at a few pixels on the edge of the stroke, never in its body or its ends.
TEST_F(CanvasTest, WidePensCoverTheRoundEndedStroke)
{
    const std::vector<TPoint> figure{{10, 10}, {70, 14}, {71, 15}, {40, 60}, {40, 60}, {5, 75},
                                     {-20, 40}, {30, -10}, {90, 90}, {60, 30}, {61, 80}};
    for (int width : {2, 3, 5}) {
        tbitmap ours(80, 80);
        tcanvas& c = ours.Canvas();
        c.Pen.Width = width;
        c.Pen.Color = clBlack;
        c.Polyline(figure);
        c.MoveTo(75, 5);
        c.LineTo(75, 5);
        c.MoveTo(3, 3);
        c.LineTo(20, 70);
        c.MoveTo(8, 52);  // level and upright lines: an odd width puts centres on the edge
        c.LineTo(60, 52);
        c.LineTo(60, 20);
        QImage theirs(80, 80, QImage::Format_RGB32);
        theirs.fill(Qt::white);
        {
            QPainter p(&theirs);
            QPen pen(Qt::black);
            pen.setWidth(width);
            pen.setCapStyle(Qt::RoundCap);
            pen.setJoinStyle(Qt::RoundJoin);
            p.setPen(pen);
            std::vector<QPoint> q;
            for (const TPoint& t : figure) q.emplace_back(t.X, t.Y);
            p.drawPolyline(q.data(), int(q.size()));
            p.drawLine(75, 5, 75, 5);
            p.drawLine(3, 3, 20, 70);
            p.drawLine(8, 52, 60, 52);
            p.drawLine(60, 52, 60, 20);
        }
        const QImage& mine = ours.Image();
        int inked = 0, differ = 0;
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 80; ++x) {
                const bool a = qRed(mine.pixel(x, y)) == 0, b = qRed(theirs.pixel(x, y)) == 0;
                inked += b;
                differ += a != b;
            }
        EXPECT_GT(inked, 200 * width) << width;
        EXPECT_LT(differ, inked / 50) << width;
    }
}

// Whether a wide pen from a to b covers the pixel: its centre, taken 1/1024 of a pixel above and
// left of the middle, lies within half the width of the segment, ends included. Worked out in
// whole numbers of 1/1024 pixel, so it is exact wherever the line lies.
// The make-up of a random polyline: its start up to `margin` pixels outside the picture, then
// 1 to `most` steps, each by a draw from 0 to `kinds`: below `steps` up to `step` pixels each
// way, below `jumps` up to `jump`, else to anywhere within the screen's range.
struct tpolylineshape {
    int margin, most, kinds, steps, jumps, step, jump;
};
std::vector<TPoint> RandomPolyline(std::mt19937& random, int w, int h, const tpolylineshape& s)
{
    auto number = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    std::vector<TPoint> points{{number(-s.margin, w + s.margin - 1), number(-s.margin, h + s.margin - 1)}};
    const int n = number(1, s.most);
    for (int i = 0; i < n; ++i) {
        const TPoint& last = points.back();
        const int kind = number(0, s.kinds);
        if (kind < s.steps)
            points.push_back({last.X + number(-s.step, s.step), last.Y + number(-s.step, s.step)});
        else if (kind < s.jumps)
            points.push_back({last.X + number(-s.jump, s.jump), last.Y + number(-s.jump, s.jump)});
        else
            points.push_back({number(-16000, 16000), number(-16000, 16000)});
    }
    return points;
}

bool UnderWidePen(int px, int py, TPoint a, TPoint b, int width)
{
    using big = __int128;
    const big qx = big(px) * 1024 + 511, qy = big(py) * 1024 + 511;
    const big ax = big(a.X) * 1024, ay = big(a.Y) * 1024, bx = big(b.X) * 1024, by = big(b.Y) * 1024;
    const big r = big(width) * 512, dx = bx - ax, dy = by - ay, ll = dx * dx + dy * dy;
    const big t = (qx - ax) * dx + (qy - ay) * dy;
    auto near = [&](big cx, big cy) { return (qx - cx) * (qx - cx) + (qy - cy) * (qy - cy) <= r * r; };
    if (ll == 0 || t <= 0) return near(ax, ay);
    if (t >= ll) return near(bx, by);
    const big cross = (qx - ax) * dy - (qy - ay) * dx;
    return cross * cross <= r * r * ll;  // below 2^127 for ends within +-16000
}

// Wide pens of every width give exactly the pixels of their round-ended band: short lines as a
// graph's polyline has them, long ones running far beside the picture, within a clip and without.
TEST_F(CanvasTest, WidePensGiveExactlyTheRoundEndedBand)
{
    constexpr int W = 48, H = 40;
    auto check = [](const std::vector<TPoint>& points, int width, const TRect* clip, bool polyline) {
        tbitmap b(W, H);
        tcanvas& c = b.Canvas();
        c.Pen.Width = width;
        c.Pen.Color = clBlack;
        const TRect bounds = clip ? *clip : Rect(0, 0, W, H);
        if (clip) c.SetClipRect(bounds);
        if (polyline)
            c.Polyline(points);
        else {
            c.MoveTo(points[0].X, points[0].Y);
            for (size_t i = 1; i < points.size(); ++i) c.LineTo(points[i].X, points[i].Y);
        }
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                bool inked = false;
                if (x >= bounds.Left && x < bounds.Right && y >= bounds.Top && y < bounds.Bottom)
                    for (size_t i = 1; i < points.size() && !inked; ++i)
                        inked = UnderWidePen(x, y, points[i - 1], points[i], width);
                if ((c.Pixel(x, y) == clBlack) != inked) return ::testing::AssertionFailure() << "pixel " << x << "," << y;
            }
        return ::testing::AssertionSuccess();
    };
    const TRect clip = Rect(6, 4, 41, 33);
    // Every step of up to 9 pixels each way, from inside the picture and from over its edge.
    for (int width = 2; width <= 5; ++width)
        for (int dy = -9; dy <= 9; ++dy)
            for (int dx = -9; dx <= 9; ++dx)
                for (const TPoint from : {TPoint{20, 18}, TPoint{2, 36}}) {
                    const std::vector<TPoint> points{from, {from.X + dx, from.Y + dy}};
                    ASSERT_TRUE(check(points, width, dx > 0 ? &clip : nullptr, dy > 0))
                        << "width " << width << " step " << dx << "," << dy;
                }
    // Polylines of a few points: mostly steps of a pixel or two, now and then a long jump.
    std::mt19937 random(135);
    for (int round = 0; round < 1200; ++round) {
        const int width = std::array{2, 2, 2, 3, 4, 5, 7}[size_t(round % 7)];
        const std::vector<TPoint> points = RandomPolyline(random, W, H, {4, 6, 9, 6, 8, 3, 20});
        ASSERT_TRUE(check(points, width, round % 5 == 4 ? &clip : nullptr, round % 2)) << "round " << round;
    }
}

// A one-pixel polyline sets the pixels of its lines drawn one by one: steps to a neighbouring
// pixel (set as one pixel where they start inside the picture), steps back onto the same pixel,
// longer ones and jumps far off, from inside and over the edges, clipped and not.
TEST_F(CanvasTest, OnePixelPolylinesSetThePixelsOfTheirLines)
{
    constexpr int W = 40, H = 32;
    std::mt19937 random(141);
    const TRect clip = Rect(5, 3, 33, 27);
    for (int round = 0; round < 1500; ++round) {
        const std::vector<TPoint> points = RandomPolyline(random, W, H, {3, 40, 19, 16, 19, 1, 12});
        const TPenMode mode = round % 4 == 3 ? pmNotXor : pmCopy;
        tbitmap lines(W, H), polyline(W, H);
        for (tbitmap* b : {&lines, &polyline}) {
            tcanvas& c = b->Canvas();
            c.Pen.Color = clRed;
            c.Pen.Mode = mode;
            if (round % 3 == 2) c.SetClipRect(clip);
        }
        for (size_t i = 1; i < points.size(); ++i) {
            lines.Canvas().MoveTo(points[i - 1].X, points[i - 1].Y);
            lines.Canvas().LineTo(points[i].X, points[i].Y);
        }
        polyline.Canvas().Polyline(points);
        ASSERT_EQ(polyline.Image(), lines.Image()) << "round " << round;
    }
}

// A solid polygon with a one-pixel outline is filled pixel by pixel; it must cover what the
// painter's own fill covers under the same outline, edges through pixel centres included.
TEST_F(CanvasTest, SolidPolygonsFillWhatThePainterFills)
{
    std::vector<std::vector<TPoint>> polygons{
        {{3, 3}, {40, 8}, {20, 30}},
        {{50, 2}, {78, 30}, {52, 31}, {70, 12}},
        {{5, 40}, {35, 40}, {35, 70}, {5, 70}},
        {{40, 45}, {79, 79}, {44, 79}, {75, 46}, {60, 40}},  // crossing itself: even-odd
        {{-10, 60}, {30, 75}, {10, 95}},                     // beyond the picture
        {{60, 40}, {70, 50}, {60, 60}, {50, 50}},            // every edge through pixel centres
        {{60, 60}, {61, 61}, {60, 62}}};
    // And a hundred seeded triangles and quadrilaterals of every slope.
    uint32_t seed = 12345;
    auto next = [&](int range) {
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 8) % uint32_t(range)) - 5;
    };
    for (int i = 0; i < 100; ++i) {
        std::vector<TPoint> poly;
        for (int k = 0; k < 3 + i % 2; ++k) poly.push_back({next(90), next(90)});
        polygons.push_back(poly);
    }
    for (bool clip : {false, true}) {
        tbitmap ours(80, 80), theirs(80, 80);
        tcanvas& c = ours.Canvas();
        tcanvas& o = theirs.Canvas();
        for (tcanvas* k : {&c, &o})
            if (clip) k->SetClipRect(Rect(10, 10, 65, 65));
        c.Brush.Color = clRed;
        o.Brush.Style = bsClear;
        for (const auto& poly : polygons) {
            c.Polygon(poly);
            {
                QPainter p(o.Image());
                if (clip) p.setClipRect(QRect(10, 10, 55, 55));
                p.setBrush(QColor(255, 0, 0));
                p.setPen(Qt::NoPen);
                std::vector<QPoint> q;
                for (const TPoint& t : poly) q.emplace_back(t.X, t.Y);
                p.drawPolygon(q.data(), int(q.size()), Qt::OddEvenFill);
            }
            o.Polygon(poly);  // the same one-pixel outline over the painter's fill
        }
        EXPECT_TRUE(ours.Image() == theirs.Image()) << (clip ? "clipped" : "whole");
    }
}

TEST_F(CanvasTest, OpaqueTextFillsItsCellAndMovesThePen)
{
    tbitmap b(120, 40);
    tcanvas& c = b.Canvas();
    c.Brush.Color = clYellow;
    const TSize e = c.TextExtent("Mean");
    EXPECT_GT(e.cx, 10);
    EXPECT_GT(e.cy, 8);
    EXPECT_EQ(c.TextHeight("x"), e.cy);
    c.TextOut(10, 5, "Mean");
    EXPECT_EQ(c.PenPos(), Point(10 + e.cx, 5));
    // The cell is yellow where the letters are not, and has letters.
    EXPECT_GT(Count(c, Rect(10, 5, 10 + e.cx, 5 + e.cy), clYellow), 0);
    EXPECT_GT(CountNot(c, Rect(10, 5, 10 + e.cx, 5 + e.cy), clYellow), 0);
    EXPECT_EQ(c.Pixel(9, 5), clWhite);
    EXPECT_EQ(c.Pixel(10 + e.cx, 5), clWhite);

    c.Brush.Style = bsClear;
    c.TextOut(10, 22, "Mean");
    EXPECT_EQ(Count(c, Rect(10, 22, 10 + e.cx, 22 + e.cy), clYellow), 0);

    // Bigger and bold is wider; metrics agree with the extent.
    const int w8 = c.TextWidth("Mean");
    c.Font.Size = 16;
    c.Font.SetBold(true);
    EXPECT_GT(c.TextWidth("Mean"), w8);
    EXPECT_EQ(c.GetTextMetrics().tmHeight, c.TextHeight("M"));
}

TEST_F(CanvasTest, SymbolFontShowsGreekLetters)
{
    EXPECT_EQ(SymbolCharToUnicode('b'), U'\u03B2');
    EXPECT_EQ(SymbolCharToUnicode('c'), U'\u03C7');
    EXPECT_EQ(SymbolCharToUnicode('m'), U'\u03BC');
    EXPECT_EQ(SymbolCharToUnicode('S'), U'\u03A3');
    EXPECT_EQ(SymbolCharToUnicode(172), U'\u2190');
    EXPECT_EQ(SymbolCharToUnicode(174), U'\u2192');
    EXPECT_EQ(SymbolCharToUnicode(214), U'\u221A');
    tfont f;
    f.Name = "SYMBOL";
    EXPECT_EQ(FontText(f, "ab"), QString::fromUtf8("\u03B1\u03B2"));
    f.Name = "Arial";
    EXPECT_EQ(FontText(f, "ab"), QString("ab"));

    tbitmap b(40, 40);
    tcanvas& c = b.Canvas();
    c.Font.Name = "Symbol";
    c.Font.Size = 12;
    EXPECT_EQ(c.TextWidth("b"), c.TextWidthW(QString::fromUtf8("\u03B2")));
    c.Brush.Style = bsClear;
    c.TextOut(5, 5, "b");
    EXPECT_GT(CountNot(c, Rect(5, 5, 5 + c.TextWidth("b"), 5 + c.TextHeight("b")), clWhite), 5);
}

TEST_F(CanvasTest, RotatedTextRunsUpwardsFromItsPoint)
{
    tbitmap b(80, 120);
    tcanvas& c = b.Canvas();
    c.Brush.Style = bsClear;
    c.Font.Size = 10;
    const int w = c.TextWidth("Frequency");
    const int h = c.TextHeight("Frequency");
    c.Font.Orientation = 900;
    c.TextOut(20, 110, "Frequency");
    // Turned by 90 degrees the text lies above (20, 110), between x = 20 and 20 + h.
    EXPECT_GT(CountNot(c, Rect(20, 110 - w, 20 + h, 110), clWhite), 20);
    EXPECT_EQ(CountNot(c, Rect(0, 0, 19, 120), clWhite), 0);
    EXPECT_EQ(CountNot(c, Rect(21 + h, 0, 80, 120), clWhite), 0);
    EXPECT_EQ(CountNot(c, Rect(0, 111, 80, 120), clWhite), 0);
}

TEST_F(CanvasTest, PicturesAreCopiedByCopyMode)
{
    tbitmap src(10, 10);
    src.Canvas().Brush.Color = clRed;
    src.Canvas().FillRect(Rect(0, 0, 5, 10));
    tbitmap b(30, 30);
    tcanvas& c = b.Canvas();
    c.Draw(2, 2, src.Image());
    EXPECT_EQ(c.Pixel(2, 2), clRed);
    EXPECT_EQ(c.Pixel(8, 2), clWhite);
    c.StretchDraw(Rect(10, 10, 30, 30), src.Image());
    EXPECT_EQ(c.Pixel(19, 15), clRed);
    EXPECT_EQ(c.Pixel(21, 15), clWhite);
    // From itself, inverting.
    c.CopyMode = cmSrcInvert;
    c.CopyRect(Rect(0, 20, 10, 30), c, Rect(0, 0, 10, 10));
    EXPECT_EQ(c.Pixel(2, 22), clRed ^ clWhite);
}

TEST_F(CanvasTest, PixelsOutsideAreInvalidAndWritesAreIgnored)
{
    tbitmap b(5, 5);
    tcanvas& c = b.Canvas();
    c.SetPixel(2, 3, clGreen);
    EXPECT_EQ(c.Pixel(2, 3), clGreen);
    EXPECT_EQ(c.Pixel(-1, 0), clInvalid);
    EXPECT_EQ(c.Pixel(5, 0), clInvalid);
    c.SetPixel(7, 7, clGreen);
    c.MoveTo(-100, -100);
    c.LineTo(100, 100);  // cut at the edges
    EXPECT_EQ(c.Pixel(4, 4), clBlack);

    tbitmap empty;
    empty.Canvas().Rectangle(0, 0, 10, 10);
    empty.Canvas().TextOut(0, 0, "nothing");
    EXPECT_EQ(empty.Width(), 0);
}

// Growing and shrinking in either direction, one after the other: each picture is the old one
// drawn over a white picture of the new size.
TEST_F(CanvasTest, BitmapResizesAsTheOldPictureDrawnOnWhite)
{
    tbitmap b(13, 9);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 13; ++x)
            b.Canvas().SetPixel(x, y, TColor((x * 37 + y * 91) * 0x010307 & 0xFFFFFF));
    const int sizes[][2] = {{20, 15}, {5, 4}, {13, 20}, {30, 2}, {30, 12}, {0, 0}, {4, 4}, {6, 4}, {6, 3}};
    for (const auto& size : sizes) {
        QImage want = NewCanvasImage(size[0], size[1]);
        if (!want.isNull() && !b.Image().isNull()) {
            QPainter p(&want);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(0, 0, b.Image());
        }
        b.SetSize(size[0], size[1]);
        EXPECT_EQ(b.Image(), want) << size[0] << " x " << size[1];
        b.Canvas().SetPixel(1, 1, clBlue);  // the canvas draws on the new picture
        if (size[0] > 1 && size[1] > 1) {
            EXPECT_EQ(b.Canvas().Pixel(1, 1), clBlue);
        }
    }
}

TEST_F(CanvasTest, BitmapResizeKeepsTheCornerAndFilesRoundTrip)
{
    tbitmap b(10, 10);
    b.Canvas().SetPixel(1, 1, clRed);
    b.SetSize(20, 15);
    EXPECT_EQ(b.Canvas().Pixel(1, 1), clRed);
    EXPECT_EQ(b.Canvas().Pixel(15, 12), clWhite);
    b.Canvas().MoveTo(0, 14);
    b.Canvas().LineTo(20, 14);

    const auto dir = std::filesystem::temp_directory_path() / ("canvas_test_files_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string bmp = (dir / "picture.bmp").string();
    b.SaveToBmpFile(bmp);
    std::ifstream in(bmp, std::ios::binary);
    char magic[2] = {};
    in.read(magic, 2);
    EXPECT_EQ(std::string(magic, 2), "BM");
    tbitmap back;
    back.LoadFromFile(bmp);
    EXPECT_EQ(back.Image(), b.Image());

    const std::string png = (dir / "picture.png").string();
    b.SaveToPngFile(png);
    tbitmap fromPng;
    fromPng.LoadFromFile(png);
    EXPECT_EQ(fromPng.Canvas().Pixel(1, 1), clRed);

    const std::string bad = (dir / "bad.bmp").string();
    std::ofstream(bad, std::ios::binary) << "BMnot a picture";
    EXPECT_THROW(back.LoadFromFile(bad), stream::read_error);
    EXPECT_THROW(back.LoadFromFile((dir / "missing.bmp").string()), stream::read_error);
    EXPECT_EQ(back.Image(), b.Image());  // nothing half-read
    std::filesystem::remove_all(dir);
}

TEST_F(CanvasTest, ImagePaintBoxKeepsWhatIsShown)
{
    timagepaintbox box(20, 10);
    tbitmap b(5, 5);
    b.Canvas().Brush.Color = clBlue;
    b.Canvas().FillRect(Rect(0, 0, 5, 5));
    box.DrawPicture(3, 2, b.Image());
    EXPECT_EQ(box.Image().pixel(3, 2) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(box.Image().pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(box.Width(), 20);
}

}  // namespace
