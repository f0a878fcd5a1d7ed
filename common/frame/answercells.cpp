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

const char* const PropSelected = "rvselected";
const char* const PropChecked = "rvchecked";
const char* const PropOptions = "rvcelloptions";
const char* const PropControlled = "RVcontrolled";
const char* const TooManyCheckCellsMessage =
    "A table can hold at most 60 check boxes: the answers of more boxes cannot be stored.";

namespace {
const char* const OptionTexts[] = {"rvcRadio", "rvcCheck", "rvcCDefault", "rvcmulti"};
// An answer code that was never given: the missing integer of the data sets.
constexpr int32_t MissingCode = 2147483647;

bool Flag(const QTextTableCell& c, const char* name) { return CellProperty(c, name).toBool(); }

}  // namespace

QString CellOptionsText(trvcelloptions k) { return OptionTexts[k <= rvcmulti ? k : rvcCDefault]; }

trvcelloptions CellOptionsFromText(const QString& s)
{
    for (int k = 0; k < 4; ++k)
        if (s == OptionTexts[k])
            return trvcelloptions(k);
    return rvcCDefault;
}

trvcelloptions ShownKind(trvcelloptions stored)
{
    return stored == rvcmulti && !AssignmentProgram().rankedcells ? rvcCDefault : stored;
}

trvcelloptions CellKind(const QTextTableCell& c)
{
    return ShownKind(CellOptionsFromText(CellProperty(c, PropOptions).toString()));
}
bool CellSelected(const QTextTableCell& c) { return Flag(c, PropSelected); }
bool CellChecked(const QTextTableCell& c) { return Flag(c, PropChecked); }
bool CellControlled(const QTextTableCell& c) { return Flag(c, PropControlled); }
void SetCellKind(QTextTable* t, int row, int col, trvcelloptions k)
{
    SetCellProperty(t, row, col, PropOptions, CellOptionsText(k));
}
void SetCellSelected(QTextTable* t, int row, int col, bool on) { SetCellProperty(t, row, col, PropSelected, on); }
void SetCellChecked(QTextTable* t, int row, int col, bool on) { SetCellProperty(t, row, col, PropChecked, on); }
void SetCellControlled(QTextTable* t, int row, int col, bool on) { SetCellProperty(t, row, col, PropControlled, on); }

int AnswerCellIndent(const QVariantMap& extras)
{
    auto it = extras.find(PropOptions);
    if (it == extras.end())
        return 0;
    return ShownKind(CellOptionsFromText(it->toString())) == rvcCDefault ? 0 : AnswerMarkMargin;
}

QString AnswerCellHtmlStart(const QTextTable*, const QTextTableCell& cell, bool hasContent)
{
    const trvcelloptions kind = CellKind(cell);
    if (!AssignmentProgram().htmlanswerinputs || !hasContent || (kind != rvcRadio && kind != rvcCheck))
        return richtext::PlainHtmlCellStart(cell, hasContent);
    // The cell name goes in as the name, unquoted as the pages always had it; escaped, so that
    // a name cannot end the element early.
    return QStringLiteral("<input type=\"%1\" name=%2 id=%3>")
        .arg(kind == rvcRadio ? QStringLiteral("radio") : QStringLiteral("checkbox"),
             richtext::HtmlEscape(richtext::CellHint(cell)), QString());
}

void RegisterAnswerCells()
{
    static std::once_flag once;
    std::call_once(once, [] {
        richtext::RegisterCellProperty(PropSelected, false);
        richtext::RegisterCellProperty(PropChecked, false);
        richtext::RegisterCellProperty(PropOptions, QString(OptionTexts[rvcCDefault]));
        richtext::RegisterCellProperty(PropControlled, false);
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
QImage DrawMark(const QString& name)
{
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    const QColor black(0, 0, 0), grey(0x80, 0x80, 0x80), white(0xFF, 0xFF, 0xFF);
    if (name == "RVCHECKED" || name == "RVUNCHECKED") {
        p.setPen(Qt::NoPen);
        p.fillRect(1, 1, 14, 14, black);
        p.fillRect(2, 2, 12, 12, white);
        if (name == "RVCHECKED") {
            // A tick three pixels thick from the lower left up to the right.
            for (int i = 0; i < 3; ++i) {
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
        return selected == checked ? lime : red;
    case rvcRadio:
        if (selected)
            return checked ? lime : red;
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
    const int left = cell.left(), right = cell.left() + cell.width();
    const int top = cell.top(), bottom = cell.top() + cell.height();
    const int y = (top + bottom - 16) / 2;
    return QPoint(kind == rvcmulti ? (left + right) / 2 - 10 : left + 3, y);
}

QRect AnswerCellRect(const QRectF& r)
{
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
void SetMark(QTextTable* t, const QTextTableCell& c, bool checked, bool selected)
{
    SetCellChecked(t, c.row(), c.column(), checked);
    SetCellSelected(t, c.row(), c.column(), selected);
}
}  // namespace

bool AnswerCellClick(QTextTable* t, int row, int col, double xInCell, bool designView)
{
    QTextTableCell cell = t->cellAt(row, col);
    if (!cell.isValid())
        return false;
    row = cell.row();
    col = cell.column();
    trvcelloptions kind = CellKind(cell);
    if (kind == rvcCDefault)
        return false;
    // A marked answer shows right and wrong; it takes no further clicks.
    const bool controlled = CellControlled(cell);
    if (kind == rvcmulti) {
        if (controlled)
            return true;
        if (CellChecked(cell)) {
            SetMark(t, cell, false, false);
        } else {
            ForCells(t, [&](const QTextTableCell& c) {
                if (c.row() == row && CellKind(c) == rvcmulti && CellChecked(c))
                    SetMark(t, c, false, false);
            });
            SetMark(t, t->cellAt(row, col), true, true);
        }
        return true;
    }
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
            ClearSelectedRadioCells(t);
            SetCellSelected(t, row, col, true);
        }
        return true;
    }
    // Check cell.
    if (designView) {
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
    if (hit.button == Qt::RightButton && (hit.inSelection || view.textCursor().hasComplexSelection()))
        return false;
    if (!AnswerCellClick(hit.table, hit.row, hit.col, hit.pos.x() - hit.rect.left(), hit.designView))
        return false;
    view.UpdateTable(hit.table);
    return true;
}

bool AnswerCellEnterRefused(QTextTable* t, int row, int col)
{
    QTextTableCell c = t->cellAt(row, col);
    return c.isValid() && CellKind(c) == rvcmulti;
}

// ---------------------------------------------------------------- table operations
void ClearSelectedRadioCells(QTextTable* t)
{
    ForCells(t, [&](const QTextTableCell& c) {
        if (CellKind(c) == rvcRadio && CellSelected(c))
            SetCellSelected(t, c.row(), c.column(), false);
    });
}

void ClearCheckedAnswerCells(QTextTable* t)
{
    ForCells(t, [&](const QTextTableCell& c) {
        if (CellKind(c) != rvcCDefault && CellChecked(c))
            SetMark(t, c, false, false);
    });
}

void NormalizeRadioCells(QTextTable* t)
{
    bool seen = false, any = false;
    int firstrow = -1, firstcol = -1;
    ForCells(t, [&](const QTextTableCell& c) {
        if (CellKind(c) != rvcRadio)
            return;
        if (!any) {
            any = true;
            firstrow = c.row();
            firstcol = c.column();
        }
        if (CellSelected(c)) {
            if (seen)
                SetCellSelected(t, c.row(), c.column(), false);
            seen = true;
        }
    });
    if (any && !seen) {
        SetCellChecked(t, firstrow, firstcol, true);
        SetCellSelected(t, firstrow, firstcol, true);
    }
}

void ResetAnswerMarks(QTextTable* t)
{
    ForCells(t, [&](const QTextTableCell& c) {
        SetCellSelected(t, c.row(), c.column(), false);
        SetCellControlled(t, c.row(), c.column(), false);
    });
}

void MarkAnswerCellsControlled(QTextTable* t)
{
    ForCells(t, [&](const QTextTableCell& c) { SetCellControlled(t, c.row(), c.column(), true); });
}

bool ScoreAnswerCells(QTextTable* t, bool& allright, bool& answered, int& wrong, int& right, int& items,
                      bool& hasanswercells)
{
    allright = true;
    answered = false;
    hasanswercells = false;
    bool radios = false, radioright = true, radiochosen = false;
    ForCells(t, [&](const QTextTableCell& c) {
        trvcelloptions k = CellKind(c);
        if (k == rvcCheck) {
            hasanswercells = true;
            ++items;
            if (CellSelected(c) == CellChecked(c)) {
                ++right;
            } else {
                ++wrong;
                allright = false;
            }
        } else if (k == rvcRadio) {
            radios = true;
            if (CellSelected(c) != CellChecked(c))
                radioright = false;
            if (CellSelected(c))
                radiochosen = true;
        }
    });
    if (radios) {
        hasanswercells = true;
        ++items;
        if (radioright) {
            ++right;
        } else {
            ++wrong;
            allright = false;
        }
        answered = radiochosen;
    } else {
        answered = true;
    }
    return answered;
}

void GetQuestionKind(QTextTable* t, int& kind, int& rankedrows)
{
    bool radio = false, check = false;
    std::vector<bool> ranked(size_t(t->rows()), false);
    ForCells(t, [&](const QTextTableCell& c) {
        switch (CellKind(c)) {
        case rvcRadio: radio = true; break;
        case rvcCheck: check = true; break;
        case rvcmulti: ranked[size_t(c.row())] = true; break;
        default: break;
        }
    });
    kind = (radio ? 1 : 0) + (check ? 2 : 0);
    rankedrows = int(std::count(ranked.begin(), ranked.end(), true));
}

int CheckCellCount(QTextTable* t)
{
    int n = 0;
    ForCells(t, [&](const QTextTableCell& c) { n += CellKind(c) == rvcCheck; });
    return n;
}

bool GetAnswerCodes(QTextTable* t, int mode, int32_t& code1, int32_t& code2)
{
    std::vector<QTextTableCell> cells = CellsInReadingOrder(t);
    if (mode == 1) {
        int p = 0;
        code1 = MissingCode;
        for (const QTextTableCell& c : cells)
            if (CellKind(c) == rvcRadio) {
                ++p;
                if (CellSelected(c))
                    code1 = p;
            }
    } else if (mode == 2) {
        for (const QTextTableCell& c : cells)
            if (CellKind(c) == rvcCheck)
                code1 = CellSelected(c) ? 1 : 2;
    } else if (mode == 3) {
        code1 = 0;
        code2 = 0;
        if (CheckCellCount(t) > MaxCheckCells)
            return false;
        uint32_t c1 = 0, c2 = 0;
        int k = 0;
        for (const QTextTableCell& c : cells) {
            if (CellKind(c) != rvcCheck)
                continue;
            if (CellSelected(c))
                (k < 30 ? c1 : c2) |= 1u << (k % 30);
            ++k;
        }
        code1 = int32_t(c1 * 2);
        code2 = int32_t(c2);
    }
    return true;
}

bool SetAnswerCodes(QTextTable* t, int mode, int32_t code1, int32_t code2)
{
    if (mode == 3 && CheckCellCount(t) > MaxCheckCells)
        return false;
    int p = 0;
    for (const QTextTableCell& c : CellsInReadingOrder(t)) {
        trvcelloptions kind = CellKind(c);
        if (mode == 1 && kind == rvcRadio) {
            ++p;
            SetCellSelected(t, c.row(), c.column(), code1 == p);
        } else if (mode == 2 && kind == rvcCheck) {
            ++p;
            SetCellSelected(t, c.row(), c.column(), code1 == p);
        } else if (mode == 3 && kind == rvcCheck) {
            uint32_t bits = uint32_t(p < 30 ? code1 : code2);
            SetCellSelected(t, c.row(), c.column(), (bits >> (p % 30)) & 1u);
            ++p;
        }
    }
    return true;
}

void TransferRankedAnswers(QTextTable* t, int mode, std::vector<int32_t>& answers)
{
    std::vector<QTextTableCell> cells = CellsInReadingOrder(t);
    size_t slot = 0;
    for (int r = 0; r < t->rows(); ++r) {
        int p = 0;
        bool has = false;
        for (const QTextTableCell& c : cells) {
            if (c.row() != r || CellKind(c) != rvcmulti)
                continue;
            if (!has) {
                has = true;
                if (answers.size() <= slot)
                    answers.resize(slot + 1, MissingCode);
                if (mode == 2)
                    answers[slot] = MissingCode;
            }
            ++p;
            if (mode == 2) {
                if (CellSelected(c))
                    answers[slot] = p;
            } else {
                SetCellSelected(t, c.row(), c.column(), answers[slot] == p);
            }
        }
        if (has)
            ++slot;
    }
}

QString RequiredMarker(QTextTable* t)
{
    QString hint = richtext::TableHint(t);
    return hint.size() >= 2 && hint[0] == '1' && hint[1] == '_' ? QStringLiteral(",moet") : QString();
}

void WriteSurveyAnswerInputs(QTextTable* t, int page, int question, QStringList& checktexts, QStringList& radiotexts,
                             int& checkcount, int& radiocount)
{
    const QString marker = RequiredMarker(t);
    checkcount = 0;
    radiocount = 0;
    std::vector<QTextTableCell> cells = CellsInReadingOrder(t);
    for (const QTextTableCell& c : cells) {
        richtext::SetCellHint(t, c.row(), c.column(), QString());
        trvcelloptions k = CellKind(c);
        if (k != rvcRadio && k != rvcCheck)
            continue;
        int& count = k == rvcRadio ? radiocount : checkcount;
        ++count;
        QString text = richtext::CellText(c);
        (k == rvcRadio ? radiotexts : checktexts).append(text.isEmpty() ? QString::number(count) : text);
    }
    int r = 0, k = 0;
    for (const QTextTableCell& c : cells) {
        trvcelloptions kind = CellKind(c);
        if (kind == rvcRadio) {
            ++r;
            richtext::SetCellHint(t, c.row(), c.column(),
                                  QStringLiteral("<input type=\"radio\" class=\"radios%1\" id=\"id%2r%3_%4\" name=\"r%5\" value=\"%6\">")
                                      .arg(marker).arg(page).arg(question).arg(r).arg(question).arg(r));
        } else if (kind == rvcCheck) {
            ++k;
            richtext::SetCellHint(t, c.row(), c.column(),
                                  QStringLiteral("<input type=\"checkbox\" class=\"check\" id=\"k%1_%2\" name=\"k%3\"> ")
                                      .arg(question).arg(k).arg(question));
        }
    }
}

void WriteRankedSurveyInputs(QTextTable* t, int firstquestion, QStringList& rowtexts, QStringList& coltexts,
                             int& rankedrows)
{
    const QString marker = RequiredMarker(t);
    rankedrows = 0;
    for (int c = 1; c < t->columns(); ++c)
        coltexts.append(richtext::IsCellOrigin(t, 0, c) ? richtext::CellText(t->cellAt(0, c)) : QString());
    for (int r = 1; r < t->rows(); ++r)
        rowtexts.append(richtext::IsCellOrigin(t, r, 0) ? richtext::CellText(t->cellAt(r, 0)) : QString());
    std::vector<QTextTableCell> cells = CellsInReadingOrder(t);
    for (int r = 0; r < t->rows(); ++r) {
        int counter = 0;
        for (const QTextTableCell& c : cells) {
            if (c.row() != r || CellKind(c) != rvcmulti)
                continue;
            ++counter;
            const int q = firstquestion + rankedrows;
            richtext::SetCellHint(t, c.row(), c.column(),
                                  QStringLiteral("<input  type =\"radio\"  class=\"radios%1\" name=\"f%2\" id=\"f%3_%4\" value=\"%5\">")
                                      .arg(marker).arg(q).arg(q).arg(counter).arg(counter));
        }
        if (counter > 0)
            ++rankedrows;
    }
}

}  // namespace common
