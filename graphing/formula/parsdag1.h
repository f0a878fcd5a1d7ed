// The formula parser: recursive descent over the scanner's tokens into an expression graph, and
// the two entries built on it: ParseFormula (register the variables, parse, handle an equation
// with the vertical variable, add a domain restriction, collect the parameters, fold and
// compile) and EvaluateConstantText (the number edit's constant formulas).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "graphing/formula/dag1.h"
#include "graphing/formula/funtab1.h"
#include "common/numberedit/scanner.h"

namespace graphing {

using common::numberedit::TScanner;
using common::numberedit::TToken;

// Token kinds of the shared scanner that are not the character itself.
enum : int {
    TokEnd = common::numberedit::kind::End,
    TokName = common::numberedit::kind::UnknownName,
    TokKnown = common::numberedit::kind::KnownName,
    TokNumber = common::numberedit::kind::Number,
    TokWord = common::numberedit::kind::Word,
    TokRelation = common::numberedit::kind::Relation,
    TokTimes = '*',   // also the multiplication dot made by the number scanner
    TokEquals = '=',  // a lone equals sign
    TokBracket = '[', // "[" not followed by a user function
};

inline constexpr int MaxFormulaLength = 250;
inline constexpr int MaxErrorLength = 256;

// One parse: the current token, the scanner, the graph being built and the first error.
class TFormulaParser {
public:
    TFormulaParser(TScanner& scanner, TDag& dag) : scanner_(scanner), dag_(dag) {}

    // Parses the whole text into the graph's root; true when no error was met.
    bool ParseTop();
    const std::string& Error() const { return error_; }

private:
    void ReadNextToken() { token_ = scanner_.NextToken(); }
    void SetError(const std::string& message);
    void Expect(int c);
    bool BeginsFactor() const;
    TNode* ParseSum();
    TNode* ParseTerm();
    TNode* ParsePower();
    TNode* ParseFactor();
    TNode* ParseKnownName();
    TNode* ParseArgs(int32_t n);
    TNode* ParseArgList(int32_t m);
    TNode* ParseCondition();
    TNode* ParseRelation();
    TNode* ParseNot();

    TScanner& scanner_;
    TDag& dag_;
    std::unique_ptr<TToken> token_ = std::make_unique<TToken>();
    std::string error_;
};

// The compiler entry of every module. Names left empty are not registered. The parameter list
// becomes the sorted parameter names, or none where the refusal says so; code is empty on
// failure (the closing 0 byte is not part of the string). Returns ok.
bool ParseFormula(const std::string& text, const std::string& horizontal, const std::string& second,
                  const std::string& third, const std::string& vertical, extended lowerbound,
                  extended upperbound, bool parametersallowed,
                  std::optional<std::vector<std::string>>& parameters, std::string& code, int32_t& count,
                  std::vector<extended>& constants, int32_t& firstfunctionslot, std::vector<TRef>& references,
                  bool& ok, std::string& error, bool equationrequired, bool equationsallowed);

// Evaluates a text without variables directly from its graph. The caller sets ok before the
// call; on failure ok is false and the result 1e100.
extended EvaluateConstantText(const std::string& text, bool& ok);

}  // namespace graphing
