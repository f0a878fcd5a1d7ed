// The randomisation test's set-up (tRoll): two groups of numbers as typed, a comment, the maximum
// number of reallocations; their values and statistics once prepared; one random reallocation of
// the pooled values into new groups I and II of the sizes of A and B; and its ".roll" file.
//
// There is one current set-up per program run (CurrentRoll); it outlives the window. Open reads a
// file into a new set-up, so a refused file leaves the current one as it was.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/rtl.h"
#include "platform/stream/stream.h"
#include "stats/app/globals.h"
#include "stats/math/samplestats.h"

namespace stats {

using rtl::extended;

inline constexpr int32_t RollVersion = 2;
// No set-up a user types comes near this; a larger file is refused before it is read.
inline constexpr size_t LargestRollFile = size_t(16) << 20;
inline constexpr int GroupACode = 0;
inline constexpr int GroupBCode = 3;

// Per value index: where its ball lies in the pool, and which value sits in that slot of the
// latest reallocation.
struct tuitbreiding {
    int32_t poolx = 0;
    int32_t pooly = 0;
    int32_t origin = 0;
};

class tRoll {
public:
    // The defaults (CreateDefaultRandomisationTest), not yet prepared.
    tRoll();
    static std::unique_ptr<tRoll> CreateDefaultRandomisationTest() { return std::make_unique<tRoll>(); }

    // Reads the file layout into a new set-up. newer_version_error above version 2,
    // stream::read_error for a short or damaged file.
    static std::unique_ptr<tRoll> ReadRandomisationTestStream(stream::Stream& s);
    void WriteRandomisationTestStream(stream::Stream& s) const;
    // The set-up of a file or an http(s) address; null after the user was told why it cannot be
    // read (an empty name gives null quietly).
    static std::unique_ptr<tRoll> LoadRandomisationTestFile(const std::string& nameOrAddress);
    // Writes through a temporary file and a rename; stream::io_error when that fails (the old
    // file then stays as it was).
    void SaveRandomisationTest(const std::string& name) const;

    // Parses the groups and computes the statistics; false with errortext "Wrong number in list"
    // when a counted word does not read. middleinhalves: the profile's quartile rule.
    bool PrepareRandomisationTest(bool middleinhalves);
    bool PrepareRandomisationTest();  // with the active profile's rule
    // One reallocation without replacement and its statistics.
    void DrawRandomAllocation();

    // The values read match the words counted: only then do records exist for every value.
    bool Complete() const { return int(positions.size()) == countA + countB; }
    int Count() const { return countA + countB; }
    tposition& Shuffled(int slot) { return positions[size_t(extensions[size_t(slot)].origin)]; }
    const tposition& Shuffled(int slot) const { return positions[size_t(extensions[size_t(slot)].origin)]; }
    // The statistic of the kind statkind chooses: observed, and of the latest reallocation.
    extended Observed() const { return statkind == 1 ? diffmedians : diffmeans; }
    extended Reallocated() const { return statkind == 1 ? diffmediansI : diffmeansI; }

    // Only the typed texts, the comment and the repetitions are the file's.
    bool SameFile(const tRoll& o) const {
        return linesA == o.linesA && linesB == o.linesB && commentlines == o.commentlines && repetitions == o.repetitions;
    }

    extended valuemin = -10, valuemax = 10;
    std::vector<std::string> linesA, linesB, commentlines;
    int32_t repetitions = 500;
    int32_t statkind = 0;  // 0 difference of means, 1 of medians; not in the file
    int32_t maxdecimals = 0;
    int32_t decimals = 3;
    int32_t countA = 0, countB = 0;
    extended meanA = MissingReal, meanB = MissingReal;
    extended meanI = MissingReal, meanII = MissingReal;
    extended medianI = MissingReal, medianII = MissingReal;
    extended diffmeansI = MissingReal, diffmediansI = MissingReal;
    extended diffmeans = MissingReal, diffmedians = MissingReal;
    extended sdA = MissingReal, sdB = MissingReal;
    extended medianA = MissingReal, medianB = MissingReal;
    extended q1A = MissingReal, q1B = MissingReal, q3A = MissingReal, q3B = MissingReal;
    extended minA = MissingReal, minB = MissingReal, maxA = MissingReal, maxB = MissingReal;
    std::vector<extended> values;        // group A first, each part sorted
    std::vector<tposition> positions;    // per value in typed order
    std::vector<tuitbreiding> extensions;
    extended rangelo = -10, rangehi = 10;
    extended stddiff = MissingReal;
    std::vector<std::string> numbertexts;
    std::string errortext;

private:
    std::vector<extended> work_;  // the reallocation's values, per group, reordered for the medians
};

// The current set-up; none until the window makes one.
extern std::unique_ptr<tRoll> CurrentRoll;

}  // namespace stats
