/*
 * Takes the graph of one formula from parsed nodes to byte code, or straight to a number.
 * CollectParameters gives the identifiers their positions and turns e and pi into operators.
 * FoldConstants then rewrites nodes in place, and CompileDag writes operands before operators and
 * fills the constant table. Parameters, constants and called functions share one numbering of
 * slots from 1, in that order, so the parameter count has to be final before compilation.
 * EvaluateDag needs none of the byte code and leaves each result in the node's value.
 */
#include "graphing/formula/dag1.h"

#include <algorithm>
#include <cmath>

#include "graphing/formula/tools1.h"
#include "graphing/formula/varsnu1.h"

namespace graphing {

namespace {

constexpr extended Pi = 3.14159265358979323846264338327950288L;
constexpr extended E = 2.71828182845904523536028747135266250L;

// The finite test comes first because an infinity equals its own rounding and would pass as whole.
bool IsWhole(extended v) { return std::isfinite(v) && v == std::rint(v); }
// Takes 128 bits because the sum of two products of 32-bit numbers can reach 2^63, one more than
// int64_t holds.
bool FitsInt32(__int128 v) { return v >= INT32_MIN && v <= INT32_MAX; }
bool IsConstant(const TNode* n) { return n && (n->kind == NodeFraction || n->kind == NodeReal); }

// Turns the node itself into a leaf, so whatever points to it sees the result. The fraction is not
// reduced (1/2 + 1/2 becomes 4/4) and its denominator may be negative. A zero denominator is kept,
// with MissingValue as the value, until the compilation refuses it.
void MakeFraction(TNode* n, int32_t num, int32_t den)
{
    n->kind = NodeFraction;
    n->numerator = num;
    n->denominator = den;
    n->value = den != 0 ? extended(num) / den : MissingValue;
    n->left = n->right = nullptr;
    n->editorfraction = false;
}

void MakeReal(TNode* n, extended v)
{
    n->kind = NodeReal;
    n->value = v;
    n->left = n->right = nullptr;
    n->editorfraction = false;
}

// The implicit product of a whole number and the editor's fraction is a mixed number: 2 3/4 is
// 11/4. Only the editor's fractions count, and only those whose denominator is not 1, so that
// 2 3, 2(3) and 2(3/4) stay products. A negative whole number negates the whole mixed number.
bool IsMixedNumber(const TNode* n)
{
    const TNode* a = n->left;
    const TNode* b = n->right;
    return n->code == 130 && n->name == "*+" && a && b && a->kind == NodeFraction && a->denominator == 1 &&
           b->kind == NodeFraction && b->editorfraction && b->denominator != 1 && b->denominator != 0;
}

// Replaces an operation on two constants by its result, exactly when both are fractions: 1/2 + 1/3
// gives (1·3 + 2·1) / (2·3) = 5/6. If nothing can be folded the node stays an operator and is
// compiled as one.
void FoldArithmetic(TNode* n)
{
    TNode* a = n->left;
    TNode* b = n->right;
    if (!IsConstant(a) || !IsConstant(b))
        return;
    if ((a->kind == NodeFraction && a->denominator == 0) || (b->kind == NodeFraction && b->denominator == 0))
        return;  // left for the compilation to refuse
    const bool mixed = IsMixedNumber(n);
    if (a->kind == NodeFraction && b->kind == NodeFraction) {
        const __int128 a1 = a->numerator, a2 = a->denominator, b1 = b->numerator, b2 = b->denominator;
        __int128 num = 0, den = 0;
        switch (n->code) {
        case 128: num = a1 * b2 - a2 * b1; den = a2 * b2; break;
        case 129: num = a1 * b2 + a2 * b1; den = a2 * b2; break;
        case 130:
            if (mixed) {
                // 2 3/4 gives 2·4 + 3 = 11 over 4; with -2 the numerator is -8 - 3 = -11.
                num = a1 * b2 + (a1 < 0 ? -b1 : b1);
                den = b2;
            } else {
                num = a1 * b1;
                den = a2 * b2;
            }
            break;
        case 131:
            // A division by zero stays in the graph as an operation; the same holds for real
            // operands below.
            if (b1 == 0)
                return;
            num = a1 * b2;
            den = a2 * b1;
            break;
        }
        if (FitsInt32(num) && FitsInt32(den)) {
            MakeFraction(n, int32_t(num), int32_t(den));
            return;
        }
        // Beyond 32 bits the exact fraction is given up for its real value.
    }
    const extended x = a->value, y = b->value;
    extended r = 0;
    switch (n->code) {
    case 128: r = x - y; break;
    case 129: r = x + y; break;
    case 130: r = mixed ? x + (x < 0 ? -y : y) : x * y; break;
    case 131:
        if (y == 0)
            return;
        r = x / y;
        break;
    }
    // A result that overflows is dropped and the operation stays as it was.
    if (std::isfinite(r))
        MakeReal(n, r);
}

// Chooses the form of a power by its exponent, which has been folded by now: x^2 has the fraction
// 2/1 and gets code 132, while 0.5 typed as a real goes on to PowerSwitch or to exp(ln(x)·0.5).
// Since e and pi count as identifiers until CollectParameters has run, running it later would give
// them the first road too.
void FoldPower(TNode* n, TDag& dag)
{
    const TNode* exponent = n->right;
    if (exponent && (exponent->kind == NodeFraction || exponent->kind == NodeIdentifier)) {
        n->code = 132;
    } else if (PowerSwitch) {
        n->code = 184;
    } else {
        TNode* ln = dag.NewOperatorNode("ln", 149, n->left, nullptr, 0);
        TNode* product = dag.NewOperatorNode("*", 130, ln, n->right, 0);
        n->name = std::string("exp");
        n->code = 148;
        n->left = product;
        n->right = nullptr;
    }
}

// The operands hang below a separator node on the left. Only whole values make a fraction;
// anything else stays an operation with code 182. A denominator of 0 is accepted here and refused
// by the compilation.
void FoldFraction(TNode* n)
{
    const TNode* sep = n->left;
    if (!sep || !IsConstant(sep->left) || !IsConstant(sep->right))
        return;
    const extended x = sep->left->value, y = sep->right->value;
    if (!IsWhole(x) || !IsWhole(y))
        return;
    if (!(std::fabs(x) <= INT32_MAX && std::fabs(y) <= INT32_MAX))
        throw compile_error("fraction beyond 32 bits");
    MakeFraction(n, int32_t(x), int32_t(y));
    // Has to follow MakeFraction, which clears the mark.
    n->editorfraction = true;
}

void FoldNegation(TNode* n)
{
    const TNode* a = n->left;
    if (!a)
        return;
    // -INT32_MIN does not fit in 32 bits, so that numerator goes on as a real number. A negated
    // editor's fraction loses its mark and can no longer be part of a mixed number.
    if (a->kind == NodeFraction && a->numerator != INT32_MIN)
        MakeFraction(n, -a->numerator, a->denominator);
    else if (IsConstant(a))
        MakeReal(n, -a->value);
}

// Writes postfix code into the caller's string and tables, which it holds by reference. After a
// compile_error they are left partly filled.
class Compiler {
public:
    Compiler(std::string& code, int32_t& count, std::vector<TRef>& refs, std::vector<extended>& constants)
        : code_(code), count_(count), refs_(refs), constants_(constants)
    {
    }

    bool vertical = false;

    // An identifier that was never numbered has value 0 and is stopped here as well.
    void Emit(uint8_t b)
    {
        if (b == 0)  // would end the code early
            throw compile_error("no operation");
        EmitPlaceholder();
        code_.back() = char(b);
    }

    // A byte filled in later (a jump offset or a length, never 0).
    void EmitPlaceholder()
    {
        // At most 999 bytes are accepted, which with the closing 0 makes CodeBufferSize. Emit goes
        // through here too, so this is the single place where the length is checked.
        if (code_.size() + 1 >= size_t(CodeBufferSize))  // room for the closing 0 byte
            throw compile_error("formula too long");
        code_.push_back(char(0));
    }

    // The slot number is also the byte that pushes the constant. Equal constants are not shared: 2
    // used twice takes two of the 31 slots.
    int32_t NewSlot(extended v)
    {
        if (count_ >= MaxSlots)
            throw compile_error("too many constants");
        ++count_;
        if (constants_.size() <= size_t(count_))
            constants_.resize(size_t(count_) + 1, 0);
        constants_[size_t(count_)] = v;
        return count_;
    }

    // Returns the number of bytes the node's code occupies.
    int Node(TNode* n, bool minmaxchain = false)
    {
        const size_t start = code_.size();
        Emitted(n, minmaxchain);
        return int(code_.size() - start);
    }

    // Replaces each recorded call byte by 32 plus a slot, one slot per different function. With
    // firstslot 4, calls of f, g and f become 36, 37 and 36. It must run after all constants have
    // their slots, because the function slots follow them without a gap.
    void PlaceFunctionSlots(int32_t firstslot)
    {
        std::vector<const TFunDesc*> slotentry(MaxSlots + 2, nullptr);
        for (TRef& r : refs_) {
            int32_t slot = 0;
            for (int32_t s = firstslot; s <= count_; ++s)
                if (slotentry[size_t(s)] == r.entry)
                    slot = s;
            if (slot == 0) {
                slot = NewSlot(0);  // the slot stands for the call; nothing is ever read from it
                slotentry[size_t(slot)] = r.entry;
            }
            code_[size_t(r.position)] = char(slot + 32);
        }
    }

private:
    void Emitted(TNode* n, bool minmaxchain)
    {
        if (!n)
            throw compile_error("missing operand");
        switch (n->kind) {
        case NodeIdentifier:
            // Parameters occupy the first slots, so the position found by CollectParameters is
            // itself the push byte.
            Emit(uint8_t(n->value));
            return;
        case NodeFraction:
            if (n->denominator == 0)
                throw compile_error("division by zero");
            Emit(uint8_t(NewSlot(extended(n->numerator) / n->denominator)));
            return;
        case NodeReal:
            Emit(uint8_t(NewSlot(n->value)));
            return;
        default:
            break;
        }
        switch (n->code) {
        case 132: {
            Node(n->left);
            TNode* e = n->right;
            if (e && e->kind == NodeFraction) {
                // A fraction exponent takes two slots, denominator first, then numerator, and
                // operation 183. The sign is moved to the numerator, in the graph as well: 2/-3
                // becomes -2/3. INT32_MIN is refused because it cannot be negated.
                int32_t num = e->numerator, den = e->denominator;
                if (den == 0 || num == INT32_MIN || den == INT32_MIN)
                    throw compile_error("impossible exponent");
                if (den < 0) {
                    num = -num;
                    den = -den;
                    e->numerator = num;
                    e->denominator = den;
                }
                Emit(uint8_t(NewSlot(den)));
                Emit(uint8_t(NewSlot(num)));
                Emit(183);
            } else {
                Node(e);
                Emit(132);
            }
            return;
        }
        // Layout: condition, 170, offset, then-branch, 171, offset, else-branch.
        case 169: {
            TNode* sep = n->right;
            if (!sep)
                throw compile_error("if without branches");
            Node(n->left);
            Emit(170);
            const size_t first = code_.size();
            EmitPlaceholder();
            const int thenlength = Node(sep->left);
            Emit(171);
            const size_t second = code_.size();
            EmitPlaceholder();
            const int elselength = Node(sep->right);
            // The offsets count from their own byte and must fit in 255. A then-branch of 1 byte
            // gives 4, past itself, the 171 and its offset, to the else-branch; an else-branch of
            // 2 bytes gives 3, to the byte after it.
            if (thenlength > 252 || elselength > 254)
                throw compile_error("branch too long");
            code_[first] = char(thenlength + 3);
            code_[second] = char(elselength + 1);
            return;
        }
        case 178:
        case 179: {
            TNode* sep = n->left;
            if (!sep || sep->code != 181 || !sep->right)
                throw compile_error("missing arguments");
            // The remaining arguments go first, as ordinary operands. The function's own code
            // follows between two equal operation bytes, so that it can be run repeatedly; its
            // length byte counts itself, so 3 bytes of code give 4.
            Node(sep->right);
            Emit(n->code);
            const size_t place = code_.size();
            EmitPlaceholder();
            const int flength = Node(sep->left);
            if (flength > 254)
                throw compile_error("function argument too long");
            code_[place] = char(flength + 1);
            Emit(n->code);
            return;
        }
        case 181:
            // The separator counts arguments only for min and max; elsewhere the arguments
            // simply follow one another.
            Node(n->left);
            // Only the right side carries the chain on: min(a, b, c), nested to the right, gives a
            // b c 181 181 and then the operation.
            Node(n->right, minmaxchain);
            if (minmaxchain)
                Emit(181);
            return;
        case 133:
        case 134:
            Node(n->left, true);
            Emit(n->code);
            return;
        default:
            break;
        }
        uint8_t code = n->code;
        if (n->left)
            Node(n->left);
        if (n->right)
            Node(n->right);
        if (code == CodeDomain101)
            vertical = true;
        if (IsMixedNumber(n))
            code = 129;
        Emit(code);
        // Remembers where the call byte stands, since its slot is not known until all constants
        // are numbered.
        if (code == CodeUserFunction)
            refs_.push_back(TRef{int32_t(code_.size() - 1), n->entry});
    }

    std::string& code_;
    int32_t& count_;
    std::vector<TRef>& refs_;
    std::vector<extended>& constants_;
};

// Changes only A to Z, whatever the locale; other bytes stay as they are.
std::string AsciiLower(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = char(c + 32);
    return s;
}

}  // namespace

int32_t CompareInt(int64_t a, int64_t b) { return a == b ? 0 : (a > b ? 1 : -1); }

// Orders by kind, then name without regard to case, a shorter name before its extensions.
// Operators are then ordered by the addresses of their operands, so they are equal only when they
// share the same operand nodes, and their order can differ from run to run. Leaf values are not
// compared.
int32_t CompareNodes(const TNode& a, const TNode& b)
{
    if (a.kind != b.kind)
        return CompareInt(a.kind, b.kind);
    const size_t n = std::min(a.name.size(), b.name.size());
    for (size_t i = 0; i < n; ++i) {
        const int d = int(AsciiUpper(static_cast<unsigned char>(a.name[i]))) -
                      int(AsciiUpper(static_cast<unsigned char>(b.name[i])));
        if (d != 0)
            return d > 0 ? 1 : -1;
    }
    if (a.name.size() != b.name.size())
        return CompareInt(int64_t(a.name.size()), int64_t(b.name.size()));
    if (a.kind != NodeOperator)
        return 0;
    const int32_t l = CompareInt(int64_t(reinterpret_cast<intptr_t>(a.left)), int64_t(reinterpret_cast<intptr_t>(b.left)));
    if (l != 0)
        return l;
    return CompareInt(int64_t(reinterpret_cast<intptr_t>(a.right)), int64_t(reinterpret_cast<intptr_t>(b.right)));
}

// An identifier found again keeps its first node and spelling, and the other arguments are
// ignored. Nodes are held by pointer and are not removed, so a TNode* stays valid while the passes
// add more.
TNode* TDag::AddNode(uint8_t kind, const std::string& name, TNode* left, TNode* right, uint8_t code, extended value)
{
    if (kind == NodeIdentifier)
        for (const auto& n : nodes_)
            if (n->kind == NodeIdentifier && SameName(n->name, name))
                return n.get();
    nodes_.push_back(std::make_unique<TNode>(kind, name, left, right, code, value));
    return nodes_.back().get();
}

int32_t TDag::CollectParameters(std::vector<std::string>& names)
{
    names.clear();
    for (const auto& n : nodes_) {
        if (n->kind != NodeIdentifier)
            continue;
        // As operators, e and pi take no parameter position.
        if (SameName(n->name, "e")) {
            n->kind = NodeOperator;
            n->code = 163;
        } else if (SameName(n->name, "pi")) {
            n->kind = NodeOperator;
            n->code = 180;
        } else {
            n->name = AsciiLower(n->name);
            auto at = std::lower_bound(names.begin(), names.end(), n->name);
            if (at == names.end() || *at != n->name)
                names.insert(at, n->name);
        }
    }
    // Needs its own pass, as a later name can still shift the earlier ones: after b alone, b would
    // be 1, but once A is read the list is a, b and b is 2.
    for (const auto& n : nodes_)
        if (n->kind == NodeIdentifier)
            n->value = extended(std::lower_bound(names.begin(), names.end(), n->name) - names.begin() + 1);
    return int32_t(names.size());
}

// Works from the leaves up, so an operator sees operands already folded. Visiting a shared node
// twice does no harm: a rewritten power no longer has code 94, and a folded node is no longer an
// operator.
void FoldConstants(TNode* n, TDag& dag)
{
    if (!n)
        return;
    if (n->kind == NodeReal) {
        // Whole reals become fractions over 1, which lets the arithmetic above them stay exact.
        if (std::fabs(n->value) < 2147483647.0L && IsWhole(n->value))
            MakeFraction(n, int32_t(n->value), 1);
        return;
    }
    if (n->kind != NodeOperator)
        return;
    FoldConstants(n->left, dag);
    FoldConstants(n->right, dag);
    switch (n->code) {
    case 94:
        if (n->right)  // a power; the table of sequence slot 30 (64 + 30) has one operand
            FoldPower(n, dag);
        break;
    case 128:
    case 129:
    case 130:
    case 131:
        FoldArithmetic(n);
        break;
    case 150:
        if (n->right) {  // a logarithm with its base: ln(x) / ln(base)
            n->left = dag.NewOperatorNode("ln", 149, n->left, nullptr, 0);
            n->right = dag.NewOperatorNode("ln", 149, n->right, nullptr, 0);
            n->name = std::string("/");
            n->code = 131;
        }
        break;
    case 158:
        FoldNegation(n);
        break;
    case 182:
        FoldFraction(n);
        break;
    default:
        break;
    }
}

// On entry count is the number of parameters, on return the number of all slots used. The
// references are not cleared here, unlike the code, and must come in empty, since each position is
// patched in the new code.
bool CompileDag(TDag& dag, std::string& code, int32_t& count, std::vector<TRef>& references,
                int32_t& firstfunctionslot, std::vector<extended>& constants)
{
    code.clear();
    if (count > MaxSlots)
        throw compile_error("too many parameters");
    if (constants.size() <= size_t(count))
        constants.resize(size_t(count) + 1, 0);
    Compiler c(code, count, references, constants);
    if (dag.root)
        c.Node(dag.root);
    // Taken after the constants and before the functions get slots: 2 parameters and 3 constants
    // make it 6, with call byte 38.
    firstfunctionslot = count + 1;
    c.PlaceFunctionSlots(firstfunctionslot);
    return c.vertical;
}

// Once ok is false it stays false, and the values in the nodes are then no result.
void EvaluateDag(TNode* n, bool& ok)
{
    if (!n)
        return;
    if (n->kind == NodeOperator) {
        if (n->left)
            EvaluateDag(n->left, ok);
        if (n->right)
            EvaluateDag(n->right, ok);
    }
    if (!ok)
        return;
    switch (n->kind) {
    case NodeIdentifier:
        ok = false;
        return;
    case NodeFraction:
        n->value = extended(n->numerator) / n->denominator;
        break;
    case NodeReal:
        break;
    default: {
        // A missing operand counts as 0.
        const extended l = n->left ? n->left->value : 0;
        const extended r = n->right ? n->right->value : 0;
        switch (n->code) {
        case 128: n->value = l - r; break;
        case 129: n->value = l + r; break;
        case 130: n->value = l * r; break;
        case 131:
            if (r == 0) {
                ok = false;
                return;
            }
            n->value = l / r;
            break;
        case 144: n->value = std::sin(l); break;
        case 145: n->value = std::cos(l); break;
        case 151:
            if (l < 0) {
                ok = false;
                return;
            }
            n->value = std::sqrt(l);
            break;
        case 158: n->value = -l; break;
        case 161: n->value = l; break;
        case 162: n->value = l == r ? 1 : 0; break;
        case 163: n->value = E; break;
        case 164: n->value = l > r ? 1 : 0; break;
        case 165: n->value = l < r ? 1 : 0; break;
        case 166: n->value = (l != 0 && r != 0) ? 1 : 0; break;
        case 167: n->value = (l != 0 || r != 0) ? 1 : 0; break;
        case 168: n->value = l == 0 ? 1 : 0; break;
        case 180: n->value = Pi; break;
        // Operations not listed fail, among them powers in any of their forms.
        default:
            ok = false;
            return;
        }
    }
    }
    // Infinities and not-a-number values are failures, as an arithmetic exception would be.
    if (!std::isfinite(n->value))
        ok = false;
}

}  // namespace graphing
