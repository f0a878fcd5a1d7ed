#include "common/frame/maximised.h"

#include <QScreen>
#include <QWidget>

namespace common {

void TakeScreenWhenMaximised(QWidget& window)
{
    QScreen* screen = window.screen();
    if (!(window.windowState() & Qt::WindowMaximized) || !screen) return;
    // A platform that maximised the window has given it the area, frame and all.
    const QRect area = screen->availableGeometry();
    if (window.frameGeometry() != area) window.setGeometry(area);
}

}  // namespace common
