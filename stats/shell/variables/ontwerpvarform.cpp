/*
 * Edits one variable directly: name and comment are stored at each keystroke, so a caller that
 * wants Cancel to undo anything passes a copy. SetVariable comes before prepareform, which fills
 * the fields and lets setbuttons enable what suits the kind. filling_ is raised while the code
 * itself changes the spin, to tell that apart from the user's input.
 */
#include "stats/shell/variables/ontwerpvarform.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "stats/app/settings.h"
#include "stats/data/variable.h"

namespace stats {

Tontwerpvarform::Tontwerpvarform(QWidget* parent) : tvariabledialog(parent) {
    setObjectName(QStringLiteral("ontwerpvarform"));
    setWindowTitle(QStringLiteral("Definition of the variable"));
    Label1 = new QLabel(QStringLiteral("Name variable"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Label4 = new QLabel(QStringLiteral("Comment"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Label1->setBuddy(Edit1);
    Label4->setBuddy(Edit2);

    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(10);  // the name field 10 pixels right of its caption
    fields->addWidget(Label1, 0, 0);
    fields->addWidget(Edit1, 0, 1, 1, 2);
    // Label2, ComboBox1 and the other controls not created above come from tvariabledialog, whose
    // constructor has already run.
    fields->addWidget(Label2, 1, 0);
    fields->addWidget(ComboBox1, 1, 1);
    fields->addWidget(ClassesBtn, 1, 2);
    fields->addWidget(Label3, 2, 0);
    fields->addWidget(SpinEdit1, 2, 1);
    fields->addWidget(LabelsBtn, 2, 2);
    fields->addWidget(Label4, 3, 0);
    fields->addWidget(Edit2, 3, 1, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {OKBtn, CancelBtn, HelpBtn}) buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    resize(420, 190);

    // textEdited is sent for typing but not for setText, so filling the fields in prepareform
    // writes nothing back.
    connect(Edit1, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (variable_) variable_->name = codec::FromQString(t);
    });
    connect(Edit2, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (variable_) variable_->description = codec::FromQString(t);
    });
    setFocusProxy(Edit1);
}

void Tontwerpvarform::prepareform() {
    if (!variable_) return;
    FillKinds();
    // Narrowing the range can make the spin change its value and signal it, which must not pass
    // for a choice of decimals. A setting of 12 gives a maximum of 10.
    filling_ = true;
    // The spin offers only what is stored.
    SpinEdit1->setRange(0, std::clamp(int(ActiveProfile().algdecimaal), 0, 10));
    filling_ = false;
    // An integer variable with 0 decimals gets 3, a starting value for when its kind is changed to
    // real.
    if (IsIntegerKind(variable_->kind) && variable_->decimals == 0) variable_->decimals = 3;
    Edit2->setText(codec::ToQString(variable_->description));
    Edit1->setText(codec::ToQString(variable_->name));
    setbuttons();
    Edit1->setFocus();
}

void Tontwerpvarform::setbuttons() {
    // Without a variable the kind is KindNone, which disables both buttons and the decimals.
    const int kind = variable_ ? variable_->kind : KindNone;
    ClassesBtn->setEnabled(kind == KindInteger || kind == KindReal);
    LabelsBtn->setEnabled(kind == KindLabels || kind == KindAnswerSet);
    Label3->setEnabled(kind == KindReal);
    SpinEdit1->setEnabled(kind == KindReal);
    filling_ = true;
    if (variable_) SpinEdit1->setValue(variable_->decimals);
    filling_ = false;
}

void Tontwerpvarform::DecimalsChanged(int value) {
    // The bounds keep the value well within int16_t.
    if (variable_ && value >= 0 && value <= 10) variable_->decimals = int16_t(value);
}

bool Tontwerpvarform::CanClose() {
    // The check needs both the flag and the list, and a variable must then be set. The edited
    // variable itself should not be in namelist, or its own name would count as taken.
    if (namecheck && namelist && FindVariableIndex(*namelist, variable_->name) >= 0) {
        common::ShowMessageBox("Variable with this name already exists", "Warning", common::mtWarning, common::mbOK);
        return false;
    }
    return true;
}

}  // namespace stats
