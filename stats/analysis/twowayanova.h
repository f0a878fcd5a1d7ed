// The two-way analysis of variance of a numeric dependent variable over the data set's row
// grouping (the first grouping, in force while `grouped` is on) and its column grouping (the
// second): the a × b table of cells with margins, six least-squares fits with effect coding
// (rows; columns; additive; full; rows and interaction; columns and interaction), the table of
// the additive model and the one with interaction, the fitted cell values of both models, and
// Levene's test for equal variances with each model. Unequal and empty cells are handled by
// comparing the models' error sums of squares.
//
// A case's design row depends only on its cell, so every fit is folded from the cells' counts,
// sums and sums of squares: the cost of a fit does not grow with the number of cases. The
// window of the analysis (Tanova2form) shows what this object holds; nothing of the data set is
// kept between runs but the values of the last run.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "stats/data/dataset.h"
#include "stats/data/variable.h"
#include "stats/math/descriptives.h"

namespace stats {

// One cell of the table: count, sum and mean of the dependent variable (margins carry only
// these), the median of an inner cell when Levene's test uses medians, and the fitted values.
class tstatanova2 : public tstatistic {
public:
    extended fullfit = MissingReal;      // the model with interaction
    extended additivefit = MissingReal;  // the additive model
    bool included = false;               // its interaction term is part of the models with interaction
};

// One analysis-of-variance table. A value that cannot be computed (a failed fit, a division by
// zero) is MissingReal; the degrees of freedom are always set.
struct tanova2table {
    bool ready = false;
    extended ssrows = MissingReal, sscolumns = MissingReal, ssinteraction = MissingReal, sserror = MissingReal;
    int32_t rowdf = 0, columndf = 0, interactiondf = 0, errordf = 0;
    extended msrows = MissingReal, mscolumns = MissingReal, msinteraction = MissingReal, mserror = MissingReal;
    extended frows = MissingReal, fcolumns = MissingReal, finteraction = MissingReal;
    extended prows = MissingReal, pcolumns = MissingReal, pinteraction = MissingReal;
};

// Levene's test with one model: W and P(F > W), MissingReal when the fit failed or a
// denominator is 0; df1 = cells with cases - 1, df2 = n - cells with cases.
struct tanova2levene {
    extended statistic = MissingReal;
    extended probability = MissingReal;
    int32_t df1 = 0, df2 = 0;
};

class ttwowayanova {
public:
    enum tstatus {
        notprepared,   // no row or column grouping, not divided, or no dependent variable
        emptyrows,     // a row class without included cases: "Empty rows"
        emptycolumns,  // a column class without included cases: "Empty columns"
        toolarge,      // a model would need more than 1000 coefficients: no tables
        ready,
    };

    // Models 1 .. 6 (index 0 unused).
    enum { Rows = 1, Columns, Additive, Full, RowsInteraction, ColumnsInteraction, ModelCount = 7 };
    // The most coefficients a fit may have (the matrices hold indices up to 1000, one of them
    // for the response).
    static constexpr int MaxCoefficients = 1000;

    // Runs the analysis on the data set's groupings (their class statistics are brought up to
    // date first: they give the cases' classes) with Levene's deviations from the cell medians
    // when `levenemedian`, else from the fitted cell values. Shows "Empty rows", "Empty
    // columns" or the warning for too many coefficients through the message sink. Returns
    // false only for an empty row or column class (as the window's calculate does).
    bool Calculate(tsetup& dataset, const tvariabele* dependent, bool levenemedian);

    // Everything absent, as before the first run.
    void Clear();

    // Cell [r][c]: inner cells r < a, c < b; row margins [r][b]; column margins [a][c]; grand
    // total [a][b].
    const tstatanova2& Cell(int r, int c) const { return cells[size_t(r) * size_t(b + 1) + size_t(c)]; }
    tstatanova2& Cell(int r, int c) { return cells[size_t(r) * size_t(b + 1) + size_t(c)]; }
    // The number of coefficients of model k.
    int Coefficients(int k) const;

    tstatus status = notprepared;
    int32_t a = 0, b = 0;  // class counts of the row and the column grouping
    int32_t n = 0;         // included cases
    int32_t E = 0;         // empty inner cells
    std::vector<tstatanova2> cells;  // (a + 1) × (b + 1), row by row
    extended smallestmean = MissingReal, largestmean = -MissingReal;  // over the inner cells
    extended SST = MissingReal;

    // Per model: whether its fit succeeded, its error and regression sums of squares.
    std::array<bool, ModelCount> fitted{};
    std::array<extended, ModelCount> SSE{}, SSR{};

    // Effects: additive model mu, alpha[a], beta[b]; full model mu2, alpha2, beta2, gamma[a·b].
    bool additiveeffects = false, fulleffects = false;
    extended mu = 0, mu2 = 0;
    std::vector<extended> alpha, beta, alpha2, beta2, gamma;

    tanova2table additive;     // "ANOVA without interaction"
    tanova2table interaction;  // "ANOVA with interaction"
    tanova2levene levenefull;      // with interaction
    tanova2levene leveneadditive;  // without interaction

    std::vector<std::string> rowtitles, columntitles;
    const tvariabele* dependent = nullptr;

private:
    // A response folded per inner cell: count, sum and sum of squares.
    struct tresponse {
        std::vector<int32_t> count;
        std::vector<extended> sum, squares;
    };
    // Fits model k to the response: the cross products from the cells, then maakuitvoer.
    // False when the fit cannot be made (too few cases, too many coefficients, a singular
    // matrix, an arithmetic failure). coefficients receives the solution.
    bool Fit(int k, const tresponse& v, extended& sse, extended& sst, std::vector<extended>& coefficients);
    // The solving step: inverts the p × p block of the cross products and gives the
    // coefficients and the error sum of squares.
    bool maakuitvoer(int p, std::vector<extended>& coefficients, extended& sse);
    // The non-zero entries of the design row of inner cell (r, c) in model k.
    void DesignRow(int k, int r, int c, std::vector<std::pair<int, extended>>& row) const;
    void Effects();
    void Tables();
    void Levene(bool median);

    std::vector<extended> values_;  // the included cases' values, data-set order
    std::vector<int32_t> cellof_;   // their inner cell numbers r·b + c
    std::vector<int32_t> term_;     // per inner cell: its interaction term number (from 0), or -1
    int32_t terms_ = 0;
    std::vector<extended> cross_;   // the (p + 1)² cross products of the fit in hand
    tresponse y_;
};

}  // namespace stats
