/*
 * Turns counted cross tables into text tables with cells, merged headings and ruled lines, plus
 * the chi-square lines for an undivided data set. The entry point checks that the counts fit the
 * data set's division, has the grid measured, and then builds one table or one per subgroup. The
 * builder draws the frame common to the layouts and leaves the cells to one of three fill
 * functions. These take their positions from the measured grid, so the measuring must come first.
 */
#include "stats/analysis/ui/contingencytables.h"

#include <algorithm>

#include "stats/app/numbertext.h"
#include "stats/app/settings.h"

namespace stats {

namespace {

// These numbers are stored unchanged in the side and style of a tlijn, so renumbering them changes
// the data of the finished table.
enum : uint8_t { RightEdge = 0, LeftEdge = 1, UnderRow = 2, AboveRow = 3 };
enum : uint8_t { ThickSolid = 0, ThinDotted = 1, ThinSolid = 3 };

void Rule(ttabel& t, int32_t col1, int32_t row1, int32_t col2, int32_t row2, uint8_t side, uint8_t style)
{
    tlijn l;
    l.col1 = col1;
    l.row1 = row1;
    l.col2 = col2;
    l.row2 = row2;
    l.side = side;
    l.style = style;
    t.rules.push_back(l);
}

void Merge(ttabel& t, int32_t row, int32_t col1, int32_t col2)
{
    tcelbereik m;
    m.row1 = m.row2 = row;
    m.col1 = col1;
    m.col2 = col2;
    t.merges.push_back(m);
}

// at() checks both indexes, so a grid smaller than the layout needs throws std::out_of_range
// instead of writing past the cells.
void Set(ttabel& t, int32_t row, int32_t col, const std::string& text) { t.cells.at(size_t(row)).at(size_t(col)).text = text; }

const std::string& Title(const tindeling& g, int32_t i) { return g.titles.at(size_t(i)); }
std::string NameOf(const tindeling* g) { return g && g->variable ? g->variable->name : std::string(); }

// Counts are stored by column: the column class j picks the column and the row class i the count
// inside it. The row totals sit in a separate totalcolumn.
int32_t O(const tcross& t, int32_t i, int32_t j) { return t[j].counts[size_t(i)]; }
int32_t RowTotal(const tcross& t, int32_t i) { return t.totalcolumn.counts[size_t(i)]; }

// Layout 0: one cross table with the content's texts.
void FillSeparate(ttabel& t, const tkruistabel& k, const tcross& x)
{
    // The headings here stand at fixed places, classes from row 2 and column 1, and not at the
    // grid's firstrow and firstcol. The grid must therefore have been measured for separate
    // tables.
    const int32_t r = k.RowClasses(), c = k.ColumnClasses();
    const int32_t rows = k.grid.gridrows, cols = k.grid.gridcols;
    const int32_t content = k.cellcontent;
    const int32_t n = x.totalcolumn.total;
    Set(t, 1, 0, NameOf(k.rowgrouping.get()));
    for (int32_t j = 0; j < c; ++j) Set(t, 1, 1 + j, Title(*k.colgrouping, j));
    Set(t, 1, cols - 1, "Total");
    for (int32_t i = 0; i < r; ++i) {
        Set(t, 2 + i, 0, Title(*k.rowgrouping, i));
        for (int32_t j = 0; j < c; ++j) Set(t, 2 + i, 1 + j, DataCellText(content, O(x, i, j), RowTotal(x, i), x[j].total, n));
        Set(t, 2 + i, cols - 1, RowTotalText(content, RowTotal(x, i), n));
    }
    Set(t, rows - 1, 0, "Total");
    for (int32_t j = 0; j < c; ++j) Set(t, rows - 1, 1 + j, ColumnTotalText(content, x[j].total, n));
    Set(t, rows - 1, cols - 1, GrandTotalText(content, n));
}

// Layout 1: the subgroups stacked inside every row class.
void FillRowsDivided(ttabel& t, const tkruistabel& k, const tsetup& ds)
{
    const int32_t r = k.RowClasses(), c = k.ColumnClasses();
    const tkruisgrid& g = k.grid;
    const int32_t rows = g.gridrows, cols = g.gridcols, fc = g.firstcol, fr = g.firstrow, rb = g.rowblock;
    const int32_t g1 = ds.firstclasscount, g2 = ds.secondclasscount;
    const bool second = ds.secondgrouping != nullptr;
    const tcross& all = *k.crosstables.totaltable;
    // With subtotals on, the subgroup counts end in three blanks while subtotals and totals do
    // not, which sets the two kinds of number apart.
    const std::string pad = k.subtotals ? "   " : "";
    Set(t, 1, 0, NameOf(k.rowgrouping.get()));
    Set(t, 1, 1, NameOf(ds.firstgrouping.get()));
    if (second) Set(t, 1, 2, NameOf(ds.secondgrouping.get()));
    for (int32_t j = 0; j < c; ++j) Set(t, 1, fc + j, Title(*k.colgrouping, j));
    Set(t, 1, cols - 1, "Total");
    for (int32_t i = 0; i < r; ++i) {
        const int32_t b = fr + rb * i;
        Set(t, b, 0, Title(*k.rowgrouping, i));
        for (int32_t k1 = 0; k1 < g1; ++k1) {
            Set(t, b + g2 * k1, 1, Title(*ds.firstgrouping, k1));
            for (int32_t k2 = 0; k2 < g2; ++k2) {
                // The first grouping varies slowest. With fr = 2, rb = 7, g1 = 2 and g2 = 3, row
                // class 1 starts at b = 9; k1 = 1 and k2 = 2 give row 14 and cross table 5, and
                // the subtotal takes row 15. Without a second grouping g2 must still be 1, or this
                // loop would fill nothing.
                const int32_t row = b + g2 * k1 + k2;
                if (second) Set(t, row, 2, Title(*ds.secondgrouping, k2));
                const tcross& x = k.crosstables[k1 * g2 + k2];
                for (int32_t j = 0; j < c; ++j) Set(t, row, fc + j, CountText(O(x, i, j)) + pad);
                Set(t, row, cols - 1, CountText(RowTotal(x, i)) + pad);
            }
        }
        if (k.subtotals) {
            const int32_t row = b + rb - 1;
            Set(t, row, 1, "Subtotal");
            // Subtotals are read from the overall table, not added up from the subgroup rows
            // above.
            for (int32_t j = 0; j < c; ++j) Set(t, row, fc + j, CountText(O(all, i, j)));
            Set(t, row, cols - 1, CountText(RowTotal(all, i)));
        }
    }
    Set(t, rows - 1, 0, "Total");
    for (int32_t j = 0; j < c; ++j) Set(t, rows - 1, fc + j, CountText(all[j].total));
    Set(t, rows - 1, cols - 1, CountText(all.totalcolumn.total));
    // Starts at 1 because vultabel already draws a thick line above the first block.
    for (int32_t i = 1; i < r; ++i) Rule(t, 0, fr + rb * i, cols - 1, fr + rb * i, AboveRow, ThinSolid);
    if (k.subtotals)
        for (int32_t i = 0; i < r; ++i) Rule(t, 0, fr + rb * (i + 1) - 1, cols - 1, fr + rb * (i + 1) - 1, AboveRow, ThinDotted);
}

// Layout 2: the subgroups side by side inside every column class.
void FillColumnsDivided(ttabel& t, const tkruistabel& k, const tsetup& ds)
{
    const int32_t r = k.RowClasses(), c = k.ColumnClasses();
    const tkruisgrid& g = k.grid;
    const int32_t rows = g.gridrows, cols = g.gridcols, fc = g.firstcol, fr = g.firstrow, cb = g.colblock;
    const int32_t g1 = ds.firstclasscount, g2 = ds.secondclasscount;
    const bool second = ds.secondgrouping != nullptr;
    const tcross& all = *k.crosstables.totaltable;
    for (int32_t j = 0; j < c; ++j) {
        // With fc = 1, cb = 5 and g1 = g2 = 2, column class 1 starts at column 6. Its subgroups
        // take columns 6 to 9 and its subtotal column 10, which is fc + cb * (j + 1) - 1.
        const int32_t block = fc + cb * j;
        Set(t, 1, block, Title(*k.colgrouping, j));
        for (int32_t k1 = 0; k1 < g1; ++k1) {
            Set(t, 2, block + g2 * k1, Title(*ds.firstgrouping, k1));
            if (second)
                for (int32_t k2 = 0; k2 < g2; ++k2) Set(t, 3, block + g2 * k1 + k2, Title(*ds.secondgrouping, k2));
        }
    }
    // fr - 1 is the last heading row, the one directly above the counts, however many heading rows
    // the groupings take.
    Set(t, fr - 1, 0, NameOf(k.rowgrouping.get()));
    if (k.subtotals)
        for (int32_t j = 0; j < c; ++j) Set(t, fr - 1, fc + cb * (j + 1) - 1, "Total");
    Set(t, fr - 1, cols - 1, "Total");
    // One line of the block columns: the subgroups' values, then the overall table's.
    auto fillrow = [&](int32_t row, auto value) {
        for (int32_t j = 0; j < c; ++j) {
            const int32_t block = fc + cb * j;
            for (int32_t s = 0; s < g1 * g2; ++s) Set(t, row, block + s, CountText(value(k.crosstables[s], j)));
            if (k.subtotals) Set(t, row, block + cb - 1, CountText(value(all, j)));
        }
    };
    for (int32_t i = 0; i < r; ++i) {
        Set(t, fr + i, 0, Title(*k.rowgrouping, i));
        fillrow(fr + i, [i](const tcross& x, int32_t j) { return O(x, i, j); });
        Set(t, fr + i, cols - 1, CountText(RowTotal(all, i)));
    }
    Set(t, rows - 1, 0, "Total");
    fillrow(rows - 1, [](const tcross& x, int32_t j) { return x[j].total; });
    Set(t, rows - 1, cols - 1, CountText(all.totalcolumn.total));
    for (int32_t j = 0; j < c; ++j) Merge(t, 1, fc + cb * j, fc + cb * (j + 1) - 1);
    // With a second grouping each first-grouping title spans its g2 columns; without one it has a
    // single column and needs no merge. The subtotal column stays outside these merges.
    if (second)
        for (int32_t j = 0; j < c; ++j)
            for (int32_t k1 = 0; k1 < g1; ++k1) Merge(t, 2, fc + cb * j + g2 * k1, fc + cb * j + g2 * (k1 + 1) - 1);
    Rule(t, fc, 1, cols - 2, 1, UnderRow, ThinSolid);
    if (k.subtotals)
        for (int32_t j = 0; j < c; ++j) Rule(t, fc + cb * (j + 1) - 1, 2, fc + cb * (j + 1) - 1, rows - 1, LeftEdge, ThinDotted);
}

}  // namespace

// A negative tablenumber asks for the whole divided table in one; 0 or higher picks one cross
// table. k.grid must already be measured for this data set, as the size and all line positions
// come from it.
ttabel vultabel(const tkruistabel& k, const tsetup& dataset, int32_t tablenumber)
{
    const tkruisgrid& g = k.grid;
    const int32_t rows = g.gridrows, cols = g.gridcols, fc = g.firstcol, fr = g.firstrow;
    ttabel t(uint32_t(rows), cols);
    t.headrows = fr;  // the column variable and its classes
    t.headcols = fc;  // the row variable's classes
    t.merges.reserve(size_t(g.mergecount));
    t.rules.reserve(size_t(g.rulecount));
    Merge(t, 0, fc, cols - 2);
    Rule(t, fc, 0, fc, rows - 1, LeftEdge, ThickSolid);
    Rule(t, 0, rows - 1, cols - 1, rows - 1, AboveRow, ThickSolid);
    Rule(t, cols - 1, 0, cols - 1, rows - 1, LeftEdge, ThickSolid);
    Rule(t, fc, fr, cols - 1, fr, AboveRow, ThickSolid);
    Rule(t, fc, 0, cols - 2, 0, UnderRow, ThinSolid);
    Rule(t, 0, fr, fc - 1, fr, AboveRow, ThinSolid);
    // Starts at row 1, since row 0 is one merged cell with the column variable's name. The outer
    // edges have their own thick lines, so j starts at 1.
    for (int32_t j = 1; j < k.ColumnClasses(); ++j) Rule(t, fc + g.colblock * j, 1, fc + g.colblock * j, rows - 1, LeftEdge, ThinSolid);
    // The range runs over the count columns, leaving out the row headings and the Total column at
    // the end.
    t.eqfirst = fc;
    t.eqlast = cols - 2;
    for (int32_t row = 0; row < rows; ++row) {
        t.cells[size_t(row)][0].align = 0;
        for (int32_t col = fc; col < cols; ++col) t.cells[size_t(row)][size_t(col)].align = 1;
    }
    Set(t, 0, fc, NameOf(k.colgrouping.get()));

    const int32_t layout = k.Layout(dataset);
    if (layout == tlRowsDivided && tablenumber < 0) {
        FillRowsDivided(t, k, dataset);
    } else if (layout == tlColumnsDivided && tablenumber < 0) {
        FillColumnsDivided(t, k, dataset);
    } else {
        // A negative number in the separate layout falls back to the first cross table.
        const int32_t number = std::max(tablenumber, 0);
        if (IsDivided(dataset)) {
            const int32_t g2 = dataset.secondclasscount;
            // Undoes the numbering a * g2 + b used by tabellenmaken: with g2 = 3, number 5 gives
            // first class 5 / 3 = 1 and second class 5 % 3 = 2. g2 must not be 0.
            t.title = "Contingency table for " + NameOf(dataset.firstgrouping.get()) + ":" +
                      Title(*dataset.firstgrouping, number / g2);
            if (dataset.secondgrouping)
                t.title += " and " + NameOf(dataset.secondgrouping.get()) + ":" + Title(*dataset.secondgrouping, number % g2);
        }
        FillSeparate(t, k, k.crosstables[number]);
    }
    return t;
}

void tabellenmaken(tkruistabel& k, const tsetup& dataset, bool chisquarewanted, std::vector<ttabel>& tables,
                   std::vector<std::string>& resultlines)
{
    tables.clear();
    resultlines.clear();
    // The fill functions index the cross tables with the data set's class counts, so counts made
    // under another division are refused. Both results were cleared before, so the caller then
    // gets them empty.
    if (!k.MatchesDivision(dataset)) return;
    k.bepaalafmetingengrid(dataset);
    if (IsDivided(dataset)) {
        if (k.Layout(dataset) != tlSeparately) {
            tables.push_back(vultabel(k, dataset, -1));
        } else {
            const int32_t g1 = dataset.firstclasscount, g2 = dataset.secondclasscount;
            // One table per combination, with the second grouping's classes running fastest, the
            // same order in which the cross tables are numbered.
            for (int32_t a = 0; a < g1; ++a)
                for (int32_t b = 0; b < g2; ++b) tables.push_back(vultabel(k, dataset, a * g2 + b));
        }
        // A divided data set leaves here, so its resultlines stay empty even when chi-square is
        // wanted.
        return;
    }
    tables.push_back(vultabel(k, dataset, 0));
    // Both the active profile and the caller must ask for the chi-square lines.
    if (ActiveProfile().selbol_sim_chikwadraat && chisquarewanted)
        resultlines = ChiSquareLines(k.chisquare, k.cramersv, k.RowClasses(), k.ColumnClasses());
}

}  // namespace stats
