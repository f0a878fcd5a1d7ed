// The shaped populations of the sampling windows: the built-in shape tables and a population
// given by class weights on classes of width 0.5, with its cumulative shares, density, moments,
// quartiles and the inverse of its distribution, by which one value is drawn.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/rtl/rtl.h"

namespace stats {

using rtl::extended;

// 80 weights each; the last one (0) is never used as a class of the population.
extern const std::array<extended, 80> LeftSkewedShape;
extern const std::array<extended, 80> TwoPeaksShape;
extern const std::array<extended, 80> VShape;

// Class i (0 .. Count() - 1) covers [(first + i) / 2, (first + i + 1) / 2). The one-population
// window uses first 0 and 81 classes (0 .. 40.5); windows with buffer classes on either side of
// the shape start lower.
class tclasspopulation {
public:
    // Takes the weights and works out everything else (berekeningen).
    void SetHeights(std::span<const extended> weights, int first = 0);
    void SetHeight(int cls, extended height);  // one class, then berekeningen
    void berekeningen();

    int Count() const { return int(heights.size()); }
    extended ClassStart(int cls) const { return (first_ + cls) / 2.0L; }
    extended RangeStart() const { return ClassStart(0); }
    extended RangeEnd() const { return ClassStart(Count()); }

    // The inverse of the distribution at u in [0, 1): uniform within the class u falls in. With
    // no weight at all no class holds u and the value is the end of the last shaped class (40
    // for the one-population window's 80 classes), so a run never runs past the classes.
    extended geefrandom(extended u) const;
    extended Draw() const { return geefrandom(rtl::Random()); }

    std::vector<extended> heights;
    std::vector<extended> cumulative;
    std::vector<extended> density;  // per unit: 2 h / total on a class of width 0.5
    bool empty = true;              // every weight 0
    extended mean = 0, sd = 0, skewness = 0;
    extended median = 0, firstquartile = 0, thirdquartile = 0, interquartilerange = 0;

private:
    static constexpr size_t Buckets = 256;
    int first_ = 0;
    std::vector<int32_t> bucketstart_;  // per bucket of u, the first class that can hold it
    size_t bucketcount_ = 0;            // the classes when the buckets were made
};

}  // namespace stats
