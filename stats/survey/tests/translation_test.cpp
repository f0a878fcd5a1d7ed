/*
 * Builds small surveys in memory, runs maakenquete on them and checks what it leaves behind: the
 * data set's variables, the numbers on each item and the rewritten pages. Control tags and table
 * hints supply names and required flags, and items are walked depth first with variable and input
 * numbers running on. An item holds its page as bytes, so a test reads the page again after a
 * translation to see the new tags; the document it was built from does not change.
 */
#include <gtest/gtest.h>

#include "common/answercells/answercelltables.h"
#include "stats/survey/tests/surveyfixtures.h"
#include "stats/survey/translation.h"
#include "testsupport/guiapp.h"

namespace {

using namespace stats;
using richtext::ControlKind;
using surveytest::AddControl;
using surveytest::AddItem;

// The index is the place in the data set: with a date variable 0 is Date and the first field is 1,
// without one the first field is 0.
const tvariabele& Var(const tenquete& e, int i) { return (*e.dataSet->variables)[i]; }

std::vector<std::string> Names(const tenquete& e)
{
    std::vector<std::string> n;
    for (const tvariabele& v : *e.dataSet->variables)
        n.push_back(v.name);
    return n;
}

// A table of answer cells: kinds row by row, with texts.
QTextTable* AnswerTable(richtext::Document& doc, int rows, int cols, const QString& hint)
{
    // The cells get no kind here. Callers set it cell by cell and leave header and label cells
    // without one.
    common::RegisterAnswerCellProperties();
    QTextTable* t = richtext::AppendTable(doc, rows, cols);
    richtext::SetTableHint(t, hint);
    return t;
}

TEST(SurveyTranslation, DateAndAFieldWithTheirNumbers)
{
    auto e = surveytest::EmptySurvey(true);
    richtext::Document page;
    AddControl(page, "TEdit", ControlKind::Edit, "1_age%1%1Your age%2%21");
    AddItem(*e->rootItem, "Intro", &page);
    // A marker value, so the check below can tell that the translation gave the survey a new
    // identifier.
    e->surveyId = "{OLD}";
    maakenquete(*e);
    EXPECT_EQ(Names(*e), (std::vector<std::string>{"Date", "age"}));
    EXPECT_EQ(Var(*e, 0).kind, KindText);
    EXPECT_EQ(Var(*e, 1).kind, KindInteger);
    EXPECT_EQ(Var(*e, 1).description, "Your age");
    const tquestion& q = *e->rootItem->children[0];
    // Date takes variable 0, so the field gets 1, while inputs are counted apart from variables
    // and start at 0. nextInput is one past the item's last input.
    EXPECT_EQ(q.firstVariable, 1);
    EXPECT_EQ(q.firstInput, 0);
    EXPECT_EQ(q.nextInput, 1);
    EXPECT_EQ(q.required, 1);
    EXPECT_NE(e->surveyId, "{OLD}");
    EXPECT_TRUE(e->dataSetUnsaved);
    auto doc = surveytest::Page(q);
    const auto items = richtext::Items(*doc);
    ASSERT_EQ(items[0].kind, richtext::ItemKind::Control);
    // The tail reads variable 1, input 0, item 1; items count from 1. Without the date variable
    // the same field becomes poll0 below, and its input and item numbers stay as they are.
    EXPECT_EQ(richtext::ItemTag(*doc, items[0].position), "1_age%1%1Your age%2%21%3%3poll1%4%40%5%51%6%6");

    // A second translation leaves one tail, with its own numbers.
    e->dateVariable = false;
    maakenquete(*e);
    doc = surveytest::Page(*e->rootItem->children[0]);
    EXPECT_EQ(richtext::ItemTag(*doc, richtext::Items(*doc)[0].position), "1_age%1%1Your age%2%21%3%3poll0%4%40%5%51%6%6");
}

TEST(SurveyTranslation, ControlsByClassAndTheirNames)
{
    auto e = surveytest::EmptySurvey(false);
    richtext::Document page;
    AddControl(page, "TEdit", ControlKind::Edit, "2_x%1%1%2%20");
    AddControl(page, "TenqEdit", ControlKind::Edit, "2_x%1%1%2%22");      // taken: the title's name
    AddControl(page, "TEdit", ControlKind::Edit, "2_%1%1%2%29");          // empty: the title's next name
    AddControl(page, "Tenqcombobox", ControlKind::ComboBox, "1_colour", {" red ", "blue"});
    AddControl(page, "TMemo", ControlKind::Memo, "2_remarks");
    AddControl(page, "TCheckBox", ControlKind::CheckBox, "2_agree");
    AddControl(page, "Tenqspinedit", ControlKind::SpinEdit, "2_spin");    // kept, no variable
    AddControl(page, "TBitBtn", ControlKind::Button, "");
    AddItem(*e->rootItem, "Intro", &page);
    maakenquete(*e);
    // Eight controls give six variables, since the spin edit and the button have none. The second
    // x falls back on the title Intro, and the third field, without a name, finds Intro taken and
    // becomes Intro_1.
    EXPECT_EQ(Names(*e), (std::vector<std::string>{"x", "Intro", "Intro_1", "colour", "remarks", "agree"}));
    EXPECT_EQ(Var(*e, 0).kind, KindText);
    EXPECT_EQ(Var(*e, 1).kind, KindReal);
    EXPECT_EQ(Var(*e, 1).decimals, 2);
    EXPECT_EQ(Var(*e, 2).kind, KindNone);  // a field kind the dialogs never write
    EXPECT_EQ(Var(*e, 3).kind, KindLabels);
    // Stops the test on a wrong count, before the lines below index the labels.
    ASSERT_EQ(Var(*e, 3).labels().Count(), 2);
    EXPECT_EQ(Var(*e, 3).labels()[0].text, "red");
    EXPECT_EQ(Var(*e, 4).kind, KindMemo);
    EXPECT_EQ(Var(*e, 5).labels()[1].text, "No");
    EXPECT_EQ(e->rootItem->children[0]->nextInput, 6);
    EXPECT_EQ(e->rootItem->children[0]->required, 1);  // the list; a check box is not a page requirement
}

TEST(SurveyTranslation, AnswerTables)
{
    auto e = surveytest::EmptySurvey(false);
    richtext::Document page;
    // 3 radio and 2 check cells hinted "1_pet".
    QTextTable* t = AnswerTable(page, 1, 5, "1_pet");
    for (int c = 0; c < 3; ++c)
        common::SetCellKind(t, 0, c, common::rvcRadio);
    common::SetCellKind(t, 0, 3, common::rvcCheck);
    common::SetCellKind(t, 0, 4, common::rvcCheck);
    richtext::SetCellText(t, 0, 0, "cat");
    richtext::SetCellText(t, 0, 3, "fed");
    // One check cell without a hint: a yes/no variable named after the item.
    QTextTable* one = AnswerTable(page, 1, 1, "");
    common::SetCellKind(one, 0, 0, common::rvcCheck);
    AddItem(*e->rootItem, "Pets", &page);
    maakenquete(*e);
    // One table with both kinds of cell gives two variables: the radio cells take the hint's name
    // pet, and the check cells, finding it taken, get pet_1.
    EXPECT_EQ(Names(*e), (std::vector<std::string>{"pet", "pet_1", "Pets"}));
    const tvariabele& pet = Var(*e, 0);
    EXPECT_EQ(pet.kind, KindLabels);
    ASSERT_EQ(pet.labels().Count(), 3);
    EXPECT_EQ(pet.labels()[0].text, "cat");
    // The third radio cell has no text, so its number serves as the label.
    EXPECT_EQ(pet.labels()[2].text, "3");
    EXPECT_EQ(pet.storedflag2, 3);
    const tvariabele& checks = Var(*e, 1);
    EXPECT_EQ(checks.kind, KindAnswerSet);
    ASSERT_EQ(checks.options().Count(), 2);
    EXPECT_EQ(checks.options()[0].code, 'A');
    EXPECT_EQ(checks.options()[0].text, "fed");
    EXPECT_EQ(checks.options()[1].code, 'B');
    EXPECT_EQ(Var(*e, 2).kind, KindLabels);
    EXPECT_EQ(Var(*e, 2).storedflag2, 2);
    const tquestion& q = *e->rootItem->children[0];
    // Not the number of variables, which is three here; later items number their inputs from this
    // value.
    EXPECT_EQ(q.nextInput, 3 + 1);
    EXPECT_EQ(q.required, 1);

    // The inputs carry the item, the variable and, for check cells, the check variable.
    auto doc = surveytest::Page(q);
    QTextTable* rt = richtext::Tables(*doc)[0];
    // Cell (0, 1) is the second radio cell of item 1 and variable 0, hence id1r0_2 and value 2.
    // The check cells count from 1 again, so cell (0, 4) is the second one of variable 1: k1_2.
    EXPECT_EQ(richtext::CellHint(rt->cellAt(0, 1)),
              "<input type=\"radio\" class=\"radios moet\" id=\"id1r0_2\" name=\"r0\" value=\"2\">");
    EXPECT_EQ(richtext::CellHint(rt->cellAt(0, 4)), "<input type=\"checkbox\" class=\"check\" id=\"k1_2\" name=\"k1\"> ");
    EXPECT_TRUE(richtext::GetTableLook(rt).options & richtext::HideGridLines);
}

TEST(SurveyTranslation, RankedTables)
{
    for (bool labelled : {true, false}) {
        auto e = surveytest::EmptySurvey(false);
        richtext::Document page;
        // As the designer makes it for 4 items and 3 choices: a header row and a label column.
        QTextTable* t = AnswerTable(page, 5, 4, "2_");
        // The headers are 10, 20 and empty, so a label taken from the header text cannot be
        // mistaken for the column's number.
        for (int c = 1; c < 4; ++c)
            richtext::SetCellText(t, 0, c, c == 3 ? QString() : QString::number(c * 10));
        for (int r = 1; r < 5; ++r) {
            if (labelled)
                richtext::SetCellText(t, r, 0, QStringLiteral("Item %1").arg(r));
            for (int c = 1; c < 4; ++c)
                common::SetCellKind(t, r, c, common::rvcmulti);
        }
        AddItem(*e->rootItem, "Rank", &page);
        maakenquete(*e);
        // Each row below the header becomes a variable of its own, named by its label cell or,
        // when that is empty, Multi_ and the row's number. The column headers become the labels
        // they share.
        if (labelled)
            EXPECT_EQ(Names(*e), (std::vector<std::string>{"Item 1", "Item 2", "Item 3", "Item 4"}));
        else
            EXPECT_EQ(Names(*e), (std::vector<std::string>{"Multi_1", "Multi_2", "Multi_3", "Multi_4"}));
        ASSERT_EQ(Var(*e, 0).labels().Count(), 3);
        EXPECT_EQ(Var(*e, 0).labels()[0].text, "10");
        EXPECT_EQ(Var(*e, 0).labels()[2].text, "3");  // an empty header gives its number
        EXPECT_EQ(Var(*e, 0).storedflag2, 0);
        EXPECT_EQ(e->rootItem->children[0]->nextInput, 8);
    }
}

TEST(SurveyTranslation, ItemsDepthFirstAndRefusedTables)
{
    auto e = surveytest::EmptySurvey(false);
    richtext::Document a, b, c;
    AddControl(a, "TEdit", ControlKind::Edit, "2_a%1%1%2%20");
    AddControl(b, "TEdit", ControlKind::Edit, "2_b%1%1%2%20");
    AddControl(c, "TEdit", ControlKind::Edit, "2_c%1%1%2%20");
    tquestion& first = AddItem(*e->rootItem, "First", &a);
    AddItem(first, "Child", &b);
    AddItem(*e->rootItem, "Last", &c);
    maakenquete(*e);
    // Child comes before Last although it was added to First's children, so the order is that of
    // the tree: a is variable 0, b is 1 and c is 2.
    EXPECT_EQ(Names(*e), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(e->rootItem->children[1]->firstVariable, 2);
    // Inputs do not start again at each item: First used input 0, so Child begins at 1.
    EXPECT_EQ(e->rootItem->children[0]->children[0]->firstInput, 1);

    // A table with more check cells than an answer set holds: nothing changes.
    richtext::Document big;
    QTextTable* t = AnswerTable(big, 1, MaxSurveyCheckCells + 1, "2_many");
    // The bound is inclusive, so all MaxSurveyCheckCells + 1 cells become check cells, one more
    // than is accepted.
    for (int k = 0; k <= MaxSurveyCheckCells; ++k)
        common::SetCellKind(t, 0, k, common::rvcCheck);
    AddItem(*e->rootItem, "Big", &big);
    const std::string id = e->surveyId;
    // Big is the last item, so three good items are walked before the refusal. The identifier and
    // the three variables of the earlier translation must still be there, which fails if
    // maakenquete replaces them before it has accepted the whole survey.
    EXPECT_THROW(maakenquete(*e), survey_error);
    EXPECT_EQ(e->surveyId, id);
    EXPECT_EQ(e->dataSet->variables->Count(), 3);
}

}  // namespace
