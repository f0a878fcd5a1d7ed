// The small pictures the programs draw themselves for their buttons and labels (the run bar's
// glyphs, tool-button glyphs, colour discs): drawn once for every device pixel ratio a screen
// may give them, so that on a laptop or projector scaled to 125 %, 150 % or 200 % they are as
// sharp as at 100 % instead of a 100 % picture blown up.
//
//   b->setIcon(widgets::DrawnIcon(QSize(20, 20), [](QPainter& p) {
//       p.setBrush(Qt::red);
//       p.drawRect(QRectF(4, 4, 12, 12));      // in the picture's own 20 x 20 pixels
//   }));
#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <functional>

class QPainter;

namespace widgets {

// `draw` paints in the picture's own pixels, 0 .. size, on a ground of `ground`.
using tpicturedrawer = std::function<void(QPainter&)>;

// The picture at `ratio` device pixels to its pixel (size times ratio device pixels, with that
// device pixel ratio set).
QPixmap DrawnPixmap(QSize size, qreal ratio, const tpicturedrawer& draw, const QColor& ground = Qt::transparent);
// The picture at the largest ratio of the application's screens (for a label's pixmap).
QPixmap DrawnPixmap(QSize size, const tpicturedrawer& draw, const QColor& ground = Qt::transparent);
// An icon with the picture at ratio 1, 2 and every screen's own ratio.
QIcon DrawnIcon(QSize size, const tpicturedrawer& draw, const QColor& ground = Qt::transparent);

}  // namespace widgets
