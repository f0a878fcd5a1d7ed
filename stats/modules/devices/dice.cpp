/*
 * Counts a run of dice experiments and turns the counts into axis tops, grid texts and a data set.
 * ThrowDice adds to the newest experiment; once ExperimentComplete holds, FinishExperiment folds
 * that experiment into totals and squares, from which SummaryCell works. The arrays are indexed by
 * total score minus d, so counts from before a change of d mean something else until Clear has
 * run. The caller sets throwcounter back to 0 to open the next experiment.
 */
#include "stats/modules/devices/dice.h"

#include <algorithm>
#include <cmath>

#include "stats/data/variable.h"
#include "stats/numerics/axisscale.h"

namespace stats {

namespace {

// Goes strictly above v for v >= 0: with step 5, both 25 and 27 give 30, so a bar of height v
// stays below the axis top.
int32_t RoundUpTo(int32_t v, int32_t step) { return (v / step) * step + step; }

}  // namespace

int32_t ExperimentAxisMaximum(int32_t n, int d) {
    if (n < 30) return RoundUpTo(std::max<int32_t>(n, 0), 5);
    extended e;
    if (d < 3) {
        // Expected count of the likeliest total plus three standard deviations; with one or two
        // dice that total has probability 1/6. For n = 100: 11.3 + 16.7 rounds to 28, and the axis
        // runs to 50.
        e = 3 * std::sqrt(extended(n) / 7) + extended(n) / 6;
    } else {
        // The likeliest totals of three dice (10 and 11) come up with probability 27/216.
        const extended p = 0.107L;
        e = 3 * std::sqrt(n * p * (1 - p)) + n * p;
    }
    const int32_t r = int32_t(rtl::Round(e));
    if (r < 80) return RoundUpTo(r, 25);
    if (r < 200) return RoundUpTo(r, 50);
    return RoundUpTo(r, 100);
}

int32_t SumAxisMaximum(int experiments, int32_t largest, int32_t experimentmaximum) {
    if (experiments <= 1) return experimentmaximum;
    if (largest < 30) return RoundUpTo(largest, 5);
    if (largest < 80) return RoundUpTo(largest, 25);
    return RoundUpTo(largest, 100);
}

void tdiceexperiments::Clear() {
    diceatstart = d;
    experiments.clear();
    throwcounter = 0;
    finished = 0;
    totals.fill(0);
    squares.fill(0);
}

int tdiceexperiments::ThrowDice() {
    if (throwcounter == 0) experiments.emplace_back();
    ++throwcounter;
    int i = 0;
    // The sum of the zero-based eyes is already the index: dice showing 3 and 5 add 2 + 4 = 6,
    // which is score 8 for two dice.
    for (int k = 0; k < d; ++k) i += rtl::Random(6);
    ++experiments.back().c[size_t(i)];
    return i;
}

// Call once per completed experiment, as a second call would add the same counts again.
void tdiceexperiments::FinishExperiment() {
    finished = Count();
    const tdicecounts& e = experiments.back();
    for (int i = 0; i < DiceTotals(d); ++i) {
        totals[size_t(i)] += e.c[size_t(i)];
        squares[size_t(i)] += extended(e.c[size_t(i)]) * e.c[size_t(i)];
    }
}

int32_t tdiceexperiments::LargestTotal() const {
    int32_t m = 0;
    for (int i = 0; i < DiceTotals(d); ++i) m = std::max(m, totals[size_t(i)]);
    return m;
}

std::string tdiceexperiments::ExperimentCell(int col, int row) const {
    if (row == 0) return col == 0 ? "exp." : std::to_string(col + d - 1);
    if (col == 0) return std::to_string(row);
    // Counts made with another number of dice stay blank, since their columns stand for other
    // scores.
    if (diceatstart != d || row > Count() || col > DiceTotals(d)) return {};
    return std::to_string(experiments[size_t(row - 1)].c[size_t(col - 1)]);
}

std::string tdiceexperiments::SummaryCell(int col, int row) const {
    if (col == 0) {
        static const char* const Rows[3] = {nullptr, "Mean", "SD"};
        if (row == 0) return d == 1 ? "Eyes" : "Total score";
        return row < 3 ? Rows[row] : "";
    }
    if (col > DiceTotals(d)) return {};
    if (row == 0) return std::to_string(col + d - 1);
    const size_t i = size_t(col - 1);
    if (row == 1) {
        if (finished < 1) return "...";
        return rtl::Format("%.2f", {extended(totals[i]) / finished});
    }
    // A standard deviation needs two finished experiments, the mean above just one; a running
    // experiment counts for neither.
    if (finished < 2) return "...";
    return rtl::Format("%.2f", {StandardDeviationSetting(finished, squares[i], totals[i])});
}

std::unique_ptr<tsetup> tdiceexperiments::BuildResultDataSet() const {
    auto ds = NewDataSet();
    for (int i = 0; i < DiceTotals(d); ++i) {
        auto v = tvariabele::Create();
        v->name = "V" + std::to_string(DiceScore(d, i));
        v->kind = KindInteger;
        ds->variables->Add(std::move(v));
    }
    // The record is laid out after the last variable is added and before the first case, because
    // new cases take their layout from it.
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    for (const tdicecounts& e : experiments) {
        tpersoon& c = AddCase(*ds);
        for (int i = 0; i < DiceTotals(d); ++i) {
            tgegrecord v;
            v.intvalue = e.c[size_t(i)];
            SetCaseValue(*ds, (*ds->variables)[i], c, v);
        }
    }
    return ds;
}

}  // namespace stats
