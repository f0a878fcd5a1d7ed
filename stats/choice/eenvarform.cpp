/*
 * Lets the user pick one variable from a list and holds the pick as a handle after the dialog has
 * closed. The opener fills the list and sets the help context before running it; showing the
 * dialog then forgets the previous pick. Each change of highlight goes through ShowHighlighted,
 * which decides whether OK is enabled and which description appears. The OK button and a
 * double-click both end in OKClick, the one place where a pick is stored.
 */
#include "stats/choice/eenvarform.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "stats/choice/dialogbuttons.h"
#include "stats/choice/choiceitem.h"
#include "stats/data/dataset.h"
#include "stats/draw/helptopic.h"

namespace stats {

Teenvarform::Teenvarform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("eenvarform"));
    setWindowTitle(QStringLiteral("Variable"));
    // In front of the window that opened it, whatever that is.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    Label2 = new QLabel(QStringLiteral("Choose a variable"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->setMinimumSize(220, 220);
    Label2->setBuddy(ListBox1);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Reserves three text lines, so the label keeps its room while no description is shown.
    Label1->setMinimumHeight(3 * Label1->fontMetrics().height());

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto button = [this](const char* name, const char* text) { return DialogButton(Panel1, name, text); };
    OKBtn = button("OKBtn", "OK");
    OKBtn->setDefault(true);
    CancelBtn = button("CancelBtn", "Cancel");
    HelpBtn = button("HelpBtn", "Help");
    auto* buttons = new QHBoxLayout(Panel1);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch(1);
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    buttons->addWidget(HelpBtn);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label2);
    layout->addWidget(ListBox1, 1);
    layout->addWidget(Label1);
    layout->addWidget(Panel1);

    connect(ListBox1, &QListWidget::itemSelectionChanged, this, &Teenvarform::ShowHighlighted);
    // Current row and selection can change separately, and ShowHighlighted depends on both, so
    // both signals lead there.
    connect(ListBox1, &QListWidget::currentRowChanged, this, &Teenvarform::ShowHighlighted);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        if (item && item->isSelected()) OKClick();
    });
    connect(OKBtn, &QPushButton::clicked, this, &Teenvarform::OKClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [this] { ShowHelpTopic(helpcontext); });
    ShowHighlighted();
}

void Teenvarform::ClearList()
{
    ListBox1->clear();
    ShowHighlighted();
}

void Teenvarform::AddVariable(const std::string& text, const tvariabele* variable)
{
    AddChoiceItem(ListBox1, text, variable);
}

tvariabele* Teenvarform::Chosen() const
{
    // The lookup is made at each call, so the answer follows the data set that is current now, not
    // the one at OK.
    return chosen_.Find(CurrentDataSet.get());
}

void Teenvarform::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The instance is reused: without this, Cancel would leave the variable of an earlier use as
    // the answer.
    chosen_.Clear();
    // The help context belongs to the opener's request and is only known once the dialog is shown.
    EnableHelpButton(HelpBtn, helpcontext);
    ShowHighlighted();
}

void Teenvarform::ShowHighlighted()
{
    const QListWidgetItem* item = ListBox1->currentItem();
    // A list can have a current item that is not selected; only one that is both counts as
    // highlighted.
    const bool highlighted = item && item->isSelected();
    OKBtn->setEnabled(highlighted);
    Label1->setText(highlighted ? CurrentItemDescription(ListBox1) : QString());
}

void Teenvarform::OKClick()
{
    const QListWidgetItem* item = ListBox1->currentItem();
    if (!item || !item->isSelected()) return;
    tvariabele* v = ItemVariable(item);
    // An item without a living variable still closes the dialog with OK, but the pick stays empty,
    // and ChooseOneVariable then returns false.
    if (v && CurrentDataSet) {
        UpdateVariableSummary(*CurrentDataSet, *v);
        chosen_ = tvariablehandle(*CurrentDataSet, v);
    }
    accept();
}

}  // namespace stats
