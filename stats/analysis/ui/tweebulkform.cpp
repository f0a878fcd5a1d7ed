/*
 * Lets the user build a list of row variables and a list of column variables from the variables of
 * the current data set, then makes a contingency table for each pair. The constructor lays out the
 * controls and wires them; prepareform must follow before the dialog runs, because it fills the
 * source list and picks the option panel. The list buttons copy entries from the source list and
 * end in UpdateButtons, which keeps the enabled states in step with the lists. OKBtnClick reads
 * the two lists and the radio groups and drives one hidden contingency window through every pair.
 */
#include "stats/analysis/ui/tweebulkform.h"

#include <algorithm>
#include <memory>

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "stats/analysis/contingency.h"
#include "stats/analysis/ui/bulklists.h"
#include "stats/analysis/ui/showkruisform.h"
#include "stats/app/globals.h"
#include "stats/app/settings.h"
#include "stats/data/dataset.h"
#include "stats/draw/helptopic.h"
#include "stats/math/variableops.h"
#include "stats/output/printselform.h"

namespace stats {

using namespace bulk;

// Builds the controls with empty lists and connects them. The ids given to the radio buttons are
// their positions, and OKBtnClick passes these ids on as plain numbers, so reordering the captions
// changes what a choice means.
Ttweebulkform::Ttweebulkform(QWidget* parent) : QDialog(parent)
{
    setObjectName("tweebulkform");
    setWindowTitle("Contingency table bulk output");
    auto* grid = new QGridLayout(this);

    SrcLabel = new QLabel("Variables", this);
    SrcList = List(this, "SrcList");
    DstLabel = new QLabel("Row variable", this);
    DstList = List(this, "DstList");
    Label2 = new QLabel("Column variable", this);
    dstlist1 = List(this, "dstlist1");
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setWordWrap(true);

    IncludeBtn = Button(this, "IncludeBtn", ">");
    IncAllBtn = Button(this, "IncAllBtn", ">>");
    ExcludeBtn = Button(this, "ExcludeBtn", "<");
    ExAllBtn = Button(this, "ExAllBtn", "<<");
    SpeedButton1 = Button(this, "SpeedButton1", ">");
    SpeedButton2 = Button(this, "SpeedButton2", ">>");
    SpeedButton3 = Button(this, "SpeedButton3", "<");
    SpeedButton4 = Button(this, "SpeedButton4", "<<");
    // Stretch above and below keeps the four buttons vertically centred beside their list. The
    // layout has no parent until grid->addLayout takes it over.
    auto column = [](std::initializer_list<QPushButton*> buttons) {
        auto* l = new QVBoxLayout;
        l->addStretch(1);
        for (QPushButton* b : buttons) l->addWidget(b);
        l->addStretch(1);
        return l;
    };
    grid->addWidget(SrcLabel, 0, 0);
    // Spans grid rows 1 to 3, so the source list stands beside both target lists: DstList in row
    // 1, the label in row 2 and dstlist1 in row 3.
    grid->addWidget(SrcList, 1, 0, 3, 1);
    grid->addWidget(DstLabel, 0, 2);
    grid->addLayout(column({IncludeBtn, IncAllBtn, ExcludeBtn, ExAllBtn}), 1, 1);
    grid->addWidget(DstList, 1, 2);
    grid->addWidget(Label2, 2, 2);
    grid->addLayout(column({SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4}), 3, 1);
    grid->addWidget(dstlist1, 3, 2);
    grid->addWidget(Label1, 4, 0, 1, 3);

    auto* options = new QVBoxLayout;
    RadioGroup1 = new QGroupBox(this);
    RadioGroup1->setObjectName("RadioGroup1");
    content_ = new QButtonGroup(this);
    auto* r1 = new QVBoxLayout(RadioGroup1);
    const char* contents[4] = {"Count", "Row percentages", "Column percentages", "Total percentages"};
    for (int i = 0; i < 4; ++i) {
        RadioGroup1Items[i] = new QRadioButton(contents[i], RadioGroup1);
        RadioGroup1Items[i]->setObjectName(QString("RadioGroup1_%1").arg(i));
        // The id becomes kruis.cellcontent in OKBtnClick: "Row percentages" gives 1, "Total
        // percentages" gives 3.
        content_->addButton(RadioGroup1Items[i], i);
        r1->addWidget(RadioGroup1Items[i]);
    }
    RadioGroup1Items[0]->setChecked(true);
    options->addWidget(RadioGroup1);

    Panel2 = new QWidget(this);
    Panel2->setObjectName("Panel2");
    auto* p2 = new QVBoxLayout(Panel2);
    p2->setContentsMargins(0, 0, 0, 0);
    RadioGroup2 = new QGroupBox("Divide", Panel2);
    RadioGroup2->setObjectName("RadioGroup2");
    layout_ = new QButtonGroup(this);
    auto* r2 = new QVBoxLayout(RadioGroup2);
    const char* layouts[3] = {"Tables separately", "Rows divided", "Columns divided"};
    for (int i = 0; i < 3; ++i) {
        RadioGroup2Items[i] = new QRadioButton(layouts[i], RadioGroup2);
        RadioGroup2Items[i]->setObjectName(QString("RadioGroup2_%1").arg(i));
        // The id becomes kruis.tablelayout in the same way: "Columns divided" gives 2.
        layout_->addButton(RadioGroup2Items[i], i);
        r2->addWidget(RadioGroup2Items[i]);
    }
    RadioGroup2Items[0]->setChecked(true);
    p2->addWidget(RadioGroup2);
    CheckBox1 = new QCheckBox("Subtotals", Panel2);
    CheckBox1->setObjectName("CheckBox1");
    p2->addWidget(CheckBox1);
    options->addWidget(Panel2);

    LMDRadioGroup1 = MakeTargetGroup(this, "LMDRadioGroup1", LMDRadioGroup1Items, target_);
    options->addWidget(LMDRadioGroup1);
    Button3 = Button(this, "Button3", "Original order");
    Button4 = Button(this, "Button4", "Alphabetic");
    options->addWidget(Button3);
    options->addWidget(Button4);
    options->addStretch(1);
    grid->addLayout(options, 0, 3, 5, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    OKBtn = Button(this, "OKBtn", "OK");
    OKBtn->setDefault(true);
    CancelBtn = Button(this, "CancelBtn", "Cancel");
    HelpBtn = Button(this, "HelpBtn", "Help");
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    buttons->addWidget(HelpBtn);
    grid->addLayout(buttons, 5, 0, 1, 4);

    connect(IncludeBtn, &QPushButton::clicked, this, &Ttweebulkform::IncludeBtnClick);
    connect(IncAllBtn, &QPushButton::clicked, this, &Ttweebulkform::IncAllBtnClick);
    connect(ExcludeBtn, &QPushButton::clicked, this, &Ttweebulkform::ExcludeBtnClick);
    connect(ExAllBtn, &QPushButton::clicked, this, &Ttweebulkform::ExAllBtnClick);
    connect(SpeedButton1, &QPushButton::clicked, this, &Ttweebulkform::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &Ttweebulkform::SpeedButton2Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &Ttweebulkform::SpeedButton3Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &Ttweebulkform::SpeedButton4Click);
    connect(Button3, &QPushButton::clicked, this, &Ttweebulkform::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &Ttweebulkform::Button4Click);
    connect(OKBtn, &QPushButton::clicked, this, &Ttweebulkform::OKBtnClick);
    // Cancelling leaves OutputTarget as it was, since only OKBtnClick writes it.
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpTopic(HelpContext); });
    connect(SrcList, &QListWidget::itemClicked, this, &Ttweebulkform::ShowDescription);
    // Also catches moves with the arrow keys, which itemClicked does not report.
    connect(SrcList, &QListWidget::currentRowChanged, this, &Ttweebulkform::ShowDescription);
    connect(DstList, &QListWidget::itemClicked, this, &Ttweebulkform::ShowDescription);
    connect(dstlist1, &QListWidget::itemClicked, this, &Ttweebulkform::UpdateButtons);

    resize(620, 460);
    // Needs the resize above, as rect() supplies half the window size. With a 1920 by 1080 area at
    // the origin the corner goes to (959, 539) minus (309, 229), which is (650, 310).
    if (QScreen* screen = QGuiApplication::primaryScreen()) move(screen->availableGeometry().center() - rect().center());
}

// Starts a fresh choice: the source list is refilled and both target lists are emptied. Divided
// data shows the layout panel, other data the cell content group, never both.
void Ttweebulkform::prepareform()
{
    CheckTarget(LMDRadioGroup1Items, OutputTarget);
    FillVariables(SrcList, 23, true);
    DstList->clear();
    dstlist1->clear();
    // Without a data set the test stops before the dereference and the data counts as not divided.
    const bool divided = CurrentDataSet && IsDivided(*CurrentDataSet);
    RadioGroup1->setVisible(!divided);
    Panel2->setVisible(divided);
    UpdateButtons();
}

std::vector<tvariabele*> Ttweebulkform::Sources() const { return Variables(SrcList); }
std::vector<tvariabele*> Ttweebulkform::Rows() const { return Variables(DstList); }
std::vector<tvariabele*> Ttweebulkform::Columns() const { return Variables(dstlist1); }

void Ttweebulkform::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    UpdateButtons();
}

void Ttweebulkform::UpdateButtons()
{
    const bool source = SrcList->count() > 0;
    for (QPushButton* b : {IncludeBtn, IncAllBtn, SpeedButton1, SpeedButton2}) b->setEnabled(source);
    ExcludeBtn->setEnabled(DstList->count() > 0);
    ExAllBtn->setEnabled(DstList->count() > 0);
    SpeedButton3->setEnabled(dstlist1->count() > 0);
    SpeedButton4->setEnabled(dstlist1->count() > 0);
    // Both lists need an entry, or the pair loops in OKBtnClick would make no table.
    OKBtn->setEnabled(DstList->count() > 0 && dstlist1->count() > 0);
    LMDRadioGroup1Items[1]->setText(FileItemText());
    ShowDescription();
}

void Ttweebulkform::ShowDescription()
{
    QListWidgetItem* item = SrcList->currentItem();
    Label1->setText(item ? codec::ToQString(VariableDescription(*VariableOf(item))) : QString());
}

// Copies the selected source entries to the target and leaves the source list whole, so one
// variable can serve as both row and column. Entries the target already holds are skipped: with A
// in the target and A and B selected, only B is added.
void Ttweebulkform::Include(QListWidget* target)
{
    const std::vector<QListWidgetItem*> chosen = Selected(SrcList);
    for (QListWidgetItem* item : chosen)
        if (!Holds(target, VariableOf(item))) Append(target, *item);
    if (!chosen.empty()) {
        SrcList->setFocus();
        SrcList->setCurrentItem(chosen.front());
        chosen.front()->setSelected(true);
    }
    UpdateButtons();
}

// Clearing first makes a duplicate check needless and gives the target the source list's present
// order; an order built by hand is lost.
void Ttweebulkform::IncludeAll(QListWidget* target)
{
    target->clear();
    for (int i = 0; i < SrcList->count(); ++i) Append(target, *SrcList->item(i));
    UpdateButtons();
}

// Takes out one entry per click, the first that Selected returns, and selects a neighbour so that
// repeated clicks work down the list.
void Ttweebulkform::Exclude(QListWidget* target)
{
    const std::vector<QListWidgetItem*> chosen = Selected(target);
    if (!chosen.empty()) {
        const int row = target->row(chosen.front());
        // takeItem hands ownership to the caller, so the item must be deleted here.
        delete target->takeItem(row);
        if (target->count() > 0) {
            target->clearSelection();
            // The entry that moved up into the gap is selected, or the new last one. Removing row
            // 1 of five selects row 1; removing row 4 leaves four entries, and min(4, 3) selects
            // row 3.
            const int next = std::min(row, target->count() - 1);
            target->setCurrentRow(next);
            target->item(next)->setSelected(true);
        }
    }
    UpdateButtons();
}

void Ttweebulkform::IncludeBtnClick() { Include(DstList); }
void Ttweebulkform::IncAllBtnClick() { IncludeAll(DstList); }
void Ttweebulkform::ExcludeBtnClick() { Exclude(DstList); }
void Ttweebulkform::ExAllBtnClick()
{
    DstList->clear();
    UpdateButtons();
}
void Ttweebulkform::SpeedButton1Click() { Include(dstlist1); }
void Ttweebulkform::SpeedButton2Click() { IncludeAll(dstlist1); }
void Ttweebulkform::SpeedButton3Click() { Exclude(dstlist1); }
void Ttweebulkform::SpeedButton4Click()
{
    dstlist1->clear();
    // item(0) is null in an empty list, hence the count test.
    if (DstList->count() > 0) {
        DstList->setCurrentRow(0);
        DstList->item(0)->setSelected(true);
    }
    UpdateButtons();
}

// Reordering the target lists also changes the order in which OKBtnClick makes the tables.
void Ttweebulkform::Button3Click()
{
    for (QListWidget* l : {SrcList, DstList, dstlist1}) OriginalOrder(l);
}

void Ttweebulkform::Button4Click()
{
    for (QListWidget* l : {SrcList, DstList, dstlist1}) ToggleAlphabetic(l);
}

void Ttweebulkform::OKBtnClick()
{
    // checkedId is -1 when no button is checked; that falls back to 0, the printer.
    const int target = std::max(0, target_->checkedId());
    // A refusal leaves the dialog open and the shared OutputTarget unchanged.
    if (!MayStart(target, this)) return;
    OutputTarget = target;
    LMDRadioGroup1Items[1]->setText(FileItemText());
    {
        // The block ends the hidden window and then the busy cursor before the file is closed and
        // the dialog accepted.
        common::tbusycursor busy;
        // The window that makes the tables is never shown.
        auto w = std::make_unique<Tshowkruisform>();
        // Both groups are read whichever panel is visible; on a fresh dialog the hidden one still
        // has its first button checked and gives 0. Set once, these choices hold for every table
        // of the run.
        w->kruis.cellcontent = std::max(0, content_->checkedId());
        w->kruis.tablelayout = std::max(0, layout_->checkedId());
        w->CheckBox1->setChecked(CheckBox1->isChecked());
        // Emptied once before the first table, not between tables; printselform may be null.
        if (printselform) printselform->Memo1->Clear();
        const std::vector<tvariabele*> rows = Rows(), columns = Columns();
        for (tvariabele* row : rows)
            for (tvariabele* column : columns) {
                // The same window is reused, so each pair must be set and calculated before it is
                // exported. Rows A and B with columns X and Y give AX, AY, BX, BY.
                w->SetVariables(*row, *column);
                w->maakuitvoer();
                switch (target) {
                    case 0: w->exportnaarprinter(); break;
                    case 1:
                    // Targets 1 and 2 share this call, whose arguments do not tell them apart;
                    // OutputTarget was set before the loops.
                    case 2: w->exportkruistabelbestand(false, false); break;
                    default: w->exportnaarword(); break;
                }
            }
    }
    // Closed only after the last pair, not after each table.
    if (target == 1) OutputTextFile.Close();
    accept();
}

// The result of exec is not needed, because OKBtnClick has done all the output before it accepts.
void OpenContingencyBulk(QWidget* parent)
{
    Ttweebulkform d(parent);
    d.prepareform();
    d.exec();
}

}  // namespace stats
