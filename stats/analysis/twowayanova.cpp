/*
 * Analyses a dependent variable over two grouping factors by fitting six linear models in effect
 * coding and comparing their residual sums of squares. Calculate drives the work: it gathers
 * counts, sums and squares per cell, fills means and margins, numbers the usable interaction
 * terms, and calls Fit for each model, which builds the normal equations in cross_ and has
 * maakuitvoer solve them. Effects then completes the coefficients and cell fits, Tables forms the
 * F tests, and Levene refits absolute deviations around those fits. Failed steps leave
 * MissingReal, which the helpers pass on to what depends on them.
 */
#include "stats/analysis/twowayanova.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <stdexcept>

#include "common/messages/messages.h"
#include "stats/math/matrices.h"
#include "stats/numerics/axisscale.h"
#include "stats/numerics/gammanormal.h"

namespace stats {

namespace {

// The bound also rejects MissingReal itself and anything of that size, so a computed result that
// passes cannot be mistaken for the missing mark.
bool Finite(extended v) { return std::isfinite(v) && std::fabs(v) < MissingReal; }

bool Known(extended v) { return v != MissingReal; }

// x / y, or MissingReal when either is missing, y is 0 or the result is not a number.
extended Divide(extended x, extended y) {
    // The exact test on 0 is enough for a perfect fit, because maakuitvoer sets a residual at
    // rounding level to exactly 0.
    if (!Known(x) || !Known(y) || y == 0) return MissingReal;
    extended q = x / y;
    return Finite(q) ? q : MissingReal;
}

// The sum of squares of a term: the residual of the smaller model less that of the larger one,
// or MissingReal when either is missing or the difference is really negative.
extended Subtract(extended x, extended y) {
    if (!Known(x) || !Known(y)) return MissingReal;
    extended d = x - y;
    return NonNegativeDifference(d, {x, y}) ? d : MissingReal;
}

// P(F > f), or MissingReal without a statistic or degrees of freedom.
extended Tail(int32_t df1, int32_t df2, extended f) {
    if (!Known(f) || df1 <= 0 || df2 <= 0) return MissingReal;
    extended p = FisherUpperTail(df1, df2, f);
    return Finite(p) ? p : MissingReal;
}

// The effect code of class `cls` in code column j (j >= 1): class 0 is -1 in every column.
int Code(int cls, int j) { return cls == j ? 1 : cls == 0 ? -1 : 0; }

}  // namespace

// Resets the whole object by assigning a fresh one, but carries the two per-case vectors across so
// that their storage is reused. Calculate adds onto members such as E and terms_, so it has to
// start from here.
void ttwowayanova::Clear() {
    std::vector<extended> values = std::move(values_);
    std::vector<int32_t> cellof = std::move(cellof_);
    values.clear();
    cellof.clear();
    *this = ttwowayanova();
    values_ = std::move(values);
    cellof_ = std::move(cellof);
}

int ttwowayanova::Coefficients(int k) const {
    // The number of interaction terms in a design without empty cells. E, the count of empty
    // cells, takes one off for each, so it has to be known before this is called.
    const int inner = (a - 1) * (b - 1);
    switch (k) {
        case Rows: return a;
        case Columns: return b;
        case Additive: return a + b - 1;
        // A 2 x 3 design with one empty cell gives Additive 4, Full 5, RowsInteraction 3 and
        // ColumnsInteraction 4. In each case that is the constant, the codes of the factors in the
        // model and the one remaining term.
        case Full: return a * b - E;
        case RowsInteraction: return inner + a - E;
        case ColumnsInteraction: return inner + b - E;
        default: return 0;
    }
}

// Builds the design row of cell (r, c) as pairs of position and non-zero value. Positions run:
// constant, a - 1 row codes, b - 1 column codes, then the terms, with absent blocks closed up. For
// a = b = 3, cell (0, 2) of Additive gives 1, -1, -1, 0, 1. Calculate reads the coefficients back
// by the same layout.
void ttwowayanova::DesignRow(int k, int r, int c, std::vector<std::pair<int, extended>>& row) const {
    row.clear();
    const int p = Coefficients(k);
    row.push_back({0, 1});
    int pos = 1;
    const bool rows = k == Rows || k == Additive || k == Full || k == RowsInteraction;
    const bool columns = k == Columns || k == Additive || k == Full || k == ColumnsInteraction;
    const bool terms = k == Full || k == RowsInteraction || k == ColumnsInteraction;
    // The codes of class cls in its count - 1 code columns from pos.
    auto codes = [&](int cls, int count) {
        if (cls == 0) {
            for (int j = 1; j < count; ++j) row.push_back({pos + j - 1, -1});
        } else {
            row.push_back({pos + cls - 1, 1});
        }
        pos += count - 1;
    };
    if (rows) codes(r, a);
    if (columns) codes(c, b);
    if (terms) {
        // Term t belongs to included cell (r', c'); its value here is code(r, r')·code(c, c'),
        // non-zero only where r' = r or r = 0, and c' = c or c = 0.
        const int r0 = r == 0 ? 1 : r, r1 = r == 0 ? a - 1 : r;
        const int c0 = c == 0 ? 1 : c, c1 = c == 0 ? b - 1 : c;
        // Cell (0, 0) gets +1 for each term, cell (0, 2) gets -1 for the terms of column 2, and a
        // cell outside class 0 of both factors has at most its own term.
        for (int rr = r0; rr <= r1; ++rr) {
            for (int cc = c0; cc <= c1; ++cc) {
                int t = term_[size_t(rr) * size_t(b) + size_t(cc)];
                if (t < 0 || pos + t >= p) continue;  // no position left for it in this model
                row.push_back({pos + t, extended(Code(r, rr) * Code(c, cc))});
            }
        }
    }
    // A design too small for its codes has no room for them: such entries are dropped and the
    // model fails as singular (or is refused before).
    std::erase_if(row, [p](const std::pair<int, extended>& e) { return e.first >= p; });
}

// Works from cell totals instead of cases, since cases of one cell share a design row. The same
// routine therefore serves the dependent variable and Levene's deviations, and its cost does not
// grow with the number of cases.
bool ttwowayanova::Fit(int k, const tresponse& v, extended& sse, extended& sst, std::vector<extended>& coefficients) {
    const int p = Coefficients(k);
    // The coefficients before any interaction term. Fewer than these means that empty cells
    // outnumber the terms; more coefficients than cases cannot be estimated. Passing this test
    // also means n is at least 1, so the division by n below is valid.
    const int base = 1 + (k == Rows || k == Additive || k == Full || k == RowsInteraction ? a - 1 : 0) +
                     (k == Columns || k == Additive || k == Full || k == ColumnsInteraction ? b - 1 : 0);
    if (p < base || p > n || p > MaxCoefficients) return false;
    const size_t m = size_t(p) + 1;
    // A square of p + 1: the products of the design columns, with their products with the response
    // in the last column and the response's own sum of squares in the corner.
    cross_.assign(m * m, 0);
    extended vsum = 0, vv = 0;
    std::vector<std::pair<int, extended>> row;
    for (int r = 0; r < a; ++r) {
        for (int c = 0; c < b; ++c) {
            const size_t cell = size_t(r) * size_t(b) + size_t(c);
            const int32_t count = v.count[cell];
            if (count == 0) continue;
            DesignRow(k, r, c, row);
            const extended s = v.sum[cell];
            vsum += s;
            vv += v.squares[cell];
            for (const auto& [i, xi] : row) {
                extended* line = &cross_[size_t(i) * m];
                // Just the upper triangle is filled, and maakuitvoer mirrors it when it copies the
                // block.
                for (const auto& [j, xj] : row)
                    if (j >= i) line[j] += count * xi * xj;
                line[p] += s * xi;
            }
        }
    }
    cross_[size_t(p) * m + size_t(p)] = vv;
    // The spread about the mean: values 1, 2, 3 have squares 14 and sum 6, so 14 - 36 / 3 = 2.
    sst = vv - vsum * vsum / n;
    if (!maakuitvoer(p, coefficients, sse)) return false;
    return NonNegativeDifference(sst, vv) && Finite(sse);
}

// Solves the normal equations through the inverse of the design block. The residual is the
// response's sum of squares less the sum of coefficient times right-hand side, so no second pass
// over the data is needed. Relies on cross_ as Fit has just filled it.
bool ttwowayanova::maakuitvoer(int p, std::vector<extended>& coefficients, extended& sse) {
    const size_t m = size_t(p) + 1;
    // The matrices are indexed from 0 to p - 1 here, so the size passed is the highest index, for
    // InvertMatrix as well.
    tmatrix block(p - 1), inverse(p - 1);
    for (int i = 0; i < p; ++i)
        for (int j = i; j < p; ++j) block[i][j] = block[j][i] = cross_[size_t(i) * m + size_t(j)];
    // Linearly dependent design columns end here, and the caller treats the model as not fitted.
    if (!InvertMatrix(p - 1, block, inverse)) return false;
    coefficients.assign(size_t(p), 0);
    extended explained = 0;
    for (int i = 0; i < p; ++i) {
        extended beta = 0;
        for (int j = 0; j < p; ++j) beta += inverse[i][j] * cross_[size_t(j) * m + size_t(p)];
        coefficients[size_t(i)] = beta;
        explained += beta * cross_[size_t(i) * m + size_t(p)];
    }
    // A residual that rounding left a few units above zero counts as none, so that a perfect
    // fit has nothing to divide by.
    const extended vv = cross_[size_t(p) * m + size_t(p)];
    sse = vv - explained;
    if (!NonNegativeDifference(sse, {vv, explained})) return false;
    if (!(sse > 64 * LDBL_EPSILON * std::fabs(vv))) sse = 0;
    for (extended c : coefficients)
        if (!Finite(c)) return false;
    return true;
}

// The result is false just for an empty row or column. An unprepared dataset or a design that is
// too large returns true, so callers have to read status to know whether there are results.
bool ttwowayanova::Calculate(tsetup& dataset, const tvariabele* variable, bool levenemedian) {
    Clear();
    dependent = variable;
    if (!variable || !dataset.grouped || !dataset.firstgrouping || !dataset.secondgrouping) {
        status = notprepared;
        return true;
    }
    ComputeGroupStatistics(dataset);
    ComputeSubgroupStatistics(dataset);
    rowtitles = dataset.firstgrouping->titles;
    columntitles = dataset.secondgrouping->titles;

    // Sizes and storage.
    a = int32_t(rowtitles.size());
    b = int32_t(columntitles.size());
    const size_t inner = size_t(a) * size_t(b);
    // One row and one column more than the design, for the margins: Cell(r, b) is a row total,
    // Cell(a, c) a column total and Cell(a, b) the grand total. The vectors of size inner have no
    // margins and use r * b + c instead.
    cells.assign(size_t(a + 1) * size_t(b + 1), tstatanova2());
    alpha.assign(size_t(a), 0);
    alpha2.assign(size_t(a), 0);
    beta.assign(size_t(b), 0);
    beta2.assign(size_t(b), 0);
    gamma.assign(inner, 0);
    y_.count.assign(inner, 0);
    y_.sum.assign(inner, 0);
    y_.squares.assign(inner, 0);

    // Gathering: the cells' counts, sums and sums of squares, and the included values for
    // Levene's deviations.
    extended shift = 0;
    values_.reserve(size_t(dataset.cases->Count()));
    cellof_.reserve(size_t(dataset.cases->Count()));
    const bool real = variable->kind == KindReal;
    const bool integer = IsIntegerKind(variable->kind);
    if (!real && !integer) {
        status = notprepared;
        return true;
    }
    for (const tpersoon& c : *dataset.cases) {
        if (!c.selected()) continue;
        const int32_t r = c.firstclass(), k = c.secondclass();
        // A case outside the classes of either factor takes no part in the analysis, nor in n.
        if (r < 0 || r >= a || k < 0 || k >= b) continue;  // the missing integer included
        extended y;
        if (real) {
            y = CaseReal(*variable, c);
            if (y == MissingReal) continue;
        } else {
            const int32_t i = CaseInteger(*variable, c);
            if (i == MissingInteger) continue;
            y = i;
        }
        const size_t cell = size_t(r) * size_t(b) + size_t(k);
        // The fits take the values less the first one: values of 15 significant digits square to
        // more digits than 64 bits hold, and the normal equations of the raw values lost the
        // spread. Every model has its constant, which takes the shift back.
        if (values_.empty()) shift = y;
        // With the values 1000001 and 1000003 the sums work on 0 and 2, whose squares are 0 and 4.
        const extended d = y - shift;
        ++y_.count[cell];
        y_.sum[cell] += d;
        y_.squares[cell] += d * d;
        // The raw value is kept here, because Levene compares it with centres that have the shift
        // added back.
        values_.push_back(y);
        cellof_.push_back(int32_t(cell));
    }
    n = int32_t(values_.size());

    // Medians of the inner cells.
    if (levenemedian && n > 0) {
        // Groups the values by cell with a counting sort: start holds where each cell begins and
        // at is the write position. Counts 2, 0, 3 give starts 0, 2, 2, 5.
        std::vector<size_t> start(inner + 1, 0);
        for (size_t i = 0; i < inner; ++i) start[i + 1] = start[i] + size_t(y_.count[i]);
        std::vector<extended> bycell(values_.size());
        std::vector<size_t> at(start.begin(), start.end() - 1);
        for (size_t i = 0; i < values_.size(); ++i) bycell[at[size_t(cellof_[i])]++] = values_[i];
        for (size_t i = 0; i < inner; ++i) {
            const size_t m = size_t(y_.count[i]);
            if (m == 0) continue;
            auto first = bycell.begin() + ptrdiff_t(start[i]), last = first + ptrdiff_t(m);
            // For 5 values both point to index 2. For 4 values they are 1 and 2; nth_element puts
            // the lower in place with nothing smaller behind it, so the upper is the smallest of
            // the rest.
            auto lower = first + ptrdiff_t((m - 1) / 2), upper = first + ptrdiff_t(m / 2);
            std::nth_element(first, lower, last);
            extended low = *lower;
            extended high = upper == lower ? low : *std::min_element(lower + 1, last);
            // Converts the index without margins to the one with them: i = 4 with b = 3 is row 1,
            // column 1, which is element 5.
            cells[i / size_t(b) * size_t(b + 1) + i % size_t(b)].median = (low + high) / 2;
        }
    }

    // Means and margins.
    for (int r = 0; r < a; ++r) {
        tstatanova2& margin = Cell(r, b);
        for (int c = 0; c < b; ++c) {
            tstatanova2& cell = Cell(r, c);
            const size_t i = size_t(r) * size_t(b) + size_t(c);
            cell.count = y_.count[i];
            cell.sum = y_.sum[i] + cell.count * shift;
            // Undoes the shift by expanding the square. With shift 10 and differences 0 and 2, 4 +
            // 2 * 10 * 2 + 2 * 100 = 244, which is 100 + 144.
            cell.sumofsquares = y_.squares[i] + 2 * shift * y_.sum[i] + cell.count * shift * shift;
            if (cell.count < 1) continue;
            cell.mean = cell.sum / cell.count;
            smallestmean = std::min(smallestmean, cell.mean);
            largestmean = std::max(largestmean, cell.mean);
            margin.count += cell.count;
            margin.sum += cell.sum;
            Cell(a, c).count += cell.count;
            Cell(a, c).sum += cell.sum;
        }
        // An empty row has no mean and its effect cannot be estimated, so the analysis stops. With
        // no cases at all row 0 already stops here, so n is above 0 in the code that follows.
        if (margin.count == 0) {
            common::ShowMessageBox("Empty rows", "", common::mtCustom, common::mbOKOnly);
            status = emptyrows;
            return false;
        }
        margin.mean = margin.sum / margin.count;
        Cell(a, b).count += margin.count;
        Cell(a, b).sum += margin.sum;
    }
    // Runs up to b inclusive, so that the grand mean is formed in the same pass as the column
    // means.
    for (int c = 0; c <= b; ++c) {
        tstatanova2& margin = Cell(a, c);
        if (margin.count == 0) {
            common::ShowMessageBox("Empty columns", "", common::mtCustom, common::mbOKOnly);
            status = emptycolumns;
            return false;
        }
        margin.mean = margin.sum / margin.count;
    }

    // Included interaction cells, numbered row by row.
    term_.assign(inner, -1);
    std::vector<char> seenincolumn(size_t(b), 0);
    // A term needs a filled cell above it in its column and one to its left in its row. In a 3 x 3
    // design with just (1, 0) empty, (1, 1) gets no term but (1, 2), (2, 1) and (2, 2) do, which
    // matches 4 - E = 3.
    for (int c = 0; c < b; ++c) seenincolumn[size_t(c)] = Cell(0, c).count > 0;
    for (int r = 0; r < a; ++r) {
        bool seeninrow = false;
        for (int c = 0; c < b; ++c) {
            tstatanova2& cell = Cell(r, c);
            if (cell.count == 0) ++E;
            if (r >= 1 && c >= 1 && cell.count > 0 && seenincolumn[size_t(c)] && seeninrow) {
                cell.included = true;
                term_[size_t(r) * size_t(b) + size_t(c)] = terms_++;
            }
            if (cell.count > 0) seeninrow = true;
        }
        // Updated after the row is finished, so that a cell is compared with the rows above and
        // not with itself.
        if (r >= 1)
            for (int c = 0; c < b; ++c) seenincolumn[size_t(c)] = seenincolumn[size_t(c)] || Cell(r, c).count > 0;
    }

    // Checked over the models together before any fit, so that the user gets one message. The cell
    // means and margins are already filled at this point.
    int most = 0;
    for (int k = Rows; k < ModelCount; ++k) most = std::max(most, Coefficients(k));
    if (most > MaxCoefficients) {
        common::ShowMessageBox("The design needs more than " + std::to_string(MaxCoefficients) +
                                   " coefficients: the analysis of variance cannot be made.",
                               "", common::mtWarning, common::mbOKOnly);
        status = toolarge;
        return true;
    }

    {
        extended total = 0, squares = 0;
        for (size_t i = 0; i < inner; ++i) {
            total += y_.sum[i];
            squares += y_.squares[i];
        }
        // The shift drops out here, because a spread about the mean does not change when a
        // constant is taken from the values.
        SST = squares - total * total / n;
        if (!NonNegativeDifference(SST, squares)) SST = MissingReal;
    }

    // The six fits; a failed one leaves its sums missing.
    std::vector<extended> coefficients;
    for (int k = Rows; k < ModelCount; ++k) {
        SSE[size_t(k)] = SSR[size_t(k)] = MissingReal;
        extended sse = 0, sst = 0;
        // An exception counts as a failed fit of this model alone; the remaining models are still
        // tried and the tables show what can be derived.
        try {
            fitted[size_t(k)] = Fit(k, y_, sse, sst, coefficients);
        } catch (const std::exception&) {
            fitted[size_t(k)] = false;
        }
        if (!fitted[size_t(k)]) continue;
        SSE[size_t(k)] = sse;
        SSR[size_t(k)] = Subtract(sst, sse);
        if (k == Additive) {
            additiveeffects = true;
            // Taking a constant from the values changes the constant term and no other
            // coefficient, so this is the one place in the model where the shift returns. The
            // effects of class 0 stay 0 until Effects fills them.
            mu = coefficients[0] + shift;
            for (int r = 1; r < a; ++r) alpha[size_t(r)] = coefficients[size_t(r)];
            for (int c = 1; c < b; ++c) beta[size_t(c)] = coefficients[size_t(a - 1 + c)];
        } else if (k == Full) {
            fulleffects = true;
            mu2 = coefficients[0] + shift;
            for (int r = 1; r < a; ++r) alpha2[size_t(r)] = coefficients[size_t(r)];
            for (int c = 1; c < b; ++c) beta2[size_t(c)] = coefficients[size_t(a - 1 + c)];
            const int p = Coefficients(Full);
            for (size_t i = 0; i < inner; ++i) {
                const int t = term_[i];
                if (t >= 0 && a + b - 1 + t < p) gamma[i] = coefficients[size_t(a + b - 1 + t)];
            }
        }
    }
    // Effects has to come before Levene, which measures deviations from the cell fits set there.
    Effects();
    Tables();
    try {
        Levene(levenemedian);
    } catch (const std::exception&) {
        levenefull = leveneadditive = tanova2levene();
    }
    additive.ready = true;
    status = ready;
    return true;
}

// Effect codes make each set of effects sum to 0, so class 0 gets minus the sum of the others: 2
// and -5 give 3. The subtraction starts from the 0 that Calculate assigned, so a second call would
// count it twice.
void ttwowayanova::Effects() {
    if (additiveeffects) {
        for (int r = 1; r < a; ++r) alpha[0] -= alpha[size_t(r)];
        for (int c = 1; c < b; ++c) beta[0] -= beta[size_t(c)];
        for (int r = 0; r < a; ++r)
            for (int c = 0; c < b; ++c) Cell(r, c).additivefit = mu + alpha[size_t(r)] + beta[size_t(c)];
    }
    if (fulleffects) {
        for (int r = 1; r < a; ++r) alpha2[0] -= alpha2[size_t(r)];
        for (int c = 1; c < b; ++c) beta2[0] -= beta2[size_t(c)];
        auto g = [&](int r, int c) -> extended& { return gamma[size_t(r) * size_t(b) + size_t(c)]; };
        for (int r = 1; r < a; ++r) {
            for (int c = 1; c < b; ++c) {
                if (term_[size_t(r) * size_t(b) + size_t(c)] < 0) continue;
                // The same rule in two directions. In a 2 x 2 design with a term of 4 for (1, 1),
                // cells (1, 0) and (0, 1) become -4 and (0, 0) becomes 4. g(0, 0) may take g(r, 0)
                // once row r is complete, hence its place after the inner loop.
                g(r, 0) -= g(r, c);
                g(0, c) -= g(r, c);
            }
            g(0, 0) -= g(r, 0);
        }
        for (int r = 0; r < a; ++r)
            for (int c = 0; c < b; ++c)
                Cell(r, c).fullfit = mu2 + alpha2[size_t(r)] + beta2[size_t(c)] + g(r, c);
    }
}

void ttwowayanova::Tables() {
    auto sse = [&](int k) { return fitted[size_t(k)] ? SSE[size_t(k)] : MissingReal; };
    // Reads the error mean square and its degrees of freedom from the table, so both have to be
    // set before it is called. A missing sum of squares carries through to F and the probability.
    auto source = [](tanova2table& t, extended ss, int32_t df, extended& ms, extended& f, extended& p) {
        ms = df > 0 ? Divide(ss, extended(df)) : MissingReal;
        f = Divide(ms, t.mserror);
        p = Tail(df, t.errordf, f);
    };

    tanova2table& t3 = additive;
    t3.rowdf = a - 1;
    t3.columndf = b - 1;
    // The cases less the coefficients of the additive model: 12 cases in a 2 x 3 design leave 12 -
    // 4 = 8.
    t3.errordf = n - a - b + 1;
    t3.sserror = sse(Additive);
    t3.mserror = t3.errordf > 0 ? Divide(t3.sserror, extended(t3.errordf)) : MissingReal;
    // What rows explain beyond columns, as the drop in residual when they join the model. With
    // unequal cell counts the rows and columns sums need not add up to the model's sum.
    t3.ssrows = Subtract(sse(Columns), sse(Additive));
    t3.sscolumns = Subtract(sse(Rows), sse(Additive));
    source(t3, t3.ssrows, t3.rowdf, t3.msrows, t3.frows, t3.prows);
    source(t3, t3.sscolumns, t3.columndf, t3.mscolumns, t3.fcolumns, t3.pcolumns);

    tanova2table& t4 = interaction;
    t4.rowdf = a - 1;
    t4.columndf = b - 1;
    // For 12 cases in a full 2 x 3 design this is 2 and the error has 6; an empty cell moves one
    // degree of freedom from the interaction to the error.
    t4.interactiondf = (a - 1) * (b - 1) - E;
    t4.errordf = n - a * b + E;
    t4.sserror = sse(Full);
    t4.mserror = t4.errordf > 0 ? Divide(t4.sserror, extended(t4.errordf)) : MissingReal;
    // Each factor is tested against the full model by leaving out its own codes while the
    // interaction terms stay in.
    t4.ssrows = Subtract(sse(ColumnsInteraction), sse(Full));
    t4.sscolumns = Subtract(sse(RowsInteraction), sse(Full));
    t4.ssinteraction = Subtract(sse(Additive), sse(Full));
    source(t4, t4.ssrows, t4.rowdf, t4.msrows, t4.frows, t4.prows);
    source(t4, t4.sscolumns, t4.columndf, t4.mscolumns, t4.fcolumns, t4.pcolumns);
    source(t4, t4.ssinteraction, t4.interactiondf, t4.msinteraction, t4.finteraction, t4.pinteraction);
    t4.ready = true;
}

// Runs an analysis of variance on the absolute deviations, with the filled cells as groups. The
// full model serves as that one-way model, so Fit gives the spread within cells as sse and the
// remainder lies between cells.
void ttwowayanova::Levene(bool median) {
    const size_t inner = size_t(a) * size_t(b);
    const int32_t cellswithcases = a * b - E;
    // Both tests in one pass over the cases: z from the full and from the additive centres.
    std::vector<extended> centre[2];
    bool usable[2];
    for (int t = 0; t < 2; ++t) {
        centre[t].assign(inner, MissingReal);
        usable[t] = true;
        for (int r = 0; r < a; ++r) {
            for (int c = 0; c < b; ++c) {
                const tstatanova2& cell = Cell(r, c);
                if (cell.count == 0) continue;
                extended m = median ? cell.median : t == 0 ? cell.fullfit : cell.additivefit;
                // One filled cell without a centre rules out the test, since its cases could not
                // be measured. Empty cells are skipped and do not count against it.
                if (!Known(m)) usable[t] = false;
                centre[t][size_t(r) * size_t(b) + size_t(c)] = m;
            }
        }
    }
    tresponse z[2];
    for (int t = 0; t < 2; ++t) {
        // The deviations belong to the same cases in the same cells, so the counts, and with them
        // n inside Fit, are unchanged.
        z[t].count = y_.count;
        z[t].sum.assign(inner, 0);
        z[t].squares.assign(inner, 0);
    }
    const int tests = median ? 1 : 2;  // with medians both tests measure the same deviations
    for (size_t i = 0; i < values_.size(); ++i) {
        const size_t cell = size_t(cellof_[i]);
        for (int t = 0; t < tests; ++t) {
            if (!usable[t]) continue;
            const extended d = std::fabs(values_[i] - centre[t][cell]);
            z[t].sum[cell] += d;
            z[t].squares[cell] += d * d;
        }
    }
    tanova2levene* results[2] = {&levenefull, &leveneadditive};
    std::vector<extended> coefficients;
    for (int t = 0; t < 2; ++t) {
        tanova2levene& l = *results[t];
        // Set before the checks below, so the degrees of freedom are available even where the
        // statistic stays missing. A 2 x 3 design without empty cells and with 12 cases gives 5
        // and 6.
        l.df1 = cellswithcases - 1;
        l.df2 = n - cellswithcases;
        // With medians both results are taken from the first set of deviations, the one set that
        // was summed.
        const int from = median ? 0 : t;
        if (!usable[from]) continue;
        extended sse = 0, sst = 0;
        if (!Fit(Full, z[from], sse, sst, coefficients)) continue;
        const extended ssr = sst - sse;
        if (l.df1 <= 0 || l.df2 <= 0) continue;
        // The ratio of the two mean squares written as one quotient: ssr = 10 and sse = 12 with 5
        // and 6 degrees of freedom give 60 / 60 = 1. An sse of 0 makes it missing.
        l.statistic = Divide(extended(l.df2) * ssr, extended(l.df1) * sse);
        l.probability = Tail(l.df1, l.df2, l.statistic);
    }
}

}  // namespace stats
