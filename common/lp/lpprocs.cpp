/*
 * Stores a linear programme row by row and minimises it in two phases. RunTwoPhaseSimplex builds
 * one solver object for each call; its Run sets up a starting basis, lets phase 1 drive the
 * artificials to 0 where there are any, and then lets phase 2 minimise the real costs. Both phases
 * share one loop, which prices the columns, picks the entering and the leaving variable and pivots
 * the inverse, the values and the multipliers together. The results are read from that state only
 * after phase 2, so an infeasible programme leaves the caller's outputs alone.
 */
#include "common/lp/lpprocs.h"

#include <cmath>
#include <stdexcept>

namespace common {

// Columns and values grow together, so one position is valid in both. Writing position 5 into a
// new store makes both 6 long, with 0 in the skipped positions.
void tlpproblem::Store(int32_t position, int32_t column, extended value)
{
    if (position < 1)
        throw std::invalid_argument("lp store position below 1");
    if (size_t(position) >= LPColumn.size()) {
        LPColumn.resize(size_t(position) + 1, 0);
        LPValue.resize(size_t(position) + 1, 0);
    }
    LPColumn[size_t(position)] = column;
    LPValue[size_t(position)] = value;
}

void tlpproblem::ZeroPositions(int32_t last)
{
    if (last < 1)
        return;
    if (size_t(last) >= LPColumn.size()) {
        LPColumn.resize(size_t(last) + 1, 0);
        LPValue.resize(size_t(last) + 1, 0);
    }
    for (size_t p = 1; p <= size_t(last); ++p) {
        LPColumn[p] = 0;
        LPValue[p] = 0;
    }
}

// A negative count is taken as 0, and entry 0 always remains. Rows added here have the bounds 0
// and 0, which SetUp refuses, so the caller must fill them before a solve.
void tlpproblem::SetRowCount(int32_t m)
{
    const size_t size = size_t(m < 0 ? 0 : m) + 1;
    LPRowStart.resize(size, 0);
    LPRowEnd.resize(size, 0);
    LPRightHandSide.resize(size, 0);
}

// Looks at every row, as bounds written directly by a caller need not follow the row order.
int32_t tlpproblem::LastPosition() const
{
    int32_t last = 0;
    for (size_t i = 1; i < LPRowEnd.size(); ++i)
        last = std::max(last, LPRowEnd[i]);
    return last;
}

// Example: a greater-or-equal row with two terms in an empty programme takes positions 1 and 2 for
// the terms, 3 for the surplus and 4 for the artificial, so its bounds are 1 and 4. A
// less-or-equal row with one term then takes 5 and 6. The added variables keep column 0 until
// SetUp numbers them, because their numbers depend on the counts of all rows.
int32_t tlpproblem::AppendRow(int32_t kind, const std::vector<std::pair<int32_t, extended>>& terms, extended rhs)
{
    int32_t p = LastPosition() + 1;
    const int32_t row = RowCount() + 1;
    SetRowCount(row);
    LPRowStart[size_t(row)] = p;
    for (const auto& [column, value] : terms)
        Store(p++, column, value);
    if (kind == lpGreaterEqual)
        Store(p++, 0, -1);
    Store(p, 0, 1);
    LPRowEnd[size_t(row)] = p;
    LPRightHandSide[size_t(row)] = rhs;
    return row;
}

// Relies on the ascending order of the columns: a column stored after a higher one is not found.
// Reserved positions still at column 0 are passed over for any j from 1 up.
extended tlpproblem::LPCoefficient(int32_t i, int32_t j) const
{
    const int32_t last = LPRowEnd[size_t(i)];
    for (int32_t p = LPRowStart[size_t(i)]; p <= last; ++p) {
        const int32_t c = LPColumn[size_t(p)];
        if (c >= j)
            return c == j ? LPValue[size_t(p)] : 0;
    }
    return 0;
}

namespace {

// Differences and pivot entries no larger than this are treated as 0.
constexpr extended Tolerance = 1e-10L;
// The running minimum of the pricing begins here, so a column must have a reduced cost below it to
// enter.
constexpr extended Start = 1e20L;

std::string F(const char* format, extended v) { return rtl::Format(format, {v}); }

// The working state of one solve.
class tsimplex {
public:
    // Keeps references to the programme and the kinds, so both must outlive the solver.
    tsimplex(tlpproblem& lp, int32_t n, int32_t m, const vecint& kinds, std::vector<std::string>* trace)
        : lp_(lp), n_(n), m_(m), kinds_(kinds), trace_(trace)
    {
    }

    tsimplexoutcome Run(vecr& costs, extended& objective, vecr& solution, vecr& duals);

private:
    void SetUp(const vecr& costs);
    void TraceInitialTableau();
    // One phase over columns 1..K; true when it ended optimal.
    bool Phase(bool first);
    void Pivot(bool first, extended dq, extended dq2);
    void TraceHeader(bool first, int32_t K);
    void TraceBasis(bool first, extended dq, extended dq2);
    void TraceFinal(bool optimal, const vecr& solution, extended objective);
    int32_t OwnColumn(int32_t row) const;  // the surplus or slack of a row, 0 for an equal row

    tlpproblem& lp_;
    const int32_t n_, m_;
    const vecint& kinds_;
    std::vector<std::string>* trace_;  // null: no trace is written

    // Rows by kind (g_, e_, l_), then the artificials a_ = g_ + e_, the surpluses and slacks s_ =
    // g_ + l_, and the number of all columns N_.
    int32_t g_ = 0, e_ = 0, l_ = 0, a_ = 0, s_ = 0, N_ = 0;
    // The basic column of each row. nonbasic_ holds the same fact by column, so the two must
    // change together.
    vecint basis_;
    vecr values_;
    msquare inverse_;
    rowboolean nonbasic_;
    vecr phase1cost_, cost_;
    vecr d_;
    vecr mu1_, mu2_;         // phase-1 and objective multipliers (minus the usual ones)
    extended acc1_ = 0, acc2_ = 0;  // minus the current phase-1 and objective values
    int32_t iterations_ = 0;
    // The entering column multiplied by the basis inverse: how much each basic value falls per
    // unit of the entering variable.
    vecr alpha_;
    vecr column_;  // the entering column's coefficients, rows 1..m
    int32_t q_ = 0, r_ = 0;
    bool unbounded_ = false;
};

// Builds the basis of artificials and slacks, whose matrix is the identity, so the inverse and the
// values need no computation. Example: with n = 2, one greater-or-equal and one less-or-equal row,
// the surplus is column 3, the slack 4 and the artificial 5; row 1 starts with column 5 basic and
// row 2 with column 4.
void tsimplex::SetUp(const vecr& costs)
{
    // Index 0 is unused, so each vector must hold more than m_ entries.
    if (m_ < 0 || n_ < 0 || m_ > lp_.RowCount() || int32_t(kinds_.size()) <= m_ ||
        int32_t(lp_.LPRightHandSide.size()) <= m_ || int32_t(lp_.LPRowEnd.size()) <= m_)
        throw std::invalid_argument("lp rows do not match the programme");
    if (trace_)
        trace_->clear();
    iterations_ = 0;
    acc1_ = acc2_ = 0;
    g_ = e_ = l_ = 0;
    for (int32_t i = 1; i <= m_; ++i) {
        switch (kinds_[size_t(i)]) {
        case lpGreaterEqual: ++g_; break;
        case lpEqual: ++e_; break;
        case lpLessEqual: ++l_; break;
        default: break;
        }
    }
    a_ = g_ + e_;
    s_ = g_ + l_;
    N_ = n_ + s_ + a_;
    for (int32_t i = 1; i <= m_; ++i) {
        const int32_t from = lp_.LPRowStart[size_t(i)], to = lp_.LPRowEnd[size_t(i)];
        // A row needs at least its last reserved position, and a greater-or-equal row two, because
        // the surplus number is written just before the end.
        if (from < 1 || to < from || size_t(to) >= lp_.LPColumn.size() ||
            (kinds_[size_t(i)] == lpGreaterEqual && to - 1 < from))
            throw std::invalid_argument("lp row outside the store");
    }

    // The column numbers of the reserved positions.
    for (int32_t i = 1; i <= g_; ++i)
        lp_.LPColumn[size_t(lp_.LPRowEnd[size_t(i)] - 1)] = n_ + i;
    // Finds the less-or-equal rows by their place after the first a_ rows, not by their kind; this
    // is why the rows must come ordered.
    for (int32_t i = 1; i <= l_; ++i)
        lp_.LPColumn[size_t(lp_.LPRowEnd[size_t(a_ + i)])] = n_ + g_ + i;
    for (int32_t i = 1; i <= a_; ++i)
        lp_.LPColumn[size_t(lp_.LPRowEnd[size_t(i)])] = n_ + s_ + i;

    const size_t cols = size_t(N_) + 1, rows = size_t(m_) + 1;
    cost_.assign(cols, 0);
    // Entries past column n are taken as costs of the added variables. Run returns reduced costs
    // in the same vector, so a caller must refill it before solving again.
    for (size_t j = 0; j < costs.size() && j < cols; ++j)
        cost_[j] = costs[j];
    phase1cost_.assign(cols, 0);
    // A cost of 1 on each artificial makes the phase-1 objective their sum, which is 0 exactly
    // when the rows hold without them.
    for (int32_t j = n_ + s_ + 1; j <= N_; ++j)
        phase1cost_[size_t(j)] = 1;

    basis_.assign(rows, 0);
    nonbasic_.assign(cols, true);
    for (int32_t i = 1; i <= a_; ++i)
        basis_[size_t(i)] = n_ + s_ + i;
    for (int32_t i = 1; i <= l_; ++i)
        basis_[size_t(a_ + i)] = n_ + g_ + i;
    for (int32_t i = 1; i <= m_; ++i)
        nonbasic_[size_t(basis_[size_t(i)])] = false;

    // The artificials start at their right-hand sides, so with a single such row of 4 this begins
    // at -4.
    for (int32_t i = 1; i <= a_; ++i)
        acc1_ -= lp_.LPRightHandSide[size_t(i)];
    mu1_.assign(rows, 0);
    for (int32_t i = 1; i <= a_; ++i)
        mu1_[size_t(i)] = -1;
    mu2_.assign(rows, 0);
    inverse_.assign(rows, vecr(rows, 0));
    for (size_t i = 1; i < rows; ++i)
        inverse_[i][i] = 1;
    values_.assign(rows, 0);
    for (size_t i = 1; i < rows; ++i)
        values_[i] = lp_.LPRightHandSide[i];
    d_.assign(cols, 0);
    alpha_.assign(rows, 0);
    column_.assign(rows, 0);
    TraceInitialTableau();
}

// Reads the coefficients through the column numbers, so it can run only after SetUp has given the
// added variables theirs.
void tsimplex::TraceInitialTableau()
{
    if (!trace_)
        return;
    std::vector<std::string>& trace = *trace_;
    trace.emplace_back();
    trace.emplace_back("     INITIAL TABLEAU");
    std::string line = "     BASE VAR.       VALUE";
    for (int32_t j = 1; j <= N_; ++j)
        line += "          X" + rtl::IntToStr(j);
    trace.push_back(line);
    for (int32_t i = 1; i <= m_; ++i) {
        line = rtl::Format("    X%d  %7f", {basis_[size_t(i)], values_[size_t(i)]});
        for (int32_t j = 1; j <= N_; ++j)
            line += F("%12.2f", lp_.LPCoefficient(i, j));
        trace.push_back(line);
    }
    trace.emplace_back("    OBJECTIVE      Z");
    line.clear();
    for (int32_t j = 1; j <= N_; ++j)
        line += F("%7.2f", cost_[size_t(j)]);
    trace.push_back(line);
    line = F("Artificial %7.2f ", acc1_);
    for (int32_t j = 1; j <= N_; ++j)
        line += F("%7.2f", phase1cost_[size_t(j)]);
    trace.push_back(line);
}

void tsimplex::TraceHeader(bool first, int32_t K)
{
    if (!trace_)
        return;
    std::vector<std::string>& trace = *trace_;
    trace.emplace_back();
    trace.push_back("    ITERATION   " + rtl::IntToStr(iterations_));
    std::string line = "     ";
    for (int32_t i = 1; i <= m_; ++i)
        line += rtl::Format("%7s%d", {std::string(first ? "D" : "C"), i});
    trace.push_back(line);
    line = "    ";
    for (int32_t j = 1; j <= K; ++j)
        line += F("%7.2f", d_[size_t(j)]);
    trace.push_back(line);
}

// Called before the pivot, so it shows the basis, inverse and multipliers the step starts from,
// with the entering column last.
void tsimplex::TraceBasis(bool first, extended dq, extended dq2)
{
    if (!trace_)
        return;
    std::vector<std::string>& trace = *trace_;
    trace.emplace_back("       BASE VAR      VALUE            INVERSE OF BASIS      Ainv[I]");
    for (int32_t i = 1; i <= m_; ++i) {
        std::string line = "    X" + rtl::IntToStr(basis_[size_t(i)]) + F("   %f", values_[size_t(i)]);
        for (int32_t k = 1; k <= m_; ++k)
            line += F("  %7.2f", inverse_[size_t(i)][size_t(k)]);
        line += F("  %7.2f", alpha_[size_t(i)]);
        trace.push_back(line);
    }
    std::string line = "OBJ SIM MULT    " + F("%f", acc2_);
    for (int32_t i = 1; i <= m_; ++i)
        line += F("%7.2f", mu2_[size_t(i)]);
    // In phase 1 dq belongs to the artificial row written below, and dq2 is the entry of the real
    // objective.
    line += F("%f", first ? dq2 : dq);
    trace.push_back(line);
    if (first) {
        line = " ART SIM MULT   " + F("%f", acc1_);
        for (int32_t i = 1; i <= m_; ++i)
            line += F("%7.2f", mu1_[size_t(i)]);
        line += F("%f", dq);
        trace.push_back(line);
    }
}

// Each pass prices, chooses q_ and r_ and pivots, until no column improves or none limits the
// step. Example: with x1 + x2 >= 4 and x1 <= 10, phase 1 first prices x1 and x2 at -1 and the
// surplus at 1. Column 1 wins the tie, the ratios are 4 and 10, and row 1 leaves; the values
// become 4 and 6 and the sum of artificials 0.
bool tsimplex::Phase(bool first)
{
    const vecr& cost = first ? phase1cost_ : cost_;
    const vecr& mu = first ? mu1_ : mu2_;
    // Phase 2 leaves the artificials out of the pricing, so one that has left the basis cannot
    // come back.
    const int32_t K = first ? N_ : n_ + s_;
    bool optimal = false;
    unbounded_ = false;
    while (!optimal && !unbounded_) {
        // Pricing: the lowest column wins a tie, as the running best moves only when beaten.
        // The reduced costs are summed row by row over the row store, each column's terms in
        // row order as a column-wise sum would add them.
        for (int32_t j = 1; j <= K; ++j)
            d_[size_t(j)] = cost[size_t(j)];
        for (int32_t i = 1; i <= m_; ++i) {
            const extended mi = mu[size_t(i)];
            // A multiplier of 0 adds nothing to any column, so the whole row is skipped.
            if (mi == 0)
                continue;
            int32_t previous = 0;
            for (int32_t p = lp_.LPRowStart[size_t(i)], last = lp_.LPRowEnd[size_t(i)]; p <= last; ++p) {
                const int32_t c = lp_.LPColumn[size_t(p)];
                if (c <= previous)
                    continue;  // a row's columns ascend; the lookup would never reach this one
                previous = c;
                if (c <= K)
                    d_[size_t(c)] += lp_.LPValue[size_t(p)] * mi;
            }
        }
        extended best = Start;
        q_ = 0;
        // Basic columns are left out: their reduced cost is 0 but for rounding, and one of them
        // must not enter twice.
        for (int32_t j = 1; j <= K; ++j)
            if (nonbasic_[size_t(j)] && d_[size_t(j)] < best) {
                best = d_[size_t(j)];
                q_ = j;
            }
        const extended dq = q_ > 0 ? d_[size_t(q_)] : 0;
        // The entering column, looked up once for the objective's cost and the pivot column.
        if (q_ > 0)
            for (int32_t k = 1; k <= m_; ++k)
                column_[size_t(k)] = lp_.LPCoefficient(k, q_);
        // The entering column's reduced cost in the real objective, which Pivot needs to keep that
        // row current during phase 1.
        extended dq2 = 0;
        if (first && q_ > 0) {
            dq2 = cost_[size_t(q_)];
            for (int32_t i = 1; i <= m_; ++i)
                dq2 += column_[size_t(i)] * mu2_[size_t(i)];
        }
        // A best reduced cost of -1 goes on, while one of -5e-11 is taken as rounding and ends the
        // phase.
        optimal = q_ == 0 || dq > -Tolerance;
        if (!(first && optimal))
            TraceHeader(first, K);
        if (optimal)
            break;
        if (trace_)
            trace_->push_back("     X" + rtl::IntToStr(q_) + "   ENTERS BASIS");

        // Stays false when no basic value falls as the entering variable grows, so nothing limits
        // the step.
        bool any = false;
        for (int32_t i = 1; i <= m_; ++i) {
            extended a = 0;
            const vecr& row = inverse_[size_t(i)];
            for (int32_t k = 1; k <= m_; ++k)
                a += column_[size_t(k)] * row[size_t(k)];
            alpha_[size_t(i)] = a;
            if (a > Tolerance)
                any = true;
        }
        // An artificial still basic (at 0) in phase 2 leaves first wherever the entering column
        // touches its row: with a negative entry the ratio test would pass it over and the step
        // would make it positive, so the "optimum" would break its row.
        r_ = 0;
        if (!first)
            for (int32_t i = 1; i <= m_ && r_ == 0; ++i)
                if (basis_[size_t(i)] > n_ + s_ && std::fabs(alpha_[size_t(i)]) > Tolerance)
                    r_ = i;
        // A row chosen above counts even where its entry is negative, so the phase is unbounded
        // only without one.
        if (!any && r_ == 0) {
            unbounded_ = true;
            break;
        }

        // Lexicographic ratio test over (value, inverse row) / alpha.
        const bool forced = r_ > 0;
        // Position 0 compares the value ratios and the later positions the inverse rows, up to the
        // first real difference. Example: rows 1 and 2 both with value 4 and entry 1 under an
        // identity inverse tie at 0; at position 1 row 2 has 0 against 1, so row 2 leaves.
        for (int32_t i = 1; i <= m_ && !forced; ++i) {
            const extended ai = alpha_[size_t(i)];
            if (!(ai > Tolerance))
                continue;
            if (r_ == 0) {
                r_ = i;
                continue;
            }
            const extended ar = alpha_[size_t(r_)];
            for (int32_t k = 0; k <= m_; ++k) {
                const extended mine = (k == 0 ? values_[size_t(i)] : inverse_[size_t(i)][size_t(k)]) / ai;
                const extended theirs = (k == 0 ? values_[size_t(r_)] : inverse_[size_t(r_)][size_t(k)]) / ar;
                const extended diff = mine - theirs;
                if (diff < -Tolerance) {
                    r_ = i;
                    break;
                }
                // Row i is clearly larger here and loses; a difference within the tolerance goes
                // on to the next position.
                if (std::fabs(diff) >= Tolerance)
                    break;
            }
        }
        TraceBasis(first, dq, dq2);
        if (trace_)
            trace_->push_back("     X" + rtl::IntToStr(basis_[size_t(r_)]) + " FROM CONSTRAINT " + rtl::IntToStr(r_) +
                              " LEAVES THE BASIS");
        // The leaving column must be released before its number is overwritten in basis_.
        nonbasic_[size_t(basis_[size_t(r_)])] = true;
        basis_[size_t(r_)] = q_;
        nonbasic_[size_t(q_)] = false;
        Pivot(first, dq, dq2);
        ++iterations_;
    }
    return optimal;
}

// Brings the inverse, the values and the multipliers to the new basis, using r_ and alpha_ as
// Phase left them. Row r is divided first because all the other updates subtract multiples of the
// divided row. Example: values 4 and 10 with entries 1 and 1 and pivot row 1 become 4 and 6.
void tsimplex::Pivot(bool first, extended dq, extended dq2)
{
    const size_t r = size_t(r_);
    const extended p = alpha_[r];
    values_[r] /= p;
    vecr& pivotrow = inverse_[r];
    for (int32_t k = 1; k <= m_; ++k)
        pivotrow[size_t(k)] /= p;
    for (int32_t i = 1; i <= m_; ++i) {
        if (size_t(i) == r)
            continue;
        const extended ai = alpha_[size_t(i)];
        if (ai == 0)
            continue;
        values_[size_t(i)] -= ai * values_[r];
        vecr& row = inverse_[size_t(i)];
        for (int32_t k = 1; k <= m_; ++k)
            row[size_t(k)] -= ai * pivotrow[size_t(k)];
    }
    vecr& mu = first ? mu1_ : mu2_;
    extended& acc = first ? acc1_ : acc2_;
    for (int32_t i = 1; i <= m_; ++i)
        mu[size_t(i)] -= dq * pivotrow[size_t(i)];
    // With dq = -1 and a new value of 4, an accumulator of -4 rises to 0; it holds minus the
    // objective, hence the subtraction.
    acc -= dq * values_[r];
    // Phase 1 keeps the objective row current, so phase 2 starts from it.
    if (first) {
        for (int32_t i = 1; i <= m_; ++i)
            mu2_[size_t(i)] -= dq2 * pivotrow[size_t(i)];
        acc2_ -= dq2 * values_[r];
    }
}

// Example: with n = 2 and one row of each kind, row 1 gives column 3, row 2 gives 0 and row 3
// gives column 4.
int32_t tsimplex::OwnColumn(int32_t row) const
{
    if (row <= g_)
        return n_ + row;
    if (row > a_)
        return n_ + g_ + (row - a_);
    return 0;
}

void tsimplex::TraceFinal(bool optimal, const vecr& solution, extended objective)
{
    if (!trace_)
        return;
    std::vector<std::string>& trace = *trace_;
    if (!optimal) {
        trace.emplace_back(" Phase 2 NOT COMPLETED");
        return;
    }
    trace.emplace_back("FINAL SOLUTION");
    trace.push_back("MINIMUM Of Z= " + rtl::FloatToStr(objective));
    trace.emplace_back(" CONSTRAINT    BASIS    VALUE    STATE     SLACK    PI");
    for (int32_t i = 1; i <= m_; ++i) {
        std::string state;
        const int32_t own = OwnColumn(i);
        if (kinds_[size_t(i)] == lpEqual || own == 0)
            state = "EQUATION    NONE";
        else if (nonbasic_[size_t(own)])
            state = "BINDING       0";
        else
            state = "SLACK   " + rtl::FloatToStr(solution[size_t(own)]);
        // The last figure is the stored multiplier, opposite in sign to the one returned in duals.
        trace.push_back(rtl::IntToStr(i) + "   " + rtl::IntToStr(basis_[size_t(i)]) + "  " +
                         rtl::FloatToStr(values_[size_t(i)]) + "  " + state + "   " +
                         rtl::FloatToStr(mu2_[size_t(i)]));
    }
}

tsimplexoutcome tsimplex::Run(vecr& costs, extended& objective, vecr& solution, vecr& duals)
{
    tsimplexoutcome out;
    SetUp(costs);
    // Without artificials the slack basis already satisfies the rows, so phase 1 has nothing to
    // do.
    if (a_ > 0) {
        const bool done = Phase(true);
        // The remaining sum decides: an optimal phase 1 with artificials above 0 still means that
        // no point satisfies all rows.
        if (std::fabs(acc1_) > Tolerance || !done) {
            out.infeasible = true;
            out.unbounded = unbounded_;
            if (trace_) {
                trace_->emplace_back("PHASE 1 not completed");
                trace_->push_back(" SUM of artificials  " + rtl::FloatToStr(acc1_));
            }
            return out;
        }
        if (trace_)
            trace_->emplace_back("PHASE 1 succesvol");
    }
    out.optimal = Phase(false);
    out.unbounded = unbounded_;
    out.phase2ran = true;
    objective = -acc2_;
    // Starts at 0 for every column, so the nonbasic ones need no further step.
    solution.assign(size_t(N_) + 1, 0);
    for (int32_t i = 1; i <= m_; ++i)
        solution[size_t(basis_[size_t(i)])] = values_[size_t(i)];
    costs = d_;
    duals.assign(size_t(m_) + 1, 0);
    // The solver keeps its multipliers negated; the sign is turned back here.
    for (int32_t i = 1; i <= m_; ++i)
        duals[size_t(i)] = -mu2_[size_t(i)];
    TraceFinal(out.optimal, solution, objective);
    return out;
}

}  // namespace

tsimplexoutcome RunTwoPhaseSimplex(tlpproblem& lp, int32_t n, int32_t m, const vecint& kinds, vecr& costs,
                                   extended& objective, std::vector<std::string>* trace, vecr& solution,
                                   vecr& duals)
{
    tsimplex solver(lp, n, m, kinds, trace);
    return solver.Run(costs, objective, solution, duals);
}

void TwoPhaseSimplex(tlpproblem& lp, int32_t n, int32_t m, const vecint& kinds, vecr& costs, extended& objective,
                     std::vector<std::string>& trace, bool& optimal, vecr& solution, vecr& duals)
{
    optimal = RunTwoPhaseSimplex(lp, n, m, kinds, costs, objective, &trace, solution, duals).optimal;
}

void SimplexSolve(tlpproblem& lp, int32_t n, int32_t m, const vecint& senses, vecr& c, extended& value, bool& solved,
                  bool& infinite, vecr& x, std::vector<std::string>* trace)
{
    vecr duals;
    const tsimplexoutcome out = RunTwoPhaseSimplex(lp, n, m, senses, c, value, trace, x, duals);
    solved = out.optimal;
    // Phase 1 can set unbounded as well, so the flag counts only when phase 2 ran.
    infinite = out.phase2ran && out.unbounded;
}

}  // namespace common
