// The data table's "Time series" and "Lorenz curve" entries: their rows of the entry table choose
// the variables, the windows of stats/analysis/ui do the rest.
#include "stats/analysis/ui/lorentzform.h"
#include "stats/analysis/ui/tijdform.h"
#include "stats/shell/datatable/analysismenu.h"
#include "stats/shell/datatable/ppnform.h"

namespace stats {

void Tppnform::Tijdreeks1Click(QObject*) {
    RunAnalysisEntry(AnalysisEntry("Tijdreeks1Click", false), [&](std::vector<tvariabele*>& chosen) {
        OpenTimeSeries(this, chosen[0], chosen[1]);
    });
}

void Tppnform::Lorentzkromme1Click(QObject*) {
    RunAnalysisEntry(AnalysisEntry("Lorentzkromme1Click", false),
                     [&](std::vector<tvariabele*>& chosen) { OpenLorenzCurve(this, chosen.front()); });
}

}  // namespace stats
