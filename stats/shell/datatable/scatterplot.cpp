// The data table's "Scatter plot": its row of the entry table chooses the horizontal and the
// vertical variable (the two-variable dialog in its regression mode, with the assignment window
// out of the way); the window of stats/analysis/ui does the rest.
#include "stats/analysis/ui/regresform.h"
#include "stats/shell/datatable/analysismenu.h"
#include "stats/shell/datatable/ppnform.h"

namespace stats {

void Tppnform::puntenwolk1Click(QObject*) {
    RunAnalysisEntry(AnalysisEntry("puntenwolk1Click", false), [&](std::vector<tvariabele*>& chosen) {
        if (chosen.size() >= 2) OpenScatterPlot(this, chosen[0], chosen[1]);
    });
}

}  // namespace stats
