// Aggregation of the selected cases into one row per value of a variable.
#include "stats/math/aggregation.h"

#include <gtest/gtest.h>

#include "stats/data/grouping.h"
#include "stats/math/division.h"
#include "stats/math/freqtables.h"

namespace stats {
namespace {

void AddLabels(tvariabele& v, std::initializer_list<std::pair<int, const char*>> labels) {
    for (auto [value, text] : labels) {
        auto l = tlabelrec::Create();
        l->value = value;
        l->text = text;
        v.labels().Add(std::move(l));
    }
}

// Pupils: class (integer), mark (real, 1 decimal), gender (labels 1 male, 2 female, 3 other,
// which no pupil has), options (answer set A, B, C with the texts "A", "B", "C").
struct tpupil {
    int klas;
    extended mark;
    int gender;
    const char* ticked;
    bool selected = true;
};
std::unique_ptr<tsetup> Pupils(const std::vector<tpupil>& pupils) {
    auto ds = NewDataSet();
    ds->variables->Add(tvariabele::Create("class", KindInteger));
    auto mark = tvariabele::Create("mark", KindReal);
    mark->decimals = 1;
    ds->variables->Add(std::move(mark));
    auto gender = tvariabele::Create("gender", KindLabels);
    AddLabels(*gender, {{1, "male"}, {2, "female"}, {3, "other"}});
    ds->variables->Add(std::move(gender));
    auto options = tvariabele::Create("name", KindAnswerSet);
    for (char code : {'A', 'B', 'C'}) {
        auto o = tmultipunt::Create();
        o->code = code;
        o->text = std::string(1, code);
        options->options().Add(std::move(o));
    }
    ds->variables->Add(std::move(options));
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    tgegrecord h;
    auto& v = *ds->variables;
    for (const tpupil& p : pupils) {
        tpersoon& c = AddCase(*ds);
        h.intvalue = p.klas;
        SetCaseValue(*ds, v[0], c, h);
        h.realvalue = p.mark;
        SetCaseValue(*ds, v[1], c, h);
        h.intvalue = p.gender;
        SetCaseValue(*ds, v[2], c, h);
        h.answers = 0;
        for (const char* t = p.ticked; *t; ++t) h.answers |= AnswerCodeMask(*t);
        SetCaseValue(*ds, v[3], c, h);
        if (!p.selected) {
            c.setselected(false);
            ++ds->deselectedcount;
        }
    }
    return ds;
}

const std::vector<tpupil> Class = {
    {2, 6.0L, 1, "A"}, {1, 7.5L, 2, "AC"}, {2, 8.0L, 2, "B"}, {3, 5.5L, 1, ""},
    {1, 6.5L, 1, "C"}, {3, MissingReal, 2, "AB"}, {1, 9.0L, 2, "A", false},
};

std::string Names(const tsetup& ds) {
    std::string s;
    for (const tvariabele& v : *ds.variables) s += (s.empty() ? "" : " ") + v.name;
    return s;
}

extended Real(const tsetup& ds, const std::string& name, int row) {
    const int i = FindVariableIndex(*ds.variables, name);
    EXPECT_GE(i, 0) << name;
    return i < 0 ? -1 : CaseReal((*ds.variables)[i], (*ds.cases)[row]);
}
int32_t Integer(const tsetup& ds, const std::string& name, int row) {
    const int i = FindVariableIndex(*ds.variables, name);
    EXPECT_GE(i, 0) << name;
    return i < 0 ? -1 : CaseInteger((*ds.variables)[i], (*ds.cases)[row]);
}

tvariabele& Var(tsetup& ds, const char* name) { return (*ds.variables)[FindVariableIndex(*ds.variables, name)]; }

TEST(Aggregation, MeanSumAndCountByClassInOrderOfFirstOccurrence) {
    auto ds = Pupils(Class);
    auto result = AggregateDataSet(*ds, Var(*ds, "class"),
                                   {{&Var(*ds, "mark"), AggregateMean | AggregateSum | AggregateCount}});
    EXPECT_EQ(Names(*result), "class mark_Mean mark_Sum mark_Count");
    EXPECT_EQ((*result->variables)[0].kind, KindInteger);
    EXPECT_TRUE((*result->variables)[0].showlabels);
    EXPECT_EQ(Var(*result, "mark_Mean").kind, KindReal);
    EXPECT_EQ(Var(*result, "mark_Mean").decimals, 3);
    EXPECT_EQ(Var(*result, "mark_Sum").kind, KindReal);
    EXPECT_EQ(Var(*result, "mark_Sum").decimals, 1);
    EXPECT_EQ(Var(*result, "mark_Count").kind, KindInteger);
    ASSERT_EQ(result->cases->Count(), 3);
    // Keys 2, 1, 3; the excluded pupil of class 1 and the missing mark of class 3 count nowhere.
    const int keys[] = {2, 1, 3};
    const extended means[] = {7.0L, 7.0L, 5.5L}, sums[] = {14.0L, 14.0L, 5.5L};
    const int counts[] = {2, 2, 1};
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(Integer(*result, "class", r), keys[r]);
        EXPECT_EQ(Real(*result, "mark_Mean", r), means[r]) << r;
        EXPECT_EQ(Real(*result, "mark_Sum", r), sums[r]) << r;
        EXPECT_EQ(Integer(*result, "mark_Count", r), counts[r]) << r;
    }
    EXPECT_FALSE(result->changed);
    // The source is not changed.
    EXPECT_EQ(ds->cases->Count(), 7);
    EXPECT_EQ(ds->variables->Count(), 4);
}

TEST(Aggregation, PerClassOfTheDivision) {
    auto ds = Pupils(Class);
    tvariabele& gender = Var(*ds, "gender");
    auto g = tindeling::CreateCopy(*gender.grouping);
    g->variable = &gender;
    PrepareGrouping(*g);
    ApplyDivision(*ds, std::move(g), nullptr);
    auto result = AggregateDataSet(*ds, Var(*ds, "class"), {{&Var(*ds, "mark"), AggregateMean}});
    EXPECT_EQ(Names(*result), "class mark_Mean_male mark_Mean_female mark_Mean_other");
    // Class 2: a boy with 6 and a girl with 8; class 3: the girl has no mark.
    EXPECT_EQ(Real(*result, "mark_Mean_male", 0), 6.0L);
    EXPECT_EQ(Real(*result, "mark_Mean_female", 0), 8.0L);
    EXPECT_EQ(Real(*result, "mark_Mean_other", 0), MissingReal);
    EXPECT_EQ(Real(*result, "mark_Mean_female", 2), MissingReal);
    EXPECT_EQ(Real(*result, "mark_Mean_male", 2), 5.5L);
}

TEST(Aggregation, EveryLabelHasARowAndCategoriesCountPerRow) {
    auto ds = Pupils(Class);
    auto result = AggregateDataSet(*ds, Var(*ds, "gender"),
                                   {{&Var(*ds, "mark"), AggregateMean | AggregateSum | AggregateCount},
                                    {&Var(*ds, "name"), AggregateCountCategory | AggregatePercentCategory |
                                                            AggregateMean /* does not apply */}});
    EXPECT_EQ(Names(*result), "gender mark_Mean mark_Sum mark_Count name_A name_B name_C name%_A name%_B name%_C");
    ASSERT_EQ(result->cases->Count(), 3);
    EXPECT_EQ(Integer(*result, "gender", 2), 3);
    // "other": no pupil; Mean missing, Sum and Count 0, the percentages missing.
    EXPECT_EQ(Real(*result, "mark_Mean", 2), MissingReal);
    EXPECT_EQ(Real(*result, "mark_Sum", 2), 0);
    EXPECT_EQ(Integer(*result, "mark_Count", 2), 0);
    EXPECT_EQ(Integer(*result, "name_A", 2), 0);
    EXPECT_EQ(Real(*result, "name%_A", 2), MissingReal);
    // Girls (selected): "AC", "B", "AB" - every one counts in the answer set's count.
    EXPECT_EQ(Integer(*result, "name_A", 1), 2);
    EXPECT_EQ(Integer(*result, "name_B", 1), 2);
    EXPECT_EQ(Integer(*result, "name_C", 1), 1);
    EXPECT_NEAR(double(Real(*result, "name%_A", 1)), 200.0 / 3, 1e-12);
    // Boys: "A", "", "C".
    EXPECT_EQ(Integer(*result, "name_A", 0), 1);
    EXPECT_EQ(Integer(*result, "name_B", 0), 0);
    EXPECT_EQ(Integer(*result, "name_C", 0), 1);
    EXPECT_NEAR(double(Real(*result, "name%_C", 0)), 100.0 / 3, 1e-12);
}

TEST(Aggregation, LabelCategoriesBlanksInNamesAndAnAnswerSetKey) {
    auto ds = Pupils(Class);
    // Label texts with blanks: "very good" and "verygood" meet once the blanks are gone.
    tvariabele& gender = Var(*ds, "gender");
    gender.labels()[0].text = "very good";
    gender.labels()[1].text = "verygood";
    auto result = AggregateDataSet(*ds, Var(*ds, "class"), {{&gender, AggregateCountCategory}});
    EXPECT_EQ(Names(*result), "class gender_verygood gender_verygood_1 gender_other");
    EXPECT_EQ(Integer(*result, "gender_verygood", 1), 1);    // class 1: one boy, one girl selected
    EXPECT_EQ(Integer(*result, "gender_verygood_1", 1), 1);
    // An answer-set key: every selected case has a row of its own.
    auto own = AggregateDataSet(*ds, Var(*ds, "name"), {{&Var(*ds, "mark"), AggregateCount}});
    ASSERT_EQ(own->cases->Count(), 6);
    EXPECT_EQ(CaseAnswers((*own->variables)[0], (*own->cases)[1]), AnswerCodeMask('A') | AnswerCodeMask('C'));
    EXPECT_EQ(Integer(*own, "mark_Count", 5), 0);  // the missing mark
    // A missing key is a value like any other: one row for all such cases.
    auto missing = Pupils({{MissingInteger, 1, 1, ""}, {4, 2, 1, ""}, {MissingInteger, 3, 1, ""}});
    auto rows = AggregateDataSet(*missing, Var(*missing, "class"), {{&Var(*missing, "mark"), AggregateSum}});
    ASSERT_EQ(rows->cases->Count(), 2);
    EXPECT_EQ(Real(*rows, "mark_Sum", 0), 4);
}

}  // namespace
}  // namespace stats
