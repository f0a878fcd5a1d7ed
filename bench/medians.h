// The median time of each benchmark, kept as the runs are reported, for the closing lines that
// set a routine of ours beside its yardstick run in the same program.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace bench {

class tmediancollector : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median") continue;
            cpu[r.run_name.str()] = r.GetAdjustedCPUTime();
            real[r.run_name.str()] = r.GetAdjustedRealTime();
            // Also under the bare name, for runs whose settings (iterations, manual time) lengthen it.
            cpu[r.run_name.function_name] = r.GetAdjustedCPUTime();
            real[r.run_name.function_name] = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // "what: ours 1.2 ms, <yardstick> 3.4 ms, ours / reference = 0.35 (goal at most 1.5)", from
    // the processor times or the wall-clock times; nothing when either run is missing.
    void Line(const char* what, const std::string& ours, const std::string& reference, const char* goal,
              bool wallclock = false) const {
        const std::map<std::string, double>& times = wallclock ? real : cpu;
        auto o = times.find(ours), r = times.find(reference);
        if (o == times.end() || r == times.end() || r->second <= 0) return;
        std::printf("%s: ours %.1f ms, %s %.1f ms, ours / reference = %.2f (%s%s)\n", what, o->second,
                    reference.c_str(), r->second, o->second / r->second, goal ? "goal at most " : "no goal",
                    goal ? goal : "");
    }

    // "what: 1.23 ms against the goal of 16 ms (ratio 0.08)", from the processor time.
    void GoalLine(const char* what, const std::string& ours, double goalms) const {
        const auto it = cpu.find(ours);
        if (it == cpu.end()) return;
        std::printf("%s: %.2f ms against the goal of %g ms (ratio %.2f)\n", what, it->second, goalms,
                    it->second / goalms);
    }

    std::map<std::string, double> cpu, real;
};

// For each (what, ours, yardstick): the line against the yardstick and the line against the goal.
struct tframeline {
    const char* what;
    const char* ours;
    const char* reference;
};
inline void FrameLines(const tmediancollector& collector, std::initializer_list<tframeline> lines, double goalms) {
    for (const tframeline& l : lines) {
        collector.Line(l.what, l.ours, l.reference, nullptr);
        collector.GoalLine(l.what, l.ours, goalms);
    }
}

// Runs the benchmarks the command line asks for through the collector; false for an argument it
// does not know.
inline bool RunCollected(int argc, char** argv, tmediancollector& collector) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return false;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();
    std::printf("\n");
    return true;
}

}  // namespace bench
