// The normal-plot window: one variable of the current data set in the bar chart, normal
// probability plot and series view (upper panel) and the box plot, descriptive statistics and
// frequency table (lower panel), docked as panes (compositeform.h), to judge whether its values
// look normally distributed. All six panes are made with the window; at the first showing those
// the profile enables are docked and shown, the others stay hidden and undocked but are kept up
// to date all the same (and the panels count them as open).
//
// Openers (the random-numbers window does this):
//   Tnormaalplotform* w = StartNormalPlot();   // the launcher keeps it as normalPlotWindow
//   w->preparevariabele(v);
//   if (CurrentDataSet->variables->Count() == 1) w->Variabele1->menuAction()->setVisible(false);
//   w->ShowModal();                              // frees itself when it closes
#pragma once

#include <functional>
#include <memory>

#include "stats/charts/ui/compositeform.h"
#include "stats/math/descriptives.h"

namespace stats {

class TNormaalform;
class Treeksform;

class Tnormaalplotform : public tcompositeform {
    Q_OBJECT

public:
    explicit Tnormaalplotform(QWidget* parent = nullptr);
    ~Tnormaalplotform() override;

    // The description of the variable (its first group's when the data set is divided) and the
    // values it indexes; the extremes over the variable.
    std::unique_ptr<tbesstat> Statistics;
    std::unique_ptr<tvaluelist> StatValues;
    extended Minimum = 0;
    extended Maximum = 0;

    // The panes of this window besides the shared ones.
    QPointer<TNormaalform> NormalPlot;
    QPointer<Treeksform> SeriesView;

    // The variable, its grouping (a fixed division without a start gets the bar chart's class
    // count) and its description; nothing is repainted.
    void preparevariabele(tvariabele& variable);
    // Every pane brought to the variable, grouping and description.
    void updateforms();
    // The panes prepared, those the profile enables docked; the Variable menu; the panels.
    void StartPanes() override;

protected:
    bool Counts(const QWidget* pane) const override;
    bool UpperOpen() const override;
    QWidget* ForgetOwnPane(int pane) override;
    void VariableChosen(tvariabele& variable) override;
    void OwnClassesChanged() override;

private:
    void PrepareNormalPlot();
    void PrepareSeriesView();
};

// How module windows reach the launcher's startnormaalplot: the launcher form sets it at
// start-up. Without it a window is made that no launcher keeps.
using tnormalplotstarter = std::function<Tnormaalplotform*()>;
void SetNormalPlotStarter(tnormalplotstarter starter);
Tnormaalplotform* StartNormalPlot();

}  // namespace stats
