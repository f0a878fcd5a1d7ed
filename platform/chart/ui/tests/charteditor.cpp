#include "platform/chart/ui/charteditor.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "testsupport/qtapp.h"

using namespace chart;

namespace {

struct Editor : ::testing::Test {
    tchart c;
    QString message;
    Editor()
    {
        EditorHooks().ShowMessage = [this](const QString& m) { message = m; };
        EditorHooks().ChooseColor = [](TColor& colour) {
            colour = canvas::clAqua;
            return true;
        };
        for (int k = 0; k < 3; ++k) {
            auto& s = c.AddSeries(tserieskind::Bar, "s" + std::to_string(k));
            s.Add(k);
            s.Add(k + 2, "x");
        }
    }
};

}  // namespace

TEST_F(Editor, TabsAndQuickSwitches)
{
    c.set_marks(true);
    c.Series(1).Marks.Visible = false;  // opening with marks on shows them all again
    TChartEditForm f(c);
    EXPECT_EQ(f.windowTitle(), "Edit diagram");
    const QStringList tabs = {"Edit Diagram", "Make-up Diagram", "Axis", "Titles", "Legend", "Panel", "Walls", "3D"};
    ASSERT_EQ(f.SubPage->count(), tabs.size());
    for (int i = 0; i < tabs.size(); ++i)
        EXPECT_EQ(f.SubPage->tabText(i), tabs[i]);
    EXPECT_TRUE(c.Series(1).Marks.Visible);
    f.findChild<QCheckBox*>("CheckBox3")->click();
    for (int k = 0; k < 3; ++k)
        EXPECT_FALSE(c.Series(k).Marks.Visible);
    f.findChild<QCheckBox*>("CheckBox1")->click();
    EXPECT_TRUE(c.View3D);
    for (int i = 1; i < tabs.size(); ++i)
        f.SubPage->setCurrentIndex(i);  // every page is made without trouble
}

TEST_F(Editor, GalleryTurnsABarSeriesIntoAPieAndBack)
{
    TChartEditForm f(c);
    f.LBSeries->setCurrentRow(1);
    EXPECT_TRUE(f.findChild<QPushButton*>("Gallery0")->isChecked());
    EXPECT_TRUE(f.BMoveUp->isEnabled());
    f.findChild<QPushButton*>("Gallery1")->click();
    EXPECT_EQ(c.Series(1).Kind(), tserieskind::Pie);
    EXPECT_EQ(c.Series(1).Count(), 2);
    EXPECT_EQ(f.LBSeries->currentRow(), 1);
    f.findChild<QPushButton*>("Gallery0")->click();
    EXPECT_EQ(c.Series(1).Kind(), tserieskind::Bar);
    EXPECT_EQ(c.Series(1).Point(1).Label, "x");
    // Move buttons follow the selection's place.
    f.LBSeries->setCurrentRow(0);
    EXPECT_FALSE(f.BMoveUp->isEnabled());
    EXPECT_TRUE(f.BMoveDown->isEnabled());
    f.BMoveDown->click();
    EXPECT_EQ(c.Series(1).Title, "s0");
    EXPECT_EQ(f.LBSeries->currentRow(), 1);
}

TEST_F(Editor, MarksColourMakesTheMarksOpaque)
{
    TChartEditForm f(c);
    f.SubPage->setCurrentIndex(1);
    TFormTeeSeries* page = f.SeriesPage();
    ASSERT_NE(page, nullptr);
    page->cbtransparent->click();
    EXPECT_TRUE(c.Series(0).Marks.Transparent);
    page->bmarksbackcolor->click();
    EXPECT_FALSE(c.Series(0).Marks.Transparent);
    EXPECT_FALSE(page->cbtransparent->isChecked());
    EXPECT_EQ(c.Series(0).Marks.BackColor, canvas::clAqua);
}

TEST_F(Editor, LogarithmicIsRefusedForAnAxisHoldingZero)
{
    TFormTeeAxis page(c, c.LeftAxis());
    c.DrawToImage(300, 200);
    page.FormShow();
    EXPECT_TRUE(page.CBAutomatic->isChecked());
    EXPECT_EQ(page.LAxisMax->text(), "4");
    page.TabControl1->setCurrentIndex(1);
    EXPECT_EQ(&page.Axis(), &c.BottomAxis());
    page.TabControl1->setCurrentIndex(0);
    page.CBLogarithmic->click();
    EXPECT_FALSE(page.CBLogarithmic->isChecked());
    EXPECT_FALSE(c.LeftAxis().Logarithmic());
    EXPECT_EQ(message, LogarithmicRefusedMessage);
}

TEST_F(Editor, ScaleDialogRules)
{
    c.LeftAxis().SetMinMax(1, 10);
    c.LeftAxis().Increment = 0;
    Tschalen d;
    d.Fill(c.LeftAxis(), false);
    // An increment of 0 opens with "Auto" ticked and an empty edit.
    EXPECT_TRUE(d.CBAutoInc->isChecked());
    EXPECT_TRUE(d.Edit3->text().isEmpty());
    EXPECT_EQ(d.Edit1->text(), "10");
    // "abc" unchecks "A&uto" and keeps the maximum.
    d.CBAutoMax->setChecked(true);
    d.Edit1->clear();
    QTest::keyClicks(d.Edit1, "abc");
    EXPECT_FALSE(d.CBAutoMax->isChecked());
    EXPECT_EQ(d.maximum, 10);
    d.Edit1->clear();
    QTest::keyClicks(d.Edit1, "25");
    EXPECT_EQ(d.maximum, 25);
    // "&Automatic" ticks, disables and empties everything.
    d.CBAutomatics->click();
    for (QCheckBox* b : {d.CBAutoMax, d.CBAutoMin, d.CBAutoInc}) {
        EXPECT_TRUE(b->isChecked());
        EXPECT_FALSE(b->isEnabled());
    }
    EXPECT_TRUE(d.Edit1->text().isEmpty());
}

TEST_F(Editor, ConfirmedScaleWithoutAutomaticKeepsAFixedMaximum)
{
    TFormTeeAxis page(c, c.LeftAxis());
    page.FormShow();
    page.RunScaleDialog([](Tschalen& d) {
        EXPECT_TRUE(d.CBAutomatics->isChecked());
        d.CBAutomatics->click();
        d.Edit2->clear();
        QTest::keyClicks(d.Edit2, "-5");
        d.CBAutoMax->setChecked(true);
        return true;
    });
    EXPECT_FALSE(c.LeftAxis().AutomaticMaximum);
    EXPECT_FALSE(c.LeftAxis().AutomaticMinimum);
    EXPECT_EQ(c.LeftAxis().Minimum, -5);
    EXPECT_EQ(page.LAxisMin->text(), "-5");
    EXPECT_FALSE(page.CBAutomatic->isChecked());
}

TEST_F(Editor, CancelledScaleDialogChangesNothing)
{
    c.LeftAxis().SetMinMax(1, 10);
    TFormTeeAxis page(c, c.LeftAxis());
    page.FormShow();
    page.RunScaleDialog([](Tschalen& d) {
        d.Edit1->clear();
        QTest::keyClicks(d.Edit1, "99");
        return false;
    });
    EXPECT_EQ(c.LeftAxis().Maximum, 10);
    EXPECT_FALSE(c.LeftAxis().AutomaticMaximum);
}

TEST_F(Editor, ClosingTheEditorMakesTheChartIgnoreTheNextMouseRelease)
{
    QTimer::singleShot(0, [] {
        if (QWidget* w = QApplication::activeModalWidget())
            w->findChild<QPushButton*>("OKBtn")->click();
    });
    ExecuteChartEditor(c, nullptr);
    EXPECT_TRUE(c.CancelMouse);
}
