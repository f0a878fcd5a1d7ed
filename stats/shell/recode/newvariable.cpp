#include "stats/shell/recode/newvariable.h"

#include <QPushButton>

#include "stats/data/variable.h"
#include "stats/shell/settings/ontwerpindelingsform.h"
#include "stats/shell/variables/ontwerplabelsform.h"
#include "stats/shell/variables/ontwerpvarform.h"

namespace stats {

std::unique_ptr<tvariabele> DefineNewVariable(QWidget* parent, std::unique_ptr<tvariabele> variable,
                                              const tvarlist* namelist) {
    Tontwerplabelsform labels(parent);
    Tontwerpindelingsform classes(parent);
    Tontwerpvarform d(parent);
    d.SetDialogs(&classes, &labels);
    d.SetVariable(variable.get());
    d.namelist = namelist;
    d.namecheck = namelist != nullptr;
    d.prepareform();
    const bool ok = d.exec() == QDialog::Accepted;
    d.SetVariable(nullptr);
    if (!ok) return nullptr;
    return variable;
}

}  // namespace stats
