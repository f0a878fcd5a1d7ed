/*
 * Lets the user build a cross table from a grid's characteristics and draws it as a picture that
 * also takes clicks. A move between the list and the row or column choice ends in tekenen, which
 * runs prepareform, LayOut, Centre and naarcanvas in that order: build the table, measure it,
 * place it, paint it. The table's shape and counts come from the grid, which keeps the chosen
 * kinds and the layout, so table_ is valid only for the grid's current layout. A change of display
 * refills the value cells alone and then measures and paints again. A null table_ means there is
 * no table to show, and a small hint is drawn instead.
 */
#include "stats/modules/grid/ui/rasterkruisform.h"
#include "common/widgets/cellcopy.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

#include "common/frame/titlepanel.h"
#include "platform/codec/codec.h"
#include "platform/widgets/drawgrid.h"
#include "stats/draw/helptopic.h"
#include "stats/modules/grid/ui/rasterform.h"
#include "stats/output/printselform.h"
#include "stats/output/tabel.h"
#include "stats/output/woordform.h"

namespace stats {

namespace {

// A text's position here is the number Display() returns and CrossCellText receives, so reordering
// the texts changes what each button shows.
constexpr const char* DisplayItems[4] = {"Counts", "Row percentages", "Column percentages", "Total percentages"};
// Name, triangle to the rows, triangle to the columns. The fixed size of DrawGrid1 repeats these
// three numbers, so change both together.
constexpr int ListColumnWidths[3] = {131, 32, 30};
constexpr int ListRows = 3;

// Used for measuring in LayOut and again for painting in naarcanvas; with different fonts the
// texts would not fit the measured cells.
void UseTableFont(canvas::tcanvas& c)
{
    c.Font = canvas::tfont{};
    c.Font.Size = 10;
}

}  // namespace

Trasterkruisform::Trasterkruisform(QWidget* owner, tfrektabel& grid, std::function<void()> closed)
    : QDialog(owner), grid_(grid), closed_(std::move(closed))
{
    setObjectName(QStringLiteral("Trasterkruisform"));
    setWindowTitle(QStringLiteral("Contingency table"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // close() and QDialog::done both delete the window through this attribute, so an opener should
    // hold it in a guarded pointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    resize(700, 450);

    auto* main = new QVBoxLayout(this);
    titel = new common::ttitlepanel(this, QStringLiteral("Contingency table"));
    BitBtn4 = titel->AddButton("BitBtn4", QStringLiteral("Output"), QStringLiteral("Output"));
    BitBtn2 = titel->AddButton("BitBtn2", QStringLiteral("Word"), QStringLiteral("Word"));
    helpbtn = titel->AddButton("helpbtn", QStringLiteral("Help"), QStringLiteral("Help"));
    okbtn = titel->AddButton("okbtn", QStringLiteral("Close"), QStringLiteral("Close"));
    main->addWidget(titel);

    auto* body = new QHBoxLayout;
    main->addLayout(body, 1);
    auto* side = new QVBoxLayout;
    body->addLayout(side);
    DrawGrid1 = new widgets::TDrawGrid(this);
    common::CopyGridAsDrawn(*DrawGrid1);
    DrawGrid1->setObjectName(QStringLiteral("DrawGrid1"));
    DrawGrid1->SetFixedCols(0);
    DrawGrid1->SetFixedRows(0);
    DrawGrid1->SetColCount(3);
    DrawGrid1->SetRowCount(ListRows);
    DrawGrid1->SetDefaultRowHeight(24);
    for (int c = 0; c < 3; ++c) DrawGrid1->SetColWidth(c, ListColumnWidths[c]);
    DrawGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DrawGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Scroll bars are off, so the list must fit whole: with a one-pixel grid line it is 193 + 3 +
    // 4 = 200 wide and 3 * 25 + 4 = 79 high.
    DrawGrid1->setFixedSize(131 + 32 + 30 + 3 * DrawGrid1->GridLineWidth() + 4, ListRows * (24 + DrawGrid1->GridLineWidth()) + 4);
    DrawGrid1->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& r, unsigned) {
        p.fillRect(r, Qt::white);
        // The list keeps its three rows however few variables are left; the rows beyond them stay
        // blank.
        if (size_t(row) >= available_.size()) return;
        if (col == 0) {
            p.setPen(Qt::black);
            p.drawText(r.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, codec::ToQString(available_[size_t(row)].name));
            return;
        }
        // the black triangles: down into the rows, right into the columns
        const QPoint o = r.topLeft() + QPoint(col == 1 ? (r.width() - 16) / 2 : (r.width() - 12) / 2, (r.height() - 16) / 2);
        // In a cell of 32 by 24 the box of the down triangle starts 8 to the right and 4 down; the
        // triangle is 12 high, so it begins 2 lower to sit in the middle of the 16 pixels.
        const QPolygon down{{o.x(), o.y() + 2}, {o.x() + 16, o.y() + 2}, {o.x() + 8, o.y() + 14}};
        const QPolygon right{{o.x(), o.y()}, {o.x() + 12, o.y() + 8}, {o.x(), o.y() + 16}};
        p.setPen(Qt::black);
        p.setBrush(Qt::black);
        p.drawPolygon(col == 1 ? down : right);
    };
    DrawGrid1->OnMouseDown = [this](Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
        if (button == Qt::LeftButton) VariableListClicked(x, y);
    };
    side->addWidget(DrawGrid1);

    RadioGroup1 = new QGroupBox(this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto* radios = new QVBoxLayout(RadioGroup1);
    for (int i = 0; i < 4; ++i) {
        Items[i] = new QRadioButton(QString::fromLatin1(DisplayItems[i]), RadioGroup1);
        Items[i]->setObjectName(QStringLiteral("RadioGroup1_%1").arg(i));
        radios->addWidget(Items[i]);
        // Checked before the signal is connected: the handler uses ScrollBox1 and PaintBox1, which
        // do not exist yet at this point.
        if (i == 0) Items[0]->setChecked(true);
        connect(Items[i], &QRadioButton::toggled, this, [this](bool on) {
            // A change of choice fires toggled twice, for the button going off and the one going
            // on; only the second redraws. Percentages are wider than counts, so the columns are
            // measured again.
            if (!on) return;
            vultabel();
            LayOut();
            Centre(false);
            naarcanvas();
        });
    }
    side->addWidget(RadioGroup1);
    side->addStretch(1);

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    // The paint box keeps the size LayOut gives it; that is what makes a large table scroll.
    ScrollBox1->setWidgetResizable(false);
    PaintBox1 = new tgridpaintbox;
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    ScrollBox1->setWidget(PaintBox1);
    // The viewport is watched and not the window, because its size is what the picture has to
    // fill.
    ScrollBox1->viewport()->installEventFilter(this);
    body->addWidget(ScrollBox1, 1);
    PaintBox1->pressed = [this](QPoint p) { PicturePressed(p.x(), p.y()); };

    connect(BitBtn4, &QToolButton::clicked, this, [this] { OutputClick(); });
    connect(BitBtn2, &QToolButton::clicked, this, [this] { WordClick(); });
    connect(helpbtn, &QToolButton::clicked, this, [] { ShowHelpTopic(GridHelpContext); });
    connect(okbtn, &QToolButton::clicked, this, [this] { close(); });
}

// Defined here, where ttabel is a complete type, as the unique_ptr needs for deleting it.
Trasterkruisform::~Trasterkruisform() = default;

Trasterkruisform* Trasterkruisform::Open(QWidget* owner, tfrektabel& grid, std::function<void()> closed)
{
    auto* w = new Trasterkruisform(owner, grid, std::move(closed));
    w->SetAvailable(grid.CrossVariables());
    // Nothing is placed yet, so this hands the grid two empty lists and leaves table_ null.
    w->prepareform();
    w->vultabel();
    w->naarcanvas();
    w->show();
    return w;
}

// Replaces the list without touching variables already placed, so it belongs before the first
// move.
void Trasterkruisform::SetAvailable(std::vector<tcrossvariable> list)
{
    available_ = std::move(list);
    DrawGrid1->Invalidate();
}

int Trasterkruisform::Display() const
{
    for (int i = 0; i < 4; ++i)
        if (Items[i]->isChecked()) return i;
    return crossCounts;
}

// Builds a new ttabel each time, so pointers from Table() and sizes read earlier are stale
// afterwards. The new table has no measured widths or heights until LayOut has run, and Centre,
// naarcanvas and PicturePressed rely on those.
void Trasterkruisform::prepareform()
{
    // The order of rows_ and cols_ is the nesting order: the first variable placed is the
    // outermost.
    std::vector<int32_t> kinds;
    for (const tcrossvariable& v : rows_) kinds.push_back(v.kind);
    grid_.SetRowVariables(kinds);
    kinds.clear();
    for (const tcrossvariable& v : cols_) kinds.push_back(v.kind);
    grid_.SetColumnVariables(kinds);
    grid_.LayoutCrossTable();
    const tcrosslayout& l = grid_.crosslayout;
    if (!l.HasTable()) {
        table_.reset();
        return;
    }
    table_ = std::make_unique<ttabel>(uint32_t(l.tablerows), l.tablecols);
    ttabel& t = *table_;
    t.noframe = false;
    for (int32_t r = 0; r < l.tablerows; ++r)
        for (int32_t c = 0; c < l.tablecols; ++c) {
            tcel& cell = t.cells[size_t(r)][size_t(c)];
            cell.text = grid_.CrossHeaderText(r, c);
            // Column headers get 2, value cells 1, and whatever stands left of the value columns
            // 0, the top-left corner included.
            cell.align = r < l.headerrows && c >= l.headercols ? 2 : c >= l.headercols ? 1 : 0;
        }
    // an outer label spans the cells of its inner categories
    const int32_t c2 = l.colcategories[1], c3 = l.colcategories[2], r2 = l.rowcategories[1], r3 = l.rowcategories[2];
    // Column labels are merged level by level. With 2 categories at the second level and 3 at the
    // third, a label in row 0 spans 2 * 3 = 6 columns and one in row 1 spans 3; the last header
    // row has one cell a label and is left out. An unused level must count as 1 category, since
    // the line loops below take a remainder by these products.
    if (l.colkinds[0] != crossNone)
        for (int32_t row = 0; row + 1 < l.headerrows; ++row) {
            const int32_t span = row == 0 ? c2 * c3 : c3;
            if (span > 1)
                for (int32_t v = 0; v < l.ValueCols(); v += span)
                    t.merges.push_back({l.headercols + v, row, l.headercols + v + span - 1, row});
        }
    if (l.rowkinds[0] != crossNone)
        for (int32_t col = 0; col + 1 < l.headercols; ++col) {
            const int32_t span = col == 0 ? r2 * r3 : r3;
            if (span > 1)
                for (int32_t v = 0; v < l.ValueRows(); v += span)
                    t.merges.push_back({col, l.headerrows + v, col, l.headerrows + v + span - 1});
        }
    SortMerges(t);
    // thin lines between the cells, stopping short of the merged labels
    auto span = [](int32_t line, int32_t inner, int32_t innermost) { return line == 0 ? inner * innermost : line == 1 ? innermost : 1; };
    // Vertical line on the left of column j. Between header columns it starts below the header
    // rows, which leaves the corner open; at j == headercols it runs the full height.
    for (int32_t j = 1; j < l.tablecols; ++j) {
        int32_t from = 0;
        if (j < l.headercols) {
            from = l.headerrows;
        } else if (j > l.headercols) {
            // The line starts at the first header row where a label ends on it. With c2 = 2, c3 =
            // 3 and three header rows, v = 6 starts at row 0, v = 3 at row 1 and v = 1 at row 2,
            // so no merged label is cut.
            const int32_t v = j - l.headercols;
            while (from < l.headerrows && v % span(from, c2, c3) != 0) ++from;
        }
        t.rules.push_back({j, from, j, l.tablerows - 1, 1, 3});
    }
    for (int32_t i = 1; i < l.tablerows; ++i) {
        int32_t from = 0;
        if (i < l.headerrows) {
            from = l.headercols;
        } else if (i > l.headerrows) {
            // The same for horizontal lines. With two row variables of 2 categories each (r2 = 2,
            // r3 = 1), v = 1 starts at header column 1, beside the outer label, and v = 2 at
            // column 0.
            const int32_t v = i - l.headerrows;
            while (from < l.headercols && v % span(from, r2, r3) != 0) ++from;
        }
        t.rules.push_back({from, i, l.tablecols - 1, i, 3, 3});
    }
    // The loop above gave the value cells a header text as well; this puts the figures in.
    vultabel();
}

// Rewrites only the value cells, so headers, merges and lines survive a change of display. The
// cells are counted once per call and then formatted one by one. Texts may change width, so LayOut
// has to follow before painting.
void Trasterkruisform::vultabel()
{
    if (!table_) return;
    const tcrosslayout& l = grid_.crosslayout;
    const tcrosscounts n = grid_.CrossCounts();
    const int display = Display();
    for (int32_t r = l.headerrows; r < l.tablerows; ++r)
        for (int32_t c = l.headercols; c < l.tablecols; ++c)
            table_->cells[size_t(r)][size_t(c)].text = grid_.CrossCellText(n, r, c, display);
}

// Measures the table on a throwaway canvas and makes bitmap and paint box equally large, at least
// the size of the viewport. The 40 and 60 are margins: a table of 900 in a viewport of 800 gives a
// width of 940, and Centre then puts it at x = 20; a table too high for the box lands at y = 30.
void Trasterkruisform::LayOut()
{
    const QSize box = ScrollBox1->viewport()->size();
    int width = std::max(box.width(), 1), height = std::max(box.height(), 1);
    if (table_) {
        canvas::tbitmap measure(1, 1);
        UseTableFont(measure.Canvas());
        table_->thinpen = 1;
        table_->thickpen = 1;
        table_->LayoutOnCanvas(measure.Canvas());
        // a table wider or taller than the box is scrolled to
        width = std::max(width, table_->totalwidth + 40);
        height = std::max(height, table_->totalheight + 60);
    }
    bitmap_.SetSize(width, height);
    // Can show or hide scroll bars, which resizes the viewport and comes back through eventFilter;
    // table_ may then be a new object, so nothing read from it earlier should be used after this.
    PaintBox1->resize(width, height);
}

// Needs the sizes from LayOut. The table is centred across but starts at most 50 from the top: a
// height of 400 with a table of 100 gives 150, cut to 50. The left margin stays at least 20.
void Trasterkruisform::Centre(bool resized)
{
    if (!table_) return;
    const int w = bitmap_.Width(), h = bitmap_.Height();
    x0_ = (w - table_->totalwidth) / 2;
    y0_ = std::min((h - table_->totalheight) / 2, 50);
    if (resized || x0_ < 20) x0_ = std::max(x0_, 20);
    y0_ = std::max(y0_, 0);
}

void Trasterkruisform::tekenen()
{
    DrawGrid1->Invalidate();
    prepareform();
    LayOut();
    Centre(false);
    naarcanvas();
}

// x and y are the top left of the triangle's box, 16 by 12 pointing down and 12 by 16 pointing
// right. The canvas keeps this pen and brush afterwards.
void Trasterkruisform::tekendriehoek(int x, int y, canvas::TColor colour, canvas::tcanvas& c, bool down)
{
    c.Pen.Color = colour;
    c.Pen.Width = 1;
    c.Pen.Style = canvas::psSolid;
    c.Brush.Color = colour;
    c.Brush.Style = canvas::bsSolid;
    if (down) {
        const canvas::TPoint p[3] = {{x, y}, {x + 16, y}, {x + 8, y + 12}};
        c.Polygon(p);
    } else {
        const canvas::TPoint p[3] = {{x, y}, {x + 12, y + 8}, {x, y + 16}};
        c.Polygon(p);
    }
}

void Trasterkruisform::naarcanvas()
{
    // The first call from Open comes before any layout, when the bitmap may have no usable size.
    if (bitmap_.Width() <= 1 && bitmap_.Height() <= 1) LayOut();
    canvas::tcanvas& c = bitmap_.Canvas();
    c.Brush = canvas::tbrush{};
    c.Brush.Color = canvas::clWhite;
    c.Pen = canvas::tpen{};
    c.FillRect(canvas::Rect(0, 0, bitmap_.Width(), bitmap_.Height()));
    if (table_) {
        UseTableFont(c);
        table_->DrawOnCanvas(x0_, y0_, c);
        // The first cell is the control for taking variables back, and PicturePressed tests the
        // same width and height, so drawing and hit area must change together.
        const int rowheight = table_->rowheights[0], colwidth = table_->colwidths[0];
        c.Pen = canvas::tpen{};
        c.MoveTo(x0_, y0_);
        c.LineTo(x0_ + colwidth, y0_ + rowheight);
        // Both triangles keep 3 pixels from the cell's edges: 15 back from the border less the 12
        // of the triangle. The lower left one stands for the rows, the upper right one for the
        // columns.
        tekendriehoek(x0_ + 3, y0_ + rowheight - 15, canvas::clGray, c, true);
        tekendriehoek(x0_ + colwidth - 15, y0_ + rowheight / 2 - 9, canvas::clGray, c, false);
    } else {
        // the empty table: three by three silver cells, the first one crossed
        c.Pen = canvas::tpen{};
        c.Pen.Color = canvas::clSilver;
        for (int y : {50, 80, 110, 140}) {
            c.MoveTo(50, y);
            c.LineTo(290, y);
        }
        for (int x : {50, 130, 210, 290}) {
            c.MoveTo(x, 50);
            c.LineTo(x, 140);
        }
        c.MoveTo(50, 50);
        c.LineTo(130, 80);
        tekendriehoek(53, 65, canvas::clGray, c, true);
        tekendriehoek(115, 56, canvas::clGray, c, false);
        // Keeps TableLeft and TableTop true for the hint; Centre sets them again once there is a
        // table.
        x0_ = y0_ = 50;
    }
    PaintBox1->ClearMarks();
    PaintBox1->DrawPicture(0, 0, bitmap_.Image());
}

// The variable becomes the innermost of the rows. An index outside the list is ignored; after a
// move the later entries shift down by one, so an index is good for one call only.
void Trasterkruisform::AddToRows(int available)
{
    if (available < 0 || size_t(available) >= available_.size()) return;
    // Copied out before the erase, which would otherwise take the entry away first.
    rows_.push_back(available_[size_t(available)]);
    available_.erase(available_.begin() + available);
    tekenen();
}

void Trasterkruisform::AddToColumns(int available)
{
    if (available < 0 || size_t(available) >= available_.size()) return;
    cols_.push_back(available_[size_t(available)]);
    available_.erase(available_.begin() + available);
    tekenen();
}

// Takes back the innermost row variable and puts it at the end of the list, so the list's order
// can differ from the one the opener gave.
void Trasterkruisform::ReturnRowVariable()
{
    if (rows_.empty()) return;
    available_.push_back(rows_.back());
    rows_.pop_back();
    tekenen();
}

void Trasterkruisform::ReturnColumnVariable()
{
    if (cols_.empty()) return;
    available_.push_back(cols_.back());
    cols_.pop_back();
    tekenen();
}

void Trasterkruisform::VariableListClicked(int x, int y)
{
    int col = -1, row = -1;
    DrawGrid1->MouseToCell(x, y, col, row);
    // A click on a blank row or outside the cells does nothing; a click on the name column falls
    // through both tests below.
    if (row < 0 || size_t(row) >= available_.size()) return;
    if (col == 1) AddToRows(row);
    else if (col == 2) AddToColumns(row);
}

// The picture is drawn at 0, 0, so paint-box pixels are bitmap pixels. In a first cell 81 wide,
// offsets 0 to 39 return a row variable and 40 to 80 a column variable; if that side is empty the
// press changes nothing.
void Trasterkruisform::PicturePressed(int x, int y)
{
    if (!table_) return;
    const int w = table_->colwidths[0], h = table_->rowheights[0];
    if (x < x0_ || x >= x0_ + w || y < y0_ || y >= y0_ + h) return;
    if (x >= x0_ + w / 2) ReturnColumnVariable();
    else ReturnRowVariable();
}

void Trasterkruisform::OutputClick()
{
    if (!table_) return;
    // Owns a dialog only when there is no shared one, and must stay in scope as long as dialog is
    // used.
    std::unique_ptr<Tprintselform> own;
    Tprintselform* dialog = printselform;
    if (!dialog) {
        own = std::make_unique<Tprintselform>(this);
        dialog = own.get();
    }
    if (dialog->exec() == QDialog::Accepted) {
        switch (dialog->ItemIndex()) {
        case 0:
            PrintTable(*table_);
            // Sets the pens and the cell sizes for the screen again before naarcanvas reads them.
            LayOut();
            break;
        case 1:
        case 2:
            // Choices 1 and 2 both go through the dialog's memo as text, after one empty line;
            // doit then handles the choice made.
            table_->MakeTextLines();
            dialog->Memo1->Clear();
            dialog->Memo1->Add("");
            for (const std::string& line : table_->lines) dialog->Memo1->Add(line);
            dialog->doit(true);
            break;
        case 3:
            woordForm().SendTableToWord(*table_);
            break;
        default:
            break;
        }
    }
    naarcanvas();
}

void Trasterkruisform::WordClick()
{
    if (!table_) return;
    woordForm().SendTableToWord(*table_);
    naarcanvas();
}

// Reached twice when the window is closed normally: QDialog::closeEvent rejects the dialog, which
// runs done, and closeEvent calls it again. The callback is moved out and closed_ emptied before
// the call, so the opener hears once even if it closes this window from inside the callback.
void Trasterkruisform::Closed()
{
    if (!closed_) return;
    auto closed = std::move(closed_);
    closed_ = nullptr;
    closed();
}

void Trasterkruisform::closeEvent(QCloseEvent* e)
{
    QDialog::closeEvent(e);
    // A refused close leaves the window open, so the opener must not get its grid back yet.
    if (e->isAccepted()) Closed();
}

void Trasterkruisform::done(int r)
{
    // Escape ends the window too, without a close event: the opener hears of it all the same
    Closed();
    QDialog::done(r);
}

bool Trasterkruisform::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == ScrollBox1->viewport() && e->type() == QEvent::Resize) {
        // Rebuilds the table too, not just the layout, so figures are counted afresh from the grid
        // at each resize.
        prepareform();
        LayOut();
        Centre(true);
        naarcanvas();
    }
    // The event is passed on, so the scroll area still handles its own resize.
    return QDialog::eventFilter(watched, e);
}

}  // namespace stats
