// The two-way table of the table-and-tree module: counts of a vertical variable (rows) by a
// horizontal one (columns) with their totals, the check that typed totals add up, the texts of
// the grid cells in each display kind, row and column insertion and deletion, and the ".crs"
// table file. Other windows hand a table to the table-and-tree window by filling a tvulmat
// (Create, the name lists, the variable names, the cells, ComputeTotals) and lending it to
// CurrentTable with tlenttable.
//
// Cells are (n + 2) by (m + 2): row 0 and column 0 are placeholders (0) for the grid's header row
// and names column, rows 1..n and columns 1..m are the data, column m + 1 the row totals, row
// n + 1 the column totals and cell (n + 1, m + 1) the grand total. The name lists always hold
// n + 2 and m + 2 entries; entries 0 and n + 1 (m + 1) are never shown.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/rtl.h"
#include "platform/stream/stream.h"

namespace stats {

using rtl::extended;

// Display kinds of the grid.
inline constexpr int dkCounts = 0;
inline constexpr int dkTotalPercentages = 1;
inline constexpr int dkRowPercentages = 2;
inline constexpr int dkColumnPercentages = 3;

// Largest numbers of data rows and columns a ".crs" file may hold, and the largest file read.
inline constexpr int32_t MaxTableLines = 10000;
inline constexpr size_t MaxTableFileBytes = size_t(64) << 20;
// The largest count of a cell: fifteen digits, the most a figure is shown exactly.
inline constexpr extended MaxTableCount = 999999999999999.0L;

// The version the writer writes; version 1 (or a file ending after the transposed flag) holds
// whole-number cells only.
inline constexpr int32_t TableFileVersion = 2;

class tvulmat {
public:
    // A zero table of n rows by m columns (both at least 1): rows named "B0" .. "B<n+1>",
    // columns "A0" .. "A<m+1>", the comment line "Comments grid", checked.
    tvulmat(int32_t n, int32_t m);
    // The 2 by 2 table of sex by school type.
    static std::unique_ptr<tvulmat> CreateExample();
    // Reads the file or http(s) address (filename keeps the name), then computes and checks the
    // totals. Throws stream::read_error for anything that cannot be read: a missing, damaged,
    // truncated or too large file, an address that gives no document.
    static std::unique_ptr<tvulmat> CreateFromFile(const std::string& name);
    // The ".crs" layout; throws stream::read_error for a short or impossible stream. The totals
    // are as stored: CreateFromFile recomputes them.
    static std::unique_ptr<tvulmat> ReadFromStream(stream::Stream& s);
    void WriteToStream(stream::Stream& s) const;
    // Writes the whole file through an atomic save: the old file stays until the new one is
    // complete. Throws stream::io_error when it cannot be written. filename is not changed.
    void SaveToFile(const std::string& name) const;

    // Row and column totals, the grand total and the three maxima; typed totals are replaced.
    void ComputeTotals();
    // Fills rowok and colok (within 0.00001); true when every line adds up. Changes no cell.
    bool CheckTotals();
    // The text of grid cell (row, col) in the display kind; in the transposed view the grid's
    // rows are the table's columns and row and column percentages follow the grid.
    std::string CellText(int32_t row, int32_t col, bool transposedview, int kind) const;

    // r in 1..n + 1 for insertion, 1..n for deletion (likewise c); the caller keeps two data
    // lines. Each ends with ComputeTotals and CheckTotals.
    void InsertRow(int32_t r);
    void DeleteRow(int32_t r);
    void InsertColumn(int32_t c);
    void DeleteColumn(int32_t c);

    extended& Cell(int32_t row, int32_t col) { return cells.at(size_t(row)).at(size_t(col)); }
    extended Cell(int32_t row, int32_t col) const { return cells.at(size_t(row)).at(size_t(col)); }
    extended GrandTotal() const { return Cell(nrows + 1, ncols + 1); }

    std::string filename;  // file or address read from (UTF-8); empty for a table made in memory
    std::string rowvar;    // the vertical variable
    std::string colvar;    // the horizontal variable
    int32_t nrows = 0;
    int32_t ncols = 0;
    extended maxcell = 0;
    bool transposed = false;
    std::vector<std::vector<extended>> cells;
    std::vector<bool> rowok;
    std::vector<bool> colok;
    std::vector<std::string> rownames;
    std::vector<std::string> colnames;
    std::vector<std::string> comments;
    extended maxcolfrac = 0;
    extended maxrowfrac = 0;

private:
    tvulmat() = default;
    void SizeCells();
};

// Equal in every field a file keeps: names, comments, flag, variable names, sizes and cells.
bool SameTableContents(const tvulmat& a, const tvulmat& b);

// The module's one table: none at program start; the table-and-tree window makes the example
// table or reads the pending file into it, and replaces it on "New" and "Open". It outlives the
// window, so the module shows the same table when it is opened again in the same run.
extern std::unique_ptr<tvulmat> CurrentTable;

// A table lent to the table-and-tree window by another window: CurrentTable for as long as this
// lives, then the table that was there before is put back (the lent one is freed with this).
class tlenttable {
public:
    explicit tlenttable(std::unique_ptr<tvulmat> table);
    ~tlenttable();
    tlenttable(const tlenttable&) = delete;
    tlenttable& operator=(const tlenttable&) = delete;

private:
    std::unique_ptr<tvulmat> previous_;
};

}  // namespace stats
