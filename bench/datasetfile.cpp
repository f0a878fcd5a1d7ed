// Saving and opening a data-set file of 1 000 000 cases of 10 variables, against writing and
// reading the same bytes raw. Goal: save and load each within 3 times the raw figure.
//
//   SaveDataSet      SaveDataSetAs: the bytes made and written through a temporary file
//   SaveRaw          the same bytes, already made, through the same temporary-file writer
//   SaveRawUnsynced  the same bytes written with a plain stream, without waiting for the disk
//   LoadDataSet      LoadDataSetFile: the file read and every case made
//   LoadRaw          the same file read into a buffer of its size (offered as huge pages, as the
//                    reader does: fresh memory touched page by page would cost more than reading)
//   LoadMemory       the resident-set growth of opening the file, against its record bytes (run
//                    it on its own: rounds before it leave the heap in a state of their own)
// The "Text" variants add a text variable (every case holds a short text).
// Both load benchmarks start every round from memory fresh from the system, so that neither
// gains from pages an earlier benchmark of the same run has touched.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench/medians.h"
#include "bench/residentgrowth.h"
#include "bench/xorshift.h"
#include "platform/stream/stream.h"
#include "stats/data/datasetfile.h"
#include "common/messages/messages.h"

namespace {

using namespace stats;

constexpr int Cases = 1000000;
constexpr int Variables = 10;

using tvalues = bench::txorshift;

// Integers, reals, a label and an answer-set variable; with text, the last one is a text.
std::unique_ptr<tsetup> Build(bool withtext) {
    static const int16_t kinds[Variables] = {KindInteger, KindReal, KindInteger, KindReal,      KindLabels,
                                             KindReal,    KindInteger, KindReal, KindAnswerSet, KindInteger};
    tvalues values;
    auto ds = NewDataSet();
    for (int i = 0; i < Variables; ++i) {
        int16_t kind = withtext && i == Variables - 1 ? KindText : kinds[i];
        ds->variables->Add(tvariabele::Create(NewVariableName(*ds->variables), kind));
    }
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    ds->cases->Reserve(Cases);
    tgegrecord h;
    for (int c = 0; c < Cases; ++c) {
        tpersoon& p = AddCase(*ds);
        for (tvariabele& v : *ds->variables) {
            switch (v.kind) {
                case KindReal: h.realvalue = extended(values.Next() % 100000) / 100; break;
                case KindAnswerSet: h.answers = values.Next() & 0x3FF; break;
                case KindText: h.textvalue = "pupil " + std::to_string(values.Next() % 1000); break;
                default: h.intvalue = int32_t(values.Next() % 100); break;
            }
            SetCaseValue(*ds, v, p, h);
        }
    }
    return ds;
}

// One data set and its file for the whole run, in the temporary folder.
struct tfixture {
    bool withtext;
    std::unique_ptr<tsetup> ds;
    std::string path;
    std::vector<uint8_t> bytes;
    explicit tfixture(bool text) : withtext(text) {
        ds = Build(text);
        path = (std::filesystem::temp_directory_path() /
                ("bench_datasetfile_" + std::to_string(getpid()) + (text ? "_text" : "") + ".tbn"))
                   .string();
        stream::MemoryStream m;
        WriteDataSetStream(*ds, m);
        bytes = m.Bytes();
        stream::SaveFileAtomic(path, bytes.data(), bytes.size());
    }
    ~tfixture() { std::remove(path.c_str()); }
};

tfixture& Fixture(bool text) {
    static tfixture plain(false);
    if (!text) return plain;
    static tfixture withtext(true);
    return withtext;
}

// The information box of each save is counted, not shown.
class tsilentsink : public common::tmessagesink {
public:
    int ShowMessage(const std::string&, const std::string&, int, uint16_t) override { return common::mrOk; }
    bool AskText(const std::string&, const std::string&, std::string&) override { return false; }
};

// Page faults taken so far by this process: fresh memory costs one at its first touch.
long Faults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

void SetFaults(benchmark::State& state, long faults) {
    state.counters["faults"] = benchmark::Counter(double(faults), benchmark::Counter::kAvgIterations);
}

void SetBytes(benchmark::State& state, const tfixture& f) {
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(f.bytes.size()));
    state.counters["MB"] = double(f.bytes.size()) / 1e6;
}

void SaveDataSet(benchmark::State& state) {
    tfixture& f = Fixture(state.range(0) != 0);
    tsilentsink sink;
    common::tmessagesink* before = common::SetMessageSink(&sink);
    for (auto _ : state) SaveDataSetAs(*f.ds, f.path);
    common::SetMessageSink(before);
    SetBytes(state, f);
}

void SaveRaw(benchmark::State& state) {
    tfixture& f = Fixture(state.range(0) != 0);
    for (auto _ : state) stream::SaveFileAtomic(f.path, f.bytes.data(), f.bytes.size());
    SetBytes(state, f);
}

void SaveRawUnsynced(benchmark::State& state) {
    tfixture& f = Fixture(state.range(0) != 0);
    for (auto _ : state) {
        std::ofstream out(f.path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(f.bytes.data()), std::streamsize(f.bytes.size()));
    }
    SetBytes(state, f);
}

void LoadDataSet(benchmark::State& state) {
    tfixture& f = Fixture(state.range(0) != 0);
    stream::SaveFileAtomic(f.path, f.bytes.data(), f.bytes.size());
    long faults = 0;
    for (auto _ : state) {
        long before = Faults();
        auto ds = LoadDataSetFile(f.path);
        benchmark::DoNotOptimize(ds->cases->Count());
        faults += Faults() - before;
        state.PauseTiming();
        ds.reset();  // freeing the cases is not part of opening the file
        malloc_trim(0);  // nor is reusing their pages: every round starts from fresh memory
        state.ResumeTiming();
    }
    SetBytes(state, f);
    SetFaults(state, faults);
}

void LoadRaw(benchmark::State& state) {
    tfixture& f = Fixture(state.range(0) != 0);
    stream::SaveFileAtomic(f.path, f.bytes.data(), f.bytes.size());
    long faults = 0;
    for (auto _ : state) {
        long before = Faults();
        stream::FileStream in(f.path, stream::FileStream::Mode::Read);
        const size_t n = size_t(in.Size());
        // Fresh pages of the system's, as the reader's first data set gets: a buffer from the
        // heap could reuse pages that an earlier benchmark of this run had already touched.
        void* b = mmap(nullptr, n, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (b == MAP_FAILED) {
            state.SkipWithError("no memory for the buffer");
            return;
        }
        madvise(b, n, MADV_HUGEPAGE);
        in.ReadBuffer(b, n);
        benchmark::DoNotOptimize(b);
        faults += Faults() - before;
        munmap(b, n);
    }
    SetBytes(state, f);
    SetFaults(state, faults);
}

// The file is opened in a child process that first hands the heap's free pages back, so that
// the growth measured is that data set's alone.
void LoadMemory(benchmark::State& state) {
    tfixture& f = Fixture(state.range(0) != 0);
    stream::SaveFileAtomic(f.path, f.bytes.data(), f.bytes.size());
    const double recordbytes = double(Cases) * f.ds->variables->recordsize;
    for (auto _ : state) {
        malloc_trim(0);
        auto growth = bench::InChild<1>([&](auto grown) {
            auto ds = LoadDataSetFile(f.path);
            return std::array<double, 1>{grown()};
        });
        if (!growth) {
            state.SkipWithError("the child did not report");
            return;
        }
        state.counters["resident_growth"] = (*growth)[0];
        state.counters["bytes_per_case"] = (*growth)[0] / Cases;
        state.counters["memory_ratio"] = (*growth)[0] / recordbytes;
    }
}

}  // namespace

BENCHMARK(SaveDataSet)->Arg(0)->Arg(1)->ArgName("text")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SaveRaw)->Arg(0)->Arg(1)->ArgName("text")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SaveRawUnsynced)->Arg(0)->Arg(1)->ArgName("text")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LoadDataSet)->Arg(0)->Arg(1)->ArgName("text")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LoadRaw)->Arg(0)->Arg(1)->ArgName("text")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LoadMemory)->Arg(0)->Arg(1)->ArgName("text")->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    bench::tmediancollector reporter;
    if (!bench::RunCollected(argc, argv, reporter)) return 1;
    // Wall-clock times: the raw figures wait for the disk and the page cache, not the processor.
    for (const char* text : {"0", "1"}) {
        const std::string tail = std::string("/text:") + text + "/real_time";
        const std::string kind = *text == '1' ? ", a text in every case" : ", no texts";
        reporter.Line(("saving" + kind).c_str(), "SaveDataSet" + tail, "SaveRaw" + tail, "3", true);
        reporter.Line(("opening" + kind).c_str(), "LoadDataSet" + tail, "LoadRaw" + tail, "3", true);
    }
    return 0;
}
