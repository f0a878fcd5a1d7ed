/*
 * Turns values of one or more variables into values of another, case by case. Numeric recoding
 * builds rules from typed text, sorts them and lets the first match decide. An answer set is split
 * into yes/no variables on a copy of the variable list that is then swapped in; the reverse merges
 * the chosen variables into rules, which need their codes before they run. Text becomes numbered
 * labels or a found/not found value. New values pass through a tgegrecord into SetCaseValue, and
 * the conversions into an existing target then mark its summary out of date.
 */
#include "stats/math/recoding.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "stats/app/numbertext.h"
#include "stats/math/variableops.h"

namespace stats {

// ---------------------------------------------------------------- recode rules

bool MakeRecodeRule(int op, const std::string& valuetext, const std::string& targettext, tomzet& rule) {
    if (op < RecodeLess || op > RecodeMissing) return false;
    std::string error;
    extended value = MissingReal;
    if (op != RecodeMissing && !TextToReal(valuetext, value, error)) return false;
    std::string target = rtl::Trim(targettext);
    extended targetvalue = MissingReal;
    // A target starting with "*" skips the parse and stays MissingReal; an empty one goes to the
    // parser like any other text.
    if (target.empty() || target[0] != '*') {
        if (!TextToReal(target, targetvalue, error)) return false;
    }
    // The rule is written only from here on, after both texts were read, so a failed call leaves
    // the caller's rule as it was.
    rule.op = op;
    rule.value = op == RecodeMissing ? MissingReal : value;
    rule.targetvalue = targetvalue;
    rule.group = 0;
    return true;
}

namespace {

int RuleDecimals(const tvariabele& v) { return v.kind == KindReal ? v.decimals : 0; }

std::string RuleNumber(const tvariabele& v, extended x) { return FormatRealDecimals(10, RuleDecimals(v), x); }

int RuleGroup(int op) {
    switch (op) {
        case RecodeLess: case RecodeLessEqual: return 1;
        case RecodeGreaterEqual: case RecodeGreater: return 2;
        default: return 0;
    }
}

}  // namespace

std::string RecodeRuleText(const tomzet& rule, const tvariabele& source, const tvariabele& target) {
    const std::string then = rule.targetvalue == MissingReal
                                 ? " then " + target.name + " *"
                                 : " then " + target.name + " " + " = " + RuleNumber(target, rule.targetvalue);
    if (rule.value == MissingReal) return " If  " + source.name + " " + " is *" + then;
    // Keeps the index inside RecodeOperators even for a rule whose op was not set through
    // MakeRecodeRule.
    const int op = std::clamp(int(rule.op), 0, int(RecodeOperators.size()) - 1);
    return "If  " + source.name + RecodeOperators[size_t(op)] + " " + RuleNumber(source, rule.value) + then;
}

// The order matters because the first match wins: the tightest bound has to come first. With "<
// 10" and "< 20", 5 must meet "< 10" before "< 20", and 15 falls through to the second; for ">="
// and ">" the highest bound is the tightest, hence the descending order. Equality and missing
// rules go ahead of both groups, so an exact value beats a range. The sort is stable, so "< 5" and
// "<= 5" stay in the order they were entered.
void SortRecodeRules(tomzetlist& rules) {
    for (tomzet& r : rules) r.group = RuleGroup(r.op);
    std::stable_sort(rules.begin(), rules.end(), [](const tomzet& a, const tomzet& b) {
        if (a.group != b.group) return a.group < b.group;
        return a.group == 2 ? a.value > b.value : a.value < b.value;
    });
}

bool RecodeRuleMatches(const tomzet& rule, extended x) {
    switch (rule.op) {
        case RecodeLess: return x < rule.value;
        case RecodeLessEqual: return x <= rule.value;
        case RecodeEqual: return x == rule.value;
        // MissingReal is itself a very large number and would pass this test and the next, so both
        // exclude it by name.
        case RecodeGreaterEqual: return x >= rule.value && x != MissingReal;
        case RecodeGreater: return x > rule.value && x != MissingReal;
        case RecodeMissing: return x == MissingReal;
        default: return false;
    }
}

void ExecuteRecodeRules(tsetup& ds, const tvariabele& source, tvariabele& target, tomzetlist& rules) {
    if (!IsNumericKind(target.kind)) return;
    SortRecodeRules(rules);
    const bool integer = IsIntegerKind(target.kind);
    tgegrecord holder;
    const int sourcekind = source.kind;
    for (tpersoon& c : *ds.cases) {
        // The source read by its kind here, not per case through the general reader: this loop
        // runs over every case of the data set.
        extended x = MissingReal;
        // A source that is neither integer nor real leaves x at MissingReal, so all its cases are
        // recoded as missing.
        if (IsIntegerKind(sourcekind)) {
            const int32_t v = CaseInteger(source, c);
            if (v != MissingInteger) x = v;
        } else if (sourcekind == KindReal) {
            x = CaseReal(source, c);
        }
        // The rules are tested against x, not y, so they do not chain: with 1 to 2 and 2 to 3, a
        // case holding 1 ends as 2.
        extended y = x;
        for (const tomzet& r : rules)
            if (RecodeRuleMatches(r, x)) {
                y = r.targetvalue;
                break;
            }
        if (integer) {
            // A rounded value beyond the 32-bit range has no integer to go into: it is missing.
            const int64_t rounded = y == MissingReal ? int64_t(MissingInteger) : rtl::Round(y);
            // The test is made in 64 bits before narrowing: a y of 3000000000 is stored as
            // MissingInteger instead of wrapping to a negative number.
            holder.intvalue = rounded < std::numeric_limits<int32_t>::min() || rounded > MissingInteger
                                  ? MissingInteger
                                  : int32_t(rounded);
        } else {
            holder.realvalue = y;
        }
        SetCaseValue(ds, target, c, holder);
    }
    target.summaryvalid = false;
}

// ---------------------------------------------------------------- multiple-response recoding

std::string AnswerCodesOfAllCases(const tsetup& ds, const tvariabele& variable) {
    // The union of all the sets, one bit per answer; a variable of another kind leaves it empty.
    uint64_t seen = 0;
    if (variable.kind == KindAnswerSet)
        for (const tpersoon& c : *ds.cases) seen |= CaseAnswers(variable, c);
    return AnswerSetToText(seen);
}

int SplitAnswerSet(tsetup& ds, const tvariabele& variable) {
    // The position is kept because the variable has to be found again after the list is replaced;
    // a variable that is not in this data set gives -1 and ends the call.
    const int index = ds.variables->IndexOf(&variable);
    if (index < 0 || variable.kind != KindAnswerSet) return 0;
    const std::string codes = AnswerCodesOfAllCases(ds, variable);
    if (codes.empty()) return 0;
    auto copy = tvarlist::CreateCopy(*ds.variables);
    // The new variables follow the existing ones in code order: with 3 variables and the codes
    // "AC", A becomes index 3 and C index 4.
    const int first = copy->Count();
    for (char code : codes) {
        const int option = variable.options().IndexOfCode(code);
        std::string name = option >= 0 ? variable.options()[option].text : std::string(1, code);
        std::string unique = UniqueVariableName(*copy, name);
        // Falls back to a generated name when no unique one could be made from the option's text.
        if (unique.empty()) unique = NewVariableName(*copy);
        auto v = tvariabele::Create(unique, KindLabels);
        for (auto [value, text] : {std::pair{1, "Yes"}, std::pair{0, "No"}}) {
            auto label = tlabelrec::Create();
            label->value = value;
            label->text = text;
            v->labels().Add(std::move(label));
        }
        copy->Add(std::move(v));
    }
    LayoutCaseRecord(*copy);  // throws before anything changed
    TakeOverVariables(ds, std::move(copy), true);
    for (tvariabele& v : *ds.variables) v.column = -1;
    // From here on variables are taken from the list now in the data set, by index, and no longer
    // through the parameter.
    const tvariabele& from = (*ds.variables)[index];
    std::vector<std::pair<tvariabele*, uint64_t>> targets;
    for (size_t k = 0; k < codes.size(); ++k) {
        uint64_t bit = 0;
        TextToAnswerSet(std::string(1, codes[k]), bit);
        // These pointers are taken after the last variable was added, so the list does not change
        // while they are in use.
        targets.emplace_back(&(*ds.variables)[first + int(k)], bit);
    }
    tgegrecord holder;
    for (tpersoon& c : *ds.cases) {
        const uint64_t answers = CaseAnswers(from, c);
        for (auto& [v, bit] : targets) {
            holder.intvalue = (answers & bit) != 0 ? 1 : 0;
            SetCaseValue(ds, *v, c, holder);
        }
    }
    ds.changed = true;
    return int(codes.size());
}

void MergeRuleVariables(tmymultilist& rules, const tvarlist& variables, const std::vector<int>& chosen) {
    // Mark and sweep: all marks are cleared, the chosen variables set theirs again, and the rules
    // left unmarked are erased below. A rule that survives keeps its place, code, yes value and
    // label.
    for (tmymulti& r : rules) r.chosen = false;
    for (int index : chosen) {
        // This also finds rules appended earlier in the loop, so an index chosen twice still gives
        // one rule.
        auto it = std::find_if(rules.begin(), rules.end(), [&](const tmymulti& r) { return r.variable == index; });
        if (it != rules.end()) {
            it->chosen = true;
            continue;
        }
        tmymulti rule;
        rule.variable = index;
        rule.chosen = true;
        if (index >= 0 && index < variables.Count()) rule.label = variables[index].name;
        rules.push_back(rule);
    }
    std::erase_if(rules, [](const tmymulti& r) { return !r.chosen; });
    // Letters are given out after the erase, so those of dropped rules are free again. The search
    // for a letter in use sees the ones just assigned: of "age" and "area", the first gets A and
    // the second stays without a code for the user to fill in.
    for (tmymulti& r : rules) {
        if (r.code != ' ' || r.variable < 0 || r.variable >= variables.Count()) continue;
        const std::string& name = variables[r.variable].name;
        if (name.empty()) continue;
        const char letter = char(rtl::AnsiUpperChar((unsigned char)name[0]));
        if (letter < 'A' || letter > 'Z') continue;
        if (std::any_of(rules.begin(), rules.end(), [&](const tmymulti& o) { return o.code == letter; })) continue;
        r.code = letter;
    }
}

int RuleWithoutCode(const tmymultilist& rules) {
    for (size_t i = 0; i < rules.size(); ++i)
        if (rules[i].code == ' ') return int(i) + 1;
    return 0;
}

std::string RuleWithoutCodeText(int number) {
    return "Recode rule " + rtl::IntToStr(number) + " does not have a character.";
}

void ExecuteMultiRules(tsetup& ds, tvariabele& target, const tmymultilist& rules) {
    if (target.kind != KindAnswerSet) return;
    tmultipuntlist& options = target.options();
    options.Clear();
    for (const tmymulti& r : rules) {
        auto o = tmultipunt::Create();
        o->code = r.code;
        o->text = r.label;
        options.Add(std::move(o));
    }
    // Only rules on integer variables of the data set can hold a yes value.
    std::vector<std::pair<const tmymulti*, const tvariabele*>> active;
    // The kind and index are checked once here rather than for every case; a rule left out still
    // has its answer option above.
    for (const tmymulti& r : rules)
        if (r.variable >= 0 && r.variable < ds.variables->Count() &&
            IsIntegerKind((*ds.variables)[r.variable].kind))
            active.emplace_back(&r, &(*ds.variables)[r.variable]);
    tgegrecord holder;
    std::string codes;
    for (tpersoon& c : *ds.cases) {
        codes.clear();
        // With A on a variable holding its yes value and B on one that does not, the case's codes
        // are "A".
        for (auto [r, v] : active)
            if (CaseInteger(*v, c) == r->yesvalue) codes += r->code;
        uint64_t set = 0;
        if (!TextToAnswerSet(codes, set)) continue;  // a code outside the alphabet: the set stays
        holder.answers = set;
        SetCaseValue(ds, target, c, holder);
    }
    target.summaryvalid = false;
    ds.changed = true;
}

// ---------------------------------------------------------------- text variables

namespace {

// The view only borrows the case's text, so it must not outlive it; a missing text or another kind
// of variable gives an empty view.
std::string_view CaseText(const tvariabele& v, const tpersoon& c) {
    const ttext* t = IsTextKind(v.kind) ? c.Text(v.offset) : nullptr;
    return t ? t->view() : std::string_view();
}

}  // namespace

void TransferTextToLabels(tsetup& ds, const tvariabele& source, tvariabele& target) {
    if (!IsIntegerKind(target.kind)) return;
    // One pass finds the distinct texts, the case's slot kept per case; the slots are then
    // numbered in sorted order. Exact texts are looked up first, so most cases cost one hash.
    std::unordered_map<std::string, int> exact;
    std::unordered_map<std::string, int> folded;  // upper case -> slot
    std::vector<std::string> texts;               // slot -> text as first met
    std::vector<const std::string*> keys;         // slot -> its upper-case form
    std::vector<int> caseSlots;
    caseSlots.reserve(size_t(ds.cases->Count()));
    std::string t;  // the case's text, in one buffer for all cases
    for (const tpersoon& c : *ds.cases) {
        t.assign(CaseText(source, c));
        auto hit = exact.find(t);
        if (hit == exact.end()) {
            // The emplace adds nothing when the upper-case form is already known, so a new
            // spelling gets the slot of the first one.
            auto [it, fresh] = folded.emplace(rtl::AnsiUpperCase(t), int(texts.size()));
            if (fresh) {
                texts.push_back(t);
                // Pointers to the keys of an unordered_map stay valid when it rehashes, so they
                // can be kept while the map grows.
                keys.push_back(&it->first);
            }
            hit = exact.emplace(t, it->second).first;
        }
        caseSlots.push_back(hit->second);
    }
    std::vector<int> order(texts.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = int(i);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        const int d = keys[size_t(a)]->compare(*keys[size_t(b)]);
        return d != 0 ? d < 0 : a < b;
    });
    std::vector<int32_t> number(texts.size());
    tlabellist& labels = target.labels();
    labels.Clear();
    for (size_t i = 0; i < order.size(); ++i) {
        // Inverts the order into slot to number. For "pear", "Apple", "PEAR" the slots are 0, 1, 0
        // and the order is 1, 0, so Apple gets 1, pear gets 2, and the cases receive 2, 1, 2.
        number[size_t(order[i])] = int32_t(i + 1);
        auto label = tlabelrec::Create();
        label->value = int32_t(i + 1);
        label->text = texts[size_t(order[i])];
        labels.Add(std::move(label));
    }
    target.showlabels = true;
    tgegrecord holder;
    size_t k = 0;
    for (tpersoon& c : *ds.cases) {
        // The second pass must visit the cases in the same order as the first, since k alone links
        // a case to its slot.
        holder.intvalue = number[size_t(caseSlots[k++])];
        SetCaseValue(ds, target, c, holder);
    }
    target.summaryvalid = false;
}

std::pair<int32_t, int32_t> FoundValues(const tvariabele& target) {
    if (target.labels().Count() > 1) return {target.labels()[0].value, target.labels()[1].value};
    return {1, 2};
}

void FindTextInVariable(tsetup& ds, const tvariabele& source, tvariabele& target, const std::string& text,
                        bool matchcase) {
    if (!IsIntegerKind(target.kind)) return;
    const auto [no, yes] = FoundValues(target);
    // The wanted text is folded once, outside the loop. An empty one is found in every text, even
    // that of a case without any, so every case gets the yes value.
    const std::string wanted = matchcase ? text : rtl::AnsiUpperCase(text);
    tgegrecord holder;
    for (tpersoon& c : *ds.cases) {
        const std::string_view t = CaseText(source, c);
        const bool found = matchcase ? t.find(wanted) != std::string::npos
                                     : rtl::AnsiUpperCase(t).find(wanted) != std::string::npos;
        holder.intvalue = found ? yes : no;
        SetCaseValue(ds, target, c, holder);
    }
    target.summaryvalid = false;
}

}  // namespace stats
