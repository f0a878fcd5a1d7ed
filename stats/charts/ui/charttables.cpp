/*
 * Turns a descriptive grid or a frequency table into a ttabel of cells, merged ranges and ruled
 * lines. Both builders fix the size first, then write text and alignment cell by cell, and record
 * merges and rules as positions in that same grid, so a change in the row or column layout must be
 * carried through to all three. The merges are sorted last, just before the table is returned by
 * value. The sources are only read.
 */
#include "stats/charts/ui/charttables.h"

#include <algorithm>
#include <string>
#include <vector>

#include "stats/charts/descstats.h"
#include "stats/charts/freqtable.h"

namespace stats {

namespace {

enum : uint8_t { AlignLeft = 0, AlignRight = 1, AlignCentre = 2 };

// Cells are addressed row first, while Merge's ranges and Rule's lines are stored column first.
// at() checks both indices, so a position outside the size given to the ttabel throws.
void SetCell(ttabel& t, int row, int col, const std::string& text, uint8_t align)
{
    tcel& cell = t.cells.at(size_t(row)).at(size_t(col));
    cell.text = text;
    cell.align = align;
}

void Merge(ttabel& t, int row, int col1, int col2)
{
    t.merges.push_back(tcelbereik{col1, row, col2, row});
}

void Rule(ttabel& t, int col1, int row1, int col2, int row2, uint8_t side, uint8_t style)
{
    t.rules.push_back(tlijn{col1, row1, col2, row2, side, style});
}

enum : uint8_t { RightEdge = 0, LeftEdge = 1, Under = 2, Above = 3 };
enum : uint8_t { Thick = 0, Thin = 3 };

}  // namespace

ttabel MakeDescriptiveTable(const tdesctable& grid)
{
    const int rows = grid.RowCount(), cols = grid.ColCount();
    const bool transposed = cols >= 10;
    ttabel t(uint32_t(transposed ? cols : rows), transposed ? rows : cols);
    t.headrows = t.headcols = 1;  // the names over the columns and before the rows
    std::string text;
    bool label = false;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            // Cell fills text and label together; label decides the alignment of this one cell, so
            // names at the edges and values inside need no separate loops.
            grid.Cell(c, r, text, label);
            SetCell(t, transposed ? c : r, transposed ? r : c, text, label ? AlignLeft : AlignRight);
        }
    if (grid.Groupings() == 2 && !transposed) {
        for (int c = 1; c < cols;) {
            int first = c, span = 1;
            grid.HeaderBlock(c, first, span);
            // A span below 1 would keep the walk from moving on. With first 1 and span 3, cells 2
            // and 3 are emptied, columns 1 to 3 are merged and the walk goes on at column 4.
            span = std::max(span, 1);
            tcel& head = t.cells[0][size_t(first)];
            head.align = AlignCentre;
            for (int k = first + 1; k < first + span; ++k) t.cells[0][size_t(k)].text.clear();
            if (span > 1) Merge(t, 0, first, first + span - 1);
            c = first + span;
        }
    }
    SortMerges(t);
    return t;
}

ttabel MakeFrequencyOutputTable(const tfrequencytable& table, const tsetup& dataset)
{
    const int groupings = DivisionGroupings(dataset);
    const bool divided = groupings > 0;
    const int g2 = SecondClassCount(dataset);
    const std::vector<std::string> headers = table.SubHeaders();
    const int s = int(headers.size());
    const int groups = table.Groups();
    const int classes = table.Classes();
    // With two groupings of 2 and 3 classes, 6 groups, 2 sub-headers and 4 frequency classes this
    // gives 2 + 1 + 4 + 1 = 8 rows and 1 + 12 + 1 = 14 columns.
    const int rows = groupings + 1 + classes + 1;
    const int cols = 1 + groups * s + (divided ? 1 : 0);
    const int sub = groupings;  // the sub-header row
    const int totalrow = rows - 1;
    ttabel t(uint32_t(rows), cols);
    t.title = table.tableTitle;
    t.headrows = sub + 1;  // the groups' heads and the sub-header row
    t.headcols = 1;        // the classes

    // The label column.
    auto name = [](const tindeling* g) { return g && g->variable ? g->variable->name : std::string(); };
    if (groupings >= 1) SetCell(t, 0, 0, name(dataset.firstgrouping.get()), AlignRight);
    if (groupings == 2) SetCell(t, 1, 0, name(dataset.secondgrouping.get()), AlignRight);
    SetCell(t, sub, 0, name(table.frequencyGrouping.get()), AlignLeft);
    for (int k = 0; k < classes; ++k) SetCell(t, sub + 1 + k, 0, table.ClassTitle(k), AlignLeft);
    SetCell(t, totalrow, 0, "Total", AlignLeft);

    // The groups.
    if (groupings >= 1) {
        const std::vector<std::string>& titles = dataset.firstgrouping->titles;
        for (int i = 0; i < int(titles.size()); ++i) {
            // An outer class covers g2 groups of s columns. With g2 = 3 and s = 2 the second class
            // runs from column 7 to column 12.
            const int first = 1 + i * g2 * s, last = first + g2 * s - 1;
            SetCell(t, 0, first, titles[size_t(i)], AlignCentre);
            if (last > first) Merge(t, 0, first, last);
        }
    }
    for (int g = 0; g < groups; ++g) {
        const int first = 1 + g * s;
        if (groupings == 2) {
            // The second grouping varies fastest, so the remainder gives its class: with g2 = 3,
            // group 4 takes title 1.
            SetCell(t, 1, first, dataset.secondgrouping->titles[size_t(g % g2)], AlignCentre);
            if (s > 1) Merge(t, 1, first, first + s - 1);
        }
        const tfrekcolumn& column = table.frequencyTable[g];
        for (int j = 0; j < s; ++j) {
            const std::string& header = headers[size_t(j)];
            SetCell(t, sub, first + j, header, AlignCentre);
            for (int k = 0; k < classes; ++k)
                SetCell(t, sub + 1 + k, first + j, tfrequencytable::CellText(column, header, k), AlignRight);
            SetCell(t, totalrow, first + j, tfrequencytable::TotalText(column, header), AlignRight);
        }
    }
    // The column is counted in cols whenever the data set is divided; without a totalColumn it
    // gets no text.
    if (divided && table.totalColumn) {
        const int last = cols - 1;
        SetCell(t, sub, last, "Total", AlignCentre);
        for (int k = 0; k < classes; ++k)
            SetCell(t, sub + 1 + k, last, tfrequencytable::CellText(*table.totalColumn, "Freq.", k), AlignRight);
        SetCell(t, totalrow, last, std::to_string(table.totalColumn->total), AlignRight);
    }

    // The rules.
    Rule(t, 1, 0, 1, rows - 1, LeftEdge, Thick);
    Rule(t, 0, totalrow, cols - 1, totalrow, Above, Thick);
    if (rows > 1) {
        Rule(t, 1, 1, cols - 2, 1, Above, Thick);
        Rule(t, 1, 0, cols - 2, 0, Under, Thin);
        Rule(t, 0, 1, 0, 1, Above, Thin);
    }
    if (divided && rows > 2) {
        Rule(t, 0, 2, cols - 1, 2, Above, Thin);
        if (dataset.secondstatsvalid) Rule(t, 0, 2, cols - 1, 2, Under, Thin);
    }
    // The last column gets no right edge, and column 0 is already closed by the thick left edge of
    // column 1. When divided, the thick line sets "Total" apart from the groups.
    for (int c = 1; c <= cols - 2; ++c)
        Rule(t, c, 0, c, rows - 1, RightEdge, divided && c == cols - 2 ? Thick : Thin);
    SortMerges(t);
    return t;
}

}  // namespace stats
