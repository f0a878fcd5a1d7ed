// The lesson book the lesson-book benchmarks measure: 500 items in three levels (10 chapters of
// 7 sections of 6 items, less the last ten), each with a 2 KB comment and all its file names, and
// the four header pictures (64 KB bitmaps), saved nowhere yet; path is its file.
#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "lessonbook/model/book.h"
#include "lessonbook/model/bookfile.h"
#include "platform/stream/stream.h"

namespace benchlessonbook {

using namespace lessonbook;

constexpr int Chapters = 10, Sections = 7, Leaves = 6, Items = 500;

inline tbitmapbytes Bitmap() {
    tbitmapbytes b(64 * 1024, 0x5A);
    const uint32_t n = uint32_t(b.size());
    b[0] = 'B';
    b[1] = 'M';
    for (int i = 0; i < 4; ++i) b[size_t(2 + i)] = uint8_t(n >> (8 * i));
    return b;
}

inline std::unique_ptr<tstarter> Item(const tstartplanning& book, int n) {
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

inline tfixture& Fixture() {
    static tfixture f;
    return f;
}

// The mean time of one run of f over the benchmark's iterations, in seconds; also the "ms" counter.
template <class F>
double MeanSeconds(benchmark::State& state, F&& f)
{
    double total = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        f();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    const double mean = total / double(state.iterations());
    state.counters["ms"] = mean * 1e3;
    return mean;
}

}  // namespace benchlessonbook
