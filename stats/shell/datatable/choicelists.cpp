/*
 * Builds two modal dialogs that collect a choice and leave acting on it to the caller. Both get
 * the same button row, whose OK and Cancel end the dialog as accepted or rejected. In the two-list
 * dialog the buttons and double clicks all go through one move routine that carries items between
 * the lists, so the right-hand list is itself the result. The one-list dialog answers with a row
 * number instead. A caller fills the lists, runs the dialog and reads the choice while the dialog
 * object still exists.
 */
#include "stats/shell/datatable/choicelists.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "stats/draw/helptopic.h"

namespace stats {

namespace {
QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QString::fromUtf8(name));
    return b;
}

// OK, Cancel and Help in a row at the bottom of a dialog.
QHBoxLayout* DialogButtons(QDialog* d, QPushButton*& ok, QPushButton*& cancel, QPushButton*& help, const int& topic) {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    ok = Button(d, "OKBtn", "OK");
    cancel = Button(d, "CancelBtn", "Cancel");
    help = Button(d, "HelpBtn", "Help");
    ok->setDefault(true);
    row->addWidget(ok);
    row->addWidget(cancel);
    row->addWidget(help);
    QObject::connect(ok, &QPushButton::clicked, d, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, d, &QDialog::reject);
    // The topic is captured by reference to the dialog's own field, so a topic set after
    // construction is the one shown. Passing a temporary or a local here would leave the handler
    // with a dangling reference.
    QObject::connect(help, &QPushButton::clicked, d, [&topic] { ShowHelpTopic(topic); });
    return row;
}
}  // namespace

tchoicelists::tchoicelists(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("selmultiform"));
    resize(520, 360);
    auto* layout = new QVBoxLayout(this);
    auto* lists = new QHBoxLayout;
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListBox2 = new QListWidget(this);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    ListBox2->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* moves = new QVBoxLayout;
    IncludeBtn = Button(this, "IncludeBtn", ">");
    IncAllBtn = Button(this, "IncAllBtn", ">>");
    ExcludeBtn = Button(this, "ExcludeBtn", "<");
    ExAllBtn = Button(this, "ExAllBtn", "<<");
    moves->addStretch(1);
    for (QPushButton* b : {IncludeBtn, IncAllBtn, ExcludeBtn, ExAllBtn}) moves->addWidget(b);
    moves->addStretch(1);
    lists->addWidget(ListBox1, 1);
    lists->addLayout(moves);
    lists->addWidget(ListBox2, 1);
    layout->addLayout(lists, 1);
    layout->addLayout(DialogButtons(this, OKBtn, CancelBtn, HelpBtn, helpTopic_));
    connect(IncludeBtn, &QPushButton::clicked, this, [this] { MoveSelected(ListBox1, ListBox2, false); });
    connect(IncAllBtn, &QPushButton::clicked, this, [this] { MoveSelected(ListBox1, ListBox2, true); });
    connect(ExcludeBtn, &QPushButton::clicked, this, [this] { MoveSelected(ListBox2, ListBox1, false); });
    connect(ExAllBtn, &QPushButton::clicked, this, [this] { MoveSelected(ListBox2, ListBox1, true); });
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { MoveSelected(ListBox1, ListBox2, false); });
    connect(ListBox2, &QListWidget::itemDoubleClicked, this, [this] { MoveSelected(ListBox2, ListBox1, false); });
}

void tchoicelists::SetItems(const QStringList& left, const QStringList& right) {
    ListBox1->clear();
    ListBox2->clear();
    ListBox1->addItems(left);
    ListBox2->addItems(right);
}

void tchoicelists::SetViewOnly(bool on) {
    for (QPushButton* b : {IncludeBtn, IncAllBtn, ExcludeBtn, ExAllBtn}) b->setVisible(!on);
    // Hiding the buttons is not enough: a double click in a list also moves an item, and a
    // disabled list no longer receives it.
    ListBox1->setEnabled(!on);
    ListBox2->setEnabled(!on);
}

// Returns texts, not positions, so two items with equal text cannot be told apart. Moved items are
// appended, so the order is that of arrival and not that of the left list.
QStringList tchoicelists::Chosen() const {
    QStringList out;
    for (int i = 0; i < ListBox2->count(); ++i) out << ListBox2->item(i)->text();
    return out;
}

void tchoicelists::MoveSelected(QListWidget* from, QListWidget* to, bool all) {
    // A button also counts as invisible before its dialog is shown. The second test therefore
    // limits the refusal to a dialog on screen whose buttons were hidden by SetViewOnly.
    if (!IncludeBtn->isVisible() && isVisible()) return;  // only shown
    // The index advances only past items that stay, since taking one shifts the rest up. With A,
    // B, C and A and C selected: row 0 gives A, B is now row 0 and stays, row 1 gives C, and the
    // loop ends at count 1.
    for (int i = 0; i < from->count();) {
        if (all || from->item(i)->isSelected()) {
            to->addItem(from->takeItem(i));  // the item itself moves over
        } else {
            ++i;
        }
    }
}

tchooseone::tchooseone(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("eenvarform"));
    resize(300, 360);
    auto* layout = new QVBoxLayout(this);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    layout->addWidget(ListBox1, 1);
    layout->addLayout(DialogButtons(this, OKBtn, CancelBtn, HelpBtn, helpTopic_));
    // Starts disabled because no row is current yet; the handler below follows the current row,
    // and emptying the list takes it back to -1.
    OKBtn->setEnabled(false);
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this](int row) { OKBtn->setEnabled(row >= 0); });
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

void tchooseone::SetItems(const QStringList& items) {
    ListBox1->clear();
    ListBox1->addItems(items);
}

// The row is an index into the list given to SetItems, because the items are neither sorted nor
// moved here.
int tchooseone::Chosen() const { return ListBox1->currentRow(); }

}  // namespace stats
