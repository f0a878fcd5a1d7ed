/*
 * Reads a tick counter into marks and turns the distance between two marks into milliseconds
 * through the counter's frequency. Starting and stopping only store a mark and set the running
 * flag; the arithmetic waits until an interval is asked for.
 */
#include "stats/modules/experiments/stopwatch.h"

#include <chrono>
#include <limits>

namespace stats {

namespace {
int64_t SteadyNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

TStopWatch::TStopWatch(bool startnow) : TStopWatch(SteadyNanoseconds, 1000000000, startnow) {}

TStopWatch::TStopWatch(tcounter counter, int64_t frequency_, bool startnow)
    : frequency(frequency_ < 1 ? 1 : frequency_), counter_(std::move(counter)) {
    if (startnow) StopWatchStart();
}

void TStopWatch::StopWatchStart() {
    StopWatchReadCounter(startmark);
    running = true;
}

void TStopWatch::StopWatchStop() {
    StopWatchReadCounter(stopmark);
    running = false;
}

int64_t TStopWatch::StopWatchInterval() const {
    // Multiplying before dividing keeps the milliseconds of short intervals: 1500000 ticks at
    // 1000000000 a second give 1500000000 / 1000000000 = 1, the fraction cut off.
    const __int128 ms = (__int128(stopmark) - startmark) * 1000 / frequency;
    if (ms > std::numeric_limits<int64_t>::max()) return std::numeric_limits<int64_t>::max();
    if (ms < std::numeric_limits<int64_t>::min()) return std::numeric_limits<int64_t>::min();
    return int64_t(ms);
}

rtl::extended TStopWatch::StopWatchElapsed() {
    if (!running) return -1;
    StopWatchReadCounter(currentmark);
    return rtl::extended(__int128(currentmark) - startmark) * 1000 / rtl::extended(frequency);
}

}  // namespace stats
