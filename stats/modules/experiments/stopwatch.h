// TStopWatch: the high-resolution watch of the reaction-time and metronome windows. It reads a
// tick counter (by default std::chrono::steady_clock, which is always fine-grained here, so no
// millisecond fallback is needed); a test hands in a counter of its own and measures exact
// intervals without waiting.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/rtl/rtl.h"

namespace stats {

class TStopWatch {
public:
    using tcounter = std::function<int64_t()>;

    // The steady clock in nanoseconds; started at once when startnow.
    explicit TStopWatch(bool startnow = false);
    // A counter of `frequency` ticks per second (at least 1).
    TStopWatch(tcounter counter, int64_t frequency, bool startnow = false);
    static TStopWatch CreateStopWatch(bool startnow) { return TStopWatch(startnow); }

    void StopWatchReadCounter(int64_t& mark) const { mark = counter_(); }
    void StopWatchStart();
    void StopWatchStop();
    // Whole milliseconds from the last start to the last stop. Worked out in 128 bits, so no
    // difference of two readings overflows; a result beyond 64 bits is held at the nearest end.
    int64_t StopWatchInterval() const;
    // Milliseconds with fractions since the start while running; -1 when stopped.
    rtl::extended StopWatchElapsed();

    int64_t frequency = 1;
    bool running = false;
    bool highresolution = true;
    int64_t startmark = 0;
    int64_t stopmark = 0;
    int64_t currentmark = 0;

private:
    tcounter counter_;
};

}  // namespace stats
