// Expressions of the linear-programming model language as trees: the parser, the linearity
// test, the evaluation at a unit vector and the numbering of the variables against the model's
// name list. These are the model language's own nodes, unrelated to the formula engine's.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "graphing/modules/lp/lpscanner.h"

namespace graphing::lp {

// Operator codes.
inline constexpr uint8_t OpMinus = 128, OpPlus = 129, OpTimes = 130, OpDivide = 131, OpNegate = 158,
                         OpUnaryPlus = 161, OpPower = 94, OpEquals = 162;
// Node kinds.
inline constexpr uint8_t NodeOperator = 0, NodeVariable = 1, NodeNumber = 2;

struct TNode {
    TNode* left = nullptr;   // the only operand of a unary operator
    TNode* right = nullptr;
    uint8_t op = 0;
    std::string name;        // variable name or operator text
    uint8_t kind = NodeOperator;
    extended value = 0;
    int32_t variable = 0;    // 1-based position in the model's name list once numbered
};

// One parsed expression; it owns every node of the parse.
class tdag {
public:
    TNode* root = nullptr;  // none when the parse made nothing
    TNode* Make();

private:
    std::vector<std::unique_ptr<TNode>> nodes_;
};

// Scans and parses one expression: expr [ "=" expr ]; trailing text is ignored. ok is false when
// a factor is missing or wrong.
std::unique_ptr<tdag> ParseLpExpression(std::string_view text, bool& ok);

// 0 constant, 1 linear, 2 not linear.
int LinearityClass(const TNode* node);

// The value with the numbered variable 1 and all others 0 (variable -1: all 0); false when the
// expression cannot be evaluated (a division by 0, a power, a relation).
bool EVALUATE(const TNode* node, int32_t variable, extended& value);

// Numbers the variables of the tree against names (compared without regard to case; new names
// are appended in the form written) and appends each occurrence's number to list.
void VULVARLIST(TNode* node, std::vector<std::string>& names, std::vector<int32_t>& list);

}  // namespace graphing::lp
