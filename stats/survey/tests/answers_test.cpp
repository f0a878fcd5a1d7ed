/*
 * Checks how the answers on a page go into a respondent's case and come back, which items hold a
 * survey open, the text file of the data, and the merging of two surveys. The page tests share
 * tpagefixture, which builds a page, translates its survey and keeps one case; they change
 * controls in the document, store the page and read the values from the case. The merge test uses
 * DataSurvey, which makes the data set directly, without pages or a translation.
 */
#include <gtest/gtest.h>

#include "common/answercells/answercelltables.h"
#include "common/messages/messages.h"
#include "stats/data/datasetfile.h"
#include "stats/survey/answers.h"
#include "stats/survey/tests/surveyfixtures.h"
#include "stats/survey/translation.h"
#include "testsupport/guiapp.h"

namespace {

using namespace stats;
using richtext::ControlKind;
using surveytest::AddControl;
using surveytest::AddItem;

// One page: a required integer field, a list, a check box, a slider, a table with two radio and
// two check cells, and a link button before the fields (no variable).
struct tpagefixture {
    std::unique_ptr<tenquete> e = surveytest::EmptySurvey(true);
    std::unique_ptr<richtext::Document> doc;
    // Held here and not added to the data set's list. Members are destroyed in reverse order, so
    // the case goes before the survey whose data set made it.
    std::unique_ptr<tpersoon> c;

    tpagefixture()
    {
        richtext::Document page;
        // The order of these calls sets the numbers that Control and SetControl take: the button
        // is 0, age 1, colour 2, agree 3 and mark 4.
        AddControl(page, "TBitBtn", ControlKind::Button, "");
        AddControl(page, "TEdit", ControlKind::Edit, "1_age%1%1%2%21");
        AddControl(page, "Tenqcombobox", ControlKind::ComboBox, "2_colour", {"red", "blue"});
        AddControl(page, "TCheckBox", ControlKind::CheckBox, "2_agree");
        AddControl(page, "Tenqtrackbar", ControlKind::TrackBar, "2_mark");
        common::RegisterAnswerCellProperties();
        QTextTable* t = richtext::AppendTable(page, 1, 4);
        richtext::SetTableHint(t, "1_pet");
        common::SetCellKind(t, 0, 0, common::rvcRadio);
        common::SetCellKind(t, 0, 1, common::rvcRadio);
        common::SetCellKind(t, 0, 2, common::rvcCheck);
        common::SetCellKind(t, 0, 3, common::rvcCheck);
        AddItem(*e->rootItem, "Page", &page);
        // The data set's variables come from this translation, so page and case are taken only
        // after it.
        maakenquete(*e);
        doc = surveytest::Page(*e->rootItem->children[0]);
        c = e->dataSet->cases->NewItem();
    }
    int Position(int n) const
    {
        int k = 0;
        // Counts controls only, so the table does not shift the numbers. k goes up only when the
        // kind matches, since && stops at a false left side; with too few controls the result is
        // -1.
        for (const richtext::Item& it : richtext::Items(*doc))
            if (it.kind == richtext::ItemKind::Control && k++ == n)
                return it.position;
        return -1;
    }
    richtext::ControlData Control(int n) const { return richtext::ControlAt(*doc, Position(n)); }
    void SetControl(int n, const std::function<void(richtext::ControlData&)>& f)
    {
        // Control gives a copy, so the change reaches the page only through SetControlAt.
        richtext::ControlData d = Control(n);
        f(d);
        richtext::SetControlAt(*doc, Position(n), d);
    }
    QTextTable* Table() const { return richtext::Tables(*doc)[0]; }
    std::string Value(int v) const
    {
        bool a, b;
        return CaseValueText(e->dataSet.get(), &(*e->dataSet->variables)[v], c.get(), a, b);
    }
};

TEST(SurveyAnswers, StoreAndLoadEveryKind)
{
    tpagefixture f;
    // Date, age, colour, agree, mark, pet, pet_1: the button takes no variable.
    ASSERT_EQ(f.e->dataSet->variables->Count(), 7);
    const int first = f.e->rootItem->children[0]->firstVariable;
    // Date is variable 0, so the page starts at 1. As the button is control 0, control and
    // variable numbers then agree from age (1) to mark (4).
    EXPECT_EQ(first, 1);
    // Nothing given: the required field and the required table leave the page incomplete.
    EXPECT_FALSE(StorePageAnswers(*f.doc, *f.e->dataSet, *f.c, first));
    EXPECT_EQ(f.Value(1), "*");
    // An unticked check box is an answer, "No", whereas the empty number field is missing and
    // reads "*".
    EXPECT_EQ(f.Value(3), "No");

    f.SetControl(1, [](richtext::ControlData& d) { d.text = "42"; });
    f.SetControl(2, [](richtext::ControlData& d) { d.itemIndex = 1; });
    f.SetControl(3, [](richtext::ControlData& d) { d.checked = true; });
    f.SetControl(4, [](richtext::ControlData& d) { d.position = 7; });
    common::SetCellSelected(f.Table(), 0, 1, true);
    // Columns 0 and 1 are the radio cells behind variable 5 (pet), columns 2 and 3 the check cells
    // behind variable 6 (pet_1).
    common::SetCellSelected(f.Table(), 0, 3, true);
    EXPECT_TRUE(StorePageAnswers(*f.doc, *f.e->dataSet, *f.c, first));
    EXPECT_EQ(f.Value(1), "42");
    EXPECT_EQ(f.Value(2), "blue");
    EXPECT_EQ(f.Value(3), "Yes");
    EXPECT_EQ(f.Value(4), "7");
    EXPECT_EQ(f.Value(6), "B");  // the second check cell is option "B"

    // Shown again, the page gets the answers back, check cells included.
    auto again = surveytest::Page(*f.e->rootItem->children[0]);
    LoadPageAnswers(*again, *f.e->dataSet, f.c.get(), first);
    // Control and Table read f.doc, so the freshly loaded page has to be put there.
    std::swap(f.doc, again);
    EXPECT_EQ(f.Control(1).text, "42");
    EXPECT_EQ(f.Control(2).itemIndex, 1);
    EXPECT_TRUE(f.Control(3).checked);
    EXPECT_EQ(f.Control(4).position, 7);
    EXPECT_TRUE(common::CellSelected(f.Table()->cellAt(0, 1)));
    EXPECT_FALSE(common::CellSelected(f.Table()->cellAt(0, 2)));
    EXPECT_TRUE(common::CellSelected(f.Table()->cellAt(0, 3)));
}

TEST(SurveyAnswers, MissingValuesAndUnparsedNumbers)
{
    tpagefixture f;
    const int first = 1;
    // A typed "-" alone is no number: missing, not the value before.
    f.SetControl(1, [](richtext::ControlData& d) { d.text = "12"; });
    StorePageAnswers(*f.doc, *f.e->dataSet, *f.c, first);
    f.SetControl(1, [](richtext::ControlData& d) { d.text = "-"; });
    // The pet table is unanswered as well and makes the page incomplete by itself; the "*" below
    // is what shows that the 12 is gone.
    EXPECT_FALSE(StorePageAnswers(*f.doc, *f.e->dataSet, *f.c, first));
    EXPECT_EQ(f.Value(1), "*");
    // No case: every answer loads missing; a slider keeps its position.
    f.SetControl(4, [](richtext::ControlData& d) { d.position = 3; });
    f.SetControl(2, [](richtext::ControlData& d) { d.itemIndex = 0; });
    LoadPageAnswers(*f.doc, *f.e->dataSet, nullptr, first);
    EXPECT_EQ(f.Control(4).position, 3);
    EXPECT_EQ(f.Control(2).itemIndex, -1);
    EXPECT_TRUE(f.Control(1).text.isEmpty());
    // A field of an unknown type says so and is not transferred.
    common::trecordingsink sink;
    f.SetControl(1, [](richtext::ControlData&) {});
    // The text after "%2%2" is now 7, outside the known kinds 0 to 2.
    richtext::SetItemTag(*f.doc, f.Position(1), "1_age%1%1%2%27");
    StorePageAnswers(*f.doc, *f.e->dataSet, *f.c, first);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "something wrong");
}

TEST(SurveyAnswers, RequiredItemsOfTheTree)
{
    auto e = tenquete::CreateTemplate();
    tquestion& q1 = *e->rootItem->children[1]->children[0];
    e->rootItem->ResetFillState();
    EXPECT_TRUE(AllRequiredFilled(*e->rootItem));
    q1.required = 1;
    EXPECT_FALSE(AllRequiredFilled(*e->rootItem));  // never opened
    q1.stored = q1.complete = true;
    EXPECT_TRUE(AllRequiredFilled(*e->rootItem));
    tquestion& other = *e->rootItem->children[0];
    other.stored = true;  // opened and stored incomplete, though not required
    EXPECT_FALSE(AllRequiredFilled(*e->rootItem));
    EXPECT_EQ(RespondentCountText(0), "The survey is now completed by 0 people");
    EXPECT_EQ(RespondentCountText(1), "The survey has been completed by 1 person");
    EXPECT_EQ(RespondentCountText(3), "The survey is completed by 3 persons");
}

TEST(SurveyAnswers, TextFileOfTheData)
{
    auto e = surveytest::EmptySurvey(true);
    richtext::Document page;
    AddControl(page, "TEdit", ControlKind::Edit, "2_age%1%1%2%21");
    AddControl(page, "Tenqcombobox", ControlKind::ComboBox, "2_colour", {"red", "blue"});
    AddControl(page, "TMemo", ControlKind::Memo, "2_remarks");
    AddItem(*e->rootItem, "Page", &page);
    maakenquete(*e);
    tsetup& ds = *e->dataSet;
    tpersoon& c = AddCase(ds);
    tgegrecord h;
    h.textvalue = "17-12-2026";
    SetCaseValue(ds, (*ds.variables)[0], c, h);
    h = tgegrecord();
    h.intvalue = 15;
    SetCaseValue(ds, (*ds.variables)[1], c, h);
    // List answers are stored as option numbers from 1, so 2 is "blue"; the control's itemIndex
    // for it would be 1.
    h.intvalue = 2;
    SetCaseValue(ds, (*ds.variables)[2], c, h);
    h = tgegrecord();
    h.textvalue = "fine";
    SetCaseValue(ds, (*ds.variables)[3], c, h);
    // The second case gets no values and shows the missing forms: "*" for the number and the list,
    // nothing for the two texts.
    AddCase(ds);
    EXPECT_EQ(SurveyTextBytes(ds),
              "\"Date\"\tage\tcolour\t\"remarks\"\r\n"
              "Date:'17-12-2026'\tage:15\tcolour:'blue'\tremarks:fine\r\n"
              "Date:''\tage:*\tcolour:'*'\tremarks:\r\n");
}

std::unique_ptr<tenquete> DataSurvey(const std::vector<std::string>& names, int cases)
{
    auto e = surveytest::EmptySurvey(false);
    e->dataSet = NewDataSet();
    for (const std::string& n : names)
        e->dataSet->variables->Add(tvariabele::Create(n, KindInteger));
    // The variables must be complete first: the record is laid out from them, then the blank case
    // is reset, and only then are cases added.
    LayoutCaseRecord(*e->dataSet->variables);
    ResetBlankCase(*e->dataSet);
    for (int i = 0; i < cases; ++i) {
        tpersoon& c = AddCase(*e->dataSet);
        // Cleared so that a selected case after a merge can only be one that the merge added.
        c.setselected(false);
    }
    return e;
}

TEST(SurveyMerge, FitAndMerge)
{
    auto a = DataSurvey({"x", "y"}, 2);
    EXPECT_FALSE(SurveysFit(*a, *DataSurvey({"x", "Y"}, 1)));  // names compared exactly
    EXPECT_FALSE(SurveysFit(*a, *DataSurvey({"x"}, 1)));
    auto nodata = surveytest::EmptySurvey(false);
    EXPECT_FALSE(SurveysFit(*a, *nodata));
    auto empty = DataSurvey({"x", "y"}, 0);
    // A data set without cases still fits, as its variables match; merging it adds nothing and
    // leaves changed unset.
    EXPECT_TRUE(SurveysFit(*a, *empty));
    EXPECT_EQ(MergeSurveyData(*a, *empty), 0);
    EXPECT_FALSE(a->changed);

    // Labels and options count by number only.
    auto l1 = DataSurvey({"x", "y"}, 1), l2 = DataSurvey({"x", "y"}, 1);
    for (auto* e : {l1.get(), l2.get()})
        (*e->dataSet->variables)[0].kind = KindLabels;
    auto label = tlabelrec::Create();
    label->text = "one";
    (*l1->dataSet->variables)[0].labels().Add(std::move(label));
    EXPECT_FALSE(SurveysFit(*l1, *l2));
    auto other = tlabelrec::Create();
    other->text = "other text";
    (*l2->dataSet->variables)[0].labels().Add(std::move(other));
    EXPECT_TRUE(SurveysFit(*l1, *l2));

    // A survey merged with itself doubles its cases; the added cases are selected and the
    // survey is changed.
    EXPECT_EQ(MergeSurveyData(*a, *a), 2);
    // Cases 0 and 1 are the old ones, 2 and 3 their copies. The merge must stop at the two cases
    // the source had at the start, or a merge with itself would go on to find its own copies.
    EXPECT_EQ(a->dataSet->cases->Count(), 4);
    EXPECT_TRUE((*a->dataSet->cases)[3].selected());
    EXPECT_FALSE((*a->dataSet->cases)[0].selected());
    EXPECT_TRUE(a->changed);
}

}  // namespace
