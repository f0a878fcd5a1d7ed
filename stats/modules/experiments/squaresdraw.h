// The board of the Squares game: 40 squares round the edge of the paint box (Go top left, play
// clockwise), each with its name and a strip for its count, the title, the four counters, the
// frames that mark a turn's path, the dice and the message of a throw.
#pragma once

#include <array>
#include <string>

#include "platform/canvas/canvas.h"
#include "stats/modules/experiments/squaresgame.h"

namespace stats {

inline constexpr int SquaresDieSize = 32;
inline constexpr canvas::TColor SquaresBackground = canvas::clLime;
// Squares darker than this (luma of 255) have their name and count in white, the others in black.
inline constexpr int SquaresDarkLuma = 100;

struct tsquaresboard {
    int W = 0, H = 0;
    int w = 0, h = 0;    // a cell less the 2-pixel gap: what is drawn
    int ox = 0, oy = 0;  // the board's offset in the box
    std::array<canvas::TPoint, SquaresCount> at{};  // top left of each square
    int t = 0;            // line height of the names
    int countheight = 0;  // line height of the counters, counts and messages
    int labelx = 0, labely = 0, valuex = 0;

    canvas::TRect Cell(int k) const;   // the filled rectangle
    canvas::TRect Strip(int k) const;  // the count strip
    int Centre(int k) const { return at[size_t(k)].X + w / 2; }
    canvas::TRect Frame(int k) const;  // the frame round a square, drawn with a 3-pixel pen
    canvas::TRect MessageArea() const;
    canvas::TPoint CounterAt(int line) const { return {valuex, labely + line * countheight}; }
};

// The cells of a box of W x H pixels: w = (W - 10) div 11 and h = (H - 10) div 11 before the gap.
tsquaresboard SquaresGeometry(int W, int H);

// The point sizes a program gives the board's fonts, Tabulon's by default: the names, the
// counters, and the title's first size before it grows (0: the size a new font has).
struct tsquaresfontsizes {
    int names = 9;
    int counters = 10;
    int title = 12;
};
extern tsquaresfontsizes SquaresFontSizes;

// The fonts of the board: the names, the counters, the title at a size.
canvas::tfont SquaresNameFont();
canvas::tfont SquaresCountFont();
// The title's font: from its first size grown by 2 points until the title spans eight squares
// and 8 pixels (measured on c, whose font stays).
inline constexpr const char* SquaresTitle = "Squares game";
canvas::tfont SquaresTitleFont(canvas::tcanvas& c, const tsquaresboard& b);

// Full redraw of the board picture (background, squares and names, title, counter labels); the
// geometry with its font heights and label columns.
tsquaresboard tekenbord(canvas::tcanvas& board, int W, int H);
// The squares with their names; returns the number of lines square k's name took for each k.
std::array<int, SquaresCount> tekenplaatjes(canvas::tcanvas& board, tsquaresboard& b);
// One square's count (or percentage) in its strip.
void toonpunten(const tsquaresgame& g, const tsquaresboard& b, int square, bool percentages, canvas::tcanvas& c);
// The four counter values (turns, throws, positions, passes of Go) in their column.
void WriteCounters(const tsquaresgame& g, const tsquaresboard& b, canvas::tcanvas& c);
// Every count and the counter values: the shown picture over a copy of the board.
void tekenposities(const tsquaresgame& g, const tsquaresboard& b, bool percentages, canvas::tcanvas& shown);
// A 3-pixel frame round square k.
void inverteerpunt(const tsquaresboard& b, int k, canvas::TColor colour, canvas::tcanvas& c);
// The message area cleared when `clear`, then the message written when not empty.
void WriteSquaresMessage(const tsquaresboard& b, const std::string& message, bool clear, canvas::tcanvas& c);
// A random spot for a die in the board's inner field (between squares 1 and 5, 39 and 34).
canvas::TPoint RandomDieSpot(const tsquaresboard& b);

}  // namespace stats
