// The compiler of the statistics formula engine: a recursive-descent parser reads the scanner's
// tokens into a formula graph, a check step adjusts and accepts or refuses the graph, and a
// generator writes the code string and the constant table that EvaluateCode interprets per case.
//
// The code string is the engine's own: single bytes for operations, 1 .. 31 for constants,
// 255 b1 b2 for variables, with jump distances after the jumps. A column aggregate ("@mean" ...)
// is marked by codes of its own, so that nothing else can be taken for one. Limits the user meets:
// 255 characters of formula, 255 bytes of code, 31 constants, 25 values on the evaluator's stack;
// a formula beyond one of them is refused with a message, as is every syntax error, a call with
// too few or too many arguments, an operator without an operand and a V outside the functions
// over the sample variables.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "stats/formula/formulascanner.h"

namespace stats {
class tsetup;
}

namespace stats::formula {

inline constexpr int MaxFormulaLength = 255;
inline constexpr int MaxCodeLength = 255;
inline constexpr int MaxConstants = 31;
inline constexpr int StackSlots = 25;

// The messages a refused formula gets. Besides these, a missing symbol gives a two-character
// message: the character of the kind expected and the byte of the kind found (";)" for a ")"
// where a ";" belongs; the end of the text is byte 0).
namespace message {
inline constexpr std::string_view UnexpectedSymbol = "unexpected symbol: ";
inline constexpr std::string_view FaultFormula = "fault formula";
inline constexpr std::string_view NoUserFunction = "[ is not followed by a valid user function";
inline constexpr std::string_view TooLong = "formula too long";
inline constexpr std::string_view TooManyNumbers = "too many numbers in the formula";
inline constexpr std::string_view TooComplex = "formula too complex";
}  // namespace message

struct TFormulaError {
    std::string message;    // at most 255 characters; empty when the formula compiled
    int32_t position = -1;  // offset in the formula text of the token it concerns
};

// Constant n of a code string is entry n (1-based); entry 0 is not used.
using TConstantTable = std::array<extended, MaxConstants + 1>;

// One step of the evaluator's own form of a code string, decoded from the bytes when the code is
// first evaluated: jump targets resolved, a constant or variable that the next operation takes
// folded into it.
struct TStep {
    uint8_t kind = 0;     // what the run loop does (the evaluator's own numbering)
    uint8_t code = 0;     // the operation code, or one of the evaluator's own
    uint8_t form = 0;     // where the operands come from: the stack, or values of the step's own
    uint8_t source = 0;   // the step's first value: a constant, a variable, V, ...
    uint8_t source2 = 0;  // its second value
    uint8_t count = 0;    // the separators of a function of any number of arguments
    uint8_t base = 0;     // the kind as the step runs alone, where kind joins it with the next steps
    uint8_t then = 0;     // how a joined step passes its value on to the next one
    int32_t arg = 0;      // constant or variable number of the first value, or the step a jump goes to
    int32_t arg2 = 0;     // of the second value
    int32_t end = 0;      // the step that ends a body
    double number = 0;    // the first value when it is a constant that a double holds
    double number2 = 0;   // the second
};

// The steps with the variables they name read straight from their place in the case record
// (source fields the evaluator's own), and what each of those variables was when they were made:
// they stand for the plain steps for as long as every one keeps its kind and place, over a case
// record at least needed bytes long.
struct TFieldSteps {
    struct TField {
        int32_t variable = 0;
        int16_t kind = 0;
        uint16_t offset = 0;
    };
    std::vector<TStep> steps;
    std::vector<TField> fields;
    int needed = 0;
    bool made = false;
};

class TCodeString {
public:
    bool Empty() const { return bytes_.empty(); }
    // The code followed by its closing zero; empty when nothing was compiled into it.
    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    // Bytes of code, the closing zero not counted.
    int Length() const { return bytes_.empty() ? 0 : int(bytes_.size()) - 1; }
    bool operator==(const TCodeString& other) const { return bytes_ == other.bytes_; }

private:
    friend struct TCodeStringAccess;
    std::vector<uint8_t> bytes_;
    // Made by the evaluator with the constant table it was given; dropped when the bytes change.
    mutable std::vector<TStep> steps_;
    mutable const void* stepconstants_ = nullptr;
    // Made from steps_ for the data set last evaluated over; dropped with them.
    mutable TFieldSteps fieldsteps_;
};

// Only the generator and the column-aggregate pre-pass write code strings, so that the evaluator
// may rely on every code string being well formed.
struct TCodeStringAccess {
    static std::vector<uint8_t>& Bytes(TCodeString& code) {
        code.steps_.clear();
        code.fieldsteps_.made = false;
        return code.bytes_;
    }
    static std::vector<TStep>& Steps(const TCodeString& code) { return code.steps_; }
    static TFieldSteps& FieldSteps(const TCodeString& code) { return code.fieldsteps_; }
    static const void*& StepConstants(const TCodeString& code) { return code.stepconstants_; }
};

// The bytes the instruction starting with this code takes.
constexpr int InstructionLength(uint8_t code) {
    switch (code) {
        case op::Variable: case op::V: return 3;
        case op::JumpIfZero: case op::Jump: case op::ColumnJump: case op::ColumnBlock: case op::ColumnZBlock:
            return 2;
        default: return 1;
    }
}

// The functions over the sample variables of a case whose first argument is run once per
// variable: their code opens a body that a BodyEnd closes.
constexpr bool OpensBody(uint8_t code) {
    switch (code) {
        case op::CountPart: case op::MeanPart: case op::SDPart: case op::SumPart: case op::SkewnessPart:
        case op::CurtosisPart: case op::SampleMax: case op::SampleMin: case op::UniqueNumbers: case op::Q1:
        case op::Q3: case op::Median: case op::MedianPart: case op::Q1Part: case op::Q3Part:
            return true;
        default: return false;
    }
}

// ---------------------------------------------------------------- the formula graph
class TNode {
public:
    uint8_t Kind = 0;  // 0 operator or function, 1 variable, 2 number
    uint8_t Code = 0;  // operation code of an operator
    std::string text;  // the token text ("," for a separator, "*" for an implicit product)
    extended value = 0;  // a number, or a variable's index
    TNode* Left = nullptr;   // first operand, or the argument chain of a function
    TNode* Right = nullptr;  // second operand
    int32_t Position = 0;    // of the token that made the node
};

namespace nodekind {
inline constexpr uint8_t Operator = 0;
inline constexpr uint8_t Variable = 1;
inline constexpr uint8_t Number = 2;
}  // namespace nodekind

// Owns every node made through it; equal subexpressions are not shared. Arguments are chains of
// separators: f(a; b; c) has Left = separator(a, separator(b, c)).
class tdag {
public:
    TNode* NewLeaf(uint8_t kind, extended value, std::string text, int32_t position);
    TNode* NewOperator(uint8_t code, std::string text, TNode* left, TNode* right, int32_t position);
    // Orders by kind, then text (case ignored), then, for operators of equal text, by the identity
    // of their operands.
    static int CompareNodes(const TNode* a, const TNode* b);
    int Count() const { return int(nodes_.size()); }

    TNode* root = nullptr;

private:
    TNode* AddNode(std::unique_ptr<TNode> node);
    std::vector<std::unique_ptr<TNode>> nodes_;
};

// The arguments of a separator chain, in order.
std::vector<const TNode*> ArgumentsOf(const TNode* chain);

class TParser {
public:
    TParser(TScanner& scanner, tdag& dag) : scanner_(scanner), dag_(dag) {}
    // Builds the graph into the dag; false with the first error when the text is no formula.
    bool ParseStatFormula();
    const TFormulaError& Error() const { return error_; }

private:
    void NextToken() { token_ = scanner_.GetToken(); }
    void Record(std::string_view message, int32_t position);
    void SetError(std::string_view message);
    void Expect(uint8_t kind);
    void Unexpected();
    TNode* Expression();
    TNode* Term();
    TNode* PowerFactor();
    TNode* Factor();
    TNode* NameCall();
    TNode* FunctionArguments(int count, uint8_t code);
    TNode* ArgumentList(int limit, int& count);
    TNode* Condition();
    TNode* Relation();
    TNode* LogicalFactor();
    bool StartsOperand() const;

    TScanner& scanner_;
    tdag& dag_;
    TToken token_;
    TFormulaError error_;
    bool failed_ = false;
};

// Makes min and max over V the minimum and maximum over the sample variables, and refuses a
// graph that is empty, has an operator without its operands, a V outside the first argument of
// a function over the sample variables, or such a function inside another one's first argument.
bool CheckFormulaGraph(tdag& dag, TFormulaError& error);
// Writes the code of an accepted graph; refuses code beyond the limits. The constants count from
// 1 in the order the code meets them; count and SampleSize are taken as they are now.
bool GenerateCode(const tdag& dag, TCodeString& code, int32_t& constantcount, TConstantTable& constants,
                  TFormulaError& error);

// Compiles the formula over the data set's variables (dataset may be null). True with the code and
// constants; false with an empty code, no constants and the first error. A zero byte ends the text.
bool CompileFormula(std::string_view text, TCodeString& code, int32_t& constantcount, const tsetup* dataset,
                    TFormulaError& error, TConstantTable& constants);

}  // namespace stats::formula
