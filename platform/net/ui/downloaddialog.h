// How the windows wait for a download. A download asked for on the windows' own thread runs on a
// worker thread while that thread waits in an event loop of its own: the windows keep repainting
// but take no input, and after half a second a modal dialog says what is being downloaded and
// offers Cancel. Elsewhere (no QApplication, another thread) the transfer runs where it is asked
// for.
#pragma once

#include <string>

#include "platform/net/net.h"

namespace net {

// The reason of a download refused because the windows already wait for one.
inline constexpr const char* BusyMessage = "another download is still running";

// The waiter described above; with Cancel a failed result with CancelledMessage. A download asked
// for while the windows wait for another (from a timer, say) is refused with BusyMessage and
// never touches the first.
Result WhileWindowsWait(const std::string& address, const Transfer& transfer);

// Makes WhileWindowsWait the wait of every download of the run.
void InstallDownloadDialog();

}  // namespace net
