// The Markov and Leslie model: the examples, the exact stochastic rule, start vectors, powers and
// states, the seeded walkers, and the ".mrk" document with its refusals.
#include "stats/modules/markov/varsmarkov.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "common/messages/messages.h"
#include "stats/app/globals.h"

namespace stats::varsmarkov {
namespace {

namespace fs = std::filesystem;

// Cells are addressed as (to, from), both counted from 1, so a column holds the chances of leaving
// one state. Row and column 0 exist but hold zeros, and vectors and name lists likewise keep a
// blank entry at index 0.
TEST(MarkovModel, ExamplesByDimension)
{
    auto three = tmatrix::CreateMarkov(3);
    EXPECT_EQ(three->name, "Markov3");
    for (int j = 0; j <= 3; ++j)
        for (int k = 0; k <= 3; ++k) EXPECT_EQ(three->cells(j, k), (j == k && j > 0) ? 1 : 0) << j << "," << k;
    // A vector has dimension + 2 entries: index 0, the states 1..n, and the total at n + 1. That
    // last slot is still 0 here although the values add up to 1; Summarize brings it up to date.
    EXPECT_EQ(three->startVector.values, (std::vector<extended>{0, 1, 0, 0, 0}));
    EXPECT_EQ(three->stateNames, (std::vector<std::string>{"", "A", "B", "C"}));
    EXPECT_EQ(three->comments, std::vector<std::string>{"Comments"});
    EXPECT_EQ(three->vectorName, "V");

    auto four = tmatrix::CreateMarkov(4);
    EXPECT_EQ(four->cells(2, 1), 0.5L);
    EXPECT_EQ(four->cells(3, 1), 0.5L);
    EXPECT_EQ(four->cells(1, 2), 0.5L);
    EXPECT_EQ(four->cells(4, 2), 0.5L);
    // An arrow is kept at the node it enters and indexed by the state it leaves, so
    // nodes[2].arrows[1] belongs to cells(2, 1).
    EXPECT_EQ(four->nodes[2].arrows[1].value, 0.5L);  // arrows mirror their cells
    // Side 1 puts the walker dots above the node, side 0 below it.
    EXPECT_EQ(four->nodes[1].dotSide, 1);
    EXPECT_EQ(four->nodes[4].dotSide, 0);
    // isStochastic and startValid are results of PrepareDraws, so it has to run after a change to
    // the cells or the start vector and before either flag is read.
    four->PrepareDraws();
    EXPECT_TRUE(four->isStochastic);
    EXPECT_TRUE(four->startValid);

    for (int n : {2, 3, 4, 5, 6, 7, 8, 9}) {
        auto m = tmatrix::CreateMarkov(n);
        m->PrepareDraws();
        EXPECT_TRUE(m->isStochastic) << n;
        m->startVector.Summarize();
        EXPECT_EQ(m->startVector.total, 1) << n;
    }
    auto leslie = tmatrix::CreateLeslie(4);
    EXPECT_EQ(leslie->name, "Leslie 4");
    EXPECT_EQ(leslie->cells(1, 1), 0.4L);
    EXPECT_EQ(leslie->cells(2, 1), 0.1L);
    EXPECT_EQ(leslie->cells(1, 3), 0.2L);
    EXPECT_EQ(leslie->cells(4, 4), 1);
    leslie->PrepareDraws();
    EXPECT_FALSE(leslie->isStochastic);
    // It never shows walkers: a step leaves them where they are.
    twalkers w;
    rtl::SetRandSeed(3);
    w.Place(*leslie);
    const auto before = w.state;
    w.Move(*leslie);
    EXPECT_EQ(w.state, before);

    // Past the 27 letters the states are numbered.
    auto big = tmatrix::Create(30);
    // The names follow the character codes from 'A' = 65: state 26 gets 90, which is 'Z', and
    // state 27 gets 91, which is '['.
    EXPECT_EQ(big->stateNames[26], "Z");
    EXPECT_EQ(big->stateNames[27], "[");
    EXPECT_EQ(big->stateNames[28], "28");
    EXPECT_EQ(big->stateNames[30], "30");
}

TEST(MarkovModel, StochasticOnlyWhenTheRunningSumIsExactlyOne)
{
    auto m = tmatrix::Create(3);
    m->startVector.values[1] = 1;
    const extended cases[][3] = {{0.1L, 0.2L, 0.7L}, {0.5L, 0.25L, 0.25L}, {0.5L, 0.5L, 1e-19L}, {1, 0, 0}};
    for (const auto& column : cases) {
        // All three columns are filled alike, so one column decides the verdict for the whole
        // matrix.
        for (int k = 1; k <= 3; ++k)
            for (int j = 1; j <= 3; ++j) m->cells(j, k) = column[j - 1];
        m->PrepareDraws();
        // The order of the additions decides how 0.1 + 0.2 + 0.7 rounds, so the expected sum runs
        // from row 1 down. In the third case 0.5 + 0.5 gives 1, the next extended value lies 2^-63
        // (about 1.08e-19) higher, and adding 1e-19 rounds up to it.
        const extended sum = (column[0] + column[1]) + column[2];
        EXPECT_EQ(m->isStochastic, sum == 1) << double(column[0]) << " " << double(column[2]);
    }
    // 0.5 + 0.5 + 1e-19 exceeds 1 in 80 bits: no tolerance lets it pass.
    EXPECT_NE((0.5L + 0.5L) + 1e-19L, 1.0L);
}

TEST(MarkovModel, StartVectorValidity)
{
    struct tcase {
        std::vector<extended> start;
        bool valid;
    };
    // The running sums decide, not the single values: 2, -1, 0, 0 runs 2, 1, 1, 1 and passes,
    // while -1, 2, 0, 0 runs -1, 1, 1, 1 and fails in spite of its total of 1. A total of zero
    // fails too, as it cannot be divided into shares.
    const tcase cases[] = {
        {{0, 0, 0, 0}, false},
        {{1, 1, 0, 0}, true},
        {{-1, 2, 0, 0}, false},  // the first running sum is negative
        {{2, -1, 0, 0}, true},   // a negative value that leaves every running sum positive
        {{1, -2, 0, 0}, false},  // total below zero
    };
    for (const tcase& c : cases) {
        auto m = tmatrix::CreateMarkov(4);
        for (int j = 1; j <= 4; ++j) m->startVector.values[size_t(j)] = c.start[size_t(j) - 1];
        m->PrepareDraws();
        EXPECT_EQ(m->startValid, c.valid) << double(c.start[0]) << " " << double(c.start[1]);
        if (c.valid) {
            // The cumulative shares are relative to the total, so they end at 1 whatever the
            // values add up to: 1, 1, 0, 0 has total 2 and ends at 2 / 2.
            EXPECT_EQ(m->startCumulative[4], 1);
        }
    }
}

TEST(MarkovModel, PowersAndStates)
{
    auto m = tmatrix::CreateMarkov(4);
    tmarkovrun run;
    run.creeermachten(powerCount, 4);
    run.berekenmachten(*m);
    run.creeertoestanden(4);
    run.berekentoestanden(*m);
    // powers[k] holds M^(k + 1), so M^2 is at index 1. states[t] holds S(t) with the start itself
    // at index 0, hence one entry more than the 1000 steps.
    ASSERT_EQ(run.powers.size(), 100u);
    ASSERT_EQ(run.states.size(), 1001u);
    // M^2 by hand: from 1 half to 3 at once, a quarter to 1 and to 4 through 2.
    const tmatrix& p2 = *run.powers[1];
    EXPECT_EQ(p2.cells(1, 1), 0.25L);
    EXPECT_EQ(p2.cells(3, 1), 0.5L);
    EXPECT_EQ(p2.cells(4, 1), 0.25L);
    EXPECT_EQ(p2.cells(2, 1), 0);
    EXPECT_EQ(p2.stateNames, m->stateNames);
    // S(t) = M^t S0 for the powers the grid shows.
    for (int t : {1, 7, 100}) {
        tvector v = m->startVector;
        tvector direct = v;
        // M^t sits at index t - 1, so t = 100 reads the last power. The comparison below allows
        // 1e-15 because the two routes to S(t) may round differently.
        direct.ApplyMatrix(*run.powers[size_t(t) - 1]);
        for (int j = 1; j <= 4; ++j)
            EXPECT_NEAR(double(run.states[size_t(t)].values[size_t(j)]), double(direct.values[size_t(j)]), 1e-15);
    }
    const tvector& last = run.states[1000];
    // States 1 and 2 start with 0.5 each and halve at every step (0.25, 0.125, ...), while 3 and 4
    // collect what leaves them in equal parts and keep it.
    const double expected[] = {0, 0, 0.5, 0.5};
    for (int j = 1; j <= 4; ++j) EXPECT_NEAR(double(last.values[size_t(j)]), expected[j - 1], 1e-12);
    EXPECT_EQ(run.startTotal, 1);
    // The maximum covers the states alone: the total slot holds 1 and would otherwise win.
    EXPECT_EQ(run.runningMaximum, 0.5L);
    EXPECT_NEAR(double(last.values[5]), 1, 1e-15);  // the total slot
}

TEST(MarkovWalkers, SeededRunsEndInTheAbsorbingStatesHalfAndHalf)
{
    rtl::SetRandSeed(110);
    auto m = tmatrix::CreateMarkov(4);
    m->PrepareDraws();
    twalkers w;
    int inThree = 0, total = 0;
    for (int run = 0; run < 200; ++run) {
        w.Place(*m);
        // From 1 a walker goes to 2 or 3 and from 2 to 1 or 4, each with chance one half, so the
        // chance of still being outside 3 and 4 halves with every step.
        for (int s = 0; s < maxSteps; ++s) w.Move(*m);
        for (int32_t s : w.state) {
            ASSERT_TRUE(s == 3 || s == 4) << s;
            inThree += s == 3;
            ++total;
        }
    }
    // 200 runs of 100 walkers give 20000 outcomes. The standard deviation of their share is
    // sqrt(0.25 / 20000), about 0.0035, so 0.015 allows roughly four of them.
    EXPECT_NEAR(double(inThree) / total, 0.5, 0.015);

    // Start 1, 1, 0, 0: half the walkers start in state 1.
    m->startVector.values = {0, 1, 1, 0, 0, 0};
    // Walkers are placed by the cumulative shares, so the new start vector takes effect only once
    // these are derived again.
    m->PrepareDraws();
    int inOne = 0, placed = 0;
    for (int run = 0; run < 200; ++run) {
        w.Place(*m);
        int counted = 0;
        for (int j = 1; j <= 4; ++j) counted += m->nodes[size_t(j)].walkerCount;
        // Place also writes the counts into the matrix's nodes and starts them afresh on each
        // call; if they accumulated, the second run would count 200.
        EXPECT_EQ(counted, walkerCount);
        inOne += m->nodes[1].walkerCount;
        placed += walkerCount;
        EXPECT_EQ(m->nodes[3].walkerCount + m->nodes[4].walkerCount, 0);
    }
    EXPECT_EQ(placed, 20000);
    EXPECT_NEAR(double(inOne) / placed, 0.5, 0.015);
}

// ---------------------------------------------------------------- the document

std::vector<uint8_t> Written(const tmatricen& set)
{
    stream::MemoryStream m;
    set.SaveToStream(m);
    return m.Bytes();
}

// Changes fields of several kinds away from the values the examples come with, so that a field
// lost or swapped in the document shows up when it is read back.
tmatricen ThreeMatrices()
{
    tmatricen set;
    set.items.push_back(tmatrix::CreateMarkov(4));
    set.items.push_back(tmatrix::CreateLeslie(3));
    set.items.push_back(tmatrix::CreateMarkov(5));
    tmatrix& a = *set.items[0];
    a.name = "Weather";
    a.vectorName = "W";
    a.stateNames[2] = "Rain";
    a.cells(1, 3) = 0.125L;
    a.nodes[1].x = 120;
    a.nodes[1].y = 80;
    a.nodes[1].halfWidth = 70;
    a.nodes[1].halfHeight = 20;
    a.nodes[1].loopAngle = 45;
    a.nodes[1].loopSize = 33;
    a.nodes[1].reserved[5] = 9;
    a.nodes[2].arrows[1].bulge = -30;
    a.nodes[2].arrows[1].flipped = false;
    a.nodes[3].dotSide = 3;
    // No Summarize follows, so the total of 1.25 expected after reading has to come from the
    // reader.
    a.startVector.values[3] = 0.25L;
    a.comments = {"first line", "", "third"};
    // 300 characters exceed 255, the most a length byte can express.
    set.items[1]->comments = {std::string(300, 'x')};
    return set;
}

TEST(MarkovFile, ASetReadsBackAsItWasWritten)
{
    const tmatricen set = ThreeMatrices();
    const std::vector<uint8_t> bytes = Written(set);
    stream::MemoryStream s(bytes);
    auto back = tmatricen::ReadFromStream(s);
    EXPECT_EQ(s.Remaining(), 0);
    ASSERT_EQ(back->Count(), 3);
    EXPECT_EQ(back->items[0]->name, "Weather");
    EXPECT_EQ(back->items[1]->name, "Leslie 3");
    EXPECT_EQ(back->items[2]->name, "Markov5");
    const tmatrix& a = *back->items[0];
    EXPECT_EQ(a.vectorName, "W");
    EXPECT_EQ(a.stateNames[2], "Rain");
    EXPECT_EQ(a.cells(1, 3), 0.125L);
    EXPECT_EQ(a.cells(2, 1), 0.5L);
    EXPECT_EQ(a.nodes[1].x, 120);
    EXPECT_EQ(a.nodes[1].y, 80);
    EXPECT_EQ(a.nodes[1].halfWidth, 70);
    EXPECT_EQ(a.nodes[1].halfHeight, 20);
    EXPECT_EQ(a.nodes[1].loopAngle, 45);
    EXPECT_EQ(a.nodes[1].loopSize, 33);
    EXPECT_EQ(a.nodes[1].reserved[5], 9);
    // Node 2 was never given a position, and being unplaced has to survive the round trip as well.
    EXPECT_FALSE(a.nodes[2].Placed());
    EXPECT_EQ(a.nodes[2].arrows[1].bulge, -30);
    EXPECT_FALSE(a.nodes[2].arrows[1].flipped);
    EXPECT_TRUE(a.nodes[2].arrows[3].flipped);
    EXPECT_EQ(a.nodes[2].arrows[1].value, 0.5L);
    EXPECT_EQ(a.nodes[3].dotSide, 3);
    EXPECT_EQ(a.nodes[1].dotSide, 1);
    EXPECT_EQ(a.startVector.values[3], 0.25L);
    // The total is not stored: reading recomputes it.
    EXPECT_EQ(a.startVector.total, 1.25L);
    EXPECT_EQ(a.startVector.values[5], 1.25L);
    EXPECT_EQ(a.comments, (std::vector<std::string>{"first line", "", "third"}));
    // A line too long for its length byte is stored raw and comes back whole.
    EXPECT_EQ(back->items[1]->comments, std::vector<std::string>{std::string(300, 'x')});
    EXPECT_EQ(Written(*back).size(), bytes.size());
}

TEST(MarkovFile, RefusalsAndOlderVersions)
{
    tmatricen one;
    one.items.push_back(tmatrix::CreateMarkov(2));
    std::vector<uint8_t> bytes = Written(one);

    // Version 3 is newer.
    std::vector<uint8_t> newer = bytes;
    // The document opens with its version as an int32, low byte first, so byte 0 alone turns it
    // into 3.
    newer[0] = 3;
    stream::MemoryStream n(newer);
    EXPECT_THROW(tmatricen::ReadFromStream(n), newer_version_error);

    // Version 1 has no dot side in its node records; they read as 1 ("above").
    stream::MemoryStream v1;
    stream::WriteInt32(v1, 1);
    stream::WriteInt32(v1, 1);
    {
        stream::MemoryStream whole(bytes);
        // Skips the version and the matrix count, 4 bytes each, which were just written anew for
        // version 1.
        whole.Seek(8);
        std::vector<uint8_t> rest(size_t(whole.Remaining()));
        whole.ReadBuffer(rest.data(), rest.size());
        // Take out both nodes' dot-side bytes: name "Markov2" (4 + 7), "V" (4 + 1), n, 9 cells,
        // two names (4 + 1 each), then the first node's index.
        size_t at = 11 + 5 + 4 + 90 + 10 + 4;
        rest.erase(rest.begin() + long(at));
        // After the erase, at points to the byte behind the removed one. From there the next dot
        // side is 24 + 32 bytes of node fields, a 4-byte arrow count, two arrows of 23 and a
        // 4-byte index away: 124 + 110 = 234.
        at += 4 + 24 + 32 + 4 + 2 * 23;
        rest.erase(rest.begin() + long(at));
        v1.Write(rest.data(), rest.size());
    }
    // Writing leaves the position at the end, where the reader would find nothing.
    v1.Seek(0);
    auto old = tmatricen::ReadFromStream(v1);
    ASSERT_EQ(old->Count(), 1);
    EXPECT_EQ(old->items[0]->nodes[1].dotSide, 1);
    EXPECT_EQ(old->items[0]->nodes[2].dotSide, 1);
    EXPECT_EQ(old->items[0]->cells(2, 1), 0);
    EXPECT_EQ(old->items[0]->cells(1, 1), 1);

    // Cut at any offset: refused.
    const std::vector<uint8_t> three = Written(ThreeMatrices());
    // The bound excludes the full size, so each cut is a true prefix; cut 0 shows that an empty
    // stream is refused rather than read as an empty set.
    for (size_t cut = 0; cut < three.size(); ++cut) {
        stream::MemoryStream s(three.data(), cut);
        EXPECT_THROW(tmatricen::ReadFromStream(s), stream::read_error) << cut;
    }

    // Impossible counts: more matrices than bytes, a huge dimension, an arrow list of another
    // matrix, an arrow to a state that is not there.
    auto patched = [&](size_t at, int32_t value) {
        // Overwrites four bytes of a fresh copy with the value, low byte first, and reads the
        // result; -1 becomes four bytes of 255.
        std::vector<uint8_t> b = bytes;
        for (int i = 0; i < 4; ++i) b[at + size_t(i)] = uint8_t(uint32_t(value) >> (8 * i));
        stream::MemoryStream s(b);
        return tmatricen::ReadFromStream(s);
    };
    EXPECT_THROW(patched(4, 1000000), stream::read_error);
    EXPECT_THROW(patched(4, -1), stream::read_error);
    // Offset 24 holds the dimension, behind the 8-byte header, the name (11) and the vector name
    // (5).
    EXPECT_THROW(patched(8 + 11 + 5, 100000000), stream::read_error);
    EXPECT_THROW(patched(8 + 11 + 5, 0), stream::read_error);
    const size_t node1 = 8 + 11 + 5 + 4 + 90 + 10;
    EXPECT_THROW(patched(node1, 5), stream::read_error);  // node 1 stored as state 5
    // Offset 189 is the arrow count of node 1, which has to equal the dimension, 2.
    EXPECT_THROW(patched(node1 + 4 + 1 + 24 + 32, 7), stream::read_error);
    EXPECT_THROW(patched(node1 + 4 + 1 + 24 + 32 + 4, 9), stream::read_error);
    // The same field accepts 2, so it is the range that made 9 fail.
    EXPECT_NO_THROW(patched(node1 + 4 + 1 + 24 + 32 + 4, 2));
}

TEST(MarkovFile, SourcesReportedAndSavedWhole)
{
    common::trecordingsink sink;
    // The process id keeps test runs that overlap in time out of each other's files.
    const fs::path dir = fs::temp_directory_path() / ("markov_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string path = (dir / "three.mrk").string();
    ThreeMatrices().SaveToFile(path);
    auto set = tmatricen::CreateFromSource(path);
    ASSERT_TRUE(set);
    EXPECT_EQ(set->Count(), 3);
    EXPECT_EQ(set->source, path);
    EXPECT_TRUE(sink.messages.empty());

    // An empty path gives an empty set instead of null and reports nothing: the count of 1 checked
    // after the next load would otherwise be 2.
    EXPECT_EQ(tmatricen::CreateFromSource("")->Count(), 0);

    std::vector<uint8_t> bytes = Written(ThreeMatrices());
    bytes[0] = 3;
    const std::string newer = (dir / "newer.mrk").string();
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is loaded.
    std::ofstream(newer, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    EXPECT_EQ(tmatricen::CreateFromSource(newer), nullptr);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "File is made with a more recent version of tabulon");

    EXPECT_EQ(tmatricen::CreateFromSource((dir / "missing.mrk").string()), nullptr);
    EXPECT_EQ(sink.messages.size(), 2u);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace stats::varsmarkov
