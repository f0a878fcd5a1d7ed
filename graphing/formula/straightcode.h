// A formula prepared once for the many evaluations of a solver: the steps of a run evaluate one
// formula thousands of times with the same numbers, so straight code (no jumps, calls, value
// tables or nested code) is turned into a flat list of operations on one running value, with the
// formula's numbers and everything computed from them alone worked out beforehand, and the
// variables handed over as arguments instead of through Variable102 and Variable103. Evaluate is
// inlined into the solver's step, so that the running value and the variables stay in the
// processor's registers: an extended value stored and read back at once costs more than most
// operations. Every value is computed with the same extended operations in the same order as
// EvaluateFunctie, so the results agree with it to the last bit and are undefined in the same
// cases; other code is evaluated by EvaluateFunctie itself.
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "graphing/formula/functie.h"
#include "graphing/formula/operations.h"
#include "graphing/formula/varsnu1.h"

namespace graphing {

class tstraightcode {
public:
    // Prepares the formula's code as it stands, with its numbers and domain of now: prepare it
    // again after changing any of them. The formula must outlive the prepared code.
    explicit tstraightcode(const tfunctie& f);
    tstraightcode(const tstraightcode&) = delete;
    tstraightcode& operator=(const tstraightcode&) = delete;

    // What EvaluateFunctie gives at x with Variable102 = second and Variable103 = third.
    extended Evaluate(bool& ok, extended x, extended second, extended third) const;
    // False when every evaluation goes to EvaluateFunctie (code that is not straight).
    bool Prepared() const { return prepared_; }

    // Where the operand of an operation comes from.
    enum tsource : uint8_t { FromX, FromSecond, FromThird, FromNumber, FromDouble, FromStack, FromNone };
    // The largest double below MissingValue.
    static constexpr double BelowMissing = 0x1.249ad2594c37cp+332;
    // The operations besides the byte code's own one-, two- and three-operand ones (whose
    // codes they keep: the running value is the top of the stack, the operand the value below
    // it, or for three operands the two numbers below it).
    enum : uint16_t {
        Swapped = 256,          // + a two-operand code: the running value is below the operand
        Load = 512,             // the running value becomes the operand
        Spill,                  // the running value goes on the stack
        Square,                 // a power 2/1 of fixed numbers
        Scale,                  // a division by a power of two: the product with its reciprocal
        FixedPower,             // a power p/q of fixed numbers
        End,
    };
    // The operations the solver's step runs inline, each with the source of its operand: quick
    // code = 8 · kind + source. Every other operation goes out of line (Rest).
    enum tquick : uint8_t {
        QuickSub = 1, QuickAdd, QuickMul, QuickDiv, QuickSubSwapped, QuickAddSwapped, QuickMulSwapped,
        QuickDivSwapped, QuickLoad, QuickScale, QuickSquare, QuickNegate, QuickSpill, QuickEnd
    };
    struct tinstruction {
        uint16_t op = End;
        tsource source = FromNone;
        const extended* number = nullptr;   // of FromNumber; the first of two numbers of three operands
        const double* exact = nullptr;      // of FromDouble: a number that a double holds exactly
        const extended* second = nullptr;   // the second of two numbers of three operands
        int32_t p = 0, q = 0;               // of FixedPower
        uint8_t quick = 0;                  // 0: out of line
    };

private:
    extended Unprepared(bool& ok, extended x, extended second, extended third) const;
    // The domain test of x where the quick one does not decide.
    bool InDomain(extended x) const;
    // The operations that do not run inline: false where undefined.
    static bool Other(const tinstruction& i, extended& v, extended o, extended x);
    static uint8_t Quick(const tinstruction& in);
    // Evaluate from the instruction on.
    static extended Rest(bool& ok, const tinstruction* i, extended v, extended x, extended second,
                         extended third, extended* stack, int top);

    const tfunctie& f_;
    bool prepared_ = false;
    bool undefined_ = false;  // a computation on numbers alone is undefined: so is every value
    bool quick_ = false;  // prepared, not always undefined, and without a domain restriction
    std::unique_ptr<extended[]> numbers_;
    std::unique_ptr<double[]> exact_;  // the numbers as doubles, where they are exact
    std::vector<tinstruction> code_;
};

[[gnu::always_inline]] inline extended tstraightcode::Evaluate(bool& ok, extended x, extended second,
                                                               extended third) const
{
    // Without a domain of its own the formula takes x within ±1e100: nearly always within the
    // double below that bound, which is read faster than the extended bound itself.
    if (!(quick_ && std::fabs(x) <= BelowMissing)) {
        if (!prepared_)
            return Unprepared(ok, x, second, third);
        if (undefined_ || !InDomain(x))
            return ok = false, MissingValue;
    }
    ok = true;
    extended stack[126];
    int top = 0;
    extended v = 0;
    for (const tinstruction* i = code_.data();; ++i) {
        // A call inside this loop would make the compiler keep the running value in memory
        // throughout: the operations not listed here go on out of line.
        switch (i->quick) {
#define STRAIGHT_OPERAND(kind, body)   \
    case 8 * (kind) + FromX: {           \
        const extended o = x;          \
        body;                          \
        break;                         \
    }                                  \
    case 8 * (kind) + FromSecond: {      \
        const extended o = second;     \
        body;                          \
        break;                         \
    }                                  \
    case 8 * (kind) + FromThird: {       \
        const extended o = third;      \
        body;                          \
        break;                         \
    }                                  \
    case 8 * (kind) + FromNumber: {      \
        const extended o = *i->number; \
        body;                          \
        break;                         \
    }                                  \
    case 8 * (kind) + FromDouble: {      \
        const extended o = *i->exact;  \
        body;                          \
        break;                         \
    }                                  \
    case 8 * (kind) + FromStack: {       \
        const extended o = stack[--top]; \
        body;                          \
        break;                         \
    }
#define STRAIGHT_BINARY(kind, c)                                                 \
    STRAIGHT_OPERAND(kind, if (!ops::Binary<c>(o, v, x)) goto undefined)        \
    STRAIGHT_OPERAND(kind + 4, {                                                 \
        extended r = o;                                                          \
        if (!ops::Binary<c>(v, r, x))                                            \
            goto undefined;                                                      \
        v = r;                                                                   \
    })
            STRAIGHT_BINARY(QuickSub, 128)
            STRAIGHT_BINARY(QuickAdd, 129)
            STRAIGHT_BINARY(QuickMul, 130)
            STRAIGHT_BINARY(QuickDiv, 131)
            STRAIGHT_OPERAND(QuickLoad, v = o)
            STRAIGHT_OPERAND(QuickScale, {
                v = v * o;
                if (!std::isfinite(v))
                    goto undefined;
            })
#undef STRAIGHT_BINARY
#undef STRAIGHT_OPERAND
        case 8 * QuickSquare + FromNone:
            v = v * v;
            if (!std::isfinite(v))
                goto undefined;
            break;
        case 8 * QuickNegate + FromNone:
            v = -v;
            break;
        case 8 * QuickSpill + FromNone:
            stack[top++] = v;
            break;
        case 8 * QuickEnd + FromNone:
            if (!(std::fabs(v) <= 1e10L))
                goto undefined;
            return v;
        default:
            return Rest(ok, i, v, x, second, third, stack, top);
        }
    }
undefined:
    ok = false;
    return MissingValue;
}

}  // namespace graphing
