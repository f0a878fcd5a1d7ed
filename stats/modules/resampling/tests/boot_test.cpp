// The bootstrap's set-up: the three kinds prepared from typed lines, resamples with replacement
// against their ideal spread, the ".boot" file and its refusals.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

#include "common/messages/messages.h"
#include "platform/rtl/rtl.h"
#include "stats/modules/resampling/boot.h"
#include "stats/modules/resampling/roll.h"
#include "stats/modules/resampling/tests/largesetups.h"
#include "testsupport/fuzzseeds.h"
#include "testsupport/heappeak.h"
#include "testsupport/threadclock.h"
#include "testsupport/httpserver.h"

namespace fs = std::filesystem;

namespace stats {
namespace {

// Prepares a bootstrap set-up from typed lines for each of its three kinds, draws resamples and
// sends the set-up through its file, comparing the results with worked numbers. A test fills the
// line lists of a tBoot, calls the Prepare method of the kind and reads the public fields; the
// order matters, since DrawBootstrapResample works on the records the last Prepare left. The file
// tests use Written for the bytes in memory, or a fixture with a scratch folder and the recorded
// messages.
std::vector<uint8_t> Written(const tBoot& b) {
    stream::MemoryStream m;
    b.WriteBootstrapStream(m);
    return m.Bytes();
}

// The kinds share fields such as positions, count and the range, and each Prepare overwrites them,
// so the checks of one kind stand before the next call.
TEST(Boot, DefaultsOfTheThreeKinds) {
    tBoot b;
    b.PrepareOneSample(false);
    EXPECT_EQ(b.count, 20);
    EXPECT_NEAR(double(b.mean), 44.43, 1e-12);
    EXPECT_NEAR(double(b.median), 39.6, 1e-12);
    EXPECT_NEAR(double(b.q1), 35.85, 1e-12);
    EXPECT_NEAR(double(b.q3), 46.35, 1e-12);
    EXPECT_NEAR(double(b.minimum), 33.8, 1e-12);
    EXPECT_NEAR(double(b.maximum), 84.9, 1e-12);
    EXPECT_LE(b.rangelo, b.mean);
    EXPECT_GE(b.rangehi, b.mean);
    EXPECT_LT(b.rangelo, b.rangehi);

    EXPECT_TRUE(b.PrepareTwoSamples(false));
    EXPECT_EQ(b.countA, 20);
    EXPECT_EQ(b.countB, 20);
    EXPECT_NEAR(double(b.meanA), 44.43, 1e-12);
    EXPECT_NEAR(double(b.meanB), 54.12, 1e-12);
    // Differences are A minus B: 44.43 - 54.12 = -9.69. Divided by the pooled standard deviation
    // this gives the -0.680 of stddiff.
    EXPECT_NEAR(double(b.diffmeans), -9.69, 1e-12);
    EXPECT_NEAR(double(b.diffmedians), -7.55, 1e-12);
    EXPECT_NEAR(double(b.stddiff), -0.680, 5e-4);
    EXPECT_EQ(b.decimals, 3);
    EXPECT_EQ(b.positions[19].group, GroupACode);
    // Both groups lie in one list, A first, so with 20 values in A index 20 is B's first.
    EXPECT_EQ(b.positions[20].group, GroupBCode);

    b.PreparePairedSample();
    EXPECT_EQ(b.count, 20);
    // An independent least-squares fit of the same pairs, through the centred sums.
    double mx = 0, my = 0;
    std::vector<double> xs, ys;
    for (int i = 0; i < 20; ++i) {
        xs.push_back(std::stod(b.linesX[size_t(i)]));
        ys.push_back(std::stod(b.linesY[size_t(i)]));
        mx += xs.back() / 20;
        my += ys.back() / 20;
    }
    double sxy = 0, sxx = 0;
    for (int i = 0; i < 20; ++i) sxy += (xs[size_t(i)] - mx) * (ys[size_t(i)] - my), sxx += (xs[size_t(i)] - mx) * (xs[size_t(i)] - mx);
    EXPECT_NEAR(double(b.slope), sxy / sxx, 1e-12);
    EXPECT_NEAR(double(b.constant), my - sxy / sxx * mx, 1e-10);
    // The rounded literals catch a change of the default pairs, which the fit above would simply
    // follow.
    EXPECT_NEAR(double(b.slope), -0.0642, 5e-5);
    EXPECT_NEAR(double(b.constant), 56.97, 5e-3);
    EXPECT_NEAR(double(b.positions[3].secondvalue), 46.9, 1e-12);
}

TEST(Boot, TypedLines) {
    tBoot b;
    // One sample reads a line as one number: the blank in "3 4" drops out and gives 34, and a
    // comma serves as decimal point.
    b.samplelines = {"3 4", "2,5", "", "abc", "7"};
    b.PrepareOneSample(false);
    EXPECT_EQ(b.count, 3);
    EXPECT_EQ(b.positions[0].value, 34);
    EXPECT_EQ(b.positions[1].value, extended(2.5));
    // rowindex has one entry ahead of the first line, then one per line: the index of its value,
    // or -1. The fifth line, "7", holds value 2 because the two lines before it gave none.
    EXPECT_EQ(b.rowindex, (std::vector<int32_t>{-1, 0, 1, -1, -1, 2}));

    // Word by word: a line of two numbers is two values and shows no Count; a letter line counts
    // nothing.
    b.linesA = {"3 4", "abc", "5"};
    b.linesB = {"1,5", "", "6"};
    EXPECT_TRUE(b.PrepareTwoSamples(false));
    EXPECT_EQ(b.countA, 3);
    EXPECT_EQ(b.countB, 2);
    EXPECT_EQ(b.positions[1].value, 4);
    EXPECT_EQ(b.maxdecimals, 1);
    // One entry ahead, three lines of A, three of B. "5" is value 2, after the 3 and 4 of the
    // first line, and B's lines go on with 3 and 4.
    EXPECT_EQ(b.rowindex, (std::vector<int32_t>{-1, -1, -1, 2, 3, -1, 4}));

    // A word that does not read ends its line: the groups are what was read, each with records.
    b.linesA = {"1 . 2", "3"};
    b.linesB = {"4", "5"};
    EXPECT_FALSE(b.PrepareTwoSamples(false));
    EXPECT_EQ(b.errortext, "Wrong number in list");
    // "1 . 2" reads 1 only; the values keep their groups.
    EXPECT_EQ(b.countA, 2);
    // A keeps 1 and 3, B keeps 4 and 5, so value 2 is B's first. Counts and records agree even
    // after a false result, and the resample below relies on that.
    EXPECT_EQ(b.countB, 2);
    EXPECT_EQ(int(b.positions.size()), 4);
    EXPECT_EQ(b.positions[2].value, 4);
    ASSERT_TRUE(b.HasValues(BootTwoSamples));
    b.DrawBootstrapResample(BootTwoSamples);

    // A pair needs both its lines; x lines beyond the y lines are no pairs.
    b.linesX = {"1", "2", "3", "4", "5"};
    b.linesY = {"2", "", "abc", "8"};
    b.PreparePairedSample();
    EXPECT_EQ(b.count, 2);
    EXPECT_EQ(b.rowindex, (std::vector<int32_t>{-1, 0, -1, -1, 1, -1}));
    EXPECT_EQ(b.slope, 2);
    EXPECT_EQ(b.constant, 0);
}

// Sorted, the values are 1 to 5 with 3 in the middle. With false the middle value stays out of
// both halves, so q1 is the median of 1 and 2, 1.5; with true it joins both, so q1 is the median
// of 1, 2 and 3, which is 2.
TEST(Boot, QuartileRuleWithFiveValues) {
    tBoot b;
    b.samplelines = {"5", "1", "4", "2", "3"};
    b.PrepareOneSample(false);
    EXPECT_EQ(b.q1, 1.5);
    EXPECT_EQ(b.q3, 4.5);
    b.PrepareOneSample(true);
    EXPECT_EQ(b.q1, 2);
    EXPECT_EQ(b.q3, 4);
}

TEST(Boot, KindsWithoutWhatAResampleNeeds) {
    tBoot b;
    b.samplelines = {"", "x"};
    b.PrepareOneSample(false);
    EXPECT_FALSE(b.HasValues(BootOneSample));
    EXPECT_EQ(b.mean, MissingReal);
    EXPECT_EQ(b.rangelo, -10);
    EXPECT_EQ(b.rangehi, 10);

    b.linesA = {};
    b.linesB = {"1", "2"};
    b.PrepareTwoSamples(false);
    EXPECT_FALSE(b.HasValues(BootTwoSamples));
    EXPECT_EQ(b.diffmeans, MissingReal);
    EXPECT_EQ(b.stddiff, MissingReal);
    EXPECT_EQ(b.rangelo, -10);
    // The extremes are taken over both groups together, so B alone still supplies them.
    EXPECT_EQ(b.minimum, 1);
    EXPECT_EQ(b.maximum, 2);

    // One value in each group: no pooled spread.
    b.linesA = {"1"};
    b.linesB = {"4"};
    b.PrepareTwoSamples(false);
    // The pooled variance divides by countA + countB - 2, here 0, so stddiff stays missing
    // although the difference 1 - 4 is known.
    EXPECT_EQ(b.stddiff, MissingReal);
    EXPECT_EQ(b.diffmeans, -3);
    // One value in A: the pooled variance is B's.
    b.linesB = {"2", "4", "9"};
    b.PrepareTwoSamples(false);
    // A adds no squared deviation and no degree of freedom: (0 + 26) / (1 + 3 - 2) = 13, the
    // variance of 2, 4 and 9. The result is -4 / sqrt(13), about -1.109.
    EXPECT_NEAR(double(b.stddiff), double((b.meanA - b.meanB) / b.sdB), 1e-15);

    // Equal x values: no line and nothing to resample.
    b.linesX = {"2", "2", "2"};
    b.linesY = {"1", "5", "3"};
    b.PreparePairedSample();
    // The pairs are counted all the same, so count alone does not tell that a regression can be
    // resampled; HasValues does.
    EXPECT_EQ(b.count, 3);
    EXPECT_EQ(b.slope, MissingReal);
    EXPECT_EQ(b.constant, MissingReal);
    EXPECT_FALSE(b.HasValues(BootRegression));
    EXPECT_EQ(b.rangelo, -10);
}

TEST(Boot, ResamplesAreDrawnWithReplacement) {
    // The fixed seed repeats the same draws at each run, so the tolerances do not fail by chance
    // now and then.
    rtl::SetRandSeed(117);
    tBoot b;
    b.PrepareOneSample(false);
    double sum = 0, sumsq = 0;
    const int n = 5000;
    std::set<int> seen;
    for (int i = 0; i < n; ++i) {
        b.DrawBootstrapResample(BootOneSample);
        sum += double(b.resamplemean);
        sumsq += double(b.resamplemean * b.resamplemean);
        seen.insert(b.drawn.begin(), b.drawn.end());
    }
    // The ideal is the standard deviation of the 20 values, with divisor 20, over the square root
    // of 20. The sampling error of this estimate is near 3.07 / sqrt(2 * 5000) = 0.03, so 0.15
    // leaves wide room.
    const double sd = std::sqrt((sumsq - sum * sum / n) / (n - 1));
    EXPECT_NEAR(sd, 3.07, 0.15);
    EXPECT_EQ(seen.size(), 20u);

    b.PrepareTwoSamples(false);
    for (int r = 0; r < 200; ++r) {
        b.DrawBootstrapResample(BootTwoSamples);
        for (int i = 0; i < b.countA + b.countB; ++i) {
            // Each group is resampled from itself: slot 5 must hold an index below 20, slot 25 one
            // from 20 on.
            EXPECT_EQ(b.drawn[size_t(i)] < b.countA, i < b.countA);
            EXPECT_EQ(b.resampled[size_t(i)].value, b.positions[size_t(b.drawn[size_t(i)])].value);
        }
        EXPECT_NEAR(double(b.resamplediffmeans), double(b.resamplemeanA - b.resamplemeanB), 1e-12);
    }

    b.PreparePairedSample();
    for (int r = 0; r < 200; ++r) {
        b.DrawBootstrapResample(BootRegression);
        for (int i = 0; i < b.count; ++i) {
            // x and y must come from the same pair; drawn apart they would lose the relation the
            // slope measures.
            const tposition& from = b.positions[size_t(b.drawn[size_t(i)])];
            EXPECT_EQ(b.resampled[size_t(i)].value, from.value);
            EXPECT_EQ(b.resampled[size_t(i)].secondvalue, from.secondvalue);
        }
    }
    // Two distinct x values: a resample of equal x values is drawn again, never left without a line.
    b.linesX = {"1", "2"};
    // Of the four possible draws two repeat a pair, so 100 rounds all but surely meet the redraw.
    // The other two hold both pairs, in either order, with slope (3 - 1) / (2 - 1) = 2.
    b.linesY = {"1", "3"};
    b.PreparePairedSample();
    for (int r = 0; r < 100; ++r) {
        b.DrawBootstrapResample(BootRegression);
        EXPECT_NE(b.resampled[0].value, b.resampled[1].value);
        EXPECT_EQ(b.resampleslope, 2);
    }
}

// Each test gets its own fixture object, so sink starts without messages. The process id in the
// folder name keeps test programs that run side by side out of each other's files.
class BootFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("boot_test_" + std::to_string(getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Path(const std::string& name) const { return (dir / name).string(); }
    // Writes raw bytes, past SaveBootstrap, so that a test can put a damaged or newer file on
    // disk. The stream is a temporary that closes at the end of the statement, so the file is
    // there when Put returns.
    static void Put(const std::string& path, const std::vector<uint8_t>& b) {
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), long(b.size()));
    }
    fs::path dir;
    common::trecordingsink sink;
};

TEST_F(BootFiles, RoundTripDropsOnlyBlankDataLines) {
    tBoot b;
    b.samplelines = {"1", "", "  ", "2"};
    b.linesA = {"3", ""};
    b.linesB = {"", "4"};
    b.linesX = {"5", " "};
    b.linesY = {"6", ""};
    // Comments keep their empty lines and outer blanks, unlike the data lists.
    b.commentlinesOne = {"one", ""};
    b.commentlinesTwo = {"", "two"};
    b.commentlinesRegression = {"  three  "};
    b.repetitions = 12345;
    b.kind = 2;
    b.statkindOne = b.statkindTwo = 1;
    b.SaveBootstrap(Path("a.boot"));
    auto back = tBoot::LoadBootstrapFile(Path("a.boot"));
    ASSERT_TRUE(back);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(back->filename, Path("a.boot"));
    EXPECT_EQ(back->samplelines, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(back->linesA, (std::vector<std::string>{"3"}));
    EXPECT_EQ(back->linesB, (std::vector<std::string>{"4"}));
    EXPECT_EQ(back->linesX, (std::vector<std::string>{"5"}));
    EXPECT_EQ(back->linesY, (std::vector<std::string>{"6"}));
    EXPECT_EQ(back->commentlinesOne, b.commentlinesOne);
    EXPECT_EQ(back->commentlinesTwo, b.commentlinesTwo);
    EXPECT_EQ(back->commentlinesRegression, b.commentlinesRegression);
    EXPECT_EQ(back->repetitions, 12345);
    // kind and two of the statistic choices were set to other values above; they come back as 0
    // because the file does not hold them.
    EXPECT_EQ(back->kind, 0);
    EXPECT_EQ(back->statkindOne, 0);
    EXPECT_EQ(back->statkindTwo, 0);
    EXPECT_EQ(back->statkindRegression, 0);
    // The defaults read back whole; the layout begins with the version and the first list.
    auto defaults = tBoot::LoadBootstrapFile((tBoot().SaveBootstrap(Path("d.boot")), Path("d.boot")));
    ASSERT_TRUE(defaults);
    EXPECT_TRUE(defaults->SameFile(tBoot()));
    const std::vector<uint8_t> w = Written(tBoot());
    // Version 2 and the line count 20 take four bytes each, lowest first; then come the first
    // line's length, 4, in two bytes and its characters. A round trip alone would not notice
    // writer and reader changing together.
    const std::vector<uint8_t> head{2, 0, 0, 0, 20, 0, 0, 0, 4, 0, '3', '6', '.', '3'};
    EXPECT_TRUE(std::equal(head.begin(), head.end(), w.begin()));
    // A failed save leaves the old file whole.
    EXPECT_THROW(b.SaveBootstrap(Path("no folder/x.boot")), stream::io_error);
}

TEST_F(BootFiles, NewerAndBrokenFilesAreRefused) {
    std::vector<uint8_t> b = Written(tBoot());
    b[0] = 3;
    Put(Path("new.boot"), b);
    EXPECT_FALSE(tBoot::LoadBootstrapFile(Path("new.boot")));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "File is made with a more recent version of tabulon");
    EXPECT_EQ(sink.messages[0].caption, "Warning");

    const std::vector<uint8_t> whole = Written(tBoot());
    // Cuts the file at each length from 0 to one byte short. The cut must raise read_error
    // wherever it falls, also between two lists, so that no partial set-up passes for a whole one.
    for (size_t n = 0; n < whole.size(); ++n) {
        SCOPED_TRACE(n);
        stream::MemoryStream m(whole.data(), n);
        EXPECT_THROW(tBoot::ReadBootstrapStream(m), stream::read_error);
    }
    Put(Path("half.boot"), std::vector<uint8_t>(whole.begin(), whole.begin() + 40));
    for (const std::string& p : {Path("half.boot"), Path("missing.boot")}) {
        sink.messages.clear();
        EXPECT_FALSE(tBoot::LoadBootstrapFile(p));
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "The file " + p + " cannot be read");
    }
    std::vector<uint8_t> old = whole;
    // Version 1 is read too: the same body under the older number must give the same set-up.
    old[0] = 1;
    stream::MemoryStream m(old);
    EXPECT_TRUE(tBoot::ReadBootstrapStream(m)->SameFile(tBoot()));
}

TEST_F(BootFiles, AStartUpAddressIsDownloaded) {
    tBoot b;
    b.samplelines = {"3", "4", "5"};
    b.SaveBootstrap(Path("web.boot"));
    testsupport::HttpServer server(dir.string());
    auto back = tBoot::LoadBootstrapFile(server.Url("/files/web.boot"));
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->SameFile(b));
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_FALSE(tBoot::LoadBootstrapFile(server.Url("/status/404")));
    ASSERT_EQ(sink.messages.size(), 1u);
}

// The seeds of the reader's fuzz target: the defaults, a set-up with every kind of line, an older
// and a newer version.
// A large set-up as Open reads it for the window, then each kind prepared as the window prepares
// it (its statistics and the trial resamples of its range): each at once, within ten times the
// file in memory (64 MB at the least).
TEST_F(BootFiles, LargeSetUpsPrepareAtOnce) {
    LargeBootSetUp().SaveBootstrap(Path("large.boot"));
    const auto size = static_cast<long long>(fs::file_size(Path("large.boot")));
    ASSERT_GT(size, 1500000);
    // Made before the load, so that reading the file counts towards the peak as well as preparing.
    const testsupport::theappeak peak;
    testsupport::tthreadclock cpu;
    auto b = tBoot::LoadBootstrapFile(Path("large.boot"));
    ASSERT_TRUE(b);
    for (int kind : {BootOneSample, BootTwoSamples, BootRegression}) {
        SCOPED_TRACE(kind);
        // Restarted so that each kind is timed without the load or the kinds before it.
        cpu = testsupport::tthreadclock();
        b->kind = kind;
        b->Prepare(true);
        EXPECT_LT(cpu.Seconds(), testsupport::AllowedSeconds(1.0));
        EXPECT_TRUE(b->HasValues(kind));
        EXPECT_LT(b->rangelo, b->rangehi);
        EXPECT_EQ(b->Slots(kind), 60000);
    }
    if (testsupport::theappeak::Available()) {
        // Ten times a 2 MB file is 20 MB, so there the floor of 64 MB decides; the file's size
        // takes over from about 6.7 MB on.
        EXPECT_LT(peak.Peak(), std::max(10 * size, 64LL << 20));
    }
    EXPECT_TRUE(sink.messages.empty());
}

TEST(Boot, FuzzSeeds) {
    tBoot typed;
    typed.samplelines = {"1,5", "3 4", "", "x"};
    typed.linesA = {"1 2\t3", "'4';5"};
    typed.linesB = {"6 . 7", "  "};
    typed.linesX = {"1", "1", "2"};
    typed.linesY = {"3", ""};
    typed.commentlinesTwo = {"a comment", ""};
    typed.repetitions = 0;
    std::vector<uint8_t> older = Written(typed), newer = Written(typed);
    // Only the lowest version byte differs from the typed seed, so the body stays the same in all
    // three.
    older[0] = 1;
    newer[0] = 3;
    fuzzseeds::WriteOrCheck("boot", {
        {"seed-defaults", Written(tBoot())}, {"seed-typed", Written(typed)}, {"seed-v1", older}, {"seed-v3", newer},
    });
}

}  // namespace
}  // namespace stats
