// The memory game (module 5012): words drawn at random from a list of 1001 are shown one after
// the other; the players write down what they remember and type in how many they had right
// (and, alone, how many wrong). The experiments and results of one player, a named class or an
// anonymous group, the results tables' texts and rules, the data set they make, the values of
// the t-test against 7, and the name-list file. Plain C++.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/rtl.h"
#include "platform/stream/stream.h"
#include "stats/data/dataset.h"

namespace stats::memory {

using rtl::extended;

inline constexpr int MemoryModuleCode = 5012;
inline constexpr int WordCount = 1001;
extern const std::array<const char*, WordCount> Words;

enum tgamekind : int { Individual = 0, WithClass = 1, Anonymous = 2 };

// One experiment.
struct tplay {
    extended showtime = 1;  // seconds a word
    int32_t words = 15;
};

// The results of one player, one entry per experiment.
struct tresultaat {
    std::string name;
    std::vector<int32_t> good;
    std::vector<int32_t> fals;  // words written wrongly (the individual game)
};

// The word timer: round(show time x 1000) milliseconds.
int32_t ShowInterval(extended showtime);
// n distinct positions of the list, each uniform over 0 .. 1000 (drawn again while it repeats an
// earlier one).
std::vector<int32_t> DrawWordPositions(int32_t n);

class tgeheugen {
public:
    tgamekind kind = Individual;
    std::vector<int32_t> words;  // positions of the current experiment
    int32_t shown = -2;          // the word on screen; -2 blank, -1 all
    bool entering = true;
    std::vector<tplay> individual;
    tresultaat individualresults;
    std::vector<tplay> classexps;
    std::vector<tresultaat> players;
    int32_t groupsize = 1;  // of the anonymous game

    bool ClassKind() const { return kind != Individual; }
    const std::vector<tplay>& Experiments() const { return ClassKind() ? classexps : individual; }

    // A new experiment of n words shown for the time: results of 0 for everyone, the words drawn.
    void StartExperiment(int32_t n, extended showtime);

    // The results table's size and texts (column, row from 0; row 0 the header).
    int ResultColumns() const;
    int ResultRows() const;
    std::string ResultText(int col, int row) const;
    // May the cell be edited (entering allowed, the newest experiment's cells only)?
    bool CanEdit(int col, int row) const;
    // The editor's text when editing begins.
    std::string EditText(int col, int row) const;
    // A typed result: taken when it is a whole number of 0 .. maxwords in an editable cell.
    bool Enter(int col, int row, const std::string& text, int32_t maxwords);

    // The list of class experiments: headers "No.", "Number of words", "Time".
    int ExperimentRows() const { return std::max<int>(int(classexps.size()) + 1, 2); }
    std::string ExperimentText(int col, int row) const;

    // The names of a class: the lines trimmed, empty ones skipped. The players keep their
    // results while their number stays; else new players are made (results of 0 for every class
    // experiment). Returns the count.
    int SetNames(const std::vector<std::string>& lines);
    // The anonymous group's size: players added with a 0 for every class experiment, or dropped.
    void SetGroupSize(int32_t n);
    // Every experiment and result gone; the anonymous group made anew at its size.
    void ResetGames();

    // The numbers of words remembered the t-test takes: the individual game's, or every
    // player's in every class experiment.
    std::vector<int32_t> TestValues() const;

    std::unique_ptr<tsetup> vertaalexperiment() const;
};

// The name list as a text file: Windows-1252 lines ended by CR LF, written whole or not at all.
void SaveNameList(const std::string& path, const std::vector<std::string>& lines);
// Its reader: lines split at CR LF, LF or CR. A file with NUL bytes (not text) or of more than
// MaxNameListBytes is refused (stream::read_error).
inline constexpr size_t MaxNameListBytes = size_t(1) << 20;
std::unique_ptr<std::vector<std::string>> ReadNameList(stream::Stream& s);

}  // namespace stats::memory
