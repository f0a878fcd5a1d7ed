// The Classic sampling set-up and its version-1 file, the population table of the nine shapes,
// and the stock of samples with its statistics, seeded and checked against what probability says.
#include "classic/modules/sampling/samplingstock.h"

#include <gtest/gtest.h>

#include <boost/math/distributions/chi_squared.hpp>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <tuple>
#include <vector>

#include "classic/app/edition.h"
#include "classic/modules/sampling/samplingpictures.h"
#include "common/messages/messages.h"
#include "platform/rtl/rtl.h"
#include "platform/stream/stream.h"
#include "stats/app/edition.h"
#include "stats/app/globals.h"

namespace classic {
namespace {

using stats::tdistsampling;

struct ClassicSampling : ::testing::Test {
    void SetUp() override {
        stats::SetEdition(ClassicEdition());
        rtl::SetRandSeed(2004);
    }
    void TearDown() override { stats::SetEdition(stats::tedition()); }
};

std::vector<uint8_t> Written(const tdistsampling& s) {
    stream::MemoryStream m;
    s.WriteToStream(m);
    return m.Bytes();
}

int32_t Int(const std::vector<uint8_t>& b, size_t at) {
    int32_t v;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

std::string TempFile(const char* name, const std::vector<uint8_t>& bytes) {
    const auto path = std::filesystem::path(testing::TempDir()) / name;
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return path.string();
}

TEST_F(ClassicSampling, ANewSetUpHasTheClassicDefaultsAndWritesVersionOne) {
    tdistsampling s;
    EXPECT_EQ(s.populationkind, classickind::Normal);
    EXPECT_EQ(s.ztestsd, 5);
    EXPECT_EQ(s.ztestmean, 20);
    EXPECT_EQ(s.ttestmean, 20);
    EXPECT_EQ(s.chisquarevalue, 5);
    EXPECT_EQ(s.samplesize1, 6);
    EXPECT_EQ(s.spreadmark, 4);
    for (int i = 0; i < 80; ++i) {
        EXPECT_GE(s.ownshape1[size_t(i)], 10);
        EXPECT_LE(s.ownshape1[size_t(i)], 29);
    }
    EXPECT_EQ(s.ownshape1[80], 0);

    const auto path = std::filesystem::path(testing::TempDir()) / "classic-new.sample";
    s.SaveToFile(path.string());
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    ASSERT_EQ(bytes.size(), size_t(stats::ClassicSamplingFileSize));
    const int32_t head[6] = {1, 1, 0, 0, 0, 0};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Int(bytes, size_t(4 * i)), head[i]);

    // Read back: every field, the 162 heights bit for bit.
    s.ownshape2[3] = 1.0L / 3;
    s.ownshape1[7] = std::nextafter(12.5L, 13.0L);
    stream::MemoryStream m(Written(s));
    auto back = tdistsampling::ReadFromStream(m);
    EXPECT_EQ(m.Remaining(), 0);
    for (int i = 0; i < stats::OwnShapeBars; ++i) {
        EXPECT_EQ(std::memcmp(&back->ownshape1[size_t(i)], &s.ownshape1[size_t(i)], 10), 0);
        EXPECT_EQ(std::memcmp(&back->ownshape2[size_t(i)], &s.ownshape2[size_t(i)], 10), 0);
    }
    EXPECT_EQ(Written(*back), Written(s));
    std::filesystem::remove(path);
}

TEST_F(ClassicSampling, TheReaderTakesVersionsUpToOneAndRefusesTheRestWhole) {
    tdistsampling s;
    s.populationkind = classickind::TwoPeaks;
    s.statistic = 3;
    std::vector<uint8_t> bytes = Written(s);
    for (int32_t version : {0, -3}) {
        std::memcpy(bytes.data(), &version, 4);
        stream::MemoryStream m(bytes);
        auto e = tdistsampling::ReadFromStream(m);
        EXPECT_EQ(e->populationkind, classickind::TwoPeaks) << version;
        EXPECT_EQ(e->statistic, 3);
    }
    // A Tabulon file (version 5) is newer; a short one cannot be read.
    stats::SetEdition(stats::tedition());
    const std::vector<uint8_t> tabulon = Written(tdistsampling());
    stats::SetEdition(ClassicEdition());
    {
        stream::MemoryStream m(tabulon);
        EXPECT_THROW(tdistsampling::ReadFromStream(m), stats::newer_version_error);
    }
    common::trecordingsink sink;
    EXPECT_EQ(tdistsampling::LoadFromFile(TempFile("classic-tabulon.sample", tabulon)), nullptr);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, stats::NewerVersionMessage);
    const std::string shortname = TempFile("classic-short.sample", std::vector<uint8_t>(bytes.begin(), bytes.end() - 1));
    EXPECT_EQ(tdistsampling::LoadFromFile(shortname), nullptr);
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(sink.messages[1].text, common::CannotBeReadMessage(shortname));
}

TEST_F(ClassicSampling, TabulonOpensAClassicFileWithItsOwnKinds) {
    tdistsampling s;
    s.populationkind = classickind::TwoPeaks;
    const std::vector<uint8_t> bytes = Written(s);
    stats::SetEdition(stats::tedition());
    stream::MemoryStream m(bytes);
    auto e = tdistsampling::ReadFromStream(m);
    EXPECT_EQ(e->populationkind, 7);  // Tabulon's "twee toppig"
    EXPECT_EQ(e->ztestsd, 5);
    EXPECT_EQ(Written(*e).size(), size_t(stats::SamplingFileSize));
}

TEST_F(ClassicSampling, ThePopulationTableOfEachShape) {
    tdistsampling s;
    tsamplingstock m(s);
    // The normal table: mean 20, standard deviation 5 (a little more for the classes), h[80] 0.
    EXPECT_NEAR(double(m.population().mean), 20, 1e-6);
    EXPECT_NEAR(double(m.population().sd), 5, 0.05);
    EXPECT_EQ(m.population().heights[80], 0);
    s.populationkind = classickind::Uniform;
    m.vulgmat();
    EXPECT_EQ(m.population().heights[0], 0.0125L);
    EXPECT_EQ(m.scale(), 0.05L);
    EXPECT_NEAR(double(m.population().mean), 20, 1e-9);
    s.populationkind = classickind::Exponential;
    m.vulgmat();
    EXPECT_NEAR(double(m.scale()), double(1.4L * (1 - std::exp(-1 / 20.0L))), 1e-12);
    s.populationkind = classickind::RightSkewed;
    m.vulgmat();
    EXPECT_EQ(m.population().heights[0], stats::LeftSkewedShape[79]);
    EXPECT_EQ(m.scale(), 1.4L * 196);
}

TEST_F(ClassicSampling, DrawingWithTheMouse) {
    tdistsampling s;
    s.populationkind = classickind::Uniform;
    tsamplingstock m(s);
    bool own = false;
    EXPECT_TRUE(m.DrawHeight(10, 0.03L, own));
    EXPECT_TRUE(own);
    EXPECT_EQ(s.populationkind, classickind::Own);
    EXPECT_EQ(s.ownshapescale, 0.05L);
    EXPECT_EQ(s.ownshape1[10], 0.03L);
    EXPECT_EQ(s.ownshape1[11], 0.0125L);
    EXPECT_FALSE(m.DrawHeight(10, 0.03L, own));
    // Back to the normal table: the last class has no height, whatever was drawn.
    s.ownshape1[80] = 7;
    s.populationkind = classickind::Normal;
    m.vulgmat();
    EXPECT_EQ(m.population().heights[80], 0);
    // Proportions: two bars whose total stays.
    s.populationkind = classickind::Proportions;
    m.vulgmat();
    const extended total = m.population().heights[0] + m.population().heights[1];
    ASSERT_TRUE(m.DrawHeight(0, 0.4L, own));
    ASSERT_TRUE(m.DrawHeight(1, 0.1L, own));
    EXPECT_EQ(m.population().heights[1], 0.1L);
    EXPECT_NEAR(double(m.population().heights[0] + m.population().heights[1]), double(total), 1e-15);
    EXPECT_FALSE(own);
}

TEST_F(ClassicSampling, DrawsFollowTheirPopulations) {
    tdistsampling s;
    tsamplingstock m(s);
    // The spread of 2000 means of 6 from the normal table.
    m.StartRun(6);
    ASSERT_TRUE(m.Take(2000, true));
    EXPECT_EQ(m.taken, 2000);
    EXPECT_NEAR(double(m.statistics.current.sd), 5 / std::sqrt(6.0), 0.1);
    EXPECT_NEAR(double(m.statistics.current.mean), 20, 0.15);

    // 100 000 draws of "Two peaks" against its class weights.
    s.populationkind = classickind::TwoPeaks;
    m.vulgmat();
    std::vector<int> counts(80, 0);
    const int draws = 100000;
    for (int i = 0; i < draws; ++i) ++counts[size_t(std::clamp(int(2 * m.DrawValue()), 0, 79))];
    extended total = 0;
    for (extended w : stats::TwoPeaksShape) total += w;
    double chi = 0;
    for (int i = 0; i < 80; ++i) {
        const double e = double(stats::TwoPeaksShape[size_t(i)] / total) * draws;
        chi += (counts[size_t(i)] - e) * (counts[size_t(i)] - e) / e;
    }
    EXPECT_LT(chi, boost::math::quantile(boost::math::chi_squared(79), 0.99));

    // Proportions 0.3.
    s.populationkind = classickind::Proportions;
    s.proportion1 = 0.3L;
    int ones = 0;
    for (int i = 0; i < 10000; ++i) ones += m.DrawValue() == 1 ? 1 : 0;
    EXPECT_NEAR(ones / 100.0, 30, 1.5);
}

TEST_F(ClassicSampling, TheStockRefillsAndKeepsTheValuesOfItsLastSamples) {
    tdistsampling s;
    tsamplingstock m(s);
    m.StartRun(6);
    EXPECT_TRUE(m.Take(1, false));
    EXPECT_EQ(m.stock.Size(), 25);
    EXPECT_EQ(m.taken, 1);
    EXPECT_EQ(m.Current()->shown, 0);
    EXPECT_EQ(m.Current()->sampledots[0]->landed, 0);
    for (int i = 0; i < 24; ++i) EXPECT_FALSE(m.Take(1, false));
    EXPECT_TRUE(m.Take(11, true));  // the 26th sample is not in the stock
    EXPECT_EQ(m.stock.Size(), 50);
    EXPECT_EQ(m.taken, 36);
    EXPECT_EQ(m.Current()->shown, 1);
    // The refill freed the values and full records of all but the 14 samples before it; their
    // figures stay.
    EXPECT_EQ(m.stock.Full(10), nullptr);
    EXPECT_EQ(m.stock.SampleSize(), 6);
    EXPECT_TRUE(m.Shown(10));
    ASSERT_NE(m.stock.Full(11), nullptr);
    EXPECT_EQ(m.stock.Full(11)->sampledots.size(), 6u);
    EXPECT_EQ(m.statistics.Count(), 36);
    EXPECT_FALSE(m.Take(0, true));
    EXPECT_EQ(m.taken, 36);
}

// The records of values gone serve the values drawn next: a run drawing into them draws what a
// new stock would, and each record comes as a new one.
TEST_F(ClassicSampling, RecordsOfValuesGoneServeTheNextDraws) {
    tdistsampling s;
    tsamplingstock fresh(s), reused(s);
    reused.StartRun(40);
    reused.Take(30, false);
    for (int i = 0; i < reused.stock.Size(); ++i)
        for (auto& d : reused.stock.Full(i)->sampledots) {
            d->secondvalue = 2;
            d->x = d->y = d->group = 7;
            d->placed = d->landed = d->taken = 1;
        }
    reused.StartRun(40);
    EXPECT_EQ(reused.spares.Count(), 30u * 40);
    fresh.StartRun(40);
    for (tsamplingstock* m : {&fresh, &reused}) {
        rtl::SetRandSeed(9);
        m->Take(3, false);
    }
    EXPECT_EQ(reused.spares.Count(), 5u * 40);
    ASSERT_EQ(reused.stock.Size(), fresh.stock.Size());
    for (int i = 0; i < fresh.stock.Size(); ++i) {
        const stats::tuitkomst &r = *reused.stock.Full(i), &f = *fresh.stock.Full(i);
        EXPECT_EQ(r.mean, f.mean);
        ASSERT_EQ(r.sampledots.size(), 40u);
        for (size_t j = 0; j < 40; ++j) {
            const stats::tposition &a = *r.sampledots[j], &b = *f.sampledots[j];
            EXPECT_EQ(a.value, b.value);
            EXPECT_EQ(a.secondvalue, 0);
            EXPECT_EQ(std::tie(a.x, a.y, a.group, a.placed, a.landed, a.taken), std::tie(b.x, b.y, b.group, b.placed, b.landed, b.taken));
        }
    }
}

TEST_F(ClassicSampling, StatisticsAndTestStatistics) {
    tdistsampling s;
    tsamplingstock m(s);
    s.samplesize1 = 1;
    m.StartRun(1);
    m.Take(5, true);
    // One value: no spread, so no standard deviation, t or chi-square.
    const stats::tuitkomst& u = *m.stock.Full(0);
    EXPECT_FALSE(std::fabs(u.t) < stats::MissingReal);
    EXPECT_FALSE(std::fabs(u.chisquare) < stats::MissingReal);
    EXPECT_NEAR(double(u.z), double((u.mean - 20) / 5), 1e-12);
    s.statistic = 1;
    m.RecomputeStatistic();
    EXPECT_EQ(m.statistics.Count(), 0);

    s.samplesize1 = 6;
    s.test = 1;
    extended lo, hi;
    EXPECT_EQ(m.TestDistribution().kind, stats::distkind::StudentT);
    EXPECT_EQ(m.TestDistribution().int1, 5);
    m.TestSliders(lo, hi);
    EXPECT_NEAR(double(hi), 2.5706, 1e-4);
    EXPECT_EQ(lo, -hi);
    m.TestBounds(lo, hi);
    EXPECT_EQ(lo, -3);
    EXPECT_EQ(hi, 3);
    s.test = 2;
    m.TestBounds(lo, hi);
    EXPECT_EQ(hi, 10);
    m.TestSliders(lo, hi);
    EXPECT_EQ(lo, 1.5L);
    EXPECT_EQ(hi, 9);

    // The test page's statistic of each sample follows its test parameters.
    m.StartRun(6);
    m.Take(20, true);
    s.testpageshown = 1;
    s.test = 0;
    m.grenzenbepalen();
    const stats::tuitkomst& v = *m.stock.Full(3);
    EXPECT_EQ(m.Statistic(3), v.z);
    s.ztestsd = 2;
    m.verschuiftest();
    EXPECT_NEAR(double(m.Statistic(3)), double((v.mean - 20) / (2 / std::sqrt(6.0L))), 1e-12);
    EXPECT_EQ(m.Statistic(3), v.z);
    EXPECT_EQ(m.statistics.Count(), 20);
}

// A test statistic that the parameters or the sample leave undefined is missing: no dot, no
// class, no share of the sliders.
TEST_F(ClassicSampling, UndefinedTestStatisticsAreMissing) {
    auto missing = [](extended v) { return !(std::fabs(v) < stats::MissingReal); };
    struct Case {
        int kind;
        extended zsd, chisigma, p0, samplesd;
        bool z, t, chisquare;  // defined
    };
    for (const Case& k : {Case{classickind::Normal, 5, 5, 0.3L, 2, true, true, true},
                          Case{classickind::Normal, 0, 0, 0.3L, 2, false, true, false},
                          Case{classickind::Normal, -1, -1, 0.3L, 0, false, false, false},
                          Case{classickind::Proportions, 5, 5, 0, 0.5L, false, false, false},
                          Case{classickind::Proportions, 5, 5, 1, 0.5L, false, false, false},
                          Case{classickind::Proportions, 5, 5, 0.5L, 0.5L, true, false, false}}) {
        tdistsampling s;
        s.populationkind = k.kind;
        s.ztestsd = k.zsd;
        s.chisquarevalue = k.chisigma;
        s.binomialproportion = k.p0;
        tsamplingstock m(s);
        stats::tuitkomst u;
        u.mean = 0.5L;
        u.sd = k.samplesd;
        m.TestStatistics(u);
        EXPECT_EQ(!missing(u.z), k.z) << k.zsd << " " << k.p0;
        EXPECT_EQ(!missing(u.t), k.t) << k.samplesd;
        EXPECT_EQ(!missing(u.chisquare), k.chisquare) << k.chisigma;
    }
    tdistsampling s;
    s.ztestsd = 0;
    s.testpageshown = 1;
    tsamplingstock m(s);
    m.StartRun(6);
    m.Take(30, true);
    EXPECT_EQ(m.statistics.Count(), 0);
    const std::array<extended, 2> shares = SliderShares(m, {-1.96L, 1.96L});
    EXPECT_TRUE(missing(shares[0]) && missing(shares[1]));
}

// The 80 bits of two reals agree (a long double's padding bytes are not compared).
bool SameBits(extended a, extended b) { return std::memcmp(&a, &b, 10) == 0; }

// The rule as the full record of a sample gives it: its test statistic or the distribution page's.
extended FullRecordRule(const tsamplingstock& m, const stats::tuitkomst& u, bool test) {
    const tdistsampling& s = m.setup();
    if (test) return m.proportions() ? u.z : s.test == 1 ? u.t : s.test == 2 ? u.chisquare : u.z;
    if (m.proportions()) return s.proportionstatistic == 1 ? extended(u.roundedsum) : u.mean;
    const bool spread = Known(u.sd);
    const extended bystatistic[] = {u.mean, spread ? u.sd : stats::MissingReal, spread ? u.sd * u.sd : stats::MissingReal,
                                    u.median, u.thirdquartile - u.firstquartile, u.minimum, u.maximum};
    return bystatistic[std::clamp(s.statistic, 0, 6)];
}

// Every sample's statistic, worked out from its kept figures, is the one its full record gives
// by the rule last applied to it: the page's when taken, the distribution page's after a new
// statistic (also on the test page), the test's after new bounds; and the test statistics keep
// the parameters they were worked out with until a parameter change works them out again.
TEST_F(ClassicSampling, TheKeptFiguresGiveEveryStatisticOfTheFullRecord) {
    for (const int kind : {classickind::Normal, classickind::Proportions, classickind::Exponential}) {
        tdistsampling s;
        s.populationkind = kind;
        s.samplesize1 = 5;
        tsamplingstock m(s);
        m.vulgmat();
        m.StartRun(5);
        std::vector<int> testrule;  // what each sample's statistic should be: 1 the test's
        auto take = [&](int k) {
            m.Take(k, true);
            testrule.resize(size_t(m.taken), m.testpage() ? 1 : 0);
        };
        auto check = [&](const char* step) {
            for (int i = 0; i < m.taken; ++i) {
                const stats::tuitkomst* u = m.stock.Full(i);
                if (!u) continue;
                ASSERT_TRUE(SameBits(m.Statistic(i), FullRecordRule(m, *u, testrule[size_t(i)] != 0)))
                    << step << ", kind " << kind << ", sample " << i;
            }
        };
        take(3);
        check("taken on the distribution page");
        s.testpageshown = 1;
        take(4);
        check("taken on the test page");
        for (int statistic = 0; statistic < 7; ++statistic) {
            s.statistic = statistic;
            s.proportionstatistic = statistic % 2;
            m.RecomputeStatistic();
            std::fill(testrule.begin(), testrule.end(), 0);
            check("a new statistic on the test page");
        }
        take(2);
        check("taken after it");
        for (int test = 0; test < 3; ++test) {
            s.test = test;
            m.grenzenbepalen();
            std::fill(testrule.begin(), testrule.end(), 1);
            check("new bounds");
        }
        // A parameter set without working the statistics out again keeps the old ones, as a set-up
        // opened beside a stock leaves them; the next parameter change takes it.
        s.test = 0;
        const extended z = m.Statistic(m.taken - 1);
        s.ztestmean = 3;
        s.binomialproportion = 0.7L;
        EXPECT_TRUE(SameBits(m.Statistic(m.taken - 1), z)) << kind;
        m.verschuiftest();
        check("a new parameter");
        EXPECT_FALSE(SameBits(m.Statistic(m.taken - 1), z)) << kind;
        // The collection holds the same values as a sorted list of them would.
        stats::tsortlist values;
        for (int i = 0; i < m.taken; ++i)
            if (Known(m.Statistic(i))) values.Add(stats::tmysort(m.Statistic(i)));
        values.Sort();
        values.ComputeStatistics();
        ASSERT_EQ(m.statistics.Count(), values.Count());
        EXPECT_TRUE(SameBits(m.statistics.current.mean, values.current.mean));
        EXPECT_TRUE(SameBits(m.statistics.current.median, values.current.median));
        EXPECT_TRUE(SameBits(m.statistics.current.sd, values.current.sd));
    }
}

}  // namespace
}  // namespace classic
