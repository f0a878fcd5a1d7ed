// The output tables of the stem-and-leaf plots (stats/analysis/stemleaf.h): one table per plot,
// or one per pair of plots side by side, with the stem column between thick rules. Plain code
// over the plots; the window draws what it builds.
#pragma once

#include <string>
#include <vector>

#include "stats/analysis/stemleaf.h"
#include "stats/output/tabel.h"

namespace stats {

// The table of one plot, or of a pair when second is given (first's lines already reversed).
// divided: the data set is divided, so the heading row carries the plots' captions.
ttabel vultabel(const tstemleaf& s, const tsteelblad& first, const tsteelblad* second, const std::string& variable,
                bool divided);

// Every table in order: one per plot, or one per pair when s.sidebyside.
std::vector<ttabel> StemLeafTables(const tstemleaf& s, const std::string& variable, bool divided);

}  // namespace stats
