#include "testsupport/ui/fitscreen.h"

#include <QScreen>
#include <QWidget>

namespace testsupport {

std::string LeastSizeOffScreen(const QWidget& window) {
    const QSize least = window.minimumSize().expandedTo(window.minimumSizeHint());
    const QScreen* screen = window.screen();
    if (!screen) return "no screen";
    const QSize room = screen->availableGeometry().marginsRemoved(DesktopFrame).size();
    if (least.width() <= room.width() && least.height() <= room.height()) return "";
    auto text = [](QSize s) { return std::to_string(s.width()) + "x" + std::to_string(s.height()); };
    return "least " + text(least) + ", room " + text(room);
}

}  // namespace testsupport
