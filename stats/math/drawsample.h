// One simple random sample without replacement from the selected cases of a data set, drawn with
// the process-wide random generator (rtl::Random, seedable), and the sample made the current
// data set for as long as it is looked at.
#pragma once

#include <memory>
#include <vector>

#include "stats/data/currentdataset.h"
#include "stats/data/dataset.h"

namespace stats {

// The size the sample dialog proposes for m selected cases: m div 3 up to 100 cases, above that
// 10 times m / 100 rounded half to even (250 give 20, 350 give 40, 1000 give 100).
int ProposedSampleSize(int selected);

// A new data set with copies of the source's variables (each linked to its source) and full
// copies of n of its selected cases, all selected, the variable summaries out of date; n is kept
// to 0 .. the number of selected cases. Up to half of them the cases are drawn one by one and
// stand in drawing order; above that the cases left out are drawn and the sample keeps the
// data-set order. Either way every set of n selected cases is equally likely, excluded cases are
// never drawn, and the source's cases and their selection are not touched.
std::unique_ptr<tsetup> DrawSample(const tsetup& source, int n);
// The draw itself: the positions in the source of the cases DrawSample copies, in its order.
std::vector<int> DrawSampleIndices(const tsetup& source, int n);

// While it lives the sample is the current data set, with the data set before it as its
// predecessor; when it ends the sample is destroyed and the data set before it is current again.
class tcurrentsample {
public:
    explicit tcurrentsample(std::unique_ptr<tsetup> sample);
    ~tcurrentsample();
    tcurrentsample(const tcurrentsample&) = delete;
    tcurrentsample& operator=(const tcurrentsample&) = delete;

private:
    std::unique_ptr<tsetup> sample_;
    tcurrentdataset current_;  // after sample_: it gives the sample back before the sample goes
};

}  // namespace stats
