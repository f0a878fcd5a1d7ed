// Every window the programs open stands inside its screen's available area, frame and all: a
// window placed by its own rule (at the bottom of the screen, under its owner) would otherwise
// hang below a small school screen with its buttons out of reach.
#pragma once

class QWidget;

namespace common {

// Moves the window, and shrinks it when it is larger than the area (not below its minimum size),
// so that its frame lies inside its screen's available area. Nothing for a maximised or full
// screen window, a window without a screen, or one that lies inside already. The frame is the
// window's own once the window manager has framed it; before that, that of another framed window.
void KeepInsideScreen(QWidget& window);

// Installs, on the running application, the filter that keeps every window (main windows,
// dialogs, tool windows) inside the screen when it shows (once per application).
void KeepWindowsInsideScreen();

}  // namespace common
