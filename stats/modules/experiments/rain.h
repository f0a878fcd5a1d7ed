// Random rain (module 5017): a field of rows x columns cells receives drops at uniformly random
// places; every repetition counts the cells by the drops they caught (0, 1, 2, ..., the bucket
// limit L and more in one bucket). The table shows a row per repetition, the means row the
// averages; the last table column C sums every bucket from C - 1 on.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/rtl.h"
#include "stats/data/dataset.h"

namespace stats {

// One repetition's frequency row: entry k (k < L) the cells with exactly k drops, entry L the
// cells with L or more; entry L + 1 stays 0.
struct train {
    explicit train(int n) : counts(size_t(n), 0) {}
    std::vector<int32_t> counts;
};

struct traindrop {
    rtl::extended x = 0, y = 0;  // in [0, 1)
};

// The cell a coordinate in [0, 1) falls in, for `count` cells along it: never outside the grid.
int RainCell(rtl::extended coordinate, int count);

class trainsimulation {
public:
    int rows = 12, columns = 10, drops = 100;
    int target = 1000;  // repetitions; lowering it below those done stops after the next one
    int L = 10;         // the bucket limit
    int C = 3;          // the last table column, the one that sums all higher counts
    std::vector<train> repetitions;
    std::vector<int64_t> totals;  // L + 5 entries, entry k summing entry k of every repetition
    std::vector<traindrop> points;
    std::vector<int32_t> cells;   // by row and column; empty when no repetition is on show

    int Done() const { return int(repetitions.size()); }
    bool TargetReached() const { return Done() >= target; }
    int Cells() const { return rows * columns; }
    int Cell(int row, int column) const { return cells[size_t(row * columns + column)]; }

    // A new run for a table of `tablecolumns` columns ("No." and the data columns).
    void Start(int tablecolumns);
    // One repetition: the drops, the cell counts and the new frequency row.
    void Repetition();
    // The table was widened or narrowed to `tablecolumns`: its last column follows, up to the
    // column of the lumped bucket (L + 1), so that every column shows a bucket the rows hold.
    void SetTableColumns(int tablecolumns);
    // The settings changed: the repetition on show goes, the field shows empty.
    void DiscardCells() { cells.clear(); }

    // The table's texts: the header of column col, the cell of repetition row (1-based; empty
    // beyond those done and beyond C) and the means row (".." until the first repetition).
    std::string HeaderText(int col) const;
    std::string CellText(int col, int row) const;
    std::string MeanText(int col) const;
    // Column col (1 .. C) of a frequency row: its entry col - 1, the last column the sum from C - 1 on.
    int64_t ColumnValue(const std::vector<int32_t>& row, int col) const;
    int64_t ColumnValue(const std::vector<int64_t>& row, int col) const;

    // The data set of the analyses: an integer variable per table column 1 .. C named as its
    // header, 15 fixed classes each, and a case per repetition holding what the table shows.
    std::unique_ptr<tsetup> BuildDataSet() const;
};

}  // namespace stats
