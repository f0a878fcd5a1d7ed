#include "graphing/formula/evaluate.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>

#include "graphing/formula/fastmath.h"
#include "graphing/formula/operations.h"
#include "graphing/formula/varsnu1.h"

namespace graphing {

extended Variable102 = 0;
extended Variable103 = 0;

std::vector<std::unique_ptr<tsysteem>>& ValueTables()
{
    static std::vector<std::unique_ptr<tsysteem>> tables;
    return tables;
}

namespace {

constexpr extended Limit = 1e10L;
constexpr int StackSlots = 126;  // pushes use 1..125
constexpr int MaxNesting = 32;   // user functions within user functions
int nesting = 0;
long work = 0;                  // the steps of the evaluation under way
tworkbudget* shared = nullptr;  // the budget it shares with others, if any
long rounds = 0;                // of the looping built-ins, since they were last counted

// Steps of the evaluation under way; false when a bound is reached, so that no formula runs
// without end and no plot of slow formulas freezes the window.
bool TakeSteps(long n)
{
    work += n;
    return work <= tworkbudget::PerEvaluation && (!shared || shared->Take(n));
}
bool TakeStep() { return TakeSteps(1); }

// The bounds of an outermost evaluation; the nested ones (user functions) go on in them.
class Outermost {
public:
    explicit Outermost(tworkbudget* budget) : outermost_(nesting == 0), saved_(shared)
    {
        if (outermost_) {
            work = 0;
            shared = budget;
        }
    }
    ~Outermost()
    {
        if (outermost_)
            shared = saved_;
    }
    Outermost(const Outermost&) = delete;
    Outermost& operator=(const Outermost&) = delete;

private:
    bool outermost_;
    tworkbudget* saved_;
};

struct StackLimits {
    uint8_t low[256];
    uint8_t high[256];
};

// The range of stack heights an operation accepts before it runs: enough operands, and room
// for a push.
constexpr StackLimits MakeLimits()
{
    StackLimits t{};
    for (int c = 0; c < 256; ++c) {
        t.low[c] = 0;
        t.high[c] = StackSlots - 1;
    }
    auto set = [&t](int c, int low, bool push) {
        t.low[c] = uint8_t(low);
        t.high[c] = uint8_t(push ? StackSlots - 2 : StackSlots - 1);
    };
    for (int c = 1; c <= 31; ++c)
        set(c, 0, true);
    for (int c : {100, 102, 103, 163, 180})
        set(c, 0, true);
    for (int c = 32; c <= 99; ++c)
        set(c, 1, false);
    for (int c = 135; c <= 158; ++c)
        set(c, 1, false);
    for (int c : {133, 134, 168, 170, 177, 186, 189})
        set(c, 1, false);
    for (int c : {128, 129, 130, 131, 132, 159, 162, 164, 165, 166, 167, 172, 173, 174, 178, 182, 184, 187, 190,
                  200, 201})
        set(c, 2, false);
    for (int c : {176, 179, 183, 188})
        set(c, 3, false);
    return t;
}

constexpr StackLimits Limits = MakeLimits();

struct Nested {
    Nested() { ++nesting; }
    ~Nested() { --nesting; }
};

// x^|n| by repeated squaring (no squaring past the last bit, which could overflow needlessly).
extended PowerByRepeatedSquaring(extended a, uint64_t n)
{
    extended r = 1;
    while (n != 0) {
        ++rounds;
        if (n & 1)
            r *= a;
        n >>= 1;
        if (n != 0)
            a *= a;
    }
    return r;
}


// The cases of those operations in a switch over the operation, on the stack of a run: the top in
// tos, the values below it in st[0 .. top - 1]; an undefined value jumps to the run's undefined.
#define UNARY_CASE(c)       \
    case c:                 \
        if (!ops::Unary<c>(tos)) \
            goto undefined; \
        break;
#define BINARY_CASE(c)                       \
    case c:                                  \
        if (!ops::Binary<c>(st[top - 1], tos, x)) \
            goto undefined;                  \
        --top;                               \
        break;
#define TERNARY_CASE(c)                                 \
    case c:                                             \
        if (!ops::Ternary<c>(st[top - 2], st[top - 1], tos)) \
            goto undefined;                             \
        top -= 2;                                       \
        break;
#define COMPUTING_CASES UNARY_OPS(UNARY_CASE) BINARY_OPS(BINARY_CASE) TERNARY_OPS(TERNARY_CASE)

extended Run(const tfunctie& f, const uint8_t* code, size_t length, bool& ok, extended x);

extended RunNested(const tfunctie& f, const uint8_t* code, size_t length, bool& ok, extended x)
{
    if (!TakeStep()) {
        ok = false;
        return MissingValue;
    }
    return Run(f, code, length, ok, x);
}

extended DifferenceQuotientCode(const tfunctie& f, const uint8_t* code, size_t length, bool& ok, extended x0,
                                extended h)
{
    ok = false;
    if (h == 0)
        return MissingValue;
    const extended a = RunNested(f, code, length, ok, x0 + h);
    if (!ok)
        return MissingValue;
    const extended b = RunNested(f, code, length, ok, x0);
    if (!ok)
        return MissingValue;
    return (a - b) / h;
}

extended AreaSumCode(const tfunctie& f, const uint8_t* code, size_t length, bool& ok, extended l, extended r,
                     extended h)
{
    ok = false;
    if (h == 0 || !std::isfinite(l) || !std::isfinite(r) || !std::isfinite(h))
        return MissingValue;
    ok = true;
    if (l == r)
        return 0;
    const extended step = l < r ? std::fabs(h) : -std::fabs(h);
    extended c = l, sum = 0;
    do {
        const bool fits = l < r ? c + step <= r : c + step >= r;
        const extended g = fits ? step : r - c;
        const extended v = RunNested(f, code, length, ok, std::fmin(c, c + g));
        if (!ok)
            return MissingValue;
        sum += g * v;
        c += g;
    } while (std::fabs(c - r) >= 1e-15L);
    return sum;
}

// The data table: points as x in slot 2i-1 and y in slot 2i, ended by an x of 1e100.
extended TableLookup(const tfunctie& f, bool& ok, extended x)
{
    ok = false;
    const std::vector<extended>& k = f.constants;
    const size_t points = k.size() >= 2 ? (k.size() - 1) / 2 : 0;
    if (points == 0 || x < k[1])
        return MissingValue;
    size_t i = 1;
    while (i <= points && k[2 * i - 1] != MissingValue && x > k[2 * i - 1])
        ++i;
    if (i > points || k[2 * i - 1] == MissingValue)
        return MissingValue;
    const extended xi = k[2 * i - 1];
    const extended yi = 2 * i < k.size() ? k[2 * i] : MissingValue;
    if (x == xi) {
        ok = yi != MissingValue;
        return ok ? yi : MissingValue;
    }
    if (i < 2)  // x lies at or before the first point, which is not x (a table out of order)
        return MissingValue;
    const extended xp = k[2 * i - 3], yp = k[2 * i - 2];
    if (f.tablepointsonly || yi == MissingValue || yp == MissingValue)
        return MissingValue;
    ok = true;
    return (x - xp) / (xi - xp) * (yi - yp) + yp;
}

extended Run(const tfunctie& f, const uint8_t* code, size_t length, bool& ok, extended x)
{
    // A sub-evaluation pays for its operations; the formula's own run is bounded by its length.
    const bool charged = nesting > 0;
    if (charged)
        rounds = 0;
    ok = ops::InDomain(f, x);
    if (!ok)
        return MissingValue;

    // The operand stack: logical slots 1..top, the top one kept in tos (a register) and the
    // others in st, so that most operations touch memory once at most.
    extended st[StackSlots];
    extended tos = 0;
    int top = 0;
    int separators = 0;
    const extended* k = f.constants.data();
    const size_t kn = f.constants.size();

#define UNDEFINED goto undefined
    // Infinities and not-a-number values arise only where an arithmetic exception would: each
    // operation that can make one from finite operands is checked.
#define FINITE(v)          \
    if (!std::isfinite(v)) \
        goto undefined
#define PUSH(v)          \
    do {                 \
        st[top++] = tos; \
        tos = (v);       \
    } while (0)
#define SECOND st[top - 1]  // the value below the top
#define THIRD st[top - 2]
    for (size_t pc = 0; pc < length; ++pc) {
        const uint8_t op = code[pc];
        if (op == 0)
            break;
        if (top < Limits.low[op] || top > Limits.high[op])
            UNDEFINED;
        if (charged && !TakeSteps(1 + std::exchange(rounds, 0)))
            UNDEFINED;
        switch (op) {
        case 1 ... 31:
            if (op >= kn)
                UNDEFINED;
            PUSH(k[op]);
            break;
        case 32 ... 63: {
            const TFunDesc* e = f.UserFunctionAt(op - 32);
            if (!e || nesting >= MaxNesting || !TakeStep())
                UNDEFINED;
            Nested guard;
            bool fok = true;
            extended v;
            if (e->routine)
                v = e->routine(fok, e->data, tos);
            else if (const tfunctie* source = SourceOf(e))
                v = EvaluateFunctie(*source, fok, tos);
            else
                UNDEFINED;
            if (!fok || !std::isfinite(v))
                UNDEFINED;
            tos = v;
            break;
        }
        case 64 ... 99: {
            const auto& tables = ValueTables();
            const size_t t = size_t(op - 64);
            if (t >= tables.size() || !tables[t])
                UNDEFINED;
            const tsysteem& s = *tables[t];
            const extended n = std::rint(tos);
            if (n != tos || n < s.lowerindex || n > s.upperindex || n < 0 || n >= extended(s.values.size()))
                UNDEFINED;
            const extended v = s.values[size_t(n)];
            if (!std::isfinite(v))
                UNDEFINED;
            tos = v;
            break;
        }
        case 100:
            PUSH(x);
            break;
        case 102:
            PUSH(Variable102);
            break;
        case 103:
            PUSH(Variable103);
            break;
            COMPUTING_CASES
        case 133:
        case 134: {
            const int n = separators;
            if (n > top - 1)
                UNDEFINED;
            extended m = tos;
            for (int i = top - n; i < top; ++i)
                m = op == 133 ? std::fmin(m, st[i]) : std::fmax(m, st[i]);
            top -= n;
            tos = m;
            separators -= n;
            break;
        }
        case 163:
            PUSH(ops::E);
            break;
        case 170: {  // conditional jump: a false condition skips the then-branch
            if (pc + 1 >= length)
                UNDEFINED;
            const size_t d = code[pc + 1];
            const bool condition = tos != 0;
            tos = SECOND;
            --top;
            pc = condition ? pc + 1 : pc + d;
            if (pc > length)
                UNDEFINED;
            break;
        }
        case 171: {
            if (pc + 1 >= length)
                UNDEFINED;
            pc += code[pc + 1];
            if (pc > length)
                UNDEFINED;
            break;
        }
        case 178:
        case 179: {
            // Layout: arguments, code, L, the function's code, code; the function is evaluated
            // with x standing for the point.
            if (pc + 1 >= length)
                UNDEFINED;
            const size_t l = code[pc + 1];
            const size_t close = pc + 1 + l;
            if (l < 1 || close >= length || code[close] != op || nesting >= MaxNesting)
                UNDEFINED;
            Nested guard;
            bool sok;
            extended v;
            if (op == 178) {
                v = DifferenceQuotientCode(f, code + pc + 2, l - 1, sok, SECOND, tos);
                top -= 1;
            } else {
                v = AreaSumCode(f, code + pc + 2, l - 1, sok, THIRD, SECOND, tos);
                top -= 2;
            }
            if (!sok)
                UNDEFINED;
            tos = v;
            pc = close;
            break;
        }
        case 180:
            PUSH(ops::Pi);
            break;
        case 181:
            ++separators;
            break;
        case 204:
            return TableLookup(f, ok, x);
        default:
            break;
        }
    }
#undef UNDEFINED
#undef FINITE
#undef PUSH
#undef SECOND
#undef THIRD
    if (top < 1 || (charged && !TakeSteps(std::exchange(rounds, 0))))
        goto undefined;
    {
        const extended result = top == 1 ? tos : st[1];
        if (!(std::fabs(result) <= Limit))
            goto undefined;
        return result;
    }
undefined:
    if (charged)
        TakeSteps(std::exchange(rounds, 0));
    ok = false;
    return MissingValue;
}

// The prepared road: straight code (no jumps, calls, tables, nested code or separators) turned
// once into steps whose stack heights were checked when they were made, and in which a number or
// variable pushed just before a two-operand operation (or the two numbers before a power) is
// read by that operation itself, and a value pushed just before a one-operand operation or a
// power of numbers is pushed with that operation applied. It computes every value with the same operations in the same
// order as the step-by-step run, in extended precision, so its results are those of that run
// bit for bit; it only saves the checks and the dispatches.
enum : uint16_t { PushStep = 256, FusedStep = 257, EndStep = FusedStep + 256, PushedStep = EndStep + 1 };
// Where a pushed value comes from: x, the second and third variables, e and pi, the formula's
// numbers.
enum : uint8_t { FromX, From102, From103, FromFixed, FromConstants };

struct tstep {
    uint16_t code;
    uint8_t source = 0;  // of a pushed or fused operand
    uint8_t index = 0;   // within the source
    uint8_t q = 0, p = 0;  // the number slots of a fused power's denominator and numerator
};

struct troad {
    std::string code;  // what the steps were made from
    std::vector<tstep> steps;
    int maxconstant = 0;  // the highest number slot the code reads
    bool usable = false;
};

bool IsUnary(uint8_t op)
{
    switch (op) {
#define LIST_CASE(c) case c:
        UNARY_OPS(LIST_CASE)
        return true;
    default:
        return false;
    }
}
bool IsBinary(uint8_t op)
{
    switch (op) {
        BINARY_OPS(LIST_CASE)
        return true;
    default:
        return false;
    }
}
bool IsTernary(uint8_t op)
{
    switch (op) {
        TERNARY_OPS(LIST_CASE)
#undef LIST_CASE
        return true;
    default:
        return false;
    }
}

void Prepare(const std::string& code, troad& r)
{
    r.code = code;
    r.steps.clear();
    r.maxconstant = 0;
    r.usable = false;
    int depth = 0;
    auto pushed = [&r](size_t back) {
        return r.steps.size() >= back && r.steps[r.steps.size() - back].code == PushStep;
    };
    for (size_t pc = 0; pc < code.size(); ++pc) {
        const uint8_t op = uint8_t(code[pc]);
        if (op == 0)
            break;
        if (depth < Limits.low[op] || depth > Limits.high[op])
            return;  // undefined at this operation: the step-by-step run says so
        if ((op >= 1 && op <= 31) || op == 100 || op == 102 || op == 103 || op == 163 || op == 180) {
            tstep s{PushStep};
            if (op <= 31) {
                s.source = FromConstants;
                s.index = op;
                r.maxconstant = std::max(r.maxconstant, int(op));
            } else {
                s.source = op == 100 ? FromX : op == 102 ? From102 : op == 103 ? From103 : FromFixed;
                s.index = op == 180 ? 1 : 0;
            }
            r.steps.push_back(s);
            ++depth;
        } else if (IsUnary(op)) {
            if (pushed(1))
                r.steps.back().code = uint16_t(PushedStep + op);
            else
                r.steps.push_back({op});
        } else if (IsBinary(op)) {
            if (pushed(1))
                r.steps.back().code = uint16_t(FusedStep + op);
            else
                r.steps.push_back({op});
            --depth;
        } else if (IsTernary(op)) {
            if (op == 183 && pushed(2) && pushed(1) && r.steps[r.steps.size() - 2].source == FromConstants &&
                r.steps.back().source == FromConstants) {
                const uint8_t q = r.steps[r.steps.size() - 2].index, p = r.steps.back().index;
                r.steps.resize(r.steps.size() - 2);
                if (pushed(1))  // the base too
                    r.steps.back().code = uint16_t(PushedStep + 183);
                else
                    r.steps.push_back({uint16_t(FusedStep + 183)});
                r.steps.back().q = q;
                r.steps.back().p = p;
            } else {
                r.steps.push_back({op});
            }
            depth -= 2;
        } else {
            return;  // for the step-by-step run
        }
    }
    if (depth != 1)
        return;
    r.steps.push_back({EndStep});
    r.usable = true;
}

// The comparison of the slot's code with the formula's at every evaluation, in words rather
// than through the library call: most codes are a few words long.
[[gnu::always_inline]] inline bool SameCode(const std::string& a, const std::string& b)
{
    const size_t n = a.size();
    if (n != b.size())
        return false;
    const char* p = a.data();
    const char* q = b.data();
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t u, v;
        std::memcpy(&u, p + i, 8);
        std::memcpy(&v, q + i, 8);
        if (u != v)
            return false;
    }
    for (; i < n; ++i)
        if (p[i] != q[i])
            return false;
    return true;
}

// The road of a formula, made again when its code is not what the road was made from. A formula
// keeps its slot while nothing else lands there, so that a solver or plot that evaluates one
// formula many times prepares it once.
const troad& RoadOf(const tfunctie& f)
{
    static troad roads[64];
    troad& r = roads[(uintptr_t(&f) * 0x9E3779B97F4A7C15ull) >> 58];
    if (!SameCode(r.code, f.code))
        Prepare(f.code, r);
    return r;
}

[[gnu::always_inline]] inline extended RunRoad(const tfunctie& f, const troad& r, bool& ok, extended x)
{
    ok = ops::InDomain(f, x);
    if (!ok)
        return MissingValue;
    static constexpr extended fixed[2] = {ops::E, ops::Pi};
    const extended* k = f.constants.data();
    const extended* const sources[5] = {&x, &Variable102, &Variable103, fixed, k};
    extended st[StackSlots];
    extended tos = 0;
    int top = 0;
    for (const tstep* s = r.steps.data();; ++s) {
        switch (s->code) {
        case PushStep:
            st[top++] = tos;
            tos = sources[s->source][s->index];
            break;
#define FUSED_CASE(c)                              \
    case FusedStep + c: {                          \
        extended b = sources[s->source][s->index]; \
        if (!ops::Binary<c>(tos, b, x))                 \
            goto undefined;                        \
        tos = b;                                   \
        break;                                     \
    }
#define PUSHED_CASE(c)                          \
    case PushedStep + c:                        \
        st[top++] = tos;                        \
        tos = sources[s->source][s->index];     \
        if (!ops::Unary<c>(tos))                     \
            goto undefined;                     \
        break;
            COMPUTING_CASES
            BINARY_OPS(FUSED_CASE)
            UNARY_OPS(PUSHED_CASE)
#undef FUSED_CASE
#undef PUSHED_CASE
        case FusedStep + 183: {
            extended p = k[s->p];
            if (!ops::Ternary<183>(tos, k[s->q], p))
                goto undefined;
            tos = p;
            break;
        }
        case PushedStep + 183: {
            st[top++] = tos;
            extended p = k[s->p];
            if (!ops::Ternary<183>(sources[s->source][s->index], k[s->q], p))
                goto undefined;
            tos = p;
            break;
        }
        case EndStep:
            if (!(std::fabs(tos) <= Limit))
                goto undefined;
            return tos;
        default:  // not made by Prepare
            goto undefined;
        }
    }
undefined:
    ok = false;
    return MissingValue;
}

}  // namespace

extended EvaluateFunctie(const tfunctie& f, bool& ok, extended x, tworkbudget* budget)
{
    // Outside other evaluations nothing is charged, and straight code takes the prepared road.
    if (nesting == 0) {
        const troad& r = RoadOf(f);
        // Code without numbers runs there too: a formula without numbers has no table at all.
        if (r.usable && (r.maxconstant == 0 || size_t(r.maxconstant) < f.constants.size()))
            return RunRoad(f, r, ok, x);
    }
    return EvaluateFunctieStepwise(f, ok, x, budget);
}

extended EvaluateFunctieStepwise(const tfunctie& f, bool& ok, extended x, tworkbudget* budget)
{
    Outermost bounds(budget);
    return Run(f, reinterpret_cast<const uint8_t*>(f.code.data()), f.code.size(), ok, x);
}

// ---------------------------------------------------------------- numeric routines

bool ConvergenceTest(extended a, extended b, extended eps)
{
    if (a * b > 0)
        return std::fmax(std::fabs(a / b), std::fabs(b / a)) - 1 > eps;
    return std::fabs(a - b) > eps;
}

namespace {

// The convergents h/k of the continued fraction of a >= 0 until one lies within tolerance of a.
// False when they leave the range of reals (or the fraction ends without getting that close).
bool Convergent(extended a, extended tolerance, extended& h, extended& k)
{
    if (!std::isfinite(a))
        return false;
    extended h1 = 1, h2 = 0, k1 = 0, k2 = 1, rem = a;
    for (int i = 0; i < 200; ++i) {
        ++rounds;
        const extended q = std::trunc(rem);
        h = q * h1 + h2;
        k = q * k1 + k2;
        h2 = h1, h1 = h, k2 = k1, k1 = k;
        if (!(h < 1e4000L && k < 1e4000L) || k == 0)
            return false;
        if (std::fabs(h / k - a) < tolerance)
            return true;
        if (rem - q == 0)
            return false;
        rem = 1 / (rem - q);
    }
    return false;
}

}  // namespace

void RationalApprox(bool& found, int32_t& p, int32_t& q, extended x)
{
    found = false;
    p = 0;
    q = 1;
    extended h, k;
    if (Convergent(std::fabs(x), RationalTolerance, h, k) && h < 2147483647 && k < 2147483647) {
        p = int32_t(WholeToInt(h));
        q = int32_t(WholeToInt(k));
        if (x < 0)
            p = -p;
        found = q < RationalLimit;
    }
}

extended IsRationalTest(extended a, extended t, extended m)
{
    extended h, k;
    if (!Convergent(std::fabs(a), t, h, k))
        return 1;  // as the failure of a computation
    return k < m ? 1 : 0;
}

extended PowerChecked(bool& ok, extended a, extended b)
{
    ok = true;
    if (a == 0) {
        if (b > 0)
            return 0;
        ok = false;
        return MissingValue;
    }
    if (std::isfinite(b) && b == std::rint(b)) {
        if (std::fabs(b) <= 2147483647) {
            const extended r = PowerByRepeatedSquaring(a, uint64_t(WholeToInt(std::fabs(b))));
            if (std::isfinite(r) && r != 0)
                return b < 0 ? 1 / r : r;
            if (std::isfinite(r) && b > 0)
                return r;
            // overflow (or underflow before a division): the fall-back below decides
        }
        if (a > 0) {
            const extended r = std::exp(b * std::log(a));
            if (std::isfinite(r))
                return r;
        }
        ok = false;
        return MissingValue;
    }
    bool found;
    int32_t p, q;
    RationalApprox(found, p, q, b);
    extended r;
    if (found) {
        if (a < 0 && q % 2 == 0) {
            ok = false;
            return MissingValue;
        }
        r = std::exp(std::fabs(b) * std::log(std::fabs(a)));
        if (b < 0)
            r = 1 / r;
        if (a < 0 && (p % 2 != 0))
            r = -r;
    } else if (a > 0) {
        r = std::exp(b * std::log(a));
    } else {
        ok = false;
        return MissingValue;
    }
    if (!std::isfinite(r)) {
        ok = false;
        return MissingValue;
    }
    return r;
}

extended RationalPower(int32_t p, int32_t q, bool& ok, extended x)
{
    ok = true;
    extended r;
    if (p == 0)
        return 1;
    if (q == 0) {
        ok = false;
        return MissingValue;
    }
    if (q == 1) {
        r = PowerByRepeatedSquaring(x, uint64_t(p < 0 ? -int64_t(p) : int64_t(p)));
        if (p < 0) {
            if (r == 0) {
                ok = false;
                return MissingValue;
            }
            r = 1 / r;
        }
    } else if (x > 0) {
        r = std::exp(std::log(x) * p / q);
    } else if (x < 0) {
        if (q % 2 == 0) {
            ok = false;
            return MissingValue;
        }
        r = std::exp(std::log(-x) * p / q);
        if (p % 2 != 0)
            r = -r;
    } else {
        if (int64_t(p) * q > 0)
            return 0;
        ok = false;
        return MissingValue;
    }
    if (!std::isfinite(r)) {
        ok = false;
        return MissingValue;
    }
    return r;
}

extended LnGamma(bool& ok, extended x)
{
    static const extended coefficients[6] = {76.18009173L, -86.50532033L, 24.01409822L,
                                             -1.231739516L, 0.00120858003L, -0.00000536382L};
    ok = false;
    if (!std::isfinite(x))
        return MissingValue;
    const bool small = x > 0 && x < 1;
    const extended y = small ? x + 1 : x;
    extended z = y - 1;
    extended tmp = z + 5.5L;
    if (tmp <= 0)
        return MissingValue;
    tmp = (z + 0.5L) * std::log(tmp) - tmp;
    extended ser = 1;
    for (extended c : coefficients) {
        ++rounds;
        z += 1;
        if (z == 0)
            return MissingValue;
        ser += c / z;
    }
    if (2.50662827465L * ser <= 0)
        return MissingValue;
    extended r = std::log(2.50662827465L * ser) + tmp;
    if (small)
        r -= std::log(x);
    if (!std::isfinite(r))
        return MissingValue;
    ok = true;
    return r;
}

extended Binomial(bool& ok, extended n, extended k)
{
    bool a, b, c;
    const extended s = LnGamma(a, n + 1) - LnGamma(b, k + 1) - LnGamma(c, n - k + 1);
    ok = a && b && c;
    if (!ok)
        return MissingValue;
    const extended r = std::exp(s);
    ok = std::isfinite(r);
    return ok ? r : MissingValue;
}

extended NormalDensity(extended x) { return std::exp(-x * x / 2) / (std::sqrt(2.0L) * std::sqrt(ops::Pi)); }

namespace {

// The value of a continued fraction a1/(b1 + a2/(b2 + ...)) by the forward recurrence of its
// convergents, until two of them agree.
template <typename Terms>
extended ContinuedFraction(Terms terms)
{
    extended a2 = 1, a1 = 0, b2 = 0, b1 = 1;  // A(-1), A(0), B(-1), B(0)
    extended previous = 0;
    for (int j = 1; j <= 2000; ++j) {
        ++rounds;
        extended num, den;
        terms(j, num, den);
        const extended a = den * a1 + num * a2;
        const extended b = den * b1 + num * b2;
        a2 = a1, a1 = a, b2 = b1, b1 = b;
        if (std::fabs(b1) > 1e300L) {  // keep the terms in range; the convergents do not change
            a1 /= 1e300L, a2 /= 1e300L, b1 /= 1e300L, b2 /= 1e300L;
        }
        if (b1 == 0)
            continue;
        const extended current = a1 / b1;
        if (j > 1 && !ConvergenceTest(previous, current, 1e-10L))
            return current;
        previous = current;
    }
    return previous;
}

}  // namespace

extended NormalTail(extended x)
{
    const extended u = std::fabs(x);
    if (x == 0)
        return 0.5L;
    if (u <= 3) {
        const extended u2 = u * u;
        const extended K = ContinuedFraction([u, u2](int j, extended& num, extended& den) {
            den = 2 * j - 1;
            if (j == 1)
                num = u;
            else
                num = ((j - 1) % 2 == 1 ? -1 : 1) * (j - 1) * u2;
        });
        return x > 0 ? 0.5L - K * NormalDensity(u) : 0.5L + K * NormalDensity(u);
    }
    if (u <= 13) {
        const extended R = ContinuedFraction([u](int j, extended& num, extended& den) {
            den = u;
            num = j == 1 ? 1 : j - 1;
        });
        return x > 0 ? R * NormalDensity(u) : 1 - R * NormalDensity(u);
    }
    return x >= 0 ? 0 : 1;
}

extended Blancmange(extended x)
{
    if (!std::isfinite(x))
        return MissingValue;
    extended t = std::fabs(x - std::trunc(x));
    if (t > 0.5L)
        t = 1 - t;
    extended terms[200];
    int n = 0;
    const extended first = t;
    extended half = 0.5L, quarter = 0.25L;
    do {
        ++rounds;
        if (t > quarter)
            t = half - t;
        half = quarter;
        quarter *= 0.5L;
        terms[n++] = t;
    } while (t >= 1e-30L && n < 200);
    extended sum = 0;
    for (int i = n - 1; i >= 0; --i)
        sum += terms[i];
    return first + sum;
}

extended DifferenceQuotient(const tfunctie& f, bool& ok, extended x0, extended h, tworkbudget* budget)
{
    Outermost bounds(budget);
    Nested guard;
    return DifferenceQuotientCode(f, reinterpret_cast<const uint8_t*>(f.code.data()), f.code.size(), ok, x0, h);
}

extended AreaSum(const tfunctie& f, bool& ok, extended l, extended r, extended h, tworkbudget* budget)
{
    Outermost bounds(budget);
    Nested guard;
    return AreaSumCode(f, reinterpret_cast<const uint8_t*>(f.code.data()), f.code.size(), ok, l, r, h);
}

void EvaluateFunctieBlock(const tfunctie& f, const extended* x, extended* y, bool* ok, int n, tworkbudget* budget)
{
    for (int i = 0; i < n; ++i)
        y[i] = EvaluateFunctie(f, ok[i], x[i], budget);
}

}  // namespace graphing

#undef UNARY_CASE
#undef BINARY_CASE
#undef TERNARY_CASE
#undef COMPUTING_CASES
