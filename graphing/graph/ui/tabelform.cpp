/*
 * Shows the values of the document's formula curves in a floating table, with x running down
 * (TtabelForm) or across (Thorztabelform). The shared base owns the controls and the range;
 * buttons, keys and mouse clicks change the range and then call Recompute, which has the derived
 * window refill its table and lay out the grid in preparetabel. Drawing and copying only read that
 * table, whose texts are indexed by column first, with the x values in column 0. A range start of
 * UnsetValue means that none is chosen yet, and startwaarden fills it in from the axes and the
 * window size. Derived constructors must call CreateControls before they touch the grid or the
 * tool bar.
 */
#include "graphing/graph/ui/tabelform.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "common/widgets/cellcopy.h"
#include "graphing/graph/axes.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/tablesteps.h"
#include "graphing/graph/ui/tekengrafiek.h"
#include "graphing/graph/ui/waardenform.h"
#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/drawgrid.h"

namespace graphing {

namespace {

constexpr int ToolBarHeight = 30;
// The grey of the frame around the grids.
const QColor FrameGrey(221, 221, 221);

QString Q(const std::string& s) { return QString::fromStdString(codec::ToUtf8(s)); }

QFont TableFont()
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(14);
    return f;
}

// The value a parameter has in a member of its formula's family.
extended MemberValue(const tfunctie& f, size_t k, int member)
{
    // The caller must make sure that params exists and k is in range. With start 1 and step 0.5,
    // member 2 has the value 2; in slider mode all members share the slider's value.
    const tparam& p = (*f.params)[k].param;
    return f.slidermode ? p.slidervalue : p.startvalue + extended(member) * p.step;
}

std::string ValueText(extended v) { return rtl::FloatToStr(v); }

// "f" for a single graph, "f_2" for the second member of a family.
std::string MemberName(const tfunctie& f, int member)
{
    return f.familysize == 1 ? f.name : f.name + "_" + std::to_string(member + 1);
}

}  // namespace

std::string ParameterHeaderText(const std::string& name, extended value, int columnwidth,
                                const std::function<int(const std::string&)>& width)
{
    const std::string number = ValueText(value);
    std::string line = name + " = " + number;
    // Only the name is shortened, never the number: when "amplitude = 2.5" is too wide it becomes
    // "ampl..= 2.5". The result is not measured again, so it may still be wider than the column.
    if (width(line) > columnwidth) line = name.substr(0, 4) + "..= " + number;
    return line;
}

// ------------------------------------------------------------------------------- shared

tvaluetablewindow::tvaluetablewindow(Ttekengrafiekform* graph, const char* name) : QWidget(nullptr), graph_(graph)
{
    setObjectName(QString::fromLatin1(name));
    // Closing destroys the window, which is why closeEvent reports to the graph window first.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral("Table"));
    setFont(TableFont());
    // Marks the start as not chosen; the real one depends on the window size, which the derived
    // constructor sets.
    range.start = UnsetValue;
    RepeatTimer = new QTimer(this);
    RepeatTimer->setObjectName(QStringLiteral("RepeatTimer"));
    connect(RepeatTimer, &QTimer::timeout, this, &tvaluetablewindow::RepeatTick);
}

tvaluetablewindow::~tvaluetablewindow() = default;

tfunctielijst* tvaluetablewindow::document() const { return graph_ ? graph_->document() : nullptr; }

void tvaluetablewindow::CreateControls()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    ToolBar1 = new QFrame(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setFixedHeight(ToolBarHeight);
    auto* bar = new QHBoxLayout(ToolBar1);
    bar->setContentsMargins(2, 2, 2, 2);
    bar->setSpacing(2);
    const QStyle* st = style();
    auto button = [&](const char* objectname, const QString& hint, const QIcon& icon, const QString& text = {}) {
        auto* b = new QToolButton(ToolBar1);
        b->setObjectName(QString::fromLatin1(objectname));
        b->setToolTip(hint);
        b->setIcon(icon);
        b->setText(text.isEmpty() ? hint : text);
        b->setToolButtonStyle(icon.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
        b->setAutoRaise(true);
        b->setFixedHeight(ToolBarHeight - 4);
        bar->addWidget(b);
        return b;
    };
    StartValuesButton = button("StartValuesButton", "Starting values table", st->standardIcon(QStyle::SP_FileDialogDetailedView));
    OriginalButton = button("OriginalButton", "Original", QIcon(), QStringLiteral("Original"));
    BackButton = button("BackButton", "Back", st->standardIcon(QStyle::SP_ArrowBack));
    // The tag tells the two buttons apart in the shared handler below. Forward has none, which
    // reads as 0 and gives direction 1.
    BackButton->setProperty("tag", 1);
    ForwardButton = button("ForwardButton", "Forward", st->standardIcon(QStyle::SP_ArrowForward));
    bar->addStretch(1);
    CloseButton = button("CloseButton", "Close", QIcon(), QStringLiteral("Close"));
    outer->addWidget(ToolBar1);

    // The grid framed by grey panels.
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("GridFrame"));
    frame->setAutoFillBackground(true);
    QPalette pal = frame->palette();
    pal.setColor(QPalette::Window, FrameGrey);
    frame->setPalette(pal);
    auto* inner = new QVBoxLayout(frame);
    inner->setContentsMargins(4, 4, 4, 4);
    DrawGrid1 = new widgets::TDrawGrid(frame);
    DrawGrid1->setObjectName(QStringLiteral("DrawGrid1"));
    DrawGrid1->setFont(TableFont());
    // Whole rows are selected by default, which suits x running down; the horizontal window
    // switches this off.
    DrawGrid1->SetOptions(widgets::DefaultGridOptions | widgets::goRowSelect);
    inner->addWidget(DrawGrid1);
    outer->addWidget(frame, 1);

    connect(StartValuesButton, &QToolButton::clicked, this, &tvaluetablewindow::waardentabel);
    connect(OriginalButton, &QToolButton::clicked, this, &tvaluetablewindow::Original);
    connect(CloseButton, &QToolButton::clicked, this, &QWidget::close);
    for (QToolButton* b : {BackButton, ForwardButton}) {
        // Acting on the press rather than the click gives one step at once. Holding the button
        // brings the next after 200 ms, and RepeatTick then shortens the interval.
        connect(b, &QToolButton::pressed, this, [this, b] {
            repeatdirection = b->property("tag").toInt() == 1 ? -1 : 1;
            StepBy(repeatdirection);
            RepeatTimer->start(200);
        });
        connect(b, &QToolButton::released, RepeatTimer, &QTimer::stop);
    }
    DrawGrid1->OnKeyDown = [this](QKeyEvent* e, bool& handled) { KeyDown(e, handled); };
    // The table whole, as it shows, for a spreadsheet or a worksheet.
    common::CopyWholeGrid(*DrawGrid1, [this](int col, int row) { return document() ? CopiedCell(col, row) : std::string(); });
    DrawGrid1->OnMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) { MouseDown(b, m, x, y); };
    DrawGrid1->OnMouseMove = [this](Qt::KeyboardModifiers, int x, int y) { MouseMove(x, y); };
}

int tvaluetablewindow::TextWidth(const std::string& s) const
{
    // The measuring function is made at first use and kept, so a later change of the grid's font
    // would not be noticed. Before the grid exists the same table font is used.
    if (!width_) width_ = TableTextWidth(DrawGrid1 ? DrawGrid1->font() : TableFont());
    return width_(s);
}

void tvaluetablewindow::DrawRightAligned(QPainter& p, const QRect& cell, const std::string& text, int top) const
{
    // A negative top centres the text vertically in the whole cell; otherwise it gets a line of 20
    // pixels starting at top. Both end 5 pixels before the right edge.
    const QRect r(cell.left(), top < 0 ? cell.top() : top, cell.width() - 5, top < 0 ? cell.height() : 20);
    p.drawText(r, Qt::AlignRight | Qt::AlignVCenter, Q(text));
}

void tvaluetablewindow::startwaarden()
{
    const tfunctielijst* d = document();
    // Without a document or axes the start stays unset, and the next preparetabel or StepBy tries
    // again.
    if (!d || !d->axes) return;
    ChooseTableStart(range, *d->axes, width(), height());
}

void tvaluetablewindow::Recompute(bool relayout)
{
    preparetabel(relayout);
    DrawGrid1->Invalidate();
}

void tvaluetablewindow::waardentabel()
{
    Twaardenform dialog(this);
    // The dialog works on its own range, and the table takes it over only after OK.
    dialog.range = range;
    dialog.curve = false;
    dialog.dozetten();
    if (dialog.exec() != QDialog::Accepted) return;
    range = dialog.range;
    Recompute();
}

void tvaluetablewindow::Original()
{
    // Chosen again as a first painting would: the start, the rows and (vertical) the width.
    range.start = UnsetValue;
    Recompute(true);
}

void tvaluetablewindow::StepBy(int direction)
{
    // A step needs a real start to move from, not the marker value.
    if (range.start == UnsetValue) startwaarden();
    MoveTable(range, direction);
    Recompute();
}

void tvaluetablewindow::RepeatTick()
{
    // The first tick comes after 200 ms and the following ones every 20 ms. The next press calls
    // start(200), which brings the long first wait back.
    RepeatTimer->setInterval(20);
    StepBy(repeatdirection);
}

void tvaluetablewindow::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers mods, int x, int y)
{
    int col = -1, row = -1, r = 0;
    DrawGrid1->MouseToCell(x, y, col, row);
    // Only cells with an x value react. XValueCell turns the cell into r, the number of the value
    // counted from 1, whichever way the table runs.
    if (!XValueCell(col, row, r)) return;
    // Ctrl with the left button counts as the right button.
    const bool left = button == Qt::LeftButton && !(mods & Qt::ControlModifier);
    const bool right = button == Qt::RightButton || (button == Qt::LeftButton && (mods & Qt::ControlModifier));
    bool changed = false;
    if (left) changed = RefineTableAt(range, r);
    else if (right) changed = CoarsenTableAt(range, r);
    // The table is filled again only when the step was really changed.
    if (changed) Recompute();
}

void tvaluetablewindow::KeyDown(QKeyEvent* e, bool& handled)
{
    int steps = 0;
    if (e->key() == Qt::Key_PageUp || e->key() == Qt::Key_PageDown) {
        // The page keys move the table by ten steps in either layout. Other keys go to EdgeStep,
        // which depends on the layout and returns 0 for keys that do not move the table.
        steps = e->key() == Qt::Key_PageUp ? -10 : 10;
        handled = true;
    } else {
        steps = EdgeStep(e->key(), handled);
    }
    if (steps == 0) return;
    MoveTable(range, steps);
    Recompute();
}

void tvaluetablewindow::MouseMove(int x, int y)
{
    int col = -1, row = -1, r = 0;
    DrawGrid1->MouseToCell(x, y, col, row);
    if (XValueCell(col, row, r)) DrawGrid1->viewport()->setCursor(Qt::PointingHandCursor);
    else DrawGrid1->viewport()->unsetCursor();
}

void tvaluetablewindow::closeEvent(QCloseEvent* e)
{
    // The timer must not tick on while the window goes away, and the graph window is told while
    // this object still exists.
    RepeatTimer->stop();
    if (graph_) graph_->TableClosed(this);
    QWidget::closeEvent(e);
}

// ------------------------------------------------------------------------------- vertical

TtabelForm::TtabelForm(Ttekengrafiekform* graph) : tvaluetablewindow(graph, "tabelform")
{
    resize(220, 380);
    setMinimumWidth(155);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    CreateControls();
    DrawGrid1->SetDefaultRowHeight(24);
    DrawGrid1->SetOption(widgets::goColSizing, true);
    DrawGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DrawGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    DrawGrid1->OnDrawCell = [this](QPainter& p, int c, int r, const QRect& rect, unsigned state) {
        DrawCell(p, c, r, rect, state);
    };
    // Comes after resize, because the choice of the start uses the window's width and height.
    startwaarden();
}

void TtabelForm::preparetabel(bool relayout)
{
    tfunctielijst* d = document();
    if (!d) return;
    if (range.start == UnsetValue) startwaarden();
    // A row takes its height plus one pixel for the grid line. At the first size this gives (380 -
    // 30 - 4) / 25 = 13 rows, with the header not taken off.
    const int visiblerows = (height() - ToolBar1->height() - 4) / (DrawGrid1->DefaultRowHeight() + 1);
    RoundTableRange(range);
    const ttextwidth width = [this](const std::string& s) { return TextWidth(s); };
    ValueTableFill(table, *d, visiblerows, width, -1, range);
    const std::vector<int32_t> widths = ValueTableFormat(table, width, range, DrawGrid1->viewport()->width());
    DrawGrid1->SetColCount(table.columns);
    DrawGrid1->SetRowCount(table.rows + 1);
    DrawGrid1->SetFixedCols(1);
    DrawGrid1->SetFixedRows(1);
    // Each header line takes 20 pixels, the spacing DrawCell uses, so four lines make a header of
    // 80.
    DrawGrid1->SetRowHeight(0, table.headerlines * 20);
    int total = 0;
    for (size_t c = 0; c < widths.size(); ++c) {
        DrawGrid1->SetColWidth(int(c), widths[c]);
        total += widths[c];
    }
    // The tool bar's buttons at their own size: a layout laid out in a narrow window would
    // report the squeezed edge and keep the captions cut.
    int w = std::max(total + 25, ToolBar1->sizeHint().width() + 4) + 20;
    // Many curves would make the window too wide, so it stops at half the screen and the
    // horizontal scroll bar reaches the rest.
    if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
        w = std::min(w, s->geometry().width() / 2);
    preferredwidth = w;
    // The resize can lead to resizeEvent, which calls this method again with relayout false. That
    // second pass fills the table but does not resize, so the calls end there.
    if (relayout) resize(preferredwidth, height());
    DrawGrid1->Invalidate();
}

bool TtabelForm::XValueCell(int col, int row, int& r) const
{
    // r is set even when the answer is false; callers may use it only after true.
    r = row;
    return col == 0 && row >= 1;
}

int TtabelForm::EdgeStep(int key, bool&) const
{
    // Up on the first data row and Down on the last move the table; the selection moves too.
    if (key == Qt::Key_Up && DrawGrid1->Row() == 1) return -1;
    if (key == Qt::Key_Down && DrawGrid1->Row() == DrawGrid1->RowCount() - 1) return 1;
    return 0;
}

void TtabelForm::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // Formulas or axes may have changed while another window was active, so the values are
    // computed again. A repeat still running is stopped first.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) {
        RepeatTimer->stop();
        Recompute();
    }
}

void TtabelForm::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // The first resize can arrive before CreateControls has made the grid, hence the check. The
    // width is the user's choice here, so no new one is set.
    if (DrawGrid1 && document()) preparetabel(false);
}

std::vector<std::string> TtabelForm::HeaderLines(int col) const
{
    std::vector<std::string> lines;
    tfunctielijst* d = document();
    if (!d || col < 1) return lines;
    int index = 0, member = 0;
    // Column 0 holds x, so grid column 1 is curve 0. The call also gives the member's number
    // within its family, which fixes its name and parameter values.
    const tfunctie* f = FormulaCurveAt(*d, col - 1, index, member);
    if (!f) return lines;
    const int w = DrawGrid1->ColWidth(col);
    lines.push_back(MemberName(*f, member));
    std::string yname = d->axes ? d->axes->yname : std::string();
    while (!yname.empty() && TextWidth(yname) > w) yname.pop_back();
    // Added even when empty or cut down to nothing, so the parameters start on the third line in
    // every column.
    lines.push_back(yname);
    if (f->params) {
        const auto width = [this](const std::string& s) { return TextWidth(s); };
        for (size_t k = 0; k < f->params->size(); ++k)
            lines.push_back(ParameterHeaderText((*f->params)[k].name, MemberValue(*f, k, member), w, width));
    }
    return lines;
}

std::string TtabelForm::CopiedCell(int col, int row) const
{
    // No null check is needed, because the copy callback set in CreateControls asks for the
    // document first. The header lines become one line, such as "f_2 y a = 1.5", and empty ones
    // leave no double space.
    const tfunctielijst* d = document();
    if (row == 0) {
        if (col == 0) return d->axes ? d->axes->xname : std::string();
        std::string header;
        for (const std::string& line : HeaderLines(col))
            if (!line.empty()) header += (header.empty() ? "" : " ") + line;
        return header;
    }
    // Columns may differ in length, and the grid may have cells that the table has no text for;
    // such cells are copied as empty.
    if (size_t(col) >= table.texts.size() || size_t(row - 1) >= table.texts[size_t(col)].size()) return {};
    return CopiedValueText(table.texts[size_t(col)][size_t(row - 1)]);
}

void TtabelForm::DrawCell(QPainter& p, int col, int row, const QRect& rect, unsigned state)
{
    const tfunctielijst* d = document();
    if (!d || d->Count() == 0) return;
    p.setFont(DrawGrid1->font());
    p.setPen(Qt::black);
    if (row == 0) {
        if (col == 0) {
            // Starting 20 pixels down puts the x name on the second header line, level with the y
            // names of the other columns.
            DrawRightAligned(p, rect, d->axes ? d->axes->xname : std::string(), rect.top() + 20);
            return;
        }
        const std::vector<std::string> lines = HeaderLines(col);
        for (size_t n = 0; n < lines.size(); ++n)
            p.drawText(QRect(rect.left(), rect.top() + 20 * int(n), rect.width(), 20),
                       Qt::AlignHCenter | Qt::AlignVCenter, Q(lines[n]));
        return;
    }
    if (size_t(col) >= table.texts.size() || size_t(row - 1) >= table.texts[size_t(col)].size()) return;
    // The x column is left out of the highlight, although whole rows are selected.
    if (col > 0 && (state & widgets::gdSelected)) p.fillRect(rect, QColor(0, 255, 255));
    DrawRightAligned(p, rect, table.texts[size_t(col)][size_t(row - 1)]);
}

// ------------------------------------------------------------------------------- horizontal

Thorztabelform::Thorztabelform(Ttekengrafiekform* graph) : tvaluetablewindow(graph, "horztabelform")
{
    // This replaces the flags set by the base, so the two that are still wanted are repeated.
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    resize(800, 165);
    CreateControls();
    DrawGrid1->SetDefaultRowHeight(20);
    DrawGrid1->SetOption(widgets::goRowSelect, false);
    DrawGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DrawGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    DrawGrid1->OnDrawCell = [this](QPainter& p, int c, int r, const QRect& rect, unsigned state) {
        DrawCell(p, c, r, rect, state);
    };
    startwaarden();
}

void Thorztabelform::CurveHeader(int curve, std::string& name, std::string& parameters) const
{
    // Both results are cleared first, so they are empty when there is no document or no such
    // curve. A single graph gives "f : " and a family member "f_2". The second text is the y name,
    // or each parameter with a space before it, as in " a = 2 b = 3".
    name.clear();
    parameters.clear();
    const tfunctielijst* d = document();
    if (!d) return;
    int index = 0, member = 0;
    const tfunctie* f = FormulaCurveAt(*d, curve, index, member);
    if (!f) return;
    name = f->familysize == 1 ? f->name + " : " : MemberName(*f, member);
    if (!f->params || f->params->empty()) {
        parameters = d->axes ? d->axes->yname : std::string();
        return;
    }
    for (size_t k = 0; k < f->params->size(); ++k)
        parameters += " " + (*f->params)[k].name + " = " + ValueText(MemberValue(*f, k, member));
}

void Thorztabelform::preparetabel(bool)
{
    tfunctielijst* d = document();
    if (!d) return;
    if (range.start == UnsetValue) startwaarden();
    RoundTableRange(range);
    const std::string xname = d->axes ? d->axes->xname : std::string();
    // The first column must hold the x name and the widest pair of name and parameters of all
    // curves.
    int first = TextWidth(xname + " ");
    const int curves = CountFormulaCurves(*d);
    for (int c = 0; c < curves; ++c) {
        std::string name, parameters;
        CurveHeader(c, name, parameters);
        first = std::max(first, TextWidth(name + " " + parameters));
    }
    const auto width = [this](const std::string& s) { return TextWidth(s); };
    // Asks for 40 values whatever the width; the loop below then decides how many of them get a
    // column.
    ValueTableFill(table, *d, 40, width, -1, range);
    ValueTableFormat(table, width, range);

    // The table lies on its side here: its columns become grid rows and its rows become grid
    // columns. At least one row remains without curves.
    DrawGrid1->SetRowCount(std::max(table.columns, 1));
    DrawGrid1->SetColCount(table.rows + 1);
    DrawGrid1->SetFixedRows(1);
    DrawGrid1->SetFixedCols(1);
    DrawGrid1->SetColWidth(0, first + 10);
    // w grows to the widest text met so far and is never below 60. With first = 100, w = 60 and a
    // window of 800, the loop stops at i = 12, because 60 * 12 + 110 = 830, and the grid gets 11
    // columns including the one with the names.
    int w = 60;
    for (int i = 1; i <= table.rows; ++i) {
        for (const auto& column : table.texts)
            if (size_t(i - 1) < column.size()) w = std::max(w, TextWidth(column[size_t(i - 1)]));
        if (this->width() < w * i + first + 10) {
            // However narrow the window, the names and one data column stay.
            DrawGrid1->SetColCount(std::max(i - 1, 2));
            break;
        }
    }
    // All data columns get the same width, that of the widest text examined plus 10.
    for (int c = 1; c < DrawGrid1->ColCount(); ++c) DrawGrid1->SetColWidth(c, w + 10);
    DrawGrid1->Invalidate();
}

void Thorztabelform::prepareform()
{
    // The window gets a new place and size, so the start has to be chosen again in preparetabel.
    range.start = UnsetValue;
    Ttekengrafiekform* g = graphwindow();
    int left = 0, top = ToolBar1->height();
    int listwidth = 0;
    if (g) {
        const QPoint client = g->mapToGlobal(QPoint(0, g->Panel3->y()));
        left = client.x();
        top = client.y() + ToolBar1->height();
        // The width of the list window is kept free at the right of the screen.
        if (g->listwindow) listwidth = g->listwindow->width();
    }
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const int screenwidth = s ? s->geometry().width() : 800;
    tfunctielijst* d = document();
    const int curves = d ? CountFormulaCurves(*d) : 0;
    // Keeps a resize event sent during setGeometry from filling the table, since preparetabel is
    // called right after it.
    preparing_ = true;
    setGeometry(left, top, std::max(screenwidth - listwidth - left, 1), 20 * curves + top + 50);
    preparing_ = false;
    preparetabel(false);
}

bool Thorztabelform::XValueCell(int col, int row, int& r) const
{
    // Values run across here, so the number of the x value is the column, and only the header row
    // holds x.
    r = col;
    return row == 0 && col >= 1;
}

int Thorztabelform::EdgeStep(int key, bool& handled) const
{
    // Left on the first data column is consumed; Right on the last still acts.
    if (key == Qt::Key_Left && DrawGrid1->Col() == 1) {
        handled = true;
        return -1;
    }
    if (key == Qt::Key_Right && DrawGrid1->Col() == DrawGrid1->ColCount() - 1) return 1;
    return 0;
}

void Thorztabelform::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // How many data columns fit follows the width.
    if (!preparing_ && DrawGrid1 && document()) preparetabel(false);
}

std::string Thorztabelform::CopiedCell(int col, int row) const
{
    const tfunctielijst* d = document();
    if (col == 0) {
        if (row == 0) return d->axes ? d->axes->xname : std::string();
        std::string name, parameters;
        CurveHeader(row - 1, name, parameters);
        // The drawn texts carry spaces at their ends, which are cut here: "f : " and " a = 2" are
        // copied as "f : a = 2". When one of them is empty no space is added.
        name = rtl::Trim(name);
        parameters = rtl::Trim(parameters);
        return name.empty() || parameters.empty() ? name + parameters : name + " " + parameters;
    }
    // The indexes are swapped against the vertical window: the grid row picks the curve and the
    // grid column the value.
    if (size_t(row) >= table.texts.size() || size_t(col - 1) >= table.texts[size_t(row)].size()) return {};
    return CopiedValueText(table.texts[size_t(row)][size_t(col - 1)]);
}

void Thorztabelform::DrawCell(QPainter& p, int col, int row, const QRect& rect, unsigned)
{
    const tfunctielijst* d = document();
    if (!d || d->Count() == 0) return;
    p.setFont(DrawGrid1->font());
    p.setPen(Qt::black);
    if (col == 0) {
        if (row == 0) {
            DrawRightAligned(p, rect, d->axes ? d->axes->xname : std::string());
            return;
        }
        std::string name, parameters;
        CurveHeader(row - 1, name, parameters);
        // Name and parameters share one cell, one at the left and one at the right. Their margins
        // of 5 pixels each are the 10 that preparetabel adds to the width of this column.
        p.drawText(rect.adjusted(5, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, Q(name));
        DrawRightAligned(p, rect, parameters);
        return;
    }
    if (size_t(row) >= table.texts.size() || size_t(col - 1) >= table.texts[size_t(row)].size()) return;
    DrawRightAligned(p, rect, table.texts[size_t(row)][size_t(col - 1)]);
}

}  // namespace graphing
