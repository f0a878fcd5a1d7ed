/*
 * Shows the working list in a grid and writes typed names and comments straight back into it. Grid
 * row 0 holds the headers, so row n stands for list entry n - 1 throughout. SetList and SetDialogs
 * come before prepareform, which binds the grid. A kind is changed through ChangeClick, which lets
 * the definition dialog work on a copy and swaps that copy in after OK. Moving, changing, printing
 * and closing first call ApplyEdit, so that text still in a cell editor reaches its variable
 * before the list is used.
 */
#include "stats/shell/variables/ontwerpform.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "stats/data/grouping.h"
#include "stats/draw/helptopic.h"
#include "stats/math/variabledesign.h"
#include "stats/shell/settings/ontwerpindelingsform.h"
#include "stats/shell/variables/ontwerplabelsform.h"
#include "stats/shell/variables/ontwerpvarform.h"
#include "stats/shell/variables/printeropzetform.h"
#include "common/widgets/listgrid.h"

namespace stats {

namespace {
// The number, Variable and Type columns keep these widths; FitColumns gives the Comment column
// what is left.
constexpr int DesignWidths[3] = {64, 127, 129};
}

TontwerpForm::TontwerpForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ontwerpForm"));
    setSizeGripEnabled(true);
    StringGrid1 = new common::TListGrid(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->SetColCount(4);
    StringGrid1->SetFixedCols(1);
    for (int c = 0; c < 3; ++c) StringGrid1->SetColWidth(c, DesignWidths[c]);
    StringGrid1->setMinimumSize(500, 250);
    // Cells are painted from the list itself, so after a change to a variable a viewport update is
    // enough to show it.
    StringGrid1->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& r, bool, bool) {
        QFontMetrics fm(p.font());
        const int y = r.top() + 4 + fm.ascent();
        auto centred = [&](const QString& t) {
            // Centred, but never starting more than 60 pixels into the cell. In a cell from 320 to
            // 619 a text 59 wide would centre at 440 and is drawn at 380, so the header of a wide
            // Comment column stays near its left edge.
            const int x = std::min(r.left() + 60, (r.left() + r.right() - fm.horizontalAdvance(t)) / 2);
            p.drawText(x, y, t);
        };
        if (row == 0) {
            static const char* headers[4] = {"", "Variable", "Type", "Comment"};
            if (col < 4) centred(QString::fromUtf8(headers[col]));
            return;
        }
        if (col == 0) {
            centred(QString::number(row));
            return;
        }
        // Without a list, or on a row past its end, the cell stays blank instead of indexing
        // outside the list.
        if (!list_ || row - 1 >= list_->Count()) return;
        const tvariabele& v = (*list_)[row - 1];
        if (col == 2) {
            // A raised light-grey button face with the kind's name.
            p.fillRect(r, QColor(0xE6, 0xE6, 0xE6));
            p.setPen(Qt::white);
            p.drawLine(r.topLeft(), r.topRight());
            p.setPen(Qt::black);
            p.drawLine(r.topRight(), r.bottomRight());
            p.drawLine(r.bottomLeft(), r.bottomRight());
            p.drawText(r.left() + 5, y, codec::ToQString(KindName(v.kind)));
            return;
        }
        p.drawText(r.left() + 5, y, codec::ToQString(col == 1 ? v.name : v.description));
    };
    StringGrid1->OnGetEditText = [this](int col, int row) -> std::string {
        // The Type column yields an empty text, because a kind is not edited as text.
        if (!list_ || row < 1 || row - 1 >= list_->Count()) return {};
        const tvariabele& v = (*list_)[row - 1];
        return col == 1 ? v.name : col == 3 ? v.description : std::string();
    };
    // Names and comments as typed, at once.
    StringGrid1->OnSetEditText = [this](int col, int row, const std::string& text) {
        // Exchange clears editing_ while it swaps two entries; text arriving at that moment would
        // otherwise be stored in the variable that has just taken over the row.
        if (!editing_ || !list_ || row < 1 || row - 1 >= list_->Count()) return;
        tvariabele& v = (*list_)[row - 1];
        if (col == 1) v.name = text;
        else if (col == 3) v.description = text;
    };
    StringGrid1->OnSelectCell = [this](int col, int row) {
        // This points into the list, so it must be set again whenever the entry in the row is
        // replaced, as ChangeClick does.
        selected = list_ && row >= 1 && row - 1 < list_->Count() ? &(*list_)[row - 1] : nullptr;
        // PlaceChangeButton asks the grid for its current row, so it is queued to run after this
        // callback, when the selection has been completed.
        QMetaObject::invokeMethod(this, [this] { PlaceChangeButton(); }, Qt::QueuedConnection);
        (void)col;
        return true;
    };
    // The names are checked when the window closes, not per cell.
    connect(StringGrid1, &common::TListGrid::onendedit, this,
            [](common::TListGrid* grid, int, int, const std::string&) { grid->accepted = true; });
    // The grid's signals set the flag, which is why InsertClick and DeleteClick do not set it
    // themselves.
    for (auto signal : {&common::TListGrid::oninsertregel, &common::TListGrid::onverwijderregel})
        connect(StringGrid1, signal, this, [this](common::TListGrid*) { structurechanged = true; });
    connect(StringGrid1, &common::TListGrid::onupdategrid, this, [this](common::TListGrid*) {
        // After an insert or delete the same row number can stand for another variable, so the
        // pointer is looked up afresh.
        selected = list_ && StringGrid1->Row() >= 1 && StringGrid1->Row() - 1 < list_->Count()
                       ? &(*list_)[StringGrid1->Row() - 1]
                       : nullptr;
        PlaceChangeButton();
    });
    // The Type column has no editor of its own: Change opens the definition dialog.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        auto* editor = qobject_cast<QLineEdit*>(now);
        // Set both ways on each focus change, so an editor that was read-only in the Type column
        // can be typed in again elsewhere.
        if (editor && StringGrid1->isAncestorOf(editor)) editor->setReadOnly(StringGrid1->Col() == 2);
    });

    // A child of the viewport, so that PlaceChangeButton can use the cell's rectangle as the
    // button's position without converting it.
    ChangeBtn = new QPushButton(QStringLiteral("Change"), StringGrid1->viewport());
    ChangeBtn->setObjectName(QStringLiteral("ChangeBtn"));
    ChangeBtn->setAutoDefault(false);
    ChangeBtn->setFixedSize(56, 16);
    ChangeBtn->hide();

    auto button = [this](const char* name, const char* caption, const char* hint) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromUtf8(name));
        // A push button with autoDefault on would take Enter over from OK when it has the focus.
        b->setAutoDefault(false);
        if (*hint) b->setToolTip(QString::fromUtf8(hint));
        return b;
    };
    InsertBtn = button("InsertBtn", "Insert", "Insert variable       Ins");
    DeleteBtn = button("DeleteBtn", "Delete", "Delete variable         Ctrl Del");
    OutputBtn = button("OutputBtn", "Output", "Print set-up file");
    OKBtn = button("OKBtn", "OK", "");
    OKBtn->setDefault(true);
    CancelBtn = button("CancelBtn", "Cancel", "");
    HelpBtn = button("HelpBtn", "Help", "");
    auto arrow = [this](const char* name, Qt::ArrowType type, const char* hint) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromUtf8(name));
        b->setArrowType(type);
        b->setToolTip(QString::fromUtf8(hint));
        return b;
    };
    DownBtn = arrow("DownBtn", Qt::DownArrow, "Omlaag");
    UpBtn = arrow("UpBtn", Qt::UpArrow, "Omhoog");

    auto* side = new QVBoxLayout;
    side->addWidget(UpBtn);
    side->addWidget(DownBtn);
    side->addStretch(1);
    auto* body = new QHBoxLayout;
    body->addWidget(StringGrid1, 1);
    body->addLayout(side);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {InsertBtn, DeleteBtn, OutputBtn}) buttons->addWidget(b);
    buttons->addStretch(1);
    for (QPushButton* b : {OKBtn, CancelBtn, HelpBtn}) buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);
    resize(700, 420);

    connect(InsertBtn, &QPushButton::clicked, this, &TontwerpForm::InsertClick);
    connect(DeleteBtn, &QPushButton::clicked, this, &TontwerpForm::DeleteClick);
    connect(OutputBtn, &QPushButton::clicked, this, &TontwerpForm::OutputClick);
    connect(ChangeBtn, &QPushButton::clicked, this, &TontwerpForm::ChangeClick);
    connect(DownBtn, &QToolButton::clicked, this, &TontwerpForm::MoveDown);
    connect(UpBtn, &QToolButton::clicked, this, &TontwerpForm::MoveUp);
    connect(OKBtn, &QPushButton::clicked, this, &TontwerpForm::OKClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpTopic(1700); });
}

// The grid is a child widget and is deleted after this body has run, so it lets go of the caller's
// list here.
TontwerpForm::~TontwerpForm() { StringGrid1->SetList(nullptr); }

void TontwerpForm::SetDialogs(Tontwerpvarform* definition, Tontwerplabelsform* labels, Tontwerpindelingsform* classes) {
    definition_ = definition;
    labels_ = labels;
    classes_ = classes;
}

// The order matters: an empty list gets its first variable before the grid is bound, so that row 1
// exists when it is focused. That added variable counts as a change of structure. Focusing may set
// selected through OnSelectCell; it is cleared last, so it stays null until a later selection or
// grid update.
void TontwerpForm::prepareform(const std::string& title) {
    if (!list_) return;
    title_ = title;
    if (list_->Count() == 0) {
        list_->AddNewItem();
        structurechanged = true;
    }
    StringGrid1->SetList(list_);
    StringGrid1->FocusCell(1, 1);
    setWindowTitle(QStringLiteral("Set-up of file   ") + QString::fromStdString(title));
    FitColumns();
    selected = nullptr;
}

// With a grid 700 wide and a scroll bar of 16, the Comment column gets 700 - 64 - 127 - 129 - 16 -
// 8 = 356 pixels. It never gets less than 40. The button is placed again because the cells may
// have moved.
void TontwerpForm::FitColumns() {
    const int rest = StringGrid1->width() - DesignWidths[0] - DesignWidths[1] - DesignWidths[2] -
                     style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 8;
    StringGrid1->SetColWidth(3, std::max(rest, 40));
    PlaceChangeButton();
}

void TontwerpForm::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    FitColumns();
}

// prepareform may run before the layout has given the grid its real width, so the columns are
// fitted again on showing.
void TontwerpForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FitColumns();
}

void TontwerpForm::PlaceChangeButton() {
    const int row = StringGrid1->Row();
    const QRect r = StringGrid1->CellRect(2, row);
    // An empty rectangle means there is no visible Type cell to put the button on.
    if (!list_ || row < 1 || row - 1 >= list_->Count() || r.isEmpty()) {
        ChangeBtn->hide();
        return;
    }
    // QRect::right() is the last pixel inside the cell, hence the first + 1; the second lets the
    // button cover the grid line. For a cell from 191 to 319 the 56 pixel button starts at 265 and
    // ends at 320.
    ChangeBtn->move(r.right() + 1 - ChangeBtn->width() + 1, r.top() + 3);
    ChangeBtn->show();
    ChangeBtn->raise();
}

void TontwerpForm::InsertClick() {
    StringGrid1->InsertRow(StringGrid1->Row());
    StringGrid1->setFocus();
}

void TontwerpForm::DeleteClick() {
    StringGrid1->DeleteRow(StringGrid1->Row());
    StringGrid1->setFocus();
}

// Takes grid rows, which the callers have checked: rows 2 and 3 swap entries 1 and 2. The open
// edit is applied before the swap so that it lands in the variable it was typed for, and the focus
// then follows the moved variable to its new row.
void TontwerpForm::Exchange(int row, int other) {
    StringGrid1->ApplyEdit();
    StringGrid1->HideEditor();
    editing_ = false;
    list_->Exchange(row - 1, other - 1);
    structurechanged = true;
    StringGrid1->FocusCell(StringGrid1->Col(), other);
    editing_ = true;
    StringGrid1->viewport()->update();
}

void TontwerpForm::MoveDown() {
    const int row = StringGrid1->Row();
    // The last row has nothing below it: with 3 variables, rows 1 and 2 can move down, and in
    // MoveUp rows 2 and 3 can move up.
    if (!list_ || row < 1 || row >= list_->Count()) return;
    Exchange(row, row + 1);
}

void TontwerpForm::MoveUp() {
    const int row = StringGrid1->Row();
    if (!list_ || row <= 1 || row > list_->Count()) return;
    Exchange(row, row - 1);
}

// The dialog edits a copy, so Cancel leaves the list untouched. On OK the copy takes the place of
// the old entry at the same index.
void TontwerpForm::ChangeClick() {
    const int row = StringGrid1->Row();
    if (!list_ || !definition_ || row < 1 || row - 1 >= list_->Count()) return;
    StringGrid1->ApplyEdit();
    StringGrid1->HideEditor();
    tvariabele& old = (*list_)[row - 1];
    // The copy's source is the data set's variable, so the class design shows its values.
    auto copy = tvariabele::CreateCopy(old);
    copy->source = old.source;
    definition_->SetDialogs(classes_, labels_);
    definition_->SetVariable(copy.get());
    definition_->prepareform();
    const bool ok = definition_->exec() == QDialog::Accepted;
    // The definition dialog outlives this call but the copy may not, so its pointer is cleared
    // before the copy is dropped or moved into the list.
    definition_->SetVariable(nullptr);
    if (!ok) return;
    // Read after the OK test, since a kind chosen and then cancelled changes nothing in the list.
    if (definition_->kindchanged) structurechanged = true;
    list_->Replace(row - 1, std::move(copy));
    // The row now holds another object; the earlier pointer would refer to the replaced one.
    selected = &(*list_)[row - 1];
    StringGrid1->UpdateRows();
    StringGrid1->FocusCell(std::max(StringGrid1->Col(), 1), row);
    StringGrid1->viewport()->update();
}

void TontwerpForm::OutputClick() {
    if (!list_) return;
    // The set-up is printed from the working list, including changes not yet confirmed with OK.
    StringGrid1->ApplyEdit();
    Tprinteropzetform out(this);
    out.SetList(list_, codec::FromUtf8(title_), title_);
    out.exec();
}

void TontwerpForm::OKClick() {
    if (!list_) return;
    StringGrid1->ApplyEdit();
    StringGrid1->HideEditor();
    std::string message;
    // The last typed name is already in the list here, so it takes part in the check. On a fault
    // accept() is not reached and the window stays open with the edits intact.
    if (!CheckVariableList(*list_, message)) {
        common::ShowMessageBox(message, "", common::mtWarning, common::mbOK);
        return;
    }
    accept();
}

}  // namespace stats
