// The bootstrap's set-up (tBoot): three kinds of data as typed, one number per line (one sample;
// two independent samples A and B; pairs x, y for a regression line), a comment per kind and the
// maximum number of resamples; the values and statistics of the active kind once prepared; one
// resample with replacement and its statistics; and its ".boot" file.
//
// There is one current set-up per program run (CurrentBoot); it outlives the window. Open reads a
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

inline constexpr int32_t BootVersion = 2;
// No set-up a user types comes near this; a larger file is refused before it is read.
inline constexpr size_t LargestBootFile = size_t(16) << 20;
inline constexpr int BootOneSample = 0;
inline constexpr int BootTwoSamples = 1;
inline constexpr int BootRegression = 2;

class tBoot {
public:
    // The defaults (CreateDefaultBootstrap), not yet prepared.
    tBoot();
    static std::unique_ptr<tBoot> CreateDefaultBootstrap() { return std::make_unique<tBoot>(); }

    // Reads the file layout into a new set-up (blank lines of the five data lists removed).
    // newer_version_error above version 2, stream::read_error for a short or damaged file.
    static std::unique_ptr<tBoot> ReadBootstrapStream(stream::Stream& s);
    void WriteBootstrapStream(stream::Stream& s) const;
    // The set-up of a file or an http(s) address; null after the user was told why it cannot be
    // read (an empty name gives null quietly).
    static std::unique_ptr<tBoot> LoadBootstrapFile(const std::string& nameOrAddress);
    // Writes through a temporary file and a rename; stream::io_error when that fails (the old
    // file then stays as it was).
    void SaveBootstrap(const std::string& name) const;

    // The preparations parse the lines of their kind and compute its statistics and the trial
    // range. middleinhalves: the profile's quartile rule.
    void PrepareOneSample(bool middleinhalves);
    // False with errortext "Wrong number in list" when a counted word does not read.
    bool PrepareTwoSamples(bool middleinhalves);
    void PreparePairedSample();
    // The active kind's preparation with the active profile's rule.
    void Prepare();
    void Prepare(bool middleinhalves);
    // One resample with replacement of the kind and its statistics. Needs HasValues(kind).
    void DrawBootstrapResample(int of);

    // The kind has what a resample needs: values (both groups), and for a regression a line.
    bool HasValues(int of) const;
    // Slots of a resample of the kind: count, or countA + countB.
    int Slots(int of) const { return of == BootTwoSamples ? countA + countB : count; }
    int StatKind(int of) const;
    int StatKind() const { return StatKind(kind); }
    // The kind's first and second statistic of the data and of the latest resample.
    extended DataStatistic(int of, int which) const;
    extended ResampleStatistic(int of, int which) const;
    // The chosen statistic of the active kind.
    extended Observed() const { return DataStatistic(kind, StatKind()); }
    extended Resampled() const { return ResampleStatistic(kind, StatKind()); }
    // The chosen statistic's trial range, as the preparation left it.
    void TrialRange(int which, extended& lo, extended& hi) const;

    // Only the typed texts, the comments and the repetitions are the file's.
    bool SameFile(const tBoot& o) const {
        return samplelines == o.samplelines && linesA == o.linesA && linesB == o.linesB && linesX == o.linesX &&
               linesY == o.linesY && commentlinesOne == o.commentlinesOne && commentlinesTwo == o.commentlinesTwo &&
               commentlinesRegression == o.commentlinesRegression && repetitions == o.repetitions;
    }
    std::vector<std::string>& CommentLines(int of) {
        return of == BootOneSample ? commentlinesOne : of == BootTwoSamples ? commentlinesTwo : commentlinesRegression;
    }

    std::string filename;
    std::vector<std::string> samplelines, linesA, linesB, linesX, linesY;
    std::vector<std::string> commentlinesOne, commentlinesTwo, commentlinesRegression;
    int32_t repetitions = 500;
    int32_t kind = BootOneSample;
    int32_t statkindOne = 0, statkindTwo = 0, statkindRegression = 1;
    int32_t count = 0, countA = 0, countB = 0;
    int32_t maxdecimals = 0, decimals = 0;
    extended mean = MissingReal, median = MissingReal, q1 = MissingReal, q3 = MissingReal;
    extended minimum = MissingReal, maximum = MissingReal;
    extended meanA = MissingReal, meanB = MissingReal, medianA = MissingReal, medianB = MissingReal;
    extended q1A = MissingReal, q1B = MissingReal, q3A = MissingReal, q3B = MissingReal;
    extended minA = MissingReal, minB = MissingReal, maxA = MissingReal, maxB = MissingReal;
    extended sdA = MissingReal, sdB = MissingReal;
    extended diffmeans = MissingReal, diffmedians = MissingReal, stddiff = MissingReal;
    extended constant = MissingReal, slope = MissingReal;
    extended xmin = MissingReal, xmax = MissingReal, ymin = MissingReal, ymax = MissingReal;
    extended resamplemean = MissingReal, resamplemedian = MissingReal;
    extended resamplemeanA = MissingReal, resamplemeanB = MissingReal;
    extended resamplemedianA = MissingReal, resamplemedianB = MissingReal;
    extended resamplediffmeans = MissingReal, resamplediffmedians = MissingReal;
    extended resampleconstant = MissingReal, resampleslope = MissingReal;
    extended trial1lo = -10, trial1hi = 10, trial2lo = -10, trial2hi = 10;
    extended rangelo = -10, rangehi = 10;
    extended observed = MissingReal;
    std::vector<extended> values;
    std::vector<tposition> positions;  // per value; regression: x as value, y as secondvalue
    std::vector<tposition> resampled;  // per slot of the current resample
    std::vector<int32_t> drawn;        // per slot: the index in positions
    std::vector<int32_t> drawcounts;   // per value: landed balls of the current resample drawn from it
    std::vector<int32_t> rowindex;     // per typed line + 1: its value's index, or -1
    std::string errortext;

private:
    void Trials(int of, int n);
    void ClearRecords(int n);
};

// The least-squares line y = constant + slope x of n pairs from their sums; false (and both
// missing) when the x values do not vary.
bool LeastSquaresLine(extended n, extended sx, extended sy, extended sxx, extended sxy, extended& constant,
                      extended& slope);

// The current set-up; none until the window makes one.
extern std::unique_ptr<tBoot> CurrentBoot;

}  // namespace stats
