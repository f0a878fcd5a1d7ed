/*
 * Moves a text table's look and question data between the document and a tabbed dialog, and
 * carries out the editor's table actions. The dialog's constructor fills its widgets from
 * GetTableLook and SplitTableHint, and Apply sends them back through SetTableLook and
 * JoinTableHint, so the split and join functions must agree on the hint format. The actions look
 * up the table at the caret anew when they run and leave the document alone when there is none.
 * Changes to a table sit inside an edit block, so one undo takes back a whole command.
 */
#include "stats/output/tablepropsform.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "stats/model/messages.h"

namespace stats {

using richtext::ui::Editor;

namespace {
const QString Separator = QStringLiteral("%1%1");
}

// Cuts at the first separator, then takes the flag off the left part. "1_Age%1%1How old are you"
// gives required, the name "Age" and the explanation "How old are you". A hint without a separator
// is all flag and name, and an empty hint gives empty texts and required false.
ttablename SplitTableHint(const QString& hint)
{
    ttablename n;
    QString left = hint;
    int at = hint.indexOf(Separator);
    if (at >= 0) {
        n.explanation = hint.mid(at + Separator.size()).left(255);
        left = hint.left(at);
    }
    // Fewer than two characters cannot hold a flag, so they become the name as they stand and an
    // explanation found above is dropped: "A" gives the name "A", not required.
    if (left.size() < 2) {
        n.name = left;
        n.explanation.clear();
    } else {
        // The two flag characters are dropped unread here; only "1_" sets required, any other pair
        // counts as not required.
        n.name = left.mid(2).left(255);
        n.required = left.startsWith("1_");
    }
    return n;
}

QString JoinTableHint(const ttablename& n)
{
    return (n.required ? QStringLiteral("1_") : QStringLiteral("2_")) + n.name + Separator + n.explanation;
}

// ---------------------------------------------------------------- the dialog
TfrmRVItemProp::TfrmRVItemProp(QTextTable* table, QWidget* parent) : QDialog(parent), table_(table)
{
    setObjectName("frmRVItemProp");
    setWindowTitle("Properties");
    auto* outer = new QVBoxLayout(this);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName("PageControl");
    outer->addWidget(PageControl);

    // The look is read once to fill the widgets. An invalid background stands for no colour of its
    // own, which the fill button shows as "Auto".
    const richtext::TableLook look = richtext::GetTableLook(table);
    fill_ = look.background;

    tsTable = new QWidget(PageControl);
    tsTable->setObjectName("tsTable");
    auto* form = new QFormLayout(tsTable);
    // The range must be set before the value: a spin box clamps to its present range, and a new
    // QDoubleSpinBox stops at 99.99, so a border of 150 would be cut.
    auto real = [&](const char* name, double v, double hi) {
        auto* s = new QDoubleSpinBox(tsTable);
        s->setObjectName(name);
        s->setRange(0, hi);
        s->setValue(v);
        return s;
    };
    auto* gbTable = new QGroupBox("Table", tsTable);
    auto* tf = new QFormLayout(gbTable);
    seTableWidth = new QSpinBox(gbTable);
    seTableWidth->setObjectName("seTableWidth");
    seTableWidth->setRange(0, 10000);
    cmbWidthType = new QComboBox(gbTable);
    cmbWidthType->setObjectName("cmbWidthType");
    cmbWidthType->addItems({"percents", "pixels"});
    // The box takes whole numbers, so a width of 33.5 percent shows as 33. A table of variable
    // width shows 0 pixels, and Apply turns 0 back into a variable width.
    if (look.width.type() == QTextLength::PercentageLength) {
        cmbWidthType->setCurrentIndex(0);
        seTableWidth->setValue(int(look.width.rawValue()));
    } else {
        cmbWidthType->setCurrentIndex(1);
        seTableWidth->setValue(look.width.type() == QTextLength::FixedLength ? int(look.width.rawValue()) : 0);
    }
    auto* widthRow = new QHBoxLayout;
    widthRow->addWidget(seTableWidth);
    widthRow->addWidget(cmbWidthType);
    tf->addRow("Width:", widthRow);
    btnFillColor = new QPushButton("Auto", gbTable);
    btnFillColor->setObjectName("btnFillColor");
    if (fill_.isValid())
        btnFillColor->setText(fill_.name());
    connect(btnFillColor, &QPushButton::clicked, this, [this] {
        // A cancelled colour dialog returns an invalid colour, so fill_ and the caption then stay
        // as they were.
        QColor c = QColorDialog::getColor(fill_.isValid() ? fill_ : QColor(Qt::white), this);
        if (c.isValid()) {
            fill_ = c;
            btnFillColor->setText(c.name());
        }
    });
    tf->addRow("Fill color:", btnFillColor);
    seCellPadding = real("seCellPadding", look.padding, 100);
    seCellSpacing = real("seCellSpacing", look.spacing, 100);
    seTableBorder = real("seTableBorder", look.border, 1000);
    seCellBorder = real("seCellBorder", look.cellBorder, 1000);
    tf->addRow("Cell padding:", seCellPadding);
    tf->addRow("Cell spacing:", seCellSpacing);
    tf->addRow("Table Border...", seTableBorder);
    tf->addRow("Cell Borders...", seCellBorder);
    form->addRow(gbTable);
    auto* gbPrint = new QGroupBox("Printing", tsTable);
    auto* pf = new QFormLayout(gbPrint);
    seHeadingRows = new QSpinBox(gbPrint);
    seHeadingRows->setObjectName("seHeadingRows");
    seHeadingRows->setRange(0, table->rows());
    seHeadingRows->setValue(look.headerRows);
    pf->addRow("Count of heading rows:", seHeadingRows);
    pf->addRow(new QLabel("Heading rows are repeated on each page of the table", gbPrint));
    form->addRow(gbPrint);
    PageControl->addTab(tsTable, "Table");

    Name = new QWidget(PageControl);
    Name->setObjectName("Name");
    auto* nl = new QVBoxLayout(Name);
    GroupBox2 = new QGroupBox("Name in tabulon", Name);
    GroupBox2->setObjectName("GroupBox2");
    auto* gl = new QVBoxLayout(GroupBox2);
    Label3 = new QLabel("Name", GroupBox2);
    Label3->setObjectName("Label3");
    Edit2 = new QLineEdit(GroupBox2);
    Edit2->setObjectName("Edit2");
    Edit2->setMaxLength(255);
    Label12 = new QLabel("Toelichting ( in Tabulon)", GroupBox2);
    Label12->setObjectName("Label12");
    Edit1 = new QLineEdit(GroupBox2);
    Edit1->setObjectName("Edit1");
    Edit1->setMaxLength(255);
    CheckBox1 = new QCheckBox("Make this a rerequired question", GroupBox2);
    CheckBox1->setObjectName("CheckBox1");
    gl->addWidget(Label3);
    gl->addWidget(Edit2);
    gl->addWidget(Label12);
    gl->addWidget(Edit1);
    gl->addWidget(CheckBox1);
    nl->addWidget(GroupBox2);
    nl->addStretch();
    PageControl->addTab(Name, "Name");

    ttablename n = SplitTableHint(richtext::TableHint(table));
    CheckBox1->setChecked(n.required);
    Edit2->setText(n.name);
    Edit1->setText(n.explanation);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnOk = new QPushButton("OK", this);
    btnOk->setObjectName("btnOk");
    btnOk->setDefault(true);
    btnCancel = new QPushButton("Cancel", this);
    btnCancel->setObjectName("btnCancel");
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    outer->addLayout(buttons);
    // Apply comes before accept so that the table already has its new look when exec() returns in
    // ShowTableProperties, which then repaints.
    connect(btnOk, &QPushButton::clicked, this, [this] {
        Apply();
        accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmRVItemProp::Apply()
{
    // Starts from the table's present look instead of an empty one, so that any property the
    // dialog has no widget for keeps its value.
    richtext::TableLook look = richtext::GetTableLook(table_);
    look.border = seTableBorder->value();
    look.cellBorder = seCellBorder->value();
    look.padding = seCellPadding->value();
    look.spacing = seCellSpacing->value();
    look.headerRows = seHeadingRows->value();
    // At 0 the unit chosen in the combo box no longer matters: a default QTextLength is of
    // variable length and lets the layout find the width.
    if (seTableWidth->value() <= 0)
        look.width = QTextLength();
    else
        look.width = QTextLength(cmbWidthType->currentIndex() == 0 ? QTextLength::PercentageLength : QTextLength::FixedLength,
                                 seTableWidth->value());
    look.background = fill_;
    // The cursor serves only to open an edit block on the document. Look and hint change inside
    // it, so one undo reverts both; every beginEditBlock needs its endEditBlock.
    QTextCursor c(table_->document());
    c.beginEditBlock();
    richtext::SetTableLook(table_, look);
    richtext::SetTableHint(table_, JoinTableHint({Edit2->text(), Edit1->text(), CheckBox1->isChecked()}));
    c.endEditBlock();
}

void ShowTableProperties(Editor* editor)
{
    QTextTable* t = editor->CurrentTable();
    if (!t)
        return;
    TfrmRVItemProp d(t, editor->window());
    if (d.exec() == QDialog::Accepted)
        editor->viewport()->update();
}

// ---------------------------------------------------------------- actions
void ToggleTableBorders(QTextTable* t)
{
    // The former width is not kept: a border of 3 goes to 0, and the next call brings it back as
    // 1. The sides follow the new width, so the cells cannot get out of step with the frame even
    // if they differed before.
    richtext::TableLook look = richtext::GetTableLook(t);
    look.border = look.border <= 0 ? 1 : 0;
    const int sides = look.border > 0 ? richtext::AllSides : 0;
    QTextCursor c(t->document());
    c.beginEditBlock();
    richtext::SetTableLook(t, look);
    for (const QTextTableCell& cell : richtext::CellsInReadingOrder(t))
        richtext::SetCellSides(t, cell.row(), cell.column(), sides);
    c.endEditBlock();
}

// The editor becomes the parent and so deletes this object and its actions with itself.
// UpdateStates runs last because it dereferences the action pointers that the Make calls set.
tanswercellactions::tanswercellactions(Editor* editor) : QObject(editor), ed_(editor)
{
    setObjectName("answercellactions");
    TableCellRadio = Make("rvActionsTableCellRadio", "Multiple Choice question");
    TableCellCheck = Make("rvActionsTableCellCheck", "Yes-no question");
    TableCellDefault = Make("rvActionsTableCellDefault", "Normal celL");
    TableCellMultimc = Make("rvActionsTableCellMultimc", "Ranked choices");
    TableCellChecked = Make("rvActionTableCellChecked", QString());
    TableNoGrids = Make("rvActionTableNoGrids", "Geen randen tabel en geen randen cellen");
    TableHintTable = Make("rvActionTableHintTable", "Name in tabulon");
    TableSelectCell = Make("rvActionTableSelectCell", "Select C&ell");
    connect(TableCellRadio, &QAction::triggered, this, [this] { SetKind(rvcRadio); });
    connect(TableCellCheck, &QAction::triggered, this, [this] { SetKind(rvcCheck); });
    connect(TableCellDefault, &QAction::triggered, this, [this] { SetKind(rvcCDefault); });
    connect(TableCellMultimc, &QAction::triggered, this, [this] { SetKind(rvcmulti); });
    connect(TableNoGrids, &QAction::triggered, this, [this] { ToggleAllBorders(); });
    connect(TableHintTable, &QAction::triggered, this, [this] { AskTableName(); });
    connect(TableSelectCell, &QAction::triggered, ed_, &Editor::SelectCell);
    connect(ed_, &QTextEdit::cursorPositionChanged, this, &tanswercellactions::UpdateStates);
    connect(ed_, &QTextEdit::selectionChanged, this, &tanswercellactions::UpdateStates);
    UpdateStates();
}

QAction* tanswercellactions::Make(const char* objectName, const QString& caption)
{
    auto* a = new QAction(caption, this);
    a->setObjectName(objectName);
    a->setProperty("category", "RVE Table");
    return a;
}

// Runs on each caret move and selection change, so the actions follow the caret into and out of a
// table. TableCellMultimc is left out of the list and held disabled, which keeps its connected
// handler from being triggered.
void tanswercellactions::UpdateStates()
{
    const bool table = ed_->CurrentTable() != nullptr;
    for (QAction* a : {TableCellRadio, TableCellCheck, TableCellDefault, TableCellChecked, TableNoGrids,
                       TableHintTable, TableSelectCell})
        a->setEnabled(table);
    TableCellMultimc->setEnabled(false);
}

bool tanswercellactions::SetKind(trvcelloptions kind)
{
    QTextTable* t = ed_->CurrentTable();
    if (!t)
        return false;
    std::vector<std::pair<int, int>> cells = ed_->SelectedCells();
    // Works out the count as it would be after the change, before anything is touched, so a
    // refusal leaves document and undo history alone. Cells that are check cells already are not
    // counted twice: with 58 in the table and 3 selected, one of them a check cell, the result is
    // 58 + 2 = 60.
    if (kind == rvcCheck) {
        int after = CheckCellCount(t);
        for (auto [r, c] : cells)
            after += CellKind(t->cellAt(r, c)) != rvcCheck;
        if (after > MaxCheckCells) {
            ShowMessageBox(TooManyCheckCellsMessage, "", mtWarning, mbOK);
            return false;
        }
    }
    QTextCursor c(ed_->document());
    c.beginEditBlock();
    for (auto [r, col] : cells)
        SetCellKind(t, r, col, kind);
    // Must stay inside the edit block: otherwise undoing the new kinds would leave the radio
    // cells' normalisation behind as a separate step.
    NormalizeRadioCells(t);
    c.endEditBlock();
    ed_->UpdateTable(t);
    return true;
}

void tanswercellactions::ToggleAllBorders()
{
    if (QTextTable* t = ed_->CurrentTable()) {
        ToggleTableBorders(t);
        ed_->viewport()->update();
    }
}

void tanswercellactions::AskTableName()
{
    QTextTable* t = ed_->CurrentTable();
    if (!t)
        return;
    // Offers the raw hint for editing, flag and separator included, not just the name part. The
    // text passes through ToModel and back through FromModel, and a cancelled prompt leaves the
    // hint unchanged.
    std::string text = richtext::ToModel(richtext::TableHint(t));
    if (!AskText("Name item", "Name in tabulon", text))
        return;
    QTextCursor c(ed_->document());
    c.beginEditBlock();
    richtext::SetTableHint(t, richtext::FromModel(text));
    c.endEditBlock();
}

}  // namespace stats
