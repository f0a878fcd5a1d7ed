// Goal: Ctrl+V on the data table's first cell with 5 MB of spreadsheet cells on the clipboard
// (number; name with an accented letter; real with a decimal comma; whole number; tabs between
// them, a header row, CRLF line ends) fills a new data set of four variables in under 2 s, and the
// resident memory it adds at its peak stays under 10 times the text's size in UTF-8. The
// reference reads the same cells from a file through the data table's text import (a new data set,
// the same separators), which meets the same goals. The counters give both times, their ratio,
// and the peak memory as a multiple of the text.
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "bench/peakmemory.h"
#include "bench/qtapp.h"
#include "bench/xorshift.h"
#include "common/messages/messages.h"
#include "platform/widgets/drawgrid.h"
#include "stats/data/currentdataset.h"
#include "stats/data/textimport.h"
#include "stats/shell/datatable/ppnform.h"

namespace {

using namespace stats;
namespace fs = std::filesystem;

constexpr size_t TargetBytes = size_t(5) << 20;

double Seconds(std::chrono::steady_clock::time_point from) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}


// The cells as UTF-8, rows up to the target size.
std::string MakeCells(int& rows) {
    bench::txorshift values;
    std::string text = "Nummer\tNaam\tLengte\tCijfer\r\n";
    rows = 0;
    while (text.size() < TargetBytes) {
        text += std::to_string(rows) + "\tZo\xC3\xAB" + std::to_string(rows) + '\t' + std::to_string(150 + values.Next() % 50) +
                ',' + std::to_string(values.Next() % 100) + '\t' + std::to_string(1 + values.Next() % 10) + "\r\n";
        ++rows;
    }
    return text;
}

void BM_Paste5MB(benchmark::State& state) {
    int rows = 0;
    const std::string cells = MakeCells(rows);
    const double bytes = double(cells.size());
    const fs::path file = fs::temp_directory_path() / ("bench_paste" + std::to_string(::getpid()) + ".txt");
    std::ofstream(file, std::ios::binary) << cells;
    common::trecordingsink sink;  // the heading's refused cells are reported, not waited for
    double ours = 0, reference = 0, peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CurrentDataSet = NewDataSet();
        auto w = std::make_unique<Tppnform>();
        w->closing = false;
        w->resize(1200, 800);
        w->prepareform();
        w->prepareformulier();
        w->show();
        QApplication::processEvents();
        QGuiApplication::clipboard()->setText(QString::fromStdString(cells));
        w->DrawGrid1->FocusCell(1, 1);
        w->DrawGrid1->setFocus();
        state.ResumeTiming();

        bench::ResetPeak();
        const size_t before = bench::Resident();
        auto t0 = std::chrono::steady_clock::now();
        QTest::keyClick(w->DrawGrid1, Qt::Key_V, Qt::ControlModifier);
        ours = Seconds(t0);
        const size_t top = bench::PeakResident();
        peak = std::max(peak, double(top - std::min(before, top)) / bytes);
        if (CurrentDataSet->cases->Count() != rows || CurrentDataSet->variables->Count() != 4) {
            std::fprintf(stderr, "%d of %d rows, %d variables: %s\n", CurrentDataSet->cases->Count(), rows,
                         CurrentDataSet->variables->Count(), w->StatusText(1).c_str());
            state.SkipWithError("rows or columns lost");
            break;
        }

        state.PauseTiming();
        w.reset();
        CurrentDataSet.reset();
        t0 = std::chrono::steady_clock::now();
        auto imported = ReadSeparatedFile(file.string(), "\t", "-", true);
        reference = Seconds(t0);
        if (imported->cases->Count() != rows) {
            state.SkipWithError("reference lost rows");
            break;
        }
        state.ResumeTiming();
    }
    bench::SetReadCounters(state, ours, reference, 2, "text", peak, 10);
    fs::remove(file);
}
BENCHMARK(BM_Paste5MB)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

SUITE_BENCHMARK_MAIN_WITH_APPLICATION()
