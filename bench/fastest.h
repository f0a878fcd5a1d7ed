// The rounds of each benchmark, kept for the closing lines that compare a routine of ours with
// its yardstick: rounds are noted by name in milliseconds, and Compared gives the median round of
// both and their ratio (0 where a figure is missing). On a shared machine the median says more
// than the fastest round, which a quiet moment flatters.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace bench {

inline std::map<std::string, double>& FastestRounds() {
    static std::map<std::string, double> rounds;
    return rounds;
}

inline std::map<std::string, std::vector<double>>& AllRounds() {
    static std::map<std::string, std::vector<double>> rounds;
    return rounds;
}

inline void NoteRound(const std::string& name, double ms) {
    auto [it, fresh] = FastestRounds().emplace(name, ms);
    if (!fresh) it->second = std::min(it->second, ms);
    AllRounds()[name].push_back(ms);
}

// The median round (the mean of the two middle ones for an even count), 0 without rounds.
inline double MedianRound(const std::string& name) {
    const auto it = AllRounds().find(name);
    if (it == AllRounds().end() || it->second.empty()) return 0;
    std::vector<double> v = it->second;
    const size_t half = v.size() / 2;
    std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(half), v.end());
    const double upper = v[half];
    if (v.size() % 2) return upper;
    return (*std::max_element(v.begin(), v.begin() + std::ptrdiff_t(half)) + upper) / 2;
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
    tcomparison c{MedianRound(ours), MedianRound(yardstick), 0};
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

// One closing line: head, our median round ("12.3 ms" and the unit's words), the goal, the
// yardstick's name and median round, the ratio and, when given, the ratio's goal ("2": at most
// twice the yardstick's time).
inline void PrintComparison(const std::string& head, const char* unit, int goal, const char* yardstickname,
                            const std::string& ours, const std::string& yardstick, const char* ratiogoal = nullptr) {
    const tcomparison c = Compared(ours, yardstick);
    char text[320];
    std::snprintf(text, sizeof text, "%s %.1f %s (goal under %d ms), %s %.1f ms, ratio %.2f (%s%s)", head.c_str(), c.ours,
                  unit, goal, yardstickname, c.yardstick, c.ratio, ratiogoal ? "goal at most " : "no goal for the ratio",
                  ratiogoal ? ratiogoal : "");
    std::cout << text << std::endl;
}

}  // namespace bench
