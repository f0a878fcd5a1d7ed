// The peak resident memory of a piece of work, and the counters of a benchmark that reads text
// into a data set: its time beside the reference's, their ratio and the goal, and the peak memory
// as a multiple of the text read, beside its goal.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace bench {

inline size_t ProcStatusBytes(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = key;
    while (std::getline(status, line))
        if (line.compare(0, prefix.size(), prefix) == 0)
            return size_t(std::strtoull(line.c_str() + prefix.size(), nullptr, 10)) * 1024;
    return 0;
}
// The peak resident set since the last reset, in bytes (Linux: VmHWM, reset through clear_refs).
inline size_t PeakResident() { return ProcStatusBytes("VmHWM:"); }
inline size_t Resident() { return ProcStatusBytes("VmRSS:"); }
inline void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// `unit` names what the memory is counted against ("file", "text").
inline void SetReadCounters(benchmark::State& state, double seconds, double reference, double goalSeconds,
                            const std::string& unit, double peak, double goalPeak) {
    state.counters["seconds"] = seconds;
    state.counters["reference_seconds"] = reference;
    state.counters["ratio"] = seconds / reference;
    state.counters["goal_seconds"] = goalSeconds;
    state.counters["peak_memory_per_" + unit + "_byte"] = peak;
    state.counters["goal_memory_per_" + unit + "_byte"] = goalPeak;
}

}  // namespace bench
