/*
 * Draws with the canvas helpers on small bitmaps and reads the pixels back. Expected sizes are
 * measured on the same canvas, so they hold for whatever font is installed. The helpers work on
 * the caller's pen, brush and font, so the tests also check how these are left.
 */
#include "graphing/graph/canvashelpers.h"

#include <gtest/gtest.h>

#include "testsupport/guiapp.h"

namespace canvashelpers_test {

using namespace canvas;

// Right and bottom are exclusive: Rect(0, 0, 29, 100) counts columns 0 to 28.
int Ink(const tcanvas& c, TRect r)
{
    int n = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x) n += c.Pixel(x, y) != clWhite;
    return n;
}

TEST(CanvasHelpers, RubberBandDrawnTwiceIsGone)
{
    tbitmap b(50, 40);
    tcanvas& c = b.Canvas();
    c.Brush.Color = clYellow;
    c.FillRect(Rect(0, 0, 25, 40));  // half on yellow, half on white
    // A deep copy, so that later drawing cannot change the picture it is compared with.
    const QImage before = b.Image().copy();
    const TRect band{5, 5, 40, 30};
    graphing::XorRect(band, c);
    EXPECT_EQ(c.Pen.Mode, pmCopy);
    EXPECT_NE(c.Pixel(30, 5), clWhite);    // the top edge on white
    EXPECT_NE(c.Pixel(40, 20), clWhite);   // the right edge
    EXPECT_NE(c.Pixel(10, 30), clYellow);  // the bottom edge on yellow
    EXPECT_EQ(c.Pixel(20, 20), clYellow);  // inside stays
    // The same exclusive-or applied twice cancels on yellow and white alike.
    graphing::XorRect(band, c);
    EXPECT_EQ(b.Image(), before);
}

TEST(CanvasHelpers, RotatedTextInArialKeepsTheFont)
{
    tbitmap b(60, 100);
    tcanvas& c = b.Canvas();
    c.Font.Name = "Courier New";
    c.Font.Size = 10;
    const tfont font = c.Font;
    tfont arial = font;
    arial.Name = "Arial";
    c.Font = arial;
    // The helper writes in Arial, so the length is measured in Arial; turned by 90 degrees, this
    // width becomes the height of the ink.
    const int w = c.TextWidth("Time");
    c.Font = font;
    graphing::TextOutRotated(c, 30, 90, 90, "Time");
    EXPECT_EQ(c.Font, font);
    // The brush is left clear, so a caller that fills afterwards must set its style again.
    EXPECT_EQ(c.Brush.Style, bsClear);
    // Upwards from (30, 90): ink in the column above the point, none below it or to its left.
    EXPECT_GT(Ink(c, Rect(30, 90 - w, 30 + c.TextHeight("T"), 90)), 10);
    EXPECT_EQ(Ink(c, Rect(0, 91, 60, 100)), 0);
    EXPECT_EQ(Ink(c, Rect(0, 0, 29, 100)), 0);
}

TEST(CanvasHelpers, MarginAndAverageLetterFollowTheFont)
{
    tbitmap b(10, 10);
    tcanvas& c = b.Canvas();
    for (int size : {8, 16}) {
        c.Font.Size = size;
        // Multiplying before the integer division matters: a width of 9 gives 27 / 2 = 13.
        EXPECT_EQ(graphing::LabelMargin(c), c.TextWidth("D") * 3 / 2) << size;
        const TPoint avg = graphing::AverageCharSize(c);
        const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
        EXPECT_EQ(avg.X, c.TextWidth(letters) / 52) << size;
        EXPECT_EQ(avg.Y, c.TextHeight(letters)) << size;
    }
    c.Font.Size = 8;
    const int small = graphing::LabelMargin(c);
    c.Font.Size = 16;
    EXPECT_GT(graphing::LabelMargin(c), small);
}

}  // namespace canvashelpers_test
