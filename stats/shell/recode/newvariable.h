// The new-variable step the recoding dialogs share: the definition dialog with its own
// value-label and class-design dialogs for a new variable whose kind (and labels) the caller
// presets.
#pragma once

#include <memory>

class QWidget;

namespace stats {

class tsetup;
class tvariabele;
class tvarlist;

// The variable as the user defined it after OK, null after Cancel. With namelist given the name
// is checked against its variables.
std::unique_ptr<tvariabele> DefineNewVariable(QWidget* parent, std::unique_ptr<tvariabele> variable,
                                              const tvarlist* namelist = nullptr);

// DefineNewVariable, then the variable appended to the data set (InsertVariable, which replaces
// every variable object by a copy) and placed last in the table's column order. The variable as it
// stands in the data set; null after Cancel, or after the message when the case record would grow
// too large.
tvariabele* AddNewVariable(QWidget* parent, tsetup& dataset, std::unique_ptr<tvariabele> variable,
                           const tvarlist* namelist = nullptr);

}  // namespace stats
