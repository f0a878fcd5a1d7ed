// The handler of Options > "Bulk output" > "Contingency table".
#include "stats/analysis/ui/tweebulkform.h"
#include "stats/shell/datatable/ppnform.h"

namespace stats {

void Tppnform::Kruistabel2Click(QObject*) {
    if (!DataSet()) return;
    OpenContingencyBulk(this);
}

}  // namespace stats
