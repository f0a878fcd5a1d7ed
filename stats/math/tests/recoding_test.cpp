/*
 * Checks the operations that derive one variable from others: recode rules, splitting an answer
 * set into yes/no variables, merging variables into an answer set, turning texts into labels, and
 * searching a text. The tests build a data set with Data, fill it through the Put helpers, run one
 * operation and read the target back case by case. Variables and cases are addressed by position
 * from 0, in the order they were added. Several operations also change the lists or labels they
 * are given, and the tests check those changes too.
 */
#include "stats/math/recoding.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "stats/app/numbertext.h"
#include "stats/math/variableops.h"

namespace stats {
namespace {

// The variables must be complete before the record is laid out, and the cases come last. New cases
// carry no values of their own until a Put helper sets them.
std::unique_ptr<tsetup> Data(std::vector<std::pair<std::string, int16_t>> vars, int cases) {
    auto ds = NewDataSet();
    for (auto& [name, kind] : vars) ds->variables->Add(tvariabele::Create(name, kind));
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    for (int i = 0; i < cases; ++i) AddCase(*ds);
    return ds;
}

tvariabele& V(tsetup& ds, int i) { return (*ds.variables)[i]; }
tpersoon& C(tsetup& ds, int i) { return (*ds.cases)[i]; }

// Fills just the real field of the record, so the variable must be of kind KindReal. PutInt
// likewise serves integer and label variables.
void PutReal(tsetup& ds, int var, int c, extended x) {
    tgegrecord h;
    h.realvalue = x;
    SetCaseValue(ds, V(ds, var), C(ds, c), h);
}
void PutInt(tsetup& ds, int var, int c, int32_t x) {
    tgegrecord h;
    h.intvalue = x;
    SetCaseValue(ds, V(ds, var), C(ds, c), h);
}
void PutText(tsetup& ds, int var, int c, const std::string& t) {
    tgegrecord h;
    h.textvalue = t;
    SetCaseValue(ds, V(ds, var), C(ds, c), h);
}
// A failed ASSERT leaves only this helper: the value then stays unset and the calling test runs
// on, marked as failed.
void PutAnswers(tsetup& ds, int var, int c, const std::string& codes) {
    tgegrecord h;
    ASSERT_TRUE(TextToAnswerSet(codes, h.answers));
    SetCaseValue(ds, V(ds, var), C(ds, c), h);
}
// Takes the cases in list order, unselected ones included.
std::vector<int32_t> Ints(tsetup& ds, int var) {
    std::vector<int32_t> out;
    for (const tpersoon& c : *ds.cases) out.push_back(CaseInteger(V(ds, var), c));
    return out;
}

// EXPECT and not ASSERT, because GoogleTest's ASSERT macros can't be used in a function that
// returns a value.
tomzet Rule(int op, const char* value, const char* target) {
    tomzet r;
    EXPECT_TRUE(MakeRecodeRule(op, value, target, r)) << value << " " << target;
    return r;
}

constexpr int32_t M = MissingInteger;

TEST(Recoding, RulesTriedEqualFirstThenTightestBounds) {
    struct tcase {
        const char* what;
        int16_t targetkind;
        std::vector<tomzet> rules;
        std::vector<extended> sources;
        std::vector<int32_t> expected;
    };
    // In the first entry 3 is below both 5 and 10 and the tighter bound gives 1; 7 is below 10,
    // but the equal rule goes first and gives 9; 8 gives 2. A missing source stays missing unless
    // a RecodeMissing rule catches it. In the last entry 3e12 exceeds 2147483647 and becomes
    // missing, while -1 matches no rule and is carried over.
    const std::vector<tcase> cases = {
        {"equal before upper bounds, 5 before 10", KindInteger,
         {Rule(RecodeLess, "5", "1"), Rule(RecodeLess, "10", "2"), Rule(RecodeEqual, "7", "9")},
         {3, 7, 8, MissingReal},
         {1, 9, 2, M}},
        {"lower bounds: 10 before 5, missing never above", KindInteger,
         {Rule(RecodeGreater, "5", "1"), Rule(RecodeGreater, "10", "2")},
         {12, 7, MissingReal},
         {2, 1, M}},
        {"** catches missing only, its value ignored", KindInteger,
         {Rule(RecodeMissing, "junk", "0")},
         {MissingReal, 3},
         {0, 3}},
        {"unmatched values are carried over, rounded half to even", KindLabels,
         {Rule(RecodeEqual, "100", "1")},
         {4.6L, 4.5L, 5.5L},
         {5, 4, 6}},
        {"*x as target value is missing", KindInteger, {Rule(RecodeLessEqual, "2", "*x")}, {2, 3}, {M, 3}},
        {"outside the 32-bit range is missing", KindInteger,
         {Rule(RecodeGreaterEqual, "0", "3e12")},
         {1, -1},
         {M, -1}},
    };
    for (const tcase& t : cases) {
        SCOPED_TRACE(t.what);
        auto ds = Data({{"x", KindReal}, {"y", t.targetkind}}, int(t.sources.size()));
        for (size_t i = 0; i < t.sources.size(); ++i) PutReal(*ds, 0, int(i), t.sources[i]);
        // A copy, because ExecuteRecodeRules sorts the list it is given and the table is const.
        tomzetlist rules = t.rules;
        ExecuteRecodeRules(*ds, V(*ds, 0), V(*ds, 1), rules);
        EXPECT_EQ(Ints(*ds, 1), t.expected);
        EXPECT_TRUE(ds->changed);
    }
}

TEST(Recoding, RealTargetKeepsTheValueAndTheSortStays) {
    auto ds = Data({{"x", KindInteger}, {"y", KindReal}}, 3);
    PutInt(*ds, 0, 0, 1);
    PutInt(*ds, 0, 1, M);
    PutInt(*ds, 0, 2, 20);
    // Entered in an order that differs from the one in which they are tried. The value 20 meets
    // both the first and the last rule, and the equal rule wins: 7, not 2.5. The target "*" stands
    // for missing.
    tomzetlist rules = {Rule(RecodeGreater, "10", "2.5"), Rule(RecodeLess, "5", "*"), Rule(RecodeEqual, "20", "7")};
    ExecuteRecodeRules(*ds, V(*ds, 0), V(*ds, 1), rules);
    EXPECT_EQ(CaseReal(V(*ds, 1), C(*ds, 0)), MissingReal);
    EXPECT_EQ(CaseReal(V(*ds, 1), C(*ds, 1)), MissingReal);  // missing is below every bound
    EXPECT_EQ(CaseReal(V(*ds, 1), C(*ds, 2)), 7);
    // The caller's own list is left sorted: equal, then upper bounds, then lower bounds.
    ASSERT_EQ(rules.size(), 3u);
    EXPECT_EQ(rules[0].op, RecodeEqual);
    EXPECT_EQ(rules[1].op, RecodeLess);
    EXPECT_EQ(rules[2].op, RecodeGreater);
}

TEST(Recoding, RuleEntryAndText) {
    tomzet r;
    // For a bound, both the value and the target must be present and readable as numbers.
    for (auto [op, value, target] : {std::tuple{RecodeLess, "", "1"}, std::tuple{RecodeLess, "a", "1"},
                                     std::tuple{RecodeLess, "1", ""}, std::tuple{RecodeLess, "1", "x"}})
        EXPECT_FALSE(MakeRecodeRule(op, value, target, r)) << value << "|" << target;
    auto x = tvariabele::Create("x", KindReal);
    x->decimals = 1;
    auto y = tvariabele::Create("y", KindInteger);
    // A decimal comma is accepted on entry. The value is shown with the decimals of the source
    // variable, so 2.25 becomes 2.3. A RecodeMissing rule needs no value, and a space before the
    // target's "*" does no harm. The spaces in the expected texts are part of the format.
    EXPECT_EQ(RecodeRuleText(Rule(RecodeLessEqual, "2,25", "3"), *x, *y), "If  x<= 2.3 then y  = 3");
    EXPECT_EQ(RecodeRuleText(Rule(RecodeMissing, "", " *"), *x, *y), " If  x  is * then y *");
}

TEST(Recoding, SplitAnswerSetGivesYesNoVariablesFromEveryCase) {
    auto ds = Data({{"A", KindInteger}, {"m", KindAnswerSet}}, 3);
    PutAnswers(*ds, 1, 0, "AC");
    PutAnswers(*ds, 1, 1, "B");
    PutAnswers(*ds, 1, 2, "D");
    C(*ds, 2).setselected(false);
    // The data set keeps this count apart from the flags of the cases, so the test sets both.
    ds->deselectedcount = 1;
    UpdateVariableSummary(*ds, V(*ds, 1));  // gives the options A, B, C their own letters
    V(*ds, 1).options()[0].text = "A";  // equal to the first variable's name
    // The result is the number of variables added, here one for each of the codes A to D; they
    // follow the two already there. The option text "A" clashes with an existing name and gets the
    // suffix _1.
    ASSERT_EQ(SplitAnswerSet(*ds, V(*ds, 1)), 4);
    ASSERT_EQ(ds->variables->Count(), 6);
    EXPECT_EQ(V(*ds, 2).name, "A_1");
    EXPECT_EQ(V(*ds, 3).name, "B");
    EXPECT_EQ(V(*ds, 5).name, "D");  // a code only an unselected case gave: no option, its letter
    EXPECT_EQ(V(*ds, 2).kind, KindLabels);
    ASSERT_EQ(V(*ds, 2).labels().Count(), 2);
    EXPECT_EQ(V(*ds, 2).labels()[0].value, 1);
    EXPECT_EQ(V(*ds, 2).labels()[0].text, "Yes");
    EXPECT_EQ(V(*ds, 2).labels()[1].value, 0);
    EXPECT_EQ(V(*ds, 2).labels()[1].text, "No");
    std::vector<std::vector<int32_t>> rows;
    for (int c = 0; c < 3; ++c) {
        rows.emplace_back();
        // Read from the new variables at positions 2 to 5. The first case answered "AC" and gives
        // 1, 0, 1, 0. The unselected third case is split as well and gives 0, 0, 0, 1.
        for (int v = 2; v < 6; ++v) rows.back().push_back(CaseInteger(V(*ds, v), C(*ds, c)));
    }
    EXPECT_EQ(rows, (std::vector<std::vector<int32_t>>{{1, 0, 1, 0}, {0, 1, 0, 0}, {0, 0, 0, 1}}));
    EXPECT_EQ(AnswerSetToText(CaseAnswers(V(*ds, 1), C(*ds, 0))), "AC");  // the source stays
    EXPECT_TRUE(ds->changed);
}

TEST(Recoding, MergeRulesCodesAndExecute) {
    auto ds = Data({{"apple", KindLabels}, {"avocado", KindLabels}, {"beer", KindLabels}, {"m", KindAnswerSet}}, 3);
    const int32_t apple[] = {1, 2, 1}, avocado[] = {2, 2, 1}, beer[] = {1, 3, 3};
    for (int c = 0; c < 3; ++c) {
        PutInt(*ds, 0, c, apple[c]);
        PutInt(*ds, 1, c, avocado[c]);
        PutInt(*ds, 2, c, beer[c]);
    }
    // An earlier answer that the merge has to replace: the second case must end as "B", without
    // the Z.
    PutAnswers(*ds, 3, 1, "Z");
    tmymultilist rules;
    MergeRuleVariables(rules, *ds->variables, {0, 1, 2});
    ASSERT_EQ(rules.size(), 3u);
    // The proposed code is the first letter of the variable's name in upper case. When an earlier
    // rule has that letter, the code stays a space for the user to fill in.
    EXPECT_EQ(rules[0].code, 'A');
    EXPECT_EQ(rules[1].code, ' ');  // its letter is taken
    EXPECT_EQ(rules[2].code, 'B');
    EXPECT_EQ(rules[1].label, "avocado");
    EXPECT_EQ(rules[1].yesvalue, 1);
    // Rules are numbered from 1 here, which leaves 0 to say that none lacks a code.
    EXPECT_EQ(RuleWithoutCode(rules), 2);
    EXPECT_EQ(RuleWithoutCodeText(2), "Recode rule 2 does not have a character.");
    rules[1].code = 'V';
    rules[2].yesvalue = 3;
    EXPECT_EQ(RuleWithoutCode(rules), 0);

    // Choosing again keeps the rules of the variables still chosen, edits and all.
    MergeRuleVariables(rules, *ds->variables, {2, 1});
    // The variables were passed as 2, 1, yet the kept rules stay in the order they had: avocado,
    // then beer.
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ(rules[0].code, 'V');
    EXPECT_EQ(rules[1].yesvalue, 3);
    MergeRuleVariables(rules, *ds->variables, {0, 1, 2});
    ASSERT_EQ(rules.size(), 3u);
    // A variable chosen again after being dropped gets a new rule at the end of the list. Its
    // letter A is free, since avocado now has V.
    EXPECT_EQ(rules[2].code, 'A');

    // A case gets a rule's code when its variable equals the yes value: A for apple = 1, V for
    // avocado = 1, B for beer = 3. The third case has 1, 1, 3 and gets all three codes.
    // AnswerSetToText gives them as "ABV", by letter, while the options follow the order of the
    // rules and start with V.
    ExecuteMultiRules(*ds, V(*ds, 3), rules);
    std::vector<std::string> sets;
    for (const tpersoon& c : *ds->cases) sets.push_back(AnswerSetToText(CaseAnswers(V(*ds, 3), c)));
    EXPECT_EQ(sets, (std::vector<std::string>{"A", "B", "ABV"}));
    ASSERT_EQ(V(*ds, 3).options().Count(), 3);
    EXPECT_EQ(V(*ds, 3).options()[0].code, 'V');
    EXPECT_EQ(V(*ds, 3).options()[0].text, "avocado");
}

TEST(Recoding, CaseMatchingNoRuleGetsAnEmptySet) {
    auto ds = Data({{"a", KindLabels}, {"m", KindAnswerSet}}, 2);
    PutInt(*ds, 0, 0, 1);
    PutInt(*ds, 0, 1, 5);
    PutAnswers(*ds, 1, 1, "QR");
    tmymultilist rules;
    MergeRuleVariables(rules, *ds->variables, {0});
    // The proposed yes value is 1, so the 5 of the second case matches nothing. Its old answers
    // "QR" are cleared and not kept.
    ExecuteMultiRules(*ds, V(*ds, 1), rules);
    EXPECT_EQ(AnswerSetToText(CaseAnswers(V(*ds, 1), C(*ds, 0))), "A");
    EXPECT_EQ(CaseAnswers(V(*ds, 1), C(*ds, 1)), 0u);
}

TEST(Recoding, TextsToLabelsIgnoreCaseAndSortTheEmptyTextFirst) {
    auto ds = Data({{"t", KindText}, {"l", KindLabels}}, 5);
    const char* texts[] = {"b", "a", "B", "", "a"};
    for (int c = 0; c < 5; ++c) PutText(*ds, 0, c, texts[c]);
    auto old = tlabelrec::Create();
    // This label and the switched-off showlabels are there to be undone: the transfer replaces the
    // label list and turns the display of labels on.
    old->value = 9;
    V(*ds, 1).labels().Add(std::move(old));
    V(*ds, 1).showlabels = false;
    TransferTextToLabels(*ds, V(*ds, 0), V(*ds, 1));
    const tlabellist& labels = V(*ds, 1).labels();
    ASSERT_EQ(labels.Count(), 3);
    EXPECT_EQ(labels[0].text, "");
    EXPECT_EQ(labels[1].text, "a");
    EXPECT_EQ(labels[2].text, "b");  // the form first met
    EXPECT_EQ(labels[2].value, 3);
    // Values count from 1 in sorted order: 1 for the empty text, 2 for "a", 3 for "b". The "B" of
    // the third case shares the 3 of "b".
    EXPECT_EQ(Ints(*ds, 1), (std::vector<int32_t>{3, 2, 3, 1, 2}));
    EXPECT_TRUE(V(*ds, 1).showlabels);
}

TEST(Recoding, FindTextWithAndWithoutMatchCase) {
    auto ds = Data({{"t", KindText}, {"f", KindLabels}, {"g", KindInteger}}, 2);
    PutText(*ds, 0, 0, "xABy");
    PutText(*ds, 0, 1, "xaby");
    for (int32_t value : {0, 1}) {
        auto l = tlabelrec::Create();
        l->value = value;
        V(*ds, 1).labels().Add(std::move(l));
    }
    // The labels 0 and 1 supply the two results, 0 for not found and 1 for found. Ignoring case,
    // "ab" is in both texts; with case it is only in the second.
    FindTextInVariable(*ds, V(*ds, 0), V(*ds, 1), "ab", false);
    EXPECT_EQ(Ints(*ds, 1), (std::vector<int32_t>{1, 1}));
    FindTextInVariable(*ds, V(*ds, 0), V(*ds, 1), "ab", true);
    EXPECT_EQ(Ints(*ds, 1), (std::vector<int32_t>{0, 1}));
    // One label (5) is not a pair: 1 and 2.
    auto five = tlabelrec::Create();
    five->value = 5;
    V(*ds, 2).labels().Add(std::move(five));
    // The first of the pair means not found, the second found. The search for "AB" with case
    // therefore gives 2 for "xABy" and 1 for "xaby".
    EXPECT_EQ(FoundValues(V(*ds, 2)), (std::pair<int32_t, int32_t>{1, 2}));
    FindTextInVariable(*ds, V(*ds, 0), V(*ds, 2), "AB", true);
    EXPECT_EQ(Ints(*ds, 2), (std::vector<int32_t>{2, 1}));
}

}  // namespace
}  // namespace stats
