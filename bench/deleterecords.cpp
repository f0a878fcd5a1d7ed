// Deleting cases in one pass over the case list: "Delete non selected records" on 1 000 000
// cases of which every second one is deselected, and "Delete records" over the middle half of
// them. Goal: under 100 ms each. The yardstick erases the same pattern from a plain vector of
// owning pointers to blocks of the same size, freed the same way; the closing line prints both
// and their ratio. The data set is rebuilt outside the timed part of every round.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "bench/fastest.h"
#include "stats/data/dataset.h"
#include "stats/math/casecommands.h"

namespace {

using namespace stats;

constexpr int Cases = 1000000;

std::unique_ptr<tsetup> HalfDeselected() {
    auto ds = NewDataSet();
    for (int16_t kind : {KindInteger, KindReal, KindLabels})
        ds->variables->Add(tvariabele::Create(NewVariableName(*ds->variables), kind));
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    ds->cases->AddMany(ds->variables->recordsize, Cases);
    for (int i = 1; i < Cases; i += 2) (*ds->cases)[i].setselected(false);
    ds->deselectedcount = Cases / 2;
    return ds;
}

// A block like a case: the record follows a small header in one allocation.
struct tblock {
    bool selected = true;
    std::unique_ptr<uint8_t[]> record;
};
std::vector<std::unique_ptr<tblock>> Blocks(int recordsize) {
    std::vector<std::unique_ptr<tblock>> v;
    v.reserve(Cases);
    for (int i = 0; i < Cases; ++i) {
        auto b = std::make_unique<tblock>();
        b->record = std::make_unique<uint8_t[]>(size_t(recordsize));
        b->selected = i % 2 == 0;
        v.push_back(std::move(b));
    }
    return v;
}

// A deletion that removed the wrong number of cases measures nothing.
void Check(bool ok) {
    if (!ok) {
        std::fputs("deleterecords: the wrong number of cases was removed\n", stderr);
        std::abort();
    }
}

template <class Make, class Run>
void Rounds(benchmark::State& state, const char* name, Make make, Run run) {
    for (auto _ : state) {
        auto subject = make();
        const auto start = std::chrono::steady_clock::now();
        run(subject);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(ms / 1000);
        bench::NoteRound(name, ms);
        benchmark::DoNotOptimize(subject);
    }
}

void BM_DeleteNonSelected(benchmark::State& state) {
    Rounds(state, "BM_DeleteNonSelected", HalfDeselected, [](auto& ds) {
        Check(DeleteUnselectedCases(*ds) == Cases / 2 && ds->deselectedcount == 0);
    });
}

void BM_DeleteRange(benchmark::State& state) {
    Rounds(state, "BM_DeleteRange", HalfDeselected, [](auto& ds) {
        Check(DeleteCaseRange(*ds, Cases / 4 + 1, 3 * Cases / 4) == Cases / 2 && ds->deselectedcount == Cases / 4);
    });
}

void BM_NativeErase(benchmark::State& state) {
    const int size = HalfDeselected()->variables->recordsize;
    Rounds(state, "BM_NativeErase", [size] { return Blocks(size); },
           [](auto& v) { std::erase_if(v, [](const auto& b) { return !b->selected; }); });
}

void BM_NativeRange(benchmark::State& state) {
    const int size = HalfDeselected()->variables->recordsize;
    Rounds(state, "BM_NativeRange", [size] { return Blocks(size); },
           [](auto& v) { v.erase(v.begin() + Cases / 4, v.begin() + 3 * Cases / 4); });
}

BENCHMARK(BM_DeleteNonSelected)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NativeErase)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteRange)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NativeRange)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!bench::RunBenchmarks(argc, argv)) return 1;
    const std::string cases = " of " + std::to_string(Cases) + " cases:";
    std::cout << "\n";
    bench::PrintComparison("Delete non selected records (half)" + cases, "ms", 100, "native erase", "BM_DeleteNonSelected",
                           "BM_NativeErase");
    bench::PrintComparison("Delete records (the middle half)" + cases, "ms", 100, "native erase", "BM_DeleteRange",
                           "BM_NativeRange");
    return 0;
}
