// The expression graph of the number-edit engine and its direct evaluator.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/numberedit/functable.h"

namespace common::numberedit {

// Node kinds.
namespace nodekind {
inline constexpr uint8_t Operation = 0;
inline constexpr uint8_t Name = 1;      // a variable (shared leaf)
inline constexpr uint8_t Fraction = 2;  // numerator / denominator
inline constexpr uint8_t Number = 3;
}  // namespace nodekind


class TNode {
public:
    TNode* left = nullptr;   // first operand or argument
    TNode* right = nullptr;  // second operand, argument list or base
    int32_t numerator = 0;
    int32_t denominator = 0;
    uint8_t code = 0;
    std::string name;
    uint8_t kind = nodekind::Operation;
    extended value = 0;
    // A function node's table entry (the token's), for the graphing program's compilation.
    TFunDesc* desc = nullptr;

    virtual ~TNode() = default;
};

// All nodes of one formula (owned, freed together) and the root.
class TDag {
public:
    TDag() = default;
    virtual ~TDag() = default;
    TDag(const TDag&) = delete;
    TDag& operator=(const TDag&) = delete;

    TNode* root = nullptr;

    // Name leaves are shared: a name leaf whose name equals (ignoring case) that of a name leaf
    // already made is that node.
    TNode* AddNode(uint8_t kind, const std::string& name, TNode* left, TNode* right, uint8_t code, extended value);
    TNode* NewLeaf(uint8_t kind, const std::string& name, extended value);
    TNode* NewOperatorNode(const std::string& name, uint8_t code, TNode* left, TNode* right, extended value);

    int Count() const { return int(nodes_.size()); }
    TNode& Node(int i) const { return *nodes_.at(size_t(i)); }

    virtual int Compare(const TNode& a, const TNode& b) const;

private:
    std::vector<std::unique_ptr<TNode>> nodes_;
};

int CompareInt(intptr_t a, intptr_t b);  // 0 equal, 1 greater, -1 less
// By kind, then name ignoring case, then (two operations of one name) the identity of the left
// child and then of the right child.
int CompareNodes(const TNode& a, const TNode& b);

// Computes the graph below a node into the nodes' values. Operations the engine does not compute,
// names, division by zero and results outside the 80-bit range clear ok. The graphing program
// derives from it to compute more codes.
class TDagEvaluator {
public:
    virtual ~TDagEvaluator() = default;
    void Evaluate(TNode* node, bool& ok);

protected:
    // The value of an operation node from its children's values (0 where a child is missing).
    virtual extended Operation(const TNode& node, extended l, extended r, bool& ok);
};

void EvaluateDag(TNode* node, bool& ok);

}  // namespace common::numberedit
