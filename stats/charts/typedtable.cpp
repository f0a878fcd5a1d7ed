/*
 * Turns the cases of a data set into (value, frequency) pairs and works out weighted statistics, a
 * fitted normal distribution and derived columns from them. The two Compute functions read each
 * case through ReadPair, gather sums in one pass and sort the pairs; the functions for rows,
 * output lines, class bounds and memo text then work from that result without going back to the
 * cases. StoreNormalApproximation and AddFrequencyColumn are the ones that change the data set.
 * Both insert a variable first and look their variables up again through handles before writing
 * any value.
 */
#include "stats/charts/typedtable.h"

#include <algorithm>
#include <cmath>

#include "stats/app/globals.h"
#include "stats/data/dataset.h"
#include "stats/data/variablehandle.h"
#include "stats/math/variableops.h"
#include "stats/numerics/axisscale.h"
#include "stats/numerics/gammanormal.h"

namespace stats {

namespace {

std::string MissingAt(const tvariabele& v) { return "Missing values at variable " + v.name; }
// Also serves as a marker: ComputeNormalApproximation compares a fault with this text to tell a
// fractional weight from a missing value.
const char* const NotWhole = "Only integers are allowed at Frequency";

// Reads one case's (value, weight) for both dialogs: the message of a fault (empty when none),
// the value and the weight as found (weight 1 without a weights variable).
std::string ReadPair(const tvariabele& values, const tvariabele* weights, const tpersoon& c, extended& x, extended& f) {
    f = 1;
    // The value is tested before the weight, so a case lacking both is reported under the values
    // variable. When the weight is refused below, x and f have already been filled in, and
    // ComputeNormalApproximation uses them.
    if (!PresentValue(values, c, x)) return MissingAt(values);
    if (weights && !PresentValue(*weights, c, f)) return MissingAt(*weights);
    // A count is a whole number an integer variable could hold: 1e18 of one case would make the
    // total meaningless.
    if (rtl::Frac(f) != 0 || std::fabs(f) > extended(MaxCaseFrequency)) return NotWhole;
    return {};
}

// Missing values carry MissingReal and so end up behind every real value. The sort is stable, so
// cases with equal values keep their order in the data set.
void SortPairs(std::vector<tfreqpair>& pairs) {
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const tfreqpair& a, const tfreqpair& b) { return a.value < b.value; });
}

std::string Fixed(extended x, int decimals) { return rtl::Format("%.*f", {decimals, x}); }

}  // namespace

// For the kinds handled here x is written even when the result is false, and then holds the
// missing marker, so callers must test the result before using it. For other kinds x is left as it
// was.
bool PresentValue(const tvariabele& v, const tpersoon& c, extended& x) {
    if (v.kind == KindReal) {
        x = CaseReal(v, c);
        return x < MissingReal;
    }
    if (v.kind == KindInteger || v.kind == KindLabels) {
        const int32_t i = CaseInteger(v, c);
        x = i;
        return i != MissingInteger;
    }
    return false;
}

// Returns 0 for an empty total instead of dividing by it.
extended tfreqstatistics::Mean() const { return totalWeight > 0 ? weightedSum / totalWeight : 0; }

// Works from the stored sums, so no second pass over the pairs is needed.
extended tfreqstatistics::Spread() const {
    return StandardDeviationSetting(totalWeight, weightedSquares, weightedSum);
}

tfreqstatistics ComputeFrequencyStatistics(const tsetup& ds, const tvariabele* values, const tvariabele* weights) {
    tfreqstatistics s;
    if (!values || values == weights) return s;
    s.computed = true;
    s.pairs.reserve(ds.cases->Count());
    for (int i = 0; i < ds.cases->Count(); ++i) {
        tpersoon& c = (*ds.cases)[i];
        // The pair starts as missing with frequency 0. A faulty case keeps that state: it stays in
        // the list, sorts last and adds nothing to the running count for the median.
        tfreqpair p{MissingReal, 0, &c};
        extended x = 0, f = 1;
        if (std::string fault = ReadPair(*values, weights, c, x, f); !fault.empty()) {
            // The loop goes on after a fault, so a later faulty case replaces the message while
            // good cases keep adding to the sums.
            s.message = std::move(fault);
        } else {
            p.value = x;
            p.frequency = f;
            s.weightedSum += x * f;
            s.weightedSquares += x * x * f;
            s.totalWeight += int64_t(f);
        }
        s.pairs.push_back(p);
    }
    SortPairs(s.pairs);
    // Ranks of the two middle observations, by integer division: N = 10 gives 5 and 6, N = 5 gives
    // 3 and 3. Averaging the values at both ranks then covers even and odd N alike.
    const int64_t first = (s.totalWeight + 1) / 2, second = (s.totalWeight + 2) / 2;
    extended m1 = 0, m2 = 0;
    bool had1 = false, had2 = false;
    int64_t running = 0;
    for (const tfreqpair& p : s.pairs) {
        // The value at a rank is that of the first pair whose running count reaches it. With
        // frequencies 1, 2, 3 the counts are 1, 3, 6, so rank 4 falls in the third pair.
        running += rtl::Round(p.frequency);
        if (!had1 && running >= first) m1 = p.value, had1 = true;
        if (!had2 && running >= second) m2 = p.value, had2 = true;
        if (had1 && had2) break;
    }
    s.median = (m1 + m2) / 2;
    return s;
}

std::vector<std::pair<std::string, std::string>> FrequencyStatisticsRows(const tfreqstatistics& s,
                                                                         const tvariabele& values,
                                                                         const tvariabele* weights) {
    if (!s.GridVisible()) return {};
    // Two more decimals than the data, since a mean or median of whole numbers need not be whole.
    const int d = values.decimals + 2;
    return {{"Number", rtl::IntToStr(s.totalWeight)},
            {weights ? "Median{class}" : "Median", Fixed(s.median, d)},
            {"Mean", Fixed(s.Mean(), d)},
            {"Spread (SD)", Fixed(s.Spread(), d)}};
}

std::vector<std::string> FrequencyStatisticsOutput(const tfreqstatistics& s, const tvariabele& values,
                                                   const tvariabele* weights) {
    if (!s.GridVisible()) return {};
    const int d = values.decimals + 2;
    return {"Variable " + values.name,
            std::string("Frequency ") + (weights ? weights->name : std::string("no weights")),
            "Number " + rtl::IntToStr(s.totalWeight),
            "Mean " + Fixed(s.Mean(), d),
            std::string(weights ? "Median{class}" : "Median") + " " + Fixed(s.median, d),
            "Spread  " + Fixed(s.Spread(), d)};
}

tnormalfit ComputeNormalApproximation(const tsetup& ds, const tvariabele* observations, const tvariabele* frequencies) {
    tnormalfit fit;
    if (!observations) return fit;
    // Valid starts out true and is only ever cleared, so one fault anywhere decides the outcome.
    fit.valid = true;
    fit.pairs.reserve(ds.cases->Count());
    for (int i = 0; i < ds.cases->Count(); ++i) {
        tpersoon& c = (*ds.cases)[i];
        tfreqpair p{MissingReal, 0, &c};
        extended x = 0, f = 1;
        std::string fault = ReadPair(*observations, frequencies, c, x, f);
        // A frequency that is not whole still takes its place, rounded, among the classes.
        if (fault.empty() || fault == NotWhole) {
            p.value = x;
            p.frequency = extended(rtl::Round(f));
        }
        if (!fault.empty()) {
            fit.message = std::move(fault);
            fit.valid = false;
        }
        // The sums stop growing at the first fault, unlike in ComputeFrequencyStatistics. The
        // pairs are still collected for every case, because the memo lists bounds for an invalid
        // fit too.
        if (fit.valid) {
            fit.sum += x * p.frequency;
            fit.squares += x * x * p.frequency;
            fit.N += int64_t(p.frequency);
        }
        fit.pairs.push_back(p);
    }
    SortPairs(fit.pairs);
    if (fit.N < 2) fit.valid = false;
    if (fit.valid) {
        fit.mean = fit.sum / fit.N;
        fit.spread = SampleSD(fit.N, fit.squares, fit.sum);
        // Equal values give a spread of 0, which ExpectedFrequencies would divide by. The negated
        // test also rejects a result that is not a number.
        if (!(fit.spread > 0) || fit.spread >= MissingReal) fit.valid = false;
    }
    // Tested last, so this message replaces any fault found while reading the cases.
    if (ds.cases->Count() < 3) {
        fit.valid = false;
        fit.message = "Not enough intervals";
    }
    return fit;
}

// Expects pairs in ascending order. For example 1, 3, 7 gives the bounds 0, 2, 5, 9. Equal
// neighbours give a class without width: 10, 10, 20 starts with a class from 10 to 10, whose
// expected frequency is 0.
std::vector<tclassbound> NormalClassBounds(const std::vector<tfreqpair>& pairs) {
    const size_t n = pairs.size();
    std::vector<tclassbound> bounds;
    if (n < 2) return bounds;
    auto present = [&](size_t i) { return pairs[i].value < MissingReal; };
    // bound[i] lies between class i-1 and class i; bound[0] and bound[n] are the outer ends.
    std::vector<extended> b(n + 1, MissingReal);
    if (present(0) && present(1)) b[0] = pairs[0].value - (pairs[1].value - pairs[0].value) / 2;
    for (size_t i = 1; i < n; ++i)
        if (present(i - 1) && present(i)) b[i] = (pairs[i - 1].value + pairs[i].value) / 2;
    if (present(n - 1) && present(n - 2)) b[n] = pairs[n - 1].value + (pairs[n - 1].value - pairs[n - 2].value) / 2;
    // Adjacent classes share their bound, so no space is left between them.
    for (size_t i = 0; i < n; ++i) bounds.push_back({b[i], b[i + 1]});
    return bounds;
}

// A valid fit has no missing pair and a positive spread, so every bound is a real number and the
// division is defined. The area beyond the two outer bounds belongs to no class, so the results
// add up to less than N. They follow the order of fit.pairs.
std::vector<extended> ExpectedFrequencies(const tnormalfit& fit) {
    std::vector<extended> e;
    if (!fit.valid) return e;
    for (const tclassbound& b : NormalClassBounds(fit.pairs))
        e.push_back(fit.N * (NormalUpperTail((b.low - fit.mean) / fit.spread) -
                             NormalUpperTail((b.high - fit.mean) / fit.spread)));
    return e;
}

std::vector<std::string> NormalApproximationMemo(const tnormalfit& fit, int decimals, bool withfrequencies) {
    std::vector<std::string> lines{"Intervals"};
    const auto bounds = NormalClassBounds(fit.pairs);
    if (bounds.empty()) return lines;
    const int d = decimals + 1;
    // The line opens with the first lower bound; after that upper bounds are enough, because each
    // is also the next class's lower bound.
    std::string line = bounds.front().low < MissingReal ? Fixed(bounds.front().low, d) : std::string(" *  ");
    for (const tclassbound& b : bounds)
        line += b.high < MissingReal ? rtl::Format(" - %.*f", {d, b.high}) : std::string(" *  ");
    lines.push_back(line);
    // Bounds are printed here without a test for missing ones, which holds because the fit is
    // valid. Index i means the same class in both lists, as both come from the same pairs.
    if (withfrequencies && fit.valid) {
        const auto e = ExpectedFrequencies(fit);
        for (size_t i = 0; i < e.size(); ++i)
            lines.push_back(Fixed(bounds[i].low, d) + " - " + Fixed(bounds[i].high, d) + " : " + Fixed(e[i], 2));
    }
    return lines;
}

std::string NormalApproximationName(const tsetup& ds) {
    const std::string base = "Normal approximation";
    // A negative index means the name is free.
    if (FindVariableIndex(*ds.variables, base) < 0) return base;
    for (int k = 2;; ++k)
        if (FindVariableIndex(*ds.variables, base + rtl::IntToStr(k)) < 0) return base + rtl::IntToStr(k);
}

tvariabele& StoreNormalApproximation(tsetup& ds, const tvariabele& observations, const tvariabele& frequencies) {
    // This first fit supplies the mean and spread for the description, which must be complete
    // before the variable is handed over.
    const tnormalfit before = ComputeNormalApproximation(ds, &observations, &frequencies);
    const int d = observations.decimals + 2;
    auto added = tvariabele::Create(NormalApproximationName(ds), KindReal);
    added->decimals = 2;
    added->description = "Mean" + rtl::Format(" %.*f Standard deviation %.*f", {d, before.mean, d, before.spread});
    // Handles are taken before the insertion and resolved after it, so nothing below relies on the
    // old references still being good.
    const tvariablehandle obs(ds, &observations), freq(ds, &frequencies);
    tvariabele& column = InsertVariable(ds, nullptr, std::move(added), -2);
    const tvariablehandle result(ds, &column);
    tvariabele* o = obs.Find(&ds);
    tvariabele* f = freq.Find(&ds);
    SortCases(ds, *o, true);
    // Fitted again after the insertion and the sort, so that the owner pointers are taken from the
    // cases as they now stand.
    const tnormalfit fit = ComputeNormalApproximation(ds, o, f);
    const auto expected = ExpectedFrequencies(fit);
    tvariabele& target = *result.Find(&ds);
    tgegrecord holder;
    // Each result is written through its pair's owner, which keeps it with the right case even
    // among equal values. An invalid fit gives no results, and the column then receives no values.
    for (size_t i = 0; i < expected.size(); ++i) {
        holder.realvalue = expected[i];
        SetCaseValue(ds, target, *fit.pairs[i].owner, holder);
    }
    return target;
}

std::vector<tvariabele*> FrequencyColumnSources(tsetup& ds) {
    tvariablelist list;
    // These are the three kinds PresentValue can read.
    ListVariables(ds, list, true, KindInteger | KindReal | KindLabels, 1);
    std::vector<tvariabele*> out;
    // Without negative values a running total never falls and each percentage lies between 0 and
    // 100.
    for (auto& [name, v] : list)
        if (VariableMinimum(*v) >= 0) out.push_back(v);
    return out;
}

tvariabele& AddFrequencyColumn(tsetup& ds, const tvariabele& source, tfreqcolumn kind, bool frompopup) {
    const bool cumulative = kind == tfreqcolumn::Cumulative;
    const char* prefix = kind == tfreqcolumn::Percentage ? "% " : cumulative ? "Cumul. " : "Cumul.% ";
    // A running total of integers is itself an integer and keeps the source's kind; percentages
    // need a real column.
    auto added = tvariabele::Create(prefix + source.name, cumulative ? source.kind : KindReal);
    added->decimals = cumulative && (frompopup || source.kind != KindReal) ? source.decimals : 2;
    const tvariablehandle src(ds, &source);
    tvariabele& column = InsertVariable(ds, nullptr, std::move(added), -2);
    const tvariablehandle result(ds, &column);
    const tvariabele& from = *src.Find(&ds);
    tvariabele& target = *result.Find(&ds);
    // A first pass finds the total, because even the first case's percentage needs it as divisor.
    extended total = 0, x = 0;
    for (int i = 0; i < ds.cases->Count(); ++i)
        if (PresentValue(from, (*ds.cases)[i], x)) total += x;
    // Percentages of nothing: every case keeps the missing value.
    if (kind != tfreqcolumn::Cumulative && total == 0) return target;
    const bool whole = target.kind != KindReal;
    tgegrecord holder;
    extended running = 0;
    for (int i = 0; i < ds.cases->Count(); ++i) {
        tpersoon& c = (*ds.cases)[i];
        // A case without a value is skipped before the addition, as x may then hold the missing
        // marker and would spoil the running total.
        if (!PresentValue(from, c, x)) continue;
        running += x;
        // The running total already includes this case. Source values 2, 3, 5 give percentages 20,
        // 30, 50, cumulative values 2, 5, 10 and cumulative percentages 20, 50, 100.
        const extended value = kind == tfreqcolumn::Percentage ? x / total * 100
                               : cumulative                    ? running
                                                               : running / total * 100;
        // The field filled must match the column's kind, since SetCaseValue takes the value from
        // the holder by kind.
        if (whole) holder.intvalue = int32_t(rtl::Round(value));
        else holder.realvalue = value;
        SetCaseValue(ds, target, c, holder);
    }
    return target;
}

}  // namespace stats
