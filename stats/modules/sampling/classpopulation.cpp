#include "stats/modules/sampling/classpopulation.h"

#include <algorithm>
#include <cmath>

#include "stats/app/globals.h"

namespace stats {

const std::array<extended, 80> LeftSkewedShape{
    3,   3,   4,   4,   4,   5,   5,   5,   6,   6,   6,   7,   7,   7,   8,   8,   8,   9,   9,   10,
    10,  11,  11,  12,  12,  13,  13,  14,  14,  15,  16,  17,  19,  21,  23,  25,  27,  29,  31,  33,
    35,  38,  41,  44,  46,  52,  58,  64,  70,  84,  92,  100, 108, 116, 125, 134, 143, 152, 162, 172,
    182, 187, 191, 193, 196, 196, 195, 193, 191, 182, 172, 162, 152, 143, 129, 115, 101, 82,  60,  40};

const std::array<extended, 80> TwoPeaksShape{
    17,  20,  24,  30,  40,  60,  82,  101, 115, 129, 143, 152, 162, 172, 182, 187, 191, 193, 191, 187,
    182, 172, 162, 152, 143, 129, 120, 110, 108, 106, 103, 102, 101, 101, 100, 100, 101, 101, 102, 103,
    104, 106, 112, 118, 125, 134, 143, 152, 162, 172, 182, 187, 191, 193, 195, 196, 196, 195, 193, 191,
    187, 182, 172, 162, 152, 143, 129, 115, 101, 82,  60,  40,  30,  24,  20,  17,  13,  11,  9,   7};

namespace {

std::array<extended, 80> MakeVShape() {
    std::array<extended, 80> v{};
    for (int i = 0; i < 40; ++i) v[size_t(i)] = 400 - 10 * i;  // 400 down to 10
    // 10 .. 320, 320 once more, then 330 .. 390.
    for (int i = 0; i < 32; ++i) v[size_t(40 + i)] = 10 * (i + 1);
    v[72] = 320;
    for (int i = 0; i < 7; ++i) v[size_t(73 + i)] = 330 + 10 * i;
    return v;
}

}  // namespace

const std::array<extended, 80> VShape = MakeVShape();

void tclasspopulation::SetHeights(std::span<const extended> weights, int first) {
    heights.assign(weights.begin(), weights.end());
    first_ = first;
    berekeningen();
}

void tclasspopulation::SetHeight(int cls, extended height) {
    if (cls < 0 || cls >= Count()) return;
    heights[size_t(cls)] = height;
    berekeningen();
}

void tclasspopulation::berekeningen() {
    const int n = Count();
    cumulative.assign(size_t(n), 0);
    density.assign(size_t(n), 0);
    extended total = 0;
    for (int i = 0; i < n; ++i) {
        total += heights[size_t(i)];
        cumulative[size_t(i)] = total;
    }
    empty = total == 0;
    if (empty) total = 1;
    for (int i = 0; i < n; ++i) {
        cumulative[size_t(i)] /= total;
        density[size_t(i)] = 2 * heights[size_t(i)] / total;
    }
    // Moments of the piecewise uniform density, class by class.
    mean = 0;
    for (int i = 0; i < n; ++i) {
        const extended a = ClassStart(i), b = a + 0.5L;
        mean += (b * b - a * a) / 2 * density[size_t(i)];
    }
    extended variance = 0, third = 0;
    for (int i = 0; i < n; ++i) {
        const extended f = ClassStart(i) - mean, g = f + 0.5L;
        variance += (g * g * g - f * f * f) / 3 * density[size_t(i)];
        third += (g * g * g * g - f * f * f * f) / 4 * density[size_t(i)];
    }
    sd = variance > 0 ? std::sqrt(variance) : 0;
    skewness = sd > 0 ? third / (sd * sd * sd) : MissingReal;
    // Where each bucket of u (a 256th of [0, 1)) starts looking.
    bucketstart_.assign(Buckets, 0);
    bucketcount_ = cumulative.size();
    for (size_t b = 0, i = 0; b < Buckets; ++b) {
        const extended lo = extended(b) / Buckets;
        while (i < cumulative.size() && !(cumulative[i] > lo)) ++i;
        bucketstart_[b] = int32_t(i);
    }
    if (empty) {
        median = firstquartile = thirdquartile = interquartilerange = 0;
    } else {
        firstquartile = geefrandom(0.25L);
        thirdquartile = geefrandom(0.75L);
        interquartilerange = thirdquartile - firstquartile;
        median = geefrandom(0.5L);
    }
}

namespace {

// The bucket of u in [0, 1) among `buckets`: floor(u x buckets). The long double's own
// conversion to an integer switches the x87 rounding mode twice, which costs more than the rest
// of a draw; the double's is cheap, and rounding u to a double can only carry it up into the
// next bucket.
size_t Bucket(extended u, size_t buckets) {
    size_t b = size_t(int(double(u) * double(buckets)));
    if (extended(b) > u * extended(buckets)) --b;
    return b;
}

}  // namespace

extended tclasspopulation::geefrandom(extended u) const {
    // The first class whose cumulative share passes u, looked for from the first one that
    // passes the start of u's bucket.
    const size_t n = cumulative.size();
    size_t i = 0;
    if (u >= 0 && u < 1 && bucketstart_.size() == Buckets && bucketcount_ == n)
        i = size_t(bucketstart_[Bucket(u, Buckets)]);
    while (i < n && !(cumulative[i] > u)) ++i;
    if (i < n) {
        const extended d = density[i];
        if (d <= 0) return ClassStart(int(i));
        return ClassStart(int(i) + 1) - (cumulative[i] - u) / d;
    }
    // The shaped classes end one class before the last (a spare class of weight 0).
    return ClassStart(std::max(0, Count() - 1));
}

}  // namespace stats
