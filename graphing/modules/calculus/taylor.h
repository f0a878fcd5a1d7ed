// The Taylor series of a compiled formula of one variable about a point x0: the formula's byte
// code is run on truncated power series in (x - x0) instead of numbers, every operation that has
// a series rule acting on whole series. The Taylor polynomials window draws the partial sums and
// lists the derivatives f^(k)(x0) = k! a_k.
//
//   taylorpolynoom s = TaylorEvaluate(f, 0);   // sin x: 0, 1, 0, -1/6, ...
//   if (s.defined()) derivative = s[k] * factorialTable[k];
//
// A series is a small value (at most 33 coefficients, orders 0 to 32, no allocation); the empty
// series means undefined: the formula has no series at x0 under these rules. No function here
// throws or reports: every failure is the empty series.
#pragma once

#include <array>
#include <cstdint>

#include "platform/rtl/rtl.h"

namespace graphing {

class tfunctie;
using rtl::extended;

inline constexpr int TaylorOrders = 33;  // orders 0 to 32
inline constexpr int TaylorStackSize = 25;
inline constexpr extended TaylorOverflow = 1e100L;
inline constexpr extended TaylorNearZero = 1e-30L;

struct taylorpolynoom {
    std::array<extended, TaylorOrders> a{};
    int n = 0;  // the coefficients known; 0: undefined

    bool defined() const { return n > 0; }
    int size() const { return n; }
    extended operator[](int k) const { return a[size_t(k)]; }
    extended& operator[](int k) { return a[size_t(k)]; }
    // (v, 0, ..., 0) with 33 coefficients.
    static taylorpolynoom Constant(extended v);
};

// k! and 1/k! for k = 0 to 32.
extern const std::array<extended, TaylorOrders> factorialTable;
extern const std::array<extended, TaylorOrders> inverseFactorialTable;

// The series of the formula about x0; undefined without a formula or compiled code, at the first
// code without a series rule, with more than 25 series on the stack, and at any arithmetic fault.
taylorpolynoom TaylorEvaluate(const tfunctie* formula, extended x0);

// Series operations. Each returns a new series; an undefined operand gives an undefined result.
taylorpolynoom TaylorZero(int n);
taylorpolynoom TaylorCopy(const taylorpolynoom& a);
taylorpolynoom TaylorNegate(const taylorpolynoom& a);
taylorpolynoom TaylorAdd(const taylorpolynoom& a, const taylorpolynoom& b);
// Undefined as soon as a coefficient reaches 1e100.
taylorpolynoom TaylorMultiply(const taylorpolynoom& a, const taylorpolynoom& b);
// Undefined when |a_0| < 1e-30; cut before the first coefficient beyond 1e100.
taylorpolynoom TaylorReciprocal(const taylorpolynoom& a);
// The common leading zeros of both cancel first (sin(x)/x about 0 is defined).
taylorpolynoom TaylorDivide(const taylorpolynoom& a, const taylorpolynoom& b);
// F(g(x)) from the coefficients A of F about g_0; as long as the shorter of A and g.
taylorpolynoom TaylorCompose(const taylorpolynoom& A, const taylorpolynoom& g);
// Binary powers, so that a huge n costs no more than 62 products; n = 0 gives the constant 1.
taylorpolynoom TaylorIntPower(const taylorpolynoom& a, int64_t n);
taylorpolynoom TaylorDerivative(const taylorpolynoom& a);  // one coefficient shorter
taylorpolynoom TaylorIntegral(const taylorpolynoom& a);    // same length, constant term 0
taylorpolynoom TaylorHalfDifference(const taylorpolynoom& a, const taylorpolynoom& b);
taylorpolynoom TaylorHalfSum(const taylorpolynoom& a, const taylorpolynoom& b);
taylorpolynoom TaylorDiffOverSum(const taylorpolynoom& a, const taylorpolynoom& b);

// Elementary functions of a series.
taylorpolynoom TaylorSin(const taylorpolynoom& g);
taylorpolynoom TaylorCos(const taylorpolynoom& g);
taylorpolynoom TaylorExp(const taylorpolynoom& g);   // undefined above 20; all zeros below -20
taylorpolynoom TaylorSqrt(const taylorpolynoom& g);  // undefined at and below 1e-30
taylorpolynoom TaylorLn(const taylorpolynoom& g);    // undefined at and below 1e-30
enum class tinversetrig { arctan, arcsin, arccos };
taylorpolynoom TaylorInverseTrig(tinversetrig f, const taylorpolynoom& g);

}  // namespace graphing
