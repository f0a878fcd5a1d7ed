/*
 * Moves items between an available list and a selection list and reports the selection as texts or
 * variables. Buttons and double-clicks all lead to MoveSelected or MoveAll, which first ask
 * CanMove and finish with SetButtons. Both are virtual, so a subclass can block the moves or add
 * its own conditions without new connections. The lists themselves hold the whole state, and the
 * item functions of choiceitem.h do the actual moving.
 */
#include "stats/choice/twolistform.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/codec/codec.h"
#include "stats/choice/choiceitem.h"
#include "stats/draw/helptopic.h"

namespace stats {

namespace {

QLabel* TwolistDescriptionLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for three lines, so wrapping descriptions do not resize the lists while the highlight
    // moves.
    label->setMinimumHeight(3 * label->fontMetrics().height());
    return label;
}

}  // namespace

// Everything sits on one panel, and the dialog itself gets no layout here: the subclass has to
// place ListsPanel() in its own. SrcLabel is left without a text.
ttwolistform::ttwolistform(QWidget* parent) : QDialog(parent)
{
    listsPanel_ = new QWidget(this);
    auto* grid = new QGridLayout(listsPanel_);
    grid->setContentsMargins(0, 0, 0, 0);
    SrcLabel = new QLabel(listsPanel_);
    SrcLabel->setObjectName(QStringLiteral("SrcLabel"));
    DstLabel = new QLabel(QStringLiteral("Selection"), listsPanel_);
    DstLabel->setObjectName(QStringLiteral("DstLabel"));
    SrcList = NewChoiceList(listsPanel_, "SrcList");
    DstList = NewChoiceList(listsPanel_, "DstList");
    SrcLabel->setBuddy(SrcList);
    DstLabel->setBuddy(DstList);
    IncludeBtn = NewMoveButton(listsPanel_, "IncludeBtn", ">");
    IncAllBtn = NewMoveButton(listsPanel_, "IncAllBtn", ">>");
    ExcludeBtn = NewMoveButton(listsPanel_, "ExcludeBtn", "<");
    ExAllBtn = NewMoveButton(listsPanel_, "ExAllBtn", "<<");
    auto* moves = new QVBoxLayout;
    moves->addStretch(1);
    for (QToolButton* b : {IncludeBtn, IncAllBtn, ExcludeBtn, ExAllBtn}) moves->addWidget(b);
    moves->addStretch(1);
    Label1 = TwolistDescriptionLabel(listsPanel_, "Label1");
    Label2 = TwolistDescriptionLabel(listsPanel_, "Label2");
    grid->addWidget(SrcLabel, 0, 0);
    grid->addWidget(DstLabel, 0, 2);
    grid->addWidget(SrcList, 1, 0);
    grid->addLayout(moves, 1, 1);
    grid->addWidget(DstList, 1, 2);
    grid->addWidget(Label1, 2, 0);
    grid->addWidget(Label2, 2, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);

    connect(IncludeBtn, &QToolButton::clicked, this, [this] { MoveSelected(SrcList, DstList); });
    connect(ExcludeBtn, &QToolButton::clicked, this, [this] { MoveSelected(DstList, SrcList); });
    connect(IncAllBtn, &QToolButton::clicked, this, [this] { MoveAll(SrcList, DstList); });
    connect(ExAllBtn, &QToolButton::clicked, this, [this] { MoveAll(DstList, SrcList); });
    // A double-click runs the same move as the arrow button, so CanMove applies to it as well.
    connect(SrcList, &QListWidget::itemDoubleClicked, this, [this] { MoveSelected(SrcList, DstList); });
    connect(DstList, &QListWidget::itemDoubleClicked, this, [this] { MoveSelected(DstList, SrcList); });
    // The base SetButtons looks only at item counts, but these connections also run a subclass's
    // override whenever the highlight changes.
    connect(SrcList, &QListWidget::itemSelectionChanged, this, [this] { SetButtons(); });
    connect(DstList, &QListWidget::itemSelectionChanged, this, [this] { SetButtons(); });
    connect(SrcList, &QListWidget::currentItemChanged, this, [this] { SetButtons(); });
    connect(DstList, &QListWidget::currentItemChanged, this, [this] { SetButtons(); });
}

void ttwolistform::ClearLists()
{
    SrcList->clear();
    DstList->clear();
    SetButtons();
}

// Does not set the buttons. Items added before showing are covered by showEvent; after adding to
// an open dialog, SetButtons has to be called.
void ttwolistform::AddItem(QListWidget* list, const std::string& text, const tvariabele* variable)
{
    AddChoiceItem(list, text, variable);
}

void ttwolistform::MoveSelected(QListWidget* list, QListWidget* target)
{
    if (!CanMove()) return;
    MoveHighlightedItems(list, target);
    // Signals during the move may have set the buttons while items were still under way, so they
    // are set once more from the final counts.
    SetButtons();
}

void ttwolistform::MoveAll(QListWidget* list, QListWidget* target)
{
    if (!CanMove()) return;
    MoveAllItems(list, target);
    SetButtons();
}

int ttwolistform::GetFirstSelection(const QListWidget* list) { return FirstHighlighted(list); }

void ttwolistform::SetItem(QListWidget* list, int index)
{
    HighlightListItem(list, index);
    SetButtons();
}

void ttwolistform::SetButtons()
{
    // Counts decide, not highlights: with six items available and none chosen, ">" is enabled even
    // if no row is highlighted, and "<" is off.
    const bool available = SrcList->count() > 0;
    const bool chosen = DstList->count() > 0;
    IncludeBtn->setEnabled(available);
    IncAllBtn->setEnabled(available);
    ExcludeBtn->setEnabled(chosen);
    ExAllBtn->setEnabled(chosen);
}

std::vector<std::string> ttwolistform::ChosenTexts() const
{
    std::vector<std::string> texts;
    for (int i = 0; i < DstList->count(); ++i) texts.push_back(codec::FromQString(DstList->item(i)->text()));
    return texts;
}

std::vector<tvariabele*> ttwolistform::ChosenVariables() const
{
    std::vector<tvariabele*> chosen;
    // The result can be shorter than the list, so its indexes need not match those of ChosenTexts:
    // with echo and delta chosen and echo deleted, delta is at index 0.
    for (int i = 0; i < DstList->count(); ++i)
        if (tvariabele* v = ItemVariable(DstList->item(i))) chosen.push_back(v);
    return chosen;
}

// Meant to be called once, with a button that exists: a second call would add a connection and
// leave the earlier button connected.
void ttwolistform::SetHelpButton(QAbstractButton* button)
{
    helpButton_ = button;
    connect(button, &QAbstractButton::clicked, this, [this] { ShowHelpTopic(helpcontext); });
}

void ttwolistform::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A subclass that registered no Help button leaves this null. The context is applied at each
    // showing, so it has to be set before.
    if (helpButton_) EnableHelpButton(helpButton_, helpcontext);
    SetButtons();
}

}  // namespace stats
