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

namespace {

using namespace lessonbook;

constexpr int Chapters = 10, Sections = 7, Leaves = 6, Items = 500;

tbitmapbytes Bitmap() {
    tbitmapbytes b(64 * 1024, 0x5A);
    const uint32_t n = uint32_t(b.size());
    b[0] = 'B';
    b[1] = 'M';
    for (int i = 0; i < 4; ++i) b[size_t(2 + i)] = uint8_t(n >> (8 * i));
    return b;
}

std::unique_ptr<tstarter> Item(const tstartplanning& book, int n) {
    auto i = tstarter::Create(book);
    i->title = "Item " + std::to_string(n);
    i->kind = n % 10;
    std::string comment(2048, 'c');
    i->comment = std::make_unique<tRVF>(comment.data(), comment.size());
    for (std::string tstarter::*f : {&tstarter::statDataFile, &tstarter::statSettingsFile, &tstarter::statAssignment1,
                                     &tstarter::graphDataFile, &tstarter::graphAssignment1, &tstarter::statLessonFile})
        (*i).*f = "Data\\Chapter\\file" + std::to_string(n) + ".tbn";
    return i;
}

struct tfixture {
    std::unique_ptr<tstartplanning> book = NewBook();
    std::string path = (std::filesystem::temp_directory_path() / ("bench_lessonbook_" + std::to_string(getpid()) + ".lpd")).string();
    std::vector<uint8_t> bytes;
    tfixture() {
        book->root->children.clear();
        int n = 0;
        for (int c = 0; c < Chapters && n < Items; ++c) {
            auto chapter = Item(*book, n++);
            for (int s = 0; s < Sections && n < Items; ++s) {
                auto section = Item(*book, n++);
                for (int l = 0; l < Leaves && n < Items; ++l) section->children.push_back(Item(*book, n++));
                chapter->children.push_back(std::move(section));
            }
            book->root->children.push_back(std::move(chapter));
        }
        book->leftPicture = book->middlePicture = book->rightPicture = book->backgroundPicture = Bitmap();
        book->fullFileName = path;
        stream::MemoryStream m;
        WriteBookStream(*book, m);
        bytes = m.Bytes();
    }
    ~tfixture() { std::filesystem::remove(path); }
};

tfixture& Fixture() {
    static tfixture f;
    return f;
}

// Each model figure beside its raw one: the mean time of the raw run is kept for the ratio.
double rawSave = 0, rawLoad = 0;

template <class F>
double Run(benchmark::State& state, F&& f) {
    double total = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        f();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    const double mean = total / double(state.iterations());
    state.counters["ms"] = mean * 1e3;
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
