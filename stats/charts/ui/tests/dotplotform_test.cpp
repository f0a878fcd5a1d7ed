// The dot-plot window driven through its controls and its paint box: the opener's protocol, a
// click on a dot and the case grid, separators made, grabbed, deleted by menu and by double
// click, the view buttons of a divided data set, the variable dialog and the overlay boxes.
#include "stats/charts/ui/dotplotform.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QGroupBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "platform/widgets/drawgrid.h"
#include "stats/app/settings.h"
#include "stats/charts/tests/chartdata.h"
#include "stats/charts/ui/tests/windowfixture.h"
#include "stats/choice/choiceforms.h"
#include "stats/choice/eenvarform.h"
#include "stats/draw/drawing.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace stats {
namespace {

using namespace chartdata;

int CountColour(canvas::TColor colour)
{
    const QImage& img = ChartBitmap().Image();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += canvas::RGB(qRed(img.pixel(x, y)), qGreen(img.pixel(x, y)), qBlue(img.pixel(x, y))) == colour;
    return n;
}

class DotPlotWindow : public chartstest::ChartWindowTest<Tdotplotform> {
protected:
    void SetUp() override
    {
        ChartWindowTest::SetUp();
        const int ns[] = {1, 1, 5, 7, 7, 7, 9, 2, 3, 4};
        for (size_t i = 0; i < std::size(ns); ++i) AddCase(*CurrentDataSet, ns[i] * 1.5L, ns[i], 1 + int(i % 2), 1 + int(i % 3));
    }
    // As OpenDotPlot, shown without waiting.
    Tdotplotform& Open(int variable = N)
    {
        w = new Tdotplotform;
        tvariabele& v = Var(*CurrentDataSet, variable);
        w->SetVariable(&v);
        UpdateVariableSummary(*CurrentDataSet, v);
        w->plot.PerGroup = CurrentDataSet->grouped;
        w->plot.Title.clear();
        w->maakuitvoer();
        w->prepform();
        w->prepareform(canvas::clWhite);
        w->show();
        QApplication::processEvents();
        w->tekendotplot(canvas::clWhite);
        return *w;
    }
    QPoint DotOf(int i) const
    {
        const tpersoon& c = *CurrentDataSet->cases->Items()[size_t(i)];
        return {w->plot.Axis.x1 + c.dotoffset(), w->plot.Axis.y1 - int(rtl::Round(c.dotheight() * w->plot.HeightScale))};
    }
    std::string Title() const { return codec::FromQString(w->GroupBox1->title()); }
};

TEST_F(DotPlotWindow, AClickOnADotSelectsItsCaseAndTheGridListsItsValues)
{
    Open();
    EXPECT_EQ(codec::FromQString(w->windowTitle()), "Dotplot");
    EXPECT_EQ(Title(), "Recno 1 of 10");
    EXPECT_EQ(w->CellText(0, 0), "Name");
    EXPECT_EQ(w->CellText(1, 0), "Value");
    EXPECT_EQ(w->DrawGrid1->RowCount(), 5);
    EXPECT_TRUE(w->SpeedButton2->isHidden());
    EXPECT_GT(CountColour(canvas::clGreen), 200);
    const int stacked = w->plot.StackCount();

    QTest::mouseClick(w->PaintBox1, Qt::LeftButton, {}, DotOf(2) + QPoint(1, -1));
    EXPECT_EQ(Title(), "Recno 3 of 10");
    EXPECT_EQ(w->plot.SelectedCase, 2);
    const char* values[] = {"7.50", "5", "a", "r"};
    for (int row = 1; row <= 4; ++row) {
        EXPECT_EQ(w->CellText(0, row), Var(*CurrentDataSet, row - 1).name);
        EXPECT_EQ(w->CellText(1, row), values[row - 1]) << row;
    }
    // Ctrl+C on the grid: the chosen case's values, a line each under the heading.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(w->DrawGrid1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(codec::FromQString(QGuiApplication::clipboard()->text()),
              "Name\tValue\r\n" + Var(*CurrentDataSet, 0).name + "\t7.50\r\n" + Var(*CurrentDataSet, 1).name + "\t5\r\n" +
                  Var(*CurrentDataSet, 2).name + "\ta\r\n" + Var(*CurrentDataSet, 3).name + "\tr\r\n");
    // The click redrew from the stored heights, the picture a whole redraw gives; a new radius
    // stacks again.
    EXPECT_EQ(w->plot.StackCount(), stacked);
    QTest::mouseClick(w->PaintBox1, Qt::LeftButton, {}, DotOf(5) + QPoint(1, -1));
    EXPECT_EQ(w->plot.SelectedCase, 5);
    const QImage patched = ChartBitmap().Image();
    w->tekendotplot(canvas::clWhite);
    EXPECT_TRUE(patched == ChartBitmap().Image());
    QTest::mouseClick(w->PaintBox1, Qt::LeftButton, {}, DotOf(2) + QPoint(1, -1));
    w->LMDSpinEdit1->setValue(9);
    EXPECT_EQ(w->plot.Radius, 9);
    EXPECT_EQ(w->plot.StackCount(), stacked + 1);
}

TEST_F(DotPlotWindow, SeparatorsAreMadeGrabbedAndDeleted)
{
    Open(X);
    w->CheckBox1->click();
    EXPECT_GT(CountColour(canvas::clLime), 20);
    ASSERT_EQ(w->plot.Separators.size(), 1u);
    const int axis = w->plot.Axis.y1;
    tdotseparator* s = w->plot.Separators.front().get();

    // Ctrl with a click on it opens "Delete separator".
    QTest::mouseClick(w->PaintBox1, Qt::LeftButton, Qt::ControlModifier, QPoint(s->X + 1, axis - 3));
    EXPECT_TRUE(w->PopupMenu1->isVisible());
    EXPECT_EQ(w->Verwijderschuif1->text(), "Delete separator");
    w->PopupMenu1->hide();
    w->Verwijderschuif1->trigger();
    EXPECT_TRUE(w->plot.Separators.empty());

    // A press just below the axis makes one; dragging it moves its counts; a double click
    // on it deletes it.
    const int x = w->plot.Axis.x1 + (w->plot.Axis.x2 - w->plot.Axis.x1) / 4;
    QTest::mouseClick(w->PaintBox1, Qt::LeftButton, {}, QPoint(x, axis + 8));
    ASSERT_EQ(w->plot.Separators.size(), 1u);
    s = w->plot.Separators.front().get();
    const int below = s->BelowCount;
    QTest::mousePress(w->PaintBox1, Qt::LeftButton, {}, QPoint(s->X, axis - 3));
    EXPECT_EQ(w->plot.ActiveSeparator, s);
    QMouseEvent move(QEvent::MouseMove, QPointF(w->plot.Axis.x2 - 5, axis - 3), QPointF(), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w->PaintBox1, &move);
    EXPECT_GT(s->BelowCount, below);
    QTest::mouseRelease(w->PaintBox1, Qt::LeftButton, {}, QPoint(w->plot.Axis.x2 - 5, axis - 3));
    EXPECT_EQ(w->plot.ActiveSeparator, nullptr);
    QTest::mouseClick(w->PaintBox1, Qt::LeftButton, {}, QPoint(s->X, axis - 3));
    QTest::mouseDClick(w->PaintBox1, Qt::LeftButton, {}, QPoint(s->X, axis - 3));
    EXPECT_TRUE(w->plot.Separators.empty());
    EXPECT_EQ(CountColour(canvas::clLime), 0);
}

TEST_F(DotPlotWindow, ADividedDataSetStartsPerGroupAndTheViewButtonsSwitch)
{
    Divide(*CurrentDataSet, true);
    Open();
    EXPECT_FALSE(w->SpeedButton3->isHidden());
    EXPECT_TRUE(w->SpeedButton3->isChecked());
    EXPECT_EQ(w->plot.PanelColumns, 3);
    w->CheckBox1->click();
    EXPECT_EQ(CountColour(canvas::clLime), 0);  // the one separator made at creation is the one plot's

    w->SpeedButton2->click();
    EXPECT_FALSE(w->plot.PerGroup);
    EXPECT_EQ(w->plot.Separators.size(), 1u);
    EXPECT_GT(CountColour(canvas::clLime), 20);
    EXPECT_GT(CountColour(SeriesPalette(1)), 20);  // dots in their group's colour
    w->SpeedButton3->click();
    EXPECT_EQ(w->plot.Separators.size(), 6u);
}

TEST_F(DotPlotWindow, VariableDialogAndOverlayBoxes)
{
    Open();
    testsupport::OnNextModal([](QWidget* modal) {
        auto* form = qobject_cast<Teenvarform*>(modal);
        ASSERT_NE(form, nullptr);
        const auto items = form->ListBox1->findItems("x", Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        EXPECT_TRUE(form->ListBox1->findItems("g", Qt::MatchExactly).size() == 1);
        form->ListBox1->setCurrentItem(items[0]);
        form->OKBtn->click();
    });
    w->Button1->click();
    EXPECT_EQ(w->Variable(), &Var(*CurrentDataSet, X));
    EXPECT_TRUE(w->plot.Axis.fixedticks);

    // Choosing the median interval shows the box plot with it.
    w->LMDCheckBox2->click();
    EXPECT_TRUE(w->CheckBox2->isChecked());
    EXPECT_GT(CountColour(canvas::clYellow), 100);
    // The outliers box follows the profile.
    EXPECT_TRUE(w->CheckBox3->isVisibleTo(w));
    profile.selbol_boxplot_uitschieters = false;
    Tdotplotform other;
    EXPECT_FALSE(other.CheckBox3->isVisibleTo(&other));

    // The title is asked for and drawn.
    sink.typed.push_back("Marks");
    w->Button4->click();
    EXPECT_EQ(w->plot.Title, "Marks");
    EXPECT_GT(w->plot.TitleHeight, 0);
}

}  // namespace
}  // namespace stats
