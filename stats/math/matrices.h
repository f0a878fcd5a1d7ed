// Square matrices and vectors of 80-bit reals indexed from 0, the cross-product matrix of a list
// of variables over the usable cases of a data set, and the inversion of a symmetric positive
// definite matrix through its Cholesky factor. The regression and correlation windows solve
// their least-squares problems with them.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "stats/data/dataset.h"
#include "stats/data/variable.h"

namespace stats {

// Matrices and vectors have at most this index.
inline constexpr int MaxMatrixIndex = 1000;

// n + 1 reals, indices 0 .. n, zero when made.
class tvector {
public:
    // n outside 0 .. 1000 is a range error.
    explicit tvector(int n);
    static std::unique_ptr<tvector> Create(int n) { return std::make_unique<tvector>(n); }

    int size() const { return n_; }
    // An index outside 0 .. n is a range error.
    extended& operator[](int i) { return data_[Checked(i)]; }
    const extended& operator[](int i) const { return data_[Checked(i)]; }
    void Clear();

private:
    size_t Checked(int i) const;
    int n_;
    std::vector<extended> data_;
};

// n + 1 rows of n + 1 reals: element [i][j] is element j of row i.
class tmatrix {
public:
    explicit tmatrix(int n);
    static std::unique_ptr<tmatrix> Create(int n) { return std::make_unique<tmatrix>(n); }

    int size() const { return int(rows_.size()) - 1; }
    tvector& operator[](int i) { return rows_[Checked(i)]; }
    const tvector& operator[](int i) const { return rows_[Checked(i)]; }
    void Clear();
    // Kept for the callers that step through a computation; it does nothing.
    void EmptyStep() {}

private:
    size_t Checked(int i) const;
    std::vector<tvector> rows_;
};

// Pivots of the Cholesky factor below this fraction of the largest diagonal element count as
// zero: the matrix is singular to working precision.
inline constexpr extended CholeskyTolerance = 1e-12L;

// target = the inverse of the symmetric matrix source (indices 0 .. n; only its upper triangle
// is read). False when source is not positive definite: a pivot at or below zero, or below
// CholeskyTolerance times the largest diagonal element, or an arithmetic failure; target then
// holds a partial result. A matrix smaller than n is a range error.
bool InvertMatrix(int n, const tmatrix& source, tmatrix& target);

// The cross products of the term vector (1, x1 .. xk) of the k variables over the usable cases
// (with a value of every variable, and selected unless the edition takes every complete case): matrix[r][c] = Σ x[r] x[c], vector[r] = Σ x[r];
// matrix and vector need size k. usedcases receives their number and each case's mark whether it
// was usable. Fewer than minimumcases usable cases show "Not enough observations" and give false;
// an arithmetic failure or a matrix too small gives false without a message.
bool BuildNormalEquations(tsetup& dataset, tmatrix& matrix, tvector& vector,
                          const std::vector<const tvariabele*>& variables, int minimumcases, int& usedcases);

// Frees what matrix1 and the others hold when matrix1 exists, then makes two matrices and five
// vectors of size n.
void AllocateRegressionMatrices(int n, std::unique_ptr<tmatrix>& matrix1, std::unique_ptr<tmatrix>& matrix2,
                                std::unique_ptr<tvector>& vector1, std::unique_ptr<tvector>& vector2,
                                std::unique_ptr<tvector>& vector3, std::unique_ptr<tvector>& vector4,
                                std::unique_ptr<tvector>& vector5);

// The case's value of an integer, label or real variable as a real; false for a missing value
// (the value still receives it) and for every other kind (the value untouched).
bool GetCaseValue(const tsetup& dataset, const tvariabele& variable, const tpersoon& c, extended& value);

}  // namespace stats
