// The set-up of the random-numbers window (model, parameters, formula lines, what it shows) and
// its ".SIM" file. The writer writes version 6; versions 1 to 6 are read, each older one with
// the values of the fields it lacks. A newer, damaged or truncated file is refused whole, so the
// current set-up stays as it was.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/stream/stream.h"
#include "stats/app/globals.h"

namespace stats {

inline constexpr int32_t SimulationVersion = 6;

// The models of the window's model list, by the model number.
namespace simmodel {
inline constexpr int32_t Uniform = 0;
inline constexpr int32_t Integers = 1;
inline constexpr int32_t IntegersWithoutReplacement = 2;
inline constexpr int32_t Bernoulli = 3;
inline constexpr int32_t Binomial = 4;
inline constexpr int32_t Normal = 5;
inline constexpr int32_t Poisson = 6;
inline constexpr int32_t Exponential = 7;
inline constexpr int32_t ThrowUntil = 8;
inline constexpr int32_t ListWithRedrawal = 9;
inline constexpr int32_t ListWithoutRedrawal = 10;
inline constexpr int32_t StopUntilDifferent = 11;
inline constexpr int32_t WildShot = 12;  // a mix of two normal distributions
inline constexpr int32_t Hypergeometric = 13;
inline constexpr int32_t Triangular = 14;
}  // namespace simmodel

class tsimulatie {
public:
    // A new set-up: the defaults of the window.
    tsimulatie() = default;

    bool operator==(const tsimulatie&) const = default;

    std::string filename;  // the file it was read from; not stored in the file
    int32_t model = simmodel::Integers;
    std::vector<std::string> formulas;  // the formula lines of the window
    extended bernoulliprobability = 0.5L;
    int32_t integerslowest = 1;
    int32_t integershighest = 6;
    extended uniformfrom = 0;
    extended uniformto = 1;
    extended normalmean = 0;
    extended normalsd = 1;
    extended binomialprobability = 0;
    extended binomialtrials = 4;
    extended exponentialmean = 6;
    extended poissonmean = 1;
    int32_t numbersperdraw = 1;
    uint8_t showsum = 1;
    uint8_t showmean = 1;
    uint8_t showspread = 0;
    int32_t display = 2;  // 0 table only, 1 chart only, 2 table and chart
    int32_t draws = 0;
    int32_t statistic = 0;   // index in the window's statistic list
    int32_t classcount = 0;  // of the chart; the window stores 1 when the count is left open
    uint8_t normalapproximation = 0;
    uint8_t spare1 = 0;
    uint8_t spare2 = 0;
    int32_t throwuntil1 = 0;  // the throw-until model's three integer settings
    int32_t throwuntil2 = 0;
    int32_t throwuntil3 = 0;
    int32_t lotteryhighest = 10;
    int32_t lotterylowest = 1;
    std::vector<std::string> numberlist{"65;78;65.2"};  // of the two list models
    int32_t stoplowest = 1;  // the stop-until-different model
    int32_t stophighest = 6;
    int32_t stopdifferent = 6;
    int32_t throwfor = 1;  // the number the throw-until model throws for
    extended wildmean1 = 0;
    extended wildsd1 = 1;
    extended wildmean2 = 0;
    extended wildsd2 = 10;
    extended wildprobability1 = 0.9L;  // of the first distribution
    extended triangularminimum = 0;
    extended triangularmode = 0;
    extended triangularmaximum = 0;
    int32_t hyperpopulation = 0;
    int32_t hypersubgroup = 0;
    int32_t hypersample = 0;
};

std::unique_ptr<tsimulatie> CreateDefaultSimulationSetup();

// Reads a ".SIM" stream at its position into the set-up, which keeps its file name. The set-up
// changes only when the whole stream could be read: a version above 6 throws
// newer_version_error, a stream that ends inside the fields of its version, holds a count or
// length beyond its bytes, a version below 1 or a real that is not a number throws
// stream::read_error.
void ReadSimulationSetup(tsimulatie& setup, stream::Stream& s);
// Writes the version-6 layout. The edition without the triangular and hypergeometric models
// (shortsimulationsetup) ends it after the wild shot's five reals, 42 bytes sooner, and reads
// nothing after them.
void WriteSimulationSetup(const tsimulatie& setup, stream::Stream& s);

// The set-up of a file (UTF-8 path), its path kept as the file name. When the file cannot be
// opened or read the user is told ("cannot be read" and the name; for a newer version "File is
// made with a more recent version of tabulon") and the result is null.
std::unique_ptr<tsimulatie> LoadSimulationSetupFile(const std::string& path);
// The same for an http(s) address, except that a download that fails gives the default set-up.
std::unique_ptr<tsimulatie> LoadSimulationSetupUrl(const std::string& address);
// Writes version 6 through a temporary file and a rename; stream::io_error when the file cannot
// be written, and the old file is then as it was.
void SaveSimulationSetup(const tsimulatie& setup, const std::string& path);

// The current set-up: none at start; the command line and the random-numbers window replace it
// whole.
extern std::unique_ptr<tsimulatie> CurrentSimulationSetup;

}  // namespace stats
