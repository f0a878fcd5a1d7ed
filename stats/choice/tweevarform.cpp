/*
 * Lets the user put two variables from one list into two roles and hands the pair back after OK.
 * The list and the mode are set from outside; showing the dialog applies the mode's texts and
 * redraws the remembered pair. Arrows and double-clicks store their choice in two handles, and
 * each change ends in prepareform, which looks the handles up again, redraws both roles and
 * decides whether OK is available. Variables are looked up at each use instead of being kept as
 * pointers, so a change of the data set between uses is noticed.
 */
#include "stats/choice/tweevarform.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "stats/choice/dialogbuttons.h"
#include "platform/codec/codec.h"
#include "stats/choice/choiceitem.h"
#include "stats/data/dataset.h"
#include "stats/draw/helptopic.h"

namespace stats {

namespace {

// One row per mode. The texts are read as Latin-1, so other characters would not show correctly.
struct tmodetexts {
    const char* caption;
    const char* first;
    const char* second;
    int helpcontext;
};
// Modes 1 .. 5.
constexpr tmodetexts ModeTexts[] = {
    {"Contingency table", "Row variable", "Column variable", 930},
    {"Scatter plot", "Horizontal variable", "Vertical variable", 1360},
    {"Time series", "Time-variable", "Vertical variable", 1620},
    {"Paired comparison (t-test+)", "Variable 1", "Variable 2", 1300},
    {"Kendall's tau and Spearman's rho", "Variable 1", "Variable 2", 900},
};

QLabel* NewLabel(QWidget* parent, const char* name, const char* text = "")
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QLabel* DescriptionLabel(QWidget* parent, const char* name)
{
    QLabel* label = NewLabel(parent, name);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setMinimumWidth(220);
    // Keeps room for two lines, so a short description that wraps does not shift the rows below.
    label->setMinimumHeight(2 * label->fontMetrics().height());
    // A role's description shows only once the role is filled; its room is kept meanwhile, so
    // the second arrow does not move away while the user reaches for it.
    QSizePolicy policy = label->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    label->setSizePolicy(policy);
    return label;
}

// Shows a role's variable: its name and description, or "<unknown>" without the description.
void ShowRole(const tvariabele* v, QLabel* name, QLabel* description)
{
    name->setText(v ? codec::ToQString(v->name) : QStringLiteral("<unknown>"));
    description->setText(v ? codec::ToQString(VariableDescription(*v)) : QString());
    // Visibility depends on the role, not on the text: a variable with an empty description still
    // shows a blank label.
    description->setVisible(v != nullptr);
}

}  // namespace

// Builds the controls first, then connects them, and calls prepareform last because that writes to
// the role labels and the OK button, which must exist by then.
Ttweevarform::Ttweevarform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("tweevarform"));
    setWindowTitle(QStringLiteral("Two variables"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);

    Label5 = NewLabel(this, "Label5", "Variables");
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->setMinimumSize(180, 240);
    Label5->setBuddy(ListBox1);
    Label8 = DescriptionLabel(this, "Label8");
    // Replaces the 220 set by the helper, so the description asks for no more width than the list
    // above it.
    Label8->setMinimumWidth(180);

    IncludeBtn = new QToolButton(this);
    IncludeBtn->setObjectName(QStringLiteral("IncludeBtn"));
    IncludeBtn->setText(QStringLiteral(">"));
    SpeedButton2 = new QToolButton(this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setText(QStringLiteral(">"));
    Label6 = NewLabel(this, "Label6", "Horizontal variable");
    Label1 = NewLabel(this, "Label1");
    Label2 = DescriptionLabel(this, "Label2");
    Label7 = NewLabel(this, "Label7", "Vertical variable");
    Label3 = NewLabel(this, "Label3");
    Label4 = DescriptionLabel(this, "Label4");
    for (QLabel* name : {Label1, Label3}) {
        QFont f = name->font();
        f.setBold(true);
        name->setFont(f);
    }

    auto* roles = new QGridLayout;
    roles->addWidget(Label6, 0, 1);
    roles->addWidget(IncludeBtn, 1, 0);
    roles->addWidget(Label1, 1, 1);
    roles->addWidget(Label2, 2, 1);
    // Row 3 holds no widget; it is the gap between the two roles. Row 7, also empty, takes the
    // spare height so the roles stay at the top.
    roles->setRowMinimumHeight(3, 16);
    roles->addWidget(Label7, 4, 1);
    roles->addWidget(SpeedButton2, 5, 0);
    roles->addWidget(Label3, 5, 1);
    roles->addWidget(Label4, 6, 1);
    roles->setRowStretch(7, 1);
    roles->setColumnStretch(1, 1);

    auto* left = new QVBoxLayout;
    left->addWidget(Label5);
    left->addWidget(ListBox1, 1);
    left->addWidget(Label8);
    auto* top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addLayout(roles, 1);

    auto button = [this](const char* name, const char* text) { return DialogButton(this, name, text); };
    OKBtn = button("OKBtn", "OK");
    OKBtn->setDefault(true);
    CancelBtn = button("CancelBtn", "Cancel");
    HelpBtn = button("HelpBtn", "Help");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    buttons->addWidget(HelpBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);

    // An arrow replaces whatever its role held, while a double-click fills empty roles only.
    connect(IncludeBtn, &QToolButton::clicked, this, [this] {
        if (tvariabele* v = Highlighted()) SetFirstVariable(v);
    });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] {
        if (tvariabele* v = Highlighted()) SetSecondVariable(v);
    });
    // Highlighted depends on both the current row and the selection, and either can change without
    // the other, so both signals lead to ListClick. Running it twice for one click does no harm.
    connect(ListBox1, &QListWidget::itemSelectionChanged, this, &Ttweevarform::ListClick);
    connect(ListBox1, &QListWidget::currentRowChanged, this, &Ttweevarform::ListClick);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &Ttweevarform::ListDoubleClick);
    connect(OKBtn, &QPushButton::clicked, this, &Ttweevarform::OKClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // The context is read at the click, not here, because SetModeTexts may change it at each
    // showing.
    connect(HelpBtn, &QPushButton::clicked, this, [this] { ShowHelpTopic(helpcontext); });
    prepareform();
}

// Empties the list only; the remembered pair stays. ListClick is called directly so that the
// description and arrows match the empty list whatever signals clear() sends.
void Ttweevarform::ClearList()
{
    ListBox1->clear();
    ListClick();
}

// The text is what the list shows; once chosen, a role shows the variable's own name.
void Ttweevarform::AddVariable(const std::string& text, const tvariabele* variable)
{
    AddChoiceItem(ListBox1, text, variable);
}

// Looked up on each call, so the result can turn null between two calls and has to be tested each
// time.
tvariabele* Ttweevarform::FirstVariable() const { return first_.Find(CurrentDataSet.get()); }
tvariabele* Ttweevarform::SecondVariable() const { return second_.Find(CurrentDataSet.get()); }

void Ttweevarform::SetFirstVariable(const tvariabele* variable)
{
    // The data set is dereferenced to make the handle, hence the test. A null variable, or no open
    // data set, empties the role.
    first_ = variable && CurrentDataSet ? tvariablehandle(*CurrentDataSet, variable) : tvariablehandle();
    prepareform();
}

void Ttweevarform::SetSecondVariable(const tvariabele* variable)
{
    second_ = variable && CurrentDataSet ? tvariablehandle(*CurrentDataSet, variable) : tvariablehandle();
    prepareform();
}

void Ttweevarform::ClearVariables()
{
    first_.Clear();
    second_.Clear();
    prepareform();
}

void Ttweevarform::DropAnswerSets()
{
    // Goes through pointers to the members, so Clear empties the real handles and not copies.
    for (tvariablehandle* h : {&first_, &second_}) {
        const tvariabele* v = h->Find(CurrentDataSet.get());
        if (v && v->kind == KindAnswerSet) h->Clear();
    }
    prepareform();
}

void Ttweevarform::SetModeTexts()
{
    // With the initial mode 0 nothing is touched, so texts and help context set from outside
    // remain. The upper bound has to match the number of table rows.
    if (mode < 1 || mode > 5) return;
    // Modes count from 1 and the table from 0: mode 3 takes row 2, "Time series".
    const tmodetexts& t = ModeTexts[mode - 1];
    setWindowTitle(QString::fromLatin1(t.caption));
    Label6->setText(QString::fromLatin1(t.first));
    Label7->setText(QString::fromLatin1(t.second));
    helpcontext = t.helpcontext;
}

void Ttweevarform::prepareform()
{
    tvariabele* first = FirstVariable();
    tvariabele* second = SecondVariable();
    // Drawing also forgets: a handle that finds nothing is emptied here, so it cannot come back to
    // life if its variable could be found again later.
    if (!first) first_.Clear();
    if (!second) second_.Clear();
    ShowRole(first, Label1, Label2);
    ShowRole(second, Label3, Label4);
    OKBtn->setEnabled(first && second);
}

// The dialog is reused, so everything that may have changed since the last showing is set again
// here. The mode's texts come before the Help button, which depends on the context they set.
void Ttweevarform::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    Label8->clear();
    SetModeTexts();
    EnableHelpButton(HelpBtn, helpcontext);
    prepareform();
    ListClick();
    // ListClick has just filled in the description of a row still highlighted from before.
    // Clearing it again opens the dialog with a blank description, while the arrows keep the state
    // ListClick gave them.
    Label8->clear();
}

tvariabele* Ttweevarform::Highlighted() const
{
    const QListWidgetItem* item = ListBox1->currentItem();
    // The current item can be unselected, for instance after the selection was cleared, so being
    // current is not enough.
    return item && item->isSelected() ? ItemVariable(item) : nullptr;
}

void Ttweevarform::ListClick()
{
    const tvariabele* v = Highlighted();
    Label8->setText(v ? codec::ToQString(VariableDescription(*v)) : QString());
    IncludeBtn->setEnabled(v != nullptr);
    SpeedButton2->setEnabled(v != nullptr);
}

// Fills the first empty role. With both empty, double-clicking A and then B gives A, B, and a
// third double-click only beeps.
void Ttweevarform::ListDoubleClick()
{
    tvariabele* v = Highlighted();
    if (!v) return;
    tvariabele* first = FirstVariable();
    tvariabele* second = SecondVariable();
    if (!first)
        SetFirstVariable(v);
    else if (!second) {
        // Double-clicking the variable just taken as first does nothing, and makes no sound.
        if (v != first) SetSecondVariable(v);
    } else
        Beep();
}

void Ttweevarform::OKClick()
{
    tvariabele* first = FirstVariable();
    tvariabele* second = SecondVariable();
    // OK is enabled only for a full pair, but a variable may have gone since the last redraw, so
    // the pair is looked up again. If one is missing the dialog stays open.
    if (!first || !second || !CurrentDataSet) return;
    // Both summaries are updated before accept(), so they are ready when the opener goes on.
    UpdateVariableSummary(*CurrentDataSet, *first);
    UpdateVariableSummary(*CurrentDataSet, *second);
    accept();
}

void Ttweevarform::Beep()
{
    // Counted because a sound cannot be read back; BeepCount gives the number.
    ++beeps_;
    QApplication::beep();
}

}  // namespace stats
