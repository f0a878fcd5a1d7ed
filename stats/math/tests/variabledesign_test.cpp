// The design grid's close checks and the lines of the variable list, without a window.
#include "stats/math/variabledesign.h"

#include <gtest/gtest.h>

#include "stats/app/tests/editionswitch.h"
#include "stats/data/grouping.h"

namespace stats {
namespace {

tvarlist List(std::vector<std::pair<std::string, int16_t>> vars) {
    tvarlist list;
    for (auto& [name, kind] : vars) list.Add(tvariabele::Create(name, kind));
    return list;
}

// Labels are added as given, unsorted and unchecked, so a test can make duplicates and labels
// without a value.
void AddLabel(tvariabele& v, int32_t value, const std::string& text) {
    auto l = tlabelrec::Create();
    l->value = value;
    l->text = text;
    v.labels().Add(std::move(l));
}

// Names are compared without regard to case, and the message quotes the later spelling. A repeated
// name is reported at its second place, which is why the unknown kind of the first x is reached
// sooner.
TEST(VariableListCheck, FirstFaultInListOrderGivesItsMessage) {
    struct Case {
        std::vector<std::pair<std::string, int16_t>> vars;
        std::string message;
    };
    const Case cases[] = {
        {{{"", KindNone}}, "Variable number 1 has no name."},
        {{{"a", KindInteger}, {"", KindReal}}, "Variable number 2 has no name."},
        {{{"Age", KindInteger}, {"AGE", KindReal}}, "NameAGE occurs more than once. Choose another name"},
        {{{"x", KindNone}}, "Type of variable  x is unknown. "},
        // The name faults of a later variable come after the kind fault of an earlier one.
        {{{"x", KindNone}, {"X", KindReal}}, "Type of variable  x is unknown. "},
        {{{"a", KindInteger}, {"b", KindText}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        tvarlist list = List(c.vars);
        // The list check empties the message when it finds no fault, unlike
        // CheckVariableDefinition, which leaves it alone; the old text makes that visible.
        std::string message = "old";
        EXPECT_EQ(CheckVariableList(list, message), c.message.empty());
        EXPECT_EQ(message, c.message);
    }
}

// The check changes the list: it sorts the labels by value and drops the one without a value, so
// an index into the labels taken before the call may mean another label afterwards. Two labels
// with the value 3 remain a fault.
TEST(VariableListCheck, DefinitionsAreCheckedAfterTheNamesAndLabelsAreTidied) {
    tvarlist list = List({{"g", KindLabels}, {"h", KindLabels}});
    AddLabel(list[0], 2, "two");
    AddLabel(list[0], MissingInteger, "none");
    AddLabel(list[0], 1, "one");
    std::string message;
    EXPECT_TRUE(CheckVariableList(list, message));
    ASSERT_EQ(list[0].labels().Count(), 2);  // sorted, the label without a value dropped
    EXPECT_EQ(list[0].labels()[0].value, 1);
    EXPECT_EQ(list[0].labels()[1].value, 2);
    AddLabel(list[1], 3, "a");
    AddLabel(list[1], 3, "b");
    EXPECT_FALSE(CheckVariableList(list, message));
    EXPECT_EQ(message, "Label 3 with variable h occurs more than once. Choose another name.");
}

TEST(VariableListLines, HeadingsVariablesAndTheExtrasAskedFor) {
    tvarlist list = List({{"age", KindInteger}, {"g", KindLabels}, {"m", KindAnswerSet}, {"r", KindReal},
                          {"s", KindAnswerSet}});
    list[0].description = "in years";
    // Two classes of width 10 from 0 have the bounds 0, 10 and 20; the last is written as 19, the
    // highest whole number that still falls in the second class.
    list[0].grouping->division = 0;
    list[0].grouping->fixed.count = 2;
    list[0].grouping->fixed.start = 0;
    list[0].grouping->fixed.width = 10;
    auto o = tmultipunt::Create();
    o->code = 'A';
    o->text = "yes";
    list[2].options().Add(std::move(o));
    list[3].grouping->division = 0;
    list[3].grouping->fixed.start = 1;  // the width is missing: no cutting points
    tvariablelistoutput out;
    out.to = 5;
    // Comments add a heading and a text after the kind on the variable's own line; labels and
    // cutting points come on an indented line below it.
    out.comments = out.labels = out.cuttingpoints = true;
    const std::vector<std::string> lines = VariableListLines("File x.tbn", list, out, "17-12-2026");
    const std::vector<std::string> expected = {
        "Set-up file for  File x.tbn  5 Variables. Date 17-12-2026",
        "Nos.   Name \tType  \tComment",
        "   1\t age \t Integer \t in years",
        "\t\tCutting points 0 10 19 ",  // BoundsText: the last bound one unit less
        "   2\t g \t Label \t ",
        "\t\tLabels: ",  // a labels variable without labels still gets the line
        "   3\t m \t Multiple-response \t ",
        "\t\tLabels: A yes  ",
        "   4\t r \t Number \t ",
        "   5\t s \t Multiple-response \t ",  // no options, no labels line
    };
    EXPECT_EQ(lines, expected);
}

TEST(VariableListLines, RangeFromAboveToWritesOnlyTheHeadings) {
    tvarlist list = List({{"a", KindInteger}, {"b", KindReal}, {"c", KindText}});
    tvariablelistoutput out;
    out.from = 3;
    out.to = 2;
    auto lines = VariableListLines("t", list, out, "d");
    ASSERT_EQ(lines.size(), 2u);
    // With no comments asked for, the heading has no Comment column and the variable lines end
    // after the kind.
    EXPECT_EQ(lines[1], "Nos.   Name \tType ");
    out.from = 2;
    out.to = 3;
    lines = VariableListLines("t", list, out, "d");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2], "   2\t b \t Number ");
    EXPECT_EQ(lines[3], "   3\t c \t Text ");
}

TEST(VariableListLines, TheFirstLineNamesTheDateWithTheEditionsWord) {
    tvarlist list = List({{"a", KindInteger}, {"b", KindReal}});
    tvariablelistoutput out;
    EXPECT_EQ(VariableListLines("t", list, out, "d")[0], "Set-up file for  t  2 Variables. Date d");
    stats::tedition older;
    // The heading puts a space of its own after the edition's word, so the one in this word makes
    // two before the date.
    older.setupdateword = "Datum ";
    // The switch lasts until the end of the test, so the default edition has to be checked before
    // it.
    editiontest::teditionswitch edition(older);
    EXPECT_EQ(VariableListLines("t", list, out, "d")[0], "Set-up file for  t  2 Variables. Datum  d");
}

TEST(VariableListLines, FreeDivisionNeedsTwoBoundaries) {
    tvarlist list = List({{"x", KindInteger}});
    // Division 1 takes the bounds from the free list. One bound encloses no class, so just the two
    // headings and the variable's line come out.
    list[0].grouping->division = 1;
    list[0].grouping->free.Add("5");
    tvariablelistoutput out;
    out.to = 1;
    out.cuttingpoints = true;
    EXPECT_EQ(VariableListLines("t", list, out, "d").size(), 3u);
    list[0].grouping->free.Add("9");
    auto lines = VariableListLines("t", list, out, "d");
    ASSERT_EQ(lines.size(), 4u);
    // Free bounds are written as entered, without a unit taken off the last one.
    EXPECT_EQ(lines[3], "\t\tCutting points 5 9 ");
}

}  // namespace
}  // namespace stats
