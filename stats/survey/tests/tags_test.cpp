/*
 * Checks the functions that take survey tags apart and rewrite them, the key filters of the
 * fields, and the storing of control properties. A tag opens with 1_ (required) or 2_, then holds
 * a name, a label, a field type and a tail with the variable, input and item numbers, parted by
 * percent marks.
 */
#include <gtest/gtest.h>

#include "platform/richtext/native.h"
#include "platform/richtext/richtext.h"
#include "stats/survey/tags.h"
#include "testsupport/guiapp.h"

namespace {

using namespace stats;

TEST(SurveyTags, Parsers)
{
    // In the fourth row %2%21 is the mark %2%2 followed by type 1, and the tail gives variable 4,
    // input 5 and item 2. The variable stays text, so a missing one (empty) differs from poll0; a
    // missing input or item reads as 0.
    struct Case {
        const char* tag;
        bool required;
        const char* name;
        const char* label;
        int type;
        const char* variable;
        int input, item;
    } cases[] = {
        {"1_", true, "", "", 0, "", 0, 0},
        {"2_x%1%1", false, "x", "", 0, "", 0, 0},
        {"2_x", false, "x", "", 0, "", 0, 0},
        {"1_age%1%1Your age%2%21%3%3poll4%4%45%5%52%6%6", true, "age", "Your age", 1, "4", 5, 2},
        {"2_remarks%1%1Anything else?%3%3poll12%4%414%5%56%6%6", false, "remarks", "Anything else?", 0, "12", 14, 6},
        {"2_n%1%1d%2%22", false, "n", "d", 2, "", 0, 0},
        {"1_x%3%3poll17%4%4", true, "x%3%3poll17%4%4", "", 0, "17", 0, 0},
        {"1", false, "", "", 0, "", 0, 0},
        {"", false, "", "", 0, "", 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TagRequired(c.tag), c.required) << c.tag;
        // The name runs to %1%1 or, without that mark, to the end of the tag, so 1_x%3%3poll17%4%4
        // keeps its tail in the name.
        EXPECT_EQ(TagName(c.tag), c.name) << c.tag;
        EXPECT_EQ(TagLabel(c.tag), c.label) << c.tag;
        EXPECT_EQ(TagFieldType(c.tag), c.type) << c.tag;
        EXPECT_EQ(TagVariableIndex(c.tag), c.variable) << c.tag;
        EXPECT_EQ(TagInputNumber(c.tag), c.input) << c.tag;
        EXPECT_EQ(TagQuestionNumber(c.tag), c.item) << c.tag;
    }
    EXPECT_EQ(TagLabel("2_x%1%1" + std::string(300, 'a')).size(), 255u);
    EXPECT_EQ(CutTagTail("1_a%1%1b%3%3poll1%4%40%5%51%6%6"), "1_a%1%1b");
    // The old numbers 9, 9, 9 give way to variable 1, input 0 and item 1.
    EXPECT_EQ(TagWithTail("1_a%3%3poll9%4%49%5%59%6%6", 1, 0, 1), "1_a%3%3poll1%4%40%5%51%6%6");
}

TEST(SurveyTags, TrimmedListText)
{
    EXPECT_EQ(TrimmedListText({"a", "b", " ", ""}), "a\r\nb");
    EXPECT_EQ(TrimmedListText({"only", "  "}), "only");
    // Blank items are dropped from the end only, and the first item stays even when it is blank.
    EXPECT_EQ(TrimmedListText({" ", ""}), " ");
    EXPECT_EQ(TrimmedListText({"a", "", "b"}), "a\r\n\r\nb");
}

TEST(SurveyTags, InputFilters)
{
    for (QChar ch : {QChar('-'), QChar('0'), QChar('9'), QChar(8), QChar(127)})
        EXPECT_TRUE(TenqEditAccepts(2, ch)) << int(ch.unicode());
    for (QChar ch : {QChar('.'), QChar(','), QChar('a')})
        EXPECT_FALSE(TenqEditAccepts(2, ch)) << int(ch.unicode());
    EXPECT_TRUE(TenqEditAccepts(3, '.'));
    EXPECT_FALSE(TenqEditAccepts(3, ','));
    EXPECT_TRUE(TenqEditAccepts(0, 'x'));
    EXPECT_TRUE(SurveyKeyPasses(1, '*'));
    EXPECT_TRUE(SurveyKeyPasses(1, QChar(8)));
    EXPECT_FALSE(SurveyKeyPasses(1, ','));
    // A 2 means something else here than in TenqEditAccepts, which refuses the comma for 2.
    EXPECT_TRUE(SurveyKeyPasses(2, ','));
    EXPECT_FALSE(SurveyKeyPasses(2, 'e'));
    EXPECT_TRUE(SurveyKeyPasses(0, 'e'));
}

TEST(SurveyTags, ControlPropertiesKeepTheirStreamingDefaults)
{
    RegisterSurveyControlClasses();
    richtext::Document doc;
    richtext::ControlData d;
    d.className = "TenqEdit";
    d.kind = richtext::ControlKind::Edit;
    SetSurveyControlProperty(d, PropTipe, 1);     // the default: not stored
    SetSurveyControlProperty(d, PropTest, 5);
    SetSurveyControlProperty(d, PropFilled, true);
    SetSurveyControlProperty(d, PropAutomaticNaming, true);
    QTextCursor c(&doc);
    richtext::InsertControl(c, d, QString(), "2_x");
    auto back = richtext::ReadNative(richtext::WriteNative(doc));
    const richtext::ControlData r = richtext::ControlAt(*back, 0);
    EXPECT_EQ(r.className, "TenqEdit");
    EXPECT_EQ(SurveyControlProperty(r, PropTipe).toInt(), 0);  // a tipe of 1 reads back as 0
    EXPECT_EQ(SurveyControlProperty(r, PropTest).toInt(), 5);
    EXPECT_TRUE(SurveyControlProperty(r, PropFilled).toBool());
    // Set to true above, yet false after the round trip, as with the tipe of 1.
    EXPECT_FALSE(SurveyControlProperty(r, PropAutomaticNaming).toBool());
    EXPECT_EQ(richtext::ItemTag(*back, 0), "2_x");
}

}  // namespace
