// The table of the descriptive-statistics window as plain data: which rows it shows, and the
// text of every cell, from the descriptions that CollectStatistics made (stats/math). The window
// draws the cells and exports them; both ask the same tdesctable, so the grid and every output
// show the same texts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "stats/math/descriptives.h"

namespace stats {

// The kinds of rows, in the order the table shows them.
enum class tdescrow : uint8_t {
    Header,
    SecondHeader,  // with two groupings only, directly under the header
    Count,
    Mean,
    Median,
    Mode,
    Minimum,
    Maximum,
    SampleSD,
    PopulationSD,
    SampleVariance,
    PopulationVariance,
    LowerQuartile,
    UpperQuartile,
    QuartileDistance,
    Skewness,
    Kurtosis,
};

// The label of a statistic row in column 0 ("Number", "Mean", ...); the two header rows have
// labels that depend on the division (tdesctable::Cell).
const char* DescriptiveRowLabel(tdescrow row);

// Which statistic rows are asked for: the window's check boxes, and whether the population rows
// may appear at all (module windows leave them out).
struct tdescchoice {
    bool median = true;
    bool mode = true;
    bool sd = true;
    bool variance = true;
    bool quartiles = false;
    bool skewness = false;
    bool kurtosis = false;
    bool populationrows = true;
};

// The rows: the header, the second header with two groupings, then count, mean, minimum and
// maximum always and the others as chosen, in table order.
std::vector<tdescrow> DescriptiveRows(const tdescchoice& choice, bool secondheader);

// The text of a statistic row for one description: fixed-point numbers ("%1.*f"), "-" for a
// missing value. decimals is the variable's (0 for integer and labels variables), extra the
// window's extra decimals (3 with "selbol_veeldecimalen", else 0). The header rows give "".
std::string DescriptiveValueText(tdescrow row, const tbesstat& description, int decimals, int extra);

// The grid of one showing: rows, columns and cell texts for the descriptions of a data set as it
// is divided now. It copies the titles and names it shows, so it stays valid while the data set
// changes; Bind again after every recount.
class tdesctable {
public:
    // order: 0 runs through the second grouping inside blocks of the first, 1 the other way
    // round (only with two groupings).
    void Bind(const tsetup& dataset, const tstatisticslist& descriptions, std::vector<tdescrow> rows, int order,
              int extradecimals);

    int RowCount() const { return int(rows_.size()); }
    int ColCount() const { return int(items_.size()) + 1; }
    int FixedRows() const { return groupings_ == 2 ? 2 : 1; }
    int Groupings() const { return groupings_; }
    const std::vector<tdescrow>& Rows() const { return rows_; }
    // The description shown in data column col (1-based), or -1 outside.
    int ItemOfColumn(int col) const;
    // haalwaarde: the text of the cell and whether it is a label (column 0) or a value.
    void Cell(int col, int row, std::string& text, bool& label) const;
    // With two groupings the header cell of a data column stands over the block of columns that
    // share its outer class: the block's first column and its width in columns. Otherwise the
    // cell itself (first = col, span = 1).
    void HeaderBlock(int col, int& first, int& span) const;

private:
    const tbesstat* Item(int col) const;

    std::vector<tdescrow> rows_;
    std::vector<const tbesstat*> items_;  // not owned: the descriptions of the last Bind
    std::vector<std::string> itemtexts_;
    int groupings_ = 0;
    int order_ = 0;
    int g1_ = 1, g2_ = 1;
    std::vector<std::string> titles1_, titles2_;
    std::string name1_, name2_;
    int extra_ = 0;
};

}  // namespace stats
