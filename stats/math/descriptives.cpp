#include "stats/math/descriptives.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "stats/numerics/axisscale.h"
#include "stats/math/freqtables.h"
#include "stats/app/settings.h"
#include "stats/numerics/gammanormal.h"
#include "stats/numerics/repeatedsum.h"

namespace stats {

// The runs of equal values of a list of whole numbers, in ascending order: what their description
// is computed from, so that a million values need not be sorted one by one, and what their value
// list is written from.
struct tvalueruns {
    struct trun {
        extended value;
        int32_t count;
    };
    std::vector<trun> runs;
    int32_t second = 0;  // the second class every item carries (the first is 0)
    size_t items = 0;    // the sum of the counts
};

namespace {

// How many groupings split the data set: 0, 1 or 2.
int GroupingsOf(const tsetup& dataset) {
    if (!dataset.grouped || !dataset.firstgrouping) return 0;
    return dataset.secondgrouping ? 2 : 1;
}

int32_t TitleCount(const std::unique_ptr<tindeling>& grouping) {
    return grouping ? int32_t(grouping->titles.size()) : 0;
}

// The class title, or the empty text for a class the grouping does not have.
std::string TitleOf(const std::unique_ptr<tindeling>& grouping, int64_t index) {
    if (!grouping || index < 0 || index >= int64_t(grouping->titles.size())) return std::string();
    return grouping->titles[size_t(index)];
}

// ---------------------------------------------------------------- sorting the collected values
// The values are collected as compact sort keys that hold everything an item holds (the value's
// bits, its group and its second class) and sorted by radix, least significant digit first: a
// million values sort in a few streaming passes, where a comparison sort of 80-bit reals would
// take most of the time of a description. The sorted items are then written out in order. The
// key buffers and digit counts stay with the thread between sorts, so that describing a large
// variable again does not first fault in fresh memory.

// The order of the values' bits: that of the reals, and a total order whatever the bits hold.
bool ValueBefore(extended a, extended b) {
    uint16_t sa, sb;
    uint64_t ma, mb;
    OrderedRealBits(a, sa, ma);
    OrderedRealBits(b, sb, mb);
    return sa != sb ? sa < sb : ma < mb;
}

constexpr int64_t MaxDenseGroups = int64_t(1) << 16;
constexpr size_t RadixFrom = 2048;  // fewer items sort faster by comparison

using tkeybits = unsigned __int128;

tkeybits BitsOf(const tvaluekey& k) { return tkeybits(k.high) << 64 | k.mantissa; }

struct tsortscratch {
    std::vector<tvaluekey> keys, other;
    std::vector<uint32_t> counts;
    std::vector<uint32_t> tally;  // per whole number of the counting window; all zero between uses
    std::unique_ptr<tvalueruns> runs;  // handed over to a value list that writes its items later
    std::vector<int64_t> ends;         // one past each run's last position
};

tsortscratch& Scratch() {
    thread_local tsortscratch scratch;
    return scratch;
}

// The least and the greatest key bits of a range of keys.
struct tkeyspan {
    tkeybits lowest = 0, highest = 0;
    void Take(tkeybits bits, bool first) {
        if (first) {
            lowest = highest = bits;
        } else {
            lowest = std::min(lowest, bits);
            highest = std::max(highest, bits);
        }
    }
};

int TopBit(tkeybits x) {
    const uint64_t high = uint64_t(x >> 64);
    return high ? 63 + int(std::bit_width(high)) : int(std::bit_width(uint64_t(x))) - 1;
}

// Sorts n keys of `at` in place by insertion, stably.
void InsertionSort(tvaluekey* at, size_t n) {
    for (size_t i = 1; i < n; ++i) {
        const tvaluekey k = at[i];
        const tkeybits bits = BitsOf(k);
        size_t j = i;
        for (; j > 0 && BitsOf(at[j - 1]) > bits; --j) at[j] = at[j - 1];
        at[j] = k;
    }
}

// One level of the sort below: the n keys at `from` go stably to `split` by their highest
// digit, and the digits' ranges are left at the end of `counts` (their starts, one past the
// last); the bit below the digit is given back, so 0 when the digit was the last.
// The digits are those of each key's distance from the least key, so the level takes the highest
// bits in which the distances differ: the bits of two keys may differ from a high bit down (the
// exponents of 1.9 and 2.1) where their distance is small, and such bits would put the keys in
// very few ranges. The digit is wide for long ranges, so that one pass splits a million keys into
// ranges that fit the nearest caches, yet narrow enough that its counts and the places it writes
// stay in cache; for shorter ranges it takes about as many bits as the range's length has, so
// that most of the ranges it leaves hold a key or two.
int SplitLevel(const tvaluekey* from, tvaluekey* split, size_t n, const tkeyspan& span,
               std::vector<uint32_t>& counts, size_t& buckets) {
    const tkeybits lowest = span.lowest, distance = span.highest - span.lowest;
    const int width = n >= (size_t(1) << 18) ? 12 : std::clamp(int(std::bit_width(n)), 5, 11);
    const int shift = std::max(0, TopBit(distance) + 1 - width);
    // Every distance is at most the greatest, so the digits run from 0 to its own.
    buckets = size_t(distance >> shift) + 1;
    // The starts, then a copy of them that the places are taken from.
    const size_t base = counts.size();
    counts.resize(base + 2 * (buckets + 1), 0);
    uint32_t* const c = counts.data() + base;
    auto digit = [&](const tvaluekey& k) { return uint32_t((BitsOf(k) - lowest) >> shift); };
    for (size_t i = 0; i < n; ++i) ++c[digit(from[i]) + 1];
    for (size_t b = 1; b <= buckets; ++b) c[b] += c[b - 1];
    uint32_t* const next = c + buckets + 1;
    std::memcpy(next, c, (buckets + 1) * sizeof(uint32_t));
    for (size_t i = 0; i < n; ++i) split[next[digit(from[i])]++] = from[i];
    counts.resize(base + buckets + 1);
    return shift;
}

tkeyspan SpanOf(const tvaluekey* keys, size_t n) {
    tkeyspan span;
    span.Take(BitsOf(keys[0]), true);
    for (size_t i = 1; i < n; ++i) span.Take(BitsOf(keys[i]), false);
    return span;
}

// Sorts the n keys at `from` stably into `to` (the same place when `from` is `to`), most
// significant digit first; `room` holds n keys to move them through and may be `from`. The
// ranges a level leaves are sorted the same way, small ones by insertion. One streaming pass over
// a whole list splits it into ranges of a few hundred keys, which are then sorted where they lie
// in the nearest caches: a least significant digit sort of 80-bit reals would stream the whole
// list through memory once per digit. `known`, when not null, is the span of the keys.
void SortRange(tvaluekey* from, tvaluekey* to, tvaluekey* room, size_t n, std::vector<uint32_t>& counts,
               const tkeyspan* known = nullptr) {
    if (n <= 16) {
        if (from != to) std::memcpy(to, from, n * sizeof(tvaluekey));
        InsertionSort(to, n);
        return;
    }
    const tkeyspan span = known ? *known : SpanOf(from, n);
    if (span.lowest == span.highest) {
        if (from != to) std::memcpy(to, from, n * sizeof(tvaluekey));
        return;
    }
    // The keys go to wherever `from` is not, and each range comes back from there sorted.
    tvaluekey* split = from == room ? to : room;
    const size_t base = counts.size();
    size_t buckets;
    const int shift = SplitLevel(from, split, n, span, counts, buckets);
    for (size_t b = 0; b < buckets; ++b) {
        const uint32_t* starts = counts.data() + base;  // `counts` may have moved
        const size_t at = starts[b], size = starts[b + 1] - at;
        if (size == 0) continue;
        if (shift == 0 || size == 1) {
            if (split != to) std::memcpy(to + at, split + at, size * sizeof(tvaluekey));
        } else {
            SortRange(split + at, to + at, (split == to ? room : split) + at, size, counts);
        }
    }
    counts.resize(base);
}

}  // namespace

tvaluekey TieZerosKey(extended x, uint32_t group, uint32_t second) {
    tvaluekey key;
    uint16_t se = 0x8000;
    key.mantissa = 0;
    if (x != 0) OrderedRealBits(x, se, key.mantissa);
    key.high = group << 16 | se;
    key.second = second;
    return key;
}

void SortValueKeys(std::vector<tvaluekey>& keys, std::vector<tvaluekey>& room) {
    room.resize(keys.size());
    std::vector<uint32_t> counts;
    SortRange(keys.data(), keys.data(), room.data(), keys.size(), counts);
}

namespace {

void SortKeys(tsortscratch& s, const tkeyspan& span) {
    s.other.resize(s.keys.size());
    s.counts.clear();
    SortRange(s.keys.data(), s.keys.data(), s.other.data(), s.keys.size(), s.counts, &span);
}

// The order of the items: by value alone (no grouping), by first class and value (one grouping),
// by second class, first class and value (two).
struct titemorder {
    int groupings;
    bool operator()(const tsort& a, const tsort& b) const {
        if (groupings == 2 && a.secondclass != b.secondclass) return a.secondclass < b.secondclass;
        if (groupings >= 1 && a.firstclass != b.firstclass) return a.firstclass < b.firstclass;
        return ValueBefore(a.value, b.value);
    }
};

// The value of a selected case as an item, or false when it gives none. An ungrouped data set
// puts every selected case in class 0 of its first grouping.
bool CaseItem(tpersoon& c, const tvariabele& variable, bool integer, int groupings, extended& x) {
    if (!c.selected()) return false;
    if (groupings > 0) {
        if (c.firstclass() == MissingInteger) return false;
        if (groupings == 2 && c.secondclass() == MissingInteger) return false;
    } else {
        c.setfirstclass(0);
    }
    if (integer) {
        int32_t v = CaseInteger(variable, c);
        if (v == MissingInteger) return false;
        x = v;
    } else {
        x = CaseReal(variable, c);
        if (x == MissingReal) return false;
    }
    return true;
}

// Collects and sorts through the keys. False, with nothing appended, when an item's class is not
// one of the groupings' classes; the caller then takes the general road.
// With `sums` (a data set that is not grouped), the values are added to its sum and sum of
// squares as they are written out in order, as the distribution walk would add them, and `summed`
// tells whether that happened.
bool CollectByKeys(tsetup& dataset, tvaluelist& values, const tvariabele& variable, int groupings,
                   tbesstat* sums = nullptr, bool* summed = nullptr) {
    const int64_t m1 = groupings >= 1 ? int64_t(dataset.firstgrouping->titles.size()) : 1;
    const int64_t m2 = groupings == 2 ? int64_t(dataset.secondgrouping->titles.size()) : 1;
    if (m1 < 1 || m2 < 1 || m1 * m2 > MaxDenseGroups) return false;
    const bool integer = IsIntegerKind(variable.kind);
    tsortscratch& s = Scratch();
    s.keys.clear();
    s.keys.reserve(size_t(dataset.cases->Count()));
    tkeyspan span;
    for (tpersoon& c : *dataset.cases) {
        extended x;
        if (!CaseItem(c, variable, integer, groupings, x)) continue;
        int64_t group = 0;
        const int32_t first = c.firstclass(), second = c.secondclass();
        if (groupings >= 1) {
            if (first < 0 || first >= m1) return false;
            group = first;
            if (groupings == 2) {
                if (second < 0 || second >= m2) return false;
                group += second * m1;
            }
        }
        tvaluekey k;
        uint16_t se;
        OrderedRealBits(x, se, k.mantissa);
        k.high = uint32_t(group) << 16 | se;
        k.second = uint32_t(second);
        // The span of the keys, gathered here rather than in another pass over them.
        span.Take(BitsOf(k), s.keys.empty());
        s.keys.push_back(k);
    }
    if (s.keys.size() >= RadixFrom) SortKeys(s, span);
    values.reserve(values.size() + s.keys.size());
    if (sums && groupings == 0 && s.keys.size() >= RadixFrom) {
        extended sum = sums->sum, squares = sums->sumofsquares;
        for (const tvaluekey& k : s.keys) {
            const extended x = RealFromOrderedBits(uint16_t(k.high), k.mantissa);
            values.emplace_back(0, x, int32_t(k.second));
            sum += x;
            squares += x * x;
        }
        sums->sum = sum;
        sums->sumofsquares = squares;
        *summed = true;
        return true;
    }
    for (const tvaluekey& k : s.keys) {
        int32_t first = groupings == 0 ? 0 : int32_t(int64_t(k.high >> 16) % m1);
        values.emplace_back(first, RealFromOrderedBits(uint16_t(k.high), k.mantissa), int32_t(k.second));
    }
    if (s.keys.size() < RadixFrom) std::sort(values.begin(), values.end(), titemorder{groupings});
    return true;
}

// The counting road for whole numbers of a data set that is not grouped: one walk over the cases
// counts every value inside a window of 2^16 consecutive whole numbers, and the runs of equal
// values come from the counts in ascending order. Equal whole numbers are equal items as long as
// every item carries the same second class, so the item list written from the runs is the one the
// sort makes (ComputeFromRuns writes it). False when a value falls outside the window or the
// second classes differ; the caller then takes the sorting road. `exactsum` and `exactsquares`
// are the sums as whole numbers.
constexpr int64_t CountWindow = int64_t(1) << 16;

// The walk of CollectByCounts over the cases: the counts of the values, the window's place (its
// first whole number, `base`) and the touched counts, low to high (none when low > high). False
// when a value falls outside the window or the second classes differ. A function of its own, so
// that its state stays in registers; it keeps it in locals and hands it over only at its end.
struct tcountwalk {
    int64_t base = 0, low = CountWindow, high = -1;
    int32_t second = 0;
};

[[gnu::noinline]] bool CountCases(tppnlist& cases, const tvariabele& variable, uint32_t* tally, tcountwalk& out) {
    // The value straight from its place where the record holds it; CaseInteger refuses the rest.
    trecordsizes sizes;
    const int offset = variable.offset;
    const int needed = offset >= 1 && offset <= MaxRecordSize ? offset + 3 : std::numeric_limits<int>::max();
    auto value = [&](tpersoon& c) {
        if (c.firstclass() != 0) c.setfirstclass(0);  // an ungrouped data set puts every case in class 0
        int32_t v;
        if (sizes.Of(c) >= needed) std::memcpy(&v, c.record() + (offset - 1), 4);
        else v = CaseInteger(variable, c);
        return v;
    };
    int64_t base = 0, low = CountWindow, high = -1;
    int32_t second = 0;
    auto c = cases.begin();
    const auto last = cases.end();
    // The first selected case with a value places the window and gives the second class.
    for (; c != last; ++c) {
        if (!c->selected()) continue;
        const int32_t v = value(*c);
        if (v == MissingInteger) continue;
        base = int64_t(v) - CountWindow / 2;
        second = c->secondclass();
        low = high = CountWindow / 2;
        ++tally[low];
        ++c;
        break;
    }
    bool fits = true;
    for (; c != last; ++c) {
        if (!c->selected()) continue;
        const int32_t v = value(*c);
        if (v == MissingInteger) continue;
        const int64_t at = int64_t(v) - base;
        if (at < 0 || at >= CountWindow || c->secondclass() != second) {
            fits = false;
            break;
        }
        ++tally[at];
        low = std::min(low, at);
        high = std::max(high, at);
    }
    out = {base, low, high, second};
    return fits;
}

bool CollectByCounts(tsetup& dataset, const tvariabele& variable, tsortscratch& s,
                     __int128& exactsum, unsigned __int128& exactsquares) {
    if (s.tally.size() != size_t(CountWindow)) s.tally.assign(size_t(CountWindow), 0);
    uint32_t* const tally = s.tally.data();
    tcountwalk w;
    bool fits;
    try {
        fits = CountCases(*dataset.cases, variable, tally, w);
    } catch (...) {
        std::fill(tally, tally + CountWindow, 0u);  // the walk did not say which counts it touched
        throw;
    }
    // Only the counts between low and high were touched: those are cleared when this ends,
    // however it ends, rather than the whole window before the walk.
    struct tcleared {
        uint32_t* tally;
        int64_t low, high;
        ~tcleared() {
            if (low <= high) std::fill(tally + low, tally + high + 1, 0u);
        }
    };
    const tcleared cleared{tally, w.low, w.high};
    if (!fits) return false;
    const int64_t base = w.base, low = w.low, high = w.high;
    const int32_t second = w.second;
    if (!s.runs) s.runs = std::make_unique<tvalueruns>();
    tvalueruns& r = *s.runs;
    r.runs.clear();
    s.ends.clear();
    exactsum = 0;
    exactsquares = 0;
    int64_t end = 0;
    for (int64_t at = low; at <= high; ++at) {
        const uint32_t k = tally[at];
        if (k == 0) continue;
        const int64_t v = at + base;
        r.runs.push_back({extended(v), int32_t(k)});
        end += k;
        s.ends.push_back(end);
        exactsum += __int128(v) * k;
        exactsquares += (unsigned __int128)(v * v) * k;
    }
    r.second = second;
    r.items = size_t(end);
    return true;
}

// Appends the items of the runs to the list. Each run is written as copies of a block of its
// items, which the library moves as plain memory (item by item the copies would go through the
// 80-bit registers); a block of a few kilobytes stays in the nearest cache and is copied with
// vector stores, where larger ones are not.
void AppendRuns(tvaluelist& values, const tvalueruns& r) {
    constexpr int32_t Block = 64;
    tsort block[Block];
    values.reserve(values.size() + r.items);
    for (const tvalueruns::trun& run : r.runs) {
        std::fill(block, block + std::min(run.count, Block), tsort(0, run.value, r.second));
        for (int32_t left = run.count; left > 0; left -= Block)
            values.insert(values.end(), block, block + std::min(left, Block));
    }
}

// New descriptions for the groups of a grouped data set, titled by class titles.
void AddGroupDescriptions(const tsetup& dataset, tstatisticslist& descriptions, const tvariabele& variable) {
    const int groupings = GroupingsOf(dataset);
    auto add = [&](std::string title, const tvariabele* second) {
        auto d = tbesstat::Create();
        d->variable = &variable;
        d->secondvariable = second;
        descriptions.push_back({std::move(title), std::move(d)});
    };
    if (groupings == 0) {
        add(variable.name, nullptr);
        return;
    }
    const std::vector<std::string>& first = dataset.firstgrouping->titles;
    if (groupings == 1) {
        for (const std::string& t : first) add(t, nullptr);
        return;
    }
    const std::vector<std::string>& second = dataset.secondgrouping->titles;
    for (const std::string& t1 : first)
        for (const std::string& t2 : second) add(t1 + " " + t2, dataset.secondgrouping->variable);
}

// Every case's class in one grouping of the data set, selected or not.
void StoreCaseClasses(tsetup& dataset, const tindeling* grouping, bool& valid, bool second) {
    if (valid) return;
    if (!grouping || !grouping->variable) return;
    const tclassrule rule(*grouping);
    for (tpersoon& c : *dataset.cases) {
        const int32_t cls = rule.ClassOfCase(c);
        if (second)
            c.setsecondclass(cls);
        else
            c.setfirstclass(cls);
    }
    valid = true;
}

// The per-class summaries of one grouping of the data set over its selected cases, and the
// cases' classes in it.
void ComputeClassStatistics(tsetup& dataset, const tindeling* grouping, std::vector<std::shared_ptr<tstatistic>>& stats,
                            bool& valid, bool& classesvalid, bool second) {
    if (valid) return;
    if (!grouping || !grouping->variable) return;
    // Summaries out of date may stand beside classes that a changed grouping left behind: the
    // classes are stored anew with them.
    classesvalid = false;
    StoreCaseClasses(dataset, grouping, classesvalid, second);
    stats.clear();
    stats.reserve(grouping->titles.size());
    for (size_t i = 0; i < grouping->titles.size(); ++i) stats.push_back(std::make_shared<tstatistic>());
    const tvariabele& variable = *grouping->variable;
    const bool real = variable.kind == KindReal;
    for (tpersoon& c : *dataset.cases) {
        const int32_t cls = second ? c.secondclass() : c.firstclass();
        if (!c.selected() || cls == MissingInteger || cls < 0 || size_t(cls) >= stats.size()) continue;
        extended x = real ? CaseReal(variable, c) : extended(CaseInteger(variable, c));
        stats[size_t(cls)]->AddValue(x);
    }
    for (const auto& s : stats) {
        if (s->count > 0) s->mean = s->sum / s->count;
        s->sd = PopulationSD(s->count, s->sumofsquares, s->sum);
    }
    valid = true;
}

}  // namespace

// ---------------------------------------------------------------- records

tdescriptionvalues::tdescriptionvalues() noexcept = default;
tdescriptionvalues::tdescriptionvalues(std::nullptr_t) noexcept {}
tdescriptionvalues::tdescriptionvalues(std::unique_ptr<tvaluelist> list) noexcept : list_(std::move(list)) {}
tdescriptionvalues::tdescriptionvalues(tdescriptionvalues&&) noexcept = default;
tdescriptionvalues& tdescriptionvalues::operator=(tdescriptionvalues&&) noexcept = default;
tdescriptionvalues::~tdescriptionvalues() = default;

tdescriptionvalues& tdescriptionvalues::operator=(std::unique_ptr<tvaluelist> list) noexcept {
    list_ = std::move(list);
    runs_.reset();
    return *this;
}

std::unique_ptr<tvaluelist> tdescriptionvalues::TakeEmptied() noexcept {
    runs_.reset();
    if (list_) list_->clear();
    return std::move(list_);
}

void tdescriptionvalues::Defer(std::unique_ptr<tvalueruns> runs) noexcept {
    if (!list_) return;
    list_->clear();
    runs_ = std::move(runs);
}

void tdescriptionvalues::WriteRuns() const {
    try {
        AppendRuns(*list_, *runs_);
    } catch (...) {
        list_->clear();  // the runs stay, for a later read to write them whole
        throw;
    }
    runs_.reset();
}

void tstatistic::Reset() {
    count = 0;
    sum = 0;
    sumofsquares = 0;
    mean = MissingReal;
    sd = MissingReal;
    median = MissingReal;
    deviationsum = 0;
    deviationsquares = 0;
}

namespace {

// Every statistic of a description whose count, sums, first and last are set, from the values
// in ascending order: `at` gives the value at a position of the list, `walk` hands each run of
// values over in order as (value, count); a run of the list may come as several pieces.
template <class At, class Walk>
void ComputeDescription(tbesstat& d, int32_t n, const At& at, const Walk& walk) {
    d.count = n;
    if (n <= 0) {
        d.mean = d.sd = d.samplesd = d.populationsd = MissingReal;
        d.median = d.lowerquartile = d.upperquartile = d.mode = MissingReal;
        d.minimum = d.maximum = MissingReal;
        return;
    }
    const int32_t first = d.first, last = d.last;
    d.mean = d.sum / n;
    d.sd = StandardDeviationSetting(n, d.sumofsquares, d.sum);
    d.samplesd = SampleSD(n, d.sumofsquares, d.sum);
    d.populationsd = PopulationSD(n, d.sumofsquares, d.sum);
    d.minimum = at(first);
    d.maximum = at(last);
    if (n == 1) {
        d.median = d.lowerquartile = d.upperquartile = d.mode = at(first);
        d.samplesd = MissingReal;
        return;
    }
    if (n == 2) {
        extended x1 = at(first), x2 = at(last);
        d.lowerquartile = 0.75L * x1 + 0.25L * x2;
        d.upperquartile = 0.25L * x1 + 0.75L * x2;
        d.median = (x1 + x2) / 2;
        d.mode = x1 == x2 ? x1 : MissingReal;
        return;
    }
    d.median = MedianOfSorted(at, first, last);
    QuartilesOfSorted(at, first, last, ActiveProfile().selbol_kwartned, d.lowerquartile, d.upperquartile);

    // One walk for the mode (the value of the single longest run of equal values) and the sums
    // of z³ and z⁴, z = (x - mean) / samplesd, added value by value in ascending order.
    int32_t runcount = 0, best = -1;
    extended runvalue = MissingReal;
    extended mode = MissingReal;
    auto closerun = [&] {
        if (runcount > best) {
            mode = runvalue;
            best = runcount;
        } else if (runcount == best) {
            mode = MissingReal;
        }
    };
    const bool moments = d.samplesd != MissingReal && d.samplesd > 0;
    const extended scale = moments ? 1 / d.samplesd : 0;
    const extended mean = d.mean;
    extended z3 = 0, z4 = 0;
    walk([&](extended x, int32_t k) {
        if (x == runvalue) {
            runcount += k;
        } else {
            closerun();
            runvalue = x;
            runcount = k;
        }
        const extended z = (x - mean) * scale;
        const extended z2 = z * z;
        const extended t3 = z2 * z, t4 = z2 * z2;
        if (k == 1) {
            z3 += t3;
            z4 += t4;
        } else {  // k additions one after the other, as the list would give them
            z3 = AddRepeated(z3, t3, k);
            z4 = AddRepeated(z4, t4, k);
        }
    });
    closerun();
    d.mode = mode;

    d.skewness = d.kurtosis = MissingReal;
    if (moments) {
        extended nn = n;
        d.skewness = nn * z3 / ((nn - 1) * (nn - 2));
        if (n >= 4)
            d.kurtosis = nn * (nn + 1) * z4 / ((nn - 1) * (nn - 2) * (nn - 3)) -
                         3 * (nn - 1) * (nn - 1) / ((nn - 2) * (nn - 3));
    }
}

// A description of the whole list from its runs (CollectByCounts): the sums of the walk take
// each run whole.
void ComputeFromRuns(tbesstat& d, const tsortscratch& s) {
    const std::vector<tvalueruns::trun>& runs = s.runs->runs;
    auto at = [&](int i) {
        const size_t r = size_t(std::upper_bound(s.ends.begin(), s.ends.end(), int64_t(i)) - s.ends.begin());
        return runs[r].value;
    };
    auto walk = [&](const auto& take) {
        for (const tvalueruns::trun& r : runs) take(r.value, r.count);
    };
    ComputeDescription(d, d.last - d.first + 1, at, walk);
}

}  // namespace

void tbesstat::Compute(const tvaluelist& list) {
    int32_t n = first >= 0 ? last - first + 1 : 0;
    if (n > 0 && (last >= int32_t(list.size()) || n < 0)) n = 0;  // a range outside the list holds nothing
    auto at = [&](int i) { return list[size_t(i)].value; };
    auto walk = [&](const auto& take) {
        for (int i = first; i <= last; ++i) take(list[size_t(i)].value, 1);
    };
    ComputeDescription(*this, n, at, walk);
}

// ---------------------------------------------------------------- collecting

namespace {
// CollectVariableValues, which may add the values to the sums of a description as it goes (see
// CollectByKeys).
void CollectValues(tsetup& dataset, tvaluelist& values, const tvariabele& variable, tbesstat* sums, bool* summed) {
    if (!IsNumericKind(variable.kind)) return;  // answer sets and texts give no values
    const int groupings = GroupingsOf(dataset);
    if (values.empty() && CollectByKeys(dataset, values, variable, groupings, sums, summed)) return;
    // Items already in the list, or classes outside the groupings: items first, then one sort.
    const bool integer = IsIntegerKind(variable.kind);
    values.reserve(values.size() + size_t(dataset.cases->Count()));
    for (tpersoon& c : *dataset.cases) {
        extended x;
        if (CaseItem(c, variable, integer, groupings, x)) values.emplace_back(c.firstclass(), x, c.secondclass());
    }
    std::sort(values.begin(), values.end(), titemorder{groupings});
}
}  // namespace

void CollectVariableValues(tsetup& dataset, tvaluelist& values, const tvariabele& variable) {
    CollectValues(dataset, values, variable, nullptr, nullptr);
}

namespace {
// CollectGroupValues. `own`, when given, holds `values` (empty): the list a description owns, whose
// items the counting road may leave to be written when the list is first read.
void CollectInto(tsetup& dataset, tstatisticslist& descriptions, int index, const tvariabele& variable,
                 tvaluelist& values, tdescriptionvalues* own) {
    const int groupings = GroupingsOf(dataset);
    const int start = index < 0 ? 0 : index;
    // A fresh description of whole numbers over an ungrouped data set goes the counting road.
    tbesstat* fresh = start < int(descriptions.size()) ? descriptions[size_t(start)].object.get() : nullptr;
    if (fresh && (fresh->first != -1 || fresh->sum != 0 || fresh->sumofsquares != 0)) fresh = nullptr;
    if (groupings == 0 && values.empty() && IsIntegerKind(variable.kind) && fresh) {
        tsortscratch& s = Scratch();
        __int128 sum;
        unsigned __int128 squares;
        if (CollectByCounts(dataset, variable, s, sum, squares)) {
            tbesstat& d = *fresh;
            const tvalueruns& r = *s.runs;
            if (!r.runs.empty()) {
                d.first = 0;
                d.last = int32_t(s.ends.back() - 1);
                // Whole numbers whose squares add up to less than 2^64 make every partial sum a
                // whole number an 80-bit real holds exactly: the sums are those of adding the
                // items one by one. Larger ones are added one by one, in ascending order.
                if (squares < ((unsigned __int128)1 << 64)) {
                    d.sum = extended(int64_t(sum));
                    d.sumofsquares = extended(uint64_t(squares));
                } else {
                    for (const tvalueruns::trun& run : r.runs)
                        for (int32_t i = 0; i < run.count; ++i) {
                            d.sum += run.value;
                            d.sumofsquares += run.value * run.value;
                        }
                }
            }
            ComputeFromRuns(d, s);
            if (own) own->Defer(std::move(s.runs));
            else AppendRuns(values, r);
            return;
        }
    }
    bool summed = false;
    CollectValues(dataset, values, variable, groupings == 0 ? fresh : nullptr, &summed);
    if (start >= int(descriptions.size())) return;
    if (summed) {
        fresh->first = 0;
        fresh->last = int32_t(values.size() - 1);
        fresh->Compute(values);
        return;
    }
    tbesstat* current = descriptions[size_t(start)].object.get();
    if (!values.empty()) {
        if (groupings == 0) current->first = 0;
        const int64_t m = TitleCount(dataset.secondgrouping);
        int32_t previous1 = 0, previous2 = 0;
        for (size_t pos = 0; pos < values.size(); ++pos) {
            const tsort& item = values[pos];
            if (groupings > 0 &&
                (pos == 0 || item.firstclass != previous1 || (groupings == 2 && item.secondclass != previous2))) {
                int64_t slot = groupings == 1 ? item.firstclass : int64_t(item.firstclass) * m + item.secondclass;
                current = slot >= 0 && slot < int64_t(descriptions.size()) ? descriptions[size_t(slot)].object.get()
                                                                           : nullptr;
                if (current) current->first = int32_t(pos);
                previous1 = item.firstclass;
                previous2 = item.secondclass;
            }
            if (!current) continue;  // a class the descriptions do not have
            current->last = int32_t(pos);
            current->sum += item.value;
            current->sumofsquares += item.value * item.value;
        }
    }
    // Without values the descriptions are computed too, so that every statistic reads missing.
    if (groupings == 0) {
        descriptions[size_t(start)].object->Compute(values);
    } else {
        for (tstatisticsitem& d : descriptions) d.object->Compute(values);
    }
}
}  // namespace

void CollectGroupValues(tsetup& dataset, tstatisticslist& descriptions, int index, const tvariabele& variable,
                        tvaluelist& values) {
    CollectInto(dataset, descriptions, index, variable, values, nullptr);
}

namespace {
// The description a living tdescriptionshare holds, and what it describes.
struct tsharedescription {
    const tsetup* dataset = nullptr;
    std::vector<const tvariabele*> variables;
    const tvariabele* variable = nullptr;
    tstatisticslist descriptions;  // empty until the first description is made
    bool made = false;
};

tsharedescription*& ActiveShare() {
    static tsharedescription* share = nullptr;
    return share;
}

// A copy of the description with its own copy of the values, written into `spare` when given.
std::unique_ptr<tbesstat> CopyDescription(const tbesstat& from, std::unique_ptr<tvaluelist> spare) {
    auto d = tbesstat::Create();
    d->first = from.first;
    d->last = from.last;
    d->variable = from.variable;
    d->secondvariable = from.secondvariable;
    d->mean = from.mean;
    d->lowerlimit = from.lowerlimit;
    d->upperlimit = from.upperlimit;
    d->sd = from.sd;
    d->samplesd = from.samplesd;
    d->populationsd = from.populationsd;
    d->median = from.median;
    d->lowerquartile = from.lowerquartile;
    d->upperquartile = from.upperquartile;
    d->mode = from.mode;
    d->skewness = from.skewness;
    d->kurtosis = from.kurtosis;
    d->count = from.count;
    d->minimum = from.minimum;
    d->maximum = from.maximum;
    d->sum = from.sum;
    d->sumofsquares = from.sumofsquares;
    if (from.values) {
        if (!spare) spare = std::make_unique<tvaluelist>();
        spare->assign(from.values->begin(), from.values->end());
        d->values = std::move(spare);
    }
    return d;
}

void CopyDescriptions(const tstatisticslist& from, tstatisticslist& to,
                      std::vector<std::unique_ptr<tvaluelist>>& spare) {
    for (const tstatisticsitem& item : from) {
        std::unique_ptr<tvaluelist> list;
        if (item.object->values && !spare.empty()) {
            list = std::move(spare.back());
            spare.pop_back();
        }
        to.push_back({item.text, CopyDescription(*item.object, std::move(list))});
    }
}
}  // namespace

tdescriptionshare::tdescriptionshare() {
    if (ActiveShare()) return;
    ActiveShare() = new tsharedescription;
    owner_ = true;
}

tdescriptionshare::~tdescriptionshare() {
    if (!owner_) return;
    delete ActiveShare();
    ActiveShare() = nullptr;
}

void CollectStatistics(tsetup& dataset, tstatisticslist& descriptions, const std::vector<const tvariabele*>& variables,
                       const tvariabele* variable, extended& minimum, extended& maximum, tvaluelist& values) {
    // The value lists of the old descriptions serve the new ones: a list of a million values is
    // costly to fault in afresh.
    std::vector<std::unique_ptr<tvaluelist>> spare;
    for (tstatisticsitem& d : descriptions)
        if (d.object && d.object->values) spare.push_back(d.object->values.TakeEmptied());
    descriptions.clear();
    values.clear();
    tsharedescription* share = ActiveShare();
    const bool shared = share && GroupingsOf(dataset) == 0 &&
                        (!share->made || (share->dataset == &dataset && share->variables == variables &&
                                          share->variable == variable));
    if (shared && share->made) {
        CopyDescriptions(share->descriptions, descriptions, spare);
        minimum = MissingReal;
        maximum = -MissingReal;
        for (const tstatisticsitem& d : descriptions)
            if (d.object->count > 0) {
                minimum = std::min(minimum, d.object->minimum);
                maximum = std::max(maximum, d.object->maximum);
            }
        return;
    }
    if (GroupingsOf(dataset) > 0) {
        if (!variable) return;
        AddGroupDescriptions(dataset, descriptions, *variable);
        CollectGroupValues(dataset, descriptions, -1, *variable, values);
        if (IsNumericKind(variable->kind)) {
            minimum = VariableMinimum(*variable);
            maximum = VariableMaximum(*variable);
        }
        return;
    }
    minimum = MissingReal;
    maximum = -MissingReal;
    for (const tvariabele* v : variables) {
        if (!v) continue;
        auto d = tbesstat::Create();
        d->variable = v;
        if (spare.empty()) {
            d->values = std::make_unique<tvaluelist>();
        } else {
            d->values = std::move(spare.back());
            spare.pop_back();
        }
        descriptions.push_back({v->name, std::move(d)});
    }
    for (size_t i = 0; i < descriptions.size(); ++i) {
        tbesstat& d = *descriptions[i].object;
        CollectInto(dataset, descriptions, int(i), *d.variable, *d.values, &d.values);
        // A variable without values has no extremes to give.
        if (d.count > 0) {
            minimum = std::min(minimum, d.minimum);
            maximum = std::max(maximum, d.maximum);
        }
    }
    if (shared) {
        share->dataset = &dataset;
        share->variables = variables;
        share->variable = variable;
        std::vector<std::unique_ptr<tvaluelist>> none;
        CopyDescriptions(descriptions, share->descriptions, none);
        share->made = true;
    }
}

void MakeGroupStatisticsList(const tsetup& dataset, tstatisticslist& descriptions, const tvariabele& variable) {
    descriptions.clear();
    AddGroupDescriptions(dataset, descriptions, variable);
}

void ComputeMeanInterval(tbesstat& d, extended level) {
    if (d.samplesd == MissingReal || d.count <= 1) return;
    extended t = StudentTUpperQuantile(d.count - 1, 1 - (1 - level) / 2);
    if (t == MissingReal) return;
    extended h = t * d.samplesd / std::sqrt(extended(d.count));
    d.lowerlimit = d.mean + h;
    d.upperlimit = d.mean - h;
}

void ComputeGroupStatistics(tsetup& dataset) {
    ComputeClassStatistics(dataset, dataset.firstgrouping.get(), dataset.firststats, dataset.firststatsvalid,
                           dataset.firstclassesvalid, false);
}

void ComputeSubgroupStatistics(tsetup& dataset) {
    ComputeClassStatistics(dataset, dataset.secondgrouping.get(), dataset.secondstats, dataset.secondstatsvalid,
                           dataset.secondclassesvalid, true);
}

void UpdateCaseGroups(tsetup& dataset) {
    StoreCaseClasses(dataset, dataset.firstgrouping.get(), dataset.firstclassesvalid, false);
}

void UpdateCaseSubgroups(tsetup& dataset) {
    StoreCaseClasses(dataset, dataset.secondgrouping.get(), dataset.secondclassesvalid, true);
}

std::string GroupTitle(const tsetup& dataset, int groupindex) {
    switch (GroupingsOf(dataset)) {
        case 2: {
            int32_t m = TitleCount(dataset.secondgrouping);
            if (m <= 0) return std::string();
            return TitleOf(dataset.firstgrouping, groupindex / m) + " " + TitleOf(dataset.secondgrouping, groupindex % m);
        }
        case 1: return TitleOf(dataset.firstgrouping, groupindex);
        default: return std::string();
    }
}

std::string GroupVariableName(const tsetup& dataset, int groupnumber) {
    switch (GroupingsOf(dataset)) {
        case 2: {
            // The order of the descriptions (MakeGroupStatisticsList): the second grouping's
            // classes vary fastest, so that a name says which description's values it holds.
            int32_t m = TitleCount(dataset.secondgrouping);
            if (m <= 0) return std::string();
            int g = groupnumber - 1;
            return TitleOf(dataset.firstgrouping, g / m) + "_" + TitleOf(dataset.secondgrouping, g % m);
        }
        case 1: return TitleOf(dataset.firstgrouping, groupnumber - 1);
        default: return std::string();
    }
}

}  // namespace stats
