// The sums behind the data plot's commands on a typed frequency table: the statistics of a
// frequency distribution, the normal approximation with its class bounds and expected
// frequencies, and the percentage and cumulative columns. Both dialogs work on (value,
// frequency) pairs of their own, one per case, which are no part of the case record and are
// never saved; the cases themselves are only reordered when a normal approximation is stored.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/rtl/rtl.h"

namespace stats {

using rtl::extended;

class tsetup;
class tpersoon;
class tvariabele;

// The case's value of a numeric variable (integer, real, labels); false when it has none.
bool PresentValue(const tvariabele& variable, const tpersoon& c, extended& x);

// One case's scratch pair; a missing value is MissingReal (and sorts last).
struct tfreqpair {
    extended value = 0;
    extended frequency = 0;
    tpersoon* owner = nullptr;  // the case the pair was filled from
};

// The largest count one case may carry in a frequency variable, that of an integer variable;
// a larger one is refused as a weight that is not a whole number.
inline constexpr int32_t MaxCaseFrequency = 2147483647;

// The statistics dialog's sums over every case of the data set. weights null: every case has
// weight 1. A case with a missing value or weight, or a weight that is not a whole number, is
// left out and sets the message (the last one set is the one kept).
struct tfreqstatistics {
    bool computed = false;  // a values variable was chosen and it is not the weights variable
    int64_t totalWeight = 0;  // a sum of counts of at most MaxCaseFrequency each
    extended weightedSum = 0;
    extended weightedSquares = 0;
    extended median = 0;
    std::string message;
    std::vector<tfreqpair> pairs;  // ascending by value

    bool GridVisible() const { return computed && totalWeight > 0; }
    extended Mean() const;
    // With the divisor the profile's "selboL_sdn" picks.
    extended Spread() const;
};
tfreqstatistics ComputeFrequencyStatistics(const tsetup& dataset, const tvariabele* values, const tvariabele* weights);

// The dialog's four grid rows (label, value), the values with the values variable's decimals
// plus 2; empty while the grid is hidden.
std::vector<std::pair<std::string, std::string>> FrequencyStatisticsRows(const tfreqstatistics& s,
                                                                         const tvariabele& values,
                                                                         const tvariabele* weights);
// The lines Output and Word send; none when N is 0, since there is nothing to report.
std::vector<std::string> FrequencyStatisticsOutput(const tfreqstatistics& s, const tvariabele& values,
                                                   const tvariabele* weights);

// The normal approximation's fit. Invalid with a missing observation or frequency, a frequency
// that is not whole, N < 2, a spread that is not positive, or fewer than 3 cases ("Not enough
// intervals").
struct tnormalfit {
    bool valid = false;
    int64_t N = 0;
    extended sum = 0;
    extended squares = 0;
    extended mean = 0;
    extended spread = 0;  // sample standard deviation (divisor N - 1)
    std::string message;
    std::vector<tfreqpair> pairs;  // ascending by value
};
tnormalfit ComputeNormalApproximation(const tsetup& dataset, const tvariabele* observations,
                                      const tvariabele* frequencies);

// One class per sorted pair: halfway between neighbouring values, the outer classes as wide
// as their inner neighbour's half-distance. A class next to a missing value has no bound on
// that side (MissingReal). Fewer than 2 pairs: no classes.
struct tclassbound {
    extended low = 0;
    extended high = 0;
};
std::vector<tclassbound> NormalClassBounds(const std::vector<tfreqpair>& pairs);
// N (P(Z > (lo - mean)/spread) - P(Z > (hi - mean)/spread)) per class; empty for an invalid fit.
std::vector<extended> ExpectedFrequencies(const tnormalfit& fit);
// The memo: "Intervals", the bounds with decimals+1 (" *  " where a value is missing), and, with
// a frequency variable and a valid fit, one line per class with its expected frequency.
std::vector<std::string> NormalApproximationMemo(const tnormalfit& fit, int decimals, bool withfrequencies);
// "Normal approximation", or the name followed by 2, 3, ... when it is taken.
std::string NormalApproximationName(const tsetup& dataset);
// OK of the dialog: appends the real column (2 decimals) of expected frequencies, the cases
// sorted by observation value first; returns it. The fit must be valid for these variables.
tvariabele& StoreNormalApproximation(tsetup& dataset, const tvariabele& observations, const tvariabele& frequencies);

// The column commands' new variables.
enum class tfreqcolumn { Percentage, Cumulative, CumulativePercentage };
// The source choice of the "Options" commands: numeric variables with a value and no negative
// one, in data-set order.
std::vector<tvariabele*> FrequencyColumnSources(tsetup& dataset);
// Appends the column for the source (one of the data set's own) and returns it: cases without
// a source value keep the missing value, and so does every case of a percentage kind whose
// source values sum to 0. frompopup: a cumulative column keeps the source's decimals, else a
// real source's gets 2. The data set's value holder is not used.
tvariabele& AddFrequencyColumn(tsetup& dataset, const tvariabele& source, tfreqcolumn kind, bool frompopup);

}  // namespace stats
