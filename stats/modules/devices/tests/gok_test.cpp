// The guessing game's distribution pair: the default pools read into numbers, typed lists that
// read and that do not, the distinct values of both pools, the five numbers of the comparison
// samples, and the ".gok" file with its refusals.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "common/messages/messages.h"
#include "stats/app/settings.h"
#include "stats/modules/devices/gok.h"
#include "stats/modules/devices/tests/largepool.h"
#include "testsupport/fuzzseeds.h"
#include "testsupport/heappeak.h"
#include "testsupport/threadclock.h"
#include "testsupport/httpserver.h"

namespace fs = std::filesystem;

namespace stats {
namespace {

std::vector<uint8_t> Written(const tgok& g) {
    stream::MemoryStream m;
    g.WriteToStream(m);
    return m.Bytes();
}

TEST(GuessingGamePair, DefaultsReadAsTheTwoDice) {
    tinstelobject profile;
    profile.selbol_goedbak = 2000;
    profile.selbol_foutbak = 10000;
    profile.selbol_goedprop = 7;
    CurrentProfile = &profile;
    tgok g;
    CurrentProfile = nullptr;
    EXPECT_EQ(g.lines1, (std::vector<std::string>{"Fair dice", "1 2 3 4 5 6"}));
    EXPECT_EQ(g.lines2.size(), 7u);
    EXPECT_EQ(g.count1, 6);
    EXPECT_EQ(g.count2, 16);
    EXPECT_EQ(g.distinct, (std::vector<extended>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(g.freq1, (std::vector<int32_t>{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(g.freq2, (std::vector<int32_t>{3, 2, 3, 3, 2, 3}));
    EXPECT_DOUBLE_EQ(double(g.maxrelfreq), 0.1875);
    EXPECT_EQ(g.valuemin, 1);
    EXPECT_EQ(g.valuemax, 6);
    EXPECT_EQ(g.maxdecimals, 0);
    EXPECT_EQ(g.map2.size(), 16u);
    EXPECT_EQ(g.map2[3], 1);  // the first 2 of the loaded die
    EXPECT_EQ(g.mean1, 20);
    EXPECT_EQ(g.sd2, 5);
    EXPECT_EQ(g.prop2, 0.6L);
    EXPECT_EQ(g.poolcorrect, 2000);
    EXPECT_EQ(g.poolwrong, 10000);
    EXPECT_EQ(g.propcorrect, 7);
    EXPECT_EQ(g.simcounts1.size(), 100u);
    EXPECT_EQ(g.simsums2.size(), 100u);
    EXPECT_TRUE(g.filename.empty());
}

TEST(GuessingGamePair, TypedPools) {
    struct tcase {
        std::vector<std::string> pool1, pool2;
        bool ok;
        std::vector<extended> values1, values2;
        int decimals;
    };
    const tcase cases[] = {
        {{"1,5 2.25"}, {"4"}, true, {1.5L, 2.25L}, {4}, 2},
        // A line with a letter is a comment, whole; the other lines read.
        {{"1 2 x", "7 8"}, {"3"}, true, {7, 8}, {3}, 0},
        // A lone point fails and the rest of its line is lost; pool 2 is not read then.
        {{"3 . 4"}, {"9"}, false, {3}, {}, 0},
        {{"1"}, {"2 . 5"}, false, {1}, {2}, 0},
        // Tabs and semicolons part numbers as blanks do.
        {{"1\t2;3"}, {"-0.5"}, true, {1, 2, 3}, {-0.5L}, 1},
    };
    for (const tcase& t : cases) {
        SCOPED_TRACE(t.pool1[0] + " | " + t.pool2[0]);
        tgok g;
        g.lines1 = t.pool1;
        g.lines2 = t.pool2;
        g.values2.clear();
        EXPECT_EQ(g.ParseNumberList(), t.ok);
        EXPECT_EQ(g.values1, t.values1);
        EXPECT_EQ(g.values2, t.values2);
        EXPECT_EQ(g.numbertexts1.size(), t.values1.size());
        if (t.ok) {
            EXPECT_EQ(g.maxdecimals, t.decimals);
            EXPECT_TRUE(g.errortext.empty());
        } else {
            EXPECT_EQ(g.errortext, "Wrong number in list");
        }
    }
    tgok g;
    g.lines1 = {"1,5 2.25"};
    ASSERT_TRUE(g.ParseNumberList());
    EXPECT_EQ(g.numbertexts1, (std::vector<std::string>{"1,5", "2.25"}));
    EXPECT_EQ(g.valuemin, 1);  // the loaded die's smallest
    EXPECT_EQ(g.valuemax, 6);
}

TEST(GuessingGamePair, DistinctValuesOfBothPools) {
    tgok g;
    g.lines1 = {"1 1 2"};
    g.lines2 = {"2 9 9 9"};
    ASSERT_TRUE(g.ParseNumberList());
    g.CountDistinctValues();
    EXPECT_EQ(g.distinct, (std::vector<extended>{1, 2, 9}));
    EXPECT_EQ(g.freq1, (std::vector<int32_t>{2, 1, 0}));  // 9 only in pool 2
    EXPECT_EQ(g.freq2, (std::vector<int32_t>{0, 1, 3}));
    EXPECT_EQ(g.map1, (std::vector<int32_t>{0, 0, 1}));
    EXPECT_EQ(g.map2, (std::vector<int32_t>{1, 2, 2, 2}));
    EXPECT_DOUBLE_EQ(double(g.maxrelfreq), 0.75);
    // An empty pool takes no part in the largest relative frequency; with neither it is 0.
    g.lines2 = {"Nothing here"};
    ASSERT_TRUE(g.ParseNumberList());
    g.CountDistinctValues();
    EXPECT_EQ(g.count2, 0);
    EXPECT_DOUBLE_EQ(double(g.maxrelfreq), 2.0 / 3);
    g.lines1 = {};
    ASSERT_TRUE(g.ParseNumberList());
    g.CountDistinctValues();
    EXPECT_EQ(g.maxrelfreq, 0);
    EXPECT_TRUE(g.distinct.empty());
}

TEST(GuessingGamePair, FiveNumbersOfTheComparisonSamples) {
    tgok g;
    g.ClearComparisonCounts();
    ASSERT_EQ(g.simcounts2[0].size(), 6u);
    // Values given in reverse, so the summary must sort: v_i = 3 i.
    for (int i = 0; i < 100; ++i) {
        g.simsums1[size_t(i)] = 3 * (99 - i);
        g.simcounts2[size_t(i)][4] = 99 - i;
    }
    const tfivenumbers s = g.SumSummary(1);
    EXPECT_EQ(s.minimum, 0);
    EXPECT_EQ(s.q1, (3 * 24 + 3 * 25) / 2.0L);
    EXPECT_EQ(s.median, (3 * 49 + 3 * 50) / 2.0L);
    EXPECT_EQ(s.q3, (3 * 74 + 3 * 75) / 2.0L);
    EXPECT_EQ(s.maximum, 297);
    EXPECT_EQ(g.order[0], 99);
    EXPECT_EQ(g.order[99], 0);
    const tfivenumbers c = g.CountColumnSummary(2, 4);
    EXPECT_EQ(c.q1, 24.5L);
    EXPECT_EQ(c.median, 49.5L);
    EXPECT_EQ(c.q3, 74.5L);
    EXPECT_EQ(g.CountColumnSummary(1, 4).maximum, 0);
}

class GuessingGameFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("gok_test_" + std::to_string(::getpid()));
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

TEST_F(GuessingGameFiles, WrittenAndReadBack) {
    tgok g;
    g.lines1 = {"Mine", "1 2 2,5"};
    g.lines2 = {"7", "", "8 8"};
    g.mean1 = -3.25L;
    g.sd1 = 0.125L;
    g.mean2 = 1e-30L;
    g.sd2 = 1000;
    g.prop1 = 0.07L;
    g.prop2 = 1;
    g.poolcorrect = 1;
    g.poolwrong = -2;
    g.reservedpool = 0x7FFFFFFF;
    g.normalcorrect = 4;
    g.normalwrong = 5;
    g.reservednormal = -1;
    g.propcorrect = 6;
    g.propwrong = 7;
    g.reservedprop = 42;
    g.SaveToFile(Path("a.gok"));
    EXPECT_EQ(g.filename, Path("a.gok"));
    auto back = tgok::LoadFromFile(Path("a.gok"));
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->SameFile(g));
    EXPECT_EQ(back->reservedpool, 0x7FFFFFFF);
    EXPECT_EQ(back->reservednormal, -1);
    EXPECT_EQ(back->reservedprop, 42);
    EXPECT_EQ(back->filename, Path("a.gok"));
    EXPECT_EQ(back->values1, (std::vector<extended>{1, 2, 2.5L}));
    EXPECT_EQ(back->distinct, (std::vector<extended>{1, 2, 2.5L, 7, 8}));
    EXPECT_EQ(Written(*back), Written(g));
    // The layout: version 1, the two lists, six 10-byte reals, nine words.
    const std::vector<uint8_t> bytes = Written(g);
    EXPECT_EQ(bytes[0], 1);
    const size_t lists = 4 + (2 + 4) + (2 + 7) + 4 + (2 + 1) + 2 + (2 + 3);
    EXPECT_EQ(bytes.size(), 4 + lists + 6 * 10 + 9 * 4);
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(GuessingGameFiles, NewerTruncatedAndMissingFilesAreRefused) {
    std::vector<uint8_t> b = Written(tgok());
    b[0] = 2;
    Put(Path("new.gok"), b);
    EXPECT_FALSE(tgok::LoadFromFile(Path("new.gok")));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "File is made with a more recent version of tabulon");
    EXPECT_EQ(sink.messages[0].caption, "Warning");

    const std::vector<uint8_t> whole = Written(tgok());
    for (size_t n = 0; n < whole.size(); ++n) {
        SCOPED_TRACE(n);
        stream::MemoryStream m(whole.data(), n);
        EXPECT_THROW(tgok::ReadFromStream(m), stream::read_error);
    }
    // A list count beyond the bytes left is damage, found before anything is made for it.
    std::vector<uint8_t> huge = whole;
    huge[4] = huge[5] = huge[6] = 0xFF;
    huge[7] = 0x7F;
    stream::MemoryStream m(huge);
    EXPECT_THROW(tgok::ReadFromStream(m), stream::read_error);

    sink.messages.clear();
    EXPECT_FALSE(tgok::LoadFromFile(Path("missing.gok")));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "The file " + Path("missing.gok") + " cannot be read");
    sink.messages.clear();
    EXPECT_FALSE(tgok::LoadFromFile(""));
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(GuessingGameFiles, AFailedSaveKeepsTheOldFile) {
    tgok g;
    g.SaveToFile(Path("keep.gok"));
    const auto before = Written(g);
    g.lines1 = {"5"};
    // A read-only file may not be changed by a plain write, so it is not replaced either.
    fs::permissions(Path("keep.gok"), fs::perms::owner_read);
    EXPECT_THROW(g.SaveToFile(Path("keep.gok")), stream::io_error);
    fs::permissions(Path("keep.gok"), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(g.filename, Path("keep.gok"));
    std::ifstream in(Path("keep.gok"), std::ios::binary);
    std::vector<uint8_t> now((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(now, before);
}

TEST_F(GuessingGameFiles, AStartUpAddressIsDownloaded) {
    tgok g;
    g.lines2 = {"2 2 3"};
    g.SaveToFile(Path("web.gok"));
    testsupport::HttpServer server(dir.string());
    auto back = tgok::LoadFromFile(server.Url("/files/web.gok"));
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->SameFile(g));
    EXPECT_EQ(back->filename, server.Url("/files/web.gok"));
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_FALSE(tgok::LoadFromFile(server.Url("/status/404")));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "The file " + server.Url("/status/404") + " cannot be read");
}

// The seeds of the reader's fuzz target.
// Pools of many numbers, every one of them another, as Open reads them for the window: at once,
// within ten times the file in memory (64 MB at the least), the distinct numbers in the order met.
TEST_F(GuessingGameFiles, LargePoolsOfDistinctNumbersReadAtOnce) {
    tgok g = LargeDistinctPools();
    g.lines2.push_back("100000 -0 0");  // met before, and 0 and -0 are one number
    g.SaveToFile(Path("large.gok"));
    const auto size = static_cast<long long>(fs::file_size(Path("large.gok")));
    ASSERT_GT(size, 500000);
    const testsupport::theappeak peak;
    testsupport::tthreadclock cpu;
    const auto pair = tgok::LoadFromFile(Path("large.gok"));
    EXPECT_LT(cpu.Seconds(), testsupport::AllowedSeconds(1.0));
    if (testsupport::theappeak::Available()) {
        EXPECT_LT(peak.Peak(), std::max(10 * size, 64LL << 20));
    }
    EXPECT_TRUE(sink.messages.empty());
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->count1, 45000);
    EXPECT_EQ(pair->count2, 45003);
    EXPECT_EQ(pair->distinct.size(), 90001u);
    EXPECT_EQ(pair->distinct[1], 100001);
    EXPECT_EQ(pair->map2[44999], 89999);
    EXPECT_EQ(pair->map2[45000], 0);
    EXPECT_EQ(pair->map2[45001], 90000);
    EXPECT_EQ(pair->map2[45002], 90000);
    EXPECT_EQ(pair->freq2[0], 1);
    EXPECT_EQ(pair->freq2[90000], 2);
    EXPECT_EQ(pair->maxrelfreq, 2.0L / 45003);
}

TEST(GuessingGamePair, FuzzSeeds) {
    tgok odd;
    odd.lines1 = {"1,5 2.25\t3", "x 7", ""};
    odd.lines2 = {};
    odd.sd1 = 0;
    odd.reservedprop = 9;
    std::vector<uint8_t> newer = Written(odd);
    newer[0] = 2;
    fuzzseeds::WriteOrCheck("guessinggame", {
        {"seed-default", Written(tgok())}, {"seed-odd", Written(odd)}, {"seed-v2", newer},
    });
}

}  // namespace
}  // namespace stats
