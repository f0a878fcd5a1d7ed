/*
 * Computes the signed rank test with the paired t-test, the rank sum test with two t-tests for
 * independent groups, and Spearman's and Kendall's rank correlation, and puts the results into
 * words. The gathering functions take the usable cases from a data set, the computing functions
 * reduce them to a result record, and the text functions turn that record into window labels or
 * report lines. A figure that cannot be computed is MissingReal, which the helpers pass on and the
 * texts show as dots. Tied values share a mid-rank, found by walking runs of neighbours, so values
 * are sorted before they are ranked.
 */
#include "stats/ranktests/ranktests.h"

#include <algorithm>
#include <cmath>

#include "stats/app/edition.h"
#include "stats/app/globals.h"
#include "stats/app/numbertext.h"
#include "stats/data/dataset.h"
#include "stats/data/variable.h"
#include "stats/math/matrices.h"
#include "stats/numerics/axisscale.h"
#include "stats/numerics/gammanormal.h"

namespace stats {

namespace {

constexpr const char* Dots = "...";

// Written as a negated comparison so that NaN counts as missing too: every comparison with NaN is
// false. Infinities and values as large as the marker are caught as well.
bool Missing(extended v) { return !(std::fabs(v) < MissingReal); }

std::string Real(extended v) { return Missing(v) ? Dots : FormatReal(-1, v); }
std::string Int(int64_t v) { return rtl::IntToStr(v); }

// A fixed layout of one real, or the dots when it is missing.
std::string Fixed(const char* format, extended v) {
    return Missing(v) ? Dots : rtl::Format(format, {v});
}

// A zero divisor or a missing operand gives the missing marker, so callers need no test of their
// own for an empty group or a zero spread.
extended Ratio(extended a, extended b) { return b == 0 || Missing(a) || Missing(b) ? MissingReal : a / b; }

// Doubles the upper tail of the absolute value, so the sign does not matter: z = -1.96 gives about
// 2 * 0.025 = 0.05.
extended TwoSidedNormal(extended z) { return Missing(z) ? MissingReal : 2 * NormalUpperTail(std::fabs(z)); }
// Below one degree of freedom there is no distribution to ask, as with a single pair, where n - 1
// is 0.
extended TwoSidedT(int32_t df, extended t) {
    return Missing(t) || df < 1 ? MissingReal : 2 * StudentTUpperTail(df, std::fabs(t));
}

// Lines parted by "\n", as a memo takes a text holding line breaks.
void AddLines(std::vector<std::string>& out, const std::string& text) {
    // Empty pieces are kept: "a\n\nb" gives "a", "" and "b", and an empty text gives one empty
    // line.
    size_t a = 0;
    for (;;) {
        const size_t b = text.find('\n', a);
        out.push_back(text.substr(a, b == std::string::npos ? std::string::npos : b - a));
        if (b == std::string::npos) return;
        a = b + 1;
    }
}

}  // namespace

// ---------------------------------------------------------------- paired comparison
extended tpairedresult::Mean1() const { return Ratio(sum1, n); }
extended tpairedresult::Mean2() const { return Ratio(sum2, n); }
extended tpairedresult::PZ() const { return TwoSidedNormal(z); }
extended tpairedresult::PT() const { return TwoSidedT(n - 1, t); }

// A case counts only when both values are present, so every pair is complete and n is the same for
// both variables.
std::vector<tpaar> GatherPairs(const tsetup& dataset, const tvariabele& first, const tvariabele& second) {
    std::vector<tpaar> pairs;
    for (const tpersoon& c : *dataset.cases) {
        tpaar p;
        if (GetCaseValue(dataset, first, c, p.first) && GetCaseValue(dataset, second, c, p.second))
            pairs.push_back(p);
    }
    return pairs;
}

tpairedresult ComputePaired(const std::vector<tpaar>& pairs) {
    tpairedresult r;
    std::vector<twilcpunt> points;
    points.reserve(pairs.size());
    for (const tpaar& p : pairs) {
        r.sum1 += p.first;
        r.sum2 += p.second;
        r.squares1 += p.first * p.first;
        r.squares2 += p.second * p.second;
        // The sign decides the mark and the size decides the rank. Pairs (5,3), (2,2) and (1,4)
        // give differences 2, 0 and -3, of which only the first is marked.
        const extended d = p.first - p.second;
        points.push_back({std::fabs(d), d > 0});
        r.sumd += d;
        r.squaresd += d * d;
    }
    r.n = int32_t(points.size());
    r.s1 = SampleSD(r.n, r.squares1, r.sum1);
    r.s2 = SampleSD(r.n, r.squares2, r.sum2);
    // Ordering by absolute difference brings the zeros to the front and ties side by side, which
    // both steps below depend on.
    std::sort(points.begin(), points.end(), [](const twilcpunt& a, const twilcpunt& b) { return a.value < b.value; });

    // From here n is a floating value. As a 32-bit integer the product n(n+1)(2n+1) would overflow
    // from about a thousand pairs.
    const extended n = r.n;
    r.sd = MissingReal;
    r.t = MissingReal;
    if (r.n >= 2) {
        extended squares = r.squaresd - r.sumd * r.sumd / n;
        // Subtracting two nearly equal sums can leave a rounding remainder, so the difference is
        // checked against the size of the sum it came from. If the check refuses it, sd and t stay
        // missing.
        if (NonNegativeDifference(squares, r.squaresd)) {
            r.sd = std::sqrt(squares / (n - 1));
            // Equal differences throughout give no spread: for 2 and 2 the squares are 8 - 16/2 =
            // 0, and t stays missing instead of dividing by zero.
            if (r.sd > 0) r.t = r.sumd / (std::sqrt(n) * r.sd);
        }
    }

    const extended eps = PairedTolerance;
    size_t z = 0;
    while (z < points.size() && points[z].value < eps) ++z;
    // Differences under the tolerance count as zero, whatever their mark says. They are not ranked
    // but do occupy the lowest places, so ranking goes on after them.
    r.zeros = int32_t(z);
    ForEachTieRun(z, points.size(), [&](size_t i) { return points[i].value; }, ttierule::AtMost, eps,
                  [&](size_t a, size_t b) {
                      const extended rank = MidRank(a, b);
                      for (size_t i = a; i < b; ++i)
                          if (points[i].mark) r.wplus += rank;
                      const extended t = extended(b - a);
                      // A run of one adds 0, a run of two 6, a run of three 24.
                      r.ties += t * t * t - t;
                  });
    const extended zz = extended(z);
    // The ranks the zeros would have taken are removed from mean and variance. With differences 2,
    // 0 and -3, n is 3 and one is zero: the ranks left are 2 and 3, e = 3 - 0.5 = 2.5 and v = (84
    // - 6) / 24 = 3.25.
    r.e = n * (n + 1) / 4 - zz * (zz + 1) / 4;
    r.v = (n * (n + 1) * (2 * n + 1) - zz * (zz + 1) * (2 * zz + 1)) / 24 - r.ties / 48;
    // When all differences are zero, e and v are both 0 and there is no z.
    r.z = r.v > 0 ? (r.wplus - r.e) / std::sqrt(r.v) : MissingReal;
    return r;
}

// Unlike PairedOutput, which always has the same lines, these labels leave out what could not be
// computed. Without pairs there is no rank test at all; with nothing but zero differences only the
// rank sum remains.
tpairedtexts PairedTexts(const tpairedresult& r) {
    tpairedtexts x;
    x.label1 = "The number of pairs is " + Int(r.n);
    x.label2 = "Mean " + Real(r.Mean1()) + "\n" + "Spread" + " " + Real(r.s1);
    x.label3 = "Mean " + Real(r.Mean2()) + "\n" + "Spread" + " " + Real(r.s2);
    if (r.n == 0) {
        x.label14 = CannotBePerformed;
    } else {
        x.label14 = "The sum of the ranks is " + Real(r.wplus);
        if (!Missing(r.z)) {
            x.label14 += "\nThe expected sum under the null hypothesis is " + Real(r.e);
            x.label14 += "\nUsing the normal approximation the z-value is " + Real(r.z);
            x.label14 += "\n" + rtl::Format("P( |Z| > %3.2f) = %3.3f", {std::fabs(r.z), r.PZ()});
        }
    }
    // Covers fewer than two pairs as well as differences without spread.
    if (Missing(r.t)) {
        x.label15 = CannotBePerformed;
    } else {
        x.label15 = "The t-statistic is:  " + Real(r.t) + " with " + " " + Int(r.n - 1) + " " + "degrees of freedom" +
                    "." + "\n" + rtl::Format("P( |T| > %4.2f) = %5.3f", {std::fabs(r.t), r.PT()});
    }
    return x;
}

std::string PairedTTestTitle() { return Edition().pairedttesttitle; }

std::string PairedHeading() { return "Signed Rank Test and " + PairedTTestTitle(); }

// Every line is present whatever the result; missing figures appear as dots. Without pairs the
// rank sum and its expectation are made missing here, since a sum over nothing is not a result.
std::vector<std::string> PairedOutput(const tpairedresult& r, const std::string& name1, const std::string& name2) {
    const extended absz = Missing(r.z) ? MissingReal : std::fabs(r.z);
    const extended abst = Missing(r.t) ? MissingReal : std::fabs(r.t);
    return {PairedHeading(),
            "",
            "Variable" + name1,
            "Mean" + Real(r.Mean1()),
            "Spread" + Real(r.s1),
            "",
            "Variable" + name2,
            "Mean" + Real(r.Mean2()),
            "Spread" + Real(r.s2),
            "",
            "Signed Rank Test",
            "The sum of the ranks is" + Real(r.n == 0 ? MissingReal : r.wplus),
            "The expected sum under the null hypothesis is" + Real(r.n == 0 ? MissingReal : r.e),
            "Using the normal approximation the z-value is" + Real(r.z),
            "P(|Z|>" + Fixed("%3.2f", absz) + ")=" + Fixed("%3.3f", r.PZ()),
            "",
            PairedTTestTitle(),
            "The t-statistic is: " + Real(r.t) + " with " + Int(r.n - 1) + " " + "degrees of freedom" + ".",
            "P(|T|>" + Fixed("%4.2f", abst) + ")=" + Fixed("%5.3f", r.PT())};
}

// ---------------------------------------------------------------- independent samples
int tgroupbounds::GroupOf(extended s) const {
    // The first range excludes its upper bound and the second includes it, and the first is tried
    // first. With bounds 1, 2, 2, 2 a value of 2 therefore falls in group 2; a value in neither
    // range gives 0.
    if (lo1 <= s && s < hi1) return 1;
    if (lo2 <= s && s <= hi2) return 2;
    return 0;
}

extended tindependentresult::PZ() const { return TwoSidedNormal(z); }
extended tindependentresult::PT() const { return TwoSidedT(n - 2, t); }
extended tindependentresult::PTU() const { return TwoSidedT(dfu, tu); }

// A case drops out when its split value is missing, when it lies in neither group or when its test
// value is missing. The mark of a point means the first group.
std::vector<twilcpunt> GatherGroups(const tsetup& dataset, const tvariabele& split, const tvariabele& test,
                                    const tgroupbounds& bounds) {
    std::vector<twilcpunt> points;
    for (const tpersoon& c : *dataset.cases) {
        extended s = 0, x = 0;
        if (!GetCaseValue(dataset, split, c, s)) continue;
        const int group = bounds.GroupOf(s);
        if (group != 0 && GetCaseValue(dataset, test, c, x)) points.push_back({x, group == 1});
    }
    return points;
}

bool LabelSplit(const tvariabele& split, tgroupbounds& bounds) {
    if (!IsIntegerKind(split.kind) || !split.HasLabels() || split.labels().Count() != 2) return false;
    const extended v1 = split.labels()[0].value;
    const extended v2 = split.labels()[1].value;
    // For whole numbers the half-open range from v1 to v1 + 1 holds only v1, and the closed range
    // from v2 to v2 only v2. Bounds stay untouched when the variable does not have exactly two
    // labels on whole numbers.
    bounds = {v1, v1 + 1, v2, v2};
    return true;
}

tindependentresult ComputeIndependent(const std::vector<twilcpunt>& input) {
    tindependentresult r;
    extended sum1 = 0, sum2 = 0;
    for (const twilcpunt& p : input) {
        if (p.mark) {
            ++r.n1;
            sum1 += p.value;
            r.squares1 += p.value * p.value;
        } else {
            ++r.n2;
            sum2 += p.value;
            r.squares2 += p.value * p.value;
        }
    }
    r.n = r.n1 + r.n2;
    // Both groups need cases and the pooled variance N - 2 degrees of freedom.
    if (r.n1 == 0 || r.n2 == 0 || r.n <= 2) return r;
    // Ranking needs sorted points, and the input is const, so a copy is sorted.
    std::vector<twilcpunt> points = input;
    std::sort(points.begin(), points.end(), [](const twilcpunt& a, const twilcpunt& b) { return a.value < b.value; });

    const extended n1 = r.n1, n2 = r.n2, n = r.n;
    r.s1 = SampleSD(n1, r.squares1, sum1);
    r.s2 = SampleSD(n2, r.squares2, sum2);
    // The squared deviations from each group's own mean: values 1, 2 and 3 give 14 - 36/3 = 2.
    // Both must pass the rounding check before they are pooled.
    extended within1 = r.squares1 - sum1 * sum1 / n1, within2 = r.squares2 - sum2 * sum2 / n2;
    const bool pooledknown =
        NonNegativeDifference(within1, r.squares1) && NonNegativeDifference(within2, r.squares2);
    r.sp = pooledknown ? std::sqrt((within1 + within2) / (n - 2)) : MissingReal;
    r.mean2 = sum2 / n2;
    r.mean1 = sum1 / n1;
    // The difference is second minus first, while the rank sum below belongs to the first group. A
    // higher first group thus gives a positive z but a negative t.
    r.t = pooledknown ? Ratio(r.mean2 - r.mean1, std::sqrt(1 / n1 + 1 / n2) * r.sp) : MissingReal;

    // The degrees of freedom for unequal variances are the smaller group's size minus one, so
    // groups of 5 and 8 give 4. A group of a single case gives 0, for which the probability is
    // missing.
    r.dfu = std::min(r.n1, r.n2) - 1;
    if (Missing(r.s1) || Missing(r.s2)) {
        r.se = MissingReal;
        r.tu = MissingReal;
    } else {
        r.se = std::sqrt(r.s1 * r.s1 / n1 + r.s2 * r.s2 / n2);
        // If neither group has any spread, se is 0 and Ratio makes the statistic missing.
        r.tu = Ratio(r.mean2 - r.mean1, r.se);
    }

    ForEachTieRun(0, points.size(), [&](size_t i) { return points[i].value; }, ttierule::Below,
                  RankSumTolerance, [&](size_t a, size_t b) {
                      const extended rank = MidRank(a, b);
                      for (size_t i = a; i < b; ++i)
                          if (points[i].mark) r.w += rank;
                      const extended t = extended(b - a);
                      r.ties += t * t * t - t;
                  });
    // Expected rank sum of the first group and its variance. For groups of 2 and 3 without ties, e
    // = 2 * 6 / 2 = 6 and v = 2 * 3 * 6 / 12 = 3.
    r.e = n1 * (n + 1) / 2;
    r.v = n1 * n2 * (n + 1) / 12 - n1 * n2 * r.ties / (12 * n * (n - 1));
    // With all values tied the correction uses up the whole variance: for n = 5 the tie sum is 120
    // and v = 3 - 6 * 120 / 240 = 0, so there is no z.
    r.z = r.v > 0 ? (r.w - r.e) / std::sqrt(r.v) : MissingReal;
    r.ok = true;
    return r;
}

tindependenttexts IndependentTexts(const tindependentresult& r, const std::string& splitname,
                                   const std::string& testname) {
    tindependenttexts x;
    x.label1 = "The group is dived by up by the variable " + splitname + ". The test variable is" + " " + testname;
    // Without a result only the line naming the variables is filled.
    if (!r.ok) return x;
    x.label28 = Real(r.mean1);
    x.label29 = Real(r.s1);
    x.label30 = Int(r.n1);
    x.label6 = Real(r.mean2);
    x.label7 = Real(r.s2);
    x.label8 = Int(r.n2);
    const std::string absz = Missing(r.z) ? Dots : FormatReal(-1, std::fabs(r.z));
    // The shown |Z| is joined as text, never made part of a format.
    x.label14 = " The sum of the ranks of the first group is          " + Real(r.w) + "\n" +
                " The expected sum under the null hypothesis is" + " " + Real(r.e) + "\n" +
                " Using a normal approximation the z-value is     " + Real(r.z) + "\n" + " P( |Z| > " + absz +
                " ) = " + Fixed("%3.3f", r.PZ());
    const std::string abst = Missing(r.t) ? Dots : FormatReal(-1, std::fabs(r.t));
    // The record keeps the pooled standard deviation, so it is squared here for the variance. A
    // missing one is tested first, because squaring the marker would not give the marker back.
    x.label15 = "The pooled variance is " + Real(Missing(r.sp) ? MissingReal : r.sp * r.sp) + "\n" + "The t-statistic is" + Real(r.t) + " with " +
                " " + Int(r.n - 2) + " " + "degrees of freedom" + "." + "\n" + "P( |T| >" + abst + " ) = " +
                Fixed("%3.2f", r.PT());
    const extended abstu = Missing(r.tu) ? MissingReal : std::fabs(r.tu);
    x.label12 = "The t-statistic is " + Real(r.tu) + " with " + " " + Int(r.dfu) + " " + "degrees of freedom" + "\n" +
                "P( |T| > " + Fixed("%3.2f", abstu) + ") = " + Fixed("%3.2f", r.PTU());
    return x;
}

std::vector<std::string> IndependentOutput(const tindependenttexts& t) {
    // The captions always appear. When the tests have no result, the empty labels still add one
    // blank line each.
    std::vector<std::string> out{IndependentHeading, "", t.label1, RankSumCaption};
    AddLines(out, t.label14);
    out.push_back("");
    out.push_back(IndependentTCaption);
    out.push_back(EqualVariancesText);
    AddLines(out, t.label15);
    out.push_back("");
    out.push_back(UnequalVariancesText);
    AddLines(out, t.label12);
    return out;
}

// ---------------------------------------------------------------- rank correlation
namespace {

// Mid-ranks of exact runs in the order given; the tie sums of the runs.
template <class Get, class Set>
void RankRuns(size_t count, Get value, Set set, extended& ties, extended& s1, extended& s2, extended& s3) {
    // The caller sorts first, since only neighbours are compared. The setter may overwrite the
    // values being read, because a run's ranks are written only after its end is known.
    ForEachTieRun(0, count, value, ttierule::Exact, 0, [&](size_t a, size_t b) {
        const extended rank = MidRank(a, b);
        for (size_t i = a; i < b; ++i) set(i, rank);
        // 80-bit products: a run of thousands of equal values overflows 32 bits in t(t-1)(2t+5).
        const extended t = extended(b - a);
        ties += t * t * t - t;
        // Half of this sum is the number of tied pairs: a run of three adds 6, for 3 pairs.
        s1 += t * (t - 1);
        s2 += t * (t - 1) * (t - 2);
        s3 += t * (t - 1) * (2 * t + 5);
    });
}

// The number of pairs i < j with v[i] > v[j]; sorts v.
int64_t CountInversions(std::vector<uint32_t>& v) {
    std::vector<uint32_t> buffer(v.size());
    int64_t inversions = 0;
    // A merge sort from the bottom up: sorted stretches of 1, 2, 4 and so on are merged two by
    // two. A last stretch without a partner is already in order and is left for a later round.
    for (size_t width = 1; width < v.size(); width *= 2) {
        for (size_t lo = 0; lo + width < v.size(); lo += 2 * width) {
            const size_t mid = lo + width, hi = std::min(lo + 2 * width, v.size());
            size_t i = lo, j = mid, k = lo;
            while (i < mid && j < hi) {
                // An element from the right half that goes first is smaller than everything still
                // waiting on the left, so it adds mid - i inversions at once. Merging 2, 3 with 1
                // counts two. The strict comparison keeps equal values from counting.
                if (v[j] < v[i]) {
                    inversions += int64_t(mid - i);
                    buffer[k++] = v[j++];
                } else {
                    buffer[k++] = v[i++];
                }
            }
            while (i < mid) buffer[k++] = v[i++];
            while (j < hi) buffer[k++] = v[j++];
            std::copy(buffer.begin() + int64_t(lo), buffer.begin() + int64_t(hi), v.begin() + int64_t(lo));
        }
    }
    return inversions;
}

}  // namespace

// Looks at each pair of points directly, so the work grows with the square of their number. The
// points must be sorted by first value, because the last two branches compare only the second
// values and take the first to be ascending.
void CountPairsQuadratic(const std::vector<tpaar>& p, trankcorrelation& r) {
    r.concordant = r.discordant = r.xonlyties = r.yonlyties = r.bothties = 0;
    for (size_t i = 0; i < p.size(); ++i)
        for (size_t j = i + 1; j < p.size(); ++j) {
            if (p[i].first == p[j].first) {
                if (p[i].second == p[j].second)
                    r.bothties += 1;
                else
                    r.xonlyties += 1;
            } else if (p[i].second == p[j].second) {
                r.yonlyties += 1;
            } else if (p[i].second > p[j].second) {
                r.discordant += 1;
            } else {
                r.concordant += 1;
            }
        }
}

// Changes the caller's vector: it is sorted by first value, and both values of each pair are then
// replaced by their mid-ranks.
trankcorrelation ComputeRankCorrelation(std::vector<tpaar>& pairs) {
    trankcorrelation r;
    const size_t count = pairs.size();
    r.n = int64_t(count);
    std::sort(pairs.begin(), pairs.end(), [](const tpaar& a, const tpaar& b) { return a.first < b.first; });
    // The order by the second value, as (value, position) records: sorting them directly keeps
    // the comparisons in the cache, where an index sorted through the pairs would not.
    std::vector<std::pair<extended, uint32_t>> yorder(count);
    for (size_t i = 0; i < count; ++i) yorder[i] = {pairs[i].second, uint32_t(i)};
    std::sort(yorder.begin(), yorder.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    RankRuns(count, [&](size_t i) { return pairs[i].first; }, [&](size_t i, extended k) { pairs[i].first = k; },
             r.xties, r.a1, r.a2, r.a3);
    // Each record remembers where its pair stands, so the rank goes back to that place and the
    // order by first value is kept.
    RankRuns(count, [&](size_t i) { return yorder[i].first; },
             [&](size_t i, extended k) { pairs[yorder[i].second].second = k; }, r.yties, r.b1, r.b2, r.b3);

    const extended n = extended(count);
    const extended m = n * n * n - n;
    // Sum of squared rank differences. Ranks (1,1), (2,3) and (3,2) give 0 + 1 + 1 = 2.
    for (const tpaar& p : pairs) r.dsum += (p.first - p.second) * (p.first - p.second);

    // Pair counts: ordered by (first rank, second rank), the pairs tied on the first rank are
    // a1/2, on the second b1/2, on both the runs of equal rank pairs; the discordant pairs are
    // the inversions of the second ranks.
    // Twice a mid-rank is a whole number below 2N + 2, so a pair of ranks packs into one key.
    std::vector<uint64_t> keys(count);
    // Doubling makes half ranks whole: ranks 2.5 and 1 become 5 and 2. With the first rank in the
    // upper 32 bits, ordinary sorting orders by first rank and then by second.
    for (size_t i = 0; i < count; ++i)
        keys[i] = uint64_t(2 * pairs[i].first) << 32 | uint64_t(2 * pairs[i].second);
    std::sort(keys.begin(), keys.end());
    int64_t both = 0;
    for (size_t a = 0; a < count;) {
        size_t b = a + 1;
        while (b < count && keys[b] == keys[a]) ++b;
        // A run of t equal keys holds t(t-1)/2 pairs tied on both values.
        both += int64_t(b - a) * int64_t(b - a - 1) / 2;
        a = b;
    }
    std::vector<uint32_t> seconds(count);
    // The cast keeps the lower half of the key, the doubled second rank. Among points tied on the
    // first rank the seconds already ascend, so such pairs give no inversion; nor do equal
    // seconds. What remains to be counted is exactly the discordant pairs.
    for (size_t i = 0; i < count; ++i) seconds[i] = uint32_t(keys[i]);
    const int64_t inversions = CountInversions(seconds);
    const extended all = n * (n - 1) / 2;
    r.bothties = extended(both);
    r.xonlyties = r.a1 / 2 - r.bothties;
    r.yonlyties = r.b1 / 2 - r.bothties;
    r.discordant = extended(inversions);
    // Pairs tied on both values are taken off twice, once in each tie count, and so are added back
    // once. For points (1,1), (1,1) and (2,2) this is 3 - 1 - 1 + 1 - 0 = 2.
    r.concordant = all - r.a1 / 2 - r.b1 / 2 + r.bothties - r.discordant;

    // Must come before the formulas below, which divide by m, n - 1 and n - 2. The number of
    // pairs, the tie sums and the pair counts remain valid; only the statistics become missing.
    if (!r.Available()) {
        r.rho = r.dexpect = r.dvariance = r.tau = r.tausd = r.dsum = MissingReal;
        return r;
    }
    // Mean and variance of the sum of squared differences when the variables are unrelated, both
    // corrected for ties. For n = 3 without ties m is 24, the mean 24/6 = 4 and the variance 8.
    r.dexpect = m / 6 - r.xties / 12 - r.yties / 12;
    // Ties enter only through the mid-ranks in dsum. In the example with dsum 2 and m 24, rho is 1
    // - 12/24 = 0.5.
    r.rho = 1 - 6 * r.dsum / m;
    r.dvariance = n * n * (n - 1) * (n + 1) * (n + 1) / 36 * (1 - r.xties / m) * (1 - r.yties / m);
    // The geometric mean of the pairs not tied on the first and on the second value. It is 0 when
    // one variable is constant, and then tau and its deviation become missing. With 2 concordant
    // and 1 discordant pair and no ties, tau is 1/3.
    const extended c = std::sqrt(all - r.a1 / 2) * std::sqrt(all - r.b1 / 2);
    r.tau = Ratio(r.concordant - r.discordant, c);
    // The variance of concordant minus discordant, with terms for ties in each variable and in
    // both together. For n = 3 without ties it is 66/18, and divided by c = 3 its root gives a
    // deviation of about 0.638.
    const extended vars = (n * (n - 1) * (2 * n + 5) - r.a3 - r.b3) / 18 + r.a2 * r.b2 / (9 * n * (n - 1) * (n - 2)) +
                          r.a1 * r.b1 / (2 * n * (n - 1));
    r.tausd = Ratio(std::sqrt(vars), c);
    return r;
}

std::vector<std::string> RankCorrelationReport(const trankcorrelation& r, const std::string& name1,
                                               const std::string& name2) {
    // The record holds a variance and the report shows its root; a negative variance would have
    // none and prints as dots.
    const extended sd = Missing(r.dvariance) || r.dvariance < 0 ? MissingReal : std::sqrt(r.dvariance);
    return {RankCorrelationCaption,
            "",
            "The number of pairs is " + Int(r.n),
            "",
            "The variables are   " + name1 + " " + "and" + " " + name2,
            "",
            "Spearman's rho is " + Fixed("%7.4f", r.rho),
            "",
            "The test statistic D** is " + Fixed("%5.1f", r.dsum),
            "Under the hypothesis of no difference, the expectation is " + Fixed("%5.3f", r.dexpect),
            "The standard deviation is " + Fixed("%5.3f", sd),
            "",
            "Kendall's tau is " + Fixed("%5.3f", r.tau),
            "",
            "Under the hypothesis of no difference",
            "is the expectation of Kendall's tau 0",
            "The standard deviation is " + Fixed("%5.3f", r.tausd)};
}

}  // namespace stats
