// The new-variable step the recoding dialogs share: the definition dialog with its own
// value-label and class-design dialogs for a new variable whose kind (and labels) the caller
// presets.
#pragma once

#include <memory>

class QWidget;

namespace stats {

class tvariabele;
class tvarlist;

// The variable as the user defined it after OK, null after Cancel. With namelist given the name
// is checked against its variables.
std::unique_ptr<tvariabele> DefineNewVariable(QWidget* parent, std::unique_ptr<tvariabele> variable,
                                              const tvarlist* namelist = nullptr);

}  // namespace stats
