/*
 * Turns the cases of a data set into descriptive statistics: the values of a variable are
 * collected, sorted by group and value, and summarised from index ranges of that sorted list.
 * CollectStatistics drives this. It builds the descriptions and calls CollectGroupValues, which
 * gathers and sorts the values through CollectVariableValues, records range and sums in the
 * descriptions and lets tbesstat::Compute read the list through them. With groupings in force,
 * values are placed by the classes already stored in the cases, so those must be filled in first;
 * ComputeGroupStatistics and ComputeSubgroupStatistics do that here.
 */
#include "stats/model/descriptives.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

#include "stats/model/axisscale.h"
#include "stats/model/freqtables.h"
#include "stats/model/settings.h"
#include "stats/model/specialfunctions.h"

namespace stats {

namespace {

// How many groupings split the data set: 0, 1 or 2.
int GroupingsOf(const tsetup& dataset) {
    // A second grouping without a first counts as none, so code that sees 2 may use both
    // groupings.
    if (!dataset.grouped || !dataset.firstgrouping) return 0;
    return dataset.secondgrouping ? 2 : 1;
}

// No grouping gives 0 titles, so a caller that divides by the result must test it first.
int32_t TitleCount(const std::unique_ptr<tindeling>& grouping) {
    return grouping ? int32_t(grouping->titles.size()) : 0;
}

// The class title, or the empty text for a class the grouping does not have.
std::string TitleOf(const std::unique_ptr<tindeling>& grouping, int64_t index) {
    if (!grouping || index < 0 || index >= int64_t(grouping->titles.size())) return std::string();
    return grouping->titles[size_t(index)];
}

// ---------------------------------------------------------------- sorting the collected values
// A radix sort: one million values sort in a few passes over compact keys, where a comparison
// sort of 80-bit reals would spend most of the time of a description.

static_assert(std::numeric_limits<extended>::digits == 64, "the value keys assume 80-bit reals");

// The value of an item as two unsigned words that order as the reals do.
struct tvaluekey {
    uint64_t mantissa;
    uint32_t signexponent;
    // The position in the unsorted list: the passes move small keys, and the items themselves are
    // copied by position afterwards.
    uint32_t item;
};

// An 80-bit real keeps its mantissa in bytes 0 to 7 and the sign with the exponent in bytes 8 and
// 9; the rest of the type is padding and is not read. Setting the top bit puts positives above the
// inverted negatives: -2 has 0xC000 and gives 0x3FFF, -1 has 0xBFFF and gives 0x4000, 1 has 0x3FFF
// and gives 0xBFFF.
tvaluekey KeyOf(extended x, uint32_t item) {
    unsigned char bytes[sizeof(extended)];
    std::memcpy(bytes, &x, sizeof(extended));
    uint64_t mantissa;
    uint16_t se;
    std::memcpy(&mantissa, bytes, 8);
    std::memcpy(&se, bytes + 8, 2);
    if (se & 0x8000) {  // negative: larger magnitudes come first
        // Minus zero thus lands directly before plus zero, and the run counting in Compute, which
        // compares with ==, still meets the two side by side as one value.
        mantissa = ~mantissa;
        se = uint16_t(~se);
    } else {
        se |= 0x8000;
    }
    return {mantissa, se, item};
}

constexpr int DigitBits = 16;
constexpr size_t Buckets = size_t(1) << DigitBits;
// Five digits of 16 bits cover the 80 bits of a key. DigitOf numbers them from the least
// significant, the order in which the passes must run.
constexpr int KeyDigits = 5;  // four of the mantissa, then sign and exponent

uint32_t DigitOf(const tvaluekey& k, int d) {
    if (d < 4) return uint32_t(k.mantissa >> (DigitBits * d)) & 0xFFFF;
    return k.signexponent & 0xFFFF;
}

// Sorts the keys by value, stably, least significant digit first; a digit that all keys share
// takes no pass.
void SortKeys(std::vector<tvaluekey>& keys) {
    const size_t n = keys.size();
    // One reading of the keys fills the tables for all five digits. They stay valid during the
    // passes, since a pass reorders the keys without changing how often a digit value occurs.
    std::vector<std::array<uint32_t, Buckets>> counts(KeyDigits);
    for (auto& c : counts) c.fill(0);
    for (const tvaluekey& k : keys)
        for (int d = 0; d < KeyDigits; ++d) ++counts[size_t(d)][DigitOf(k, d)];
    std::vector<tvaluekey> other(n);
    for (int d = 0; d < KeyDigits; ++d) {
        std::array<uint32_t, Buckets>& c = counts[size_t(d)];
        // Looking at one key is enough: if its digit value occurs n times, all keys share it. This
        // needs a non-empty list, which SortValueItems ensures.
        if (c[DigitOf(keys[0], d)] == n) continue;
        // Turns the counts into starting places: counts 3, 0, 2 become 0, 3, 3.
        uint32_t sum = 0;
        for (uint32_t& x : c) {
            uint32_t here = x;
            x = sum;
            sum += here;
        }
        // Reading in the present order and filling each bucket forwards keeps keys with equal
        // digits in the order of the earlier passes. Without that, sorting from the least
        // significant digit would not work.
        for (const tvaluekey& k : keys) other[c[DigitOf(k, d)]++] = k;
        keys.swap(other);
    }
}

// Sorts the items by value alone (no grouping), by first class and value (one grouping) or by
// second class, first class and value (two).
void SortValueItems(tvaluelist& values, int groupings) {
    const size_t n = values.size();
    if (n < 2) return;
    if (n < 2048) {
        // Small lists: a comparison sort on the same order (the keys also order odd bit patterns).
        auto before = [groupings](const tsort& a, const tsort& b) {
            if (groupings == 2 && a.secondclass != b.secondclass) return a.secondclass < b.secondclass;
            if (groupings >= 1 && a.firstclass != b.firstclass) return a.firstclass < b.firstclass;
            tvaluekey ka = KeyOf(a.value, 0), kb = KeyOf(b.value, 0);
            if (ka.signexponent != kb.signexponent) return ka.signexponent < kb.signexponent;
            return ka.mantissa < kb.mantissa;
        };
        // std::sort is not stable, but items that compare equal here agree in value and in the
        // classes the order uses.
        std::sort(values.begin(), values.end(), before);
        return;
    }
    std::vector<tvaluekey> keys;
    keys.reserve(n);
    for (size_t i = 0; i < n; ++i) keys.push_back(KeyOf(values[i].value, uint32_t(i)));
    SortKeys(keys);

    tvaluelist sorted;
    sorted.reserve(n);
    if (groupings == 0) {
        for (const tvaluekey& k : keys) sorted.push_back(values[k.item]);
        values.swap(sorted);
        return;
    }
    // Then stably by group: a counting sort over the class pairs present.
    int64_t lo1 = values[0].firstclass, hi1 = lo1, lo2 = values[0].secondclass, hi2 = lo2;
    for (const tsort& s : values) {
        lo1 = std::min<int64_t>(lo1, s.firstclass);
        hi1 = std::max<int64_t>(hi1, s.firstclass);
        lo2 = std::min<int64_t>(lo2, s.secondclass);
        hi2 = std::max<int64_t>(hi2, s.secondclass);
    }
    // With one grouping the second class has no part in the order, so whatever the cases hold
    // there must not widen the table.
    if (groupings == 1) lo2 = hi2 = 0;
    const int64_t width1 = hi1 - lo1 + 1, width2 = hi2 - lo2 + 1;
    // The second class is the major part of the group number. With three first classes, an item 2
    // above the lowest first class and 1 above the lowest second class is in group 1 * 3 + 2 = 5.
    auto group = [&](const tsort& s) {
        int64_t c2 = groupings == 2 ? s.secondclass - lo2 : 0;
        return size_t(c2 * width1 + (s.firstclass - lo1));
    };
    // Limits the table in proportion to the list: 5000 values allow up to 24096 class pairs.
    if (width1 * width2 <= int64_t(4) * int64_t(n) + 4096) {
        std::vector<uint32_t> start(size_t(width1 * width2) + 1, 0);
        // Counting one place higher makes start[g], after the running sum, the first position of
        // group g.
        for (const tsort& s : values) ++start[group(s) + 1];
        for (size_t g = 1; g < start.size(); ++g) start[g] += start[g - 1];
        sorted.resize(n);
        // The keys are in value order by now, so every group receives its values in ascending
        // order.
        for (const tvaluekey& k : keys) sorted[start[group(values[k.item])]++] = values[k.item];
    } else {
        // Class indices far apart (not the classes of a grouping): a stable sort by the pair.
        for (const tvaluekey& k : keys) sorted.push_back(values[k.item]);
        std::stable_sort(sorted.begin(), sorted.end(), [&](const tsort& a, const tsort& b) {
            if (groupings == 2 && a.secondclass != b.secondclass) return a.secondclass < b.secondclass;
            return a.firstclass < b.firstclass;
        });
    }
    values.swap(sorted);
}

// New descriptions for the groups of a grouped data set, titled by class titles.
void AddGroupDescriptions(const tsetup& dataset, tstatisticslist& descriptions, const tvariabele& variable) {
    const int groupings = GroupingsOf(dataset);
    auto add = [&](std::string title, const tvariabele* second) {
        auto d = tbesstat::Create();
        // The description keeps the address of the variable, which must therefore outlive it.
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
    // The second titles run fastest. CollectGroupValues computes its slot numbers from this order,
    // so the two must change together.
    for (const std::string& t1 : first)
        for (const std::string& t2 : second) add(t1 + " " + t2, dataset.secondgrouping->variable);
}

// The per-class summaries of one grouping of the data set, and the cases' classes in it.
void ComputeClassStatistics(tsetup& dataset, const tindeling* grouping, std::vector<std::shared_ptr<tstatistic>>& stats,
                            bool& valid, bool second) {
    // While the flag is set the cases are not touched, so their stored classes are not renewed
    // either. Whoever changes the grouping, its variable's values or the selection has to clear
    // the flag first.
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
        // The class has been stored by now for unselected cases too; they are left out of the
        // summary alone.
        if (!c.selected || cls == MissingInteger || cls < 0 || size_t(cls) >= stats.size()) continue;
        extended x = real ? CaseReal(variable, c) : extended(CaseInteger(variable, c));
        stats[size_t(cls)]->AddValue(x);
    }
    for (const auto& s : stats) {
        if (s->count > 0) s->mean = s->sum / s->count;
        s->sd = PopulationSD(s->count, s->sumofsquares, s->sum);
    }
    // Set last: a call that returns early for lack of a grouping leaves the summaries marked as
    // still to be computed.
    valid = true;
}

}  // namespace

// ---------------------------------------------------------------- records

void tstatistic::Reset() {
    count = 0;
    sum = 0;
    sumofsquares = 0;
    // Missing instead of 0, so that an empty summary does not read as one with mean 0.
    mean = MissingReal;
    sd = MissingReal;
}

// Expects first, last, sum and sumofsquares to be filled in and the range first .. last to be in
// ascending order. Extremes, median, quartiles and mode rest on that order, and the sums are used
// as they stand.
void tbesstat::Compute(const tvaluelist& list) {
    // A negative first marks a description that holds no values.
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
        // Weights for two values: 10 and 20 give quartiles 12.5 and 17.5 around the median 15.
        lowerquartile = 0.75L * x1 + 0.25L * x2;
        upperquartile = 0.25L * x1 + 0.75L * x2;
        median = (x1 + x2) / 2;
        mode = x1 == x2 ? x1 : MissingReal;
        return;
    }
    median = MedianOfSorted(at, first, last);
    QuartilesOfSorted(at, first, last, ActiveProfile().selbol_kwartned, lowerquartile, upperquartile);

    // The mode: the value of the single longest run of equal values.
    int32_t runcount = 0, best = -1;
    // Starting from the missing value makes the first item open a new run. The empty run closed
    // before it has length 0, which beats the initial best of -1 but loses to every real run.
    extended runvalue = MissingReal;
    mode = MissingReal;
    auto closerun = [&] {
        if (runcount > best) {
            mode = runvalue;
            best = runcount;
        } else if (runcount == best) {
            // A tie withdraws the mode but leaves best as it is, so a longer run can still win: 1
            // 1 2 2 3 3 3 gives 3, while 1 1 2 2 3 gives no mode.
            mode = MissingReal;
        }
    };
    for (int i = first; i <= last; ++i) {
        extended x = at(i);
        if (x == runvalue) {
            ++runcount;
        } else {
            closerun();
            runvalue = x;
            runcount = 1;
        }
    }
    // No new value follows the last run, so it is closed here.
    closerun();

    skewness = kurtosis = MissingReal;
    // Equal values give a deviation of 0, by which the steps below would divide; both measures
    // then stay missing.
    if (samplesd != MissingReal && samplesd > 0) {
        extended z3 = 0, z4 = 0;
        for (int i = first; i <= last; ++i) {
            extended z = (at(i) - mean) / samplesd;
            extended z2 = z * z;
            z3 += z2 * z;
            z4 += z2 * z2;
        }
        // As a real, because the integer product (n - 1) * (n - 2) would leave the 32-bit range at
        // some 46,000 values.
        extended nn = n;
        skewness = nn * z3 / ((nn - 1) * (nn - 2));
        // The formula divides by n - 3 and so needs four values; three give a skewness alone.
        if (n >= 4)
            kurtosis = nn * (nn + 1) * z4 / ((nn - 1) * (nn - 2) * (nn - 3)) -
                       3 * (nn - 1) * (nn - 1) / ((nn - 2) * (nn - 3));
    }
}

// ---------------------------------------------------------------- collecting

void CollectVariableValues(tsetup& dataset, tvaluelist& values, const tvariabele& variable) {
    if (!IsNumericKind(variable.kind)) return;  // answer sets and texts give no values
    const int groupings = GroupingsOf(dataset);
    const bool integer = IsIntegerKind(variable.kind);
    // Values are appended, and the sort below takes in whatever the list held before, so a caller
    // that wants this variable alone passes an empty list.
    values.reserve(values.size() + size_t(dataset.cases->Count()));
    for (tpersoon& c : *dataset.cases) {
        if (!c.selected) continue;
        if (groupings > 0) {
            if (c.firstclass == MissingInteger) continue;
            if (groupings == 2 && c.secondclass == MissingInteger) continue;
        } else {
            // Without groupings the stored class of every selected case is overwritten with 0.
            c.firstclass = 0;
        }
        extended x;
        if (integer) {
            int32_t v = CaseInteger(variable, c);
            // Integers have their own missing value, which has to be recognised before the
            // conversion to a real.
            if (v == MissingInteger) continue;
            x = v;
        } else {
            x = CaseReal(variable, c);
            if (x == MissingReal) continue;
        }
        values.emplace_back(c.firstclass, x, c.secondclass);
    }
    SortValueItems(values, groupings);
}

void CollectGroupValues(tsetup& dataset, tstatisticslist& descriptions, int index, const tvariabele& variable,
                        tvaluelist& values) {
    CollectVariableValues(dataset, values, variable);
    const int groupings = GroupingsOf(dataset);
    // Without groupings index names the one description to fill, a negative index meaning 0. With
    // groupings all descriptions are filled.
    const int start = index < 0 ? 0 : index;
    if (start >= int(descriptions.size())) return;
    tbesstat* current = descriptions[size_t(start)].object.get();
    if (!values.empty()) {
        if (groupings == 0) current->first = 0;
        const int64_t m = TitleCount(dataset.secondgrouping);
        int32_t previous1 = 0, previous2 = 0;
        for (size_t pos = 0; pos < values.size(); ++pos) {
            const tsort& item = values[pos];
            // The list is sorted by group, so a change of class starts a new range. The previous
            // classes mean nothing before the first item, hence the test on pos.
            if (groupings > 0 &&
                (pos == 0 || item.firstclass != previous1 || (groupings == 2 && item.secondclass != previous2))) {
                // With three second titles, first class 1 and second class 2 give slot 1 * 3 + 2 =
                // 5.
                int64_t slot = groupings == 1 ? item.firstclass : int64_t(item.firstclass) * m + item.secondclass;
                current = slot >= 0 && slot < int64_t(descriptions.size()) ? descriptions[size_t(slot)].object.get()
                                                                           : nullptr;
                if (current) current->first = int32_t(pos);
                previous1 = item.firstclass;
                previous2 = item.secondclass;
            }
            if (!current) continue;  // a class the descriptions do not have
            current->last = int32_t(pos);
            // Adds to what the description holds, so descriptions must arrive with sums of 0.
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
    descriptions.clear();
    values.clear();
    if (GroupingsOf(dataset) > 0) {
        // With groupings the list of variables is not used. Without a variable both lists come
        // back empty, and minimum and maximum keep what the caller had in them.
        if (!variable) return;
        AddGroupDescriptions(dataset, descriptions, *variable);
        CollectGroupValues(dataset, descriptions, -1, *variable, values);
        if (IsNumericKind(variable->kind)) {
            minimum = VariableMinimum(*variable);
            maximum = VariableMaximum(*variable);
        }
        return;
    }
    // If no variable has a value, the caller gets exactly these two back.
    minimum = MissingReal;
    maximum = -MissingReal;
    for (const tvariabele* v : variables) {
        if (!v) continue;
        auto d = tbesstat::Create();
        d->variable = v;
        // Here every variable has its own list inside its description, and the caller's values
        // list stays empty.
        d->values = std::make_unique<tvaluelist>();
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
    // The limits keep their former contents when there is no interval to compute.
    if (d.samplesd == MissingReal || d.count <= 1) return;
    // Level 0.95 passes the probability 1 - 0.05 / 2 = 0.975, with count - 1 degrees of freedom.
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

// The index counts from 0 with the second classes fastest, like the descriptions: with three
// second titles, index 5 is first class 1 and second class 2.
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

// The number counts from 1, and here the first classes run fastest: with two first titles, number
// 4 becomes g = 3, first class 1 and second class 1. It is a different numbering from that of
// GroupTitle, so the two must not be exchanged.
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
