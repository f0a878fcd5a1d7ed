/*
 * Simulates case numbers for a fixed table of counties and compares the counties with the lowest
 * and highest rates with those between. vul draws the cases and rates, after which bepaalmat has
 * to run to refresh the three groups. All sorting happens in the one table, so bepaalmat orders it
 * by rate for its own use and then calls Order to bring back the chosen column and direction.
 * CellText and SummaryText only read the results.
 */
#include "stats/modules/experiments/counties.h"

#include <algorithm>

#include "stats/app/numbertext.h"
#include "stats/formula/formulaeval.h"

namespace stats {

namespace {

// -1, 0, 1 as a is below, equal to or above b in the column.
int Compare(const tstaat& a, const tstaat& b, int column) {
    auto order = [](auto x, auto y) { return x < y ? -1 : y < x ? 1 : 0; };
    switch (column) {
        case ColState: return order(a.state, b.state);
        case ColCounty: return order(a.county, b.county);
        case ColPopulation: return order(a.population, b.population);
        case ColCases: return order(a.cases, b.cases);
        // Any column number outside the four above compares by rate.
        default: return order(a.rate, b.rate);
    }
}

}  // namespace

void sorteer(std::vector<tstaat>& table, int column, int first, int last) {
    // The smaller part is sorted by a call and the larger one by the loop, so the stack stays
    // shallow whatever the order; every part is partitioned as the recursive sort does it.
    while (first < last) {
        int i = first, j = last;
        // A copy, because the swaps below can move the record in the middle.
        const tstaat pivot = table[size_t((first + last) / 2)];
        while (i <= j) {
            while (Compare(table[size_t(i)], pivot, column) < 0) ++i;
            while (Compare(pivot, table[size_t(j)], column) < 0) --j;
            // Records equal to the pivot are swapped too, and both indices then move on, so the
            // loop ends even when all keys are equal. The sort is therefore not stable.
            if (i <= j) {
                std::swap(table[size_t(i)], table[size_t(j)]);
                ++i;
                --j;
            }
        }
        // Now j < i, and first .. j and i .. last remain to be sorted. The recursive call gets at
        // most half of the records, so 3143 counties need fewer than 12 nested calls.
        if (j - first < last - i) {
            if (first < j) sorteer(table, column, first, j);
            first = i;
        } else {
            if (i < last) sorteer(table, column, i, last);
            last = j;
        }
    }
}

tcounties::tcounties() {
    table.reserve(CountyCount);
    for (const tcountyrow& r : BuiltInCounties) table.push_back(tstaat{r.state, r.county, r.population, 0, 0});
}

void tcounties::vul() {
    const rtl::extended p = percentage / 100;
    for (tstaat& c : table) {
        c.cases = int32_t(formula::RandomBinomial(c.population, p));
        c.rate = rtl::extended(c.cases) / c.population;
    }
}

void tcounties::reverse() { std::reverse(table.begin(), table.end()); }

void tcounties::Order() {
    sorteer(table, sortcolumn, 0, LastCounty);
    if (descending) reverse();
}

void tcounties::bepaalmat() {
    // The clamped value is stored back, so the summary texts show the n that was used.
    n = std::clamp(n, 1, MaxCountyGroup);
    sorteer(table, ColRate, 0, LastCounty);
    // Both bounds are inclusive. For n = 100 the groups are 0 .. 99, 100 .. 3042 and 3043 .. 3142;
    // at the maximum of 1571 the middle group is the single index 1571.
    const int bounds[3][2] = {{0, n - 1}, {n, LastCounty - n}, {CountyCount - n, LastCounty}};
    for (size_t k = 0; k < 3; ++k) {
        tcountygroup& g = groups[k];
        g.lowest = table[size_t(bounds[k][0])].rate;
        g.highest = table[size_t(bounds[k][1])].rate;
        rtl::extended sum = 0;
        for (int i = bounds[k][0]; i <= bounds[k][1]; ++i) sum += table[size_t(i)].population;
        g.population = sum / (bounds[k][1] - bounds[k][0] + 1);
    }
    Order();
}

void tcounties::Click(int column) {
    if (column == sortcolumn) {
        descending = !descending;
        // Reversing is enough because the table is expected to be sorted by this column already.
        reverse();
        return;
    }
    sortcolumn = column;
    Order();
}

std::string tcounties::HeaderText(int col) {
    static const char* const Headers[5] = {"State", "County", "Population", "Kidney cancer", "Cancer perc"};
    return col >= 0 && col < 5 ? Headers[col] : "";
}

std::string tcounties::CellText(int col, int row) const {
    if (row == 0) return HeaderText(col);
    if (row < 1 || row > CountyCount) return {};
    const tstaat& c = table[size_t(row - 1)];
    switch (col) {
        case ColState: return c.state;
        case ColCounty: return c.county;
        case ColPopulation: return GroupThousandsSpaced(c.population);
        case ColCases: return std::to_string(c.cases);
        // Computed from the cases again and shown in percent: 3 cases among 12000 people give
        // 0.025.
        case ColRate: return rtl::Format("%.3f", {rtl::extended(c.cases) * 100 / c.population});
        default: return {};
    }
}

std::string tcounties::SummaryText(int col, int row) const {
    if (row == 0) return col == 1 ? "lowest-highest\rpercentage" : col == 2 ? "average population" : "";
    if (row < 1 || row > 3) return {};
    const tcountygroup& g = groups[size_t(row - 1)];
    switch (col) {
        case 0:
            if (row == 1) return rtl::Format("%d counties with lowest percentage", {int64_t(n)});
            // Matches the middle bounds in bepaalmat: n = 100 leaves 2943 counties.
            if (row == 2) return rtl::Format("middle %d", {int64_t(CountyCount - 2 * n)});
            return rtl::Format("%d counties with highest percentage", {int64_t(n)});
        case 1: return rtl::Format("%.4f -  %.4f", {g.lowest * 100, g.highest * 100});
        default: return rtl::Format("%.0f", {g.population});
    }
}

}  // namespace stats
