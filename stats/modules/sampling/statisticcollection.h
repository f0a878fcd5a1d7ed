// The statistics of the samples (or pairs of samples) a sampling window has taken, in ascending
// order, kept as the samples' places in the window's stock (4 bytes a sample: a value is read
// from its sample's stored figures when needed, by `statistic`), with the summary of the values as
// a sorted list of them gives it (current) and the one kept before.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "stats/math/samplestats.h"

namespace stats {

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
    void KeepPrevious() { previous.CopySummaryFrom(current); }
    // Empties the list and clears the has-previous byte of previous.
    void ClearAll();

    tuitkomst current;
    tuitkomst previous;

private:
    std::function<extended(int)> statistic_;
    std::deque<uint32_t> order_;
};

}  // namespace stats
