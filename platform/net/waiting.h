// How a download waits. In a program with windows, a download asked for on the windows' own
// thread runs on a worker thread while that thread waits in an event loop of its own: the windows
// keep repainting but take no input, and after half a second a modal dialog says what is being
// downloaded and offers Cancel. Elsewhere (no QApplication, another thread) the transfer runs
// where it is asked for.
#pragma once

#include <atomic>
#include <functional>
#include <string>

#include "platform/net/net.h"

namespace net {

// The reason of a download stopped with Cancel.
inline constexpr const char* CancelledMessage = "the download was cancelled";
// The reason of a download refused because the windows already wait for one.
inline constexpr const char* BusyMessage = "another download is still running";

// Asked for from any thread; the transfer sees it through libcurl's progress callback.
class Stop {
public:
    void Request();  // also wakes the transfer, so that it ends at once
    bool Requested() const { return requested_; }

private:
    std::atomic<bool> requested_ = false;
};

// Runs transfer (a download of address) as described above and returns its result; with Cancel,
// a failed result with CancelledMessage. A download asked for while the windows wait for
// another (from a timer, say) is refused with BusyMessage and never touches the first.
Result WhileWindowsWait(const std::string& address, const std::function<Result(const Stop&)>& transfer);

}  // namespace net
