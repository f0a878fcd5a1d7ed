/*
 * Produces the F values of simulated one-factor and two-factor experiments and turns them into
 * axis limits, histogram settings and table texts. Drawing makes an experiment generate and
 * compute, then stores its outcome in a list. When shifts change, the two verschuif functions
 * rebuild each F from the stored raw means and SSW, so no new random numbers are needed. Drawing
 * only raises the caller's fmax, while shifting or choosing another effect starts it afresh. A
 * missing F travels as MissingReal from Quotient to the table cell, where it prints as nothing.
 */
#include "stats/modules/tests/anovasimulation.h"

#include <algorithm>
#include <cmath>

#include "platform/rtl/rtl.h"
#include "stats/numerics/gammanormal.h"

namespace stats {

std::unique_ptr<t_anova> CurrentAnova;
std::unique_ptr<t_twoanova> CurrentTwoAnova;

namespace {

// x / y; the missing real where the quotient does not exist.
extended Quotient(extended x, extended y) {
    // MissingReal is a marker and not a quantity, so it is caught before dividing. This lets calls
    // be nested: a missing inner quotient makes the outer one missing too. A zero divisor, such as
    // zero degrees of freedom, gives the same result.
    if (x == MissingReal || y == MissingReal || y == 0) return MissingReal;
    const extended q = x / y;
    return std::isfinite(q) ? q : MissingReal;
}

std::string Real4(extended v) { return v == MissingReal ? std::string() : rtl::Format("%.4f", {v}); }
std::string Whole(int32_t v) { return std::to_string(v); }

}  // namespace

extended EffectF(const tuitkomstF& s, int effect) {
    switch (effect) {
        case NoRowEffect: return s.Frows;
        case NoColumnEffect: return s.Fcolumns;
        case NoInteraction: return s.Finteraction;
        // Zero lies below StartFMaximum, so an unknown effect cannot stretch the axis.
        default: return 0;
    }
}

void RaiseFMaximum(extended& fmax, extended f) {
    if (f != MissingReal && std::isfinite(f) && f > fmax) fmax = f;
}

void DrawAnovaSamples(t_anova& anova, tsamplelist& list, int count, extended& fmax) {
    // A negative count must become 0 before the cast, since size_t would turn it into a huge
    // reservation. The loop then simply does not run.
    list.reserve(list.size() + size_t(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        // The order matters: Compute works on the fresh numbers, and the outcome is taken from the
        // experiment before the next round replaces them. fmax is not reset, so a further batch
        // keeps the maximum of the earlier ones.
        anova.NewRandomNumbers();
        anova.Compute();
        list.push_back(tuitkomstF::CreateFromAnova(anova));
        RaiseFMaximum(fmax, list.back()->value);
    }
}

void DrawTwoAnovaSamples(t_twoanova& anova, tsamplelist& list, int count, int effect, extended& fmax) {
    list.reserve(list.size() + size_t(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        anova.NewRandomNumbers();
        anova.Compute();
        list.push_back(tuitkomstF::CreateFromTwoAnova(anova, effect));
        RaiseFMaximum(fmax, list.back()->value);
    }
}

void verschuiftotlist(tsamplelist& list, const t_anova& anova, extended& fmax) {
    fmax = StartFMaximum;
    const int k = anova.a;
    const extended n = anova.b;
    for (auto& s : list) {
        // The layouts must match before groupeffects is indexed by g. A skipped sample takes no
        // part in the new maximum either.
        if (int(s->rawgroupmeans.size()) != k) continue;
        extended S = 0, Q = 0;
        for (int g = 0; g < k; ++g) {
            const extended y = s->rawgroupmeans[size_t(g)] + anova.groupeffects[size_t(g)];
            S += y;
            Q += y * y;
        }
        // The between sum of squares comes from n * (Q - S * S / k), without a separate pass for
        // the grand mean. SSW can be reused because adding a constant to a whole group leaves the
        // deviations within it unchanged. Example: shifted means 1, 2, 3 with n = 5 give S = 6, Q
        // = 14 and 5 * (14 - 12) = 10, over 2 df is 5; SSW = 24 over 15 - 3 = 12 df is 2, so F =
        // 2.5.
        const extended f = Quotient(Quotient(n * (Q - S * S / k), k - 1), Quotient(s->SSW, extended(anova.N) - k));
        s->F = f;
        s->value = f;
        RaiseFMaximum(fmax, f);
    }
}

void verschuiftotlisttwo(tsamplelist& list, const t_twoanova& anova, int effect, extended& fmax) {
    const int R = anova.a, C = anova.c;
    const extended n = anova.b;
    std::vector<extended> ai(size_t(R), 0), bj(size_t(C), 0);
    extended abar = 0, rbar = 0, cbar = 0;
    for (int i = 0; i < R; ++i)
        for (int j = 0; j < C; ++j) {
            // The interaction effects need not average to zero, so their row, column and overall
            // means are kept to correct the marginal means below. Example: in a 2 by 2 layout with
            // effect 1 in the first cell and 0 elsewhere, ai[0] and bj[0] are 0.5 and abar is
            // 0.25.
            const extended e = anova.interactioneffects[anova.Cell(i, j)];
            ai[size_t(i)] += e / C;
            bj[size_t(j)] += e / R;
            abar += e;
        }
    abar /= extended(R) * C;
    for (int i = 0; i < R; ++i) rbar += anova.roweffects[size_t(i)];
    rbar /= R;
    for (int j = 0; j < C; ++j) cbar += anova.columneffects[size_t(j)];
    cbar /= C;
    fmax = StartFMaximum;
    // Despite its name this is the error degrees of freedom: 2 rows, 3 columns and 5 observations
    // give 2 * 3 * 4 = 24. The mean square itself is error, computed per sample.
    const extended mse = extended(R) * C * (n - 1);
    std::vector<extended> yi(static_cast<size_t>(R)), yj(static_cast<size_t>(C));
    for (auto& s : list) {
        if (int(s->rawrowmeans.size()) != R || int(s->rawcolumnmeans.size()) != C ||
            s->rawcellmeans.size() != size_t(R) * size_t(C))
            continue;
        // G is the shifted grand mean. It must contain the same average shifts as yi and yj, or
        // the sums of squares below would pick up a false difference.
        const extended G = abar + cbar + rbar + s->rawgrandmean;
        extended sy = 0;
        for (int i = 0; i < R; ++i) {
            yi[size_t(i)] = s->rawrowmeans[size_t(i)] + cbar + anova.roweffects[size_t(i)] + ai[size_t(i)];
            sy += yi[size_t(i)] * yi[size_t(i)];
        }
        const extended ssrows = C * n * (sy - R * G * G);
        sy = 0;
        for (int j = 0; j < C; ++j) {
            yj[size_t(j)] = rbar + s->rawcolumnmeans[size_t(j)] + anova.columneffects[size_t(j)] + bj[size_t(j)];
            sy += yj[size_t(j)] * yj[size_t(j)];
        }
        const extended sscolumns = R * n * (sy - C * G * G);
        extended ssinteraction = 0;
        for (int i = 0; i < R; ++i)
            for (int j = 0; j < C; ++j) {
                const size_t cell = anova.Cell(i, j);
                // What remains of a shifted cell mean after its row and column means are taken off
                // and the grand mean is added back. Both yi and yj must be complete for this
                // sample by now.
                const extended e = s->rawcellmeans[cell] + anova.roweffects[size_t(i)] +
                                   anova.columneffects[size_t(j)] + anova.interactioneffects[cell] - yi[size_t(i)] -
                                   yj[size_t(j)] + G;
                ssinteraction += e * e;
            }
        ssinteraction *= n;
        const extended error = Quotient(s->SSW, mse);
        // All three F values are stored whatever the effect, so that ChooseEffect can switch later
        // without recomputing. With one row or one column the numerator has no degrees of freedom
        // and the F concerned becomes missing.
        s->Frows = Quotient(Quotient(ssrows, R - 1), error);
        s->Fcolumns = Quotient(Quotient(sscolumns, C - 1), error);
        s->Finteraction = Quotient(Quotient(ssinteraction, extended(R - 1) * (C - 1)), error);
        s->value = EffectF(*s, effect);
        RaiseFMaximum(fmax, s->value);
    }
}

void ChooseEffect(tsamplelist& list, int effect, extended& fmax) {
    fmax = StartFMaximum;
    for (auto& s : list) {
        s->value = EffectF(*s, effect);
        RaiseFMaximum(fmax, s->value);
    }
}

tverdeling OneFactorFDistribution(const t_anova& anova) {
    tverdeling d;
    d.kind = distkind::F;
    d.int1 = anova.a - 1;
    d.int2 = anova.N - anova.a;
    return d;
}

tverdeling TwoFactorFDistribution(const t_twoanova& anova, int effect) {
    tverdeling d;
    d.kind = distkind::F;
    // The numerator follows the effect while the denominator is the error df for all of them. Any
    // value other than the first two falls to the interaction.
    d.int1 = effect == NoRowEffect ? anova.dfrows : effect == NoColumnEffect ? anova.dfcolumns : anova.dfinteraction;
    d.int2 = anova.dferror;
    return d;
}

void UpdatePValue(t_anova& anova) {
    // Works from the current F, so it has to run again after F changes. A missing F skips the tail
    // function and leaves p missing.
    anova.p = anova.F == MissingReal ? MissingReal : FisherUpperTail(anova.a - 1, anova.N - anova.a, anova.F);
}

void HistogramBins(extended range, extended& width, int& count) {
    width = range / 80;
    // Widths strictly between 0.5 and 1.5 become 1, so ranges between 40 and 120 get unit bins. A
    // range of 60 gives 0.75, then 1.
    if (std::fabs(width - 1) < 0.5L) width = 1;
    // The same for widths between 0.05 and 0.15: a range of 8.8 gives 0.11, then 0.1, and 88 + 1 =
    // 89 bins. A range of 3.3 keeps its width of 0.04125 and gets 81.
    if (std::fabs(10 * width - 1) < 0.5L) width = 0.1L;
    // The extra bin takes in the upper end of the range. A range of zero or less yields a single
    // bin instead of a division by zero.
    count = width > 0 ? int(rtl::Round(range / width)) + 1 : 1;
}

void SeparatorCounts(const tsamplelist& list, extended value, int& left, int& right) {
    left = right = 0;
    for (const auto& s : list) {
        if (!s->valid) continue;
        // A value equal to the separator counts left, and left plus right is the number of valid
        // samples.
        if (s->value > value)
            ++right;
        else
            ++left;
    }
}

std::string OneFactorCell(const t_anova& x, int col, int row, bool output) {
    static const char* const Header[6] = {"Source", "df", "Sum of squares", "Mean square", "F", "p-value"};
    static const char* const Source[4] = {"", "Between groups", "Within groups", "Total"};
    if (row == 0) {
        if (col == 3 && output) return "Mean sum of squares ";
        return col >= 0 && col < 6 ? Header[col] : "";
    }
    if (row < 1 || row > 3) return "";
    switch (col) {
        case 0: return Source[row];
        // The first two rows add up to the third: 3 groups with 15 observations show 2, 12 and 14.
        case 1: return Whole(row == 1 ? x.a - 1 : row == 2 ? x.N - x.a : x.N - 1);
        case 2: return Real4(row == 1 ? x.SSB : row == 2 ? x.SSW : x.SST);
        case 3: return row == 3 ? "" : Real4(row == 1 ? x.MSB : x.MSW);
        case 4: return row == 1 ? Real4(x.F) : "";
        case 5: return row == 1 ? Real4(x.p) : "";
        default: return "";
    }
}

std::string TwoFactorCell(const t_twoanova& x, int col, int row, bool output) {
    static const char* const Header[6] = {"Source", "df", "Sum of squares", "Mean sum of squares", "F", "p-value"};
    static const char* const Source[6] = {"", "Rows", "Columns", "Interaction", "Error", "Total"};
    if (row == 0) {
        if (col == 3 && output) return "Mean sum of squares ";
        return col >= 0 && col < 6 ? Header[col] : "";
    }
    if (row < 1 || row > 5) return "";
    // The arrays are indexed by table row, with slot 0 standing in for the header. The zeros at
    // the end of ms, f and p are fillers which the row tests below keep out of the table.
    const int32_t df[6] = {0, x.dfrows, x.dfcolumns, x.dfinteraction, x.dferror, x.N - 1};
    const extended ss[6] = {0, x.SSrows, x.SScolumns, x.SSinteraction, x.SSE, x.SST};
    const extended ms[6] = {0, x.MSrows, x.MScolumns, x.MSinteraction, x.MSE, 0};
    const extended f[6] = {0, x.Frows, x.Fcolumns, x.Finteraction, 0, 0};
    const extended p[6] = {0, x.prows, x.pcolumns, x.pinteraction, 0, 0};
    switch (col) {
        case 0: return Source[row];
        case 1: return Whole(df[row]);
        case 2: return Real4(ss[row]);
        case 3: return row <= 4 ? Real4(ms[row]) : "";
        case 4: return row <= 3 ? Real4(f[row]) : "";
        case 5: return row <= 3 ? Real4(p[row]) : "";
        default: return "";
    }
}

namespace {
const char* const ObservationsMessage = "Too many or too few observations. Select between 2 and 100";
const char* const SigmaMessage = "Sigma too small. Select sigma larger as 0.01";
// With one observation per group or cell the error degrees of freedom would be 0 and Quotient
// would make every F missing.
bool ObservationsOk(int n) { return n >= LowestObservations && n <= 100; }
// 0.01 typed in a spin edit may come back a hair below it.
bool SigmaOk(extended sigma) { return sigma >= 0.01L - 1e-12L; }
}  // namespace

// The checks run in a fixed order, so with several bad entries only the first message appears.
std::string CheckOneFactorSetup(int groups, int observations, extended sigma) {
    if (groups < 2 || groups > 10) return "Too many or too few groups. Select between 2 and 10";
    if (!ObservationsOk(observations)) return ObservationsMessage;
    if (!SigmaOk(sigma)) return SigmaMessage;
    return {};
}

// The order of the parameters is columns, observations, rows. All three are int, so swapped
// arguments would compile unnoticed.
std::string CheckTwoFactorSetup(int columns, int observations, int rows, extended sigma) {
    if (columns < 2 || columns > 5) return "Too may columns or too few columns. Select between 2 and 5";
    if (!ObservationsOk(observations)) return ObservationsMessage;
    if (rows < 2 || rows > 5) return "Too many rows or too few rows. Select between 2 and 5";
    if (!SigmaOk(sigma)) return SigmaMessage;
    return {};
}

}  // namespace stats
