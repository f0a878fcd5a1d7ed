// The data table's "Dotplot" entry.
#include "stats/charts/ui/dotplotform.h"
#include "stats/shell/datatable/analysismenu.h"
#include "stats/shell/datatable/ppnform.h"

namespace stats {

// The entry is always looked up as ungrouped, also for a grouped data set; only the first chosen
// variable is plotted.
void Tppnform::Dotplot1Click(QObject*) {
    RunAnalysisEntry(AnalysisEntry("Dotplot1Click", false),
                     [](std::vector<tvariabele*>& chosen) { OpenDotPlot(*chosen.front()); });
}

}  // namespace stats
