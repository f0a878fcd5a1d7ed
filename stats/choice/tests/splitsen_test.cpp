// The divide dialog, driven through its controls; the division it leaves in the data set.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>

#include "common/messages/messages.h"
#include "platform/widgets/drawgrid.h"
#include "stats/choice/splitsenform.h"
#include "stats/choice/tests/choicedata.h"
#include "stats/data/grouping.h"
#include "stats/math/division.h"
#include "stats/shell/settings/ontwerpindelingsform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace {

using namespace choicetest;
using testsupport::OnNextModal;

// Pupils: gender (labels 1 male, 2 female), mark (integer 1 .. 10), name (text); six cases.
std::unique_ptr<tsetup> Pupils()
{
    auto ds = NewDataSet();
    auto gender = tvariabele::Create("gender", KindLabels);
    // Labels are added while gender is still held here; moving it into the list below leaves this
    // pointer empty.
    for (auto [value, text] : {std::pair{1, "male"}, std::pair{2, "female"}}) {
        auto l = tlabelrec::Create();
        l->value = value;
        l->text = text;
        gender->labels().Add(std::move(l));
    }
    ds->variables->Add(std::move(gender));
    ds->variables->Add(tvariabele::Create("mark", KindInteger));
    ds->variables->Add(tvariabele::Create("name", KindText));
    // The record is laid out once all variables are in the list and before the first case is
    // added, since the case values are stored according to it.
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    // Each pair is gender and mark; name gets no value in any case.
    const int values[][2] = {{1, 4}, {2, 7}, {2, 9}, {1, 6}, {2, 1}, {1, 10}};
    tgegrecord h;
    for (auto [g, m] : values) {
        tpersoon& c = AddCase(*ds);
        h.intvalue = g;
        SetCaseValue(*ds, (*ds->variables)[0], c, h);
        h.intvalue = m;
        SetCaseValue(*ds, (*ds->variables)[1], c, h);
    }
    return ds;
}

// Makes the pupils the current data set: the old one is moved aside before the new one takes its
// place, and the destructor puts it back. Declare it before a form, so that the form is destroyed
// while the pupils are still there.
class tpupils {
public:
    tpupils() : saved_(std::move(CurrentDataSet)) { CurrentDataSet = Pupils(); }
    ~tpupils() { CurrentDataSet = std::move(saved_); }

private:
    std::unique_ptr<tsetup> saved_;
};

// Chooses an entry by its text, as a user would. A missing name fails the test but returns only
// from this function, so the caller goes on.
void Choose(QComboBox* list, const char* name)
{
    const int i = list->findText(QString::fromLatin1(name));
    ASSERT_GE(i, 0) << name;
    list->setCurrentIndex(i);
    // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so it is
    // sent by hand after the index has changed.
    emit list->activated(i);
}

// The class names as the grid shows them; row 0 is the heading and is left out.
std::vector<std::string> Column1(const widgets::TStringGrid* grid)
{
    std::vector<std::string> out;
    for (int r = 1; r < grid->RowCount(); ++r) out.push_back(codec::FromQString(grid->Cells(1, r)));
    return out;
}

TEST(Divide, TextsAndTheUndividedStart)
{
    tpupils pupils;
    Tsplitsenform form;
    // Fills the controls from the current data set, so it comes after tpupils and before anything
    // is read.
    form.prepareform();
    EXPECT_EQ(codec::FromQString(form.windowTitle()), "Divide file");
    EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(Text(form.Label1), "Division variable");
    EXPECT_EQ(Text(form.Label2), "Division variable");
    EXPECT_EQ(codec::FromQString(form.UndoBtn1->text()), "Undo divide");
    EXPECT_EQ(codec::FromQString(form.AnotherBtn->text()), "Another division");
    EXPECT_EQ(codec::FromQString(form.GroupBox2->title()), "Second division");
    form.show();
    // The text variable is no division variable; nothing is chosen; no grid, no classes.
    ASSERT_EQ(form.ComboBox1->count(), 2);
    EXPECT_EQ(form.ComboBox1->itemText(0), QStringLiteral("gender"));
    EXPECT_EQ(form.ComboBox1->itemText(1), QStringLiteral("mark"));
    EXPECT_EQ(form.ComboBox1->currentIndex(), -1);
    EXPECT_FALSE(form.StringGrid1->isVisible());
    EXPECT_FALSE(form.ClassesBtn1->isVisible());
    EXPECT_FALSE(form.ClassesLabel1->isVisible());
    EXPECT_FALSE(form.UndoBtn1->isEnabled());
    EXPECT_FALSE(form.GroupBox2->isVisible());
    EXPECT_TRUE(form.AnotherBtn->isVisible());
    // The height without the second division; opening that part makes the form 500 high.
    EXPECT_EQ(form.height(), 300);
    // Cancel leaves the data set undivided.
    Choose(form.ComboBox1, "gender");
    form.CancelBtn->click();
    EXPECT_FALSE(CurrentDataSet->grouped);
    EXPECT_EQ(CurrentDataSet->firstgrouping, nullptr);
}

// An id column taken as labels has a label per case; a division holds at most 1000 classes. One
// label more is refused with the warning and the choice stays as it was (the list click threw
// out of the dialog before); 1000 labels still divide.
TEST(Divide, ALabelsVariableOfMoreClassesThanADivisionHoldsIsRefused)
{
    // Just on the limit and one past it.
    for (const int labels : {1000, 1001}) {
        // Adds the label count to a failure message, as both rounds run the same lines.
        SCOPED_TRACE(labels);
        tpupils pupils;
        // The gender variable is turned into the id column: its labels are replaced and it gets
        // another name. The cases keep their values 1 and 2, which are labels here as well.
        tvariabele& id = (*CurrentDataSet->variables)[0];
        id.labels().Clear();
        for (int i = 1; i <= labels; ++i) {
            auto l = tlabelrec::Create();
            l->value = i;
            l->text = "pupil " + std::to_string(i);
            id.labels().Add(std::move(l));
        }
        id.name = "id";
        common::trecordingsink sink;
        Tsplitsenform form;
        form.prepareform();
        form.show();
        // A first choice that works, so that a refusal of id has something to go back to.
        Choose(form.ComboBox1, "mark");
        Choose(form.ComboBox1, "id");
        if (labels == 1000) {
            EXPECT_TRUE(sink.messages.empty());
            // A thousand classes and the heading row.
            EXPECT_EQ(form.StringGrid1->RowCount(), 1001);
            EXPECT_EQ(form.ComboBox1->currentText(), QStringLiteral("id"));
        } else {
            ASSERT_EQ(sink.messages.size(), 1u);
            EXPECT_EQ(sink.messages[0].text,
                      "Too many classes: id has 1001 labels; at most 1000 classes can be made of a variable.");
            EXPECT_EQ(form.ComboBox1->currentText(), QStringLiteral("mark"));
            // After the refusal the form must still be usable: OK divides by mark, the choice that
            // was kept.
            form.OKBtn->click();
            ASSERT_TRUE(CurrentDataSet->grouped);
            EXPECT_EQ(CurrentDataSet->firstgrouping->variable->name, "mark");
        }
    }
}

TEST(Divide, TwoDivisionsThroughTheControls)
{
    tpupils pupils;
    Tsplitsenform form;
    form.prepareform();
    form.show();
    // A label variable: its labels are the classes, and there is no "Classes" button.
    Choose(form.ComboBox1, "gender");
    EXPECT_TRUE(form.StringGrid1->isVisible());
    EXPECT_FALSE(form.ClassesBtn1->isVisible());
    EXPECT_TRUE(form.UndoBtn1->isEnabled());
    EXPECT_EQ(codec::FromQString(form.StringGrid1->Cells(0, 0)), "Number bound");
    EXPECT_EQ(codec::FromQString(form.StringGrid1->Cells(1, 0)), "Name class");
    // Numbers are padded to four places, here three blanks and the 2.
    EXPECT_EQ(codec::FromQString(form.StringGrid1->Cells(0, 2)), "   2");
    EXPECT_EQ(Column1(form.StringGrid1), (std::vector<std::string>{"male", "female"}));

    form.AnotherBtn->click();
    EXPECT_TRUE(form.GroupBox2->isVisible());
    EXPECT_EQ(form.height(), 500);
    // An integer variable: classes with its name before each title, and the "Classes" button,
    // which sets two classes of width 5 from 0.
    Choose(form.ComboBox2, "mark");
    EXPECT_TRUE(form.ClassesBtn2->isVisible());
    ASSERT_GT(form.StringGrid2->RowCount(), 1);
    // Searching backwards from position 0 can only match at the start, so 0 means that the title
    // begins with "mark ".
    EXPECT_EQ(Column1(form.StringGrid2).front().rfind("mark ", 0), 0u);
    // Registered before the "Classes" click, which does not return until the design dialog is
    // closed.
    OnNextModal([](QWidget* w) {
        auto* d = dynamic_cast<Tontwerpindelingsform*>(w);
        ASSERT_NE(d, nullptr);
        d->SpinEdit1->setValue(2);
        d->OKBtn->click();
    });
    form.ClassesBtn2->click();
    // The two classes just designed and the heading row.
    ASSERT_EQ(form.StringGrid2->RowCount(), 3);
    // A class renamed in the grid carries its name into the data set.
    form.StringGrid1->SetCells(1, 2, QStringLiteral("girls"));
    form.OKBtn->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);

    const tsetup& ds = *CurrentDataSet;
    ASSERT_TRUE(ds.grouped);
    ASSERT_NE(ds.firstgrouping, nullptr);
    ASSERT_NE(ds.secondgrouping, nullptr);
    EXPECT_EQ(ds.firstgrouping->variable->name, "gender");
    EXPECT_EQ(ds.secondgrouping->variable->name, "mark");
    // "male" was left alone and keeps its label; only the renamed row differs.
    EXPECT_EQ(ds.firstgrouping->titles, (std::vector<std::string>{"male", "girls"}));
    EXPECT_EQ(ds.firstclasscount, 2);
    EXPECT_EQ(ds.secondclasscount, 2);
    // Each class of the first division is combined with each of the second: 2 * 2 = 4.
    EXPECT_EQ(ds.groupcount, 4);
    // The group stored in a case must agree with the one computed from its two classes, or the
    // cases would be counted in the wrong group.
    for (const tpersoon& c : *ds.cases)
        EXPECT_EQ(c.groupindex(), CombinedClass(c.firstclass(), c.secondclass(), 2, true));
    // Classes count from 0: the first pupil has gender 1 and is in class 0, the second has gender
    // 2 and is in class 1.
    EXPECT_EQ((*ds.cases)[0].firstclass(), 0);
    EXPECT_EQ((*ds.cases)[1].firstclass(), 1);
}

TEST(Divide, AnExistingDivisionIsShownAndUndoneOrMoved)
{
    // Undoing only the first division moves the second into its place, so "mark" is expected as
    // the first grouping; undoing only the second leaves "gender".
    struct Case {
        bool undofirst, undosecond;
        const char* first;  // the first grouping's variable afterwards, empty for none
    } cases[] = {{true, true, ""}, {true, false, "mark"}, {false, true, "gender"}};
    for (const Case& c : cases) {
        tpupils pupils;
        {
            // This form goes out of scope before the next one is made, so the second can know the
            // division only from the data set.
            Tsplitsenform form;
            form.prepareform();
            Choose(form.ComboBox1, "gender");
            form.AnotherBtn->click();
            Choose(form.ComboBox2, "mark");
            form.OKBtn->click();
        }
        Tsplitsenform form;
        form.prepareform();
        form.show();
        // Both divisions are in use, so there is no further one to offer.
        EXPECT_FALSE(form.AnotherBtn->isVisible());
        EXPECT_TRUE(form.GroupBox2->isVisible());
        EXPECT_EQ(form.ComboBox1->currentText(), QStringLiteral("gender"));
        EXPECT_EQ(form.ComboBox2->currentText(), QStringLiteral("mark"));
        // Choosing the same variable again keeps the classes (and their names) as they are.
        const std::vector<std::string> before = Column1(form.StringGrid2);
        Choose(form.ComboBox2, "mark");
        EXPECT_EQ(Column1(form.StringGrid2), before);
        if (c.undofirst) form.UndoBtn1->click();
        if (c.undosecond) form.UndoBtn2->click();
        if (c.undofirst) {
            EXPECT_FALSE(form.StringGrid1->isVisible());
            EXPECT_EQ(form.ComboBox1->currentIndex(), -1);
        }
        form.OKBtn->click();
        const tsetup& ds = *CurrentDataSet;
        // At least one division is undone in each row, so no second grouping may remain, whichever
        // one was undone.
        EXPECT_EQ(ds.secondgrouping, nullptr) << c.first;
        // A division that is absent counts as one class, so the product of the class counts stays
        // right.
        EXPECT_EQ(ds.secondclasscount, 1);
        if (!*c.first) {
            EXPECT_FALSE(ds.grouped);
            EXPECT_EQ(ds.firstgrouping, nullptr);
            EXPECT_EQ(ds.groupcount, 1);
            // Without a division every case belongs to the single group 0.
            for (const tpersoon& p : *ds.cases) EXPECT_EQ(p.groupindex(), 0);
        } else {
            ASSERT_NE(ds.firstgrouping, nullptr);
            EXPECT_EQ(ds.firstgrouping->variable->name, c.first);
            // With one division left the groups are just its classes: the class count times 1.
            EXPECT_EQ(ds.groupcount, ds.firstclasscount);
        }
    }
}

}  // namespace
