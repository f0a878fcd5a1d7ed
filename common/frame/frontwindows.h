// A program started from a lesson book opens while the book's window holds the focus; its first
// windows would stay behind the book. Installed at start, this brings every window the program
// shows forward and makes it the active one, until the user first types or clicks in the program.
#pragma once

namespace common {

// Installs the filter on the running application (once; later calls do nothing).
void BringStartWindowsForward();

}  // namespace common
