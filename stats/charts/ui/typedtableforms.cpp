/*
 * Two dialogs that let the user pick a variable and a frequency variable from a data set: one
 * shows descriptive statistics and sends them to the output, the other fits a normal distribution
 * and stores it as a variable. In both, prepareform fills the boxes together with a parallel list
 * of variable handles, so dataSet has to be set before it runs. Every change of a box recomputes
 * the whole result into stats_ or fit_, and the output and OK buttons rely on that latest result.
 */
#include "stats/charts/ui/typedtableforms.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/widgets/cellcopy.h"
#include "platform/codec/codec.h"
#include "stats/data/dataset.h"
#include "stats/draw/helptopic.h"
#include "stats/math/variableops.h"
#include "stats/output/printselform.h"

namespace stats {

namespace {

// Program strings are in the program's own encoding and pass through UTF-8 on their way to Qt. The
// StatusText methods make the reverse trip.
QString TypedtableformsQ(const std::string& s) { return QString::fromStdString(codec::ToUtf8(s)); }

QPushButton* Button(QWidget* parent, const char* name, const char* caption, const char* hint) {
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QString::fromUtf8(name));
    if (*hint) b->setToolTip(QString::fromUtf8(hint));
    // Qt makes push buttons in a dialog auto-default, so Enter in a combo box could press one of
    // them. Switching this off prevents that.
    b->setAutoDefault(false);
    return b;
}

QComboBox* Box(QWidget* parent, const char* name) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromUtf8(name));
    c->setMinimumWidth(180);
    return c;
}

// Returns the bar and hands its label back through panel. The text lives in the label, not in a
// temporary bar message, so it stays until replaced and can be read back.
QStatusBar* Status(QWidget* parent, QLabel*& panel) {
    auto* s = new QStatusBar(parent);
    s->setObjectName(QStringLiteral("StatusBar1"));
    s->setSizeGripEnabled(false);
    panel = new QLabel(s);
    panel->setObjectName(QStringLiteral("StatusPanel"));
    s->addWidget(panel, 1);
    return s;
}

QLabel* Heading(QWidget* parent, const char* text) {
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setObjectName(QStringLiteral("Label1"));
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// The numeric variables with at least `least` values, as handles and names.
void FillVariables(tsetup& ds, int least, std::vector<tvariablehandle>& handles, std::vector<QString>& names) {
    tvariablelist list;
    ListVariables(ds, list, true, KindInteger | KindReal | KindLabels, least);
    // Handles and names grow in step, so position i means the same variable in both, which Chosen
    // depends on. Both are appended to, so callers start with empty lists.
    for (auto& [name, v] : list) {
        handles.emplace_back(ds, v);
        names.push_back(TypedtableformsQ(name));
    }
}

// Turns a box's selection into a variable; offset is the number of leading entries that are not
// variables. With offset 1, index 0 gives -1 and so null, and index 3 gives handles[2]. An empty
// selection, index -1, also gives null. The handle is looked up in ds on each call, so no raw
// pointer is kept between changes.
tvariabele* Chosen(const QComboBox* box, const std::vector<tvariablehandle>& handles, const tsetup* ds, int offset) {
    const int i = box->currentIndex() - offset;
    return i >= 0 && i < int(handles.size()) ? handles[size_t(i)].Find(ds) : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- statistics

Tbesstafrekform::Tbesstafrekform(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("besstafrekform"));
    setWindowTitle(QStringLiteral("Descriptive statistics"));
    auto* layout = new QVBoxLayout(this);
    Label1 = Heading(this, "Descriptive statistics for frequency distributions");
    layout->addWidget(Label1);
    auto* form = new QFormLayout;
    ComboBox1 = Box(this, "ComboBox1");
    ComboBox2 = Box(this, "ComboBox2");
    form->addRow(QStringLiteral("Variable"), ComboBox1);
    form->addRow(QStringLiteral("Frequency"), ComboBox2);
    layout->addLayout(form);
    StringGrid1 = new QTableWidget(4, 2, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionMode(QAbstractItemView::NoSelection);
    common::CopySelectedCells(*StringGrid1);
    // Room for exactly four rows plus four pixels: with rows of 30 pixels that is 124. The hidden
    // header still supplies the row height.
    StringGrid1->setFixedHeight(4 * StringGrid1->verticalHeader()->defaultSectionSize() + 4);
    StringGrid1->hide();
    layout->addWidget(StringGrid1);
    layout->addStretch(1);
    auto* buttons = new QHBoxLayout;
    HelpBtn = Button(this, "HelpBtn", "Help", "Help");
    BitBtn4 = Button(this, "BitBtn4", "Output", "Output");
    BitBtn1 = Button(this, "BitBtn1", "Word", "");
    CloseBtn = Button(this, "CloseBtn", "Close", "Close");
    for (QPushButton* b : {HelpBtn, BitBtn4, BitBtn1, CloseBtn}) buttons->addWidget(b);
    layout->addLayout(buttons);
    StatusBar1 = Status(this, StatusPanel);
    layout->addWidget(StatusBar1);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpTopic(315); });
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn4, &QPushButton::clicked, this, &Tbesstafrekform::BitBtn4Click);
    connect(BitBtn1, &QPushButton::clicked, this, &Tbesstafrekform::BitBtn1Click);
    // Either box leads to the same slot, because the result depends on both choices.
    for (QComboBox* b : {ComboBox1, ComboBox2})
        connect(b, &QComboBox::currentIndexChanged, this, &Tbesstafrekform::ComboChange);
    resize(360, 300);
}

void Tbesstafrekform::prepareform() {
    // FillVariables appends, so handles from an earlier use must go first or the positions would
    // no longer match the boxes.
    variables_.clear();
    std::vector<QString> names;
    if (dataSet) FillVariables(*dataSet, 1, variables_, names);
    // Clearing and filling would otherwise fire ComboChange repeatedly while the boxes are half
    // filled. The blockers last until the function returns, hence the explicit call at the end.
    QSignalBlocker b1(ComboBox1), b2(ComboBox2);
    ComboBox1->clear();
    ComboBox2->clear();
    ComboBox2->addItem(QStringLiteral("no weights"));
    for (const QString& n : names) {
        ComboBox1->addItem(n);
        ComboBox2->addItem(n);
    }
    // Qt selects the first item added to an empty box; this undoes it, so the user starts with no
    // variable chosen.
    ComboBox1->setCurrentIndex(-1);
    ComboBox2->setCurrentIndex(0);
    ComboChange();
}

tvariabele* Tbesstafrekform::valuesVariable() const { return Chosen(ComboBox1, variables_, dataSet, 0); }
// Offset 1 skips the "no weights" entry, so choosing it yields null and the statistics are
// computed unweighted.
tvariabele* Tbesstafrekform::weightsVariable() const { return Chosen(ComboBox2, variables_, dataSet, 1); }
std::string Tbesstafrekform::StatusText() const { return codec::FromUtf8(StatusPanel->text().toStdString()); }

void Tbesstafrekform::ComboChange() {
    tvariabele* values = valuesVariable();
    tvariabele* weights = weightsVariable();
    // Computed even when nothing is chosen, so stats_ never keeps the result of an earlier
    // selection.
    stats_ = dataSet ? ComputeFrequencyStatistics(*dataSet, values, weights) : tfreqstatistics{};
    if (!stats_.computed) {
        StringGrid1->hide();
        return;
    }
    StatusPanel->setText(TypedtableformsQ(stats_.message));
    // Dereferences values, so it relies on computed being set only when a variable is chosen.
    const auto rows = FrequencyStatisticsRows(stats_, *values, weights);
    // A computed result may still have no rows; then the message stands alone without the grid.
    StringGrid1->setVisible(!rows.empty());
    for (int r = 0; r < int(rows.size()); ++r) {
        auto* label = new QTableWidgetItem(TypedtableformsQ(rows[size_t(r)].first));
        label->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        auto* value = new QTableWidgetItem(TypedtableformsQ(rows[size_t(r)].second));
        value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The grid takes ownership of the items and deletes those they replace, so repeated
        // changes do not pile up.
        StringGrid1->setItem(r, 0, label);
        StringGrid1->setItem(r, 1, value);
    }
}

// Both output buttons end here. With word set, output item 3 is selected and the choice dialog is
// skipped; otherwise the user chooses there, and cancelling leaves the memo untouched.
void Tbesstafrekform::SendOutput(bool word) {
    tvariabele* values = valuesVariable();
    if (!values || !printselform) return;
    if (word) printselform->SetItemIndex(3);
    else if (printselform->exec() != QDialog::Accepted) return;
    printselform->Memo1->Clear();
    // Uses the statistics from the last change of a box without computing them again.
    const auto lines = FrequencyStatisticsOutput(stats_, *values, weightsVariable());
    // N = 0: nothing was counted, so nothing is sent.
    if (lines.empty()) return;
    for (const std::string& line : lines) printselform->Memo1->Add(line);
    printselform->doit(true);
}

void Tbesstafrekform::BitBtn4Click() { SendOutput(false); }
void Tbesstafrekform::BitBtn1Click() { SendOutput(true); }

// ---------------------------------------------------------------- normal approximation

Tdataplotnormalform::Tdataplotnormalform(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dataplotnormalform"));
    setWindowTitle(QStringLiteral("Normal"));
    auto* layout = new QVBoxLayout(this);
    Label1 = Heading(this, "Approximate with a normal distribution");
    layout->addWidget(Label1);
    auto* form = new QFormLayout;
    ComboBox1 = Box(this, "ComboBox1");
    ComboBox2 = Box(this, "ComboBox2");
    form->addRow(QStringLiteral("Observations"), ComboBox1);
    form->addRow(QStringLiteral("Frequency"), ComboBox2);
    layout->addLayout(form);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->hide();
    layout->addWidget(Memo1, 1);
    auto* buttons = new QHBoxLayout;
    HelpBtn = Button(this, "HelpBtn", "Help", "");
    OKBtn = Button(this, "OKBtn", "OK", "");
    CancelBtn = Button(this, "CancelBtn", "Cancel", "");
    // Nothing is chosen yet. ComboChange enables the button once both variables are chosen and the
    // fit is valid.
    OKBtn->setEnabled(false);
    buttons->addWidget(HelpBtn);
    buttons->addStretch(1);
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    layout->addLayout(buttons);
    StatusBar1 = Status(this, StatusPanel);
    layout->addWidget(StatusBar1);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpTopic(315); });
    connect(OKBtn, &QPushButton::clicked, this, &Tdataplotnormalform::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    for (QComboBox* b : {ComboBox1, ComboBox2})
        connect(b, &QComboBox::currentIndexChanged, this, &Tdataplotnormalform::ComboChange);
    resize(420, 360);
}

void Tdataplotnormalform::prepareform() {
    variables_.clear();
    std::vector<QString> names;
    // Only variables with at least three values are offered here, against one in the statistics
    // dialog.
    if (dataSet) FillVariables(*dataSet, 3, variables_, names);
    QSignalBlocker b1(ComboBox1), b2(ComboBox2);
    ComboBox1->clear();
    ComboBox2->clear();
    for (const QString& n : names) {
        ComboBox1->addItem(n);
        ComboBox2->addItem(n);
    }
    ComboBox1->setCurrentIndex(-1);
    // There is no entry for going without frequencies; an empty box means none has been chosen
    // yet.
    ComboBox2->setCurrentIndex(-1);
    ComboChange();
}

tvariabele* Tdataplotnormalform::observationsVariable() const { return Chosen(ComboBox1, variables_, dataSet, 0); }
tvariabele* Tdataplotnormalform::frequencyVariable() const { return Chosen(ComboBox2, variables_, dataSet, 0); }
std::string Tdataplotnormalform::StatusText() const { return codec::FromUtf8(StatusPanel->text().toStdString()); }

void Tdataplotnormalform::ComboChange() {
    tvariabele* obs = observationsVariable();
    tvariabele* freq = frequencyVariable();
    fit_ = dataSet ? ComputeNormalApproximation(*dataSet, obs, freq) : tnormalfit{};
    // The memo needs only observations, but storing also needs a frequency variable and a valid
    // fit.
    OKBtn->setEnabled(obs && freq && fit_.valid);
    if (!obs) {
        Memo1->hide();
        return;
    }
    // A valid fit clears the message left by an earlier, invalid one.
    StatusPanel->setText(fit_.valid ? QString() : TypedtableformsQ(fit_.message));
    QStringList lines;
    // The values follow the decimals of the observations, and the text also depends on whether a
    // frequency variable is chosen.
    for (const std::string& l : NormalApproximationMemo(fit_, obs->decimals, freq != nullptr)) lines << TypedtableformsQ(l);
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
    Memo1->show();
}

void Tdataplotnormalform::OKBtnClick() {
    tvariabele* obs = observationsVariable();
    tvariabele* freq = frequencyVariable();
    // Repeats the condition that enables the button, because the variables are looked up afresh
    // and are dereferenced below.
    if (!dataSet || !obs || !freq || !fit_.valid) return;
    // The fit only decides whether to go on; the storing function gets the two variables, not
    // fit_.
    tvariabele& v = StoreNormalApproximation(*dataSet, *obs, *freq);
    // Kept before accept ends the dialog, so the new variable can still be found afterwards
    // through its handle.
    added_ = tvariablehandle(*dataSet, &v);
    accept();
}

}  // namespace stats
