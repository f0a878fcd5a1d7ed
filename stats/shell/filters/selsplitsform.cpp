/*
 * Keeps a typed condition and its compiled form in step: each text change recompiles against the
 * current data set and decides whether OK is enabled. Set the data set before calling prepareform,
 * which compiles text left from the last use. OK hands the compiled condition to the filter,
 * unless the removal button is hidden.
 */
#include "stats/shell/filters/selsplitsform.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/codec/codec.h"
#include "stats/data/dataset.h"
#include "stats/math/casecommands.h"

namespace stats {

Tselsplitsform* selsplitsform = nullptr;

namespace {

// The number paired with a caption ends the button's object name: 114 gives Operator114, which
// inserts ">=".
const tformulawindowshape Shape = {
    8, 7, 9,
    {{100, "."}, {101, "+"}, {102, "-"}, {103, "*"}, {106, "/"}, {107, "^"}, {108, "|  |"}, {109, "("}, {110, ")"},
     {111, "<"}, {112, "<="}, {113, "="}, {114, ">="}, {115, ">"}},
    {3, 2, 0, -1}, false, 505};

}  // namespace

Tselsplitsform::Tselsplitsform(QWidget* parent) : tformulawindow(parent, Shape) {
    setObjectName(QStringLiteral("selsplitsform"));
    setWindowTitle(QStringLiteral("Filter with formula"));
    auto* row = new QHBoxLayout;
    Label1 = new QLabel(QStringLiteral("Formula"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    row->addWidget(Label1);
    row->addWidget(Edit1, 1);
    row->addWidget(ClearButton);
    Top()->addLayout(row);
    RemoveButton = PaletteButton(this, QStringLiteral("RemoveButton"), QStringLiteral("Remove present\nselection"));
    Side()->addWidget(RemoveButton);

    connect(Edit1, &QLineEdit::textChanged, this, [this] { Recompile(); });
    connect(RemoveButton, &QPushButton::clicked, this, &Tselsplitsform::RemoveSelection);
    connect(OKBtn, &QPushButton::clicked, this, &Tselsplitsform::OKClick);
    Recompile();
}

Tselsplitsform::~Tselsplitsform() {
    // Another instance being destroyed must not clear the shared pointer.
    if (selsplitsform == this) selsplitsform = nullptr;
}

void Tselsplitsform::prepareform() {
    compiled_ = formula::tcondition{};
    // The text may be unchanged since the last use, so no textChanged signal would trigger this
    // compilation.
    Recompile();
    RemoveButton->setEnabled(dataset_ && dataset_->deselectedcount > 0);
    FillButtons(dataset_);
}

std::string Tselsplitsform::Condition() const { return codec::FromQString(Edit1->text()); }

void Tselsplitsform::Recompile() {
    formula::TFormulaError error;
    OKBtn->setEnabled(formula::CompileCondition(Condition(), dataset_, compiled_, error));
}

void Tselsplitsform::RemoveSelection() {
    if (!dataset_ || dataset_->deselectedcount <= 0 || !RemoveButton->isEnabled()) return;
    if (removeselection) removeselection();
    else UndoSelection(*dataset_);
    RemoveButton->setEnabled(false);
}

// The test is isHidden, not isVisible, which is also false while the dialog itself is off screen.
void Tselsplitsform::OKClick() {
    // Hidden, the button marks the condition-only use: nothing is applied.
    if (!RemoveButton->isHidden() && dataset_) formula::FilterByCondition(*dataset_, compiled_);
    accept();
}

}  // namespace stats
