// The output table of the result windows: a grid of text cells with alignment, underline marks,
// merged ranges and ruling lines under a title. One table is laid out and drawn on any canvas
// (screen or printer), turned into tab-separated lines, put on the clipboard, printed over as
// many pages as it needs, or sent to the word processor as a real table (woordform.h).
//
// Texts are Windows-1252. Callers fill cells, merges and rules directly and keep them inside the
// table; an index outside it is a std::out_of_range.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas/canvas.h"

namespace print {
class tprintjob;
}

namespace stats {

class tbusyprinting;

struct tcel {
    std::string text;  // an empty text draws nothing
    int32_t spare = 0;
    uint8_t align = 0;  // 0 left, 1 right, 2 centred; 3 marks a cell covered by a merge (the layout sets it)
    uint32_t color = 0;                        // carried for callers
    uint32_t background = canvas::clWhite;     // carried for callers
    bool underline = false;                    // where the target can underline (word processor)
    uint8_t spare1 = 0, spare2 = 0;
};

// A merged range, inclusive, 0-based; its text is that of cell (row1, col1).
struct tcelbereik {
    int32_t col1 = 0, row1 = 0, col2 = 0, row2 = 0;
};

// A ruling line. side 0: right edge of column col1, rows row1 .. row2; 1: left edge of column
// col1; 2: under row row1, columns col1 .. col2; 3: above row row1. style 0: thick solid;
// 1: thin dotted; 2: no line (its room only); 3: thin solid.
struct tlijn {
    int32_t col1 = 0, row1 = 0, col2 = 0, row2 = 0;
    uint8_t side = 0;
    uint8_t style = 0;
};

class ttabel {
public:
    // rows by cols cells with empty texts, left aligned, background white; no title, merges or
    // rules; wordframe and noframe on, no grid, no equal-width range.
    ttabel(uint32_t rows, int32_t cols);

    // Every row's texts joined by tabs, after the title line (also when the title is empty).
    void MakeTextLines();
    // All layout fields below for the canvas's current font; marks the merged cells with align 3.
    void LayoutOnCanvas(const canvas::tcanvas& c);
    // The laid-out table with its top-left corner at (x, y).
    void DrawOnCanvas(int x, int y, canvas::tcanvas& c);
    // Only rows firstrow .. lastrow - 1, where they lie in the whole table drawn at (x, y): their
    // texts, and the lines and frame as far as they run beside them (a page of a long table).
    void DrawRowsOnCanvas(int x, int y, canvas::tcanvas& c, int firstrow, int lastrow);

    uint32_t rowcount;
    int32_t colcount;
    std::string title;
    std::vector<std::vector<tcel>> cells;  // cells[row][col]
    std::vector<tcelbereik> merges;
    std::vector<tlijn> rules;
    bool wordframe = true;  // word processor only: a 1.5-point outer frame
    bool noframe = true;    // no outer rectangle; in the word processor no borders at first
    bool grid = false;      // thin lines between all rows and columns
    // The rows at the top and the columns at the left that head the table: every printed page
    // of a long table repeats the heading rows (and the title) above its rows, every band of a
    // wide table the heading columns before its columns.
    int32_t headrows = 0, headcols = 0;
    std::vector<std::string> lines;  // made by MakeTextLines

    // Layout, in canvas units.
    int32_t lineheight = 0;
    int32_t vpad = 0;
    int32_t eqfirst = -1, eqlast = -1;  // columns that all get the width of the widest of them
    int32_t hpad = 0;
    int32_t thinpen = 0;   // set by the caller before drawing
    int32_t thickpen = 0;  // also the offset of the grid from the drawing origin
    std::vector<int32_t> rowheights;  // n
    std::vector<int32_t> rowtops;     // n + 1; the last is the bottom of the table
    std::vector<int32_t> textleft;    // m
    std::vector<int32_t> textright;   // m
    std::vector<int32_t> texttop;     // n
    std::vector<int32_t> colwidths;   // m
    std::vector<int32_t> colleft;     // m + 1; the last is the right edge of the table
    int32_t totalwidth = 0, totalheight = 0;

private:
    std::vector<int32_t> leftinset_, rightinset_, topinset_;
};

// Orders the merges by row1 ascending and, within a row, by col1 descending (merging from the
// right keeps the column numbers of the cells to the left valid).
void SortMerges(ttabel& t);

// The table on the printer: thick pens 4 wide, thin ones 1, laid out on the printer canvas and
// printed over as many pages as it needs, never breaking a row; a table wider than the page goes
// on in bands of whole columns, the title heading each band. Each page repeats the heading rows
// and each band the heading columns (headrows, headcols) where they take at most half the page. Refused with the warning
// "Printing not allowed" when the profile forbids printing; a printer that cannot start is
// reported.
void PrintTable(ttabel& t);
// The pages of the table on a job (the printer's, a preview's); with a busy window, its abort
// button is heard after every page. Gives where the table ends on its last page.
int PrintTablePages(ttabel& t, print::tprintjob& job, tbusyprinting* busy = nullptr);

// The title line when there is one and a line per row, cells joined by tabs, each line ended by
// a carriage return and line feed.
std::string TableClipboardText(const ttabel& t);
void CopyTableToClipboard(const ttabel& t);

}  // namespace stats
