/*
 * Separates two groups of cases by one weighted sum of their variables. Compute passes over the
 * cases three times: it assigns groups and sums values, collects the spread around the group
 * means, and scores the cases with the finished weights. The group index stored on the case links
 * these passes, so nothing else may change it in between. mean1 and mean2 are reused on the way
 * and end up holding the mean difference and the weights. ScoreCell and OutputLines then read the
 * sorted scores and the memo.
 */
#include "stats/analysis/discriminant.h"

#include <algorithm>
#include <cmath>

#include "platform/rtl/rtl.h"
#include "stats/app/numbertext.h"

namespace stats {

namespace {

constexpr const char* FailedLine = "Berekeningen niet gelukt";

bool Finite(extended v) { return std::isfinite(double(v)); }

}  // namespace

// Label values 1 and 2 give the ranges [1, 2) and [2, 3], so the value 2 falls in group 2. With
// the labels listed as 2 and 1 the ranges are [2, 3) and [1, 2]; the value 2 is then in both, and
// Compute gives it to group 1 because it tests that range first.
bool tdiscriminant::TakeLabelGroups(const tvariabele& variable)
{
    if (variable.kind != KindInteger && variable.kind != KindLabels) return false;
    const tlabellist& labels = variable.labels();
    if (labels.Count() != 2) return false;
    const extended a = labels[0].value, b = labels[1].value;
    low1 = a;
    high1 = a + 1;
    low2 = b;
    high2 = b + 1;
    return true;
}

bool tdiscriminant::Compute(tsetup& dataset)
{
    computed = false;
    weights.clear();
    memo.clear();
    const int p = int(variables.size());
    // The common way out: it drops scores already collected and leaves the failure line as the
    // whole memo. The group indexes written to the cases so far stay as they are.
    auto fail = [&] {
        computed = false;
        weights.clear();
        memo.assign(1, FailedLine);
        return false;
    };
    if (p < 1 || !divider) return fail();
    // The argument is the highest index, not the size: the variables count from 0 to p - 1 here.
    mean1 = tvector::Create(p - 1);
    mean2 = tvector::Create(p - 1);
    pooled = tmatrix::Create(p - 1);
    pooledinverse = tmatrix::Create(p - 1);
    size1 = size2 = 0;
    std::vector<extended> x(size_t(p), 0);
    // The values of every chosen variable of a case; false when one is missing.
    auto values = [&](const tpersoon& c) {
        for (int i = 0; i < p; ++i)
            if (!GetCaseValue(dataset, *variables[size_t(i)], c, x[size_t(i)])) return false;
        return true;
    };
    for (tpersoon& c : *dataset.cases) {
        // Set to 0 before the tests, so that a case skipped for a missing value does not keep a
        // group from an earlier run and enter the later passes.
        c.setgroupindex(0);
        extended v = 0;
        if (!GetCaseValue(dataset, *divider, c, v) || !values(c)) continue;
        int group = 0;
        if (low1 <= v && v < high1)
            group = 1;
        else if (low2 <= v && v <= high2)
            group = 2;
        if (!group) continue;
        c.setgroupindex(group);
        tvector& sums = group == 1 ? *mean1 : *mean2;
        for (int i = 0; i < p; ++i) sums[i] += x[size_t(i)];
        ++(group == 1 ? size1 : size2);
    }
    // An empty group has no mean, and fewer than three cases no pooled spread.
    if (size1 < 1 || size2 < 1 || size1 + size2 - 2 < 1) return fail();
    for (int i = 0; i < p; ++i) {
        (*mean1)[i] /= size1;
        (*mean2)[i] /= size2;
    }
    tmatrix& S = *pooled;
    for (const tpersoon& c : *dataset.cases) {
        if (c.groupindex() != 1 && c.groupindex() != 2) continue;
        // Refills the shared x for this case. The result can be ignored, because a case has a
        // group index of 1 or 2 only after all its values were read in the first pass.
        values(c);
        const tvector& m = c.groupindex() == 1 ? *mean1 : *mean2;
        for (int i = 0; i < p; ++i)
            for (int j = 0; j <= i; ++j) S[j][i] += (x[size_t(j)] - m[j]) * (x[size_t(i)] - m[i]);
    }
    // Each group mean uses up one degree of freedom: groups of 3 and 4 cases divide by 5. The test
    // on the sizes above keeps this at 1 or more.
    const extended divisor = size1 + size2 - 2;
    for (int i = 0; i < p; ++i)
        for (int j = 0; j <= i; ++j) {
            S[j][i] /= divisor;
            S[i][j] = S[j][i];
        }
    // A pooled matrix that cannot be inverted stops the computation: a partial inverse would
    // give weights that mean nothing.
    if (!InvertMatrix(p - 1, S, *pooledinverse)) return fail();
    // From here mean1 holds the difference of the means. It must be complete before the next loop,
    // which overwrites mean2 with the weights.
    for (int i = 0; i < p; ++i) (*mean1)[i] = (*mean2)[i] - (*mean1)[i];
    extended total = 0;
    for (int i = 0; i < p; ++i) {
        extended w = 0;
        for (int j = 0; j < p; ++j) w += (*pooledinverse)[i][j] * (*mean1)[j];
        (*mean2)[i] = w;
        total += std::fabs(w);
    }
    // The total is 0 when the weights are all 0, as with equal group means; the scaling below
    // would then divide by zero.
    if (!(total > 0) || !Finite(total)) return fail();
    // Scales by the sum of the absolute values, keeping the signs: 3 and -1 add up to 4 and become
    // 0.75 and -0.25.
    for (int i = 0; i < p; ++i) (*mean2)[i] /= total;
    for (const tpersoon& c : *dataset.cases) {
        if (c.groupindex() != 1 && c.groupindex() != 2) continue;
        values(c);
        tweight w;
        for (int i = 0; i < p; ++i) w.score += x[size_t(i)] * (*mean2)[i];
        if (!Finite(w.score)) return fail();
        // Points into the data set's own cases, so the list is valid only while those cases stay
        // in place.
        w.person = &c;
        w.group = c.groupindex();
        weights.push_back(w);
    }
    // Stable, so that cases with equal scores keep their order in the data set.
    std::stable_sort(weights.begin(), weights.end(), [](const tweight& a, const tweight& b) { return a.score < b.score; });
    int32_t n1 = 0, n2 = 0;
    // Running counts up to and including this entry: groups 1, 2, 1 in score order give 1 and 0,
    // then 1 and 1, then 2 and 1. Equal scores still count one by one.
    for (tweight& w : weights) {
        ++(w.group == 1 ? n1 : n2);
        w.count1 = n1;
        w.count2 = n2;
    }
    for (int i = 0; i < p; ++i)
        memo.push_back(rtl::Format("%-20s   %s", {variables[size_t(i)]->name, FormatReal(-1, (*mean2)[i])}));
    computed = true;
    return true;
}

std::string tdiscriminant::ScoreCell(int col, int row) const
{
    static const char* const header[] = {"record", "Weight", "Group 1", "Group 2"};
    if (col < 0 || col > 3) return {};
    if (row == 0) return header[col];
    if (row < 1 || row > int(weights.size())) return {};
    const tweight& w = weights[size_t(row) - 1];
    switch (col) {
        case 0: return rtl::IntToStr(row);
        case 1: return FormatReal(-1, w.score);
        case 2: return rtl::IntToStr(w.count1);
        default: return rtl::IntToStr(w.count2);
    }
}

std::vector<std::string> tdiscriminant::OutputLines(bool scores) const
{
    std::vector<std::string> lines{"The group is divided on variable  " + (divider ? divider->name : std::string()), ""};
    lines.insert(lines.end(), memo.begin(), memo.end());
    // The failure line is part of the memo and is output either way; the score table needs a
    // finished computation.
    if (scores && computed) {
        lines.push_back("");
        lines.push_back("Record\tWeight\tgroup 1\tgroup2");
        int row = 0;
        for (const tweight& w : weights)
            lines.push_back(rtl::Format("%d\t%4.2f\t%d\t%d", {++row, w.score, w.count1, w.count2}));
    }
    return lines;
}

}  // namespace stats
