// Ordinary least squares of one numeric dependent variable on k numeric independents with a
// constant term, over the selected cases that have a value of every chosen variable: the
// coefficients with their standard errors, t and p, the analysis-of-variance table, and the
// residuals sorted ascending with their skewness and kurtosis. The multiple-regression window
// and its residual plot show what this computes; the cell texts are made here so that screen and
// output agree.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "stats/math/matrices.h"

namespace stats {

class tmultregression {
public:
    // The choice; the variables belong to the data set.
    const tvariabele* dependent = nullptr;
    std::vector<const tvariabele*> independents;

    // Numbers every case of the data set 1, 2, ... in its order (position), as the residual
    // table shows them.
    static void NumberCases(tsetup& dataset);

    // The sums of products of (1, x1 .. xk, y) over the usable cases, each case's mark telling
    // whether it was used. Fewer than k + 4 usable cases show "Not enough observations" and give
    // false; nothing is computed then.
    bool prepareuitvoer(tsetup& dataset);
    // Solves and computes every statistic and the residuals: each used case gets its observed
    // value of y (workvalue), the estimate (extra1) and the residual (extra2). When the
    // cross-product matrix cannot be inverted (an independent constant or a combination of the
    // others) the warning "The calculations could not be done" is shown, nothing is kept and
    // the result is false.
    bool maakuitvoer(tsetup& dataset);
    // prepareuitvoer, then maakuitvoer; computed tells whether both succeeded.
    bool Run(tsetup& dataset);

    bool computed = false;
    int nindependents = 0;  // k
    int ncases = 0;         // n
    std::unique_ptr<tmatrix> crossproducts, inverse;
    std::unique_ptr<tvector> xty, coefficients, sums, stderrors, spare;
    extended multipler = 0, sumy2 = 0, bxty = 0;
    extended sstotal = 0, ssresidual = 0, residualsd = 0, ssregression = 0, msregression = 0, msresidual = 0;
    extended skewness = 0, kurtosis = 0, invresidualsd = 0;
    bool momentsdefined = false;  // false when every residual is 0: no skewness, kurtosis, standard residual
    std::vector<tpersoon*> residualcases;  // the used cases, by residual ascending

    // "Variantie analyse": 4 rows by 6 columns.
    std::string geefcelvar(int row, int col) const;
    // The coefficients: k + 2 rows by 5 columns; row 1 the constant.
    std::string geefcel(int row, int col) const;
    // The residual table: row 0 a header of two lines (line 1 or 2), row r the case r - 1 of
    // residualcases; k + 5 columns.
    std::string ResidualHeader(int col, int line) const;
    std::string ResidualCell(const tsetup& dataset, int row, int col) const;
    int ResidualColumns() const { return nindependents + 5; }
    // "y = b0 + b1 x1 + ...", "Multiple Correlation coefficient  R", "Skewness ...", "Kurtosis ...".
    std::string Equation() const;
    std::string CorrelationLine() const;
    std::string SkewnessText() const;
    std::string KurtosisText() const;
};

}  // namespace stats
