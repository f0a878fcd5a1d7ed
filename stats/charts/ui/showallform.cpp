/*
 * Shows one variable in up to six docked panes around a common grouping. StartPanes makes the
 * grouping and then the panes the profile enables; preparevariabele makes a new grouping for
 * another variable and brings the open panes to it. A pane that was not enabled or has been closed
 * is a null pointer, so code that reaches the polygon or the pie chart from the menus tests for it
 * first.
 */
#include "stats/charts/ui/showallform.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>

#include "stats/app/settings.h"
#include "stats/charts/ui/besstaform.h"
#include "stats/charts/ui/boxplotform.h"
#include "stats/charts/ui/chartwindow.h"
#include "stats/charts/ui/showfrekform.h"
#include "stats/charts/ui/showhistform.h"
#include "stats/charts/ui/showtaartform.h"
#include "stats/data/dataset.h"
#include "stats/data/grouping.h"
#include "stats/math/descriptives.h"
#include "stats/math/entryrules.h"
#include "stats/math/variableops.h"

namespace stats {

namespace {

tshowallstarter& ShowallStarter()
{
    static tshowallstarter starter;
    return starter;
}

}  // namespace

void SetShowAllStarter(tshowallstarter starter) { ShowallStarter() = std::move(starter); }

// Without a starter the window gets nothing but its variable; the grouping and the panes follow in
// StartPanes. The address is kept, so the variable has to outlive the window.
Tshowallform* StartShowAll(tvariabele& variable)
{
    if (ShowallStarter()) return ShowallStarter()(variable);
    auto* w = new Tshowallform;
    w->Variable = &variable;
    return w;
}

Tshowallform::Tshowallform(QWidget* parent) : tcompositeform(parent, "showallform", "Data table")
{
    Lijndiagram1 = AddOwnMenu("Lijndiagram1", "Frequency polygon");
    Cumulatief2 = NamedItem(Lijndiagram1, "Cumulatief2", "Cumulative", true);
    Cirkeldiagram1 = AddOwnMenu("Cirkeldiagram1", "Pie chart");
    N3D1 = NamedItem(Cirkeldiagram1, "N3D1", "&3D", true);
    Rond1 = NamedItem(Cirkeldiagram1, "Rond1", "&Round", true);
    // Checked before the connections below are made, so setting the start state runs no handler.
    N3D1->setChecked(true);
    Rond1->setChecked(true);

    connect(Cumulatief2, &QAction::toggled, this, [this](bool on) {
        // The menu item can outlast the pane or exist without one; the toggle then has no effect.
        if (!Polygon) return;
        Polygon->Checkcumul->setChecked(on);
        Polygon->prepareform(canvas::clWhite);
        Polygon->update();
    });
    connect(N3D1, &QAction::toggled, this, [this](bool on) {
        if (!PieChart) return;
        // The box is set first because the handler is called directly and has to find the new
        // state there.
        PieChart->CheckBox1->setChecked(on);
        PieChart->CheckBox1Click();
    });
    connect(Rond1, &QAction::toggled, this, [this](bool on) {
        if (!PieChart) return;
        PieChart->checkbox2->setChecked(on);
        PieChart->checkbox2Click();
    });
}

Tshowallform::~Tshowallform() = default;

// ------------------------------------------------------------------------------ the panes
void Tshowallform::StartBarChart(bool bar)
{
    // One window class serves both panes: true makes the bar chart at place 0, false the frequency
    // polygon at place 1.
    Tshowhistform& w = MakePane(bar ? BarChart : Polygon);
    PrepareBarChart(w, bar);
    Dock(w, Panel1, bar ? 0 : 1);
    w.DockPanel = Panel1;
}

void Tshowallform::StartPieChart()
{
    Tshowtaartform& w = MakePane(PieChart);
    // Grouping is dereferenced here, so StartPanes has to have made it. The chart is given its
    // division before maakuitvoer computes from it, and prepareform follows on the result.
    w.Grouping() = BoundGrouping(*Grouping, Variable);
    w.Buttonszichtbaar1->setChecked(false);
    w.ComboBox1->setCurrentIndex(0);
    w.maakuitvoer();
    w.prepareform();
    Dock(w, Panel1, 2);
    w.DockPanel = Panel1;
    w.PaintBox3->update();
}

void Tshowallform::StartPanes()
{
    if (!Variable || !CurrentDataSet) return;
    Grouping = CountingGrouping(*Variable);
    const tinstelobject& profile = ActiveProfile();
    if (profile.showall_hist) StartBarChart(true);
    if (profile.showall_lijn) StartBarChart(false);
    if (profile.showall_cirkel) StartPieChart();
    if (profile.showall_freq) {
        Tshowfrekform& w = MakePane(FrequencyTable);
        PrepareFrequencyTable(w);
        // The place is fixed for each pane, not counted from those started: the frequency table is
        // docked with 2 even when the profile leaves out the box plot, which has 0.
        Dock(w, Panel2, 2);
        w.dockPanel = Panel2;
    }
    if (profile.showall_boxplot) {
        Tboxplotform& w = MakePane(BoxPlot);
        PrepareBoxPlot(w);
        Dock(w, Panel2, 0);
        w.DockPanel = Panel2;
    }
    if (profile.showall_bessta) {
        Tbesstaform& w = MakePane(Descriptives);
        PrepareDescriptives(w);
        Dock(w, Panel2, 1);
        w.dockPanel = Panel2;
    }
    // A pane never started keeps its menu but has nothing to reach; its toggles do nothing.
    FillVariableMenu();
    // Comes last because the panels are arranged by which panes are open, and that is known once
    // all have been docked.
    LayoutPanels();
}

// ------------------------------------------------------------------------------ another variable
void Tshowallform::UpdatePieChart()
{
    if (!PieChart) return;
    // The pie chart has to be bound again after Grouping is replaced or its classes change, or it
    // would go on showing the earlier division.
    PieChart->Grouping() = BoundGrouping(*Grouping, Variable);
    PieChart->refreshcalculations();
}

void Tshowallform::preparevariabele(tvariabele& variable)
{
    Variable = &variable;
    if (!CurrentDataSet) return;
    UpdateVariableSummary(*CurrentDataSet, variable);
    // The bar chart, the polygon, the box plot and the descriptives describe the same variable.
    tdescriptionshare share;
    // Made before the updates below, which hand the new grouping to the panes.
    Grouping = CountingGrouping(variable);
    UpdateHistogram(BarChart);
    UpdateHistogram(Polygon);
    UpdatePieChart();
    UpdateBoxPlot();
    UpdateDescriptives();
    UpdateFrequencyTable();
}

void Tshowallform::VariableChosen(tvariabele& variable) { preparevariabele(variable); }

void Tshowallform::OwnClassesChanged()
{
    // Refreshes the two panes this window adds to the shared ones; the variable and its grouping
    // object stay the same.
    UpdateHistogram(Polygon);
    UpdatePieChart();
}

// ------------------------------------------------------------------------------ panels
bool Tshowallform::Counts(const QWidget* pane) const { return pane && !pane->isHidden(); }

// Counts uses isHidden, the pane's own state, so a pane that has been shown in its panel counts
// even while the window around it is not on screen.
bool Tshowallform::UpperOpen() const { return Counts(BarChart) || Counts(Polygon) || Counts(PieChart); }

// Besides clearing the pointer, this hides the pane's menu, whose items would have nothing left to
// act on. The pointer is cleared by hand because the closing pane still exists when it reports.
// Other numbers give null.
QWidget* Tshowallform::ForgetOwnPane(int pane)
{
    QWidget* gone = nullptr;
    if (pane == 2) {
        gone = Polygon;
        Polygon = nullptr;
        Lijndiagram1->menuAction()->setVisible(false);
    } else if (pane == 3) {
        gone = PieChart;
        PieChart = nullptr;
        Cirkeldiagram1->menuAction()->setVisible(false);
    }
    return gone;
}

}  // namespace stats
