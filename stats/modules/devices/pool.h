// The ball pool (tball) and the spinner (tspinner): four colours with a number of balls each, a
// typed list of numbered balls, the settings of an experiment; the spinner adds four
// distributions. Both parse their number list, say which colour a ball number or a fraction of the
// turn selects, summarise one experiment's balls, and read and write their ".ball" / ".spin" files.
//
// One current pool (CurrentBallPool, kept after its window closes) and one current spinner
// (CurrentSpinner, freed with its window). Open reads a file into a new set-up, so a refused file
// leaves the current one as it was.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/rtl.h"
#include "platform/stream/stream.h"
#include "stats/app/globals.h"

namespace stats {

using rtl::extended;

inline constexpr int32_t BallPoolVersion = 2;
inline constexpr int PoolColours = 4;
// The count editor's largest count; a file that holds more is not one the program wrote.
inline constexpr int32_t LargestColourCount = 10000;
// The largest numbers the set-up's edits take, balls at a time and series; a file that holds more
// (or less than 0) is not one the program wrote.
inline constexpr int32_t LargestBallsAtATime = 100000;
inline constexpr int32_t LargestSeries = 100000000;
// The range of the spinner's whole-number edits (the ends of a discrete distribution); a file
// beyond it is refused too, as the disc draws a mark for every value.
inline constexpr int32_t SmallestSpinnerWhole = -100000;
inline constexpr int32_t LargestSpinnerWhole = 1000000;
// No set-up a user types comes near this; a larger file is refused before it is read.
inline constexpr size_t LargestBallPoolFile = size_t(16) << 20;

// The colour editor's seven colours, by the index a pool colour stores.
inline constexpr int PaletteSize = 7;
extern const char* const PaletteNames[PaletteSize];
extern const uint32_t PaletteRgb[PaletteSize];  // 0xRRGGBB
const char* PaletteName(int colour);             // "" outside the list
uint32_t PaletteColour(int colour);              // white outside the list

// What an edition's pool may do otherwise: keep no whole-number flag (the numbers of the balls
// and of the drawn balls are then always reals), and take a list without any number as read (the
// pool then has no number balls).
struct tballpoolrules {
    bool wholenumbers = true;
    bool emptylistreads = false;
};
tballpoolrules& BallPoolRules();

struct tbal {
    int32_t colour = 0;
    int32_t count = 0;
    int32_t drawn = 0;
};

class tball {
public:
    // The default pool (CreateDefaultBallPool), number list parsed.
    tball();
    virtual ~tball() = default;
    static std::unique_ptr<tball> CreateDefaultBallPool() { return std::make_unique<tball>(); }

    // Reads a ".ball" file into a new pool. newer_version_error above version 2; stream::read_error
    // for a short or damaged file (another number of colours than four included).
    static std::unique_ptr<tball> ReadBallPoolStream(stream::Stream& s);
    void WriteBallPoolStream(stream::Stream& s) const;
    // The pool of a file or an http(s) address; null after the user was told why it cannot be
    // read (an empty name gives null quietly).
    static std::unique_ptr<tball> LoadBallPoolFile(const std::string& nameOrAddress);
    // Writes through a temporary file and a rename; stream::io_error when that fails (the old file
    // then stays as it was).
    void SaveBallPool(const std::string& name) const;

    // Parses valuelines; false with errortext "Wrong number in list" when a counted word does not
    // read, false without a text when no number was read. Rebuilds cumulative either way it reads.
    bool PrepareBallValues();
    void RebuildCumulative();
    int BallIndexOfCumulative(int32_t r) const;
    int SpinnerOutcome(extended u) const;
    // Summary of the first n balls of drawnindex / drawnvalue.
    void CountDrawnBalls(int n);
    // Balls in the pool as the page shows it: the parsed numbers, or the colours' balls.
    int PoolSize(bool colourpage) const { return colourpage ? totalballs : int(values.size()); }
    // Colours with count 0 moved behind the others, the rest keeping their order.
    void MoveEmptyColoursBack();

    bool SameFile(const tball& o) const;

    std::vector<tbal> colours;
    bool withreplacement = false;
    int32_t ballsatatime = 1;
    int32_t series = 10;
    int32_t colourquestion = 0;
    int32_t numberquestion = 0;
    std::vector<std::string> valuelines;
    std::string filename;
    bool colourmode = true;
    int32_t totalballs = 0;
    std::vector<int32_t> cumulative;
    std::vector<std::string> valuetexts;
    std::vector<extended> values;
    std::vector<std::string> sortedtexts;  // the text of each entry of values
    int32_t valuecount = 0;
    int32_t maxdecimals = 0;
    bool allintegers = true;
    std::vector<extended> distinctvalues;
    std::vector<int32_t> distinctcounts;
    std::vector<int32_t> drawnindex;
    std::vector<extended> drawnvalue;
    int32_t distinctdrawn = 0;
    extended minimum = MissingReal, maximum = MissingReal, sum = 0, mean = MissingReal;
    std::string errortext;

protected:
    void ReadPoolFields(stream::Stream& s);
};

class tspinner : public tball {
public:
    // The default spinner (CreateDefaultSpinner).
    tspinner();
    static std::unique_ptr<tspinner> CreateDefaultSpinner() { return std::make_unique<tspinner>(); }

    // Reads a ".spin" file: the pool's fields, then the spinner's; a file that ends where a field
    // ends after the pool's keeps the remaining spinner fields at 0. Errors as for the pool.
    static std::unique_ptr<tspinner> ReadSpinnerStream(stream::Stream& s);
    void WriteSpinnerStream(stream::Stream& s) const;
    static std::unique_ptr<tspinner> LoadSpinnerFile(const std::string& nameOrAddress);
    void SaveSpinner(const std::string& name) const;

    bool SameSpinnerFile(const tspinner& o) const;

    extended uniformfrom = 0, uniformto = 1, normalmean = 0, normalsd = 1, bernoullip = 0.5;
    int32_t discretefrom = 1, discreteto = 6;
    int32_t spinnerpage = 0;
    int32_t distribution = 0;

private:
    struct tfromfile {};
    explicit tspinner(tfromfile);
};

extern std::unique_ptr<tball> CurrentBallPool;
extern std::unique_ptr<tspinner> CurrentSpinner;

}  // namespace stats
