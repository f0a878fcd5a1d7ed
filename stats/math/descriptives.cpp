#include "stats/math/descriptives.h"

#include <algorithm>
#include <cmath>

#include "stats/numerics/axisscale.h"
#include "stats/math/freqtables.h"
#include "stats/app/settings.h"
#include "stats/numerics/gammanormal.h"

namespace stats {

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

struct tvaluekey {
    uint64_t mantissa;  // the value's mantissa, changed so that it orders as the value does
    uint32_t high;      // group << 16 | the value's sign and exponent, changed likewise
    uint32_t second;    // the item's second class
};

// The order of the values' bits: that of the reals, and a total order whatever the bits hold.
bool ValueBefore(extended a, extended b) {
    uint16_t sa, sb;
    uint64_t ma, mb;
    OrderedRealBits(a, sa, ma);
    OrderedRealBits(b, sb, mb);
    return sa != sb ? sa < sb : ma < mb;
}

constexpr int DigitBits = 16;
constexpr size_t Buckets = size_t(1) << DigitBits;
constexpr int KeyBits = 96;  // the mantissa, then sign and exponent, then the group
constexpr int MaxDigits = KeyBits / DigitBits;
constexpr int64_t MaxDenseGroups = int64_t(1) << 16;
constexpr size_t RadixFrom = 2048;  // fewer items sort faster by comparison

using tkeybits = unsigned __int128;

tkeybits BitsOf(const tvaluekey& k) { return tkeybits(k.high) << 64 | k.mantissa; }

struct tsortscratch {
    std::vector<tvaluekey> keys, other;
    std::vector<uint32_t> counts;
};

tsortscratch& Scratch() {
    thread_local tsortscratch scratch;
    return scratch;
}

// Sorts the keys stably, least significant digit first. Only bits in which some keys differ
// need sorting: the digits are the fewest 16-bit windows that cover them (whole numbers, for
// instance, differ only in a dozen bits of exponent and leading mantissa: one pass).
void SortKeys(tsortscratch& s) {
    std::vector<tvaluekey>& keys = s.keys;
    const size_t n = keys.size();
    const tkeybits first = BitsOf(keys[0]);
    tkeybits diff = 0;
    for (const tvaluekey& k : keys) diff |= BitsOf(k) ^ first;
    int shifts[MaxDigits + 1];
    int used = 0;
    for (int bit = 0; bit < KeyBits;) {
        if (!((diff >> bit) & 1)) {
            ++bit;
            continue;
        }
        shifts[used++] = bit;
        bit += DigitBits;
    }
    if (used == 0) return;
    auto digit = [&](const tvaluekey& k, int u) { return uint32_t(BitsOf(k) >> shifts[u]) & (Buckets - 1); };
    s.counts.assign(size_t(used) * Buckets, 0);
    for (const tvaluekey& k : keys)
        for (int u = 0; u < used; ++u) ++s.counts[size_t(u) * Buckets + digit(k, u)];
    s.other.resize(n);
    for (int u = 0; u < used; ++u) {
        uint32_t* c = s.counts.data() + size_t(u) * Buckets;
        uint32_t sum = 0;
        for (size_t b = 0; b < Buckets; ++b) {
            uint32_t here = c[b];
            c[b] = sum;
            sum += here;
        }
        for (const tvaluekey& k : keys) s.other[c[digit(k, u)]++] = k;
        keys.swap(s.other);
    }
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
    if (!c.selected) return false;
    if (groupings > 0) {
        if (c.firstclass == MissingInteger) return false;
        if (groupings == 2 && c.secondclass == MissingInteger) return false;
    } else {
        c.firstclass = 0;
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
bool CollectByKeys(tsetup& dataset, tvaluelist& values, const tvariabele& variable, int groupings) {
    const int64_t m1 = groupings >= 1 ? int64_t(dataset.firstgrouping->titles.size()) : 1;
    const int64_t m2 = groupings == 2 ? int64_t(dataset.secondgrouping->titles.size()) : 1;
    if (m1 < 1 || m2 < 1 || m1 * m2 > MaxDenseGroups) return false;
    const bool integer = IsIntegerKind(variable.kind);
    tsortscratch& s = Scratch();
    s.keys.clear();
    s.keys.reserve(size_t(dataset.cases->Count()));
    for (tpersoon& c : *dataset.cases) {
        extended x;
        if (!CaseItem(c, variable, integer, groupings, x)) continue;
        int64_t group = 0;
        if (groupings >= 1) {
            if (c.firstclass < 0 || c.firstclass >= m1) return false;
            group = c.firstclass;
            if (groupings == 2) {
                if (c.secondclass < 0 || c.secondclass >= m2) return false;
                group += c.secondclass * m1;
            }
        }
        tvaluekey k;
        uint16_t se;
        OrderedRealBits(x, se, k.mantissa);
        k.high = uint32_t(group) << 16 | se;
        k.second = uint32_t(c.secondclass);
        s.keys.push_back(k);
    }
    if (s.keys.size() >= RadixFrom) SortKeys(s);
    values.reserve(values.size() + s.keys.size());
    for (const tvaluekey& k : s.keys) {
        int32_t first = groupings == 0 ? 0 : int32_t(int64_t(k.high >> 16) % m1);
        values.emplace_back(first, RealFromOrderedBits(uint16_t(k.high), k.mantissa), int32_t(k.second));
    }
    if (s.keys.size() < RadixFrom) std::sort(values.begin(), values.end(), titemorder{groupings});
    return true;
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

// The per-class summaries of one grouping of the data set, and the cases' classes in it.
void ComputeClassStatistics(tsetup& dataset, const tindeling* grouping, std::vector<std::shared_ptr<tstatistic>>& stats,
                            bool& valid, bool second) {
    if (valid) return;
    if (!grouping || !grouping->variable) return;
    stats.clear();
    stats.reserve(grouping->titles.size());
    for (size_t i = 0; i < grouping->titles.size(); ++i) stats.push_back(std::make_shared<tstatistic>());
    const tvariabele& variable = *grouping->variable;
    const tclassrule rule(*grouping);
    const bool real = variable.kind == KindReal;
    for (tpersoon& c : *dataset.cases) {
        int32_t cls = rule.ClassOfCase(c);
        (second ? c.secondclass : c.firstclass) = cls;
        if (!c.selected || cls == MissingInteger || cls < 0 || size_t(cls) >= stats.size()) continue;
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

void tbesstat::Compute(const tvaluelist& list) {
    int32_t n = first >= 0 ? last - first + 1 : 0;
    if (n > 0 && (last >= int32_t(list.size()) || n < 0)) n = 0;  // a range outside the list holds nothing
    count = n;
    if (n <= 0) {
        mean = sd = samplesd = populationsd = MissingReal;
        median = lowerquartile = upperquartile = mode = MissingReal;
        minimum = maximum = MissingReal;
        return;
    }
    auto at = [&](int i) { return list[size_t(i)].value; };
    mean = sum / n;
    sd = StandardDeviationSetting(n, sumofsquares, sum);
    samplesd = SampleSD(n, sumofsquares, sum);
    populationsd = PopulationSD(n, sumofsquares, sum);
    minimum = at(first);
    maximum = at(last);
    if (n == 1) {
        median = lowerquartile = upperquartile = mode = at(first);
        samplesd = MissingReal;
        return;
    }
    if (n == 2) {
        extended x1 = at(first), x2 = at(last);
        lowerquartile = 0.75L * x1 + 0.25L * x2;
        upperquartile = 0.25L * x1 + 0.75L * x2;
        median = (x1 + x2) / 2;
        mode = x1 == x2 ? x1 : MissingReal;
        return;
    }
    median = MedianOfSorted(at, first, last);
    QuartilesOfSorted(at, first, last, ActiveProfile().selbol_kwartned, lowerquartile, upperquartile);

    // One walk for the mode (the value of the single longest run of equal values) and the sums
    // of z³ and z⁴, z = (x - mean) / samplesd.
    int32_t runcount = 0, best = -1;
    extended runvalue = MissingReal;
    mode = MissingReal;
    auto closerun = [&] {
        if (runcount > best) {
            mode = runvalue;
            best = runcount;
        } else if (runcount == best) {
            mode = MissingReal;
        }
    };
    const bool moments = samplesd != MissingReal && samplesd > 0;
    const extended scale = moments ? 1 / samplesd : 0;
    extended z3 = 0, z4 = 0;
    for (int i = first; i <= last; ++i) {
        extended x = at(i);
        if (x == runvalue) {
            ++runcount;
        } else {
            closerun();
            runvalue = x;
            runcount = 1;
        }
        extended z = (x - mean) * scale;
        extended z2 = z * z;
        z3 += z2 * z;
        z4 += z2 * z2;
    }
    closerun();

    skewness = kurtosis = MissingReal;
    if (moments) {
        extended nn = n;
        skewness = nn * z3 / ((nn - 1) * (nn - 2));
        if (n >= 4)
            kurtosis = nn * (nn + 1) * z4 / ((nn - 1) * (nn - 2) * (nn - 3)) -
                       3 * (nn - 1) * (nn - 1) / ((nn - 2) * (nn - 3));
    }
}

// ---------------------------------------------------------------- collecting

void CollectVariableValues(tsetup& dataset, tvaluelist& values, const tvariabele& variable) {
    if (!IsNumericKind(variable.kind)) return;  // answer sets and texts give no values
    const int groupings = GroupingsOf(dataset);
    if (values.empty() && CollectByKeys(dataset, values, variable, groupings)) return;
    // Items already in the list, or classes outside the groupings: items first, then one sort.
    const bool integer = IsIntegerKind(variable.kind);
    values.reserve(values.size() + size_t(dataset.cases->Count()));
    for (tpersoon& c : *dataset.cases) {
        extended x;
        if (CaseItem(c, variable, integer, groupings, x)) values.emplace_back(c.firstclass, x, c.secondclass);
    }
    std::sort(values.begin(), values.end(), titemorder{groupings});
}

void CollectGroupValues(tsetup& dataset, tstatisticslist& descriptions, int index, const tvariabele& variable,
                        tvaluelist& values) {
    CollectVariableValues(dataset, values, variable);
    const int groupings = GroupingsOf(dataset);
    const int start = index < 0 ? 0 : index;
    if (start >= int(descriptions.size())) return;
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

void CollectStatistics(tsetup& dataset, tstatisticslist& descriptions, const std::vector<const tvariabele*>& variables,
                       const tvariabele* variable, extended& minimum, extended& maximum, tvaluelist& values) {
    // The value lists of the old descriptions serve the new ones: a list of a million values is
    // costly to fault in afresh.
    std::vector<std::unique_ptr<tvaluelist>> spare;
    for (tstatisticsitem& d : descriptions)
        if (d.object && d.object->values) spare.push_back(std::move(d.object->values));
    descriptions.clear();
    values.clear();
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
            d->values->clear();
            spare.pop_back();
        }
        descriptions.push_back({v->name, std::move(d)});
    }
    for (size_t i = 0; i < descriptions.size(); ++i) {
        tbesstat& d = *descriptions[i].object;
        CollectGroupValues(dataset, descriptions, int(i), *d.variable, *d.values);
        // A variable without values has no extremes to give.
        if (d.count > 0) {
            minimum = std::min(minimum, d.minimum);
            maximum = std::max(maximum, d.maximum);
        }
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
    ComputeClassStatistics(dataset, dataset.firstgrouping.get(), dataset.firststats, dataset.firststatsvalid, false);
}

void ComputeSubgroupStatistics(tsetup& dataset) {
    ComputeClassStatistics(dataset, dataset.secondgrouping.get(), dataset.secondstats, dataset.secondstatsvalid, true);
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
            int32_t k = TitleCount(dataset.firstgrouping);
            if (k <= 0) return std::string();
            int g = groupnumber - 1;
            return TitleOf(dataset.firstgrouping, g % k) + "_" + TitleOf(dataset.secondgrouping, g / k);
        }
        case 1: return TitleOf(dataset.firstgrouping, groupnumber - 1);
        default: return std::string();
    }
}

}  // namespace stats
