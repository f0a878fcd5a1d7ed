// The byte-code evaluator: computes a compiled formula at one value of its variable on a fixed
// operand stack, allocating nothing. Also the numeric routines it hands the harder built-ins to,
// and the value tables through which sequence modules give formulas their earlier terms.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "graphing/formula/functie.h"

namespace graphing {

// The bound on the work of evaluations. A sub-evaluation (a step of area, each side of grad, a
// user function's value) takes one step, and one more for every operation it runs and every
// round of the built-ins that loop (bl, cnorm, rat, fac, bin, powers), so that
// steps measure time whatever the formula. Each evaluation has a bound of its own
// (PerEvaluation steps); a caller that evaluates at many points, a plot or a redraw, shares one
// budget over all of them, so that however slow each point is the plot as a whole stays
// bounded. What a bound cuts short is undefined (ok false, 1e100); a formula's own operations
// outside sub-evaluations take no steps, so such values are computed also once the budget is
// spent.
class tworkbudget {
public:
    static constexpr long PerEvaluation = 2000000;
    // What one fit, one value table or one drawing of all of a document's graphs may take
    // together: however slow its formulas and however many, the window answers within a second.
    static constexpr long PerDocument = PerEvaluation + PerEvaluation / 2;
    explicit tworkbudget(long steps) : left_(steps) {}
    long Left() const { return left_; }
    // n steps; false (and none left) when fewer are left.
    bool Take(long n)
    {
        if (left_ < n) {
            left_ = 0;
            return false;
        }
        left_ -= n;
        return true;
    }

private:
    long left_;
};

// The value of a formula at x. Every failure (outside the domain, an undefined operation, an
// arithmetic exception, a result beyond 1e10, a bound of the work reached) gives ok false and
// 1e100. A shared budget bounds the work of this evaluation together with the others it serves.
extended EvaluateFunctie(const tfunctie& f, bool& ok, extended x, tworkbudget* shared = nullptr);
// The same value computed one byte-code operation at a time, never on the prepared road that
// EvaluateFunctie takes for straight code: what that road must agree with bit for bit.
extended EvaluateFunctieStepwise(const tfunctie& f, bool& ok, extended x, tworkbudget* shared = nullptr);
// The values at n points in one call: y[i] and ok[i] as EvaluateFunctie gives them for x[i].
// The plotters hand their samples over in blocks through it, so that a road built for many
// points at once serves them without changing their walk.
void EvaluateFunctieBlock(const tfunctie& f, const extended* x, extended* y, bool* ok, int n,
                          tworkbudget* shared = nullptr);

// Values pushed by the codes of the variables registered as domains 102 and 103.
extern extended Variable102;
extern extended Variable103;

// One value table, for example the terms of a sequence; table k is read by code 64 + k.
class tsysteem {
public:
    tsysteem() : values(100, 0) {}
    std::vector<extended> values;
    int32_t capacity = 100;
    int32_t lowerindex = 0;
    int32_t upperindex = -1;  // -1: empty
    extended smallest = 1e100L;
    extended largest = -1e100L;
};

std::vector<std::unique_ptr<tsysteem>>& ValueTables();

// The denominator limit and tolerance of the rational approximation (also rat's arguments).
inline constexpr extended RationalTolerance = 1e-9L;
inline constexpr int32_t RationalLimit = 10000;

extended PowerChecked(bool& ok, extended a, extended b);
extended RationalPower(int32_t p, int32_t q, bool& ok, extended x);
void RationalApprox(bool& found, int32_t& p, int32_t& q, extended x);
extended IsRationalTest(extended a, extended t, extended m);
extended LnGamma(bool& ok, extended x);
extended Binomial(bool& ok, extended n, extended k);
extended NormalDensity(extended x);
extended NormalTail(extended x);
extended Blancmange(extended x);
extended DifferenceQuotient(const tfunctie& f, bool& ok, extended x0, extended h, tworkbudget* shared = nullptr);
extended AreaSum(const tfunctie& f, bool& ok, extended l, extended r, extended h, tworkbudget* shared = nullptr);
bool ConvergenceTest(extended a, extended b, extended eps);

}  // namespace graphing
