#include "common/frame/windowpicture.h"

#include <QPixmap>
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
    QImage picture = window->grab(window->rect()).toImage();
    for (QWidget* w : shown)
        w->show();
    picture.setDevicePixelRatio(1.0);
    if (picture.size() != window->size())
        picture = picture.scaled(window->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return picture.convertToFormat(QImage::Format_RGB32);
}

}  // namespace common
