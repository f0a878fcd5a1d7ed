#include "stats/choice/choiceitem.h"

#include <QAbstractButton>
#include <QListWidget>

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
    return rtl::CompareText(codec::FromQString(text()), codec::FromQString(other.text())) < 0;
}

tvariabele* ItemVariable(const QListWidgetItem* item)
{
    const auto* choice = item && item->type() == QListWidgetItem::UserType ? static_cast<const tchoiceitem*>(item) : nullptr;
    return choice ? choice->variable.Find(CurrentDataSet.get()) : nullptr;
}

void AddChoiceItem(QListWidget* list, const std::string& text, const tvariabele* variable)
{
    tvariablehandle handle;
    if (variable && CurrentDataSet) handle = tvariablehandle(*CurrentDataSet, variable);
    list->addItem(new tchoiceitem(text, handle));
}

QString CurrentItemDescription(const QListWidget* list)
{
    const tvariabele* v = ItemVariable(list->currentItem());
    return v ? codec::ToQString(VariableDescription(*v)) : QString();
}

void EnableHelpButton(QAbstractButton* button, int helpcontext)
{
    button->setEnabled(!HelpPageName(helpcontext).empty());
}

}  // namespace stats
