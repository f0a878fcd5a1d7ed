// The handler of the Table menu's "Contingency table", whose window stands beside its analysis.
#include "stats/analysis/ui/showkruisform.h"
#include "stats/shell/datatable/analysismenu.h"
#include "stats/shell/datatable/ppnform.h"

namespace stats {

void Tppnform::Kruistabel1Click(QObject*) {
    RunAnalysisEntry(AnalysisEntry("Kruistabel1Click", false),
                     [](std::vector<tvariabele*>& chosen) { OpenContingencyTable(*chosen[0], *chosen[1]); });
}

}  // namespace stats
