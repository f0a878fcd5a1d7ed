// The normal-plot window, opened as its openers do (StartNormalPlot, preparevariabele, show):
// the panes the profile docks and those it keeps hidden but up to date, the variable's grouping
// and description, Classes, closing panes and the menus it has.
#include "stats/charts/ui/normaalplotform.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QSpinBox>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <cstdlib>

#include "common/assignment/assignment.h"
#include "common/messages/messages.h"
#include "stats/app/settings.h"
#include "stats/charts/tests/chartdata.h"
#include "stats/charts/ui/tests/compositefixture.h"
#include "stats/charts/ui/besstaform.h"
#include "stats/charts/ui/boxplotform.h"
#include "stats/charts/ui/normaalform.h"
#include "stats/charts/ui/showfrekform.h"
#include "stats/charts/ui/showhistform.h"
#include "stats/data/grouping.h"
#include "stats/shell/settings/ontwerpindelingsform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace stats {
namespace {

using namespace chartdata;

class NormalPlotWindow : public chartstest::tcompositetest<Tnormaalplotform> {
protected:
    Tnormaalplotform& Open(int variable = X)
    {
        w = StartNormalPlot();
        w->preparevariabele(Var(*CurrentDataSet, variable));
        w->resize(1200, 800);
        w->show();
        QApplication::processEvents();
        return *w;
    }
    // The classes a fixed division of the variable without a start gets when it asks for count.
    static int Designed(tvariabele& v, int count)
    {
        auto g = tindeling::CreateCopy(*v.grouping);
        g->variable = &v;
        g->fixed.count = int16_t(count);
        PrepareGrouping(*g);
        RebuildGrouping(*g);
        return g->fixed.count;
    }
};

TEST_F(NormalPlotWindow, PreparesTheVariablesGroupingAndDescription)
{
    // 40 values of x: a fixed division without a start gets 10 classes; n with at most 20 values
    // gets n div 3 of them.
    tvariabele& x = Var(*CurrentDataSet, X);
    w = StartNormalPlot();
    w->preparevariabele(x);
    EXPECT_EQ(w->Variable, &x);
    ASSERT_TRUE(w->Grouping && w->Statistics && w->StatValues);
    EXPECT_EQ(w->Grouping->variable, &x);
    EXPECT_EQ(w->Grouping->fixed.count, Designed(x, 10));
    EXPECT_EQ(x.grouping->fixed.start, MissingReal) << "the variable's own grouping is left alone";
    EXPECT_EQ(w->Statistics->count, 40);
    EXPECT_EQ(w->Minimum, 150);
    EXPECT_EQ(w->Maximum, 180);

    auto small = DataSet();
    for (int i = 0; i < 9; ++i) AddCase(*small, i, i);
    CurrentDataSet = std::move(small);
    w->preparevariabele(Var(*CurrentDataSet, N));
    EXPECT_EQ(w->Grouping->fixed.count, Designed(Var(*CurrentDataSet, N), 3));
    EXPECT_EQ(w->Statistics->count, 9);
    EXPECT_EQ(w->Statistics->mean, 4);

    // Divided: the description of the first group.
    Divide(*CurrentDataSet, false);
    w->preparevariabele(Var(*CurrentDataSet, N));
    ASSERT_TRUE(w->Statistics);
    EXPECT_EQ(w->Statistics->count, 9);  // every case has g = 1
}

TEST_F(NormalPlotWindow, DocksThePanesTheProfileEnablesAndKeepsTheOthersUpToDate)
{
    profile.showall_lijn = false;
    profile.showall_bessta = false;
    Open(X);
    EXPECT_EQ(w->windowTitle().toStdString(), "Show all | " + DataSetTitle(*CurrentDataSet));
    EXPECT_EQ(w->Hoofdmenu1->text(), "Main menu");
    // This window has no frequency polygon and pie chart menus.
    for (QAction* a : w->MainMenu1->actions())
        EXPECT_TRUE(a->text() != "Frequency polygon" && a->text() != "Pie chart") << a->text().toStdString();

    for (const auto& [pane, panel] : std::vector<std::pair<QWidget*, QWidget*>>{
             {w->BarChart, w->Panel1}, {w->SeriesView, w->Panel1}, {w->FrequencyTable, w->Panel2}, {w->BoxPlot, w->Panel2}}) {
        ASSERT_NE(pane, nullptr);
        EXPECT_EQ(pane->parentWidget(), panel) << pane->objectName().toStdString();
        EXPECT_TRUE(pane->isVisible()) << pane->objectName().toStdString();
    }
    EXPECT_LT(w->BarChart->x(), w->SeriesView->x());
    EXPECT_LT(w->BoxPlot->x(), w->FrequencyTable->x());
    // The panes whose keys are off: made, hidden and undocked.
    for (QWidget* pane : std::initializer_list<QWidget*>{w->NormalPlot, w->Descriptives}) {
        ASSERT_NE(pane, nullptr);
        EXPECT_TRUE(pane->isHidden());
        EXPECT_EQ(pane->parentWidget(), nullptr);
    }
    EXPECT_EQ(w->NormalPlot->plot.variablename, "x");
    EXPECT_EQ(w->NormalPlot->plot.values.size(), 40u);
    EXPECT_TRUE(w->Descriptives->LMDCheckBox2->isChecked());
    EXPECT_TRUE(w->Descriptives->LMDCheckBox3->isChecked());
    EXPECT_EQ(w->Descriptives->chosenVariables, (std::vector<const tvariabele*>{&Var(*CurrentDataSet, X)}));

    // Another variable reaches every pane, the hidden ones too.
    tvariabele& n = Var(*CurrentDataSet, N);
    const QImage before = w->FrequencyTable->PaintBox1->Picture();
    QAction* item = VariableItem("n");
    ASSERT_NE(item, nullptr);
    item->trigger();
    EXPECT_EQ(w->Variable, &n);
    EXPECT_EQ(w->BarChart->Grouping()->variable, &n);
    EXPECT_EQ(w->FrequencyTable->frequencyGrouping()->variable, &n);
    EXPECT_NE(w->FrequencyTable->PaintBox1->Picture(), before);
    EXPECT_EQ(w->BoxPlot->ChosenVariables(), (std::vector<const tvariabele*>{&n}));
    EXPECT_EQ(w->SeriesView->seriesVariable, &n);
    EXPECT_EQ(w->SeriesView->seriesMean, w->Statistics->mean);
    EXPECT_EQ(w->NormalPlot->plot.variablename, "n");
    EXPECT_EQ(w->Descriptives->chosenVariables, (std::vector<const tvariabele*>{&n}));
    EXPECT_TRUE(w->NormalPlot->isHidden());
}

TEST_F(NormalPlotWindow, HiddenPanesCountAsOpenForThePanels)
{
    profile.showall_hist = profile.showall_lijn = profile.showall_startreeks = false;
    Open();
    EXPECT_EQ(w->Panel1->findChildren<QDialog*>(QString(), Qt::FindDirectChildrenOnly).size(), 0);
    EXPECT_FALSE(w->Panel1->isHidden());
    EXPECT_FALSE(w->Panel2->isHidden());
}

TEST_F(NormalPlotWindow, ClassesRebuildTheBarChartAndTheTableAndOnlyRepaintThePlot)
{
    Open(X);
    const tnormalplotdata plotted = w->NormalPlot->plot;
    const QImage plot = w->NormalPlot->Picture();
    testsupport::OnNextModal([](QWidget* modal) {
        auto* form = qobject_cast<Tontwerpindelingsform*>(modal);
        ASSERT_NE(form, nullptr);
        form->PageControl1->setCurrentIndex(0);
        form->SpinEdit1->setValue(4);
        form->OKBtn->click();
    });
    w->Indeling1->trigger();
    EXPECT_EQ(w->Grouping->fixed.count, 4);
    EXPECT_EQ(w->BarChart->Grouping()->fixed.count, 4);
    EXPECT_EQ(w->FrequencyTable->frequency.Classes(), 4);
    EXPECT_EQ(w->NormalPlot->plot.lower, plotted.lower);
    EXPECT_EQ(w->NormalPlot->plot.upper, plotted.upper);
    EXPECT_EQ(w->NormalPlot->Picture(), plot);
}

TEST_F(NormalPlotWindow, ClosedPanesGoAndOnlyTheSharedOnesHideTheirMenus)
{
    Open();
    w->NormalPlot->OKBtn->click();
    w->SeriesView->close();
    QApplication::processEvents();
    EXPECT_FALSE(w->NormalPlot);
    EXPECT_FALSE(w->SeriesView);
    EXPECT_TRUE(w->Staafdiagram1->menuAction()->isVisible());
    EXPECT_FALSE(w->Panel1->isHidden());
    w->BarChart->Sluiten1->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(w->Staafdiagram1->menuAction()->isVisible());
    EXPECT_TRUE(w->Panel1->isHidden());
    EXPECT_EQ(w->Panel2->height(), w->Splitter1->height());
    // The rest are freed with the window; the assignment comes back.
    QPointer<QWidget> table = w->FrequencyTable.data();
    w->close();
    QApplication::processEvents();
    EXPECT_FALSE(table);
}

// Run by hand with SHOT_DIR set: the window with all six panes, and with the plot's key off.
TEST_F(NormalPlotWindow, DISABLED_Screenshots)
{
    const char* dir = std::getenv("SHOT_DIR");
    ASSERT_NE(dir, nullptr);
    Open(X);
    w->resize(1500, 950);
    QApplication::processEvents();
    w->grab().save(QString::fromStdString(std::string(dir) + "/normalplot-window.png"));
    delete w;
    profile.showall_lijn = false;
    Open(N);
    w->resize(1500, 950);
    QApplication::processEvents();
    w->grab().save(QString::fromStdString(std::string(dir) + "/normalplot-window-plot-off.png"));
}

}  // namespace
}  // namespace stats
