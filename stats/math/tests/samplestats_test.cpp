/*
 * Compares the sorted value list and its summary with hand-worked numbers, Boost's statistics and
 * std::sort, then does the same by hand for the rank sum, the two-sample statistics and the
 * stacking of dots. The summary tests share a fixture that points the global CurrentProfile at its
 * own profile, because the quartiles depend on a setting there. Values pass through the list in a
 * fixed order: clear, add, sort, compute, and the results are then read from list.current. The
 * two-sample and dot tests need no profile and fill plain records themselves.
 */
#include "stats/math/samplestats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/math/statistics/univariate_statistics.hpp>
#include <cmath>
#include <functional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "stats/app/settings.h"

namespace stats {
namespace {

class SampleStatistics : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = CurrentProfile;
        CurrentProfile = &profile;
    }
    // Without this CurrentProfile would go on pointing at a member of a fixture that has been
    // destroyed.
    void TearDown() override { CurrentProfile = saved_; }

    // The summary of the values, added unsorted and then sorted.
    const tuitkomst& Summary(const std::vector<extended>& xs) {
        list.ClearAll();
        for (extended x : xs) list.Add(tmysort(x));
        list.Sort();
        list.ComputeStatistics();
        // The reference is to the list's own record, which the next call fills again, so a summary
        // has to be read before another one is asked for.
        return list.current;
    }

    tinstelobject profile;
    tsortlist list;

private:
    tinstelobject* saved_ = nullptr;
};

// With five values the setting decides whether the middle one belongs to both halves. If it does,
// the quartiles are the medians of 1 2 3 and 3 4 5, so 2 and 4; if not, those of 1 2 and 4 5, so
// 1.5 and 4.5. With an even count the halves share no value and the setting makes no difference,
// as the two cases of six values show.
TEST_F(SampleStatistics, MedianAndQuartilesFollowTheSetting) {
    struct {
        std::vector<extended> xs;
        bool kwartned;
        extended median, q1, q3;
    } cases[] = {
        {{5, 1, 4, 2, 3}, true, 3, 2, 4},
        {{5, 1, 4, 2, 3}, false, 3, 1.5L, 4.5L},
        {{6, 5, 4, 3, 2, 1}, true, 3.5L, 2, 5},
        {{6, 5, 4, 3, 2, 1}, false, 3.5L, 2, 5},
        {{1, 2, 3, 4}, false, 2.5L, 1.5L, 3.5L},
        {{9, 7}, false, 8, 7, 9},
        {{-4}, false, -4, -4, -4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.xs.size() << " values, kwartned " << c.kwartned);
        profile.selbol_kwartned = c.kwartned;
        const tuitkomst& u = Summary(c.xs);
        EXPECT_EQ(u.count, int32_t(c.xs.size()));
        EXPECT_EQ(u.median, c.median);
        EXPECT_EQ(u.firstquartile, c.q1);
        EXPECT_EQ(u.thirdquartile, c.q3);
        EXPECT_EQ(u.minimum, *std::min_element(c.xs.begin(), c.xs.end()));
        EXPECT_EQ(u.maximum, *std::max_element(c.xs.begin(), c.xs.end()));
    }
}

TEST_F(SampleStatistics, MomentsAndSumsAgreeWithClosedForms) {
    std::mt19937_64 gen(99);
    std::exponential_distribution<double> e(0.5);
    // Four is the smallest count for which the sample kurtosis below exists, since it divides by
    // (N - 2) * (N - 3).
    for (int n : {4, 9, 1000}) {
        SCOPED_TRACE(n);
        std::vector<extended> xs;
        for (int i = 0; i < n; ++i) xs.push_back(extended(e(gen)));
        const tuitkomst& u = Summary(xs);
        namespace bs = boost::math::statistics;
        const long double N = n;
        long double mean = bs::mean(xs), g1 = bs::skewness(xs), g2 = bs::excess_kurtosis(xs);
        long double d2 = 0, dabs = 0;
        for (long double x : xs) {
            d2 += (x - mean) * (x - mean);
            dabs += std::fabs(x - mean);
        }
        EXPECT_NEAR(double(u.mean / mean - 1), 0, 1e-15);
        EXPECT_NEAR(double(u.sd / std::sqrt(bs::sample_variance(xs)) - 1), 0, 1e-14);
        EXPECT_NEAR(double(u.momentskewness - g1), 0, 1e-12);
        EXPECT_NEAR(double(u.momentkurtosis - g2), 0, 1e-12 * std::max(1.0L, std::fabs(g2)));
        // Boost gives the plain moment ratio; the factor corrects it for the sample size. For N =
        // 4 it is sqrt(12) / 2, about 1.73.
        EXPECT_NEAR(double(u.skewness - std::sqrt(N * (N - 1)) / (N - 2) * g1), 0, 1e-12);
        long double G2 = (N - 1) / ((N - 2) * (N - 3)) * ((N + 1) * g2 + 6);
        EXPECT_NEAR(double(u.kurtosis - G2), 0, 1e-12 * std::max(1.0L, std::fabs(G2)));
        EXPECT_NEAR(double(u.sumsquareddeviations / d2 - 1), 0, 1e-14);
        EXPECT_NEAR(double(u.sumabsolutedeviations / dabs - 1), 0, 1e-14);
        // The squares of the absolute deviations also add up to d2, so d2 - dabs * dabs / N is
        // their sum of squares about their own mean.
        EXPECT_NEAR(double(u.spreadabsolutedeviations / (d2 - dabs * dabs / N) - 1), 0, 1e-12);
    }
}

TEST_F(SampleStatistics, SmallAndConstantLists) {
    const tuitkomst& one = Summary({2.5L});
    EXPECT_EQ(one.count, 1);
    EXPECT_EQ(one.mean, 2.5L);
    EXPECT_EQ(one.sd, MissingReal);
    EXPECT_EQ(one.skewness, MissingReal);
    EXPECT_EQ(one.kurtosis, MissingReal);
    EXPECT_EQ(one.sumabsolutedeviations, MissingReal);
    EXPECT_EQ(one.median, 2.5L);
    EXPECT_EQ(one.firstquartile, 2.5L);
    EXPECT_EQ(one.thirdquartile, 2.5L);

    // A spread of 0 is a real result, but skewness and kurtosis divide by a power of it and so
    // have no value.
    const tuitkomst& equal = Summary({3, 3, 3, 3});
    EXPECT_EQ(equal.sd, 0);
    EXPECT_EQ(equal.skewness, MissingReal);
    EXPECT_EQ(equal.kurtosis, MissingReal);

    // Three values are enough for the skewness, which divides by N - 2, but not for the kurtosis,
    // which divides by N - 3 as well.
    const tuitkomst& three = Summary({1, 2, 7});
    EXPECT_NE(three.skewness, MissingReal);
    EXPECT_EQ(three.kurtosis, MissingReal);

    const tuitkomst& none = Summary({});
    EXPECT_EQ(none.count, 0);
    EXPECT_EQ(none.sum, 0);
    for (extended v : {none.mean, none.minimum, none.maximum, none.median, none.firstquartile, none.thirdquartile,
                       none.sd, none.skewness, none.kurtosis, none.sumabsolutedeviations})
        EXPECT_EQ(v, MissingReal);
}

// The ones go to the even positions 0 to 72. A sum of -3 or of 110000 gives 0 instead of a rounded
// value, so a result of 0 does not prove that the sum was 0.
TEST_F(SampleStatistics, RoundedSumCountsTheSuccessesOfZeroOneData) {
    std::vector<extended> xs(100, 0);
    for (int i = 0; i < 37; ++i) xs[size_t(i * 2)] = 1;
    EXPECT_EQ(Summary(xs).roundedsum, 37);
    EXPECT_EQ(Summary({-1, -2}).roundedsum, 0);
    EXPECT_EQ(Summary({60000, 50000}).roundedsum, 0);
    EXPECT_EQ(Summary({2.5L}).roundedsum, 2);  // rounded half to even
}

// InsertSorted relies on the list being in order already. The three later values go beside an
// equal one, to the front and to the end, where a search for the position is easily one off.
TEST_F(SampleStatistics, SortedInsertionKeepsTheOrder) {
    for (extended x : {1.0L, 3.0L, 5.0L}) list.InsertSorted(tmysort(x));
    list.InsertSorted(tmysort(3));
    list.InsertSorted(tmysort(0));
    list.InsertSorted(tmysort(9));
    std::vector<extended> got;
    for (const tmysort& s : list.Items()) got.push_back(s.value);
    EXPECT_EQ(got, (std::vector<extended>{0, 1, 3, 3, 5, 9}));

    std::mt19937_64 gen(3);
    std::vector<extended> want;
    list.ClearAll();
    for (int i = 0; i < 500; ++i) {
        extended x = extended(gen() % 50);
        list.InsertSorted(tmysort(x));
        want.push_back(x);
    }
    std::sort(want.begin(), want.end());
    got.clear();
    for (const tmysort& s : list.Items()) got.push_back(s.value);
    EXPECT_EQ(got, want);
}

// Long lists are sorted by keys a byte at a time; the order must be the one comparisons give,
// also for negative values, both zeros, values that only extended precision tells apart, huge
// and missing values.
TEST_F(SampleStatistics, LongListsSortAsComparisonsDo) {
    std::mt19937_64 gen(11);
    const extended tiny = std::ldexp(1.0L, -60);  // below a double's precision at 1
    struct tcase {
        const char* name;
        std::function<extended(int)> value;
    };
    // The near-one values lie from 3 * tiny below 1 to 3 * tiny above it; rounded to double they
    // would all be 1 and their order would be lost. The next case steps by 2^-45, which a double
    // still holds, so there the values differ in the low part of the mantissa.
    const std::vector<tcase> cases = {
        {"spread", [&](int) { return extended(gen() % 100000) / 1000 - 50; }},
        {"few equal", [&](int) { return extended(gen() % 5); }},
        {"near one", [&](int) { return 1 + extended(gen() % 7) * tiny - 3 * tiny; }},
        {"low bits of a double", [&](int) { return 1 + std::ldexp(extended(gen() % 5000), -45); }},
        {"zeros and signs", [&](int i) { return i % 3 == 0 ? -0.0L : i % 3 == 1 ? 0.0L : (gen() % 2 ? 1e-300L : -1e-300L); }},
        {"extremes", [&](int i) { return i % 4 == 0 ? MissingReal : i % 4 == 1 ? -MissingReal : extended(gen() % 9) - 4.5L; }},
    };
    for (const tcase& c : cases) {
        for (int n : {127, 128, 1000, 4099}) {
            std::vector<extended> want;
            list.ClearAll();
            for (int i = 0; i < n; ++i) {
                // Drawn once and given to both lists: a second call would move gen on and return
                // another number.
                want.push_back(c.value(i));
                list.Add(tmysort(want.back()));
            }
            list.Sort();
            std::sort(want.begin(), want.end());
            std::vector<extended> got;
            for (const tmysort& s : list.Items()) got.push_back(s.value);
            // Both zeros compare as equal, so their order among each other is left open.
            EXPECT_EQ(got, want) << c.name << ", " << n << " values";
        }
    }
}

// KeepPrevious copies the summary and the further values, but not hasprevious. ClearAll removes
// the values and resets hasprevious, and leaves the other numbers of the previous summary as they
// were.
TEST_F(SampleStatistics, PreviousSummaryAndClearing) {
    Summary({1, 2, 3, 4, 10});
    list.current.further[2] = 8;
    list.current.hasprevious = 1;
    list.KeepPrevious();
    EXPECT_EQ(list.previous.count, 5);
    EXPECT_EQ(list.previous.mean, 4);
    EXPECT_EQ(list.previous.median, 3);
    EXPECT_EQ(list.previous.sum, 20);
    EXPECT_EQ(list.previous.sumsquareddeviations, list.current.sumsquareddeviations);
    EXPECT_EQ(list.previous.further[2], 8);
    EXPECT_EQ(list.previous.hasprevious, 0);  // not copied
    list.previous.hasprevious = 1;
    list.ClearAll();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.previous.hasprevious, 0);
    EXPECT_EQ(list.previous.count, 5);
}

// For 1 2 against 2 3 the merged order is 1 2 2 3, and the first sample's 2 comes before the other
// one: its ranks are 1 and 2, sum 3, where mean ranks for ties would give 3.5. Five equal values
// give the first sample the ranks 1, 2 and 3.
TEST_F(SampleStatistics, RankSumGivesTiesToTheFirstSample) {
    struct {
        std::vector<extended> a, b;
        extended sum;
    } cases[] = {
        {{1, 2}, {2, 3}, 3},
        {{2, 3}, {1, 2}, 2 + 4},
        {{5, 6}, {1, 2, 3}, 4 + 5},
        {{}, {1, 2}, 0},
        {{1, 2, 3}, {}, 6},
        {{4, 4, 4}, {4, 4}, 6},
    };
    for (const auto& c : cases) {
        tsortlist a, b;
        for (extended x : c.a) a.InsertSorted(tmysort(x));
        for (extended x : c.b) b.InsertSorted(tmysort(x));
        EXPECT_EQ(RankSum(a, b), c.sum);
    }
}

TEST(TwoSamples, ChiSquareOfTheTwoByTwoTable) {
    tuitkomst2 u;
    u.N = 100;
    u.n1 = 50;
    u.n2 = 50;
    u.successes1 = 30;
    u.successes2 = 20;
    EXPECT_NEAR(double(u.ChiSquare()), 4.0, 1e-15);
    // The test sets neither total; ChiSquare fills them in, so they hold for the current successes
    // after the call and not before.
    EXPECT_EQ(u.totalsuccesses, 50);
    EXPECT_EQ(u.totalfailures, 50);

    // Unequal samples: 12 of 40 and 30 of 60; expected successes 16.8 and 25.2.
    u.N = 100;
    u.n1 = 40;
    u.n2 = 60;
    u.successes1 = 12;
    u.successes2 = 30;
    // Together 42 of 100 succeed, so the samples expect 42% successes and 58% failures: 16.8 and
    // 23.2 of 40, 25.2 and 34.8 of 60. Each cell is off by the same 4.8.
    const double want = 4.8 * 4.8 / 16.8 + 4.8 * 4.8 / 25.2 + 4.8 * 4.8 / 23.2 + 4.8 * 4.8 / 34.8;
    EXPECT_NEAR(double(u.ChiSquare()), want, 1e-14);

    u.successes1 = u.successes2 = 0;  // no successes: only the failure cells, both as expected
    EXPECT_EQ(u.ChiSquare(), 0);
    EXPECT_EQ(u.totalfailures, 100);
    u.n1 = 0;  // an empty sample has no expected counts
    u.n2 = 100;
    u.successes2 = 10;
    EXPECT_EQ(u.ChiSquare(), MissingReal);
}

TEST(TwoSamples, VarianceRatioAndTStatistics) {
    tuitkomst2 u;
    u.n1 = 10;
    u.n2 = 15;
    u.mean1 = 5.5L;
    u.mean2 = 4;
    u.sd1 = 2;
    u.sd2 = 1.5L;
    EXPECT_NEAR(double(u.VarianceRatio()), 4 / 2.25, 1e-15);
    // The variances are weighted by n - 1, here 9 and 14: 67.5 / 23, about 2.93.
    const double pooled = (9 * 4 + 14 * 2.25) / 23;
    EXPECT_NEAR(double(u.PooledT()), 1.5 / std::sqrt((0.1 + 1 / 15.0) * pooled), 1e-14);
    EXPECT_NEAR(double(u.pooledvariance), pooled, 1e-15);
    EXPECT_NEAR(double(u.WelchT()), 1.5 / std::sqrt(0.4 + 2.25 / 15), 1e-14);

    u.sd2 = 0;
    EXPECT_EQ(u.VarianceRatio(), MissingReal);
    u.sd2 = MissingReal;  // a sample of one value has no standard deviation
    EXPECT_EQ(u.PooledT(), MissingReal);
    EXPECT_EQ(u.WelchT(), MissingReal);
}

// Dots at the given x positions (radius 4).
std::vector<tposition> Dots(const std::vector<int>& xs) {
    std::vector<tposition> dots(xs.size());
    for (size_t i = 0; i < xs.size(); ++i) {
        dots[i].x = xs[i];
        // PlaceDotsOnAxis works from the value and writes x itself, whereas StackDotPositions
        // takes x as given; filling both lets the two share this helper.
        dots[i].value = xs[i];
    }
    return dots;
}

// The y coordinate grows downwards, so a dot's centre lies base - y above the base line; a dot of
// radius 4 resting on it has height 4.
std::vector<int> Heights(const std::vector<tposition>& dots, int base) {
    std::vector<int> h;
    for (const tposition& d : dots) h.push_back(base - d.y);
    return h;
}

TEST(DotStacking, EqualValuesMakeOneColumnThatIsSqueezedToFit) {
    std::vector<int> column;
    // Centres of touching dots of radius 4 lie 8 apart: 4, 12, up to 4 + 8 * 19 = 156.
    for (int k = 0; k < 20; ++k) column.push_back(4 + 8 * k);
    std::vector<int> half;
    for (int h : column) half.push_back(h / 2);

    auto dots = Dots(std::vector<int>(20, 50));
    StackDotPositions(300, 1000, 0, 19, 4, dots);
    EXPECT_EQ(Heights(dots, 300), column);
    for (const tposition& d : dots) EXPECT_TRUE(d.placed);
    StackDotPositions(300, 78, 0, 19, 4, dots);  // a column of 156 in 78 pixels
    EXPECT_EQ(Heights(dots, 300), half);

    auto axis = Dots(std::vector<int>(20, 0));
    for (auto& d : axis) d.value = 2;
    PlaceDotsOnAxis(axis, 300, 1000, 10, 20, 0);
    // The x follows from the value as 10 + 20 * 2 and replaces the 0 that the dots came with.
    EXPECT_EQ(axis[7].x, 50);
    EXPECT_EQ(Heights(axis, 300), column);
    PlaceDotsOnAxis(axis, 300, 78, 10, 20, 20);
    EXPECT_EQ(Heights(axis, 300), half);
}

// How many dots a picture shows follows its area: four layers of discs, from 500 up to 5000.
TEST(DotStacking, ThePicturesAreaSetsHowManyDotsItShows) {
    struct tcase {
        int width, height, radius, most;
    };
    for (const tcase& c : std::vector<tcase>{
             {560, 100, 6, 1555},   // a dot plot's band: 560 * 100 / 36
             {100, 220, 37, 500},   // a narrow box of wide balls: the fewest
             {0, 0, 6, 500},        // no picture yet
             {1800, 400, 6, 5000},  // a large screen: the most
             {300, 200, 0, 5000},   // a radius of 0 counts as 1
         }) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + " r " + std::to_string(c.radius));
        EXPECT_EQ(MostShownDots(c.width, c.height, c.radius), c.most);
    }
    EXPECT_EQ(ShownDotStep(0, 500), 1);
    EXPECT_EQ(ShownDotStep(500, 500), 1);
    EXPECT_EQ(ShownDotStep(501, 500), 2);
    // 2147483647 / 500 is about 4294967.3, rounded up. Adding 499 before the division would
    // overflow a 32-bit int.
    EXPECT_EQ(ShownDotStep(2147483647, 500), 4294968);
}

// Up to the most a picture shows, every dot is stacked as before; beyond it every step-th dot
// is, exactly as those dots alone would stack, and the others lie unplaced on the base line.
TEST(DotStacking, MoreDotsThanThePictureShowsStackAnEvenSelection) {
    std::mt19937 random(4711);
    std::vector<int> xs(1200);
    for (int& x : xs) x = int(random() % 300);
    auto all = Dots(xs), plain = Dots(xs);
    StackShownDotPositions(400, 150, 0, 1199, 4, 1200, std::span<tposition>(all));
    StackDotPositions(400, 150, 0, 1199, 4, std::span<tposition>(plain));
    for (size_t i = 0; i < xs.size(); ++i) {
        ASSERT_EQ(all[i].y, plain[i].y) << i;
        ASSERT_TRUE(all[i].placed);
    }

    // 1200 dots, at most 500 shown: every third, the first of them at index 10.
    auto shown = Dots(xs);
    StackShownDotPositions(400, 150, 10, 1199, 4, 500, std::span<tposition>(shown));
    std::vector<tposition> alone;
    // The range 10 to 1199 holds 1190 dots, and 1190 / 500 rounded up is 3: the indices 10, 13, up
    // to 1198, 397 in all.
    for (int i = 10; i < 1200; i += 3) alone.push_back(Dots({xs[size_t(i)]})[0]);
    StackDotPositions(400, 150, 0, int(alone.size()) - 1, 4, std::span<tposition>(alone));
    size_t k = 0;
    for (int i = 0; i < 1200; ++i) {
        const tposition& d = shown[size_t(i)];
        if (i < 10) {
            EXPECT_EQ(d.y, 0) << i;  // outside the range: untouched
        } else if ((i - 10) % 3 == 0) {
            ASSERT_TRUE(d.placed) << i;
            ASSERT_EQ(d.y, alone[k++].y) << i;
        } else {
            ASSERT_FALSE(d.placed) << i;
            ASSERT_EQ(d.y, 400 - 4) << i;
        }
    }
    EXPECT_EQ(k, alone.size());
    EXPECT_EQ(alone.size(), 397u);

    // The pointer form marks and stacks the same dots; MarkShownDots alone only marks them.
    auto owned = Dots(xs);
    std::vector<tposition*> pointers;
    for (tposition& d : owned) pointers.push_back(&d);
    StackShownDotPositions(400, 150, 10, 1199, 4, 500, std::span<tposition* const>(pointers));
    for (size_t i = 0; i < xs.size(); ++i) ASSERT_EQ(owned[i].y, shown[i].y) << i;
    auto marked = Dots(xs);
    // The result is the step, 1200 / 500 rounded up, and the indices 0, 3, up to 1197 are 400
    // dots. Their y stays 0, as marking does not stack.
    EXPECT_EQ(MarkShownDots(0, 1199, 500, std::span<tposition>(marked)), 3);
    EXPECT_EQ(std::count_if(marked.begin(), marked.end(), [](const tposition& d) { return d.placed; }), 400);
    EXPECT_EQ(marked[3].y, 0);
}

// Dots of radius 4 touch when their centres are 8 apart, so a dot dx beside another has to lie
// sqrt(64 - dx * dx) above it: 0 at dx = 8, about 7 at dx = 4, and 8 at dx = 0.
TEST(DotStacking, NeighboursPushADotUpByTheirDistance) {
    auto apart = Dots({0, 8, 100});  // 2r apart: no overlap
    StackDotPositions(50, 100, 0, 2, 4, apart);
    EXPECT_EQ(Heights(apart, 50), (std::vector<int>{4, 4, 4}));

    auto close = Dots({0, 4});
    StackDotPositions(50, 100, 0, 1, 4, close);
    EXPECT_EQ(Heights(close, 50), (std::vector<int>{4, 4 + 7}));  // 4 + Round(sqrt(64 - 16))

    // Only first..last move; the others keep what they had.
    auto part = Dots({0, 0, 0});
    part[0].y = 77;
    StackDotPositions(50, 100, 1, 2, 4, part);
    EXPECT_EQ(part[0].y, 77);
    EXPECT_EQ(Heights(part, 50)[2], 12);
}

TEST(DotStacking, PassesFillLowPlacesBeforeHighOnes) {
    // The third dot fits at height 8 beside the first during the first pass, before the second
    // dot takes its place on top; placed one after another it would sit on the second.
    auto passes = Dots({0, 0, 7});
    // At a distance of 7 the rise is sqrt(64 - 49), about 4. From the first dot, at 4, that gives
    // 8; from the second, at 12, it would give 16.
    StackDotPositions(100, 100, 0, 2, 4, passes);
    EXPECT_EQ(Heights(passes, 100), (std::vector<int>{4, 12, 8}));

    auto stacked = Dots({0, 0, 7});
    // Origin 0 and scale 1 make x equal to the value. With 2 as the last argument the heights are
    // those of the passes above; with 0, below, those of placing the dots one after another.
    PlaceDotsOnAxis(stacked, 100, 100, 0, 1, 2);
    EXPECT_EQ(Heights(stacked, 100), (std::vector<int>{4, 12, 8}));

    auto unlimited = Dots({0, 0, 7});
    PlaceDotsOnAxis(unlimited, 100, 100, 0, 1, 0);
    EXPECT_EQ(Heights(unlimited, 100), (std::vector<int>{4, 12, 16}));
    // The squeeze follows the highest dot: 16 into 8 pixels halves every height.
    PlaceDotsOnAxis(unlimited, 100, 8, 0, 1, 0);
    EXPECT_EQ(Heights(unlimited, 100), (std::vector<int>{2, 6, 8}));

    // The pointer form stacks the same records.
    auto owned = Dots({0, 0, 7});
    std::vector<tposition*> pointers{&owned[0], &owned[1], &owned[2]};
    PlaceDotsOnAxis(pointers, 100, 100, 0, 1, 0);
    EXPECT_EQ(Heights(owned, 100), (std::vector<int>{4, 12, 16}));
}

}  // namespace
}  // namespace stats
