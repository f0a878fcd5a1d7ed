/*
 * Draws samples of balls from a two-coloured population and turns the stored blue counts into
 * confidence intervals and test limits. Control runs from treksteekproef, which fills the
 * population, through BeginSample, DrawBall and StoreSample, which collect one sample into the
 * run, to functions that work on the run's counts. The run is the shared state: bluecounts can be
 * longer than samplestaken, so readers have to stop at samplestaken. calculategrenzen must fill
 * the tables for the run's sample size before a theory interval is asked for, and bepalengrenzen
 * must set simmargin before a simulated one is.
 */
#include "stats/modules/resampling/proportion.h"

#include <algorithm>
#include <cmath>

#include "platform/rtl/rtl.h"
#include "stats/app/numbertext.h"
#include "stats/data/dataset.h"
#include "stats/data/variable.h"
#include "stats/numerics/gammanormal.h"

namespace stats {

using rtl::Round;
using rtl::Trunc;

// ---------------------------------------------------------------- the population

int32_t tproportionpopulation::BlueCount() const {
    int32_t n = 0;
    for (int32_t i = 0; i < ballcount; ++i) n += isblue[size_t(i)] != 0;
    return n;
}

// Colours the cells at random, in patches or in one block, then corrects the number of blue cells
// to the target. secretp has to lie in 0 .. 1: with a target outside 0 .. ballcount the correction
// loop could not end.
void tproportionpopulation::treksteekproef(int32_t N, int32_t visiblecols) {
    ballcount = std::max(0, N);
    gridcols = std::max(5, visiblecols);
    isblue.resize(size_t(ballcount) + 100);
    insample.resize(size_t(ballcount) + 100);
    const extended p = secretp;
    const int32_t target = int32_t(Round(ballcount * p));
    uint8_t* blue = isblue.data();
    if (clusterlevel <= 0) {
        for (int32_t i = 0; i < ballcount; ++i) blue[i] = rtl::Random() < p;
    } else if (clusterlevel >= 5) {
        // The strongest clustering is one solid block. Its count is already exact, so the
        // correction loop has nothing to do.
        for (int32_t i = 0; i < ballcount; ++i) blue[i] = i < target;
    } else {
        // The two shares lie evenly around p, so that their average stays p: p = 0.5 at level 2
        // gives 0.7 and 0.3. Where one would leave 0 .. 1 the other is moved instead. For p = 0.1
        // at level 2 low is -0.1, which makes those cells never blue, and high becomes 0.2, so the
        // average is still 0.1.
        extended high = p + 0.1L * clusterlevel, low = p - 0.1L * clusterlevel;
        if (low < 0) high = 2 * p;
        if (high > 1) low = 2 * p - 1;  // high stays above 1: those cells are always blue
        std::fill(insample.begin(), insample.begin() + ballcount, uint8_t(0));
        for (int32_t i = 0; i < ballcount; ++i) {
            const int32_t row = i / gridcols, col = i % gridcols;
            // A chessboard of patches, 10 rows by 15 columns each. Cell (12, 3) gives 1 + 0, odd,
            // and takes the high share; cell (12, 20) gives 1 + 1, even, and takes the low one.
            const bool odd = ((row / 10) + (col / 15)) % 2 != 0;
            blue[i] = rtl::Random() < (odd ? high : low);
        }
    }
    // The exact count: random cells of the side in excess are flipped until it is right.
    int32_t count = BlueCount();
    while (count != target && ballcount > 0) {
        // A cell that already has the wanted colour is simply drawn again. The test on ballcount
        // above keeps an empty population from asking for a random number below 0 cells.
        const int32_t i = rtl::Random(ballcount);
        if (count > target && blue[i]) {
            blue[i] = 0;
            --count;
        } else if (count < target && !blue[i]) {
            blue[i] = 1;
            ++count;
        }
    }
}

extended InitialSecretProportion(int32_t key) {
    // Rounding before the division keeps p a multiple of 0.001: u = 0.5 gives 500 and so 0.5.
    if (key == -1) return extended(Round(1000 * (0.3L + 0.4L * rtl::Random()))) / 1000;
    return extended(key) / 1000;
}

bool ParseSecretProportion(const std::string& text, extended& p) {
    extended value = 0;
    std::string error;
    if (!TextToReal(text, value, error)) return false;
    const extended thousandfold = 1000 * value;
    // Written as a negated comparison so that a NaN is refused too. The limit keeps the value
    // within the range of the rounding that follows.
    if (!(std::fabs(thousandfold) < 2e9L)) return false;
    const int64_t v = Round(thousandfold);
    // The test is on the rounded thousandths, so 0.0004 (rounds to 0) and 0.9996 (rounds to 1000)
    // are refused although they lie between 0 and 1. p is assigned after this point, so a refusal
    // leaves it alone.
    if (v <= 0 || v >= 1000) return false;
    p = extended(v) / 1000;
    return true;
}

// ---------------------------------------------------------------- the run record

tsample::tsample(int32_t samples, int32_t n)
    : bluecounts(size_t(std::max(0, samples))), ballspersample(n) {
    // This is capacity alone and is capped at 1048576 records; StoreSample lengthens records as
    // samples arrive.
    records.reserve(size_t(std::clamp(samples, 0, 1 << 20)));
}

int32_t tsample::MinCount() const {
    // The places beyond samplestaken hold zeros or old counts, which would spoil the extreme, so
    // the search stops there. A run without samples gives 0.
    if (samplestaken <= 0) return 0;
    return *std::min_element(bluecounts.begin(), bluecounts.begin() + samplestaken);
}

int32_t tsample::MaxCount() const {
    if (samplestaken <= 0) return 0;
    return *std::max_element(bluecounts.begin(), bluecounts.begin() + samplestaken);
}

void BeginSample(tproportionpopulation& pop, tsample& run) {
    std::fill(pop.insample.begin(), pop.insample.end(), uint8_t(0));
    run.bluedrawn = 0;
    run.ballsdrawn = 0;
}

int32_t DrawBall(tproportionpopulation& pop, tsample& run, bool withoutreplacement) {
    // An empty population leaves the run's counters as they are.
    if (pop.ballcount <= 0) return -1;
    int32_t i = rtl::Random(pop.ballcount);
    // The window refuses a sample larger than N - 10 without replacement, so a free cell exists.
    if (withoutreplacement)
        while (pop.insample[size_t(i)]) i = rtl::Random(pop.ballcount);
    // With replacement a cell can be drawn twice: it then counts twice below but carries a single
    // mark.
    pop.insample[size_t(i)] = 1;
    if (pop.isblue[size_t(i)]) ++run.bluedrawn;
    ++run.ballsdrawn;
    return i;
}

void StoreSample(tsample& run) {
    // The sample counts as complete from here, however many balls were drawn one by one.
    run.ballsdrawn = run.ballspersample;
    const int32_t k = run.samplestaken + 1;
    // k is at most one past the size, so a single step of 1000 is enough: a run made for 100
    // samples grows to 1100 at its 101st.
    if (size_t(k) > run.bluecounts.size()) run.bluecounts.resize(run.bluecounts.size() + 1000);
    run.bluecounts[size_t(k - 1)] = run.bluedrawn;
    run.samplestaken = k;
    // Slot k - 1 is about to be written. A stack that has counted beyond it holds the old sample
    // there, as happens when samplestaken was set back to 0 after 50 were counted. When samples
    // are just appended, counted is at most k - 1 and the stack stays.
    for (tstackruns& stack : run.stacks)
        if (stack.counted > k - 1) stack = tstackruns{};
    // A run that starts again from no sample counts afresh.
    if (k == 1) run.countfrequency.assign(size_t(std::max(0, run.ballspersample)) + 1, 0);
    // A count outside 0 .. n is left out, so the frequencies then add up to less than
    // samplestaken.
    if (run.bluedrawn >= 0 && size_t(run.bluedrawn) < run.countfrequency.size())
        ++run.countfrequency[size_t(run.bluedrawn)];
    twaarde w;
    w.mean = run.ballspersample > 0 ? extended(run.bluedrawn) / run.ballspersample : 0;
    w.estimate = w.mean;
    // records is longer already when a run starts again; the old record is then overwritten.
    if (run.records.size() < size_t(k)) run.records.resize(size_t(k));
    run.records[size_t(k - 1)] = w;
}

void DrawSample(tproportionpopulation& pop, tsample& run, bool withoutreplacement) {
    BeginSample(pop, run);
    for (int32_t i = 0; i < run.ballspersample; ++i) DrawBall(pop, run, withoutreplacement);
    StoreSample(run);
}

namespace {

void QuickSort(std::vector<int32_t>& counts, std::vector<twaarde>& records, int lo, int hi) {
    int i = lo, j = hi;
    // The pivot is copied, since the swaps may move the element it came from. Its value also stops
    // both scans inside the range, so they need no bounds test.
    const int32_t pivot = counts[size_t((lo + hi) / 2)];
    while (i <= j) {
        while (counts[size_t(i)] < pivot) ++i;
        while (counts[size_t(j)] > pivot) --j;
        // Equal counts are swapped too, so samples with the same count can change their order. For
        // counts 5, 3, 8 the pivot is 3: 5 and 3 change places, i becomes 1 and j 0, and 1 .. 2 is
        // left to sort.
        if (i <= j) {
            std::swap(counts[size_t(i)], counts[size_t(j)]);
            std::swap(records[size_t(i)], records[size_t(j)]);
            ++i;
            --j;
        }
    }
    if (lo < j) QuickSort(counts, records, lo, j);
    if (i < hi) QuickSort(counts, records, i, hi);
}

}  // namespace

void SortSamples(tsample& run) {
    if (run.samplestaken < 2) return;
    QuickSort(run.bluecounts, run.records, 0, run.samplestaken - 1);
    // The stacked colour runs follow the order of the list, which has just changed. countfrequency
    // does not depend on order and stays valid.
    for (tstackruns& stack : run.stacks) stack = tstackruns{};
}

std::unique_ptr<tsetup> maaksetup(const tsample& run) {
    auto ds = NewDataSet();
    auto number = tvariabele::Create("Number blue", KindInteger);
    number->decimals = 0;
    auto proportion = tvariabele::Create("Proportion blue", KindReal);
    proportion->decimals = 3;
    // The values below are stored by position, 0 for the count and 1 for the proportion, so the
    // order of these two calls matters.
    ds->variables->Add(std::move(number));
    ds->variables->Add(std::move(proportion));
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    for (int i = 0; i < run.samplestaken; ++i) {
        tpersoon& c = AddCase(*ds);
        tgegrecord v;
        v.intvalue = run.bluecounts[size_t(i)];
        SetCaseValue(*ds, (*ds->variables)[0], c, v);
        tgegrecord r;
        r.realvalue = run.ballspersample > 0 ? extended(run.bluecounts[size_t(i)]) / run.ballspersample : 0;
        SetCaseValue(*ds, (*ds->variables)[1], c, r);
    }
    return ds;
}

// ---------------------------------------------------------------- confidence intervals

extended BinomialBoundSearch(int32_t a, int32_t n, extended t) {
    // P(X <= a) falls as p rises, so a value below t means that mid is too large and the upper end
    // comes down. For a = 0, n = 10, t = 0.025 the first mid 0.5 gives 0.001, and the search
    // closes in on 0.3085.
    extended low = 0, high = 1, mid = 0.5;
    // The search ends as soon as F is within 1e-6 of t, or after 200 halvings, where the interval
    // has long reached the precision of the numbers.
    for (int step = 0; step < 200; ++step) {
        mid = (low + high) / 2;
        // The binomial sum is written as an incomplete beta function. For a >= n the sum is 1, and
        // the function's last parameter would not be positive.
        const extended F = a >= n ? 1 : 1 - IncompleteBeta(mid, a + 1, n - a);
        if (std::fabs(F - t) < 1e-6L) break;
        if (F < t)
            high = mid;
        else
            low = mid;
    }
    return mid;
}

void calculategrenzen(tproportionintervals& iv, int32_t n) {
    iv.n = n;
    const extended level = iv.confidencelevel;
    // A level outside (0, 1), or a NaN, leaves the bounds and z as they were.
    if (!(level > 0 && level < 1)) return;
    const extended alpha = 1 - level;
    if (n <= 19) {
        for (int32_t a = 0; a <= std::max(0, n); ++a) {
            // The lower bound is the p at which a or more blue has chance alpha / 2, hence a - 1
            // and 1 - alpha / 2. At level 0.95 and n = 10 the count 10 gives 0.6915, and the upper
            // bound for count 0 is its mirror 0.3085.
            iv.exactlower[size_t(a)] = a == 0 ? 0 : BinomialBoundSearch(a - 1, n, 1 - alpha / 2);
            iv.exactupper[size_t(a)] = a == n ? 1 : BinomialBoundSearch(a, n, alpha / 2);
        }
    } else {
        iv.zvalue = NormalQuantile(1 - alpha / 2);
    }
}

namespace {

void TheoryInterval(const tproportionintervals& iv, const tsample& run, int i, extended factor, extended& lo,
                    extended& hi) {
    const int32_t n = run.ballspersample;
    const extended ph = run.Proportion(i);
    if (n <= 19) {
        // The tables are indexed by count, so the count is recovered from the proportion; rounding
        // takes away the error of the division. The clamp keeps the index within the 21 entries.
        const int32_t c = std::clamp(int32_t(Round(n * ph)), 0, 20);
        lo = iv.exactlower[size_t(c)];
        hi = iv.exactupper[size_t(c)];
        return;
    }
    // The maximum with 0 keeps the root real when factor is negative, as it is for n > N. For n =
    // 100, ph = 0.5 and z = 1.96 the distance is 0.098.
    const extended d = iv.zvalue * std::sqrt(std::max<extended>(0, ph * (1 - ph) / n * factor));
    lo = ph - d;
    hi = ph + d;
}

}  // namespace

void SampleInterval(const tproportionintervals& iv, const tsample& run, int i, bool theory, extended& lo,
                    extended& hi) {
    if (!theory) {
        lo = run.Proportion(i) - iv.simmargin;
        hi = run.Proportion(i) + iv.simmargin;
        return;
    }
    TheoryInterval(iv, run, i, 1, lo, hi);
}

void berekencorrect(const tproportionintervals& iv, tsample& run, int i, const tintervalmode& mode) {
    extended factor = 1;
    const int32_t N = run.populationsize, n = run.ballspersample;
    // With N = 101 and n = 51 the variance is halved. The exact tables take no factor, so this has
    // effect from n = 20 on. The count is added to and not reset here, so a recount has to start
    // from correctcount 0.
    if (mode.finitepopulation && N > 1) factor = extended(N - n) / (N - 1);
    extended lo = 0, hi = 0;
    TheoryInterval(iv, run, i, factor, lo, hi);
    const extended p = run.trueproportion;
    if (lo <= p && p <= hi) ++run.correctcount;
}

int32_t CountInRange(const tsample& run, int32_t lo, int32_t hi) {
    int32_t k = 0;
    for (int i = 0; i < run.samplestaken; ++i) {
        const int32_t c = run.bluecounts[size_t(i)];
        k += lo <= c && c <= hi;
    }
    return k;
}

bool bepalengrenzen(tproportionintervals& iv, tsample& run, extended x) {
    const int32_t S = run.samplestaken;
    if (!(x > 0 && x < 1) || S <= 0) return false;
    const int32_t n = run.ballspersample;
    const extended p = run.trueproportion, m = n * p;
    const extended a = -NormalQuantile(x / 2);
    const extended half = a * std::sqrt(std::max<extended>(0, n * p * (1 - p)));
    // A starting interval; the loops below widen or narrow it until the share of samples decides.
    // With counts 4, 5, 5, 6, n = 10, p = 0.5 and x = 0.6 it is 4 .. 6, holding all; 5 .. 5 holds
    // just half, so 4 .. 6 is kept with margin 0.1.
    int32_t lo = int32_t(Round(m - half)), hi = int32_t(Round(m + half));
    auto cover = [&](int32_t l, int32_t h) { return extended(CountInRange(run, l, h)) / S; };
    extended cov = cover(lo, hi);
    // Widening stops once every count is inside: the share cannot grow further.
    const int32_t least = run.MinCount(), most = run.MaxCount();
    while (cov <= x && !(lo <= least && hi >= most)) {
        --lo;
        ++hi;
        cov = cover(lo, hi);
    }
    int32_t savedlo = lo, savedhi = hi;
    // The saved ends are those from before the last step, whose share was still at least x. The
    // width test keeps lo from passing hi.
    while (cov >= x && hi - lo >= 2) {
        savedlo = lo;
        savedhi = hi;
        ++lo;
        --hi;
        cov = cover(lo, hi);
    }
    int32_t rlo = savedlo, rhi = savedhi;
    // Both ends moved by equal steps, so lo and hi are as far off centre as the saved ends. The
    // farther end then gives up one count if the share allows it: around m = 5.3 the interval 4 ..
    // 7 is tried as 4 .. 6.
    if (std::fabs((hi - m) - (m - lo)) > 1e-9L) {
        int32_t tlo = savedlo, thi = savedhi;
        if (thi - m > m - tlo)
            --thi;
        else
            ++tlo;
        if (cover(tlo, thi) >= x) {
            rlo = tlo;
            rhi = thi;
        }
    }
    iv.simlow = rlo;
    iv.simhigh = rhi;
    // The larger of the two distances, so that p plus or minus the margin reaches both ends.
    iv.simmargin = n > 0 ? std::max(extended(rhi) / n - p, p - extended(rlo) / n) : 0;
    run.correctcount = CountInRange(run, rlo, rhi);
    return true;
}

// ---------------------------------------------------------------- the hypothesis test

int32_t bepaalgrens(const tsample& run, ttestside side, extended alpha) {
    const int32_t S = run.samplestaken, n = run.ballspersample;
    // Without samples the limit lies outside 0 .. n, which makes the region empty.
    if (S <= 0) return side == ttestside::LeftSide ? -1 : n + 1;
    const extended p = run.trueproportion, m = n * p;
    const bool left = side == ttestside::LeftSide;
    const extended z = NormalQuantile(1 - alpha);
    const extended d = z * std::sqrt(std::max<extended>(0, n * p * (1 - p)));
    int32_t c = int32_t(Round(left ? m - d : m + d));
    // The share strictly beyond `at`; the count `at` itself is not in it.
    auto tail = [&](int32_t at) {
        int32_t k = 0;
        for (int i = 0; i < S; ++i) {
            const int32_t v = run.bluecounts[size_t(i)];
            k += left ? v < at : v > at;
        }
        return extended(k) / S;
    };
    // Each loop passes every count at most once: beyond the counts the share is 0 or 1.
    const int32_t lowest = run.MinCount() - 2, highest = run.MaxCount() + 2;
    extended f = tail(c);
    // First inward until the share exceeds alpha, then outward to the first count where it no
    // longer does. With alpha 0.05, a share of 0.07 above 59 and 0.03 above 60, c ends at 60 and
    // the right region starts at 61, hence the step of one in the result.
    while (f <= alpha && c >= lowest && c <= highest) {
        c += left ? 1 : -1;
        f = tail(c);
    }
    while (f > alpha && c >= lowest && c <= highest) {
        c += left ? -1 : 1;
        f = tail(c);
    }
    return left ? c - 1 : c + 1;
}

thypothesis tekenhypothese(const tproportionintervals& iv, tsample& run, int32_t k, ttestside side,
                           const std::string& leveltext, bool theory) {
    thypothesis h;
    const int32_t n = run.ballspersample, S = run.samplestaken;
    const extended p = run.trueproportion;
    h.k = k;
    // Twice the rounded expected count, so that centre2 - k is the mirror image of k. For n = 100,
    // p = 0.5 and k = 42 the pair is 42 and 58.
    const int32_t centre2 = int32_t(2 * Round(n * p));
    if (k <= n * p) {
        h.kL = k;
        h.kU = centre2 - k;
    } else {
        h.kU = k;
        h.kL = centre2 - k;
    }
    for (int i = 0; i < S; ++i) {
        const int32_t c = run.bluecounts[size_t(i)];
        h.cntLE += c <= k;
        h.cntGE += c >= k;
        h.cntTwo += c <= h.kL || c >= h.kU;
    }
    extended level = 0;
    std::string error;
    if (!TextToReal(leveltext, level, error)) return h;
    const extended alpha = level / 100;
    // The counts above are already filled in here, so a level that is refused still returns them,
    // without critical values or sentence.
    if (!(alpha > 0 && alpha < 0.9L) || S <= 0) return h;
    extended tail = 0;
    switch (side) {
        case ttestside::LeftSide:
            // Few blue is many of the other colour, so the right-hand critical value for 1 - p is
            // mirrored: 15 others out of 20 become 5 blue. The limit n + 1 on the other side is
            // out of reach for any count.
            h.lowcrit = theory ? n - BinomialCriticalValue(n, 1 - p, alpha, tail) : bepaalgrens(run, side, alpha);
            h.highcrit = n + 1;
            break;
        case ttestside::RightSide:
            h.lowcrit = -1;
            h.highcrit = theory ? BinomialCriticalValue(n, p, alpha, tail) : bepaalgrens(run, side, alpha);
            break;
        case ttestside::BothSides:
            if (theory) {
                h.highcrit = BinomialCriticalValue(n, p, alpha / 2, tail);
                h.lowcrit = n - BinomialCriticalValue(n, 1 - p, alpha / 2, tail);
            } else {
                // On a copy: the confidence intervals keep their own level's margin and count.
                tproportionintervals search = iv;
                // bepalengrenzen writes the correct count into the run itself, which the copy of
                // the intervals does not protect.
                const int32_t kept = run.correctcount;
                bepalengrenzen(search, run, 1 - alpha);
                run.correctcount = kept;
                // The critical counts start just outside the interval: 42 .. 58 gives 41 and 59.
                h.lowcrit = search.simlow - 1;
                h.highcrit = search.simhigh + 1;
            }
            break;
    }
    h.hascritical = true;
    // A real number, so that the shares below are not cut off by integer division.
    const extended s = S;
    switch (side) {
        case ttestside::BothSides:
            h.sentence = rtl::Format("%s of the drawings is at a equal or larger from the expected value then the %d of "
                                     "blue in the sample",
                                     {rtl::Format("%.3f", {h.cntTwo / s}), int64_t(k)});
            break;
        case ttestside::RightSide:
            h.sentence = rtl::Format("In this simulation is with %s of the drawings larger or equal to the %d of blue in "
                                     "the sample",
                                     {rtl::Format("%.3f", {h.cntGE / s}), int64_t(k)});
            break;
        case ttestside::LeftSide:
            h.sentence = rtl::Format("In this simulation is with %s of the drawings smaller or equal to the %d of blue in "
                                     "the sample",
                                     {rtl::Format("%.1f", {100 * h.cntLE / s}) + " % ", int64_t(k)});
            break;
    }
    return h;
}

int32_t CompareCount(int32_t n, extended p) {
    // One standard deviation above the expected count: n = 100 and p = 0.5 give 55.
    return int32_t(Round(n * p + std::sqrt(std::max<extended>(0, n * p * (1 - p)))));
}

}  // namespace stats
