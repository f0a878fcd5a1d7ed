/*
 * Paints the fruit machine, the symbols on its reels and a clock face. The machine is described in
 * fixed frame units, which LayoutFruitMachine fits into the window's pixels and tfruitlayout
 * converts. tekenfruit paints everything from back to front and returns the layout with the
 * lever's place filled in; with that layout DrawFruitReels can repaint the reels alone. The clock
 * shares no state with the machine and takes all its points from ClockPoint.
 */
#include "stats/modules/experiments/fruitdraw.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "stats/draw/drawing.h"

namespace stats {

using namespace canvas;

namespace {

constexpr double Pi = 3.14159265358979323846;
const TColor LetterGreen = RGB(38, 236, 179);

void Blob(tcanvas& c, int x1, int y1, int x2, int y2, TColor fill, TColor edge) {
    c.Pen.Color = edge;
    c.Brush.Style = bsSolid;
    c.Brush.Color = fill;
    c.Ellipse(x1, y1, x2, y2);
}

// Sets no brush style, so it needs the brush to be solid already.
void Leaf(tcanvas& c, std::initializer_list<TPoint> points, TColor fill) {
    c.Pen.Color = RGB(0, 90, 0);
    c.Brush.Color = fill;
    std::vector<TPoint> p(points);
    c.Polygon(p);
}

}  // namespace

QImage ReelSymbolPicture(int symbol) {
    tbitmap b(ReelSymbolWidth, ReelSymbolHeight);
    tcanvas& c = b.Canvas();
    c.Brush.Color = clWhite;
    c.FillRect(Rect(0, 0, ReelSymbolWidth, ReelSymbolHeight));
    c.Pen.Width = 2;
    // Symbols 0 to 5 have their own picture; any other number gives the melon.
    switch (symbol) {
        case 0:  // pineapple: a scaled body under a crown of leaves
            Leaf(c, {{27, 4}, {22, 22}, {32, 22}}, clGreen);
            Leaf(c, {{14, 10}, {20, 24}, {27, 20}}, clLime);
            Leaf(c, {{41, 10}, {35, 24}, {28, 20}}, clLime);
            Blob(c, 12, 20, 43, 61, RGB(230, 170, 30), RGB(140, 90, 10));
            c.Pen.Width = 1;
            c.Pen.Color = RGB(140, 90, 10);
            // Two sets of five parallel lines, 6 pixels apart, lean opposite ways and cross to
            // form the scales: for k = 0 one runs from x = 12 to 24, the other from 43 to 31.
            for (int k = 0; k < 5; ++k) {
                c.MoveTo(12 + 6 * k, 22);
                c.LineTo(24 + 6 * k, 58);
                c.MoveTo(43 - 6 * k, 22);
                c.LineTo(31 - 6 * k, 58);
            }
            break;
        case 1: {  // bar: a black block with the word on it
            c.Pen.Color = clBlack;
            c.Brush.Color = clBlack;
            c.Rectangle(4, 20, 51, 44);
            tfont f;
            f.Size = 14;
            f.Style = fsBold;
            f.Color = clWhite;
            c.Font = f;
            // Without a background the white letters stand directly on the black block; y = 32 is
            // its middle.
            c.Brush.Style = bsClear;
            c.TextOut((ReelSymbolWidth - c.TextWidth("BAR")) / 2, 32 - c.TextHeight("BAR") / 2, "BAR");
            c.Brush.Style = bsSolid;
            break;
        }
        case 2:  // orange: a round fruit with a leaf
            Blob(c, 7, 14, 49, 58, RGB(255, 140, 0), RGB(190, 90, 0));
            Leaf(c, {{28, 14}, {38, 4}, {42, 12}}, clGreen);
            break;
        case 3:  // cherry: two red fruits on stalks
            // Both stalks start inside a fruit and meet at (30, 8). They are drawn first so that
            // the fruits cover their lower ends.
            c.Pen.Color = RGB(0, 110, 0);
            c.MoveTo(16, 44);
            c.LineTo(30, 8);
            c.MoveTo(40, 46);
            c.LineTo(30, 8);
            Blob(c, 5, 36, 27, 58, clRed, clMaroon);
            Blob(c, 29, 38, 51, 60, clRed, clMaroon);
            break;
        case 4: {  // bell: a golden bell with its clapper
            c.Pen.Color = RGB(150, 110, 0);
            c.Brush.Color = RGB(250, 210, 40);
            const TPoint bell[] = {{27, 6}, {37, 12}, {40, 36}, {49, 48}, {6, 48}, {15, 36}, {18, 12}};
            c.Polygon(bell);
            Blob(c, 22, 46, 33, 57, RGB(150, 110, 0), RGB(150, 110, 0));
            break;
        }
        case 5:  // prune: a dark purple plum
            Blob(c, 9, 14, 46, 60, RGB(110, 30, 120), RGB(60, 10, 70));
            c.Pen.Color = RGB(80, 50, 20);
            c.MoveTo(28, 15);
            c.LineTo(31, 5);
            break;
        default:  // melon: a green striped oval
            Blob(c, 3, 16, 52, 56, RGB(60, 170, 60), RGB(0, 90, 0));
            c.Pen.Width = 1;
            c.Pen.Color = RGB(0, 90, 0);
            for (int k = 1; k < 5; ++k) {
                c.MoveTo(3 + 10 * k, 19);
                c.LineTo(3 + 10 * k, 53);
            }
            break;
    }
    return b.Image();
}

// Each coordinate is rounded by itself, so two shapes that share a frame coordinate share the
// pixel too and leave no gap.
int tfruitlayout::X(double x) const { return left + int(std::lround(x * scale)); }
int tfruitlayout::Y(double y) const { return top + int(std::lround(y * scale)); }

// The smaller ratio is taken so that the whole frame fits, and the space left over is split
// evenly. In a window as high as the frame but twice as wide, the scale is 1 and half a frame
// width stays free on each side. The lower bound keeps the scale above zero for an empty window.
// The lever's rectangle is left to tekenfruit.
tfruitlayout LayoutFruitMachine(int width, int height) {
    tfruitlayout l;
    l.scale = std::max(0.01, std::min(double(width) / FruitFrameWidth, double(height) / FruitFrameHeight));
    l.left = int(std::lround((width - FruitFrameWidth * l.scale) / 2));
    l.top = int(std::lround((height - FruitFrameHeight * l.scale) / 2));
    // The reels are placed by proportion in the panel from 30 to 200 and 100 to 220: they start
    // 3/7 of the way down, at about 151.4, and end at 6/7, about 202.9.
    const double L = 30, R = 200, top = (4.0 * 100 + 3.0 * 220) / 7, bottom = (6.0 * 220 + 100) / 7;
    // The panel's width is cut into 15 parts: 1 as margin, 3 for each reel, 2 between reels and 1
    // at the end. The first reel runs from about 41.3 to 75.3, the second from 98 to 132.
    for (int i = 0; i < 3; ++i)
        l.reels[size_t(i)] = Rect(l.X(((14 - 5 * i) * L + (5 * i + 1) * R) / 15), l.Y(top),
                                  l.X(((11 - 5 * i) * L + (5 * i + 4) * R) / 15), l.Y(bottom));
    return l;
}

// Sets the pen and brush it needs, so it can be called apart from tekenfruit. A flash hides all
// three symbols, whatever the reels hold; otherwise a null reel becomes a white box.
void DrawFruitReels(tcanvas& c, const tfruitlayout& l, const std::array<const tschijf*, 3>& reels, bool flash) {
    c.Pen.Width = 1;
    c.Pen.Color = clBlack;
    c.Brush.Style = bsSolid;
    for (int i = 0; i < 3; ++i) {
        const TRect& r = l.reels[size_t(i)];
        if (flash) {
            c.Brush.Color = clLime;
            c.Rectangle(r);
        } else if (reels[size_t(i)]) {
            c.StretchDraw(r, reels[size_t(i)]->picture.Image());
        } else {
            c.Brush.Color = clWhite;
            c.Rectangle(r);
        }
    }
}

tfruitlayout tekenfruit(tcanvas& c, int width, int height, double angle, const std::array<const tschijf*, 3>& reels) {
    const tfruitlayout l = LayoutFruitMachine(width, height);
    auto X = [&](double x) { return l.X(x); };
    auto Y = [&](double y) { return l.Y(y); };
    const double s = l.scale;
    c.Pen.Mode = pmCopy;
    c.Pen.Style = psSolid;
    c.Brush.Style = bsSolid;
    c.Brush.Color = clWhite;
    // Clears the margins as well, which wipes out the lever at its previous angle.
    c.FillRect(Rect(0, 0, width, height));
    c.Pen.Width = 3;

    // The roof, then the cabinet under it.
    c.Pen.Color = clBlack;
    c.Brush.Color = clBlack;
    const TPoint roof[] = {{X(20), Y(20)}, {X(210), Y(20)}, {X(225), Y(35)}, {X(5), Y(35)}};
    c.Polygon(roof);
    c.Pen.Color = clBlue;
    c.Brush.Color = RGB(200, 220, 255);
    c.Rectangle(X(20), Y(35), X(210), Y(275));
    // The band of the jackpot and the red panel round the reels.
    c.Brush.Color = clNavy;
    c.Rectangle(X(20), Y(60), X(210), Y(90));
    c.Pen.Color = clRed;
    c.Brush.Color = clYellow;
    // LayoutFruitMachine repeats this panel's bounds as its own numbers; changing them in one
    // place only would shift the reels within the panel.
    c.Rectangle(X(30), Y(100), X(200), Y(220));
    // A strip at the bottom of the cabinet with the coin slot, the tray below.
    c.Pen.Color = clBlue;
    c.Brush.Color = clBlue;
    c.Rectangle(X(20), Y(240), X(210), Y(275));
    c.Pen.Color = clBlack;
    c.Brush.Color = clSilver;
    c.Rectangle(X(100), Y(256), X(130), Y(264));
    c.Brush.Color = clWhite;
    c.Rectangle(X(50), Y(275), X(180), Y(295));
    c.Brush.Color = clBlack;
    c.Ellipse(X(70), Y(279), X(160), Y(291));

    // The lever: its mount on the right side, the bar turning towards the viewer, the ball on top.
    c.Pen.Color = clBlack;
    c.Brush.Color = clGray;
    const TPoint mount[] = {{X(210), Y(100)}, {X(229), Y(100)}, {X(237), Y(116)}, {X(210), Y(116)}};
    c.Polygon(mount);
    const double a = angle * Pi / 180;
    // The lever is foreshortened as it turns towards the viewer. At 0 degrees it stands 68 units
    // high and the ball's radius is 8; at 90 its length is 0 and the radius has grown to 12, so
    // the ball seems nearer.
    const double foot = 108, length = 68 * std::cos(a), radius = 8 * (1 + 0.5 * std::sin(a));
    const double tipx = 228 + 4 * std::sin(a), tipy = foot - length;
    c.Pen.Color = clSilver;
    c.Pen.Width = std::max(1, int(std::lround(4 * s)));
    c.MoveTo(X(228), Y(foot));
    c.LineTo(X(tipx), Y(tipy));
    c.Pen.Width = 3;
    c.Pen.Color = clMaroon;
    c.Brush.Color = clRed;
    c.Ellipse(X(tipx - radius), Y(tipy - radius), X(tipx + radius), Y(tipy + radius));
    tfruitlayout drawn = l;
    // Covers ball, bar and mount in one rectangle; at angle 0 it runs from (220, 32) to (237, 116)
    // in frame units.
    drawn.lever = Rect(X(tipx - radius), Y(tipy - radius), X(237), Y(116));

    // The texts: bold, in the largest size whose line height stays below 20 s - 2, in black one
    // pixel down and right under the green.
    tfont f;
    f.Style = fsBold;
    f.Size = 1;
    c.Font = f;
    // Tries sizes upwards and steps back one at the first that is too tall; at scale 1 the limit
    // is 18 pixels. If size 2 is already too tall, size 1 remains.
    for (int size = 2; size < 200; ++size) {
        f.Size = size;
        c.Font = f;
        if (c.TextHeight("Jy") >= 20 * s - 2) {
            f.Size = size - 1;
            break;
        }
    }
    // The loop left the size that was too tall on the canvas, so the chosen one has to be set
    // again.
    c.Font = f;
    c.Brush.Style = bsClear;
    // Centres each text on x = 115, the middle of the cabinet.
    auto text = [&](double y, const std::string& t) {
        const int x = X(115) - c.TextWidth(t) / 2;
        c.Font.Color = clBlack;
        c.TextOut(x + 1, Y(y) + 1, t);
        c.Font.Color = LetterGreen;
        c.TextOut(x, Y(y), t);
    };
    text(65, "$ Jackpot $");
    // This line and the next are 20 units apart, which is why the line height has to stay below 20
    // s.
    text(104, "You could be the");
    text(124, "next winner !!");
    c.Brush.Style = bsSolid;

    DrawFruitReels(c, l, reels, false);
    c.Pen.Width = 1;
    return drawn;
}

// Degrees run clockwise from twelve o'clock, so the sine goes to x and the cosine is subtracted
// from y, which grows downwards. Length 100 at 30 degrees gives 50 to the right and 87 up.
TPoint ClockPoint(int cx, int cy, double degrees, double length) {
    const double d = degrees * Pi / 180;
    return Point(cx + int(std::lround(std::sin(d) * length)), cy - int(std::lround(std::cos(d) * length)));
}

void tekenklok(tcanvas& c, int width, int height, int64_t minutes) {
    c.Pen.Mode = pmCopy;
    c.Pen.Style = psSolid;
    c.Pen.Width = 1;
    c.Brush.Style = bsSolid;
    c.Brush.Color = clBtnFace;
    c.FillRect(Rect(0, 0, width, height));
    const int cx = width / 2, cy = height / 2;
    // Only the width sets the radius, in whole pixels: 100 wide gives 36.
    const double R = (4 * width) / 11;
    // The dial repeats after 720 minutes. A remainder keeps the sign of a negative time, hence the
    // correction: -30 becomes 690, half past eleven.
    minutes %= 720;
    if (minutes < 0) minutes += 720;
    for (int i = 0; i < 60; ++i) {
        const TPoint p = ClockPoint(cx, cy, i * 6, R);
        if (i % 5 == 0) {
            c.Pen.Color = clRed;
            c.Brush.Color = clRed;
            c.Ellipse(p.X - 2, p.Y - 2, p.X + 3, p.Y + 3);
        } else {
            c.SetPixel(p.X, p.Y, clBlack);
        }
    }
    // A hand is a kite of four points round the centre: the tip, a short tail opposite it and a
    // corner on each side.
    auto hand = [&](double degrees, double tip, double side, double back) {
        const TPoint kite[] = {ClockPoint(cx, cy, degrees, tip), ClockPoint(cx, cy, degrees + 90, side),
                               ClockPoint(cx, cy, degrees + 180, back), ClockPoint(cx, cy, degrees - 90, side)};
        c.Pen.Color = clWhite;
        c.Brush.Color = clRed;
        c.Polygon(kite);
    };
    // The hour hand moves half a degree a minute, the minute hand six. At 200 minutes, 3:20, they
    // stand at 100 and 120 degrees. The minute hand comes last and lies on top.
    hand(double(minutes) / 2, 0.7 * R, 0.1 * R, 0.1 * R);
    hand(double(minutes % 60) * 6, 0.9 * R, 0.05 * R, 0.2 * R);
}

}  // namespace stats
