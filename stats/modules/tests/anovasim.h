// Generated data for the analysis-of-variance simulation: normally distributed values in a
// one-way layout (groups x observations) or a two-way layout (rows x columns x observations per
// cell), effects that shift whole groups, rows, columns or cells, and every sum, mean, sum of
// squares, mean square and F value of the shifted data. tuitkomstF keeps one experiment's
// outcome for the list of outcomes.
//
// A mean square or F whose divisor is zero (one group, one observation per group or cell, no
// variation) is MissingReal, and so is the p-value of a missing F.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "stats/app/globals.h"
#include "stats/math/samplestats.h"

namespace stats {

class t_anova {
public:
    // Fills groups x pergroup values with RandomNormal(mean, sd) (every value the mean when sd <= 0),
    // all effects 0, and computes. A layout whose size overflows 32 bits is an overflow error; a
    // negative count a range error.
    t_anova(int32_t groups, int32_t pergroup, extended mean, extended sd);
    static std::unique_ptr<t_anova> Create(int32_t groups, int32_t pergroup, extended mean, extended sd) {
        return std::make_unique<t_anova>(groups, pergroup, mean, sd);
    }

    // Recomputes every derived field from the data and the current effects; p is left alone.
    void Compute();
    // New random numbers for every value (a new sample of the same layout); the effects stay.
    // Compute follows.
    void NewRandomNumbers();
    // The value at position k of group g (0-based), without and with its group's effect.
    extended Value(int g, int k) const { return data[size_t(g) * size_t(b) + size_t(k)]; }
    extended ShiftedValue(int g, int k) const { return Value(g, k) + groupeffects[size_t(g)]; }

    extended mean;
    extended standarddeviation;
    int32_t a = 0;  // groups
    int32_t b = 0;  // values per group
    int32_t N = 0;  // a * b
    std::vector<extended> data;   // group g at positions g*b .. g*b + b - 1
    std::vector<tposition> dots;  // one per value, positioned by the window
    std::vector<extended> groupmeans;
    std::vector<extended> groupsds;        // SampleSD of the shifted group
    std::vector<extended> groupsums;
    std::vector<extended> groupsumsofsquares;
    std::vector<extended> groupvariances;  // (Q - S²/b) / (b - 1)
    std::vector<extended> groupeffects;    // a + 10; added to every value of the group
    std::vector<extended> rawgroupmeans;   // of the data without effects
    extended grandmean = 0;
    extended totalsd = 0;  // sqrt(SST / (N - 1))
    extended grandsum = 0;
    extended grandsumofsquares = 0;
    extended SSB = 0, SST = 0, SSW = 0;
    extended MSB = 0, MSW = 0;
    extended F = 0;
    extended p = 0;  // FisherUpperTail of F, filled in by the window that shows it
};

class t_twoanova {
public:
    // rows x columns cells of pergroup values each; the raw means are computed once.
    t_twoanova(int32_t rows, int32_t pergroup, int32_t columns, extended mean, extended sd);
    static std::unique_ptr<t_twoanova> Create(int32_t rows, int32_t pergroup, int32_t columns, extended mean,
                                              extended sd) {
        return std::make_unique<t_twoanova>(rows, pergroup, columns, mean, sd);
    }

    void Compute();
    // New random numbers for every value and their raw means; the effects stay. Compute follows.
    void NewRandomNumbers();
    // Cell (i, j) in the cell arrays.
    size_t Cell(int i, int j) const { return size_t(i) * size_t(c) + size_t(j); }
    extended Value(int i, int j, int k) const { return data[Cell(i, j) * size_t(b) + size_t(k)]; }
    extended ShiftedValue(int i, int j, int k) const {
        return Value(i, j, k) + roweffects[size_t(i)] + columneffects[size_t(j)] + interactioneffects[Cell(i, j)];
    }

    extended mean;
    extended standarddeviation;
    int32_t a = 0;  // rows
    int32_t c = 0;  // columns
    int32_t b = 0;  // values per cell
    extended lowestcellmean = 0;
    extended highestcellmean = 0;
    int32_t N = 0;  // a * c * b
    std::vector<extended> data;   // cell (i, j) at positions i*c*b + j*b .. + b - 1
    std::vector<tposition> dots;
    std::vector<extended> cellmeans, cellsds, cellsums, cellsumsofsquares, cellvariances;  // a x c
    std::vector<extended> interactioneffects;  // a x c
    std::vector<extended> rawcellmeans;        // a x c
    std::vector<extended> rowmeans, columnmeans;
    std::vector<extended> rawrowmeans, rawcolumnmeans;
    extended rawgrandmean = 0;
    std::vector<extended> roweffects, columneffects;
    uint8_t interactionshown = 1;  // the means chart's orientation: 1 a line per row, 0 per column
    extended grandmean = 0;
    extended totalsd = 0;
    extended prows = 0, pcolumns = 0, pinteraction = 0;  // FisherUpperTail of each F
    extended grandsum = 0;
    extended grandsumofsquares = 0;
    extended SSrows = 0, SScolumns = 0, SSinteraction = 0, SST = 0, SSE = 0;
    extended MSrows = 0, MScolumns = 0, MSinteraction = 0, MSE = 0;
    extended Frows = 0, Fcolumns = 0, Finteraction = 0;
    int32_t dfrows = 0, dfcolumns = 0, dfinteraction = 0, dferror = 0;

private:
    void ComputeRawMeans();
};

// One experiment's outcome; its value is the F the list plots.
class tuitkomstF : public tposition {
public:
    tuitkomstF() = default;
    // The raw group means, SSW, SST and F; the value is F.
    static std::unique_ptr<tuitkomstF> CreateFromAnova(const t_anova& anova);
    // The raw row, column and cell means, the raw grand mean, SSE and the three F values; the
    // value is F rows for effect 0, F columns for 1, F interaction for 2 (otherwise 0).
    static std::unique_ptr<tuitkomstF> CreateFromTwoAnova(const t_twoanova& anova, int effect);

    std::vector<extended> rawgroupmeans;
    std::vector<extended> rawrowmeans;
    std::vector<extended> rawcolumnmeans;
    std::vector<extended> rawcellmeans;
    extended rawgrandmean = 0;
    extended SSW = 0;  // the within (error) sum of squares
    extended SST = 0;  // one-way only
    extended F = 0;    // one-way
    extended Frows = 0, Fcolumns = 0, Finteraction = 0;
    uint8_t valid = 1;
};

}  // namespace stats
