/*
 * Compiles formula text to the byte code the evaluator runs: the parser builds a node graph by
 * recursive descent, the checker refuses misshapen or misplaced nodes, and the emitter writes the
 * graph out as postfix bytes beside a table of numbers. The steps depend on their order, because
 * the emitter and the stack check index into argument lists whose length the checker has
 * established. Parser, checker and code generation report through one error record holding a
 * message and a formula position, and the first problem found is the one kept. CompileFormula runs
 * the whole sequence and hands out code only when each step has succeeded.
 */
#include "stats/formula/formulaparser.h"

#include <algorithm>

#include "stats/app/globals.h"

namespace stats::formula {

namespace {

std::string Clipped(std::string_view message) {
    return std::string(message.substr(0, 255));
}

// Relies on the column codes being numbered consecutively from ColumnSum to ColumnZ; a code
// numbered in between would be treated as a column aggregate throughout the checker and the
// emitter.
bool IsColumnAggregate(uint8_t code) { return code >= op::ColumnSum && code <= op::ColumnZ; }

// Whole-sample aggregates that the generator writes as a range 1 .. SampleSize.
bool IsSampleRangeAggregate(uint8_t code) {
    return code == op::Count || code == op::Sum || code == op::Mean || code == op::SD || code == op::Skewness ||
           code == op::Kurtosis;
}

bool IsRowAggregate(uint8_t code) { return OpensBody(code) || IsSampleRangeAggregate(code); }

// The range function the generator writes for a whole-sample aggregate.
uint8_t RangeCodeOf(uint8_t code) {
    // The default stands for Kurtosis, the one remaining code that IsSampleRangeAggregate accepts,
    // so call this only after that test.
    switch (code) {
        case op::Count: return op::CountPart;
        case op::Sum: return op::SumPart;
        case op::Mean: return op::MeanPart;
        case op::SD: return op::SDPart;
        case op::Skewness: return op::SkewnessPart;
        default: return op::CurtosisPart;
    }
}

// What an operator node needs below it.
enum class TShape { NoOperand, Unary, Binary, TwoArguments, ThreeArguments, AnyArguments, Conditional, Invalid };

// Decides which child pointers must be filled. Two, three or a free number of arguments hang as a
// separator chain under Left; a conditional has its first argument in Left and the other two
// chained under Right. Codes that only the emitter writes, such as the jumps and BodyEnd, fall to
// Invalid, and so does a stray separator. A new operator has to be listed here or the checker
// refuses it.
TShape ShapeOf(uint8_t code) {
    switch (code) {
        case op::E: case op::NVar: case op::V:
            return TShape::NoOperand;
        case op::Abs: case op::Sin: case op::Cos: case op::Tan: case op::Cot: case op::Exp: case op::Ln:
        case op::Log: case op::Sqrt: case op::Sqr: case op::Sgn: case op::Int: case op::Negate:
        case op::UnaryPlus: case op::Not: case op::Factorial: case op::Poisson: case op::Bernouilli:
        case op::Random: case op::Uniform: case op::Exponential: case op::ColumnSum: case op::ColumnMean:
        case op::ColumnSquareSum: case op::ColumnSD: case op::ColumnCount: case op::ColumnVar:
        case op::ColumnMax: case op::ColumnMin: case op::ColumnZ: case op::Count: case op::Sum: case op::Mean:
        case op::SD: case op::Median: case op::Q1: case op::Q3: case op::UniqueNumbers: case op::Skewness:
        case op::Kurtosis:
            return TShape::Unary;
        case op::Minus: case op::Plus: case op::Times: case op::Divide: case op::Power: case op::Equal:
        case op::Greater: case op::Less: case op::And: case op::Or: case op::LessEqual: case op::GreaterEqual:
        case op::NotEqual: case op::LogBase:
            return TShape::Binary;
        case op::Binomial: case op::Norm: case op::Perm: case op::Comb:
            return TShape::TwoArguments;
        case op::MeanPart: case op::SDPart: case op::SumPart: case op::MedianPart: case op::Q1Part:
        case op::Q3Part: case op::SkewnessPart: case op::CurtosisPart:
            return TShape::ThreeArguments;
        case op::Min: case op::Max: case op::Code: case op::SampleMin: case op::SampleMax:
            return TShape::AnyArguments;
        case op::If: case op::CountPart:
            return TShape::Conditional;
        default:
            return TShape::Invalid;
    }
}

bool IsSeparator(const TNode* n) { return n && n->Kind == nodekind::Operator && n->Code == op::Separator; }

// A separator is no operand: this is how a list such as (a; b) under a one-argument function gets
// refused.
bool Operand(const TNode* n) { return n && !IsSeparator(n); }

bool Operands(const std::vector<const TNode*>& args, size_t count) {
    return args.size() == count && std::all_of(args.begin(), args.end(), Operand);
}

// ---------------------------------------------------------------- the check step
class TChecker {
public:
    explicit TChecker(TFormulaError& error) : error_(error) {}

    // Returns false in every case, so that a check can be written as "condition || Refuse(n)". An
    // earlier message is kept, which makes the innermost or first refused node the one reported.
    bool Refuse(const TNode* n) {
        if (error_.message.empty()) {
            // The conditional expression gives a temporary copy, and binding it to the reference
            // keeps it alive to the end of the block, also when n is null.
            const std::string& text = n ? n->text : std::string();
            error_.message = text.empty() || text[0] == ' ' ? std::string(message::FaultFormula)
                                                            : Clipped(std::string(message::UnexpectedSymbol) + text);
            error_.position = n ? n->Position : 0;
        }
        return false;
    }

    // Every operator has what its code needs.
    bool Shaped(const TNode* n) {
        if (!n) return Refuse(n);
        if (n->Kind != nodekind::Operator) return true;
        switch (ShapeOf(n->Code)) {
            case TShape::NoOperand:
                return (!n->Left && !n->Right) || Refuse(n);
            case TShape::Unary:
                // The operand is tested before the descent, so a missing child is reported at the
                // operator that lacks it and not at position 0.
                return (Operand(n->Left) && !n->Right) ? Shaped(n->Left) : Refuse(n);
            case TShape::Binary:
                return (Operand(n->Left) && Operand(n->Right)) ? Shaped(n->Left) && Shaped(n->Right) : Refuse(n);
            case TShape::TwoArguments:
            case TShape::ThreeArguments: {
                const auto args = ArgumentsOf(n->Left);
                // Arguments are expected under Left alone; a filled Right means the node was not
                // built as a call.
                if (n->Right || !Operands(args, ShapeOf(n->Code) == TShape::TwoArguments ? 2 : 3)) return Refuse(n);
                return std::all_of(args.begin(), args.end(), [this](const TNode* a) { return Shaped(a); });
            }
            case TShape::AnyArguments: {
                const auto args = ArgumentsOf(n->Left);
                if (n->Right || args.empty() || !std::all_of(args.begin(), args.end(), Operand)) return Refuse(n);
                // A recode takes one value followed by triples: 4 arguments pass, since (4 - 1) %
                // 3 = 0, while 5 leave a remainder of 1 and are refused.
                if (n->Code == op::Code && (args.size() - 1) % 3 != 0) return Refuse(n);
                return std::all_of(args.begin(), args.end(), [this](const TNode* a) { return Shaped(a); });
            }
            case TShape::Conditional: {
                const auto rest = ArgumentsOf(n->Right);
                if (!Operand(n->Left) || !Operands(rest, 2)) return Refuse(n);
                return Shaped(n->Left) && Shaped(rest[0]) && Shaped(rest[1]);
            }
            case TShape::Invalid:
                break;
        }
        return Refuse(n);
    }

    // V outside a nested function over the sample variables (which binds its own V).
    static bool UsesV(const TNode* n) {
        if (!n || n->Kind != nodekind::Operator) return false;
        if (n->Code == op::V) return true;
        // A column aggregate hides its V as well; ColumnScoped refuses that V later.
        if (IsRowAggregate(n->Code) || IsColumnAggregate(n->Code)) return false;
        return UsesV(n->Left) || UsesV(n->Right);
    }

    static void SampleExtremes(TNode* n) {
        if (!n || n->Kind != nodekind::Operator) return;
        // The children go first, so that UsesV meets an inner min or max under its final code.
        // Separators are operators too, so the test on Left walks the whole argument chain and one
        // V in one argument turns the complete call into a sample extreme.
        SampleExtremes(n->Left);
        SampleExtremes(n->Right);
        if ((n->Code == op::Min || n->Code == op::Max) && UsesV(n->Left))
            n->Code = n->Code == op::Min ? op::SampleMin : op::SampleMax;
    }

    // V stands only in the first argument of a function over the sample variables, and such a
    // function does not stand in another one's first argument (which would run it once per
    // variable of the other).
    bool Scoped(const TNode* n, bool inBody) {
        if (!n || n->Kind != nodekind::Operator) return true;
        // With inBody false there is no current sample variable for V to stand for.
        if (n->Code == op::V) return inBody || Refuse(n);
        if (IsRowAggregate(n->Code)) {
            if (inBody) return Refuse(n);
            std::vector<const TNode*> body, ranges;
            // Split gives the two parts different rules. In mean(V; 1; 5) the V is checked as
            // body, while the bounds 1 and 5 are checked as ordinary formula code, where V is
            // refused but another function over the sample variables may stand.
            Split(n, body, ranges);
            for (const TNode* b : body)
                if (!Scoped(b, true)) return false;
            for (const TNode* r : ranges)
                if (!Scoped(r, false)) return false;
            return true;
        }
        if (IsColumnAggregate(n->Code)) return ColumnScoped(n->Left, inBody);
        return Scoped(n->Left, inBody) && Scoped(n->Right, inBody);
    }

    // Inside a column aggregate V has no value; a function over the sample variables is still
    // nested when the column aggregate itself stands in a body.
    bool ColumnScoped(const TNode* n, bool inBody) {
        if (!n || n->Kind != nodekind::Operator) return true;
        if (n->Code == op::V) return Refuse(n);
        // Outside a body the nested function starts a fresh scope and may bind its own V. A column
        // aggregate within this one needs no case of its own, since the last line carries the same
        // refusal of V down into it.
        if (IsRowAggregate(n->Code)) return inBody ? Refuse(n) : Scoped(n, false);
        return ColumnScoped(n->Left, inBody) && ColumnScoped(n->Right, inBody);
    }

    // The part of a function over the sample variables that runs per variable, and its range.
    static void Split(const TNode* n, std::vector<const TNode*>& body, std::vector<const TNode*>& ranges) {
        // Needs a node that passed Shaped, because args[0] and the range arguments are taken
        // without a test. Functions without a range in the formula leave ranges empty.
        switch (n->Code) {
            case op::CountPart:
                body.push_back(n->Left);
                ranges = ArgumentsOf(n->Right);
                break;
            case op::SampleMin:
            case op::SampleMax:
                body = ArgumentsOf(n->Left);
                break;
            default:
                if (ShapeOf(n->Code) == TShape::ThreeArguments) {
                    auto args = ArgumentsOf(n->Left);
                    body.push_back(args[0]);
                    ranges.assign(args.begin() + 1, args.end());
                } else {
                    body.push_back(n->Left);
                }
        }
    }

private:
    TFormulaError& error_;
};

// ---------------------------------------------------------------- code generation
class TEmitter {
public:
    explicit TEmitter(TConstantTable& constants) : constants_(constants) {}

    void Node(const TNode* n);

    std::vector<uint8_t> code;
    std::vector<int32_t> where;  // the formula position of each byte
    // Goes on counting beyond MaxConstants, which is how GenerateCode learns that the table was
    // too small.
    int32_t count = 0;
    // Position of the first number that did not fit, -1 while everything fits.
    int32_t constantOverflow = -1;

private:
    void Byte(uint8_t b, int32_t pos) {
        code.push_back(b);
        where.push_back(pos);
    }
    void Constant(extended v, int32_t pos) {
        // Numbering starts at 1 and the number itself is the code byte: the first constant is
        // stored in constants_[1] and written as byte 1. The value goes straight into the caller's
        // table, so a formula refused later may already have changed entries there.
        ++count;
        if (count <= MaxConstants) {
            constants_[size_t(count)] = v;
            Byte(uint8_t(count), pos);
        } else {
            if (constantOverflow < 0) constantOverflow = pos;
            Byte(1, pos);  // keeps the length right; the formula is refused
        }
    }
    // A jump whose distance is filled in later: the index of the distance byte.
    size_t Jump(uint8_t c, int32_t pos) {
        Byte(c, pos);
        Byte(0, pos);
        return code.size() - 1;
    }
    // The distance has a single byte, so a larger one is held at 255 instead of wrapping round to
    // a small jump.
    void Patch(size_t at, size_t distance) { code[at] = uint8_t(std::min<size_t>(distance, 255)); }
    void List(const std::vector<const TNode*>& args, uint8_t c, int32_t pos) {
        // The values come first, then one separator less than there are arguments, then the code:
        // max(a; b; c) becomes a b c separator separator Max. A single argument has no separator,
        // so the separators tell how many values belong to the call.
        for (const TNode* a : args) Node(a);
        for (size_t i = 1; i < args.size(); ++i) Byte(op::Separator, pos);
        Byte(c, pos);
    }

    TConstantTable& constants_;
};

void TEmitter::Node(const TNode* n) {
    const int32_t pos = n->Position;
    if (n->Kind == nodekind::Number) {
        Constant(n->value, pos);
        return;
    }
    if (n->Kind == nodekind::Variable) {
        const int index = int(n->value);
        // The variable index is split in base 200 with 1 added to both parts, so neither byte is
        // zero. Index 450 gives 450 % 200 + 1 = 51 and 450 / 200 + 1 = 3. Code that reads or
        // rewrites these bytes must undo both steps.
        Byte(op::Variable, pos);
        Byte(uint8_t(index % 200 + 1), pos);
        Byte(uint8_t(index / 200 + 1), pos);
        return;
    }
    const uint8_t c = n->Code;
    if (IsSampleRangeAggregate(c)) {
        // The bounds are real constants, so each such function takes two places of the constant
        // table. The result has the same layout as the function with an explicit range: lower
        // bound, upper bound, code, body, BodyEnd.
        Constant(1, pos);
        Constant(SampleSize, pos);
        Byte(RangeCodeOf(c), pos);
        Node(n->Left);
        Byte(op::BodyEnd, pos);
        return;
    }
    if (IsColumnAggregate(c)) {
        const size_t d = Jump(op::ColumnBlock, pos);
        const size_t start = code.size();
        Node(n->Left);
        // Distances count from the distance byte itself. With an argument of L bytes, L + 3 passes
        // the argument, the aggregate code and the marker and arrives at the constant behind them.
        Patch(d, code.size() - start + 3);
        Byte(c, pos);
        Byte(op::ColumnMarker, pos);
        // Holds the place of the aggregate until ResolveColumnAggregates fills it in; until then
        // the entry is the missing value.
        Constant(MissingReal, pos);
        // A "@z" needs two constants: the first is subtracted from the argument and the second
        // divides the difference, giving (x - first) / second.
        if (c == op::ColumnZ) {
            Byte(op::Minus, pos);
            Constant(MissingReal, pos);
            Byte(op::Divide, pos);
        }
        return;
    }
    switch (ShapeOf(c)) {
        case TShape::Conditional: {
            const auto rest = ArgumentsOf(n->Right);
            if (c == op::CountPart) {
                // The bounds are written before the code and the condition after it, although the
                // formula names the condition first; the condition is the body that runs per
                // sample variable.
                Node(rest[0]);
                Node(rest[1]);
                Byte(op::CountPart, pos);
                Node(n->Left);
                Byte(op::BodyEnd, pos);
                return;
            }
            Node(n->Left);
            const size_t d1 = Jump(op::JumpIfZero, pos);
            size_t start = code.size();
            Node(rest[0]);
            // With a first branch of 1 byte the distance is 4: counted from the distance byte,
            // that passes the branch and the two bytes of the jump behind it and lands on the
            // second branch. The 3 must change if the closing jump changes length.
            Patch(d1, code.size() - start + 3);
            const size_t d2 = Jump(op::Jump, pos);
            start = code.size();
            Node(rest[1]);
            // No jump follows the second branch, so 1 is enough to get from the distance byte to
            // the first byte behind the branch.
            Patch(d2, code.size() - start + 1);
            return;
        }
        case TShape::ThreeArguments: {
            const auto args = ArgumentsOf(n->Left);
            // Formula order is body, lower bound, upper bound; the code needs both bounds on the
            // stack before the body starts, hence args[1] and args[2] ahead of args[0].
            Node(args[1]);
            Node(args[2]);
            Byte(c, pos);
            Node(args[0]);
            Byte(op::BodyEnd, pos);
            return;
        }
        case TShape::TwoArguments: {
            const auto args = ArgumentsOf(n->Left);
            Node(args[0]);
            Node(args[1]);
            Byte(c, pos);
            return;
        }
        case TShape::AnyArguments: {
            const auto args = ArgumentsOf(n->Left);
            if (c == op::SampleMin || c == op::SampleMax) {
                // The function opens its body before the arguments. With several of them the body
                // reduces them by an ordinary min or max first: min(V; 5) is SampleMin, V, 5,
                // separator, Min, BodyEnd.
                Byte(c, pos);
                if (args.size() == 1)
                    Node(args[0]);
                else
                    List(args, c == op::SampleMin ? op::Min : op::Max, pos);
                Byte(op::BodyEnd, pos);
            } else {
                List(args, c, pos);
            }
            return;
        }
        case TShape::NoOperand:
            Byte(c, pos);
            // V takes three bytes, the same length as a reference to a named variable.
            if (c == op::V) {
                Byte(1, pos);
                Byte(1, pos);
            }
            return;
        default:
            break;
    }
    if (OpensBody(c)) {  // median, quartiles, distinct values over the whole sample
        Byte(c, pos);
        Node(n->Left);
        Byte(op::BodyEnd, pos);
        return;
    }
    // Plain postfix order, left operand first. For LogBase the parser puts x in Left and the base
    // in Right, so the base ends on top.
    if (n->Left) Node(n->Left);
    if (n->Right) Node(n->Right);
    Byte(c, pos);
}

// The most values the code of a node holds on the evaluator's stack when it starts with `base`
// values there. Bodies and column arguments run on a stack of their own.
class TStackCheck {
public:
    // Starts from an empty stack, so the height outside does not count for a body or a column
    // argument. The call is made for its side effect on overflow; most callers ignore the result.
    int Segment(const TNode* n) { return Peak(n, 0); }

    int32_t overflow = -1;  // the position of the first value beyond the stack

private:
    int Push(int height, int32_t pos) {
        // A height of exactly StackSlots still fits. The first overflow is kept, so the error
        // points at the earliest one met in this walk.
        if (height > StackSlots && overflow < 0) overflow = pos;
        return height;
    }
    int Peak(const TNode* n, int base) {
        if (n->Kind != nodekind::Operator) return Push(base + 1, n->Position);
        const uint8_t c = n->Code;
        if (IsSampleRangeAggregate(c)) {
            Segment(n->Left);
            // The two range constants lie on the stack together before the body runs.
            return Push(base + 2, n->Position);
        }
        if (IsColumnAggregate(c)) {
            // The pre-pass runs the argument on a stack of its own; a resolved "@z" runs it here
            // as well, which needs at least as much (each node is visited once).
            if (c == op::ColumnZ) return std::max(Peak(n->Left, base), Push(base + 2, n->Position));
            // A column aggregate other than "@z" leaves just its constant here, one value above
            // base.
            Segment(n->Left);
            return Push(base + 1, n->Position);
        }
        switch (ShapeOf(c)) {
            case TShape::NoOperand:
                return Push(base + 1, n->Position);
            case TShape::Unary:
                if (OpensBody(c)) {
                    Segment(n->Left);
                    return Push(base + 1, n->Position);
                }
                return Peak(n->Left, base);
            case TShape::Binary:
                // The right operand is computed while the left result waits below it. So (a - b) -
                // c needs 2 places, but a - (b - c) needs 3: a at 1, b at 2, c at 3. Deep nesting
                // to the right is what fills the stack.
                return std::max(Peak(n->Left, base), Peak(n->Right, base + 1));
            case TShape::TwoArguments:
            case TShape::AnyArguments: {
                const auto args = ArgumentsOf(n->Left);
                if (c == op::SampleMin || c == op::SampleMax) {
                    // The body has its own stack, where argument i finds the i earlier ones below
                    // it; outside, the result takes one place.
                    for (size_t i = 0; i < args.size(); ++i) Peak(args[i], int(i));
                    return Push(base + 1, n->Position);
                }
                int peak = base;
                // Argument i starts above the i values already waiting, so the last argument of a
                // long list starts highest.
                for (size_t i = 0; i < args.size(); ++i) peak = std::max(peak, Peak(args[i], base + int(i)));
                return peak;
            }
            case TShape::ThreeArguments: {
                const auto args = ArgumentsOf(n->Left);
                Segment(args[0]);
                return std::max(Peak(args[1], base), Peak(args[2], base + 1));
            }
            case TShape::Conditional: {
                const auto rest = ArgumentsOf(n->Right);
                if (c == op::CountPart) {
                    Segment(n->Left);
                    return std::max(Peak(rest[0], base), Peak(rest[1], base + 1));
                }
                // All three parts start at the same base: the condition's value is gone once the
                // jump has tested it, and one branch runs, not both.
                return std::max({Peak(n->Left, base), Peak(rest[0], base), Peak(rest[1], base)});
            }
            case TShape::Invalid:
                break;
        }
        return base + 1;
    }
};

}  // namespace

// ---------------------------------------------------------------- graph
TNode* tdag::AddNode(std::unique_ptr<TNode> node) {
    // The graph owns its nodes, and the pointers given out stay valid while more are added because
    // each node has its own heap allocation. They end with the graph.
    nodes_.push_back(std::move(node));
    return nodes_.back().get();
}

TNode* tdag::NewLeaf(uint8_t kind, extended value, std::string text, int32_t position) {
    auto n = std::make_unique<TNode>();
    n->Kind = kind;
    n->value = value;
    n->text = std::move(text);
    n->Position = position;
    return AddNode(std::move(n));
}

TNode* tdag::NewOperator(uint8_t code, std::string text, TNode* left, TNode* right, int32_t position) {
    auto n = std::make_unique<TNode>();
    n->Kind = nodekind::Operator;
    n->Code = code;
    n->text = std::move(text);
    n->Left = left;
    n->Right = right;
    n->Position = position;
    return AddNode(std::move(n));
}

int tdag::CompareNodes(const TNode* a, const TNode* b) {
    // Orders by kind, then by text without regard to case, then by the addresses of the children.
    // Two operators are equal only if they share the very same child nodes; equal looking but
    // separate subtrees differ. The order of addresses can change from run to run, so it must not
    // decide anything visible.
    if (a->Kind != b->Kind) return a->Kind < b->Kind ? -1 : 1;
    const int t = rtl::CompareText(a->text, b->text);
    if (t != 0) return t < 0 ? -1 : 1;
    if (a->Kind != nodekind::Operator) return 0;
    // The addresses are compared as integers because "<" on pointers to unrelated objects has no
    // specified result.
    auto id = [](const TNode* n) { return reinterpret_cast<uintptr_t>(n); };
    if (a->Left != b->Left) return id(a->Left) < id(b->Left) ? -1 : 1;
    if (a->Right != b->Right) return id(a->Right) < id(b->Right) ? -1 : 1;
    return 0;
}

std::vector<const TNode*> ArgumentsOf(const TNode* chain) {
    std::vector<const TNode*> args;
    // The chain leans to the right: a, (b, c) gives a, b, c. The list has at least one entry, and
    // for a null chain that entry is a null pointer, which Operand refuses.
    while (IsSeparator(chain)) {
        args.push_back(chain->Left);
        chain = chain->Right;
    }
    args.push_back(chain);
    return args;
}

// ---------------------------------------------------------------- parser
void TParser::Record(std::string_view message, int32_t position) {
    // Parsing goes on after an error, and what it then meets is often a consequence of the first
    // one, so later messages are dropped.
    if (failed_) return;
    failed_ = true;
    error_.message = Clipped(message);
    error_.position = position;
}

void TParser::SetError(std::string_view message) {
    // Records before it steps on, since NextToken replaces the token whose position is reported.
    Record(message, token_.Position);
    NextToken();
}

void TParser::Expect(uint8_t kind) {
    if (token_.Kind != kind) {
        // The message is two characters, the expected kind and the one found. There is no closing
        // zero, hence the explicit length 2; Record copies the text before the array goes out of
        // scope.
        const char code[2] = {char(kind), char(token_.Kind)};
        Record(std::string_view(code, 2), token_.Position);
    }
    // The token is consumed even when it is the wrong one, so the parser keeps moving forward.
    NextToken();
}

void TParser::Unexpected() {
    if (token_.text.empty() || token_.text[0] == ' ')
        SetError(message::FaultFormula);
    else
        SetError(std::string(message::UnexpectedSymbol) + token_.text);
}

bool TParser::StartsOperand() const {
    // Tokens that can begin the right side of a product without a sign. "+", "-" and "^" are left
    // out, because after an operand they belong to a sum or a power: [a] -2 is a difference.
    switch (token_.Kind) {
        case tokenkind::Variable: case tokenkind::Name: case tokenkind::Number: case '(': case '{': case '|':
            return true;
        default: return false;
    }
}

bool TParser::ParseStatFormula() {
    NextToken();
    TNode* e = Expression();
    // One "=" is accepted at the top level as a comparison; a second one is still there at the end
    // test and is refused.
    if (token_.Kind == tokenkind::Equals) {
        const int32_t pos = token_.Position;
        NextToken();
        TNode* r = Expression();
        e = dag_.NewOperator(op::Equal, "=", e, r, pos);
    }
    // Also catches whatever the rules left unread, such as an error token, which Factor does not
    // consume.
    if (token_.Kind != tokenkind::End) Expect(tokenkind::End);
    dag_.root = e;
    return !failed_;
}

TNode* TParser::Expression() {
    TNode* l = Term();
    while (token_.Kind == '+' || token_.Kind == '-') {
        // A copy is needed, since NextToken overwrites token_. Building on l makes the sum
        // associate to the left: 5 - 2 - 1 is (5 - 2) - 1 = 2.
        const TToken t = token_;
        NextToken();
        TNode* r = Term();
        l = dag_.NewOperator(t.Kind == '+' ? op::Plus : op::Minus, t.text, l, r, t.Position);
    }
    return l;
}

TNode* TParser::Term() {
    TNode* l = PowerFactor();
    for (;;) {
        if (token_.Kind == tokenkind::Times || token_.Kind == '/') {
            const TToken t = token_;
            NextToken();
            TNode* r = PowerFactor();
            l = dag_.NewOperator(t.Kind == '/' ? op::Divide : op::Times, t.text, l, r, t.Position);
        } else if (StartsOperand()) {
            // An implicit product has the same rank as "*" and "/" and also goes left to right:
            // 6/2[x] is (6/2) * [x].
            const int32_t pos = token_.Position;
            TNode* r = PowerFactor();
            l = dag_.NewOperator(op::Times, "*", l, r, pos);
        } else {
            return l;
        }
    }
}

// A second "^" is not part of the rule: 2^3^2 is refused.
TNode* TParser::PowerFactor() {
    TNode* f = Factor();
    if (token_.Kind == '^') {
        const int32_t pos = token_.Position;
        NextToken();
        TNode* g = Factor();
        f = dag_.NewOperator(op::Power, "^", f, g, pos);
    }
    return f;
}

TNode* TParser::Factor() {
    const TToken t = token_;
    switch (t.Kind) {
        case tokenkind::Number:
            NextToken();
            return dag_.NewLeaf(nodekind::Number, t.value, t.text, t.Position);
        case tokenkind::Variable:
            // The scanner marks a name it could not resolve by this value; no leaf is made, so the
            // emitter does not see it as an index.
            if (t.value == UnknownVariable) {
                SetError(message::NoUserFunction);
                return nullptr;
            }
            NextToken();
            return dag_.NewLeaf(nodekind::Variable, t.value, t.text, t.Position);
        case '(': {
            NextToken();
            TNode* e = Expression();
            Expect(')');
            return e;
        }
        case '+':
        case '-': {
            NextToken();
            // The sign covers a whole power: -2^2 is -(2^2) = -4. Because Factor itself accepts a
            // sign, 2^-3 works as well.
            TNode* f = PowerFactor();
            return dag_.NewOperator(t.Kind == '+' ? op::UnaryPlus : op::Negate, t.text, f, nullptr, t.Position);
        }
        case '|':
            // A bar that closes nowhere has no operand: refused here, so that it is never read
            // again as the start of an implicit product.
            if (!scanner_.MatchBars(t)) {
                Unexpected();
                return nullptr;
            }
            [[fallthrough]];
        case '{': {
            NextToken();
            TNode* e = Expression();
            // Both forms of the absolute value end on "}", so a closing bar has to arrive from the
            // scanner as that kind.
            Expect('}');
            return dag_.NewOperator(op::Abs, "{", e, nullptr, t.Position);
        }
        case '^': {
            // "^b log(x)": the logarithm of x to the base b.
            NextToken();
            TNode* base = Factor();
            if (token_.Kind != tokenkind::Name || token_.Code != op::Log) {
                Unexpected();
                return nullptr;
            }
            const TToken name = token_;
            NextToken();
            TNode* arg = FunctionArguments(1, op::Log);
            return dag_.NewOperator(op::LogBase, name.text, arg, base, name.Position);
        }
        case tokenkind::Name:
            return NameCall();
        case tokenkind::Error:
            return nullptr;  // not consumed: the end of the formula refuses it
        default:
            Unexpected();
            return nullptr;
    }
}

TNode* TParser::NameCall() {
    const TToken name = token_;
    NextToken();
    switch (name.Code) {
        case op::If:
        case op::CountPart: {
            Expect('(');
            TNode* condition = Condition();
            Expect(';');
            int count = 0;
            // For a function of three arguments wanted is 2, so ArgumentList may pass one ";" and
            // stops after two expressions. If it found fewer, the current token is not ";" and the
            // Expect(';') below is certain to record the error.
            const int wanted = std::max(name.ArgCount - 1, 1);
            TNode* rest = ArgumentList(wanted - 1, count);
            if (count < wanted) Expect(';');
            Expect(')');
            return dag_.NewOperator(name.Code, name.text, condition, rest, name.Position);
        }
        // Takes a condition where other functions take an expression, so comparisons and logical
        // operators may stand here.
        case op::Count: {
            Expect('(');
            TNode* condition = Condition();
            Expect(')');
            return dag_.NewOperator(op::Count, name.text, condition, nullptr, name.Position);
        }
        default:
            break;
    }
    TNode* exponent = nullptr;
    int32_t powerpos = 0;
    if (token_.Kind == '^') {  // sin^2([x]) is the square of the sine
        powerpos = token_.Position;
        NextToken();
        exponent = Factor();
    }
    TNode* args = FunctionArguments(name.ArgCount, name.Code);
    TNode* call = dag_.NewOperator(name.Code, name.text, args, nullptr, name.Position);
    if (exponent) call = dag_.NewOperator(op::Power, "^", call, exponent, powerpos);
    return call;
}

TNode* TParser::FunctionArguments(int count, uint8_t code) {
    // A function without arguments consumes nothing, not even parentheses.
    if (count == 0) return nullptr;
    if (count == 1 && token_.Kind != '(') {
        // sin 2[x] is sin(2[x])
        TNode* a = PowerFactor();
        if (StartsOperand()) {
            const int32_t pos = token_.Position;
            // The recursion takes in further factors until a parenthesised one, which ends the
            // argument: sin 2[x][y] is sin(2[x][y]), but sin 2([x])[y] is sin(2[x]) * [y].
            TNode* b = FunctionArguments(1, code);
            a = dag_.NewOperator(op::Times, "*", a, b, pos);
        }
        return a;
    }
    Expect('(');
    int found = 0;
    // The limit is the number of ";" that may follow the first argument. For a free number it
    // starts at -2 and only falls, so it does not reach the 0 that stops the list.
    TNode* list = ArgumentList(count > 0 ? count - 1 : -2, found);
    // Too few arguments would read values the call does not have; a recode needs whole triples.
    if ((count > 0 && found < count) || (code == op::Code && (found - 1) % 3 != 0)) Expect(';');
    // Reached with too few arguments as well; the Expect(';') above then recorded the error, as
    // the list ended on a token other than ";".
    Expect(')');
    return list;
}

TNode* TParser::ArgumentList(int limit, int& count) {
    std::vector<TNode*> items;
    std::vector<int32_t> positions;
    items.push_back(Expression());
    ++count;
    while (limit != 0 && token_.Kind == ';') {
        positions.push_back(token_.Position);
        NextToken();
        items.push_back(Expression());
        ++count;
        --limit;
    }
    TNode* chain = items.back();
    // Built from the back, so the first argument ends on top of the chain, as ArgumentsOf expects.
    // positions[i] is the ";" between items i and i + 1; a single item gets no separator.
    for (size_t i = items.size() - 1; i-- > 0;)
        chain = dag_.NewOperator(op::Separator, ",", items[i], chain, positions[i]);
    return chain;
}

TNode* TParser::Condition() {
    TNode* l = Relation();
    // "and" and "or" have equal rank and go left to right: a or b and c is (a or b) and c.
    while (token_.Kind == tokenkind::Logical && (token_.Code == op::And || token_.Code == op::Or)) {
        const TToken t = token_;
        NextToken();
        TNode* r = Relation();
        l = dag_.NewOperator(t.Code, t.text, l, r, t.Position);
    }
    return l;
}

// Chains such as [a] < [b] < [c] compare the 0 or 1 further.
TNode* TParser::Relation() {
    TNode* l = LogicalFactor();
    while (token_.Kind == tokenkind::Relation || token_.Kind == tokenkind::Equals) {
        const TToken t = token_;
        NextToken();
        TNode* r = LogicalFactor();
        l = dag_.NewOperator(t.Kind == tokenkind::Equals ? op::Equal : t.Code, t.text, l, r, t.Position);
    }
    return l;
}

TNode* TParser::LogicalFactor() {
    // A parenthesis at this place encloses a complete condition, and arithmetic does not continue
    // behind it: 2*([a]+1) is accepted, ([a]+1)*2 is not.
    if (token_.Kind == '(') {
        NextToken();
        TNode* c = Condition();
        Expect(')');
        return c;
    }
    if (token_.Kind == tokenkind::Logical && token_.Code == op::Not) {
        const TToken t = token_;
        NextToken();
        // "not" takes the next factor and not the comparison behind it: not [a] = 1 is (not [a]) =
        // 1. Parentheses give the other reading.
        TNode* f = LogicalFactor();
        return dag_.NewOperator(op::Not, t.text, f, nullptr, t.Position);
    }
    return Expression();
}

// ---------------------------------------------------------------- check, code, compile
bool CheckFormulaGraph(tdag& dag, TFormulaError& error) {
    TChecker checker(error);
    if (!dag.root) return checker.Refuse(nullptr);
    // Shape goes first because Split relies on it. SampleExtremes must come before Scoped: a V in
    // min(V; 5) has a body to stand in only once the min has become a sample minimum.
    if (!checker.Shaped(dag.root)) return false;
    TChecker::SampleExtremes(dag.root);
    return checker.Scoped(dag.root, false);
}

bool GenerateCode(const tdag& dag, TCodeString& code, int32_t& constantcount, TConstantTable& constants,
                  TFormulaError& error) {
    constantcount = 0;
    TEmitter emitter(constants);
    // Needs a graph that CheckFormulaGraph accepted; the emitter follows children without testing
    // them for null.
    emitter.Node(dag.root);
    if (int(emitter.code.size()) > MaxCodeLength) {
        // Since there are more than MaxCodeLength bytes, the entry at that index exists and
        // belongs to the first byte too many. The closing End is added later and does not count
        // towards the limit.
        error = TFormulaError{std::string(message::TooLong), emitter.where[MaxCodeLength]};
        return false;
    }
    if (emitter.count > MaxConstants) {
        error = TFormulaError{std::string(message::TooManyNumbers), emitter.constantOverflow};
        return false;
    }
    TStackCheck stack;
    stack.Segment(dag.root);
    if (stack.overflow >= 0) {
        error = TFormulaError{std::string(message::TooComplex), stack.overflow};
        return false;
    }
    // The caller's code string is first touched here, after the last test that can refuse the
    // formula.
    auto& bytes = TCodeStringAccess::Bytes(code);
    bytes = std::move(emitter.code);
    bytes.push_back(op::End);
    constantcount = emitter.count;
    return true;
}

bool CompileFormula(std::string_view text, TCodeString& code, int32_t& constantcount, const tsetup* dataset,
                    TFormulaError& error, TConstantTable& constants) {
    constantcount = 0;
    error = TFormulaError{};
    // Cleared before anything can fail, so a refused formula leaves an empty code string and a
    // count of 0, not those of an earlier formula.
    code = TCodeString{};
    // The text ends at the first zero character; without one, find returns npos and substr takes
    // everything.
    std::string work(text.substr(0, text.find('\0')));
    if (int(work.size()) > MaxFormulaLength) {
        error = TFormulaError{std::string(message::TooLong), MaxFormulaLength};
        return false;
    }
    TScanner scanner(work, dataset);
    tdag dag;
    TParser parser(scanner, dag);
    bool ok = parser.ParseStatFormula();
    if (!ok) error = parser.Error();
    if (ok) ok = CheckFormulaGraph(dag, error);
    TCodeString result;
    int32_t count = 0;
    if (ok) ok = GenerateCode(dag, result, count, constants, error);
    if (!ok) {
        // Guarantees that a false result comes with a message.
        if (error.message.empty()) error = TFormulaError{std::string(message::FaultFormula), 0};
        return false;
    }
    code = std::move(result);
    constantcount = count;
    return true;
}

}  // namespace stats::formula
