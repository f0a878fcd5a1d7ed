/*
 * Examines one variable in six panes that share one grouping and one description. preparevariabele
 * computes these, updateforms hands them to the panes, and StartPanes prepares the panes for the
 * first time and docks those the profile enables. StartPanes returns at once without a grouping,
 * so preparevariabele has to come before the first showing. Choosing another variable runs the
 * first two steps again.
 */
#include "stats/charts/ui/normaalplotform.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>

#include "stats/app/settings.h"
#include "stats/charts/normalplot.h"
#include "stats/charts/ui/besstaform.h"
#include "stats/charts/ui/boxplotform.h"
#include "stats/charts/ui/normaalform.h"
#include "stats/charts/ui/showfrekform.h"
#include "stats/charts/ui/showhistform.h"
#include "stats/data/dataset.h"
#include "stats/data/grouping.h"
#include "stats/math/descriptives.h"
#include "stats/math/entryrules.h"
#include "stats/math/variableops.h"

namespace stats {

namespace {

// A local static is made at its first use, so the starter can be set or asked for at any moment of
// start-up.
tnormalplotstarter& Starter()
{
    static tnormalplotstarter starter;
    return starter;
}

}  // namespace

void SetNormalPlotStarter(tnormalplotstarter starter) { Starter() = std::move(starter); }

Tnormaalplotform* StartNormalPlot()
{
    // An empty std::function tests false; the window made below then belongs to the caller alone.
    if (Starter()) return Starter()();
    return new Tnormaalplotform;
}

Tnormaalplotform::Tnormaalplotform(QWidget* parent) : tcompositeform(parent, "normaalplotform", "Main menu")
{
    // All six panes at once, without an owner: the profile decides at the first showing which of
    // them are docked; the others are kept up to date unseen.
    MakePane(BarChart);
    MakePane(NormalPlot);
    MakePane(FrequencyTable);
    MakePane(BoxPlot);
    MakePane(Descriptives);
    MakePane(SeriesView);
}

Tnormaalplotform::~Tnormaalplotform() = default;

// ------------------------------------------------------------------------------ the variable
void Tnormaalplotform::preparevariabele(tvariabele& variable)
{
    Variable = &variable;
    // Without a data set just the variable is remembered. The methods that need a grouping test
    // for it themselves.
    if (!CurrentDataSet) return;
    UpdateVariableSummary(*CurrentDataSet, variable);
    Grouping = CountingGrouping(variable);
    // The class count has to be settled before the grouping is prepared and rebuilt, since those
    // steps work on the classes.
    SetNewClassCount(*Grouping, BarChartClassCount(variable.valuecount));
    // The old description refers to values in the old list, so it is dropped before the list is
    // replaced.
    Statistics.reset();
    StatValues = std::make_unique<tvaluelist>();
    PrepareGrouping(*Grouping);
    RebuildGrouping(*Grouping);
    tstatisticslist descriptions;
    CollectStatistics(*CurrentDataSet, descriptions, {&variable}, &variable, Minimum, Maximum, *StatValues);
    // In a divided data set the front entry is the first group's. With no entry Statistics stays
    // null, and the code that uses it has to allow for that.
    if (!descriptions.empty()) Statistics = std::move(descriptions.front().object);
}

void Tnormaalplotform::PrepareNormalPlot()
{
    if (!NormalPlot) return;
    // The pane receives its own data, so a later change of the grouping reaches it when this
    // method runs again, not before.
    NormalPlot->plot = NormalPlotData(Grouping.get(), Statistics.get(), StatValues ? *StatValues : tvaluelist{});
    NormalPlot->setWindowTitle(QString());
}

void Tnormaalplotform::PrepareSeriesView()
{
    if (!SeriesView) return;
    SeriesView->seriesVariable = Variable;
    // Without a description the mean line is put at 0.
    SeriesView->seriesMean = Statistics ? Statistics->mean : 0;
    SeriesView->prepareform();
}

void Tnormaalplotform::updateforms()
{
    if (!Grouping) return;
    // The bar chart, the box plot and the descriptives describe the same variable.
    tdescriptionshare share;
    UpdateHistogram(BarChart);
    PrepareSeriesView();
    // update() merely queues a paint, and the picture is made from the members at that moment, so
    // the pane has to be prepared first.
    if (SeriesView) SeriesView->PaintBox1->update();
    UpdateBoxPlot();
    UpdateFrequencyTable();
    PrepareNormalPlot();
    if (NormalPlot) NormalPlot->PaintBox1->update();
    UpdateDescriptives();
}

void Tnormaalplotform::VariableChosen(tvariabele& variable)
{
    // The window's own description serves the panes as well.
    tdescriptionshare share;
    preparevariabele(variable);
    updateforms();
}

void Tnormaalplotform::OwnClassesChanged()
{
    // The plot keeps the bounds it was given: it only draws again.
    if (NormalPlot) NormalPlot->PaintBox1->update();
}

// ------------------------------------------------------------------------------ the panes
void Tnormaalplotform::StartPanes()
{
    if (!Variable || !CurrentDataSet || !Grouping) return;
    const tinstelobject& profile = ActiveProfile();
    if (BarChart) {
        // Preparation stands outside the profile test: a pane that is not docked is still given
        // its contents.
        PrepareBarChart(*BarChart, true);
        if (profile.showall_hist) {
            Dock(*BarChart, Panel1, 0);
            BarChart->DockPanel = Panel1;
        }
    }
    if (NormalPlot) {
        PrepareNormalPlot();
        if (profile.showall_lijn) {
            Dock(*NormalPlot, Panel1, 1);
            // The pane's own Dock swaps its button panel for the loose check box and stores the
            // panel, which the other panes get by assignment.
            NormalPlot->Dock(Panel1);
        }
    }
    if (FrequencyTable) {
        PrepareFrequencyTable(*FrequencyTable);
        if (profile.showall_freq) {
            Dock(*FrequencyTable, Panel2, 2);
            FrequencyTable->dockPanel = Panel2;
        }
    }
    if (BoxPlot) {
        PrepareBoxPlot(*BoxPlot);
        if (profile.showall_boxplot) {
            Dock(*BoxPlot, Panel2, 0);
            BoxPlot->DockPanel = Panel2;
        }
    }
    if (Descriptives) {
        for (QCheckBox* b : {Descriptives->LMDCheckBox2, Descriptives->LMDCheckBox3}) {
            b->setChecked(true);
            b->show();
        }
        PrepareDescriptives(*Descriptives);
        if (profile.showall_bessta) {
            Dock(*Descriptives, Panel2, 1);
            Descriptives->dockPanel = Panel2;
        }
    }
    if (SeriesView) {
        PrepareSeriesView();
        if (profile.showall_startreeks) {
            Dock(*SeriesView, Panel1, 2);
            SeriesView->dockPanel = Panel1;
        }
    }
    FillVariableMenu();
    LayoutPanels();
}

// ------------------------------------------------------------------------------ panels
// A pane whose profile key is off is hidden and undocked, yet counts as open.
bool Tnormaalplotform::Counts(const QWidget* pane) const { return pane != nullptr; }

// Goes by existence, not visibility, through Counts, so one undocked pane of these three is enough
// to keep the upper panel open.
bool Tnormaalplotform::UpperOpen() const { return Counts(BarChart) || Counts(NormalPlot) || Counts(SeriesView); }

// Clears the pointer of the pane with this number and returns the widget, or null for a number
// that is not this window's own. The clearing cannot be left to the guarded pointer: the pane
// reports from its closeEvent, while it still exists, and would go on counting as open.
QWidget* Tnormaalplotform::ForgetOwnPane(int pane)
{
    QWidget* gone = nullptr;
    if (pane == 2) {
        gone = NormalPlot;
        NormalPlot = nullptr;
    } else if (pane == 3) {
        gone = SeriesView;
        SeriesView = nullptr;
    }
    return gone;
}

}  // namespace stats
