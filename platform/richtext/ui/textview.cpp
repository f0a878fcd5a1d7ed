// The view under the viewer and the editor: live controls placed over the laid-out document,
// the table-cell hooks (painting, presses, keyboard moves), links and the clipboard.
#include <QAbstractTextDocumentLayout>
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QClipboard>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QTimer>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QUrl>

#include "platform/richtext/html.h"
#include "platform/richtext/linebreaking.h"
#include "platform/richtext/native.h"
#include "platform/richtext/rtf.h"
#include "platform/richtext/ui/richtextui.h"
#include "platform/stream/stream.h"

namespace richtext::ui {

namespace {
const char* const NativeMime = "application/x-richtext-native";

// The three defaults are function-local statics, built on first use, so setting one from another
// static initializer works whatever the initialization order. They start empty, which callers must
// test for before calling.
CellPainter& DefaultPainter()
{
    static CellPainter p;
    return p;
}
CellPressHandler& DefaultPress()
{
    static CellPressHandler h;
    return h;
}
CellEnterFilter& DefaultEnter()
{
    static CellEnterFilter f;
    return f;
}

// Draws nothing where live widgets stand, but takes the same room as the static drawing and
// notes where the layout put each control.
class LiveControlObject : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    explicit LiveControlObject(QObject* parent) : QObject(parent) {}
    // Keyed by document position and filled only while the layout draws. A control that has not
    // been drawn yet has no entry, and ControlDocRect then works out an estimate from the text
    // line.
    std::map<int, QRectF> drawn;
    QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat& format) override
    {
        return ControlIntrinsicSize(format.property(prop::Control).value<ControlData>());
    }
    void drawObject(QPainter*, const QRectF& rect, QTextDocument*, int pos, const QTextFormat&) override
    {
        drawn[pos] = rect;
    }
};

// A colour counts as the cell's own when either the cell or its whole table sets one; painters
// receive the answer in CellPaint::ownColor.
bool HasOwnColor(QTextTable* t, const QTextTableCell& cell)
{
    return CellColor(cell).isValid() || GetTableLook(t).background.isValid();
}
}  // namespace

// Every cell of the tables that meets the clip rectangle, in document coordinates.
static void VisitCells(QTextDocument& doc, const std::vector<QTextTable*>& tables, const QRectF& clip,
                       const std::function<void(CellPaint&)>& f)
{
    for (QTextTable* t : tables) {
        // Tables outside the clip are dropped before CellRects runs, which asks the layout for two
        // block rectangles per cell and would be costly for each table on each paint.
        if (!doc.documentLayout()->frameBoundingRect(t).intersects(clip))
            continue;
        for (auto& [rc, rect] : CellRects(doc, t)) {
            if (!rect.intersects(clip))
                continue;
            CellPaint cp;
            cp.table = t;
            cp.row = rc.first;
            cp.col = rc.second;
            cp.rect = rect;
            cp.ownColor = HasOwnColor(t, t->cellAt(rc.first, rc.second));
            f(cp);
        }
    }
}

// The defaults are looked up at the moment of use, so a change reaches existing views that have no
// hook of their own at their next paint, press or key. Passing an empty function removes the
// default.
void SetDefaultCellPainter(CellPainter p) { DefaultPainter() = std::move(p); }
void SetDefaultCellPressHandler(CellPressHandler h) { DefaultPress() = std::move(h); }
void SetDefaultCellEnterFilter(CellEnterFilter f) { DefaultEnter() = std::move(f); }

// ---------------------------------------------------------------- geometry
std::map<std::pair<int, int>, QRectF> CellRects(QTextDocument& doc, QTextTable* t)
{
    // The layout is asked only for block rectangles, so cell bounds are rebuilt from each cell's
    // first and last block plus its padding. Cells of one row then share that row's top and
    // bottom: with boxes from 10 to 30 and from 12 to 50, both rectangles run from 10 to 50.
    std::map<std::pair<int, int>, QRectF> out;
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    std::vector<QTextTableCell> cells = CellsInReadingOrder(t);
    int rows = t->rows();
    // The values of 1e18 and -1e18 mean "no bound yet"; the tests against 1e17 below find the rows
    // that no single-row cell has set.
    std::vector<double> top(size_t(rows), 1e18), bottom(size_t(rows), -1e18);
    struct Box { double left, right, top, bottom; };
    std::vector<Box> boxes;
    for (const QTextTableCell& c : cells) {
        QTextTableCellFormat f = c.format().toTableCellFormat();
        QRectF first = layout->blockBoundingRect(c.firstCursorPosition().block());
        QRectF last = layout->blockBoundingRect(c.lastCursorPosition().block());
        Box b{first.left() - f.leftPadding(), first.right() + f.rightPadding(), first.top() - f.topPadding(),
              last.bottom() + f.bottomPadding()};
        boxes.push_back(b);
        // A cell spanning several rows must not set a row's bounds, or its full height would be
        // taken for the height of its first row.
        if (c.rowSpan() == 1) {
            top[size_t(c.row())] = std::min(top[size_t(c.row())], b.top);
            bottom[size_t(c.row())] = std::max(bottom[size_t(c.row())], b.bottom);
        }
    }
    // Rows whose cells all span further take their bounds from their neighbours.
    for (int r = 0; r < rows; ++r) {
        // Rows are settled from the top down, so the bottom of the row above is already final
        // here. A row without bounds starts there and gets no height of its own; the first row
        // falls back to the top of the table's frame.
        if (top[size_t(r)] > 1e17)
            top[size_t(r)] = r > 0 ? bottom[size_t(r - 1)] : layout->frameBoundingRect(t).top();
        if (bottom[size_t(r)] < -1e17)
            bottom[size_t(r)] = top[size_t(r)];
    }
    for (size_t i = 0; i < cells.size(); ++i) {
        const QTextTableCell& c = cells[i];
        // The last row a cell covers, kept within the table. In a table of 4 rows, a cell at row 1
        // with a span of 2 gives min(3, 2) = 2.
        int r0 = c.row(), r1 = std::min(rows - 1, c.row() + c.rowSpan() - 1);
        // A spanning cell may reach lower than the single-row cells of its last row, so the larger
        // of the two bottoms counts.
        double t0 = top[size_t(r0)], b1 = std::max(bottom[size_t(r1)], boxes[i].bottom);
        out[{c.row(), c.column()}] = QRectF(QPointF(boxes[i].left, t0), QPointF(boxes[i].right, b1));
    }
    return out;
}

void PaintDocument(QPainter& p, QTextDocument& doc, const QRectF& clip, const CellPainter& cells,
                   bool designView, const QPalette& palette)
{
    // Without a painter the table list stays empty, so both phases visit nothing and only the
    // document and its rules are drawn.
    std::vector<QTextTable*> tables = cells ? Tables(doc) : std::vector<QTextTable*>();
    auto phase = [&](PaintPhase ph) {
        VisitCells(doc, tables, clip, [&](CellPaint& cp) {
            cp.designView = designView;
            // Each cell gets a saved painter state, so pens, clips or transforms set by the hook
            // do not leak into the next cell or into the document's own drawing.
            p.save();
            cells(p, cp, ph);
            p.restore();
        });
    };
    // The order is what makes the phases work: cell backgrounds go down first, then text and
    // rules, then whatever must stand on top. TextView::paintEvent keeps the same order on screen.
    phase(PaintPhase::UnderContent);
    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.clip = clip;
    ctx.palette = palette;
    doc.documentLayout()->draw(&p, ctx);
    PaintRules(p, doc, clip);
    phase(PaintPhase::OverContent);
}

// ---------------------------------------------------------------- the view
TextView::TextView(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(true);
    viewport()->setMouseTracking(true);
    // Gives the view a document from the start, so the other methods can use doc_ without testing
    // it for null.
    SetDocument(std::make_unique<Document>());
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) { emit scrolled(v); });
}

TextView::~TextView()
{
    // Members are destroyed before the QTextEdit base. The editor is therefore moved to a document
    // of its own first; otherwise the base destructor would still hold the one that owned_ has
    // already deleted.
    for (Live& l : live_)
        delete l.widget;
    live_.clear();
    setDocument(new QTextDocument(this));  // ours goes with owned_
}

void TextView::SetDocument(std::unique_ptr<Document> doc)
{
    if (!doc)
        doc = std::make_unique<Document>();
    // The widgets were made from the old document's controls and their positions mean nothing in
    // the new one, so they go before doc_ changes.
    for (Live& l : live_)
        delete l.widget;
    live_.clear();
    doc_ = doc.get();
    // The view lays the document out in its own wrap mode: a word too long to break at its end
    // keeps the paragraphs on one line each (linebreaking.h). Neither document is laid out once
    // in a mode it cannot take in time: that mode comes before the document, the usual one after.
    const QTextOption::WrapMode mode = WrapModeFor(*doc_);
    if (mode == QTextOption::NoWrap)
        setWordWrapMode(mode);
    setDocument(doc_);
    setWordWrapMode(mode);
    // The old document is released only here, after the editor has switched to the new one;
    // assigning earlier would leave QTextEdit pointing at a deleted document.
    owned_ = std::move(doc);
    // Attach runs before the signal, so listeners of documentReplaced find the control widgets
    // already made and placed. The controlCreated signals for them have gone out by then.
    Attach();
    emit documentReplaced();
}

void TextView::Attach()
{
    // Handlers belong to a document's layout, so each new document needs its own registration. The
    // layout is the handler's parent, which ties their lifetimes together.
    auto* handler = new LiveControlObject(doc_->documentLayout());
    doc_->documentLayout()->registerHandler(ControlObjectType, handler);
    connect(doc_, &QTextDocument::contentsChange, this, [this](int, int, int) {
        // A typed or pasted word too long to break at its end has stopped the document's lines
        // from wrapping; the view keeps that mode when its wrapping is set again.
        const QTextOption::WrapMode mode = doc_->defaultTextOption().wrapMode();
        if (lineWrapMode() != NoWrap && mode != wordWrapMode())
            setWordWrapMode(mode);
        // Only scheduled, because contentsChange arrives while an edit is under way; Rescan walks
        // the document after control is back in the event loop.
        ScheduleRescan();
    });
    connect(doc_->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            [this](const QSizeF&) { PlaceControls(); });
    QPalette pal = viewport()->palette();
    pal.setColor(QPalette::Base, doc_->Background().isValid() ? doc_->Background() : QColor(Qt::white));
    viewport()->setPalette(pal);
    Rescan();
}

void TextView::LoadNative(const std::vector<uint8_t>& bytes) { SetDocument(ReadNative(bytes)); }

void TextView::LoadRtf(const std::string& rtf) { SetDocument(ReadRtf(rtf)); }

void TextView::LoadAny(const std::vector<uint8_t>& bytes) { SetDocument(ReadAny(bytes)); }

std::vector<uint8_t> TextView::SaveNative()
{
    // What the user entered in live widgets may not be in the document yet. Without this step the
    // file would hold the controls' earlier values.
    SyncControls();
    return WriteNative(*doc_);
}

std::string TextView::SaveRtf()
{
    SyncControls();
    return WriteRtf(*doc_);
}

void TextView::Clear() { SetDocument(std::make_unique<Document>()); }

int TextView::DocumentHeight()
{
    return qRound(doc_->documentLayout()->documentSize().height());
}

int TextView::ScrollPosition() const { return verticalScrollBar()->value(); }

void TextView::SetScrollPosition(int y) { verticalScrollBar()->setValue(y); }

QPointF TextView::Offset() const
{
    // The document point shown at the viewport's top left corner. Add it to go from viewport to
    // document, subtract it to go back: scrolled down by 200, document y 250 appears at viewport y
    // 50.
    return QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

const CellPainter& TextView::Painter() const { return cellPainter_ ? cellPainter_ : DefaultPainter(); }

void TextView::SetShowGridLines(bool on)
{
    showGrid_ = on;
    viewport()->update();
}

void TextView::UpdateTable(QTextTable*) { viewport()->update(); }

// ---------------------------------------------------------------- controls
void TextView::ScheduleRescan()
{
    // Many changes before the next turn of the event loop lead to one Rescan. Changes written by
    // SyncControls are ignored, since they come from the widgets and live_ already holds the same
    // data.
    if (rescanPending_ || syncing_)
        return;
    rescanPending_ = true;
    QTimer::singleShot(0, this, [this] { Rescan(); });
}

void TextView::RefreshControls()
{
    Rescan();
}

void TextView::Rescan()
{
    // Cleared first, so that a change made by a listener of controlCreated further down can
    // schedule a new pass.
    rescanPending_ = false;
    std::vector<std::pair<int, ControlData>> found;
    for (const Item& i : Items(*doc_))
        if (i.kind == ItemKind::Control)
            found.emplace_back(i.position, richtext::ControlAt(*doc_, i.position));
    bool same = found.size() == live_.size();
    // Widgets are kept when the same controls stand in the same order, whatever their positions.
    // Typing 3 characters before controls at 5 and 9 moves them to 8 and 12; only the positions
    // are updated, and focus and entered values survive. A widget deleted elsewhere reads as null
    // and forces a rebuild.
    for (size_t k = 0; same && k < found.size(); ++k)
        same = found[k].second == live_[k].data && live_[k].widget;
    if (same) {
        for (size_t k = 0; k < found.size(); ++k)
            live_[k].position = found[k].first;
    } else {
        for (Live& l : live_)
            delete l.widget;
        live_.clear();
        for (auto& [pos, data] : found) {
            QWidget* w = MakeControlWidget(data, viewport());
            QString name = ItemName(*doc_, pos);
            w->setObjectName(name.isEmpty() ? data.className : name);
            w->installEventFilter(this);
            // A press lands on the innermost widget, such as the line edit inside a spin box, so
            // the filter has to sit on the descendants as well as on the control itself.
            for (QWidget* child : w->findChildren<QWidget*>())
                child->installEventFilter(this);
            live_.push_back({pos, data, w});
            QWidget* widget = w;
            // Captures the widget rather than its position, because positions shift as text is
            // edited; WidgetChanged looks up the current one. The connections are made after the
            // widget has its initial values, so those do not count as changes.
            auto changed = [this, widget] { WidgetChanged(widget); };
            if (auto* e = qobject_cast<QLineEdit*>(w))
                connect(e, &QLineEdit::textChanged, this, changed);
            else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
                connect(m, &QPlainTextEdit::textChanged, this, changed);
            else if (auto* c = qobject_cast<QComboBox*>(w))
                connect(c, &QComboBox::currentIndexChanged, this, changed);
            else if (auto* b = qobject_cast<QAbstractButton*>(w))
                connect(b, &QAbstractButton::toggled, this, changed);
            else if (auto* s = qobject_cast<QAbstractSlider*>(w))
                connect(s, &QAbstractSlider::valueChanged, this, changed);
            else if (auto* sp = qobject_cast<QSpinBox*>(w))
                connect(sp, &QSpinBox::valueChanged, this, changed);
            else if (auto* wl = qobject_cast<WordLabel*>(w))
                connect(wl, &WordLabel::textExchanged, this, [this](WordLabel* a, WordLabel* b) {
                    WidgetChanged(a);
                    WidgetChanged(b);
                });
        }
        // Tab goes from the text to its controls in the text's order, before what the window
        // holds after the text; made later than the window's buttons they would come last.
        QWidget* before = this;
        for (Live& l : live_)
            if (l.widget->focusPolicy() & Qt::TabFocus) {
                QWidget::setTabOrder(before, l.widget);
                before = l.widget;
            }
        // A separate loop, so that a listener asking for other controls sees the complete list.
        // The widgets get their place and are shown only afterwards, in PlaceControls.
        for (Live& l : live_)
            emit controlCreated(l.position, l.widget);
    }
    PlaceControls();
}

QRectF TextView::ControlDocRect(int position, const ControlData& d) const
{
    // The layout returns the plain QTextObjectInterface, which is no QObject, so a dynamic_cast
    // crosses over to the QObject side before qobject_cast can check the class.
    auto* handler = qobject_cast<LiveControlObject*>(
        dynamic_cast<QObject*>(doc_->documentLayout()->handlerForObject(ControlObjectType)));
    QSizeF size = ControlIntrinsicSize(d);
    if (handler) {
        auto it = handler->drawn.find(position);
        // The drawn place is exact, so it wins over the estimate. Only its corner is taken: the
        // widget has the control's width and height, while the room in the text comes from
        // ControlIntrinsicSize.
        if (it != handler->drawn.end())
            return QRectF(it->second.topLeft(), QSizeF(d.width, d.height));
    }
    // Estimate for a control not drawn yet, taken from the text line that holds it. If the block
    // has no line there, the block's corner has to do until the layout draws the control.
    QTextBlock block = doc_->findBlock(position);
    QRectF br = doc_->documentLayout()->blockBoundingRect(block);
    QTextLayout* lay = block.layout();
    int rel = position - block.position();
    QTextLine line = lay ? lay->lineForTextPosition(rel) : QTextLine();
    if (!line.isValid())
        return QRectF(br.topLeft(), QSizeF(d.width, d.height));
    double x = br.left() + line.cursorToX(rel);
    double ascent = size.height();
    // By default the whole height stands on the baseline. In the middle alignment part of it hangs
    // below: with a height of 20 and an x-height of 8, (20 + 4) / 2 = 12 is above the baseline and
    // 8 below.
    if (d.align == ControlAlign::Middle) {
        QFont f = doc_->defaultFont();
        QFontMetricsF fm(f);
        ascent = (size.height() + fm.xHeight() / 2) / 2;
    }
    double y = br.top() + line.y() + line.ascent() - ascent;
    return QRectF(x, y, d.width, d.height);
}

void TextView::PlaceControls()
{
    QPointF off = Offset();
    for (Live& l : live_) {
        if (!l.widget)
            continue;
        QRectF r = ControlDocRect(l.position, l.data).translated(-off);
        QRect g = r.toAlignedRect();
        // Aligning to whole pixels can widen the rectangle: from x 10.5 with width 20 it covers 10
        // to 31, which is 21. The control's own size is put back, at least 1 by 1.
        g.setSize(QSize(std::max(1, l.data.width), std::max(1, l.data.height)));
        // This runs after each paint, scroll and resize, so widgets already in place are left
        // alone.
        if (l.widget->geometry() != g)
            l.widget->setGeometry(g);
        if (!l.widget->isVisible())
            l.widget->show();
    }
}

QWidget* TextView::ControlWidget(int position) const
{
    for (const Live& l : live_)
        if (l.position == position)
            return l.widget;
    return nullptr;
}

std::vector<std::pair<int, QWidget*>> TextView::ControlWidgets() const
{
    std::vector<std::pair<int, QWidget*>> out;
    for (const Live& l : live_)
        out.emplace_back(l.position, l.widget.data());
    return out;
}

void TextView::WidgetChanged(QWidget* w)
{
    for (Live& l : live_)
        if (l.widget == w) {
            // In a read-only view the document takes the new value at once, before the signal, so
            // listeners can read it there. In an editable view it waits until SyncControls runs
            // for saving or copying.
            if (isReadOnly())
                SyncControls();
            emit controlChanged(l.position);
            return;
        }
}

void TextView::SyncControls()
{
    for (Live& l : live_) {
        if (!l.widget)
            continue;
        // The widget's state is read into a copy and compared, so an untouched control causes no
        // document change.
        ControlData d = l.data;
        ReadControlWidget(l.widget, d);
        if (d == l.data)
            continue;
        // live_ is updated together with the document, so a later Rescan finds the two equal and
        // keeps the widget. syncing_ stops this write from scheduling a rescan of its own.
        l.data = d;
        syncing_ = true;
        richtext::SetControlAt(*doc_, l.position, d);
        syncing_ = false;
    }
}

void TextView::SelectControl(int position)
{
    QTextCursor c(doc_);
    // A control takes one character in the text, so selecting it means selecting exactly that
    // character. SelectedControl uses the same rule in reverse and gives -1 for any longer or
    // empty selection.
    c.setPosition(position);
    c.setPosition(position + 1, QTextCursor::KeepAnchor);
    setTextCursor(c);
    viewport()->update();
}

int TextView::SelectedControl() const
{
    QTextCursor c = textCursor();
    if (c.selectionEnd() - c.selectionStart() != 1)
        return -1;
    return IsControlAt(*doc_, c.selectionStart()) ? c.selectionStart() : -1;
}

int TextView::ControlAt(const QPoint& viewportPos) const
{
    for (const Live& l : live_)
        if (l.widget && l.widget->geometry().contains(viewportPos))
            return l.position;
    return -1;
}

QRect TextView::ControlRect(int position) const
{
    for (const Live& l : live_)
        if (l.position == position && l.widget)
            return l.widget->geometry();
    return QRect();
}

bool TextView::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress) {
        for (Live& l : live_) {
            QWidget* w = l.widget;
            // The press may come from a child of the control, so ancestry is tested too. The event
            // is reported and then passed on to the base class, not consumed here.
            if (w && (o == w || w->isAncestorOf(qobject_cast<QWidget*>(o)))) {
                emit controlClicked(l.position, w);
                break;
            }
        }
    }
    return QTextEdit::eventFilter(o, e);
}

// ---------------------------------------------------------------- cells
CellHit TextView::HitCell(const QPoint& viewportPos)
{
    CellHit hit;
    QPointF p = QPointF(viewportPos) + Offset();
    // For nested tables the deepest cell wins. A hit in a table of depth 0 sets this to 0, and a
    // table of depth 1 inside it can still replace the hit; tables at the same or a lesser depth
    // are skipped, so the order of the items does not matter.
    int bestDepth = -1;
    for (const Item& i : Items(*doc_)) {
        if (i.kind != ItemKind::Table || i.depth <= bestDepth)
            continue;
        // The cells' own rectangles, as they are painted: the layout's frame of a table whose
        // cells are padded for a mark starts right of the marks, and a press there must count.
        for (auto& [rc, rect] : CellRects(*doc_, i.table))
            if (rect.contains(p)) {
                hit.table = i.table;
                hit.row = rc.first;
                hit.col = rc.second;
                hit.rect = rect.translated(-Offset());
                bestDepth = i.depth;
            }
    }
    hit.pos = viewportPos;
    hit.designView = DesignView();
    if (hit.table) {
        QTextCursor c = textCursor();
        int r0, nr, c0, nc;
        c.selectedTableCells(&r0, &nr, &c0, &nc);
        // A block of cells is tested as half-open ranges: with r0 = 1 and nr = 2, rows 1 and 2 are
        // inside and row 3 is not. The table must match too, since row numbers mean nothing across
        // tables.
        if (c.hasComplexSelection() && c.currentTable() == hit.table && nr > 0)
            hit.inSelection = hit.row >= r0 && hit.row < r0 + nr && hit.col >= c0 && hit.col < c0 + nc;
    }
    return hit;
}

void TextView::paintEvent(QPaintEvent* e)
{
    QColor bg = doc_->Background().isValid() ? doc_->Background() : QColor(Qt::white);
    // The document's background can change after Attach, so it is compared at each paint. The
    // palette is set only on a difference, because setting it asks for another repaint.
    if (viewport()->palette().color(QPalette::Base) != bg) {
        QPalette pal = viewport()->palette();
        pal.setColor(QPalette::Base, bg);
        viewport()->setPalette(pal);
    }
    const CellPainter& painter = Painter();
    QRectF visible(Offset(), QSizeF(viewport()->size()));
    std::vector<QTextTable*> tables = Tables(*doc_);
    QTextCursor cur = textCursor();
    int sr = 0, snr = 0, sc = 0, snc = 0;
    if (cur.hasComplexSelection())
        cur.selectedTableCells(&sr, &snr, &sc, &snc);
    auto phase = [&](PaintPhase ph) {
        // The painter lives only as long as the phase. QTextEdit::paintEvent opens its own painter
        // on the viewport, and a widget takes just one active painter at a time.
        QPainter p(viewport());
        p.translate(-Offset());
        VisitCells(*doc_, tables, visible, [&](CellPaint& cp) {
            cp.designView = DesignView();
            cp.selected = cur.hasComplexSelection() && cur.currentTable() == cp.table && cp.row >= sr &&
                          cp.row < sr + snr && cp.col >= sc && cp.col < sc + snc;
            if (painter) {
                p.save();
                painter(p, cp, ph);
                p.restore();
            }
            if (ph == PaintPhase::OverContent && showGrid_ && DesignView() && !(GetTableLook(cp.table).options & HideGridLines)) {
                int sides = CellSides(cp.table->cellAt(cp.row, cp.col));
                // Dotted lines show where a cell lacks a border. A cell with all sides on in a
                // table whose cell border has a width already shows its edges and gets none.
                if (sides != AllSides || GetTableLook(cp.table).cellBorder <= 0) {
                    p.setPen(QPen(QColor(0xA0, 0xA0, 0xA0), 1, Qt::DotLine));
                    p.setBrush(Qt::NoBrush);
                    // A one-pixel pen draws a rectangle one pixel wider and higher than its size,
                    // so it is reduced to stay inside the cell.
                    p.drawRect(cp.rect.adjusted(0, 0, -1, -1));
                }
            }
        });
        if (ph == PaintPhase::OverContent) {
            int sel = SelectedControl();
            if (sel >= 0) {
                QRect r = ControlRect(sel);
                if (r.isValid()) {
                    // ControlRect is in viewport coordinates while the painter has been moved to
                    // document coordinates, so the shift is undone first.
                    p.resetTransform();
                    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
                    // The frame lies outside the widget, which would cover it otherwise. For a
                    // control on pixels 10 to 29 the lines fall on 8 and 31, leaving one clear
                    // pixel on each side.
                    p.drawRect(r.adjusted(-2, -2, 1, 1));
                }
            }
        }
    };
    phase(PaintPhase::UnderContent);
    QTextEdit::paintEvent(e);
    {
        QPainter p(viewport());
        p.translate(-Offset());
        PaintRules(p, *doc_, visible);
    }
    phase(PaintPhase::OverContent);
    // The layout has now placed the controls it drew; follow it where the estimate was off.
    QTimer::singleShot(0, this, [this] { PlaceControls(); });
}

void TextView::mousePressEvent(QMouseEvent* e)
{
    // The place and the link under the press are kept for mouseReleaseEvent, which decides whether
    // the two make a click.
    pressPos_ = e->pos();
    pressAnchor_ = anchorAt(e->pos());
    const CellPressHandler& handler = pressHandler_ ? pressHandler_ : DefaultPress();
    if (e->button() == Qt::LeftButton || e->button() == Qt::RightButton) {
        CellHit hit = HitCell(e->pos());
        hit.button = e->button();
        if (hit.valid()) {
            emit cellPressed(hit);
            // The signal goes out whether or not the handler takes the press. A handler that
            // returns true keeps the press from QTextEdit, so it neither moves the caret nor
            // starts a selection.
            if (handler && handler(*this, hit)) {
                e->accept();
                viewport()->update();
                return;
            }
        }
    }
    QTextEdit::mousePressEvent(e);
}

void TextView::mouseReleaseEvent(QMouseEvent* e)
{
    QTextEdit::mouseReleaseEvent(e);
    QString a = anchorAt(e->pos());
    // A link opens only if press and release are on the same target and the pointer hardly moved,
    // so dragging to select its text does not follow it. Moving 2 across and 1 down makes 3 and
    // still counts; 2 and 2 makes 4 and does not.
    if (!a.isEmpty() && a == pressAnchor_ && (e->pos() - pressPos_).manhattanLength() < 4 &&
        (!linksNeedCtrl_ || (e->modifiers() & Qt::ControlModifier)))
        emit linkActivated(a);
    pressAnchor_.clear();
}

void TextView::mouseMoveEvent(QMouseEvent* e)
{
    QTextEdit::mouseMoveEvent(e);
    bool link = !anchorAt(e->pos()).isEmpty() && (!linksNeedCtrl_ || (e->modifiers() & Qt::ControlModifier));
    // Set after the base class, which may choose a cursor itself. The hand appears under the same
    // Ctrl condition that mouseReleaseEvent applies, so it shows where a click would open the
    // link.
    viewport()->setCursor(link ? Qt::PointingHandCursor : (isReadOnly() ? Qt::ArrowCursor : Qt::IBeamCursor));
}

void TextView::keyPressEvent(QKeyEvent* e)
{
    const CellEnterFilter& filter = enterFilter_ ? enterFilter_ : DefaultEnter();
    int dr = 0, dc = 0;
    QTextCursor::MoveOperation op = QTextCursor::NoMove;
    switch (e->key()) {
    case Qt::Key_Left: op = QTextCursor::Left; dc = -1; break;
    case Qt::Key_Right: op = QTextCursor::Right; dc = 1; break;
    case Qt::Key_Up: op = QTextCursor::Up; dr = -1; break;
    case Qt::Key_Down: op = QTextCursor::Down; dr = 1; break;
    default: break;
    }
    if (filter && op != QTextCursor::NoMove) {
        QTextCursor c = textCursor();
        if (QTextTable* t = c.currentTable()) {
            QTextTableCell from = t->cellAt(c);
            // The move is tried on a copy of the cursor, so the view's own caret stays put until
            // the filter has agreed. Moves within one cell or out of the table are not filtered.
            QTextCursor to = c;
            to.movePosition(op);
            if (to.currentTable() == t) {
                QTextTableCell target = t->cellAt(to);
                if (target.isValid() && !(target == from)) {
                    // A move to the neighbour in the key's direction into a refused cell stops.
                    bool neighbour = dc != 0 ? (target.row() <= from.row() && from.row() < target.row() + target.rowSpan() &&
                                                (dc < 0 ? target.column() + target.columnSpan() == from.column()
                                                        : target.column() == from.column() + from.columnSpan()))
                                             : (target.column() <= from.column() && from.column() < target.column() + target.columnSpan() &&
                                                (dr < 0 ? target.row() + target.rowSpan() == from.row()
                                                        : target.row() == from.row() + from.rowSpan()));
                    // From row 2, column 1, Right counts as a neighbour move if the target starts
                    // at column 2 and its rows include 2, such as one at row 1 spanning 2. A step
                    // from a row's last cell to the start of the next row is no neighbour move and
                    // goes through unasked. A true result from the filter means refused.
                    if (neighbour && filter(t, target.row(), target.column())) {
                        e->accept();
                        return;
                    }
                }
            }
        }
    }
    QTextEdit::keyPressEvent(e);
}

void TextView::resizeEvent(QResizeEvent* e)
{
    // The base class goes first, since the new width can rewrap the text and move the controls
    // with it.
    QTextEdit::resizeEvent(e);
    PlaceControls();
}

void TextView::scrollContentsBy(int dx, int dy)
{
    QTextEdit::scrollContentsBy(dx, dy);
    PlaceControls();
}

// ---------------------------------------------------------------- files brought in
namespace {
// Text as a text file holds it: UTF-8 without the control characters of binary data.
bool ReadsAsText(const std::vector<uint8_t>& bytes, QString& text)
{
    // The bytes are decoded in a single call, so a character cut off at the end is an error
    // instead of being held back for more input.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    text = utf8.decode(QByteArrayView(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
    if (utf8.hasError())
        return false;
    for (QChar ch : std::as_const(text))
        if (ch.unicode() < 0x20 && ch != u'\t' && ch != u'\n' && ch != u'\r' && ch != u'\f')
            return false;
    return true;
}
}  // namespace

InsertableFile ReadInsertableFile(Document& into, const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    // Read outside the try block, so an error from here keeps its own wording without the name put
    // in front below.
    std::vector<uint8_t> bytes = stream::ReadWholeFile(path.toStdString(), MaxDocumentFileBytes);
    InsertableFile file;
    try {
        PictureFormat f;
        // The order of the tests decides the message: pictures first, then picture kinds that are
        // recognised but not taken, then documents, and plain text as the last resort. Text size
        // is checked in bytes before decoding, as UTF-8 does not give more characters than it has
        // bytes.
        if (SniffPicture(bytes.data(), bytes.size(), f)) {
            if (bytes.size() > MaxPictureFileBytes)
                throw stream::read_error("The picture is larger than " + std::to_string(MaxPictureFileBytes >> 20) +
                                         " MB");
            // The picture is stored in the target document already at this point, and the result
            // carries its name there. InsertFileContent must therefore be given the same document.
            file.picture = into.AddPictureFile(bytes);
        } else if (const std::string other = OtherPictureFormat(bytes.data(), bytes.size()); !other.empty()) {
            throw stream::read_error(OtherPictureMessage(other));
        } else if (IsNative(bytes) || IsRtf(bytes.data(), bytes.size())) {
            file.document = ReadAny(bytes);
        } else if (bytes.size() > size_t(MaxInsertedText)) {
            throw stream::read_error("It is no picture or document (RVF or RTF), and larger than " +
                                     std::to_string(MaxInsertedText >> 20) + " MB, more text than a document takes");
        } else if (!ReadsAsText(bytes, file.text)) {
            throw stream::read_error("It is not a picture (BMP, PNG, JPEG or GIF), a document (RVF or RTF) or a text file");
        }
    } catch (const stream::read_error& ex) {
        throw stream::read_error(name.toStdString() + ": " + ex.what());
    }
    return file;
}

void InsertFileContent(QTextCursor& c, Document& doc, const InsertableFile& file)
{
    // Just one of the three forms is filled in. Text comes last, so an empty text file simply
    // inserts nothing.
    if (!file.picture.isEmpty())
        richtext::InsertPicture(c, doc, file.picture);
    else if (file.document)
        InsertDocument(c, *file.document);
    else
        c.insertText(file.text);
}

QString TooMuchTextMessage(qsizetype characters)
{
    return QStringLiteral("Nothing was pasted: the clipboard holds %1 characters of text, more than the %2 a "
                          "document takes at once.")
        .arg(characters)
        .arg(MaxInsertedText);
}

void TextView::Tell(const QString& text)
{
    // After the drop has ended, so that the dragging program is not kept waiting on the box.
    QTimer::singleShot(0, this, [this, text] { QMessageBox::warning(this, QStringLiteral("Insert"), text); });
}

// ---------------------------------------------------------------- clipboard
QMimeData* TextView::createMimeDataFromSelection() const
{
    auto* mime = new QMimeData;
    QTextCursor c = textCursor();
    // Copying is const for Qt, but the entered values of the controls must reach the document
    // before the selection is taken from it.
    const_cast<TextView*>(this)->SyncControls();
    std::unique_ptr<Document> sel = SelectionDocument(c);
    std::vector<uint8_t> native = WriteNative(*sel);
    mime->setData(NativeMime, QByteArray(reinterpret_cast<const char*>(native.data()), qsizetype(native.size())));
    std::string rtf = WriteRtf(*sel);
    // Programs ask for RTF under either name, so the same bytes are offered twice;
    // insertFromMimeData looks for both.
    mime->setData("text/rtf", QByteArray::fromStdString(rtf));
    mime->setData("application/rtf", QByteArray::fromStdString(rtf));
    mime->setHtml(QString::fromStdString(ToHtml(*sel, HtmlOptions(), nullptr)));
    // Tables as a spreadsheet takes them: a tab between cells and a line per row. The empty
    // paragraphs a document keeps around a table would be empty rows there.
    QStringList lines = FrameTextLines(sel->rootFrame());
    // One line is kept even if it is empty. The lines "", "a b", "c d" and "" become two rows.
    while (lines.size() > 1 && lines.front().isEmpty())
        lines.removeFirst();
    while (lines.size() > 1 && lines.back().isEmpty())
        lines.removeLast();
    mime->setText(lines.join(QLatin1Char('\n')));
    return mime;
}

bool TextView::canInsertFromMimeData(const QMimeData* source) const
{
    return source->hasFormat(NativeMime) || source->hasFormat("text/rtf") || source->hasFormat("application/rtf") ||
           source->hasImage() || source->hasUrls() || QTextEdit::canInsertFromMimeData(source);
}

void TextView::insertFromMimeData(const QMimeData* source)
{
    if (isReadOnly())
        return;
    QTextCursor c = textCursor();
    // The data is read before this is called, so a read error leaves the document untouched. The
    // edit block makes the paste one undo step.
    auto insertDoc = [&](std::unique_ptr<Document> d) {
        c.beginEditBlock();
        InsertDocument(c, *d);
        c.endEditBlock();
        setTextCursor(c);
    };
    // Forms are tried from the richest down. A read error in the native form leaves the whole
    // block, so the RTF forms are passed over too.
    try {
        if (source->hasFormat(NativeMime)) {
            QByteArray b = source->data(NativeMime);
            insertDoc(ReadNative(reinterpret_cast<const uint8_t*>(b.constData()), size_t(b.size())));
            return;
        }
        for (const char* rtfMime : {"text/rtf", "application/rtf"})
            if (source->hasFormat(rtfMime)) {
                QByteArray b = source->data(rtfMime);
                insertDoc(ReadRtf(reinterpret_cast<const uint8_t*>(b.constData()), size_t(b.size())));
                return;
            }
    } catch (const stream::read_error&) {
        // Unreadable rich data: fall back to the plain forms below.
    }
    if (source->hasImage()) {
        QImage img = qvariant_cast<QImage>(source->imageData());
        if (!img.isNull()) {
            try {
                // The picture is added before the edit block opens, so a failure here leaves no
                // block open.
                QString name = doc_->AddImage(img);
                c.beginEditBlock();
                richtext::InsertPicture(c, *doc_, name);
                c.endEditBlock();
                setTextCursor(c);
            } catch (const std::exception& ex) {
                Tell(QStringLiteral("The picture was not pasted: ") + QString::fromUtf8(ex.what()));
            }
            return;
        }
    }
    // A bare web address becomes a link with the link look.
    auto insertLink = [&](const QString& target) {
        QTextCharFormat f = c.charFormat();
        // The format from before the link is put back afterwards, so text typed next does not
        // continue the link.
        QTextCharFormat after = f;
        f.setAnchor(true);
        // "www.x" has no scheme of its own: a web page is meant.
        f.setAnchorHref(target.startsWith(QLatin1String("www."), Qt::CaseInsensitive) ? "http://" + target : target);
        f.setFontUnderline(true);
        f.setForeground(QColor(0, 0, 255));
        f.setProperty(prop::LinkStyle, true);
        c.insertText(target, f);
        c.setCharFormat(after);
    };
    if (source->hasUrls()) {
        QStringList refused;
        // One edit block spans the whole list, so several dropped files are undone together.
        c.beginEditBlock();
        for (const QUrl& u : source->urls()) {
            if (u.isLocalFile()) {
                // Each file is read whole before anything of it goes in; one that cannot be
                // taken is named in the message and the others still go in.
                try {
                    InsertFileContent(c, *doc_, ReadInsertableFile(*doc_, u.toLocalFile()));
                } catch (const std::exception& ex) {
                    refused << QString::fromUtf8(ex.what());
                }
            } else {
                insertLink(u.toString());
            }
        }
        c.endEditBlock();
        setTextCursor(c);
        if (!refused.isEmpty())
            Tell(QStringLiteral("Not inserted:\n") + refused.join(u'\n'));
        return;
    }
    // Text of more than a document takes at once would keep the editor laying it out for minutes.
    const qsizetype characters = source->hasHtml() ? source->html().size() / 8 : source->hasText() ? source->text().size() : 0;
    if (characters > MaxInsertedText) {
        Tell(TooMuchTextMessage(source->hasHtml() ? source->html().size() : characters));
        return;
    }
    // Plain text that is one web or mail address, as a browser's address bar copies it.
    if (source->hasText() && !source->hasHtml()) {
        const QString text = source->text().trimmed();
        // The whole trimmed text must be one address, so a blank inside it makes it ordinary text.
        // A mail address counts only with its mailto: prefix.
        static const QRegularExpression address(QStringLiteral("^(https?://|mailto:|www\\.)\\S+$"),
                                                QRegularExpression::CaseInsensitiveOption);
        if (address.match(text).hasMatch()) {
            c.beginEditBlock();
            insertLink(text);
            c.endEditBlock();
            setTextCursor(c);
            return;
        }
    }
    if (source->hasHtml()) {
        // The page is made apart first: the editor never fetches its pictures, so they are left
        // out (a document keeps only pictures it holds), and a table of more cells than a
        // person makes (a colspan of thousands) brings its text instead.
        QTextDocument page;
        QTextCursor(&page).insertFragment(QTextDocumentFragment::fromHtml(source->html(), doc_));
        int64_t cells = 0;
        for (QTextTable* t : Tables(page))
            cells = std::max(cells, int64_t(t->rows()) * t->columns());
        if (page.characterCount() > MaxInsertedText) {
            Tell(TooMuchTextMessage(page.characterCount()));
            return;
        }
        if (cells > MaxTableCells) {
            c.insertText(source->hasText() ? source->text() : page.toPlainText());
            setTextCursor(c);
            Tell(QStringLiteral("The page's table of %1 cells is too large for a document: its text was pasted instead.")
                     .arg(cells));
            return;
        }
        // Positions are collected first and deleted from the last to the first, because a deletion
        // shifts what follows and would upset the fragment iterator. For 5, 6 and 9 the order is
        // 9, 6, 5. Equal neighbouring pictures can share a fragment, hence one position per
        // character.
        for (QTextBlock b = page.lastBlock(); b.isValid(); b = b.previous()) {
            std::vector<int> unknown;
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat f = it.fragment().charFormat();
                if (f.isImageFormat() && !doc_->FindPicture(f.toImageFormat().name()))
                    for (int i = 0; i < it.fragment().length(); ++i)
                        unknown.push_back(it.fragment().position() + i);
            }
            for (auto at = unknown.rbegin(); at != unknown.rend(); ++at) {
                QTextCursor picture(&page);
                picture.setPosition(*at);
                picture.deleteChar();
            }
        }
        c.beginEditBlock();
        c.insertFragment(QTextDocumentFragment(&page));
        c.endEditBlock();
        setTextCursor(c);
        // Runs over the whole document's tables after the insertion, since the pasted ones are not
        // told apart from those already there.
        for (QTextTable* t : Tables(*doc_))
            RefreshTable(t);
        return;
    }
    QTextEdit::insertFromMimeData(source);
}

// ---------------------------------------------------------------- viewer
Viewer::Viewer(QWidget* parent) : TextView(parent)
{
    // Being read-only also changes TextView's behaviour: pasting is refused, widget changes go
    // into the document at once and the arrow replaces the text cursor.
    setReadOnly(true);
    // Must follow setReadOnly, which sets interaction flags of its own. Links are left out here
    // because TextView's mouse handlers deal with them.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

}  // namespace richtext::ui

#include "textview.moc"
