#include "common/frame/windowpicture.h"

#include <QRegion>
#include <QWidget>
#include <vector>

namespace common {

QImage WindowPicture(QWidget* window, QWidget* toolbar) { return WindowPicture(window, {toolbar}); }

QImage WindowPicture(QWidget* window, std::initializer_list<QWidget*> hidden)
{
    if (!window)
        return QImage();
    // Only what shows now is hidden and shown again; a bar the window keeps hidden stays so.
    std::vector<QWidget*> shown;
    for (QWidget* w : hidden)
        if (w && !w->isHidden()) {
            // Hiding asks the layout for a new pass, but that only runs from the event loop, so
            // the grab below sees the old geometry with the bar gone.
            w->hide();
            shown.push_back(w);
        }
    QImage picture = WidgetPicture(window);
    for (QWidget* w : shown)
        w->show();
    return picture;
}

QImage WidgetPicture(QWidget* widget, const QRect& area)
{
    if (!widget)
        return QImage();
    const QRect r = area.isEmpty() ? widget->rect() : area;
    if (r.isEmpty())
        return QImage();
    // Drawn straight at one pixel per widget pixel rather than grabbed at the screen's device
    // pixels and scaled down: the lines and text stay as sharp as on an unscaled screen.
    QImage picture(r.size(), QImage::Format_RGB32);
    picture.setDevicePixelRatio(1.0);
    picture.fill(Qt::white);
    widget->render(&picture, QPoint(), QRegion(r),
                   QWidget::DrawWindowBackground | QWidget::DrawChildren | QWidget::IgnoreMask);
    return picture;
}

}  // namespace common
