// The card tray of the data table window: one case at a time, the shown variables as name and
// value cells running down the rows and on into the next column pair, like index cards.
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QStackedWidget>
#include <QToolButton>
#include <algorithm>

#include "platform/rtl/rtl.h"
#include "platform/widgets/drawgrid.h"
#include "common/messages/messages.h"
#include "stats/math/variableops.h"
#include "stats/shell/datatable/ppncontrols.h"
#include "stats/shell/datatable/ppnform.h"

namespace stats {

using widgets::TDrawGrid;
using namespace ppn;

// Lays out the tray: as many rows as fit in the grid's height, then as many name and value column
// pairs as the shown variables need. Run it again whenever the shown variables, the grid's size or
// its column widths change, since cardRows_ and cardColumns_ drive CardVariable, the drawing and
// the arrow keys.
void Tppnform::prepareformulier() {
    const int shown = int(shownVariables_.size());
    c_->cardTray->setEnabled(shown > 0);
    // The layout divides by the row count, so a grid lower than two rows still gets one.
    cardRows_ = std::max(DrawGrid2->height() / CardRowPitch - 1, 1);
    DrawGrid2->SetRowCount(cardRows_);
    // Rounds up: 25 variables in 10 rows give 24 / 10 + 1 = 3 pairs, so 6 grid columns. With no
    // variables and one row the sum is 0, and the lower bound keeps one pair.
    cardColumns_ = std::max((shown - 1) / cardRows_ + 1, 1);
    DrawGrid2->SetColCount(2 * cardColumns_);
    QWidget* page = c_->TabSheet2;
    const int panelHeight = c_->cardPanel->sizeHint().height();
    if (!NarrowsCardTray()) {
        // The grid keeps its place on the page; a single pair takes one row per variable.
        if (cardColumns_ == 1) {
            // All variables fit in one pair, so the rows are cut back to the variables and no
            // blank cells follow; one row remains when nothing is shown.
            cardRows_ = std::max(shown, 1);
            DrawGrid2->SetRowCount(cardRows_);
        }
    } else if (cardColumns_ == 1) {
        // A single pair keeps its own width, lined up with the first-record button.
        const int width = 2 * DrawGrid2->ColWidth(0) + DrawGrid2->ColWidth(1) + 100;
        const int left = c_->cardPanel->x() + c_->firstButton->x();
        DrawGrid2->setGeometry(left, DrawGrid2->y(), width, DrawGrid2->height());
        cardRows_ = std::max(shown, 1);
        DrawGrid2->SetRowCount(cardRows_);
    } else {
        DrawGrid2->setGeometry(0, 0, page->width(), std::max(page->height() - panelHeight, 50));
    }
    DrawGrid2->FocusCell(1, 0);
    bool can = true;
    // Called directly so that the grid's editing option suits the variable now in the first value
    // cell; the answer in can is not needed.
    SelectCardCell(DrawGrid2->Col(), DrawGrid2->Row(), can);
    c_->keepFirst->setEnabled(PageControl1->currentIndex() == 0 && shown > 1);
    DrawGrid2->Invalidate();
}

// Variables run down a pair and then on to the next. With 10 rows, column 5, row 3 is pair 2 and
// index 2 * 10 + 3 = 23; column 4 gives the same variable, as name and value share it. Null means
// a cell past the last variable. The row test matters, because a row too far would otherwise land
// in the next pair.
tvariabele* Tppnform::CardVariable(int col, int row) const {
    if (col < 0 || row < 0 || row >= cardRows_) return nullptr;
    const int index = (col / 2) * cardRows_ + row;
    if (index >= int(shownVariables_.size())) return nullptr;
    return shownVariables_[size_t(index)];
}

QString Tppnform::CopiedCardCell() const {
    tvariabele* v = CardVariable(DrawGrid2->Col(), DrawGrid2->Row());
    if (!v || !cardCase_) return {};
    bool nottext = false, asnumber = false;
    return Q(CaseValueText(DataSet(), v, cardCase_, nottext, asnumber));
}

// Only value cells, the odd columns, that hold a variable can be selected. For those it also
// switches editing: off in a view-only window, and off for a labelled variable while LabelsDown()
// holds. A refused cell leaves the editing option as it was.
void Tppnform::SelectCardCell(int col, int row, bool& can) {
    tvariabele* v = CardVariable(col, row);
    can = col % 2 == 1 && v != nullptr;
    if (!can) return;
    bool editing = !viewOnly && !(v->HasLabels() && LabelsDown());
    DrawGrid2->SetOption(widgets::goEditing, editing);
}

void Tppnform::DrawCardCell(QPainter& p, int col, int row, const QRect& r, unsigned state) {
    tsetup* ds = DataSet();
    // Without a current case there is no value to read, so the cell is painted blank before
    // cardCase_ is used.
    if (!ds || busy || !cardCase_) {
        p.fillRect(r, Qt::white);
        return;
    }
    tvariabele* v = CardVariable(col, row);
    if (!v) {
        p.fillRect(r, ppn::ButtonFace);
        return;
    }
    const int pair = col / 2;
    const int index = pair * cardRows_ + row;
    // The last pair may end early: with 25 variables in 10 rows, index 24 stands in row 4 and
    // still needs the closing line beneath it.
    const bool lastOfPair = row == cardRows_ - 1 || index == int(shownVariables_.size()) - 1;
    QFontMetrics fm(p.font());
    if (col % 2 == 0) {
        p.fillRect(r, ppn::ButtonFace);
        // Pairs after the first start their frame 10 pixels in, leaving a gap between pairs.
        const int frameLeft = pair == 0 ? r.left() : r.left() + 10;
        if (pair > 0) p.fillRect(QRect(r.left(), r.top(), 10, r.height()), ppn::ButtonFace);
        p.setPen(Qt::black);
        p.save();
        // Keeps a long name inside its own cell.
        p.setClipRect(QRect(frameLeft, r.top(), r.right() - frameLeft, r.height()));
        p.drawText(r.left() + (pair == 0 ? 5 : 15), r.top() + 4 + fm.ascent(), Q(v->name));
        p.restore();
        if (ClosedCardBorders()) {
            p.drawLine(frameLeft, r.top(), frameLeft, r.bottom());
            p.drawLine(frameLeft, r.bottom(), r.right(), r.bottom());
            if (row == 0) p.drawLine(frameLeft, r.top(), r.right(), r.top());
        } else {
            // Right and bottom only; later pairs keep the line at their frame's left.
            p.drawLine(r.right(), r.top(), r.right(), r.bottom());
            p.drawLine(frameLeft, r.bottom(), r.right(), r.bottom());
            if (pair > 0) p.drawLine(frameLeft, r.top(), frameLeft, r.bottom());
        }
        return;
    }
    const bool selected = (state & widgets::gdSelected) != 0;
    p.fillRect(r, selected ? palette().color(QPalette::Highlight) : QColor(Qt::white));
    p.setPen(selected ? Qt::white : Qt::black);
    bool nottext = false, asnumber = false;
    const QString text = Q(CaseValueText(ds, v, cardCase_, nottext, asnumber));
    const bool left = IsTextKind(v->kind);
    CellText(p, DrawGrid2, col, r, text, !left, left ? 2 : 5);
    // A selected cell wrote its text in white; the border lines must be black again.
    p.setPen(Qt::black);
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
    if (row == 0 && ClosedCardBorders()) p.drawLine(r.left(), r.top(), r.right(), r.top());
    if (lastOfPair) p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
}

// Moves the focus by whole variables and always lands on a value cell. Every pair before the last
// is full, so only moves into or within the last pair need a check against the number of
// variables.
void Tppnform::CardKeyMove(int key) {
    const int shown = int(shownVariables_.size());
    if (shown == 0) return;
    int pair = DrawGrid2->Col() / 2;
    int row = DrawGrid2->Row();
    const int lastPair = (shown - 1) / cardRows_;
    switch (key) {
        case Qt::Key_Up:
            if (row > 0) {
                --row;
            } else if (pair > 0) {
                --pair;
                row = cardRows_ - 1;
            }
            break;
        case Qt::Key_Down:
            // With 25 variables in 10 rows, Down from row 9 of pair 0 goes to row 0 of pair 1, and
            // Down from the last variable, row 4 of pair 2, stays put.
            if (row < cardRows_ - 1 && pair * cardRows_ + row + 1 < shown) {
                ++row;
            } else if (pair < lastPair) {
                ++pair;
                row = 0;
            }
            break;
        case Qt::Key_Left:
            if (pair > 0) --pair;
            break;
        case Qt::Key_Right:
            if (pair < lastPair) {
                ++pair;
                // The last pair can be shorter: from row 8 of pair 1 the focus goes to row min(8,
                // 25 - 1 - 20) = 4.
                row = std::min(row, shown - 1 - pair * cardRows_);
            }
            break;
        default: return;
    }
    DrawGrid2->FocusCell(2 * pair + 1, row);
}

void Tppnform::CardScroll() {
    // A pair is never cut at the left edge.
    const int left = DrawGrid2->LeftCol();
    // An odd left column is a value whose name has scrolled out of view. It moves on when the
    // focus lies more than four columns further, otherwise back: from left column 3, focus 9 gives
    // 4 and focus 5 gives 2.
    if (left % 2 == 1) DrawGrid2->SetLeftCol(DrawGrid2->Col() > left + 4 ? left + 1 : left - 1);
}

// Makes a case the current card. The index is clamped, so 9 of 5 cases becomes 4; an empty list
// gives -1 and a null cardCase_. That pointer refers to an element of the case list and must be
// taken anew after each insertion or deletion.
void Tppnform::SetCard(int index) {
    tsetup* ds = DataSet();
    if (!ds) return;
    DrawGrid2->HideEditor();
    const int n = ds->cases->Count();
    cardIndex_ = std::clamp(index, 0, std::max(n - 1, 0));
    if (n == 0) cardIndex_ = -1;
    cardCase_ = cardIndex_ >= 0 ? &(*ds->cases)[cardIndex_] : nullptr;
    invalidategrids();
}

void Tppnform::CardInsert() {
    tsetup* ds = DataSet();
    if (!ds || viewOnly) return;
    DrawGrid2->HideEditor();
    const int n = ds->cases->Count();
    // Without a valid current card the new case goes to the end; in an empty list the index
    // becomes -1 and the case is inserted at 0.
    if (cardIndex_ < 0 || cardIndex_ >= n) cardIndex_ = n - 1;
    ds->cases->Insert(cardIndex_ + 1, ds->cases->NewItem());
    ds->changed = true;
    ++cardIndex_;
    cardCase_ = &(*ds->cases)[cardIndex_];
    restoreVariable_ = nullptr;
    SetTableRows(ds->cases->Count() + 10);
    geeftelling();
    invalidategrids();
}

void Tppnform::CardDelete() {
    tsetup* ds = DataSet();
    if (!ds || viewOnly) return;
    if (cardIndex_ < 0 || cardIndex_ >= ds->cases->Count()) return;
    DrawGrid2->HideEditor();
    // The deselected count is corrected before the deletion, while the case can still be asked
    // whether it was selected.
    if (!(*ds->cases)[cardIndex_].selected() && ds->deselectedcount > 0) --ds->deselectedcount;
    ds->cases->Delete(cardIndex_);
    InvalidateVariableSummaries(*ds);
    // A deleted record is gone from the data set: the save prompt must guard it.
    ds->changed = true;
    restoreVariable_ = nullptr;
    // The following case moves into the freed place and becomes the card. After deleting the last
    // one the card steps back, and an emptied list gives -1.
    cardIndex_ = std::min(cardIndex_, ds->cases->Count() - 1);
    cardCase_ = cardIndex_ >= 0 ? &(*ds->cases)[cardIndex_] : nullptr;
    SetTableRows(ds->cases->Count() + 10);
    geeftelling();
    invalidategrids();
}

void Tppnform::OpenSearch() {
    tsetup* ds = DataSet();
    if (!ds || shownVariables_.empty()) return;
    tvariabele* v = SearchVariable();
    QListView* list = c_->ListBox2;
    {
        common::tbusycursor hourglass;
        c_->searchModel->Show(ds, v);
    }
    c_->searchTitle->setText(Q(v->name));
    QWidget* page = c_->TabSheet2;
    const int top = DrawGrid2->y();
    const int height = std::max(c_->cardPanel->y() - top - 10, 60);
    c_->searchPopup->resize(std::max(width() / 4, 120), height);
    c_->searchPopup->move(page->mapToGlobal(QPoint(DrawGrid2->x() + DrawGrid2->width() / 2, top)));
    // The list has one row per case in the same order, so the card's index is also its row.
    if (cardIndex_ >= 0) list->setCurrentIndex(c_->searchModel->index(cardIndex_));
    c_->searchPopup->show();
    list->setFocus();
}

// The variable at the focus, or the first one shown when the focus is on a cell without a
// variable; null only when none are shown.
tvariabele* Tppnform::SearchVariable() const {
    if (shownVariables_.empty()) return nullptr;
    tvariabele* v = CardVariable(DrawGrid2->Col(), DrawGrid2->Row());
    return v ? v : shownVariables_.front();
}

// The model keeps pointers, not texts: rows are formatted from the data set when the view asks.
// The reset makes the view drop what it knew of the previous variable.
void ppn::tsearchmodel::Show(tsetup* dataset, tvariabele* variable) {
    beginResetModel();
    dataset_ = dataset;
    variable_ = variable;
    endResetModel();
}

int ppn::tsearchmodel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !dataset_ ? 0 : dataset_->cases->Count();
}

QVariant ppn::tsearchmodel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !dataset_ || !variable_ || index.row() >= dataset_->cases->Count()) return {};
    bool nottext = false, asnumber = false;
    const tpersoon& c = (*dataset_->cases)[index.row()];
    return Q(rtl::Format("%4d   %s", {index.row() + 1, CaseValueText(dataset_, variable_, &c, nottext, asnumber)}));
}

// ---------------------------------------------------------------- column borders

namespace {
// The column whose right border the mouse is on (in the top row, from 13 pixels in), or -1.
int CardBorderColumn(TDrawGrid* grid, int x, int y) {
    // Only the header-high strip at the top reacts, and the first 13 pixels are left out because
    // no column ends there.
    if (y < 0 || y >= grid->DefaultRowHeight() || x < 13) return -1;
    int col, row;
    grid->MouseToCell(x, y, col, row);
    if (col < 0) return -1;
    QRect r = grid->CellRect(col, 0);
    if (r.isEmpty()) return -1;
    const int fromLeft = x - r.left();
    const int fromRight = r.right() - x;
    const bool value = col % 2 == 1;
    // Just right of a border still counts as the column before it: 4 pixels into column 3 gives 2.
    // The zone is wider in name columns, where later pairs begin with a gap.
    if (fromLeft < (value ? 6 : 11)) return col - 1;
    if (fromRight < (value ? 3 : 6)) return col;
    return -1;
}
}  // namespace

void Tppnform::CardMouseMove(int x, int y) {
    // While dragging, only the line and the status text follow the mouse; the column gets its
    // width in CardMouseUp.
    if (dragCol_ >= 0) {
        dragAccept_ = x - dragX_ >= MinimumCardColumn;
        SetStatus(0, dragAccept_ ? "Accept" : "Niet accepteer");
        c_->dragLine->setGeometry(x - 1, 0, 2, DrawGrid2->viewport()->height());
        c_->dragLine->show();
        c_->dragLine->raise();
        return;
    }
    DrawGrid2->viewport()->setCursor(CardBorderColumn(DrawGrid2, x, y) >= 0 ? Qt::SplitHCursor : Qt::ArrowCursor);
}

void Tppnform::CardMouseDown(int x, int y) {
    const int col = CardBorderColumn(DrawGrid2, x, y);
    if (col < 0) return;
    DrawGrid2->HideEditor();
    dragCol_ = col;
    // The column's left edge is the zero point from which the new width is measured.
    dragX_ = DrawGrid2->CellRect(col, 0).left();
    dragAccept_ = false;
}

void Tppnform::CardMouseUp(int x, int) {
    if (dragCol_ < 0) return;
    const int width = x - dragX_;
    // Too narrow a width leaves the column as it was, but the drag ends either way.
    if (width >= MinimumCardColumn) DrawGrid2->SetColWidth(dragCol_, width);
    dragCol_ = -1;
    c_->dragLine->hide();
    DrawGrid2->Invalidate();
}

// ---------------------------------------------------------------- autofit

void Tppnform::AutofitCards() {
    tsetup* ds = DataSet();
    if (!ds) return;
    QFontMetrics fm(DrawGrid2->font());
    const int shown = int(shownVariables_.size());
    // Fits each pair by itself. Names are measured in pixels, values in characters: at least 4, at
    // most 30, so a longest text of 12 gives 12 * charWidth_ + 10. Variables that match none of
    // the three cases below keep the minimum.
    for (int pair = 0; pair < cardColumns_; ++pair) {
        int names = 15;
        int n = 4;
        for (int i = pair * cardRows_; i < std::min((pair + 1) * cardRows_, shown); ++i) {
            tvariabele& v = *shownVariables_[size_t(i)];
            names = std::max(names, fm.horizontalAdvance(Q(v.name)));
            int chars = 0;
            if (v.showlabels) {
                chars = v.labels().MaxTextLength();
            } else if (v.kind == KindAnswerSet) {
                chars = v.options().MaxTextLength();
            } else if (IsTextKind(v.kind)) {
                bool nottext = false, asnumber = false;
                for (const tpersoon& c : *ds->cases) {
                    chars = std::max(chars, int(CaseValueText(ds, &v, &c, nottext, asnumber).size()));
                    // More than 30 characters would be cut to 30 anyway, so the remaining cases
                    // need not be read.
                    if (chars >= 30) break;
                }
            }
            n = std::max(n, std::min(chars, 30));
        }
        // Later pairs get extra room for the gap that DrawCardCell leaves before their names.
        DrawGrid2->SetColWidth(2 * pair, names + 10 + (pair > 0 ? 12 : 0));
        DrawGrid2->SetColWidth(2 * pair + 1, n * charWidth_ + 10);
    }
    // The layout is run again because the width of a single pair can depend on the column widths
    // just set.
    prepareformulier();
}

}  // namespace stats
