/*
 * Runs a formula's byte code on truncated power series about x0 and supplies the series arithmetic
 * for it. TaylorEvaluate hands the code and its constants to Run, a stack machine whose slots hold
 * whole series, and operations replace their operands with the result of a Taylor function. Sine,
 * cosine, exponential and square root list their derivatives at the constant term g_0 and leave
 * the rest to TaylorCompose; logarithm and inverse trigonometric functions integrate a derivative
 * and then set the constant term. Failure travels as the empty series, and Run stops at the first
 * one.
 */
#include "graphing/modules/calculus/taylor.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string_view>

#include "graphing/formula/evaluate.h"
#include "graphing/formula/functie.h"

namespace graphing {

namespace {

constexpr extended Pi = 3.14159265358979323846264338327950288L;
constexpr extended E = 2.71828182845904523536028747135266250L;

// One running product serves both tables: f is 1 at k = 0, then 1, 2, 6, so t[3] is 6 or 1/6. The
// last product, 32!, is about 2.6e35 and would not fit a 64-bit integer.
std::array<extended, TaylorOrders> Factorials(bool inverse) {
    std::array<extended, TaylorOrders> t{};
    extended f = 1;
    for (int k = 0; k < TaylorOrders; ++k) {
        if (k > 0) f *= k;
        t[size_t(k)] = inverse ? 1 / f : f;
    }
    return t;
}

const taylorpolynoom Undefined{};

// A result with a coefficient that is not a finite number stands for an arithmetic fault.
taylorpolynoom Checked(const taylorpolynoom& s) {
    // The test rejects infinity and NaN alike. An empty series skips the loop and comes back
    // unchanged.
    for (int k = 0; k < s.n; ++k)
        if (!std::isfinite(s[k])) return Undefined;
    return s;
}

// Keeps the orders below n, which must not exceed s.n. Callers pass n >= 1, so the shortened
// series still counts as defined.
taylorpolynoom Cut(taylorpolynoom s, int n) {
    for (int k = n; k < s.n; ++k) s[k] = 0;
    s.n = n;
    return s;
}

// The tail of a from order d on.
taylorpolynoom Shifted(const taylorpolynoom& a, int d) {
    // TaylorDivide passes a d below the length of a, so at least one coefficient remains.
    taylorpolynoom s;
    s.n = a.n - d;
    for (int k = 0; k < s.n; ++k) s[k] = a[k + d];
    return s;
}

taylorpolynoom Scaled(taylorpolynoom s, extended factor) {
    for (int k = 0; k < s.n; ++k) s[k] *= factor;
    return s;
}

// F(g) from F's value and the rule of its derivatives: A_k = rule(k) / k!.
template <class Rule>
taylorpolynoom Outer(const taylorpolynoom& g, Rule rule) {
    if (!g.defined()) return Undefined;
    taylorpolynoom A;
    A.n = g.n;
    // rule(k) must be the k-th derivative of F taken at g_0, the point about which TaylorCompose
    // expands.
    for (int k = 0; k < g.n; ++k) A[k] = rule(k) * inverseFactorialTable[size_t(k)];
    return TaylorCompose(A, g);
}

// Sets the integration constant, which TaylorIntegral leaves at 0. An undefined series stays
// undefined.
taylorpolynoom WithConstant(taylorpolynoom s, extended c) {
    if (s.defined()) s[0] = c;
    return s;
}

// The stack machine over the code; the 0 byte (or the end of the code) ends it.
taylorpolynoom Run(std::string_view code, const extended* constants, size_t constantcount, extended x0);

// The derivative of arctan, arcsin and arccos as code on the constant 1.
constexpr unsigned char ArctanDerivative[] = {1, 1, 100, 100, 130, 129, 131};
// Reads as 1, 1, x, x, multiply, subtract, square root, divide: 1 / sqrt(1 - x^2). The arccos code
// is the same with a negation (158) at its end.
constexpr unsigned char ArcsinDerivative[] = {1, 1, 100, 100, 130, 128, 151, 131};
constexpr unsigned char ArccosDerivative[] = {1, 1, 100, 100, 130, 128, 151, 131, 158};

template <size_t N>
std::string_view CodeOf(const unsigned char (&c)[N]) {
    // The view covers exactly N bytes with no closing 0; Run stops at its end.
    return std::string_view(reinterpret_cast<const char*>(c), N);
}

// A whole number that fits in 32 bits, rounded half to even.
bool WholeExponent(extended v, int64_t& n) {
    // The sign is dropped here and put back by the callers. The comparison below is written
    // negated so that NaN fails it too.
    const extended r = std::nearbyint(std::fabs(v));
    if (!(r <= extended(INT32_MAX))) return false;
    n = int64_t(r);
    return true;
}

taylorpolynoom Power(const taylorpolynoom& a, extended exponent) {
    int64_t n = 0;
    if (!WholeExponent(exponent, n)) return Undefined;
    taylorpolynoom p = TaylorIntPower(a, n);
    // A negative exponent inverts the positive power: a^-3 is 1 / a^3, which is undefined when the
    // constant term of a^3 is near 0.
    return exponent < 0 ? TaylorReciprocal(p) : p;
}

// a^(p/q) with q other than 1: exp((p/q) ln a) for a_0 > 0; for a_0 < 0 and odd q, (-1)^p times
// that of -a; else undefined.
taylorpolynoom FractionPower(const taylorpolynoom& a, extended p, extended q) {
    int64_t pn = 0, qn = 0;
    if (!WholeExponent(p, pn) || !WholeExponent(q, qn) || qn == 0) return Undefined;
    if (p < 0) pn = -pn;
    if (q < 0) qn = -qn;
    const extended r = extended(pn) / extended(qn);
    if (a[0] > TaylorNearZero) return TaylorExp(Scaled(TaylorLn(a), r));
    if (a[0] < -TaylorNearZero && qn % 2 != 0) {
        // For (-8)^(1/3), ln 8 / 3 goes through the exponential to 2, and the odd p = 1 turns that
        // into -2. With p = 2 the result stays 4.
        taylorpolynoom s = TaylorExp(Scaled(TaylorLn(TaylorNegate(a)), r));
        return pn % 2 != 0 ? TaylorNegate(s) : s;
    }
    return Undefined;
}

taylorpolynoom Run(std::string_view code, const extended* k, size_t kn, extended x0) {
    // Slot 0 never holds a value; it only gives the reference g below something to bind to while
    // the stack is empty.
    std::array<taylorpolynoom, TaylorStackSize + 1> st;  // slots 1 .. top
    int top = 0;
    int separators = 0;
    auto push = [&](const taylorpolynoom& s) {
        if (top >= TaylorStackSize) return false;
        st[size_t(++top)] = s;
        return true;
    };
    for (const char byte : code) {
        // Codes above 127 are negative where char is signed, so the byte passes through unsigned
        // char before it is compared.
        const int op = static_cast<unsigned char>(byte);
        if (op == 0) break;
        // Every operation but a push reads its operands' constant terms: they must be there.
        const bool pushes = (op >= 1 && op <= 31) || op == 100 || op == 163 || op == 180 || op == 181;
        if (!pushes && top < 1) return Undefined;
        taylorpolynoom& g = st[size_t(top)];
        // The left operand lies below the right one, and its slot takes the result. An undefined
        // result ends the run at once, so later operations find only defined series on the stack.
        auto binary = [&](auto rule) {
            if (top < 2) return false;
            st[size_t(top - 1)] = Checked(rule(st[size_t(top - 1)], st[size_t(top)]));
            --top;
            return st[size_t(top)].defined();
        };
        auto unary = [&](auto rule) {
            g = Checked(rule(g));
            return g.defined();
        };
        bool ok = true;
        switch (op) {
        case 1 ... 31:
            // The code itself is the index into the constants, so entry 0 is never read: byte 0
            // has already ended the loop.
            ok = size_t(op) < kn && std::isfinite(k[op]) && push(taylorpolynoom::Constant(k[op]));
            break;
        case 100: {
            // The variable is x0 + 1 (x - x0), hence the coefficients x0, 1, 0, ...
            taylorpolynoom v = taylorpolynoom::Constant(x0);
            v[1] = 1;
            ok = push(v);
            break;
        }
        case 163: ok = push(taylorpolynoom::Constant(E)); break;
        case 180: ok = push(taylorpolynoom::Constant(Pi)); break;
        case 181: ++separators; break;
        case 128: ok = binary([](auto& a, auto& b) { return TaylorAdd(a, TaylorNegate(b)); }); break;
        case 129: ok = binary(TaylorAdd); break;
        case 130: ok = binary(TaylorMultiply); break;
        case 131:
        case 182:
        case 200: ok = binary(TaylorDivide); break;
        case 132: ok = binary([](auto& a, auto& b) { return Power(a, b[0]); }); break;
        case 183: {
            if (top < 3) return Undefined;
            // From below, the operands are the base, the denominator q and the numerator p. With q
            // = 1 the base goes to Power, which multiplies and so accepts a base of 0 or below;
            // FractionPower refuses a constant term near 0.
            const taylorpolynoom& base = st[size_t(top - 2)];
            const extended q = st[size_t(top - 1)][0], p = st[size_t(top)][0];
            st[size_t(top - 2)] = Checked(std::nearbyint(q) == 1 ? Power(base, p) : FractionPower(base, p, q));
            top -= 2;
            ok = st[size_t(top)].defined();
            break;
        }
        case 133:
        case 134: {
            // The engine's own counting: the separators met so far give the arguments.
            const int n = separators;
            // n separators stand for n + 1 arguments, in slots top - n to top. The winner moves to
            // the lowest of them and the count returns to 0.
            if (n > top - 1) return Undefined;
            int chosen = top - n;
            for (int i = top - n + 1; i <= top; ++i) {
                // Constant terms decide, and the winner's whole series is kept. With 133 and the
                // terms 3, 1, 1, the second beats the first, then the third takes the tie.
                const extended c = st[size_t(i)][0], best = st[size_t(chosen)][0];
                if (op == 133 ? c < best : c > best) chosen = i;
                // A tie keeps the first argument when it is among the tied ones, else the last.
                else if (c == best && chosen != top - n) chosen = i;
            }
            st[size_t(top - n)] = st[size_t(chosen)];
            top -= n;
            separators -= n;
            break;
        }
        case 158: ok = unary(TaylorNegate); break;
        case 137:
            ok = unary([](auto& s) {
                // Away from 0 the sign is fixed around x0, so the absolute value is s or -s. At 0
                // it has a corner and no series.
                return s[0] > TaylorNearZero ? s : s[0] <= -TaylorNearZero ? TaylorNegate(s) : Undefined;
            });
            break;
        case 135: ok = unary([](auto& s) { return TaylorInverseTrig(tinversetrig::arctan, s); }); break;
        case 156: ok = unary([](auto& s) { return TaylorInverseTrig(tinversetrig::arcsin, s); }); break;
        case 157: ok = unary([](auto& s) { return TaylorInverseTrig(tinversetrig::arccos, s); }); break;
        case 136:
            ok = unary([](auto& s) {
                // Pi/2 - arctan s: the shift touches the constant term alone.
                taylorpolynoom t = TaylorNegate(TaylorInverseTrig(tinversetrig::arctan, s));
                if (t.defined()) t[0] += Pi / 2;
                return t;
            });
            break;
        case 138:
        case 139:
        case 140:
        case 141:
            ok = unary([op](auto& s) {
                // Both exponentials are needed, and TaylorExp refuses a constant term above 20, so
                // these four codes are defined only for |s_0| <= 20.
                const taylorpolynoom e = TaylorExp(s), m = TaylorExp(TaylorNegate(s));
                switch (op) {
                case 138: return TaylorHalfDifference(e, m);
                case 139: return TaylorHalfSum(e, m);
                case 140: return TaylorDiffOverSum(e, m);
                // Code 141. At s = 0 the numerator starts with 1 and the denominator with 0, so
                // TaylorDivide makes it undefined.
                default: return TaylorDivide(TaylorHalfSum(e, m), TaylorHalfDifference(e, m));
                }
            });
            break;
        case 142: ok = unary([](auto& s) { return TaylorReciprocal(TaylorSin(s)); }); break;
        case 143: ok = unary([](auto& s) { return TaylorReciprocal(TaylorCos(s)); }); break;
        case 144: ok = unary(TaylorSin); break;
        case 145: ok = unary(TaylorCos); break;
        case 146: ok = unary([](auto& s) { return TaylorDivide(TaylorSin(s), TaylorCos(s)); }); break;
        case 147: ok = unary([](auto& s) { return TaylorDivide(TaylorCos(s), TaylorSin(s)); }); break;
        case 148: ok = unary(TaylorExp); break;
        case 149: ok = unary(TaylorLn); break;
        case 150: ok = unary([](auto& s) { return Scaled(TaylorLn(s), 1 / std::log(10.0L)); }); break;
        case 151: ok = unary(TaylorSqrt); break;
        case 152: ok = unary([](auto& s) { return TaylorIntPower(s, 2); }); break;
        case 154:
            ok = unary([](auto& s) {
                // The sign is constant on either side of 0 and jumps there, so its series is a
                // lone 1 or -1.
                return s[0] > 0 ? taylorpolynoom::Constant(1) : s[0] < 0 ? taylorpolynoom::Constant(-1) : Undefined;
            });
            break;
        case 155:
            ok = unary([](auto& s) {
                // Between whole numbers the truncated value does not change: 2.7 gives the
                // constant 2. Every whole s_0 is undefined, 0 included.
                return s[0] == std::trunc(s[0]) ? Undefined : taylorpolynoom::Constant(std::trunc(s[0]));
            });
            break;
        case 186:
            ok = unary([](auto& s) {
                bool gok = false;
                const extended lg = LnGamma(gok, s[0] + 1);
                return gok ? taylorpolynoom::Constant(std::exp(lg)) : Undefined;
            });
            break;
        default:
            // No series rule: user functions, tables, conditions and jumps (whose operand byte must
            // never be read as an operation), the remaining built-ins.
            return Undefined;
        }
        if (!ok) return Undefined;
    }
    // The result is the bottom slot. Code that pushed nothing leaves top at 0.
    return top >= 1 ? st[1] : Undefined;
}

}  // namespace

// Both tables are filled by a function call at start-up, so initialisers of globals in other
// source files must not count on them being ready.
const std::array<extended, TaylorOrders> factorialTable = Factorials(false);
const std::array<extended, TaylorOrders> inverseFactorialTable = Factorials(true);

taylorpolynoom taylorpolynoom::Constant(extended v) {
    taylorpolynoom s;
    s.n = TaylorOrders;
    s[0] = v;
    return s;
}

taylorpolynoom TaylorEvaluate(const tfunctie* formula, extended x0) {
    if (!formula || formula->code.empty() || !std::isfinite(x0)) return Undefined;
    return Checked(Run(formula->code, formula->constants.data(), formula->constants.size(), x0));
}

taylorpolynoom TaylorZero(int n) {
    taylorpolynoom s;
    // The clamp keeps n within the array; a count of 0 or less yields the undefined series.
    s.n = std::clamp(n, 0, TaylorOrders);
    return s;
}

taylorpolynoom TaylorCopy(const taylorpolynoom& a) { return a; }

taylorpolynoom TaylorNegate(const taylorpolynoom& a) { return Scaled(a, -1); }

taylorpolynoom TaylorAdd(const taylorpolynoom& a, const taylorpolynoom& b) {
    taylorpolynoom c;
    // Orders known in just one operand are dropped. An undefined operand has n = 0, which makes
    // the sum undefined without a separate test.
    c.n = std::min(a.n, b.n);
    for (int k = 0; k < c.n; ++k) c[k] = a[k] + b[k];
    return c;
}

taylorpolynoom TaylorMultiply(const taylorpolynoom& a, const taylorpolynoom& b) {
    taylorpolynoom c;
    c.n = std::min(a.n, b.n);
    for (int k = 0; k < c.n; ++k) {
        extended s = 0;
        // Collects the products whose orders add up to k, such as c_2 = a_0 b_2 + a_1 b_1 + a_2
        // b_0.
        for (int j = 0; j <= k; ++j) s += a[j] * b[k - j];
        if (!(std::fabs(s) < TaylorOverflow)) return Undefined;
        c[k] = s;
    }
    return c;
}

taylorpolynoom TaylorReciprocal(const taylorpolynoom& a) {
    if (!a.defined() || !(std::fabs(a[0]) >= TaylorNearZero)) return Undefined;
    taylorpolynoom b;
    b.n = a.n;
    b[0] = 1 / a[0];
    for (int k = 1; k < a.n; ++k) {
        extended s = 0;
        // Solves a b = 1 order by order. For 1 / (1 - x), a is 1, -1, 0, ..., so s equals the
        // previous coefficient and every b_k is 1.
        for (int j = 1; j <= k; ++j) s -= a[j] * b[k - j];
        // Each coefficient is built from all earlier ones, so nothing after this order can be
        // computed; the orders below k remain valid.
        if (!(std::fabs(s) <= TaylorOverflow)) return Cut(b, k);
        b[k] = s * b[0];
    }
    return b;
}

taylorpolynoom TaylorDivide(const taylorpolynoom& a, const taylorpolynoom& b) {
    const int m = std::min(a.n, b.n);
    if (m == 0) return Undefined;
    int d = 0;
    while (d < m && std::fabs(a[d]) < TaylorNearZero && std::fabs(b[d]) < TaylorNearZero) ++d;
    // Undefined if both series vanish throughout, or if b still starts with 0 where a does not,
    // which is a pole. For sin(x)/x about 0, d is 1 and 32 coefficients remain.
    if (d == m || !(std::fabs(b[d]) >= TaylorNearZero)) return Undefined;
    return TaylorMultiply(Shifted(a, d), TaylorReciprocal(Shifted(b, d)));
}

taylorpolynoom TaylorCompose(const taylorpolynoom& A, const taylorpolynoom& g) {
    if (!A.defined() || !g.defined()) return Undefined;
    // Orders beyond the shorter of the two are not known: they are left out, not made 0.
    taylorpolynoom H;
    H.n = std::min(A.n, g.n);
    H[0] = A[0];
    taylorpolynoom inner = g;  // g - v
    inner[0] = 0;
    taylorpolynoom p = inner;  // (g - v)^k
    for (int k = 1; k < H.n; ++k) {
        // inner has no constant term, so its k-th power starts at order k. Orders below k are
        // therefore final, which is why an overflow here can cut the result at k and keep the
        // rest.
        for (int j = k; j < H.n; ++j) {
            H[j] += A[k] * p[j];
            if (!(std::fabs(H[j]) < TaylorOverflow)) return Cut(H, k);
        }
        if (k + 1 < H.n) {
            p = TaylorMultiply(inner, p);
            if (!p.defined()) return Undefined;
        }
    }
    return H;
}

taylorpolynoom TaylorIntPower(const taylorpolynoom& a, int64_t n) {
    if (!a.defined() || n < 0) return Undefined;
    taylorpolynoom result = taylorpolynoom::Constant(1);
    result.n = a.n;
    // The constant 1 keeps the length of a, and this holds for a base of 0 as well.
    if (n == 0) return result;
    // Binary powers: the squares are the products a repeated multiplication passes through too.
    taylorpolynoom square = a;
    bool first = true;
    // For n = 5, binary 101, the low bit takes a, the middle bit only squares to a^4, and the top
    // bit gives a a^4. Returning before the next squaring avoids an overflow in a square that is
    // not needed.
    for (;;) {
        if (n & 1) {
            result = first ? square : TaylorMultiply(result, square);
            first = false;
            if (!result.defined()) return Undefined;
        }
        n >>= 1;
        if (n == 0) return result;
        square = TaylorMultiply(square, square);
        if (!square.defined()) return Undefined;
    }
}

taylorpolynoom TaylorDerivative(const taylorpolynoom& a) {
    if (!a.defined()) return Undefined;
    taylorpolynoom b;
    // A series with a single coefficient leaves n = 0, so its derivative is undefined.
    b.n = a.n - 1;
    for (int k = 1; k < a.n; ++k) b[k - 1] = k * a[k];
    return b;
}

taylorpolynoom TaylorIntegral(const taylorpolynoom& a) {
    if (!a.defined()) return Undefined;
    taylorpolynoom b;
    b.n = a.n;
    for (int k = 1; k < a.n; ++k) b[k] = a[k - 1] / k;
    return b;
}

taylorpolynoom TaylorHalfDifference(const taylorpolynoom& a, const taylorpolynoom& b) {
    return Scaled(TaylorAdd(a, TaylorNegate(b)), 0.5L);
}

taylorpolynoom TaylorHalfSum(const taylorpolynoom& a, const taylorpolynoom& b) {
    return Scaled(TaylorAdd(a, b), 0.5L);
}

taylorpolynoom TaylorDiffOverSum(const taylorpolynoom& a, const taylorpolynoom& b) {
    return TaylorDivide(TaylorHalfDifference(a, b), TaylorHalfSum(a, b));
}

taylorpolynoom TaylorSin(const taylorpolynoom& g) {
    if (!g.defined()) return Undefined;
    const extended s = std::sin(g[0]), c = std::cos(g[0]);
    // The derivatives of sine repeat every four orders: k = 5 uses cycle[1], the cosine, which
    // about 0 gives 1/120.
    const extended cycle[4] = {s, c, -s, -c};
    return Outer(g, [&](int k) { return cycle[k % 4]; });
}

taylorpolynoom TaylorCos(const taylorpolynoom& g) {
    if (!g.defined()) return Undefined;
    const extended s = std::sin(g[0]), c = std::cos(g[0]);
    const extended cycle[4] = {c, -s, -c, s};
    return Outer(g, [&](int k) { return cycle[k % 4]; });
}

taylorpolynoom TaylorExp(const taylorpolynoom& g) {
    if (!g.defined() || !(g[0] <= 20)) return Undefined;
    const extended e = g[0] < -20 ? 0 : std::exp(g[0]);
    // Every derivative of the exponential at g_0 has the same value, so the rule ignores k.
    return Outer(g, [e](int) { return e; });
}

taylorpolynoom TaylorSqrt(const taylorpolynoom& g) {
    if (!g.defined() || !(g[0] >= TaylorNearZero)) return Undefined;
    const extended v = g[0];
    taylorpolynoom A;
    extended t = std::sqrt(v), m = 0.5L;
    int k = 0;
    // t runs through the derivatives of the root at v, each the last one times m / v. For v = 4
    // they are 2, 1/4, -1/32, giving the coefficients 2, 1/4, -1/64. Reaching 1e100 ends the list
    // early and shortens the result.
    for (; k < g.n && std::fabs(t) < TaylorOverflow; ++k) {
        A[k] = t * inverseFactorialTable[size_t(k)];
        t = t * m / v;
        m -= 1;
    }
    A.n = k;
    return TaylorCompose(A, g);
}

taylorpolynoom TaylorLn(const taylorpolynoom& g) {
    if (!g.defined() || !(g[0] >= TaylorNearZero)) return Undefined;
    // Integrates g'/g and sets the constant to ln g_0. The derivative is one coefficient shorter
    // and the integral does not win it back, so 33 coefficients become 32.
    return WithConstant(TaylorIntegral(TaylorMultiply(TaylorReciprocal(g), TaylorDerivative(g))), std::log(g[0]));
}

taylorpolynoom TaylorInverseTrig(tinversetrig f, const taylorpolynoom& g) {
    if (!g.defined()) return Undefined;
    const extended v = g[0];
    extended w = 0;
    std::string_view derivative;
    switch (f) {
    case tinversetrig::arctan:
        w = std::atan(v);
        derivative = CodeOf(ArctanDerivative);
        break;
    case tinversetrig::arcsin:
        if (std::fabs(v) >= 0.999L) return Undefined;
        w = std::atan(v / std::sqrt(1 - v * v));
        derivative = CodeOf(ArcsinDerivative);
        break;
    case tinversetrig::arccos:
        if (std::fabs(v) > 1) return Undefined;
        if (std::fabs(v) <= 1e-7L) {
            w = Pi / 2;
        } else {
            // The arctangent is negative for negative v, and adding Pi moves it into the range of
            // arccos: v = -0.5 gives -1.047, then 2.094. The branch above avoids the division by a
            // v near 0.
            w = std::atan(std::sqrt(1 - v * v) / v);
            if (w < 0) w += Pi;
        }
        derivative = CodeOf(ArccosDerivative);
        break;
    }
    const extended one[2] = {0, 1};
    // Expands the derivative about v, so that composing it with g is valid. The table supplies the
    // 1 that code 1 pushes. These codes hold no inverse function, so Run does not nest any deeper.
    const taylorpolynoom S = Run(derivative, one, 2, v);
    if (!S.defined()) return Undefined;
    return WithConstant(TaylorIntegral(TaylorMultiply(TaylorCompose(S, g), TaylorDerivative(g))), w);
}

}  // namespace graphing
