// The rank tests and the rank correlation of two numeric variables: Wilcoxon's signed-rank test
// beside the t-test for matched pairs, Wilcoxon's rank-sum test beside the t-tests for two
// independent samples, and Spearman's rho with Kendall's tau-b. Plain code on plain records; the
// windows (ui/) gather nothing themselves and show the texts made here.
//
// Every case of the data set takes part, selected or not. A statistic that cannot be computed is
// the missing real (MissingReal) and shows as "...".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/rtl/rtl.h"

namespace stats {

class tsetup;
class tvariabele;

using rtl::extended;

// One point of a rank test: a value and a mark (a positive difference; a case of group 1).
struct twilcpunt {
    extended value = 0;
    bool mark = false;
};

// Two values of one case; after ranking both hold ranks.
struct tpaar {
    extended first = 0;
    extended second = 0;
};

// How a run of equal values is recognised in a sorted list, always against the run's first
// value: within the tolerance (|v - first| <= eps), closer than it (< eps), or exactly equal.
enum class ttierule { AtMost, Below, Exact };

// Cuts the sorted values from position from on into runs of equal values by the rule and calls
// run(a, b) for every run, positions a..b-1 (0-based). The run's mid-rank, with the values before
// from counted as ranked, is (a + b - 1) / 2 + 1.
template <class Value, class Run>
void ForEachTieRun(size_t from, size_t count, Value value, ttierule rule, extended eps, Run run) {
    size_t a = from;
    while (a < count) {
        const extended c = value(a);
        size_t b = a + 1;
        while (b < count) {
            const extended d = value(b) - c;
            const extended gap = d < 0 ? -d : d;
            const bool same = rule == ttierule::AtMost ? gap <= eps : rule == ttierule::Below ? gap < eps : d == 0;
            if (!same) break;
            ++b;
        }
        run(a, b);
        a = b;
    }
}

inline extended MidRank(size_t a, size_t b) { return extended(a + b - 1) / 2 + 1; }

// ---------------------------------------------------------------- paired comparison
struct tpairedresult {
    int32_t n = 0;       // pairs with both values
    int32_t zeros = 0;   // of them with |d| below the tolerance: no rank of their own
    extended sum1 = 0, sum2 = 0, squares1 = 0, squares2 = 0;
    extended s1 = 0, s2 = 0;             // sample standard deviations
    extended sumd = 0, squaresd = 0, sd = 0;  // the differences x1 - x2
    extended t = 0;                      // paired t, n - 1 degrees of freedom
    extended wplus = 0, e = 0, v = 0, ties = 0, z = 0;  // signed-rank test
    extended Mean1() const;
    extended Mean2() const;
    extended PZ() const;  // P(|Z| > |z|); missing with z
    extended PT() const;  // P(|T| > |t|); missing with t
};

inline constexpr double PairedTolerance = 1e-15;  // a 64-bit tolerance here

// The pairs (x1, x2) in case order.
tpairedresult ComputePaired(const std::vector<tpaar>& pairs);
// Every case of the data set with values of both variables.
std::vector<tpaar> GatherPairs(const tsetup& dataset, const tvariabele& first, const tvariabele& second);

// The window's texts. Lines inside a label are parted by "\n".
struct tpairedtexts {
    std::string label1, label2, label3, label14, label15;
};
tpairedtexts PairedTexts(const tpairedresult& r);
std::vector<std::string> PairedOutput(const tpairedresult& r, const std::string& name1, const std::string& name2);

inline constexpr const char* PairedCaption = "Paired comparison (t-test+)";
// The t-test part's title in the edition's words ("The t-test for matched pairs.", the older
// edition with a capital T), and the window's heading built on it.
std::string PairedTTestTitle();
std::string PairedHeading();
inline constexpr const char* CannotBePerformed = "The calculations cannot be performed";

// ---------------------------------------------------------------- independent samples
// Group 1: lo1 <= s < hi1; otherwise group 2: lo2 <= s <= hi2; otherwise no group (0).
struct tgroupbounds {
    extended lo1 = 0, hi1 = 0, lo2 = 0, hi2 = 0;
    int GroupOf(extended s) const;
};

struct tindependentresult {
    bool ok = false;  // false: a group without cases, or N = 2
    int32_t n = 0, n1 = 0, n2 = 0, dfu = 0;
    extended mean1 = 0, mean2 = 0, squares1 = 0, squares2 = 0, s1 = 0, s2 = 0;
    extended sp = 0, t = 0;      // pooled, N - 2 degrees of freedom
    extended se = 0, tu = 0;     // unequal variances, min(n1, n2) - 1 degrees of freedom
    extended w = 0, e = 0, v = 0, ties = 0, z = 0;
    extended PZ() const;
    extended PT() const;
    extended PTU() const;
};

inline constexpr extended RankSumTolerance = 1e-15L;  // an 80-bit tolerance here

// The points (test value, mark = group 1) in case order.
tindependentresult ComputeIndependent(const std::vector<twilcpunt>& points);
// Every case with a split value in one of the groups and a test value.
std::vector<twilcpunt> GatherGroups(const tsetup& dataset, const tvariabele& split, const tvariabele& test,
                                    const tgroupbounds& bounds);
// The split of an integer variable with exactly two value labels (v1 and v2 in label order):
// group 1 takes v1, group 2 v2. False for any other variable.
bool LabelSplit(const tvariabele& split, tgroupbounds& bounds);

struct tindependenttexts {
    std::string label1, label14, label15, label12;
    std::string label28, label29, label30, label6, label7, label8;
};
tindependenttexts IndependentTexts(const tindependentresult& r, const std::string& splitname,
                                   const std::string& testname);
// The lines of the output, from the labels the window shows.
std::vector<std::string> IndependentOutput(const tindependenttexts& t);

inline constexpr const char* IndependentHeading = "Wilcoxon rank sum test and the t-test for independent samples";
inline constexpr const char* RankSumCaption = "Wilcoxon rank sum test";
inline constexpr const char* IndependentTCaption = "The t-test for independent samples";
inline constexpr const char* EqualVariancesText = "Equal variances";
inline constexpr const char* UnequalVariancesText = "Unequal variances";

// ---------------------------------------------------------------- rank correlation
struct trankcorrelation {
    int64_t n = 0;
    extended xties = 0, yties = 0;            // sums of t^3 - t
    extended a1 = 0, a2 = 0, a3 = 0, b1 = 0, b2 = 0, b3 = 0;
    extended dsum = 0, dexpect = 0, dvariance = 0, rho = 0;
    extended concordant = 0, discordant = 0, xonlyties = 0, yonlyties = 0, bothties = 0;
    extended tau = 0, tausd = 0;
    bool Available() const { return n >= 3; }
};

inline constexpr const char* RankCorrelationCaption = "Kendall's tau and Spearman's rho";

// Ranks the pairs in place (mid-ranks, exact ties) and computes both correlations; the pairs end
// ordered by their first rank. The pair counts take O(N log N).
trankcorrelation ComputeRankCorrelation(std::vector<tpaar>& pairs);
// The pair counts as the definition reads, over every pair i < j of pairs ordered by the first
// rank: the reference of the tests and the benchmark.
void CountPairsQuadratic(const std::vector<tpaar>& ranked, trankcorrelation& r);
// The seventeen lines of the report.
std::vector<std::string> RankCorrelationReport(const trankcorrelation& r, const std::string& name1,
                                               const std::string& name2);

}  // namespace stats
