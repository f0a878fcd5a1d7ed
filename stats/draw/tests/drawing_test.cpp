/*
 * Draws with the chart drawing routines on small off-screen bitmaps and reads the pixels back.
 * Where a position depends on a font, it is measured from text widths at run time, or the same
 * pieces are drawn with plain canvas calls on a second bitmap and compared pixel by pixel. The
 * tests of the random population seed the generator right before drawing, so that a run can be
 * repeated. Many tests also look at the pen, brush and font afterwards, because some routines put
 * them back and others leave them changed.
 */
#include "stats/draw/drawing.h"

#include <gtest/gtest.h>

#include "testsupport/guiapp.h"

#include "platform/rtl/rtl.h"
#include "stats/app/tests/editionswitch.h"

namespace {

using namespace canvas;
using canvas::TRect;

// The fixture holds no state, only helpers that read a canvas. They take white as the paper
// colour, which is what an untouched bitmap shows here.
class DrawingTest : public ::testing::Test {
protected:

    // Counts the pixels of any colour but the background. The right and bottom edges are
    // exclusive: Rect(0, 10, 50, 31) covers rows 10 to 30.
    static int Ink(const tcanvas& c, TRect r, TColor background = clWhite)
    {
        int n = 0;
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x) n += c.Pixel(x, y) != background;
        return n;
    }
    // The lowest row with ink in the columns, -1 when none.
    static int LowestInk(const tcanvas& c, int left, int right, int height)
    {
        // Going from the bottom up, the first hit is already the lowest row.
        for (int y = height - 1; y >= 0; --y)
            for (int x = left; x < right; ++x)
                if (c.Pixel(x, y) != clWhite) return y;
        return -1;
    }
};

TEST_F(DrawingTest, SymbolTextDrawsBetaAndALoweredSmallerZero)
{
    tbitmap b(200, 60);
    tcanvas& c = b.Canvas();
    c.Font = stats::ChartFont();
    c.Font.Size = 12;
    c.Brush.Style = bsClear;
    const int start = 10, top = 20;

    // What the routine should advance by, measured piece by piece.
    auto adv = [&](const std::string& s) { return std::max(4, c.TextWidth(s)); };
    // The routine advances character by character, each by at least 4 pixels, so the sum is taken
    // over single characters and not over the whole string.
    const int before = adv("Y") + adv(" ") + adv("=") + adv(" ");
    tfont sym = stats::SymbolFont();
    const tfont normal = c.Font;
    c.Font = sym;
    // The symbol letter counts with its bare width, without the minimum of 4.
    const int beta = c.TextWidth("b");
    c.Font = normal;
    // A subscript is one point smaller, 11 for 12, and the blank after the command is still
    // advanced over at that size.
    c.Font.Size = 11;
    const int lowered = adv(" ") + adv("0");
    c.Font = normal;
    // Measured in the full-size font, as the drop follows the line's text height and not that of
    // the smaller subscript.
    const int h3 = c.TextHeight("h") / 3;

    int outx = 0;
    stats::DrawSymbolText(start, top, c, outx, "Y = {\\beta}{\\sub 0}");
    EXPECT_EQ(outx, start + before + beta + lowered);
    EXPECT_EQ(c.Font.Size, 12);  // the "}" after sub gives the point back
    EXPECT_EQ(c.Font.Name, "Arial");

    // The Greek letter is the symbol font's beta, drawn 4 pixels up.
    const int bx = start + before;
    tbitmap ref(200, 60);
    ref.Canvas().Font = sym;
    ref.Canvas().Brush.Style = bsClear;
    ref.Canvas().TextOut(bx, top - 4, "b");
    for (int y = 0; y < 60; ++y)
        for (int x = bx; x < bx + beta; ++x) ASSERT_EQ(c.Pixel(x, y), ref.Canvas().Pixel(x, y)) << x << "," << y;
    // Two blank areas would also be equal, so this makes sure that a letter was drawn at all.
    EXPECT_GT(Ink(c, Rect(bx, 0, bx + beta, 60)), 10);

    // The 0 sits a third of the text height lower than a 0 on the line would.
    const int zx = bx + beta + adv(" ");
    tbitmap line(200, 60);
    line.Canvas().Font = normal;
    line.Canvas().Font.Size = 11;
    line.Canvas().Brush.Style = bsClear;
    line.Canvas().TextOut(zx, top, "0");
    // Both zeros have the same font and size, so their lowest rows differ by the drop alone.
    EXPECT_EQ(LowestInk(c, zx, outx, 60), LowestInk(line.Canvas(), zx, outx, 60) + h3);
}

TEST_F(DrawingTest, BarCommandsAndUnknownCommands)
{
    tbitmap b(120, 50);
    tcanvas& c = b.Canvas();
    c.Brush.Style = bsClear;
    int outx = 0;
    // An unknown command leaves no ink and no advance: outx ends at the starting x.
    stats::DrawSymbolText(10, 20, c, outx, "{\\foo}");
    EXPECT_EQ(outx, 10);
    EXPECT_EQ(Ink(c, Rect(0, 0, 120, 50)), 0);

    const int xw = c.TextWidth("X");
    stats::DrawSymbolText(10, 20, c, outx, "{\\bar X}");
    // The advance is that of the letter only; the bar's extra pixel on either side does not count.
    EXPECT_EQ(outx, 10 + xw);
    // A two-pixel line from one left of the letter to one past it, on the text's top row.
    for (int x = 9; x <= 10 + xw; ++x) EXPECT_NE(c.Pixel(x, 20), clWhite) << x;
    EXPECT_EQ(c.Pen.Width, 1);
}

// Each text is drawn under its edition and compared with a reference put together from single
// pieces. For "{\beta x}" one edition gives the Greek letter and then " x", while the older one
// does not know the name, drops it and draws only " x".
TEST_F(DrawingTest, TheOlderMarkupEndsANameAtABlankAndKnowsSixLetters)
{
    // Each text against the same pieces drawn one by one: (symbol-font letter or 0, then text).
    const struct {
        const editiontest::tnamededition& edition;
        const char* text;
        char greek;
        const char* after;
    } cases[] = {
        {editiontest::Older(), "{\\beta x}", 0, " x"},
        {editiontest::Tabulon(), "{\\beta x}", 'b', " x"},
        {editiontest::Older(), "{\\mu }", 'm', " "},
        {editiontest::Tabulon(), "{\\mu }", 'm', " "},
        {editiontest::Older(), "{\\teta}=", 0, ""},  // the name runs on to the end
        {editiontest::Tabulon(), "{\\teta}=", 'q', "="},
        {editiontest::Older(), "{\\rho r}", 0, " r"},
        {editiontest::Older(), "{\\gamma }", 'c', " "},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.edition.name << " " << k.text);
        // The switch is made before the fonts are fetched and the text is drawn, so that both
        // bitmaps are made under the same edition.
        editiontest::teditionswitch edition(k.edition.edition);
        tbitmap b(200, 60), ref(200, 60);
        for (tcanvas* c : {&b.Canvas(), &ref.Canvas()}) {
            c->Font = stats::ChartFont();
            c->Font.Size = 12;
            c->Brush.Style = bsClear;
        }
        tcanvas& c = b.Canvas();
        int outx = 0;
        stats::DrawSymbolText(10, 20, c, outx, k.text);
        tcanvas& r = ref.Canvas();
        int x = 10;
        if (k.greek) {
            const tfont normal = r.Font;
            r.Font = stats::SymbolFont();
            // The symbol font must come at the 12 points set for the text above, or the reference
            // letter would have another size.
            EXPECT_EQ(r.Font.Size, 12);
            r.TextOut(x, 16, std::string(1, k.greek));  // 4 pixels up
            // The Greek letter advances by its own width; the minimum of 4 applies only to the
            // plain characters below.
            x += r.TextWidth(std::string(1, k.greek));
            r.Font = normal;
        }
        for (const char* p = k.after; *p; ++p) {
            const std::string s(1, *p);
            r.TextOut(x, 20, s);
            x += std::max(4, r.TextWidth(s));
        }
        EXPECT_EQ(outx, x);
        // The whole bitmap is compared, so stray ink away from the text fails too.
        for (int y = 0; y < 60; ++y)
            for (int px = 0; px < 200; ++px) ASSERT_EQ(c.Pixel(px, y), r.Pixel(px, y)) << px << "," << y;
    }

    // The older bar keeps the pen's width.
    editiontest::teditionswitch older(editiontest::Older().edition);
    tbitmap b(120, 50);
    tcanvas& c = b.Canvas();
    c.Brush.Style = bsClear;
    c.Pen.Width = 3;
    int outx = 0;
    stats::DrawSymbolText(10, 20, c, outx, "{\\bar X}");
    EXPECT_EQ(outx, 10 + c.TextWidth("X"));
    EXPECT_EQ(c.Pen.Width, 3);
    // Column 9 lies left of the letter, so this ink comes from the bar: three pixels round row 20
    // reach row 21.
    EXPECT_NE(c.Pixel(9, 21), clWhite);  // three pixels thick
}

TEST_F(DrawingTest, DrawnArrowsAndSymbolGroupsAdvance)
{
    tbitmap b(200, 50);
    tcanvas& c = b.Canvas();
    c.Brush.Style = bsClear;
    const int w = c.TextWidth("w");
    int outx = 0;
    stats::DrawSymbolText(10, 10, c, outx, std::string(1, char(128)));
    // Both arrow characters advance by two widths of "w" and 2 pixels more.
    EXPECT_EQ(outx, 10 + 2 * w + 2);
    EXPECT_NE(c.Pixel(10, 10 + c.TextHeight("h") / 2), clWhite);
    stats::DrawSymbolText(10, 30, c, outx, std::string(1, char(129)));
    EXPECT_EQ(outx, 10 + 2 * w + 2);

    const tfont saved = c.Font;
    c.Font.Name = "SYMBOL";
    const int arrow = c.TextWidth(std::string(1, char(174)));
    c.Font = saved;
    // The number is the character's code in the symbol font. The advance is exactly that one
    // glyph, so none of the braces takes up room.
    stats::DrawSymbolText(100, 10, c, outx, "{{\\f1 174}}}");
    EXPECT_EQ(outx, 100 + arrow);
    EXPECT_EQ(c.Font.Name, "Arial");
}

// With the white brush the whole border is black; with another colour the left, top and right
// sides take the shadow colour and only the bottom stays black. The right and bottom coordinates
// are drawn on, not excluded.
TEST_F(DrawingTest, PanelRectFollowsTheBrush)
{
    tbitmap b(30, 30);
    tcanvas& c = b.Canvas();
    c.Pen.Color = clRed;
    stats::DrawPanelRect(Rect(2, 2, 20, 20), c);
    EXPECT_EQ(c.Pixel(2, 10), clBlack);
    EXPECT_EQ(c.Pixel(10, 2), clBlack);
    EXPECT_EQ(c.Pixel(20, 10), clBlack);
    EXPECT_EQ(c.Pixel(20, 20), clBlack);
    // The border was drawn in black, yet the caller's red pen is back.
    EXPECT_EQ(c.Pen.Color, clRed);

    c.Brush.Color = clYellow;
    stats::DrawPanelRect(Rect(5, 5, 15, 15), c);
    // The shadow is a system colour, while Pixel gives the colour actually drawn, so it has to be
    // resolved before comparing.
    EXPECT_EQ(c.Pixel(5, 10), ColorToRGB(clBtnShadow));
    EXPECT_EQ(c.Pixel(10, 5), ColorToRGB(clBtnShadow));
    EXPECT_EQ(c.Pixel(15, 10), ColorToRGB(clBtnShadow));
    EXPECT_EQ(c.Pixel(10, 15), clBlack);
}

TEST_F(DrawingTest, ClippedLinesStayInTheBand)
{
    struct Case {
        int x1, y1, x2, y2;
        int inkInBand;   // pixels drawn between rows 10 and 30
    };
    const Case cases[] = {
        {0, 0, 40, 5, 0},     // both ends above
        {0, 35, 40, 39, 0},   // both below
        {5, 0, 5, 40, 20},    // vertical, cut to rows 10 .. 30 (the end pixel is not set)
        {5, 40, 5, 0, 20},    // the same upwards, drawn downwards from the top row
        {5, 15, 5, 25, 10},   // inside
    };
    for (const Case& k : cases) {
        tbitmap b(50, 50);
        stats::DrawClippedLine(k.x1, k.y1, k.x2, k.y2, b.Canvas(), 10, 30);
        // The band's rows 10 to 30 are counted with the last one included. A vertical line from 0
        // to 40 sets rows 10 to 29, which makes 20 pixels, as its end pixel at 30 stays blank.
        EXPECT_EQ(Ink(b.Canvas(), Rect(0, 10, 50, 31)), k.inkInBand) << k.y1 << "-" << k.y2;
        EXPECT_EQ(Ink(b.Canvas(), Rect(0, 0, 50, 10)) + Ink(b.Canvas(), Rect(0, 31, 50, 50)), 0);
    }
    // A slanted line cut at the top moves along itself (integer arithmetic): from (0,0) to (40,40)
    // it starts at (10, 10).
    tbitmap b(50, 50);
    stats::DrawClippedLine(0, 0, 40, 40, b.Canvas(), 10, 30);
    EXPECT_EQ(b.Canvas().Pixel(10, 10), clBlack);
    EXPECT_EQ(b.Canvas().Pixel(29, 29), clBlack);
    // The cut end behaves like the end of any line here: its pixel is not set.
    EXPECT_EQ(b.Canvas().Pixel(30, 30), clWhite);
}

TEST_F(DrawingTest, OutlineAndRotatedText)
{
    tbitmap b(60, 100);
    tcanvas& c = b.Canvas();
    stats::DrawRectangleOutline(5, 5, 20, 15, c);
    EXPECT_EQ(c.Pixel(5, 5), clBlack);
    // Both corners belong to the outline, and the inside is not filled.
    EXPECT_EQ(c.Pixel(20, 15), clBlack);
    EXPECT_EQ(c.Pixel(12, 10), clWhite);

    const int w = c.TextWidth("Count");
    // At 90 degrees the text runs upwards from (30, 90): its width takes up rows and its height
    // columns to the right.
    canvas::DrawRotatedText(c, 30, 90, 90, "Count");
    // The brush is left clear, unlike the orientation, which goes back to 0. Code that fills
    // afterwards must set the style itself.
    EXPECT_EQ(c.Brush.Style, bsClear);
    EXPECT_EQ(c.Font.Orientation, 0);
    EXPECT_GT(Ink(c, Rect(30, 90 - w, 30 + c.TextHeight("C"), 90)), 10);
    EXPECT_EQ(Ink(c, Rect(30, 91, 60, 100)), 0);
}

TEST_F(DrawingTest, TitleOnBitmapIsCentredAndRestoresTheFont)
{
    tbitmap b(300, 80);
    int height = -1;
    // The height starts at -1, so the 0 shows that an empty title still sets it.
    stats::DrawTextOnBitmap(b, "", height);
    EXPECT_EQ(height, 0);
    EXPECT_EQ(Ink(b.Canvas(), Rect(0, 0, 300, 80)), 0);

    b.Canvas().Brush.Style = bsClear;
    stats::DrawTextOnBitmap(b, "Histogram", height);
    // The title font is measured on a canvas of its own, so that the font of b is left as the
    // routine left it for the check below.
    tbitmap probeBitmap(10, 10);
    tcanvas& probe = probeBitmap.Canvas();
    probe.Font = stats::TitleFont();
    EXPECT_EQ(height, probe.TextHeight("Histogram"));
    EXPECT_EQ(b.Canvas().Font, tfont());
    const int w = probe.TextWidth("Histogram");
    // The halving rounds down: a title 101 pixels wide would start at 99 and leave 100 on the
    // right. The check on the right side allows one more pixel.
    const int left = (300 - w) / 2;
    EXPECT_EQ(Ink(b.Canvas(), Rect(0, 0, left, 80)), 0);
    EXPECT_EQ(Ink(b.Canvas(), Rect(left + w + 1, 0, 300, 80)), 0);
    EXPECT_GT(Ink(b.Canvas(), Rect(left, 0, left + w, height)), 50);
}

TEST_F(DrawingTest, MessageOnBitmapShowsInThePaintBox)
{
    timagepaintbox box(240, 90);
    // The bitmap starts smaller than the box and has to take the box's size. The font size and
    // brush colour differ from the defaults, so that a reset would not pass for a restore.
    tbitmap b(10, 10);
    b.Canvas().Font.Size = 9;
    b.Canvas().Brush.Color = clAqua;
    stats::ShowMessageOnBitmap(box, b, "No values");
    EXPECT_EQ(b.Width(), 240);
    EXPECT_EQ(b.Height(), 90);
    EXPECT_EQ(b.Canvas().Font.Size, 9);
    EXPECT_FALSE(b.Canvas().Font.Bold());
    EXPECT_EQ(b.Canvas().Brush.Color, clAqua);
    EXPECT_EQ(box.Image(), b.Image());
    int red = 0;
    for (int y = 30; y < 60; ++y)
        for (int x = 0; x < 240; ++x) red += b.Canvas().Pixel(x, y) == clRed;
    EXPECT_GT(red, 20);
    // The paper is white although the caller's brush is aqua.
    EXPECT_EQ(b.Canvas().Pixel(2, 2), clWhite);
}

TEST_F(DrawingTest, PopulationCellsTakeTheShareColour)
{
    timagepaintbox box(400, 300);
    struct Case {
        double p;
        bool shareSeen, otherSeen;
    };
    // The share colour is red and the rest fuchsia: at 1 no fuchsia may show, at 0 no red, and at
    // one half both must.
    for (const Case& k : {Case{1.0, true, false}, Case{0.0, false, true}, Case{0.5, true, true}}) {
        rtl::SetRandSeed(7);
        tbitmap b;
        stats::DrawProportionPopulation(0, "Population", b, k.p, box, clFuchsia, clRed, clGreen, true);
        // The bitmap was made without a size and takes it from the box; a wrong width ends the
        // test before any pixel is read.
        ASSERT_EQ(b.Width(), 400);
        int share = 0, other = 0, frame = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x) {
                const TColor px = b.Canvas().Pixel(x, y);
                share += px == clRed;
                other += px == clFuchsia;
                frame += px == clGreen;
            }
        EXPECT_EQ(share > 0, k.shareSeen) << k.p;
        EXPECT_EQ(other > 0, k.otherSeen) << k.p;
        EXPECT_GT(frame, 1000);
        // Nothing of the cells outside the frame's sides.
        for (int y = 0; y < 300; ++y) EXPECT_EQ(b.Canvas().Pixel(5, y), clWhite);
    }
}

// The overload without a title must draw what the other one draws for an empty title. Both runs
// start from the same seed, so equal pixels also need the same random draws in the same order.
TEST_F(DrawingTest, TheOlderPopulationIsTheRoundOneWithoutTitleAndResetsThePens)
{
    timagepaintbox box(400, 300);
    rtl::SetRandSeed(11);
    tbitmap want;
    stats::DrawProportionPopulation(0, "", want, 0.3L, box, clFuchsia, clRed, clGreen, true);
    rtl::SetRandSeed(11);
    tbitmap b;
    b.SetSize(10, 10);
    // These colours are not kept: the overload ends with black pen and font, a pen width of 1 and
    // a solid brush.
    b.Canvas().Pen.Color = clBlue;
    b.Canvas().Font.Color = clRed;
    stats::DrawProportionPopulation(b, box, clFuchsia, 0.3L, clRed, clGreen);
    ASSERT_EQ(b.Width(), 400);
    ASSERT_EQ(b.Height(), 300);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) ASSERT_EQ(b.Canvas().Pixel(x, y), want.Canvas().Pixel(x, y)) << x << "," << y;
    // The frame's top is a tenth down.
    EXPECT_EQ(b.Canvas().Pixel(200, 30), clGreen);
    EXPECT_EQ(b.Canvas().Pixel(200, 20), clWhite);
    EXPECT_EQ(b.Canvas().Pen.Color, clBlack);
    EXPECT_EQ(b.Canvas().Font.Color, clBlack);
    EXPECT_EQ(b.Canvas().Pen.Width, 1);
    EXPECT_EQ(b.Canvas().Brush.Style, bsSolid);
}

TEST_F(DrawingTest, FitTextToWidthShortensWithDots)
{
    tbitmap b(10, 10);
    const tcanvas& c = b.Canvas();
    EXPECT_EQ(stats::FitTextToWidth("Mean", c, 200), "Mean");
    // Ten W's into the room of five: down to five, one more off, then dots while they fit.
    const int width = c.TextWidth("WWWWW");
    const std::string fitted = stats::FitTextToWidth("WWWWWWWWWW", c, width);
    ASSERT_GT(fitted.size(), 4u);
    EXPECT_EQ(fitted.substr(0, 4), "WWWW");
    // Everything after the fourth letter is a dot.
    EXPECT_EQ(fitted.find_first_not_of('.', 4), std::string::npos);
    // The result must stay strictly below the width, and one more dot would reach it, so as many
    // dots as fit were added.
    EXPECT_LT(c.TextWidth(fitted), width);
    EXPECT_GE(c.TextWidth(fitted + "."), width);
}

TEST_F(DrawingTest, FruitMachineRecords)
{
    stats::tschijf cherry("cherry", 7, 6, 5);
    EXPECT_EQ(cherry.counts[2], 5);
    EXPECT_EQ(cherry.picture.Width(), 64);
    EXPECT_EQ(cherry.picture.Height(), 20);
    stats::tprijs prize(&cherry, 40, nullptr, nullptr);
    // The prize keeps the address of the symbol, not a copy, so the symbol has to outlive it.
    // Places without a symbol are null.
    EXPECT_EQ(prize.symbols[0], &cherry);
    EXPECT_EQ(prize.symbols[1], nullptr);
    EXPECT_EQ(prize.payout, 40);
}

}  // namespace

namespace {

// Series k takes entry k mod 13, in the order the chart windows name them.
TEST(SeriesPaletteTest, ThirteenColoursRepeat)
{
    const TColor order[] = {clRed,  clBlue,   clFuchsia, clTeal, clNavy,  clMaroon, clLime,
                            clOlive, clPurple, clSilver,  clAqua, clGreen, clBlack};
    // Thirty entries pass the end of the table twice: 13 and 26 are red again.
    for (int k = 0; k < 30; ++k) EXPECT_EQ(stats::SeriesPalette(k), order[k % 13]) << k;
    // Each call gives the same bitmap, so what one caller draws on it is there for the next.
    EXPECT_EQ(&stats::ChartBitmap(), &stats::ChartBitmap());
}

}  // namespace
