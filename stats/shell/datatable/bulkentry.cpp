// The handlers of Options > "Bulk output".
#include <QObject>

#include "stats/analysis/ui/bulkform.h"
#include "stats/analysis/ui/tweebulkform.h"
#include "stats/shell/datatable/ppnform.h"

namespace stats {

void Tppnform::Centrummaten2Click(QObject* sender) {
    if (!DataSet()) return;
    // The two entries share the handler; the frequency-table entry asks for mode 1.
    const bool frequencies = sender && sender->objectName() == QStringLiteral("Bulkfrequencytable1");
    OpenBulkOutput(this, frequencies ? 1 : 0);
}

void Tppnform::Kruistabel2Click(QObject*) {
    if (!DataSet()) return;
    OpenContingencyBulk(this);
}

}  // namespace stats
