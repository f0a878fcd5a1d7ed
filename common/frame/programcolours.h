// The colours of a program's controls. The pictures, grids and coloured panels of the windows are
// drawn in the window system's named colours with their fixed values (platform/canvas), and many
// panels set their own white or coloured ground; a dark desktop theme would give the controls
// around them, and the text on those panels, its light text on a dark ground. Each program so
// names the fixed system colours as its palette once at start, whatever the desktop's theme:
// every text, line and cell keeps the colours it is drawn with.
#pragma once

namespace common {

// Makes the system colours the palette of every control and balloon hint of the application, and
// again after each change of the desktop's theme while it runs.
void UseProgramColours();

}  // namespace common
