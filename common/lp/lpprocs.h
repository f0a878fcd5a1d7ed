// Linear programmes solved by the two-phase revised simplex method: minimise c·x over rows of the
// kinds greater-or-equal, equal and less-or-equal, every variable non-negative. The basis is kept
// as an explicit inverse, the entering column is chosen by Dantzig pricing (the lowest column
// wins a tie) and the leaving row by a lexicographic ratio test, so the method does not cycle.
// TwoPhaseSimplex writes a text trace of its work; SimplexSolve writes one on request.
//
// The programme is an object the caller fills and hands over; the solver writes only the column
// numbers of the added variables into it, so a caller (the graphical view of a programme) can
// read it again after the solve.
//
//   tlpproblem lp;
//   lp.AppendRow(1, {{1, 1.0L}, {2, 1.0L}}, 4);     // x1 + x2 >= 4
//   lp.AppendRow(-1, {{1, 1.0L}}, 10);              // x1 <= 10
//   vecint kinds = {0, 1, -1};
//   TwoPhaseSimplex(lp, 2, 2, kinds, costs, z, trace, optimal, x, duals);
//
// Rows are numbered from 1 and must come ordered by kind: all greater-or-equal rows, then the
// equal rows, then the less-or-equal rows. Right-hand sides must be non-negative. With n
// structural variables, g greater-or-equal, e equal and l less-or-equal rows (a = g + e,
// s = g + l) the columns are: 1..n structural, n+1..n+g the surpluses, n+g+1..n+s the slacks of
// the less-or-equal rows, n+s+1..n+s+a the artificials of rows 1..a.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/rtl/rtl.h"

namespace common {

using rtl::extended;

// Index 0 of these is not used by the solver.
using vecint = std::vector<int32_t>;
using vecr = std::vector<extended>;
using msquare = std::vector<vecr>;
using rowboolean = std::vector<bool>;

// Row kinds.
inline constexpr int32_t lpGreaterEqual = 1;
inline constexpr int32_t lpEqual = 0;
inline constexpr int32_t lpLessEqual = -1;

// The programme: its coefficients row by row, the first and last position of every row and the
// right-hand sides. Within a row the positions run in ascending column order; a coefficient that
// is not stored is 0. Every row ends with the positions of its added variables: a
// greater-or-equal row with two (surplus -1, then artificial +1), the other rows with one (+1);
// the caller stores their values, the solver writes their column numbers.
class tlpproblem {
public:
    vecint LPColumn{0};  // positions 1..; the store grows as positions are written
    vecr LPValue{0};
    vecint LPRowStart{0};  // rows 1..m
    vecint LPRowEnd{0};
    vecr LPRightHandSide{0};

    // Writes one position, growing the store as needed.
    void Store(int32_t position, int32_t column, extended value);
    // Sets positions 1..last to column 0 and value 0 (growing the store to hold them).
    void ZeroPositions(int32_t last);
    // Sizes the row bounds and right-hand sides for rows 1..m.
    void SetRowCount(int32_t m);
    // Appends row m + 1 after the last stored row: the terms (column, value) in ascending column
    // order, then the reserved positions of its kind with their values. Returns its number.
    int32_t AppendRow(int32_t kind, const std::vector<std::pair<int32_t, extended>>& terms, extended rhs);
    int32_t RowCount() const { return int32_t(LPRowStart.size()) - 1; }
    // The highest position any row uses (0 without rows).
    int32_t LastPosition() const;

    // The coefficient of column j in row i: the scan of row i stops at the first stored column
    // not below j.
    extended LPCoefficient(int32_t i, int32_t j) const;
};

// What one run of the two phases ended in. Outputs (costs, objective, solution, duals) are
// written only when phase 2 ran.
struct tsimplexoutcome {
    bool phase2ran = false;
    bool optimal = false;    // phase 2 ended at an optimum
    bool unbounded = false;  // the last phase found a column without a pivot entry
    bool infeasible = false; // phase 1 did not bring the artificials to 0
};

// The core both entries share. Arguments as TwoPhaseSimplex; a null trace writes none, for a
// caller that solves many programmes and shows no trace (formatting it costs more than the
// solve).
tsimplexoutcome RunTwoPhaseSimplex(tlpproblem& lp, int32_t n, int32_t m, const vecint& kinds, vecr& costs,
                                   extended& objective, std::vector<std::string>* trace, vecr& solution,
                                   vecr& duals);

// Solves the programme of lp with n structural variables and m rows of the given kinds
// (kinds[1..m]). costs[1..n] on entry are the objective's coefficients (a shorter or empty vector
// means 0 for the missing columns: an empty one asks for a feasible point only); on return, when
// phase 2 ran, the reduced costs of its last pricing for columns 1..N. objective is min c·x,
// solution[1..N] the value of every column (0 when nonbasic), duals[1..m] the simplex multiplier
// of every row. optimal is true only when phase 2 ended at an optimum; after an infeasible phase 1
// costs, objective, solution and duals are left as they were. The trace is cleared and refilled.
void TwoPhaseSimplex(tlpproblem& lp, int32_t n, int32_t m, const vecint& kinds, vecr& costs, extended& objective,
                     std::vector<std::string>& trace, bool& optimal, vecr& solution, vecr& duals);

// The entry of a modelling window: the same two phases, reporting the outcome as value, solved
// and infinite. value is min c·x when solved; x[1..N] the value of every column; c[1..N] the
// reduced costs of the last pricing (phase 2 prices columns 1..n+s only, so the artificials keep
// their phase-1 values). infinite is true when phase 2 stopped on an unbounded column. When
// phase 2 does not run (an infeasible programme) value, x and c are left as they were and both
// flags are false. The trace is cleared and refilled only when one is given.
void SimplexSolve(tlpproblem& lp, int32_t n, int32_t m, const vecint& senses, vecr& c, extended& value, bool& solved,
                  bool& infinite, vecr& x, std::vector<std::string>* trace = nullptr);

}  // namespace common
