// The answer cells of rich-text tables as data: the four named cell properties, the kinds of
// cell and the table operations that read and set the marks and the answer codes, and the survey
// inputs written into the cells' hints. No Qt Widgets, so model code (the survey) uses them; the
// painting, clicks and properties dialog are in common/frame/answercells.h.
#pragma once

#include <cstdint>
#include <vector>

#include <QString>
#include <QStringList>
#include <QTextTable>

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

// Registers the four properties with their defaults (once); RegisterAnswerCells does this too.
void RegisterAnswerCellProperties();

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

// The author's key and the respondent's mark of one cell at once.
void SetMark(QTextTable* t, const QTextTableCell& c, bool checked, bool selected);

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

// The class suffix of a required table's inputs: " moet" (a blank, so that the web page's class
// tests find "moet" as a class of its own) when the table's hint starts with "1_", else empty.
QString RequiredMarker(QTextTable* t);
// The survey inputs of a table's radio and check cells into their hints: radio cell k gets
// id "id<page>r<question>_<k>", name "r<question>"; check cell i gets id "k<checkquestion>_<i>",
// name "k<checkquestion>" (the check variable follows the radio variable). The cells' texts (or
// their numbers when empty) are collected in row order.
void WriteSurveyAnswerInputs(QTextTable* t, int page, int question, int checkquestion, QStringList& checktexts,
                             QStringList& radiotexts, int& checkcount, int& radiocount);
void WriteRankedSurveyInputs(QTextTable* t, int firstquestion, QStringList& rowtexts, QStringList& coltexts,
                             int& rankedrows);

}  // namespace common
