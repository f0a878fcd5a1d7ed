// The frequency grid of module 6007: a rectangle of cells, each one object of a population with
// three characteristics at once (a colour of three, a cross, a circle); a cell can be excluded,
// which keeps it in the picture but out of every count. The grid holds its category names and
// comment lines, counts its cells, marks rectangles, sorts and shuffles, and reads and writes the
// ".zrf" document.
//
// Cell code, one byte: bit 0 cross, bit 1 circle, bits 2-3 colour (0 White, 4 Blue, 8 Green),
// 16 and above excluded. Cell (column c, row r) has the linear index c * rows + r; sorting,
// shuffling and the file use that order.
//
// ".zrf", little-endian, no signature or version: seven short-string records (Green, Blue, White,
// Circle, Cross, No-circle, No-cross names), int32 rows (0 when the grid has no columns), int32
// columns, rows * columns cell bytes column by column; only when both sizes are 0: 4 level-order
// bytes, 12 int32 counts of codes 0 to 11 and 36 reserved bytes; last the comments as a
// short-string list.
//
// The reader refuses with stream::read_error sizes outside 0 .. MaxGridSize, cells, counts or
// texts beyond the bytes left, negative counts and counts whose sum does not fit 32 bits. Nothing
// of a refused file is kept.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/stream/stream.h"

namespace stats {

inline constexpr int32_t MaxGridSize = 100;  // rows and columns each
inline constexpr size_t MaxGridFileBytes = size_t(4) << 20;
inline constexpr int CellCodeCount = 12;      // the codes below 12 are the colour-cross-circle combinations
inline constexpr uint8_t CrossBit = 1, CircleBit = 2, BlueCode = 4, GreenCode = 8, ExcludedCode = 16;

// The order of Sort: true when a cell of code a goes before one of code b.
bool CellCodeBefore(uint8_t a, uint8_t b);

class tfrektabel;

// The characteristics a contingency table places in its rows and columns.
enum tcrosskind : int32_t { crossNone = -1, crossColour = 1, crossCircle = 2, crossCross = 3 };
struct tcrossvariable {
    std::string name;
    int32_t kind = crossNone;
    bool operator==(const tcrossvariable&) const = default;
};

// The contingency table of the placed characteristics, outermost first in rows and columns
// (crossNone where there is none), with their category counts (1 for none). The value cells
// follow the header rows and columns; a "Total" row and column close them when the outermost
// row or column characteristic has more than one category. No table while nothing is placed.
struct tcrosslayout {
    std::array<int32_t, 3> rowkinds{crossNone, crossNone, crossNone}, colkinds{crossNone, crossNone, crossNone};
    std::array<int32_t, 3> rowcategories{1, 1, 1}, colcategories{1, 1, 1};
    int32_t headerrows = 0, headercols = 0, tablerows = 0, tablecols = 0;
    bool totalrow = false, totalcol = false;

    bool HasTable() const { return tablerows > 0; }
    int32_t ValueRows() const { return rowcategories[0] * rowcategories[1] * rowcategories[2]; }
    int32_t ValueCols() const { return colcategories[0] * colcategories[1] * colcategories[2]; }
    int32_t DataRow(int32_t a, int32_t b, int32_t k) const
    {
        return headerrows + a * rowcategories[1] * rowcategories[2] + b * rowcategories[2] + k;
    }
    int32_t DataCol(int32_t a, int32_t j, int32_t k) const
    {
        return headercols + a * colcategories[1] * colcategories[2] + j * colcategories[2] + k;
    }
};

// Counts by colour category (0 to 2, the colours present in the order Blue, Green, White), circle
// category (0 has, 1 has not) and cross category (0 has, 1 has not); index 3 sums that dimension.
using tcrosscounts = std::array<std::array<std::array<int32_t, 4>, 4>, 4>;

// What the value cells of a contingency table show.
enum tcrossdisplay : int32_t { crossCounts = 0, crossRowPercentages = 1, crossColumnPercentages = 2, crossTotalPercentages = 3 };

// The characteristic of a tree level.
enum tlevel : uint8_t { levelColour = 0, levelCross = 1, levelCircle = 2, levelEnd = 3 };
// The category a tree node names (its name edits carry it): which of the grid's names it shows.
enum ttag : int32_t { tagNone = 0, tagBlue = 1, tagGreen = 2, tagCircle = 3, tagCross = 4, tagWhite = 5,
                      tagNoCircle = 6, tagNoCross = 7 };
inline constexpr int TreeEditPlaces = 31;  // place 0 is the root's, which has no name edit

// A node of the frequency tree: the cells of its category within its parent.
struct tbranch {
    int32_t count = 0;
    uint16_t codes = 0;  // bit k: cell code k (0 to 11) belongs to the node
    std::string label;
    int32_t tag = tagNone;
    int32_t place = 0;   // the node's number, depth first from 1; the window's name edit of that place
    std::unique_ptr<tbranch> children[3];
    int32_t left = 0, right = 0, top = 0;  // the band and the box's top, set by the drawing

    int ChildCount() const { return children[2] ? 3 : children[1] ? 2 : children[0] ? 1 : 0; }
    // Makes the children of the characteristic at `level` of the grid's level order, each split in turn
    // at the next level, numbered by `counter`.
    void Split(int level, const tfrektabel& g, int32_t& counter);
    void SumCounts(const tfrektabel& g);
};

class tfrektabel {
public:
    // A new grid without cells; the default names; the one comment line "Comments grid".
    tfrektabel();
    // A grid read from a path or an http(s) address through the program's readers' routine: null
    // after "... cannot be read" when the document cannot be had or is refused.
    static std::unique_ptr<tfrektabel> CreateFromFile(const std::string& pathOrAddress);
    static std::unique_ptr<tfrektabel> ReadFromStream(stream::Stream& s);
    // The example "Angling" the grid window starts with (before its cells are shuffled and
    // counted): 170 fish, 75 marked with a cross, 29 caught a second time (a circle), 6 both.
    static std::unique_ptr<tfrektabel> Angling();

    void SaveToStream(stream::Stream& s) const;
    // Written whole before it replaces the old file (throws stream::io_error); records the path.
    void SaveToFile(const std::string& path);

    // Every cell 0, or drawn at random (cross, circle, then colour, per cell in linear order).
    void SetSize(int32_t newrows, int32_t newcolumns, bool random);
    // The window's size edits: every column gets the new number of rows, the grid the new number
    // of columns; new cells are empty, shrinking drops the last rows or columns.
    void Resize(int32_t newrows, int32_t newcolumns);
    void Recount();
    void MarkRectangle(int32_t firstcolumn, int32_t firstrow, int32_t lastcolumn, int32_t lastrow, int32_t mark);
    void Sort();
    // The cells in a new random order (every order equally likely); the counts stay.
    void Shuffle();
    // The frequency tree, called in this order after Recount.
    void SetLevelOrder();  // the characteristics that vary: colour, circle, cross
    void CountCells();
    void BuildTree();
    void UpdateTreeCounts();
    std::string TagName(int32_t tag) const;
    void SetTagName(int32_t tag, const std::string& name);

    // The contingency table, after Recount. The characteristics that vary, as a table can place
    // them: the colour names joined by "/", Circle/No-circle and Cross/No-cross.
    std::vector<tcrossvariable> CrossVariables() const;
    // At most three kinds each, outermost first; LayoutCrossTable then sets `crosslayout`.
    void SetRowVariables(const std::vector<int32_t>& kinds);
    void SetColumnVariables(const std::vector<int32_t>& kinds);
    void LayoutCrossTable();
    // None 1; colour the colours present; circle and cross 2.
    int32_t CategoryCount(int32_t kind) const;
    std::string CategoryName(int32_t kind, int32_t i) const;
    // The i-th colour present, in the order Blue, Green, White ("" past the last).
    std::string ColourName(int32_t i) const;
    tcrosscounts CrossCounts() const;
    // The count of a value, Total-row or Total-column cell of the laid-out table (the grand total
    // is the number of cells not excluded); 0 for a header cell.
    int32_t CrossCellCount(const tcrosscounts& n, int32_t row, int32_t col) const;
    // The text of that cell for the display: the count, or its percentage of the row's last cell,
    // the column's last cell or the cells not excluded ("." against a total of 0).
    std::string CrossCellText(const tcrosscounts& n, int32_t row, int32_t col, int32_t display) const;
    // The header texts of the laid-out table, "" where a cell has none.
    std::string CrossHeaderText(int32_t row, int32_t col) const;

    // "" without a path; else the path or file name as the profile's "selbol_longnaam" says.
    std::string FileCaption() const;

    uint8_t& cell(int32_t linear) { return cells[size_t(linear / rows)][size_t(linear % rows)]; }
    uint8_t cell(int32_t linear) const { return cells[size_t(linear / rows)][size_t(linear % rows)]; }

    std::string filepath;
    std::string bluename = "Blue", greenname = "Green", circlename = "Circle", crossname = "Cross";
    std::string whitename = "White", nocirclename = "No circle", nocrossname = "No cross";
    int32_t rows = 0, columns = 0;
    int32_t notexcluded = 0;
    int32_t bluecount = 0, greencount = 0, whitecount = 0, crosscount = 0, circlecount = 0, excludedcount = 0;
    bool colourvaries = false, circlevaries = false, crossvaries = false;
    int32_t colourspresent = 0;
    int32_t celltotal = 0;
    std::array<uint8_t, 4> levelorder{0, 1, 2, 3};
    std::vector<std::vector<uint8_t>> cells;  // [column][row]
    std::array<int32_t, CellCodeCount> codecounts{};
    std::unique_ptr<tbranch> root;
    int32_t leafcount = 0;
    int32_t depthcode = 0;  // tree levels minus one
    std::vector<std::string> comments{"Comments grid"};
    bool branchpercentages = false;
    int32_t total = 0;
    std::array<uint8_t, 36> reserved{};
    tcrosslayout crosslayout;
};

}  // namespace stats
