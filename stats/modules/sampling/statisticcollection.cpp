#include "stats/modules/sampling/statisticcollection.h"

#include <algorithm>
#include <stdexcept>

#include "stats/app/settings.h"
#include "stats/math/sortedsummary.h"

namespace stats {

uint32_t tplacelist::at(size_t i) const {
    if (i >= size()) throw std::out_of_range("tplacelist::at");
    return (*this)[i];
}

void tplacelist::insert(size_t i, uint32_t place) {
    if (!wide_ && place >= NarrowLimit) {
        for (size_t k = 0; k < places_.size(); ++k) wideplaces_.push_back((*this)[k]);
        places_ = std::deque<tnarrow>();
        wide_ = true;
    }
    if (wide_) {
        wideplaces_.insert(wideplaces_.begin() + ptrdiff_t(i), place);
        return;
    }
    places_.insert(places_.begin() + ptrdiff_t(i), tnarrow{uint8_t(place), uint8_t(place >> 8), uint8_t(place >> 16)});
}

void tplacelist::clear() {
    places_.clear();
    wideplaces_ = std::deque<uint32_t>();
    wide_ = false;
}

extended tstatisticcollection::Value(int index) const { return statistic_(int(order_.at(size_t(index)))); }

void tstatisticcollection::InsertSorted(int sample) {
    const extended v = statistic_(sample);
    // Before the first place whose statistic is not below v.
    size_t lo = 0, hi = order_.size();
    while (lo < hi) {
        const size_t mid = lo + (hi - lo) / 2;
        if (statistic_(int(order_[mid])) < v) lo = mid + 1;
        else hi = mid;
    }
    order_.insert(lo, uint32_t(sample));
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
