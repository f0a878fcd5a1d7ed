#include "stats/shell/filters/selsplitsform.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/codec/codec.h"
#include "stats/data/dataset.h"
#include "stats/draw/helptopic.h"
#include "stats/formula/formulatable.h"
#include "stats/math/casecommands.h"

namespace stats {

Tselsplitsform* selsplitsform = nullptr;

namespace {

QString Q(const std::string& s) { return codec::ToQString(s); }
std::string S(const QString& s) { return codec::FromQString(s); }

QPushButton* Button(QWidget* parent, const QString& name, const QString& text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

constexpr int HelpContext = 505;
constexpr int ButtonCount = 8;

struct toperator {
    int tag;
    const char* text;
};
constexpr toperator OperatorButtons[] = {{100, "."},  {101, "+"},  {102, "-"},  {103, "*"},  {106, "/"},
                                         {107, "^"},  {108, "|  |"}, {109, "("}, {110, ")"}, {111, "<"},
                                         {112, "<="}, {113, "="},  {114, ">="}, {115, ">"}};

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
    ClearButton = Button(this, QStringLiteral("ClearButton"), QStringLiteral("C"));
    ClearButton->setToolTip(QStringLiteral("Clear"));
    ClearButton->setFixedWidth(36);
    top->addWidget(Label1);
    top->addWidget(Edit1, 1);
    top->addWidget(ClearButton);
    layout->addLayout(top);

    auto* body = new QHBoxLayout;
    layout->addLayout(body, 1);

    // Digits and operators.
    auto* keys = new QGridLayout;
    for (int d = 0; d < 10; ++d) {
        Digits[size_t(d)] = Button(this, QStringLiteral("Digit%1").arg(d), QString::number(d));
        connect(Digits[size_t(d)], &QPushButton::clicked, this, [this, d] { zendtext(std::string(1, char('0' + d))); });
    }
    for (int d = 1; d <= 9; ++d) keys->addWidget(Digits[size_t(d)], 2 - (d - 1) / 3, (d - 1) % 3);
    keys->addWidget(Digits[0], 3, 0);
    int at = 0;
    for (const toperator& o : OperatorButtons) {
        auto* b = Button(this, QStringLiteral("Operator%1").arg(o.tag), QString::fromLatin1(o.text));
        b->setProperty("tag", o.tag);
        const std::string text = o.text;
        connect(b, &QPushButton::clicked, this, [this, text] { zendtext(text); });
        Operators.push_back(b);
        // "." beside the 0, the rest in columns to the right of the digits.
        if (o.tag == 100) keys->addWidget(b, 3, 1);
        else {
            keys->addWidget(b, at % 4, 3 + at / 4);
            ++at;
        }
    }
    for (QPushButton* b : Digits) b->setFixedWidth(36);
    for (QPushButton* b : Operators) b->setFixedWidth(36);
    auto* keypad = new QVBoxLayout;
    keypad->addLayout(keys);
    keypad->addStretch(1);
    body->addLayout(keypad);

    // The variable buttons and their scroll bar.
    auto* vars = new QHBoxLayout;
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    for (int i = 0; i < ButtonCount; ++i) {
        QPushButton* b = Button(this, QStringLiteral("VariableButton%1").arg(i), QString());
        connect(b, &QPushButton::clicked, this, [this, b] { zendtext(S(b->text())); });
        VariableButtons[size_t(i)] = b;
        column->addWidget(b);
    }
    column->addStretch(1);
    ScrollBar1 = new QScrollBar(Qt::Vertical, this);
    ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
    ScrollBar1->setPageStep(ButtonCount);
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this] { ScrollVariables(); });
    vars->addLayout(column);
    vars->addWidget(ScrollBar1);
    body->addLayout(vars);

    // The window's own buttons.
    auto* side = new QVBoxLayout;
    SpecialButton = Button(this, QStringLiteral("SpecialButton"), QStringLiteral("Special functions"));
    OverviewButton = Button(this, QStringLiteral("OverviewButton"), QStringLiteral("View labels \nand variables"));
    RemoveButton = Button(this, QStringLiteral("RemoveButton"), QStringLiteral("Remove present\nselection"));
    OKBtn = Button(this, QStringLiteral("OKBtn"), QStringLiteral("OK"));
    OKBtn->setDefault(true);
    CancelBtn = Button(this, QStringLiteral("CancelBtn"), QStringLiteral("Cancel"));
    HelpBtn = Button(this, QStringLiteral("HelpBtn"), QStringLiteral("Help"));
    for (QPushButton* b : {SpecialButton, OverviewButton, RemoveButton}) side->addWidget(b);
    side->addStretch(1);
    for (QPushButton* b : {OKBtn, CancelBtn, HelpBtn}) side->addWidget(b);
    body->addLayout(side);

    BuildFunctionMenu();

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

void Tselsplitsform::BuildFunctionMenu() {
    FunctionMenu = new QMenu(this);
    FunctionMenu->setObjectName(QStringLiteral("FunctionMenu"));
    auto group = [this](const char* name, const char* caption) {
        QMenu* m = FunctionMenu->addMenu(QString::fromLatin1(caption));
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };
    QMenu* random = group("RandomMenu", "Generate random numbers");
    QMenu* statistical = group("StatisticalMenu", "Statistical functions");
    QMenu* mathematical = group("MathematicalMenu", "Mathematical functions");
    QMenu* logical = group("LogicalMenu", "Logical functions");
    auto item = [this](QMenu* m, const std::string& text) {
        QAction* a = m->addAction(Q(text));
        connect(a, &QAction::triggered, this, [this, text] { zendtext(text); });
    };
    for (const auto& e : formula::FormulaNameTable.MenuEntries()) {
        switch (e.group) {
            case 0: case 1: item(mathematical, e.caption); break;
            case 2: item(statistical, e.caption); break;
            case 3: item(random, e.caption); break;
            default: break;  // the special functions have windows of their own
        }
    }
    item(logical, " AND ");
    item(logical, " OR ");
}

void Tselsplitsform::ShowFunctionMenu() {
    FunctionMenu->popup(SpecialButton->mapToGlobal(QPoint(SpecialButton->width(), 3 * SpecialButton->height())));
}

void Tselsplitsform::prepareform() {
    compiled_ = formula::tcondition{};
    Recompile();
    RemoveButton->setEnabled(dataset_ && dataset_->deselectedcount > 0);
    FillVariableButtons();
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

void Tselsplitsform::FillVariableButtons() {
    buttonlist_.clear();
    if (dataset_)
        for (const tvariabele& v : *dataset_->variables)
            if (IsNumericKind(v.kind)) buttonlist_.push_back(&v);
    buttonlist_.push_back(nullptr);  // the record number
    const int entries = int(buttonlist_.size());
    const int width = entries < 9 ? 170 : 158;
    for (int i = 0; i < ButtonCount; ++i) {
        VariableButtons[size_t(i)]->setFixedWidth(width);
        VariableButtons[size_t(i)]->setVisible(entries > i);
    }
    ScrollBar1->setVisible(entries > 7);
    ScrollBar1->blockSignals(true);
    ScrollBar1->setRange(0, std::max(0, entries - ButtonCount));
    ScrollBar1->setValue(0);
    ScrollBar1->blockSignals(false);
    ScrollVariables();
}

void Tselsplitsform::ScrollVariables() {
    const int entries = int(buttonlist_.size());
    const int position = ScrollBar1->value();
    for (int i = 0; i <= std::min(ButtonCount - 1, entries - 1); ++i) {
        QPushButton* b = VariableButtons[size_t(i)];
        const int k = position + i;
        if (k >= entries) continue;
        const tvariabele* v = buttonlist_[size_t(k)];
        if (v) {
            b->setText(Q("[" + v->name + "]"));
            b->setToolTip(Q(VariableDescription(*v)));
        } else {
            b->setText(QStringLiteral("[Record number]"));
            b->setToolTip(QString());
        }
    }
}

void Tselsplitsform::OpenOverview() {
    if (overview_) return;
    overview_ = new TtoonallForm(this);
    std::vector<const tvariabele*> variables;
    for (const tvariabele* v : buttonlist_)
        if (v) variables.push_back(v);
    overview_->Fill(variables);
    overview_->show();
}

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

tfilterforms::tfilterforms() : selsplits_(std::make_unique<Tselsplitsform>()) { selsplitsform = selsplits_.get(); }

tfilterforms::~tfilterforms() { selsplitsform = nullptr; }

}  // namespace stats
