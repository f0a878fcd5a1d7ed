#include "stats/formula/formulaeval.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <cmath>
#include <exception>
#include <limits>
#include <numbers>
#include <utility>

#include "platform/stream/stream.h"
#include "stats/numerics/axisscale.h"
#include "stats/data/dataset.h"
#include "stats/app/edition.h"
#include "stats/app/settings.h"
#include "stats/numerics/gammanormal.h"

namespace stats::formula {

namespace {

constexpr extended Missing = MissingReal;
constexpr extended Largest = std::numeric_limits<extended>::max();
constexpr extended Ln10 = 2.302585092994045684017991454684364208L;

// How an evaluation ends: with a value, with ok false (a missing value or a refused argument),
// or with an arithmetic or range fault (ok stays true).
enum class TStatus { Done, Failed, Fault };

// The checks that every step makes compare with a double first: an 80-bit constant takes
// several times as long to load.
[[gnu::always_inline]] inline bool Finite(extended v) {
    const extended m = std::fabs(v);
    if (m <= std::numeric_limits<double>::max()) [[likely]]
        return true;
    return m <= Largest;
}
[[gnu::always_inline]] inline bool IsMissing(extended v) {
    // Below the bound: the compiler loads the bound and compares without moving v (not a number
    // takes the slow road, and is no missing value there either).
    if (v < 9.9e99) [[likely]]
        return false;
    // Keeps the compiler from merging the two comparisons into the slow one.
    extended missing = Missing;
    asm volatile("" : "+t"(missing));
    return v == missing;
}

// A variable number from a real, rounded half to even; far outside any variable list when the
// real is.
int64_t NearIndex(extended v) {
    constexpr int64_t Far = int64_t(1) << 40;
    if (!(v > -extended(Far))) return -Far;
    if (!(v < extended(Far))) return Far;
    return rtl::Round(v);
}

// A whole number of draws near a real beyond any practical count: the normal approximation,
// kept within lo .. hi.
extended NormalCount(extended mean, extended sd, extended lo, extended hi) {
    bool ok = true;
    const extended z = RandomNormal(ok, 0, 1);
    return std::clamp(std::floor(mean + sd * z + 0.5L), lo, hi);
}

// Hoermann's transformed rejection (PTRS) for a Poisson mean above 100.
extended PoissonRejection(extended lambda) {
    const extended slam = std::sqrt(lambda), loglam = std::log(lambda);
    const extended b = 0.931L + 2.53L * slam;
    const extended a = -0.059L + 0.02483L * b;
    const extended invalpha = 1.1239L + 1.1328L / (b - 3.4L);
    const extended vr = 0.9277L - 3.6224L / (b - 2);
    for (int tries = 0; tries < 10000; ++tries) {
        const extended u = rtl::Random() - 0.5L;
        const extended v = rtl::Random();
        const extended us = 0.5L - std::fabs(u);
        if (us <= 0) continue;
        const extended k = std::floor((2 * a / us + b) * u + lambda + 0.43L);
        if (us >= 0.07L && v <= vr) return k;
        if (k < 0 || (us < 0.013L && v > us) || v <= 0) continue;
        if (std::log(v) + std::log(invalpha) - std::log(a / (us * us) + b) <=
            -lambda + k * loglam - LogGamma(k + 1))
            return k;
    }
    return NormalCount(lambda, slam, 0, Largest);
}

// Hoermann's transformed rejection (BTRS) for n trials with p <= 0.5 and n p >= 10.
extended BinomialRejection(extended n, extended p) {
    const extended q = 1 - p, spq = std::sqrt(n * p * q);
    const extended b = 1.15L + 2.53L * spq;
    const extended a = -0.0873L + 0.0248L * b + 0.01L * p;
    const extended c = n * p + 0.5L;
    const extended vr = 0.92L - 4.2L / b;
    const extended alpha = (2.83L + 5.1L / b) * spq;
    const extended lpq = std::log(p / q);
    const extended m = std::floor((n + 1) * p);
    const extended h = LogGamma(m + 1) + LogGamma(n - m + 1);
    for (int tries = 0; tries < 10000; ++tries) {
        const extended u = rtl::Random() - 0.5L;
        const extended v = rtl::Random();
        const extended us = 0.5L - std::fabs(u);
        if (us <= 0) continue;
        const extended k = std::floor((2 * a / us + b) * u + c);
        if (k < 0 || k > n) continue;
        if (us >= 0.07L && v <= vr) return k;
        if (v <= 0) continue;
        if (std::log(v * alpha / (a / (us * us) + b)) <= h - LogGamma(k + 1) - LogGamma(n - k + 1) + (k - m) * lpq)
            return k;
    }
    return NormalCount(n * p, spq, 0, n);
}

// Gamma(t) has a pole at t: perm and comb then have no ways, 0.
bool AtPole(extended t) { return t <= 0 && t == std::floor(t); }

// A whole real to the nearest 64-bit integer with the x87 store in its default rounding, without
// the rounding-mode switch of a cast (the value must lie within +-2^63).
inline int64_t NearestWhole(extended v) {
#if defined(__x86_64__) || defined(__i386__)
    int64_t n;
    asm("fistpll %0" : "=m"(n) : "t"(v) : "st");
    return n;
#else
    return int64_t(std::nearbyint(v));
#endif
}

// The 10-byte real at p when the processor loads its image as it is and its exponent field is
// at most highest: normal numbers up to that exponent, zeros and denormals.
template <int highest = 0x7FFE>
[[gnu::always_inline]] inline bool PlainRecordReal(const uint8_t* p, extended& v) {
    uint16_t top;
    std::memcpy(&top, p + 8, 2);
    const int exponent = top & 0x7FFF;
    // Most images are normal numbers: they take no branch.
    if ((p[7] & 0x80) != 0) [[likely]] {
        if (uint16_t(exponent - 1) >= highest) [[unlikely]]
            return false;
    } else if (exponent != 0) {
        return false;
    }
#if defined(__x86_64__) || defined(__i386__)
    asm("fldt %1" : "=t"(v) : "m"(*reinterpret_cast<const uint8_t(*)[10]>(p)));
#else
    v = 0;
    std::memcpy(&v, p, 10);
#endif
    return true;
}

// PlainRecordReal for the numbers below 2^332: the images of values that are never the missing
// value (1e100), so that a step need not compare them with it.
[[gnu::always_inline]] inline bool SmallRecordReal(const uint8_t* p, extended& v) {
    return PlainRecordReal<0x414A>(p, v);
}

// The 10-byte real at p, straight from the record; the odd images that the stream layer
// normalises go through it, and infinities and not-a-number are no values.
[[gnu::always_inline]] inline extended RecordReal(const uint8_t* p) {
    extended v;
    if (PlainRecordReal(p, v)) return v;
    uint16_t top;
    std::memcpy(&top, p + 8, 2);
    if ((top & 0x7FFF) == 0x7FFF) return Missing;
    v = stream::BytesToExtended(p);
    return Finite(v) ? v : Missing;
}

// 0 and 1 read by a condition's outcome: a condition that the case values decide (x > 3 over a
// spread variable) goes either way as often, and a mispredicted branch costs more than the step.
constexpr double TruthValues[2] = {0, 1};

// The step's first constant when yes, its second otherwise: the one to load is picked by address,
// without a branch.
[[gnu::always_inline]] inline double PickNumber(const TStep& s, bool yes) {
    const auto first = reinterpret_cast<uintptr_t>(&s.number);
    const auto second = reinterpret_cast<uintptr_t>(&s.number2);
    const uintptr_t chosen = uintptr_t(0) - uintptr_t(yes);
    return *reinterpret_cast<const double*>(second ^ ((first ^ second) & chosen));
}

// The processor's square root: not a number for a negative argument, which the caller takes for
// a fault (the library's version would call out to set errno).
inline extended SquareRoot(extended x) {
#if defined(__x86_64__) || defined(__i386__)
    asm("fsqrt" : "+t"(x));
    return x;
#else
    return std::sqrt(x);
#endif
}

// a^k by repeated squaring, the result taking the base for each 1-bit of |k| from the lowest;
// the missing value on overflow (or 0^-k).
[[gnu::always_inline]] inline extended WholePower(extended a, int64_t k) {
    if (k == 2) [[likely]] {  // the square, as the loop computes it (1 * a * a), without the loop
        const extended r = a * a;
        return Finite(r) ? r : Missing;
    }
    uint64_t m = k < 0 ? uint64_t(-k) : uint64_t(k);
    extended base = a, r = 1;
    while (m != 0) {
        if (m & 1) r *= base;
        m >>= 1;
        if (m != 0) base *= base;
    }
    if (k < 0) r = 1 / r;
    return Finite(r) ? r : Missing;
}

[[gnu::always_inline]] inline extended Power(extended a, extended b) {
    extended r;
    if (std::fabs(b) < 9.2e18L) {
        const int64_t k = NearestWhole(b);
        if (extended(k) == b) return WholePower(a, k);
        if (a <= 0) return Missing;
        r = std::exp(b * std::log(a));
    } else {
        // Every real this large is whole.
        if (a == 0) return b > 0 ? 0 : Missing;
        r = std::exp(b * std::log(std::fabs(a)));
        if (a < 0 && std::fmod(b, 2.0L) != 0) r = -r;
    }
    return Finite(r) ? r : Missing;
}

// ---------------------------------------------------------------- decoded steps
// Step codes besides the operation codes.
namespace steps {
inline constexpr uint8_t Nothing = 0;  // removed while decoding
inline constexpr uint8_t Push = 135;
inline constexpr uint8_t Fail = 136;    // an unresolved column aggregate
inline constexpr uint8_t Select = 138;  // if(condition; value; value)
}  // namespace steps

// Where a value comes from.
namespace source {
inline constexpr uint8_t Constant = 1;
inline constexpr uint8_t Variable = 2;
inline constexpr uint8_t Sample = 3;  // V
inline constexpr uint8_t Record = 4;  // the record number
inline constexpr uint8_t E = 5;
inline constexpr uint8_t NVar = 6;
// A variable whose place in the case record is known beforehand (the case evaluator's steps):
// the byte offset of a real or a whole number, or a variable without a number.
inline constexpr uint8_t RealField = 7;
inline constexpr uint8_t WholeField = 8;
inline constexpr uint8_t NoNumber = 9;
// A constant that is a double, held by the step.
inline constexpr uint8_t Number = 10;
// A constant that is no finite number: the lean loop leaves it to the full loop.
inline constexpr uint8_t Unbounded = 11;
}  // namespace source

// Where the operands of an operation come from.
namespace form {
inline constexpr uint8_t Stack = 0;  // the top (and the value below it)
inline constexpr uint8_t Top = 1;    // the top, and the step's own value as the second operand
inline constexpr uint8_t Own = 2;    // the step's own values; the result is pushed
}  // namespace form

// The operations with a step kind per operand shape: name, how the result is placed, the result.
#define STATS_FAST_BINARY(X)                                                                              \
    X(Minus, STATS_RESULT, a - b) X(Plus, STATS_RESULT, a + b) X(Times, STATS_RESULT, a * b)              \
    X(Divide, STATS_QUOTIENT, a / b) X(WholePower, STATS_POWERED, WholePower(a, s->end))                  \
    X(Equal, STATS_TRUTH, a == b) X(Greater, STATS_TRUTH, a > b) X(Less, STATS_TRUTH, a < b)              \
    X(LessEqual, STATS_TRUTH, a <= b) X(GreaterEqual, STATS_TRUTH, a >= b) X(NotEqual, STATS_TRUTH, a != b)

// The comparisons, which the joined steps if(value op constant; number; number) take.
#define STATS_COMPARISONS(X) \
    X(Equal, ==) X(Greater, >) X(Less, <) X(LessEqual, <=) X(GreaterEqual, >=) X(NotEqual, !=)

// What the run loop does, numbered without gaps so that it dispatches through one table.
enum TKind : uint8_t {
    kEnd, kPush, kFail, kSelect, kJumpIfZero, kJump,
    kMinus, kPlus, kTimes, kDivide, kPower, kWholePower, kLogBase, kBinomial, kEqual, kGreater, kLess, kLessEqual,
    kGreaterEqual, kNotEqual, kAnd, kOr, kPermComb, kNorm,
    kAbs, kSin, kCos, kTan, kCot, kExp, kLn, kLog, kSqrt, kSqr, kSgn, kInt, kNegate, kNot, kPoisson,
    kBernouilli, kUniform, kFactorial, kRandom, kExponential,
    kExtreme, kRanged, kOrdered, kSampled,
    kSelectNumbers,  // an if between two double constants
    kInvalid,
#define STATS_SHAPES(name, result, expr) k##name##Stack, k##name##TopFixed, k##name##TopFetch, k##name##OwnFixed, k##name##OwnFetch,
    STATS_FAST_BINARY(STATS_SHAPES)
#undef STATS_SHAPES
    // Steps joined with the next ones (see JoinSteps); each falls back on its own kind (base).
    kPowerThen,  // a whole power of an own value, then the constant of the next step with it
    kSqrtJoin,   // the square root of an own value, joined to the value below it on the stack
#define STATS_CHOICE_KINDS(name, op) k##name##ChoiceJoin,
    STATS_COMPARISONS(STATS_CHOICE_KINDS)
#undef STATS_CHOICE_KINDS
    kKindCount
};

// The operations of two operands that formulas use most have a step kind per operand shape, so
// that the run loop does not ask where the operands come from. The shapes follow the form
// (stack, top, own values) and whether the second operand is the constant read beforehand.
constexpr uint8_t ShapedKind(uint8_t kind, uint8_t shape, bool fixed) {
    const uint8_t variant = shape == form::Stack ? 0 : shape == form::Top ? (fixed ? 1 : 2) : (fixed ? 3 : 4);
    uint8_t first = kInvalid + 1;
#define STATS_SHAPED(name, result, expr) \
    if (kind == k##name) return uint8_t(first + variant);  \
    first += 5;
    STATS_FAST_BINARY(STATS_SHAPED)
#undef STATS_SHAPED
    return kind;
}

// The operation of a shaped step kind: the inverse of ShapedKind.
constexpr uint8_t UnshapedKind(uint8_t kind) {
    if (kind == kSelectNumbers) return kSelect;
    constexpr uint8_t bases[] = {
#define STATS_BASE(name, result, expr) k##name,
        STATS_FAST_BINARY(STATS_BASE)
#undef STATS_BASE
    };
    return kind <= kInvalid ? kind : bases[(kind - kInvalid - 1) / 5];
}

constexpr std::array<uint8_t, 256> Kinds = [] {
    std::array<uint8_t, 256> t{};
    for (auto& k : t) k = kInvalid;
    t[op::BodyEnd] = kEnd;
    t[steps::Push] = kPush;
    t[steps::Fail] = kFail;
    t[steps::Select] = kSelect;
    t[op::JumpIfZero] = kJumpIfZero;
    t[op::Jump] = kJump;
    t[op::Minus] = kMinus;
    t[op::Plus] = kPlus;
    t[op::Times] = kTimes;
    t[op::Divide] = kDivide;
    t[op::Power] = kPower;
    t[op::LogBase] = kLogBase;
    t[op::Binomial] = kBinomial;
    t[op::Equal] = kEqual;
    t[op::Greater] = kGreater;
    t[op::Less] = kLess;
    t[op::LessEqual] = kLessEqual;
    t[op::GreaterEqual] = kGreaterEqual;
    t[op::NotEqual] = kNotEqual;
    t[op::And] = kAnd;
    t[op::Or] = kOr;
    t[op::Perm] = t[op::Comb] = kPermComb;
    t[op::Norm] = kNorm;
    t[op::Abs] = kAbs;
    t[op::Sin] = kSin;
    t[op::Cos] = kCos;
    t[op::Tan] = kTan;
    t[op::Cot] = kCot;
    t[op::Exp] = kExp;
    t[op::Ln] = kLn;
    t[op::Log] = kLog;
    t[op::Sqrt] = kSqrt;
    t[op::Sqr] = kSqr;
    t[op::Sgn] = kSgn;
    t[op::Int] = kInt;
    t[op::Negate] = kNegate;
    t[op::Not] = kNot;
    t[op::Poisson] = kPoisson;
    t[op::Bernouilli] = kBernouilli;
    t[op::Uniform] = kUniform;
    t[op::Factorial] = kFactorial;
    t[op::Random] = kRandom;
    t[op::Exponential] = kExponential;
    t[op::Min] = t[op::Max] = t[op::Code] = kExtreme;
    for (uint8_t c : {op::CountPart, op::MeanPart, op::SDPart, op::SumPart, op::SkewnessPart, op::CurtosisPart})
        t[c] = kRanged;
    for (uint8_t c : {op::MedianPart, op::Q1Part, op::Q3Part}) t[c] = kOrdered;
    for (uint8_t c : {op::SampleMin, op::SampleMax, op::UniqueNumbers, op::Q1, op::Q3, op::Median}) t[c] = kSampled;
    return t;
}();

constexpr std::array<bool, 256> CodeTable(std::initializer_list<uint8_t> codes) {
    std::array<bool, 256> t{};
    for (uint8_t c : codes) t[c] = true;
    return t;
}

constexpr std::array<bool, 256> BinaryCodes =
    CodeTable({op::Minus, op::Plus, op::Times, op::Divide, op::Power, op::LogBase, op::Equal, op::Greater, op::Less,
               op::And, op::Or, op::LessEqual, op::GreaterEqual, op::NotEqual, op::Binomial, op::Perm, op::Comb,
               op::Norm});
// Operands may change places: a constant first operand is taken as the step's own value.
constexpr std::array<bool, 256> CommutingCodes =
    CodeTable({op::Plus, op::Times, op::Equal, op::And, op::Or, op::NotEqual});
constexpr std::array<bool, 256> UnaryCodes =
    CodeTable({op::Abs, op::Sin, op::Cos, op::Tan, op::Cot, op::Exp, op::Ln, op::Log, op::Sqrt, op::Sqr, op::Sgn,
               op::Int, op::Negate, op::Not, op::Poisson, op::Bernouilli, op::Uniform, op::Factorial, op::Random,
               op::Exponential});

bool IsJump(uint8_t c) { return c == op::JumpIfZero || c == op::Jump || c == op::ColumnJump; }

size_t LengthAt(const std::vector<uint8_t>& bytes, size_t p) {
    return bytes[p] <= op::MaxConstant ? 1 : size_t(InstructionLength(bytes[p]));
}

// The value at p when it is one (a constant, a variable, V, e, nvar).
bool ValueAt(const std::vector<uint8_t>& bytes, size_t p, uint8_t& src, int32_t& arg) {
    const uint8_t c = p < bytes.size() ? bytes[p] : op::End;
    arg = 0;
    if (c == op::End) return false;
    if (c <= op::MaxConstant) {
        src = source::Constant;
        arg = c;
    } else if (c == op::Variable) {
        arg = int32_t(bytes[p + 2] - 1) * 200 + (bytes[p + 1] - 1);
        src = arg == RecordNumberIndex ? source::Record : source::Variable;
    } else if (c == op::V) {
        src = source::Sample;
    } else if (c == op::E) {
        src = source::E;
    } else if (c == op::NVar) {
        src = source::NVar;
    } else {
        return false;
    }
    return true;
}

// How a joined step passes its value r on (then): to the value v below it on the stack or to the
// next step's constant c.
namespace join {
inline constexpr uint8_t Plus = 0;    // v + r, or r + c
inline constexpr uint8_t Minus = 1;   // v - r, or r - c
inline constexpr uint8_t Times = 2;   // v * r, or r * c
inline constexpr uint8_t Divide = 3;  // r / c
}  // namespace join

// The join of a value with the value below it on the stack, by the step that takes both.
bool StackJoin(uint8_t kind, uint8_t& then) {
    switch (kind) {
        case kPlusStack: then = join::Plus; return true;
        case kMinusStack: then = join::Minus; return true;
        case kTimesStack: then = join::Times; return true;
        default: return false;
    }
}

// Steps that the run loop takes in one go, where each one would otherwise push a value only for
// the next step to take it at once: c * x^k (and x^k with + - / c), x_below + sqrt(y) (and - *),
// and x_below + if(y > c; p; q) (and - *, any comparison). Every such step keeps its own kind
// as base, and runs as that whenever the joined road would meet anything but plain numbers, so
// that the results and their faults stay those of the steps one by one. A jump that lands on
// one of the later steps runs it alone.
void JoinSteps(std::vector<TStep>& steps) {
    for (size_t i = 0; i + 1 < steps.size(); ++i) {
        TStep& s = steps[i];
        const uint8_t next = steps[i + 1].kind;
        uint8_t then = 0;
        if (s.kind == kWholePowerOwnFixed) {
            switch (next) {
                case kPlusTopFixed: then = join::Plus; break;
                case kMinusTopFixed: then = join::Minus; break;
                case kTimesTopFixed: then = join::Times; break;
                case kDivideTopFixed: then = join::Divide; break;
                default: continue;
            }
            s.kind = kPowerThen;
            s.then = then;
            ++i;
        } else if (s.kind == kSqrt && s.form == form::Own && StackJoin(next, then)) {
            s.kind = kSqrtJoin;
            s.then = then;
            ++i;
        } else if (next == kSelectNumbers && i + 2 < steps.size() && StackJoin(steps[i + 2].kind, then)) {
            switch (s.kind) {
#define STATS_CHOICE_JOIN(name, op) \
    case k##name##OwnFixed: s.kind = k##name##ChoiceJoin; break;
                STATS_COMPARISONS(STATS_CHOICE_JOIN)
#undef STATS_CHOICE_JOIN
                default: continue;
            }
            s.then = then;
            i += 2;
        }
    }
}

// The steps of a code string. A value that the next operation takes at once becomes that
// operation's own, unless a jump lands on the operation (the operand then comes from the stack on
// one road); an if whose branches are single values becomes one step. The producers of the values
// on the stack are followed through straight code, so that a constant first operand of a
// commuting operation need not be pushed at all.
[[gnu::noinline]] std::vector<TStep> Decode(const std::vector<uint8_t>& bytes, const TConstantTable& constants) {
    std::vector<int> targets(bytes.size() + 1, 0);  // jumps that land on each byte
    for (size_t p = 0; p < bytes.size() && bytes[p] != op::End; p += LengthAt(bytes, p))
        if (IsJump(bytes[p])) ++targets[std::min(bytes.size(), p + bytes[p + 1] + 1)];
    auto free = [&](size_t p) { return p < bytes.size() && targets[p] == 0; };

    std::vector<TStep> list;
    std::vector<size_t> stepAt(bytes.size() + 1, 0);
    std::vector<std::pair<size_t, size_t>> jumps;  // step, byte it goes to
    std::vector<size_t> bodies;                    // aggregate steps waiting for their end
    std::vector<int64_t> producers;  // per value pushed in straight code: a constant push, or -1
    auto pushed = [&](int64_t producer) { producers.push_back(producer); };
    auto popped = [&](size_t k) { producers.resize(producers.size() > k ? producers.size() - k : 0); };
    size_t p = 0;
    for (;;) {
        if (targets[p] != 0) producers.clear();
        stepAt[p] = list.size();
        const uint8_t c = p < bytes.size() ? bytes[p] : op::End;
        TStep step;
        uint8_t src, src2;
        int32_t arg, arg2;
        if (ValueAt(bytes, p, src, arg)) {
            const size_t q = p + LengthAt(bytes, p);
            step.source = src;
            step.arg = arg;
            if (free(q) && BinaryCodes[bytes[q]]) {  // top op value
                step.code = bytes[q];
                step.form = form::Top;
                stepAt[q] = list.size();
                p = q + 1;
                popped(1);
                pushed(-1);
            } else if (free(q) && ValueAt(bytes, q, src2, arg2) && free(q + LengthAt(bytes, q)) &&
                       BinaryCodes[bytes[q + LengthAt(bytes, q)]]) {  // value op value
                const size_t r = q + LengthAt(bytes, q);
                step.code = bytes[r];
                step.form = form::Own;
                step.source2 = src2;
                step.arg2 = arg2;
                stepAt[q] = stepAt[r] = list.size();
                p = r + 1;
                pushed(-1);
            } else if (free(q) && UnaryCodes[bytes[q]]) {  // f(value)
                step.code = bytes[q];
                step.form = form::Own;
                stepAt[q] = list.size();
                p = q + 1;
                pushed(-1);
            } else {
                step.code = steps::Push;
                p = q;
                pushed(src == source::Constant ? int64_t(list.size()) : -1);
            }
            list.push_back(step);
            continue;
        }
        step.code = c;
        if (BinaryCodes[c]) {
            const int64_t left = producers.size() >= 2 ? producers[producers.size() - 2] : -1;
            if (left >= 0 && CommutingCodes[c]) {
                step.form = form::Top;
                step.source = source::Constant;
                step.arg = list[size_t(left)].arg;
                list[size_t(left)].code = steps::Nothing;
            }
            popped(2);
            pushed(-1);
            list.push_back(step);
            p += 1;
            continue;
        }
        if (UnaryCodes[c]) {
            popped(1);
            pushed(-1);
            list.push_back(step);
            p += 1;
            continue;
        }
        if (c == op::JumpIfZero) {
            // if(condition; value; value): jz d1, value, jump d2, value, with nothing else landing
            // inside.
            const size_t t1 = p + 2;
            size_t j = 0, t2 = 0, join = 0;
            bool single = free(t1) && ValueAt(bytes, t1, src, arg);
            if (single) {
                j = t1 + LengthAt(bytes, t1);
                single = free(j) && bytes[j] == op::Jump && size_t(bytes[p + 1]) == j - p + 1;
            }
            if (single) {
                t2 = j + 2;
                single = targets[t2] == 1 && ValueAt(bytes, t2, src2, arg2);
            }
            if (single) {
                join = t2 + LengthAt(bytes, t2);
                single = size_t(bytes[j + 1]) == join - j - 1;
            }
            if (single) {
                step.code = steps::Select;
                step.source = src;
                step.arg = arg;
                step.source2 = src2;
                step.arg2 = arg2;
                stepAt[t1] = stepAt[j] = stepAt[t2] = list.size();
                targets[t2] = 0;
                --targets[join];  // the branches' own jump is gone
                list.push_back(step);
                popped(1);
                pushed(-1);
                p = join;
                continue;
            }
        }
        producers.clear();  // beyond straight code
        switch (c) {
            case op::End:
                step.code = op::BodyEnd;
                list.push_back(step);
                break;
            case op::JumpIfZero:
            case op::Jump:
            case op::ColumnJump:
                step.code = c == op::JumpIfZero ? op::JumpIfZero : op::Jump;
                jumps.emplace_back(list.size(), p + bytes[p + 1] + 1);
                list.push_back(step);
                break;
            case op::ColumnBlock:
                step.code = steps::Fail;
                list.push_back(step);
                break;
            case op::Separator: case op::ColumnZBlock: case op::ColumnMarker: case op::UnaryPlus:
            case op::ColumnSum: case op::ColumnMean: case op::ColumnSquareSum: case op::ColumnSD:
            case op::ColumnCount: case op::ColumnVar: case op::ColumnMax: case op::ColumnMin: case op::ColumnZ:
                break;  // nothing to do when run
            case op::Min:
            case op::Max:
            case op::Code:
                // The arguments' separators stand right before the function.
                for (size_t q = p; q > 0 && bytes[q - 1] == op::Separator; --q) ++step.count;
                list.push_back(step);
                break;
            case op::BodyEnd:
                if (!bodies.empty()) {
                    list[bodies.back()].end = int32_t(list.size());
                    bodies.pop_back();
                }
                list.push_back(step);
                break;
            default:
                if (OpensBody(c)) bodies.push_back(list.size());
                list.push_back(step);
                break;
        }
        if (c == op::End) break;
        p += LengthAt(bytes, p);
    }
    for (auto [at, to] : jumps) list[at].arg = int32_t(stepAt[std::min(to, bytes.size() - 1)]);

    // Drop the removed steps; a jump to one goes to the step after it.
    std::vector<int32_t> renumbered(list.size() + 1, 0);
    int32_t kept = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        renumbered[i] = kept;
        if (list[i].code != steps::Nothing) ++kept;
    }
    renumbered[list.size()] = kept;
    std::vector<TStep> result;
    result.reserve(size_t(kept));
    for (TStep step : list) {
        if (step.code == steps::Nothing) continue;
        if (step.code == op::JumpIfZero || step.code == op::Jump) step.arg = renumbered[size_t(step.arg)];
        if (OpensBody(step.code)) step.end = renumbered[size_t(step.end)];
        step.kind = Kinds[step.code];
        // Constants read once (the table is the one the code was compiled with): a double loads
        // much faster than an 80-bit real, and most constants are one.
        auto number = [&](uint8_t& src, int32_t arg, double& to) {
            if (src != source::Constant) return;
            const extended v = constants[size_t(arg)];
            if (!Finite(v)) {
                src = source::Unbounded;
                return;
            }
            if (!(extended(double(v)) == v)) return;
            src = source::Number;
            to = double(v);
        };
        number(step.source, step.arg, step.number);
        number(step.source2, step.arg2, step.number2);
        // A second operand known beforehand, never the missing value (which is no double).
        const bool fixed = step.form == form::Own ? step.source2 == source::Number
                                                  : step.form == form::Top && step.source == source::Number;
        // x^2 and its kind: a small whole exponent known beforehand.
        const double exponent = step.form == form::Own ? step.number2 : step.number;
        if (step.code == op::Power && fixed && exponent == std::trunc(exponent) && std::fabs(exponent) <= 64) {
            step.kind = kWholePower;
            step.end = int32_t(exponent);
        }
        step.kind = ShapedKind(step.kind, step.form, fixed);
        if (step.kind == kSelect && step.source == source::Number && step.source2 == source::Number)
            step.kind = kSelectNumbers;
        step.base = step.kind;
        result.push_back(step);
    }
    JoinSteps(result);
    return result;
}

// Every one of the count values is a number.
[[gnu::always_inline]] inline bool AllFinite(const extended* values, int count) {
    bool all = true;
    for (int i = 0; i < count; ++i) all &= Finite(values[i]);
    return all;
}

class TEvaluation {
public:
    // x is read where a formula uses it: an 80-bit argument arrives in memory, and a load right
    // after the caller's store is slow. A whole record number is converted there too. The
    // variables are those of the data set, if any.
    TEvaluation(const std::vector<TStep>& steps, const TConstantTable& constants, const tvarlist* variables,
                const tpersoon* c, int recordsize, const extended& x)
        : TEvaluation(steps, constants, variables, c, recordsize, &x, 0) {}
    TEvaluation(const std::vector<TStep>& steps, const TConstantTable& constants, const tvarlist* variables,
                const tpersoon* c, int recordsize, int32_t record)
        : TEvaluation(steps, constants, variables, c, recordsize, nullptr, record) {}

    // Runs the steps from s up to the end or to the end of the body they are in; the value of the
    // first slot, or the missing value with the status telling why.
    extended Run(const TStep* s) {
        extended st[StackSlots + 1];
        return Steps<true>(s, st, 0);
    }

    TStatus status = TStatus::Done;

private:
    TEvaluation(const std::vector<TStep>& steps, const TConstantTable& constants, const tvarlist* variables,
                const tpersoon* c, int recordsize, const extended* x, int32_t record)
        : origin_(steps.data()),
          constants_(constants.data()),
          variables_(variables ? variables->begin() : decltype(variables_){}),
          count_(variables ? variables->common::townedlist<tvariabele>::Count() : 0),
          case_(c),
          record_(c ? c->record() : nullptr),
          recordsize_(recordsize),
          x_(x),
          record_number_(record) {}
    extended Stop(TStatus s) {
        status = s;
        return Missing;
    }
    // Inlined into the run loop, so that a value never takes a detour through memory.
    template <bool Lean>
    [[gnu::always_inline]] bool Read(int64_t index, extended& v);
    // A value of the step. The lean loop reads no odd record image: false there sends the step to
    // the full loop, which reads the value or finds the fault.
    template <bool Lean>
    [[gnu::always_inline]] bool Fetch(uint8_t src, int32_t arg, const double& number, extended& v);
    // Fetch for an operand that the step refuses when it is missing: missing tells whether it is.
    // A record real that is plainly no missing value and a double constant are not compared.
    template <bool Lean>
    [[gnu::always_inline]] bool Operand(uint8_t src, int32_t arg, const double& number, extended& v,
                                        bool& missing);
    extended Body(const TStep* body, int64_t variable);
    bool InRange(int64_t from, int64_t to) const { return to < from || (from >= 0 && to < count_); }
    extended Ranged(uint8_t code, const TStep* body, int64_t from, int64_t to);
    extended Collected(uint8_t code, const TStep* body, int64_t from, int64_t to);
    // The run loop over a stack of n values in st[1 .. n]. The lean loop runs the steps that need
    // no call: x87 registers do not survive a call, so a loop with calls in it keeps its values in
    // memory, and an 80-bit value that goes to memory and comes back is slower than most
    // operations. At the first step it does not run, it leaves the rest to the full loop.
    template <bool Lean>
    [[gnu::noinline]] extended Steps(const TStep* s, extended* st, int n);

    const TStep* origin_;
    const extended* constants_;
    // The variables themselves, one load nearer to a case value than the list.
    decltype(std::declval<const tvarlist&>().begin()) variables_{};
    int count_;
    const tpersoon* case_;
    const uint8_t* record_;
    int recordsize_;
    const extended* x_;     // the record number as the caller's real, or
    int32_t record_number_;  // as a whole number when there is none
    int64_t sample_ = -1;  // the variable V stands for in the body being run
};

// A case value as the data model lays it out: whole numbers (the missing one gives the missing
// value) and reals; texts and answer sets have no number. False for a variable that does not
// exist or does not fit the case record.
template <bool Lean>
inline bool TEvaluation::Read(int64_t index, extended& v) {
    if (uint64_t(index) >= uint64_t(count_)) [[unlikely]]
        return false;
    const tvariabele& variable = variables_[index];
    const int kind = variable.kind;
    // Most reads: a real that the case record holds.
    if (const int at = variable.offset - 1; kind == KindReal && case_ && at >= 0 && at + 10 <= recordsize_) [[likely]] {
        if constexpr (Lean) return PlainRecordReal(record_ + at, v);
        v = RecordReal(record_ + at);
        return true;
    }
    const bool real = kind == KindReal;
    if (!case_ || !(real || IsIntegerKind(kind))) {
        v = Missing;
        return true;
    }
    const int offset = variable.offset;
    if (offset < 1 || offset + (real ? 9 : 3) > recordsize_) return false;
    const uint8_t* p = case_->record() + (offset - 1);
    if (real) {
        if constexpr (Lean) return PlainRecordReal(p, v);
        v = RecordReal(p);
    } else {
        int32_t i;
        std::memcpy(&i, p, 4);
        v = i == MissingInteger ? Missing : extended(i);
    }
    return true;
}

template <bool Lean>
inline bool TEvaluation::Fetch(uint8_t src, int32_t arg, const double& number, extended& v) {
    if (src == source::RealField) [[likely]] {
        if constexpr (Lean) return PlainRecordReal(record_ + arg, v);
        v = RecordReal(record_ + arg);
        return true;
    }
    if (src == source::Number) {
        v = number;
        return true;
    }
    if (src == source::Constant) {
        v = constants_[arg];
        return true;
    }
    if (src == source::Variable) return Read<Lean>(arg, v);
    switch (src) {
        case source::Sample: return sample_ >= 0 && Read<Lean>(sample_, v);
        case source::Record:
            if (!x_) v = record_number_;
            else v = Finite(*x_) ? *x_ : Missing;
            return true;
        case source::E: v = std::numbers::e_v<extended>; return true;
        case source::WholeField: {
            int32_t i;
            std::memcpy(&i, record_ + arg, 4);
            v = i == MissingInteger ? Missing : extended(i);
            return true;
        }
        case source::NoNumber: v = Missing; return true;
        case source::Unbounded:
            if constexpr (Lean) return false;
            v = constants_[arg];
            return true;
        default: v = extended(SampleSize); return true;
    }
}

template <bool Lean>
inline bool TEvaluation::Operand(uint8_t src, int32_t arg, const double& number, extended& v, bool& missing) {
    if (src == source::RealField) [[likely]] {
        const uint8_t* p = record_ + arg;
        if (SmallRecordReal(p, v)) [[likely]] {
            missing = false;
            return true;
        }
        if constexpr (Lean) {
            if (!PlainRecordReal(p, v)) return false;
        } else {
            v = RecordReal(p);
        }
        missing = IsMissing(v);
        return true;
    }
    if (src == source::Number) {
        v = number;
        missing = false;
        return true;
    }
    if (!Fetch<Lean>(src, arg, number, v)) return false;
    missing = IsMissing(v);
    return true;
}

extended TEvaluation::Body(const TStep* body, int64_t variable) {
    const int64_t outer = sample_;
    sample_ = variable;
    const extended v = Run(body);
    sample_ = outer;
    // A missing value in the sample leaves its statistic without a value.
    if (status == TStatus::Done && IsMissing(v)) status = TStatus::Failed;
    return v;
}

// The range forms: count, mean, standard deviation, sum, skewness and kurtosis over from .. to.
extended TEvaluation::Ranged(uint8_t code, const TStep* body, int64_t from, int64_t to) {
    if (!InRange(from, to)) return Stop(TStatus::Fault);
    const int64_t n = to >= from ? to - from + 1 : 0;
    extended sum = 0, squares = 0, counted = 0;
    thread_local std::vector<extended> values;
    values.clear();
    for (int64_t v = from; v <= to; ++v) {
        const extended r = Body(body, v);
        if (status != TStatus::Done) return Missing;
        if (r != 0) ++counted;
        sum += r;
        squares += r * r;
        if (code == op::SkewnessPart || code == op::CurtosisPart) values.push_back(r);
    }
    const extended N = extended(n);
    extended result;
    switch (code) {
        case op::CountPart: result = counted; break;
        case op::MeanPart: result = sum / N; break;
        case op::SDPart: result = SampleSD(N, squares, sum); break;
        case op::SumPart: result = sum; break;
        default: {
            result = 0;
            if (n == 0) break;
            const extended m = sum / N;
            extended s2 = 0, s3 = 0, s4 = 0;
            for (extended v : values) {
                const extended d = v - m, d2 = d * d;
                s2 += d2;
                s3 += d2 * d;
                s4 += d2 * d2;
            }
            if (!(s2 > 0)) break;
            if (code == op::SkewnessPart) {
                const extended g1 = std::sqrt(N) * s3 / std::pow(s2, 1.5L);
                result = g1 * std::sqrt(N * (N - 1)) / (N - 2);
            } else {
                const extended g2 = N * s4 / (s2 * s2) - 3;
                result = (N - 1) / ((N - 2) * (N - 3)) * ((N + 1) * g2 + 6);
            }
        }
    }
    return Finite(result) ? result : Stop(TStatus::Fault);
}

// The aggregates over collected values: the extremes, the distinct values, median and quartiles.
extended TEvaluation::Collected(uint8_t code, const TStep* body, int64_t from, int64_t to) {
    if (to < from || !InRange(from, to)) return Stop(TStatus::Fault);
    thread_local std::vector<extended> values;
    values.clear();
    for (int64_t v = from; v <= to; ++v) {
        const extended r = Body(body, v);
        if (status != TStatus::Done) return Missing;
        values.push_back(r);
    }
    extended result;
    switch (code) {
        case op::SampleMin: result = *std::min_element(values.begin(), values.end()); break;
        case op::SampleMax: result = *std::max_element(values.begin(), values.end()); break;
        default: {
            std::sort(values.begin(), values.end());
            const bool both = ActiveProfile().selbol_kwartned;
            switch (code) {
                case op::UniqueNumbers:
                    result = extended(std::unique(values.begin(), values.end()) - values.begin());
                    break;
                case op::Median:
                case op::MedianPart: result = SortedMedian(values, 0, values.size() - 1); break;
                case op::Q1:
                case op::Q1Part: result = SortedLowerQuartile(values, both); break;
                default: result = SortedUpperQuartile(values, both); break;
            }
        }
    }
    return Finite(result) ? result : Stop(TStatus::Fault);
}

// The stack keeps its top two values in registers: an 80-bit value that goes to memory and comes
// straight back costs more than most operations. Value n (the top) is top, value n - 1 is second,
// values 1 .. n - 2 lie in st[1 .. n - 2].
#define STATS_PUSH(v)                                     \
    do {                                                  \
        if (n >= StackSlots) return Stop(TStatus::Fault); \
        if (n >= 2) st[n - 1] = second;                   \
        second = top;                                     \
        top = (v);                                        \
        ++n;                                              \
    } while (0)

// After the top is taken: the value below it becomes the top.
#define STATS_DROP()                    \
    do {                                \
        top = second;                   \
        if (n >= 3) second = st[n - 2]; \
        --n;                            \
    } while (0)

// The values into st[1 .. n] for the operations that work on several of them, and back.
#define STATS_FLUSH()                    \
    do {                                 \
        if (n >= 1) st[n] = top;         \
        if (n >= 2) st[n - 1] = second;  \
    } while (0)
#define STATS_RELOAD()                   \
    do {                                 \
        if (n >= 1) top = st[n];         \
        if (n >= 2) second = st[n - 1];  \
    } while (0)

// The lean loop does not check every result on its own: a step whose result stays a number
// whenever an operand is none (a comparison, an if, a quotient's divisor, sgn, not, a whole power
// that gives the missing value) checks its operands from the stack instead, and wherever the
// lean loop stops or hands over, a value on the stack that is no number is the fault that the
// full loop would have stopped at. (The lean loop reads no value that is no number.)
#define STATS_STACKED(v)                                                   \
    if constexpr (Lean) {                                                  \
        if (!Finite(v)) [[unlikely]]                                       \
            return Stop(TStatus::Fault);                                   \
    }
#define STATS_STACK_FAULT                                                  \
    if constexpr (Lean) {                                                  \
        STATS_FLUSH();                                                     \
        if (!AllFinite(st + 1, n)) [[unlikely]]                            \
            return Stop(TStatus::Fault);                                   \
    }
// A step that stops with ok false.
#define STATS_FAILED                                                       \
    {                                                                      \
        STATS_STACK_FAULT                                                  \
        return Stop(TStatus::Failed);                                      \
    }

// A step that calls out: the lean loop leaves it, and the rest of the code, to the full loop.
#define STATS_CALLS                      \
    if constexpr (Lean) {                \
        STATS_STACK_FAULT                \
        return Steps<false>(s, st, n);   \
    }
// On to the next step: each step moves on itself, so that it jumps straight back to the dispatch.
#define STATS_NEXT \
    {              \
        ++s;       \
        continue;  \
    }
// A value that Fetch did not read: a fault, or in the lean loop a step for the full loop.
#define STATS_UNREAD                     \
    {                                    \
        STATS_CALLS                      \
        return Stop(TStatus::Fault);     \
    }

// The two operands of a binary step: from the stack, the top and the step's own value, or the
// step's own two values (the result is then pushed). Operations of two operands stop with ok
// false on a missing operand.
#define STATS_OPERANDS                                                     \
    extended a, b;                                                         \
    const uint8_t shape = s->form;                                         \
    const bool stackedA = shape != form::Own, stackedB = shape == form::Stack; \
    (void)stackedA;                                                        \
    (void)stackedB;                                                        \
    if (shape == form::Stack) {                                            \
        a = second;                                                        \
        b = top;                                                           \
    } else if (shape == form::Top) {                                       \
        a = top;                                                           \
        if (!Fetch<Lean>(s->source, s->arg, s->number, b)) STATS_UNREAD    \
    } else {                                                               \
        if (!Fetch<Lean>(s->source, s->arg, s->number, a)) STATS_UNREAD    \
        if (!Fetch<Lean>(s->source2, s->arg2, s->number2, b)) STATS_UNREAD \
    }                                                                      \
    if (IsMissing(a) || IsMissing(b)) STATS_FAILED

// The result of a binary step takes the place of its operands.
#define STATS_PLACE(r)                  \
    do {                                \
        if (shape == form::Stack) {     \
            top = (r);                  \
            if (n >= 3) second = st[n - 2]; \
            --n;                        \
        } else if (shape == form::Top) { \
            top = (r);                  \
        } else {                        \
            STATS_PUSH(r);              \
        }                               \
    } while (0)

#define STATS_RESULT(expr)                                               \
    {                                                                    \
        const extended result_ = (expr);                                 \
        if (!Lean && !Finite(result_)) return Stop(TStatus::Fault);      \
        STATS_PLACE(result_);                                            \
        STATS_NEXT;                                                      \
    }
// The results of a quotient and a whole power: a divisor and a base from the stack are checked.
#define STATS_QUOTIENT(expr)                                             \
    {                                                                    \
        if (stackedB) STATS_STACKED(b)                                   \
        STATS_RESULT(expr)                                               \
    }
#define STATS_POWERED(expr)                                              \
    {                                                                    \
        if (stackedA) STATS_STACKED(a)                                   \
        STATS_RESULT(expr)                                               \
    }

// A condition that an if between two constants takes at once gives the if's value itself: the
// truth value would only be loaded to be tested again. (Nothing else runs in between: a condition
// never jumps.)
#define STATS_TRUTH(expr)                                          \
    {                                                              \
        if (stackedA) STATS_STACKED(a)                             \
        if (stackedB) STATS_STACKED(b)                             \
        const bool truth_ = (expr);                                \
        if (s[1].kind == kSelectNumbers) {                         \
            ++s;                                                   \
            const extended result_ = PickNumber(*s, truth_);       \
            STATS_PLACE(result_);                                  \
            STATS_NEXT;                                            \
        }                                                          \
        const extended result_ = TruthValues[truth_ ? 1 : 0];      \
        STATS_PLACE(result_);                                      \
        STATS_NEXT;                                                \
    }

// The result of a function of one argument: in place of the top, or pushed.
#define STATS_UNARY(expr)                                           \
    {                                                               \
        const extended result_ = (expr);                            \
        if (!Lean && !Finite(result_)) return Stop(TStatus::Fault); \
        if (own)                                                    \
            STATS_PUSH(result_);                                    \
        else                                                        \
            top = result_;                                          \
        STATS_NEXT;                                                 \
    }

// A function of one argument: the top, or the step's own value (the result is then pushed). The
// missing value stays what it is.
#define STATS_ARGUMENT                                                           \
    const bool own = s->form == form::Own;                                       \
    extended x;                                                                  \
    bool missing_;                                                               \
    if (own) {                                                                   \
        if (!Operand<Lean>(s->source, s->arg, s->number, x, missing_)) STATS_UNREAD \
    } else {                                                                     \
        x = top;                                                                 \
        missing_ = IsMissing(x);                                                 \
    }                                                                            \
    if (missing_) {                                                              \
        if (own) STATS_PUSH(x);                                                  \
        STATS_NEXT;                                                              \
    }

// A joined step's value r given to the value v below it on the stack, as the step that takes both
// would (v + r, v - r, v * r), moving on past the covered steps; when v or r is no plain number or
// the push would not fit, the step runs alone from label instead. (A double constant r is never
// the missing value: rmissing is false for it.)
#define STATS_JOIN_BELOW(r, rmissing, label, covered)                                \
    {                                                                                \
        if (n < 1 || n >= StackSlots || IsMissing(top) || (rmissing)) goto label;   \
        extended v_;                                                                 \
        if (s->then == join::Minus) v_ = top - (r);                                  \
        else if (s->then == join::Plus) v_ = top + (r);                              \
        else v_ = top * (r);                                                         \
        if (!Lean && !Finite(v_)) goto label;                                        \
        top = v_;                                                                    \
        s += (covered);                                                              \
        continue;                                                                    \
    }

// The labels where a joined step runs as its own kind are there for every kind of the family.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-label"
template <bool Lean>
extended TEvaluation::Steps(const TStep* s, extended* st, int n) {
    extended top = 0, second = 0;
    STATS_RELOAD();
    for (;;) {
        switch (s->kind) {
            case kPush: {
                extended v;
                if (!Fetch<Lean>(s->source, s->arg, s->number, v)) STATS_UNREAD
                STATS_PUSH(v);
                STATS_NEXT;
            }
            // Minus, plus, times, divide, whole powers and the comparisons never reach the run loop
            // as they are: decoding gives them the kind of their operand shape (below).
            case kPower: { STATS_CALLS STATS_OPERANDS STATS_RESULT(Power(a, b)) }
            case kLogBase: { STATS_CALLS STATS_OPERANDS STATS_RESULT(std::log(a) / std::log(b)) }
            case kBinomial: { STATS_CALLS STATS_OPERANDS STATS_RESULT(RandomBinomial(a, b)) }
            case kAnd: { STATS_OPERANDS STATS_TRUTH(a != 0 && b != 0) }
            case kOr: { STATS_OPERANDS STATS_TRUTH(a != 0 || b != 0) }
            case kPermComb: { STATS_CALLS
                STATS_OPERANDS
                if (a < 0 || b < 0) return Stop(TStatus::Failed);
                extended r = 0;
                if (!AtPole(a - b + 1))
                    r = std::exp(LogGamma(a + 1) - LogGamma(a - b + 1) - (s->code == op::Comb ? LogGamma(b + 1) : 0));
                STATS_RESULT(r)
            }
            case kNorm: { STATS_CALLS
                STATS_OPERANDS
                bool drawn = true;
                const extended r = RandomNormal(drawn, a, b);
                if (!drawn) return Stop(TStatus::Failed);
                STATS_RESULT(r)
            }

            case kAbs: { STATS_ARGUMENT STATS_UNARY(std::fabs(x)) }
            case kSin: { STATS_CALLS STATS_ARGUMENT STATS_UNARY(std::sin(x)) }
            case kCos: { STATS_CALLS STATS_ARGUMENT STATS_UNARY(std::cos(x)) }
            case kTan: { STATS_CALLS STATS_ARGUMENT STATS_UNARY(std::sin(x) / std::cos(x)) }
            case kCot: { STATS_CALLS STATS_ARGUMENT STATS_UNARY(std::cos(x) / std::sin(x)) }
            case kExp: { STATS_CALLS STATS_ARGUMENT STATS_UNARY(std::exp(x)) }
            case kLn: { STATS_CALLS STATS_ARGUMENT STATS_UNARY(std::log(x)) }
            case kLog: { STATS_CALLS STATS_ARGUMENT STATS_UNARY(std::log(x) / Ln10) }
            case kSqrt:
            base_Sqrt: { STATS_ARGUMENT STATS_UNARY(SquareRoot(x)) }
            case kSqr: { STATS_ARGUMENT STATS_UNARY(x * x) }
            case kSgn: { STATS_ARGUMENT if (!own) STATS_STACKED(x) STATS_UNARY(x > 0 ? 1 : x < 0 ? -1 : 0) }
            case kInt: { STATS_CALLS STATS_ARGUMENT STATS_UNARY(std::floor(x)) }
            case kNegate: { STATS_ARGUMENT STATS_UNARY(-x) }
            case kNot: { STATS_ARGUMENT if (!own) STATS_STACKED(x) STATS_UNARY(x == 0 ? 1 : 0) }
            case kPoisson: { STATS_CALLS STATS_ARGUMENT STATS_UNARY(RandomPoisson(x)) }
            case kBernouilli: { STATS_CALLS STATS_ARGUMENT STATS_UNARY(rtl::Random() < x ? 1 : 0) }
            case kUniform: { STATS_CALLS STATS_ARGUMENT STATS_UNARY(rtl::Random() * x) }
            case kFactorial: { STATS_CALLS
                STATS_ARGUMENT
                if (!(x >= 0 && x < 30)) return Stop(TStatus::Failed);
                STATS_UNARY(std::exp(LogGamma(x + 1)))
            }
            case kRandom: { STATS_CALLS
                STATS_ARGUMENT
                if (x == 0) STATS_UNARY(rtl::Random())
                if (!(x > 0 && x <= 2147483647.0L)) return Stop(TStatus::Fault);
                STATS_UNARY(rtl::Random(int32_t(rtl::Round(x))))
            }
            case kExponential: { STATS_CALLS  // rate x, mean 1 / x
                STATS_ARGUMENT
                if (!(x > 0)) return Stop(TStatus::Failed);
                STATS_UNARY(-std::log(1 - rtl::Random()) / x)
            }

            case kSelectNumbers: {
                STATS_STACKED(top)
                top = PickNumber(*s, top != 0);
                STATS_NEXT;
            }
            case kSelect: {
                // Both values are read (a value has no side effects); only the chosen one may fail.
                extended yes, no;
                const bool readyes = Fetch<Lean>(s->source, s->arg, s->number, yes);
                const bool readno = Fetch<Lean>(s->source2, s->arg2, s->number2, no);
                STATS_STACKED(top)
                const bool chosen = top != 0;
                if (!(chosen ? readyes : readno)) STATS_UNREAD
                top = chosen ? yes : no;
                STATS_NEXT;
            }
            case kJumpIfZero: {
                STATS_STACKED(top)
                const extended v = top;
                STATS_DROP();
                if (v == 0) s = origin_ + s->arg - 1;
                STATS_NEXT;
            }
            case kJump:
                s = origin_ + s->arg - 1;
                STATS_NEXT;
            case kFail:  // the pre-pass has not filled it in
                STATS_FAILED
            case kExtreme: {  // min, max, code
                const int k = s->count;
                if (k >= n) return Stop(TStatus::Fault);
                STATS_FLUSH();
                const int first = n - k;
                if constexpr (Lean) {
                    if (!AllFinite(st + first, k + 1)) [[unlikely]]
                        return Stop(TStatus::Fault);
                }
                extended v = st[first];
                if (s->code == op::Code) {
                    for (int i = first + 1; i + 2 <= n; i += 3) {
                        if (st[i] <= v && v <= st[i + 1]) {
                            v = st[i + 2];
                            break;
                        }
                    }
                } else {
                    for (int i = first + 1; i <= n; ++i) v = s->code == op::Min ? std::min(v, st[i]) : std::max(v, st[i]);
                }
                n = first;
                st[n] = v;
                STATS_RELOAD();
                STATS_NEXT;
            }
            case kRanged:
            case kOrdered: {
                STATS_CALLS
                const extended t = top, f = second;
                if (IsMissing(t) || IsMissing(f)) return Stop(TStatus::Failed);
                extended r;
                if (s->kind == kOrdered) {
                    r = Collected(s->code, s + 1, NearIndex(f) - 1 + SampleVariableOffset,
                                  NearIndex(t) - 1 + SampleVariableOffset);
                } else {
                    const int64_t to = t > SampleSize ? int64_t(SampleSize) - 1 : NearIndex(t - 1);
                    const int64_t from = f > 0.5L ? NearIndex(f - 1) : 0;
                    r = Ranged(s->code, s + 1, from + SampleVariableOffset, to + SampleVariableOffset);
                }
                if (status != TStatus::Done) return Missing;
                top = r;
                if (n >= 3) second = st[n - 2];
                --n;
                s = origin_ + s->end;
                STATS_NEXT;
            }
            case kSampled: { STATS_CALLS
                const extended r =
                    Collected(s->code, s + 1, SampleVariableOffset, int64_t(SampleSize) - 1 + SampleVariableOffset);
                if (status != TStatus::Done) return Missing;
                STATS_PUSH(r);
                s = origin_ + s->end;
                STATS_NEXT;
            }
#define STATS_SHAPE_CASES(name, result, expr)                                                \
    case k##name##Stack: {                                                                   \
        const extended a = second, b = top;                                                  \
        if (IsMissing(a) || IsMissing(b)) STATS_FAILED                                       \
        const uint8_t shape = form::Stack;                                                   \
        constexpr bool stackedA = true, stackedB = true;                                     \
        (void)stackedA;                                                                      \
        (void)stackedB;                                                                      \
        result(expr)                                                                         \
    }                                                                                        \
    case k##name##TopFixed: {                                                                \
        const extended a = top, b = s->number;                                               \
        (void)b;                                                                             \
        if (IsMissing(a)) STATS_FAILED                                                       \
        const uint8_t shape = form::Top;                                                     \
        constexpr bool stackedA = true, stackedB = false;                                    \
        (void)stackedA;                                                                      \
        (void)stackedB;                                                                      \
        result(expr)                                                                         \
    }                                                                                        \
    case k##name##TopFetch: {                                                                \
        const extended a = top;                                                              \
        extended b;                                                                          \
        bool mb;                                                                             \
        if (!Operand<Lean>(s->source, s->arg, s->number, b, mb)) STATS_UNREAD                \
        if (IsMissing(a) || mb) STATS_FAILED                                                 \
        const uint8_t shape = form::Top;                                                     \
        constexpr bool stackedA = true, stackedB = false;                                    \
        (void)stackedA;                                                                      \
        (void)stackedB;                                                                      \
        result(expr)                                                                         \
    }                                                                                        \
    case k##name##OwnFixed:                                                                  \
    base_##name##OwnFixed: {                                                                 \
        extended a;                                                                          \
        bool ma;                                                                             \
        if (!Operand<Lean>(s->source, s->arg, s->number, a, ma)) STATS_UNREAD                \
        const extended b = s->number2;                                                       \
        (void)b;                                                                             \
        if (ma) STATS_FAILED                                                                 \
        const uint8_t shape = form::Own;                                                     \
        constexpr bool stackedA = false, stackedB = false;                                   \
        (void)stackedA;                                                                      \
        (void)stackedB;                                                                      \
        result(expr)                                                                         \
    }                                                                                        \
    case k##name##OwnFetch: {                                                                \
        extended a, b;                                                                       \
        bool ma, mb;                                                                         \
        if (!Operand<Lean>(s->source, s->arg, s->number, a, ma)) STATS_UNREAD                \
        if (!Operand<Lean>(s->source2, s->arg2, s->number2, b, mb)) STATS_UNREAD             \
        if (ma || mb) STATS_FAILED                                                           \
        const uint8_t shape = form::Own;                                                     \
        constexpr bool stackedA = false, stackedB = false;                                   \
        (void)stackedA;                                                                      \
        (void)stackedB;                                                                      \
        result(expr)                                                                         \
    }
            STATS_FAST_BINARY(STATS_SHAPE_CASES)
#undef STATS_SHAPE_CASES

            case kPowerThen: {
                extended a;
                bool ma;
                if (!Operand<Lean>(s->source, s->arg, s->number, a, ma) || ma) goto base_WholePowerOwnFixed;
                // An overflow, or a power taken for the missing value, runs the steps one by one.
                const extended r = s->end == 2 ? a * a : WholePower(a, s->end);
                if (!(std::fabs(r) < 9.9e99)) goto base_WholePowerOwnFixed;
                const double c = s[1].number;
                extended v;
                if (s->then == join::Times) v = r * c;
                else if (s->then == join::Plus) v = r + c;
                else if (s->then == join::Minus) v = r - c;
                else v = r / c;
                if (!Lean && !Finite(v)) goto base_WholePowerOwnFixed;
                ++s;  // the value is the second step's
                STATS_PUSH(v);
                STATS_NEXT;
            }
            case kSqrtJoin: {
                extended x;
                bool mx;
                if (!Operand<Lean>(s->source, s->arg, s->number, x, mx) || mx) goto base_Sqrt;
                const extended r = SquareRoot(x);
                if (!Lean && !Finite(r)) goto base_Sqrt;
                STATS_JOIN_BELOW(r, IsMissing(r), base_Sqrt, 2)
            }
#define STATS_CHOICE_CASES(name, op)                                                              \
    case k##name##ChoiceJoin: {                                                                   \
        extended a;                                                                               \
        bool ma;                                                                                  \
        if (!Operand<Lean>(s->source, s->arg, s->number, a, ma) || ma) goto base_##name##OwnFixed; \
        const extended b = s->number2;                                                            \
        const extended r = PickNumber(s[1], a op b);                                              \
        STATS_JOIN_BELOW(r, false, base_##name##OwnFixed, 3)                                      \
    }
            STATS_COMPARISONS(STATS_CHOICE_CASES)
#undef STATS_CHOICE_CASES
            case kEnd:  // of the code or of a body
                break;
            case kInvalid:
                return Stop(TStatus::Fault);
            default:
                // Decoding gives every step one of the kinds above, so the dispatch needs no
                // range check.
                __builtin_unreachable();
        }
        break;
    }
    if constexpr (Lean) {
        if (n == 1) [[likely]]
            return Finite(top) ? top : Stop(TStatus::Fault);
        STATS_STACK_FAULT
    }
    if (n == 1) return top;
    if (n == 2) return second;
    return n > 2 ? st[1] : Missing;
}
#pragma GCC diagnostic pop

#undef STATS_JOIN_BELOW
#undef STATS_COMPARISONS
#undef STATS_PUSH
#undef STATS_DROP
#undef STATS_FLUSH
#undef STATS_RELOAD
#undef STATS_CALLS
#undef STATS_UNREAD
#undef STATS_NEXT
#undef STATS_OPERANDS
#undef STATS_PLACE
#undef STATS_RESULT
#undef STATS_TRUTH
#undef STATS_QUOTIENT
#undef STATS_POWERED
#undef STATS_STACKED
#undef STATS_STACK_FAULT
#undef STATS_FAILED
#undef STATS_UNARY
#undef STATS_ARGUMENT
#undef STATS_FAST_BINARY

// The start of every column aggregate of the code, in order.
std::vector<size_t> ColumnBlocks(const std::vector<uint8_t>& bytes) {
    std::vector<size_t> blocks;
    for (size_t p = 0; p < bytes.size() && bytes[p] != op::End;) {
        const uint8_t c = bytes[p];
        if (c == op::ColumnBlock) blocks.push_back(p);
        p += c <= op::MaxConstant ? 1 : size_t(InstructionLength(c));
    }
    return blocks;
}


// ---------------------------------------------------------------- the block road
// Straight code (no jumps, draws, bodies or argument lists) over a block of cases at a time: each
// step runs over the whole block, with the variables read from the case records once per block.
// Every case keeps its own status, set by the first step that stops it, so that it ends as the
// case-by-case road ends it. Straight code leaves the same number of values on the stack for
// every case, so that each place of the stack is one row of values.
constexpr int BlockCases = 128;

// A row value: hi - lo is the 80-bit value exactly. Two doubles load and store much faster than
// one 80-bit real. A pair holds every real from 2^-1011 up to the largest double, and zero: the
// low part is the few bits the high part lacks. A running case with a value beyond that sends
// the block to the case-by-case road.
struct TPair {
    double hi, lo;
};
[[gnu::always_inline]] inline extended Unpack(const TPair& p) { return extended(p.hi) - extended(p.lo); }
constexpr extended SmallestPaired = 0x1p-1011L;
[[gnu::always_inline]] inline bool Pairable(extended v) {
    const extended m = std::fabs(v);
    return m <= std::numeric_limits<double>::max() && (m >= SmallestPaired || m == 0);
}
// The high part goes straight to its place and is read back from there, so that no wider load
// waits for the two stores. On x87 the rounding store writes the place itself: through a plain
// conversion the compiler would route the double via a temporary and a second store.
[[gnu::always_inline]] inline void Pack(TPair& p, extended v) {
#if defined(__x86_64__) || defined(__i386__)
    asm("fstl %0" : "=m"(p.hi) : "t"(v));
    p.lo = double(extended(p.hi) - v);
#else
    volatile double* hi = &p.hi;
    *hi = double(v);
    p.lo = double(extended(*hi) - v);
#endif
}


// The 10-byte real at p as a pair, read without the x87 unit: the top 53 bits of the mantissa,
// and the 11 bits below them. Only for normal numbers from 2^-959 up to 2^332 (false for the
// others), which are no missing value; the pair's value is the one the processor loads.
[[gnu::always_inline]] inline bool RecordPair(const uint8_t* p, TPair& out) {
    uint64_t mantissa;
    uint16_t top;
    std::memcpy(&mantissa, p, 8);
    std::memcpy(&top, p + 8, 2);
    const uint32_t exponent = top & 0x7FFF;  // biased
    // One unsigned comparison for the range.
    if (!(mantissa >> 63) || exponent - (16383 - 959) >= 959 + 332) return false;
    // The high part put together from the bits (the leading one is implicit in a double). The
    // low part, of the opposite sign, as the difference of two doubles 2^(exponent - 11) apart
    // from the same power of two, one with the low 11 bits as its last ones: exact, and without
    // a conversion or a product.
    const uint64_t base = uint64_t(top & 0x8000) << 48 | uint64_t(exponent - (16383 + 11 - 1023)) << 52;
    const double high = std::bit_cast<double>((base + (uint64_t(11) << 52)) | (mantissa << 1 >> 12));
    const double low = std::bit_cast<double>(base) - std::bit_cast<double>(base | (mantissa & 0x7FF));
    out = TPair{high, low};
    return true;
}

// The gathering of a real field: the pair of the value at p (in the record). plain becomes false
// for the missing value and for a value from 2^332 up (left to the checked loops), packed for a
// value that a pair cannot hold.
[[gnu::noinline]] void GatherOddReal(const uint8_t* p, TPair& to, bool& plain, bool& packed);
[[gnu::always_inline]] inline void GatherReal(const uint8_t* p, TPair& to, bool& plain, bool& packed) {
    if (RecordPair(p, to)) [[likely]]
        return;
    GatherOddReal(p, to, plain, packed);
}
// The values RecordPair does not read, out of the walk's way.
void GatherOddReal(const uint8_t* p, TPair& to, bool& plain, bool& packed) {
    const extended v = RecordReal(p);
    const bool pairable = Pairable(v);
    packed &= pairable;
    plain &= !IsMissing(v) && std::fabs(v) < 0x1p332L;
    if (pairable) Pack(to, v);
}

// How a case of the block stands: running, stopped (the statuses of TStatus), or left to the
// case-by-case road (its record is shorter than the variables need).
namespace lane {
inline constexpr uint8_t Running = 0;
inline constexpr uint8_t Failed = 1;
inline constexpr uint8_t Fault = 2;
inline constexpr uint8_t Aside = 3;
}  // namespace lane

[[gnu::always_inline]] inline void StopLane(uint8_t& status, uint8_t why) {
    if (status == lane::Running) status = why;
}

// How many cases ahead the gathering asks for a case record.
constexpr int Ahead = 64;

// Two real fields of one record (at p and q) as pairs at once, both halves of the processor's
// vector unit doing what RecordPair does; false unless RecordPair would read both.
[[gnu::always_inline]] inline bool RecordPairs(const uint8_t* p, const uint8_t* q, TPair& a, TPair& b) {
#if defined(__SSE2__)
    const __m128i m = _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)),
                                         _mm_loadl_epi64(reinterpret_cast<const __m128i*>(q)));
    // The tops from the 4 bytes that end each real, to the low 16 bits of their halves.
    int32_t wp, wq;
    std::memcpy(&wp, p + 6, 4);
    std::memcpy(&wq, q + 6, 4);
    const __m128i t = _mm_srli_epi64(_mm_unpacklo_epi64(_mm_cvtsi32_si128(wp), _mm_cvtsi32_si128(wq)), 16);
    // The exponents' distances from the lowest one taken, past the range saturated: zero inside
    // it. The integer bits are the halves' sign bits.
    const __m128i exponent = _mm_and_si128(t, _mm_set1_epi64x(0x7FFF));
    const __m128i beyond =
        _mm_subs_epu16(_mm_sub_epi16(exponent, _mm_set1_epi16(16383 - 959)), _mm_set1_epi16(959 + 332 - 1));
    const int inside = _mm_movemask_epi8(_mm_cmpeq_epi16(beyond, _mm_setzero_si128())) & 0x0303;
    if (_mm_movemask_pd(_mm_castsi128_pd(m)) != 3 || inside != 0x0303) return false;
    // The sign bit of the top goes to bit 63; the exponent, rebased, to bits 52 .. 62 (the sign
    // bit shifts out of the 64 bits there).
    const __m128i sign = _mm_and_si128(_mm_slli_epi64(t, 48), _mm_set1_epi64x(int64_t(uint64_t(1) << 63)));
    const __m128i base =
        _mm_or_si128(sign, _mm_slli_epi64(_mm_sub_epi64(t, _mm_set1_epi64x(16383 + 11 - 1023)), 52));
    const __m128i high = _mm_or_si128(_mm_add_epi64(base, _mm_set1_epi64x(int64_t(uint64_t(11) << 52))),
                                      _mm_srli_epi64(_mm_slli_epi64(m, 1), 12));
    const __m128d low = _mm_sub_pd(_mm_castsi128_pd(base),
                                   _mm_castsi128_pd(_mm_or_si128(base, _mm_and_si128(m, _mm_set1_epi64x(0x7FF)))));
    _mm_storeu_pd(&a.hi, _mm_unpacklo_pd(_mm_castsi128_pd(high), low));
    _mm_storeu_pd(&b.hi, _mm_unpackhi_pd(_mm_castsi128_pd(high), low));
    return true;
#else
    TPair x, y;
    if (!RecordPair(p, x) || !RecordPair(q, y)) return false;
    a = x;
    b = y;
    return true;
#endif
}

// The N real fields at the offsets at of the block's m cases in one walk over their records: the
// statuses (a record too short for needed bytes is left aside), the rows and whether each row is
// clean. False when a value a pair cannot hold turned up.
template <int N, class Block>
[[gnu::noinline]] bool GatherRealsOf(Block block, int m, int ahead, int needed, const int32_t* at, TPair* const* rows,
                                     uint8_t* status, bool* clean) {
    bool plain[N], packed = true;
    int32_t offset[N];
    TPair* to[N];
    for (int f = 0; f < N; ++f) {
        plain[f] = true;
        offset[f] = at[f];
        to[f] = rows[f];
    }
    trecordsizes sizes;  // here, so that it stays in registers
    for (int i = 0; i < m; ++i) {
        const tpersoon& c = block[i];
        if (i < ahead) __builtin_prefetch(block[i + Ahead].record());
        const bool fits = sizes.Of(c) >= needed;
        status[i] = fits ? lane::Running : lane::Aside;
        if (!fits) [[unlikely]] {
            for (int f = 0; f < N; ++f) to[f][i] = TPair{};
            continue;
        }
        const uint8_t* record = c.record();
        int f = 0;
        for (; f + 1 < N; f += 2) {
            const uint8_t* p = record + offset[f];
            const uint8_t* q = record + offset[f + 1];
            if (RecordPairs(p, q, to[f][i], to[f + 1][i])) [[likely]]
                continue;
            GatherReal(p, to[f][i], plain[f], packed);
            GatherReal(q, to[f + 1][i], plain[f + 1], packed);
        }
        if (f < N) GatherReal(record + offset[f], to[f][i], plain[f], packed);
    }
    for (int f = 0; f < N; ++f) clean[f] = plain[f];
    return packed;
}

template <class Block>
bool GatherReals(int n, Block block, int m, int ahead, int needed, const int32_t* at, TPair* const* rows,
                 uint8_t* status, bool* clean) {
    switch (n) {
        case 1: return GatherRealsOf<1>(block, m, ahead, needed, at, rows, status, clean);
        case 2: return GatherRealsOf<2>(block, m, ahead, needed, at, rows, status, clean);
        case 3: return GatherRealsOf<3>(block, m, ahead, needed, at, rows, status, clean);
        default: return GatherRealsOf<4>(block, m, ahead, needed, at, rows, status, clean);
    }
}

// An operand of a block step: a row of gathered variable values, a place of the stack, or one
// value for every case.
struct TBlockOperand {
    enum : uint8_t { Field, Place, Value } type = Value;
    int index = 0;  // of the field or the place
    uint8_t source = 0;
    int32_t arg = 0;
    double number = 0;
};

// A variable read from every case's record, or the record number.
struct TBlockField {
    uint8_t source = 0;  // source::RealField, source::WholeField or source::Record
    int32_t at = 0;      // byte offset in the record
};

struct TBlockStep {
    uint8_t kind = 0;  // the run loop's kind, unshaped; kFail stops every running case with a fault
    uint8_t code = 0;
    int32_t power = 0;  // the exponent of a whole power
    TBlockOperand a, b, c;  // c: the condition of a select
    int place = 0;          // of the result
    // The next step takes this one's result as an operand, with this pairing (see fuse::): both
    // may run as one pass over the block, the value between them never leaving the processor.
    uint8_t fuse = 0;
};

struct TBlockPlan {
    bool usable = false;
    std::vector<TBlockField> fields;
    std::vector<TBlockStep> steps;
    int places = 0;
    bool hasresult = false;
    TBlockOperand result;
};

bool BlockBinary(uint8_t k) {
    switch (k) {
        case kMinus: case kPlus: case kTimes: case kDivide: case kWholePower: case kPower: case kLogBase:
        case kEqual: case kGreater: case kLess: case kLessEqual: case kGreaterEqual: case kNotEqual: case kAnd:
        case kOr: case kPermComb:
            return true;
        default: return false;
    }
}

bool BlockUnary(uint8_t k) {
    switch (k) {
        case kAbs: case kSin: case kCos: case kTan: case kCot: case kExp: case kLn: case kLog: case kSqrt:
        case kSqr: case kSgn: case kInt: case kNegate: case kNot: case kFactorial:
            return true;
        default: return false;
    }
}

bool IsTruth(uint8_t k) {
    switch (k) {
        case kEqual: case kGreater: case kLess: case kLessEqual: case kGreaterEqual: case kNotEqual: case kAnd:
        case kOr:
            return true;
        default: return false;
    }
}

// A number of the step itself with this value (a positive zero for 0).
bool IsNumber(const TBlockOperand& o, double v) {
    return o.type == TBlockOperand::Value && o.source == source::Number && o.number == v && !std::signbit(o.number);
}

// How a step passes its result on to the next one: the next step's operation, and whether the
// result is its left or its right operand. Additions and products take the result on the left
// either way: their order does not change a finite sum or product.
namespace fuse {
inline constexpr uint8_t None = 0;
inline constexpr uint8_t Plus = 1;        // r + o
inline constexpr uint8_t Times = 2;       // r * o
inline constexpr uint8_t Minus = 3;       // r - o
inline constexpr uint8_t MinusFrom = 4;   // o - r
inline constexpr uint8_t Divide = 5;      // r / o
inline constexpr uint8_t DivideInto = 6;  // o / r
}  // namespace fuse

// The steps whose quick loop can hand its values on inside one pass.
bool FusesForward(const TBlockStep& s) {
    switch (s.kind) {
        case kMinus: case kPlus: case kTimes: case kDivide: case kSqrt: case kSqr: case kAbs: case kNegate:
        case kEqual: case kGreater: case kLess: case kLessEqual: case kGreaterEqual: case kNotEqual:
            return true;
        case kWholePower: return s.power == 2;
        default: return false;
    }
}

// Marks each step whose result the next step takes at once, with its other operand from
// elsewhere; a step that takes its predecessor's result is not fused further.
void MarkFusions(std::vector<TBlockStep>& steps) {
    auto at = [](const TBlockOperand& o, int place) { return o.type == TBlockOperand::Place && o.index == place; };
    for (size_t i = 0; i + 1 < steps.size(); ++i) {
        TBlockStep& s = steps[i];
        const TBlockStep& t = steps[i + 1];
        if (!FusesForward(s)) continue;
        const bool left = at(t.a, s.place), right = at(t.b, s.place);
        if (left == right) continue;
        switch (t.kind) {
            case kPlus: s.fuse = fuse::Plus; break;
            case kTimes: s.fuse = fuse::Times; break;
            case kMinus: s.fuse = left ? fuse::Minus : fuse::MinusFrom; break;
            case kDivide: s.fuse = left ? fuse::Divide : fuse::DivideInto; break;
            default: continue;
        }
        ++i;
    }
}

// The plan of resolved steps, unusable for code the block road does not run.
TBlockPlan PlanBlocks(const std::vector<TStep>& steps) {
    TBlockPlan plan;
    std::vector<TBlockOperand> stack;
    auto operand = [&](uint8_t src, int32_t arg, double number, TBlockOperand& o) {
        o = TBlockOperand{};
        switch (src) {
            case source::RealField: case source::WholeField: case source::Record: {
                const int32_t at = src == source::Record ? 0 : arg;
                size_t f = 0;
                while (f < plan.fields.size() && !(plan.fields[f].source == src && plan.fields[f].at == at)) ++f;
                if (f == plan.fields.size()) plan.fields.push_back({src, at});
                o.type = TBlockOperand::Field;
                o.index = int(f);
                return true;
            }
            case source::Number: case source::Constant: case source::Unbounded: case source::E: case source::NVar:
            case source::NoNumber:
                o.type = TBlockOperand::Value;
                o.source = src;
                o.arg = arg;
                o.number = number;
                return true;
            default: return false;  // a variable without a place, V
        }
    };
    auto place = [](int p) {
        TBlockOperand o;
        o.type = TBlockOperand::Place;
        o.index = p;
        return o;
    };
    // The stack holds StackSlots values; one more stops every case still running with a fault,
    // after the step's own checks.
    auto push = [&](TBlockStep& step) {
        const int n = int(stack.size());
        step.place = n;
        plan.steps.push_back(step);
        plan.places = std::max(plan.places, n + 1);
        if (n >= StackSlots) {
            TBlockStep overflow;
            overflow.kind = kFail;
            plan.steps.push_back(overflow);
            plan.usable = true;
            plan.hasresult = false;
            return false;
        }
        stack.push_back(place(n));
        return true;
    };
    // The places whose rows a comparison wrote last: 0 or 1 in every running case.
    std::vector<bool> truths;
    for (const TStep& s : steps) {
        const uint8_t k = UnshapedKind(s.base);
        TBlockStep step;
        step.kind = k;
        step.code = s.code;
        if (k == kEnd) {
            plan.usable = true;
            plan.hasresult = !stack.empty();
            if (plan.hasresult) plan.result = stack.front();
            MarkFusions(plan.steps);
            return plan;
        }
        if (k == kPush) {
            if (!operand(s.source, s.arg, s.number, step.a)) return {};
            // A pushed value is not copied: its place refers to where it is.
            const int n = int(stack.size());
            if (n >= StackSlots) {
                step.kind = kFail;
                plan.steps.push_back(step);
                plan.usable = true;
                return plan;
            }
            stack.push_back(step.a);
            continue;
        }
        if (k == kWholePower) step.power = s.end;
        if (BlockBinary(k)) {
            if (s.form == form::Stack) {
                if (stack.size() < 2) return {};
                step.a = stack[stack.size() - 2];
                step.b = stack.back();
                stack.resize(stack.size() - 2);
            } else if (s.form == form::Top) {
                if (stack.empty()) return {};
                step.a = stack.back();
                stack.pop_back();
                if (!operand(s.source, s.arg, s.number, step.b)) return {};
            } else {
                if (!operand(s.source, s.arg, s.number, step.a)) return {};
                if (!operand(s.source2, s.arg2, s.number2, step.b)) return {};
            }
        } else if (BlockUnary(k)) {
            if (s.form == form::Own) {
                if (!operand(s.source, s.arg, s.number, step.a)) return {};
            } else {
                if (stack.empty()) return {};
                step.a = stack.back();
                stack.pop_back();
            }
        } else if (k == kSelect) {
            if (stack.empty()) return {};
            step.c = stack.back();
            stack.pop_back();
            if (!operand(s.source, s.arg, s.number, step.a)) return {};
            if (!operand(s.source2, s.arg2, s.number2, step.b)) return {};
            // if(comparison; 1; 0) is the comparison's own row: the select would copy 1 and 0
            // as they stand.
            if (step.c.type == TBlockOperand::Place && size_t(step.c.index) < truths.size() &&
                truths[size_t(step.c.index)] && IsNumber(step.a, 1) && IsNumber(step.b, 0)) {
                stack.push_back(step.c);
                continue;
            }
        } else {
            return {};  // jumps, draws, bodies, argument lists, unresolved aggregates
        }
        if (!push(step)) return plan;
        if (truths.size() <= size_t(step.place)) truths.resize(size_t(step.place) + 1);
        truths[size_t(step.place)] = IsTruth(k);
    }
    return {};
}

// The values of an operand over the block: a row, or one value. clean: no case holds the
// missing value, and every value is a pair (see RowClean).
struct TLane {
    const TPair* row = nullptr;
    extended value = 0;
    bool clean = false;
    // Or the values of a fused pass run within the pass that takes them (see RunBlock): the square
    // of each value of this row joined with value as pairing says (fuse::Plus, Times, Minus for
    // x^2 - value, MinusFrom for value - x^2).
    const TPair* squared = nullptr;
    uint8_t pairing = 0;
};

// The bits of the sizes of clean values: from 2^-1010 up to 9.9e99.
constexpr uint64_t CleanLow = std::bit_cast<uint64_t>(0x1p-1010), CleanHigh = std::bit_cast<uint64_t>(9.9e99);

// Every value of the row lies between 2^-1010 and 9.9e99 in size: it is no missing value, finite
// and a pair. A quick look at the high parts only (zero counts as not clean), without a branch.
bool RowClean(const TPair* row, int m) {
    int i = 0;
    bool clean = true;
#if defined(__SSE2__)
    // Two high parts at a time in the vector unit, their sizes compared as doubles: not a number
    // and infinity fail the comparisons as their bits fail the one below.
    const __m128d size = _mm_castsi128_pd(_mm_set1_epi64x(int64_t(~(uint64_t(1) << 63))));
    const __m128d low = _mm_set1_pd(std::bit_cast<double>(CleanLow));
    const __m128d high = _mm_set1_pd(std::bit_cast<double>(CleanHigh));
    __m128d within = _mm_castsi128_pd(_mm_set1_epi64x(-1));
    for (; i + 4 <= m; i += 4) {
        const __m128d a = _mm_and_pd(_mm_loadh_pd(_mm_load_sd(&row[i].hi), &row[i + 1].hi), size);
        const __m128d b = _mm_and_pd(_mm_loadh_pd(_mm_load_sd(&row[i + 2].hi), &row[i + 3].hi), size);
        within = _mm_and_pd(within, _mm_and_pd(_mm_cmpge_pd(a, low), _mm_cmplt_pd(a, high)));
        within = _mm_and_pd(within, _mm_and_pd(_mm_cmpge_pd(b, low), _mm_cmplt_pd(b, high)));
    }
    clean = _mm_movemask_pd(within) == 3;
#endif
    // The sizes as the bits of the high parts: one unsigned comparison tells whether a size lies
    // in the range.
    for (; i < m; ++i) {
        const uint64_t size = std::bit_cast<uint64_t>(row[i].hi) & ~(uint64_t(1) << 63);
        clean &= size - CleanLow < CleanHigh - CleanLow;
    }
    return clean;
}

// A single value that needs no look: no missing value, and a pair.
bool ValueClean(extended v) { return !IsMissing(v) && Pairable(v); }

// The checked loops: the missing value, faults and values a pair cannot hold, case by case.
template <bool AOne, bool BOne, class F>
[[gnu::noinline]] void CheckedBinary(TLane A, TLane B, TPair* out, uint8_t* status, int m, bool& inexact, F f) {
    bool lost = false;
    for (int i = 0; i < m; ++i) {
        const extended a = AOne ? A.value : Unpack(A.row[i]);
        const extended b = BOne ? B.value : Unpack(B.row[i]);
        if (IsMissing(a) || IsMissing(b)) [[unlikely]] {
            StopLane(status[i], lane::Failed);
            out[i] = TPair{};
            continue;
        }
        const extended r = f(a, b, status[i]);
        if (!Pairable(r)) [[unlikely]]
            lost |= status[i] == lane::Running;
        Pack(out[i], r);
    }
    inexact |= lost;
}

template <bool AOne, class F>
[[gnu::noinline]] void CheckedUnary(TLane A, TPair* out, uint8_t* status, int m, bool& inexact, F f) {
    bool lost = false;
    for (int i = 0; i < m; ++i) {
        const extended x = AOne ? A.value : Unpack(A.row[i]);
        // The missing value stays what it is.
        const extended r = IsMissing(x) ? x : f(x, status[i]);
        if (!Pairable(r)) [[unlikely]]
            lost |= status[i] == lane::Running;
        Pack(out[i], r);
    }
    inexact |= lost;
}

// The quick loops, for operands without the missing value: the arithmetic alone. A result that
// is not clean sends the step to the checked loop.
template <bool AOne, bool BOne, class F>
[[gnu::noinline]] void QuickBinary(TLane A, TLane B, TPair* out, int m, F f) {
    for (int i = 0; i < m; ++i) {
        const extended a = AOne ? A.value : Unpack(A.row[i]);
        const extended b = BOne ? B.value : Unpack(B.row[i]);
        Pack(out[i], f(a, b));
    }
}

template <bool AOne, class F>
[[gnu::noinline]] void QuickUnary(TLane A, TPair* out, int m, F f) {
    for (int i = 0; i < m; ++i) Pack(out[i], f(AOne ? A.value : Unpack(A.row[i])));
}

// The results of comparisons are 0 and 1: nothing to check beyond the operands.
template <bool AOne, bool BOne, class F>
[[gnu::noinline]] void QuickTruth(TLane A, TLane B, TPair* out, int m, F f) {
    for (int i = 0; i < m; ++i) {
        const extended a = AOne ? A.value : Unpack(A.row[i]);
        const extended b = BOne ? B.value : Unpack(B.row[i]);
        out[i] = TPair{double(f(a, b)), 0.0};
    }
}

// Which instance of a loop the operands take: rows or single values. The quick loops have no
// instance for two single values (their callers send those to the checked loop).
template <template <bool, bool> class Loop, bool TwoValues = true, class... Args>
void ByShape(const TLane& A, const TLane& B, Args&&... args) {
    if (A.row && B.row) Loop<false, false>::Run(A, B, args...);
    else if (A.row) Loop<false, true>::Run(A, B, args...);
    else if (B.row || !TwoValues) Loop<true, false>::Run(A, B, args...);
    else Loop<true, TwoValues>::Run(A, B, args...);
}

template <bool AOne, bool BOne>
struct TCheckedBinary {
    template <class... Args>
    static void Run(const TLane& A, const TLane& B, Args&&... args) {
        CheckedBinary<AOne, BOne>(A, B, args...);
    }
};
template <bool AOne, bool BOne>
struct TQuickBinary {
    template <class... Args>
    static void Run(const TLane& A, const TLane& B, Args&&... args) {
        QuickBinary<AOne, BOne>(A, B, args...);
    }
};
template <bool AOne, bool BOne>
struct TQuickTruth {
    template <class... Args>
    static void Run(const TLane& A, const TLane& B, Args&&... args) {
        QuickTruth<AOne, BOne>(A, B, args...);
    }
};

// A result of arithmetic: a value that is not finite stops the case with a fault.
[[gnu::always_inline]] inline extended Checked(extended r, uint8_t& status) {
    if (!Finite(r)) [[unlikely]]
        StopLane(status, lane::Fault);
    return r;
}

// One step of arithmetic over the block: the quick loop when the operands are clean and its
// results turn out clean, the checked loop otherwise. The quick loop writes to the spare row,
// which then changes places with the result's row, so that the checked loop still finds operands
// that share the result's row as they were. Returns whether the result row is clean.
template <class Q, class F>
bool Arithmetic(const TLane& A, const TLane& B, TPair*& out, TPair*& spare, uint8_t* status, int m, bool& inexact,
                Q quick, F f) {
    if (A.clean && B.clean && (A.row || B.row)) {
        ByShape<TQuickBinary, false>(A, B, spare, m, quick);
        if (RowClean(spare, m)) {
            std::swap(out, spare);
            return true;
        }
    }
    ByShape<TCheckedBinary>(A, B, out, status, m, inexact,
                            [f](extended a, extended b, uint8_t& st) { return Checked(f(a, b), st); });
    return false;
}

template <class F>
bool Arithmetic(const TLane& A, const TLane& B, TPair*& out, TPair*& spare, uint8_t* status, int m, bool& inexact,
                F f) {
    return Arithmetic(A, B, out, spare, status, m, inexact, f, f);
}

template <class F>
bool Truth(const TLane& A, const TLane& B, TPair* out, uint8_t* status, int m, bool& inexact, F f) {
    if (A.clean && B.clean && (A.row || B.row)) ByShape<TQuickTruth, false>(A, B, out, m, f);
    else
        ByShape<TCheckedBinary>(A, B, out, status, m, inexact,
                                [f](extended a, extended b, uint8_t&) { return extended(f(a, b) ? 1 : 0); });
    return true;  // every running case holds 0 or 1
}

template <class F>
bool Function(const TLane& A, TPair*& out, TPair*& spare, uint8_t* status, int m, bool& inexact, F f) {
    if (A.clean) {
        if (A.row) QuickUnary<false>(A, spare, m, f);
        else QuickUnary<true>(A, spare, m, f);
        if (RowClean(spare, m)) {
            std::swap(out, spare);
            return true;
        }
    }
    auto checked = [f](extended x, uint8_t& st) { return Checked(f(x), st); };
    if (A.row) CheckedUnary<false>(A, out, status, m, inexact, checked);
    else CheckedUnary<true>(A, out, status, m, inexact, checked);
    return false;
}

// The steps that may stop a case for their argument's range run the checked loop only.
template <class F>
void Refusing(const TLane& A, const TLane& B, TPair* out, uint8_t* status, int m, bool& inexact, F f) {
    ByShape<TCheckedBinary>(A, B, out, status, m, inexact, f);
}

// if(c; y; n) with y and n values: the chosen pair, copied without a branch. A running case's
// condition is a pair, which is zero exactly when its high part is.
template <bool YOne, bool NOne>
[[gnu::noinline]] void SelectRows(const TPair* C, TLane Y, TLane N, TPair* out, int m) {
    TPair yes{}, no{};
    if (YOne) Pack(yes, Y.value);
    if (NOne) Pack(no, N.value);
    for (int i = 0; i < m; ++i) {
        const TPair y = YOne ? yes : Y.row[i];
        const TPair n = NOne ? no : N.row[i];
        const bool chosen = C[i].hi != 0;
        out[i].hi = chosen ? y.hi : n.hi;
        out[i].lo = chosen ? y.lo : n.lo;
    }
}

[[gnu::always_inline]] inline extended ZeroOne(bool b) {
    static constexpr double values[2] = {0, 1};
    return values[b];
}

// A step's quick loop and the next step's arithmetic in one pass: r = f(a, b), then r with the
// other operand o as the pairing says, r staying in the processor. False when an r came out not
// finite, or large enough to be taken for the missing value: the steps must then run one by one,
// which stop those cases as they should. The quick loop's other conditions hold for the result
// row only (the caller looks at it): a value between them that a pair could not hold is exact here.
// A comparison's 0 or 1 needs no look (Truth).
// |v| below 9.9e99: no infinity, no not-a-number, nothing near the missing value. Looked at as
// the bits of v rounded to a double, which keep the x87 unit to a single store.
[[gnu::always_inline]] inline uint64_t RoundedBits(extended v) {
    double d;
#if defined(__x86_64__) || defined(__i386__)
    asm("fstl %0" : "=m"(d) : "t"(v));
#else
    d = double(v);
#endif
    return std::bit_cast<uint64_t>(d);
}
[[gnu::always_inline]] inline bool Moderate(extended v) {
    return RoundedBits(v) << 1 < std::bit_cast<uint64_t>(9.9e99) << 1;
}

// The result goes to a pair row, or straight to the caller's values (Out = extended): then the
// pass is fine only if every result is finite, so that no case stops.
[[gnu::always_inline]] inline void Store(TPair& to, extended v, bool&) { Pack(to, v); }
[[gnu::always_inline]] inline void Store(extended& to, extended v, bool& fine) {
    fine &= Moderate(v);
    to = v;
}

// The value v is one that a clean row holds as it is (RowClean): its double is between 2^-1010
// and 9.9e99 in size.
[[gnu::always_inline]] inline bool RowValue(extended v) {
    return (RoundedBits(v) & ~(uint64_t(1) << 63)) - CleanLow < CleanHigh - CleanLow;
}

// How the other operand of a fused pass is read: from a row, as one value, or as the values of a
// square joined with one value, computed here as their own fused pass would (the pass is fine only
// where that pass would have been: each square moderate, each value one that its row would hold).
namespace other {
inline constexpr int Row = 0;
inline constexpr int One = 1;
inline constexpr int Squared = 2;
}  // namespace other

template <int OMode>
[[gnu::always_inline]] inline extended OtherValue(const TLane& O, int i, bool& fine) {
    if constexpr (OMode == other::One) return O.value;
    if constexpr (OMode == other::Row) return Unpack(O.row[i]);
    const extended x = Unpack(O.squared[i]);
    const extended q = x * x;
    fine &= Moderate(q);
    extended o;
    if (O.pairing == fuse::Times) o = q * O.value;
    else if (O.pairing == fuse::Plus) o = q + O.value;
    else if (O.pairing == fuse::Minus) o = q - O.value;
    else o = O.value - q;
    fine &= RowValue(o);
    return o;
}

template <bool AOne, bool BOne, int OMode, uint8_t Pairing, bool Truth, class F, class Out>
[[gnu::noinline]] bool FusedLoop(TLane A, TLane B, TLane O, Out* out, int m, F f) {
    bool fine = true;
    for (int i = 0; i < m; ++i) {
        const extended a = AOne ? A.value : Unpack(A.row[i]);
        const extended b = BOne ? B.value : Unpack(B.row[i]);
        const extended o = OtherValue<OMode>(O, i, fine);
        const extended r = f(a, b);
        if constexpr (!Truth) fine &= Moderate(r);
        extended v;
        if constexpr (Pairing == fuse::Plus) v = r + o;
        else if constexpr (Pairing == fuse::Times) v = r * o;
        else if constexpr (Pairing == fuse::Minus) v = r - o;
        else if constexpr (Pairing == fuse::MinusFrom) v = o - r;
        else if constexpr (Pairing == fuse::Divide) v = r / o;
        else v = o / r;
        Store(out[i], v, fine);
    }
    return fine;
}

template <bool AOne, bool BOne, int OMode, bool Truth, class F, class Out>
bool FusedByPairing(const TLane& A, const TLane& B, const TLane& O, uint8_t pairing, Out* out, int m, F f) {
    switch (pairing) {
        case fuse::Plus: return FusedLoop<AOne, BOne, OMode, fuse::Plus, Truth>(A, B, O, out, m, f);
        case fuse::Times: return FusedLoop<AOne, BOne, OMode, fuse::Times, Truth>(A, B, O, out, m, f);
        case fuse::Minus: return FusedLoop<AOne, BOne, OMode, fuse::Minus, Truth>(A, B, O, out, m, f);
        case fuse::MinusFrom: return FusedLoop<AOne, BOne, OMode, fuse::MinusFrom, Truth>(A, B, O, out, m, f);
        case fuse::Divide: return FusedLoop<AOne, BOne, OMode, fuse::Divide, Truth>(A, B, O, out, m, f);
        default: return FusedLoop<AOne, BOne, OMode, fuse::DivideInto, Truth>(A, B, O, out, m, f);
    }
}

template <bool AOne, bool BOne, bool Truth, class F, class Out>
bool FusedByOther(const TLane& A, const TLane& B, const TLane& O, uint8_t pairing, Out* out, int m, F f) {
    if (O.row) return FusedByPairing<AOne, BOne, other::Row, Truth>(A, B, O, pairing, out, m, f);
    if (O.squared) return FusedByPairing<AOne, BOne, other::Squared, Truth>(A, B, O, pairing, out, m, f);
    return FusedByPairing<AOne, BOne, other::One, Truth>(A, B, O, pairing, out, m, f);
}

// The operand shapes that have a fused pass of their own (each one is many loops): a square
// reads its one row once, and a comparison fuses with a row on its left only.
template <bool Unary, bool Truth, bool Square, class F, class Out>
bool FusedByShape(const TLane& A, const TLane& B, const TLane& O, uint8_t pairing, Out* out, int m, F f) {
    if (!(A.clean && B.clean && O.clean)) return false;
    if constexpr (Square)
        if (A.row && A.row == B.row)
            return FusedByOther<false, true, Truth>(A, B, O, pairing, out, m, [f](extended a, extended) { return f(a, a); });
    if (A.row && (Unary || B.row)) return FusedByOther<false, Unary, Truth>(A, B, O, pairing, out, m, f);
    if (Unary) return false;
    if (A.row) return FusedByOther<false, true, Truth>(A, B, O, pairing, out, m, f);
    if (B.row && !Truth) return FusedByOther<true, false, Truth>(A, B, O, pairing, out, m, f);
    return false;
}

// The fused pass for clean operands; true when both steps are done with it. Into the spare row:
// the result row is clean, and the spare row has changed places with it. Or, for the code's last
// steps, straight into the values (direct, when not null): every case still running has its value.
template <bool Unary = false, bool Truth = false, bool Square = false, class F>
bool Fused(const TLane& A, const TLane& B, const TLane& O, uint8_t pairing, TPair*& out, TPair*& spare,
           extended* direct, int m, F f) {
    if (direct) return FusedByShape<Unary, Truth, Square>(A, B, O, pairing, direct, m, f);
    if (!FusedByShape<Unary, Truth, Square>(A, B, O, pairing, spare, m, f) || !RowClean(spare, m)) return false;
    std::swap(out, spare);
    return true;
}

// The one value of an operand that is the same for every case.
extended OperandValue(const TBlockOperand& o, const TConstantTable& constants) {
    switch (o.source) {
        case source::Number: return o.number;
        case source::Constant: case source::Unbounded: return constants[size_t(o.arg)];
        case source::E: return std::numbers::e_v<extended>;
        case source::NoNumber: return Missing;
        default: return extended(SampleSize);
    }
}

// Runs the plan's steps over the gathered rows; false when a value the rows cannot hold turned up
// in a case still running. clean tells of every field and place whether its row is clean; the
// rows of the places change with the spare row. written: the last steps put the result of every
// running case in values (which may be null) rather than in a row.
bool RunBlock(const TBlockPlan& plan, const TConstantTable& constants, TPair* const* fields, TPair** places,
              TPair*& spare, bool* clean, uint8_t* status, int m, extended* values, bool& written) {
    written = false;
    const size_t fieldcount = plan.fields.size();
    bool inexact = false;
    auto lanes = [&](const TBlockOperand& o) {
        TLane l;
        if (o.type == TBlockOperand::Field) {
            l.row = fields[o.index];
            l.clean = clean[o.index];
        } else if (o.type == TBlockOperand::Place) {
            l.row = places[o.index];
            l.clean = clean[fieldcount + size_t(o.index)];
        } else {
            l.value = OperandValue(o, constants);
            l.clean = ValueClean(l.value);
        }
        return l;
    };
    using E = extended;
    // A step and the next one in one pass, when the quick loops would run them both.
    auto fused = [&](const TBlockStep& s, const TLane& A, const TLane& B, extended* direct,
                     const TLane* given = nullptr) {
        const TBlockStep& t = (&s)[1];
        const bool left = t.a.type == TBlockOperand::Place && t.a.index == s.place;
        const TLane O = given ? *given : lanes(left ? t.b : t.a);
        TPair*& out = places[t.place];
        TLane none;  // the second operand a function does not have
        none.clean = true;
        switch (s.kind) {
            case kMinus: return Fused(A, B, O, s.fuse, out, spare, direct, m, [](E a, E b) { return a - b; });
            case kPlus: return Fused(A, B, O, s.fuse, out, spare, direct, m, [](E a, E b) { return a + b; });
            case kTimes: return Fused<false, false, true>(A, B, O, s.fuse, out, spare, direct, m, [](E a, E b) { return a * b; });
            case kDivide: return Fused(A, B, O, s.fuse, out, spare, direct, m, [](E a, E b) { return a / b; });
            case kWholePower: return Fused(A, B, O, s.fuse, out, spare, direct, m, [](E a, E) { return a * a; });
            case kSqrt: return Fused<true>(A, none, O, s.fuse, out, spare, direct, m, [](E x, E) { return SquareRoot(x); });
            case kSqr: return Fused<true>(A, none, O, s.fuse, out, spare, direct, m, [](E x, E) { return x * x; });
            case kAbs: return Fused<true>(A, none, O, s.fuse, out, spare, direct, m, [](E x, E) { return std::fabs(x); });
            case kNegate: return Fused<true>(A, none, O, s.fuse, out, spare, direct, m, [](E x, E) { return -x; });
            // A comparison gives 0 or 1 as the row would hold them, read from a table rather than
            // chosen by a branch that would go either way.
            case kEqual: return Fused<false, true>(A, B, O, s.fuse, out, spare, direct, m, [](E a, E b) { return ZeroOne(a == b); });
            case kGreater: return Fused<false, true>(A, B, O, s.fuse, out, spare, direct, m, [](E a, E b) { return ZeroOne(a > b); });
            case kLess: return Fused<false, true>(A, B, O, s.fuse, out, spare, direct, m, [](E a, E b) { return ZeroOne(a < b); });
            case kLessEqual: return Fused<false, true>(A, B, O, s.fuse, out, spare, direct, m, [](E a, E b) { return ZeroOne(a <= b); });
            case kGreaterEqual: return Fused<false, true>(A, B, O, s.fuse, out, spare, direct, m, [](E a, E b) { return ZeroOne(a >= b); });
            case kNotEqual: return Fused<false, true>(A, B, O, s.fuse, out, spare, direct, m, [](E a, E b) { return ZeroOne(a != b); });
            default: return false;
        }
    };
    for (size_t step = 0; step < plan.steps.size(); ++step) {
        const TBlockStep& s = plan.steps[step];
        if (s.kind == kFail) {
            for (int i = 0; i < m; ++i) StopLane(status[i], lane::Fault);
            return !inexact;
        }
        const TLane A = lanes(s.a), B = lanes(s.b);
        // The last two steps, whose result is the code's, may write the values themselves.
        auto lastpair = [&](size_t at) {
            return values && at + 2 == plan.steps.size() && plan.hasresult &&
                   plan.result.type == TBlockOperand::Place && plan.result.index == plan.steps[at + 1].place;
        };
        if (s.fuse != fuse::None && step + 3 < plan.steps.size()) {
            // A fused square joined with one value (c * x^2, x^2 + c), whose result the next fused
            // pass takes as its other operand, runs within that pass.
            const TBlockStep& t = plan.steps[step + 1];
            const TBlockStep& u = plan.steps[step + 2];
            const TBlockStep& w = plan.steps[step + 3];
            const bool square = (s.kind == kWholePower && s.power == 2) || s.kind == kSqr ||
                                (s.kind == kTimes && A.row && A.row == B.row);
            const bool joined = s.fuse == fuse::Plus || s.fuse == fuse::Times || s.fuse == fuse::Minus ||
                                s.fuse == fuse::MinusFrom;
            auto at = [](const TBlockOperand& o, int place) {
                return o.type == TBlockOperand::Place && o.index == place;
            };
            const TBlockOperand& value = at(t.a, s.place) ? t.b : t.a;
            if (square && joined && A.row && A.clean && (s.kind == kSqr || B.clean) &&
                value.type == TBlockOperand::Value && u.fuse != fuse::None &&
                ((at(w.a, t.place) && at(w.b, u.place)) || (at(w.b, t.place) && at(w.a, u.place))) &&
                !at(u.a, t.place) && !at(u.b, t.place)) {
                TLane O = lanes(value);
                if (O.clean) {
                    O.squared = A.row;
                    O.pairing = s.fuse;
                    const bool last = lastpair(step + 2);
                    if (fused(u, lanes(u.a), lanes(u.b), last ? values : nullptr, &O)) {
                        clean[fieldcount + size_t(w.place)] = true;
                        step += 3;
                        written = last;
                        continue;
                    }
                }
            }
        }
        if (s.fuse != fuse::None) {
            const TBlockStep& t = plan.steps[step + 1];
            const bool last = lastpair(step);
            if (fused(s, A, B, last ? values : nullptr)) {
                clean[fieldcount + size_t(t.place)] = true;
                ++step;
                written = last;
                continue;
            }
        }
        TPair*& out = places[s.place];
        bool& done = clean[fieldcount + size_t(s.place)];
        switch (s.kind) {
            case kMinus: done = Arithmetic(A, B, out, spare, status, m, inexact, [](E a, E b) { return a - b; }); break;
            case kPlus: done = Arithmetic(A, B, out, spare, status, m, inexact, [](E a, E b) { return a + b; }); break;
            case kTimes: done = Arithmetic(A, B, out, spare, status, m, inexact, [](E a, E b) { return a * b; }); break;
            case kDivide: done = Arithmetic(A, B, out, spare, status, m, inexact, [](E a, E b) { return a / b; }); break;
            case kWholePower: {
                const int32_t k = s.power;
                // A clean square is the product: the checked loop takes the overflow.
                if (k == 2)
                    done = Arithmetic(A, B, out, spare, status, m, inexact, [](E a, E) { return a * a; },
                                      [](E a, E) { return WholePower(a, 2); });
                else
                    done = Arithmetic(A, B, out, spare, status, m, inexact, [k](E a, E) { return WholePower(a, k); });
                break;
            }
            case kPower: done = Arithmetic(A, B, out, spare, status, m, inexact, [](E a, E b) { return Power(a, b); }); break;
            case kLogBase:
                done = Arithmetic(A, B, out, spare, status, m, inexact, [](E a, E b) { return std::log(a) / std::log(b); });
                break;
            case kPermComb: {
                const bool comb = s.code == op::Comb;
                Refusing(A, B, out, status, m, inexact, [comb](E a, E b, uint8_t& st) {
                    if (a < 0 || b < 0) {
                        StopLane(st, lane::Failed);
                        return E(0);
                    }
                    E r = 0;
                    if (!AtPole(a - b + 1))
                        r = std::exp(LogGamma(a + 1) - LogGamma(a - b + 1) - (comb ? LogGamma(b + 1) : 0));
                    return Checked(r, st);
                });
                done = false;
                break;
            }
            case kEqual: done = Truth(A, B, out, status, m, inexact, [](E a, E b) { return a == b; }); break;
            case kGreater: done = Truth(A, B, out, status, m, inexact, [](E a, E b) { return a > b; }); break;
            case kLess: done = Truth(A, B, out, status, m, inexact, [](E a, E b) { return a < b; }); break;
            case kLessEqual: done = Truth(A, B, out, status, m, inexact, [](E a, E b) { return a <= b; }); break;
            case kGreaterEqual: done = Truth(A, B, out, status, m, inexact, [](E a, E b) { return a >= b; }); break;
            case kNotEqual: done = Truth(A, B, out, status, m, inexact, [](E a, E b) { return a != b; }); break;
            case kAnd: done = Truth(A, B, out, status, m, inexact, [](E a, E b) { return a != 0 && b != 0; }); break;
            case kOr: done = Truth(A, B, out, status, m, inexact, [](E a, E b) { return a != 0 || b != 0; }); break;
            case kAbs: done = Function(A, out, spare, status, m, inexact, [](E x) { return std::fabs(x); }); break;
            case kSin: done = Function(A, out, spare, status, m, inexact, [](E x) { return std::sin(x); }); break;
            case kCos: done = Function(A, out, spare, status, m, inexact, [](E x) { return std::cos(x); }); break;
            case kTan: done = Function(A, out, spare, status, m, inexact, [](E x) { return std::sin(x) / std::cos(x); }); break;
            case kCot: done = Function(A, out, spare, status, m, inexact, [](E x) { return std::cos(x) / std::sin(x); }); break;
            case kExp: done = Function(A, out, spare, status, m, inexact, [](E x) { return std::exp(x); }); break;
            case kLn: done = Function(A, out, spare, status, m, inexact, [](E x) { return std::log(x); }); break;
            case kLog: done = Function(A, out, spare, status, m, inexact, [](E x) { return std::log(x) / Ln10; }); break;
            case kSqrt: done = Function(A, out, spare, status, m, inexact, [](E x) { return SquareRoot(x); }); break;
            case kSqr: done = Function(A, out, spare, status, m, inexact, [](E x) { return x * x; }); break;
            case kSgn: done = Function(A, out, spare, status, m, inexact, [](E x) { return E(x > 0 ? 1 : x < 0 ? -1 : 0); }); break;
            case kInt: done = Function(A, out, spare, status, m, inexact, [](E x) { return std::floor(x); }); break;
            case kNegate: done = Function(A, out, spare, status, m, inexact, [](E x) { return -x; }); break;
            case kNot: done = Function(A, out, spare, status, m, inexact, [](E x) { return E(x == 0 ? 1 : 0); }); break;
            case kFactorial: {
                auto factorial = [](E x, uint8_t& st) {
                    if (!(x >= 0 && x < 30)) {
                        StopLane(st, lane::Failed);
                        return E(0);
                    }
                    return Checked(std::exp(LogGamma(x + 1)), st);
                };
                if (A.row) CheckedUnary<false>(A, out, status, m, inexact, factorial);
                else CheckedUnary<true>(A, out, status, m, inexact, factorial);
                done = false;
                break;
            }
            case kSelect: {
                // A single value must be a pair too.
                if ((!A.row && !Pairable(A.value)) || (!B.row && !Pairable(B.value))) return false;
                const TLane C = lanes(s.c);
                TPair condition[1];
                const TPair* c = C.row;
                if (!c) {
                    // One condition for every case: the chosen operand as it is.
                    const TLane& chosen = C.value != 0 ? A : B;
                    if (chosen.row) std::copy(chosen.row, chosen.row + m, out);
                    else std::fill(out, out + m, (Pack(condition[0], chosen.value), condition[0]));
                    done = chosen.clean;
                    break;
                }
                if (A.row && B.row) SelectRows<false, false>(c, A, B, out, m);
                else if (A.row) SelectRows<false, true>(c, A, B, out, m);
                else if (B.row) SelectRows<true, false>(c, A, B, out, m);
                else SelectRows<true, true>(c, A, B, out, m);
                done = A.clean && B.clean;
                break;
            }
            default: return false;
        }
    }
    return !inexact;
}

// The field steps of plain steps over these variables. A variable that does not exist or has no
// place stays as it is: the run finds the fault.
void MakeFieldSteps(const std::vector<TStep>& plain, const tvarlist& variables, TFieldSteps& to) {
    to.steps = plain;
    to.fields.clear();
    to.needed = 0;
    auto resolve = [&](uint8_t& src, int32_t& arg) {
        if (src != source::Variable || arg < 0 || arg >= variables.Count()) return;
        const tvariabele& variable = variables[arg];
        const bool real = variable.kind == KindReal;
        const bool number = real || IsIntegerKind(variable.kind);
        if (number && variable.offset < 1) return;
        // Each variable is checked once, however often the formula names it.
        const bool known = std::any_of(to.fields.begin(), to.fields.end(),
                                       [&](const TFieldSteps::TField& f) { return f.variable == arg; });
        if (!known) to.fields.push_back({arg, variable.kind, variable.offset});
        if (!number) {
            src = source::NoNumber;
            return;
        }
        const int at = variable.offset - 1;
        to.needed = std::max(to.needed, at + (real ? 10 : 4));
        src = real ? source::RealField : source::WholeField;
        arg = at;
    };
    for (TStep& step : to.steps) {
        // A jump keeps its target in arg; the other steps name values there.
        if (step.kind == kJump || step.kind == kJumpIfZero) continue;
        resolve(step.source, step.arg);
        resolve(step.source2, step.arg2);
    }
    to.made = true;
}

// The field steps still stand for their plain steps over these variables.
bool FieldStepsHold(const TFieldSteps& fielded, const tvarlist& variables) {
    if (!fielded.made) return false;
    const auto list = variables.begin();
    const int64_t count = variables.common::townedlist<tvariabele>::Count();
    for (const TFieldSteps::TField& f : fielded.fields) {
        if (f.variable >= count) return false;
        const tvariabele& variable = list[f.variable];
        if (variable.kind != f.kind || variable.offset != f.offset) return false;
    }
    return true;
}

// EvaluateCode for a record number given as a real or as a whole number.
template <class X>
[[gnu::always_inline]] inline extended EvaluateCodeFor(const TCodeString& code, const TConstantTable& constants,
                                                       bool& ok, const tsetup* dataset, const tpersoon* c, const X& x) {
    ok = true;
    if (code.Empty()) {
        ok = false;
        return Missing;
    }
    std::vector<TStep>& steps = TCodeStringAccess::Steps(code);
    TFieldSteps& fielded = TCodeStringAccess::FieldSteps(code);
    const void*& decodedwith = TCodeStringAccess::StepConstants(code);
    if (steps.empty() || decodedwith != &constants) {
        steps = Decode(code.Bytes(), constants);
        decodedwith = &constants;
        fielded.made = false;
    }
    // Over a case of a data set the variables are read from their place in the record, as long
    // as the variables keep their places: the checks a read makes are then made once per case.
    const tvarlist* variables = dataset ? dataset->variables.get() : nullptr;
    const std::vector<TStep>* run = &steps;
    int size = 0;
    if (c) {
        size = c->recordsize();
        if (variables) {
            if (!FieldStepsHold(fielded, *variables)) [[unlikely]]
                MakeFieldSteps(steps, *variables, fielded);
            if (size >= fielded.needed) [[likely]]
                run = &fielded.steps;
        }
    }
    TEvaluation evaluation(*run, constants, variables, c, size, x);
    extended value;
    try {
        value = evaluation.Run(run->data());
    } catch (const std::exception&) {  // the numerical library's refusals, a lack of memory
        return Missing;
    }
    if (evaluation.status == TStatus::Failed) ok = false;
    return evaluation.status == TStatus::Done ? value : Missing;
}

}  // namespace

extended EvaluateCode(const TCodeString& code, const TConstantTable& constants, bool& ok, const tsetup* dataset,
                      const tpersoon* c, extended x) {
    return EvaluateCodeFor(code, constants, ok, dataset, c, x);
}

extended EvaluateCode(const TCodeString& code, const TConstantTable& constants, bool& ok, const tsetup* dataset,
                      const tpersoon* c, int32_t record) {
    return EvaluateCodeFor(code, constants, ok, dataset, c, record);
}

struct TCaseEvaluator::TState {
    const TConstantTable* constants = nullptr;
    const tsetup* dataset = nullptr;
    bool empty = true;
    std::vector<TStep> plain;     // as EvaluateCode runs them
    std::vector<TStep> resolved;  // the variables read from their place in the record
    int needed = 0;               // the record size the resolved steps need
    TBlockPlan plan;              // the block road over the resolved steps, when it can run them
    std::vector<TPair> rows;      // its fields and stack places, BlockCases values each
    std::vector<uint8_t> status;
    std::vector<const uint8_t*> records;  // of the block's cases; null for a record too short
};

TCaseEvaluator::TCaseEvaluator(const TCodeString& code, const TConstantTable& constants, const tsetup& dataset)
    : state_(std::make_unique<TState>()) {
    TState& st = *state_;
    st.constants = &constants;
    st.dataset = &dataset;
    st.empty = code.Empty();
    if (st.empty) return;
    st.plain = Decode(code.Bytes(), constants);
    TFieldSteps fielded;
    MakeFieldSteps(st.plain, *dataset.variables, fielded);
    st.resolved = std::move(fielded.steps);
    st.needed = fielded.needed;
    st.plan = PlanBlocks(st.resolved);
    if (st.plan.usable) {
        st.rows.resize((st.plan.fields.size() + size_t(st.plan.places) + 1) * BlockCases);
        st.status.resize(BlockCases);
        st.records.resize(BlockCases);
    }
}

TCaseEvaluator::~TCaseEvaluator() = default;

template <class X>
[[gnu::always_inline]] inline extended TCaseEvaluator::EvaluateFor(const tpersoon& c, const X& x, bool& ok) {
    ok = true;
    const TState& st = *state_;
    if (st.empty) {
        ok = false;
        return Missing;
    }
    // A case whose record is shorter than the layout (it cannot hold a variable it names) takes
    // the checked road, which finds the fault.
    const int size = c.recordsize();
    const std::vector<TStep>& steps = size >= st.needed ? st.resolved : st.plain;
    TEvaluation evaluation(steps, *st.constants, st.dataset->variables.get(), &c, size, x);
    extended value;
    try {
        value = evaluation.Run(steps.data());
    } catch (const std::exception&) {
        return Missing;
    }
    if (evaluation.status == TStatus::Failed) ok = false;
    return evaluation.status == TStatus::Done ? value : Missing;
}

extended TCaseEvaluator::Evaluate(const tpersoon& c, extended x, bool& ok) { return EvaluateFor(c, x, ok); }

extended TCaseEvaluator::Evaluate(const tpersoon& c, int32_t record, bool& ok) { return EvaluateFor(c, record, ok); }


void TCaseEvaluator::EvaluateCases(int32_t first, int32_t count, extended* values, bool* oks) {
    TState& st = *state_;
    const tppnlist& cases = *st.dataset->cases;
    auto onebyone = [&](int32_t from, int32_t to) {
        for (int32_t i = from; i < to; ++i) values[i - first] = Evaluate(cases[i], i + 1, oks[i - first]);
    };
    if (!st.plan.usable) {
        onebyone(first, first + count);
        return;
    }
    const TBlockPlan& plan = st.plan;
    const size_t fieldcount = plan.fields.size();
    std::vector<TPair*> fieldrows(fieldcount), placerows(size_t(plan.places));
    for (size_t f = 0; f < fieldcount; ++f) fieldrows[f] = st.rows.data() + f * BlockCases;
    for (size_t p = 0; p < placerows.size(); ++p) placerows[p] = st.rows.data() + (fieldcount + p) * BlockCases;
    TPair* spare = st.rows.data() + (fieldcount + placerows.size()) * BlockCases;
    uint8_t* status = st.status.data();
    std::unique_ptr<bool[]> clean(new bool[fieldcount + placerows.size()]());
    const int32_t end = first + count;
    trecordsizes sizes;
    // When every field is a real, one walk over the block's records reads them all.
    std::vector<int32_t> realat;
    for (const TBlockField& field : plan.fields)
        if (field.source == source::RealField) realat.push_back(field.at);
    const int reals = realat.size() == fieldcount && fieldcount <= 4 ? int(fieldcount) : 0;
    // The records lie apart: the walk asks for the ones some cases ahead, up to the data set's last
    // case (a caller that goes over the cases piece by piece finds the next piece's first records
    // on their way).
    const int64_t last = cases.Count();
    auto ahead = [last](int m, int32_t start) { return int(std::min<int64_t>(m, last - start - Ahead)); };
    for (int32_t start = first; start < end; start += BlockCases) {
        const int m = int(std::min<int64_t>(BlockCases, int64_t(end) - start));
        // Through an iterator: the list's index operator checks every index.
        const auto block = cases.begin() + start;
        bool packed;
        if (reals > 0) {
            packed = GatherReals(reals, block, m, ahead(m, start), st.needed, realat.data(), fieldrows.data(), status,
                                 clean.get());
        } else {
            // The records of the block first, then every field from them; a field is clean without
            // the missing value.
            const uint8_t** records = st.records.data();
            for (int i = 0; i < m; ++i) {
                const tpersoon& c = block[i];
                if (i < ahead(m, start)) __builtin_prefetch(block[i + Ahead].record());
                const bool fits = sizes.Of(c) >= st.needed;
                status[i] = fits ? lane::Running : lane::Aside;
                records[i] = fits ? c.record() : nullptr;
            }
            packed = true;
            for (size_t f = 0; f < fieldcount; ++f) {
                const TBlockField& field = plan.fields[f];
                TPair* to = fieldrows[f];
                bool plain = true;
                if (field.source == source::RealField) {
                    for (int i = 0; i < m; ++i) {
                        if (!records[i]) {
                            to[i] = TPair{};
                            continue;
                        }
                        GatherReal(records[i] + field.at, to[i], plain, packed);
                    }
                } else if (field.source == source::WholeField) {
                    for (int i = 0; i < m; ++i) {
                        int32_t w = 0;
                        if (records[i]) std::memcpy(&w, records[i] + field.at, 4);
                        plain &= w != MissingInteger;
                        if (w == MissingInteger) Pack(to[i], Missing);
                        else to[i] = TPair{double(w), 0.0};
                    }
                } else {
                    for (int i = 0; i < m; ++i) to[i] = TPair{double(start + i) + 1, 0.0};
                }
                clean[f] = plain;
            }
        }
        bool done = false, written = false;
        extended* out = values + (start - first);
        if (packed) {
            try {
                done = RunBlock(plan, *st.constants, fieldrows.data(), placerows.data(), spare, clean.get(), status, m,
                                out, written);
            } catch (const std::exception&) {
                done = false;
            }
        }
        if (!done) {
            onebyone(start, start + m);
            continue;
        }
        bool* ok = oks + (start - first);
        TLane result;
        // Whether every case of the block is still running, without a branch per case.
        uint8_t stopped = 0;
        for (int i = 0; i < m; ++i) stopped |= status[i];
        if (written && stopped == lane::Running) {
            std::fill(ok, ok + m, true);
            continue;
        }
        if (written) {
            for (int i = 0; i < m; ++i) {
                const uint8_t s = status[i];
                if (s == lane::Running) [[likely]] {
                    ok[i] = true;
                } else if (s == lane::Aside) {
                    out[i] = Evaluate(cases[start + i], start + i + 1, ok[i]);
                } else {
                    ok[i] = s != lane::Failed;
                    out[i] = Missing;
                }
            }
            continue;
        }
        if (!plan.hasresult) result.value = Missing;
        else if (plan.result.type == TBlockOperand::Value) result.value = OperandValue(plan.result, *st.constants);
        else if (plan.result.type == TBlockOperand::Field) result.row = fieldrows[size_t(plan.result.index)];
        else result.row = placerows[size_t(plan.result.index)];
        if (stopped == lane::Running && result.row) {
            for (int i = 0; i < m; ++i) out[i] = Unpack(result.row[i]);
            std::fill(ok, ok + m, true);
            continue;
        }
        for (int i = 0; i < m; ++i) {
            const uint8_t s = status[i];
            if (s == lane::Aside) {
                out[i] = Evaluate(cases[start + i], start + i + 1, ok[i]);
                continue;
            }
            ok[i] = s != lane::Failed;
            out[i] = s != lane::Running ? Missing : result.row ? Unpack(result.row[i]) : result.value;
        }
    }
}

bool HasColumnAggregates(const TCodeString& code) { return !ColumnBlocks(code.Bytes()).empty(); }

void ResolveColumnAggregates(const tsetup& dataset, TCodeString& code, TConstantTable& constants) {
    auto& bytes = TCodeStringAccess::Bytes(code);
    const std::vector<size_t> blocks = ColumnBlocks(bytes);
    // Inner blocks start later than the blocks around them.
    for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) {
        const size_t p = *it;
        const size_t length = size_t(bytes[p + 1]) - 3;
        const uint8_t aggregate = bytes[p + 2 + length];
        const uint8_t constant = bytes[p + 4 + length];
        TCodeString argument;
        auto& arg = TCodeStringAccess::Bytes(argument);
        arg.assign(bytes.begin() + std::ptrdiff_t(p + 2), bytes.begin() + std::ptrdiff_t(p + 2 + length));
        arg.push_back(op::End);

        extended count = 0, sum = 0, squares = 0, lowest = 0, highest = 0;
        TCaseEvaluator evaluator(argument, constants, dataset);
        constexpr int32_t Piece = 4 * BlockCases;
        extended values[Piece];
        bool oks[Piece];
        const int32_t cases = dataset.cases->Count();
        for (int32_t first = 0; first < cases; first += Piece) {
            const int32_t n = std::min(Piece, cases - first);
            evaluator.EvaluateCases(first, n, values, oks);
            for (int32_t i = 0; i < n; ++i) {
                const extended v = values[i];
                if (!oks[i] || IsMissing(v)) continue;
                if (count == 0 || v < lowest) lowest = v;
                if (count == 0 || v > highest) highest = v;
                ++count;
                sum += v;
                squares += v * v;
            }
        }
        extended result = Missing;
        switch (aggregate) {
            case op::ColumnSum: result = sum; break;
            case op::ColumnMean:
            case op::ColumnZ: result = count >= 1 ? sum / count : Missing; break;
            case op::ColumnSquareSum: result = squares; break;
            case op::ColumnSD: result = SampleSD(count, squares, sum); break;
            case op::ColumnCount: result = count; break;
            case op::ColumnVar:
                if (count >= 2) result = std::max<extended>((squares - sum * sum / count) / (count - 1), 0);
                break;
            case op::ColumnMax: result = count >= 1 ? highest : Missing; break;
            case op::ColumnMin: result = count >= 1 ? lowest : Missing; break;
            default: break;
        }
        constants[constant] = Finite(result) ? result : Missing;
        if (aggregate == op::ColumnZ) {
            const extended sd = SampleSD(count, squares, sum);
            constants[bytes[p + 6 + length]] = Finite(sd) ? sd : Missing;
            bytes[p] = op::ColumnZBlock;
        } else {
            bytes[p] = op::ColumnJump;
        }
    }
}

extended EvalPower(extended a, extended b) { return Power(a, b); }

namespace {

// The older editions' draws: one uniform number per waiting time or trial, up to 32768 of them,
// so that the sequence of draws is the one their modules were made with.
constexpr int32_t MostCountedDraws = 32768;

extended CountedPoisson(extended lambda) {
    if (!(lambda > 0)) return 0;
    const double k = double(1 / lambda);
    double sum = 0;
    int32_t count = 0;
    do {
        sum = double(sum - std::log(rtl::Random()) * k);
        ++count;
    } while (!(sum > 1) && count < MostCountedDraws);
    return count - 1;
}

extended CountedBinomial(extended n, extended p) {
    // One trial is a trial too: below 2 the count of one draw, not a fixed 0.
    if (!(n >= 1) || n > MostCountedDraws) return 0;
    const int32_t m = int32_t(rtl::Round(n));
    int32_t successes = 0;
    for (int32_t i = 0; i < m; ++i)
        if (p > rtl::Random()) ++successes;
    return successes;
}

}  // namespace

extended RandomPoisson(extended lambda) {
    if (Edition().countingrandomdraws) return CountedPoisson(lambda);
    if (!(lambda > 0)) return 0;
    if (lambda > 1e12L) return NormalCount(lambda, std::sqrt(lambda), 0, Largest);
    if (lambda > 100) return PoissonRejection(lambda);
    // Exponential waiting times until the sum passes 1.
    extended sum = 0;
    int64_t draws = 0;
    while (sum <= 1) {
        const extended u = rtl::Random();
        ++draws;
        if (u <= 0) break;
        sum += -std::log(u) / lambda;
    }
    return extended(draws - 1);
}

extended RandomBinomial(extended n, extended p) {
    if (Edition().countingrandomdraws) return CountedBinomial(n, p);
    if (!(n >= 1)) return 0;
    if (n > 200 && p < 0.05L) return RandomPoisson(n * p);
    if (n > 200 && p > 0.95L) return std::nearbyint(n) - RandomPoisson(n * (1 - p));
    const extended trials = std::nearbyint(n);
    if (trials <= 1000) {
        int successes = 0;
        for (int i = 0; i < int(trials); ++i)
            if (rtl::Random() < p) ++successes;
        return successes;
    }
    // From here 0.05 <= p <= 0.95, so that both n p and n (1 - p) are above 50.
    if (trials > 1e12L) return NormalCount(trials * p, std::sqrt(trials * p * (1 - p)), 0, trials);
    return p <= 0.5L ? BinomialRejection(trials, p) : trials - BinomialRejection(trials, 1 - p);
}

extended SortedMedian(const std::vector<extended>& v, size_t first, size_t last) {
    return (v[(first + last) / 2] + v[(first + last + 1) / 2]) / 2;
}

extended SortedLowerQuartile(const std::vector<extended>& v, bool middleInBoth) {
    const size_t last = v.size() - 1, middle = last / 2;
    size_t end = middle;
    if (v.size() % 2 == 1 && !middleInBoth) end = middle > 0 ? middle - 1 : 0;
    return SortedMedian(v, 0, end);
}

extended SortedUpperQuartile(const std::vector<extended>& v, bool middleInBoth) {
    const size_t last = v.size() - 1, middle = last / 2;
    size_t start = (last + 1) / 2;
    if (v.size() % 2 == 1 && !middleInBoth) start = std::min(middle + 1, last);
    return SortedMedian(v, start, last);
}

}  // namespace stats::formula
