// The openers of the three rank windows, as the data table's entries call them, and the output
// road they share.
#pragma once

#include <string>
#include <vector>

class QWidget;

namespace stats {

// The two-variable dialog in its paired-comparison mode, then the window, modally.
void OpenPairedComparison(QWidget* owner);
// The independent-samples window, which chooses its own variables.
void OpenIndependentSamples(QWidget* owner);
// The two-variable dialog in its rank-correlation mode, then the window, modally.
void OpenRankCorrelation(QWidget* owner);

// The shared output dialog: on OK its memo receives the lines (a line holding line breaks as
// several lines) and they go to the chosen target.
void SendRankOutput(const std::vector<std::string>& lines);

}  // namespace stats
