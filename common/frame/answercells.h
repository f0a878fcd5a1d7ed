// Answer cells of rich-text tables: every table cell carries four named properties (the
// respondent's mark, the author's key, the kind of cell and whether the answer has been marked).
// Answer cells keep a 25-pixel strip at their left for their mark; tables paint the marks and,
// once marked, colour the cells lime or red. The same properties travel in documents between all
// programs of the suite, so their names and stored values never change.
//
// Call RegisterAnswerCells() once before documents are read or shown: it registers the
// properties with their defaults and installs the indent, painting, press and keyboard hooks of
// every view.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QImage>
#include <QString>
#include <QStringList>

#include "platform/richtext/richtext.h"
#include "platform/richtext/ui/richtextui.h"

namespace common {

// Kind of cell; the numbers are those of the stored byte of older documents.
enum trvcelloptions : uint8_t { rvcRadio = 0, rvcCheck = 1, rvcCDefault = 2, rvcmulti = 3 };

// Property names as stored in documents.
extern const char* const PropSelected;    // "rvselected"
extern const char* const PropChecked;     // "rvchecked"
extern const char* const PropOptions;     // "rvcelloptions"
extern const char* const PropControlled;  // "RVcontrolled"

// The strip left of an answer cell's content where its mark stands.
inline constexpr int AnswerMarkMargin = 25;
// The most check boxes a table's answer codes can carry (30 bits in each of two codes).
inline constexpr int MaxCheckCells = 60;
extern const char* const TooManyCheckCellsMessage;

void RegisterAnswerCells();

// The stored text of a kind and back (an unknown text reads as a plain cell).
QString CellOptionsText(trvcelloptions k);
trvcelloptions CellOptionsFromText(const QString& s);

// The kind a cell shows and acts as: its stored kind, except that a ranked cell is a plain one
// in a program without ranked cells (its stored kind stays, so saving writes it back).
trvcelloptions ShownKind(trvcelloptions stored);
trvcelloptions CellKind(const QTextTableCell& c);
bool CellSelected(const QTextTableCell& c);
bool CellChecked(const QTextTableCell& c);
bool CellControlled(const QTextTableCell& c);
void SetCellKind(QTextTable* t, int row, int col, trvcelloptions k);
void SetCellSelected(QTextTable* t, int row, int col, bool on);
void SetCellChecked(QTextTable* t, int row, int col, bool on);
void SetCellControlled(QTextTable* t, int row, int col, bool on);

// The content indent of a cell with these properties: 25 for answer cells, 0 for plain ones.
int AnswerCellIndent(const QVariantMap& extras);
// What the HTML export writes after a cell's opening tag: in a program with answer inputs, a
// radio or check input named after the cell for a radio or check cell with content; the plain
// start otherwise.
QString AnswerCellHtmlStart(const QTextTable* t, const QTextTableCell& cell, bool hasContent);

// ---------------------------------------------------------------- pictures and painting
// The six 16 x 16 marks by name: "RVCHECKED", "RVUNCHECKED", "RVSOLIDCIRCLE", "RVRANDCIRCLE",
// "RVMULTISOLID", "RVMULTIRAND". A null image for any other name.
QImage AnswerMark(const QString& name);

// The fill an answer state gives a controlled cell in use view; invalid for none. A right radio
// cell nobody chose is green only in a program whose table says so.
QColor AnswerFill(trvcelloptions kind, bool selected, bool checked);
// The mark's picture name and its top-left corner in a cell rectangle; empty for plain cells.
QString AnswerMarkName(trvcelloptions kind, bool shownState);
QPoint AnswerMarkPosition(trvcelloptions kind, const QRect& cell);
// The whole-pixel rectangle of a laid-out cell.
QRect AnswerCellRect(const QRectF& r);

// The cell painter of every view: the fill under the content, the mark over its background.
void PaintAnswerCell(QPainter& p, const richtext::ui::CellPaint& cp, richtext::ui::PaintPhase phase);

// ---------------------------------------------------------------- clicks
// A press on a cell: xInCell is the distance of the pointer from the cell's left edge. True when
// the press was taken (the table's marks changed or the click was refused on a marked cell).
bool AnswerCellClick(QTextTable* t, int row, int col, double xInCell, bool designView);
// The press handler of every view (filters right clicks on a cell selection, then the above).
bool AnswerCellPress(richtext::ui::TextView& view, const richtext::ui::CellHit& hit);
// Keyboard moves into ranked cells are refused.
bool AnswerCellEnterRefused(QTextTable* t, int row, int col);

// ---------------------------------------------------------------- table operations
void ClearSelectedRadioCells(QTextTable* t);
void ClearCheckedAnswerCells(QTextTable* t);
void NormalizeRadioCells(QTextTable* t);
void ResetAnswerMarks(QTextTable* t);
void MarkAnswerCellsControlled(QTextTable* t);

// Adds to wrong, right and items; returns answered.
bool ScoreAnswerCells(QTextTable* t, bool& allright, bool& answered, int& wrong, int& right, int& items,
                      bool& hasanswercells);

// kind 0 no radio or check cells, 1 radio only, 2 check only, 3 both; rankedrows = rows holding a
// ranked cell.
void GetQuestionKind(QTextTable* t, int& kind, int& rankedrows);
int CheckCellCount(QTextTable* t);

// Answer codes of the respondent's marks: mode 1 the position of the chosen radio cell (the
// missing integer for none), mode 2 a single yes-no box (1 ticked, 2 not), mode 3 the ticks of up
// to 60 boxes in two codes. Returns false, with both codes 0, when a mode-3 table holds more than
// 60 check cells: their ticks cannot be coded.
bool GetAnswerCodes(QTextTable* t, int mode, int32_t& code1, int32_t& code2);
// Sets the marks from codes (mode 3: code 1 halved as the caller keeps it). Returns false, and
// changes nothing, for a mode-3 table with more than 60 check cells.
bool SetAnswerCodes(QTextTable* t, int mode, int32_t code1, int32_t code2);
// Mode 2 reads the ranked choice of every ranked row into its slot; any other mode sets them.
// The array is grown to one slot per ranked row when it is shorter.
void TransferRankedAnswers(QTextTable* t, int mode, std::vector<int32_t>& answers);

// The required marker ",moet" of a table whose hint starts with "1_", else empty.
QString RequiredMarker(QTextTable* t);
void WriteSurveyAnswerInputs(QTextTable* t, int page, int question, QStringList& checktexts, QStringList& radiotexts,
                             int& checkcount, int& radiocount);
void WriteRankedSurveyInputs(QTextTable* t, int firstquestion, QStringList& rowtexts, QStringList& coltexts,
                             int& rankedrows);

}  // namespace common
