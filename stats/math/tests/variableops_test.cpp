/*
 * Checks the operations that change a data set's variables while its cases keep their values:
 * deleting, inserting, replacing and converting, along with the checks and lists around them.
 * Changing the list puts copies in place of the variables, so the tests look variables up again by
 * index or through a handle after each change. The second half counts cases into classes with
 * count records, on populations whose work values and group numbers are set directly. Those counts
 * also read the globals CurrentProfile and CurrentDataSet, which the tests set and clear
 * themselves.
 */
#include "stats/math/variableops.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "stats/data/grouping.h"
#include "stats/data/variablehandle.h"
#include "stats/app/settings.h"
#include "stats/app/tests/editionswitch.h"

namespace stats {
namespace {

// The order matters: the record layout is worked out after the last variable is added, and the
// blank case is reset after that so that it has the new size. Cases are added later still.
std::unique_ptr<tsetup> DataSet(std::vector<std::pair<std::string, int16_t>> vars) {
    auto ds = NewDataSet();
    for (auto& [name, kind] : vars) ds->variables->Add(tvariabele::Create(name, kind));
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    return ds;
}

// The reference holds until the next InsertVariable or DeleteVariable on the data set, which
// rebuilds the list; look the variable up again afterwards.
tvariabele& Var(tsetup& ds, int i) { return (*ds.variables)[i]; }

void SetInt(tsetup& ds, int var, tpersoon& c, int32_t x) {
    tgegrecord h;
    h.intvalue = x;
    SetCaseValue(ds, Var(ds, var), c, h);
}

void SetText(tsetup& ds, int var, tpersoon& c, std::optional<std::string> t) {
    tgegrecord h;
    h.textvalue = std::move(t);
    SetCaseValue(ds, Var(ds, var), c, h);
}

// The texts of one variable over all cases, joined by "|".
std::string Column(tsetup& ds, int var) {
    std::string s;
    for (int i = 0; i < ds.cases->Count(); ++i) {
        // CaseValueText needs both flags as outputs, but the text alone is used here. A missing
        // integer shows as "*" and a missing real as "**".
        bool nottext = false, asnumber = false;
        s += (i ? "|" : "") + CaseValueText(&ds, &Var(ds, var), &(*ds.cases)[i], nottext, asnumber);
    }
    return s;
}

std::string Names(const tsetup& ds) {
    std::string s;
    for (const tvariabele& v : *ds.variables) s += v.name + " ";
    return s;
}

// Three cases of an integer, a text and a real variable; the middle case not selected.
std::unique_ptr<tsetup> Sample() {
    auto ds = DataSet({{"n", KindInteger}, {"t", KindText}, {"r", KindReal}});
    for (int i = 0; i < 3; ++i) {
        tpersoon& c = AddCase(*ds);
        SetInt(*ds, 0, c, 7 * (i + 1));
        SetText(*ds, 1, c, "text " + std::to_string(i));
        tgegrecord h;
        h.realvalue = 2.25L + i;
        SetCaseValue(*ds, Var(*ds, 2), c, h);
        c.setselected(i != 1);
    }
    return ds;
}

// The later variables move up after a deletion, so deleting index 0 twice removes n and then r.
// The cases and their selection have to outlive the last variable.
TEST(VariableOps, DeletingEveryVariableKeepsTheCases) {
    auto ds = Sample();
    DeleteVariable(*ds, &Var(*ds, 1));
    EXPECT_EQ(Names(*ds), "n r ");
    EXPECT_EQ(Column(*ds, 0), "7|14|21");
    EXPECT_EQ(Column(*ds, 1), "2.25|3.25|4.25");
    DeleteVariable(*ds, &Var(*ds, 0));
    DeleteVariable(*ds, &Var(*ds, 0));
    EXPECT_EQ(ds->variables->Count(), 0);
    // A record keeps a size of 1 without any variables, and the selection of the cases still reads
    // correctly from what is left.
    EXPECT_EQ(ds->variables->recordsize, 1);
    ASSERT_EQ(ds->cases->Count(), 3);
    EXPECT_TRUE((*ds->cases)[0].selected());
    EXPECT_FALSE((*ds->cases)[1].selected());
    EXPECT_EQ(ds->cases->blank->recordsize(), 1);
    // A variable of another data set is not deleted.
    auto other = Sample();
    DeleteVariable(*ds, &Var(*other, 0));
    EXPECT_EQ(ds->cases->Count(), 3);
}

// Position -2 puts the new variable at the end and -1 at the front; from 0 on it goes after the
// variable with that index, so 0 gives "n new t r".
TEST(VariableOps, InsertingAtEveryPosition) {
    struct Case { int position; const char* names; } cases[] = {
        {-2, "n t r new "}, {-1, "new n t r "}, {0, "n new t r "}, {1, "n t new r "}, {2, "n t r new "},
    };
    for (const Case& c : cases) {
        auto ds = Sample();
        tvariabele& v = InsertVariable(*ds, nullptr, tvariabele::Create("new", KindInteger), c.position);
        EXPECT_EQ(Names(*ds), c.names) << c.position;
        EXPECT_EQ(v.name, "new");
        EXPECT_EQ(v.source, nullptr);
        const int at = ds->variables->IndexOf(&v);
        EXPECT_EQ(Column(*ds, at), "*|*|*") << c.position;
        EXPECT_EQ(Column(*ds, FindVariableIndex(*ds->variables, "t")), "text 0|text 1|text 2") << c.position;
        // Done last, because it adds a case and would lengthen the column texts above. The new
        // case must have the record size of the rebuilt list.
        EXPECT_EQ(AddCase(*ds).recordsize(), ds->variables->recordsize);
    }
}

TEST(VariableOps, InsertingACopyAndReplacingConvertTheValues) {
    auto ds = Sample();
    // A copy of the real variable: its values come along.
    auto copy = tvariabele::CreateCopy(Var(*ds, 2));
    copy->name = "r2";
    InsertVariable(*ds, nullptr, std::move(copy), -2);
    EXPECT_EQ(Column(*ds, 3), "2.25|3.25|4.25");
    // Replacing the integer variable by a real one keeps 7, 14 and 21.
    auto real = tvariabele::Create("n", KindReal);
    real->decimals = 1;
    // Given a variable to replace, InsertVariable puts the new one in its place: the result is at
    // index 0, although -2 without one means the end.
    tvariabele& placed = InsertVariable(*ds, &Var(*ds, 0), std::move(real), -2);
    EXPECT_EQ(ds->variables->IndexOf(&placed), 0);
    EXPECT_EQ(Column(*ds, 0), "7.0|14.0|21.0");
    // And the real variable turned integer rounds.
    InsertVariable(*ds, &Var(*ds, 2), tvariabele::Create("r", KindInteger), -2);
    EXPECT_EQ(Column(*ds, 2), "2|3|4");
    EXPECT_EQ(Names(*ds), "n t r r2 ");
    for (const tvariabele& v : *ds->variables) EXPECT_EQ(v.source, nullptr);
}

// The data set itself holds pointers into its variable list, in formulavariable and in the first
// grouping. When t goes, r moves from index 2 to 1 and the formula variable must point at its new
// copy there. When the variable of the grouping goes, the split ends and groupcount falls back to
// 1.
TEST(VariableOps, ReferencesIntoTheOldListFollowTheVariables) {
    auto ds = Sample();
    ds->formulavariable = &Var(*ds, 2);
    ds->grouped = true;
    ds->firstgrouping = tindeling::CreateCopy(*Var(*ds, 0).grouping);
    ds->firstgrouping->variable = &Var(*ds, 0);
    ds->firstclasscount = ds->groupcount = 4;

    DeleteVariable(*ds, &Var(*ds, 1));
    EXPECT_EQ(ds->formulavariable, &Var(*ds, 1));
    ASSERT_NE(ds->firstgrouping, nullptr);
    EXPECT_EQ(ds->firstgrouping->variable, &Var(*ds, 0));
    EXPECT_TRUE(ds->grouped);

    // The split's own variable goes: so does the split; the formula variable goes with its own.
    DeleteVariable(*ds, &Var(*ds, 0));
    EXPECT_FALSE(ds->grouped);
    EXPECT_EQ(ds->firstgrouping, nullptr);
    EXPECT_EQ(ds->groupcount, 1);
    EXPECT_EQ(ds->formulavariable, &Var(*ds, 0));
    DeleteVariable(*ds, &Var(*ds, 0));
    EXPECT_EQ(ds->formulavariable, nullptr);
}

// A remembered variable follows the copies that replace it in its own data set, and only those:
// not a duplicate that takes its values, not a variable of another data set.
TEST(VariableOps, AHandleFollowsItsVariableThroughRebuiltLists) {
    auto ds = Sample();
    // Taken once and not renewed: the same handle has to find the variable after each rebuild
    // below, where a plain pointer would refer to the list that was replaced.
    const tvariablehandle t(*ds, &Var(*ds, 1));
    ds->formulavariable = &Var(*ds, 1);
    auto found = [&](const tsetup& d) {
        const tvariabele* v = t.Find(&d);
        return v ? v->name + "@" + std::to_string(d.variables->IndexOf(v)) : std::string("none");
    };
    EXPECT_EQ(found(*ds), "t@1");
    DeleteVariable(*ds, &Var(*ds, 0));
    EXPECT_EQ(found(*ds), "t@0");
    InsertVariable(*ds, nullptr, tvariabele::Create("new", KindInteger), -1);
    EXPECT_EQ(found(*ds), "t@1");
    // A duplicate inserted before it takes its values, not its place.
    auto duplicate = tvariabele::CreateCopy(Var(*ds, 1));
    duplicate->name = "t2";
    InsertVariable(*ds, nullptr, std::move(duplicate), -1);
    EXPECT_EQ(Names(*ds), "t2 new t r ");
    EXPECT_EQ(found(*ds), "t@2");
    EXPECT_EQ(ds->formulavariable, &Var(*ds, 2));
    // A new definition in its place is the same variable to the user.
    InsertVariable(*ds, &Var(*ds, 2), tvariabele::Create("t", KindInteger), -2);
    EXPECT_EQ(found(*ds), "t@2");
    // The same variables in another data set, and the variable gone.
    auto other = Sample();
    // The other data set has a variable t too, so a match by name alone would find it.
    EXPECT_EQ(found(*other), "none");
    EXPECT_EQ(t.Find(nullptr), nullptr);
    DeleteVariable(*ds, &Var(*ds, 2));
    EXPECT_EQ(found(*ds), "none");
    EXPECT_EQ(tvariablehandle().Find(ds.get()), nullptr);
    EXPECT_FALSE(tvariablehandle(*ds, nullptr).IsSet());
}

TEST(VariableOps, ListVariables) {
    auto ds = DataSet({{"i", KindInteger}, {"r", KindReal}, {"t", KindText}, {"l", KindLabels}, {"e", KindInteger},
                       {"a", KindAnswerSet}});
    tpersoon& c = AddCase(*ds);
    SetInt(*ds, 0, c, 3);
    SetInt(*ds, 3, c, 1);
    tgegrecord h;
    h.realvalue = 1.5L;
    SetCaseValue(*ds, Var(*ds, 1), c, h);
    auto names = [](const tvariablelist& l) {
        std::string s;
        for (auto& [name, v] : l) s += name + (v ? "" : "?") + " ";
        return s;
    };
    // The entry put in beforehand shows that ListVariables empties the list before it fills it.
    tvariablelist list{{"old", nullptr}};
    // The mask adds up the kinds wanted: 1 takes integers, 2 reals, 4 answer sets and 16 labels,
    // so 3 gives i, r and e. With onlywithvalues a variable also needs at least the minimum number
    // of values; e has none and drops out, and with a single case a minimum of 2 leaves nothing.
    struct Case { bool onlywithvalues; int mask; int minimum; const char* names; } cases[] = {
        {false, 3, 0, "i r e "},
        {true, 3, 1, "i r "},
        {false, 8 | 32, 0, "t "},
        {true, 1 | 16, 1, "i l "},
        {true, 1 | 16, 2, ""},
        {false, 4, 0, "a "},
    };
    for (const Case& k : cases) {
        ListVariables(*ds, list, k.onlywithvalues, k.mask, k.minimum);
        EXPECT_EQ(names(list), k.names) << k.mask << " " << k.minimum;
    }
    ListVariables(*ds, list, false, 2, 0);
    EXPECT_EQ(list[0].second, &Var(*ds, 1));
}

std::unique_ptr<tvariabele> LabelVariable(std::vector<std::pair<int32_t, const char*>> labels) {
    auto v = tvariabele::Create("sex", KindLabels);
    for (auto [value, text] : labels) {
        auto l = tlabelrec::Create();
        l->value = value;
        l->text = text;
        v->labels().Add(std::move(l));
    }
    return v;
}

TEST(VariableOps, CheckVariableDefinition) {
    struct Case { const char* what; std::unique_ptr<tvariabele> v; const char* message; };
    std::vector<Case> cases;
    // The two labels with the value 2 are not neighbours, so comparing each label with the next
    // one as given would miss them.
    cases.push_back({"duplicate label", LabelVariable({{2, "b"}, {1, "a"}, {2, "c"}}),
                     "Label 2 with variable sex occurs more than once. Choose another name."});
    cases.push_back({"missing label value", LabelVariable({{2, "b"}, {MissingInteger, "x"}, {1, "a"}}), nullptr});
    // A missing value does not count as a repeated one, however many labels lack a value.
    cases.push_back({"two missing label values", LabelVariable({{MissingInteger, "x"}, {MissingInteger, "y"}}), nullptr});
    auto integer = [](int32_t lo, int32_t hi) {
        auto v = tvariabele::Create("n", KindInteger);
        v->designminint = lo;
        v->designmaxint = hi;
        return v;
    };
    auto real = [](extended lo, extended hi) {
        auto v = tvariabele::Create("r", KindReal);
        v->designminreal = lo;
        v->designmaxreal = hi;
        return v;
    };
    // Equal bounds are accepted for an integer, where 5 to 5 still holds one value, but not for a
    // real variable, whose lower bound must be below the upper one.
    cases.push_back({"integer bounds equal", integer(5, 5), nullptr});
    cases.push_back({"integer bounds crossed", integer(6, 5), "Lower bound >= upper bound for variable n."});
    cases.push_back({"real bounds equal", real(5, 5), "Lower bound >= upper bound for variable r."});
    cases.push_back({"real bounds apart", real(4, 5), nullptr});
    cases.push_back({"new variables", tvariabele::Create("v", KindReal), nullptr});
    // Two bounds enclose a single class; unequal classes need at least three bounds, as in the
    // next case.
    auto unequal = integer(0, 10);
    unequal->grouping->division = 1;
    unequal->grouping->free.Add("0");
    unequal->grouping->free.Add("5");
    cases.push_back({"two free bounds", std::move(unequal),
                     "At least two classes are needed for unequal classes of variable n."});
    auto three = integer(0, 10);
    three->grouping->division = 1;
    for (const char* b : {"0", "5", "10"}) three->grouping->free.Add(b);
    cases.push_back({"three free bounds", std::move(three), nullptr});
    auto flat = real(0, 10);
    flat->grouping->fixed.start = 0;
    flat->grouping->fixed.width = 0;
    cases.push_back({"zero width", std::move(flat), "Interval must be > 0 for variable r."});
    // A width counts as faulty once a start is set too; without a start, even -1 passes.
    auto unset = integer(0, 10);
    unset->grouping->fixed.width = -1;
    cases.push_back({"width without start", std::move(unset), nullptr});

    for (Case& c : cases) {
        const std::string labelsbefore = LabelsText(c.v->labels());
        // A definition without a fault leaves the message as it was, so a caller has to go by the
        // result and not by the text.
        std::string message = "untouched";
        EXPECT_EQ(CheckVariableDefinition(*c.v, message), c.message == nullptr) << c.what;
        EXPECT_EQ(message, c.message ? c.message : "untouched") << c.what;
        // Checking changes nothing: every label stays, in its order.
        EXPECT_EQ(LabelsText(c.v->labels()), labelsbefore) << c.what;
    }
}

TEST(VariableOps, TheRepeatedLabelIsWordedByTheEdition) {
    auto age = LabelVariable({{3, "young"}, {3, "old"}});
    age->name = "age";
    const struct {
        const editiontest::tnamededition& edition;
        const char* message;
    } cases[] = {
        {editiontest::Tabulon(), "Label 3 with variable age occurs more than once. Choose another name."},
        {editiontest::Older(), "Label3 bij variabele age occurs more than once. Choose another name"},
    };
    for (const auto& c : cases) {
        editiontest::teditionswitch edition(c.edition.edition);
        std::string message;
        EXPECT_FALSE(CheckVariableDefinition(*age, message)) << c.edition.name;
        EXPECT_EQ(message, c.message) << c.edition.name;
    }
}

TEST(VariableOps, ConvertDateVariable) {
    auto ds = DataSet({{"when", KindText}, {"day", KindInteger}, {"realday", KindReal}});
    const char* texts[] = {"2-1-2000", "abc", "1/1/2000", "31-12-1999", "3:1:2000"};
    for (const char* t : texts) SetText(*ds, 0, AddCase(*ds), t);
    SetText(*ds, 0, AddCase(*ds), std::nullopt);
    Var(*ds, 2).decimals = 0;
    const std::string before = rtl::ShortDateFormat();
    // The day of the offset itself becomes 1, so 2-1-2000 gives 2 and 31-12-1999 gives 0. The
    // separators "-", "/" and ":" are all accepted, whatever the format shows; a text that is no
    // date and a missing text both give a missing value.
    const rtl::TDateTime offset = rtl::EncodeDate(2000, 1, 1);
    ConvertDateVariable(*ds, Var(*ds, 0), Var(*ds, 1), 2, offset);  // "d-m-yyyy"
    ConvertDateVariable(*ds, Var(*ds, 0), Var(*ds, 2), 2, offset);
    EXPECT_EQ(Column(*ds, 1), "2|*|1|0|3|*");
    EXPECT_EQ(Column(*ds, 2), "2|**|1|0|3|**");
    // The conversion must leave the global short date format as it found it, since other date
    // texts depend on it.
    EXPECT_EQ(rtl::ShortDateFormat(), before);

    // Eight digits without separators are a year, a month and a day.
    auto compact = DataSet({{"when", KindText}, {"day", KindInteger}});
    SetText(*compact, 0, AddCase(*compact), "20000115");
    ConvertDateVariable(*compact, Var(*compact, 0), Var(*compact, 1), 7, offset);  // "yyyy-m-d"
    EXPECT_EQ(Column(*compact, 1), "15");
}

TEST(VariableOps, InvalidateVariableSummaries) {
    auto ds = Sample();
    for (tvariabele& v : *ds->variables) UpdateVariableSummary(*ds, v);
    EXPECT_TRUE(Var(*ds, 0).summaryvalid);
    InvalidateVariableSummaries(*ds);
    for (const tvariabele& v : *ds->variables) EXPECT_FALSE(v.summaryvalid);
}

TEST(VariableOps, TextTables) {
    EXPECT_STREQ(DateFormats[2], "d-m-yyyy");
    EXPECT_STREQ(VariableKindNames[4], "Multiple-response");
    EXPECT_STREQ(BoardSquareNames[0], "Go");
    // The full text is joined from two tables at the same index, so an entry added to one needs
    // its partner in the other.
    EXPECT_EQ(std::string(BoardSquareNames[5]) + BoardSquareSuffixes[5], "Reading Railroad");
    EXPECT_EQ(std::string(BoardSquareNames[39]) + BoardSquareSuffixes[39], "Boardwalk");
}

// ---------------------------------------------------------------- count records

// Cases with the given work values and group numbers, kept by the data set.
struct Population {
    std::unique_ptr<tsetup> ds = DataSet({{"sex", KindLabels}});
    tcaselist list;
    Population(std::vector<extended> values, std::vector<int32_t> groups = {}) {
        for (size_t i = 0; i < values.size(); ++i) {
            tpersoon& c = AddCase(*ds);
            c.setworkvalue(values[i]);
            c.setgroupindex(groups.empty() ? 0 : groups[i]);
            // The list holds plain pointers to cases owned by ds, taken while more cases are still
            // being added. They must keep their address as the data set grows, and the list must
            // not be used after ds is gone.
            list.push_back(&c);
        }
    }
};

// The number of classes is not set here: it comes from the size given to the count record.
tindeling EqualClasses(extended start, extended width) {
    tindeling g;
    g.fixed.start = start;
    g.fixed.width = width;
    return g;
}

// The quartiles follow the same setting as those of the sorted list: 1 to 5 gives 2 and 4 if the
// middle value belongs to both halves, and 1.5 and 4.5 if not. The values are listed in ascending
// order, so the first and the last are the minimum and maximum.
TEST(CountRecords, MedianAndQuartiles) {
    tinstelobject profile;
    struct Case { std::vector<extended> values; bool kwartned; extended lq, median, uq; } cases[] = {
        {{3, 7}, false, 3, 5, 7},
        {{4}, false, 4, 4, 4},
        {{1, 2, 3, 4}, false, 1.5L, 2.5L, 3.5L},
        {{1, 2, 3, 4, 5}, false, 1.5L, 3, 4.5L},
        {{1, 2, 3, 4, 5}, true, 2, 3, 4},
        {{1, 2, 3}, false, 1, 2, 3},
    };
    const tindeling g = EqualClasses(0, 10);
    for (const Case& c : cases) {
        profile.selbol_kwartned = c.kwartned;
        CurrentProfile = &profile;
        Population p(c.values);
        ttelgeg r(3);
        int32_t maxcount = 0;
        r.CountRange(p.list, 0, int(c.values.size()) - 1, g, maxcount);
        // The profile is a local variable, so the global pointer is cleared again before it can
        // outlive it. The empty range below is counted with no profile at all.
        CurrentProfile = nullptr;
        EXPECT_EQ(r.count, int(c.values.size()));
        EXPECT_EQ(r.lowerquartile, c.lq) << c.values.size() << c.kwartned;
        EXPECT_EQ(r.median, c.median) << c.values.size() << c.kwartned;
        EXPECT_EQ(r.upperquartile, c.uq) << c.values.size() << c.kwartned;
        EXPECT_EQ(r.minimum, c.values.front());
        EXPECT_EQ(r.maximum, c.values.back());
    }
    // An empty range: every statistic missing.
    Population none({1});
    ttelgeg r(3);
    int32_t maxcount = 0;
    r.CountRange(none.list, 0, -1, g, maxcount);
    EXPECT_EQ(r.count, 0);
    EXPECT_EQ(r.median, MissingReal);
    EXPECT_EQ(r.minimum, MissingReal);
}

TEST(CountRecords, ClassesOfEqualWidthAndOfLabels) {
    Population p({3, 7, 15, 29, 35, -1});
    ttelgeg r(3);
    int32_t maxcount = 1;
    // Three classes of width 10 from 0 run up to 30: 3 and 7 fall in the first, 15 in the second
    // and 29 in the third. 35 and -1 lie outside and are not counted. The highest count, 2,
    // replaces the 1 that maxcount came in with.
    r.CountRange(p.list, 0, 5, EqualClasses(0, 10), maxcount);
    EXPECT_EQ(r.counts, (std::vector<int32_t>{2, 1, 1}));
    EXPECT_EQ(maxcount, 2);
    // Counting again starts from zero counts.
    r.CountRange(p.list, 2, 3, EqualClasses(0, 10), maxcount);
    EXPECT_EQ(r.counts, (std::vector<int32_t>{0, 1, 1}));
    EXPECT_EQ(r.first, 2);
    EXPECT_EQ(r.last, 3);

    // A label grouping: the class is the position of the case's label, which becomes its work value.
    Population q({0, 0, 0, 0});
    tvariabele& sex = Var(*q.ds, 0);
    for (int32_t value : {5, 9}) {
        auto l = tlabelrec::Create();
        l->value = value;
        l->text = "x";
        sex.labels().Add(std::move(l));
    }
    const int32_t values[] = {9, 5, 9, 7};
    for (int i = 0; i < 4; ++i) SetInt(*q.ds, 0, *q.list[size_t(i)], values[i]);
    tindeling g = tindeling(*sex.grouping);
    g.variable = &sex;
    ttelgeg l(2);
    int32_t most = 0;
    // The labels 5 and 9 have the positions 0 and 1, so the values 9, 5, 9 and 7 count as 1, 0, 1
    // and nothing, as 7 has no label. Counting overwrites the work values with these positions.
    l.CountRange(q.list, 0, 3, g, most);
    EXPECT_EQ(l.counts, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(most, 2);
    EXPECT_EQ(q.list[0]->workvalue(), 1);
    EXPECT_EQ(q.list[1]->workvalue(), 0);

    // The Classic counts a label variable by the equal-width division of the analysed values
    // too, and leaves them as they are; a value on the upper end of the last class is not counted.
    editiontest::teditionswitch classic(editiontest::Older().edition);
    const extended analysed[] = {0.5L, 1.5L, 1.7L, 2};
    for (int i = 0; i < 4; ++i) q.list[size_t(i)]->setworkvalue(analysed[i]);
    g.fixed.start = 0;
    g.fixed.width = 1;
    most = 0;
    l.CountRange(q.list, 0, 3, g, most);
    // The classes are 0 to 1 and 1 to 2, each without its upper end: 0.5 goes in the first, 1.5
    // and 1.7 in the second. The value 2 is in no class but still takes part in the statistics, as
    // the maximum shows.
    EXPECT_EQ(l.counts, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(most, 2);
    EXPECT_EQ(q.list[3]->workvalue(), 2);
    EXPECT_EQ(l.maximum, 2);
}

TEST(CountRecords, CopiesAndShuffles) {
    Population p({1, 2, 3, 4, 5, 6, 7, 8});
    ttelgeg r(2);
    int32_t maxcount = 0;
    r.CountRange(p.list, 0, 7, EqualClasses(0, 5), maxcount);
    r.cases = p.list;
    ttelgeg copy = ttelgeg::CreateCopy(r);
    EXPECT_EQ(copy.counts, r.counts);
    EXPECT_EQ(copy.median, r.median);
    // A copy takes the counts and statistics but not the list of cases.
    EXPECT_TRUE(copy.cases.empty());
    ttelgegmat mat(2, ttelgeg(2));
    mat[1] = ttelgeg::CreateCopy(r);
    EXPECT_EQ(ttelgegmat::CreateCopy(mat)[1].count, 8);

    rtl::SetRandSeed(3);
    r.Shuffle();
    // This holds because the seed is fixed; a shuffle could by chance give back the order it
    // started from.
    EXPECT_NE(r.cases, p.list);
    EXPECT_TRUE(std::is_permutation(r.cases.begin(), r.cases.end(), p.list.begin()));
    ttelgeg one(1);
    one.cases = {p.list[0]};
    one.Shuffle();
    EXPECT_EQ(one.cases, tcaselist{p.list[0]});
}

TEST(CountRecords, CountPopulationByGroup) {
    // Work values and group numbers; case 5 is not selected, case 6 has no group.
    Population p({12, 3, 4, 25, 8, 1, 2}, {1, 1, 0, 1, 0, 0, MissingInteger});
    (*p.ds->cases)[5].setselected(false);
    const tindeling g = EqualClasses(0, 10);
    tcaselist list{nullptr};
    int32_t maxcount = -1;
    extended maxfraction = -1;

    CurrentDataSet = NewDataSet();
    // Whether the cases are split is read from the global CurrentDataSet, while the cases
    // themselves come from the data set passed in.
    CurrentDataSet->grouped = true;
    ttelgegmat records(2, ttelgeg(3));
    CountPopulationByGroup(*p.ds, records, g, maxcount, list, maxfraction);
    ASSERT_EQ(list.size(), 5u);
    std::vector<extended> order;
    for (tpersoon* c : list) order.push_back(c->workvalue());
    // The cases that take part are put in order of group and then of work value: 4 and 8 of group
    // 0, then 3, 12 and 25 of group 1. Each record covers a range of this one list, so that of
    // group 1 begins at index 2.
    EXPECT_EQ(order, (std::vector<extended>{4, 8, 3, 12, 25}));
    EXPECT_EQ(records[0].count, 2);
    EXPECT_EQ(records[0].counts, (std::vector<int32_t>{2, 0, 0}));
    EXPECT_EQ(records[1].count, 3);
    EXPECT_EQ(records[1].first, 2);
    EXPECT_EQ(records[1].counts, (std::vector<int32_t>{1, 1, 1}));
    EXPECT_EQ(records[1].median, 12);
    EXPECT_EQ(maxcount, 2);
    // The fraction is a class count divided by the count of its own group: 2 / 2 for group 0
    // against 1 / 3 for group 1.
    EXPECT_EQ(maxfraction, 1);  // group 0 has all its cases in one class

    // A first group other than 0: group 0 gets an empty range.
    Population q({5, 6}, {1, 1});
    ttelgegmat again(2, ttelgeg(3));
    // A stale count, to show that a record whose group has no cases is reset as well.
    again[0].count = 99;
    CountPopulationByGroup(*q.ds, again, g, maxcount, list, maxfraction);
    EXPECT_EQ(again[0].count, 0);
    EXPECT_EQ(again[1].count, 2);
    EXPECT_EQ(maxfraction, 1);

    // Not split: every case counts into the first record.
    CurrentDataSet->grouped = false;
    ttelgegmat whole(1, ttelgeg(3));
    CountPopulationByGroup(*p.ds, whole, g, maxcount, list, maxfraction);
    EXPECT_EQ(whole[0].count, 5);
    // The group numbers no longer matter here, yet the unselected case and the one without a group
    // are still left out. Of the five others 3, 4 and 8 share the first class, hence the fraction
    // 3 / 5.
    EXPECT_EQ(whole[0].counts, (std::vector<int32_t>{3, 1, 1}));
    EXPECT_EQ(maxfraction, extended(3) / 5);
    // The global would otherwise stay set for the tests that run after this one.
    CurrentDataSet.reset();
}

}  // namespace
}  // namespace stats
