/*
 * Builds a small modal dialog that asks for a sample size and hands the number back; the drawing
 * itself is left to the caller. The caller sets the text of Label1 and calls SetRange before
 * showing the dialog, and reads SampleSize after OK. The first show then appends the total number
 * of cases to that text.
 */
#include "stats/shell/datatable/steekproefform.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

#include "stats/choice/choiceitem.h"
#include "stats/choice/dialogbuttons.h"
#include "stats/data/dataset.h"
#include "stats/draw/helptopic.h"

namespace stats {

// The owner is only stored; the Qt parent is what governs the dialog's lifetime.
Tsteekproefform::Tsteekproefform(Tppnform* owner, QWidget* parent) : QDialog(parent), ppnform(owner) {
    setObjectName(QStringLiteral("steekproefform"));
    setWindowTitle(QStringLiteral("Draw one sample"));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(QStringLiteral("Sample size"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setMinimumWidth(100);
    Label2->setBuddy(SpinEdit1);
    OKBtn = DialogButton(this, "OKBtn", "OK");
    OKBtn->setDefault(true);
    CancelBtn = DialogButton(this, "CancelBtn", "Cancel");
    HelpBtn = DialogButton(this, "HelpBtn", "Help");
    EnableHelpButton(HelpBtn, helpcontext);

    auto* size = new QHBoxLayout;
    size->addWidget(Label2);
    size->addSpacing(10);  // the edit stands 10 pixels right of its label
    size->addWidget(SpinEdit1);
    size->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    buttons->addWidget(HelpBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(size);
    layout->addStretch(1);
    layout->addLayout(buttons);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // Reads helpcontext at the click, whereas the button was enabled by its value at construction.
    connect(HelpBtn, &QPushButton::clicked, this, [this] { ShowHelpTopic(helpcontext); });
    resize(380, 150);
}

void Tsteekproefform::SetRange(int count, int value) {
    selected = count;
    // A size above the number of selected cases cannot be entered.
    SpinEdit1->setRange(1, std::max(count, 1));
    // The inner max keeps the clamp's bounds in order when count is 0: the value becomes 1. With
    // count 30, a proposed 50 becomes 30.
    SpinEdit1->setValue(std::clamp(value, 1, std::max(count, 1)));
    // Without a selected case there is nothing to draw.
    OKBtn->setEnabled(count > 0);
}

int Tsteekproefform::SampleSize() const { return SpinEdit1->value(); }

// The text is extended in place, so completed_ stops a second show from appending the number
// again.
void Tsteekproefform::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (completed_) return;
    completed_ = true;
    const int total = CurrentDataSet ? CurrentDataSet->cases->Count() : 0;
    Label1->setText(Label1->text() + QStringLiteral("  %1").arg(total));
}

}  // namespace stats
