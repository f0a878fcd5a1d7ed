/*
 * Turns pool and spinner settings into a results data set and fills it with one case per
 * experiment. MakeResults creates the variables, summaries first and then one per ball;
 * MakeShownList picks the columns to show from them and so has to run after it. DrawExperiment
 * leaves its draw in the pool's drawnindex or drawnvalue, and RecordExperiment copies that into a
 * new case together with the summary from CountDrawnBalls. For the spinner, SpinInto fills the
 * same two arrays one outcome at a time.
 */
#include "stats/modules/devices/poolrun.h"

#include <algorithm>
#include <cmath>

#include "stats/data/variable.h"
#include "stats/numerics/gammanormal.h"

namespace stats {

namespace {

// The variable list takes ownership, and the returned pointer refers to the same object, so it
// holds only as long as the variable stays in that list.
tvariabele* AddVariable(tsetup& ds, const std::string& name, int16_t kind, int decimals = 0) {
    auto v = tvariabele::Create(name, kind);
    v->decimals = int16_t(decimals);
    tvariabele* raw = v.get();
    ds.variables->Add(std::move(v));
    return raw;
}

int16_t BallKind(const tball& pool, bool colourpage) {
    return colourpage ? KindLabels : pool.allintegers ? KindInteger : KindReal;
}

}  // namespace

// Takes the width of the summary variables off the record and divides the rest by the width of one
// ball. The summaries counted here must match those MakeResults adds, or a full record no longer
// fits.
int MostBallsAtATime(const tball& pool, bool colourpage) {
    int summaries = KindWidth(KindInteger);  // "Unique"
    if (colourpage) {
        for (const tbal& b : pool.colours)
            if (b.count > 0) summaries += KindWidth(KindInteger);
    } else {
        summaries += 4 * KindWidth(KindReal);  // minimum, maximum, sum and mean
    }
    // The record's offsets count from 1 and it ends with a spare byte.
    return (MaxRecordSize - 1 - summaries) / KindWidth(BallKind(pool, colourpage));
}

// Replacing the data set drops the old variables, so every pointer to them is reset first. With
// parse false, the allintegers and maxdecimals already in the pool, such as those
// PrepareDistributionOutcomes chose, decide the kind and decimals of the variables.
void tpoolrun::MakeResults(tball& pool, bool colourpage_, const char* prefix, bool parse) {
    results = NewDataSet();
    data = results.get();
    colourpage = colourpage_;
    pool.colourmode = colourpage;
    colourvariables.clear();
    uniquevariable = minimumvariable = maximumvariable = sumvariable = meanvariable = nullptr;
    windowcolours.clear();
    if (colourpage) {
        // The reordering comes before anything that depends on a colour's position: the window
        // colours, the cumulative counts and the label values below.
        pool.MoveEmptyColoursBack();
        for (const tbal& b : pool.colours) windowcolours.push_back(PaletteColour(b.colour));
    }
    if (parse) pool.PrepareBallValues();
    pool.RebuildCumulative();
    tsetup& ds = *results;
    if (colourpage) {
        for (const tbal& b : pool.colours)
            if (b.count > 0) colourvariables.push_back(AddVariable(ds, PaletteName(b.colour), KindInteger));
    } else {
        minimumvariable = AddVariable(ds, "Minimum", KindReal, pool.maxdecimals);
        maximumvariable = AddVariable(ds, "Maximum", KindReal, pool.maxdecimals);
        sumvariable = AddVariable(ds, "Sum", KindReal, pool.maxdecimals);
        // A mean can need more decimals than the numbers it is taken from.
        meanvariable = AddVariable(ds, "Mean", KindReal, pool.maxdecimals + 2);
    }
    uniquevariable = AddVariable(ds, "Unique", KindInteger);
    // Index of the first ball's variable, right after the summaries: with three colours in use and
    // a list that started empty it is 4.
    firstballvariable = ds.variables->Count();
    for (int i = 1; i <= pool.ballsatatime; ++i) {
        const std::string name = prefix + std::to_string(i);
        if (colourpage) {
            tvariabele* v = AddVariable(ds, name, KindLabels);
            for (size_t k = 0; k < pool.colours.size(); ++k) {
                if (pool.colours[k].count <= 0) continue;
                auto l = tlabelrec::Create();
                // The label's value is the colour's position in the pool, which is also what
                // DrawExperiment stores for a drawn ball.
                l->value = int32_t(k);
                l->text = PaletteName(pool.colours[k].colour);
                v->labels().Add(std::move(l));
            }
        } else {
            AddVariable(ds, name, BallKind(pool, false), pool.allintegers ? 0 : pool.maxdecimals);
        }
    }
    // The record is laid out once the list of variables is complete, and the blank case is reset
    // to that layout.
    LayoutCaseRecord(*ds.variables);
    ResetBlankCase(ds);
}

void tpoolrun::MakeShownList(const tball& pool) {
    shownvariables.clear();
    selectorrange = 0;
    if (!data) return;
    if (colourpage) {
        if (pool.colourquestion == ColourHowOften) {
            shownvariables = colourvariables;
            selectorrange = std::max(0, int(colourvariables.size()) - 1);
        } else if (pool.colourquestion == ColourUnique) {
            shownvariables.push_back(uniquevariable);
        }
    } else {
        switch (pool.numberquestion) {
            case NumberMinimum: shownvariables.push_back(minimumvariable); break;
            case NumberMaximum: shownvariables.push_back(maximumvariable); break;
            case NumberSum: shownvariables.push_back(sumvariable); break;
            case NumberMean: shownvariables.push_back(meanvariable); break;
            case NumberUnique: shownvariables.push_back(uniquevariable); break;
            default: break;
        }
    }
    summarycolumns = int(shownvariables.size());
    tvarlist& vars = *data->variables;
    for (int i = firstballvariable; i < vars.Count(); ++i) shownvariables.push_back(&vars[i]);
    // Without a summary column the selector runs over the balls themselves, from 0 to ballsatatime
    // - 1.
    if (int(shownvariables.size()) == pool.ballsatatime) selectorrange = pool.ballsatatime - 1;
}

// Returns false, without adding a case, for an empty pool, for no balls at a time, or for more
// balls than the pool holds when none are put back.
bool tpoolrun::DrawExperiment(tball& pool) {
    const int n = pool.PoolSize(colourpage);
    const int k = pool.ballsatatime;
    if (n <= 0 || k <= 0) return false;
    if (!pool.withreplacement && n < k) return false;
    pool.drawnindex.resize(size_t(k));
    pool.drawnvalue.resize(size_t(k));
    if (pool.withreplacement) {
        drawnballs.resize(size_t(k));
        for (int i = 0; i < k; ++i) drawnballs[size_t(i)] = rtl::Random(n);
    } else {
        // A partial shuffle: its first k entries are the draw.
        drawnballs.resize(size_t(n));
        // Each entry i swaps with a random one from i to the end, so no ball comes twice. For 2
        // out of 5, entry 0 swaps with one of 0 to 4 and entry 1 with one of 1 to 4.
        for (int i = 0; i < n; ++i) drawnballs[size_t(i)] = i;
        for (int i = 0; i < k; ++i)
            if (n - i - 1 > 0) std::swap(drawnballs[size_t(i)], drawnballs[size_t(i + rtl::Random(n - i))]);
    }
    for (int i = 0; i < k; ++i) {
        const int32_t ball = drawnballs[size_t(i)];
        if (colourpage) {
            pool.drawnindex[size_t(i)] = pool.BallIndexOfCumulative(ball);
        } else if (pool.allintegers) {
            pool.drawnindex[size_t(i)] = int32_t(std::nearbyint(pool.values[size_t(ball)]));
        } else {
            pool.drawnvalue[size_t(i)] = pool.values[size_t(ball)];
        }
    }
    RecordExperiment(pool);
    return true;
}

// Stores whatever the first ballsatatime entries of the drawn arrays hold, so they must be filled
// before the call.
tpersoon& tpoolrun::RecordExperiment(tball& pool) {
    tsetup& ds = *data;
    tpersoon& c = AddCase(ds);
    tvarlist& vars = *ds.variables;
    const int k = pool.ballsatatime;
    tgegrecord v;
    const bool whole = colourpage || pool.allintegers;
    for (int i = 0; i < k; ++i) {
        if (whole)
            v.intvalue = pool.drawnindex[size_t(i)];
        else
            v.realvalue = pool.drawnvalue[size_t(i)];
        SetCaseValue(ds, vars[firstballvariable + i], c, v);
    }
    // Has to come before the summaries are stored, as they are read from the pool's fields.
    pool.CountDrawnBalls(k);
    if (colourpage) {
        size_t next = 0;
        for (const tbal& b : pool.colours) {
            // Skips the same empty colours as MakeResults, so each count lands in its own colour's
            // variable. The counts must not change between the two calls.
            if (b.count <= 0 || next >= colourvariables.size()) continue;
            v.intvalue = b.drawn;
            SetCaseValue(ds, *colourvariables[next++], c, v);
        }
    } else {
        v.realvalue = pool.minimum;
        SetCaseValue(ds, *minimumvariable, c, v);
        v.realvalue = pool.maximum;
        SetCaseValue(ds, *maximumvariable, c, v);
        v.realvalue = pool.sum;
        SetCaseValue(ds, *sumvariable, c, v);
        v.realvalue = pool.mean;
        SetCaseValue(ds, *meanvariable, c, v);
    }
    v.intvalue = pool.distinctdrawn;
    SetCaseValue(ds, *uniquevariable, c, v);
    return c;
}

// Recounts over the first n balls only and leaves that partial summary in the pool, replacing the
// one for the whole draw.
std::string tpoolrun::RevealedSummary(tball& pool, int c, int n) {
    pool.CountDrawnBalls(n);
    if (c < 0 || c >= summarycolumns) return {};
    const tvariabele* var = shownvariables[size_t(c)];
    if (var == uniquevariable) return std::to_string(pool.distinctdrawn);
    if (colourpage) {
        // The k-th colour with balls for the k-th column.
        int k = 0;
        for (const tbal& b : pool.colours) {
            if (b.count <= 0) continue;
            // With counts 3, 0 and 2, column 1 is the third colour, because the empty one does not
            // advance k.
            if (k++ == c) return std::to_string(b.drawn);
        }
        return {};
    }
    extended x = MissingReal;
    if (var == minimumvariable) x = pool.minimum;
    else if (var == maximumvariable) x = pool.maximum;
    else if (var == sumvariable) x = pool.sum;
    else if (var == meanvariable) x = pool.mean;
    if (x == MissingReal) return "**";
    return FormatFixed(x, var->decimals);
}

// Use this before PrepareDistributionOutcomes, which takes the logarithm of the range or the
// standard deviation and needs it above 0. A discrete range of one value and probabilities of
// exactly 0 and 1 are accepted.
bool DistributionSound(const tspinner& s) {
    switch (s.distribution) {
        case DistUniform: return s.uniformfrom + 1e-10 <= s.uniformto;
        case DistDiscrete: return s.discreteto >= s.discretefrom;
        case DistBernoulli: return s.bernoullip >= 0 && s.bernoullip <= 1;
        case DistNormal: return s.normalsd > 0;
        default: return false;
    }
}

void PrepareDistributionOutcomes(tspinner& s) {
    switch (s.distribution) {
        case DistUniform:
            s.allintegers = false;
            // More decimals for a narrower range: a width of 1 gives 3, 0.01 gives 5, and 10000
            // would give -1, which becomes 0.
            s.maxdecimals = std::max(0, 3 - int(std::nearbyint(std::log10(double(s.uniformto - s.uniformfrom)))));
            break;
        case DistNormal:
            s.allintegers = false;
            s.maxdecimals = std::max(0, 3 - int(std::nearbyint(std::log10(double(s.normalsd)))));
            break;
        default:
            s.allintegers = true;
            s.maxdecimals = 0;
            break;
    }
}

// Turns the fraction u into outcome i, stores it in drawnindex or drawnvalue, and returns its
// text, which is empty for a colour. u is a reference because the normal distribution may draw it
// again.
std::string SpinInto(tspinner& s, int page, int i, extended& u) {
    const size_t k = size_t(i);
    if (s.drawnindex.size() <= k) s.drawnindex.resize(k + 1);
    if (s.drawnvalue.size() <= k) s.drawnvalue.resize(k + 1);
    auto whole = [&](int32_t v) {
        s.drawnindex[k] = v;
        return std::to_string(v);
    };
    auto real = [&](extended v) {
        s.drawnvalue[k] = v;
        return FormatFixed(v, s.maxdecimals);
    };
    if (page == SpinnerColours) {
        s.drawnindex[k] = s.SpinnerOutcome(u);
        return {};
    }
    if (page == SpinnerNumbers) {
        if (s.values.empty()) return {};
        // Equal shares of the turn: with 5 values, u = 0.5 picks index 2. The minimum keeps the
        // index inside the list should u reach 1.
        const size_t e = std::min(s.values.size() - 1, size_t(std::floor(u * extended(s.values.size()))));
        if (s.allintegers) return whole(int32_t(std::nearbyint(s.values[e])));
        return real(s.values[e]);
    }
    switch (s.distribution) {
        case DistUniform: return real(s.uniformfrom + u * (s.uniformto - s.uniformfrom));
        case DistDiscrete: {
            const int64_t n = int64_t(s.discreteto) - s.discretefrom + 1;
            // For 1 to 6, u = 0.5 gives 1 + 3 = 4, and 0.99 gives 1 + 5 = 6.
            return whole(int32_t(s.discretefrom + int64_t(std::floor(u * extended(n)))));
        }
        case DistBernoulli: return whole(u < s.bernoullip ? 1 : 0);
        default:
            while (u <= 0) u = rtl::Random();
            // The normal quantile has no finite value at 0, hence the new draw above; the caller
            // sees the u that was really used.
            return real(s.normalmean + s.normalsd * NormalQuantile(u));
    }
}

// The result lies strictly above m, in steps of 5, 25 or 50: 5 gives 10, 29 gives 30, 30 gives 50
// and 100 gives 150. An m of 0 gives 5, so the bars never divide by 0.
int CountAxisTop(int m) {
    if (m <= 29) return (m / 5 + 1) * 5;
    if (m <= 79) return (m / 25 + 1) * 25;
    return (m / 50 + 1) * 50;
}

}  // namespace stats
