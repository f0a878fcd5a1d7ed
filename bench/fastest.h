// The fastest round of each benchmark, kept for the closing lines that compare a routine of
// ours with its yardstick: rounds are noted by name in milliseconds, and Compared gives both
// figures and their ratio (0 where a figure is missing).
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <map>
#include <string>

namespace bench {

inline std::map<std::string, double>& FastestRounds() {
    static std::map<std::string, double> rounds;
    return rounds;
}

inline void NoteRound(const std::string& name, double ms) {
    auto [it, fresh] = FastestRounds().emplace(name, ms);
    if (!fresh) it->second = std::min(it->second, ms);
}

inline double Fastest(const std::string& name) {
    const auto it = FastestRounds().find(name);
    return it == FastestRounds().end() ? 0 : it->second;
}

// The benchmarks run on one thread, so the process's processor time is the thread's: on a shared
// machine the wall clock would also count the other programs' turns.
inline double ThreadMilliseconds() { return double(std::clock()) * 1e3 / CLOCKS_PER_SEC; }

// Notes the processor time from its making to its end as a round of the benchmark.
class tcpuround {
public:
    explicit tcpuround(const char* name) : name_(name), start_(ThreadMilliseconds()) {}
    ~tcpuround() { NoteRound(name_, ThreadMilliseconds() - start_); }
    tcpuround(const tcpuround&) = delete;
    tcpuround& operator=(const tcpuround&) = delete;

private:
    const char* name_;
    double start_;
};

struct tcomparison {
    double ours = 0, yardstick = 0, ratio = 0;
};
inline tcomparison Compared(const std::string& ours, const std::string& yardstick) {
    tcomparison c{Fastest(ours), Fastest(yardstick), 0};
    if (c.yardstick > 0) c.ratio = c.ours / c.yardstick;
    return c;
}

// Runs the benchmarks the command line asks for; false for an argument it does not know.
inline bool RunBenchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return false;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return true;
}

// One closing line: head, our fastest round ("12.3 ms" and the unit's words), the goal, the
// yardstick's name and fastest round, and the ratio.
inline void PrintComparison(const std::string& head, const char* unit, int goal, const char* yardstickname,
                            const std::string& ours, const std::string& yardstick) {
    const tcomparison c = Compared(ours, yardstick);
    char text[240];
    std::snprintf(text, sizeof text, "%s %.1f %s (goal under %d ms), %s %.1f ms, ratio %.2f", head.c_str(), c.ours, unit,
                  goal, yardstickname, c.yardstick, c.ratio);
    std::cout << text << std::endl;
}

}  // namespace bench
