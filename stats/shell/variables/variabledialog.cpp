/*
 * Edits the caller's variable directly: a chosen kind is written to it at once, while class and
 * label designs are made on a copy of its grouping that replaces the original only when the
 * sub-dialog is accepted. The derived dialog supplies setbuttons, DecimalsChanged and
 * TakesSourceValues, and may hold back OK through CanClose. FillKinds has to run after
 * SetVariable, because it reads the variable's kind and remembers it as the baseline for OKClick.
 */
#include "stats/shell/variables/variabledialog.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "stats/app/settings.h"
#include "stats/data/grouping.h"
#include "stats/draw/helptopic.h"
#include "stats/shell/settings/ontwerpindelingsform.h"
#include "stats/shell/variables/ontwerplabelsform.h"

namespace stats {

tvariabledialog::tvariabledialog(QWidget* parent) : QDialog(parent) {
    auto label = [this](const char* name, const char* caption) {
        auto* l = new QLabel(QString::fromUtf8(caption), this);
        l->setObjectName(QString::fromUtf8(name));
        return l;
    };
    auto button = [this](const char* name, const char* caption) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromUtf8(name));
        // Without auto-default, Enter on a focused button does not press that button, so OK stays
        // the one default of the dialog.
        b->setAutoDefault(false);
        return b;
    };
    Label2 = label("Label2", "Variable Type");
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    Label3 = label("Label3", "Number of decimals");
    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    ClassesBtn = button("ClassesBtn", "Classes");
    LabelsBtn = button("LabelsBtn", "Labels");
    OKBtn = button("OKBtn", "OK");
    OKBtn->setDefault(true);
    CancelBtn = button("CancelBtn", "Cancel");
    HelpBtn = button("HelpBtn", "Help");
    ClassesBtn->hide();
    LabelsBtn->hide();
    // The activated signal comes only from a choice by the user, so the clear and setCurrentIndex
    // in FillKinds do not reach KindChosen. valueChanged also fires when code sets the spin, which
    // is why that handler tests filling_.
    connect(ComboBox1, &QComboBox::activated, this, &tvariabledialog::KindChosen);
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this](int value) {
        if (!filling_) DecimalsChanged(value);
    });
    connect(ClassesBtn, &QPushButton::clicked, this, &tvariabledialog::ClassesClick);
    connect(LabelsBtn, &QPushButton::clicked, this, &tvariabledialog::LabelsClick);
    connect(OKBtn, &QPushButton::clicked, this, &tvariabledialog::OKClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpTopic(1700); });
}

void tvariabledialog::SetDialogs(Tontwerpindelingsform* classes, Tontwerplabelsform* labels) {
    classes_ = classes;
    labels_ = labels;
    ClassesBtn->setVisible(classes_ != nullptr);
    LabelsBtn->setVisible(labels_ != nullptr);
}

void tvariabledialog::FillKinds() {
    filling_ = true;
    const tinstelobject& profile = ActiveProfile();
    const int kind = variable_ ? variable_->kind : KindNone;
    ComboBox1->clear();
    ComboBox1->addItem(QStringLiteral("Number"), int(KindReal));
    // A kind the profile does not offer is still listed when the variable already has it;
    // otherwise findData would return -1 and the list would show no choice for it.
    if (profile.selbol_integer || kind == KindInteger) ComboBox1->addItem(QStringLiteral("Integer"), int(KindInteger));
    ComboBox1->addItem(QStringLiteral("Text"), int(KindText));
    ComboBox1->addItem(QStringLiteral("Labels"), int(KindLabels));
    if (profile.selbol_multipunt || kind == KindAnswerSet)
        ComboBox1->addItem(QStringLiteral("Multiple-response"), int(KindAnswerSet));
    ComboBox1->setCurrentIndex(ComboBox1->findData(kind));
    preparedkind_ = kind;
    filling_ = false;
}

void tvariabledialog::KindChosen(int index) {
    if (!variable_ || index < 0) return;
    // Written before setbuttons runs, so that the derived dialog sees the new kind when it
    // arranges its buttons.
    variable_->kind = int16_t(ComboBox1->itemData(index).toInt());
    setbuttons();
    OKBtn->setEnabled(true);
}

void tvariabledialog::ClassesClick() {
    if (!variable_ || !classes_) return;
    if (TakesSourceValues() && variable_->source) {
        // The class-design dialog shows the observed values, which only the source has.
        const tvariabele& s = *variable_->source;
        variable_->valuecount = s.valuecount;
        variable_->minint = s.minint;
        variable_->maxint = s.maxint;
        variable_->minreal = s.minreal;
        variable_->maxreal = s.maxreal;
    }
    // The dialog gets a copy, so the variable keeps its present grouping unless the design is
    // accepted.
    auto copy = tindeling::CreateCopy(*variable_->grouping);
    copy->variable = variable_;
    classes_->SetGrouping(std::move(copy));
    classes_->prepareform();
    if (classes_->exec() == QDialog::Accepted) {
        variable_->grouping = classes_->TakeGrouping();
        // The old grouping is freed by the assignment above; the new one must point back to this
        // variable.
        variable_->grouping->variable = variable_;
    }
}

void tvariabledialog::LabelsClick() {
    if (!variable_ || !labels_) return;
    labels_->SetGrouping(tindeling::CreateCopy(*variable_->grouping));
    labels_->SetVariable(variable_);
    labels_->prepareform();
    if (labels_->exec() == QDialog::Accepted) {
        variable_->grouping = labels_->TakeGrouping();
        variable_->grouping->variable = variable_;
    } else {
        labels_->TakeGrouping();  // the copy is dropped
    }
}

void tvariabledialog::OKClick() {
    if (!variable_) return;
    if (!CanClose()) return;
    // Compared with the kind at FillKinds, not with the last choice: Number to Text and back to
    // Number counts as unchanged. The flag is set only once CanClose has agreed.
    kindchanged = variable_->kind != preparedkind_;
    accept();
}

}  // namespace stats
