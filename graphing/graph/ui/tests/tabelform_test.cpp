// The value-table windows offscreen, opened from the graphing window's Table menu and driven
// through their controls' object names: docking, clicks and keys on the x values, the step
// buttons, the starting-values dialog, "Original", the family headers and the narrow horizontal
// table. With CURVELLO_SCREENSHOTS set to a folder, both tables are saved there as PNG.
#include "graphing/graph/ui/tabelform.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "graphing/formula/ui/twegetal.h"
#include "graphing/graph/calculusdocument.h"
#include "graphing/graph/modelroutines.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/tablesteps.h"
#include "graphing/graph/tests/graphwindowfixture.h"
#include "graphing/graph/ui/tests/graphingwindowfixture.h"
#include "graphing/graph/ui/tekengrafiek.h"
#include "graphing/graph/ui/waardenform.h"
#include "platform/widgets/drawgrid.h"
#include "testsupport/decimalcomma.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace tabelform_test {

using namespace graphing;
using namespace graphing::testing;

class ValueTables : public GraphingWindowFixture {
protected:
    void SetUp() override
    {
        GraphingWindowFixture::SetUp();
        // The remembered starting values and highPrecision are shared by the whole program, so
        // they are cleared before and after each test. Otherwise one test's typed start or extra
        // decimals would show up in the next.
        ClearStartValueMemory();
        highPrecision = false;
    }
    void TearDown() override
    {
        GraphingWindowFixture::TearDown();
        ClearStartValueMemory();
        highPrecision = false;
    }
    // A window on a document over -10 .. 10 with f(x) = x^2 and g(x) = 2x + 1.
    Ttekengrafiekform& Open()
    {
        // A test that needs other formulas fills slot_ before calling Open, and its document is
        // then left as it is.
        if (!slot_) {
            slot_ = Document();
            slot_->axes = t_assen::CreateWithRanges("-10", "10", "-10", "10");
            slot_->axes->xname = "x";
            slot_->axes->yname = "y";
            slot_->axes->grid = 0;
            slot_->Add(Formula("x^2", "f"));
            slot_->Add(Formula("2*x+1", "g"));
        }
        return GraphingWindowFixture::Open(1000, 700);
    }
    TtabelForm& Vertical()
    {
        // Goes through the menu action, as a user would. The returned reference holds only while
        // this table is open: opening the other kind closes it, so a test must not use the old
        // reference after that.
        window_->Verttabel1->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(window_->verttabel);
        return *window_->verttabel;
    }
    Thorztabelform& Horizontal()
    {
        window_->horizonTabel->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(window_->horztabel);
        return *window_->horztabel;
    }
    static void Click(tvaluetablewindow& t, int col, int row, Qt::MouseButton b, Qt::KeyboardModifiers m = {})
    {
        // Column and row count the headers too, so the first data cell is (1, 1). The rectangle is
        // in viewport coordinates, which is why the click goes to the viewport and not to the
        // grid. A failed assertion here leaves only this helper, not the calling test.
        const QRect cell = t.DrawGrid1->CellRect(col, row);
        ASSERT_FALSE(cell.isEmpty()) << col << "," << row;
        QTest::mouseClick(t.DrawGrid1->viewport(), b, m, cell.center());
    }
    static void Place(tvaluetablewindow& t, extended start, extended step)
    {
        t.range.start = start;
        t.range.step = step;
        // The decimals must be chosen for the new step before Recompute makes the texts. Setting
        // the range directly gives the tests round starting numbers, whatever the automatic range
        // is.
        ChooseRangeDecimals(t.range);
        t.Recompute();
    }
    static void Shot(QWidget& w, const char* name)
    {
        if (const char* folder = std::getenv("CURVELLO_SCREENSHOTS"))
            w.grab().save(QString::fromUtf8(folder) + "/" + name);
    }
};

TEST_F(ValueTables, OneTableAtATimeDockedBesideOrBelowTheGraph)
{
    Ttekengrafiekform& w = Open();
    ASSERT_TRUE(w.Verttabel1->isEnabled());
    ASSERT_TRUE(w.horizonTabel->isEnabled());
    TtabelForm& v = Vertical();
    EXPECT_EQ(w.tabelPanel->Docked(), &v);
    EXPECT_TRUE(w.tabelPanel->isVisible());
    EXPECT_TRUE(v.isVisible());
    EXPECT_EQ(v.DrawGrid1->ColCount(), 3) << "x, f and g";
    EXPECT_GE(v.width(), v.minimumWidth());

    Thorztabelform& h = Horizontal();
    EXPECT_FALSE(w.verttabel) << "opening the horizontal table closes the vertical one";
    EXPECT_TRUE(w.tabelPanel->isHidden());
    EXPECT_EQ(w.horzPanel->Docked(), &h);
    EXPECT_TRUE(w.horzPanel->isVisible());
    EXPECT_EQ(h.DrawGrid1->RowCount(), 3) << "x, f and g as rows";

    Vertical();
    EXPECT_FALSE(w.horztabel) << "opening the vertical table closes the horizontal one";
    EXPECT_TRUE(w.horzPanel->isHidden());

    // "Close" frees the window and hides its dock.
    w.verttabel->CloseButton->click();
    QApplication::processEvents();
    EXPECT_FALSE(w.verttabel);
    EXPECT_TRUE(w.tabelPanel->isHidden());

    // A table of one narrow column still holds its tool bar's captions.
    slot_->Formula(1)->visible = false;
    // With g hidden only x and f remain, hence two columns. The open windows learn of the change
    // to the formula through this call.
    w.updategrafieken(false);
    TtabelForm& one = Vertical();
    ASSERT_EQ(one.DrawGrid1->ColCount(), 2);
    for (QToolButton* b : {one.StartValuesButton, one.OriginalButton, one.BackButton, one.ForwardButton, one.CloseButton})
        EXPECT_GE(b->width(), b->sizeHint().width()) << b->objectName().toStdString();
}

TEST_F(ValueTables, ClicksOnTheXValuesRefineAndCoarsen)
{
    Open();
    TtabelForm& v = Vertical();
    Place(v, 0, 1);
    Click(v, 0, 4, Qt::LeftButton);
    // A left click divides the step by ten and keeps the clicked value in its row. Row 4 is the
    // fourth x value, 0 + 3 * 1 = 3, so the new start is 3 - 3 * 0.1 = 2.7. Neither 2.7 nor 0.1 is
    // exact in binary, hence the tolerance.
    EXPECT_NEAR(double(v.range.start), 2.7, 1e-12);
    EXPECT_NEAR(double(v.range.step), 0.1, 1e-12);
    EXPECT_EQ(v.table.texts[0][3], "3") << "row 4 still shows 3";
    Click(v, 0, 4, Qt::RightButton);
    EXPECT_EQ(v.range.step, 1);
    // Coarsening restores the step but not the place: the table now starts at 1, while it started
    // at 0 before the refinement.
    EXPECT_EQ(v.range.start, 1);
    // Ctrl with the left button coarsens; a click beside the x values changes nothing.
    Click(v, 0, 4, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(v.range.step, 10);
    // A copy, so it keeps the old values if the click should change the range.
    const ttablerange before = v.range;
    Click(v, 1, 4, Qt::LeftButton);
    EXPECT_EQ(v.range.start, before.start);
    EXPECT_EQ(v.range.step, before.step);

    // The horizontal table has its x values in the first row.
    Thorztabelform& h = Horizontal();
    Place(h, 0, 1);
    Click(h, 4, 0, Qt::LeftButton);
    EXPECT_NEAR(double(h.range.start), 2.7, 1e-12);
    // The texts are indexed by curve and then by x value in both layouts, with the x values at
    // index 0. Only the grid swaps columns and rows.
    EXPECT_EQ(h.table.texts[0][3], "3");
    Click(h, 4, 0, Qt::RightButton);
    EXPECT_EQ(h.range.start, 1);
}

TEST_F(ValueTables, KeysAndStepButtonsMoveTheTable)
{
    Open();
    TtabelForm& v = Vertical();
    Place(v, 0, 0.5L);
    // A page is ten steps, not the number of visible rows: 10 * 0.5 = 5 for each key, so two of
    // them lead from 0 to 10. Halves are exact in binary, so the values can be compared without a
    // tolerance.
    QTest::keyClick(v.DrawGrid1, Qt::Key_PageDown);
    QTest::keyClick(v.DrawGrid1, Qt::Key_PageDown);
    EXPECT_EQ(v.range.start, 10);
    EXPECT_EQ(v.table.texts[0][0], "10");
    QTest::keyClick(v.DrawGrid1, Qt::Key_PageUp);
    EXPECT_EQ(v.range.start, 5);
    // Up on the first data row moves one step back; further down it only moves the selection.
    v.DrawGrid1->FocusCell(1, 1);
    QTest::keyClick(v.DrawGrid1, Qt::Key_Up);
    EXPECT_EQ(v.range.start, 4.5L);
    v.DrawGrid1->FocusCell(1, 3);
    QTest::keyClick(v.DrawGrid1, Qt::Key_Up);
    EXPECT_EQ(v.range.start, 4.5L);
    // The mirror of Up on the first row: Down on the last row shifts the table one step, from 4.5
    // to 5.
    v.DrawGrid1->FocusCell(1, v.DrawGrid1->RowCount() - 1);
    QTest::keyClick(v.DrawGrid1, Qt::Key_Down);
    EXPECT_EQ(v.range.start, 5);

    // A press steps at once and starts the repeat: 200 ms first, then every 20 ms; the release
    // stops it. Back has tag 1.
    Place(v, 0, 1);
    QTest::mousePress(v.ForwardButton, Qt::LeftButton);
    EXPECT_EQ(v.range.start, 1);
    EXPECT_TRUE(v.RepeatTimer->isActive());
    EXPECT_EQ(v.RepeatTimer->interval(), 200);
    // Fires the repeat by hand, so the test need not wait 200 ms and counts exactly one further
    // step.
    QMetaObject::invokeMethod(v.RepeatTimer, "timeout", Qt::DirectConnection);
    EXPECT_EQ(v.range.start, 2);
    EXPECT_EQ(v.RepeatTimer->interval(), 20);
    QTest::mouseRelease(v.ForwardButton, Qt::LeftButton);
    EXPECT_FALSE(v.RepeatTimer->isActive());
    // click() presses and releases at once, so it makes the single step from 2 back to 1 and
    // leaves no repeat running.
    v.BackButton->click();
    EXPECT_EQ(v.range.start, 1);

    Thorztabelform& h = Horizontal();
    Place(h, 0, 1);
    h.DrawGrid1->FocusCell(1, 1);
    QTest::keyClick(h.DrawGrid1, Qt::Key_Left);
    // Left and Right do here what Up and Down do in the vertical table, while the page keys keep
    // their ten steps: -1 + 10 = 9.
    EXPECT_EQ(h.range.start, -1);
    QTest::keyClick(h.DrawGrid1, Qt::Key_PageDown);
    EXPECT_EQ(h.range.start, 9);
    h.DrawGrid1->FocusCell(h.DrawGrid1->ColCount() - 1, 1);
    QTest::keyClick(h.DrawGrid1, Qt::Key_Right);
    EXPECT_EQ(h.range.start, 10);
}

TEST_F(ValueTables, StartingValuesAreRememberedAndOriginalGoesBack)
{
    Open();
    TtabelForm& v = Vertical();
    // Copied before the dialog changes the range, to compare with "Original" at the end.
    const ttablerange automatic = v.range;
    // The handler must be set before the click, because the click returns only when the modal
    // dialog has closed. The handler therefore has to close the dialog itself.
    testsupport::OnNextModal([](QWidget* m) {
        auto* d = qobject_cast<Twaardenform*>(m);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), "Starting values table");
        EXPECT_FALSE(d->CheckBox1->isVisible());
        d->Edit1->SetNumberEditText("1");
        d->Edit2->SetNumberEditText("0.25");
        d->OKBtn->click();
    });
    v.StartValuesButton->click();
    EXPECT_EQ(v.range.start, 1);
    EXPECT_EQ(v.range.step, 0.25L);
    EXPECT_EQ(v.table.texts[0][1], "1.25");

    // Another formula table offers the same two texts.
    Thorztabelform& h = Horizontal();
    // Filled inside the handler and checked after it, since the dialog's edits can be read only
    // while it is open.
    std::string start, step;
    testsupport::OnNextModal([&](QWidget* m) {
        auto* d = qobject_cast<Twaardenform*>(m);
        ASSERT_NE(d, nullptr);
        start = d->Edit1->Text();
        step = d->Edit2->Text();
        d->CancelBtn->click();
    });
    h.StartValuesButton->click();
    // The typed texts come back in a window of the other kind, so they are remembered outside the
    // table windows.
    EXPECT_EQ(start, "1");
    EXPECT_EQ(step, "0.25");

    // A text that is no number keeps OK off.
    testsupport::OnNextModal([&](QWidget* m) {
        auto* d = qobject_cast<Twaardenform*>(m);
        ASSERT_NE(d, nullptr);
        d->Edit2->SetNumberEditText("step");
        EXPECT_FALSE(d->OKBtn->isEnabled());
        // A click on a disabled button does nothing, so the dialog is still there and Cancel has
        // to end it.
        d->OKBtn->click();
        EXPECT_TRUE(d->isVisible());
        d->CancelBtn->click();
    });
    const ttablerange kept = h.range;
    h.StartValuesButton->click();
    EXPECT_EQ(h.range.step, kept.step);

    // "Original" returns to the automatic start after moving.
    TtabelForm& again = Vertical();
    again.ForwardButton->click();
    again.ForwardButton->click();
    again.OriginalButton->click();
    // The goal is the range the first table opened with, not the typed 1 and 0.25.
    EXPECT_EQ(again.range.start, automatic.start);
    EXPECT_EQ(again.range.step, automatic.step);
}

TEST_F(ValueTables, AFamilyGetsAColumnPerMemberWithItsParameters)
{
    slot_ = Document();
    // The last argument asks for three members. They take a = 1, 2 and 3, and with the x column
    // that makes four columns.
    slot_->Add(Formula("a*x^2", "f", false, 3));
    Ttekengrafiekform& w = Open();
    TtabelForm& v = Vertical();
    ASSERT_EQ(v.DrawGrid1->ColCount(), 4);
    // Each header line is 20 pixels high, so the height grows with the number of parameters.
    EXPECT_EQ(v.DrawGrid1->RowHeight(0), 3 * 20) << "name, y and one parameter";
    for (int c = 1; c <= 3; ++c) {
        const std::vector<std::string> lines = v.HeaderLines(c);
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0], "f_" + std::to_string(c));
        EXPECT_EQ(lines[1], "y");
        EXPECT_EQ(lines[2], "a = " + std::to_string(c));
    }
    Shot(w, "vertical-table.png");

    Thorztabelform& h = Horizontal();
    std::string name, parameters;
    // CurveHeader counts the curves from 0, whereas HeaderLines takes a grid column in which 0 is
    // x. Index 1 is therefore the second member, f_2.
    h.CurveHeader(1, name, parameters);
    EXPECT_EQ(name, "f_2");
    EXPECT_EQ(parameters, " a = 2");
    slot_->Add(Formula("x+1", "g"));
    w.updategrafieken(false);
    // One row of x values, three members of f and the new g. In CurveHeader's count g has index 3.
    ASSERT_EQ(h.DrawGrid1->RowCount(), 5) << "an added graph reaches the open table";
    h.CurveHeader(3, name, parameters);
    // A curve without parameters has its "y" in the second text, where a family member has its
    // values.
    EXPECT_EQ(name, "g : ");
    EXPECT_EQ(parameters, "y");
    Shot(w, "horizontal-table.png");
}

// Ctrl+C on either table puts it on the clipboard as it shows, with the program's decimal point:
// the vertical one a line per x value under a line of headers, the horizontal one a line per
// curve after the line of x values.
TEST_F(ValueTables, CtrlCCopiesTheTableAsItShows)
{
    // Switches to a decimal comma for as long as this object lives, so the copied texts must read
    // "-0,5" and not "-0.5".
    testsupport::DecimalComma comma;
    Open();
    QClipboard* clip = QGuiApplication::clipboard();
    TtabelForm& v = Vertical();
    Place(v, -1, 0.5L);
    // Emptied first, so a copy that does nothing cannot pass on text left from before.
    clip->clear();
    v.DrawGrid1->setFocus();
    QTest::keyClick(v.DrawGrid1, Qt::Key_C, Qt::ControlModifier);
    QStringList lines = clip->text().split(QStringLiteral("\r\n"));
    // RowCount includes the header row. The extra one is the empty piece that split leaves after
    // the last line end.
    ASSERT_EQ(lines.size(), v.DrawGrid1->RowCount() + 1) << clip->text().toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("x\tf y\tg y"));
    EXPECT_EQ(lines[1], QStringLiteral("-1\t1\t-1"));
    EXPECT_EQ(lines[2], QStringLiteral("-0,5\t0,25\t0"));

    Thorztabelform& h = Horizontal();
    Place(h, -1, 0.5L);
    clip->clear();
    h.DrawGrid1->setFocus();
    // Ctrl+Insert is the other copy key; using it here covers both keys in one test.
    QTest::keyClick(h.DrawGrid1, Qt::Key_Insert, Qt::ControlModifier);
    lines = clip->text().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 4) << clip->text().toStdString();
    // Only the beginning is compared, because the number of x values depends on the window's
    // width.
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("x\t-1\t-0,5\t0\t"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("f : y\t1\t0,25\t0\t"))) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("g : y\t-1\t0\t1\t"))) << lines[2].toStdString();
}

TEST_F(ValueTables, ANarrowHorizontalTableKeepsItsNamesAndOneDataColumn)
{
    Open();
    Thorztabelform& h = Horizontal();
    EXPECT_GT(h.DrawGrid1->ColCount(), 3);
    for (int c = 1; c < h.DrawGrid1->ColCount(); ++c) EXPECT_GE(h.DrawGrid1->ColWidth(c), 70);
    // 40 pixels is less than one data column's minimum of 70, so by width alone no value would
    // fit. The column of names and one data column must remain all the same.
    h.resize(40, h.height());
    h.preparetabel();
    EXPECT_EQ(h.DrawGrid1->ColCount(), 2);
}

TEST_F(ValueTables, HighPrecisionRefreshesTheOpenTable)
{
    slot_ = Document();
    // A third has no finite decimal form, so more precision must give a longer text. A formula
    // with whole results could look the same in both settings.
    slot_->Add(Formula("x/3", "f"));
    Ttekengrafiekform& w = Open();
    TtabelForm& v = Vertical();
    Place(v, 1, 1);
    const std::string normal = v.table.texts[1][0];
    // The same window is read again without reopening it, so the menu action itself has to make
    // the texts anew.
    w.Veeldecimalen1->trigger();
    EXPECT_TRUE(highPrecision);
    EXPECT_GT(v.table.texts[1][0].size(), normal.size()) << normal;
}

}  // namespace tabelform_test
