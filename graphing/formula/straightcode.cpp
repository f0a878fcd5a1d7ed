/*
 * Turns a formula's byte code into a list of operations on one running value, and runs the part of
 * that list the inline loop leaves alone. The constructor walks the code once with a model of its
 * stack, folds operations on numbers, delays loads until an operation needs them and gives the
 * instructions their quick codes. Evaluate in the header runs the list; at quick code 0 it hands
 * its whole state to Rest, which runs on to the end, with Other for the less common operations.
 * Where the walk gives up, prepared_ stays false and Unprepared takes every evaluation.
 */
#include "graphing/formula/straightcode.h"

#include <algorithm>
#include <string>

#include "graphing/formula/evaluate.h"
#include "graphing/formula/fastmath.h"

namespace graphing {

namespace {

// The modelled stack thus holds at most 125 entries, which keeps the spilled values within the 126
// places of Evaluate's stack.
constexpr size_t MostPushes = 124;  // the step-by-step run takes a push at a stack height up to this

// Gives 0 for a code in none of the three lists, which makes the constructor give up. Fold and
// Other expand the same lists.
int Arity(int op)
{
    switch (op) {
#define ONE(c) case c:
#define TWO(c) case c:
#define THREE(c) case c:
        UNARY_OPS(ONE)
        return 1;
        BINARY_OPS(TWO)
        return 2;
        TERNARY_OPS(THREE)
        return 3;
#undef ONE
#undef TWO
#undef THREE
    default:
        return 0;
    }
}

// The operation on values known beforehand (a below b below c), as the run computes it; false
// where it is undefined.
bool Fold(int op, extended a, extended b, extended& c)
{
    switch (op) {
#define UNARY_FOLD(o) \
    case o:           \
        return ops::Unary<o>(c);
#define BINARY_FOLD(o) \
    case o:            \
        return ops::Binary<o>(b, c, 0);
#define TERNARY_FOLD(o) \
    case o:             \
        return ops::Ternary<o>(a, b, c);
        UNARY_OPS(UNARY_FOLD)
        BINARY_OPS(BINARY_FOLD)
        TERNARY_OPS(TERNARY_FOLD)
#undef UNARY_FOLD
#undef BINARY_FOLD
#undef TERNARY_FOLD
    default:
        return false;
    }
}

}  // namespace

// Packs kind and source into one byte: a multiplication (kind 3) by a number (source 3) is 8 * 3 +
// 3 = 27, and the highest, QuickEnd without operand, is 118. Kinds start at 1, which leaves 0 free
// for out of line.
uint8_t tstraightcode::Quick(const tinstruction& in)
{
    int kind = 0;
    switch (in.op) {
    case 128:
    case 129:
    case 130:
    case 131:
        kind = QuickSub + (in.op - 128);
        break;
    case Swapped + 128:
    case Swapped + 129:
    case Swapped + 130:
    case Swapped + 131:
        kind = QuickSubSwapped + (in.op - Swapped - 128);
        break;
    case Load:
        kind = QuickLoad;
        break;
    case Scale:
        kind = QuickScale;
        break;
    case Square:
        kind = QuickSquare;
        break;
    case 158:
        kind = QuickNegate;
        break;
    case Spill:
        kind = QuickSpill;
        break;
    case End:
        kind = QuickEnd;
        break;
    default:
        return 0;
    }
    // The kinds before QuickSquare need an operand and the others take none; a mismatch has no
    // case in the inline switch, so it goes to Rest.
    const bool operand = kind < QuickSquare;
    if (operand == (in.source == FromNone))
        return 0;
    return uint8_t(8 * kind + in.source);
}

// Each early return leaves prepared_ and quick_ false, so a partly filled code_ is not run.
tstraightcode::tstraightcode(const tfunctie& f) : f_(f)
{
    const std::string& code = f.code;
    // The stack of the byte code as the operations see it: a value not yet computed (a variable
    // or a number known beforehand), the running value, or a value put on the stack.
    enum tkind { Leaf, Running, Stacked };
    struct tentry {
        tkind kind;
        tsource source = FromNone;
        const extended* number = nullptr;
        bool Known() const { return kind == Leaf && source == FromNumber; }
    };
    // A number for each byte at most, and the reciprocal of a divisor.
    numbers_ = std::make_unique<extended[]>(2 * code.size() + 1);
    exact_ = std::make_unique<double[]>(2 * code.size() + 1);
    size_t numbers = 0;
    std::vector<tentry> stack;
    auto known = [&](extended v) {
        // Entries and instructions keep pointers to these places, so the array has its full size
        // from the start and must not be moved by growing.
        numbers_[numbers] = v;
        return tentry{Leaf, FromNumber, &numbers_[numbers++]};
    };
    // An operation on the entry as operand: a number a double holds exactly is read as that double.
    auto Operand = [&](int op, const tentry& e) {
        tinstruction in{uint16_t(op), e.source, e.number};
        // 0.5 survives the trip through double and is read as one; a number that needs more digits
        // than a double has stays extended.
        if (e.source == FromNumber && extended(double(*e.number)) == *e.number) {
            const size_t k = size_t(e.number - numbers_.get());
            exact_[k] = double(*e.number);
            in.source = FromDouble;
            in.exact = &exact_[k];
        }
        return in;
    };
    // Makes the entry the running value; false where the walk cannot.
    auto run = [&](tentry& e) {
        if (e.kind == Running)
            return true;
        // At most one entry is the running value, so it must be put on the stack before another is
        // loaded. If the wanted entry is itself stacked, that spill would land on top of it, and
        // the walk gives up.
        for (tentry& other : stack)
            if (other.kind == Running) {
                if (e.kind == Stacked)
                    return false;
                code_.push_back({Spill});
                other.kind = Stacked;
            }
        if (e.kind == Stacked) {  // only the last one stacked: nothing stacked lies above it
            for (const tentry* above = &e + 1; above != stack.data() + stack.size(); ++above)
                if (above->kind == Stacked)
                    return false;
            code_.push_back({Load, FromStack});
        } else {
            code_.push_back(Operand(Load, e));
        }
        e = tentry{Running};
        return true;
    };
    for (size_t pc = 0; pc < code.size(); ++pc) {
        // Without the cast, codes above 127 would turn negative where char is signed.
        int op = uint8_t(code[pc]);
        if (op == 0)
            break;
        // Operations computed alike go by one code: the divisions, the powers, the squares.
        if (op == 182 || op == 200)
            op = 131;
        else if (op == 184)
            op = 132;
        if ((op >= 1 && op <= 31) || op == 100 || op == 102 || op == 103 || op == 163 || op == 180) {
            if (stack.size() > MostPushes)
                return;  // for the step-by-step run to report
            if (op <= 31) {
                if (size_t(op) >= f.constants.size())
                    return;
                stack.push_back(known(f.constants[size_t(op)]));
            } else if (op == 163 || op == 180) {
                stack.push_back(known(op == 163 ? ops::E : ops::Pi));
            } else {
                // A push emits no instruction: the leaf waits in the model until an operation
                // reads it as operand or run loads it.
                stack.push_back({Leaf, op == 100 ? FromX : op == 102 ? FromSecond : FromThird});
            }
            continue;
        }
        const int arity = Arity(op);
        if (arity == 0 || stack.size() < size_t(arity))
            return;  // not straight, or a fault for the step-by-step run to report
        const size_t n = stack.size();
        bool allknown = op != 159;  // the domain restriction reads x
        for (size_t i = n - size_t(arity); i < n; ++i)
            allknown = allknown && stack[i].Known();
        if (allknown) {
            extended c = *stack[n - 1].number;
            const extended b = arity >= 2 ? *stack[n - 2].number : 0, a = arity == 3 ? *stack[n - 3].number : 0;
            // The walk goes on after an undefined result, since the remaining code must still
            // prove straight; c then just keeps the stack height right.
            if (!Fold(op, a, b, c))
                undefined_ = true;
            stack.resize(n - size_t(arity));
            stack.push_back(known(c));
            continue;
        }
        if (arity == 1) {
            if (!run(stack[n - 1]))
                return;
            code_.push_back({uint16_t(op == 152 ? Square : op)});
        } else if (arity == 2) {
            tentry& a = stack[n - 2];
            const tentry b = stack[n - 1];
            if (b.kind == Running) {
                if (a.kind == Leaf) {
                    // For 3 - x * x the product is running and 3 is still a leaf, so the
                    // subtraction reads 3 directly as the value below.
                    code_.push_back(Operand(op, a));
                } else {
                    // In (x + 1) * (x + 2) the first sum was spilled when the second x was loaded,
                    // and the product takes it back from the stack.
                    code_.push_back({uint16_t(op), FromStack});
                }
            } else if (b.kind == Leaf) {
                if (!run(a))
                    return;
                int e = 0;
                // 8 is 0.5 times 2 to the power 4, so dividing by it becomes multiplying by 0.125.
                // Zero has mantissa 0 and stays a division; the exponent limits keep the
                // reciprocal from overflowing or losing digits.
                if (op == 131 && b.Known() && std::fabs(std::frexp(*b.number, &e)) == 0.5L && e > -16000 &&
                    e < 16000) {
                    // A division by a power of two is the multiplication by its reciprocal,
                    // which is exact: the same rounded quotient, sooner.
                    code_.push_back(Operand(Scale, known(1 / *b.number)));
                } else {
                    code_.push_back(Operand(Swapped + op, b));
                }
            } else {
                return;
            }
            a = tentry{Running};
            stack.pop_back();
        } else {
            // Three operands only as a base with two numbers: powers of fixed numbers, rat and norm.
            const tentry b = stack[n - 2], c = stack[n - 1];
            // Only the base may vary; run makes it the running value, and the two numbers travel
            // in the instruction.
            if (!b.Known() || !c.Known() || !run(stack[n - 3]))
                return;
            tinstruction in{uint16_t(op), FromNone, b.number};
            in.second = c.number;
            if (op == 183) {  // base, denominator, numerator
                const extended q = *b.number, p = *c.number;
                if (q == 1 && p == 2) {
                    in = {Square};
                } else if (!(std::fabs(q) <= INT32_MAX && std::fabs(p) <= INT32_MAX)) {
                    // The negated comparison also catches NaN. The instruction still goes into the
                    // list, but Evaluate returns before running it.
                    undefined_ = true;
                } else {
                    in = {FixedPower};
                    in.p = int32_t(WholeToInt(std::rint(p)));
                    in.q = int32_t(WholeToInt(std::rint(q)));
                }
            }
            code_.push_back(in);
            stack.resize(n - 2);
        }
    }
    // Exactly one value must remain. For a formula that is just x or a number, run emits the load
    // here.
    if (stack.size() != 1 || !run(stack.back()))
        return;
    code_.push_back({End});
    for (tinstruction& in : code_)
        in.quick = Quick(in);
    prepared_ = true;
    // With a domain or whole-number restriction the code stays prepared, but each evaluation first
    // goes through InDomain.
    quick_ = !undefined_ && f.domainfrom == -MissingValue && f.domainto == MissingValue && !f.integerdomain;
}

bool tstraightcode::InDomain(extended x) const
{
    return ops::InDomain(f_, x);
}

bool tstraightcode::Other(const tinstruction& i, extended& v, extended o, extended x)
{
    switch (i.op) {
#define OTHER_UNARY(c) \
    case c:            \
        return ops::Unary<c>(v);
// Binary leaves its result in its second argument. Swapped, that is o, a copy, so the result has
// to be moved into v and the formula's number is untouched.
#define OTHER_BINARY(c)                \
    case c:                            \
        return ops::Binary<c>(o, v, x); \
    case Swapped + c:                  \
        if (!ops::Binary<c>(v, o, x))  \
            return false;              \
        v = o;                         \
        return true;
// The running value is the lowest of the three operands; r starts as the topmost one and receives
// the result.
#define OTHER_TERNARY(c)                          \
    case c: {                                     \
        extended r = *i.second;                   \
        if (!ops::Ternary<c>(v, *i.number, r))    \
            return false;                         \
        v = r;                                    \
        return true;                              \
    }
        UNARY_OPS(OTHER_UNARY)
        BINARY_OPS(OTHER_BINARY)
        TERNARY_OPS(OTHER_TERNARY)
#undef OTHER_UNARY
#undef OTHER_BINARY
#undef OTHER_TERNARY
    case FixedPower: {
        bool pok;
        const extended r = RationalPower(i.p, i.q, pok, v);
        if (!pok)
            return false;
        v = r;
        return true;
    }
    default:
        return false;
    }
}

// Takes over with the values, stack and height the inline loop had reached, and does not go back
// to it. The operand is fetched first, popping the stack where needed. ok is already true on
// entry, so it is written just on failure.
extended tstraightcode::Rest(bool& ok, const tinstruction* i, extended v, extended x, extended second,
                             extended third, extended* stack, int top)
{
    for (;; ++i) {
        extended o = 0;
        switch (i->source) {
        case FromX:
            o = x;
            break;
        case FromSecond:
            o = second;
            break;
        case FromThird:
            o = third;
            break;
        case FromNumber:
            o = *i->number;
            break;
        case FromDouble:
            o = *i->exact;
            break;
        case FromStack:
            o = stack[--top];
            break;
        case FromNone:
            break;
        }
        switch (i->op) {
        case Load:
            v = o;
            break;
        case Spill:
            stack[top++] = v;
            break;
        case Square:
            v = v * v;
            // Intermediate values need only be finite: 1e12 passes here, though as a final result
            // End would refuse it.
            if (!std::isfinite(v))
                return ok = false, MissingValue;
            break;
        case Scale:
            v = v * o;
            if (!std::isfinite(v))
                return ok = false, MissingValue;
            break;
        case End:
            // Written as a negation so that NaN fails too; 2e10 is undefined as a result.
            if (!(std::fabs(v) <= 1e10L))
                return ok = false, MissingValue;
            return v;
        default:
            if (!Other(*i, v, o, x))
                return ok = false, MissingValue;
        }
    }
}

extended tstraightcode::Unprepared(bool& ok, extended x, extended second, extended third) const
{
    // EvaluateFunctie takes no arguments for these two, so they must be set before the call; they
    // keep the new values afterwards.
    Variable102 = second;
    Variable103 = third;
    return EvaluateFunctie(f_, ok, x);
}

}  // namespace graphing
