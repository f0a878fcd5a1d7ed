// The Pearson correlation matrix of p numeric variables and their reliability as the items of
// one scale (Cronbach's alpha, the standardized item alpha, alpha with each item removed), both
// over the selected cases that have a value of every chosen variable. The correlation window
// shows what this computes; the cell and line texts are made here so that screen and output agree.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "stats/math/matrices.h"

namespace stats {

class tcorrelation {
public:
    // The chosen variables, in the order chosen; they belong to the data set.
    std::vector<const tvariabele*> variables;

    // Frees the matrix and vectors and makes new ones for p variables.
    void maaknieuwe(int p);
    // The sums of products over the complete selected cases and the correlations from them.
    // Fewer than p + 3 such cases show "Not enough observations" and give false (computed false).
    bool maakuitvoer(tsetup& dataset);
    // Cronbach's alpha, the standardized item alpha and alpha with each item removed, over the
    // same cases. False after an arithmetic failure (nothing is kept then).
    bool reliability(const tsetup& dataset);

    // The matrix's cell texts: (0, 0) empty; row 0 and column 0 the names; the others the
    // correlation with four decimals, or "..." where a variable has no spread.
    std::string geefcel(int col, int row) const;
    int p() const { return int(variables.size()); }

    // "ALPHA %.4f", "Standardized item alpha  %.4f" and alpha with item i (1-based) removed
    // ("%.4f"): "..." where the value could not be computed.
    std::string AlphaLine() const;
    std::string StandardizedLine() const;
    std::string RemovedAlphaText(int item) const;
    // The text lines of both pages, as the output takes them.
    std::vector<std::string> MatrixLines() const;
    std::vector<std::string> ReliabilityLines() const;

    bool computed = false;
    bool reliable = false;  // reliability has run over the current matrix
    int ncases = 0;
    std::unique_ptr<tmatrix> crossproducts;
    std::unique_ptr<tvector> sums, means, stddevs, alphas, stdalphas, sumsquares;
    // Which alphas hold a computed value: index 0 alpha, index i alpha with item i removed;
    // standardizeddone the standardized alpha.
    std::vector<bool> alphadone;
    bool standardizeddone = false;
};

}  // namespace stats
