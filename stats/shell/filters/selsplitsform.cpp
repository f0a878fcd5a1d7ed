#include "stats/shell/filters/selsplitsform.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/codec/codec.h"
#include "stats/data/dataset.h"
#include "stats/draw/helptopic.h"
#include "stats/math/casecommands.h"

namespace stats {

Tselsplitsform* selsplitsform = nullptr;

namespace {

QString Q(const std::string& s) { return codec::ToQString(s); }
std::string S(const QString& s) { return codec::FromQString(s); }

constexpr int HelpContext = 505;

const std::vector<toperatorkey> OperatorButtons = {
    {100, "."}, {101, "+"}, {102, "-"},  {103, "*"}, {106, "/"},  {107, "^"},  {108, "|  |"},
    {109, "("}, {110, ")"}, {111, "<"}, {112, "<="}, {113, "="}, {114, ">="}, {115, ">"}};

}  // namespace

Tselsplitsform::Tselsplitsform(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("selsplitsform"));
    setWindowTitle(QStringLiteral("Filter with formula"));
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    Label1 = new QLabel(QStringLiteral("Formula"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    ClearButton = PaletteButton(this, QStringLiteral("ClearButton"), QStringLiteral("C"));
    ClearButton->setToolTip(QStringLiteral("Clear"));
    ClearButton->setFixedWidth(36);
    top->addWidget(Label1);
    top->addWidget(Edit1, 1);
    top->addWidget(ClearButton);
    layout->addLayout(top);

    auto* body = new QHBoxLayout;
    layout->addLayout(body, 1);

    const tinsertfunction insert = [this](const std::string& text) { zendtext(text); };
    BuildKeypad(this, body, OperatorButtons, insert, Digits, Operators);

    buttons_ = std::make_unique<tvariablebuttons>(this, 8, 7, 9, insert);
    VariableButtons = buttons_->Buttons;
    ScrollBar1 = buttons_->ScrollBar1;
    body->addLayout(buttons_->Layout());

    // The window's own buttons.
    auto* side = new QVBoxLayout;
    const twindowbuttons own = FormulaWindowButtons(this);
    SpecialButton = own.special;
    OverviewButton = own.overview;
    OKBtn = own.ok;
    CancelBtn = own.cancel;
    HelpBtn = own.help;
    RemoveButton = PaletteButton(this, QStringLiteral("RemoveButton"), QStringLiteral("Remove present\nselection"));
    for (QPushButton* b : {SpecialButton, OverviewButton, RemoveButton}) side->addWidget(b);
    side->addStretch(1);
    for (QPushButton* b : {OKBtn, CancelBtn, HelpBtn}) side->addWidget(b);
    body->addLayout(side);

    FunctionMenu = BuildFunctionMenu(this, {3, 2, 0, -1}, false, " AND ", " OR ", insert);

    connect(Edit1, &QLineEdit::textChanged, this, [this] { Recompile(); });
    connect(ClearButton, &QPushButton::clicked, this, [this] {
        Edit1->clear();
        Edit1->setFocus();
    });
    connect(SpecialButton, &QPushButton::clicked, this, &Tselsplitsform::ShowFunctionMenu);
    connect(OverviewButton, &QPushButton::clicked, this, &Tselsplitsform::OpenOverview);
    connect(RemoveButton, &QPushButton::clicked, this, &Tselsplitsform::RemoveSelection);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpTopic(HelpContext); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(OKBtn, &QPushButton::clicked, this, &Tselsplitsform::OKClick);
    Recompile();
    resize(640, 330);
}

Tselsplitsform::~Tselsplitsform() {
    if (selsplitsform == this) selsplitsform = nullptr;
}

void Tselsplitsform::ShowFunctionMenu() {
    FunctionMenu->popup(SpecialButton->mapToGlobal(QPoint(SpecialButton->width(), 3 * SpecialButton->height())));
}

void Tselsplitsform::prepareform() {
    compiled_ = formula::tcondition{};
    Recompile();
    RemoveButton->setEnabled(dataset_ && dataset_->deselectedcount > 0);
    buttons_->Fill(FormulaButtonList(dataset_));
}

void Tselsplitsform::zendtext(const std::string& text) {
    Edit1->insert(Q(text));  // replaces the selection, or inserts at the caret
    Edit1->setFocus();
}

std::string Tselsplitsform::Condition() const { return S(Edit1->text()); }

void Tselsplitsform::Recompile() {
    formula::TFormulaError error;
    OKBtn->setEnabled(formula::CompileCondition(Condition(), dataset_, compiled_, error));
}

void Tselsplitsform::OpenOverview() { OpenFormulaOverview(this, overview_, buttons_->List()); }

void Tselsplitsform::RemoveSelection() {
    if (!dataset_ || dataset_->deselectedcount <= 0 || !RemoveButton->isEnabled()) return;
    if (removeselection) removeselection();
    else UndoSelection(*dataset_);
    RemoveButton->setEnabled(false);
}

void Tselsplitsform::OKClick() {
    // Hidden, the button marks the condition-only use: nothing is applied.
    if (!RemoveButton->isHidden() && dataset_) formula::FilterByCondition(*dataset_, compiled_);
    accept();
}


}  // namespace stats
