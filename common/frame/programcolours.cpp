#include "common/frame/programcolours.h"

#include <QApplication>
#include <QToolTip>

#include "platform/canvas/canvas.h"

namespace common {

void UseProgramColours()
{
    const QPalette palette = canvas::SystemPalette();
    // The application's palette also drops the palettes a theme gave single kinds of control.
    QApplication::setPalette(palette);
    // Balloon hints keep a palette of their own, taken from the theme at start.
    QToolTip::setPalette(palette);
}

}  // namespace common
