/*
 * Gives table cells their answer behaviour: the indent, the painted mark and colour, the reaction
 * to a press and the HTML input. RegisterAnswerCells hooks these functions into the rich-text
 * layer, which calls them from then on. The state lies in the cell properties alone: a press
 * changes them through AnswerCellClick, and PaintAnswerCell reads them again at the next painting.
 * Design view works on the key, use view on the respondent's choice, and a controlled cell is
 * frozen and may be coloured.
 */
#include "common/frame/answercells.h"

#include <QPainter>
#include <QTextCursor>

#include "common/assignment/programtable.h"
#include "common/frame/frmrvitemprop.h"
#include "platform/richtext/html.h"

#include <algorithm>
#include <map>
#include <mutex>


namespace common {

using richtext::CellProperty;
using richtext::CellsInReadingOrder;
using richtext::SetCellProperty;

const char* const TooManyCheckCellsMessage =
    "A table can hold at most 60 check boxes: the answers of more boxes cannot be stored.";

int AnswerCellIndent(const QVariantMap& extras)
{
    // A cell without stored options counts as a plain one and gets no indent.
    auto it = extras.find(PropOptions);
    if (it == extras.end())
        return 0;
    return ShownKind(CellOptionsFromText(it->toString())) == rvcCDefault ? 0 : AnswerMarkMargin;
}

QString AnswerCellHtmlStart(const QTextTable*, const QTextTableCell& cell, bool hasContent)
{
    const trvcelloptions kind = CellKind(cell);
    const tassignmentprogram& program = AssignmentProgram();
    // An input is written only for a radio or check cell with content, in a program with answer
    // inputs. The rest fall back to the plain start, or, without cell hints, to a bare "<br>" that
    // keeps an empty cell from having no content.
    if (!program.htmlanswerinputs || !hasContent || (kind != rvcRadio && kind != rvcCheck)) {
        if (!program.htmlcellhints) return hasContent ? QString() : QStringLiteral("<br>");
        return richtext::PlainHtmlCellStart(cell, hasContent);
    }
    // The cell name goes in as the name, quoted and escaped, so that it cannot end the attribute
    // or the element early; the line ends in CR LF before the cell's content.
    return QStringLiteral("<input type=\"%1\" name=\"%2\" id=%3>\r\n")
        .arg(kind == rvcRadio ? QStringLiteral("radio") : QStringLiteral("checkbox"),
             richtext::HtmlEscape(richtext::CellHint(cell)), QString());
}

void RegisterAnswerCells()
{
    static std::once_flag once;
    // Repeated calls install nothing twice, and a second thread waits here until the first has
    // finished.
    std::call_once(once, [] {
        RegisterAnswerCellProperties();
        richtext::SetCellIndentHook(AnswerCellIndent);
        richtext::ui::SetDefaultCellPainter(PaintAnswerCell);
        richtext::ui::SetDefaultCellPressHandler(AnswerCellPress);
        richtext::ui::SetDefaultCellEnterFilter(AnswerCellEnterRefused);
        richtext::SetDefaultHtmlCellStart(AnswerCellHtmlStart);
        richtext::ui::SetEditorPopupHook(AddAnswerCellPopup);
    });
}

// ---------------------------------------------------------------- pictures
namespace {
// Draws one mark on a transparent ground, so the cell's colour shows around it. An unknown name
// gives a null image.
QImage DrawMark(const QString& name)
{
    QImage img(16, 16, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it has to be filled before anything is drawn.
    img.fill(Qt::transparent);
    QPainter p(&img);
    const QColor black(0, 0, 0), grey(0x80, 0x80, 0x80), white(0xFF, 0xFF, 0xFF);
    if (name == "RVCHECKED" || name == "RVUNCHECKED") {
        p.setPen(Qt::NoPen);
        // White, 12 pixels wide, over black, 14 wide, leaves a frame of one pixel.
        p.fillRect(1, 1, 14, 14, black);
        p.fillRect(2, 2, 12, 12, white);
        if (name == "RVCHECKED") {
            // A tick three pixels thick from the lower left up to the right.
            for (int i = 0; i < 3; ++i) {
                // The short stroke runs from y 6 at x 4 down to y 8 at x 6; the long one climbs
                // from y 8 at x 7 to y 4 at x 11. Each of the three passes lies one pixel lower.
                for (int x = 4; x <= 6; ++x)
                    p.fillRect(x, 6 + (x - 4) + i, 1, 1, black);
                for (int x = 7; x <= 11; ++x)
                    p.fillRect(x, 8 - (x - 7) + i, 1, 1, black);
            }
        }
        return img;
    }
    const bool solid = name == "RVSOLIDCIRCLE" || name == "RVMULTISOLID";
    const bool multi = name == "RVMULTISOLID" || name == "RVMULTIRAND";
    if (!solid && !multi && name != "RVRANDCIRCLE")
        return QImage();
    const QColor ink = multi ? grey : black;
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(ink, 1));
    p.setBrush(solid ? QBrush(ink) : QBrush(white));
    p.drawEllipse(QRect(2, 2, 11, 11));
    return img;
}
}  // namespace

QImage AnswerMark(const QString& name)
{
    static std::map<QString, QImage> cache;
    static std::mutex m;
    // The lock covers the lookup and the drawing, as painting and other callers share one map.
    // Null images of unknown names are kept too.
    std::lock_guard lock(m);
    auto it = cache.find(name);
    if (it == cache.end())
        it = cache.emplace(name, DrawMark(name)).first;
    return it->second;
}

QColor AnswerFill(trvcelloptions kind, bool selected, bool checked)
{
    const QColor lime(0, 0xFF, 0), red(0xFF, 0, 0);
    switch (kind) {
    case rvcCheck:
        // A box left empty is right when its key is empty as well: neither selected nor checked
        // gives lime, just one of the two gives red.
        return selected == checked ? lime : red;
    case rvcRadio:
        if (selected)
            return checked ? lime : red;
        // A right answer nobody chose; the invalid colour tells the painter to fill nothing.
        return checked && AssignmentProgram().rightradiogreen ? lime : QColor();
    default:
        return QColor();
    }
}

QString AnswerMarkName(trvcelloptions kind, bool shown)
{
    switch (kind) {
    case rvcCheck: return shown ? "RVCHECKED" : "RVUNCHECKED";
    case rvcRadio: return shown ? "RVSOLIDCIRCLE" : "RVRANDCIRCLE";
    case rvcmulti: return shown ? "RVMULTISOLID" : "RVMULTIRAND";
    default: return QString();
    }
}

QPoint AnswerMarkPosition(trvcelloptions kind, const QRect& cell)
{
    // The edges come from left plus width, because QRect::right() lies one pixel further in.
    const int left = cell.left(), right = cell.left() + cell.width();
    const int top = cell.top(), bottom = cell.top() + cell.height();
    // Centres the 16-pixel mark: a cell with top 10 and height 30 gives (10 + 40 - 16) / 2 = 17,
    // which leaves 7 pixels above and below.
    const int y = (top + bottom - 16) / 2;
    return QPoint(kind == rvcmulti ? (left + right) / 2 - 10 : left + 3, y);
}

QRect AnswerCellRect(const QRectF& r)
{
    // The edges are cut to whole pixels first and the size is their difference, so cells that
    // share an edge still meet. Left 10.6 and right 50.4 give x 10 and width 40.
    const int left = int(r.left()), top = int(r.top());
    return QRect(left, top, int(r.right()) - left, int(r.bottom()) - top);
}

void PaintAnswerCell(QPainter& p, const richtext::ui::CellPaint& cp, richtext::ui::PaintPhase phase)
{
    if (!cp.table)
        return;
    QTextTableCell cell = cp.table->cellAt(cp.row, cp.col);
    if (!cell.isValid())
        return;
    trvcelloptions kind = CellKind(cell);
    if (kind == rvcCDefault)
        return;
    const bool selected = CellSelected(cell), checked = CellChecked(cell);
    if (phase == richtext::ui::PaintPhase::UnderContent) {
        // A cell's own colour wins over the answer colour, and design view never shows right or
        // wrong.
        if (!cp.ownColor && !cp.designView && CellControlled(cell)) {
            QColor fill = AnswerFill(kind, selected, checked);
            if (fill.isValid())
                p.fillRect(cp.rect, fill);
        }
        return;
    }
    // The mark goes over the cell's own background, in the strip the content leaves free.
    QImage mark = AnswerMark(AnswerMarkName(kind, cp.designView ? checked : selected));
    p.drawImage(AnswerMarkPosition(kind, AnswerCellRect(cp.rect)), mark);
}

// ---------------------------------------------------------------- clicks
namespace {
template <class F>
void ForCells(QTextTable* t, F f)
{
    for (const QTextTableCell& c : CellsInReadingOrder(t))
        f(c);
}
}  // namespace

bool AnswerCellClick(QTextTable* t, int row, int col, double xInCell, bool designView)
{
    QTextTableCell cell = t->cellAt(row, col);
    if (!cell.isValid())
        return false;
    // Any position inside a merged cell finds that cell; from here on row and col are its first
    // ones, which the comparisons below rely on.
    row = cell.row();
    col = cell.column();
    trvcelloptions kind = CellKind(cell);
    if (kind == rvcCDefault)
        return false;
    // A marked answer shows right and wrong; it takes no further clicks.
    const bool controlled = CellControlled(cell);
    // Ranked cells come before the strip test because they take a press anywhere in the cell, in
    // both views.
    if (kind == rvcmulti) {
        if (controlled)
            return true;
        if (CellChecked(cell)) {
            SetMark(t, cell, false, false);
        } else {
            // One mark for each row: the other ranked cells of this row are cleared before this
            // one is set. A second press on a marked cell only clears it.
            ForCells(t, [&](const QTextTableCell& c) {
                if (c.row() == row && CellKind(c) == rvcmulti && CellChecked(c))
                    SetMark(t, c, false, false);
            });
            SetMark(t, t->cellAt(row, col), true, true);
        }
        return true;
    }
    // A press at 25 pixels or beyond is meant for the text and is not taken, even in a marked
    // cell; that is why this test precedes the one for controlled.
    if (xInCell >= AnswerMarkMargin)
        return false;
    if (controlled)
        return true;
    if (kind == rvcRadio) {
        if (designView) {
            if (CellChecked(cell)) {
                SetMark(t, cell, false, false);
            } else {
                // The key of this question only: the radio cells; check and ranked keys stay.
                ForCells(t, [&](const QTextTableCell& c) {
                    if (CellKind(c) == rvcRadio && (CellChecked(c) || CellSelected(c)))
                        SetMark(t, c, false, false);
                });
                SetMark(t, t->cellAt(row, col), true, true);
            }
        } else if (!CellSelected(cell)) {
            // The old choice goes before the new one is set, so one radio cell stays chosen.
            // Pressing the chosen cell again changes nothing.
            ClearSelectedRadioCells(t);
            SetCellSelected(t, row, col, true);
        }
        return true;
    }
    // Check cell.
    if (designView) {
        // The key and the shown choice change together in design view; in use view the key must
        // stay untouched.
        bool on = !CellChecked(cell);
        SetMark(t, cell, on, on);
    } else {
        SetCellSelected(t, row, col, !CellSelected(cell));
    }
    return true;
}

bool AnswerCellPress(richtext::ui::TextView& view, const richtext::ui::CellHit& hit)
{
    if (!hit.valid())
        return false;
    // A right click on selected cells is left to the view, so that it does not change a mark.
    if (hit.button == Qt::RightButton && (hit.inSelection || view.textCursor().hasComplexSelection()))
        return false;
    if (!AnswerCellClick(hit.table, hit.row, hit.col, hit.pos.x() - hit.rect.left(), hit.designView))
        return false;
    // The whole table is refreshed, since one press can change marks in several cells.
    view.UpdateTable(hit.table);
    return true;
}

bool AnswerCellEnterRefused(QTextTable* t, int row, int col)
{
    QTextTableCell c = t->cellAt(row, col);
    return c.isValid() && CellKind(c) == rvcmulti;
}

}  // namespace common
