#include "stats/math/descriptives.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/math/distributions/students_t.hpp>
#include <boost/math/statistics/univariate_statistics.hpp>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "stats/app/settings.h"

namespace stats {
namespace {

// Every test runs with a profile of its own, so that the switches can be set.
class Descriptives : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = CurrentProfile;
        CurrentProfile = &profile;
    }
    void TearDown() override { CurrentProfile = saved_; }

    tinstelobject profile;

private:
    tinstelobject* saved_ = nullptr;
};

// A data set with a real variable "x" and two label variables "g" and "h".
std::unique_ptr<tsetup> DataSet() {
    auto ds = NewDataSet();
    ds->variables->Add(tvariabele::Create("x", KindReal));
    ds->variables->Add(tvariabele::Create("g", KindLabels));
    ds->variables->Add(tvariabele::Create("h", KindLabels));
    ds->variables->Add(tvariabele::Create("n", KindInteger));
    ds->variables->Add(tvariabele::Create("a", KindAnswerSet));
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    return ds;
}

tvariabele& Var(tsetup& ds, int i) { return (*ds.variables)[i]; }

tpersoon& AddReal(tsetup& ds, extended x, int32_t g = 1, int32_t h = 1, bool selected = true) {
    tpersoon& c = AddCase(ds);
    tgegrecord v;
    v.realvalue = x;
    SetCaseValue(ds, Var(ds, 0), c, v);
    v.intvalue = g;
    SetCaseValue(ds, Var(ds, 1), c, v);
    v.intvalue = h;
    SetCaseValue(ds, Var(ds, 2), c, v);
    c.setselected(selected);
    return c;
}

std::unique_ptr<tsetup> Reals(const std::vector<extended>& xs) {
    auto ds = DataSet();
    for (extended x : xs) AddReal(*ds, x);
    return ds;
}

// A grouping of the label variable by the labels, titled by their texts.
std::unique_ptr<tindeling> Labels(tvariabele& v, const std::vector<std::pair<int32_t, std::string>>& labels) {
    auto g = tindeling::Create();
    g->variable = &v;
    for (const auto& [value, text] : labels) {
        auto l = tlabelrec::Create();
        l->value = value;
        l->text = text;
        g->labels.Add(std::move(l));
        g->titles.push_back(text);
    }
    return g;
}

// The description of the real variable over all selected cases.
std::unique_ptr<tbesstat> Describe(tsetup& ds) {
    tstatisticslist list;
    tvaluelist values;
    extended lo = 0, hi = 0;
    CollectStatistics(ds, list, {&Var(ds, 0)}, &Var(ds, 0), lo, hi, values);
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].text, "x");
    return std::move(list[0].object);
}

TEST_F(Descriptives, MedianQuartilesAndModeFollowTheRules) {
    struct {
        std::vector<extended> xs;
        bool kwartned;
        extended median, q1, q3, mode;
    } cases[] = {
        {{1, 2, 3, 4}, false, 2.5L, 1.5L, 3.5L, MissingReal},
        {{4, 3, 2, 1}, true, 2.5L, 1.5L, 3.5L, MissingReal},
        {{1, 2, 3, 4, 5}, false, 3, 1.5L, 4.5L, MissingReal},
        {{5, 4, 3, 2, 1}, true, 3, 2, 4, MissingReal},
        {{1, 2, 3, 4, 5, 6}, false, 3.5L, 2, 5, MissingReal},
        {{1, 2, 3, 4, 5, 6}, true, 3.5L, 2, 5, MissingReal},
        {{7, 9}, false, 8, 7.5L, 8.5L, MissingReal},
        {{7, 7}, false, 7, 7, 7, 7},
        {{1, 1, 2, 2, 3}, false, 2, 1, 2.5L, MissingReal},
        {{3, 2, 1, 2, 2, 1}, false, 2, 1, 2, 2},
        {{1, 2, 2, 3, 3, 3}, true, 2.5L, 2, 3, 3},
        {{1, 2, 3}, false, 2, 1, 3, MissingReal},
        {{1, 2, 3}, true, 2, 1.5L, 2.5L, MissingReal},
        {{-2.5L}, false, -2.5L, -2.5L, -2.5L, -2.5L},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.xs.size() << " values, kwartned " << c.kwartned);
        profile.selbol_kwartned = c.kwartned;
        auto ds = Reals(c.xs);
        auto d = Describe(*ds);
        EXPECT_EQ(d->count, int32_t(c.xs.size()));
        EXPECT_EQ(d->median, c.median);
        EXPECT_EQ(d->lowerquartile, c.q1);
        EXPECT_EQ(d->upperquartile, c.q3);
        EXPECT_EQ(d->mode, c.mode);
        EXPECT_EQ(d->minimum, *std::min_element(c.xs.begin(), c.xs.end()));
        EXPECT_EQ(d->maximum, *std::max_element(c.xs.begin(), c.xs.end()));
    }
}

// Every statistic of two descriptions with the same bits.
void ExpectSameBits(const tbesstat& whole, const tbesstat& real) {
    EXPECT_EQ(whole.first, real.first);
    EXPECT_EQ(whole.last, real.last);
    EXPECT_EQ(whole.count, real.count);
    const std::pair<const char*, extended tbesstat::*> fields[] = {
        {"mean", &tbesstat::mean},         {"sd", &tbesstat::sd},
        {"samplesd", &tbesstat::samplesd}, {"populationsd", &tbesstat::populationsd},
        {"median", &tbesstat::median},     {"lowerquartile", &tbesstat::lowerquartile},
        {"upperquartile", &tbesstat::upperquartile}, {"mode", &tbesstat::mode},
        {"skewness", &tbesstat::skewness}, {"kurtosis", &tbesstat::kurtosis},
        {"minimum", &tbesstat::minimum},   {"maximum", &tbesstat::maximum},
        {"sum", &tbesstat::sum},           {"sumofsquares", &tbesstat::sumofsquares},
    };
    for (const auto& [name, field] : fields)
        EXPECT_EQ(std::memcmp(&(whole.*field), &(real.*field), 10), 0)
            << name << ": " << double(whole.*field) << " against " << double(real.*field);
}

// Two value lists with the same items, bit for bit.
void ExpectSameItems(const tvaluelist& whole, const tvaluelist& real) {
    ASSERT_EQ(whole.size(), real.size());
    for (size_t i = 0; i < real.size(); ++i) {
        const tsort &a = whole[i], &b = real[i];
        ASSERT_EQ(std::memcmp(&a.value, &b.value, 10), 0) << i;
        ASSERT_EQ(a.firstclass, b.firstclass) << i;
        ASSERT_EQ(a.secondclass, b.secondclass) << i;
    }
}

// Whole numbers are described by counting them; the same numbers held by a real variable go the
// sorting road. Every statistic must come out with the same bits, and the value lists alike: also
// the list of a description computed before others, which is written only when it is read. Split
// by a grouping, both go the sorting road and must agree as well.
TEST_F(Descriptives, WholeNumbersDescribeAsTheSameRealsDo) {
    std::mt19937_64 gen(11);
    auto randoms = [&](int count, int64_t low, int64_t high) {
        std::vector<int64_t> xs;
        for (int i = 0; i < count; ++i) xs.push_back(low + int64_t(gen() % uint64_t(high - low)));
        return xs;
    };
    constexpr int64_t Missing = MissingInteger;
    const struct {
        const char* what;
        std::vector<int64_t> xs;
        bool secondclasses;  // the cases carry different second classes
    } cases[] = {
        {"none", {}, false},
        {"only missing", {Missing, Missing}, false},
        {"one", {5}, false},
        {"two equal", {5, 5}, false},
        {"two", {7, 3}, false},
        {"three", {1, 3, 2}, false},
        {"no single mode", {2, 3, 3, 2}, false},
        {"negatives and a mode", {0, -4, 9, 0, Missing, -4, 0}, false},
        {"one value throughout", std::vector<int64_t>(5000, 42), false},
        // The first value places the window: 2^15 whole numbers below it and 2^15 - 1 above. A
        // walk that leaves the window stops; its counts must not reach the descriptions after it.
        {"missing first, both edges of the counting window", {Missing, 0, -32768, 5, 32767, 0, 32767}, false},
        {"just past the window's upper edge", {Missing, 0, -32768, 5, 32768}, false},
        {"just past the window's lower edge", {0, 32767, -32769, 1}, false},
        {"small range", randoms(20000, 0, 100), false},
        {"negative range", randoms(20000, -1000, 10), false},
        {"wider than the counting window", randoms(20000, -40000, 40000), false},
        {"squares past 2^64", randoms(3000, 2147450000, 2147480000), false},
        {"large negatives", randoms(3000, -2147480000, -2147450000), false},
        {"second classes differ", randoms(3000, 0, 50), true},
    };
    for (const auto& c : cases) {
        for (bool kwartned : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.what << ", kwartned " << kwartned);
            profile.selbol_kwartned = kwartned;
            auto ds = DataSet();
            for (size_t i = 0; i < c.xs.size(); ++i) {
                const int64_t x = c.xs[i];
                tpersoon& p = AddReal(*ds, x == Missing ? MissingReal : extended(x), 1 + int32_t(i % 2), 1, i % 7 != 3);
                tgegrecord v;
                v.intvalue = int32_t(x);
                SetCaseValue(*ds, Var(*ds, 3), p, v);
                p.setsecondclass(c.secondclasses ? int32_t(i % 3) : 4);
            }
            tstatisticslist list;
            tvaluelist values;
            extended lo = 0, hi = 0;
            CollectStatistics(*ds, list, {&Var(*ds, 3), &Var(*ds, 0), &Var(*ds, 3)}, nullptr, lo, hi, values);
            ASSERT_EQ(list.size(), 3u);
            const tbesstat &earlier = *list[0].object, &real = *list[1].object, &whole = *list[2].object;
            ExpectSameBits(whole, real);
            ExpectSameBits(earlier, real);
            ExpectSameItems(*whole.values, *real.values);
            ExpectSameItems(*earlier.values, *real.values);

            // Split by g: one description per class over one shared list.
            ds->firstgrouping = Labels(Var(*ds, 1), {{1, "a"}, {2, "b"}});
            ds->firstclasscount = 2;
            ds->grouped = true;
            ComputeGroupStatistics(*ds);
            tstatisticslist wholes, reals;
            tvaluelist wholevalues, realvalues;
            CollectStatistics(*ds, wholes, {}, &Var(*ds, 3), lo, hi, wholevalues);
            CollectStatistics(*ds, reals, {}, &Var(*ds, 0), lo, hi, realvalues);
            ASSERT_EQ(wholes.size(), 2u);
            ASSERT_EQ(reals.size(), 2u);
            for (size_t g = 0; g < 2; ++g) ExpectSameBits(*wholes[g].object, *reals[g].object);
            ExpectSameItems(wholevalues, realvalues);
        }
    }
}

// A description's value list left to be written when it is read holds what the list written at
// once holds, whatever happened in between: it may be read after a later description, moved with
// its description, or recycled unread by the next computation.
TEST_F(Descriptives, AValueListWrittenWhenReadIsTheOneWrittenAtOnce) {
    std::mt19937_64 gen(3);
    auto integers = [&](int count, int32_t low, int32_t high) {
        auto ds = DataSet();
        for (int i = 0; i < count; ++i) {
            tpersoon& p = AddReal(*ds, 0);
            tgegrecord v;
            v.intvalue = low + int32_t(gen() % uint64_t(high - low));
            SetCaseValue(*ds, Var(*ds, 3), p, v);
        }
        return ds;
    };
    // The list as the public collecting operations write it at once.
    auto atonce = [&](tsetup& ds) {
        tstatisticslist list;
        MakeGroupStatisticsList(ds, list, Var(ds, 3));
        tvaluelist values;
        CollectGroupValues(ds, list, 0, Var(ds, 3), values);
        tvaluelist sorted;
        CollectVariableValues(ds, sorted, Var(ds, 3));
        ExpectSameItems(values, sorted);
        return values;
    };
    auto first = integers(5000, -30, 70), second = integers(300, 1000, 1010);
    tstatisticslist list;
    tvaluelist values;
    extended lo = 0, hi = 0;
    CollectStatistics(*first, list, {&Var(*first, 3), &Var(*first, 3)}, nullptr, lo, hi, values);
    ASSERT_EQ(list.size(), 2u);
    auto moved = std::move(list[0].object);
    EXPECT_NE(moved->values, nullptr);
    ExpectSameItems(*moved->values, atonce(*first));
    list[0].object = std::move(moved);
    // Both lists serve the next computation, the one read and the one never read.
    CollectStatistics(*second, list, {&Var(*second, 3), &Var(*second, 3)}, nullptr, lo, hi, values);
    ASSERT_EQ(list.size(), 2u);
    ExpectSameItems(*list[1].object->values, atonce(*second));
    ExpectSameItems(*list[0].object->values, atonce(*second));
    EXPECT_EQ(list[0].object->values->size(), 300u);
}

// The sums of a description are those of adding its sorted values one by one, in order, for the
// short lists the comparison sort orders and the long ones the radix sort does.
TEST_F(Descriptives, SumsAddTheSortedValuesInOrder) {
    std::mt19937_64 gen(5);
    std::normal_distribution<double> normal(0, 1000);
    for (int count : {100, 5000}) {
        auto ds = DataSet();
        for (int i = 0; i < count; ++i) AddReal(*ds, extended(normal(gen)) / 7, 1, 1, i % 5 != 0);
        AddReal(*ds, -0.0L);
        auto d = Describe(*ds);
        ASSERT_EQ(d->values->size(), size_t(count - count / 5 + 1));
        extended sum = 0, squares = 0;
        for (const tsort& item : *d->values) {
            sum += item.value;
            squares += item.value * item.value;
        }
        EXPECT_EQ(std::memcmp(&d->sum, &sum, 10), 0) << count;
        EXPECT_EQ(std::memcmp(&d->sumofsquares, &squares, 10), 0) << count;
    }
}

// Random data sets large enough for the radix sort (whose ranges then cross its steps), with
// many ties, with few differing bits and with values over many binades: the description and its
// value list must be those of a stable comparison sort of the items in case order, every bit and
// every item's second class.
TEST_F(Descriptives, DescriptionsAreThoseOfAStableFullSort) {
    std::mt19937_64 gen(11);
    std::normal_distribution<double> normal(50, 10);
    for (int count : {2100, 5000, 17000, 70000, 300000}) {
        for (int kind = 0; kind < 3; ++kind) {
            SCOPED_TRACE(testing::Message() << count << " values of kind " << kind);
            auto ds = DataSet();
            tvaluelist items;
            for (int i = 0; i < count; ++i) {
                const extended x = kind == 0   ? extended(normal(gen))
                                   : kind == 1 ? extended(int64_t(gen() % 100000)) / 100
                                               : std::ldexp(extended(1 + gen() % 7), int(gen() % 200) - 100);
                tpersoon& c = AddReal(*ds, x);
                c.setsecondclass(int32_t(gen() % 3));  // left by an earlier grouping; carried along
                items.emplace_back(0, x, c.secondclass());
            }
            std::stable_sort(items.begin(), items.end(), [](const tsort& a, const tsort& b) { return a.value < b.value; });
            auto d = Describe(*ds);
            ExpectSameItems(*d->values, items);
            tbesstat want;
            want.first = 0;
            want.last = count - 1;
            for (const tsort& item : items) {
                want.sum += item.value;
                want.sumofsquares += item.value * item.value;
            }
            want.Compute(items);
            ExpectSameBits(*d, want);
        }
    }
}

TEST_F(Descriptives, MomentsAgreeWithTheBiasCorrectedSampleFormulas) {
    std::mt19937_64 gen(20240611);
    std::gamma_distribution<double> skewed(2.0, 3.0);
    for (int n : {4, 5, 17, 250, 3001}) {
        SCOPED_TRACE(n);
        std::vector<extended> xs;
        for (int i = 0; i < n; ++i) xs.push_back(extended(skewed(gen)) - 4);
        auto ds = Reals(xs);
        auto d = Describe(*ds);

        namespace bs = boost::math::statistics;
        const long double N = n;
        long double mean = bs::mean(xs);
        long double var = bs::sample_variance(xs);
        long double g1 = bs::skewness(xs);         // population moments
        long double g2 = bs::excess_kurtosis(xs);
        long double G1 = std::sqrt(N * (N - 1)) / (N - 2) * g1;
        long double G2 = (N - 1) / ((N - 2) * (N - 3)) * ((N + 1) * g2 + 6);

        EXPECT_NEAR(double(d->mean / mean - 1), 0, 1e-15);
        EXPECT_NEAR(double(d->samplesd / std::sqrt(var) - 1), 0, 1e-14);
        EXPECT_NEAR(double(d->populationsd / std::sqrt(var * (N - 1) / N) - 1), 0, 1e-14);
        EXPECT_NEAR(double(d->skewness - G1), 0, 1e-12 * std::max(1.0L, std::fabs(G1)));
        EXPECT_NEAR(double(d->kurtosis - G2), 0, 1e-12 * std::max(1.0L, std::fabs(G2)));
        EXPECT_NEAR(double(d->sum - mean * N), 0, 1e-9);

        // The median and the quartile halves from a sort of our own.
        std::vector<extended> s = xs;
        std::sort(s.begin(), s.end());
        EXPECT_EQ(d->median, (s[size_t(n - 1) / 2] + s[size_t(n) / 2]) / 2);
        EXPECT_EQ(d->minimum, s.front());
        EXPECT_EQ(d->maximum, s.back());
    }
}

TEST_F(Descriptives, TheSettingChoosesTheDivisorOfSd) {
    auto ds = Reals({1, 2, 3, 4});
    profile.selboL_sdn = false;
    auto d = Describe(*ds);
    EXPECT_EQ(d->sd, d->samplesd);
    EXPECT_NEAR(double(d->samplesd), std::sqrt(5.0 / 3.0), 1e-15);
    profile.selboL_sdn = true;
    d = Describe(*ds);
    EXPECT_EQ(d->sd, d->populationsd);
    EXPECT_NEAR(double(d->populationsd), std::sqrt(1.25), 1e-15);
}

TEST_F(Descriptives, SmallAndDegenerateGroups) {
    auto one = Describe(*Reals({6}));
    EXPECT_EQ(one->count, 1);
    EXPECT_EQ(one->mean, 6);
    EXPECT_EQ(one->samplesd, MissingReal);
    EXPECT_EQ(one->sd, MissingReal);
    EXPECT_EQ(one->populationsd, 0);
    EXPECT_EQ(one->skewness, MissingReal);
    EXPECT_EQ(one->kurtosis, MissingReal);
    ComputeMeanInterval(*one, 0.95L);  // not computed for one value
    EXPECT_EQ(one->lowerlimit, 0);
    EXPECT_EQ(one->upperlimit, 0);

    auto equal = Describe(*Reals({4, 4, 4, 4, 4}));
    EXPECT_EQ(equal->samplesd, 0);
    EXPECT_EQ(equal->skewness, MissingReal);
    EXPECT_EQ(equal->kurtosis, MissingReal);
    EXPECT_EQ(equal->mode, 4);

    auto three = Describe(*Reals({1, 2, 6}));
    EXPECT_NE(three->skewness, MissingReal);
    EXPECT_EQ(three->kurtosis, MissingReal);  // kurtosis needs four values

    auto none = Describe(*Reals({MissingReal}));
    EXPECT_EQ(none->count, 0);
    EXPECT_EQ(none->first, -1);
    EXPECT_EQ(none->last, -2);
    for (extended v : {none->mean, none->sd, none->samplesd, none->populationsd, none->median, none->lowerquartile,
                       none->upperquartile, none->mode, none->minimum, none->maximum, none->skewness, none->kurtosis})
        EXPECT_EQ(v, MissingReal);
}

TEST_F(Descriptives, MeanIntervalUsesStudentsT) {
    std::vector<extended> xs{3.1L, 4.7L, 2.2L, 5.9L, 4.4L, 3.8L, 6.1L, 2.9L, 4.0L, 5.2L};
    auto d = Describe(*Reals(xs));
    for (extended level : {0.95L, 0.9L, 0.99L}) {
        ComputeMeanInterval(*d, level);
        boost::math::students_t t(9);
        long double q = boost::math::quantile(t, 1 - (1 - level) / 2);
        long double h = q * d->samplesd / std::sqrt(10.0L);
        EXPECT_LT(d->lowerlimit, d->upperlimit);
        EXPECT_NEAR(double(d->lowerlimit), double(d->mean - h), 1e-9);
        EXPECT_NEAR(double(d->upperlimit), double(d->mean + h), 1e-9);
    }
}

TEST_F(Descriptives, OnlySelectedCasesWithValuesCount) {
    auto ds = DataSet();
    AddReal(*ds, 1);
    AddReal(*ds, 100, 1, 1, false);
    AddReal(*ds, MissingReal);
    AddReal(*ds, 3);
    for (tpersoon& c : *ds->cases) c.setfirstclass(7);
    auto d = Describe(*ds);
    EXPECT_EQ(d->count, 2);
    EXPECT_EQ(d->mean, 2);
    EXPECT_EQ(d->first, 0);
    EXPECT_EQ(d->last, 1);
    ASSERT_NE(d->values, nullptr);
    ASSERT_EQ(d->values->size(), 2u);
    // Not grouped: every selected case's first class becomes 0.
    EXPECT_EQ((*ds->cases)[0].firstclass(), 0);
    EXPECT_EQ((*ds->cases)[2].firstclass(), 0);
    EXPECT_EQ((*ds->cases)[3].firstclass(), 0);
    EXPECT_EQ((*ds->cases)[1].firstclass(), 7);

    // Answer sets and texts give no values.
    tvaluelist values;
    CollectVariableValues(*ds, values, Var(*ds, 4));
    EXPECT_TRUE(values.empty());
}

TEST_F(Descriptives, IntegerValuesAreCollectedAsReals) {
    auto ds = DataSet();
    for (int32_t v : {5, MissingInteger, -3, 5}) {
        tpersoon& c = AddCase(*ds);
        tgegrecord h;
        h.intvalue = v;
        SetCaseValue(*ds, Var(*ds, 3), c, h);
    }
    tvaluelist values;
    CollectVariableValues(*ds, values, Var(*ds, 3));
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[0].value, -3);
    EXPECT_EQ(values[2].value, 5);
}

TEST_F(Descriptives, CommonExtremesOfUngroupedVariablesIgnoreAVariableWithoutValues) {
    auto ds = DataSet();
    AddReal(*ds, 2);
    AddReal(*ds, 8);
    tstatisticslist list;
    tvaluelist values;
    extended lo = 0, hi = 0;
    // "n" holds no value in any case.
    CollectStatistics(*ds, list, {&Var(*ds, 0), &Var(*ds, 3)}, nullptr, lo, hi, values);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].text, "n");
    EXPECT_EQ(list[1].object->count, 0);
    EXPECT_EQ(list[1].object->maximum, MissingReal);
    EXPECT_EQ(lo, 2);
    EXPECT_EQ(hi, 8);

    CollectStatistics(*ds, list, {&Var(*ds, 3)}, nullptr, lo, hi, values);
    EXPECT_EQ(lo, MissingReal);
    EXPECT_EQ(hi, -MissingReal);
}

// A data set of x split by g (labels 1 "a", 2 "b") and, when asked, by h (1 "p", 2 "q", 3 "r").
class GroupedDescriptives : public Descriptives {
protected:
    void Split(bool two) {
        ds->firstgrouping = Labels(Var(*ds, 1), {{1, "a"}, {2, "b"}});
        ds->firstclasscount = 2;
        if (two) {
            ds->secondgrouping = Labels(Var(*ds, 2), {{1, "p"}, {2, "q"}, {3, "r"}});
            ds->secondclasscount = 3;
        }
        ds->grouped = true;
        ComputeGroupStatistics(*ds);
        if (two) ComputeSubgroupStatistics(*ds);
    }
    std::unique_ptr<tsetup> ds = DataSet();
};

TEST_F(GroupedDescriptives, OneDescriptionPerClass) {
    AddReal(*ds, 5, 2);
    AddReal(*ds, 1, 1);
    AddReal(*ds, 3, 2);
    AddReal(*ds, 2, 1);
    AddReal(*ds, 9, 4);             // no class of g
    AddReal(*ds, 40, 2, 1, false);  // not selected
    Var(*ds, 0).minreal = -7;       // the stored observed extremes are what the grouped call returns
    Var(*ds, 0).maxreal = 70;
    Split(false);

    tstatisticslist list;
    tvaluelist values;
    extended lo = 0, hi = 0;
    CollectStatistics(*ds, list, {}, &Var(*ds, 0), lo, hi, values);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].text, "a");
    EXPECT_EQ(list[1].text, "b");
    EXPECT_EQ(lo, -7);
    EXPECT_EQ(hi, 70);
    ASSERT_EQ(values.size(), 4u);
    const tbesstat& a = *list[0].object;
    const tbesstat& b = *list[1].object;
    EXPECT_EQ(a.first, 0);
    EXPECT_EQ(a.last, 1);
    EXPECT_EQ(b.first, 2);
    EXPECT_EQ(b.last, 3);
    EXPECT_EQ(a.mean, 1.5L);
    EXPECT_EQ(b.mean, 4);
    EXPECT_EQ(b.lowerquartile, 3.5L);
    EXPECT_EQ(a.variable, &Var(*ds, 0));
    EXPECT_EQ(a.values, nullptr);
    EXPECT_EQ((*ds->cases)[4].firstclass(), MissingInteger);
}

TEST_F(GroupedDescriptives, PairsOfClassesInOrderWithEmptyGroupsMissing) {
    AddReal(*ds, 4, 2, 3);
    AddReal(*ds, 1, 1, 1);
    AddReal(*ds, 2, 2, 1);
    AddReal(*ds, 6, 2, 3);
    AddReal(*ds, 5, 2, 9);  // no class of h
    Split(true);

    tstatisticslist list;
    tvaluelist values;
    extended lo = 0, hi = 0;
    CollectStatistics(*ds, list, {}, &Var(*ds, 0), lo, hi, values);
    std::vector<std::string> titles;
    for (const auto& item : list) titles.push_back(item.text);
    EXPECT_EQ(titles, (std::vector<std::string>{"a p", "a q", "a r", "b p", "b q", "b r"}));
    EXPECT_EQ(list[0].object->secondvariable, &Var(*ds, 2));
    // Sorted by second class, then first class, then value.
    std::vector<extended> order;
    for (const tsort& s : values) order.push_back(s.value);
    EXPECT_EQ(order, (std::vector<extended>{1, 2, 4, 6}));
    EXPECT_EQ(list[0].object->count, 1);  // a p
    EXPECT_EQ(list[3].object->count, 1);  // b p
    EXPECT_EQ(list[5].object->count, 2);  // b r
    EXPECT_EQ(list[5].object->mean, 5);
    EXPECT_EQ(list[1].object->count, 0);  // a q
    EXPECT_EQ(list[1].object->mean, MissingReal);

    MakeGroupStatisticsList(*ds, list, Var(*ds, 0));
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(list[4].text, "b q");
    EXPECT_EQ(list[4].object->first, -1);
    EXPECT_EQ(GroupTitle(*ds, 4), "b q");
    EXPECT_EQ(GroupTitle(*ds, 2), "a r");
    // Group variable names count from 1 in the descriptions' order: each names the group whose
    // description stands at its place (the second grouping inner).
    for (int g = 1; g <= 6; ++g) {
        std::string title = list[size_t(g - 1)].text;
        title[1] = '_';
        EXPECT_EQ(GroupVariableName(*ds, g), title) << g;
    }
    EXPECT_EQ(GroupVariableName(*ds, 2), "a_q");
    EXPECT_EQ(GroupVariableName(*ds, 4), "b_p");
}

TEST_F(GroupedDescriptives, TitlesOfOneGroupingAndOfNone) {
    EXPECT_EQ(GroupTitle(*ds, 0), "");
    EXPECT_EQ(GroupVariableName(*ds, 1), "");
    tstatisticslist list;
    MakeGroupStatisticsList(*ds, list, Var(*ds, 0));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].text, "x");
    Split(false);
    EXPECT_EQ(GroupTitle(*ds, 1), "b");
    EXPECT_EQ(GroupVariableName(*ds, 1), "a");
    EXPECT_EQ(GroupTitle(*ds, 5), "");  // no such class
}

TEST_F(GroupedDescriptives, PerClassSummariesOfTheGroupings) {
    ds->variables->Add(tvariabele::Create("r", KindReal));
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    AddReal(*ds, 0, 1);
    AddReal(*ds, 0, 1);
    AddReal(*ds, 0, 1);
    AddReal(*ds, 0, 1, 1, false);
    AddReal(*ds, 0, 5);
    // Split by the real variable r in classes [0, 10) and [10, 20).
    tvariabele& r = Var(*ds, 5);
    const extended rs[] = {1, 2, 3, 50, 15};
    for (int i = 0; i < 5; ++i) {
        tgegrecord h;
        h.realvalue = rs[i];
        SetCaseValue(*ds, r, (*ds->cases)[i], h);
    }
    ds->firstgrouping = tindeling::Create();
    ds->firstgrouping->variable = &r;
    ds->firstgrouping->bounds = {0, 10, 20};
    ds->firstgrouping->titles = {"0-10", "10-20"};
    ds->grouped = true;
    ComputeGroupStatistics(*ds);
    ASSERT_TRUE(ds->firststatsvalid);
    ASSERT_EQ(ds->firststats.size(), 2u);
    const tstatistic& low = *ds->firststats[0];
    EXPECT_EQ(low.count, 3);
    EXPECT_EQ(low.sum, 6);
    EXPECT_EQ(low.sumofsquares, 14);
    EXPECT_EQ(low.mean, 2);
    EXPECT_NEAR(double(low.sd), 0.816496580927726, 1e-15);
    EXPECT_EQ(ds->firststats[1]->count, 1);
    EXPECT_EQ(ds->firststats[1]->sd, 0);
    // Every case gets its class, selected or not; a value outside the classes gets none.
    EXPECT_EQ((*ds->cases)[3].firstclass(), MissingInteger);
    EXPECT_EQ((*ds->cases)[4].firstclass(), 1);

    // A valid summary is kept as it is until someone clears the flag.
    (*ds->cases)[0].setselected(false);
    ComputeGroupStatistics(*ds);
    EXPECT_EQ(ds->firststats[0]->count, 3);
    ds->firststatsvalid = false;
    ComputeGroupStatistics(*ds);
    EXPECT_EQ(ds->firststats[0]->count, 2);

    tstatistic fresh;
    EXPECT_EQ(fresh.count, 0);
    EXPECT_EQ(fresh.mean, MissingReal);
    EXPECT_EQ(fresh.sd, MissingReal);
}

TEST_F(GroupedDescriptives, CaseClassesWithoutSummaries) {
    // x in the classes [0, 10) and [10, 20); h by its labels.
    const extended xs[] = {1, 15, 20, 5};
    for (extended x : xs) AddReal(*ds, x, 1, 2);
    (*ds->cases)[1].setselected(false);
    ds->firstgrouping = tindeling::Create();
    ds->firstgrouping->variable = &Var(*ds, 0);
    ds->firstgrouping->bounds = {0, 10, 20};
    ds->firstgrouping->titles = {"0-10", "10-20"};
    ds->secondgrouping = Labels(Var(*ds, 2), {{1, "p"}, {2, "q"}});
    ds->grouped = true;
    UpdateCaseGroups(*ds);
    UpdateCaseSubgroups(*ds);
    EXPECT_TRUE(ds->firstclassesvalid);
    EXPECT_TRUE(ds->secondclassesvalid);
    EXPECT_FALSE(ds->firststatsvalid);
    EXPECT_TRUE(ds->firststats.empty());
    // The unselected case gets its class too; the upper bound of the last class lies in none.
    const int32_t want[] = {0, 1, MissingInteger, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ((*ds->cases)[i].firstclass(), want[i]) << i;
        EXPECT_EQ((*ds->cases)[i].secondclass(), 1) << i;
    }

    // Valid classes stay as they are; a stored value makes the next call store them anew.
    (*ds->cases)[0].setfirstclass(7);
    UpdateCaseGroups(*ds);
    EXPECT_EQ((*ds->cases)[0].firstclass(), 7);
    tgegrecord v;
    v.realvalue = 12;
    SetCaseValue(*ds, Var(*ds, 0), (*ds->cases)[0], v);
    EXPECT_FALSE(ds->firstclassesvalid);
    EXPECT_FALSE(ds->secondclassesvalid);
    UpdateCaseGroups(*ds);
    EXPECT_EQ((*ds->cases)[0].firstclass(), 1);

    // The summaries after it are still made, over the selected cases.
    ComputeGroupStatistics(*ds);
    ASSERT_TRUE(ds->firststatsvalid);
    ASSERT_EQ(ds->firststats.size(), 2u);
    EXPECT_EQ(ds->firststats[0]->count, 1);
    EXPECT_EQ(ds->firststats[0]->sum, 5);
    EXPECT_EQ(ds->firststats[1]->count, 1);
    EXPECT_EQ(ds->firststats[1]->sum, 12);

    // Without a grouping nothing happens.
    ds->secondgrouping.reset();
    ds->secondclassesvalid = false;
    UpdateCaseSubgroups(*ds);
    EXPECT_FALSE(ds->secondclassesvalid);
}

TEST_F(GroupedDescriptives, LargeListsSortAsAComparisonSortWould) {
    // Enough values for the radix sort, of four kinds: negatives, zeros of both signs, ties, tiny
    // and huge values among normal ones; whole numbers (few bits differ); one value throughout;
    // reals of one binade (their differing bits fit in 64).
    std::mt19937_64 gen(7);
    std::uniform_int_distribution<int> pick(0, 9);
    std::normal_distribution<double> normal(0, 1000);
    const extended specials[] = {0.0L, -0.0L, 1e-4000L, -1e-4000L, 1e4000L, -1e4000L, 3, 3, -3};
    for (int kind = 0; kind < 4; ++kind) {
        ds = DataSet();
        std::vector<extended> inputs;
        for (int i = 0; i < 20000; ++i) {
            int k = pick(gen);
            extended x = kind == 3   ? 64 + std::fmod(std::fabs(extended(normal(gen))) / 7, 60) + (k == 0 ? 0 : 1 / extended(3 + k))
                         : kind == 2 ? 7.25L
                         : kind == 1 ? extended(int(gen() % 200) - 100)
                         : k < 9     ? specials[k]
                                     : extended(normal(gen)) / 7;
            AddReal(*ds, x, 1 + int32_t(gen() % 2), 1 + int32_t(gen() % 3));
            inputs.push_back(x);
        }
        std::sort(inputs.begin(), inputs.end());
        for (bool two : {false, true}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << ", grouped " << two);
            if (two) Split(true);
            tvaluelist values;
            CollectVariableValues(*ds, values, Var(*ds, 0));
            ASSERT_EQ(values.size(), 20000u);
            tvaluelist want = values;
            std::sort(want.begin(), want.end(), [&](const tsort& a, const tsort& b) {
                if (two && a.secondclass != b.secondclass) return a.secondclass < b.secondclass;
                if (two && a.firstclass != b.firstclass) return a.firstclass < b.firstclass;
                return a.value < b.value;
            });
            for (size_t i = 0; i < values.size(); ++i) {
                if (!two) {
                    ASSERT_EQ(values[i].value, inputs[i]) << i;  // the values themselves, in order
                }
                ASSERT_EQ(values[i].value, want[i].value) << i;  // -0 and 0 compare equal
                ASSERT_EQ(values[i].firstclass, want[i].firstclass) << i;
                ASSERT_EQ(values[i].secondclass, want[i].secondclass) << i;
            }
        }
    }
    // A list that already holds items is sorted as a whole, its items kept.
    ds->grouped = false;
    tvaluelist values{tsort(0, 1e9L, 0), tsort(0, -1e9L, 0)};
    CollectVariableValues(*ds, values, Var(*ds, 0));
    ASSERT_EQ(values.size(), 20002u);
    EXPECT_EQ(values.front().value, -1e9L);
    EXPECT_EQ(values.back().value, 1e9L);
}

}  // namespace
}  // namespace stats
