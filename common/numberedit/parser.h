// The recursive-descent parser of the number-edit engine and its entry point for the number edit.
#pragma once

#include <memory>
#include <string>

#include "common/numberedit/dag.h"
#include "common/numberedit/scanner.h"

namespace common::numberedit {

// One parse at a time per parser object. The grammar levels are virtual so that the graphing
// program's parser can add to them; its own entry (variables, equations, domains, compilation)
// wraps Parse.
class TParser {
public:
    explicit TParser(const TNameTable& table = NameTable());
    virtual ~TParser() = default;
    TParser(const TParser&) = delete;
    TParser& operator=(const TParser&) = delete;

    // Texts longer than this are refused without a message (the work buffer's limit).
    size_t maxlength = 255;

    // Parses text in place (the bar look-ahead may rewrite its bars as braces) into dag and sets
    // dag.root. True when no error was recorded. With relations, a relation other than "=" is
    // taken at the top level too.
    bool Parse(std::string& text, TDag& dag, bool relations = false);

    // The first error of the last parse (empty when none) and the position of its token.
    const std::string& ErrorText() const { return errortext_; }
    int ErrorPosition() const { return errorposition_; }

    const TNameTable& Table() const { return table_; }

protected:
    virtual std::unique_ptr<TScanner> CreateScanner(std::string& text);

    // ---- the parse state of the running parse
    TScanner* scanner_ = nullptr;
    TDag* dag_ = nullptr;
    std::unique_ptr<TToken> token_;
    std::string errortext_;
    int errorposition_ = 0;

    // Parses the current scanner's text into the current graph.
    bool ParseExpression(TNode*& root);
    void GetNextToken();
    // The first message wins; the scanner moves to the end so that the parse winds down.
    void SetParseError(const std::string& message);
    // Records symbol + " expected instead of " + the found kind unless the token is that symbol;
    // reads the next token in every case.
    void Expect(int symbol);
    void SetComma(bool on);

    virtual TNode* ParseSum();
    virtual TNode* ParseTerm();
    virtual TNode* ParsePower();
    virtual TNode* ParseFactor();
    // A known name; the current token is the name.
    virtual TNode* ParseKnownName();
    virtual TNode* ParseArgs(int count);
    virtual TNode* ParseArgList(int count);
    virtual TNode* ParseCondition();
    virtual TNode* ParseComparison();
    virtual TNode* ParseNegation();

    // An argument list with too few elements: "fault formula" at the current token, replacing any
    // earlier message.
    virtual void RecordTooFewArguments();

    static bool StartsFactor(int k);  // a name, a known name, a number, "(", "{" or "|"

private:
    const TNameTable& table_;
};

// Parses and evaluates a formula text with the statistics programs' name table: the value with
// ok true, or 1e100 with ok false when the text does not parse, cannot be evaluated, or has 256
// characters or more. ok must be true on entry. Never throws.
extended EvaluateExpressionText(const std::string& text, bool& ok);
extended EvaluateExpressionText(const std::string& text, bool& ok, const TNameTable& table);

}  // namespace common::numberedit
