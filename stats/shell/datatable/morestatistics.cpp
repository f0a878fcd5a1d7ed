// The handlers of the "More statistics" entries whose windows stand beside their analyses.
#include "stats/analysis/ui/correlatform.h"
#include "stats/analysis/ui/discform.h"
#include "stats/analysis/ui/anova2form.h"
#include "stats/analysis/ui/multregresform.h"
#include "stats/charts/ui/controlchartforms.h"
#include "stats/shell/datatable/analysismenu.h"
#include "stats/shell/datatable/ppnform.h"

namespace stats {

// Each handler here passes its own name to AnalysisEntry and hands the result to RunAnalysisEntry
// with a callback that opens the window. So the string must match the entry it belongs to, and the
// opening itself belongs inside the callback, where the list of chosen variables is at hand. This
// handler ignores that list and gives the opener just the window.
void Tppnform::Multipeleregressie1Click(QObject*) {
    RunAnalysisEntry(AnalysisEntry("Multipeleregressie1Click", false),
                     [&](std::vector<tvariabele*>&) { OpenMultipleRegression(this); });
}

void Tppnform::Xchart1Click(QObject*) {
    RunAnalysisEntry(AnalysisEntry("Xchart1Click", false), [&](std::vector<tvariabele*>&) { OpenXChart(this); });
}

void Tppnform::npKaart1Click(QObject*) {
    RunAnalysisEntry(AnalysisEntry("npKaart1Click", false), [&](std::vector<tvariabele*>&) { OpenPcChart(this); });
}

// The one handler here that passes the chosen variables on: OpenCorrelationMatrix gets the same
// vector by reference that RunAnalysisEntry gave the callback.
void Tppnform::Correlatiematrix1Click(QObject*) {
    RunAnalysisEntry(AnalysisEntry("Correlatiematrix1Click", false),
                     [&](std::vector<tvariabele*>& chosen) { OpenCorrelationMatrix(this, chosen); });
}

void Tppnform::Discriminantanalyse1Click(QObject*) {
    RunAnalysisEntry(AnalysisEntry("Discriminantanalyse1Click", false),
                     [&](std::vector<tvariabele*>&) { OpenDiscriminantAnalysis(this); });
}

void Tppnform::Variantieanalyse2Click(QObject*) {
    RunAnalysisEntry(AnalysisEntry("Variantieanalyse2Click", false),
                     [&](std::vector<tvariabele*>&) { OpenAnova2Form(this); });
}

}  // namespace stats
