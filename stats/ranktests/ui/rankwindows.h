// The openers of the three rank windows, as the data table's entries call them once the
// variables are chosen, and the output road the windows share.
#pragma once

#include <string>
#include <vector>

class QWidget;

namespace stats {

class tvariabele;

// The paired-comparison window of the two chosen variables, computed and shown modally.
void ShowPairedComparison(QWidget* owner, const tvariabele* first, const tvariabele* second);
// The independent-samples window, which chooses its own variables, shown modally.
void OpenIndependentSamples(QWidget* owner);
// The rank-correlation window of the two chosen variables, computed and shown modally.
void ShowRankCorrelation(QWidget* owner, const tvariabele* first, const tvariabele* second);

// The shared output dialog: on OK its memo receives the lines (a line holding line breaks as
// several lines) and they go to the chosen target.
void SendRankOutput(const std::vector<std::string>& lines);

}  // namespace stats
