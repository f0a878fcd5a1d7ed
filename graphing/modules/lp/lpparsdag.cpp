/*
 * Parses an expression by recursive descent into a tree, and classifies, evaluates and numbers
 * such trees. Expr, Term, Power and Factor call each other in order of rising precedence with
 * token_ as the one token of lookahead, and a null result passes up and fails the parse.
 * VULVARLIST has to number the variables before EVALUATE can tell them apart, as unnumbered ones
 * all hold 0. LinearityClass looks at the shape of the tree alone and needs no numbers.
 */
#include "graphing/modules/lp/lpparsdag.h"

namespace graphing::lp {

TNode* tdag::Make()
{
    // Each node has its own allocation, so pointers handed out stay valid while the list grows,
    // and the nodes of an abandoned parse are freed with the tdag.
    nodes_.push_back(std::make_unique<TNode>());
    return nodes_.back().get();
}

namespace {

// Deep enough for any line a user types; deeper nesting is refused rather than overflowing the
// stack.
constexpr int MaxDepth = 200;

class tparser {
public:
    tparser(std::string_view text, tdag& dag) : scanner_(text), dag_(dag) { Advance(); }

    TNode* Top()
    {
        TNode* left = Expr();
        if (!left || token_.kind != '=')
            return left;
        Advance();
        TNode* right = Expr();
        return right ? Operator(OpEquals, "=", left, right) : nullptr;
    }

private:
    void Advance() { token_ = scanner_.Next(); }

    TNode* Operator(uint8_t op, const char* text, TNode* left, TNode* right)
    {
        TNode* n = dag_.Make();
        n->kind = NodeOperator;
        n->op = op;
        n->name = text;
        n->left = left;
        n->right = right;
        return n;
    }

    TNode* Expr()
    {
        // Expr and Factor each count a level, so a pair of parentheses costs two and at most 99
        // can nest. This return leaves depth_ raised, which no longer matters because the null
        // result ends the whole parse.
        if (++depth_ > MaxDepth)
            return nullptr;
        TNode* left = Term();
        while (left && (token_.kind == '+' || token_.kind == '-')) {
            const bool plus = token_.kind == '+';
            Advance();
            TNode* right = Term();
            left = right ? Operator(plus ? OpPlus : OpMinus, plus ? "+" : "-", left, right) : nullptr;
        }
        --depth_;
        return left;
    }

    static bool StartsImplicitProduct(int32_t kind)
    {
        return kind == TokName || kind == TokNumber || kind == '(' || kind == '{' || kind == '|';
    }

    TNode* Term()
    {
        TNode* left = Power();
        while (left) {
            // A product without an operator ranks with * and / and groups from the left, so "6/2
            // x" is (6/2)*x. A sign does not start one: "3 -x" is a subtraction.
            uint8_t op = OpTimes;
            if (token_.kind == '*' || token_.kind == '/') {
                op = token_.kind == '*' ? OpTimes : OpDivide;
                Advance();
            } else if (!StartsImplicitProduct(token_.kind)) {
                break;
            }
            TNode* right = Power();
            left = right ? Operator(op, op == OpTimes ? "*" : "/", left, right) : nullptr;
        }
        return left;
    }

    TNode* Power()
    {
        TNode* base = Factor();
        if (!base || token_.kind != '^')
            return base;
        Advance();
        TNode* exponent = Factor();
        return exponent ? Operator(OpPower, "^", base, exponent) : nullptr;
    }

    TNode* Factor()
    {
        if (++depth_ > MaxDepth)
            return nullptr;
        TNode* result = nullptr;
        switch (token_.kind) {
        case TokNumber:
            result = dag_.Make();
            result->kind = NodeNumber;
            result->value = token_.value;
            result->name = token_.text;
            Advance();
            break;
        case TokName:
            result = dag_.Make();
            result->kind = NodeVariable;
            result->name = token_.text;
            Advance();
            break;
        case '(':
            Advance();
            result = Expr();
            if (result && token_.kind == ')')
                Advance();
            break;
        case '+':
        case '-': {
            const bool plus = token_.kind == '+';
            Advance();
            // Taking a Power, not a Factor, puts the sign outside the exponent: -a^2 is -(a^2).
            TNode* operand = Power();
            result = operand ? Operator(plus ? OpUnaryPlus : OpNegate, plus ? "+" : "-", operand, nullptr) : nullptr;
            break;
        }
        default:
            break;
        }
        --depth_;
        return result;
    }

    TlpScanner scanner_;
    tdag& dag_;
    TLPToken token_;
    int depth_ = 0;
};

}  // namespace

std::unique_ptr<tdag> ParseLpExpression(std::string_view text, bool& ok)
{
    auto dag = std::make_unique<tdag>();
    tparser parser(text, *dag);
    // A failed parse still returns a tdag, with a null root that the functions below accept. Nodes
    // keep their own copy of names, so the tree does not depend on text afterwards.
    dag->root = parser.Top();
    ok = dag->root != nullptr;
    return dag;
}

int LinearityClass(const TNode* node)
{
    if (!node)
        return 0;
    if (node->kind == NodeVariable)
        return 1;
    if (node->kind == NodeNumber)
        return 0;
    // Judged by form and not by value: x*(y - y) counts as not linear although it is 0 throughout.
    // The missing right operand of a unary operator counts as constant.
    const int l = LinearityClass(node->left), r = LinearityClass(node->right);
    switch (node->op) {
    case OpPlus:
    case OpMinus: return l > r ? l : r;
    case OpNegate:
    case OpUnaryPlus: return l;
    case OpTimes:
        if (l == 0 && r == 0)
            return 0;
        return (l == 1 && r == 0) || (l == 0 && r == 1) ? 1 : 2;
    case OpDivide: return r != 0 ? 2 : l;
    case OpPower: return l != 0 ? 2 : 0;
    default: return 2;  // "=" and anything unknown
    }
}

bool EVALUATE(const TNode* node, int32_t variable, extended& value)
{
    if (!node)
        return false;
    if (node->kind == NodeVariable) {
        // For 2 x + 3 y + 4, variable -1 gives 4 and variable 1 gives 6; the difference, 2, is the
        // coefficient of x.
        value = node->variable == variable ? 1 : 0;
        return true;
    }
    if (node->kind == NodeNumber) {
        value = node->value;
        return true;
    }
    extended l = 0, r = 0;
    if (!EVALUATE(node->left, variable, l))
        return false;
    if (node->right && !EVALUATE(node->right, variable, r))
        return false;
    switch (node->op) {
    case OpPlus: value = l + r; return true;
    case OpMinus: value = l - r; return true;
    case OpTimes: value = l * r; return true;
    case OpDivide:
        if (r == 0)
            return false;
        value = l / r;
        return true;
    case OpNegate: value = -l; return true;
    case OpUnaryPlus: value = l; return true;
    // Powers end here even between constants, so "2^3 x" is linear to LinearityClass but still
    // cannot be evaluated.
    default: return false;
    }
}

void VULVARLIST(TNode* node, std::vector<std::string>& names, std::vector<int32_t>& list)
{
    if (!node)
        return;
    if (node->kind == NodeVariable) {
        // The search covers names from earlier expressions too, which keeps one number per
        // variable across the model. With rice and soy known, "Soy + fish + soy" appends 2, 3, 2
        // and adds fish; the repeats are left for the caller to drop.
        size_t i = 0;
        while (i < names.size() && !rtl::SameText(names[i], node->name))
            ++i;
        if (i == names.size())
            names.push_back(node->name);
        node->variable = int32_t(i) + 1;
        list.push_back(node->variable);
        return;
    }
    VULVARLIST(node->left, names, list);
    VULVARLIST(node->right, names, list);
}

}  // namespace graphing::lp
