/*
 * Reads and writes the answer marks that table cells carry as named properties, and turns them
 * into scores, answer codes and survey inputs. A cell has a kind, the author's key (checked) and
 * the respondent's mark (selected). The table functions walk the cells in reading order and pick
 * out the kinds they handle. Codes and input names rest on the positions counted in that walk, so
 * adding or removing an answer cell shifts what earlier codes refer to.
 */
#include "common/answercells/answercelltables.h"

#include <algorithm>
#include <mutex>

#include "common/assignment/programtable.h"
#include "platform/richtext/richtext.h"

namespace common {

using richtext::CellProperty;
using richtext::CellsInReadingOrder;
using richtext::SetCellProperty;

const char* const PropSelected = "rvselected";
const char* const PropChecked = "rvchecked";
const char* const PropOptions = "rvcelloptions";
const char* const PropControlled = "RVcontrolled";
namespace {
// Indexed by the value of trvcelloptions, so the order must follow the enum: entry 1 is rvcCheck.
// The texts are also what is stored in the cells.
const char* const OptionTexts[] = {"rvcRadio", "rvcCheck", "rvcCDefault", "rvcmulti"};
// An answer code that was never given: the missing integer of the data sets.
constexpr int32_t MissingCode = 2147483647;

bool Flag(const QTextTableCell& c, const char* name) { return CellProperty(c, name).toBool(); }

// The list of cells is complete before the first call of f, so f may change cell properties during
// the walk.
template <class F>
void ForCells(QTextTable* t, F f)
{
    for (const QTextTableCell& c : CellsInReadingOrder(t))
        f(c);
}
}  // namespace

void SetMark(QTextTable* t, const QTextTableCell& c, bool checked, bool selected)
{
    SetCellChecked(t, c.row(), c.column(), checked);
    SetCellSelected(t, c.row(), c.column(), selected);
}

void RegisterAnswerCellProperties()
{
    static std::once_flag once;
    // Repeated or simultaneous calls register only once. The default kind is the plain one, so a
    // cell without a stored kind takes no part in answers or scores.
    std::call_once(once, [] {
        richtext::RegisterCellProperty(PropSelected, false);
        richtext::RegisterCellProperty(PropChecked, false);
        richtext::RegisterCellProperty(PropOptions, QString(OptionTexts[rvcCDefault]));
        richtext::RegisterCellProperty(PropControlled, false);
    });
}

// A value above rvcmulti, say 7, would index past the four texts; it is written as a plain cell
// instead.
QString CellOptionsText(trvcelloptions k) { return OptionTexts[k <= rvcmulti ? k : rvcCDefault]; }

trvcelloptions CellOptionsFromText(const QString& s)
{
    // The comparison is exact, upper and lower case included, and the index found is the enum
    // value itself.
    for (int k = 0; k < 4; ++k)
        if (s == OptionTexts[k])
            return trvcelloptions(k);
    return rvcCDefault;
}

trvcelloptions ShownKind(trvcelloptions stored)
{
    return stored == rvcmulti && !AssignmentProgram().rankedcells ? rvcCDefault : stored;
}

// The table functions below ask for the kind here and not from the property. In a program without
// ranked cells they therefore pass over ranked cells, and GetQuestionKind reports 0 ranked rows.
trvcelloptions CellKind(const QTextTableCell& c)
{
    return ShownKind(CellOptionsFromText(CellProperty(c, PropOptions).toString()));
}
bool CellSelected(const QTextTableCell& c) { return Flag(c, PropSelected); }
bool CellChecked(const QTextTableCell& c) { return Flag(c, PropChecked); }
bool CellControlled(const QTextTableCell& c) { return Flag(c, PropControlled); }
// Stores k as given. Writing back what CellKind returned would, in a program without ranked cells,
// replace a stored rvcmulti by the plain kind for good.
void SetCellKind(QTextTable* t, int row, int col, trvcelloptions k)
{
    SetCellProperty(t, row, col, PropOptions, CellOptionsText(k));
}
void SetCellSelected(QTextTable* t, int row, int col, bool on) { SetCellProperty(t, row, col, PropSelected, on); }
void SetCellChecked(QTextTable* t, int row, int col, bool on) { SetCellProperty(t, row, col, PropChecked, on); }
void SetCellControlled(QTextTable* t, int row, int col, bool on) { SetCellProperty(t, row, col, PropControlled, on); }

// ---------------------------------------------------------------- table operations
void ClearSelectedRadioCells(QTextTable* t)
{
    // Only the respondent's choice goes; the key and the check boxes stay. GetAnswerCodes in mode
    // 1 then gives the missing integer.
    ForCells(t, [&](const QTextTableCell& c) {
        if (CellKind(c) == rvcRadio && CellSelected(c))
            SetCellSelected(t, c.row(), c.column(), false);
    });
}

void ClearCheckedAnswerCells(QTextTable* t)
{
    // Works from the key: a checked cell loses both flags, while a cell that is selected but not
    // checked keeps its selection. Ranked cells are included.
    ForCells(t, [&](const QTextTableCell& c) {
        if (CellKind(c) != rvcCDefault && CellChecked(c))
            SetMark(t, c, false, false);
    });
}

// Leaves exactly one radio cell selected if the table has any. The first selected one in reading
// order wins, so off, on, on becomes off, on, off. With none selected, the first radio cell
// becomes both the key and the choice.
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
    // Plain cells are reset too, whatever their kind. The key stays, so the table can be answered
    // and scored again.
    ForCells(t, [&](const QTextTableCell& c) {
        SetCellSelected(t, c.row(), c.column(), false);
        SetCellControlled(t, c.row(), c.column(), false);
    });
}

void MarkAnswerCellsControlled(QTextTable* t)
{
    ForCells(t, [&](const QTextTableCell& c) { SetCellControlled(t, c.row(), c.column(), true); });
}

// The three flags start afresh on each call, but wrong, right and items run on, so the caller sets
// them to 0 first and can add up several tables. Each check box is an item; all radio cells
// together are one. Three boxes with one wrong, plus a right radio choice, add 4 items, 3 right
// and 1 wrong. Ranked cells are not scored.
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
            // One differing cell fails the whole group. With the key on cell 2 and nothing chosen,
            // cell 2 differs, so an open question counts as wrong.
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
        // Without radio cells there is no telling an untouched table from one whose boxes were
        // left empty on purpose, so it counts as answered. This also holds for a table without
        // answer cells.
        answered = true;
    }
    return answered;
}

void GetQuestionKind(QTextTable* t, int& kind, int& rankedrows)
{
    bool radio = false, check = false;
    // One flag per row, so that rows are counted and not cells: two ranked cells in one row and
    // three in another give 2.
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
        // Stays when no radio cell is selected. Otherwise code1 is the position counted from 1
        // among the radio cells only, and code2 is left untouched.
        code1 = MissingCode;
        for (const QTextTableCell& c : cells)
            if (CellKind(c) == rvcRadio) {
                ++p;
                if (CellSelected(c))
                    code1 = p;
            }
    } else if (mode == 2) {
        // Meant for a table with one check box: with more, the last one decides, and with none
        // code1 keeps the caller's value.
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
            // Box k, counted from 0, takes bit k % 30 of the first or second word: the 32nd box
            // has k = 31 and sets bit 1 of c2.
            if (CellSelected(c))
                (k < 30 ? c1 : c2) |= 1u << (k % 30);
            ++k;
        }
        // Code 1 is stored doubled: boxes 1 and 3 give c1 = 5 and code 10. Thirty ticks give
        // 2147483646, one below the missing integer, so a full set is never taken for a missing
        // answer. Code 2 is not doubled.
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
            // The missing integer equals no position, so it clears every radio cell.
            SetCellSelected(t, c.row(), c.column(), code1 == p);
        } else if (mode == 2 && kind == rvcCheck) {
            ++p;
            // For a single box p is 1, so code 1 ticks it and code 2 leaves it empty.
            SetCellSelected(t, c.row(), c.column(), code1 == p);
        } else if (mode == 3 && kind == rvcCheck) {
            // Expects code 1 already halved: 5 ticks boxes 1 and 3, whereas the doubled 10 would
            // tick boxes 2 and 4.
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
    // Counts rows that hold a ranked cell, not table rows: if only rows 1 and 3 have them, their
    // answers are in slots 0 and 1.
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
                // Cleared before the row is read, so a row without a choice does not keep an
                // earlier answer.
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
    return hint.size() >= 2 && hint[0] == '1' && hint[1] == '_' ? QStringLiteral(" moet") : QString();
}

void WriteSurveyAnswerInputs(QTextTable* t, int page, int question, int checkquestion, QStringList& checktexts,
                             QStringList& radiotexts, int& checkcount, int& radiocount)
{
    const QString marker = RequiredMarker(t);
    checkcount = 0;
    radiocount = 0;
    std::vector<QTextTableCell> cells = CellsInReadingOrder(t);
    for (const QTextTableCell& c : cells) {
        // Every cell's hint is emptied, so a cell that is no longer an answer cell keeps no old
        // input. This also wipes what WriteRankedSurveyInputs wrote, so on a table that needs
        // both, that function has to run after this one.
        richtext::SetCellHint(t, c.row(), c.column(), QString());
        trvcelloptions k = CellKind(c);
        if (k != rvcRadio && k != rvcCheck)
            continue;
        int& count = k == rvcRadio ? radiocount : checkcount;
        ++count;
        QString text = richtext::CellText(c);
        (k == rvcRadio ? radiotexts : checktexts).append(text.isEmpty() ? QString::number(count) : text);
    }
    // Counts again in the same order as the first pass, so text n in a list belongs to the input
    // numbered n.
    int r = 0, k = 0;
    for (const QTextTableCell& c : cells) {
        trvcelloptions kind = CellKind(c);
        if (kind == rvcRadio) {
            ++r;
            // The third radio cell of question 5 on page 2 gets id id2r5_3, name r5 and value 3.
            // The shared name makes the browser allow one choice, and the value is the position
            // that GetAnswerCodes gives in mode 1.
            richtext::SetCellHint(t, c.row(), c.column(),
                                  QStringLiteral("<input type=\"radio\" class=\"radios%1\" id=\"id%2r%3_%4\" name=\"r%5\" value=\"%6\">")
                                      .arg(marker).arg(page).arg(question).arg(r).arg(question).arg(r));
        } else if (kind == rvcCheck) {
            ++k;
            richtext::SetCellHint(t, c.row(), c.column(),
                                  QStringLiteral("<input type=\"checkbox\" class=\"check\" id=\"k%1_%2\" name=\"k%3\"> ")
                                      .arg(checkquestion).arg(k).arg(checkquestion));
        }
    }
}

void WriteRankedSurveyInputs(QTextTable* t, int firstquestion, QStringList& rowtexts, QStringList& coltexts,
                             int& rankedrows)
{
    const QString marker = RequiredMarker(t);
    rankedrows = 0;
    // Row 0 and column 0 hold the headings. A position covered by a merged cell adds an empty text
    // instead of repeating the merged one, so the lists keep one entry per column and row.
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
            // Only rows with ranked cells use up a question number: from firstquestion 4, ranked
            // rows 1 and 3 become f4 and f5.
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
