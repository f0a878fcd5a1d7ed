// The expression graph the parser builds for one formula, the passes that run over it (naming of
// parameters and of e and pi, constant folding with exact fractions, the rewriting of powers and
// logarithms), its compilation into byte code and a constant table, and the direct evaluation of
// constant graphs that the number edit uses.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "graphing/formula/funtab1.h"

namespace graphing {

// Node kinds.
enum : uint8_t { NodeOperator = 0, NodeIdentifier = 1, NodeFraction = 2, NodeReal = 3 };

class TNode {
public:
    TNode(uint8_t kind, const std::string& name, TNode* left, TNode* right, uint8_t code, extended value)
        : left(left), right(right), code(code), name(name), kind(kind), value(value)
    {
    }

    TNode* left = nullptr;   // the only operand of unary operators and functions
    TNode* right = nullptr;
    int32_t numerator = 0;   // kind 2
    int32_t denominator = 0; // kind 2
    uint8_t code = 0;
    std::string name;        // the token's text, or "*", "*+", "komma", "ln", "exp", "/"
    uint8_t kind = 0;
    // Kind 3: the number; kind 2: numerator/denominator; kind 1: the parameter's position (from
    // 1) after CollectParameters; the result after EvaluateDag.
    extended value = 0;
    const TFunDesc* entry = nullptr;  // code 175: the user function called (the table owns it)
    bool editorfraction = false;  // kind 2 made from the editor's fraction (_breuk)
};

// A call of another graph in compiled code: where the call byte stands and whom it calls.
struct TRef {
    int32_t position = 0;
    const TFunDesc* entry = nullptr;
};

// Refusal of a formula by the folding or the compilation (a limit of the byte code, a fraction
// without denominator, a whole number beyond 32 bits); ParseFormula turns it into a silent failure.
struct compile_error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Limits of the byte code: one-byte slot numbers, offsets and lengths; a 1000-byte buffer.
inline constexpr int MaxSlots = 31;
inline constexpr int CodeBufferSize = 1000;

int32_t CompareInt(int64_t a, int64_t b);
int32_t CompareNodes(const TNode& a, const TNode& b);

class TDag {
public:
    TDag() = default;
    virtual ~TDag() = default;
    TDag(const TDag&) = delete;
    TDag& operator=(const TDag&) = delete;

    // Makes a node and appends it; an identifier of a name already used (ignoring case) is the
    // node made for it before.
    TNode* AddNode(uint8_t kind, const std::string& name, TNode* left, TNode* right, uint8_t code, extended value);
    TNode* NewLeaf(uint8_t kind, const std::string& name, extended value)
    {
        return AddNode(kind, name, nullptr, nullptr, 0, value);
    }
    TNode* NewOperatorNode(const std::string& name, uint8_t code, TNode* left, TNode* right, extended value)
    {
        return AddNode(NodeOperator, name, left, right, code, value);
    }
    virtual int32_t Compare(const TNode& a, const TNode& b) const { return CompareNodes(a, b); }

    // Names e and pi, lower-cases the others and numbers them from 1 in the sorted list of their
    // names; the result is the number of parameters.
    int32_t CollectParameters(std::vector<std::string>& names);

    TNode* root = nullptr;
    int Count() const { return int(nodes_.size()); }
    TNode* Get(int i) const { return nodes_[size_t(i)].get(); }

private:
    std::vector<std::unique_ptr<TNode>> nodes_;
};

// Folds the subtree in place (post-order). Throws compile_error for a fraction beyond 32 bits.
void FoldConstants(TNode* node, TDag& dag);

// Compiles the graph: code (without the closing 0 byte, which the caller's buffer adds), the
// running slot count (which starts at the number of parameters), the calls of user functions,
// the first function slot and the constant table (slots from 1; resized as needed). Returns true
// when the vertical variable occurs in the formula. Throws compile_error when a limit is passed.
bool CompileDag(TDag& dag, std::string& code, int32_t& count, std::vector<TRef>& references,
                int32_t& firstfunctionslot, std::vector<extended>& constants);

// Direct evaluation of a constant graph into the nodes' values; requires ok true on entry.
void EvaluateDag(TNode* node, bool& ok);

inline bool IsVerticalVariable(const TNode* node)
{
    return node && node->kind == NodeOperator && node->code == CodeDomain101;
}

}  // namespace graphing
