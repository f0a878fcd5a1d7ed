// Goals: Merge of a 500 000-case file into a data set of 500 000 cases, and the tab-separated
// text export (written to disk) of 1 000 000 cases of 10 variables, each under 2 s. Each run
// also times a plain reference in the same process and prints the ratio: for Merge reading the
// file's bytes from disk, for the export formatting as many integers with std::to_chars and
// writing them. The real fields alone are timed against the C++ library's fixed text.
#include <benchmark/benchmark.h>

#include <charconv>
#include <chrono>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/rtl/rtl.h"
#include "platform/stream/stream.h"
#include "stats/data/datasetcommands.h"
#include "stats/data/datasetfile.h"
#include "stats/data/variable.h"

namespace {

using namespace stats;
namespace fs = std::filesystem;

constexpr int Variables = 10;

std::unique_ptr<tsetup> Build(int cases) {
    static const int16_t kinds[Variables] = {KindInteger, KindReal, KindInteger, KindReal, KindLabels,
                                             KindReal, KindInteger, KindReal, KindText, KindInteger};
    auto ds = NewDataSet();
    for (int i = 0; i < Variables; ++i)
        ds->variables->Add(tvariabele::Create(NewVariableName(*ds->variables), kinds[i]));
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    ds->cases->Reserve(cases);
    uint64_t x = 0x9E3779B97F4A7C15u;
    auto next = [&x] {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        return x;
    };
    tgegrecord h;
    for (int c = 0; c < cases; ++c) {
        tpersoon& p = AddCase(*ds);
        for (tvariabele& v : *ds->variables) {
            switch (v.kind) {
                case KindReal: h.realvalue = extended(next() % 100000) / 100; break;
                case KindText: h.textvalue = "t" + std::to_string(next() % 1000); break;
                default: h.intvalue = int32_t(next() % 100); break;
            }
            SetCaseValue(*ds, v, p, h);
        }
    }
    return ds;
}

double Seconds(std::chrono::steady_clock::time_point from) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

fs::path Scratch(const char* name) { return fs::temp_directory_path() / (name + std::to_string(getpid())); }

void BM_Merge500kInto500k(benchmark::State& state) {
    const fs::path file = Scratch("merge") ;
    {
        auto other = Build(500000);
        stream::MemoryStream m;
        WriteDataSetStream(*other, m);
        stream::SaveFileAtomic(file.string(), m.Data(), m.Bytes().size());
    }
    double reference = 0, merged = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto current = Build(500000);
        auto t0 = std::chrono::steady_clock::now();
        auto bytes = stream::ReadWholeFile(file.string(), size_t(1) << 31);
        benchmark::DoNotOptimize(bytes.data());
        reference = Seconds(t0);
        state.ResumeTiming();
        t0 = std::chrono::steady_clock::now();
        auto other = LoadDataSetFile(file.string());
        if (!MergeDataSet(*current, *other).empty()) state.SkipWithError("refused");
        merged = Seconds(t0);
        benchmark::DoNotOptimize(current->cases->Count());
        state.PauseTiming();
        current.reset();
        other.reset();
        state.ResumeTiming();
    }
    state.counters["seconds"] = merged;
    state.counters["reference_seconds"] = reference;
    state.counters["ratio"] = merged / reference;
    fs::remove(file);
}
BENCHMARK(BM_Merge500kInto500k)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_TextExport1M(benchmark::State& state) {
    auto ds = Build(1000000);
    const fs::path file = Scratch("export");
    double reference = 0, exported = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        WriteTextExport(*ds, file.string(), false);
        exported = Seconds(t0);
        state.PauseTiming();
        t0 = std::chrono::steady_clock::now();
        std::string plain;
        plain.reserve(size_t(1000000) * Variables * 8);
        char buf[16];
        for (int c = 0; c < 1000000; ++c) {
            for (int v = 0; v < Variables; ++v) {
                auto r = std::to_chars(buf, buf + sizeof buf, (c * 7 + v) % 100000);
                plain.append(buf, r.ptr);
                plain += '\t';
            }
            plain += "\r\n";
        }
        stream::SaveFileAtomic(file.string() + "ref", plain.data(), plain.size());
        reference = Seconds(t0);
        state.ResumeTiming();
    }
    state.counters["seconds"] = exported;
    state.counters["reference_seconds"] = reference;
    state.counters["ratio"] = exported / reference;
    fs::remove(file);
    fs::remove(file.string() + "ref");
}
BENCHMARK(BM_TextExport1M)->Iterations(3)->Unit(benchmark::kMillisecond);

// The real fields alone: rtl::FloatToStrFixed of 1 000 000 values against the C++ library's own
// fixed text of the same values as doubles (std::to_chars), which a native program would call.
// Values as the export holds them (two decimals shown with two) and with more decimals than shown.
void BM_FixedText1M(benchmark::State& state) {
    const int decimals = int(state.range(0));
    std::vector<rtl::extended> values(1000000);
    uint64_t x = 0x9E3779B97F4A7C15u;
    for (auto& v : values) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        v = decimals == 2 ? rtl::extended(x % 100000) / 100 : rtl::extended(x % 100000000) / 1e6L;
    }
    const int shown = 2;
    double ours = 0, native = 0;
    size_t bytes = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        for (rtl::extended v : values) bytes += rtl::FloatToStrFixed(v, shown).size();
        ours = Seconds(t0);
        t0 = std::chrono::steady_clock::now();
        char buf[64];
        for (rtl::extended v : values)
            bytes += size_t(std::to_chars(buf, buf + sizeof buf, double(v), std::chars_format::fixed, shown).ptr - buf);
        native = Seconds(t0);
    }
    benchmark::DoNotOptimize(bytes);
    state.counters["ours_ns"] = ours * 1e3;
    state.counters["native_ns"] = native * 1e3;
    state.counters["ratio"] = ours / native;
}
// 2: values of two decimals; 6: values of six decimals, rounded to two.
BENCHMARK(BM_FixedText1M)->Arg(2)->Arg(6)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
