// The output tables of the descriptive-statistics and frequency-table windows: the same cells
// the windows show, as a ttabel for the printer, the text targets and the word processor.
#pragma once

#include "stats/output/tabel.h"

namespace stats {

class tdesctable;
class tfrequencytable;
class tsetup;

// The grid as shown with at most 9 columns, transposed (one row per column) with 10 or more.
// Labels left-aligned, values right-aligned; with two groupings (not transposed) the outer class
// titles merged and centred over their blocks.
ttabel MakeDescriptiveTable(const tdesctable& grid);

// The frequency table: a header row per grouping, the sub-header row, a row per class and the
// total row; the label column, the sub-columns of every group and, when divided, "Total"; with
// its merges and rules.
ttabel MakeFrequencyOutputTable(const tfrequencytable& table, const tsetup& dataset);

}  // namespace stats
