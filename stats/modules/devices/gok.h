// The distribution pair of the game "What distribution is it?" (tgok): for each of the game's
// three kinds the two distributions the player chooses between (two typed number pools drawn
// from with replacement, two proportions of Black, two normal distributions), the points of a
// right and a wrong answer per kind, the pools read into numbers with their distinct values and
// frequencies, and the store of the 100 comparison samples of each distribution that a game fills.
// Its ".gok" file holds the typed lines, the parameters and the points.
//
// There is one current pair per program run (CurrentGuessingGame); it outlives the game window.
// Open reads a file into a new pair, so a refused file leaves the current one as it was.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/rtl.h"
#include "platform/stream/stream.h"
#include "stats/app/globals.h"
#include "stats/math/descriptives.h"

namespace stats {

using rtl::extended;

inline constexpr int32_t GuessingGameVersion = 1;
// No set-up a user types comes near this; a larger file is refused before it is read.
inline constexpr size_t LargestGuessingGameFile = size_t(16) << 20;
// Comparison samples of each distribution in a game.
inline constexpr int ComparisonSamples = 100;

class tgok {
public:
    // The defaults (CreateDefault): a fair die and a loaded one, (20, 5) and (25, 5), 0.5 and 0.6,
    // the points of the active settings profile; the pools read.
    tgok();
    static std::unique_ptr<tgok> CreateDefault() { return std::make_unique<tgok>(); }

    // Reads the file layout into a new pair. newer_version_error above version 1,
    // stream::read_error for a short or damaged file.
    static std::unique_ptr<tgok> ReadFromStream(stream::Stream& s);
    void WriteToStream(stream::Stream& s) const;
    // The pair of a file or an http(s) address; null after the user was told why it cannot be
    // read (an empty name gives null quietly).
    static std::unique_ptr<tgok> LoadFromFile(const std::string& nameOrAddress);
    // Writes through a temporary file and a rename and sets filename; stream::io_error when that
    // fails (the old file then stays as it was, filename too).
    void SaveToFile(const std::string& name);

    // Reads both pools into numbers: texts, values, valuemin, valuemax, maxdecimals over both.
    // False with errortext "Wrong number in list" when a counted word of a pool does not read
    // (pool 2 is then not read). A line holding a letter is a comment and counts nothing.
    bool ParseNumberList();
    // distinct, freq1, freq2, map1, map2, count1, count2 and maxrelfreq from values1 and values2.
    // maxrelfreq takes only the pools that hold numbers (0 when neither does).
    void CountDistinctValues();
    // Five numbers of one distinct number's count over the comparison samples of pool 1 or 2, and
    // of the sums of distribution 1 or 2; the order of the samples is left in `order`.
    tfivenumbers CountColumnSummary(int pool, int index);
    tfivenumbers SumSummary(int distribution);

    // Every comparison row of both pools sized to the distinct numbers, all counts 0.
    void ClearComparisonCounts();

    // The fields the file holds.
    bool SameFile(const tgok& o) const;

    std::string filename;
    std::vector<std::string> lines1, lines2;
    std::vector<std::string> numbertexts1, numbertexts2;
    std::vector<extended> values1, values2;
    extended valuemin = 0, valuemax = 0;
    int32_t maxdecimals = 0;
    int32_t count1 = 0, count2 = 0;
    std::vector<extended> distinct;
    std::vector<int32_t> freq1, freq2;
    std::vector<int32_t> map1, map2;
    extended maxrelfreq = 0;
    std::array<int32_t, ComparisonSamples> order{};
    std::vector<std::vector<int32_t>> simcounts1, simcounts2;
    extended mean1 = 20, sd1 = 5, mean2 = 25, sd2 = 5;
    extended prop1 = 0.5L, prop2 = 0.6L;
    std::vector<extended> simsums1, simsums2;
    int32_t poolcorrect = 0, poolwrong = 0;
    int32_t normalcorrect = 0, normalwrong = 0;
    int32_t propcorrect = 0, propwrong = 0;
    // Stored after each kind's points, written back as read; nothing uses them.
    int32_t reservedpool = 0, reservednormal = 0, reservedprop = 0;
    std::string errortext;

private:
    tfivenumbers OrderedSummary(const std::vector<extended>& values);
};

extern std::unique_ptr<tgok> CurrentGuessingGame;

}  // namespace stats
