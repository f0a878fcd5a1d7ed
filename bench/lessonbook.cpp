// Saving and opening a lesson book of 500 items in three levels (10 chapters of 7 sections of 6
// items, less the last ten), each item with a 2 KB comment and all its file names, and the four
// header pictures (64 KB bitmaps). Goal: WriteBook and LoadBookFile each under 100 ms; the raw
// figures (the same bytes through the same temporary-file writer, and read into memory) show what
// the disk takes of that, and each model figure reports its ratio to its raw one.
//
//   WriteBook     the book made into bytes and saved through a temporary file
//   SaveRaw       the same bytes, already made, through the same writer
//   LoadBookFile  the file read and every item made
//   LoadRaw       the same file read into memory
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/stream/stream.h"
#include "lessonbook/model/book.h"
#include "lessonbook/model/bookfile.h"
#include "bench/lessonbookfixture.h"

namespace {

using namespace lessonbook;
using namespace benchlessonbook;

// Each model figure beside its raw one: the mean time of the raw run is kept for the ratio.
double rawSave = 0, rawLoad = 0;

template <class F>
double Run(benchmark::State& state, F&& f) {
    const double mean = MeanSeconds(state, f);
    state.counters["KB"] = double(Fixture().bytes.size()) / 1024;
    return mean;
}

void SaveRaw(benchmark::State& state) {
    tfixture& f = Fixture();
    rawSave = Run(state, [&] { stream::SaveFileAtomic(f.path, f.bytes.data(), f.bytes.size()); });
}

void WriteBookBench(benchmark::State& state) {
    tfixture& f = Fixture();
    const double mean = Run(state, [&] { WriteBook(*f.book); });
    if (rawSave > 0) state.counters["x raw"] = mean / rawSave;
    state.counters["under 100 ms"] = mean < 0.1;
}

void LoadRaw(benchmark::State& state) {
    tfixture& f = Fixture();
    stream::SaveFileAtomic(f.path, f.bytes.data(), f.bytes.size());
    rawLoad = Run(state, [&] { benchmark::DoNotOptimize(stream::ReadWholeFile(f.path, MaxBookFileBytes)); });
}

void LoadBook(benchmark::State& state) {
    tfixture& f = Fixture();
    stream::SaveFileAtomic(f.path, f.bytes.data(), f.bytes.size());
    size_t count = 0;
    const double mean = Run(state, [&] {
        auto book = LoadBookFile(f.path);
        ForEachItem(*book->root, [&](const tstarter&) { ++count; });
    });
    if (count != size_t(Items + 1) * state.iterations()) state.SkipWithError("the book read back is not whole");
    if (rawLoad > 0) state.counters["x raw"] = mean / rawLoad;
    state.counters["under 100 ms"] = mean < 0.1;
}

}  // namespace

BENCHMARK(SaveRaw)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(WriteBookBench)->Name("WriteBook")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LoadRaw)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LoadBook)->Name("LoadBookFile")->Unit(benchmark::kMillisecond)->UseRealTime();
