// The counting core of the contingency table: a row variable against a column variable of the
// data set, each over the classes of its own grouping, counted into one cross table per subgroup
// of a divided data set and an overall table; the chi-square test of independence with Cramér's V
// on an undivided table; the size of the output grid in each of the three layouts; and the texts
// of its cells. The output tables themselves are built by the window's folder
// (stats/analysis/ui/contingencytables.h), which draws, prints and exports them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "stats/data/dataset.h"
#include "stats/data/grouping.h"
#include "stats/math/freqtables.h"

namespace stats {

// What a data cell shows.
inline constexpr int32_t ccCounts = 0;
inline constexpr int32_t ccRowPercentages = 1;
inline constexpr int32_t ccColumnPercentages = 2;
inline constexpr int32_t ccTotalPercentages = 3;

// How the tables of a divided data set are laid out.
inline constexpr int32_t tlSeparately = 0;
inline constexpr int32_t tlRowsDivided = 1;
inline constexpr int32_t tlColumnsDivided = 2;

// An expected count below this fails the test; the refusal line names the same number.
inline constexpr int MinimumExpectedCount = 5;
// A frequency column counts at most MaxFrequencyClasses classes, so a row grouping holds one
// fewer (the spare class of every column).
inline constexpr int MaxContingencyRows = MaxFrequencyClasses - 1;

inline constexpr const char* ChiSquareRefusedText =
    "No chi-square. There are cells with too small expectation (<5)";
inline constexpr const char* TooManyClassesText =
    "Too many classes: a contingency table takes at most 1000 classes of a variable.";
// Every cell becomes a text of the window's grid and is drawn again at each repaint: two id
// columns of 1000 classes (a million cells) took minutes and gigabytes to show. The cells of all
// tables of a divided data set count together.
inline constexpr int64_t MaxContingencyCells = 10000;
inline constexpr const char* TooManyCellsText = "Too many cells: a contingency table takes at most 10000 cells.";

// The grid of one output table: first data column and row, grid columns per column class and
// rows per row class, its size, and how many rules and merged ranges it gets.
struct tkruisgrid {
    int32_t firstcol = 0, firstrow = 0;
    int32_t colblock = 1, rowblock = 1;
    int32_t gridrows = 0, gridcols = 0;
    int32_t rulecount = 0, mergecount = 0;
};

// The grid for r row classes and c column classes; g1, g2 the class counts of the data set's
// subgroup groupings (1 where there is none), second whether it has a second one.
tkruisgrid KruisGrid(int32_t layout, int32_t r, int32_t c, int32_t g1, int32_t g2, bool second, bool subtotals);

// The chi-square statistic of the r by c classes of the table, with Cramér's V; chisquare is
// negative when the test is refused (an empty row or column class, or an expected count below
// MinimumExpectedCount), and V is then 0.
void ChiSquareTest(const tcross& table, int32_t r, int32_t c, extended& chisquare, extended& cramersv);

// The lines under an undivided table: an empty line, then the statistic, its degrees of freedom
// (r - 1)(c - 1), the p-value and Cramér's V; or the refusal line.
std::vector<std::string> ChiSquareLines(extended chisquare, extended cramersv, int32_t r, int32_t c);

// "12.50 %".
std::string PercentText(extended value);
// The texts of one table's cells for the content: a data cell of count o in row class total
// rowtotal and column total coltotal of n; a row total; a column total; the grand total.
std::string DataCellText(int32_t content, int32_t o, int32_t rowtotal, int32_t coltotal, int32_t n);
std::string RowTotalText(int32_t content, int32_t rowtotal, int32_t n);
std::string ColumnTotalText(int32_t content, int32_t coltotal, int32_t n);
std::string GrandTotalText(int32_t content, int32_t n);

// The state of one contingency table that the window and the bulk output share.
class tkruistabel {
public:
    // Prepares both groupings, recounts the cross tables over the data set and, when it is not
    // divided, the chi-square test. A grouping of more than MaxContingencyRows classes is refused
    // with a warning and leaves no tables (false); so does a grouping without variable.
    // A grouping without classes counts nothing and leaves no tables either.
    bool Count(tsetup& dataset);
    // Empties the cross tables.
    void Clear();
    bool HasTables() const { return !crosstables.Empty(); }

    // The layout in force: an undivided data set has separate tables only.
    int32_t Layout(const tsetup& dataset) const;
    // The grid of the layout in force over the data set's division.
    void bepaalafmetingengrid(const tsetup& dataset);
    // Whether the cross tables were counted for the data set's present division.
    bool MatchesDivision(const tsetup& dataset) const;

    int32_t RowClasses() const { return rowgrouping ? int32_t(rowgrouping->titles.size()) : 0; }
    int32_t ColumnClasses() const { return colgrouping ? int32_t(colgrouping->titles.size()) : 0; }

    std::unique_ptr<tindeling> rowgrouping;
    std::unique_ptr<tindeling> colgrouping;
    tcrosslist crosstables;
    int32_t cellcontent = ccCounts;
    int32_t tablelayout = tlSeparately;
    bool subtotals = false;
    extended chisquare = 0;
    extended cramersv = 0;
    tkruisgrid grid;
};

// Whether the data set is divided into subgroups (with a first subgroup grouping).
bool IsDivided(const tsetup& dataset);

}  // namespace stats
