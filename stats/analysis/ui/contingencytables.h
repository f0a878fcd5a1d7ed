// The output tables of the contingency table (stats/analysis/contingency.h): one table per
// subgroup, or one table with the subgroups stacked inside the rows or the columns, with their
// cell texts, merged headings and rules; and the chi-square lines under an undivided table.
// Plain code over the counted cross tables; the window draws what it builds, and the bulk output
// sends it without a window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "stats/analysis/contingency.h"
#include "stats/output/tabel.h"

namespace stats {

// One table of grid.gridrows by grid.gridcols (call bepaalafmetingengrid first). The table
// number selects the cross table in layout 0 and is -1 in layouts 1 and 2, which read every
// subgroup table and the overall table.
ttabel vultabel(const tkruistabel& k, const tsetup& dataset, int32_t tablenumber);

// The tables in display order and the result lines: the chi-square lines only for an undivided
// data set with the profile's chi-square switch on and chisquarewanted (the box checked and
// shown). Nothing when there are no cross tables.
void tabellenmaken(tkruistabel& k, const tsetup& dataset, bool chisquarewanted, std::vector<ttabel>& tables,
                   std::vector<std::string>& resultlines);

}  // namespace stats
