/*
 * Builds a formula's expression graph, orders its nodes and computes its value. The graph owns its
 * nodes in one list and hands out plain pointers, which stay valid while the graph lives, because
 * growing the list moves the owning pointers and not the nodes. Evaluation works from the leaves
 * up and leaves its results in the nodes, so a parent reads its operands from its children's value
 * fields. One ok flag passes through the whole walk; it is only ever cleared here, so the caller
 * sets it to true first.
 */
#include "common/numberedit/dag.h"

#include <cmath>

namespace common::numberedit {

TNode* TDag::AddNode(uint8_t kind, const std::string& name, TNode* left, TNode* right, uint8_t code, extended value)
{
    // When the leaf exists already, it is returned as it was and the value passed in is dropped.
    if (kind == nodekind::Name)
        for (const auto& n : nodes_)
            if (n->kind == nodekind::Name && SameName(n->name, name))
                return n.get();
    auto node = std::make_unique<TNode>();
    node->kind = kind;
    node->name = name;
    node->left = left;
    node->right = right;
    node->code = code;
    node->value = value;
    nodes_.push_back(std::move(node));
    return nodes_.back().get();
}

TNode* TDag::NewLeaf(uint8_t kind, const std::string& name, extended value)
{
    return AddNode(kind, name, nullptr, nullptr, 0, value);
}

TNode* TDag::NewOperatorNode(const std::string& name, uint8_t code, TNode* left, TNode* right, extended value)
{
    return AddNode(nodekind::Operation, name, left, right, code, value);
}

int TDag::Compare(const TNode& a, const TNode& b) const { return CompareNodes(a, b); }

int CompareInt(intptr_t a, intptr_t b)
{
    if (a == b)
        return 0;
    return a > b ? 1 : -1;
}

// Value, code and fraction parts take no part, so two number leaves with one name compare equal.
// Children are compared by address, not by content: two operations are equal only when they share
// the very same child nodes, and their order may differ from run to run.
int CompareNodes(const TNode& a, const TNode& b)
{
    if (a.kind != b.kind)
        return CompareInt(a.kind, b.kind);
    const size_t n = std::min(a.name.size(), b.name.size());
    for (size_t i = 0; i < n; ++i) {
        const int ca = AsciiUpper(static_cast<unsigned char>(a.name[i]));
        const int cb = AsciiUpper(static_cast<unsigned char>(b.name[i]));
        if (ca != cb)
            return CompareInt(ca, cb);
    }
    // One name begins with the other here, and the shorter comes first: "a" before "ab".
    if (a.name.size() != b.name.size())
        return CompareInt(intptr_t(a.name.size()), intptr_t(b.name.size()));
    if (a.kind != nodekind::Operation)
        return 0;
    const int l = CompareInt(reinterpret_cast<intptr_t>(a.left), reinterpret_cast<intptr_t>(b.left));
    if (l != 0)
        return l;
    return CompareInt(reinterpret_cast<intptr_t>(a.right), reinterpret_cast<intptr_t>(b.right));
}

void TDagEvaluator::Evaluate(TNode* node, bool& ok)
{
    if (!node) {
        ok = false;
        return;
    }
    if (node->kind == nodekind::Operation) {
        // Both children are always walked, even after a failure, as the graph is small.
        if (node->left)
            Evaluate(node->left, ok);
        if (node->right)
            Evaluate(node->right, ok);
    }
    // A failure met so far leaves this node's value as it was.
    if (!ok)
        return;
    switch (node->kind) {
    case nodekind::Name:
        ok = false;  // no variables here
        return;
    case nodekind::Fraction:
        if (node->denominator == 0) {
            ok = false;
            return;
        }
        // Converted before dividing, as a division of the integers would cut 1/2 to 0.
        node->value = extended(node->numerator) / extended(node->denominator);
        return;
    case nodekind::Number:
        return;
    default:
        break;
    }
    // Codes with one operand, such as Negate, use only the left child; Pi and E use neither.
    const extended l = node->left ? node->left->value : 0;
    const extended r = node->right ? node->right->value : 0;
    const extended v = Operation(*node, l, r, ok);
    if (!ok)
        return;
    if (!std::isfinite(v)) {  // division by zero, a root of a negative number, overflow
        ok = false;
        return;
    }
    node->value = v;
}

extended TDagEvaluator::Operation(const TNode& node, extended l, extended r, bool& ok)
{
    switch (node.code) {
    case code::Minus: return l - r;
    case code::Plus: return l + r;
    case code::Times: return l * r;
    case code::Divide:
        if (r == 0) {
            ok = false;
            return 0;
        }
        return l / r;
    case code::Sin: return std::sin(l);
    case code::Cos: return std::cos(l);
    case code::Sqrt:
        if (l < 0) {
            ok = false;
            return 0;
        }
        return std::sqrt(l);
    case code::Negate: return -l;
    case code::UnaryPlus: return l;
    case code::Equal: return l == r ? 1 : 0;
    case code::E: return std::exp(1.0L);
    case code::Greater: return l > r ? 1 : 0;
    case code::Less: return l < r ? 1 : 0;
    // Any operand other than 0 counts as true: 0.5 and 2 give 1.
    case code::And: return (l != 0 && r != 0) ? 1 : 0;
    case code::Or: return (l != 0 || r != 0) ? 1 : 0;
    case code::Not: return l == 0 ? 1 : 0;
    case code::Pi: return 3.14159265358979323851L;
    default:
        ok = false;
        return 0;
    }
}

void EvaluateDag(TNode* node, bool& ok)
{
    TDagEvaluator e;
    e.Evaluate(node, ok);
}

}  // namespace common::numberedit
