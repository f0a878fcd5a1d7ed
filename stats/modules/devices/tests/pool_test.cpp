// The ball pool and the spinner: the default pool, the number list, outcomes of a ball number or
// a fraction of the turn, the summary of an experiment, the ".ball" / ".spin" files and their
// refusals, and the draws of a run against their probabilities.
#include <gtest/gtest.h>
#include <unistd.h>

#include <boost/math/distributions/chi_squared.hpp>
#include <filesystem>
#include <fstream>
#include <set>

#include "common/messages/messages.h"
#include "platform/rtl/rtl.h"
#include "stats/data/variable.h"
#include "stats/modules/devices/pool.h"
#include "stats/modules/devices/pooldraw.h"
#include "stats/modules/devices/poolrun.h"
#include "testsupport/guiapp.h"
#include "testsupport/fuzzseeds.h"

namespace fs = std::filesystem;

namespace stats {
namespace {

// The pool as its file would hold it, kept in memory. Tests compare these bytes, cut them short or
// change single ones to make older and damaged files.
std::vector<uint8_t> Written(const tball& b) {
    stream::MemoryStream m;
    b.WriteBallPoolStream(m);
    return m.Bytes();
}

// A spinner starts with the same bytes as a pool and adds its own fields after them, so the length
// of a written pool is the offset of the first spinner field.
std::vector<uint8_t> WrittenSpinner(const tspinner& s) {
    stream::MemoryStream m;
    s.WriteSpinnerStream(m);
    return m.Bytes();
}

// The chance of a deviation at least this large when the probabilities in p hold. Both lists need
// the same order and p must add up to 1; the degrees of freedom are one less than the number of
// classes, so 3 colours give 2.
double ChiSquarePValue(const std::vector<int>& observed, const std::vector<double>& p) {
    int n = 0;
    for (int o : observed) n += o;
    double chi = 0;
    for (size_t i = 0; i < observed.size(); ++i) {
        // The expected count is the divisor below, so a class of probability 0 or an empty sample
        // cannot be tested here.
        const double e = n * p[i];
        chi += (observed[i] - e) * (observed[i] - e) / e;
    }
    boost::math::chi_squared d(double(observed.size() - 1));
    return 1 - boost::math::cdf(d, chi);
}

TEST(BallPool, DefaultPoolAndItsNumberList) {
    tball b;
    EXPECT_EQ(b.totalballs, 10);
    // Running totals of the counts 3, 2, 0 and 5, with one entry more at the end. The repeated 5
    // is the colour without balls.
    EXPECT_EQ(b.cumulative, (std::vector<int32_t>{3, 5, 5, 10, 11}));
    // Ball numbers start at 0: 0 to 2 are colour 0, 3 and 4 colour 1, 5 to 9 colour 3. Colour 2
    // has an empty range and must not come out.
    for (int r = 0; r < 10; ++r) EXPECT_EQ(b.BallIndexOfCumulative(r), r < 3 ? 0 : r < 5 ? 1 : 3) << r;
    // 0.95 of the turn times 10 balls is 9.5, which lies between the totals 5 and 10, so colour 3.
    EXPECT_EQ(b.SpinnerOutcome(0.95L), 3);
    // The values are sorted but their texts are not, so the same index in the two lists can mean
    // different balls: the last value is 7, the last text "2".
    EXPECT_EQ(b.values, (std::vector<extended>{1, 1, 2, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(b.valuetexts, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "1", "2"}));
    EXPECT_EQ(b.distinctvalues, (std::vector<extended>{1, 2, 3, 4, 5, 6, 7}));
    // Runs parallel to distinctvalues; 2 + 2 + 5 x 1 gives the nine numbers of the list.
    EXPECT_EQ(b.distinctcounts, (std::vector<int32_t>{2, 2, 1, 1, 1, 1, 1}));
    EXPECT_TRUE(b.allintegers);
    EXPECT_EQ(b.maxdecimals, 0);
}

TEST(BallPool, NumberListLines) {
    struct tcase {
        std::vector<std::string> lines;
        bool ok;
        std::vector<extended> values;
        int decimals;
        std::string error;
    };
    // A comma and a point both mark decimals, and a semicolon or tab separates like a space. A
    // line that starts with a word gives no numbers at all, not even those behind the word. A
    // wrong number fails the whole list with a message, while an empty list fails without one.
    const std::vector<tcase> cases = {
        {{"1,5 2.25 3"}, true, {1.5L, 2.25L, 3}, 2, ""},
        {{"1;2\t3"}, true, {1, 2, 3}, 0, ""},
        {{"x 1 2", "4"}, true, {4}, 0, ""},
        {{"1 2 3.4.5"}, false, {}, 0, "Wrong number in list"},
        {{"2000000000000 1"}, true, {1, 2e12L}, 0, ""},
        {{}, false, {}, 0, ""},
    };
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.lines.empty() ? std::string("(empty)") : c.lines[0]);
        tball b;
        b.valuelines = c.lines;
        EXPECT_EQ(b.PrepareBallValues(), c.ok);
        EXPECT_EQ(b.errortext, c.error);
        if (c.ok) {
            EXPECT_EQ(b.values, c.values);
            EXPECT_EQ(b.maxdecimals, c.decimals);
            // No decimals is not enough: 2000000000000 has none, yet the list does not count as
            // integers. The values are sorted, so the last one is the largest.
            EXPECT_EQ(b.allintegers, c.decimals == 0 && c.values.back() < 1e9L);
        }
    }
    // A list that fails keeps the counts of the last good one.
    tball b;
    b.valuelines = {"1 2 3.4.5"};
    b.PrepareBallValues();
    EXPECT_EQ(b.valuecount, 9);
}

TEST(BallPool, CountDrawnBalls) {
    tball b;
    b.colourmode = false;
    b.drawnindex = {4, 2, 4};
    // The argument decides how many draws count, not the length of drawnindex: with 0 the three
    // entries are ignored. Minimum, maximum and mean are then missing values, while the sum and
    // the number of distinct draws are plain zeros.
    b.CountDrawnBalls(0);
    EXPECT_EQ(b.minimum, MissingReal);
    EXPECT_EQ(b.maximum, MissingReal);
    EXPECT_EQ(b.mean, MissingReal);
    EXPECT_EQ(b.sum, 0);
    EXPECT_EQ(b.distinctdrawn, 0);
    // In number mode drawnindex holds the drawn numbers themselves: 4 + 2 + 4 = 10. Read as
    // positions in the sorted values they would be 3, 2 and 3, with sum 8.
    b.CountDrawnBalls(3);
    EXPECT_EQ(b.minimum, 2);
    EXPECT_EQ(b.maximum, 4);
    EXPECT_EQ(b.sum, 10);
    EXPECT_EQ(b.distinctdrawn, 2);
    // In colour mode the same entries are indexes into colours, and distinctdrawn counts the
    // colours drawn at least once: 3 and 0.
    b.colourmode = true;
    b.drawnindex = {3, 3, 0};
    b.CountDrawnBalls(3);
    EXPECT_EQ(b.colours[3].drawn, 2);
    EXPECT_EQ(b.colours[0].drawn, 1);
    EXPECT_EQ(b.distinctdrawn, 2);
}

// Each test gets its own folder and its own sink, which records the messages that loading a file
// gives, so a test can count them.
class PoolFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The process number keeps test programs that run at the same time out of each other's
        // folder.
        dir = fs::temp_directory_path() / ("pool_test_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Path(const std::string& name) const { return (dir / name).string(); }
    static void Put(const std::string& path, const std::vector<uint8_t>& b) {
        // Binary mode keeps the bytes as they are. The stream is a temporary, so the file is
        // closed and complete when Put returns.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), long(b.size()));
    }
    fs::path dir;
    common::trecordingsink sink;
};

TEST_F(PoolFiles, RoundTrips) {
    tball b;
    b.colours = {{6, 1, 0}, {0, 0, 0}, {4, 7, 0}, {5, 2, 0}};
    b.withreplacement = true;
    b.ballsatatime = 3;
    b.series = 77;
    b.colourquestion = 2;
    b.numberquestion = 4;
    b.valuelines = {"1.5 2", "", "x"};
    b.colourmode = false;
    b.SaveBallPool(Path("a.ball"));
    auto back = tball::LoadBallPoolFile(Path("a.ball"));
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->SameFile(b));
    EXPECT_EQ(back->filename, Path("a.ball"));
    // Writing the loaded pool again also catches a field that is stored but that SameFile does not
    // compare.
    EXPECT_EQ(Written(*back), Written(b));

    tspinner s;
    s.uniformfrom = -2.5L;
    s.uniformto = 1e11L;
    s.normalmean = 100;
    s.normalsd = 15;
    s.bernoullip = 0.3L;
    s.discretefrom = -3;
    s.discreteto = 3;
    s.spinnerpage = 2;
    s.distribution = 3;
    s.SaveSpinner(Path("a.spin"));
    auto sback = tspinner::LoadSpinnerFile(Path("a.spin"));
    ASSERT_TRUE(sback);
    EXPECT_TRUE(sback->SameSpinnerFile(s));
    EXPECT_EQ(WrittenSpinner(*sback), WrittenSpinner(s));
    EXPECT_TRUE(sink.messages.empty());
    // The layout: version 2, last colour index 3, then count and colour of each.
    const std::vector<uint8_t> head{2, 0, 0, 0, 3, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0};
    const std::vector<uint8_t> w = Written(tball());
    EXPECT_TRUE(std::equal(head.begin(), head.end(), w.begin()));
    // 81 bytes for the default pool: 4 for the version, 4 for the last colour index, 4 x 8 for the
    // colours, and so on to the colour mode in the last byte.
    EXPECT_EQ(w.size(), size_t(4 + 4 + 32 + 1 + 16 + 4 + 2 + 17 + 1));
    // Five reals of 10 bytes and four integers of 4 bytes add 66, which makes 147.
    EXPECT_EQ(WrittenSpinner(tspinner()).size(), w.size() + 5 * 10 + 4 * 4);
    // Saving throws when the file cannot be made, whereas the load functions give a message and
    // return nothing.
    EXPECT_THROW(b.SaveBallPool(Path("no folder/x.ball")), stream::io_error);
}

TEST_F(PoolFiles, OlderShorterAndPoolFiles) {
    // Version 1 ends after the number list: the colour mode stays as it was.
    tball numbers;
    numbers.colourmode = false;
    std::vector<uint8_t> v1 = Written(numbers);
    v1[0] = 1;
    // The last byte is the colour mode, here false. With it gone the new pool keeps the true it
    // was made with, which is what tells "not read" from "read" below.
    v1.pop_back();
    stream::MemoryStream m1(v1);
    auto old = tball::ReadBallPoolStream(m1);
    EXPECT_TRUE(old->colourmode);
    // The reader took the whole stream and did not ask for the byte that version 1 lacks.
    EXPECT_EQ(m1.Remaining(), 0);
    // A pool file opened as a spinner leaves the spinner's fields 0.
    Put(Path("p.spin"), Written(tball()));
    // A pool file looks like a spinner file that ends right after the pool part, which is allowed.
    // The pool part itself is read as usual, hence the 5 yellow balls below.
    auto s = tspinner::LoadSpinnerFile(Path("p.spin"));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->normalsd, 0);
    EXPECT_EQ(s->bernoullip, 0);
    EXPECT_EQ(s->discreteto, 0);
    EXPECT_EQ(s->colours[3].count, 5);
    // Ending where a spinner field ends keeps the rest at 0; inside one, the file is damaged.
    const std::vector<uint8_t> whole = WrittenSpinner(tspinner());
    const size_t pool = Written(tball()).size();
    // 20 bytes past the pool are two whole reals, uniformfrom and uniformto; normalmean is the
    // first field left out. With 15 bytes the stream stops halfway through uniformto.
    stream::MemoryStream m2(whole.data(), pool + 20);
    auto two = tspinner::ReadSpinnerStream(m2);
    EXPECT_EQ(two->uniformto, 1);
    EXPECT_EQ(two->normalmean, 0);
    stream::MemoryStream m3(whole.data(), pool + 15);
    EXPECT_THROW(tspinner::ReadSpinnerStream(m3), stream::read_error);
}

TEST_F(PoolFiles, NewerAndDamagedFilesAreRefused) {
    std::vector<uint8_t> b = Written(tball());
    // The writer makes version 2, so 3 stands for a file of a later program. It is refused with
    // exactly one message and no pool.
    b[0] = 3;
    Put(Path("new.ball"), b);
    EXPECT_FALSE(tball::LoadBallPoolFile(Path("new.ball")));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "File is made with a more recent version of tabulon");
    EXPECT_EQ(sink.messages[0].caption, "Warning");

    const std::vector<uint8_t> whole = Written(tball());
    // Tries the lengths from 0 up to one byte short. Even the file that lacks only its last byte
    // is refused, because version 2 must have the colour mode.
    for (size_t n = 0; n < whole.size(); ++n) {
        SCOPED_TRACE(n);
        stream::MemoryStream m(whole.data(), n);
        EXPECT_THROW(tball::ReadBallPoolStream(m), stream::read_error);
    }
    // Three or five colours are damage, and so are more balls of a colour than the editor allows.
    for (auto [at, value] : std::vector<std::pair<size_t, uint8_t>>{{4, 2}, {4, 4}, {9, 0x28}}) {
        // Byte 4 is the low byte of the last colour index, so 2 means three colours and 4 means
        // five. Byte 9 is the second byte of the first count: 0x28 there makes it 3 + 40 x 256 =
        // 10243 balls.
        std::vector<uint8_t> c = whole;
        c[at] = value;
        stream::MemoryStream m(c);
        EXPECT_THROW(tball::ReadBallPoolStream(m), stream::read_error);
    }
    // The refused newer file above left its message in the sink; without this the count of 1 below
    // would fail.
    sink.messages.clear();
    EXPECT_FALSE(tspinner::LoadSpinnerFile(Path("missing.spin")));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "The file " + Path("missing.spin") + " cannot be read");
}

TEST(BallPoolRun, ResultsOfTheDefaultPool) {
    rtl::SetRandSeed(118);
    tball b;
    tpoolrun run;
    run.MakeResults(b, true, "CB");
    // Blue (no balls) moved behind yellow.
    EXPECT_EQ(b.colours[2].colour, 3);
    EXPECT_EQ(b.colours[3].colour, 2);
    const tvarlist& vars = *run.results->variables;
    // One variable for each colour that has balls, then the number of unique outcomes, then the
    // ball drawn. Blue gets neither a variable nor a label.
    ASSERT_EQ(vars.Count(), 5);
    EXPECT_EQ(vars[0].name, "Red");
    EXPECT_EQ(vars[1].name, "Lime");
    EXPECT_EQ(vars[2].name, "Yellow");
    EXPECT_EQ(vars[3].name, "Unique");
    EXPECT_EQ(vars[4].name, "CB1");
    // The label goes with the index after the move, so 2 reads as yellow.
    EXPECT_EQ(LabelText(vars[4].labels(), 2), "Yellow");
    EXPECT_EQ(vars[4].labels().Count(), 3);
    // Without replacement no ball repeats; with all ten every ball is there.
    b.ballsatatime = 10;
    run.MakeResults(b, true, "CB");
    for (int e = 0; e < 20; ++e) {
        ASSERT_TRUE(run.DrawExperiment(b));
        // A set drops duplicates, so it has ten members only when the ten ball numbers all differ.
        EXPECT_EQ(std::set<int>(run.drawnballs.begin(), run.drawnballs.begin() + 10).size(), 10u);
        EXPECT_EQ(b.colours[0].drawn + b.colours[1].drawn + b.colours[2].drawn, 10);
    }
    b.ballsatatime = 11;
    run.MakeResults(b, true, "CB");
    // Eleven balls cannot be taken from ten without replacement: the draw reports false instead of
    // repeating a ball. Setting withreplacement is then enough, as the draw reads it anew without
    // another MakeResults.
    EXPECT_FALSE(run.DrawExperiment(b));
    b.withreplacement = true;
    EXPECT_TRUE(run.DrawExperiment(b));
    // A pool without balls gives nothing, with replacement too.
    for (tbal& c : b.colours) c.count = 0;
    run.MakeResults(b, true, "CB");
    EXPECT_FALSE(run.DrawExperiment(b));
}

TEST(BallPoolRun, NumberBallsAndDrawsWithReplacement) {
    rtl::SetRandSeed(7);
    tball b;
    b.valuelines = {"1.5 2"};
    b.ballsatatime = 2;
    tpoolrun run;
    run.MakeResults(b, false, "NB");
    const tvarlist& vars = *run.results->variables;
    EXPECT_EQ(vars[3].name, "Mean");
    // The numbers have one decimal because of 1.5, and their mean gets two more.
    EXPECT_EQ(vars[3].decimals, 3);
    EXPECT_EQ(vars[5].name, "NB1");
    EXPECT_EQ(vars[5].kind, KindReal);
    EXPECT_EQ(vars[5].decimals, 1);
    b.numberquestion = NumberMinimum;
    // The question chosen decides which summary columns are shown, so the list is built after it
    // is set.
    run.MakeShownList(b);
    EXPECT_EQ(run.summarycolumns, 1);
    // Nothing has been drawn yet, and the summary shows asterisks in place of a value.
    EXPECT_EQ(run.RevealedSummary(b, 0, 0), "**");

    // Colours drawn with replacement follow their shares.
    tball c;
    c.withreplacement = true;
    c.ballsatatime = 5;
    run.MakeResults(c, true, "CB");
    // Three counters suffice because MakeResults moved the empty colour behind the others, so
    // drawnindex stays within 0 to 2. At its old index 3 yellow would write past the end.
    std::vector<int> counts(3, 0);
    for (int e = 0; e < 4000; ++e) {
        ASSERT_TRUE(run.DrawExperiment(c));
        for (int i = 0; i < 5; ++i) ++counts[size_t(c.drawnindex[size_t(i)])];
    }
    // 4000 experiments of 5 balls are 20000 draws, so 6000, 4000 and 10000 are expected. The fixed
    // seed makes the result the same on each run.
    EXPECT_GT(ChiSquarePValue(counts, {0.3, 0.2, 0.5}), 0.01);
}

TEST(SpinnerRun, OutcomesOfTheDistributions) {
    tspinner s;
    // After Start the pool reads red, lime, yellow, blue.
    s.MoveEmptyColoursBack();
    // With shares 0.3, 0.2 and 0.5 the borders on the turn are 0.3, 0.5 and 1, so 0.25, 0.35 and
    // 0.6 fall in colours 0, 1 and 2. The fraction goes in as a variable because SpinInto may
    // change it.
    extended u = 0.25L;
    SpinInto(s, SpinnerColours, 0, u);
    EXPECT_EQ(s.drawnindex[0], 0);
    u = 0.35L;
    SpinInto(s, SpinnerColours, 0, u);
    EXPECT_EQ(s.drawnindex[0], 1);
    u = 0.6L;
    SpinInto(s, SpinnerColours, 0, u);
    EXPECT_EQ(s.drawnindex[0], 2);

    s.distribution = DistNormal;
    s.normalmean = 100;
    s.normalsd = 15;
    PrepareDistributionOutcomes(s);
    EXPECT_EQ(s.maxdecimals, 2);
    // Half a turn is the median, for a normal distribution its mean. The two decimals of the text
    // agree with maxdecimals.
    u = 0.5L;
    EXPECT_EQ(SpinInto(s, SpinnerDistributions, 0, u), "100.00");
    // The normal value that belongs to 0 would be minus infinity. SpinInto raises the fraction
    // above 0 and hands it back through the reference, so the outcome stays finite.
    u = 0;
    SpinInto(s, SpinnerDistributions, 0, u);
    EXPECT_GT(u, 0);
    EXPECT_TRUE(std::isfinite(double(s.drawnvalue[0])));

    s.distribution = DistUniform;
    PrepareDistributionOutcomes(s);
    EXPECT_EQ(s.maxdecimals, 3);
    // An interval without width has no density to draw from.
    s.uniformto = s.uniformfrom;
    EXPECT_FALSE(DistributionSound(s));
    s.distribution = DistBernoulli;
    s.bernoullip = 1.5L;
    EXPECT_FALSE(DistributionSound(s));

    rtl::SetRandSeed(303);
    // Also replaces the 1.5 above, which is no probability.
    s.bernoullip = 0.3L;
    int ones = 0;
    for (int i = 0; i < 10000; ++i) {
        u = rtl::Random();
        SpinInto(s, SpinnerDistributions, 0, u);
        ones += s.drawnindex[0];
    }
    // 3000 ones are expected with a standard deviation of about 46, so the margin of 120 is some
    // 2.6 standard deviations.
    EXPECT_GE(ones, 2880);
    EXPECT_LE(ones, 3120);

    s.distribution = DistDiscrete;
    s.discretefrom = -3;
    s.discreteto = 3;
    std::vector<int> counts(7, 0);
    for (int i = 0; i < 7000; ++i) {
        u = rtl::Random();
        SpinInto(s, SpinnerDistributions, 0, u);
        // drawnindex holds the outcome itself, -3 to 3; adding 3 gives the counters 0 to 6.
        ++counts[size_t(s.drawnindex[0] + 3)];
    }
    EXPECT_GT(ChiSquarePValue(counts, std::vector<double>(7, 1.0 / 7)), 0.01);
}

// In these cases the axis ends above the highest bar, never level with it: 29 fits under 30, but
// 30 already needs 50. A maximum of 0 still gives 5, so the axis keeps a height.
TEST(SampleView, HistogramTops) {
    for (auto [m, top] : std::vector<std::pair<int, int>>{{29, 30}, {30, 50}, {79, 100}, {80, 100}, {60, 75}, {0, 5}})
        EXPECT_EQ(CountAxisTop(m), top) << m;
}

TEST(SampleView, DotsBelowFiftyAndPercentagesOfTheClasses) {
    tball b;
    b.valuelines = {"1 2 3"};
    tpoolrun run;
    run.MakeResults(b, false, "NB");
    run.MakeShownList(b);
    // The shown list is filled by MakeShownList, so this comes after it.
    tvariabele& nb1 = *run.shownvariables[0];
    QImage picture(600, 300, QImage::Format_RGB32);
    tsampleview view;
    view.percentage = true;
    for (auto [value, n] : std::vector<std::pair<int, int>>{{1, 10}, {2, 30}, {3, 60}})
        for (int i = 0; i < n; ++i) {
            // RecordExperiment takes the outcome from drawnindex, so known numbers can be entered
            // without a random draw: 10 + 30 + 60 = 100 experiments.
            b.drawnindex = {value};
            run.RecordExperiment(b);
        }
    // The sample size passed in decides the form: 49 gives dots although 100 experiments are
    // recorded.
    ASSERT_TRUE(DrawSample(picture, *run.data, nb1, 49, view));
    EXPECT_FALSE(view.histogram);
    ASSERT_TRUE(DrawSample(picture, *run.data, nb1, 100, view));
    EXPECT_TRUE(view.histogram);
    EXPECT_EQ(view.classcounts, (std::vector<int>{10, 30, 60}));
    // The highest bar is 60, as a count and as a percentage alike because there are 100 values.
    // The top is thus 75 both times, and only the labels tell the two modes apart.
    EXPECT_EQ(view.top, 75);
    EXPECT_EQ(view.barlabels, (std::vector<std::string>{"10.0%", "30.0%", "60.0%"}));
    view.percentage = false;
    ASSERT_TRUE(DrawSample(picture, *run.data, nb1, 100, view));
    EXPECT_EQ(view.top, 75);
    EXPECT_EQ(view.barlabels, (std::vector<std::string>{"10", "30", "60"}));
    // Without values nothing is drawn and the picture stays.
    EXPECT_FALSE(DrawSample(picture, *run.data, *run.meanvariable, 0, view));
}

// The seeds of the reader's fuzz target.
TEST(BallPool, FuzzSeeds) {
    tball numbers;
    numbers.valuelines = {"1,5 2.25\t3", "x 7", ""};
    numbers.colourmode = false;
    // The seeds come from the writers themselves, so they follow the layout. The older one is a
    // version 1 file without the colour mode; the newer one differs only in its version, which the
    // reader refuses.
    std::vector<uint8_t> older = Written(numbers), newer = Written(numbers);
    older[0] = 1;
    older.pop_back();
    newer[0] = 3;
    fuzzseeds::WriteOrCheck("ballpool", {
        {"seed-ball", Written(tball())}, {"seed-numbers", Written(numbers)}, {"seed-spin", WrittenSpinner(tspinner())},
        {"seed-v1", older}, {"seed-v3", newer},
    });
}

}  // namespace
}  // namespace stats
