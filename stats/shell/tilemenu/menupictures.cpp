// The tile menu's own pictures: six animation frames of 32 x 32 per tile picture and the 22 x 22
// pictures of the round buttons, drawn on the canvas by name. Every frame picture is a small
// scene in the menu's colours (navy lines, orange accents, a light-blue ground) in which one
// thing moves from frame to frame.
#include <cctype>
#include <cmath>
#include <map>

#include "stats/shell/tilemenu/menuform.h"
#include "common/menudrawing/menudrawing.h"

namespace stats {

using namespace canvas;

namespace {

// These names keep the scenes on the menu's palette: Orange and Light are taken from menuform.h,
// so changing MenuOrange or MenuBackColour there recolours the pictures too. Red and Green are set
// only here.
constexpr TColor Navy = clNavy;
constexpr TColor Orange = MenuOrange;
constexpr TColor Light = MenuBackColour;
constexpr TColor Red = RGB(210, 40, 40);
constexpr TColor Green = RGB(40, 150, 60);

// One value per scene that DrawFrame can draw. Its switch has no default, so a value without a
// case would give a blank 32 x 32 picture rather than a null one.
enum class tkind {
    Bars, Wheel, Die, Fruit, Scatter, Tree, Bell, TwoBells, Interval, Histogram, People, Board, Coin,
    CoinStack, Urn, Grid, Rain, Galton, Markov, Digits, Pendulum, Clock, Poll, PollTake
};

// Maps a picture name without its frame number to a scene; several stems may share one. The match
// is exact and case-sensitive. A key must not end in a digit, because MenuPicture cuts trailing
// digits off before the lookup; "2STKPRF" works because its digit leads.
const std::map<std::string, tkind>& Kinds() {
    // Built on the first call and kept for the rest of the run, so later lookups cost only the
    // find.
    static const std::map<std::string, tkind> kinds = {
        {"statistiek", tkind::Bars},     {"KANSREK", tkind::Wheel},     {"simulatie", tkind::Die},
        {"simul", tkind::Fruit},         {"DATAMK", tkind::Scatter},    {"PLOT", tkind::Bars},
        {"boomg", tkind::Tree},          {"vrijboom", tkind::Tree},     {"TABELBOOM", tkind::Tree},
        {"verdeling", tkind::Bell},      {"HYP", tkind::Interval},      {"ALTERN", tkind::TwoBells},
        {"TBINOM", tkind::Histogram},    {"TNORMAAL", tkind::Bell},     {"BETROUW", tkind::Interval},
        {"2STKPRF", tkind::TwoBells},    {"TTOETS", tkind::Bell},       {"TPOIS", tkind::Histogram},
        {"BETA", tkind::TwoBells},       {"reserv", tkind::People},     {"roulet", tkind::Wheel},
        {"FRUIT", tkind::Fruit},         {"monopol", tkind::Board},     {"rr", tkind::Coin},
        {"roken", tkind::People},        {"banken", tkind::CoinStack},  {"snack", tkind::People},
        {"BEVOLK", tkind::People},       {"BALLENBAK", tkind::Urn},     {"STKPRF", tkind::Histogram},
        {"RANDGEN", tkind::Digits},      {"SAMPLE", tkind::Urn},        {"munt", tkind::Coin},
        {"SDOBBEL", tkind::Die},         {"REGEN", tkind::Rain},        {"REGRES", tkind::Scatter},
        {"galton", tkind::Galton},       {"rooster", tkind::Grid},      {"MARKOV", tkind::Markov},
        {"TELLER", tkind::Digits},       {"raster", tkind::Grid},       {"vaas", tkind::Urn},
        {"METRONOOM", tkind::Pendulum},  {"REACT", tkind::Clock},       {"voorspel", tkind::Digits},
        {"POLLDESL", tkind::Poll},       {"POLLDESR", tkind::Poll},     {"POLLTAKEL", tkind::PollTake},
        {"POLLTAKER", tkind::PollTake},
        // Tabulon Classic's distributions and economy levels.
        {"VBINOM", tkind::Histogram},    {"VNORMAAL", tkind::Bell},     {"VSHOW", tkind::TwoBells},
        {"VHYPER", tkind::Urn},          {"VPOISSON", tkind::Histogram}, {"VCENTRAAL", tkind::Bell},
        {"GAMES", tkind::Board},         {"MIXED", tkind::Wheel},       {"COURNOT", tkind::CoinStack},
    };
    return kinds;
}

// Sets all five pen and brush properties each time, so a shape never inherits the width of an
// earlier one or the clear brush left by a text. A call without a width goes back to 1.
void Tools(tcanvas& c, TColor pen, TColor brush, int width = 1) {
    c.Pen.Color = pen;
    c.Pen.Width = width;
    c.Pen.Style = psSolid;
    c.Brush.Color = brush;
    c.Brush.Style = bsSolid;
}

// The + 1 makes the box 2r + 1 wide so that (x, y) is its middle: x = 16 and r = 3 give a box from
// 13 to 20. It leaves its own pen and brush set, so a line drawn afterwards needs a new Tools
// call.
void Disc(tcanvas& c, int x, int y, int r, TColor fill, TColor pen = Navy) {
    Tools(c, pen, fill);
    c.Ellipse(x - r, y - r, x + r + 1, y + r + 1);
}

// Draws with the pen that is current, so Tools has to come first.
void Line(tcanvas& c, int x1, int y1, int x2, int y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

// A variant picture (a second stem of the same kind) moves the other way round.
void DrawFrame(tcanvas& c, tkind kind, int f, bool variant) {
    const double pi = M_PI;
    // The cases use f directly as an index into tables of six, so it must lie in 0 to 5; the % 6
    // in MenuPicture ensures that. Shapes drawn later cover earlier ones, which makes the order
    // within a case matter.
    switch (kind) {
        case tkind::Bars: {
            static const int heights[6][4] = {{8, 14, 20, 12}, {12, 18, 16, 8}, {16, 22, 12, 10},
                                              {20, 16, 10, 14}, {14, 12, 14, 18}, {10, 10, 18, 20}};
            Tools(c, Navy, Navy);
            Line(c, 3, 28, 29, 28);
            for (int i = 0; i < 4; ++i) {
                // The variant runs through the same six rows half a cycle ahead: at f = 4 it takes
                // row (4 + 3) % 6 = 1, with heights 12, 18, 16 and 8.
                const int h = heights[(f + (variant ? 3 : 0)) % 6][i];
                Tools(c, Navy, i % 2 ? Orange : Light);
                c.Rectangle(5 + 6 * i, 28 - h, 10 + 6 * i, 28);
            }
            break;
        }
        case tkind::Wheel: {
            // Each phase turns the wheel 30 degrees. The two colours repeat every 90 degrees, so
            // phase 3 looks like phase 0 and six phases run on without a jump.
            const double turn = (variant ? -1 : 1) * f * pi / 6;
            for (int k = 0; k < 8; ++k) {
                const double a1 = turn + k * pi / 4, a2 = a1 + pi / 4;
                Tools(c, Navy, k % 2 ? (kind == tkind::Wheel && variant ? Red : Orange) : Light);
                // The first four numbers are the box of a circle of radius 13 round (16, 16), the
                // others the points where the slice starts and ends. The sine is subtracted
                // because y grows downwards.
                c.Pie(3, 3, 29, 29, int(std::lround(16 + 13 * std::cos(a1))), int(std::lround(16 - 13 * std::sin(a1))),
                      int(std::lround(16 + 13 * std::cos(a2))), int(std::lround(16 - 13 * std::sin(a2))));
            }
            Disc(c, 16, 16, 3, clWhite);
            // The pointer stays put while the wheel turns, and comes last so that its tip at y = 5
            // lies over the rim, which starts at y = 3.
            Tools(c, Red, Red);
            c.Polygon(std::vector<TPoint>{{14, 0}, {18, 0}, {16, 5}});
            break;
        }
        case tkind::Die: {
            Tools(c, Navy, clWhite, 2);
            c.RoundRect(4, 4, 28, 28, 7, 7);
            // Indexed by the number of pips, hence the empty row 0.
            static const int pips[7][6][2] = {
                {}, {{16, 16}}, {{10, 10}, {22, 22}}, {{10, 10}, {16, 16}, {22, 22}},
                {{10, 10}, {22, 10}, {10, 22}, {22, 22}}, {{10, 10}, {22, 10}, {16, 16}, {10, 22}, {22, 22}},
                {{10, 9}, {22, 9}, {10, 16}, {22, 16}, {10, 23}, {22, 23}}};
            // Phase 0 shows one pip and phase 5 shows six. Frame number 6 is phase 0, so it shows
            // one pip and frame number 1 shows two.
            const int n = f + 1;
            for (int i = 0; i < n; ++i) Disc(c, pips[n][i][0], pips[n][i][1], 2, variant ? Red : Navy, variant ? Red : Navy);
            break;
        }
        case tkind::Fruit: {
            Tools(c, Navy, Orange, 1);
            c.RoundRect(1, 6, 31, 26, 5, 5);
            static const TColor symbols[4] = {Red, Green, clYellow, clBlue};
            for (int i = 0; i < 3; ++i) {
                Tools(c, Navy, clWhite);
                c.Rectangle(4 + 8 * i, 10, 11 + 8 * i, 22);
                // Each window is two symbols further than the one to its left. With four symbols
                // the outer two therefore always match: f = 1 gives green, blue, green.
                Disc(c, 7 + 8 * i, 16, 2, symbols[(f + 2 * i) % 4]);
            }
            break;
        }
        case tkind::Scatter: {
            Tools(c, Navy, Navy);
            Line(c, 3, 3, 3, 29);
            Line(c, 3, 29, 29, 29);
            static const int pts[8][2] = {{6, 24}, {9, 21}, {12, 22}, {15, 17}, {18, 16}, {21, 12}, {24, 11}, {27, 7}};
            // The plain picture gains a point per phase, from 3 up to all 8 at f = 5, and gets its
            // line from phase 3. The variant shows all points and the line throughout.
            const int shown = variant ? 8 : 3 + f;
            for (int i = 0; i < std::min(shown, 8); ++i) Disc(c, pts[i][0], pts[i][1], 1, Orange, Orange);
            if (variant || f >= 3) {
                // For f = 0 to 5 the tilt is -3, -1, 1, 3, 1, -1. It is added at one end and
                // subtracted at the other, so the line rocks about its middle and returns without
                // a jump.
                const int tilt = variant ? (f < 3 ? f : 6 - f) * 2 - 3 : 0;
                Tools(c, Red, Red, 2);
                Line(c, 4, 26 + tilt, 29, 5 - tilt);
            }
            break;
        }
        case tkind::Tree: {
            // Branches appear level by level, the chosen path in orange.
            const int depth = f < 3 ? f + 1 : 3;
            Tools(c, Navy, Navy);
            Disc(c, 3, 16, 2, Navy);
            for (int d = 1; d <= depth; ++d) {
                // Level d has 2^d branches, and branch i hangs from node i / 2 of the level
                // before.
                const int n = 1 << d;
                for (int i = 0; i < n; ++i) {
                    const int x1 = 3 + 9 * (d - 1), x2 = 3 + 9 * d;
                    // The height one parent has for its children halves per level: 28, 14, 7.
                    const int span = 28 >> (d - 1);
                    // Both formulas must agree between levels or the branches come apart. Level 1
                    // starts at y = 16, the root, and ends at 9 and 23; level 2 starts at 9 and 23
                    // and ends at 5, 12, 19 and 26, where level 3 starts.
                    const int yParent = 2 + span / 2 + span * (i / 2), yChild = 2 + (span / 2) / 2 + (span / 2) * i;
                    const bool onPath = f >= 3 && ((variant ? n - 1 - i : i) == ((f - 3) % n));
                    Tools(c, onPath ? Orange : Navy, Navy, onPath ? 2 : 1);
                    Line(c, x1, yParent, x2, yChild);
                }
            }
            break;
        }
        case tkind::Bell:
        case tkind::TwoBells: {
            // Plots a normal curve with a standard deviation of 5 pixels, its foot at y = 28 and
            // its top 22 higher, at y = 6. Shading fills the right tail.
            auto bell = [&](double mu, TColor colour, bool shade) {
                std::vector<TPoint> pts;
                for (int x = 1; x <= 31; ++x) {
                    const double z = (x - mu) / 5.0;
                    pts.push_back(TPoint{x, int(std::lround(28 - 22 * std::exp(-z * z / 2)))});
                }
                if (shade) {
                    // The tail starts at x = 17 in phase 0 and at 27 in phase 5, so it shrinks
                    // from frame to frame.
                    const int from = 17 + 2 * f;
                    // The polygon runs from the foot at the cut-off, along the curve, to the foot
                    // at x = 31. It is filled before the curve is drawn, so the outline stays
                    // visible on top.
                    std::vector<TPoint> area{{from, 28}};
                    for (const TPoint& p : pts)
                        if (p.X >= from) area.push_back(p);
                    area.push_back({31, 28});
                    Tools(c, Orange, Orange);
                    c.Polygon(area);
                }
                Tools(c, colour, colour, 2);
                c.Polyline(pts);
            };
            if (kind == tkind::TwoBells) {
                // Runs 0, 1, 2, 3, 2, 1, so the tops move from 8 pixels apart (11 and 19) to 14
                // apart (8 and 22) and back.
                const int shift = f < 3 ? f : 6 - f;
                bell(11 - shift, Navy, false);
                bell(19 + shift, variant ? Green : Red, false);
            } else {
                bell(16, Navy, true);
            }
            Tools(c, Navy, Navy);
            Line(c, 1, 29, 31, 29);
            break;
        }
        case tkind::Interval: {
            // Confidence intervals from samples, one of them missing the true value.
            Tools(c, Red, Red);
            Line(c, 16, 2, 16, 30);
            static const int centres[6] = {15, 18, 13, 17, 24, 14};
            for (int i = 0; i < 5; ++i) {
                // Adding f moves every interval up one row per phase. Five of the six centres show
                // at a time, so in phase 5 the missing one, 24, is out of sight.
                const int m = centres[(i + f) % 6];
                // An interval reaches 6 pixels either side of its centre and the true value is at
                // x = 16. Only centre 24 misses it, with an interval from 18 to 30.
                const bool misses = std::abs(m - 16) > 6;
                Tools(c, misses ? Orange : Navy, Navy, 2);
                Line(c, m - 6, 5 + 5 * i, m + 6, 5 + 5 * i);
                Disc(c, m, 5 + 5 * i, 1, misses ? Orange : Navy, misses ? Orange : Navy);
            }
            break;
        }
        // Heights in pixels, for a symmetric shape and a right-skewed one. The tallest bar, 21,
        // reaches y = 8 above the base at 29.
        case tkind::Histogram: {
            static const int binom[7] = {3, 9, 17, 21, 17, 9, 3};
            static const int poisson[7] = {12, 21, 18, 11, 6, 3, 1};
            const int* h = variant ? poisson : binom;
            Tools(c, Navy, Navy);
            Line(c, 1, 29, 31, 29);
            for (int i = 0; i < 7; ++i) {
                // The orange bar moves one place per phase. There are seven bars and six phases,
                // so the last stays light.
                Tools(c, Navy, i == f ? Orange : Light);
                c.Rectangle(2 + 4 * i, 29 - h[i], 6 + 4 * i, 29);
            }
            break;
        }
        case tkind::People: {
            for (int i = 0; i < 3; ++i) {
                const int x = 6 + 10 * i;
                // One figure is lit in turn, and in the variant its neighbour as well: f = 5
                // lights the third and, wrapping round, the first.
                const bool lit = i == f % 3 || (variant && i == (f + 1) % 3);
                const TColor body = lit ? Orange : Light;
                Disc(c, x, 8, 3, body);
                Tools(c, Navy, body);
                c.RoundRect(x - 4, 13, x + 5, 28, 4, 4);
            }
            break;
        }
        case tkind::Board: {
            Tools(c, Navy, Light, 1);
            c.Rectangle(2, 2, 30, 30);
            Tools(c, Navy, clWhite);
            c.Rectangle(9, 9, 23, 23);
            // The middles of stops on the border, clockwise from the top left. Phase 5 is at the
            // bottom, after which the piece returns to the start.
            static const int pos[6][2] = {{5, 5}, {16, 5}, {26, 5}, {26, 16}, {26, 26}, {16, 26}};
            Disc(c, pos[f][0], pos[f][1], 3, Red);
            break;
        }
        case tkind::Coin: {
            // A coin turning over: its width shrinks to an edge and grows with the other face.
            static const int halfWidth[6] = {12, 8, 2, 8, 12, 8};
            const int w = halfWidth[f];
            // Phases 5, 0 and 1 show the orange face and 2, 3 and 4 the yellow one; the coin is
            // seen on edge in phase 2.
            const bool heads = f < 2 || f == 5;
            Tools(c, Navy, heads ? Orange : clYellow, 2);
            c.Ellipse(16 - w, 4, 16 + w + 1, 29);
            // On edge the coin is too narrow for a letter, so only half widths of 8 and 12 get
            // one.
            if (w > 6) {
                c.Brush.Style = bsClear;
                c.Font.Name = "Arial";
                c.Font.Style = fsBold;
                c.Font.Size = 10;
                c.Font.Color = Navy;
                const std::string face = heads ? (variant ? "Y" : "H") : (variant ? "N" : "T");
                // The text size depends on the font, so the font is set before the letter is
                // measured and centred on (16, 16).
                c.TextOut(16 - c.TextWidth(face) / 2, 16 - c.TextHeight(face) / 2, face);
            }
            break;
        }
        case tkind::CoinStack: {
            const int n = f + 1;
            // Stacked from the bottom up, 4 pixels apart with ellipses 6 high, so each coin
            // overlaps the one below. The sixth has its top at y = 4.
            for (int i = 0; i < n; ++i) {
                Tools(c, Navy, i % 2 ? Orange : clYellow);
                c.Ellipse(6, 24 - 4 * i, 26, 30 - 4 * i);
            }
            break;
        }
        case tkind::Urn: {
            Tools(c, Navy, Light, 2);
            c.Polygon(std::vector<TPoint>{{8, 10}, {24, 10}, {28, 20}, {24, 30}, {8, 30}, {4, 20}});
            static const TColor colours[3] = {Red, clBlue, Green};
            // Four balls lie on the bottom row and the fifth starts a second row at the left, at
            // (9, 20).
            for (int i = 0; i < 5; ++i) Disc(c, 9 + 4 * (i % 4), 24 - 4 * (i / 4), 2, colours[i % 3]);
            // One ball comes out and drops back.
            const int y = 8 - 2 * (f < 3 ? f : 6 - f);
            Disc(c, 16, y, 3, variant ? Green : Orange);
            break;
        }
        case tkind::Grid:
        case tkind::Rain: {
            Tools(c, Navy, Navy);
            // Five lines each way make 4 x 4 cells. The coordinates become int when passed, so the
            // lines fall at 3, 9, 16, 22 and 29.
            for (int i = 0; i <= 4; ++i) {
                Line(c, 3 + 6.5 * i, 3, 3 + 6.5 * i, 29);
                Line(c, 3, 3 + 6.5 * i, 29, 3 + 6.5 * i);
            }
            if (kind == tkind::Rain) {
                static const int cells[6][2] = {{1, 0}, {3, 2}, {0, 3}, {2, 1}, {3, 3}, {1, 2}};
                // Drops stay once fallen: phase f shows the first f + 1 cells of the table.
                for (int i = 0; i <= f; ++i) {
                    Tools(c, clBlue, clBlue);
                    c.Ellipse(5 + 6 * cells[i][0] + 1, 5 + 6 * cells[i][1] + 1, 5 + 6 * cells[i][0] + 5,
                              5 + 6 * cells[i][1] + 5);
                }
            } else {
                // A lattice path from the bottom-left corner, one step further each frame.
                static const int path[7][2] = {{0, 4}, {1, 4}, {1, 3}, {2, 3}, {3, 3}, {3, 2}, {4, 2}};
                Tools(c, Orange, Orange, 3);
                // Seven points make six steps, and the test i < 6 keeps path[i + 1] inside the
                // table. The offsets are cut to int like the grid lines, so the path lies on them:
                // 6.5 becomes 6 and gives 9.
                for (int i = 0; i < f + 1 && i < 6; ++i)
                    Line(c, 3 + int(6.5 * path[i][0]), 3 + int(6.5 * path[i][1]), 3 + int(6.5 * path[i + 1][0]),
                         3 + int(6.5 * path[i + 1][1]));
            }
            break;
        }
        case tkind::Galton: {
            // Row r has r + 1 pegs, 8 apart, and starts 4 further left than the row above, so pegs
            // stand under the gaps. The last row is at x = 4, 12, 20 and 28.
            for (int r = 0; r < 4; ++r)
                for (int i = 0; i <= r; ++i) Disc(c, 16 - 4 * r + 8 * i, 6 + 6 * r, 1, Navy, Navy);
            static const int ballX[6] = {16, 12, 16, 12, 8, 8};
            static const int ballY[6] = {2, 9, 15, 21, 27, 27};
            Disc(c, variant ? 32 - ballX[f] : ballX[f], ballY[f], 2, Orange);
            Tools(c, Navy, Navy);
            Line(c, 2, 30, 30, 30);
            break;
        }
        case tkind::Markov: {
            const int xs[3] = {16, 5, 27}, ys[3] = {5, 25, 25};
            Tools(c, Navy, Navy);
            // The % 3 joins the last state to the first. The lines come before the discs, which
            // then cover their ends.
            for (int i = 0; i < 3; ++i) Line(c, xs[i], ys[i], xs[(i + 1) % 3], ys[(i + 1) % 3]);
            for (int i = 0; i < 3; ++i) Disc(c, xs[i], ys[i], 4, i == f % 3 ? Orange : Light);
            break;
        }
        case tkind::Digits: {
            Tools(c, Navy, clWhite, 1);
            c.Rectangle(2, 8, 30, 24);
            c.Brush.Style = bsClear;
            c.Font.Name = "Arial";
            c.Font.Style = fsBold;
            c.Font.Size = 9;
            c.Font.Color = Navy;
            static const char* const numbers[6] = {"372", "815", "046", "593", "281", "760"};
            static const char* const words[6] = {"th", "the", "then", "thr", "thre", "three"};
            // The variant spells out a word through partial guesses, while the plain picture shows
            // a new number each phase.
            const std::string text = variant ? words[f] : numbers[f];
            c.TextOut(16 - c.TextWidth(text) / 2, 16 - c.TextHeight(text) / 2, text);
            break;
        }
        case tkind::Pendulum: {
            Tools(c, Navy, Light);
            c.Polygon(std::vector<TPoint>{{10, 30}, {22, 30}, {18, 4}, {14, 4}});
            static const int swing[6] = {-8, -4, 0, 4, 8, 0};
            Tools(c, Red, Red, 2);
            Line(c, 16, 28, 16 + swing[f], 6);
            // Three quarters of the swing puts the weight on the rod, since y = 11 is about three
            // quarters of the way from the pivot at 28 to the tip at 6. A swing of -8 places it at
            // x = 10.
            Disc(c, 16 + swing[f] * 3 / 4, 11, 2, Orange);
            break;
        }
        case tkind::Clock: {
            Disc(c, 16, 17, 13, clWhite);
            Tools(c, Navy, Navy, 2);
            Line(c, 14, 2, 18, 2);
            // The hand starts upright and goes 60 degrees clockwise per phase, a full turn in six.
            const double a = pi / 2 - f * pi / 3;
            Tools(c, Red, Red, 2);
            Line(c, 16, 17, int(16 + 10 * std::cos(a)), int(17 - 10 * std::sin(a)));
            break;
        }
        case tkind::Poll:
        case tkind::PollTake: {
            Tools(c, Navy, clWhite);
            c.Rectangle(6, 3, 26, 30);
            for (int i = 0; i < 4; ++i) {
                // Set again for each box, because a tick leaves a coloured pen of width 2 behind.
                Tools(c, Navy, clWhite);
                c.Rectangle(9, 7 + 6 * i, 13, 11 + 6 * i);
                Line(c, 15, 9 + 6 * i, 23, 9 + 6 * i);
                // Poll ticks one box at a time; PollTake keeps the earlier ticks too. At f = 5 the
                // first ticks only the second box, the other the first two.
                const bool ticked = kind == tkind::PollTake ? i <= f % 4 : i == f % 4;
                if (ticked) {
                    Tools(c, variant ? Green : Orange, clWhite, 2);
                    Line(c, 9, 9 + 6 * i, 11, 11 + 6 * i);
                    Line(c, 11, 11 + 6 * i, 14, 6 + 6 * i);
                }
            }
            break;
        }
    }
}

// Returns a null image for a name that is no button, which is how MenuPicture knows to look for an
// animation frame instead.
QImage ButtonPicture(const std::string& name) {
    if (name == "INFO" || name == "VRAG") return common::MenuButtonGlyph(name);
    QImage img = NewCanvasImage(22, 22);
    tcanvas c(img);
    if (name == "PROFIEL") {
        Disc(c, 11, 6, 4, Orange);
        Tools(c, Navy, Orange);
        // Shoulders: the part of the ellipse above the line y = 21, the bottom row of the picture.
        c.Chord(3, 12, 20, 30, 20, 21, 3, 21);
    } else if (name == "STOPPEN") {
        // An octagon stop sign.
        Tools(c, Red, Red);
        c.Polygon(std::vector<TPoint>{{7, 1}, {15, 1}, {21, 7}, {21, 15}, {15, 21}, {7, 21}, {1, 15}, {1, 7}});
        Tools(c, clWhite, clWhite, 3);
        Line(c, 6, 11, 17, 11);
    } else {
        return QImage();
    }
    c.Flush();
    return img;
}

}  // namespace

// Draws the picture afresh on each call. Button names are tried first; any other name must be a
// stem from Kinds followed by a frame number from 0 to 6, or the result is null.
QImage MenuPicture(const std::string& name) {
    if (name.empty()) return QImage();
    if (QImage button = ButtonPicture(name); !button.isNull()) return button;
    // Ends up as the position where the trailing digits begin, not their count: 7 for "2STKPRF4",
    // giving stem "2STKPRF" and number 4. The cast is needed because isdigit is undefined for
    // negative char values.
    size_t digits = name.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1]))) --digits;
    // Rejects a name without a frame number, such as "PLOT", and one made of digits only, which
    // has no stem. After this std::stoi has at least one digit to read.
    if (digits == name.size() || digits == 0) return QImage();
    const std::string stem = name.substr(0, digits);
    const auto it = Kinds().find(stem);
    if (it == Kinds().end()) return QImage();
    // Numbers 1 to 6 become phases 1, 2, 3, 4, 5, 0, so frame 6 of a stem is the same picture as
    // frame 0.
    const int number = std::stoi(name.substr(digits));
    if (number > 6) return QImage();
    // Pictures numbered 1-6 and 0-5 both run through the six phases.
    const int phase = number % 6;
    // The second stem of a kind (and the right-hand picture of a pair) runs as the variant.
    static const char* const variants[] = {"PLOT", "vrijboom", "TABELBOOM", "BETA", "TPOIS", "roulet", "rr",
                                           "roken", "snack", "SAMPLE", "REGRES", "voorspel", "POLLDESR",
                                           "POLLTAKER", "2STKPRF", "simulatie", "BETROUW", "VPOISSON",
                                           "VCENTRAAL"};
    // The whole stem must match, so "roulet" is a variant wheel and "KANSREK" the plain one. A
    // stem listed here still needs its entry in Kinds.
    bool variant = false;
    for (const char* v : variants) variant = variant || stem == v;
    QImage img = NewCanvasImage(32, 32);
    tcanvas c(img);
    DrawFrame(c, it->second, phase, variant);
    c.Flush();
    return img;
}

}  // namespace stats
