// The settings of a sampling-distribution experiment (population, sample size, statistic, test
// and what the window shows) and their file, shared by ".sample" (one population), ".sample2"
// (two populations) and ".sampling". The writer always writes version 5 (1839 bytes); older
// versions read with the defaults of the fields they lack. A newer, damaged or truncated file is
// refused whole, so the window's current experiment stays as it was.
//
// Under the Classic edition (tedition::classicsamplingsetup) the same class is the Classic set-up:
// population kinds are the Classic codes (ClassicPopulationKinds), the tests default to sigma 5
// and means 20, and the file is version 1 (1758 bytes, ending after the zoom byte); its reader
// refuses every later version and reads a version of 0 or below as 1. Tabulon reads a Classic
// file as its version 1 and renumbers the kinds.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/rtl/rtl.h"
#include "platform/stream/stream.h"
#include "stats/app/globals.h"

namespace stats {

using rtl::extended;

// The version the writer writes and the size of its file.
inline constexpr int32_t SamplingVersion = 5;
inline constexpr int64_t SamplingFileSize = 1839;
inline constexpr int OwnShapeBars = 81;
inline constexpr int32_t ClassicSamplingVersion = 1;
inline constexpr int64_t ClassicSamplingFileSize = 1758;

// The range of the discrete population's whole-number edits. A file beyond it is refused, as the
// population picture draws a line for every value between the two.
inline constexpr int32_t SmallestDiscreteBound = 0;
inline constexpr int32_t LargestDiscreteBound = 1000;

// The population lists of the one- and two-population windows (the population kind indexes the
// list of the window that owns the experiment), their statistic and test lists, and the marks.
extern const std::array<const char*, 10> OnePopulationKinds;
extern const std::array<const char*, 9> TwoPopulationKinds;
extern const std::array<const char*, 9> OnePopulationStatistics;
extern const std::array<const char*, 4> TwoPopulationStatistics;
extern const std::array<const char*, 3> OnePopulationTests;
extern const std::array<const char*, 2> TwoPopulationTests;
extern const std::array<const char*, 1> SecondTests;
extern const std::array<const char*, 2> ProportionStatistics;
// The Classic edition's population kinds 0 .. 8, as its window lists them.
extern const std::array<const char*, 9> ClassicPopulationKinds;
// Spread marks 1 .. 4 at index 0 .. 3.
extern const std::array<const char*, 4> SpreadMarks;

class tdistsampling {
public:
    // The default experiment of the edition; the 80 bars of the first own shape are drawn with
    // the program's random generator (10 .. 29 each).
    tdistsampling();
    // The defaults without drawing: every bar of both own shapes 0 (the readers fill them).
    struct tundrawn {};
    explicit tdistsampling(tundrawn) {}
    static std::unique_ptr<tdistsampling> Create() { return std::make_unique<tdistsampling>(); }

    // Reads a record at the stream's position into a new experiment. Throws newer_version_error
    // for a version above 5 (Classic: above 1) and stream::read_error for a short or damaged record.
    static std::unique_ptr<tdistsampling> ReadFromStream(stream::Stream& s);
    // Writes the version-5 record (Classic: version 1).
    void WriteToStream(stream::Stream& s) const;

    // The experiment of a file (UTF-8 path), its name kept in `filename`. When it cannot be read
    // the user is told ("cannot be read" and the name; for a newer version "File is made with a
    // more recent version of tabulon") and the result is null. An empty name gives null quietly.
    static std::unique_ptr<tdistsampling> LoadFromFile(const std::string& name);
    // The same for an http(s) address.
    static std::unique_ptr<tdistsampling> LoadFromUrl(const std::string& address);
    // Writes the record through a temporary file and a rename; stream::io_error when it fails.
    void SaveToFile(const std::string& name) const;

    bool operator==(const tdistsampling&) const = default;

    // Edited through its window since it was made, read or last saved; a window's Open asks
    // before such a set-up goes. Not part of the record: neither written nor compared.
    struct tchangedmark {
        bool on = false;
        bool operator==(const tchangedmark&) const { return true; }
    };

    std::string filename;  // the file it was read from
    tchangedmark changed;
    int32_t populationkind = 0;
    int32_t statistic = 0;
    int32_t test = 0;
    int32_t secondtest = 0;
    int32_t proportionstatistic = 0;  // 0 "Proportie groen", 1 "Aantal groen"
    extended populationscale = 100;   // the height of the tallest bar of the population picture
    extended proportion1 = 0.3L;
    extended proportion2 = 0.3L;
    extended ownshapescale = 40;      // the population scale saved with the drawn shape
    int32_t samplesize1 = 6;
    int32_t samplesize2 = 15;
    extended ztestsd = 1;
    extended ztestmean = 0;
    extended ttestmean = 0;
    extended chisquarevalue = 1;
    extended binomialproportion = 0.3L;
    uint8_t samplehistogram = 0;        // "Histogram"
    uint8_t distributionhistogram = 0;  // "Histogram"
    uint8_t marksatpopulation = 1;      // "Bij Populatie"
    uint8_t marksatsample = 1;          // "Bij Steekproef"
    uint8_t marksatdistribution = 1;    // "Bij Steekproevenverdeling"
    uint8_t meanmark = 0;               // "Gemiddelde"
    uint8_t medianmark = 0;             // "Mediaan"
    uint8_t normalapproximation = 0;    // "Normale benadering"
    uint8_t intervalshifting = 0;       // "Intervalschuiven" beside the sampling distribution
    uint8_t testintervalshifting = 0;   // "Intervalschuiven" beside the test
    uint8_t testpageshown = 0;
    uint8_t zoomoff = 1;                // "Inzoomen" not ticked
    std::array<extended, OwnShapeBars> ownshape1{};  // bar heights drawn in the one-population window
    std::array<extended, OwnShapeBars> ownshape2{};  // those of the two-population window
    int32_t spreadmark = 4;             // 1 "m ± s", 2 "m ± 2 s", 3 "Kwartielafstand", 4 "Niets"
    uint8_t showpopulation = 1;
    uint8_t showsample = 1;
    uint8_t showdistribution = 1;
    extended normalmean = 0;
    extended normalsd = 1;
    extended exponentialparameter = 1;
    extended secondnormalmean = 0;
    extended secondnormalsd = 1;
    int32_t discretefrom = 1;
    int32_t discreteto = 6;
    extended continuousfrom = 0;
    extended continuousto = 10;
};

// The current experiments of the one- and two-population windows; none until a window makes a
// default one or a file is opened.
extern std::unique_ptr<tdistsampling> CurrentDistSampling;
extern std::unique_ptr<tdistsampling> CurrentDistSampling2;

// A ".sampling" file named on the command line, which whichever sampling window opens next reads
// into its own current experiment; empty when there is none.
extern std::string PendingSamplingFileName;

// A file or an http(s) address, whichever the text is; null (with the message shown) when it
// cannot be read.
std::unique_ptr<tdistsampling> OpenSamplingExperiment(const std::string& nameOrAddress);

// A command-line entry that names an experiment document, by its extension in any case: ".sample"
// is opened into CurrentDistSampling and ".sample2" into CurrentDistSampling2 (each replaced only
// when the file or address could be read), ".sampling" becomes PendingSamplingFileName. False for
// any other entry.
bool TakeSamplingArgument(const std::string& entry);

}  // namespace stats
