/*
 * Turns formula text into a graph of operators and leaves, and from there into code for later runs
 * or into one number. The outer methods take the loosely binding operators and the inner ones the
 * tightly binding: sums call terms, terms powers, powers factors, and a factor in brackets starts
 * again at a sum. One token is held at a time; a parsing method starts with the first token of its
 * part in hand and leaves the one after it. An error sends the scanner to the end, the methods
 * return normally, and ParseTop's result tells whether the graph can be used.
 */
#include "graphing/formula/parsdag1.h"

#include "graphing/formula/tools1.h"
#include "graphing/formula/varsnu1.h"

namespace graphing {

namespace {

const char* const VerticalMessage = "the vertical variable should be at the left or at at the right side of =";

}  // namespace

void TFormulaParser::SetError(const std::string& message)
{
    // Only the first message is kept, since the unwinding after it causes further errors that
    // would hide the cause.
    if (error_.empty())
        error_ = message.substr(0, MaxErrorLength);
    // The rest of the parse sees only the end and unwinds; the token in hand is dropped too, or
    // a factor that cannot be read would be tried again and again.
    scanner_.MoveToEnd();
    ReadNextToken();
}

// Moves past the token in hand even when it matches, so a caller must copy what it needs from it
// beforehand.
void TFormulaParser::Expect(int c)
{
    if (token_->kind != c) {
        std::string m(1, char(c));
        m += " expected instead of ";
        m += token_->KindText();
        SetError(m);
    }
    ReadNextToken();
}

// Decides where a product sign may be left out. Plus and minus are not in the list, so 2 -3 stays
// a subtraction; nor is '^', which after a factor can only bring an exponent.
bool TFormulaParser::BeginsFactor() const
{
    const int k = token_->kind;
    return k == TokName || k == TokKnown || k == TokNumber || k == '(' || k == '{' || k == '|';
}

bool TFormulaParser::ParseTop()
{
    error_.clear();
    scanner_.comma = true;
    ReadNextToken();
    TNode* root = ParseSum();
    // At most one equals sign is taken, so y=x=2 fails at the second one.
    if (token_->kind == TokEquals) {
        ReadNextToken();
        TNode* right = ParseSum();
        root = dag_.NewOperatorNode("=", 162, root, right, 0);
    }
    // Text left after a complete formula is an error: in x^2^3 the second ^ neither continues the
    // power nor starts a factor.
    if (token_->kind != TokEnd)
        Expect(' ');
    // The root is stored even after an error, when operands in the graph may be null.
    dag_.root = root;
    return error_.empty() && root != nullptr;
}

// The loop makes the tree lean left: 7-2-1 becomes (7-2)-1, which is 4 and not 6.
TNode* TFormulaParser::ParseSum()
{
    TNode* tree = ParseTerm();
    while (token_->kind == '+' || token_->kind == '-') {
        // ReadNextToken replaces the token object, so its text and kind are copied first.
        const std::string name = token_->text;
        const uint8_t code = token_->kind == '+' ? 129 : 128;
        ReadNextToken();
        TNode* right = ParseTerm();
        tree = dag_.NewOperatorNode(name, code, tree, right, 0);
    }
    return tree;
}

// Written and implicit products and quotients bind equally, from the left: 1/2x becomes (1/2)*x
// and not 1/(2x).
TNode* TFormulaParser::ParseTerm()
{
    TNode* tree = ParsePower();
    for (;;) {
        if (token_->kind == '*' || token_->kind == '/') {
            const bool times = token_->kind == '*';
            ReadNextToken();
            TNode* right = ParsePower();
            tree = dag_.NewOperatorNode(times ? "*" : "/", times ? 130 : 131, tree, right, 0);
        } else if (BeginsFactor()) {
            // An implicit product; "*+" marks it for the mixed-number rule of the folding.
            TNode* right = ParsePower();
            tree = dag_.NewOperatorNode("*+", 130, tree, right, 0);
        } else {
            return tree;
        }
    }
}

// The exponent is a single factor: in 2^3x it is 3, and x multiplies the power.
TNode* TFormulaParser::ParsePower()
{
    TNode* base = ParseFactor();
    if (token_->kind == '^') {
        ReadNextToken();
        TNode* exponent = ParseFactor();
        return dag_.NewOperatorNode("^", 94, base, exponent, 0);
    }
    return base;
}

TNode* TFormulaParser::ParseFactor()
{
    switch (token_->kind) {
    case TokNumber: {
        TNode* n = dag_.NewLeaf(NodeReal, token_->text, token_->value);
        ReadNextToken();
        return n;
    }
    case TokName: {
        TNode* n = dag_.NewLeaf(NodeIdentifier, token_->text, 0);
        ReadNextToken();
        return n;
    }
    case '+':
    case '-': {
        const std::string name = token_->text;
        const uint8_t code = token_->kind == '+' ? 161 : 158;
        ReadNextToken();
        // The operand is a whole power, so -3^2 is -(3^2), which is -9, while -2x is (-2)*x.
        TNode* operand = ParsePower();
        return dag_.NewOperatorNode(name, code, operand, nullptr, 0);
    }
    case '(': {
        ReadNextToken();
        TNode* n = ParseSum();
        Expect(')');
        return n;
    }
    case '|':
        if (!scanner_.CheckBar(*token_)) {
            SetError("wrong absolute symbol");
            return nullptr;
        }
        [[fallthrough]];
    case '{': {
        // The look-ahead has rewritten this bar into "{" in the text; the token is taken as one.
        ReadNextToken();
        TNode* operand = ParseSum();
        TNode* n = dag_.NewOperatorNode("|", 137, operand, nullptr, 0);
        // CheckBar must have turned the closing bar into this sign; as a plain bar, ParseTerm
        // would take it for the start of another factor.
        Expect('}');
        return n;
    }
    case '^': {  // a base written before a logarithm
        ReadNextToken();
        TNode* base = ParseFactor();
        if (token_->code != 150 || token_->kind != TokKnown) {
            SetError("expected logarithm");
            return nullptr;
        }
        const std::string name = token_->text;
        Expect(TokKnown);
        TNode* operand = ParseArgs(1);
        // The base is the right operand: with a base of 2 written before the logarithm of 8, the
        // left is 8 and the right 2. ParseKnownName leaves the right one null.
        return dag_.NewOperatorNode(name, 150, operand, base, 0);
    }
    case TokKnown:
        return ParseKnownName();
    case TokBracket:
        SetError("[ is not followed by a valid user function");
        return nullptr;
    default:
        if (!token_->text.empty() && token_->text[0] != ' ')
            SetError("unexpected symbol: " + token_->text);
        else
            SetError("fault formula");
        return nullptr;
    }
}

TNode* TFormulaParser::ParseKnownName()
{
    const std::string name = token_->text;
    const int32_t argcount = token_->argcount;
    const uint8_t code = token_->code;
    const TFunDesc* entry = token_->desc;
    ReadNextToken();
    if (code == 169) {  // if(condition; then; else): inside, a comma is an ordinary character
        scanner_.comma = false;
        // The parenthesis is already in hand, so the comma setting works from the first token
        // inside it.
        Expect('(');
        TNode* condition = ParseCondition();
        Expect(';');
        // The 2 stands for the condition and for the argument ParseArgList always reads; an
        // argcount of 3 leaves one more, after a semicolon.
        TNode* branches = ParseArgList(argcount - 2);
        Expect(')');
        scanner_.comma = true;
        return dag_.NewOperatorNode(name, 169, condition, branches, 0);
    }
    if (code == CodeUserFunction) {
        TNode* argument;
        if (token_->kind == '(') {
            ReadNextToken();
            argument = ParseSum();
            Expect(')');
        } else {
            // A user function written without parentheses is applied to the variable of code
            // CodeDomain100, under which ParseFormula registers the horizontal one.
            argument = dag_.NewOperatorNode(NameTable().GetDomein(), CodeDomain100, nullptr, nullptr, 0);
        }
        TNode* n = dag_.NewOperatorNode(name, CodeUserFunction, argument, nullptr, 0);
        n->entry = entry;
        return n;
    }
    TNode* exponent = nullptr;
    if (token_->kind == '^') {  // sin^2 x
        ReadNextToken();
        // Held back until the arguments are read, so that sin^2 3x becomes (sin 3x)^2.
        exponent = ParseFactor();
    }
    TNode* arguments = ParseArgs(argcount);
    TNode* n = dag_.NewOperatorNode(name, code, arguments, nullptr, 0);
    n->entry = entry;
    if (exponent)
        n = dag_.NewOperatorNode("^", 94, n, exponent, 0);
    return n;
}

// Two or more arguments need parentheses. A single one may go without and then takes no operator
// of its own: sin 2/3 is sin(2)/3.
TNode* TFormulaParser::ParseArgs(int32_t n)
{
    if (n == 0)
        return nullptr;
    if (n == 1 && token_->kind != '(') {
        // sin 2x is sin(2x), sin 2 x is sin(2)x.
        TNode* argument = ParsePower();
        if (token_->spacebefore || !BeginsFactor())
            return argument;
        // The recursion gathers factors written close together, 2x(3) giving 2*(x*3). A
        // parenthesised factor ends it, so sin 2(x)y is sin(2(x))*y.
        TNode* rest = ParseArgs(1);
        return dag_.NewOperatorNode("*", 130, argument, rest, 0);
    }
    scanner_.comma = true;
    Expect('(');
    TNode* list = ParseArgList(n - 1);
    Expect(')');
    scanner_.comma = true;
    return list;
}

// m counts the arguments still to come after this one. With m = 2, a;b;c becomes komma(a, komma(b,
// c)). A surplus semicolon is left in hand and fails at the caller's Expect.
TNode* TFormulaParser::ParseArgList(int32_t m)
{
    TNode* argument = ParseSum();
    if (m == 0)
        return argument;
    if (token_->kind == ';') {
        ReadNextToken();
        TNode* rest = ParseArgList(m - 1);
        return dag_.NewOperatorNode("komma", 181, argument, rest, 0);
    }
    if (m > 0)  // too few arguments
        SetError("fault formula");
    return argument;
}

// AND and OR bind equally, from the left: a OR b AND c is (a OR b) AND c unless parentheses group
// it otherwise.
TNode* TFormulaParser::ParseCondition()
{
    TNode* tree = ParseRelation();
    while (token_->kind == TokWord && (SameName(token_->text, "AND") || SameName(token_->text, "OR"))) {
        const std::string name = token_->text;
        const uint8_t code = SameName(name, "AND") ? 166 : 167;
        ReadNextToken();
        TNode* right = ParseRelation();
        tree = dag_.NewOperatorNode(name, code, tree, right, 0);
    }
    return tree;
}

TNode* TFormulaParser::ParseRelation()
{
    TNode* tree = ParseNot();
    while (token_->kind == TokRelation || token_->kind == TokEquals) {
        const std::string name = token_->text;
        // An equals sign gets the same code as the equation in ParseTop, but here it lies below
        // the if node, so ParseFormula's test of the root does not see it.
        const uint8_t code = token_->kind == TokEquals ? 162 : token_->code;
        ReadNextToken();
        TNode* right = ParseNot();
        tree = dag_.NewOperatorNode(name, code, tree, right, 0);
    }
    return tree;
}

TNode* TFormulaParser::ParseNot()
{
    if (token_->kind == '(') {  // a parenthesis here always opens a condition
        ReadNextToken();
        TNode* n = ParseCondition();
        Expect(')');
        return n;
    }
    if (token_->kind == TokWord && SameName(token_->text, "NOT")) {
        const std::string name = token_->text;
        ReadNextToken();
        TNode* operand = ParseNot();
        return dag_.NewOperatorNode(name, 168, operand, nullptr, 0);
    }
    return ParseSum();
}

bool ParseFormula(const std::string& text, const std::string& horizontal, const std::string& second,
                  const std::string& third, const std::string& vertical, extended lowerbound,
                  extended upperbound, bool parametersallowed,
                  std::optional<std::vector<std::string>>& parameters, std::string& code, int32_t& count,
                  std::vector<extended>& constants, int32_t& firstfunctionslot, std::vector<TRef>& references,
                  bool& ok, std::string& error, bool equationrequired, bool equationsallowed)
{
    TNameTable& table = NameTable();
    count = 0;
    code.clear();
    error.clear();
    ok = false;
    firstfunctionslot = 1;
    // The names must be in the table before the scanner reads the text, and they are taken out
    // again below, after success and failure alike.
    table.Toevoegendomein(horizontal, CodeDomain100);
    table.Toevoegendomein(second, CodeDomain102);
    table.Toevoegendomein(third, CodeDomain103);
    table.Toevoegendomein(vertical, CodeDomain101);
    references.clear();
    constants.assign(300, 0);

    const std::string formula = CText(text);
    // A longer text is refused with ok false and an empty error.
    if (formula.size() <= size_t(MaxFormulaLength)) {
        try {
            std::string work = formula;  // the bar look-ahead rewrites bars in it
            TScanner scanner(work, table);
            TDag dag;
            TFormulaParser parser(scanner, dag);
            const bool parsed = parser.ParseTop();
            error = parser.Error();
            if (parsed) {
                ok = true;
                TNode* root = dag.root;
                // The side without the vertical variable becomes the formula: y = x^2 leaves x^2.
                // The right side is tested first.
                if (root->kind == NodeOperator && root->code == 162) {
                    if (!equationsallowed)
                        ok = false;
                    else if (IsVerticalVariable(root->right))
                        root = root->left;
                    else if (IsVerticalVariable(root->left))
                        root = root->right;
                    else {
                        ok = false;
                        error = VerticalMessage;
                    }
                } else if (equationrequired) {
                    ok = false;
                }
                // The two MissingValue bounds mean no restriction. If one side is open, its leaf
                // keeps that value. The factor is added after the equation is resolved, so that it
                // multiplies the expression and not the equals node.
                if (ok && (lowerbound != -MissingValue || upperbound != MissingValue)) {
                    TNode* lower = dag.NewLeaf(NodeReal, "eerste getal", lowerbound);
                    TNode* upper = dag.NewLeaf(NodeReal, "tweede getal", upperbound);
                    TNode* jump = dag.NewOperatorNode("jump", 159, lower, upper, 0);
                    root = dag.NewOperatorNode("keer", 130, jump, root, 0);
                }
                dag.root = root;
                if (ok) {
                    std::vector<std::string> names;
                    count = dag.CollectParameters(names);
                    // An empty list means a formula without parameters, and no list a refusal.
                    // After a parse error the caller's value is left as it came.
                    parameters = std::move(names);
                    if (!parametersallowed && !parameters->empty()) {
                        ok = false;
                        parameters.reset();
                        error = "parameters not allowed";
                    }
                }
                if (ok) {
                    FoldConstants(dag.root, dag);
                    // A true result means that the compiler refused the graph.
                    if (CompileDag(dag, code, count, references, firstfunctionslot, constants)) {
                        parameters.reset();
                        error = VerticalMessage;
                        ok = false;
                    }
                }
            }
        } catch (const std::exception&) {
            // Caught here so that the names are still removed from the table below.
            ok = false;
        }
    }
    error = error.substr(0, MaxErrorLength);
    table.verwijderdomein(CodeDomain100);
    table.verwijderdomein(CodeDomain101);
    table.verwijderdomein(CodeDomain102);
    table.verwijderdomein(CodeDomain103);
    // The compiler may have written to both before it refused.
    if (!ok) {
        count = 0;
        code.clear();
    }
    return ok;
}

extended EvaluateConstantText(const std::string& text, bool& ok)
{
    const std::string formula = CText(text);
    if (formula.size() > 255) {  // the private copy holds at most 255 characters
        ok = false;
        return MissingValue;
    }
    std::string work = formula;
    TScanner scanner(work, NameTable());
    TDag dag;
    TFormulaParser parser(scanner, dag);
    extended value = MissingValue;
    if (parser.ParseTop()) {
        // ok is not set to true here, so a false value from the caller makes the result
        // MissingValue.
        EvaluateDag(dag.root, ok);
        value = dag.root->value;
    } else {
        ok = false;
    }
    return ok ? value : MissingValue;
}

}  // namespace graphing
