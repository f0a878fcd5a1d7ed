/*
 * Turns a formula text into an expression graph by recursive descent and can compute its value.
 * Parse makes a scanner and ParseExpression starts the descent: sums call terms, terms call
 * powers, powers call factors, and a factor goes back to sums inside brackets. The levels share
 * one look-ahead token, token_: a level starts with the first token of its construct in hand and
 * ends with the first token after it. An error sends the scanner to its end so that the loops stop
 * by themselves, and the graph counts only when Parse returns true.
 */
#include "common/numberedit/parser.h"

namespace common::numberedit {

// Only a reference is kept, so the table must outlive the parser.
TParser::TParser(const TNameTable& table) : table_(table) {}

std::unique_ptr<TScanner> TParser::CreateScanner(std::string& text)
{
    return std::make_unique<TScanner>(text, table_);
}

bool TParser::Parse(std::string& text, TDag& dag, bool relations)
{
    errortext_.clear();
    errorposition_ = 0;
    // A refusal leaves dag.root as it was and records no message, so the caller must go by the
    // result. The limit also bounds the recursion: a text of opening brackets goes one round of
    // calls deeper per character.
    if (text.size() > maxlength)
        return false;
    std::unique_ptr<TScanner> scanner = CreateScanner(text);
    scanner->relations = relations;
    scanner_ = scanner.get();
    dag_ = &dag;
    TNode* root = nullptr;
    const bool ok = ParseExpression(root);
    dag.root = root;
    // The scanner ends with this call and the graph is the caller's, so neither pointer may stay
    // behind.
    scanner_ = nullptr;
    dag_ = nullptr;
    return ok;
}

bool TParser::ParseExpression(TNode*& root)
{
    errortext_.clear();
    errorposition_ = 0;
    SetComma(true);
    token_ = std::make_unique<TToken>();
    GetNextToken();
    root = ParseSum();
    // At most one relation is taken here: "=" in both modes, the four others only with relations
    // on. A second "=" or a "<>" stays unread and fails the test for the end below.
    if (token_->kind == '=') {
        GetNextToken();
        TNode* right = ParseSum();
        root = dag_->NewOperatorNode("=", code::Equal, root, right, 0);
    } else if (scanner_->relations && token_->kind == kind::Relation &&
               (token_->code == code::Greater || token_->code == code::Less || token_->code == code::LessEqual ||
                token_->code == code::GreaterEqual)) {
        const uint8_t c = token_->code;
        const char* name = c == code::Greater ? ">" : c == code::Less ? "<" : c == code::LessEqual ? "<=" : ">=";
        GetNextToken();
        TNode* right = ParseSum();
        root = dag_->NewOperatorNode(name, c, root, right, 0);
    }
    // The scanner skips blanks and gives no token for them, so this Expect records an error for
    // whatever token is left.
    if (token_->kind != kind::End)
        Expect(' ');
    token_.reset();
    return errortext_.empty();
}

void TParser::GetNextToken() { token_ = scanner_->NextToken(); }

// The scanner moves but token_ stays, so callers read once more after an error to get the End
// token, which no loop of the grammar accepts.
void TParser::SetParseError(const std::string& message)
{
    if (errortext_.empty()) {
        errortext_ = message.substr(0, 256);
        errorposition_ = token_ ? token_->position : 0;
    }
    scanner_->MoveToEnd();
}

void TParser::Expect(int symbol)
{
    if (token_->kind != symbol) {
        std::string message = std::string(1, char(symbol)) + " expected instead of " + token_->KindText();
        SetParseError(message.substr(0, 26));
    }
    GetNextToken();
}

void TParser::SetComma(bool on) { scanner_->comma = on; }

// Signs are left out because "a -b" must stay a subtraction, and "^" because ParsePower takes it.
// A "|" can count as an opening bar here, since CheckBar has by then turned the closing bars into
// "}".
bool TParser::StartsFactor(int k)
{
    return k == kind::UnknownName || k == kind::KnownName || k == kind::Number || k == '(' || k == '{' || k == '|';
}

// Groups from the left: 5-2-1 becomes (5-2)-1.
TNode* TParser::ParseSum()
{
    TNode* node = ParseTerm();
    while (token_->kind == '+' || token_->kind == '-') {
        const std::string name = token_->text;
        const uint8_t c = token_->kind == '+' ? code::Plus : code::Minus;
        GetNextToken();
        TNode* right = ParseTerm();
        node = dag_->NewOperatorNode(name, c, node, right, 0);
    }
    return node;
}

// Written and implied products and quotients have one rank and group from the left, so 1/2x
// becomes (1/2)*x.
TNode* TParser::ParseTerm()
{
    TNode* node = ParsePower();
    for (;;) {
        const int k = token_->kind;
        if (k == '*' || k == '/') {
            GetNextToken();
            TNode* right = ParsePower();
            node = dag_->NewOperatorNode(k == '*' ? "*" : "/", k == '*' ? code::Times : code::Divide, node, right, 0);
        } else if (StartsFactor(k)) {
            // 2p and 3(x+1) are products.
            TNode* right = ParsePower();
            // The name "*+" tells an implied product from a written "*"; the code is the same.
            node = dag_->NewOperatorNode("*+", code::Times, node, right, 0);
        } else {
            return node;
        }
    }
}

// Takes a single exponent, which is a factor and may have a sign, as in 2^-1. In 2^3^2 the second
// "^" stays unread and the parse fails; 2^(3^2) parses.
TNode* TParser::ParsePower()
{
    TNode* node = ParseFactor();
    if (token_->kind == '^') {
        GetNextToken();
        TNode* exponent = ParseFactor();
        node = dag_->NewOperatorNode("^", code::Power, node, exponent, 0);
    }
    return node;
}

// Returns null only after an error is recorded. Callers may still build nodes on it, because Parse
// then returns false and EvaluateExpressionText does not evaluate the graph.
TNode* TParser::ParseFactor()
{
    const int k = token_->kind;
    switch (k) {
    case kind::UnknownName: {
        TNode* n = dag_->NewLeaf(nodekind::Name, token_->text, 0);
        GetNextToken();
        return n;
    }
    case kind::Number: {
        TNode* n = dag_->NewLeaf(nodekind::Number, token_->text, token_->value);
        GetNextToken();
        return n;
    }
    case kind::KnownName:
        return ParseKnownName();
    case '(': {
        GetNextToken();
        TNode* n = ParseSum();
        Expect(')');
        return n;
    }
    case '+':
    case '-': {
        const std::string name = token_->text;
        GetNextToken();
        // The operand is a whole power, so -2^2 is -(2^2) = -4.
        TNode* operand = ParsePower();
        return dag_->NewOperatorNode(name, k == '+' ? code::UnaryPlus : code::Negate, operand, nullptr, 0);
    }
    // A leading "^" gives the base of a logarithm: ^2 log 8 makes a Log node with 8 as first
    // operand and 2 as second. Name and entry are copied before Expect replaces the token.
    case '^': {
        GetNextToken();
        TNode* base = ParseFactor();
        if (token_->kind == kind::KnownName && token_->code == code::Log) {
            const std::string name = token_->text;
            TFunDesc* desc = token_->desc;
            Expect(kind::KnownName);
            TNode* operand = ParseArgs(1);
            TNode* n = dag_->NewOperatorNode(name, code::Log, operand, base, 0);
            n->desc = desc;
            return n;
        }
        SetParseError("expected logarithm");
        GetNextToken();
        return nullptr;
    }
    case '[':
        SetParseError("[ is not followed by a valid user function");
        GetNextToken();
        return nullptr;
    default:
        break;
    }
    // The token in hand was read before CheckBar rewrote the text, so it is still "|", while its
    // partner now reads as "}": "|x|" has become "{x}".
    if (k == '{' || (k == '|' && scanner_->CheckBar(*token_))) {
        GetNextToken();
        TNode* operand = ParseSum();
        TNode* n = dag_->NewOperatorNode("|", code::Abs, operand, nullptr, 0);
        Expect('}');
        return n;
    }
    if (k == '|')
        SetParseError("wrong absolute symbol");
    else if (!token_->text.empty() && token_->text[0] != ' ')
        SetParseError("unexpected symbol: " + token_->text);
    else
        SetParseError("fault formula");
    // The scanner stands at the end now; taking the next token lets every loop above wind down.
    GetNextToken();
    return nullptr;
}

// The token's fields are copied first because GetNextToken replaces the token; desc points to an
// entry of the table.
TNode* TParser::ParseKnownName()
{
    const std::string name = token_->text;
    const uint8_t c = token_->code;
    const int argcount = token_->argcount;
    const extended value = token_->value;
    TFunDesc* desc = token_->desc;
    GetNextToken();
    TNode* node = nullptr;
    if (c == code::If) {
        // Expect reads one token ahead, so the comma must be off before the bracket is passed, or
        // the condition's first token would be scanned with the old setting.
        SetComma(false);
        Expect('(');
        TNode* condition = ParseCondition();
        Expect(';');
        // The condition is one of the arguments and ParseArgList reads count + 1 elements: an
        // argcount of 3 gives 1 here and so two branches.
        TNode* branches = ParseArgList(argcount - 2);
        Expect(')');
        SetComma(true);
        node = dag_->NewOperatorNode(name, c, condition, branches, value);
    } else if (c == code::UserFunction) {
        TNode* argument = nullptr;
        if (token_->kind == '(') {
            GetNextToken();
            argument = ParseSum();
            Expect(')');
        } else {
            // Without brackets the function is applied to the domain variable itself.
            argument = dag_->NewOperatorNode(table_.GetDomein(), code::Domain, nullptr, nullptr, 0);
        }
        node = dag_->NewOperatorNode(name, c, argument, nullptr, value);
    } else {
        TNode* exponent = nullptr;
        if (token_->kind == '^') {  // sin^2 x is the square of sin x
            GetNextToken();
            exponent = ParseFactor();
        }
        TNode* arguments = ParseArgs(argcount);
        node = dag_->NewOperatorNode(name, c, arguments, nullptr, value);
        // Set here too, because with an exponent the method returns the power node and skips the
        // assignment at the end.
        node->desc = desc;
        if (exponent)
            return dag_->NewOperatorNode("^", code::Power, node, exponent, 0);
    }
    node->desc = desc;
    return node;
}

// An argcount of -1 passes both tests below and so requires brackets. With brackets the argument
// ends at ")", which makes sin(x)y the product of sin(x) and y.
TNode* TParser::ParseArgs(int count)
{
    if (count == 0)
        return nullptr;
    if (count == 1 && token_->kind != '(') {
        // sin 2x is the sine of 2x; sin 2 x is the sine of 2, times x.
        TNode* argument = ParsePower();
        if (!token_->spacebefore && StartsFactor(token_->kind)) {
            TNode* rest = ParseArgs(1);
            argument = dag_->NewOperatorNode("*", code::Times, argument, rest, 0);
        }
        return argument;
    }
    SetComma(true);
    Expect('(');
    TNode* list = ParseArgList(count - 1);
    Expect(')');
    SetComma(true);
    return list;
}

// count is the number of elements due after this one. Three arguments give komma(a, komma(b, c)).
// A negative count never reaches 0, so the list may have any length; with too many elements for a
// fixed count, the ";" stays unread and the caller's Expect(')') reports it.
TNode* TParser::ParseArgList(int count)
{
    TNode* first = ParseSum();
    if (count == 0)
        return first;
    if (token_->kind == ';') {
        GetNextToken();
        TNode* rest = ParseArgList(count - 1);
        return dag_->NewOperatorNode("komma", code::Komma, first, rest, 0);
    }
    if (count > 0)
        RecordTooFewArguments();
    return first;
}

// Writes the error directly because SetParseError would keep an earlier one. The current token
// stays, so a ")" that ended the list too soon still satisfies the caller's Expect.
void TParser::RecordTooFewArguments()
{
    errortext_ = "fault formula";
    errorposition_ = token_->position;
    scanner_->MoveToEnd();
}

// AND and OR have the same rank and group from the left: a OR b AND c is (a OR b) AND c.
TNode* TParser::ParseCondition()
{
    TNode* node = ParseComparison();
    while (token_->kind == kind::Word && (SameName(token_->text, "AND") || SameName(token_->text, "OR"))) {
        const std::string name = token_->text;
        const uint8_t c = SameName(name, "AND") ? code::And : code::Or;
        GetNextToken();
        TNode* right = ParseComparison();
        node = dag_->NewOperatorNode(name, c, node, right, 0);
    }
    return node;
}

TNode* TParser::ParseComparison()
{
    TNode* node = ParseNegation();
    while (token_->kind == '=' || token_->kind == kind::Relation) {
        const std::string name = token_->text;
        const uint8_t c = token_->kind == '=' ? code::Equal : token_->code;
        GetNextToken();
        TNode* right = ParseNegation();
        node = dag_->NewOperatorNode(name, c, node, right, 0);
    }
    return node;
}

// NOT binds tighter than a relation: NOT a=b is (NOT a)=b, and NOT (a=b) negates the comparison. A
// bracket here holds a whole condition, of which a plain sum is the simplest case.
TNode* TParser::ParseNegation()
{
    if (token_->kind == '(') {
        GetNextToken();
        TNode* node = ParseCondition();
        Expect(')');
        return node;
    }
    if (token_->kind == kind::Word && SameName(token_->text, "NOT")) {
        const std::string name = token_->text;
        GetNextToken();
        TNode* operand = ParseNegation();
        return dag_->NewOperatorNode(name, code::Not, operand, nullptr, 0);
    }
    return ParseSum();
}

extended EvaluateExpressionText(const std::string& text, bool& ok)
{
    return EvaluateExpressionText(text, ok, NameTable());
}

extended EvaluateExpressionText(const std::string& text, bool& ok, const TNameTable& table)
{
    try {
        if (!ok)
            return InvalidValue;
        if (text.size() >= 256) {
            ok = false;
            return InvalidValue;
        }
        std::string work = text;  // the look-ahead may rewrite bars in it
        TDag dag;
        TParser parser(table);
        if (!parser.Parse(work, dag)) {
            ok = false;
            return InvalidValue;
        }
        // The value is left in the root node, which is not null after a successful Parse, and must
        // be read before the local graph goes out of scope.
        EvaluateDag(dag.root, ok);
        return ok ? dag.root->value : InvalidValue;
    } catch (...) {
        ok = false;
        return InvalidValue;
    }
}

}  // namespace common::numberedit
