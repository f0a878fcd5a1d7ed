/*
 * Builds the dialog that moves variables between two lists and keeps its buttons, labels and list
 * order in step with their contents. SetButtons sets OK from the size of DstList and then
 * refreshes both description labels. The two order buttons act on both lists together: one toggles
 * Qt's own sorting, the other turns it off and rebuilds each list from positions written into the
 * variables' scratch fields.
 */
#include "stats/choice/veelvarform.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "stats/choice/choiceitem.h"
#include "stats/data/dataset.h"

namespace stats {

namespace {

QPushButton* Button(QWidget* parent, const char* name, const char* text)
{
    auto* b = new QPushButton(QString::fromLatin1(text), parent);
    b->setObjectName(QString::fromLatin1(name));
    // Inside a QDialog a push button is auto-default, so Enter would press whichever button has
    // focus; with this off, Enter stays with OK.
    b->setAutoDefault(false);
    return b;
}

// Takes every item out and puts them back ordered by their variable's position in the data set
// (items of no variable of it last, in their order).
void SortByDataSetOrder(QListWidget* list)
{
    // takeItem hands the items over and addItem gives them back, so none is copied or deleted.
    // Sorting must be off on the list, or addItem would place them by text again.
    std::vector<std::pair<int, QListWidgetItem*>> items;
    while (list->count() > 0) {
        QListWidgetItem* item = list->takeItem(0);
        const tvariabele* v = ItemVariable(item);
        items.emplace_back(v ? v->scratch : INT32_MAX, item);
    }
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [key, item] : items) list->addItem(item);
}

}  // namespace

Tveelvarform::Tveelvarform(QWidget* parent) : ttwolistform(parent)
{
    setObjectName(QStringLiteral("veelvarform"));
    setWindowTitle(QStringLiteral("Variables"));
    SrcLabel->setText(QStringLiteral("Variables"));
    OKBtn = Button(this, "OKBtn", "OK");
    OKBtn->setDefault(true);
    CancelBtn = Button(this, "CancelBtn", "Cancel");
    HelpBtn = Button(this, "HelpBtn", "Help");
    Button4 = Button(this, "Button4", "Alphabetic");
    button3 = Button(this, "button3", "Original order");
    auto* order = new QHBoxLayout;
    order->addWidget(Button4);
    order->addWidget(button3);
    order->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    buttons->addWidget(HelpBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ListsPanel());
    layout->addLayout(order);
    layout->addLayout(buttons);

    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    SetHelpButton(HelpBtn);
    connect(Button4, &QPushButton::clicked, this, &Tveelvarform::ToggleAlphabetic);
    connect(button3, &QPushButton::clicked, this, &Tveelvarform::originelevolgorde);
    // minimum is still 0 here, so OK starts enabled; it follows a later minimum only at the next
    // SetButtons.
    SetButtons();
}

void Tveelvarform::SetButtons()
{
    ttwolistform::SetButtons();
    OKBtn->setEnabled(DstList->count() >= minimum);
    setlabels();
}

void Tveelvarform::setlabels()
{
    Label1->setText(CurrentItemDescription(SrcList));
    Label2->setText(CurrentItemDescription(DstList));
}

void Tveelvarform::ToggleAlphabetic()
{
    const bool on = !SrcList->isSortingEnabled();
    for (QListWidget* list : {SrcList, DstList}) {
        list->setSortingEnabled(on);
        // Switching sorting on does not reorder the items already there, so they are sorted
        // explicitly. Switching it off leaves the alphabetic order standing.
        if (on) list->sortItems();
    }
}

void Tveelvarform::originelevolgorde()
{
    for (QListWidget* list : {SrcList, DstList}) list->setSortingEnabled(false);
    if (CurrentDataSet) {
        int position = 0;
        // The positions have to be written before the two calls below, which read them as sort
        // keys.
        for (tvariabele& v : *CurrentDataSet->variables) v.scratch = position++;
    }
    SortByDataSetOrder(SrcList);
    SortByDataSetOrder(DstList);
    SetButtons();
}

}  // namespace stats
