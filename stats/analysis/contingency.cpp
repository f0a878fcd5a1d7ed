/*
 * Counts two grouped variables into cross tables, tests them for independence and works out the
 * shape and texts of the grid that shows them. Count does the main work: it rebuilds both
 * groupings, checks the size limits, fills one table per class of the data set's division plus a
 * total table, and runs the chi-square test when there is no division. The grid dimensions follow
 * from the same class counts and have to be computed again when those, the layout or the subtotals
 * change. The text functions are independent of this state and turn counts into cell texts for the
 * chosen content.
 */
#include "stats/analysis/contingency.h"

#include <algorithm>
#include <cmath>

#include "common/messages/messages.h"
#include "platform/rtl/rtl.h"
#include "stats/app/numbertext.h"
#include "stats/numerics/gammanormal.h"

namespace stats {

// The flag alone is not enough: callers multiply by the class counts of the division, so a first
// grouping must exist. A second one is optional.
bool IsDivided(const tsetup& dataset) { return dataset.grouped && dataset.firstgrouping != nullptr; }

// Pure arithmetic on r row classes, c column classes and g1 * g2 groups; an undivided table passes
// 1 for both group counts. For r = 3, c = 2, g1 = 2, g2 = 1 with subtotals, dividing the rows
// gives blocks of 3 rows and a grid of 12 by 5, and dividing the columns gives blocks of 3 columns
// and a grid of 7 by 8.
tkruisgrid KruisGrid(int32_t layout, int32_t r, int32_t c, int32_t g1, int32_t g2, bool second, bool subtotals)
{
    const int32_t s = subtotals ? 1 : 0;
    const int32_t t = second ? 1 : 0;
    const int32_t groups = g1 * g2;
    tkruisgrid g;
    switch (layout) {
        case tlRowsDivided:
            // A second grouping takes one more label column here, which shifts the first data
            // column; with divided columns it takes one more heading row instead.
            g.firstcol = 2 + t;
            g.firstrow = 2;
            g.colblock = 1;
            g.rowblock = groups + s;
            g.gridrows = r * (groups + s) + 3;
            g.gridcols = c + 3 + t;
            g.mergecount = 1;
            g.rulecount = c + r + 4 + s * r;
            break;
        case tlColumnsDivided:
            g.firstcol = 1;
            g.firstrow = 3 + t;
            g.colblock = groups + s;
            g.rowblock = 1;
            g.gridrows = r + 4 + t;
            g.gridcols = c * (groups + s) + 2;
            // With a second grouping, each of the c column classes adds g1 further merges: c = 2
            // and g1 = 2 give 2 + 1 + 4 = 7.
            g.mergecount = c + 1 + t * c * g1;
            g.rulecount = c + 6 + s * c;
            break;
        // Any other layout is sized as one plain table, so the group counts and subtotals have no
        // influence.
        default:
            g.firstcol = 1;
            g.firstrow = 2;
            g.colblock = 1;
            g.rowblock = 1;
            g.gridrows = r + 3;
            g.gridcols = c + 2;
            g.mergecount = 1;
            g.rulecount = c + 5;
            break;
    }
    return g;
}

// Works in two passes. The first subtracts 1 for every obstacle, so a negative chisquare means the
// test was refused, and ChiSquareLines depends on that sign. The second runs only when nothing was
// subtracted. Tables are indexed by column first, then by row within counts.
void ChiSquareTest(const tcross& table, int32_t r, int32_t c, extended& chisquare, extended& cramersv)
{
    const tfrekcolumn& totals = table.totalcolumn;
    const extended n = totals.total;
    chisquare = 0;
    cramersv = 0;
    for (int32_t i = 0; i < r; ++i) {
        const int32_t rowtotal = totals.counts[size_t(i)];
        if (rowtotal < 1) {
            chisquare -= 1;
            // An empty row counts once and its cells are skipped. In an empty table this happens
            // for every row, so the division by n is not reached.
            continue;
        }
        for (int32_t j = 0; j < c; ++j) {
            const int32_t coltotal = table[j].total;
            if (coltotal < 1) chisquare -= 1;
            else if (extended(rowtotal) * extended(coltotal) / n < MinimumExpectedCount) chisquare -= 1;
        }
    }
    if (chisquare != 0) return;
    for (int32_t i = 0; i < r; ++i)
        for (int32_t j = 0; j < c; ++j) {
            // Row total 20 and column total 30 out of 60 give an expected count of 10; an observed
            // 14 then adds 16 / 10 = 1.6.
            const extended e = extended(totals.counts[size_t(i)]) * extended(table[j].total) / n;
            const extended d = e - extended(table[j].counts[size_t(i)]);
            chisquare += d * d / e;
        }
    const int32_t m = std::min(r, c);
    // With a single row or column the divisor would be 0, so V stays 0. For a 2 by 3 table with
    // chi-square 8 and n = 50, V = sqrt(8 / 50) = 0.4.
    if (m > 1) cramersv = std::sqrt(chisquare / (extended(m - 1) * n));
}

std::vector<std::string> ChiSquareLines(extended chisquare, extended cramersv, int32_t r, int32_t c)
{
    if (chisquare < 0) return {"", ChiSquareRefusedText};
    const int32_t df = (r - 1) * (c - 1);
    // \xE9 is a single byte rather than a UTF-8 sequence. The escape ends there because the r that
    // follows is not a hexadecimal digit.
    return {"",
            rtl::Format("Chi-square = %6.4f", {chisquare}),
            rtl::Format("Degrees of freedom = %d", {df}),
            rtl::Format("The p-value is  %6.4f ", {ChiSquareUpperTail(df, chisquare)}),
            rtl::Format("Cram\xE9r's V = %.4f", {cramersv})};
}

std::string PercentText(extended value) { return rtl::Format("%4.2f", {value}) + " %"; }

namespace {

std::string Number(int32_t v) { return rtl::IntToStr(v); }

// A share of a total: "-" for an empty total, "." for an empty part.
std::string ShareText(int32_t part, int32_t total)
{
    // The total is tested first: an empty total has empty parts as well and must show "-", not
    // ".".
    if (total == 0) return "-";
    if (part == 0) return ".";
    return PercentText(100 * extended(part) / extended(total));
}

}  // namespace

// The content decides the denominator: 5 cases with row total 20, column total 10 and n = 50 show
// as 25, 50 or 10 percent.
std::string DataCellText(int32_t content, int32_t o, int32_t rowtotal, int32_t coltotal, int32_t n)
{
    switch (content) {
        case ccRowPercentages: return ShareText(o, rowtotal);
        case ccColumnPercentages: return ShareText(o, coltotal);
        case ccTotalPercentages: return ShareText(o, n);
        default: return CountText(o);
    }
}

// Row percentages add up to 100 along the row, so the total is fixed unless the row is empty.
// Column percentages have no meaningful sum across a row, so the cell stays blank.
std::string RowTotalText(int32_t content, int32_t rowtotal, int32_t n)
{
    switch (content) {
        case ccRowPercentages: return rowtotal == 0 ? "-" : "100 %";
        case ccColumnPercentages: return "";
        case ccTotalPercentages: return n == 0 ? "-" : PercentText(100 * extended(rowtotal) / extended(n));
        default: return Number(rowtotal);
    }
}

std::string ColumnTotalText(int32_t content, int32_t coltotal, int32_t n)
{
    switch (content) {
        case ccRowPercentages: return "";
        case ccColumnPercentages: return coltotal == 0 ? "-" : "100 %";
        case ccTotalPercentages: return n == 0 ? "-" : PercentText(100 * extended(coltotal) / extended(n));
        default: return Number(coltotal);
    }
}

std::string GrandTotalText(int32_t content, int32_t n)
{
    switch (content) {
        case ccRowPercentages:
        case ccColumnPercentages: return "";
        case ccTotalPercentages: return n == 0 ? "-" : "100 %";
        default: return Number(n);
    }
}

void tkruistabel::Clear()
{
    crosstables.Clear();
    crosstables.totaltable.reset();
}

// Old tables and test results are dropped first, so a refused count leaves nothing outdated
// behind. False means a missing grouping or a limit exceeded; true can still mean that no tables
// were made.
bool tkruistabel::Count(tsetup& dataset)
{
    Clear();
    chisquare = 0;
    cramersv = 0;
    if (!rowgrouping || !colgrouping || !rowgrouping->variable || !colgrouping->variable) return false;
    bool fits = true;
    try {
        PrepareGrouping(*rowgrouping);
        PrepareGrouping(*colgrouping);
        RebuildGrouping(*rowgrouping);
        RebuildGrouping(*colgrouping);
    } catch (const range_error&) {
        // A grouping's bounds hold as many classes as a frequency column does.
        fits = false;
    }
    // Read after the rebuild, so that the limits are checked against the current classes.
    const int32_t r = RowClasses();
    const int32_t c = ColumnClasses();
    if (!fits || r > MaxContingencyRows) {
        common::ShowMessageBox(TooManyClassesText, "", common::mtWarning, common::mbOKOnly);
        return false;
    }
    // No classes on one side is not an error: there is nothing to count, and no message appears.
    if (r < 1 || c < 1) return true;
    const int32_t tables = IsDivided(dataset) ? dataset.firstclasscount * dataset.secondclasscount : 1;
    // Widening the first factor makes the whole product 64-bit, so a huge r * c cannot wrap around
    // and slip under the limit.
    if (int64_t(tables) * r * c > MaxContingencyCells) {
        common::ShowMessageBox(TooManyCellsText, "", common::mtWarning, common::mbOKOnly);
        return false;
    }
    for (int32_t t = 0; t < tables; ++t) crosstables.AddTable(r + 1, c + 1);
    crosstables.totaltable = tcross::Create(r + 1, c + 1);
    BuildCrossTables(dataset, crosstables, *rowgrouping, *colgrouping);
    // For a divided data set both statistics keep the 0 set at the start.
    if (!IsDivided(dataset)) ChiSquareTest(crosstables[0], r, c, chisquare, cramersv);
    return true;
}

// tablelayout keeps the user's choice while the data set is undivided, and it takes effect again
// once there is a division.
int32_t tkruistabel::Layout(const tsetup& dataset) const { return IsDivided(dataset) ? tablelayout : tlSeparately; }

// Detects that the division has changed since the last count: 2 by 3 classes require exactly 6
// tables.
bool tkruistabel::MatchesDivision(const tsetup& dataset) const
{
    const int32_t tables = IsDivided(dataset) ? dataset.firstclasscount * dataset.secondclasscount : 1;
    return HasTables() && crosstables.Count() == tables && crosstables.totaltable != nullptr;
}

void tkruistabel::bepaalafmetingengrid(const tsetup& dataset)
{
    const bool divided = IsDivided(dataset);
    // Class counts of a division that is switched off may still be present in the data set, so 1
    // is passed in their place.
    grid = KruisGrid(Layout(dataset), RowClasses(), ColumnClasses(), divided ? dataset.firstclasscount : 1,
                     divided ? dataset.secondclasscount : 1, divided && dataset.secondgrouping != nullptr, subtotals);
}

}  // namespace stats
