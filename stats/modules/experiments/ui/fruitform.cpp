/*
 * Lets the user edit the stops on the reels and the payouts of the prizes, and shows the expected
 * pay-out percentage. The grids hold no values: their callbacks read the symbol and prize lists,
 * which the window keeps by reference, so the lists must outlive it. An accepted edit is written
 * into the list at once, after which docalculations renews the percentage and repaints both grids;
 * closing has nothing left to store or undo. Row 0 is the header, so list item i stands on row i +
 * 1. The row counts are set once in the constructor, so the lists must keep their length while the
 * window exists.
 */
#include "stats/modules/experiments/ui/fruitform.h"
#include "common/widgets/cellcopy.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/rtl/rtl.h"
#include "platform/widgets/drawgrid.h"
#include "stats/draw/helptopic.h"

namespace stats {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Since the grid's own drawing is off, the OnDrawCell handlers have to fill the background as well
// as write the text.
widgets::TDrawGrid* Grid(QWidget* parent, const char* name, int cols, int rows, int fixedcols) {
    auto* g = new widgets::TDrawGrid(parent);
    common::CopyGridAsDrawn(*g);
    g->setObjectName(QString::fromLatin1(name));
    g->SetColCount(cols);
    g->SetRowCount(rows);
    g->SetFixedRows(1);
    g->SetFixedCols(fixedcols);
    g->SetDefaultRowHeight(22);
    g->DefaultDrawing = false;
    return g;
}

// Works on the painter's current font, so each call with true needs one with false after it, or
// later text would be bold too.
void Bold(QPainter& p, bool on) {
    QFont f = p.font();
    f.setBold(on);
    p.setFont(f);
}

// A whole 32-bit integer, or nothing (a half-typed text changes nothing).
bool ToInteger(const QString& text, int32_t& value) {
    // " 12 " gives 12. An empty text, "12a" or 3000000000 fails, and value then keeps what it had.
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (ok) value = v;
    return ok;
}

}  // namespace

Tfruitform::Tfruitform(QWidget* owner, tsymbollist& symbols, tprizelist& prizes)
    : QDialog(owner), symbols_(symbols), prizes_(prizes) {
    setObjectName(QStringLiteral("fruitform"));
    setWindowTitle(QStringLiteral(" One armed bandit  BIG WINNER"));
    resize(820, 600);
    auto* outer = new QHBoxLayout(this);

    auto* left = new QVBoxLayout;
    outer->addLayout(left, 0);
    left->addWidget(new QLabel(QStringLiteral("The rollers"), this));
    // Two rows come on top of the symbols, the header and the totals: seven symbols make nine
    // rows.
    DrawGrid1 = Grid(this, "DrawGrid1", 5, int(symbols_.size()) + 2, 1);
    DrawGrid1->SetColWidth(0, 90);
    for (int c = 1; c <= 3; ++c) DrawGrid1->SetColWidth(c, 60);
    DrawGrid1->SetColWidth(4, 50);
    DrawGrid1->SetDefaultRowHeight(30);
    // Room for nine rows at 31 pixels, one more than the row height: 9 * 31 + 6 = 285 high and 90
    // + 180 + 50 + 5 + 6 = 331 wide. The scroll bars are off, so with more than seven symbols this
    // size has to grow too.
    DrawGrid1->setFixedSize(90 + 3 * 60 + 50 + 5 + 6, 9 * 31 + 6);
    DrawGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DrawGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    left->addWidget(DrawGrid1);
    auto* settings = new QGroupBox(QStringLiteral("Settings"), this);
    settings->setObjectName(QStringLiteral("GroupBox1"));
    auto* gs = new QGridLayout(settings);
    gs->addWidget(new QLabel(QStringLiteral("Stake"), settings), 0, 0);
    gs->addWidget(new QLabel(QStringLiteral("1 Euro per play"), settings), 0, 1);
    gs->addWidget(new QLabel(QStringLiteral("Percentage pay out"), settings), 1, 0);
    percentage = new QLabel(settings);
    percentage->setObjectName(QStringLiteral("Label5"));
    QFont bold = percentage->font();
    bold.setBold(true);
    percentage->setFont(bold);
    gs->addWidget(percentage, 1, 1);
    left->addWidget(settings);
    auto* buttons = new QHBoxLayout;
    helpbtn = new QToolButton(this);
    helpbtn->setObjectName(QStringLiteral("helpbtn"));
    helpbtn->setText(QStringLiteral("Help"));
    helpbtn->setToolTip(QStringLiteral("Help"));
    closebtn = new QToolButton(this);
    closebtn->setObjectName(QStringLiteral("closebtn"));
    closebtn->setText(QStringLiteral("Close"));
    closebtn->setToolTip(QStringLiteral("Close"));
    buttons->addWidget(helpbtn);
    buttons->addWidget(closebtn);
    buttons->addStretch();
    left->addLayout(buttons);
    left->addStretch();

    auto* right = new QVBoxLayout;
    outer->addLayout(right, 1);
    right->addWidget(new QLabel(QStringLiteral("The prices"), this));
    // The three symbol columns are fixed, which leaves column 3, the payout, as the one to edit.
    // Editing can therefore stay on for the whole grid, without the switch per cell that DrawGrid1
    // needs.
    DrawGrid2 = Grid(this, "DrawGrid2", 4, int(prizes_.size()) + 1, 3);
    for (int c = 0; c < 3; ++c) DrawGrid2->SetColWidth(c, 90);
    DrawGrid2->SetColWidth(3, 60);
    DrawGrid2->SetOption(widgets::goEditing, true);
    DrawGrid2->setMinimumSize(360, 300);
    right->addWidget(DrawGrid2, 1);

    DrawGrid1->OnDrawCell = [this](QPainter& p, int c, int r, const QRect& rect, unsigned) {
        DrawGrid1DrawCell(p, c, r, rect);
    };
    // Only the stops of a symbol on a reel are edited in place.
    DrawGrid1->OnSelectCell = [this](int c, int r, bool&) {
        // Editing goes on or off with the cell that is being selected. With seven symbols rows 1
        // to 7 of the three roll columns can be edited, while the total in row 8 and the picture
        // in column 4 cannot.
        DrawGrid1->SetOption(widgets::goEditing, c >= 1 && c <= 3 && r >= 1 && r <= int(symbols_.size()));
    };
    DrawGrid1->OnKeyPress = [](QChar& key) {
        // A null character drops the key. Digits, Backspace and Enter pass, so a minus sign cannot
        // be typed; DrawGrid1SetEditText tests for a negative count all the same.
        if (!(key.isDigit() || key == QLatin1Char('\b') || key == QLatin1Char('\r'))) key = QChar();
    };
    DrawGrid1->OnGetEditText = [this](int c, int r) {
        if (c < 1 || c > 3 || r < 1 || r > int(symbols_.size())) return QString();
        return QString::number(symbols_[size_t(r - 1)]->counts[size_t(c - 1)]);
    };
    DrawGrid1->OnSetEditText = [this](int c, int r, const QString& t) { DrawGrid1SetEditText(c, r, t); };
    DrawGrid2->OnDrawCell = [this](QPainter& p, int c, int r, const QRect& rect, unsigned) {
        DrawGrid2DrawCell(p, c, r, rect);
    };
    DrawGrid2->OnGetEditText = [this](int c, int r) {
        if (c != 3 || r < 1 || r > int(prizes_.size())) return QString();
        return QString::number(prizes_[size_t(r - 1)]->payout);
    };
    DrawGrid2->OnSetEditText = [this](int c, int r, const QString& t) { DrawGrid2SetEditText(c, r, t); };

    connect(closebtn, &QToolButton::clicked, this, &QDialog::accept);
    connect(helpbtn, &QToolButton::clicked, this, [] { ShowHelpTopic(FruitHelpContext); });
    docalculations();
}

// Calculates again at each show, because percentsign or the lists may have changed since the
// constructor ran.
void Tfruitform::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    docalculations();
}

void Tfruitform::docalculations() {
    // The stats:: prefix is needed: inside the class the plain name finds the member, which takes
    // no arguments. A result that tests false leaves the label empty.
    const auto e = stats::docalculations(symbols_, prizes_);
    percentage->setText(e ? Q(ExpectedPercentage(e)) + (percentsign ? QStringLiteral("%") : QString()) : QString());
    DrawGrid1->Invalidate();
    DrawGrid2->Invalidate();
}

QString Tfruitform::PercentageText() const { return percentage->text(); }

// Column and row are both one above their index: "12" typed in column 2 of row 3 sets
// symbols_[2]->counts[1] to 12. A text that is no number, or a negative one, leaves the count
// alone.
void Tfruitform::DrawGrid1SetEditText(int col, int row, const QString& text) {
    int32_t v = 0;
    if (col >= 1 && col <= 3 && row >= 1 && row <= int(symbols_.size()) && ToInteger(text, v) && v >= 0) {
        symbols_[size_t(row - 1)]->counts[size_t(col - 1)] = v;
        docalculations();
    }
    // Also repaints after a refused text, so that the cell shows the stored count again.
    DrawGrid1->Invalidate();
}

void Tfruitform::DrawGrid2SetEditText(int col, int row, const QString& text) {
    int32_t v = 0;
    // The payout is checked only for being an integer and has no lower bound here: "-5" is stored
    // as -5.
    if (col == 3 && row >= 1 && row <= int(prizes_.size()) && ToInteger(text, v)) {
        prizes_[size_t(row - 1)]->payout = v;
        docalculations();
    }
}

void Tfruitform::DrawGrid1DrawCell(QPainter& p, int col, int row, const QRect& rect) {
    p.fillRect(rect, row == 0 ? palette().button() : QBrush(Qt::white));
    p.setPen(Qt::black);
    const int n = int(symbols_.size());
    if (row == 0) {
        if (col >= 1 && col <= 3) {
            Bold(p, true);
            p.drawText(rect, Qt::AlignCenter, QStringLiteral("Roll %1").arg(col));
            Bold(p, false);
        }
        return;
    }
    const QRect textleft = rect.adjusted(5, 0, 0, 0), textright = rect.adjusted(0, 0, -5, 0);
    // The total row has to be dealt with before the lookup below, since row n + 1 would read
    // symbols_[n], one past the end. The totals are added up afresh for each cell drawn, so they
    // always follow the counts.
    if (row == n + 1) {
        const auto t = ReelTotals(symbols_);
        if (col == 0) p.drawText(textleft, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Total"));
        if (col >= 1 && col <= 3)
            p.drawText(textright, Qt::AlignRight | Qt::AlignVCenter, QString::number(t[size_t(col - 1)]));
        return;
    }
    const tschijf& s = *symbols_[size_t(row - 1)];
    if (col == 0) p.drawText(textleft, Qt::AlignLeft | Qt::AlignVCenter, Q(s.name));
    if (col >= 1 && col <= 3)
        p.drawText(textright, Qt::AlignRight | Qt::AlignVCenter, QString::number(s.counts[size_t(col - 1)]));
    if (col == 4) {
        // The picture is drawn as a square as high as the row, centred in the column: a cell 50
        // wide and 30 high leaves 10 pixels on either side.
        const int side = rect.height();
        p.drawImage(QRect(rect.left() + (rect.width() - side) / 2, rect.top(), side, side), s.picture.Image());
    }
}

void Tfruitform::DrawGrid2DrawCell(QPainter& p, int col, int row, const QRect& rect) {
    p.fillRect(rect, row == 0 ? palette().button() : QBrush(Qt::white));
    p.setPen(Qt::black);
    if (row == 0) {
        static const char* const head[4] = {"Roll 1", "Roll 2", "Roll 3", "Price"};
        Bold(p, true);
        if (col >= 0 && col < 4) p.drawText(rect, Qt::AlignCenter, QString::fromLatin1(head[col]));
        Bold(p, false);
        return;
    }
    if (row > int(prizes_.size())) return;
    const tprijs& prize = *prizes_[size_t(row - 1)];
    // The column number doubles as the roll number, 0 to 2, in the call for the symbol's name.
    if (col <= 2)
        p.drawText(rect.adjusted(5, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, Q(PrizeSymbolName(prize, col)));
    else
        p.drawText(rect.adjusted(0, 0, -5, 0), Qt::AlignRight | Qt::AlignVCenter, QString::number(prize.payout));
}

}  // namespace stats
