/*
 * Simulates drops falling on a grid and keeps, per repetition, how many cells caught 0, 1, 2, ...
 * drops. Start sizes the buffers and sets L and C, so it must run before Repetition, which appends
 * one frequency row and adds the same counts to the totals. The text methods and BuildDataSet read
 * those rows through ColumnValue, so the table, its means and the data set lump the high counts in
 * the same way.
 */
#include "stats/modules/experiments/rain.h"

#include <algorithm>

#include "stats/data/grouping.h"
#include "stats/data/variable.h"

namespace stats {

int RainCell(rtl::extended coordinate, int count) {
    // count * x stays below count for x < 1 in extended precision; the clamp keeps a value at
    // the very edge inside all the same.
    const int cell = int(rtl::Trunc(count * coordinate));
    // The inner max keeps the upper bound from falling below the lower one when count is 0.
    return std::clamp(cell, 0, std::max(count - 1, 0));
}

void trainsimulation::Start(int tablecolumns) {
    rows = std::max(rows, 1);
    columns = std::max(columns, 1);
    drops = std::max(drops, 0);
    points.assign(size_t(drops), traindrop{});
    cells.assign(size_t(rows * columns), 0);
    repetitions.clear();
    C = tablecolumns - 1;
    // Rows hold more buckets than the table first shows, so it can be widened later without a new
    // run: 4 table columns give C = 3 and L = 10.
    L = std::max(tablecolumns + 2, 10);
    totals.assign(size_t(L + 5), 0);
}

void trainsimulation::Repetition() {
    // Sized again here because DiscardCells may have emptied it, and zeroed because the counts are
    // per repetition.
    cells.assign(size_t(rows * columns), 0);
    points.resize(size_t(drops));
    for (traindrop& d : points) {
        d.x = rtl::Random();
        d.y = rtl::Random();
        ++cells[size_t(RainCell(d.y, rows) * columns + RainCell(d.x, columns))];
    }
    train& r = repetitions.emplace_back(L + 2);
    for (int32_t c : cells) {
        // With L = 10, a cell with 13 drops is counted in entry 10. Every cell lands in exactly
        // one entry, so a row sums to rows * columns.
        const int k = c > L ? L : c;
        ++r.counts[size_t(k)];
        ++totals[size_t(k)];
    }
}

void trainsimulation::SetTableColumns(int tablecolumns) { C = std::min(tablecolumns - 1, L + 1); }

std::string trainsimulation::HeaderText(int col) const {
    if (col == 0) return "No.";
    // Column C starts at entry C - 1, so it holds the counts above C - 2: with C = 3 it reads ">1
    // pt." and sums the cells with 2 drops or more.
    if (col == C) return ">" + std::to_string(C - 2) + " pt.";
    return std::to_string(col - 1) + " pt.";
}

template <class T>
static int64_t SumFrom(const std::vector<T>& row, size_t first) {
    int64_t s = 0;
    for (size_t k = first; k < row.size(); ++k) s += row[k];
    return s;
}

int64_t trainsimulation::ColumnValue(const std::vector<int32_t>& row, int col) const {
    if (col == C) return SumFrom(row, size_t(C - 1));
    return size_t(col - 1) < row.size() ? row[size_t(col - 1)] : 0;
}

int64_t trainsimulation::ColumnValue(const std::vector<int64_t>& row, int col) const {
    if (col == C) return SumFrom(row, size_t(C - 1));
    return size_t(col - 1) < row.size() ? row[size_t(col - 1)] : 0;
}

std::string trainsimulation::CellText(int col, int row) const {
    if (row < 1 || row > Done()) return {};
    if (col == 0) return std::to_string(row);
    if (col > C) return {};
    return std::to_string(ColumnValue(repetitions[size_t(row - 1)].counts, col));
}

std::string trainsimulation::MeanText(int col) const {
    if (col == 0) return "Mean";
    // Also keeps the division below from a zero count.
    if (Done() == 0) return "..";
    if (col > C) return {};
    return rtl::Format("%.2f", {rtl::extended(ColumnValue(totals, col)) / Done()});
}

std::unique_ptr<tsetup> trainsimulation::BuildDataSet() const {
    auto ds = NewDataSet();
    for (int col = 1; col <= C; ++col) {
        auto v = tvariabele::Create();
        v->name = HeaderText(col);
        v->kind = KindInteger;
        v->grouping->fixed.count = 15;
        v->summaryvalid = false;
        ds->variables->Add(std::move(v));
    }
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    for (const train& r : repetitions) {
        tpersoon& c = AddCase(*ds);
        for (int col = 1; col <= C; ++col) {
            tgegrecord v;
            // The narrowing loses nothing: a column holds at most the number of cells in the grid.
            v.intvalue = int32_t(ColumnValue(r.counts, col));
            SetCaseValue(*ds, (*ds->variables)[col - 1], c, v);
        }
    }
    return ds;
}

}  // namespace stats
