/*
 * Draws repeated random samples from a data set and writes the chosen statistics of each as one
 * case of a new data set, which is then shown as a table. The sample travels as selection marks on
 * the population's own cases: MarkSample sets them, StoreSampleStatistics reads them, and a guard
 * object selects all cases again at the end. NewSampleStatisticsDataSet and StoreSampleStatistics
 * must walk variables, groups and ticked statistics in the same order, because a result variable
 * is found by position alone. Cached summaries have to be invalidated each time the marks change.
 */
#include "stats/modules/resampling/manysamples.h"

#include <algorithm>

#include "common/messages/messages.h"
#include "platform/rtl/rtl.h"
#include "stats/data/currentdataset.h"
#include "stats/math/variableops.h"
#include "stats/numerics/axisscale.h"

namespace stats {

tstatisticchoice SampleStatisticChoice{};

// Indexed by tsamplestatistic, so the rows must stay in the order of the enum.
const std::array<tsamplestatisticrow, SampleStatisticCount>& SampleStatisticRows() {
    static const std::array<tsamplestatisticrow, SampleStatisticCount> rows = {{
        {"Mean", "Mean_"},
        {"Median", "Median_"},
        {"Minimum", "Minimum_"},
        {"Maximum", "Maximum_"},
        {"Lower quartile", "Q1_"},
        {"Upper quartile", "Q3_"},
        {"Interquartile Range", "IQR_"},
        {"SD sample", "SD sample_"},
        {"Variance sample", "Variance sample_"},
        {"Difference", "Difference_"},
        {"Count", "Count_"},
        {"Sum", "Sum_"},
    }};
    return rows;
}

namespace {

bool Divided(const tsetup& ds) { return ds.grouped && ds.firstgrouping; }

// The kind and decimals of a statistic's variable for a sample variable.
void ShapeOf(tsamplestatistic statistic, const tvariabele& v, int16_t& kind, int16_t& decimals) {
    kind = KindReal;
    decimals = int16_t(v.decimals + 3);
    switch (statistic) {
        case ssMedian:
        case ssUpperQuartile:
        case ssInterquartileRange: decimals = int16_t(v.decimals + 1); break;
        case ssMinimum:
        case ssMaximum:
            kind = v.kind;
            decimals = v.decimals;
            break;
        case ssLowerQuartile: decimals = 2; break;  // a new variable's default, as it always was
        case ssCount:
            kind = KindInteger;
            decimals = 0;
            break;
        case ssSum:
            kind = v.kind == KindReal ? KindReal : KindInteger;
            decimals = v.decimals;
            break;
        default: break;
    }
}

// The result lists the statistics in enum order, and that order fixes the column order both when
// the variables are made and when they are filled.
std::vector<tsamplestatistic> Ticked(const tstatisticchoice& choice) {
    std::vector<tsamplestatistic> ticked;
    for (int i = 0; i < SampleStatisticCount; ++i)
        if (choice[size_t(i)]) ticked.push_back(tsamplestatistic(i));
    return ticked;
}

// Quantiles cannot be had from running sums, and a divided data set needs results per group;
// everything else can take the single pass of PlainSums.
bool GroupPath(const tsetup& population, const tstatisticchoice& s) {
    return Divided(population) || s[ssMedian] || s[ssLowerQuartile] || s[ssUpperQuartile] || s[ssInterquartileRange];
}

// Counts the groups with the same list that Describe fills, so the number of columns made matches
// the number of groups stored.
int GroupCount(const tsetup& population, const tvariabele& v) {
    if (!Divided(population)) return 1;
    tstatisticslist groups;
    MakeGroupStatisticsList(population, groups, v);
    return int(groups.size());
}

// A value into the case; a missing one is not written, so the blank case's missing value stays.
// Integer variables take the nearest integer.
void Put(tsetup& result, tvariabele& v, tpersoon& c, extended x) {
    if (x == MissingReal) return;
    // The result's shared holder; just the field that fits the variable's kind is set before
    // SetCaseValue reads it.
    tgegrecord& h = result.valueholder;
    if (IsIntegerKind(v.kind)) h.intvalue = int32_t(rtl::Round(x));
    else h.realvalue = x;
    SetCaseValue(result, v, c, h);
}

// Squaring the missing marker would turn it into an ordinary-looking number, so it is passed on
// unchanged.
extended Square(extended x) { return x == MissingReal ? MissingReal : x * x; }

// Turns the integer marker for missing into the real one, so that callers need a single test. The
// caller works out `integer` once, outside its loop over the cases.
extended CaseValue(const tvariabele& v, bool integer, const tpersoon& c) {
    if (integer) {
        const int32_t i = CaseInteger(v, c);
        return i == MissingInteger ? MissingReal : extended(i);
    }
    return CaseReal(v, c);
}

// The sums over the sample's values, and over the rest's when asked.
struct tplainsums {
    int32_t count = 0;  // C
    extended sum = 0, squares = 0;
    // These starting values rely on MissingReal being larger than any real value: the first value
    // found then replaces both. They mean nothing while count is 0.
    extended smallest = MissingReal, largest = -MissingReal;
    int32_t restcount = 0;  // k
    extended restsum = 0;
};

// One pass over all cases. Missing values are skipped before counting, so count is the number of
// values and can be lower than the sample size.
tplainsums PlainSums(const tsetup& population, const tvariabele& v, bool rest) {
    tplainsums s;
    const bool integer = IsIntegerKind(v.kind);
    for (const tpersoon& c : *population.cases) {
        const bool in = c.selected();
        if (!in && !rest) continue;
        const extended x = CaseValue(v, integer, c);
        if (x == MissingReal) continue;
        if (in) {
            ++s.count;
            s.sum += x;
            s.squares += x * x;
            s.smallest = std::min(s.smallest, x);
            s.largest = std::max(s.largest, x);
        } else {
            // Only values count for the rest's mean, as they do for the sample's.
            ++s.restcount;
            s.restsum += x;
        }
    }
    return s;
}

// Whether a case of the sample holds a value of the variable (the first one found ends the walk).
bool SampleHasValue(const tsetup& population, const tvariabele& v) {
    const bool integer = IsIntegerKind(v.kind);
    for (const tpersoon& c : *population.cases)
        if (c.selected() && CaseValue(v, integer, c) != MissingReal) return true;
    return false;
}

// Rebuilds the list and collects the values of the cases now marked. `values` is scratch space,
// cleared at each call, so the same one can serve the sample and then the rest.
void Describe(tsetup& population, tstatisticslist& list, tvaluelist& values, const tvariabele& v) {
    values.clear();
    MakeGroupStatisticsList(population, list, v);
    CollectGroupValues(population, list, Divided(population) ? -1 : 0, v, values);
}

// Calling it twice gives back the original marks, which StoreSampleStatistics depends on.
void InvertSelection(tsetup& population) {
    for (tpersoon& c : *population.cases) c.setselected(!c.selected());
}

}  // namespace

// For group "A", the mean of "height" becomes "A_Mean_height"; without a group name it is
// "Mean_height".
std::unique_ptr<tsetup> NewSampleStatisticsDataSet(const tsetup& population, const tmanysamples& run) {
    auto result = NewDataSet();
    const std::vector<tsamplestatistic> ticked = Ticked(run.statistics);
    for (const tvariabele* v : run.variables) {
        const int groups = GroupCount(population, *v);
        // Groups are numbered from 1 for GroupVariableName, while StoreSampleStatistics counts the
        // same groups from 0.
        for (int g = 1; g <= groups; ++g) {
            const std::string group = GroupVariableName(population, g);
            for (tsamplestatistic statistic : ticked) {
                std::string name = SampleStatisticRows()[size_t(statistic)].prefix + v->name;
                if (!group.empty()) name = group + "_" + name;
                int16_t kind, decimals;
                ShapeOf(statistic, *v, kind, decimals);
                auto added = tvariabele::Create(name, kind);
                added->decimals = decimals;
                result->variables->Add(std::move(added));
            }
        }
    }
    // The record can be laid out only when all variables are there, and the blank case is reset on
    // that finished layout.
    LayoutCaseRecord(*result->variables);
    ResetBlankCase(*result);
    return result;
}

// With 10 cases and n = 7, all start selected and 3 are taken out; with n = 5, all start
// deselected and 5 are put in. An n outside 0 to the number of cases is clamped, and an empty data
// set makes no draw at all.
void MarkSample(tsetup& population, int n) {
    tppnlist& cases = *population.cases;
    const int total = cases.Count();
    n = std::clamp(n, 0, total);
    // Draw whichever is smaller, the sample or the rest: at most half the cases are taken, so a
    // draw needs fewer than two tries on average.
    const bool drawrest = n > total / 2;
    for (tpersoon& c : cases) c.setselected(drawrest);
    const int draws = drawrest ? total - n : n;
    for (int taken = 0; taken < draws;) {
        tpersoon& c = cases[rtl::Random(total)];
        // A case whose mark already differs from the starting mark was taken before; skipping it
        // without counting keeps the drawn cases distinct.
        if (c.selected() != drawrest) continue;
        c.setselected(!drawrest);
        ++taken;
    }
}

// Expects the sample to be marked and summaries of earlier marks to be invalidated. Results that
// cannot be computed are simply not written, so they stay missing in the case.
void StoreSampleStatistics(tsetup& population, const tmanysamples& run, tsetup& result, tpersoon& sample,
                           tsampleworkspace& work) {
    const tstatisticchoice& chosen = run.statistics;
    const std::vector<tsamplestatistic> ticked = Ticked(chosen);
    if (ticked.empty()) return;
    const bool grouppath = GroupPath(population, chosen);
    const bool difference = chosen[ssDifference];
    tvarlist& out = *result.variables;
    int next = 0;  // the first result variable of the sample variable
    for (const tvariabele* v : run.variables) {
        // The plain path is taken only when the data set is not divided, so 1 is the same number
        // that GroupCount gave when the variables were made.
        const int groups = grouppath ? GroupCount(population, *v) : 1;
        const int first = next;
        // Moved on before any `continue`, so that a variable without values still keeps its
        // columns. With 2 groups and 3 ticked statistics, the second variable starts at column 6.
        next += groups * int(ticked.size());
        if (!grouppath) {
            const tplainsums s = PlainSums(population, *v, difference);
            if (s.count == 0) continue;  // no value in this sample: every statistic stays missing
            const extended mean = s.sum / s.count;
            const extended sd = SampleSD(s.count, s.squares, s.sum);
            int at = first;
            for (tsamplestatistic statistic : ticked) {
                tvariabele& target = out[at++];
                extended x = MissingReal;
                switch (statistic) {
                    case ssMean: x = mean; break;
                    case ssMinimum: x = s.smallest; break;
                    case ssMaximum: x = s.largest; break;
                    case ssSD: x = sd; break;
                    case ssVariance: x = Square(sd); break;
                    case ssDifference:
                        // When the sample takes in every case, or the rest holds no values, there
                        // is nothing to compare with and the difference stays missing.
                        if (s.restcount > 0) x = mean - s.restsum / s.restcount;
                        break;
                    case ssCount: x = s.count; break;
                    case ssSum: x = s.sum; break;
                    default: break;  // the quantiles take the group path
                }
                Put(result, target, sample, x);
            }
            continue;
        }
        // If no group has a value in this sample, even Count stays missing, as on the plain path.
        // The zeros for an empty group below occur only when another group does have values.
        if (!SampleHasValue(population, *v)) continue;
        Describe(population, work.inside, work.values, *v);
        if (difference) {
            // The rest by the same route, with the marks inverted and put back, so that the
            // next variable sees the same sample.
            InvertSelection(population);
            Describe(population, work.outside, work.values, *v);
            InvertSelection(population);
        }
        // Runs on across the groups, so group g begins at first + g * ticked.size().
        int at = first;
        for (int g = 0; g < groups && size_t(g) < work.inside.size(); ++g) {
            const tbesstat& d = *work.inside[size_t(g)].object;
            // Both lists come from MakeGroupStatisticsList, so index g is taken as the same group
            // in each. Without "Difference" the outside list is never read.
            const tbesstat* rest = difference && size_t(g) < work.outside.size() ? work.outside[size_t(g)].object.get() : nullptr;
            const bool values = d.count > 0;
            for (tsamplestatistic statistic : ticked) {
                tvariabele& target = out[at++];
                extended x = MissingReal;
                // A group without values in this sample: Count 0, Sum 0, the others missing.
                switch (statistic) {
                    case ssMean: x = values ? d.mean : MissingReal; break;
                    case ssMedian: x = values ? d.median : MissingReal; break;
                    case ssMinimum: x = values ? d.minimum : MissingReal; break;
                    case ssMaximum: x = values ? d.maximum : MissingReal; break;
                    case ssLowerQuartile: x = values ? d.lowerquartile : MissingReal; break;
                    case ssUpperQuartile: x = values ? d.upperquartile : MissingReal; break;
                    case ssInterquartileRange:
                        if (values && d.lowerquartile != MissingReal && d.upperquartile != MissingReal)
                            x = d.upperquartile - d.lowerquartile;
                        break;
                    case ssSD: x = values ? d.samplesd : MissingReal; break;
                    case ssVariance: x = values ? Square(d.samplesd) : MissingReal; break;
                    case ssDifference:
                        if (values && rest && rest->count > 0 && d.mean != MissingReal && rest->mean != MissingReal)
                            x = d.mean - rest->mean;
                        break;
                    case ssCount: x = d.count; break;
                    case ssSum: x = values ? d.sum : 0; break;
                }
                Put(result, target, sample, x);
            }
        }
    }
}

namespace {
// Every case of the population takes part again when it goes, however the run ends.
struct tallselected {
    // Held by reference, so the population has to outlive this object.
    tsetup& population;
    ~tallselected() {
        for (tpersoon& c : *population.cases) c.setselected(true);
        population.deselectedcount = 0;
        // Summaries worked out during the run describe a sample, not the whole population, and
        // must not be used afterwards.
        InvalidateVariableSummaries(population);
    }
};
}  // namespace

void DrawManySamples(tsetup& population, const tmanysamples& run, tsetup& result) {
    // Created before anything else, so the marks are also put back when one of the calls below
    // throws.
    tallselected restore{population};
    UpdateCaseGroups(population);
    UpdateCaseSubgroups(population);
    tsampleworkspace work;
    for (int k = 0; k < run.samples; ++k) {
        tpersoon& sample = AddCase(result);
        MarkSample(population, run.samplesize);
        // Has to stand between marking and storing; otherwise summaries of the previous sample
        // could be taken for this one.
        InvalidateVariableSummaries(population);
        StoreSampleStatistics(population, run, result, sample, work);
    }
}

// An exception while drawing passes through to the caller; only the range_error from building the
// result is turned into a message here.
bool RunManySamples(const tmanysamples& run) {
    // Taken before CurrentDataSet changes to the result further down, so it keeps pointing at the
    // population.
    tsetup* population = CurrentDataSet.get();
    if (!population) return false;
    // Stored before the result is built, so the check marks are remembered even when the record
    // does not fit.
    SampleStatisticChoice = run.statistics;
    std::unique_ptr<tsetup> result;
    try {
        result = NewSampleStatisticsDataSet(*population, run);
    } catch (const range_error& e) {
        common::ShowMessageBox(common::ErrorText(e), "", common::mtError, common::mbOK);
        return false;
    }
    {
        // The inner block ends the hourglass before the table opens.
        common::tbusycursor busy;
        DrawManySamples(*population, run, *result);
    }
    // Nothing the user made: the table closes without asking to save it.
    result->changed = false;
    // Declared first, so it goes last: the population is current again before its marks are set.
    tallselected restore{*population};
    tcurrentdataset shown(result);
    // CurrentDataSet is now the result, whose cases were added after its variables were made.
    InvalidateVariableSummaries(*CurrentDataSet);
    ShowDataTable(ManySamplesInformation);
    return true;
}

}  // namespace stats
