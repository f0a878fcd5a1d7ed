// The statistics of the samples (or pairs of samples) a sampling window has taken, in ascending
// order, kept as the samples' places in the window's stock (3 bytes a sample while every place is
// below 2^24: a value is read from its sample's stored figures when needed, by `statistic`), with
// the summary of the values as a sorted list of them gives it (current) and the one kept before.
// The count, sum and deviation sums are kept up to date as values come in, so that a window that
// takes a sample at a time can have the summary without going over all the values again.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "stats/math/samplestats.h"

namespace stats {

// The places of samples in the stock, in a list's order: 3 bytes a place while every place is
// below 2^24 (a run of some 16 million samples), 4 bytes from the first place beyond.
class tplacelist {
public:
    size_t size() const { return wide_ ? wideplaces_.size() : places_.size(); }
    bool empty() const { return size() == 0; }
    uint32_t operator[](size_t i) const {
        if (wide_) return wideplaces_[i];
        const tnarrow& p = places_[i];
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16;
    }
    // As [], out of range thrown as std::out_of_range.
    uint32_t at(size_t i) const;
    void insert(size_t i, uint32_t place);
    void push_back(uint32_t place) { insert(size(), place); }
    void clear();

private:
    using tnarrow = std::array<uint8_t, 3>;
    static constexpr uint32_t NarrowLimit = uint32_t(1) << 24;
    std::deque<tnarrow> places_;
    std::deque<uint32_t> wideplaces_;
    bool wide_ = false;
};

class tstatisticcollection {
public:
    explicit tstatisticcollection(std::function<extended(int)> statistic) : statistic_(std::move(statistic)) {}
    tstatisticcollection(const tstatisticcollection&) = delete;
    tstatisticcollection& operator=(const tstatisticcollection&) = delete;

    int Count() const { return int(order_.size()); }
    bool Empty() const { return order_.empty(); }
    extended Value(int index) const;
    // Sample i's statistic at its sorted place, before an equal value already there.
    void InsertSorted(int sample);
    // The statistics of these samples, sorted.
    void Assign(std::vector<uint32_t> samples);
    void ComputeStatistics();
    // The summary from the sums kept as the values came in (a few values read): the figures of
    // ComputeStatistics but for the last bits of the sums and deviations.
    void SummariseRunning();
    void KeepPrevious() { previous.CopySummaryFrom(current); }
    // Empties the list and clears the has-previous byte of previous.
    void ClearAll();

    tuitkomst current;
    tuitkomst previous;

private:
    std::function<extended(int)> statistic_;
    tplacelist order_;
    // The sums as the values came in: their mean and the deviation sums about it (the absolute one
    // is worked out when asked), and the `below` smallest values, those under sum / count, summed.
    extended sum_ = 0, mean_ = 0, m2_ = 0, m3_ = 0, m4_ = 0, belowsum_ = 0;
    int below_ = 0;

    void ClearSums();
    void AddToSums(size_t place, extended v);
    // The values under sum / count are again the first `below_`.
    void MoveSplit();
};

}  // namespace stats
