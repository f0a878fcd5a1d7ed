/*
 * Draws normal values once per layout and derives from them every sum, mean, sum of squares, mean
 * square and F. The drawn values stay as generated; effects are added only while summing, so a
 * changed effect needs just Compute, whereas NewRandomNumbers leaves the derived fields stale
 * until Compute follows. The helpers pass MissingReal along, so a zero divisor ends as a missing F
 * instead of an infinite one. The outcome factories copy what the layout object holds at that
 * moment, so they belong after Compute.
 */
#include "stats/modules/tests/anovasim.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "stats/numerics/axisscale.h"
#include "stats/numerics/gammanormal.h"
#include "stats/data/variable.h"

namespace stats {

namespace {

// The product of the layout sizes; more than 32 bits hold is an overflow, as it always was.
int32_t LayoutSize(std::initializer_list<int32_t> sizes) {
    // The limit is tested after each factor, so the 64-bit product itself cannot overflow. 50000 x
    // 50000 gives 2500000000, above 2147483647, and throws. Order matters with a zero: {0, 50000,
    // 50000} gives 0, but {50000, 50000, 0} throws before reaching it.
    int64_t n = 1;
    for (int32_t s : sizes) {
        if (s < 0) throw range_error("a layout cannot have a negative size");
        n *= s;
        if (n > std::numeric_limits<int32_t>::max()) throw std::overflow_error("Integer overflow");
    }
    return int32_t(n);
}

// x / y, or MissingReal when either is missing or the quotient does not exist.
extended Divide(extended x, extended y) {
    if (x == MissingReal || y == MissingReal || y == 0) return MissingReal;
    extended q = x / y;
    // A nonzero but tiny divisor can still overflow the quotient, which is treated like a division
    // by zero.
    return std::isfinite(q) ? q : MissingReal;
}

extended RootOf(extended x) { return x == MissingReal ? MissingReal : std::sqrt(x); }

// A sum of squares that is a difference, after the rounding rule; MissingReal when either part
// is missing or the difference is really negative.
extended Difference(extended x, extended y, extended scale) {
    if (x == MissingReal || y == MissingReal) return MissingReal;
    extended d = x - y;
    return NonNegativeDifference(d, scale) ? d : MissingReal;
}

// The squared deviations of n values from their mean, by their sum s and sum of squares q.
extended Deviations(extended q, extended s, int64_t n) { return n > 0 ? Difference(q, s * s / n, q) : MissingReal; }

// One missing part makes the whole running sum missing, and it stays so for the rest of the loop.
extended Plus(extended x, extended y) { return x == MissingReal || y == MissingReal ? MissingReal : x + y; }

void Generate(std::vector<extended>& data, int32_t n, extended mean, extended sd) {
    data.resize(size_t(n));
    for (extended& x : data) {
        bool ok = true;
        x = sd > 0 ? RandomNormal(ok, mean, sd) : mean;  // a spread of 0 leaves every value at the mean
    }
}

extended MeanOf(extended sum, int64_t n) { return n > 0 ? sum / extended(n) : MissingReal; }

// For the values 1, 2, 3 the sum is 6 and the sum of squares 14, so the deviations are 14 - 36/3 =
// 2 and the variance 2/2 = 1.
extended Variance(extended q, extended s, int32_t n) { return n >= 2 ? Divide(Deviations(q, s, n), n - 1) : MissingReal; }

// A present F implies positive degrees of freedom, because Divide has already made the mean square
// of a zero count missing.
extended Tail(int32_t df1, int32_t df2, extended f) {
    if (f == MissingReal) return MissingReal;
    return FisherUpperTail(df1, df2, f);
}

}  // namespace

// ---------------------------------------------------------------- one-way

t_anova::t_anova(int32_t groups, int32_t pergroup, extended m, extended sd)
    : mean(m), standarddeviation(sd), a(groups), b(pergroup), N(LayoutSize({groups, pergroup})) {
    // Compute writes by index and resizes nothing, so the data and all arrays must have their
    // sizes before it runs.
    Generate(data, N, mean, standarddeviation);
    dots.resize(size_t(N));
    const size_t na = size_t(a);
    groupmeans.assign(na, 0);
    groupsds.assign(na, 0);
    groupsums.assign(na, 0);
    groupsumsofsquares.assign(na, 0);
    groupvariances.assign(na, 0);
    groupeffects.assign(na + 10, 0);
    rawgroupmeans.assign(na, 0);
    Compute();
}

// Groups {1, 2, 3} and {3, 4, 5} have sums 6 and 12 and sums of squares 14 and 50. SSW is 2 + 2 =
// 4, SST is 64 - 324/6 = 10 and SSB the remaining 6. With 1 and 4 degrees of freedom MSB is 6, MSW
// is 1 and F is 6.
void t_anova::Compute() {
    N = LayoutSize({a, b});
    grandsum = 0;
    grandsumofsquares = 0;
    SSW = 0;
    for (int g = 0; g < a; ++g) {
        extended raw = 0, S = 0, Q = 0;
        const extended effect = groupeffects[size_t(g)];
        for (int k = 0; k < b; ++k) {
            extended x = Value(g, k);
            extended v = x + effect;
            raw += x;
            S += v;
            Q += v * v;
        }
        const size_t i = size_t(g);
        rawgroupmeans[i] = MeanOf(raw, b);
        groupsums[i] = S;
        groupsumsofsquares[i] = Q;
        groupmeans[i] = MeanOf(S, b);
        groupsds[i] = SampleSD(b, Q, S);
        groupvariances[i] = Variance(Q, S, b);
        grandsum += S;
        grandsumofsquares += Q;
        // Deviations of an empty group are missing, so without the test a layout with b = 0 would
        // turn SSW missing instead of leaving it 0.
        if (b > 0) SSW = Plus(SSW, Deviations(Q, S, b));
    }
    grandmean = MeanOf(grandsum, N);
    SST = N > 0 ? Deviations(grandsumofsquares, grandsum, N) : 0;
    // The between part is found by subtraction, so a missing SSW also makes SSB, and through it F,
    // missing.
    SSB = Difference(SST, SSW, SST);
    totalsd = RootOf(Divide(SST, extended(N) - 1));
    MSB = Divide(SSB, extended(a) - 1);
    MSW = Divide(SSW, extended(N) - a);
    F = Divide(MSB, MSW);
}

void t_anova::NewRandomNumbers() { Generate(data, N, mean, standarddeviation); }

// ---------------------------------------------------------------- two-way

t_twoanova::t_twoanova(int32_t rows, int32_t pergroup, int32_t columns, extended m, extended sd)
    : mean(m), standarddeviation(sd), a(rows), c(columns), b(pergroup), N(LayoutSize({rows, columns, pergroup})) {
    // The constructor takes the count per cell before the columns, while the data run by row,
    // column, then value. With 2 rows, 3 columns and 4 values per cell, cell (1, 2) has index 5
    // and its values start at position 20.
    Generate(data, N, mean, standarddeviation);
    dots.resize(size_t(N));
    const size_t cells = size_t(LayoutSize({a, c}));
    for (auto* v : {&cellmeans, &cellsds, &cellsums, &cellsumsofsquares, &cellvariances, &interactioneffects,
                    &rawcellmeans})
        v->assign(cells, 0);
    rowmeans.assign(size_t(a), 0);
    rawrowmeans.assign(size_t(a), 0);
    roweffects.assign(size_t(a), 0);
    columnmeans.assign(size_t(c), 0);
    rawcolumnmeans.assign(size_t(c), 0);
    columneffects.assign(size_t(c), 0);

    ComputeRawMeans();
    Compute();
}

void t_twoanova::NewRandomNumbers() {
    Generate(data, N, mean, standarddeviation);
    // Compute does not touch the raw means here, unlike in the one-way class, so they must be
    // renewed together with the data.
    ComputeRawMeans();
}

// The means of the data as generated: they change only with new random numbers.
void t_twoanova::ComputeRawMeans() {
    std::vector<extended> rowsum(size_t(a), 0), columnsum(size_t(c), 0);
    extended total = 0;
    for (int i = 0; i < a; ++i)
        for (int j = 0; j < c; ++j) {
            extended S = 0;
            for (int k = 0; k < b; ++k) S += Value(i, j, k);
            rawcellmeans[Cell(i, j)] = MeanOf(S, b);
            rowsum[size_t(i)] += S;
            columnsum[size_t(j)] += S;
            total += S;
        }
    for (int i = 0; i < a; ++i) rawrowmeans[size_t(i)] = MeanOf(rowsum[size_t(i)], int64_t(c) * b);
    for (int j = 0; j < c; ++j) rawcolumnmeans[size_t(j)] = MeanOf(columnsum[size_t(j)], int64_t(a) * b);
    rawgrandmean = MeanOf(total, N);
}

void t_twoanova::Compute() {
    N = LayoutSize({a, c, b});
    grandsum = 0;
    grandsumofsquares = 0;
    SSE = 0;
    std::vector<extended> rowsum(size_t(a), 0), columnsum(size_t(c), 0);
    for (int i = 0; i < a; ++i)
        for (int j = 0; j < c; ++j) {
            const size_t cell = Cell(i, j);
            // One shift serves the whole cell: it moves the cell's mean but, apart from rounding,
            // not its variance or its share of SSE.
            const extended effect = roweffects[size_t(i)] + columneffects[size_t(j)] + interactioneffects[cell];
            extended S = 0, Q = 0;
            for (int k = 0; k < b; ++k) {
                extended v = Value(i, j, k) + effect;
                S += v;
                Q += v * v;
            }
            cellsums[cell] = S;
            cellsumsofsquares[cell] = Q;
            cellmeans[cell] = MeanOf(S, b);
            cellsds[cell] = SampleSD(b, Q, S);
            cellvariances[cell] = Variance(Q, S, b);
            if (b > 0) SSE = Plus(SSE, Deviations(Q, S, b));
            grandsum += S;
            grandsumofsquares += Q;
            rowsum[size_t(i)] += S;
            columnsum[size_t(j)] += S;
        }
    for (int i = 0; i < a; ++i) rowmeans[size_t(i)] = MeanOf(rowsum[size_t(i)], int64_t(c) * b);
    for (int j = 0; j < c; ++j) columnmeans[size_t(j)] = MeanOf(columnsum[size_t(j)], int64_t(a) * b);
    grandmean = MeanOf(grandsum, N);
    SST = N > 0 ? Deviations(grandsumofsquares, grandsum, N) : 0;

    // These three come straight from the means, each squared deviation weighted by the number of
    // values behind that mean. Cell means 1, 2 / 3, 6 with b = 2 have row means 1.5 and 4.5,
    // column means 2 and 4 and grand mean 3. That gives SSrows 4.5 x 4 = 18, SScolumns 2 x 4 = 8
    // and SSinteraction 1 x 2 = 2.
    SSrows = SScolumns = SSinteraction = 0;
    // Without values the means are MissingReal, which must not enter the subtractions.
    if (N > 0) {
        for (int i = 0; i < a; ++i) {
            extended d = rowmeans[size_t(i)] - grandmean;
            SSrows += d * d;
        }
        SSrows *= extended(c) * b;
        for (int j = 0; j < c; ++j) {
            extended d = columnmeans[size_t(j)] - grandmean;
            SScolumns += d * d;
        }
        SScolumns *= extended(a) * b;
        for (int i = 0; i < a; ++i)
            for (int j = 0; j < c; ++j) {
                extended d = cellmeans[Cell(i, j)] - rowmeans[size_t(i)] - columnmeans[size_t(j)] + grandmean;
                SSinteraction += d * d;
            }
        SSinteraction *= b;
    }

    // The starting bounds are crossed on purpose for the min and max below: mean 50 and spread 10
    // start the lowest at 150 and the highest at -50. With empty cells they stay that way, so the
    // lowest can exceed the highest.
    lowestcellmean = mean + 10 * standarddeviation;
    highestcellmean = mean - 10 * standarddeviation;
    if (b > 0)
        for (extended m : cellmeans) {
            lowestcellmean = std::min(lowestcellmean, m);
            highestcellmean = std::max(highestcellmean, m);
        }

    totalsd = RootOf(Divide(SST, extended(N) - 1));
    dfrows = a - 1;
    dfcolumns = c - 1;
    dfinteraction = int32_t(int64_t(a - 1) * (c - 1));
    // The max keeps b = 0 from passing a negative size, which LayoutSize rejects with an
    // exception. For 2 rows, 3 columns and 4 values per cell the degrees of freedom are 1, 2, 2
    // and 18, together N - 1 = 23.
    dferror = LayoutSize({a, c, std::max(b - 1, 0)});
    MSrows = Divide(SSrows, dfrows);
    MScolumns = Divide(SScolumns, dfcolumns);
    MSinteraction = Divide(SSinteraction, dfinteraction);
    MSE = Divide(SSE, dferror);
    // All three effects are tested against the same MSE, so one value per cell, with dferror 0,
    // leaves every F and p-value missing.
    Frows = Divide(MSrows, MSE);
    Fcolumns = Divide(MScolumns, MSE);
    Finteraction = Divide(MSinteraction, MSE);
    prows = Tail(dfrows, dferror, Frows);
    pcolumns = Tail(dfcolumns, dferror, Fcolumns);
    pinteraction = Tail(dfinteraction, dferror, Finteraction);
}

// ---------------------------------------------------------------- outcomes

std::unique_ptr<tuitkomstF> tuitkomstF::CreateFromAnova(const t_anova& anova) {
    auto u = std::make_unique<tuitkomstF>();
    u->rawgroupmeans = anova.rawgroupmeans;
    u->SSW = anova.SSW;
    u->SST = anova.SST;
    u->F = anova.F;
    // A missing F is copied as it is, so the list can receive MissingReal as a value.
    u->value = anova.F;
    return u;
}

std::unique_ptr<tuitkomstF> tuitkomstF::CreateFromTwoAnova(const t_twoanova& anova, int effect) {
    auto u = std::make_unique<tuitkomstF>();
    u->rawrowmeans = anova.rawrowmeans;
    u->rawcolumnmeans = anova.rawcolumnmeans;
    u->rawcellmeans = anova.rawcellmeans;
    u->rawgrandmean = anova.rawgrandmean;
    // The two-way error sum goes into the field the one-way outcome uses for its within sum; SST
    // and F keep their default 0.
    u->SSW = anova.SSE;
    u->Frows = anova.Frows;
    u->Fcolumns = anova.Fcolumns;
    u->Finteraction = anova.Finteraction;
    // The effect selects only the plotted value; all three F values are kept whatever it is, and
    // an unknown number gives 0 rather than an error.
    switch (effect) {
        case 0: u->value = anova.Frows; break;
        case 1: u->value = anova.Fcolumns; break;
        case 2: u->value = anova.Finteraction; break;
        default: u->value = 0; break;
    }
    return u;
}

}  // namespace stats
