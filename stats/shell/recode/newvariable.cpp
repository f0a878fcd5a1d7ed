/*
 * Runs the modal definition dialog on a variable the caller hands over and returns it after OK.
 * AddNewVariable passes that result on to InsertVariable and reports a range_error in a message
 * box, so its callers only have to test for null.
 */
#include "stats/shell/recode/newvariable.h"

#include <QPushButton>

#include "common/messages/messages.h"
#include "stats/data/dataset.h"
#include "stats/math/variableops.h"
#include "stats/shell/settings/ontwerpindelingsform.h"
#include "stats/shell/variables/ontwerplabelsform.h"
#include "stats/shell/variables/ontwerpvarform.h"

namespace stats {

std::unique_ptr<tvariabele> DefineNewVariable(QWidget* parent, std::unique_ptr<tvariabele> variable,
                                              const tvarlist* namelist) {
    Tontwerplabelsform labels(parent);
    Tontwerpindelingsform classes(parent);
    // Declared after the two dialogs it is given pointers to, so it is destroyed before them.
    Tontwerpvarform d(parent);
    d.SetDialogs(&classes, &labels);
    d.SetVariable(variable.get());
    d.namelist = namelist;
    d.namecheck = namelist != nullptr;
    d.prepareform();
    const bool ok = d.exec() == QDialog::Accepted;
    // The dialog held only a raw pointer; it is cleared before ownership goes to the caller or
    // ends on Cancel.
    d.SetVariable(nullptr);
    if (!ok) return nullptr;
    return variable;
}

tvariabele* AddNewVariable(QWidget* parent, tsetup& ds, std::unique_ptr<tvariabele> variable,
                           const tvarlist* namelist) {
    auto v = DefineNewVariable(parent, std::move(variable), namelist);
    if (!v) return nullptr;
    try {
        tvariabele& added = InsertVariable(ds, nullptr, std::move(v), -2);
        // Counted after the insertion, so the eighth variable gets column 8.
        added.column = int16_t(ds.variables->Count());
        return &added;
    } catch (const range_error& e) {
        common::ShowMessageBox(common::ErrorText(e), "", common::mtError, common::mbOK);
        return nullptr;
    }
}

}  // namespace stats
