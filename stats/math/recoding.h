// Recoding variables of a data set: the recode rules of the recode dialog (one numeric variable
// into another by comparisons), the two multiple-response conversions (one answer-set variable
// into yes/no variables, several variables into one answer-set variable by rules), and the text
// conversions into labels and into found/not found. Plain model code: the dialogs only gather
// the rules and call these.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "stats/data/dataset.h"

namespace stats {

// ---------------------------------------------------------------- recode rules
// The comparisons in the order of the dialog's operator list.
inline constexpr int RecodeLess = 0, RecodeLessEqual = 1, RecodeEqual = 2, RecodeGreaterEqual = 3,
                     RecodeGreater = 4, RecodeMissing = 5;
inline constexpr std::array<const char*, 6> RecodeOperators = {"<", "<=", "=", ">=", ">", "**"};

// One rule: when the source value compares with `value` by `op`, the target gets `targetvalue`.
struct tomzet {
    extended value = MissingReal;        // MissingReal for the rule "**"
    extended targetvalue = MissingReal;  // MissingReal when "*" was typed
    int32_t op = RecodeLess;
    int32_t group = 0;  // sort group, set by SortRecodeRules
};
using tomzetlist = std::vector<tomzet>;

// A rule from the entry row's texts: the rule value must be a number unless op is "**" (whose
// value is ignored); the target value, trimmed, is "*" (any text beginning with "*") or a number.
// False, with the rule untouched, when either is unreadable.
bool MakeRecodeRule(int op, const std::string& valuetext, const std::string& targettext, tomzet& rule);

// The rule as the rule grid shows it, the numbers with the decimals of their variable.
std::string RecodeRuleText(const tomzet& rule, const tvariabele& source, const tvariabele& target);

// Groups 0 ("=" and "**"), 1 ("<", "<="), 2 (">=", ">"); inside groups 0 and 1 by ascending
// value, inside group 2 by descending value. The list keeps this order.
void SortRecodeRules(tomzetlist& rules);

// Whether the rule catches the source value (MissingReal for a missing one).
bool RecodeRuleMatches(const tomzet& rule, extended source);

// Sorts the rules and recodes every case: the first rule that matches gives the new value, no
// rule the source value itself. An integer or labels target stores the value rounded half to
// even, the integer missing value for a missing value and for one outside the 32-bit range; a
// real target stores it unchanged. A target of another kind is left alone.
void ExecuteRecodeRules(tsetup& dataset, const tvariabele& source, tvariabele& target, tomzetlist& rules);

// ---------------------------------------------------------------- multiple-response recoding
// The codes found in the answer sets of every case, selected or not, as letters in alphabet
// order: every case is converted, so none may get 0 for an answer it gave.
std::string AnswerCodesOfAllCases(const tsetup& dataset, const tvariabele& variable);

// Appends one labels variable per code of AnswerCodesOfAllCases (labels 1 "Yes", 0 "No"), named
// by the variable's answer option with that code or the code itself, made unique; every case gets
// 1 where its answer set holds the code, else 0. Every variable goes back to the default column
// order. Returns the number of variables added. Throws range_error (nothing changed) when the
// case record would grow too large.
int SplitAnswerSet(tsetup& dataset, const tvariabele& variable);

// One rule of the conversion of several variables into one answer-set variable.
struct tmymulti {
    int32_t variable = -1;  // index in the data set's variable list
    char code = ' ';
    bool chosen = false;
    int32_t yesvalue = 1;
    int32_t spare = 0;
    std::string label;
};
using tmymultilist = std::vector<tmymulti>;

// Takes the variables chosen (indexes, in order): rules of variables no longer chosen go, new
// ones are appended (yes value 1, label the variable's name), and each rule without a code whose
// variable's name starts with a letter no rule uses yet gets that letter in upper case.
void MergeRuleVariables(tmymultilist& rules, const tvarlist& variables, const std::vector<int>& chosen);

// The 1-based number of the first rule without a code, 0 when every rule has one.
int RuleWithoutCode(const tmymultilist& rules);
// "Recode rule " + n + " does not have a character."
std::string RuleWithoutCodeText(int number);

// The target's answer options become one per rule (code, label); every case's answer set becomes
// the codes of the rules whose variable holds their yes value (a case whose codes the alphabet
// does not accept keeps its set). Call only when RuleWithoutCode is 0.
void ExecuteMultiRules(tsetup& dataset, tvariabele& target, const tmymultilist& rules);

// ---------------------------------------------------------------- text variables
// The distinct texts of the source (case ignored, each kept as first met, no text as the empty
// one, which sorts first) become the target's value labels 1, 2, ... in sorted order, shown in
// the table; every case gets the number of its text.
void TransferTextToLabels(tsetup& dataset, const tvariabele& source, tvariabele& target);

// The no and yes values of a find-text target: its first two labels when it has more than one,
// else 1 and 2.
std::pair<int32_t, int32_t> FoundValues(const tvariabele& target);
// Every case gets the yes value when its text holds the text looked for (in upper case both,
// unless matchcase), else the no value.
void FindTextInVariable(tsetup& dataset, const tvariabele& source, tvariabele& target, const std::string& text,
                        bool matchcase);

}  // namespace stats
