// An item of the choice dialogs' lists: the display text, and the variable it stands for (by
// handle, so an item left in a list from an earlier use never reaches a freed variable).
// Alphabetic order ignores case, as the lists of the statistics program always sorted.
#pragma once

#include <QListWidgetItem>
#include <string>

#include "stats/data/variablehandle.h"

class QAbstractButton;
class QListWidget;

namespace stats {

class tchoiceitem : public QListWidgetItem {
public:
    tchoiceitem(const std::string& text, const tvariablehandle& variable);
    bool operator<(const QListWidgetItem& other) const override;

    tvariablehandle variable;
};

// The variable of the list's item in the current data set; null for none or one that is gone.
tvariabele* ItemVariable(const QListWidgetItem* item);
// Appends an item for the variable of the current data set (none: a text item).
void AddChoiceItem(QListWidget* list, const std::string& text, const tvariabele* variable = nullptr);
// The description of the list's current item's variable, empty without one.
QString CurrentItemDescription(const QListWidget* list);
// A Help button is enabled only for a help context that has a topic: a button that opens
// nothing stays off.
void EnableHelpButton(QAbstractButton* button, int helpcontext);

}  // namespace stats
