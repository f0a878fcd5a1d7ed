#include "stats/math/matrices.h"

#include <algorithm>
#include <cmath>

#include "common/messages/messages.h"
#include "stats/app/edition.h"
#include "stats/data/casenumbers.h"

namespace stats {

namespace {

void CheckSize(int n) {
    if (n < 0 || n > MaxMatrixIndex) throw range_error("a matrix or vector has indices 0 .. 1000 at most");
}

bool Finite(extended x) { return std::isfinite(x); }

// sums[w] += xr[b] * xc[w * stride + b] for b = 0 .. n - 1 in turn, for the W columns at once.
template <size_t W>
void AddProducts(const extended* xr, const extended* xc, size_t stride, size_t n, extended* sums) {
    extended s[W];
    for (size_t w = 0; w < W; ++w) s[w] = sums[w];
    for (size_t b = 0; b < n; ++b) {
        const extended x = xr[b];
#pragma GCC unroll 4
        for (size_t w = 0; w < W; ++w) s[w] += x * xc[w * stride + b];
    }
    for (size_t w = 0; w < W; ++w) sums[w] = s[w];
}

}  // namespace

tvector::tvector(int n) : n_(n) {
    CheckSize(n);
    data_.assign(size_t(n) + 1, 0);
}

size_t tvector::Checked(int i) const {
    if (i < 0 || i > n_) throw range_error();
    return size_t(i);
}

void tvector::Clear() { std::fill(data_.begin(), data_.end(), 0); }

tmatrix::tmatrix(int n) {
    CheckSize(n);
    rows_.reserve(size_t(n) + 1);
    for (int i = 0; i <= n; ++i) rows_.emplace_back(n);
}

size_t tmatrix::Checked(int i) const {
    if (i < 0 || i >= int(rows_.size())) throw range_error();
    return size_t(i);
}

void tmatrix::Clear() {
    for (tvector& row : rows_) row.Clear();
}

bool InvertMatrix(int n, const tmatrix& source, tmatrix& target) {
    if (n < 0) return false;  // no matrix to invert
    if (source.size() < n || target.size() < n) throw range_error();
    tmatrix& U = target;
    tmatrix T(n);
    U.Clear();

    extended largest = source[0][0];
    for (int i = 1; i <= n; ++i) largest = std::max(largest, source[i][i]);
    const extended tolerance = CholeskyTolerance * largest;

    // source = Uᵀ U with U upper triangular.
    for (int i = 0; i <= n; ++i) {
        extended s = 0;
        for (int k = 0; k < i; ++k) s += U[k][i] * U[k][i];
        extended pivot = source[i][i] - s;
        if (!(pivot > 0) || pivot < tolerance || !Finite(pivot)) return false;
        extended d = std::sqrt(pivot);
        U[i][i] = d;
        for (int j = i + 1; j <= n; ++j) {
            extended t = source[i][j];
            for (int k = 0; k < i; ++k) t -= U[k][j] * U[k][i];
            U[i][j] = t / d;
            if (!Finite(U[i][j])) return false;
        }
    }
    // T = U⁻¹, upper triangular.
    for (int j = 0; j <= n; ++j) {
        T[j][j] = 1 / U[j][j];
        for (int i = 0; i < j; ++i) {
            extended t = 0;
            for (int k = i; k < j; ++k) t += T[i][k] * U[k][j];
            T[i][j] = -t / U[j][j];
        }
    }
    // target = T Tᵀ = source⁻¹.
    U.Clear();
    for (int r = 0; r <= n; ++r)
        for (int c = 0; c <= n; ++c) {
            extended t = 0;
            for (int k = std::max(r, c); k <= n; ++k) t += T[r][k] * T[c][k];
            if (!Finite(t)) return false;
            target[r][c] = t;
        }
    return true;
}

bool GetCaseValue(const tsetup&, const tvariabele& variable, const tpersoon& c, extended& value) {
    if (IsIntegerKind(variable.kind)) {
        int32_t v = CaseInteger(variable, c);
        value = v;
        return v != MissingInteger;
    }
    if (variable.kind == KindReal) {
        value = CaseReal(variable, c);
        return value != MissingReal;
    }
    return false;
}

bool BuildNormalEquations(tsetup& dataset, tmatrix& matrix, tvector& vector,
                          const std::vector<const tvariabele*>& variables, int minimumcases, int& usedcases) {
    const int k = int(variables.size());
    usedcases = 0;
    try {
        matrix.Clear();
        vector.Clear();
        if (matrix.size() < k || vector.size() < k) return false;
        const size_t m = size_t(k) + 1;
        // The sums run in plain arrays (upper triangle row by row): a million cases would spend
        // most of their time in the checked indexing of the matrix and vector classes. The cases
        // come in blocks, one column of values per variable, and each sum runs down the block in
        // a register: case by case every sum would go through memory. Every sum still adds its
        // terms in case order.
        constexpr size_t Block = 128;
        std::vector<extended> products(m * m, 0), block(m * Block, 1);
        size_t filled = 0;
        auto addblock = [&] {
            // Row 0 of the block is all ones: its products are the plain sums, added alike.
            for (size_t r = 0; r < m; ++r) {
                const extended* xr = &block[r * Block];
                extended* row = &products[r * m];
                // Up to four sums side by side: each case's value of the row is read once for
                // them, and their additions do not wait for one another, as one sum's do.
                size_t col = r;
                for (; col + 4 <= m; col += 4) AddProducts<4>(xr, &block[col * Block], Block, filled, row + col);
                switch (m - col) {
                    case 3: AddProducts<3>(xr, &block[col * Block], Block, filled, row + col); break;
                    case 2: AddProducts<2>(xr, &block[col * Block], Block, filled, row + col); break;
                    case 1: AddProducts<1>(xr, &block[col * Block], Block, filled, row + col); break;
                    default: break;
                }
            }
            filled = 0;
        };
        for (tpersoon& c : *dataset.cases) {
            // Read straight into the block's place for the case (the first row stays 1); a case
            // that is not used leaves that place to the next one.
            const bool usable = (c.selected() || !Edition().regressionselectedonly) &&
                                CaseNumbers(variables, c, &block[Block + filled], Block);
            c.setmark(usable);
            if (!usable) continue;
            ++usedcases;
            if (++filled == Block) addblock();
        }
        addblock();
        for (int r = 0; r <= k; ++r) {
            vector[r] = products[size_t(r)];  // 1 times each value
            for (int col = r; col <= k; ++col) matrix[r][col] = products[size_t(r) * m + size_t(col)];
        }
        for (int r = 0; r <= k; ++r) {
            if (!Finite(vector[r])) return false;
            for (int col = r; col <= k; ++col)
                if (!Finite(matrix[r][col])) return false;
        }
        bool enough = usedcases >= minimumcases;
        if (!enough) common::ShowMessageBox("Not enough observations", "", common::mtWarning, common::mbOK);
        for (int r = 0; r <= k; ++r)
            for (int col = r + 1; col <= k; ++col) matrix[col][r] = matrix[r][col];
        return enough;
    } catch (const range_error&) {
        return false;
    }
}

void AllocateRegressionMatrices(int n, std::unique_ptr<tmatrix>& matrix1, std::unique_ptr<tmatrix>& matrix2,
                                std::unique_ptr<tvector>& vector1, std::unique_ptr<tvector>& vector2,
                                std::unique_ptr<tvector>& vector3, std::unique_ptr<tvector>& vector4,
                                std::unique_ptr<tvector>& vector5) {
    if (matrix1) {
        matrix1.reset();
        matrix2.reset();
        vector1.reset();
        vector2.reset();
        vector3.reset();
        vector4.reset();
        vector5.reset();
    }
    matrix1 = tmatrix::Create(n);
    matrix2 = tmatrix::Create(n);
    vector1 = tvector::Create(n);
    vector2 = tvector::Create(n);
    vector3 = tvector::Create(n);
    vector4 = tvector::Create(n);
    vector5 = tvector::Create(n);
}

}  // namespace stats
