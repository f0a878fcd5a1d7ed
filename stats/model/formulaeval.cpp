/*
 * Evaluates compiled formula code, a string of bytes in postfix order, for one case at a time on a
 * small stack of reals. EvaluateCode sets up a TEvaluation and starts Run; where Run meets a
 * statistic over sample variables, it hands the body behind the instruction to Ranged or
 * Collected, which through Body call Run again for the variables of the range. Code with column
 * aggregates must first pass through ResolveColumnAggregates, which computes them over the cases,
 * writes the results into the constant table and patches the code in place. The code and table so
 * prepared then serve for the separate cases. The random functions advance the shared rtl::Random
 * generator, so their results depend on the order of evaluation.
 */
#include "stats/model/formulaeval.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <numbers>

#include "stats/model/axisscale.h"
#include "stats/model/dataset.h"
#include "stats/model/settings.h"
#include "stats/model/specialfunctions.h"

namespace stats::formula {

namespace {

// Compared with == throughout, so it has to be a value that equals itself, which a NaN would not.
constexpr extended Missing = MissingReal;
constexpr extended Largest = std::numeric_limits<extended>::max();
constexpr extended Ln10 = 2.302585092994045684017991454684364208L;

// How an evaluation ends: with a value, with ok false (a missing value or a refused argument),
// or with an arithmetic or range fault (ok stays true).
enum class TStatus { Done, Failed, Fault };

inline bool Finite(extended v) { return __builtin_isfinite(v); }

// A variable number from a real, rounded half to even; far outside any variable list when the
// real is.
int64_t NearIndex(extended v) {
    // Far beyond any list of variables, yet small enough that adding the sample offset stays well
    // inside 64 bits.
    constexpr int64_t Far = int64_t(1) << 40;
    // Written as a negation so that a NaN, which fails every comparison, ends here too and is not
    // passed to Round.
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
    // The number of tries is limited so that the call ends even when draw after draw is refused;
    // the normal approximation then supplies the count.
    for (int tries = 0; tries < 10000; ++tries) {
        const extended u = rtl::Random() - 0.5L;
        const extended v = rtl::Random();
        // The distance of u from the nearer end of its interval. At 0 the division by us below
        // would fail, hence the new draw.
        const extended us = 0.5L - std::fabs(u);
        if (us <= 0) continue;
        const extended k = std::floor((2 * a / us + b) * u + lambda + 0.43L);
        // The quick acceptance, which saves the logarithms and LogGamma of the full test.
        if (us >= 0.07L && v <= vr) return k;
        // A negative count is impossible, and v has to be above 0 for its logarithm.
        if (k < 0 || (us < 0.013L && v > us) || v <= 0) continue;
        // The full test: the right side is the logarithm of the Poisson probability of k, -lambda
        // + k ln(lambda) - ln(k!).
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
    // The most probable count. h holds the part of its log probability that depends on factorials,
    // so the full test below weighs k against this count.
    const extended m = std::floor((n + 1) * p);
    const extended h = LogGamma(m + 1) + LogGamma(n - m + 1);
    for (int tries = 0; tries < 10000; ++tries) {
        const extended u = rtl::Random() - 0.5L;
        const extended v = rtl::Random();
        const extended us = 0.5L - std::fabs(u);
        if (us <= 0) continue;
        const extended k = std::floor((2 * a / us + b) * u + c);
        // Must come before the quick acceptance, which would otherwise let a count outside 0 .. n
        // through.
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

// The code right after the body that starts after opener.
const uint8_t* BodyEndOf(const uint8_t* opener) {
    // Bodies can nest: an inner opener raises the depth, and its BodyEnd only lowers it again, so
    // the end returned is the one that belongs to opener.
    int depth = 1;
    const uint8_t* p = opener + 1;
    for (;;) {
        const uint8_t c = *p;
        if (c == op::End) return p;
        if (OpensBody(c)) {
            ++depth;
        } else if (c == op::BodyEnd && --depth == 0) {
            return p;
        }
        // Steps by whole instructions, because an operand byte may have the same value as an
        // opcode.
        p += c <= op::MaxConstant ? 1 : InstructionLength(c);
    }
}

class TEvaluation {
public:
    // Keeps pointers and references to what it is given, the constants included, so the object
    // must not outlive the call that makes it.
    TEvaluation(const TConstantTable& constants, const tsetup* dataset, tgegrecord& holder, const tpersoon* c,
                extended x)
        : constants_(constants.data()),
          dataset_(dataset),
          variables_(dataset ? dataset->variables.get() : nullptr),
          count_(variables_ ? variables_->Count() : 0),
          holder_(holder),
          case_(c),
          x_(x) {}

    // Runs the code from pc up to its end or to the end of the body it is in.
    TStatus Run(const uint8_t* pc, extended& result);

private:
    bool Read(int64_t index, extended& v);
    TStatus Body(const uint8_t* body, int64_t variable, extended& v);
    // An empty range passes wherever it lies. Ranged gives it a count and a sum of 0; Collected
    // refuses it beforehand.
    bool InRange(int64_t from, int64_t to) const { return to < from || (from >= 0 && to < count_); }
    TStatus Ranged(uint8_t code, const uint8_t* body, int64_t from, int64_t to, extended& result);
    TStatus Collected(uint8_t code, const uint8_t* body, int64_t from, int64_t to, extended& result);

    const extended* constants_;
    const tsetup* dataset_;
    const tvarlist* variables_;
    int count_;
    // One scratch record for all nested runs. Its value has to be taken out right after loading,
    // before another variable is read.
    tgegrecord& holder_;
    const tpersoon* case_;
    // The record number, which Read hands out for RecordNumberIndex.
    extended x_;
    int64_t sample_ = -1;  // the variable V stands for in the body being run
};

inline bool TEvaluation::Read(int64_t index, extended& v) {
    if (index == RecordNumberIndex) {
        v = x_;
        return true;
    }
    // False means that there is no such variable and becomes a fault. A variable without a value
    // in this case gives true and Missing.
    if (index < 0 || index >= count_) return false;
    const tvariabele& variable = (*variables_)[int(index)];
    switch (variable.kind) {
        case KindInteger:
        case KindLabels:
            LoadCaseValue(dataset_, variable, case_, holder_);
            // Integers have a missing value of their own; it is translated here so that the rest
            // of the evaluation has a single one to test for.
            v = holder_.intvalue == MissingInteger ? Missing : extended(holder_.intvalue);
            return true;
        case KindReal:
            LoadCaseValue(dataset_, variable, case_, holder_);
            v = Finite(holder_.realvalue) ? holder_.realvalue : Missing;
            return true;
        default:  // texts and answer sets have no number
            v = Missing;
            return true;
    }
}

TStatus TEvaluation::Body(const uint8_t* body, int64_t variable, extended& v) {
    // Saved and put back around the run, so that after a nested body V again stands for the
    // variable of the outer one.
    const int64_t outer = sample_;
    sample_ = variable;
    TStatus s = Run(body, v);
    sample_ = outer;
    // A missing value in the sample leaves its statistic without a value.
    if (s == TStatus::Done && v == Missing) s = TStatus::Failed;
    return s;
}

// The range forms: count, mean, standard deviation, sum, skewness and kurtosis over from .. to.
TStatus TEvaluation::Ranged(uint8_t code, const uint8_t* body, int64_t from, int64_t to, extended& result) {
    if (!InRange(from, to)) return TStatus::Fault;
    // An empty range runs no body. Its mean is 0 / 0, which the last line turns into a fault,
    // while skewness and kurtosis give 0.
    const int64_t n = to >= from ? to - from + 1 : 0;
    extended sum = 0, squares = 0, counted = 0;
    thread_local std::vector<extended> values;
    values.clear();
    for (int64_t v = from; v <= to; ++v) {
        extended r;
        const TStatus s = Body(body, v, r);
        if (s != TStatus::Done) return s;
        // The count is of results other than 0, so a body that is a condition counts the variables
        // for which it holds.
        if (r != 0) ++counted;
        sum += r;
        squares += r * r;
        if (code == op::SkewnessPart || code == op::CurtosisPart) values.push_back(r);
    }
    const extended N = extended(n);
    switch (code) {
        case op::CountPart: result = counted; break;
        case op::MeanPart: result = sum / N; break;
        case op::SDPart: result = SampleSD(N, squares, sum); break;
        case op::SumPart: result = sum; break;
        default: {
            if (n == 0) {
                result = 0;
                break;
            }
            const extended m = sum / N;
            extended s2 = 0, s3 = 0, s4 = 0;
            for (extended v : values) {
                const extended d = v - m, d2 = d * d;
                s2 += d2;
                s3 += d2 * d;
                s4 += d2 * d2;
            }
            // Equal values, or a single one, have no spread; this gives 0 instead of dividing 0 by
            // 0.
            if (!(s2 > 0)) {
                result = 0;
            } else if (code == op::SkewnessPart) {
                const extended g1 = std::sqrt(N) * s3 / std::pow(s2, 1.5L);
                // The adjusted sample skewness. Two different values make N - 2 zero, and the
                // result ends as a fault.
                result = g1 * std::sqrt(N * (N - 1)) / (N - 2);
            } else {
                const extended g2 = N * s4 / (s2 * s2) - 3;
                // The adjusted excess kurtosis, which needs four values: with two or three a
                // divisor is 0 and the result is not finite.
                result = (N - 1) / ((N - 2) * (N - 3)) * ((N + 1) * g2 + 6);
            }
        }
    }
    // Divisions by zero are not tested for beforehand; they show up here as an infinity or a NaN.
    return Finite(result) ? TStatus::Done : TStatus::Fault;
}

// The aggregates over collected values: the extremes, the distinct values, median and quartiles.
TStatus TEvaluation::Collected(uint8_t code, const uint8_t* body, int64_t from, int64_t to, extended& result) {
    // Extremes, median and quartiles of nothing have no value. The code below also relies on at
    // least one collected value, for the dereferences and for size() - 1.
    if (to < from || !InRange(from, to)) return TStatus::Fault;
    thread_local std::vector<extended> values;
    values.clear();
    for (int64_t v = from; v <= to; ++v) {
        extended r;
        const TStatus s = Body(body, v, r);
        if (s != TStatus::Done) return s;
        values.push_back(r);
    }
    switch (code) {
        case op::SampleMin: result = *std::min_element(values.begin(), values.end()); break;
        case op::SampleMax: result = *std::max_element(values.begin(), values.end()); break;
        default: {
            std::sort(values.begin(), values.end());
            // The profile's choice whether the middle value of an odd count belongs to both
            // halves; the quartile functions get it as middleInBoth.
            const bool both = ActiveProfile().selbol_kwartned;
            switch (code) {
                case op::UniqueNumbers:
                    // std::unique drops neighbouring duplicates, hence the sort before it: 3, 1, 3
                    // becomes 1, 3, 3 and gives 2.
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
    return Finite(result) ? TStatus::Done : TStatus::Fault;
}

// sp is the index of the top value and slot 0 stays empty, so StackSlots values fit and one more
// is a fault.
#define STATS_PUSH(v)                                       \
    do {                                                    \
        if (sp >= StackSlots) return TStatus::Fault;        \
        st[++sp] = (v);                                     \
    } while (0)

// Operations of two operands stop with ok false on a missing operand.
#define STATS_BINARY(expr)                                               \
    {                                                                    \
        const extended b = st[sp--];                                     \
        const extended a = st[sp];                                       \
        if (a == Missing || b == Missing) return TStatus::Failed;        \
        const extended r = (expr);                                       \
        if (!Finite(r)) return TStatus::Fault;                           \
        st[sp] = r;                                                      \
        ++pc;                                                            \
        continue;                                                        \
    }

// Functions of one operand leave the missing value as it is.
#define STATS_UNARY(expr)                        \
    {                                            \
        const extended a = st[sp];               \
        if (a != Missing) {                      \
            const extended r = (expr);           \
            if (!Finite(r)) return TStatus::Fault; \
            st[sp] = r;                          \
        }                                        \
        ++pc;                                    \
        continue;                                \
    }

TStatus TEvaluation::Run(const uint8_t* pc, extended& result) {
    // Every call has its own stack, so the run of a body leaves the values of the surrounding
    // formula alone.
    extended st[StackSlots + 1];  // slot 0 is never used
    int sp = 0;
    int32_t separators = 0;
    for (;;) {
        const uint8_t o = *pc;
        if (o <= op::MaxConstant) {
            if (o == op::End) break;
            // The byte itself is the index into the constant table.
            STATS_PUSH(constants_[o]);
            ++pc;
            continue;
        }
        switch (o) {
            case op::Variable: {
                extended v;
                // The index is stored in base 200 with 1 added to both digits, low digit first:
                // bytes 5 and 2 mean (2 - 1) * 200 + (5 - 1) = 204.
                if (!Read(int64_t(pc[2] - 1) * 200 + (pc[1] - 1), v)) return TStatus::Fault;
                STATS_PUSH(v);
                pc += 3;
                continue;
            }
            case op::V: {
                extended v;
                // V has a meaning only within a body; sample_ is negative outside one.
                if (sample_ < 0 || !Read(sample_, v)) return TStatus::Fault;
                STATS_PUSH(v);
                // As long as a Variable instruction, though its two operand bytes are not used
                // here.
                pc += 3;
                continue;
            }
            // a is the operand pushed first, so the code for 7 - 2 pushes 7, then 2. Comparisons
            // and logic give 1 or 0, and any operand other than 0 counts as true.
            case op::Minus: STATS_BINARY(a - b)
            case op::Plus: STATS_BINARY(a + b)
            case op::Times: STATS_BINARY(a * b)
            case op::Divide: STATS_BINARY(a / b)
            case op::Power: STATS_BINARY(EvalPower(a, b))
            case op::LogBase: STATS_BINARY(std::log(a) / std::log(b))
            case op::Equal: STATS_BINARY(a == b ? 1 : 0)
            case op::Greater: STATS_BINARY(a > b ? 1 : 0)
            case op::Less: STATS_BINARY(a < b ? 1 : 0)
            case op::And: STATS_BINARY(a != 0 && b != 0 ? 1 : 0)
            case op::Or: STATS_BINARY(a != 0 || b != 0 ? 1 : 0)
            case op::LessEqual: STATS_BINARY(a <= b ? 1 : 0)
            case op::GreaterEqual: STATS_BINARY(a >= b ? 1 : 0)
            case op::NotEqual: STATS_BINARY(a != b ? 1 : 0)
            case op::Binomial: STATS_BINARY(RandomBinomial(a, b))
            case op::Perm:
            case op::Comb: {
                const extended b = st[sp--];
                const extended a = st[sp];
                if (a == Missing || b == Missing || a < 0 || b < 0) return TStatus::Failed;
                extended r = 0;
                // perm(2, 3) would need Gamma at 2 - 3 + 1 = 0 and stays 0. Otherwise logarithms
                // of factorials are subtracted, which keeps large arguments from overflowing on
                // the way: comb(5, 2) is exp(ln 120 - ln 6 - ln 2) = 10. The result is not
                // rounded, so it can differ from the whole number in its last digits.
                if (!AtPole(a - b + 1))
                    r = std::exp(LogGamma(a + 1) - LogGamma(a - b + 1) - (o == op::Comb ? LogGamma(b + 1) : 0));
                if (!Finite(r)) return TStatus::Fault;
                st[sp] = r;
                ++pc;
                continue;
            }
            case op::Norm: {
                const extended b = st[sp--];
                const extended a = st[sp];
                if (a == Missing || b == Missing) return TStatus::Failed;
                // Arguments that RandomNormal refuses end with ok false, unlike a result that is
                // not finite, so the common macro does not fit here.
                bool drawn = true;
                const extended r = RandomNormal(drawn, a, b);
                if (!drawn) return TStatus::Failed;
                if (!Finite(r)) return TStatus::Fault;
                st[sp] = r;
                ++pc;
                continue;
            }
            // A missing operand passes through these functions, and a formula that ends on one
            // gives Missing with ok still true. Arguments outside a function's domain are faults:
            // ln(0) is infinite and sqrt(-1) is a NaN.
            case op::Abs: STATS_UNARY(std::fabs(a))
            case op::Sin: STATS_UNARY(std::sin(a))
            case op::Cos: STATS_UNARY(std::cos(a))
            case op::Tan: STATS_UNARY(std::sin(a) / std::cos(a))
            case op::Cot: STATS_UNARY(std::cos(a) / std::sin(a))
            case op::Exp: STATS_UNARY(std::exp(a))
            case op::Ln: STATS_UNARY(std::log(a))
            case op::Log: STATS_UNARY(std::log(a) / Ln10)
            case op::Sqrt: STATS_UNARY(std::sqrt(a))
            case op::Sqr: STATS_UNARY(a * a)
            case op::Sgn: STATS_UNARY(a > 0 ? 1 : a < 0 ? -1 : 0)
            case op::Int: STATS_UNARY(std::floor(a))
            case op::Negate: STATS_UNARY(-a)
            case op::Not: STATS_UNARY(a == 0 ? 1 : 0)
            case op::Poisson: STATS_UNARY(RandomPoisson(a))
            case op::Bernouilli: STATS_UNARY(rtl::Random() < a ? 1 : 0)
            case op::Uniform: STATS_UNARY(rtl::Random() * a)
            case op::Factorial:
            case op::Random:
            case op::Exponential: {
                const extended a = st[sp];
                if (a != Missing) {
                    extended r;
                    if (o == op::Factorial) {
                        // The negated test refuses a NaN as well. Fractions are accepted, since
                        // the result comes from LogGamma.
                        if (!(a >= 0 && a < 30)) return TStatus::Failed;
                        r = std::exp(LogGamma(a + 1));
                    } else if (o == op::Random) {
                        // 0 asks for a real draw, a positive operand for a whole-number draw with
                        // the rounded operand as its limit. The upper bound is the largest 32-bit
                        // integer; beyond it the conversion would overflow.
                        if (a == 0)
                            r = rtl::Random();
                        else if (a > 0 && a <= 2147483647.0L)
                            r = rtl::Random(int32_t(rtl::Round(a)));
                        else
                            return TStatus::Fault;
                    } else {
                        if (!(a > 0)) return TStatus::Failed;
                        // Inverts the exponential distribution. With draws from 0 up to but not
                        // including 1, 1 - draw is never 0 and the logarithm stays finite.
                        r = -std::log(1 - rtl::Random()) / a;  // rate a, mean 1 / a
                    }
                    if (!Finite(r)) return TStatus::Fault;
                    st[sp] = r;
                }
                ++pc;
                continue;
            }
            case op::E:
                STATS_PUSH(std::numbers::e_v<extended>);
                ++pc;
                continue;
            case op::NVar:
                STATS_PUSH(extended(SampleSize));
                ++pc;
                continue;
            case op::JumpIfZero: {
                // The condition is removed from the stack. A missing one is not 0, so the jump is
                // not taken.
                const extended v = st[sp--];
                pc += v == 0 ? pc[1] + 1 : 2;
                continue;
            }
            case op::Jump:
            case op::ColumnJump:
                // The distance counts from the operand byte, so it is one more from the opcode.
                // For a resolved column aggregate this lands on the constant with the result: an
                // argument of 4 bytes has the length byte 7, and the jump goes 8 bytes on, past
                // argument and aggregate code.
                pc += pc[1] + 1;
                continue;
            case op::ColumnZBlock:
                // Skips just the opcode and the length byte: the argument is run for the present
                // case, and the constants for mean and deviation follow it.
                pc += 2;
                continue;
            case op::ColumnBlock:
                return TStatus::Failed;  // the pre-pass has not filled it in
            // These do nothing when they are run; the aggregate codes serve
            // ResolveColumnAggregates.
            case op::UnaryPlus:
            case op::ColumnMarker:
            case op::ColumnSum: case op::ColumnMean: case op::ColumnSquareSum: case op::ColumnSD:
            case op::ColumnCount: case op::ColumnVar: case op::ColumnMax: case op::ColumnMin: case op::ColumnZ:
                ++pc;
                continue;
            case op::Separator:
                ++separators;
                ++pc;
                continue;
            case op::Min:
            case op::Max:
            case op::Code: {
                // A list has one value more than it has separators; a stack with fewer cannot hold
                // it.
                if (separators >= sp) return TStatus::Fault;
                // Moves the top down to the first value of the list, where the result will go. For
                // 4, 9, 2 in slots 1 to 3 there are two separators, and sp goes from 3 to 1.
                sp -= separators;
                extended v = st[sp];
                if (o == op::Code) {
                    // After the value come triples of lower bound, upper bound and replacement,
                    // and the first range that holds the value decides. With 1, 5, 1 and 6, 10, 2
                    // the value 7 becomes 2; without a match it stays as it is, and an incomplete
                    // last triple is ignored.
                    for (int i = sp + 1; i + 2 <= sp + separators; i += 3) {
                        if (st[i] <= v && v <= st[i + 1]) {
                            v = st[i + 2];
                            break;
                        }
                    }
                } else {
                    for (int i = sp + 1; i <= sp + separators; ++i) v = o == op::Min ? std::min(v, st[i]) : std::max(v, st[i]);
                }
                st[sp] = v;
                separators = 0;
                ++pc;
                continue;
            }
            case op::CountPart: case op::MeanPart: case op::SDPart: case op::SumPart:
            case op::SkewnessPart: case op::CurtosisPart: {
                const extended t = st[sp--];
                const extended f = st[sp];
                if (t == Missing || f == Missing) return TStatus::Failed;
                // The bounds are sample variable numbers from 1. An upper bound above the sample
                // is cut to its last variable, and a lower bound of 0.5 or less becomes the first:
                // bounds 2 and 4 give positions 1 and 3, to which the offset of the sample in the
                // variable list is added.
                const int64_t to = t > SampleSize ? int64_t(SampleSize) - 1 : NearIndex(t - 1);
                const int64_t from = f > 0.5L ? NearIndex(f - 1) : 0;
                extended r;
                const TStatus s = Ranged(o, pc + 1, from + SampleVariableOffset, to + SampleVariableOffset, r);
                if (s != TStatus::Done) return s;
                st[sp] = r;
                // The nested runs worked on their own position in the code, so the body still has
                // to be stepped over here.
                pc = BodyEndOf(pc) + 1;
                continue;
            }
            case op::MedianPart: case op::Q1Part: case op::Q3Part: {
                const extended t = st[sp--];
                const extended f = st[sp];
                if (t == Missing || f == Missing) return TStatus::Failed;
                extended r;
                // Unlike the forms above, neither bound is cut to the sample, and one outside the
                // variable list is a fault.
                const TStatus s = Collected(o, pc + 1, NearIndex(f) - 1 + SampleVariableOffset,
                                            NearIndex(t) - 1 + SampleVariableOffset, r);
                if (s != TStatus::Done) return s;
                st[sp] = r;
                pc = BodyEndOf(pc) + 1;
                continue;
            }
            case op::SampleMin: case op::SampleMax: case op::UniqueNumbers: case op::Q1: case op::Q3:
            case op::Median: {
                extended r;
                // These forms take no bounds from the stack and cover the whole sample, so their
                // result is pushed as a new value.
                const TStatus s = Collected(o, pc + 1, SampleVariableOffset,
                                            int64_t(SampleSize) - 1 + SampleVariableOffset, r);
                if (s != TStatus::Done) return s;
                STATS_PUSH(r);
                pc = BodyEndOf(pc) + 1;
                continue;
            }
            case op::BodyEnd:
                // Leaves the switch and so reaches the break that ends the loop; the other
                // instructions go on with continue or return.
                break;
            default:
                return TStatus::Fault;
        }
        break;  // the end of a body
    }
    // Code that pushed nothing gives the missing value and still counts as done.
    result = sp > 0 ? st[1] : Missing;
    return TStatus::Done;
}

#undef STATS_PUSH
#undef STATS_BINARY
#undef STATS_UNARY

// The start of every column aggregate of the code, in order.
std::vector<size_t> ColumnBlocks(const std::vector<uint8_t>& bytes) {
    std::vector<size_t> blocks;
    // Walks by instruction length, because a plain search for the opcode would also hit operand
    // bytes of the same value.
    for (size_t p = 0; p < bytes.size() && bytes[p] != op::End;) {
        const uint8_t c = bytes[p];
        if (c == op::ColumnBlock) blocks.push_back(p);
        p += c <= op::MaxConstant ? 1 : size_t(InstructionLength(c));
    }
    return blocks;
}

}  // namespace

// Missing comes back with ok false for empty code, a missing operand or a refused argument. After
// a fault, or when the value itself is missing, it comes back with ok true, so a caller has to
// look at the value as well as at ok.
extended EvaluateCode(const TCodeString& code, const TConstantTable& constants, bool& ok, const tsetup* dataset,
                      tgegrecord& holder, const tpersoon* c, extended x) {
    ok = true;
    if (code.Empty()) {
        ok = false;
        return Missing;
    }
    TEvaluation evaluation(constants, dataset, holder, c, Finite(x) ? x : Missing);
    extended value = Missing;
    TStatus s;
    try {
        s = evaluation.Run(code.Bytes().data(), value);
    } catch (const std::exception&) {  // a variable whose place lies outside the case record
        s = TStatus::Fault;
    }
    if (s == TStatus::Failed) ok = false;
    return s == TStatus::Done ? value : Missing;
}

// False for code that has been resolved, since ResolveColumnAggregates overwrites the opcodes
// looked for.
bool HasColumnAggregates(const TCodeString& code) { return !ColumnBlocks(code.Bytes()).empty(); }

void ResolveColumnAggregates(const tsetup& dataset, TCodeString& code, TConstantTable& constants) {
    auto& bytes = TCodeStringAccess::Bytes(code);
    // The positions can be gathered once, because resolving replaces single opcodes and leaves the
    // length of the code as it is.
    const std::vector<size_t> blocks = ColumnBlocks(bytes);
    tgegrecord holder;
    // Inner blocks start later than the blocks around them.
    for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) {
        // An argument can be evaluated only after the aggregates inside it: Run answers an
        // unresolved one with Failed, and every case would then be skipped.
        const size_t p = *it;
        // The length byte is 3 more than the argument's length. A length byte of 7 means an
        // argument of 4 bytes from p + 2, the aggregate code at p + 6 and the number of the
        // result's constant at p + 8.
        const size_t length = size_t(bytes[p + 1]) - 3;
        const uint8_t aggregate = bytes[p + 2 + length];
        const uint8_t constant = bytes[p + 4 + length];
        TCodeString argument;
        auto& arg = TCodeStringAccess::Bytes(argument);
        arg.assign(bytes.begin() + std::ptrdiff_t(p + 2), bytes.begin() + std::ptrdiff_t(p + 2 + length));
        // In the full code the aggregate follows the argument directly, so the copy needs an end
        // of its own.
        arg.push_back(op::End);

        extended count = 0, sum = 0, squares = 0, lowest = 0, highest = 0;
        int32_t record = 0;
        // Runs over all cases, whether selected or not.
        for (const tpersoon& c : *dataset.cases) {
            ++record;
            bool ok = true;
            // The record number starts at 1 and moves on for cases without a value too, so it
            // remains the case's place in the data set.
            const extended v = EvaluateCode(argument, constants, ok, &dataset, holder, &c, record);
            // Both tests are needed: a fault leaves ok true and shows only as Missing.
            if (!ok || v == Missing) continue;
            if (count == 0 || v < lowest) lowest = v;
            if (count == 0 || v > highest) highest = v;
            ++count;
            sum += v;
            squares += v * v;
        }
        extended result = Missing;
        switch (aggregate) {
            // Without a single value the sum, the square sum and the count are 0, whereas mean,
            // variance and extremes are missing.
            case op::ColumnSum: result = sum; break;
            case op::ColumnMean:
            case op::ColumnZ: result = count >= 1 ? sum / count : Missing; break;
            case op::ColumnSquareSum: result = squares; break;
            case op::ColumnSD: result = SampleSD(count, squares, sum); break;
            case op::ColumnCount: result = count; break;
            case op::ColumnVar:
                // Values 1, 2, 3 give (14 - 36 / 3) / 2 = 1. With nearly equal values rounding can
                // bring the difference below 0, hence the lower limit.
                if (count >= 2) result = std::max<extended>((squares - sum * sum / count) / (count - 1), 0);
                break;
            case op::ColumnMax: result = count >= 1 ? highest : Missing; break;
            case op::ColumnMin: result = count >= 1 ? lowest : Missing; break;
            default: break;
        }
        constants[constant] = Finite(result) ? result : Missing;
        if (aggregate == op::ColumnZ) {
            const extended sd = SampleSD(count, squares, sum);
            // A z score needs two constants: the mean has gone into the first, and the deviation
            // goes into the one numbered two bytes further on.
            constants[bytes[p + 6 + length]] = Finite(sd) ? sd : Missing;
            bytes[p] = op::ColumnZBlock;
        } else {
            bytes[p] = op::ColumnJump;
        }
    }
}

extended EvalPower(extended a, extended b) {
    extended r;
    if (b != std::trunc(b)) {
        // Exponents with a fraction go through the logarithm, so a base of 0 gives the missing
        // value here just as a negative one does.
        if (a <= 0) return Missing;
        r = std::exp(b * std::log(a));
    } else if (std::fabs(b) >= 9.2e18L) {
        // Beyond the whole-number steps every such exponent is even.
        if (a == 0) return b > 0 ? 0 : Missing;
        r = std::exp(b * std::log(std::fabs(a)));
    } else {
        // Repeated squaring: the exponent 13, binary 1101, multiplies a, a^4 and a^8. An exponent
        // of 0 skips the loop and gives 1, for base 0 as well.
        uint64_t k = uint64_t(std::fabs(b));
        extended base = a;
        r = 1;
        while (k != 0) {
            if (k & 1) r *= base;
            k >>= 1;
            if (k != 0) base *= base;
        }
        // 2 to the power -3 becomes 1 / 8. For base 0 the division gives an infinity, which the
        // return line turns into Missing.
        if (b < 0) r = 1 / r;
    }
    return Finite(r) ? r : Missing;
}

extended RandomPoisson(extended lambda) {
    // The negation covers a NaN too; it gives 0, like a mean of 0 or less.
    if (!(lambda > 0)) return 0;
    if (lambda > 1e12L) return NormalCount(lambda, std::sqrt(lambda), 0, Largest);
    if (lambda > 100) return PoissonRejection(lambda);
    // Exponential waiting times until the sum passes 1.
    extended sum = 0;
    int64_t draws = 0;
    while (sum <= 1) {
        const extended u = rtl::Random();
        ++draws;
        // A draw of 0 means an infinitely long wait, which ends the count just as passing 1 does.
        if (u <= 0) break;
        sum += -std::log(u) / lambda;
    }
    // The last draw went past 1 and does not count: waits adding up to 0.4, 0.9 and 1.3 are three
    // draws and give 2.
    return extended(draws - 1);
}

extended RandomBinomial(extended n, extended p) {
    if (!(n >= 1)) return 0;
    // Many trials with rare successes are close to a Poisson count with the same mean: n = 1000
    // and p = 0.01 draw with mean 10.
    if (n > 200 && p < 0.05L) return RandomPoisson(n * p);
    // With p near 1 the failures are the rare event, so they are drawn and subtracted: n = 1000
    // and p = 0.98 take a count of mean 20 from 1000.
    if (n > 200 && p > 0.95L) return std::nearbyint(n) - RandomPoisson(n * (1 - p));
    const extended trials = std::nearbyint(n);
    // Up to 1000 trials are played out one by one, which uses one draw of the generator for each.
    if (trials <= 1000) {
        int successes = 0;
        for (int i = 0; i < int(trials); ++i)
            if (rtl::Random() < p) ++successes;
        return successes;
    }
    // From here 0.05 <= p <= 0.95, so that both n p and n (1 - p) are above 50.
    if (trials > 1e12L) return NormalCount(trials * p, std::sqrt(trials * p * (1 - p)), 0, trials);
    // BinomialRejection expects p up to 0.5, so above that the failures are drawn: 2000 trials
    // with p = 0.7 give 2000 minus a draw with 0.3.
    return p <= 0.5L ? BinomialRejection(trials, p) : trials - BinomialRejection(trials, 1 - p);
}

// For an odd count both indices meet in the middle: 0 .. 4 takes v[2] twice. For 0 .. 3 it is the
// mean of v[1] and v[2]. The range must lie in the list and be sorted.
extended SortedMedian(const std::vector<extended>& v, size_t first, size_t last) {
    return (v[(first + last) / 2] + v[(first + last + 1) / 2]) / 2;
}

// The median of the lower half of a sorted list that must not be empty, as size() - 1 would wrap
// round. For 1 2 3 4 5 the half is 1 2 3 with the middle in both, giving 2, and otherwise 1 2,
// giving 1.5.
extended SortedLowerQuartile(const std::vector<extended>& v, bool middleInBoth) {
    const size_t last = v.size() - 1, middle = last / 2;
    size_t end = middle;
    if (v.size() % 2 == 1 && !middleInBoth) end = middle > 0 ? middle - 1 : 0;
    return SortedMedian(v, 0, end);
}

// Mirrors the lower quartile: 1 2 3 4 5 gives 4 from 3 4 5 or 4.5 from 4 5. For a single value
// std::min keeps the start inside the list, so that value is returned.
extended SortedUpperQuartile(const std::vector<extended>& v, bool middleInBoth) {
    const size_t last = v.size() - 1, middle = last / 2;
    size_t start = (last + 1) / 2;
    if (v.size() % 2 == 1 && !middleInBoth) start = std::min(middle + 1, last);
    return SortedMedian(v, start, last);
}

}  // namespace stats::formula
