// The byte-code evaluator: computes a compiled formula at one value of its variable on a fixed
// operand stack, allocating nothing. Also the numeric routines it hands the harder built-ins to,
// and the value tables through which sequence modules give formulas their earlier terms.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "graphing/formula/functie.h"

namespace graphing {

// The value of a formula at x. Every failure (outside the domain, an undefined operation, an
// arithmetic exception, a result beyond 1e10) gives ok false and 1e100.
extended EvaluateFunctie(const tfunctie& f, bool& ok, extended x);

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
extended DifferenceQuotient(const tfunctie& f, bool& ok, extended x0, extended h);
extended AreaSum(const tfunctie& f, bool& ok, extended l, extended r, extended h);
bool ConvergenceTest(extended a, extended b, extended eps);

}  // namespace graphing
