// Independent pieces of one computation spread over the processor's cores, for work a user waits
// on (a picture rebuilt after its formula changed). Plain C++, no Qt.
#pragma once

#include <cstddef>
#include <functional>

namespace rtl {

// Runs task(0) .. task(count - 1), each exactly once, on up to `threads` threads (the caller's
// among them; 0 takes one per core, at most 8), and returns when all have ended. The tasks run in
// no set order and must not share what they write. An exception thrown by a task is thrown here
// once every thread has stopped; tasks not yet begun are then left out. Without a second thread
// to be had the tasks run one after another on the caller's.
void ParallelFor(size_t count, const std::function<void(size_t)>& task, unsigned threads = 0);

}  // namespace rtl
