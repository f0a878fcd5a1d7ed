// The memory game without a window: the word list, the seeded draws against a uniform spread,
// the show time's timer, the results tables' texts and editing rules for each kind of game,
// the data set, the t-test's values, and the name-list file.
#include "stats/modules/experiments/memory.h"

#include <gtest/gtest.h>

#include <boost/math/distributions/chi_squared.hpp>

#include <filesystem>
#include <map>
#include <set>
#include <unistd.h>

#include "platform/stream/stream.h"
#include "stats/data/variable.h"

namespace stats::memory {
namespace {

// The seed override is set first and Randomize then takes it up, so the draws repeat from run to
// run and the statistical bounds below cannot fail by chance.
struct MemorySeeded : ::testing::Test {
    void SetUp() override {
        rtl::SetRandomizeSeedForTests(2012);
        rtl::Randomize();
    }
    // The override is not held by the fixture object, so it must be cleared here or later tests in
    // the same process would inherit the fixed seed.
    void TearDown() override { rtl::SetRandomizeSeedForTests(std::nullopt); }
};

TEST(MemoryWords, ThousandAndOneWordsOfTwoToElevenLettersFourTwice) {
    std::map<std::string, int> seen;
    for (const char* w : Words) {
        const size_t n = std::string(w).size();
        EXPECT_GE(n, 2u) << w;
        EXPECT_LE(n, 11u) << w;
        // The key is a std::string, so equal words meet by their text and not by the address of
        // the literal.
        ++seen[w];
    }
    // This check must come before the next one, because seen[w] inserts an absent word with count
    // 0 and would change the size.
    EXPECT_EQ(seen.size(), size_t(WordCount - 4));
    for (const char* w : {"direction", "help", "smoke", "worry"}) EXPECT_EQ(seen[w], 2) << w;
    EXPECT_STREQ(Words[0], "about");
    EXPECT_STREQ(Words[2], "across");
    EXPECT_STREQ(Words[1000], "zero");
    EXPECT_STREQ(Words[998], "young");
}

TEST(Memory, ShowTimeGivesTheTimerInterval) {
    // 0.04 has no exact binary form, so the product with 1000 has to be rounded: cutting off a
    // value just below 40 would give 39 ms.
    EXPECT_EQ(ShowInterval(0.04L), 40);
    EXPECT_EQ(ShowInterval(3), 3000);
    EXPECT_EQ(ShowInterval(1), 1000);
}

TEST_F(MemorySeeded, DrawsAreUniformOverTheListWithDistinctPositions) {
    std::vector<int> counts(WordCount, 0);
    const int experiments = 2000, n = 15;
    for (int e = 0; e < experiments; ++e) {
        const std::vector<int32_t> w = DrawWordPositions(n);
        ASSERT_EQ(w.size(), size_t(n));
        // A set drops duplicates, so equal sizes mean distinct positions. A word that is in the
        // list twice may still turn up twice in one experiment.
        ASSERT_EQ(std::set<int32_t>(w.begin(), w.end()).size(), size_t(n)) << "experiment " << e;
        for (int32_t k : w) {
            // These are assertions that stop the test, since k is used as an index into counts
            // right after.
            ASSERT_GE(k, 0);
            ASSERT_LT(k, WordCount);
            ++counts[size_t(k)];
        }
    }
    // With 1001 words this is 2000 * 15 / 1001, about 29.97 draws for each position.
    const double expected = double(experiments) * n / WordCount;
    double chi = 0;
    for (int c : counts) chi += (c - expected) * (c - expected) / expected;
    // The sum has 1000 degrees of freedom. The lower bound matters as much as the upper one, as it
    // catches counts that are too even. Drawing without repeats within an experiment pulls the
    // mean only a little down, to about 1001 - 15 = 986.
    boost::math::chi_squared dist(WordCount - 1);
    EXPECT_GT(chi, boost::math::quantile(dist, 0.0005));
    EXPECT_LT(chi, boost::math::quantile(dist, 0.9995));
}

TEST_F(MemorySeeded, ClassOfThreeAfterTwoExperiments) {
    tgeheugen m;
    m.kind = WithClass;
    // The names are trimmed and the empty one is skipped, so three players remain and row 1 reads
    // "Ann".
    EXPECT_EQ(m.SetNames({" Ann ", "", "Bob", "Cy"}), 3);
    EXPECT_EQ(m.ResultText(1, 0), "Good");
    EXPECT_EQ(m.ResultText(1, 1), "..");
    m.StartExperiment(15, 1);
    // Entry is open only while this flag is set, so the test sets it after starting each
    // experiment.
    m.entering = true;
    ASSERT_TRUE(m.Enter(1, 1, "9", 15));
    m.StartExperiment(10, 0.5L);
    m.entering = true;
    // One name column plus two experiments gives 3 columns, and one header row plus three players
    // gives 4 rows.
    EXPECT_EQ(m.ResultColumns(), 3);
    EXPECT_EQ(m.ResultRows(), 4);
    EXPECT_EQ(m.ResultText(0, 0), "Name");
    EXPECT_EQ(m.ResultText(1, 0), "Good 2");
    EXPECT_EQ(m.ResultText(2, 0), "Good 1");
    EXPECT_EQ(m.ResultText(0, 1), "Ann");
    EXPECT_EQ(m.ResultText(2, 1), "9");  // the older experiment moved to column 2
    // Only the newest experiment, in column 1, can be edited. The older one and the names are
    // closed for every player.
    for (int row = 1; row <= 3; ++row) {
        EXPECT_TRUE(m.CanEdit(1, row));
        EXPECT_FALSE(m.CanEdit(2, row));
        EXPECT_FALSE(m.CanEdit(0, row));
    }
    EXPECT_FALSE(m.Enter(1, 2, "-3", 10));  // a negative count is refused here too
    // The last argument is the upper limit: 10 words were shown, so 11 is refused and 7 is
    // accepted.
    EXPECT_FALSE(m.Enter(1, 2, "11", 10));
    EXPECT_TRUE(m.Enter(1, 2, "7", 10));
    EXPECT_EQ(m.ResultText(1, 2), "7");
    auto ds = m.vertaalexperiment();
    // Three players times two experiments.
    EXPECT_EQ(ds->cases->Count(), 6);
    EXPECT_EQ((*ds->variables)[0].name, "Name");
    EXPECT_EQ((*ds->variables)[0].labels()[1].text, "Bob");
    EXPECT_EQ((*ds->variables)[0].labels()[1].value, 1);
    // Players in order, experiments in order within a player: Bob's second is case 4.
    EXPECT_EQ(CaseInteger((*ds->variables)[1], *ds->cases->Items()[3]), 7);
    EXPECT_EQ(CaseInteger((*ds->variables)[4], *ds->cases->Items()[3]), 2);
    // The order is that of the cases: Ann 9 and 0, Bob 0 and 7, Cy 0 and 0. Counts that were never
    // entered are passed on as 0.
    EXPECT_EQ(m.TestValues(), (std::vector<int32_t>{9, 0, 0, 7, 0, 0}));
    m.entering = false;
    EXPECT_FALSE(m.CanEdit(1, 1));
}

TEST_F(MemorySeeded, IndividualGameTakesZeroToTheWordCountInItsLastRowOnly) {
    tgeheugen m;
    EXPECT_EQ(m.ResultText(3, 0), "Number of words");
    m.StartExperiment(15, 0.04L);
    m.entering = true;
    EXPECT_TRUE(m.Enter(1, 1, "12", 15));
    EXPECT_FALSE(m.Enter(1, 1, "20", 15));
    EXPECT_FALSE(m.Enter(1, 1, "-1", 15));
    EXPECT_FALSE(m.Enter(1, 1, "x", 15));
    // Column 2 takes entries here too, because in this game an experiment is a row and its figures
    // stand side by side.
    EXPECT_TRUE(m.Enter(2, 1, "3", 15));
    EXPECT_EQ(m.ResultText(1, 1), "12");
    EXPECT_EQ(m.ResultText(2, 1), "3");
    EXPECT_EQ(m.ResultText(4, 1), "0.04");
    m.StartExperiment(15, 1);
    m.entering = true;
    // The second experiment adds row 2 and closes row 1, although the column itself is still one
    // that can be edited.
    EXPECT_FALSE(m.CanEdit(1, 1));
    EXPECT_TRUE(m.CanEdit(1, 2));
    EXPECT_EQ(m.EditText(1, 2), "0");
    auto ds = m.vertaalexperiment();
    EXPECT_EQ(ds->cases->Count(), 2);
    EXPECT_EQ((*ds->variables)[1].name, "False");
    EXPECT_EQ((*ds->variables)[3].decimals, 2);
}

TEST(Memory, GroupSizeAddsZerosForEveryExperimentAndResetStartsAgain) {
    tgeheugen m;
    m.kind = Anonymous;
    m.SetGroupSize(2);
    m.StartExperiment(5, 1);
    // The two new players join after one experiment, so each gets one 0 and every score list stays
    // as long as the list of experiments.
    m.SetGroupSize(4);
    ASSERT_EQ(m.players.size(), 4u);
    EXPECT_EQ(m.players[3].good, std::vector<int32_t>{0});
    EXPECT_EQ(m.ResultText(0, 4), "4");
    m.SetGroupSize(1);
    EXPECT_EQ(m.players.size(), 1u);
    // A reset clears the experiments and the scores but keeps the group at its current size.
    m.ResetGames();
    EXPECT_TRUE(m.classexps.empty());
    EXPECT_EQ(m.players.size(), 1u);
    EXPECT_TRUE(m.players[0].good.empty());
}

TEST(NameList, SavedAsWindowsLinesAndReadBack) {
    // The process id in the name keeps test runs at the same time from overwriting each other's
    // file.
    const auto path = (std::filesystem::temp_directory_path() / ("names_" + std::to_string(::getpid()) + ".txt")).string();
    SaveNameList(path, {"Ann", "Ren\xe9", ""});
    stream::FileStream f(path, stream::FileStream::Mode::Read);
    std::string bytes(size_t(f.Size()), '\0');
    f.Read(bytes.data(), bytes.size());
    // Every name is closed by CR LF, the last one included, so the empty third name shows up as a
    // bare CR LF. The byte E9 is written unchanged.
    EXPECT_EQ(bytes, "Ann\r\nRen\xe9\r\n\r\n");
    stream::MemoryStream m;
    m.Write(bytes.data(), bytes.size());
    // Writing leaves the position at the end, so the stream must be rewound before reading.
    m.Seek(0);
    auto lines = ReadNameList(m);
    EXPECT_EQ(*lines, (std::vector<std::string>{"Ann", "Ren\xe9", ""}));
    std::filesystem::remove(path);

    // LF, CR and CR LF each end a line, and an end mark at the very end adds no further line: two
    // LFs give two empty lines, not three, and an empty file gives none.
    const struct {
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {{"a\nb", {"a", "b"}}, {"a\rb\r\n", {"a", "b"}}, {"", {}}, {"\n\n", {"", ""}}};
    for (const auto& c : cases) {
        stream::MemoryStream s;
        s.Write(c.bytes.data(), c.bytes.size());
        s.Seek(0);
        EXPECT_EQ(*ReadNameList(s), c.lines) << c.bytes;
    }
    stream::MemoryStream binary;
    // The length is given explicitly because the zero byte would end the text as a C string. That
    // byte makes the reader throw.
    binary.Write("a\0b", 3);
    binary.Seek(0);
    EXPECT_THROW(ReadNameList(binary), stream::read_error);
}

}  // namespace
}  // namespace stats::memory
