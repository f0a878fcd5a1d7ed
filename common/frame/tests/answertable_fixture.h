// Small answer tables for the tests of every program's answer cells: a table of fixed width whose
// cells read "option", and the colour a reader sees at a cell's right end.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>

#include "common/frame/answercells.h"
#include "platform/richtext/richtext.h"
#include "platform/richtext/ui/richtextui.h"

namespace answertables {

inline QTextTable* OptionTable(richtext::Document& doc, int rows, int cols, const QString& text = "option")
{
    richtext::TableLook look;
    look.width = QTextLength(QTextLength::FixedLength, 500);
    QTextTable* t = richtext::AppendTable(doc, rows, cols, look);
    if (!text.isEmpty())
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                richtext::SetCellText(t, r, c, text);
    return t;
}

// The document painted in the answer view; the pixel left of the cell's right edge.
inline QColor ShownColour(richtext::Document& doc, QTextTable* t, int r, int c)
{
    doc.setTextWidth(600);
    QImage img(600, int(doc.size().height()) + 10, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    richtext::ui::PaintDocument(p, doc, QRectF(img.rect()), common::PaintAnswerCell, false, QPalette());
    p.end();
    const QRect cell = common::AnswerCellRect(richtext::ui::CellRects(doc, t).at({r, c}));
    return img.pixelColor(cell.right() - 6, cell.center().y());
}

}  // namespace answertables
