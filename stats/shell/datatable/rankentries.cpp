// The data table's entries of the rank tests and the rank correlation: their rows of the entry
// table choose the variables, the windows of stats/ranktests/ui do the rest.
#include "stats/ranktests/ui/rankwindows.h"
#include "stats/shell/datatable/analysismenu.h"
#include "stats/shell/datatable/ppnform.h"

namespace stats {

void Tppnform::TtoetsRangsom1Click(QObject*) {
    RunAnalysisEntry(AnalysisEntry("TtoetsRangsom1Click", false), [&](std::vector<tvariabele*>& chosen) {
        ShowPairedComparison(this, chosen[0], chosen[1]);
    });
}

void Tppnform::Onafhanklijkesteekproeventtoets1Click(QObject*) {
    RunAnalysisEntry(AnalysisEntry("Onafhanklijkesteekproeventtoets1Click", false),
                     [&](std::vector<tvariabele*>&) { OpenIndependentSamples(this); });
}

void Tppnform::kendall1Click(QObject*) {
    RunAnalysisEntry(AnalysisEntry("kendall1Click", false), [&](std::vector<tvariabele*>& chosen) {
        ShowRankCorrelation(this, chosen[0], chosen[1]);
    });
}

}  // namespace stats
