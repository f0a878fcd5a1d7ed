/*
 * Builds the dialog that defines a new variable and keeps its controls in step with the variable's
 * kind. The constructor only arranges the widgets; prepareform then fills the kinds for the
 * variable at hand and calls setbuttons, which enables what fits the kind and shows the decimals.
 * Changes to the decimals are written straight into the variable.
 */
#include "stats/shell/variables/nieuwvarsform.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <limits>

#include "stats/data/variable.h"

namespace stats {

Tnieuwvarsform::Tnieuwvarsform(QWidget* parent) : tvariabledialog(parent) {
    setObjectName(QStringLiteral("nieuwvarsform"));
    setWindowTitle(QStringLiteral("Definition of new variables"));
    Label1 = new QLabel(QStringLiteral("Names variables"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label5 = new QLabel(this);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setWordWrap(true);
    // The decimals have no bounds here: every value is stored.
    SpinEdit1->setRange(std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max());
    auto* fields = new QGridLayout;
    fields->addWidget(Label1, 0, 0);
    fields->addWidget(Label5, 0, 1, 1, 2);
    fields->addWidget(Label2, 1, 0);
    fields->addWidget(ComboBox1, 1, 1);
    fields->addWidget(ClassesBtn, 1, 2);
    fields->addWidget(Label3, 2, 0);
    fields->addWidget(SpinEdit1, 2, 1);
    fields->addWidget(LabelsBtn, 2, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {OKBtn, CancelBtn, HelpBtn}) buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    resize(420, 160);
}

void Tnieuwvarsform::prepareform() {
    // Without a variable the dialog stays as built.
    if (!variable_) return;
    FillKinds();
    // A variable without a kind cannot be confirmed yet.
    OKBtn->setEnabled(variable_->kind != KindNone);
    setbuttons();
}

void Tnieuwvarsform::setbuttons() {
    const int kind = variable_ ? variable_->kind : KindNone;
    // Only an integer gets both classes and labels.
    ClassesBtn->setEnabled(kind == KindInteger || kind == KindReal);
    LabelsBtn->setEnabled(kind == KindLabels || kind == KindAnswerSet || kind == KindInteger);
    Label3->setEnabled(kind == KindReal);
    SpinEdit1->setEnabled(kind == KindReal);
    // setValue emits valueChanged at once, so the flag marks the change as the program's own.
    filling_ = true;
    if (variable_) SpinEdit1->setValue(VariableDecimals(*variable_));
    filling_ = false;
}

void Tnieuwvarsform::DecimalsChanged(int value) {
    // The cast loses nothing for values from SpinEdit1, whose range is that of int16_t.
    if (variable_) variable_->decimals = int16_t(value);
}

}  // namespace stats
