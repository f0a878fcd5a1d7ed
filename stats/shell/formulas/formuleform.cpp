/*
 * Runs the dialog that fills one variable from a typed formula. Showing it calls FormActivate,
 * which empties the field, resets the flags and rebuilds the target list; a chosen target is
 * stored in the data set, where Compute reads it. Accepting passes through done, which lets the
 * window close only when Compute returns true. The combo box items carry raw variable addresses,
 * so the list has to be filled again after the variable list changes.
 */
#include "stats/shell/formulas/formuleform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <exception>

#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "stats/data/dataset.h"
#include "stats/formula/formulaeval.h"
#include "stats/formula/formulascript.h"
#include "stats/math/variableops.h"
#include "stats/shell/settings/ontwerpindelingsform.h"
#include "stats/shell/variables/ontwerplabelsform.h"
#include "stats/shell/variables/ontwerpvarform.h"

namespace stats {

Tformuleform* formuleform = nullptr;

namespace {

QString Q(const std::string& s) { return codec::ToQString(s); }
std::string S(const QString& s) { return codec::FromQString(s); }

constexpr int ItemRole = Qt::UserRole;

const tformulawindowshape Shape = {
    7, 7, 8,
    {{100, "."}, {101, "+"}, {102, "-"}, {103, "*"}, {104, "/"}, {106, "/"}, {107, "^"}, {108, "|  |"}, {109, "("},
     {110, ")"}},
    {2, 3, 0, -1}, true, 1200};

// Real, integer and labels variables can be filled; a variable of another kind, such as text, does
// not reach the combo box.
bool TargetKind(const tvariabele& v) { return v.kind == KindReal || v.kind == KindInteger || v.kind == KindLabels; }

}  // namespace

Tformuleform::Tformuleform(QWidget* parent) : tformulawindow(parent, Shape) {
    setObjectName(QStringLiteral("formuleform"));
    setWindowTitle(QStringLiteral("Calculate"));
    GroupBox1 = new QGroupBox(QStringLiteral("Formula"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* row = new QHBoxLayout(GroupBox1);
    ComboBox1 = new QComboBox(GroupBox1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setToolTip(QStringLiteral("Variable to fill"));
    ComboBox1->setMinimumWidth(140);
    Label1 = new QLabel(QStringLiteral("="), GroupBox1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Edit1->setToolTip(QStringLiteral("Formula to calculate"));
    row->addWidget(ComboBox1);
    row->addWidget(Label1);
    row->addWidget(Edit1, 1);
    row->addWidget(ClearButton);
    Top()->addWidget(GroupBox1);
    CheckBox1 = new QCheckBox(QStringLiteral("Apply formula to all records"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    Top()->addWidget(CheckBox1);
    // The file name is shared with the list of formulas, so after this dialog is made, that
    // window's Save asks for a name again.
    formula::FormulaListFileName.clear();

    // Text set by the dialog itself is bracketed by filling_, so only other changes count as typed
    // and protect the field from TargetChosen.
    connect(Edit1, &QLineEdit::textChanged, this, [this] {
        if (!filling_) typed = true;
    });
    // The activated signal comes from a user's choice, not from setCurrentIndex, so FillTargets
    // can select an entry without starting TargetChosen.
    connect(ComboBox1, &QComboBox::activated, this, &Tformuleform::TargetChosen);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
}

Tformuleform::~Tformuleform() {
    // Another instance may be destroyed while the shared one lives; the shared pointer is cleared
    // only by the object it points to.
    if (formuleform == this) formuleform = nullptr;
}

void Tformuleform::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

void Tformuleform::FormActivate() {
    newvariable = false;
    filling_ = true;
    Edit1->clear();
    filling_ = false;
    typed = false;
    CheckBox1->setVisible(dataset_ && dataset_->deselectedcount > 0);
    // A target no longer in the variable list is forgotten here, before FillTargets and Compute
    // use it.
    if (dataset_ && dataset_->formulavariable && dataset_->variables->IndexOf(dataset_->formulavariable) < 0)
        dataset_->formulavariable = nullptr;
    FillTargets();
    filllistbox();
}

// Entry 0 is the new-variable entry and the targets follow from 1, which TargetChosen relies on. A
// QComboBox selects its first item by itself when filled, so the explicit index -1 at the end is
// what leaves it blank when there is no target.
void Tformuleform::FillTargets() {
    ComboBox1->clear();
    ComboBox1->addItem(QStringLiteral("<New variable>"));
    if (!dataset_) return;
    int chosen = -1;
    for (tvariabele& v : *dataset_->variables) {
        if (!TargetKind(v)) continue;
        ComboBox1->addItem(Q(v.name), QVariant::fromValue(quintptr(&v)));
        if (&v == dataset_->formulavariable) chosen = ComboBox1->count() - 1;
    }
    ComboBox1->setCurrentIndex(chosen);
}

// With the box hidden its check mark is ignored, so a mark removed in an earlier use has no effect
// once every case is selected. The test is isHidden, which does not depend on the dialog being on
// screen.
bool Tformuleform::AllRecords() const { return CheckBox1->isHidden() || CheckBox1->isChecked(); }

void Tformuleform::TargetChosen(int index) {
    if (!dataset_) return;
    if (index <= 0) {
        NewVariableStep();
        return;
    }
    auto* v = reinterpret_cast<tvariabele*>(ComboBox1->itemData(index, ItemRole).value<quintptr>());
    dataset_->formulavariable = v;
    // The variable's last formula replaces the field only while nothing was typed; a variable
    // without one empties the field.
    if (!typed && v) {
        filling_ = true;
        Edit1->setText(Q(v->formula));
        filling_ = false;
    }
}

// Lets the user design a variable, a real one unless changed there, and inserts it through
// changevariables when the opener has set that. Cancelling leaves no target at all, even if one
// was chosen before.
void Tformuleform::NewVariableStep() {
    auto v = tvariabele::Create();
    v->kind = KindReal;
    // Both helper dialogs are declared before the design dialog that points to them, so they are
    // destroyed after it.
    Tontwerplabelsform labels(this);
    Tontwerpindelingsform classes(this);
    Tontwerpvarform d(this);
    d.SetDialogs(&classes, &labels);
    d.namelist = dataset_->variables.get();
    d.namecheck = true;
    d.SetVariable(v.get());
    d.prepareform();
    if (d.exec() != QDialog::Accepted) {
        d.SetVariable(nullptr);
        ComboBox1->setCurrentIndex(-1);
        dataset_->formulavariable = nullptr;
        return;
    }
    d.SetVariable(nullptr);
    tvariabele* added = nullptr;
    // The range error is caught inside the callback, so it does not pass through the opener's
    // changevariables; added then stays null and the step ends after the message.
    auto insert = [&] {
        try {
            added = &InsertVariable(*dataset_, nullptr, std::move(v), -2);
        } catch (const range_error& e) {
            common::ShowMessageBox(common::ErrorText(e), "", common::mtError, common::mbOK);
        }
    };
    if (changevariables) changevariables(insert);
    else insert();
    if (!added) return;
    // Columns count from 1: the new last variable in a list of five gets column 5.
    added->column = int16_t(dataset_->variables->Count());
    newvariable = true;
    // The kind may have been changed in the design dialog; a variable that cannot be a target is
    // still added but not chosen.
    if (TargetKind(*added)) {
        added->showlabels = false;
        dataset_->formulavariable = added;
        filllistbox();
    }
    // The insertion made every variable new: the list is filled again, the chosen one found in it.
    FillTargets();
}

// Returns whether the dialog may close. A blank formula returns true before the target is looked
// at, so it closes without computing even when no variable is chosen; a missing target or a
// formula that does not compile gives a message and false.
bool Tformuleform::Compute() {
    Edit1->setFocus();
    const std::string text = rtl::Trim(S(Edit1->text()));
    if (text.empty()) return true;
    tvariabele* target = dataset_ ? dataset_->formulavariable : nullptr;
    if (!target) {
        common::ShowMessageBox("No variable to fill", "", common::mtWarning, common::mbOK);
        return false;
    }
    formula::TCodeString code;
    formula::TConstantTable constants{};
    bool compiled = false;
    try {
        int32_t count = 0;
        formula::TFormulaError error;
        // An exception while compiling is treated like a refused formula, so the user gets the
        // same message and the text stays for correction.
        compiled = formula::CompileFormula(text, code, count, dataset_, error, constants);
    } catch (const std::exception&) {
        compiled = false;
    }
    if (!compiled) {
        common::ShowMessageBox("not a formula", "", common::mtWarning, common::mbOK);
        return false;
    }
    formula::EvaluateFormulaList(*dataset_, code, constants);
    formula::voertransformatieuit(*dataset_, *target, code, constants, AllRecords());
    // The trimmed text is remembered only after the values are computed, so a refused formula
    // never replaces the variable's last one.
    target->formula = text;
    UpdateVariableSummary(*dataset_, *target);
    return true;
}

void Tformuleform::done(int result) {
    // Returning without QDialog::done is what keeps the dialog open after a refusal; a rejected
    // dialog skips the computation.
    if (result == QDialog::Accepted && !Compute()) return;
    CloseOverview();
    QDialog::done(result);
}


}  // namespace stats
