// The data table's "Boxplot", "Pie chart" and "Show all" entries: their rows of the entry table choose the
// variables, the windows of stats/charts/ui do the rest.
#include <QMenu>

#include "stats/charts/ui/boxplotform.h"
#include "stats/charts/ui/showallform.h"
#include "stats/charts/ui/showtaartform.h"
#include "stats/data/dataset.h"
#include "stats/data/grouping.h"
#include "stats/math/entryrules.h"
#include "stats/shell/datatable/analysismenu.h"
#include "stats/shell/datatable/ppnform.h"

namespace stats {

// The grouping flag is read once and steers both the entry looked up and the way the window is
// filled, so the two cannot disagree. Without a data set nothing opens.
void Tppnform::Boxplot1Click(QObject*) {
    tsetup* ds = DataSet();
    if (!ds) return;
    const bool divided = ds->grouped;
    RunAnalysisEntry(AnalysisEntry("Boxplot1Click", divided), [&](std::vector<tvariabele*>& chosen) {
        auto* w = new Tboxplotform;
        // A grouped data set plots one variable, the first chosen, and prepares the form before
        // the variable is set. The other branch hands over the whole choice and prepares the form
        // after the output is made, so the calls cannot be pulled out of the branches without
        // changing their order.
        if (divided) {
            w->prepareform();
            w->Variable() = chosen.front();
            w->ChosenVariables() = {chosen.front()};
            w->maakuitvoer();
        } else {
            w->ChosenVariables().assign(chosen.begin(), chosen.end());
            w->Variable() = chosen.back();
            w->maakuitvoer();
            w->prepareform();
        }
        w->ShowModal();
    });
}

void Tppnform::Cirkeldiagram1Click(QObject*) {
    RunAnalysisEntry(AnalysisEntry("Cirkeldiagram1Click", false), [&](std::vector<tvariabele*>& chosen) {
        tvariabele& v = *chosen.front();
        auto* w = new Tshowtaartform;
        // The summary is refreshed first, because the grouping on the next line is built from this
        // same variable.
        if (CurrentDataSet) UpdateVariableSummary(*CurrentDataSet, v);
        w->Grouping() = CountingGrouping(v);
        w->maakuitvoer();
        w->prepareform();
        w->ShowModal();
    });
}

void Tppnform::Showall1Click(QObject*) {
    RunAnalysisEntry(AnalysisEntry("Showall1Click", false), [&](std::vector<tvariabele*>& chosen) {
        Tshowallform* w = StartShowAll(*chosen.front());
        // With a single candidate there is no other variable to switch to, so the window's
        // variable menu is hidden; with two or more it stays.
        if (CandidateVariables(AnalysisChoice(AnalysisEntry("Showall1Click", false))).size() == 1)
            w->Variabele1->menuAction()->setVisible(false);
        w->ShowModal();
    });
}

}  // namespace stats
