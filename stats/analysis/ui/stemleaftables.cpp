/*
 * Turns finished plots into tables: StemLeafTables picks one plot or a pair for each table, and
 * vultabel fills the cells and adds the rules. Every table has a heading row and one row per stem,
 * and all share the stems of the same tstemleaf.
 */
#include "stats/analysis/ui/stemleaftables.h"

namespace stats {

namespace {

enum : uint8_t { RightEdge = 0, LeftEdge = 1, AboveRow = 3 };
enum : uint8_t { ThickSolid = 0 };

void Rule(ttabel& t, int32_t col1, int32_t row1, int32_t col2, int32_t row2, uint8_t side)
{
    tlijn l;
    l.col1 = col1;
    l.row1 = row1;
    l.col2 = col2;
    l.row2 = row2;
    l.side = side;
    l.style = ThickSolid;
    t.rules.push_back(l);
}

}  // namespace

ttabel vultabel(const tstemleaf& s, const tsteelblad& first, const tsteelblad* second, const std::string& variable,
                bool divided)
{
    // Six stems give seven rows, the first being the heading. In a pair the stems move from column
    // 0 to column 1, between the two plots' leaves.
    const int32_t rows = int32_t(s.stems.size()) + 1;
    const int32_t cols = second ? 3 : 2;
    const int32_t stemcol = second ? 1 : 0;
    ttabel t(uint32_t(rows), cols);
    t.wordframe = false;
    for (auto& row : t.cells) {
        if (second) {
            row[0].align = 1;
            row[1].align = 2;
            row[2].align = 0;
        } else {
            row[0].align = 1;
            row[1].align = 0;
        }
    }
    if (second) {
        t.cells[0][0].text = first.caption;
        t.cells[0][1].text = variable;
        t.cells[0][2].text = second->caption;
    } else {
        t.cells[0][0].text = variable;
        if (divided) t.cells[0][1].text = first.caption;
    }
    for (size_t i = 0; i < s.stems.size(); ++i) {
        auto& row = t.cells[i + 1];
        row[size_t(stemcol)].text = s.stems[i];
        if (second) {
            // at() throws when a plot has fewer leaf lines than there are stems, so a stem without
            // leaves still needs its own, empty entry.
            row[0].text = first.leaves.at(i);
            row[2].text = second->leaves.at(i);
        } else {
            row[1].text = first.leaves.at(i);
        }
    }
    Rule(t, 0, 1, cols - 1, 1, AboveRow);
    // In a pair this rule and the next enclose column 1, the stems; with a single plot both fall
    // on the border between columns 0 and 1.
    Rule(t, 1, 0, 1, rows - 1, LeftEdge);
    Rule(t, stemcol, 0, stemcol, rows - 1, RightEdge);
    return t;
}

std::vector<ttabel> StemLeafTables(const tstemleaf& s, const std::string& variable, bool divided)
{
    std::vector<ttabel> tables;
    if (s.sidebyside) {
        // Counts on an even number of plots: four give the pairs (0, 1) and (2, 3). Testing i + 1
        // keeps an empty list from wrapping below zero.
        for (size_t i = 0; i + 1 < s.plots.size(); i += 2)
            tables.push_back(vultabel(s, s.plots[i], &s.plots[i + 1], variable, divided));
    } else {
        for (const tsteelblad& p : s.plots) tables.push_back(vultabel(s, p, nullptr, variable, divided));
    }
    return tables;
}

}  // namespace stats
