/*
 * Provides the list handling, the target group and the start checks on which a bulk output dialog
 * is built. List items carry a variable pointer, and the helpers find, copy and reorder items
 * through that pointer rather than through the text. The target group writes the user's choice
 * straight to the global OutputTarget. Before a run MayStart checks the target and, for a file,
 * has ChooseFile open the shared output file, which the caller closes after the run.
 */
#include "stats/analysis/ui/bulklists.h"

#include <algorithm>

#include <QButtonGroup>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "platform/stream/stream.h"
#include "stats/app/globals.h"
#include "stats/app/settings.h"
#include "stats/choice/choiceitem.h"
#include "stats/data/dataset.h"
#include "stats/math/entryrules.h"
#include "stats/math/variableops.h"
#include "stats/output/abortform.h"
#include "stats/output/printselform.h"

namespace stats::bulk {

QPushButton* Button(QWidget* parent, const char* name, const char* text)
{
    auto* b = new QPushButton(QString::fromUtf8(text), parent);
    b->setObjectName(QString::fromUtf8(name));
    return b;
}

QListWidget* List(QWidget* parent, const char* name)
{
    auto* l = new QListWidget(parent);
    l->setObjectName(QString::fromUtf8(name));
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return l;
}

tvariabele* VariableOf(const QListWidgetItem* item) { return ItemVariable(item); }

std::vector<tvariabele*> Variables(const QListWidget* list)
{
    std::vector<tvariabele*> v;
    for (int i = 0; i < list->count(); ++i) v.push_back(VariableOf(list->item(i)));
    return v;
}

// Compares pointers, so two variables with the same name count as different.
bool Holds(const QListWidget* list, const tvariabele* v)
{
    for (int i = 0; i < list->count(); ++i)
        if (VariableOf(list->item(i)) == v) return true;
    return false;
}

void Append(QListWidget* list, const QListWidgetItem& from)
{
    AddChoiceItem(list, codec::FromQString(from.text()), VariableOf(&from));
}

// Walks the rows from the top, so the order in which the user clicked has no influence. The items
// still belong to the list.
std::vector<QListWidgetItem*> Selected(const QListWidget* list)
{
    std::vector<QListWidgetItem*> items;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected()) items.push_back(list->item(i));
    return items;
}

void FillVariables(QListWidget* list, int mask, bool counted)
{
    // Cleared before the data set is tested, so without a data set the list ends up empty instead
    // of keeping old pointers.
    list->clear();
    if (!CurrentDataSet) return;
    tvariablelist variables;
    ListVariables(*CurrentDataSet, variables, true, mask, 1);
    for (const auto& [name, v] : variables)
        if (!counted || CountableByClass(*v)) AddChoiceItem(list, name, v);
}

void OriginalOrder(QListWidget* list)
{
    // Sorting has to be off before the items return, or addItem would put them back in alphabetic
    // order.
    list->setSortingEnabled(false);
    std::vector<QListWidgetItem*> items;
    while (list->count() > 0) items.push_back(list->takeItem(0));
    // The sort key of each item is its variable's place in the data set.
    auto place = [](const QListWidgetItem* item) {
        const tvariabele* v = VariableOf(item);
        if (v && CurrentDataSet)
            for (int i = 0; i < CurrentDataSet->variables->Count(); ++i)
                if (&(*CurrentDataSet->variables)[i] == v) return i;
        return -1;
    };
    // Items whose variable is not found have place -1 and come first, in their existing order:
    // places 4, -1, 2 become -1, 2, 4. The items taken out above are the ones put back, so
    // ownership returns to the list and pointers to them stay valid.
    std::stable_sort(items.begin(), items.end(),
                     [&](const QListWidgetItem* a, const QListWidgetItem* b) { return place(a) < place(b); });
    for (QListWidgetItem* i : items) list->addItem(i);
}

// Switching sorting off leaves the rows as they stand; OriginalOrder is what brings back the data
// set's order.
void ToggleAlphabetic(QListWidget* list)
{
    list->setSortingEnabled(!list->isSortingEnabled());
    if (list->isSortingEnabled()) list->sortItems(Qt::AscendingOrder);
}

QGroupBox* MakeTargetGroup(QWidget* parent, const char* name, QRadioButton* (&items)[4], QButtonGroup*& group)
{
    auto* box = new QGroupBox("Output to", parent);
    box->setObjectName(QString::fromUtf8(name));
    group = new QButtonGroup(box);
    auto* column = new QVBoxLayout(box);
    const char* targets[4] = {"Printer", "File", "Clipboard", "Word"};
    for (int i = 0; i < 4; ++i) {
        items[i] = new QRadioButton(targets[i], box);
        items[i]->setObjectName(QString("%1_%2").arg(QString::fromUtf8(name)).arg(i));
        // The button's id is the target number that MayStart and the runners test: 0 printer, 1
        // file, 2 clipboard, 3 word processor.
        group->addButton(items[i], i);
        column->addWidget(items[i]);
    }
    if (OutputTarget >= 0 && OutputTarget < 4) items[OutputTarget]->setChecked(true);
    // idClicked reports user clicks and not setChecked, so checking the initial button does not
    // write to OutputTarget. The box is the context object, which ends the connection when the box
    // is destroyed.
    QObject::connect(group, &QButtonGroup::idClicked, box, [](int id) { OutputTarget = id; });
    return box;
}

QString FileItemText()
{
    return OutputFileName.empty() ? QStringLiteral("File") : "File " + codec::ToQString(OutputFileName);
}

bool ChooseFile(QWidget* parent)
{
    if (!printselform) return false;
    tfiledialog& d = printselform->SaveDialog1;
    d.InitialDir = DataFolder;
    if (!stats::ChooseOutputFile(d, parent)) return false;
    try {
        OutputTextFile.Open(d.FileName);
        // Reached only when Open did not throw, so after a failed open the former file name stays
        // in place.
        OutputFileName = d.FileName;
    } catch (const stream::io_error& e) {
        common::ShowMessageBox(common::ErrorText(e), "", common::mtError, common::mbOK);
        return false;
    }
    return true;
}

bool MayStart(int target, QWidget* parent)
{
    if (target == 1) return ChooseFile(parent);
    if (target == 0) return PrintingAllowed();
    return true;
}

}  // namespace stats::bulk
