// The data table's recoding commands: "Recode" (Data menu and column popup), "Multiple-response"
// and "Text variable" (Options menu). Each dialog may add variables to the data set, which
// replaces every variable object, so the window's remembered variables are kept by identity
// across the dialog (KeepVariables) and the shown list is rebuilt afterwards.
#include <memory>

#include "stats/shell/datatable/ppnform.h"
#include "stats/shell/recode/datumformuleform.h"
#include "stats/shell/recode/hercodeform.h"
#include "stats/shell/recode/selmultisform.h"

#include <QPushButton>

namespace stats {

bool Tppnform::RecodeCommand(const QString& name) {
    tsetup* ds = DataSet();
    if (!ds) return false;
    if (name == QLatin1String("Recode1") || name == QLatin1String("Recode2")) {
        std::unique_ptr<Thercodeform> own;
        Thercodeform* form = hercodeform;
        if (!form) {
            own = std::make_unique<Thercodeform>(this);
            form = own.get();
        }
        bool ok = false;
        busy = true;
        KeepVariables([&] {
            form->SetDataSet(ds);
            form->FillLists();
            ok = form->exec() == QDialog::Accepted;
            // The shared dialog outlives this data set; it keeps its variables by identity only.
            form->SetDataSet(nullptr);
        });
        if (ok) {
            ds->changed = true;
            prepareform();
        } else {
            MakeShowVarList();
        }
        busy = false;
        invalidategrids();
    } else if (name == QLatin1String("Multipleresponse1")) {
        Tselmultisform d(this);
        bool answersets = false;
        for (const tvariabele& v : *ds->variables) answersets = answersets || v.kind == KindAnswerSet;
        d.BitBtn1->setEnabled(answersets);
        KeepVariables([&] { d.exec(); });
        MakeShowVarList();
        if (d.changed) ResetBlankCase(*ds);
        invalidategrids();
    } else if (name == QLatin1String("Textvariable1")) {
        busy = true;
        bool ok = false;
        KeepVariables([&] {
            Tdatumformuleform d(this);
            d.SetDataSet(ds);
            d.prepareform();
            ok = d.exec() == QDialog::Accepted;
        });
        MakeShowVarList();
        if (ok) ResetBlankCase(*ds);
        busy = false;
        invalidategrids();
    } else {
        return false;
    }
    return true;
}

}  // namespace stats
