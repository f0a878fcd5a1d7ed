// Windows the programs open maximised. A window manager maximises them; where none runs (a kiosk
// session, a bare X server) nothing would, and they would open at their design size. Called from
// a window's showEvent, this gives a maximised window the screen's available area itself.
#pragma once

class QWidget;

namespace common {

// When the window's state says maximised and its geometry is not its screen's available area,
// the window takes that area. Nothing for a window that is not maximised or has no screen.
void TakeScreenWhenMaximised(QWidget& window);

}  // namespace common
