// The Squares game's board: the cells of an 800 x 600 box, the corners in the order of play, a
// long name on two lines, the counts and the empty percentage strips, the frames and the message.
#include "stats/modules/experiments/squaresdraw.h"

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

#include "platform/rtl/rtl.h"
#include "testsupport/guiapp.h"

namespace stats {
namespace {

using canvas::TColor;

// The table packs a colour with red in the top byte, so 0xFF0000 comes apart as (255, 0, 0). Red
// is taken without a mask, which relies on nothing being stored above its eight bits.
TColor Colour(int k) {
    const uint32_t c = SquaresBoard()[size_t(k)].colour;
    return canvas::RGB(int(c >> 16), int((c >> 8) & 255), int(c & 255));
}

TEST(SquaresBoard, AnEightHundredBySixHundredBoxGivesItsCells) {
    const tsquaresboard b = SquaresGeometry(800, 600);
    // Columns step by 71 (69 and a gap of 2) and rows by 53 (51 and 2). Eleven columns take 781 of
    // the 800 pixels and half of the other 19, rounded down, is the 9 of ox; eleven rows take 583
    // of 600, which gives 8 for oy.
    EXPECT_EQ(b.w, 69);
    EXPECT_EQ(b.h, 51);
    EXPECT_EQ(b.ox, 9);
    EXPECT_EQ(b.oy, 8);
    // Go top left, Jail top right, Free Parking bottom right, Go To Jail bottom left; clockwise.
    EXPECT_EQ(b.at[0], (canvas::TPoint{10, 8}));
    EXPECT_EQ(b.at[10], (canvas::TPoint{10 + 710, 8}));
    EXPECT_EQ(b.at[20], (canvas::TPoint{720, 8 + 530}));
    EXPECT_EQ(b.at[30], (canvas::TPoint{10, 538}));
    EXPECT_EQ(b.at[11], (canvas::TPoint{720, 8 + 53}));
    // Square 39 starts at x 9, one pixel left of the corners 0 and 30 in the same column.
    EXPECT_EQ(b.at[39], (canvas::TPoint{9, 8 + 53}));
}

TEST(SquaresBoard, TheBoardDrawsItsSquaresNamesAndCounts) {
    canvas::tbitmap board(800, 600);
    tsquaresboard b = tekenbord(board.Canvas(), 800, 600);
    const auto lines = tekenplaatjes(board.Canvas(), b);
    EXPECT_EQ(lines[32], 2) << "Upper Harbour Avenue on two lines";
    EXPECT_EQ(lines[0], 1) << "Go on one";
    EXPECT_EQ(board.Canvas().Pixel(5, 5), SquaresBackground);
    for (int k : {0, 1, 6, 11, 16, 21, 26, 31, 37}) {
        // The sample lies two pixels in from the right edge at half height, so a name that ran
        // that far would fail here as well as a wrong colour.
        const canvas::TRect r = b.Cell(k);
        EXPECT_EQ(board.Canvas().Pixel(r.Right - 2, r.Top + b.h / 2), Colour(k)) << k;
    }
    EXPECT_EQ(board.Canvas().Pixel(b.at[1].X - 1, b.at[1].Y + 5), SquaresBackground) << "the gap";
    EXPECT_GT(b.valuex, b.labelx);
    EXPECT_GT(b.countheight, 0);

    tsquaresgame g;
    g.position = 27;
    // Two positions are counted, one on 30 and one on 10, so square 10 holds 1 of 2, or 50.00 %,
    // and square 5 holds none.
    g.Throw(1, 2, true);  // 30, then 10
    canvas::tbitmap shown(800, 600);
    shown.Canvas().Draw(0, 0, board.Image());
    tekenposities(g, b, false, shown.Canvas());
    auto inkIn = [&](const canvas::tbitmap& p, const canvas::TRect& r, TColor ground) {
        int n = 0;
        for (int x = r.Left; x < r.Right; ++x)
            for (int y = r.Top; y < r.Bottom; ++y) n += p.Canvas().Pixel(x, y) != ground;
        return n;
    };
    EXPECT_GT(inkIn(shown, b.Strip(5), Colour(5)), 0) << "a count of 0 is written";
    tekenposities(g, b, true, shown.Canvas());
    EXPECT_GT(inkIn(shown, b.Strip(10), Colour(10)), 0) << "50.00";
    EXPECT_GT(inkIn(shown, b.Strip(5), Colour(5)), 0) << "0.00";
}

TEST(SquaresBoard, NamesAndCountsAreWhiteOnTheDarkSquaresAndBlackOnTheLightOnes) {
    canvas::tbitmap board(800, 600);
    tsquaresboard b = tekenbord(board.Canvas(), 800, 600);
    tsquaresgame g;
    tekenposities(g, b, false, board.Canvas());
    // Text blends into its square: white ink only lightens the square's colour, black only darkens it.
    auto ink = [&](int k, bool lighter) {
        int n = 0;
        const canvas::TRect r = b.Cell(k);
        // The bottom left pixel stands for the bare square, so no text may reach that corner.
        // Bottom is exclusive, hence the - 1.
        const QColor ground = QColor(board.Image().pixel(r.Left, r.Bottom - 1));
        for (int x = r.Left; x < r.Right; ++x)
            for (int y = r.Top; y < r.Bottom; ++y) {
                const QColor p = QColor(board.Image().pixel(x, y));
                // A pixel equal to the ground has three zero differences and would count as both
                // lighter and darker.
                if (p == ground) continue;
                const int d[3] = {p.red() - ground.red(), p.green() - ground.green(), p.blue() - ground.blue()};
                // On red (255, 0, 0) a half-blended white pixel is about (255, 128, 128), with no
                // channel lower, while a half-blended black one is about (128, 0, 0), with no
                // channel higher.
                n += lighter ? d[0] >= 0 && d[1] >= 0 && d[2] >= 0 : d[0] <= 0 && d[1] <= 0 && d[2] <= 0;
            }
        return n;
    };
    int dark = 0;
    for (int k = 0; k < SquaresCount; ++k) {
        SCOPED_TRACE(SquaresBoard()[size_t(k)].first);
        // Blue (0, 0, 255) and red (255, 0, 0) are dark; olive, fuchsia, orange and the light ones not.
        const uint32_t c = SquaresBoard()[size_t(k)].colour;
        const bool isdark = c == 0x0000FF || c == 0xFF0000;
        dark += isdark;
        EXPECT_GT(ink(k, isdark), 0);
        // One pixel of the wrong ink is enough to fail, so a name and a count in different colours
        // on one square are caught too.
        EXPECT_EQ(ink(k, !isdark), 0);
    }
    EXPECT_EQ(dark, 5) << "three red streets and two blue ones";
}

TEST(SquaresBoard, PercentagesWithNoPositionsLeaveEveryStripEmpty) {
    canvas::tbitmap shown(800, 600);
    const tsquaresboard b = tekenbord(shown.Canvas(), 800, 600);
    tsquaresgame g;
    // A new game has zero positions, so there is no total to divide by and the strips must stay
    // bare instead of showing 0.00.
    tekenposities(g, b, true, shown.Canvas());
    for (int k = 0; k < SquaresCount; ++k) {
        const canvas::TRect r = b.Strip(k);
        for (int x = r.Left; x < r.Right; ++x)
            for (int y = r.Top; y < r.Bottom; ++y)
                ASSERT_EQ(shown.Canvas().Pixel(x, y), Colour(k)) << "square " << k;
    }
}

TEST(SquaresBoard, FramesAndTheMessageAreDrawnAndTakenAway) {
    canvas::tbitmap p(800, 600);
    const tsquaresboard b = tekenbord(p.Canvas(), 800, 600);
    const canvas::TRect f = b.Frame(12);
    inverteerpunt(b, 12, canvas::clBlack, p.Canvas());
    EXPECT_EQ(p.Canvas().Pixel(f.Left, f.Top + 10), canvas::clBlack);
    // A frame is taken away by drawing it again in the background colour, so both calls must touch
    // the same pixels.
    inverteerpunt(b, 12, SquaresBackground, p.Canvas());
    EXPECT_EQ(p.Canvas().Pixel(f.Left, f.Top + 10), SquaresBackground);
    WriteSquaresMessage(b, "Go to jail", false, p.Canvas());
    const canvas::TRect m = b.MessageArea();
    int ink = 0;
    // One row of pixels at half the count height is scanned; it crosses the letters, and the same
    // row must be bare again once the empty message is written.
    for (int x = m.Left; x < m.Right; ++x) ink += p.Canvas().Pixel(x, m.Top + b.countheight / 2) != SquaresBackground;
    EXPECT_GT(ink, 0);
    WriteSquaresMessage(b, "", true, p.Canvas());
    for (int x = m.Left; x < m.Right; ++x) ASSERT_EQ(p.Canvas().Pixel(x, m.Top + b.countheight / 2), SquaresBackground);
    rtl::SetRandSeed(3);
    for (int i = 0; i < 100; ++i) {
        // The die must fall inside the ring of squares: from the left edge of square 1 up to that
        // of square 5, and from the top of square 39 (y 61) up to that of square 34. The upper
        // bounds are exclusive.
        const canvas::TPoint s = RandomDieSpot(b);
        EXPECT_GE(s.X, b.at[1].X);
        EXPECT_LT(s.X, b.at[5].X);
        EXPECT_GE(s.Y, b.at[39].Y);
        EXPECT_LT(s.Y, b.at[34].Y);
    }
}

}  // namespace
}  // namespace stats
