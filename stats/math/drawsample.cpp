#include "stats/math/drawsample.h"

#include <algorithm>
#include <vector>

#include "platform/rtl/rtl.h"

namespace stats {

int ProposedSampleSize(int selected) {
    if (selected <= 100) return selected / 3;
    return int(10 * rtl::Round(extended(selected) / 100));
}

std::vector<int> DrawSampleIndices(const tsetup& source, int n) {
    const tppnlist& cases = *source.cases;
    const int total = cases.Count();
    std::vector<int> selected;
    selected.reserve(size_t(total));
    for (int i = 0; i < total; ++i)
        if (cases[i].selected()) selected.push_back(i);
    const int m = int(selected.size());
    n = std::clamp(n, 0, m);

    // The indices of the drawn cases in the order they go into the sample.
    std::vector<int> drawn;
    drawn.reserve(size_t(n));
    if (n <= m / 2) {
        // Few cases: draw over all cases until an available one is hit. Availability is kept
        // here, so the source's own marks stay as they were.
        std::vector<char> available(size_t(total), 0);
        for (int i : selected) available[size_t(i)] = 1;
        for (int k = 0; k < n; ++k) {
            int i;
            do i = rtl::Random(total);
            while (!available[size_t(i)]);
            available[size_t(i)] = 0;
            drawn.push_back(i);
        }
    } else {
        // Many cases: draw the m - n left out. Each one is taken uniformly from those still in
        // (swapped to the end of the pool and dropped), and the rest is kept in data-set order
        // in one pass, so the step costs time in proportion to m, not m * (m - n).
        std::vector<int> pool = selected;
        std::vector<char> left(size_t(total), 0);
        for (int remaining = m; remaining > n; --remaining) {
            const int r = rtl::Random(remaining);
            left[size_t(pool[size_t(r)])] = 1;
            std::swap(pool[size_t(r)], pool[size_t(remaining - 1)]);
        }
        for (int i : selected)
            if (!left[size_t(i)]) drawn.push_back(i);
    }
    return drawn;
}

std::unique_ptr<tsetup> DrawSample(const tsetup& source, int n) {
    const std::vector<int> drawn = DrawSampleIndices(source, n);
    auto sample = NewDataSet();
    sample->variables = tvarlist::CreateCopy(*source.variables);
    LayoutCaseRecord(*sample->variables);
    ResetBlankCase(*sample);
    const tppnlist& cases = *source.cases;

    sample->cases->Reserve(int(drawn.size()));
    for (int i : drawn) {
        auto c = tpersoon::CreateFullCopy(cases[i]);
        c->setselected(true);
        sample->cases->Add(std::move(c));
    }
    sample->deselectedcount = 0;
    for (tvariabele& v : *sample->variables) v.summaryvalid = false;
    return sample;
}

tcurrentsample::tcurrentsample(std::unique_ptr<tsetup> sample) : sample_(std::move(sample)), current_(sample_) {}

tcurrentsample::~tcurrentsample() = default;

}  // namespace stats
