/*
 * Builds, totals, checks, formats, edits, reads and writes the two-way table of counts, and holds
 * the table the module currently shows. A table comes from given sizes, from the built-in example
 * or from a stream. Since the totals sit in the same grid as the counts, a change of counts needs
 * ComputeTotals, which also refreshes the maxima, and then CheckTotals for the line flags.
 * Inserting or deleting a line runs both, while ReadFromStream leaves them to CreateFromFile.
 * CellText only reads the grid, so its percentages are as current as the stored totals.
 */
#include "stats/analysis/twowaytable.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "common/download/download.h"
#include "common/messages/messages.h"
#include "common/records/streamrecords.h"
#include "stats/app/numbertext.h"
#include "stats/app/settings.h"

namespace stats {

std::unique_ptr<tvulmat> CurrentTable;

namespace {

// Gives refusals the one exception type that callers of the reading functions have to catch.
[[noreturn]] void Refuse(const char* why) { throw stream::read_error(why); }

// A percentage as the grid shows it: two decimals and " %", only " %" without a denominator.
std::string PercentText(extended v, extended denominator)
{
    // The negated test also catches a not-a-number denominator. With 200 out of 1150 the text is
    // "17.39 %".
    if (!(denominator > 0))
        return " %";
    return rtl::Format("%.2f", {v * 100 / denominator}) + " %";
}

std::string IndexedName(char letter, int32_t i) { return std::string(1, letter) + std::to_string(i); }

// Compares the ten-byte encodings rather than the values: a not-a-number cell equals one with the
// same bits, while 0 and -0 count as different.
bool SameCells(const std::vector<std::vector<extended>>& a, const std::vector<std::vector<extended>>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].size() != b[i].size())
            return false;
        for (size_t j = 0; j < a[i].size(); ++j) {
            uint8_t x[10], y[10];
            stream::ExtendedToBytes(a[i][j], x);
            stream::ExtendedToBytes(b[i][j], y);
            if (std::memcmp(x, y, 10) != 0)
                return false;
        }
    }
    return true;
}

}  // namespace

tvulmat::tvulmat(int32_t n, int32_t m) : nrows(n), ncols(m)
{
    SizeCells();
    for (int32_t i = 0; i <= n + 1; ++i)
        rownames.push_back(IndexedName('B', i));
    for (int32_t j = 0; j <= m + 1; ++j)
        colnames.push_back(IndexedName('A', j));
    comments = {"Comments grid"};
    CheckTotals();
}

// Takes its sizes from nrows and ncols, so both must be set first. Earlier cell contents are lost
// and every line flag starts as true.
void tvulmat::SizeCells()
{
    cells.assign(size_t(nrows) + 2, std::vector<extended>(size_t(ncols) + 2, 0));
    rowok.assign(size_t(nrows) + 2, true);
    colok.assign(size_t(ncols) + 2, true);
}

// The totals come out as 450 and 700 for the rows, 500 and 650 for the columns and 1150 overall.
std::unique_ptr<tvulmat> tvulmat::CreateExample()
{
    auto t = std::make_unique<tvulmat>(2, 2);
    t->rownames[1] = "Girl";
    t->rownames[2] = "Boy";
    t->rowvar = "Sex";
    t->colnames[1] = "Gymnasium";
    t->colnames[2] = "Other school type";
    t->colvar = "School";
    t->Cell(1, 1) = 200;
    t->Cell(1, 2) = 250;
    t->Cell(2, 1) = 300;
    t->Cell(2, 2) = 400;
    t->ComputeTotals();
    t->CheckTotals();
    return t;
}

std::unique_ptr<tvulmat> tvulmat::CreateFromFile(const std::string& name)
{
    stream::MemoryStream m;
    std::string address = name;
    if (common::IsWebAddress(address)) {
        if (!common::DownloadToStream(address, m))
            Refuse("The address gives no document.");
        if (size_t(m.Size()) > MaxTableFileBytes)
            Refuse("The document is larger than any table file.");
    } else {
        // A local file that cannot be opened or read raises io_error; it is rethrown as read_error
        // so that files and addresses fail in the same way.
        try {
            m = stream::MemoryStream(stream::ReadWholeFile(name, MaxTableFileBytes));
        } catch (const stream::io_error& e) {
            throw stream::read_error(e.what());
        }
    }
    auto t = ReadFromStream(m);
    t->filename = name;
    t->ComputeTotals();
    t->CheckTotals();
    return t;
}

std::unique_ptr<tvulmat> tvulmat::ReadFromStream(stream::Stream& s)
{
    // The default constructor is private, which std::make_unique cannot reach, hence the plain
    // new.
    std::unique_ptr<tvulmat> t(new tvulmat);
    int32_t n = stream::ReadInt32(s);
    int32_t m = stream::ReadInt32(s);
    // This range check comes before the sizes are used: it keeps n + 2 and m + 2 from overflowing
    // and bounds the cell count at 10002 × 10002.
    if (n < 1 || n > MaxTableLines || m < 1 || m > MaxTableLines)
        Refuse("The table file holds an impossible number of rows or columns.");
    const int64_t count = int64_t(n + 2) * int64_t(m + 2);
    s.Require(count * 4);  // before anything is sized
    t->nrows = n;
    t->ncols = m;
    t->SizeCells();
    // Whole-number cells of the first version. In a file from WriteToStream these are all -1 and
    // are replaced by the extended block further on.
    for (auto& row : t->cells)
        for (auto& v : row)
            v = extended(stream::ReadInt32(s));
    common::ReadShortStringList(s, t->rownames);
    if (t->rownames.size() != size_t(n) + 2)
        Refuse("The table file's row names do not match its rows.");
    common::ReadShortStringList(s, t->colnames);
    if (t->colnames.size() != size_t(m) + 2)
        Refuse("The table file's column names do not match its columns.");
    common::ReadShortStringList(s, t->comments);
    t->transposed = stream::ReadBool(s);
    // A first-version file ends here and keeps its whole-number cells.
    if (s.Remaining() > 0) {
        t->rowvar = common::ReadStreamString(s);
        t->colvar = common::ReadStreamString(s);
        int32_t version = stream::ReadInt32(s);
        if (version > 1) {
            s.Require(count * 10);
            // Same cell order as the whole-number block. The limit below is tested on the inner
            // cells only, and its negated form refuses not-a-number as well.
            for (auto& row : t->cells)
                for (auto& v : row)
                    v = stream::ReadExtended(s);
            // No cell takes a count of more than fifteen digits, and one of 4932 digits would make
            // the window's tree picture hundreds of megabytes wide. (A negative count stays: the
            // first version's cells may hold -1, and its file reads as it always did.)
            for (int32_t i = 1; i <= n; ++i)
                for (int32_t j = 1; j <= m; ++j)
                    if (!(std::fabs(t->Cell(i, j)) <= MaxTableCount))
                        Refuse("The table file holds a count the table cannot take.");
        }
    }
    return t;
}

void tvulmat::WriteToStream(stream::Stream& s) const
{
    stream::WriteInt32(s, nrows);
    stream::WriteInt32(s, ncols);
    // Keeps the whole-number block at the length the reader expects; the real values follow the
    // version number. A 2 by 2 table has 16 cells, so 64 bytes here and 160 bytes at the end.
    for (const auto& row : cells)
        for (size_t j = 0; j < row.size(); ++j)
            stream::WriteInt32(s, -1);
    common::WriteShortStringList(rownames, s);
    common::WriteShortStringList(colnames, s);
    common::WriteShortStringList(comments, s);
    stream::WriteByte(s, transposed ? 1 : 0);
    common::WriteStreamString(s, rowvar);
    common::WriteStreamString(s, colvar);
    stream::WriteInt32(s, TableFileVersion);
    for (const auto& row : cells)
        for (extended v : row)
            stream::WriteExtended(s, v);
}

// The table is serialized in memory first, so a failure while doing that never touches the file.
void tvulmat::SaveToFile(const std::string& name) const
{
    stream::MemoryStream m;
    WriteToStream(m);
    stream::SaveFileAtomic(name, m.Data(), m.Bytes().size());
}

void tvulmat::ComputeTotals()
{
    const int32_t n = nrows, m = ncols;
    for (int32_t i = 1; i <= n; ++i) {
        extended sum = 0;
        for (int32_t j = 1; j <= m; ++j)
            sum += Cell(i, j);
        Cell(i, m + 1) = sum;
    }
    for (int32_t j = 1; j <= m; ++j) {
        extended sum = 0;
        for (int32_t i = 1; i <= n; ++i)
            sum += Cell(i, j);
        Cell(n + 1, j) = sum;
    }
    // Adds up the row totals, so they must already be in place.
    extended grand = 0;
    for (int32_t i = 1; i <= n; ++i)
        grand += Cell(i, m + 1);
    Cell(n + 1, m + 1) = grand;
    // Starting from 0 means that a table with only negative counts keeps maxima of 0. Lines whose
    // total is not positive are left out of the fractions. The example table gives 400, 400 / 700
    // and 400 / 650.
    maxcell = 0;
    maxrowfrac = 0;
    maxcolfrac = 0;
    for (int32_t i = 1; i <= n; ++i)
        for (int32_t j = 1; j <= m; ++j) {
            const extended v = Cell(i, j);
            maxcell = std::max(maxcell, v);
            if (Cell(i, m + 1) > 0)
                maxrowfrac = std::max(maxrowfrac, v / Cell(i, m + 1));
            if (Cell(n + 1, j) > 0)
                maxcolfrac = std::max(maxcolfrac, v / Cell(n + 1, j));
        }
}

// Both loops include the totals line, so the grand total is checked against the column totals and
// against the row totals. If the example's first row total were typed as 460, rowok[1] would fail,
// and so would colok[3], because 460 + 700 is not 1150.
bool tvulmat::CheckTotals()
{
    const int32_t n = nrows, m = ncols;
    constexpr extended tolerance = 0.00001L;
    rowok.assign(size_t(n) + 2, true);
    colok.assign(size_t(m) + 2, true);
    bool all = true;
    for (int32_t i = 1; i <= n + 1; ++i) {
        extended sum = 0;
        for (int32_t j = 1; j <= m; ++j)
            sum += Cell(i, j);
        // Written so that a not-a-number total fails too.
        rowok[size_t(i)] = std::fabs(sum - Cell(i, m + 1)) <= tolerance;
        all = all && rowok[size_t(i)];
    }
    for (int32_t j = 1; j <= m + 1; ++j) {
        extended sum = 0;
        for (int32_t i = 1; i <= n; ++i)
            sum += Cell(i, j);
        colok[size_t(j)] = std::fabs(sum - Cell(n + 1, j)) <= tolerance;
        all = all && colok[size_t(j)];
    }
    return all;
}

std::string tvulmat::CellText(int32_t row, int32_t col, bool transposedview, int kind) const
{
    // Swaps the indices and the percentage direction, then answers from the untransposed table.
    // Row percentages at transposed grid cell (1, 2) become column percentages of table cell (2,
    // 1): 300 of 500, "60.00 %".
    if (transposedview) {
        if (kind == dkRowPercentages)
            kind = dkColumnPercentages;
        else if (kind == dkColumnPercentages)
            kind = dkRowPercentages;
        return CellText(col, row, false, kind);
    }
    const int32_t n = nrows, m = ncols;
    // Header texts come before any cell is read. The last line reads "Total" whatever its stored
    // name is.
    if (row == 0) {
        if (col == 0)
            return {};
        return col <= m ? colnames.at(size_t(col)) : "Total";
    }
    if (col == 0)
        return row <= n ? rownames.at(size_t(row)) : "Total";
    const extended v = Cell(row, col);
    switch (kind) {
    case dkTotalPercentages:
        return PercentText(v, Cell(n + 1, m + 1));
    case dkRowPercentages:
        return PercentText(v, Cell(row, m + 1));
    case dkColumnPercentages:
        return PercentText(v, Cell(n + 1, col));
    default:
        return FormatReal(ActiveProfile().algdecimaal, v);
    }
}

// The new line goes before r, so r = nrows + 1 places it just above the totals row. Names and
// cells must both grow before the totals are computed, since those loops run by nrows.
void tvulmat::InsertRow(int32_t r)
{
    rownames.insert(rownames.begin() + r, "?");
    cells.insert(cells.begin() + r, std::vector<extended>(size_t(ncols) + 2, 0));
    ++nrows;
    rowok.resize(size_t(nrows) + 2, true);
    ComputeTotals();
    CheckTotals();
}

void tvulmat::DeleteRow(int32_t r)
{
    rownames.erase(rownames.begin() + r);
    cells.erase(cells.begin() + r);
    --nrows;
    ComputeTotals();
    CheckTotals();
}

// Each stored row gets the new cell, the placeholder row and the totals row included, so that all
// rows keep ncols + 2 entries.
void tvulmat::InsertColumn(int32_t c)
{
    colnames.insert(colnames.begin() + c, "?");
    for (auto& row : cells)
        row.insert(row.begin() + c, 0);
    ++ncols;
    colok.resize(size_t(ncols) + 2, true);
    ComputeTotals();
    CheckTotals();
}

void tvulmat::DeleteColumn(int32_t c)
{
    colnames.erase(colnames.begin() + c);
    for (auto& row : cells)
        row.erase(row.begin() + c);
    --ncols;
    ComputeTotals();
    CheckTotals();
}

// Stored totals take part as cells, so a differing typed total makes tables unequal. The filename,
// line flags and maxima are not compared.
bool SameTableContents(const tvulmat& a, const tvulmat& b)
{
    return a.nrows == b.nrows && a.ncols == b.ncols && a.transposed == b.transposed && a.rowvar == b.rowvar &&
           a.colvar == b.colvar && a.rownames == b.rownames && a.colnames == b.colnames &&
           a.comments == b.comments && SameCells(a.cells, b.cells);
}

// The old table is moved out before the body assigns the new one; otherwise that assignment would
// destroy it. Nested loans must end in reverse order to restore the right table.
tlenttable::tlenttable(std::unique_ptr<tvulmat> table) : previous_(std::move(CurrentTable))
{
    CurrentTable = std::move(table);
}

tlenttable::~tlenttable() { CurrentTable = std::move(previous_); }

}  // namespace stats
