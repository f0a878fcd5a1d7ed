// The data set of the data-plot mode. It stays in its slot while the data table runs; the data
// plot, the data table's aggregation and the frequency table's export replace it.
#pragma once

#include <memory>

namespace stats {

class tsetup;

extern std::unique_ptr<tsetup> PlotDataSet;

}  // namespace stats
