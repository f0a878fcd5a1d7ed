// Drawing routines the chart, simulation and analysis windows of the statistics program share:
// the formula markup with Greek letters, sub- and superscripts, bars, hats, arrows and roots;
// frames and clipped lines (rotated text is canvas::DrawRotatedText); a title on a chart
// bitmap; a message on a blank bitmap; a population picture of a proportion; a text fitted into
// a width; the program's drawing fonts; and the two records of the fruit machine's reels.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/canvas/canvas.h"
#include "stats/app/globals.h"

namespace stats {

// The program's fonts: texts on bitmaps (Arial 18, black), axes and chart labels (Arial 8,
// black), Greek letters in drawn texts (Symbol 12).
const canvas::tfont& TitleFont();
const canvas::tfont& ChartFont();
const canvas::tfont& SymbolFont();
// The bitmap whose canvas windows use to measure and draw text off screen.
canvas::tbitmap& MeasureBitmap();
// The one bitmap of the process into which the chart windows draw before the picture goes to the
// screen; each window sizes it as it needs.
canvas::tbitmap& ChartBitmap();

// The colours of the chart series, series k taking entry k mod 13: red, blue, fuchsia, teal,
// navy, maroon, lime, olive, purple, silver, aqua, green, black. (The chart control's own
// default colours, chart::PaletteColor, are another palette.)
inline constexpr int SeriesPaletteSize = 13;
canvas::TColor SeriesPalette(int k);

// Draws the marked-up text with its top left at (x, y); outx receives the x after the text.
//   {\sup ...} {\sub ...}   raised or lowered by a third of the text height, one point smaller
//   {\beta} {\mu} ...       a Greek letter: mu sigma alfa pi beta gamma (chi) teta som (Sigma) rho eps
//   {\bar X}                X with a line over it
//   {{...172...}}}          a left arrow (174 a right arrow, 214 a root sign) of the symbol font
//   "{" + char 132          a p with a hat
//   chars 128 129 130       a drawn left arrow, right arrow, root sign; 131 the bar of a root;
//   char 174                a bar over the next character
// Only one level is remembered: the first "}" after sup or sub undoes one shift and size step.
// The edition's older markup (oldsymboltext): a command name runs up to a blank only, so its
// callers write "{\mu }"; the Greek letters are mu sigma alfa pi gamma teta, another name draws
// nothing; the bar is drawn in the pen as it is, its width kept.
void DrawSymbolText(int x, int y, canvas::tcanvas& c, int& outx, const std::string& text);

// A one-pixel frame on the rectangle's edges: black all round on a white brush, else the left,
// top and right sides in the button-shadow colour and the bottom in black. The pen colour is
// restored.
void DrawPanelRect(const canvas::TRect& r, canvas::tcanvas& c);
// The segment cut to the rows top .. bottom (integer arithmetic, truncating); nothing when both
// ends lie above the top or both below the bottom.
void DrawClippedLine(int x1, int y1, int x2, int y2, canvas::tcanvas& c, int top, int bottom);
// The line DrawClippedLine draws, as its ends; nothing where it draws nothing.
std::optional<canvas::TSegment> ClippedLine(int x1, int y1, int x2, int y2, int top, int bottom);
// The rectangle's outline as one line through five points.
void DrawRectangleOutline(int x1, int y1, int x2, int y2, canvas::tcanvas& c);
// The title centred at the top of the bitmap in the title font; height its text height (0 and
// nothing drawn for an empty title). The bitmap's font is restored.
void DrawTextOnBitmap(canvas::tbitmap& bitmap, const std::string& title, int& height);
// The bitmap takes the paint box's size, is filled white and shows the message in bold red
// 17-point letters, centred, a third down; then it is shown in the paint box at (0, 0).
void ShowMessageOnBitmap(canvas::tpaintbox& box, canvas::tbitmap& bitmap, const std::string& message);
// A population picture: a framed field of 1000 cells at random places, each in shareColour
// with probability p, else in otherColour; round or square cells. topMargin 0: a tenth of the
// height. The bitmap takes the paint box's size.
void DrawProportionPopulation(int topMargin, const std::string& title, canvas::tbitmap& bitmap, extended p,
                              const canvas::tpaintbox& box, canvas::TColor otherColour,
                              canvas::TColor shareColour, canvas::TColor frameColour, bool round);
// The same picture with round cells, no title and the top a tenth down, in the argument order of
// the older sampling windows; pen and font black, pen width 1 and a solid brush afterwards.
void DrawProportionPopulation(canvas::tbitmap& bitmap, const canvas::tpaintbox& box, canvas::TColor otherColour,
                              extended proportion, canvas::TColor shareColour, canvas::TColor frameColour);
// The text when it fits the width, else its shortened form ending in dots.
std::string FitTextToWidth(const std::string& text, const canvas::tcanvas& c, int width);

// One symbol of the fruit machine's reels: its name, how often it stands on each of the three
// reels, the running sum of the stops on each reel up to and including this symbol (filled by
// the machine's calculation; 64-bit, as a reel may hold more stops than 32 bits count), and its
// picture (64 by 20 until the machine gives it the symbol's own).
class tschijf {
public:
    tschijf(const std::string& name, int first, int second, int third);
    std::string name;
    std::array<int32_t, 3> counts{};
    std::array<int64_t, 3> cumulative{};
    canvas::tbitmap picture{64, 20};
};

// One prize of the fruit machine: the symbols on reels 1, 2 and 3 (null: any symbol on that
// reel), the payout in coins, how often it fell in the play window's run, and the number of
// reel combinations that win it first (filled by the machine's calculation; 64-bit, since the
// product of three reel totals overflows 32 bits above about 1290 stops a reel).
class tprijs {
public:
    tprijs(const tschijf* main, int32_t payout, const tschijf* second, const tschijf* third);
    std::array<const tschijf*, 3> symbols{};
    int32_t payout = 0;
    int32_t hits = 0;
    int64_t combinations = 0;
};

}  // namespace stats
