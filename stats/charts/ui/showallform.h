// "Show all": one variable of the current data set at once in the bar chart, frequency polygon
// and pie chart (upper panel) and the box plot, descriptive statistics and frequency table (lower
// panel), docked as panes (compositeform.h). The panes are started at the first showing, those
// the profile enables; a pane that closes is gone and its menu hides.
//
// Openers: StartShowAll(variable) (the launcher keeps the window), then hide Variabele1 when only
// one variable is suitable, then ShowModal(); the window frees itself when it closes.
#pragma once

#include <functional>

#include "stats/charts/ui/compositeform.h"

namespace stats {

class Tshowtaartform;

class Tshowallform : public tcompositeform {
    Q_OBJECT

public:
    explicit Tshowallform(QWidget* parent = nullptr);
    ~Tshowallform() override;

    // The panes of this window besides the shared ones.
    QPointer<Tshowhistform> Polygon;
    QPointer<Tshowtaartform> PieChart;

    // The variable shown, then every open pane brought to it.
    void preparevariabele(tvariabele& variable);
    // The grouping, the panes the profile enables, the Variable menu, the panels.
    void StartPanes() override;

    // ---- controls of this window (design names)
    QMenu* Lijndiagram1;
    QAction* Cumulatief2;
    QMenu* Cirkeldiagram1;
    QAction* N3D1;
    QAction* Rond1;

protected:
    bool Counts(const QWidget* pane) const override;
    bool UpperOpen() const override;
    QWidget* ForgetOwnPane(int pane) override;
    void VariableChosen(tvariabele& variable) override;
    void OwnClassesChanged() override;

private:
    void StartBarChart(bool bar);
    void StartPieChart();
    void UpdatePieChart();
};

// How the data table and other openers reach the launcher's startshowall: the launcher form
// sets it at start-up. Without it a window is made that no launcher keeps.
using tshowallstarter = std::function<Tshowallform*(tvariabele&)>;
void SetShowAllStarter(tshowallstarter starter);
Tshowallform* StartShowAll(tvariabele& variable);

}  // namespace stats
