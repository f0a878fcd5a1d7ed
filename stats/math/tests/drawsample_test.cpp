// One random sample from the selected cases, and the sample as the current data set.
#include "stats/math/drawsample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/rtl/rtl.h"

namespace stats {
namespace drawsample_test {

// Cases numbered 1 .. n in an integer variable; the ones listed are excluded.
std::unique_ptr<tsetup> Numbered(int n, const std::set<int>& excluded) {
    auto ds = NewDataSet();
    ds->variables->Add(tvariabele::Create("n", KindInteger));
    ds->variables->Add(tvariabele::Create("t", KindText));
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    tgegrecord h;
    for (int i = 1; i <= n; ++i) {
        tpersoon& c = AddCase(*ds);
        h.intvalue = i;
        SetCaseValue(*ds, (*ds->variables)[0], c, h);
        h.textvalue = "case " + std::to_string(i);
        SetCaseValue(*ds, (*ds->variables)[1], c, h);
        if (excluded.count(i)) {
            c.setselected(false);
            ++ds->deselectedcount;
        }
    }
    return ds;
}

std::vector<int> Numbers(const tsetup& ds) {
    std::vector<int> out;
    for (const tpersoon& c : *ds.cases) out.push_back(CaseInteger((*ds.variables)[0], c));
    return out;
}

TEST(DrawSample, ProposedSize) {
    const std::pair<int, int> cases[] = {{90, 30}, {100, 33}, {101, 10}, {250, 20}, {350, 40}, {1000, 100}, {2, 0}};
    for (auto [m, n] : cases) EXPECT_EQ(ProposedSampleSize(m), n) << m;
}

TEST(DrawSample, EverySizeHoldsSelectedCasesOnceAndLeavesTheSourceAlone) {
    const std::set<int> excluded = {2, 5, 11};
    auto source = Numbered(12, excluded);
    (*source->cases)[0].setmark(true);
    rtl::SetRandSeed(33);
    for (int n = 0; n <= 9; ++n) {
        auto sample = DrawSample(*source, n);
        const std::vector<int> got = Numbers(*sample);
        ASSERT_EQ(int(got.size()), n);
        std::set<int> distinct(got.begin(), got.end());
        EXPECT_EQ(int(distinct.size()), n) << "a case drawn twice at size " << n;
        for (int x : got) EXPECT_EQ(excluded.count(x), 0u) << "excluded case " << x << " drawn";
        // Above half the selected cases the sample keeps the data-set order.
        if (n > 5) {
            EXPECT_TRUE(std::is_sorted(got.begin(), got.end())) << n;
        }
        for (const tpersoon& c : *sample->cases) EXPECT_TRUE(c.selected());
        EXPECT_EQ(sample->deselectedcount, 0);
        ASSERT_EQ(sample->variables->Count(), 2);
        EXPECT_EQ((*sample->variables)[0].source, &(*source->variables)[0]);
        // Full copies: the texts came along.
        for (const tpersoon& c : *sample->cases) {
            const ttext* t = c.Text((*sample->variables)[1].offset);
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(*t, "case " + std::to_string(CaseInteger((*sample->variables)[0], c)));
        }
    }
    // All selected cases: each once, in data-set order.
    EXPECT_EQ(Numbers(*DrawSample(*source, 9)), (std::vector<int>{1, 3, 4, 6, 7, 8, 9, 10, 12}));
    EXPECT_EQ(Numbers(*DrawSample(*source, 50)).size(), 9u);
    // The source: same cases, same selection, same marks.
    EXPECT_EQ(Numbers(*source), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ((*source->cases)[i].selected(), excluded.count(i + 1) == 0);
        EXPECT_EQ((*source->cases)[i].mark(), i == 0);
    }
    EXPECT_EQ(source->deselectedcount, 3);
}

TEST(DrawSample, SizeOneIsUniformOverTheSelectedCases) {
    // 10 000 draws of one case from 10 selected of 12: chi-square with 9 degrees of freedom
    // below 27.88 (p = 0.001). The large-sample path is tested the same way through the one
    // case it leaves out of a sample of 9.
    auto source = Numbered(12, {4, 9});
    rtl::SetRandSeed(20261217);
    for (int size : {1, 9}) {
        std::vector<int> counts(13, 0);
        const int draws = 10000;
        for (int k = 0; k < draws; ++k) {
            const std::vector<int> drawn = DrawSampleIndices(*source, size);
            ASSERT_EQ(int(drawn.size()), size);
            if (size == 1) {
                ++counts[size_t(drawn[0] + 1)];
            } else {
                std::set<int> in;
                for (int x : drawn) in.insert(x + 1);
                for (int i = 1; i <= 12; ++i)
                    if (i != 4 && i != 9 && !in.count(i)) ++counts[size_t(i)];
            }
        }
        EXPECT_EQ(counts[4], 0);
        EXPECT_EQ(counts[9], 0);
        double chi = 0;
        for (int i = 1; i <= 12; ++i) {
            if (i == 4 || i == 9) continue;
            const double d = counts[size_t(i)] - draws / 10.0;
            chi += d * d / (draws / 10.0);
        }
        EXPECT_LT(chi, 27.88) << "size " << size;
    }
}

TEST(DrawSample, TheSampleIsCurrentWhileItLives) {
    auto saved = std::move(CurrentDataSet);
    CurrentDataSet = Numbered(5, {3});
    tsetup* before = CurrentDataSet.get();
    {
        tcurrentsample current(DrawSample(*CurrentDataSet, 2));
        ASSERT_NE(CurrentDataSet.get(), before);
        EXPECT_EQ(CurrentDataSet->previous, before);
        EXPECT_EQ(CurrentDataSet->cases->Count(), 2);
    }
    EXPECT_EQ(CurrentDataSet.get(), before);
    EXPECT_EQ(CurrentDataSet->cases->Count(), 5);
    EXPECT_FALSE((*CurrentDataSet->cases)[2].selected());
    CurrentDataSet = std::move(saved);
}

}  // namespace drawsample_test
}  // namespace stats
