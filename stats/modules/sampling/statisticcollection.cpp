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
    AddToSums(lo, v);
}

void tstatisticcollection::ClearSums() {
    sum_ = mean_ = m2_ = m3_ = m4_ = belowsum_ = 0;
    below_ = 0;
}

// The central sums of the values and the new one updated at once (as a one-pass variance is,
// carried to the fourth power), so that they keep their precision however long the run.
void tstatisticcollection::AddToSums(size_t place, extended v) {
    const extended n = Count();
    const extended delta = v - mean_, dn = delta / n, dn2 = dn * dn, term = delta * dn * (n - 1);
    mean_ += dn;
    m4_ += term * dn2 * (n * n - 3 * n + 3) + 6 * dn2 * m2_ - 4 * dn * m3_;
    m3_ += term * dn * (n - 2) - 3 * dn * m2_;
    m2_ += term;
    sum_ += v;
    // A value placed among those under the old mean is under it too.
    if (place < size_t(below_)) {
        ++below_;
        belowsum_ += v;
    }
    MoveSplit();
}

void tstatisticcollection::MoveSplit() {
    const int n = Count();
    if (n == 0) return;
    const extended mean = sum_ / n;
    while (below_ < n && Value(below_) < mean) belowsum_ += Value(below_++);
    while (below_ > 0 && Value(below_ - 1) >= mean) belowsum_ -= Value(--below_);
}

void tstatisticcollection::SummariseRunning() {
    const int n = Count();
    tdeviationsums sums;
    sums.d2 = m2_;
    sums.d3 = m3_;
    sums.d4 = m4_;
    if (n >= 1) {
        // Those above the mean lie above it by their sum less theirs of the mean, those below under it.
        const extended mean = sum_ / n;
        sums.dabs = std::max<extended>(0, sum_ - 2 * belowsum_ + mean * (2 * below_ - n));
    }
    SummaryFromSums(current, n, sum_, sums, [this](int i) { return statistic_(int(order_[size_t(i)])); },
                    ActiveProfile().selbol_kwartned);
}

void tstatisticcollection::Assign(std::vector<uint32_t> samples) {
    // Equal values cannot be told apart, so any correct sort gives the same list.
    std::vector<std::pair<extended, uint32_t>> keyed;
    keyed.reserve(samples.size());
    for (uint32_t s : samples) keyed.emplace_back(statistic_(int(s)), s);
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    order_.clear();
    ClearSums();
    for (const auto& k : keyed) {
        order_.push_back(k.second);
        AddToSums(order_.size() - 1, k.first);
    }
}

void tstatisticcollection::ComputeStatistics() {
    SummariseSorted(current, Count(), [this](int i) { return statistic_(int(order_[size_t(i)])); },
                    ActiveProfile().selbol_kwartned);
}

void tstatisticcollection::ClearAll() {
    order_.clear();
    ClearSums();
    previous.hasprevious = 0;
}

}  // namespace stats
