// Text boxes and slope markers drawn on a picture: where they land, what they leave in their
// fields and which pixels they colour.
#include "graphing/graph/textbox.h"

#include <gtest/gtest.h>

#include "graphing/graph/programvalues.h"
#include "testsupport/guiapp.h"

namespace textbox_test {

using namespace canvas;
using graphing::ttextbox;
using graphing::ttriangle;

// The rectangle is cut to the canvas, and its right column and bottom row do not count.
int Count(const tcanvas& c, TRect r, TColor colour)
{
    int n = 0;
    for (int y = std::max(r.Top, 0); y < std::min(r.Bottom, c.Height()); ++y)
        for (int x = std::max(r.Left, 0); x < std::min(r.Right, c.Width()); ++x)
            n += c.Pixel(x, y) == colour;
    return n;
}

// Counts the pixels that are not white. The area is taken from the rectangle as given while Count
// cuts it to the canvas, so r has to lie inside; a part outside would count as ink.
int Ink(const tcanvas& c, TRect r) { return r.Width() * r.Height() - Count(c, r, clWhite); }

// Positive screenx and screeny are pixels, the state of a box that has just been placed and not
// yet drawn.
ttextbox Box()
{
    ttextbox b;
    b.lines = {"Slope", "of f"};
    b.backcolour = int32_t(clYellow);
    b.framecolour = int32_t(clRed);
    b.screenx = 120;
    b.screeny = 80;
    return b;
}

TEST(TextBox, PlacedAtItsPixelsThenKeptAsFractions)
{
    tbitmap pic(600, 400);
    ttextbox b = Box();
    b.Draw(pic.Canvas(), 600, 400, {});
    // The first draw turns the pixels into ten-thousandths of the picture: 120 / 600 gives 2000
    // and 80 / 400 gives 2000. The x is stored negative, and from then on the pair is read as
    // fractions, so the box keeps its relative place when the picture changes size.
    EXPECT_EQ(b.pixelx, 120);
    EXPECT_EQ(b.pixely, 80);
    EXPECT_EQ(b.screenx, -2000);
    EXPECT_EQ(b.screeny, 2000);
    const TRect r = b.rect;
    EXPECT_EQ((r.Left + r.Right) / 2, 120);
    EXPECT_EQ((r.Top + r.Bottom) / 2, 80);
    tcanvas& c = pic.Canvas();
    EXPECT_EQ(c.Pixel(r.Left, (r.Top + r.Bottom) / 2), clRed);  // the frame
    EXPECT_EQ(c.Pixel(r.Left + 2, r.Top + 2), clYellow);        // the background
    // The rectangle is drawn in by 5 to leave the frame out. What is neither white nor yellow in
    // there can only be text.
    EXPECT_GT(Ink(c, TRect{r.Left + 5, r.Top + 5, r.Right - 5, r.Bottom - 5}) -
                  Count(c, TRect{r.Left + 5, r.Top + 5, r.Right - 5, r.Bottom - 5}, clYellow),
              20);  // the text
    // All ink of the picture lies within the box. The extra 1 is needed because the helpers leave
    // out the right and bottom edge, where the frame may be drawn.
    EXPECT_EQ(Ink(c, TRect{0, 0, 600, 400}) - Ink(c, TRect{r.Left, r.Top, r.Right + 1, r.Bottom + 1}), 0);
    // The canvas is shared with whatever is drawn next, so the pen and font must end in their
    // plain state.
    EXPECT_EQ(c.Pen.Width, 1);
    EXPECT_EQ(c.Font.Color, clBlack);

    // Drawn again from the fractions in a picture twice the size: twice as far in.
    tbitmap big(1200, 800);
    b.Draw(big.Canvas(), 1200, 800, {});
    // 0.2 * 1200 = 240 and 0.2 * 800 = 160; drawing at another size leaves the stored fractions as
    // they are.
    EXPECT_EQ(b.pixelx, 240);
    EXPECT_EQ(b.pixely, 160);
    EXPECT_EQ(b.screenx, -2000);
}

TEST(TextBox, FrameBackgroundAndAnchors)
{
    tbitmap pic(300, 200);
    ttextbox nofr = Box();
    nofr.framewidth = 0;
    nofr.Draw(pic.Canvas(), 300, 200, {});
    // With frame width 0 the background reaches the edge of the box, where the frame's red would
    // otherwise be.
    EXPECT_EQ(pic.Canvas().Pixel(nofr.rect.Left, nofr.rect.Top + 3), clYellow);

    tbitmap clear(300, 200);
    ttextbox see = Box();
    see.transparent = true;
    see.Draw(clear.Canvas(), 300, 200, {});
    // A transparent box leaves its background unpainted but still draws its frame and text, which
    // is the ink counted next.
    EXPECT_EQ(Count(clear.Canvas(), TRect{0, 0, 300, 200}, clYellow), 0);
    EXPECT_GT(Ink(clear.Canvas(), see.rect), 20);

    // Anchored in graph coordinates on a logarithmic axis at x = 0: the screen limit.
    ttextbox graph = Box();
    graph.onscreen = false;
    graph.x = 0;
    graph.y = 2;
    graphing::tpixelmapping m;
    m.xlog = true;
    m.xscale = 10;
    m.yscale = -10;
    m.yoffset = 100;
    tbitmap any(300, 200);
    graph.Draw(any.Canvas(), 300, 200, m);
    // There is no logarithm of 0, so x goes to the limit of 16000 instead of an infinite pixel.
    // The y axis is linear and gives 2 * -10 + 100 = 80.
    EXPECT_EQ(graph.pixelx, 16000);
    EXPECT_EQ(graph.pixely, 80);

    // Alignments: the anchor at the bottom-left and at the top-right corner.
    for (int alignment : {0, 2}) {
        ttextbox a = Box();
        a.alignment = alignment;
        a.Draw(any.Canvas(), 300, 200, {});
        // The extra parentheses keep the commas within the braces from splitting the macro's
        // arguments.
        if (alignment == 0)
            EXPECT_EQ((std::pair{a.rect.Left, a.rect.Bottom}), (std::pair{120, 80}));
        else
            EXPECT_EQ((std::pair{a.rect.Right, a.rect.Top}), (std::pair{120, 80}));
    }

    // A copy is its own box.
    ttextbox source = Box();
    auto copy = ttextbox::CreateCopy(source);
    // Adding a line and drawing would show up in the source if the two shared anything: its line
    // count would become 3 and its screenx would turn into a fraction.
    copy->lines.push_back("more");
    copy->Draw(any.Canvas(), 300, 200, {});
    EXPECT_EQ(source.lines.size(), 2u);
    EXPECT_EQ(source.screenx, 120);
}

TEST(SlopeMarker, PointsAlongTheSlope)
{
    struct Case { bool forward; bool right; } cases[] = {{true, true}, {false, false}};
    for (const auto& c : cases) {
        tbitmap pic(200, 200);
        ttriangle t;
        t.px = 10;
        t.py = 10;
        t.mapping.xscale = 10;
        t.mapping.yscale = -10;
        t.mapping.yoffset = 200;
        t.size = 30;
        t.forward = c.forward;
        // The marker draws on the canvas this pointer names, so it has to be set before Draw.
        t.paintbox = &pic.Canvas();
        t.Draw();
        // The tip is at 10 * 10 = 100 across and 10 * -10 + 200 = 100 down.
        EXPECT_EQ(t.pixelx, 100);
        EXPECT_EQ(t.pixely, 100);
        // Column 100, that of the tip, belongs to neither side, so each count sees only the body
        // of the marker and shows which way it extends.
        const int right = Count(pic.Canvas(), TRect{101, 80, 200, 120}, clLime);
        const int left = Count(pic.Canvas(), TRect{0, 80, 100, 120}, clLime);
        EXPECT_EQ(right > 20, c.right) << c.forward;
        EXPECT_EQ(left > 20, !c.right) << c.forward;
        EXPECT_EQ(Ink(pic.Canvas(), TRect{0, 0, 200, 80}), 0) << c.forward;  // flat: nothing above
    }
    tbitmap pic(50, 50);
    ttriangle hidden;
    hidden.visible = false;
    hidden.size = 20;
    hidden.paintbox = &pic.Canvas();
    hidden.Draw();
    // The size and canvas are set here too, so visible alone keeps the picture empty.
    EXPECT_EQ(Ink(pic.Canvas(), TRect{0, 0, 50, 50}), 0);
}

}  // namespace textbox_test
