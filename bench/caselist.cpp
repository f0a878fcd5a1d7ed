// The output dialog of the data table over 1 000 000 cases of ten variables (integers, reals,
// labels, texts): the table written to the output file and to the clipboard. The reference is a
// plain loop that formats the same values with snprintf and writes the lines with fwrite. The
// counters give the time ratio and the growth of the process's peak memory during the output.
#include <sys/resource.h>

#include <QClipboard>
#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "bench/qtapp.h"
#include "common/messages/messages.h"
#include "stats/app/globals.h"
#include "stats/data/dataset.h"
#include "stats/math/variableops.h"
#include "stats/output/printppnform.h"
#include "stats/output/printselform.h"

namespace {

// Builds one large data set in memory and times how long the output form takes to write it, first
// to a file and then to the clipboard. Both benchmarks share the global CurrentDataSet, get their
// form from ReadyForm and run ReferenceSeconds over the same cases. The time and the peak memory
// are read directly around the form's closing call, so preparing the data and the form stays out
// of the counters.
constexpr int Cases = 1000000;
constexpr int Variables = 10;

void MakeDataSet()
{
    using namespace stats;
    // A data set with the full number of cases is kept, so the second benchmark reuses the one the
    // first has built.
    if (CurrentDataSet && CurrentDataSet->cases->Count() == Cases) return;
    CurrentDataSet = NewDataSet();
    tsetup& ds = *CurrentDataSet;
    const int16_t kinds[] = {KindInteger, KindReal, KindLabels, KindText};
    for (int i = 0; i < Variables; ++i) {
        // The four kinds repeat over the ten variables: three integer, three real, two label and
        // two text columns.
        auto v = tvariabele::Create("var" + std::to_string(i + 1), kinds[i % 4]);
        if (v->kind == KindLabels)
            for (int k = 1; k <= 5; ++k) {
                auto l = tlabelrec::Create();
                l->value = k;
                l->text = "label " + std::to_string(k);
                v->labels().Add(std::move(l));
            }
        InsertVariable(ds, nullptr, std::move(v), -2);
    }
    // The cases are added after the last variable, with the record size that then holds for all
    // ten.
    ds.cases->AddMany(ds.variables->recordsize, Cases);
    tgegrecord h;
    for (int c = 0; c < Cases; ++c) {
        tpersoon& p = (*ds.cases)[c];
        for (int i = 0; i < Variables; ++i) {
            tvariabele& v = (*ds.variables)[i];
            // The record is cleared for each value, so that a text does not travel on to the next
            // variable. The integer runs from 1 to 5, the values of the labels: case 3 with
            // variable 2 gives (21 + 2) % 5 + 1 = 4, which is "label 4".
            h = tgegrecord{};
            h.intvalue = (c * 7 + i) % 5 + 1;
            h.realvalue = (c % 1000) / 7.0L + i;
            if (IsTextKind(v.kind)) h.textvalue = "text " + std::to_string(c % 997);
            SetCaseValue(ds, v, p, h);
        }
    }
}

// The value is the highest resident size the process has reached, in kilobytes on Linux. It never
// falls, so a difference of two readings shows only growth above the earlier peak; memory reused
// below that peak counts as 0.
long PeakKb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

std::string OutPath(const char* name)
{
    return (std::filesystem::temp_directory_path() / name).string();
}

// The file benchmark passes target 1 and the clipboard benchmark target 2. The form is handed
// plain pointers into the variables of CurrentDataSet, so that data set must stay in place while
// the form is used.
std::unique_ptr<stats::Tprintppnform> ReadyForm(int target)
{
    using namespace stats;
    auto form = std::make_unique<Tprintppnform>();
    std::vector<tvariabele*> shown;
    for (int i = 0; i < Variables; ++i) shown.push_back(&(*CurrentDataSet->variables)[i]);
    OutputTarget = target;
    form->Prepare(shown);
    form->AddAllBtnClick();
    return form;
}

// The reference: the same cases, numbered, their values formatted plainly, one line each.
double ReferenceSeconds()
{
    using namespace stats;
    const tsetup& ds = *CurrentDataSet;
    const std::string path = OutPath("caselist_reference.txt");
    std::FILE* f = std::fopen(path.c_str(), "wb");
    const auto start = std::chrono::steady_clock::now();
    std::string block;
    char buf[64];
    for (int c = 0; c < Cases; ++c) {
        const tpersoon& p = (*ds.cases)[c];
        if (!p.selected()) continue;
        // The number is the position of the case in the data set, so a skipped case leaves a gap
        // in the numbering.
        block += std::to_string(c + 1);
        for (int i = 0; i < Variables; ++i) {
            const tvariabele& v = (*ds.variables)[i];
            block += '\t';
            if (v.kind == KindReal) {
                std::snprintf(buf, sizeof buf, "%.2f", double(CaseReal(v, p)));
                block += buf;
            } else if (IsIntegerKind(v.kind)) {
                block += std::to_string(CaseInteger(v, p));
            } else {
                block += "text";
            }
        }
        block += '\n';
        // Lines are gathered to just over 1 MiB before a write, which keeps the memory small and
        // the number of writes low. The last, partly filled block is written after the loop.
        if (block.size() > (1u << 20)) {
            std::fwrite(block.data(), 1, block.size(), f);
            block.clear();
        }
    }
    std::fwrite(block.data(), 1, block.size(), f);
    // Closing lies within the measured time, because it flushes what the C library still holds;
    // removing the file does not.
    std::fclose(f);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::filesystem::remove(path);
    return s;
}

void BM_TableToFile(benchmark::State& state)
{
    using namespace stats;
    MakeDataSet();
    common::trecordingsink sink;
    auto form = ReadyForm(1);
    const std::string path = OutPath("caselist_output.txt");
    double seconds = 0, reference = 0;
    long grown = 0;
    for (auto _ : state) {
        std::filesystem::remove(path);
        OutputFileName = path;
        OutputTextFile.Open(path);
        const long before = PeakKb();
        const auto start = std::chrono::steady_clock::now();
        form->afsluitenopdracht();
        // This covers the closing call alone, while the benchmark's own timer also counts opening
        // and closing the file.
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        grown = PeakKb() - before;
        OutputTextFile.Close();
        state.PauseTiming();
        reference = ReferenceSeconds();
        state.ResumeTiming();
    }
    state.counters["seconds"] = seconds;
    state.counters["reference_s"] = reference;
    state.counters["ratio"] = reference > 0 ? seconds / reference : 0;
    state.counters["peak_growth_MB"] = double(grown) / 1024.0;
    // The size is read after the file has been closed, so the buffered end is included. It is in
    // units of 1e6 bytes, the memory growth in units of 1024 kilobytes.
    state.counters["file_MB"] = double(std::filesystem::file_size(path)) / 1e6;
    std::filesystem::remove(path);
}

void BM_TableToClipboard(benchmark::State& state)
{
    using namespace stats;
    MakeDataSet();
    auto form = ReadyForm(2);
    double seconds = 0, reference = 0;
    long grown = 0;
    for (auto _ : state) {
        QGuiApplication::clipboard()->clear();
        const long before = PeakKb();
        const auto start = std::chrono::steady_clock::now();
        form->afsluitenopdracht();
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        grown = PeakKb() - before;
        state.PauseTiming();
        // The copied text is dropped before the reference runs, with the timer paused for both.
        QGuiApplication::clipboard()->clear();
        reference = ReferenceSeconds();
        state.ResumeTiming();
    }
    state.counters["seconds"] = seconds;
    state.counters["reference_s"] = reference;
    state.counters["ratio"] = reference > 0 ? seconds / reference : 0;
    state.counters["peak_growth_MB"] = double(grown) / 1024.0;
}

}  // namespace

// The file first: the peak it measures is not yet raised by the clipboard's text.
BENCHMARK(BM_TableToFile)->Unit(benchmark::kMillisecond)->Iterations(1);
// One pass is enough and needed for the memory counter: a second would start from the peak the
// first had raised and could show no growth.
BENCHMARK(BM_TableToClipboard)->Unit(benchmark::kMillisecond)->Iterations(1);

SUITE_BENCHMARK_MAIN_WITH_APPLICATION()
