/*
 * Runs a caller's painting function on a pixmap whose device pixel ratio is already set, so one
 * set of logical coordinates serves each scale. The icon builder repeats this for each distinct
 * ratio and leaves the choice among the pixmaps to QIcon.
 */
#include "platform/widgets/drawnicon.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <vector>

namespace widgets {

QPixmap DrawnPixmap(QSize size, qreal ratio, const tpicturedrawer& draw, const QColor& ground)
{
    ratio = std::max<qreal>(ratio, 1);
    // Size 20 x 20 at ratio 1.25 gives 25 x 25 device pixels, still painted as 20 x 20.
    QPixmap picture((QSizeF(size) * ratio).toSize());
    picture.setDevicePixelRatio(ratio);
    picture.fill(ground);
    QPainter p(&picture);
    draw(p);
    return picture;
}

QPixmap DrawnPixmap(QSize size, const tpicturedrawer& draw, const QColor& ground)
{
    qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1;
    return DrawnPixmap(size, ratio, draw, ground);
}

QIcon DrawnIcon(QSize size, const tpicturedrawer& draw, const QColor& ground)
{
    std::vector<qreal> ratios{1, 2};
    if (qGuiApp)
        for (const QScreen* s : QGuiApplication::screens())
            if (std::find(ratios.begin(), ratios.end(), s->devicePixelRatio()) == ratios.end())
                ratios.push_back(s->devicePixelRatio());
    QIcon icon;
    for (qreal r : ratios) icon.addPixmap(DrawnPixmap(size, r, draw, ground));
    return icon;
}

}  // namespace widgets
