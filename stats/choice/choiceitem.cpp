/*
 * Supplies the list items, list controls and item moves that the choice dialogs share. An item
 * carries its variable as a handle, which is looked up in the current data set each time the
 * variable is needed, so a stale item yields null. The move functions pass the item objects
 * themselves from one list to the other, so text and handle travel together, and then restore a
 * highlight in the list they took from.
 */
#include "stats/choice/choiceitem.h"

#include <QAbstractButton>
#include <QListWidget>
#include <QToolButton>
#include <vector>

#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "stats/app/helppages.h"
#include "stats/data/dataset.h"

namespace stats {

tchoiceitem::tchoiceitem(const std::string& text, const tvariablehandle& v)
    : QListWidgetItem(codec::ToQString(text), nullptr, QListWidgetItem::UserType), variable(v)
{
}

bool tchoiceitem::operator<(const QListWidgetItem& other) const
{
    // Both texts go back through the codec so that CompareText does the ordering instead of Qt's
    // own string comparison.
    return rtl::CompareText(codec::FromQString(text()), codec::FromQString(other.text())) < 0;
}

tvariabele* ItemVariable(const QListWidgetItem* item)
{
    // The type is tested before the cast: an item of the standard type is no tchoiceitem, and
    // reading a handle from it would be undefined. A null item ends up as null too.
    const auto* choice = item && item->type() == QListWidgetItem::UserType ? static_cast<const tchoiceitem*>(item) : nullptr;
    return choice ? choice->variable.Find(CurrentDataSet.get()) : nullptr;
}

void AddChoiceItem(QListWidget* list, const std::string& text, const tvariabele* variable)
{
    tvariablehandle handle;
    if (variable && CurrentDataSet) handle = tvariablehandle(*CurrentDataSet, variable);
    // The list takes ownership of the new item.
    list->addItem(new tchoiceitem(text, handle));
}

QString CurrentItemDescription(const QListWidget* list)
{
    const tvariabele* v = ItemVariable(list->currentItem());
    return v ? codec::ToQString(VariableDescription(*v)) : QString();
}

QListWidget* NewChoiceList(QWidget* parent, const char* name, bool several)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setSelectionMode(several ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    list->setMinimumSize(150, 200);
    return list;
}

QToolButton* NewMoveButton(QWidget* parent, const char* name, const char* text)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(QString::fromLatin1(text));
    b->setMinimumWidth(32);
    return b;
}

int FirstHighlighted(const QListWidget* list)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected()) return i;
    return -1;
}

void HighlightListItem(QListWidget* list, int index)
{
    if (list->count() == 0) return;
    list->setFocus();
    // An index outside the list is pulled to its nearest end: in a list of three, -1 becomes 0 and
    // 3 becomes 2. MoveHighlightedItems relies on this when it has taken the last items away.
    if (index < 0) index = 0;
    if (index >= list->count()) index = list->count() - 1;
    list->clearSelection();
    list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

void MoveHighlightedItems(QListWidget* list, QListWidget* target)
{
    const int first = FirstHighlighted(list);
    // Which items move is fixed first: a single-selection list highlights another item as soon
    // as its highlighted one is taken out.
    std::vector<int> moving;
    // Indexes are gathered from the back so that taking one item leaves the remaining indexes
    // valid. With 1 and 3 highlighted out of five, item 3 goes first, then item 1, and the
    // highlight lands on index 1, which is the former item 2.
    for (int i = list->count() - 1; i >= 0; --i)
        if (list->item(i)->isSelected()) moving.push_back(i);
    for (int i : moving) {
        QListWidgetItem* item = list->takeItem(i);
        item->setSelected(false);
        target->addItem(item);
    }
    HighlightListItem(list, first);
}

void MoveAllItems(QListWidget* list, QListWidget* target)
{
    while (list->count() > 0) {
        // Taking index 0 until the list is empty keeps the items in their order.
        QListWidgetItem* item = list->takeItem(0);
        item->setSelected(false);
        target->addItem(item);
    }
}

void EnableHelpButton(QAbstractButton* button, int helpcontext)
{
    button->setEnabled(!HelpPageName(helpcontext).empty());
}

}  // namespace stats
