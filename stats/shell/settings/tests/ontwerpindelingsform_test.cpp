// The class-design dialog driven through its controls.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "stats/numerics/axisscale.h"
#include "common/messages/messages.h"
#include "stats/app/settings.h"
#include "common/numberedit/ui/tnumberedit.h"
#include "stats/shell/settings/ontwerpindelingsform.h"
#include "common/widgets/listgrid.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace {

using testsupport::OnNextModal;

using namespace stats;

// Drives the class-design dialog through its real widgets and checks the grouping that comes out.
// SetUp makes a variable and a copy of it with known figures and points the global CurrentProfile
// at a profile of the fixture. A typical test then builds a grouping, hands it to the dialog with
// Open, types or clicks, and reads the result back through form->Grouping(), since the dialog owns
// the grouping from then on. Warnings are not answered on screen but read from sink. The last test
// goes through EditClassDesign instead, which runs its own modal dialog.
class ClassDesignTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        source = tvariabele::Create("Length", KindInteger);
        source->minint = 3;
        source->maxint = 48;
        source->valuecount = 10;
        copy = tvariabele::CreateCopy(*source);
        // Set again on the copy, so the observed range 3 to 48 and the 10 values hold whatever
        // CreateCopy takes over. The expected labels and the axis scale below rest on these
        // numbers.
        copy->valuecount = 10;
        copy->minint = 3;
        copy->maxint = 48;
        savedProfile = CurrentProfile;
        CurrentProfile = &profile;
    }
    // The profile dies with the fixture, so the global pointer must go back or it would dangle in
    // the next test.
    void TearDown() override { CurrentProfile = savedProfile; }

    std::unique_ptr<tindeling> Grouping(int count, extended start, extended width)
    {
        auto g = tindeling::Create();
        // The grouping points at the copy without owning it, so the fixture must outlive the
        // groupings made here.
        g->variable = copy.get();
        g->fixed.count = int16_t(count);
        g->fixed.start = start;
        g->fixed.width = width;
        return g;
    }

    // Takes over the grouping, so a test must not use its own pointer afterwards. It can be called
    // again within a test, which replaces the previous dialog. The ASSERT leaves only this helper,
    // not the calling test.
    void Open(std::unique_ptr<tindeling> g)
    {
        form = std::make_unique<Tontwerpindelingsform>();
        form->SetGrouping(std::move(g));
        form->prepareform();
        form->show();
        // Typing goes to the application's focus widget, which exists only while a window of the
        // program is active, hence the wait.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    QWidget* Focus() const { return QApplication::focusWidget(); }
    void Type(const std::string& text)
    {
        // Focus is asked anew for each character, because a keystroke may move it, for instance
        // when a grid opens a cell editor.
        for (char c : text) QTest::keyClick(Focus(), c);
    }
    void Key(Qt::Key k) { QTest::keyClick(Focus(), k); }
    template <class T>
    T* Find(const char* name) const
    {
        T* w = form->findChild<T*>(QString::fromLatin1(name));
        // A wrong name is reported but does not stop the test; the null pointer still goes back to
        // the caller.
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    std::vector<std::string> FreeTexts() const
    {
        std::vector<std::string> out;
        const tindeling* g = form->Grouping();
        for (int i = 0; g && i < g->free.Count(); ++i) out.push_back(g->free.Strings(i));
        return out;
    }

    // Members are destroyed in reverse order, so the form, whose grouping points at the copy, goes
    // before the profile and the variables. Keep the form declared after them.
    std::unique_ptr<tvariabele> source, copy;
    tinstelobject profile;
    tinstelobject* savedProfile = nullptr;
    std::unique_ptr<Tontwerpindelingsform> form;
    common::trecordingsink sink;
};

TEST_F(ClassDesignTest, FillsTheEqualClassesPage)
{
    Open(Grouping(5, 0, 10));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Definition of classes  Length"));
    EXPECT_EQ(Find<QSpinBox>("SpinEdit1")->value(), 5);
    EXPECT_EQ(Find<common::tnumberedit>("Edit1")->text(), QStringLiteral("0"));
    EXPECT_EQ(Find<common::tnumberedit>("Edit2")->text(), QStringLiteral("10"));
    // Five classes of width 10 from 0 would end at 50; the last boundary shown is one lower, 49.
    EXPECT_EQ(Find<QLabel>("Label4")->text(), QStringLiteral("Boundaries classes:\n\n0 - 10 - 20 - 30 - 40 - 49"));
    EXPECT_TRUE(Find<QGroupBox>("GroupBox1")->isVisible());
    EXPECT_EQ(Find<QLabel>("Label5")->text(), QStringLiteral("Count:  10"));
    EXPECT_EQ(Find<QLabel>("Label6")->text(), QStringLiteral("Minimum:  3"));
    EXPECT_EQ(Find<QLabel>("Label7")->text(), QStringLiteral("Maximum:  48"));
    auto* pages = Find<QTabWidget>("PageControl1");
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_EQ(pages->tabText(0), QStringLiteral("Equal classes"));
    EXPECT_EQ(pages->tabText(1), QStringLiteral("Unequal Classes"));
    EXPECT_TRUE(pages->isTabVisible(1));
    EXPECT_FALSE(Find<QToolButton>("SpeedButton1")->isVisible());
    EXPECT_FALSE(form->changed);
    // Filling the dialog changed nothing of the grouping.
    EXPECT_EQ(form->Grouping()->fixed.start, 0);
    EXPECT_EQ(form->Grouping()->fixed.width, 10);
}

TEST_F(ClassDesignTest, WithoutVariableOrValues)
{
    // With start and width missing, the edit field and the boundaries label must be empty rather
    // than show the missing value as a number.
    auto g = Grouping(4, MissingReal, MissingReal);
    g->variable = nullptr;
    Open(std::move(g));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Definition of classes"));
    EXPECT_FALSE(Find<QGroupBox>("GroupBox1")->isVisible());
    EXPECT_TRUE(Find<common::tnumberedit>("Edit1")->text().isEmpty());
    EXPECT_TRUE(Find<QLabel>("Label4")->text().isEmpty());
}

TEST_F(ClassDesignTest, BoundsTypedInTheGridBecomeTheFreeDivision)
{
    Open(Grouping(5, 0, 10));
    auto* pages = Find<QTabWidget>("PageControl1");
    pages->setCurrentIndex(1);
    EXPECT_TRUE(Find<QToolButton>("SpeedButton1")->isVisible());
    auto* grid = Find<common::TListGrid>("ListGrid1");
    grid->setFocus();
    EXPECT_EQ(grid->RowCount(), 2);  // the empty list shows one new row
    for (const char* bound : {"10", "5", "abc", "5", "20"}) {
        Type(bound);
        Key(Qt::Key_Return);
    }
    // Five typed rows plus the new empty row that follows the last Return.
    ASSERT_EQ(form->BoundList().Count(), 6);
    EXPECT_FALSE(form->BoundList()[2].valid);
    EXPECT_EQ(form->BoundList()[4].value, 20);
    Find<QPushButton>("OKBtn")->click();
    EXPECT_EQ(form->result(), QDialog::Accepted);
    // On OK the unreadable "abc" and the empty row are dropped, the double 5 is kept once, and the
    // rest is sorted by value; sorted as text, 5 would come last.
    EXPECT_EQ(FreeTexts(), (std::vector<std::string>{"5", "10", "20"}));
    EXPECT_EQ(form->Grouping()->division, 1);
    // The fixed division keeps what it had.
    EXPECT_EQ(form->Grouping()->fixed.count, 5);
}

// Two bounds enclose a single class, too few for a free division. Of "1", "x" and "2" two are
// valid, so OK turns division from 1 back to 0, yet the two texts stay in the list.
TEST_F(ClassDesignTest, TwoValidBoundsGiveTheFixedDivision)
{
    auto g = Grouping(5, 0, 10);
    g->free.Add("1");
    g->free.Add("x");
    g->free.Add("2");
    g->division = 1;
    Open(std::move(g));
    EXPECT_EQ(Find<QTabWidget>("PageControl1")->currentIndex(), 1);
    EXPECT_EQ(Find<common::TListGrid>("ListGrid1")->RowCount(), 4);
    Find<QPushButton>("OKBtn")->click();
    EXPECT_EQ(FreeTexts(), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(form->Grouping()->division, 0);
}

TEST_F(ClassDesignTest, TheEmptyingButtonLeavesOneEmptyRow)
{
    auto g = Grouping(5, 0, 10);
    for (const char* t : {"1", "2", "3"}) g->free.Add(t);
    g->division = 1;
    Open(std::move(g));
    auto* grid = Find<common::TListGrid>("ListGrid1");
    EXPECT_EQ(grid->RowCount(), 4);
    Find<QToolButton>("SpeedButton1")->click();
    // The grid has one row more than there are bounds: 4 for three bounds, 2 for the single empty
    // one left.
    EXPECT_EQ(grid->RowCount(), 2);
    ASSERT_EQ(form->BoundList().Count(), 1);
    EXPECT_TRUE(form->BoundList()[0].text.empty());
    Find<QPushButton>("OKBtn")->click();
    EXPECT_EQ(form->Grouping()->free.Count(), 0);
    EXPECT_EQ(form->Grouping()->division, 0);
}

TEST_F(ClassDesignTest, AClassCountGivesARoundedScaleOfTheObservedRange)
{
    Open(Grouping(5, 0, 10));
    auto* spin = Find<QSpinBox>("SpinEdit1");
    spin->setValue(4);
    extended start, step;
    // The expected scale comes from the same function with the observed range 3 to 48 and the new
    // count of 4, so the test fixes the inputs, not particular rounded figures.
    ChooseAxisStepLimited(0, 3, 48, 4, start, step);
    EXPECT_EQ(form->Grouping()->fixed.count, 4);
    EXPECT_EQ(form->Grouping()->fixed.start, start);
    EXPECT_EQ(form->Grouping()->fixed.width, step);
    EXPECT_EQ(Find<common::tnumberedit>("Edit1")->Text(), rtl::FloatToStr(start));
    EXPECT_EQ(Find<common::tnumberedit>("Edit2")->Text(), rtl::FloatToStr(step));
    EXPECT_TRUE(form->changed);
    EXPECT_EQ(Find<QLabel>("Label4")->text().toStdString(), ClassBoundariesText(*form->Grouping()));
    // Past 100 nothing changes.
    spin->setValue(101);
    EXPECT_EQ(form->Grouping()->fixed.count, 4);
    EXPECT_EQ(form->Grouping()->fixed.start, start);
}

TEST_F(ClassDesignTest, StartAndWidthAsTyped)
{
    Open(Grouping(5, 0, 10));
    auto* edit = Find<common::tnumberedit>("Edit1");
    edit->setFocus();
    edit->selectAll();
    Type("5");
    EXPECT_EQ(form->Grouping()->fixed.start, 5);
    EXPECT_TRUE(form->changed);
    // The last boundary is again one lower than the sum: 5 + 5 * 10 - 1 = 54.
    EXPECT_EQ(Find<QLabel>("Label4")->text(), QStringLiteral("Boundaries classes:\n\n5 - 15 - 25 - 35 - 45 - 54"));
    // Emptying the field makes the start missing, unlike an unreadable text such as "3-", which
    // leaves the last value read.
    Key(Qt::Key_Backspace);
    EXPECT_EQ(form->Grouping()->fixed.start, MissingReal);
    EXPECT_TRUE(Find<QLabel>("Label4")->text().isEmpty());
    // A text that does not read leaves the value.
    Type("3");
    Type("-");
    EXPECT_EQ(form->Grouping()->fixed.start, 3);
}

TEST_F(ClassDesignTest, LeavingAFieldThatDoesNotReadWarnsWithOK)
{
    Open(Grouping(5, 0, 10));
    auto* edit = Find<common::tnumberedit>("Edit2");
    edit->setFocus();
    edit->selectAll();
    Type("1-");
    // Moving the focus away triggers the check; after the warning the focus is back in the faulty
    // field.
    Find<QSpinBox>("SpinEdit1")->setFocus();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "1- is not a valid number");
    EXPECT_EQ(sink.messages[0].kind, common::mtWarning);
    EXPECT_EQ(sink.messages[0].buttons, common::mbOKOnly);
    EXPECT_EQ(QApplication::focusWidget(), edit);
    EXPECT_EQ(form->Grouping()->fixed.width, 1);  // as far as the text read
    // Cancel can always be reached.
    Find<QPushButton>("CancelBtn")->setFocus();
    EXPECT_EQ(sink.messages.size(), 1u);
}

// Classes of width 0 (or less) are refused on OK with the message; the dialog stays open on the
// width.
TEST_F(ClassDesignTest, AWidthOfZeroIsRefused)
{
    for (const char* width : {"0", "-5"}) {
        Open(Grouping(5, 0, 10));
        auto* edit = Find<common::tnumberedit>("Edit2");
        edit->setFocus();
        edit->selectAll();
        Type(width);
        // The sink lives as long as the test, so messages of the previous round or of the typing
        // must not count here.
        sink.messages.clear();
        Find<QPushButton>("OKBtn")->click();
        ASSERT_EQ(sink.messages.size(), 1u) << width;
        EXPECT_EQ(sink.messages[0].text, "The class width must be greater than 0.");
        EXPECT_TRUE(form->isVisible());
        EXPECT_NE(form->result(), QDialog::Accepted);
    }
    // The counterpart: the untouched width of 10 is accepted, so the refusals above come from the
    // width.
    Open(Grouping(5, 0, 10));
    Find<QPushButton>("OKBtn")->click();
    EXPECT_EQ(form->result(), QDialog::Accepted);
}

// The profile switch hides the second page only for a grouping with equal classes. One that
// already has a free division still gets the page and opens on it, although the switch is still
// off.
TEST_F(ClassDesignTest, UnequalClassesOnlyWhenTheProfileAllowsThem)
{
    profile.selbol_vrijeindeling = false;
    Open(Grouping(5, 0, 10));
    EXPECT_FALSE(Find<QTabWidget>("PageControl1")->isTabVisible(1));
    auto g = Grouping(5, 0, 10);
    for (const char* t : {"1", "2", "3"}) g->free.Add(t);
    g->division = 1;
    Open(std::move(g));
    EXPECT_TRUE(Find<QTabWidget>("PageControl1")->isTabVisible(1));
    EXPECT_EQ(Find<QTabWidget>("PageControl1")->currentIndex(), 1);
}

TEST_F(ClassDesignTest, TheCallersRoadTakesTheGroupingAndTakesAlongClasses)
{
    auto own = Grouping(5, 0, 10);
    // Kept only to compare addresses; after an accepted dialog the old grouping may be gone, so it
    // must not be dereferenced.
    tindeling* before = own.get();
    // Queued before the call, because EditClassDesign does not return until its modal dialog
    // closes.
    OnNextModal([](QWidget* w) {
        auto* d = qobject_cast<Tontwerpindelingsform*>(w);
        ASSERT_NE(d, nullptr);
        d->SpinEdit1->setValue(3);
        d->CheckBox1->setChecked(true);
        d->OKBtn->click();
    });
    ASSERT_TRUE(EditClassDesign(own, source.get()));
    EXPECT_NE(own.get(), before);
    EXPECT_EQ(own->fixed.count, 3);
    ASSERT_NE(source->grouping, nullptr);
    EXPECT_EQ(source->grouping->fixed.count, 3);
    // The classes taken along are a grouping of the source variable's own, and must point at that
    // variable, not at the copy that the caller's grouping started with.
    EXPECT_EQ(source->grouping->variable, source.get());
    // Cancel keeps the caller's grouping.
    before = own.get();
    OnNextModal([](QWidget* w) {
        auto* d = static_cast<Tontwerpindelingsform*>(w);
        // The 7 reaches only the dialog's own grouping; after Cancel the caller still has the same
        // object with the 3 classes accepted earlier.
        d->SpinEdit1->setValue(7);
        d->CancelBtn->click();
    });
    EXPECT_FALSE(EditClassDesign(own, source.get()));
    EXPECT_EQ(own.get(), before);
    EXPECT_EQ(own->fixed.count, 3);
}

}  // namespace
