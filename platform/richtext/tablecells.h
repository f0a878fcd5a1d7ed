// For the readers of this folder: a table built with each cell's format set once. A reader
// inserts the table bare (no cell has its effective format yet), gives each cell its stored
// properties and sets the effective format in one go, and lets the rest take the plain one.
// The result is the table InsertTable and RefreshTable give, with a third of the format work.
#pragma once

#include <QTextTable>

#include "platform/richtext/richtext.h"

namespace richtext {

// The table's own format for the look (as InsertTable gives it), to be completed by the reader.
QTextTableFormat TableFormatFor(const TableLook& look, const QTextDocument* doc);
// The Qt format a cell with these stored properties takes in a table of this look.
QTextTableCellFormat EffectiveCellFormat(QTextTableCellFormat f, const TableLook& look);

// Sets each cell's effective format once: `Set` for a cell the reader fills, `Rest` for every
// other cell, which takes the format a fresh cell takes.
class tcellformats {
public:
    explicit tcellformats(QTextTable* t);
    // The cell's format as the reader starts from (spans and Qt's markings included).
    QTextTableCellFormat Stored(const QTextTableCell& cell) const { return cell.format().toTableCellFormat(); }
    void Set(QTextTableCell& cell, const QTextTableCellFormat& stored);
    void Rest();

private:
    QTextTable* t_;
    TableLook look_;
    std::vector<uint8_t> done_;
    bool plainKnown_ = false;
    QTextTableCellFormat plainFrom_, plain_;  // a fresh cell's format and its effective one
};

}  // namespace richtext
