/*
 * Lets the user pick a range of variables, extra details and a target, then hands the variable
 * list as text lines to the output dialog. SetList supplies the list and the upper bound and has
 * to come before the dialog is shown, because showEvent builds the caption and the From range from
 * it. The chosen target lives in the radio buttons and in the program-wide OutputTarget; the click
 * handlers, SetTarget and OKClick bring the two in line. OKClick fills Memo1 of the shared
 * printselform, or of a temporary dialog when there is none, and calls doit.
 */
#include "stats/shell/variables/printeropzetform.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <memory>

#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "platform/print/print.h"
#include "platform/rtl/rtl.h"
#include "stats/app/globals.h"
#include "stats/app/settings.h"
#include "stats/data/variable.h"
#include "stats/draw/helptopic.h"
#include "stats/math/variabledesign.h"
#include "stats/output/printselform.h"

namespace stats {

Tprinteropzetform::Tprinteropzetform(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("printeropzetform"));
    setWindowTitle(QStringLiteral("Output of variables"));
    auto spin = [this](const char* name) {
        auto* s = new QSpinBox(this);
        s->setObjectName(QString::fromUtf8(name));
        // A single value until the list is known: SetList widens To and showEvent widens From.
        s->setRange(1, 1);
        return s;
    };
    auto check = [this](const char* name, const char* caption) {
        auto* c = new QCheckBox(QString::fromUtf8(caption), this);
        c->setObjectName(QString::fromUtf8(name));
        return c;
    };
    GroupBox1 = new QGroupBox(QStringLiteral("Variables"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    SpinEdit1 = spin("SpinEdit1");
    SpinEdit2 = spin("SpinEdit2");
    auto* range = new QGridLayout(GroupBox1);
    range->addWidget(new QLabel(QStringLiteral("From"), GroupBox1), 0, 0);
    range->addWidget(SpinEdit1, 0, 1);
    range->addWidget(new QLabel(QStringLiteral("To"), GroupBox1), 1, 0);
    range->addWidget(SpinEdit2, 1, 1);
    GroupBox2 = new QGroupBox(QStringLiteral("Extra info"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    CheckBox1 = check("CheckBox1", "Comments");
    CheckBox2 = check("CheckBox2", "Labels");
    CheckBox3 = check("CheckBox3", "Cutting points");
    auto* extra = new QVBoxLayout(GroupBox2);
    for (QCheckBox* c : {CheckBox1, CheckBox2, CheckBox3}) extra->addWidget(c);
    RadioGroup1 = new QGroupBox(QStringLiteral("Output to"), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto* targets = new QVBoxLayout(RadioGroup1);
    const char* captions[4] = {"Printer", "File", "Clipboard", "Word"};
    for (int i = 0; i < 4; ++i) {
        Targets[i] = new QRadioButton(QString::fromUtf8(captions[i]), RadioGroup1);
        Targets[i]->setObjectName(QStringLiteral("Target%1").arg(i));
        targets->addWidget(Targets[i]);
        // Qt sends clicked for a press or click() but not for setChecked, so SetTarget has to
        // store OutputTarget itself.
        connect(Targets[i], &QRadioButton::clicked, this, [i] { OutputTarget = i; });
    }
    auto button = [this](const char* name, const char* caption) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromUtf8(name));
        // Push buttons in a QDialog are auto-default, and the focused one would answer Enter; with
        // this off, Enter stays with OK.
        b->setAutoDefault(false);
        return b;
    };
    OKBtn = button("OKBtn", "OK");
    OKBtn->setDefault(true);
    CancelBtn = button("CancelBtn", "Cancel");
    HelpBtn = button("HelpBtn", "Help");
    SetupBtn = button("SetupBtn", "Setup Printer");
    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(GroupBox1);
    left->addWidget(GroupBox2);
    top->addLayout(left);
    top->addWidget(RadioGroup1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {SetupBtn}) buttons->addWidget(b);
    buttons->addStretch(1);
    for (QPushButton* b : {OKBtn, CancelBtn, HelpBtn}) buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpTopic(1700); });
    connect(SetupBtn, &QPushButton::clicked, this, [this] { print::ShowPrinterSetupDialog(this); });
}

// Only the pointer to the list is kept, so the list must outlive its use here; title and file name
// are copied.
void Tprinteropzetform::SetList(const tvarlist* list, const std::string& title, const std::string& filename) {
    list_ = list;
    title_ = title;
    filename_ = filename;
    // An empty or null list still gives the range 1..1; three variables give 1..3 with To on 3.
    const int n = list ? std::max(list->Count(), 1) : 1;
    SpinEdit2->setRange(1, n);
    SpinEdit2->setValue(n);
    SetTarget(OutputTarget);
}

// The buttons share a parent, so Qt keeps at most one checked. With none checked, as before the
// first SetList, the answer is 0.
int Tprinteropzetform::Target() const {
    for (int i = 0; i < 4; ++i)
        if (Targets[i]->isChecked()) return i;
    return 0;
}

void Tprinteropzetform::SetTarget(int target) {
    // Keeps the index within Targets: -1 or 4 becomes 0, the printer.
    if (target < 0 || target > 3) target = 0;
    Targets[target]->setChecked(true);
    OutputTarget = target;
}

// From goes back to 1 at each show, while To keeps the value it had.
void Tprinteropzetform::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    setWindowTitle(QStringLiteral("Output of variables from file  ") + QString::fromStdString(filename_));
    SpinEdit1->setRange(1, list_ ? std::max(list_->Count(), 1) : 1);
    SpinEdit1->setValue(1);
    Targets[1]->setText(OutputFileName.empty() ? QStringLiteral("File")
                                               : codec::ToQString("File\r " + OutputFileName));
}

// False means nothing was written, but not that the dialog is still open: without a list or an
// output file it stays, while a refused printer still reaches accept().
bool Tprinteropzetform::OKClick() {
    if (!list_) return false;
    const int target = Target();
    OutputTarget = target;
    // Owns the temporary dialog only; the shared one is borrowed and must not be freed here.
    std::unique_ptr<Tprintselform> own;
    Tprintselform* out = printselform;
    if (!out) {
        own = std::make_unique<Tprintselform>(this);
        out = own.get();
    }
    if (target == 1) {
        out->Button1Click();
        // No output file: the dialog stays open and nothing is written.
        if (OutputFileName.empty()) return false;
    }
    bool written = false;
    // The profile's permission concerns the printer alone; the other three targets skip this
    // check.
    if (target == 0 && !ActiveProfile().selbol_printen) {
        common::ShowMessageBox("Printing not allowed", "", common::mtWarning, common::mbOK);
    } else {
        tvariablelistoutput o;
        // From above To is passed on as it is: 3 to 2 gives the headings without any variable.
        o.from = SpinEdit1->value();
        o.to = SpinEdit2->value();
        o.comments = CheckBox1->isChecked();
        o.labels = CheckBox2->isChecked();
        o.cuttingpoints = CheckBox3->isChecked();
        out->Memo1->Clear();
        for (const std::string& line : VariableListLines(title_, *list_, o, rtl::DateToStr(rtl::Date())))
            out->Memo1->Add(line);
        // doit is not told the target as an argument, so the global has to hold the choice before
        // the call.
        OutputTarget = target;
        out->doit(true);
        written = true;
    }
    accept();
    return written;
}

}  // namespace stats
