// The randomisation test's set-up: preparing typed groups, reallocations against the exact
// distribution, the ".roll" file and its refusals.
#include <gtest/gtest.h>
#include <unistd.h>

#include <boost/math/distributions/chi_squared.hpp>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

#include "common/messages/messages.h"
#include "platform/rtl/rtl.h"
#include "stats/app/numberlist.h"
#include "stats/modules/resampling/roll.h"
#include "stats/modules/resampling/tests/largesetups.h"
#include "testsupport/fuzzseeds.h"
#include "testsupport/heappeak.h"
#include "testsupport/threadclock.h"
#include "testsupport/httpserver.h"

namespace fs = std::filesystem;

namespace stats {
namespace {

// Checks a randomisation set-up from typed lines to file and back. PrepareRandomisationTest turns
// linesA and linesB into positions, statistics and the range; DrawRandomAllocation then makes a
// new order, of which the first countA positions form group I. The file holds the typed lines and
// the repetitions, so a set-up can be saved without preparing it. Reading a broken stream throws,
// while LoadRandomisationTestFile returns null and reports a message. Written gives the bytes a
// set-up has on file, for the tests to compare, cut short or change.
std::vector<uint8_t> Written(const tRoll& r) {
    stream::MemoryStream m;
    r.WriteRandomisationTestStream(m);
    return m.Bytes();
}

TEST(Roll, DefaultsPrepare) {
    tRoll r;
    ASSERT_TRUE(r.PrepareRandomisationTest(false));
    EXPECT_EQ(r.countA, 5);
    EXPECT_EQ(r.countB, 6);
    EXPECT_EQ(r.meanA, 5);
    // The default group II is 2 2 4 6 8 10 with sum 32, hence 32 / 6 = 16 / 3, and its median is
    // (4 + 6) / 2 = 5.
    EXPECT_NEAR(double(r.meanB), 16.0 / 3, 1e-15);
    EXPECT_NEAR(double(r.diffmeans), -1.0 / 3, 1e-15);
    EXPECT_EQ(r.medianA, 5);
    EXPECT_EQ(r.medianB, 5);
    EXPECT_EQ(r.diffmedians, 0);
    EXPECT_EQ(r.maxdecimals, 0);
    EXPECT_EQ(r.decimals, 3);
    EXPECT_EQ(r.repetitions, 500);
    EXPECT_EQ(r.numbertexts, (std::vector<std::string>{"1", "3", "5", "7", "9", "2", "2", "4", "6", "8", "10"}));
    EXPECT_EQ(r.positions[5].group, GroupBCode);
    EXPECT_EQ(r.positions[4].group, GroupACode);
    // The statistic's range holds the observed difference and the trial reallocations.
    EXPECT_LE(r.rangelo, r.diffmeans);
    EXPECT_GE(r.rangehi, r.diffmeans);
    EXPECT_LT(r.rangelo, r.rangehi);
}

TEST(Roll, TypedListsAndTheirFaults) {
    // Comma and point both serve as decimal mark; spaces, tabs, semicolons and quotes separate.
    // The counts include entries that were not read: "1 2 . 4" counts 4 though only 1 and 2 become
    // values, so after a failure countA can exceed the values held. An empty group is no fault.
    // Two typed decimals raise decimals to 4, against 3 in the other rows.
    struct {
        std::vector<std::string> a, b;
        bool ok;
        int countA, countB;
        std::vector<extended> values;
        int decimals;
    } cases[] = {
        {{"1,5 2.25"}, {"3"}, true, 2, 1, {1.5L, 2.25L, 3}, 4},
        {{"1 2", "x 7 8", "3"}, {"4"}, true, 3, 1, {1, 2, 3, 4}, 3},       // the letter line is dropped
        {{"1\t'2';\"3\""}, {"4  5"}, true, 3, 2, {1, 2, 3, 4, 5}, 3},
        {{"1 2 . 4"}, {"5"}, false, 4, 1, {1, 2, 5}, 3},                    // a lone point stops the line
        {{""}, {"1"}, true, 0, 1, {1}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a[0]);
        tRoll r;
        r.linesA = c.a;
        r.linesB = c.b;
        EXPECT_EQ(r.PrepareRandomisationTest(false), c.ok);
        EXPECT_EQ(r.errortext, c.ok ? "" : "Wrong number in list");
        EXPECT_EQ(r.countA, c.countA);
        EXPECT_EQ(r.countB, c.countB);
        std::vector<extended> typed;
        for (const tposition& p : r.positions) typed.push_back(p.value);
        EXPECT_EQ(typed, c.values);
        EXPECT_EQ(r.decimals, c.decimals);
        EXPECT_EQ(r.Complete(), c.ok);
    }
}

// With the second argument true the line "a 3" is kept: all four entries are counted, but reading
// ends at the letter, which leaves 1 and 2 as the only values. By default the line is dropped and
// the rest is good.
TEST(Roll, KeepingLetterLinesMakesThemFail) {
    const std::vector<std::string> lines{"1 2", "a 3"};
    EXPECT_TRUE(ReadNumberLists({&lines}).ok);
    const tnumberlist kept = ReadNumberLists({&lines}, true);
    EXPECT_FALSE(kept.ok);
    EXPECT_EQ(kept.counted[0], 4);
    EXPECT_EQ(kept.values.size(), 2u);
}

TEST(Roll, SmallGroupsAndQuartileRule) {
    tRoll r;
    r.linesA = {"4"};
    r.linesB = {"7"};
    ASSERT_TRUE(r.PrepareRandomisationTest(false));
    EXPECT_EQ(r.medianA, 4);
    EXPECT_EQ(r.medianB, 7);
    EXPECT_EQ(r.sdA, MissingReal);
    EXPECT_EQ(r.sdB, MissingReal);
    EXPECT_EQ(r.stddiff, MissingReal);
    EXPECT_EQ(r.diffmeans, -3);

    r.linesA = {"9 1 7 3 5"};
    r.linesB = {"2 4"};
    ASSERT_TRUE(r.PrepareRandomisationTest(false));
    EXPECT_EQ(r.q1A, 2);  // (v0 + v1) / 2 of 1 3 5 7 9
    EXPECT_EQ(r.q3A, 8);
    EXPECT_EQ(r.q1B, 2);
    EXPECT_EQ(r.q3B, 4);
    EXPECT_EQ(r.medianB, 3);
    // With true the median belongs to both halves: 1 3 5 and 5 7 9 give 3 and 7. With false it is
    // left out, and 1 3 and 7 9 give 2 and 8.
    ASSERT_TRUE(r.PrepareRandomisationTest(true));
    EXPECT_EQ(r.q1A, 3);
    EXPECT_EQ(r.q3A, 7);
    // Pooled SD: both SDs known, no factor for the group sizes.
    const extended sA = std::sqrt(10.0L), sB = std::sqrt(2.0L);
    // The variances are 40 / 4 = 10 and 2 / 1 = 2, pooled (4 * 10 + 1 * 2) / 5 = 8.4, so the
    // difference of 2 becomes about 0.69.
    EXPECT_NEAR(double(r.stddiff), double((5 - 3) / std::sqrt((4 * sA * sA + 1 * sB * sB) / 5)), 1e-15);
}

// Holds 10000 seeded reallocations against the exact distribution with a chi-square test at the 1
// % level. Each draw must also be a permutation of the pooled values, which keeps their sum at 57,
// so group II's sum is 57 - sumI.
TEST(Roll, ReallocationsFollowTheExactDistribution) {
    rtl::SetRandSeed(116);
    tRoll r;
    ASSERT_TRUE(r.PrepareRandomisationTest(false));
    std::vector<extended> pooled;
    for (const tposition& p : r.positions) pooled.push_back(p.value);
    std::sort(pooled.begin(), pooled.end());
    // The exact distribution: every one of the C(11, 5) = 462 choices of group I, by sum of I
    // (the difference of means is a function of it).
    std::map<long, int> exact;
    int choices = 0;
    for (int mask = 0; mask < (1 << 11); ++mask) {
        if (__builtin_popcount(unsigned(mask)) != 5) continue;
        long sum = 0;
        for (int i = 0; i < 11; ++i)
            if (mask & (1 << i)) sum += long(r.positions[size_t(i)].value);
        ++exact[sum];
        ++choices;
    }
    ASSERT_EQ(choices, 462);
    const int draws = 10000;
    std::map<long, int> seen;
    for (int k = 0; k < draws; ++k) {
        r.DrawRandomAllocation();
        std::vector<extended> both;
        extended sumI = 0;
        for (int i = 0; i < r.Count(); ++i) {
            both.push_back(r.Shuffled(i).value);
            if (i < r.countA) sumI += r.Shuffled(i).value;
        }
        std::sort(both.begin(), both.end());
        ASSERT_EQ(both, pooled);
        ASSERT_NEAR(double(r.diffmeansI), double(sumI / 5 - (57 - sumI) / 6), 1e-12);
        ++seen[long(sumI)];
    }
    // Classes with fewer than 5 expected are pooled with their neighbour.
    double chi = 0, expected = 0, observed = 0;
    int classes = 0;
    for (const auto& [sum, ways] : exact) {
        expected += double(draws) * ways / choices;
        observed += seen[sum];
        // A sum with a single choice already expects 10000 / 462 = 21.6 draws, so here each sum is
        // a class of its own; pooling can start only below 5 * 462 = 2310 draws.
        if (expected >= 5) {
            chi += (observed - expected) * (observed - expected) / expected;
            ++classes;
            expected = observed = 0;
        }
    }
    if (expected > 0) chi += (observed - expected) * (observed - expected) / expected;
    const double critical = boost::math::quantile(boost::math::chi_squared(classes - 1), 0.99);
    EXPECT_LT(chi, critical) << classes << " classes";
}

// Each test gets a folder named after the process, so that parallel runs keep apart, and removes
// it afterwards. The sink collects the messages that loading reports, so the tests can compare
// their number and text.
class RollFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("roll_test_" + std::to_string(getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Path(const std::string& name) const { return (dir / name).string(); }
    static void Put(const std::string& path, const std::vector<uint8_t>& b) {
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), long(b.size()));
    }
    fs::path dir;
    common::trecordingsink sink;
};

TEST_F(RollFiles, RoundTripKeepsTheTypedLines) {
    tRoll r;
    r.linesA = {"  1  2 ", "", "3\t4"};
    r.linesB = {"5   6", "5   6"};
    r.commentlines = {"first", "", "  third  "};
    r.repetitions = 12345;
    // The chosen statistic is not part of the file: it comes back as 0, and SameFile holds all the
    // same.
    r.statkind = 1;
    r.SaveRandomisationTest(Path("a.roll"));
    auto back = tRoll::LoadRandomisationTestFile(Path("a.roll"));
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->SameFile(r));
    EXPECT_EQ(back->statkind, 0);
    EXPECT_TRUE(sink.messages.empty());
    // The layout: version, three word-length lists, the repetitions.
    const std::vector<uint8_t> b = Written(tRoll());
    const std::vector<uint8_t> head{2, 0, 0, 0, 1, 0, 0, 0, 17, 0};
    EXPECT_TRUE(std::equal(head.begin(), head.end(), b.begin()));
    // Four bytes for the version, 4 + 2 + 17 for the one line of group I, 4 + 2 + 23 for that of
    // group II, 4 for the empty comment list and 4 for the repetitions: 64 in all.
    EXPECT_EQ(b.size(), size_t(4 + 4 + 2 + 17 + 4 + 2 + 23 + 4 + 4));
    // A failed save leaves the old file whole.
    EXPECT_THROW(r.SaveRandomisationTest(Path("no folder/x.roll")), stream::io_error);
}

TEST_F(RollFiles, NewerAndBrokenFilesAreRefused) {
    std::vector<uint8_t> b = Written(tRoll());
    b[0] = 3;
    Put(Path("new.roll"), b);
    EXPECT_FALSE(tRoll::LoadRandomisationTestFile(Path("new.roll")));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "File is made with a more recent version of tabulon");
    EXPECT_EQ(sink.messages[0].caption, "Warning");

    const std::vector<uint8_t> whole = Written(tRoll());
    // Each cut, from 0 bytes to one short of the whole, must throw rather than give a half-filled
    // set-up.
    for (size_t n = 0; n < whole.size(); ++n) {
        SCOPED_TRACE(n);
        stream::MemoryStream m(whole.data(), n);
        EXPECT_THROW(tRoll::ReadRandomisationTestStream(m), stream::read_error);
    }
    sink.messages.clear();
    // Twelve bytes hold the version, the line count, the length 17 and two characters, so the file
    // ends inside its first line.
    Put(Path("half.roll"), std::vector<uint8_t>(whole.begin(), whole.begin() + 12));
    for (const std::string& p : {Path("half.roll"), Path("missing.roll")}) {
        sink.messages.clear();
        EXPECT_FALSE(tRoll::LoadRandomisationTestFile(p));
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "The file " + p + " cannot be read");
    }
    // Older versions read alike.
    std::vector<uint8_t> old = whole;
    old[0] = 1;
    stream::MemoryStream m(old);
    EXPECT_TRUE(tRoll::ReadRandomisationTestStream(m)->SameFile(tRoll()));
}

TEST_F(RollFiles, AStartUpAddressIsDownloaded) {
    tRoll r;
    r.linesA = {"3 4 5"};
    r.SaveRandomisationTest(Path("web.roll"));
    testsupport::HttpServer server(dir.string());
    auto back = tRoll::LoadRandomisationTestFile(server.Url("/files/web.roll"));
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->SameFile(r));
    EXPECT_TRUE(sink.messages.empty());
    // A failed download ends like an unreadable file: null and one message, with the address in
    // place of the path.
    EXPECT_FALSE(tRoll::LoadRandomisationTestFile(server.Url("/status/404")));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "The file " + server.Url("/status/404") + " cannot be read");
}

// The seeds of the reader's fuzz target: the defaults, a set-up with every kind of line, an older
// and a newer version.
// Two large groups as Open reads them for the window, then prepared as the window prepares them
// (the statistics and the trial reallocations of the range): at once, within ten times the file
// in memory (64 MB at the least).
TEST_F(RollFiles, LargeGroupsPrepareAtOnce) {
    LargeRollSetUp().SaveRandomisationTest(Path("large.roll"));
    const auto size = static_cast<long long>(fs::file_size(Path("large.roll")));
    ASSERT_GT(size, 900000);
    const testsupport::theappeak peak;
    testsupport::tthreadclock cpu;
    auto r = tRoll::LoadRandomisationTestFile(Path("large.roll"));
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->PrepareRandomisationTest(true));
    EXPECT_LT(cpu.Seconds(), testsupport::AllowedSeconds(1.0));
    if (testsupport::theappeak::Available()) {
        // Ten times the size rules only for files above about 6.7 MB; below that the floor of 64
        // MB does.
        EXPECT_LT(peak.Peak(), std::max(10 * size, 64LL << 20));
    }
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(r->countA, 60000);
    EXPECT_EQ(r->countB, 60000);
    EXPECT_LT(r->rangelo, r->rangehi);
}

// The typed set-up brings a decimal comma, a line with a letter, a lone point and quoted numbers.
// The first byte is the low byte of the version, so 1 and 3 turn the same content into an older
// and a newer file.
TEST(Roll, FuzzSeeds) {
    tRoll typed;
    typed.linesA = {"1,5 2.25\t3", "x 7", ""};
    typed.linesB = {"4 . 6", "'8';\"9\""};
    typed.commentlines = {"a comment", ""};
    typed.repetitions = 0;
    std::vector<uint8_t> older = Written(typed), newer = Written(typed);
    older[0] = 1;
    newer[0] = 3;
    fuzzseeds::WriteOrCheck("roll", {
        {"seed-defaults", Written(tRoll())}, {"seed-typed", Written(typed)}, {"seed-v1", older}, {"seed-v3", newer},
    });
}

}  // namespace
}  // namespace stats
