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

#include "common/answercells/answercelltables.h"
#include "platform/richtext/richtext.h"
#include "platform/richtext/ui/richtextui.h"

namespace common {

void RegisterAnswerCells();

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

}  // namespace common
