/*
 * Simulates series of coin throws and keeps their statistics up to date while they run. Start
 * copies the settings and clears the results, BeginExperiment adds a record, Throw is repeated
 * until d reaches n, and FinishExperiment then takes the outcome into the totals. With one coin,
 * c[2] of the records forms a sorted column of its own, which Quartiles reads by index. The labels
 * and the data set are built from these results without changing them.
 */
#include "stats/modules/experiments/coins.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/canvas/canvas.h"
#include "stats/app/numbertext.h"
#include "stats/data/variable.h"
#include "stats/numerics/axisscale.h"

namespace stats {

const std::array<uint32_t, 13> CoinPathColours = {
    canvas::clRed,    canvas::clBlue,   canvas::clFuchsia, canvas::clTeal,   canvas::clNavy,
    canvas::clMaroon, canvas::clLime,   canvas::clOlive,   canvas::clPurple, canvas::clSilver,
    canvas::clAqua,   canvas::clGreen,  canvas::clBlack};

// The step shrinks towards 1: 0.8 goes to 0.9, 0.9 to 0.91, and from 0.995 on p comes back
// unchanged.
extended CoinProbabilityUp(extended p) {
    if (p < 0.85L) return p + 0.1L;
    if (p < 0.95L) return p + 0.01L;
    if (p < 0.995L) return p + 0.001L;
    return p;
}

// The limits lie between the values stepped through, so rounding errors from repeated subtraction
// do not pick another branch: 0.2 goes to 0.1, 0.1 to 0.09, 0.01 to 0.009, and 0.001 stays.
extended CoinProbabilityDown(extended p) {
    if (p > 0.15L) return p - 0.1L;
    if (p > 0.015L) return p - 0.01L;
    if (p > 0.0015L) return p - 0.001L;
    return p;
}

bool ReadCoinProbability(const std::string& text, extended& p) {
    extended v = 0;
    std::string error;
    if (!TextToReal(text, v, error)) return false;
    // The negated form also refuses a NaN, for which both comparisons are false.
    if (!(v >= 0 && v <= 1)) return false;
    p = v;
    return true;
}

void tcoinexperiments::ClearPaths() {
    paths.clear();
    pathindex = -1;
}

void tcoinexperiments::Start() {
    runcoins = coins;
    runn = n;
    markerhalfsize = n <= 9 ? 3 : n >= 30 ? 1 : 2;
    d = 0;
    h = 0;
    outcome = {};
    records.clear();
    finished = 0;
    sum = sumsquares = 0;
    quartiles = {};
    // The minimum starts at n, the highest count possible, and the maximum at 0, so the first
    // finished experiment replaces both.
    for (tcoinoutcome& o : outcomes) o = {0, 0, n, 0};
    // Throw j is stored at index j, so a path needs at least n + 1 places; index 0 stays 0.
    paths.assign(PathCount, std::vector<int32_t>(size_t(std::max(n, 0)) + 2, 0));
    pathindex = 0;
    colourbase = 0;
}

bool tcoinexperiments::BeginExperiment() {
    bool batch = false;
    if (!paths.empty()) {
        ++pathindex;
        const int before = RecordCount();
        // The first experiment and each tenth one after it start a batch at path 0. The eleventh
        // finds 10 records, so colourbase becomes 10 and its colour follows on from the tenth's.
        // With two coins each experiment counts as a new batch.
        if (before % BatchSize == 0 || runcoins == 2 || pathindex >= PathCount) {
            colourbase = before;
            pathindex = 0;
            batch = true;
        }
        std::fill(paths[size_t(pathindex)].begin(), paths[size_t(pathindex)].end(), 0);
    }
    d = 0;
    h = 0;
    outcome = {};
    records.emplace_back();
    return batch;
}

int tcoinexperiments::Throw(bool fast) {
    if (records.empty()) BeginExperiment();
    tcoinrecord& r = records.back();
    ++d;
    if (runcoins == 1) {
        const bool head = rtl::Random() < p;
        if (head) ++h;
        // ClearPaths may have emptied the store during an experiment; the throw then still counts
        // but leaves no point for the funnel.
        if (pathindex >= 0 && size_t(pathindex) < paths.size() && size_t(d) < paths[size_t(pathindex)].size())
            paths[size_t(pathindex)][size_t(d)] = h;
        if (!fast || d == n) {
            r.c[0] = h;
            r.c[1] = d - h;
        }
        return head ? 1 : 0;
    }
    const bool a = rtl::Random() < p;
    const bool b = rtl::Random() < p;
    const int k = int(a) + int(b);
    ++outcome[size_t(k)];
    r.c[size_t(k)] = outcome[size_t(k)];
    return k;
}

// Call this once per experiment, after its last throw. A second call would add the same counts
// again and put finished out of step with the records.
void tcoinexperiments::FinishExperiment() {
    if (records.empty()) return;
    ++finished;
    if (runcoins == 2) {
        const tcoinrecord& r = records.back();
        for (size_t k = 0; k < 3; ++k) {
            tcoinoutcome& o = outcomes[k];
            const extended c = r.c[k];
            o.sum += c;
            o.sumsquares += c * c;
            o.minimum = std::min(o.minimum, r.c[k]);
            o.maximum = std::max(o.maximum, r.c[k]);
        }
        return;
    }
    sum += h;
    // Widened before multiplying: 100000 heads squared is 10^10, too large for 32 bits.
    sumsquares += extended(h) * h;
    // The sorted column: a new head count goes after the counts equal to it.
    const size_t last = records.size() - 1;
    if (last == 0) {
        records[0].c[2] = h;
    } else {
        // This largest value in the new last row guarantees that the search below stops. With 48,
        // 50, 50, 53 and a new 50, k becomes 3, 53 moves to row 4 and 50 goes into row 3. The
        // other two columns keep the order of the experiments.
        records[last].c[2] = std::numeric_limits<int32_t>::max();
        size_t k = 0;
        while (!(h < records[k].c[2])) ++k;
        for (size_t i = last; i > k; --i) records[i].c[2] = records[i - 1].c[2];
        records[k].c[2] = h;
    }
    Quartiles();
}

// Averages two neighbouring ranks, which coincide when the quartile falls on one value. Four
// values give g = 3: lower is the mean of v(0) and v(1), median of v(1) and v(2), upper of v(2)
// and v(3). At least one experiment must be finished.
void tcoinexperiments::Quartiles() {
    const int g = finished - 1;
    auto v = [&](int i) { return extended(Sorted(i)); };
    tcoinquartiles& q = quartiles;
    q.lower = (v(g / 4) + v((g + 1) / 4)) / 2;
    q.upper = (v((3 * g + 2) / 4) + v((3 * g + 3) / 4)) / 2;
    q.median = (v(g / 2) + v((g + 1) / 2)) / 2;
    const extended iqr = q.upper - q.lower;
    // For 40, 48, 50, 52, 60 the quartiles are 48 and 52, so the fences are 42 and 58. The
    // whiskers then stop at 48 and 52, with lowindex 1 and highindex 3.
    const extended low = q.lower - 1.5L * iqr, high = q.upper + 1.5L * iqr;
    if (low <= v(0)) {
        q.lowwhisker = v(0);
        q.lowindex = 0;
    } else {
        int i = 0;
        while (i < g && v(i) < low) ++i;
        q.lowwhisker = v(i);
        q.lowindex = i;
    }
    if (high >= v(g)) {
        q.highwhisker = v(g);
        q.highindex = g;
    } else {
        int i = g;
        while (i > 0 && v(i) > high) --i;
        q.highwhisker = v(i);
        q.highindex = i;
    }
}

tcoinlabels tcoinexperiments::EmptyLabels() {
    return {".....", "....", "....", "....", "....", "....", "....."};
}

tcoinlabels tcoinexperiments::Labels(bool percentages) const {
    tcoinlabels t = EmptyLabels();
    const int r = finished;
    auto whole = [&](extended v) {
        return percentages ? rtl::Format("%.1f", {v * 100 / runn}) + " %" : rtl::Format("%d", {int64_t(rtl::Round(v))});
    };
    auto one = [&](extended v) {
        return percentages ? rtl::Format("%.1f", {v * 100 / runn}) + " %" : rtl::Format("%.1f", {v});
    };
    auto two = [&](extended v) {
        return percentages ? rtl::Format("%.1f", {v * 100 / runn}) + " %" : rtl::Format("%.2f", {v});
    };
    if (r >= 1 && runn > 0) {
        t.minimum = whole(Sorted(0));
        t.maximum = whole(Sorted(r - 1));
        t.median = one(quartiles.median);
        const extended mean = sum / r;
        t.mean = percentages ? rtl::Format("%.1f ", {mean * 100 / runn}) + " %" : rtl::Format("%.2f", {mean});
    }
    if (r >= 4 && runn > 0) {
        t.lower = one(quartiles.lower);
        t.upper = one(quartiles.upper);
    }
    const extended sd = StandardDeviationSetting(r, sumsquares, sum);
    if (sd != MissingReal && runn > 0) t.sd = two(sd);
    return t;
}

toutcomelabels tcoinexperiments::EmptyOutcomeLabels(int k) {
    return {k == 0 ? "....." : "....", "....", "....", "...."};
}

toutcomelabels tcoinexperiments::OutcomeLabels(int k) const {
    toutcomelabels t = EmptyOutcomeLabels(k);
    if (finished < 1) return t;
    const tcoinoutcome& o = outcomes.at(size_t(k));
    t.mean = rtl::Format("%.2f", {o.sum / finished});
    const extended sd = StandardDeviationSetting(finished, o.sumsquares, o.sum);
    t.sd = sd == MissingReal ? "....." : rtl::Format("%.2f", {sd});
    t.minimum = rtl::Format("%d", {int64_t(o.minimum)});
    t.maximum = rtl::Format("%d", {int64_t(o.maximum)});
    return t;
}

std::unique_ptr<tsetup> tcoinexperiments::BuildResultDataSet(int k) const {
    static const char* const OneCoin[] = {"Heads", "% Heads"};
    static const char* const TwoCoins[] = {"0 Head", "1 Head", "2 Heads", "% 0 Head", "% 1 Head", "% 2 Heads"};
    auto ds = NewDataSet();
    for (int j = 0; j < 2 * k; ++j) {
        auto v = tvariabele::Create();
        v->name = k == 1 ? OneCoin[j] : TwoCoins[j];
        v->kind = j < k ? KindInteger : KindReal;
        ds->variables->Add(std::move(v));
    }
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    // A record begun but not finished becomes a case too, although the running statistics leave it
    // out.
    for (const tcoinrecord& r : records) {
        tpersoon& c = AddCase(*ds);
        for (int j = 0; j < k; ++j) {
            tgegrecord v;
            v.intvalue = r.c[size_t(j)];
            SetCaseValue(*ds, (*ds->variables)[j], c, v);
            // The share is of the run's full number of throws: 37 heads of 50 give 74.
            v.realvalue = runn > 0 ? extended(r.c[size_t(j)]) / runn * 100 : MissingReal;
            SetCaseValue(*ds, (*ds->variables)[k + j], c, v);
        }
    }
    return ds;
}

}  // namespace stats
