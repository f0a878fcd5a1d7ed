// An item of the choice dialogs' lists: the display text, and the variable it stands for (by
// handle, so an item left in a list from an earlier use never reaches a freed variable).
// Alphabetic order ignores case, as the lists of the statistics program always sorted.
#pragma once

#include <QListWidgetItem>
#include <string>

#include "stats/data/variablehandle.h"

class QAbstractButton;
class QListWidget;
class QToolButton;
class QWidget;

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
// The controls of such lists: a list (several items highlighted at once, or one) and a move
// button (">", ">>", "<", "<<") with their object names.
QListWidget* NewChoiceList(QWidget* parent, const char* name, bool several = true);
QToolButton* NewMoveButton(QWidget* parent, const char* name, const char* text);
// The moves between an available and a chosen list. MoveHighlightedItems moves every
// highlighted item of list to the end of target (the last first) and then highlights the item
// that took the first highlighted one's place; MoveAllItems moves every item, in order.
// HighlightListItem highlights the item at index (-1 as the first, past the end as the last)
// and gives the list the focus, when it has items.
void MoveHighlightedItems(QListWidget* list, QListWidget* target);
void MoveAllItems(QListWidget* list, QListWidget* target);
void HighlightListItem(QListWidget* list, int index);
// The first highlighted index, -1 when none.
int FirstHighlighted(const QListWidget* list);
// A Help button is enabled only for a help context that has a topic: a button that opens
// nothing stays off.
void EnableHelpButton(QAbstractButton* button, int helpcontext);

}  // namespace stats
