#include "stats/analysis/onewayanova.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

#include "stats/math/freqtables.h"
#include "stats/math/matrices.h"
#include "stats/numerics/axisscale.h"
#include "stats/numerics/gammanormal.h"

namespace stats {

namespace {

constexpr extended Alpha = 0.05L;
constexpr int MaxKruskalClass = 1000;
constexpr int MaxSubsets = 256;

bool Finite(extended v) { return std::isfinite(v) && std::fabs(v) < MissingReal; }

// A within sum of squares that rounding left a few units above zero counts as no spread.
bool NoSpread(extended within, extended scale) {
    return !(within > 64 * LDBL_EPSILON * std::fabs(scale));
}

// The 80-bit form: a 64-bit significand with its leading bit, then sign and exponent.
constexpr bool EightyBit = std::numeric_limits<extended>::digits == 64 && std::numeric_limits<extended>::radix == 2 &&
                           std::numeric_limits<extended>::max_exponent == 16384 && sizeof(extended) >= 10;

}  // namespace

void tonewayanova::Clear() {
    // The lists keep their room: a run over a big data set then touches no fresh pages.
    std::vector<tanovacase> room = std::move(included), gathered = std::move(byvalue_);
    std::vector<tsortkey> keys = std::move(keys_), keyroom = std::move(room_);
    room.clear();
    *this = tonewayanova();
    included = std::move(room);
    byvalue_ = std::move(gathered);
    keys_ = std::move(keys);
    room_ = std::move(keyroom);
}

bool tonewayanova::SortKeys() {
    if (!EightyBit || included.size() > UINT32_MAX) return false;
    keys_.resize(included.size());
    for (size_t i = 0; i < included.size(); ++i) keys_[i] = TieZerosKey(included[i].value, 0, uint32_t(i));
    // Stable from list order: ties stay in list order.
    SortValueKeys(keys_, room_);
    return true;
}

void tonewayanova::SortIncludedByValue() {
    if (sortedbyvalue_) return;
    sortedbyvalue_ = true;
    if (!SortKeys()) {
        std::stable_sort(included.begin(), included.end(),
                         [](const tanovacase& a, const tanovacase& b) { return a.value < b.value; });
        return;
    }
    // The entries are gathered in key order into the second list (its room kept from run to run),
    // which then takes the first one's place: independent reads, where moving them along the
    // cycles of the permutation waits for one scattered read after another.
    constexpr size_t Ahead = 16;
    byvalue_.clear();
    byvalue_.reserve(included.size());
    const size_t n = keys_.size();
    for (size_t i = 0; i < n; ++i) {
        if (i + Ahead < n) __builtin_prefetch(&included[keys_[i + Ahead].second]);
        byvalue_.push_back(included[keys_[i].second]);
    }
    included.swap(byvalue_);
}

void tonewayanova::MediansOfSortedClasses() {
    // A class's values come in its own order along the list sorted by value: its median is the
    // mean of the values at its middle places, as in the class sorted alone.
    std::vector<int32_t> seen(size_t(k), 0);
    std::vector<extended> lower(size_t(k), 0);
    for (const tanovacase& c : included) {
        tstatistic& cls = *classes[size_t(c.classindex)];
        const int32_t at = seen[size_t(c.classindex)]++;
        if (at == (cls.count - 1) / 2) lower[size_t(c.classindex)] = c.value;
        if (at == cls.count / 2) cls.median = (lower[size_t(c.classindex)] + c.value) / 2;
    }
}

tonewayanova::tstatus tonewayanova::Prepare(tsetup& dataset, const tvariabele* variable, bool levenemedian) {
    Clear();
    dependent = variable;
    if (!dataset.grouped || !dataset.firstgrouping || !variable) return status = notprepared;
    ComputeGroupStatistics(dataset);
    classes = dataset.firststats;
    titles = dataset.firstgrouping->titles;
    k = int32_t(classes.size());
    titles.resize(size_t(k));

    // Gathering.
    for (auto& c : classes) c->Reset();
    included.reserve(size_t(dataset.cases->Count()));
    for (tpersoon& c : *dataset.cases) {
        c.setmark(false);
        const int32_t cls = c.firstclass();
        if (!c.selected() || cls == MissingInteger || cls < 0 || cls >= k) continue;
        extended v = 0;
        if (!GetCaseValue(dataset, *variable, c, v)) continue;
        classes[size_t(cls)]->AddValue(v);
        c.setmark(true);
        included.push_back({v, &c, cls});
    }
    N = int32_t(included.size());
    for (auto& c : classes) {
        if (c->count >= 1) c->mean = c->sum / c->count;
        c->sd = PopulationSD(c->count, c->sumofsquares, c->sum);
        c->deviationsum = c->deviationsquares = 0;
    }
    for (int i = 0; i < k; ++i) {
        if (classes[size_t(i)]->count == 0) {
            emptyclassindex = i;
            return status = emptyclass;
        }
    }
    if (TooFewCases()) return status = notavailable;

    // Levene's test: centres, absolute deviations, then the one-way F of the deviations.
    auto deviation = [&](extended value, int32_t classindex) {
        tstatistic& cls = *classes[size_t(classindex)];
        extended z = std::fabs(value - (levenemedian ? cls.median : cls.mean));
        cls.deviationsum += z;
        cls.deviationsquares += z * z;
    };
    if (levenemedian) {
        // Sorted by value once, for the medians and for Kruskal-Wallis: each class's deviations are
        // added in the order of its values, as over the class sorted alone.
        SortIncludedByValue();
        MediansOfSortedClasses();
    }
    for (const tanovacase& c : included) deviation(c.value, c.classindex);
    extended Z = 0, SSWz = 0;
    for (auto& c : classes) Z += c->deviationsum;
    extended zbar = Z / N;
    bool spreadknown = true;
    for (auto& c : classes) {
        const extended squares = c->deviationsquares;
        c->deviationsquares -= c->deviationsum * c->deviationsum / c->count;
        spreadknown = NonNegativeDifference(c->deviationsquares, squares) && spreadknown;
        c->deviationsum /= c->count;
        SSWz += c->deviationsquares;
    }
    extended D = extended(k - 1) * SSWz;
    extended A = 0;
    for (auto& c : classes) A += c->count * (c->deviationsum - zbar) * (c->deviationsum - zbar);
    A *= extended(N - k);
    if (spreadknown && !NoSpread(SSWz, Z * Z / N + SSWz) && Finite(A / D)) {
        levene = A / D;
        leveneprobability = FisherUpperTail(k - 1, N - k, levene);
    }

    return status = Calculate() ? ready : notavailable;
}

bool tonewayanova::KruskalWallis() {
    SortIncludedByValue();
    if (k > MaxKruskalClass + 1 || N <= 1) return false;
    T = 0;
    size_t a = 0;
    while (a < included.size()) {
        size_t b = a + 1;
        while (b < included.size() && included[b].value == included[a].value) ++b;
        extended rank = extended(a + b - 1) / 2 + 1;
        for (size_t i = a; i < b; ++i) ranksums[size_t(included[i].classindex)] += rank;
        extended t = extended(b - a);
        T += t * t * t - t;
        a = b;
    }
    extended H = 0;
    for (int i = 0; i < k; ++i)
        if (classes[size_t(i)]->count > 0) H += ranksums[size_t(i)] * ranksums[size_t(i)] / classes[size_t(i)]->count;
    return KruskalWallisK(H, N, T, K);
}

bool KruskalWallisK(extended S, int32_t N, extended T, extended& K) {
    extended n = N;
    if (N <= 1) return false;
    extended correction = 1 - T / (n * n * n - n);
    if (!(correction > 0)) return false;
    extended k = (12 * S / (n * (n + 1)) - 3 * (n + 1)) / correction;
    if (!Finite(k)) return false;
    K = k;
    return true;
}

bool tonewayanova::Calculate() {
    ranksums.assign(size_t(k), 0);
    kruskalready = KruskalWallis();
    if (!kruskalready) K = MissingReal;

    anovaready = false;
    grandsum = 0;
    for (auto& c : classes) grandsum += c->sum;
    if (N <= k || k < 2) return false;
    // The sums of squares of the values less the grand mean, not as differences of the raw sums
    // of squares: values of 15 significant digits (1.23456789012345e14 and its neighbours) square
    // to 34 digits, which 64 bits cannot hold, and that difference lost the whole spread within
    // the classes. The class means and the grand mean of these small deviations keep their digits
    // where means of the values themselves are rounded to the values' last place.
    const extended shift = grandsum / N;
    std::vector<extended> centre(size_t(k), 0);
    extended overall = 0, largest = 0;
    for (const tanovacase& c : included) {
        centre[size_t(c.classindex)] += c.value - shift;
        overall += c.value - shift;
        largest = std::max(largest, std::fabs(c.value));
    }
    overall /= N;
    for (int i = 0; i < k; ++i)
        if (classes[size_t(i)]->count > 0) centre[size_t(i)] /= classes[size_t(i)]->count;
    SSB = SSW = SST = 0;
    for (const tanovacase& c : included) {
        const extended d = c.value - shift, within = d - centre[size_t(c.classindex)], about = d - overall;
        SSW += within * within;
        SST += about * about;
    }
    for (int i = 0; i < k; ++i)
        SSB += classes[size_t(i)]->count * (centre[size_t(i)] - overall) * (centre[size_t(i)] - overall);
    MSB = SSB / (k - 1);
    MSW = SSW / (N - k);
    // What is left of rounding the deviations, a few units of the values' last place, is no spread.
    const extended noise = 64 * LDBL_EPSILON * largest;
    withoutspread = !(SSW > N * noise * noise);
    if (withoutspread || !Finite(MSB) || !Finite(MSW)) return false;
    if (!FillPostHoc()) return false;
    anovaready = true;
    return true;
}

bool tonewayanova::FillPostHoc() {
    sorted.clear();
    pairs.clear();
    sortedpairs.clear();
    for (int i = 0; i < k; ++i) {
        tgroup g;
        const tstatistic& c = *classes[size_t(i)];
        g.count = c.count;
        g.sum = c.sum;
        g.sumofsquares = c.sumofsquares;
        g.mean = c.mean;
        g.title = titles[size_t(i)];
        g.classindex = i;
        sorted.push_back(std::move(g));
    }
    std::sort(sorted.begin(), sorted.end(), [](const tgroup& a, const tgroup& b) { return a.mean < b.mean; });

    // The probability of a pair depends on its two classes alone, not on their order: each is
    // computed once, for the pair in grouping order, and the pair by means takes it from there.
    // The pair of classes i < j comes at this place in grouping order.
    auto place = [&](size_t i, size_t j) { return i * (2 * size_t(k) - i - 1) / 2 + (j - i - 1); };
    pairs.reserve(size_t(k) * size_t(k - 1) / 2);
    // Every pair's tail has the same degrees of freedom and number of means.
    const tstudentizedrangetail tail(N - k, k, int64_t(k) * (k - 1) / 2);
    for (int i = 0; i + 1 < k; ++i) {
        for (int j = i + 1; j < k; ++j) {
            const tstatistic &a = *classes[size_t(i)], &b = *classes[size_t(j)];
            tposthoc p;
            p.name = titles[size_t(i)] + " - " + titles[size_t(j)];
            p.first = i;
            p.second = j;
            if (a.count > 0 && b.count > 0) {
                p.difference = a.mean - b.mean;
                const extended q = std::fabs(p.difference) / std::sqrt((MSW / 2) * (1.0L / a.count + 1.0L / b.count));
                if (!Finite(q)) return false;
                p.probability = tail(q);
            }
            pairs.push_back(std::move(p));
        }
    }
    sortedpairs.reserve(pairs.size());
    for (int i = 0; i + 1 < k; ++i) {
        for (int j = i + 1; j < k; ++j) {
            const tgroup &a = sorted[size_t(i)], &b = sorted[size_t(j)];
            tposthoc s;
            s.first = i;
            s.second = j;
            if (a.count > 0 && b.count > 0) {
                s.difference = a.mean - b.mean;
                const auto [first, second] = std::minmax(a.classindex, b.classindex);
                s.probability = pairs[place(size_t(first), size_t(second))].probability;
            }
            sortedpairs.push_back(std::move(s));
        }
    }

    // Homogeneous subsets: from the smallest mean, each anchor gathers the classes it does not
    // differ from; the first class it differs from that was no anchor yet anchors the next one.
    int w = 0;
    int anchor = 0;
    while (anchor >= 0) {
        if (w >= MaxSubsets) {
            toomanysubsets = true;
            return false;
        }
        tgroup& a = sorted[size_t(anchor)];
        a.used = true;
        a.subsets.reset();
        a.subsets.set(size_t(w));
        int next = -1;
        for (const tposthoc& p : sortedpairs) {
            if (p.first != anchor && p.second != anchor) continue;
            int other = p.first == anchor ? p.second : p.first;
            if (p.probability > Alpha) {
                sorted[size_t(other)].subsets.set(size_t(w));
            } else if (next < 0) {
                next = other;
                if (sorted[size_t(other)].used) next = -1;
            }
        }
        ++w;
        anchor = next;
    }
    subsetcount = w;
    return true;
}

extended tonewayanova::FProbability() const { return FisherUpperTail(k - 1, N - k, F()); }

extended tonewayanova::KProbability() const { return ChiSquareUpperTail(k - 1, K); }

extended tonewayanova::MeanRank(int classindex) const {
    if (!kruskalready || classindex < 0 || classindex >= k || classes[size_t(classindex)]->count < 1)
        return MissingReal;
    return ranksums[size_t(classindex)] / classes[size_t(classindex)]->count;
}

}  // namespace stats
