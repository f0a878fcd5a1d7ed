// The handler of the Table menu's "Stem and leaf plot".
#include "stats/analysis/ui/steelbladform.h"
#include "stats/shell/datatable/analysismenu.h"
#include "stats/shell/datatable/ppnform.h"

namespace stats {

void Tppnform::Steelblad1Click(QObject*) {
    RunAnalysisEntry(AnalysisEntry("Steelblad1Click", false),
                     [](std::vector<tvariabele*>& chosen) { OpenStemAndLeaf(*chosen.front()); });
}

}  // namespace stats
