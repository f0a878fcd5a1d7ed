#include "stats/modules/sampling/statisticcollection.h"

#include <algorithm>

#include "stats/app/settings.h"
#include "stats/math/sortedsummary.h"

namespace stats {

extended tstatisticcollection::Value(int index) const { return statistic_(int(order_.at(size_t(index)))); }

void tstatisticcollection::InsertSorted(int sample) {
    const extended v = statistic_(sample);
    auto at = std::lower_bound(order_.begin(), order_.end(), v,
                               [this](uint32_t s, extended value) { return statistic_(int(s)) < value; });
    order_.insert(at, uint32_t(sample));
}

void tstatisticcollection::Assign(std::vector<uint32_t> samples) {
    // Equal values cannot be told apart, so any correct sort gives the same list.
    std::vector<std::pair<extended, uint32_t>> keyed;
    keyed.reserve(samples.size());
    for (uint32_t s : samples) keyed.emplace_back(statistic_(int(s)), s);
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    order_.clear();
    for (const auto& k : keyed) order_.push_back(k.second);
}

void tstatisticcollection::ComputeStatistics() {
    SummariseSorted(current, Count(), [this](int i) { return statistic_(int(order_[size_t(i)])); },
                    ActiveProfile().selbol_kwartned);
}

void tstatisticcollection::ClearAll() {
    order_.clear();
    previous.hasprevious = 0;
}

}  // namespace stats
