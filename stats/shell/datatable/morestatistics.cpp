// The handlers of the "More statistics" entries whose windows stand beside their analyses.
#include "stats/analysis/ui/anova2form.h"
#include "stats/analysis/ui/multregresform.h"
#include "stats/shell/datatable/analysismenu.h"
#include "stats/shell/datatable/ppnform.h"

namespace stats {

void Tppnform::Multipeleregressie1Click(QObject*) {
    RunAnalysisEntry(AnalysisEntry("Multipeleregressie1Click", false),
                     [&](std::vector<tvariabele*>&) { OpenMultipleRegression(this); });
}

void Tppnform::Variantieanalyse2Click(QObject*) {
    RunAnalysisEntry(AnalysisEntry("Variantieanalyse2Click", false),
                     [&](std::vector<tvariabele*>&) { OpenAnova2Form(this); });
}

}  // namespace stats
