// The data table window over a data set of 1 000 000 cases and twelve variables (integers,
// reals, labels and texts): one paint of a 1920 x 1080 table viewport, in place and while
// scrolling a page at a time, and opening the window on the data set (set-up, layout and first
// paint), from memory and from its file; and the file's reading alone. Then both editions' windows
// of the same run: the card tray's paint and the opening of the table and of the data plot, Tabulon
// Classic's figures against Tabulon's (and the paint against a 16 ms frame).
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "platform/widgets/drawgrid.h"
#include "stats/data/datasetfile.h"
#include "common/messages/messages.h"
#include "stats/math/variableops.h"
#include "stats/shell/datatable/ppnform.h"
#include "classic/app/edition.h"
#include "classic/shell/datatable/ppnform.h"
#include "stats/app/edition.h"
#include "bench/fastest.h"
#include "bench/qtapp.h"

namespace {

constexpr int Cases = 1000000;

std::unique_ptr<stats::tsetup> MakeDataSet() {
    using namespace stats;
    auto ds = NewDataSet();
    const int16_t kinds[] = {KindInteger, KindReal, KindLabels, KindText};
    for (int i = 0; i < 12; ++i) {
        auto v = tvariabele::Create("var" + std::to_string(i + 1), kinds[i % 4]);
        if (v->kind == KindLabels)
            for (int k = 1; k <= 5; ++k) {
                auto l = tlabelrec::Create();
                l->value = k;
                l->text = "label " + std::to_string(k);
                v->labels().Add(std::move(l));
            }
        InsertVariable(*ds, nullptr, std::move(v), -2);
    }
    ds->cases->AddMany(ds->variables->recordsize, Cases);
    tgegrecord h;
    for (int c = 0; c < Cases; ++c) {
        tpersoon& p = (*ds->cases)[c];
        for (int i = 0; i < 12; ++i) {
            tvariabele& v = (*ds->variables)[i];
            h = tgegrecord{};
            h.intvalue = (c * 7 + i) % 5 + 1;
            h.realvalue = (c % 1000) / 7.0L + i;
            if (IsTextKind(v.kind)) h.textvalue = "text " + std::to_string(c % 997);
            SetCaseValue(*ds, v, p, h);
        }
    }
    return ds;
}

stats::tsetup& DataSet() {
    static std::unique_ptr<stats::tsetup> made = MakeDataSet();
    return *made;
}

// Puts the big data set in place as the current one while the object lives.
struct tcurrent {
    explicit tcurrent(std::unique_ptr<stats::tsetup> ds) { stats::CurrentDataSet = std::move(ds); }
    ~tcurrent() { stats::CurrentDataSet.release(); }
};

// The launcher's steps, then the window shown with a table viewport of 1920 x 1080 pixels; the
// older edition's window when classic is set, the data plot's set-up when plot is.
std::unique_ptr<stats::Tppnform> OpenWindow(bool classic = false, bool plot = false) {
    std::unique_ptr<stats::Tppnform> w;
    if (classic) w = std::make_unique<classic::Tppnform>();
    else w = std::make_unique<stats::Tppnform>();
    w->closing = false;
    w->resize(1920, 1080);
    if (plot) w->UsePlotMode();
    w->prepareform();
    if (!plot) w->prepareformulier();
    w->show();
    QApplication::processEvents();
    const QSize around = w->size() - w->DrawGrid1->viewport()->size();
    w->resize(QSize(1920, 1080) + around);
    QApplication::processEvents();
    return w;
}

// The table's first paint, as the window shows it.
void FirstPaint(stats::Tppnform& w) {
    QImage image(w.DrawGrid1->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    w.DrawGrid1->PaintCells(p, image.rect());
    p.end();
    benchmark::DoNotOptimize(image.constBits());
}

void PaintViewport(benchmark::State& state, bool scrolling) {
    stats::tsetup& ds = DataSet();
    tcurrent current{std::unique_ptr<stats::tsetup>(&ds)};
    common::trecordingsink sink;
    auto w = OpenWindow();
    widgets::TDrawGrid* grid = w->DrawGrid1;
    // The viewport is at least the screen's size; exactly that much of it is painted.
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    grid->SetTopRow(Cases / 2);
    {
        QPainter p(&image);  // first paint settles the widened columns
        grid->PaintCells(p, image.rect());
    }
    int cells = 0;
    for (auto _ : state) {
        if (scrolling) {
            int next = grid->TopRow() + grid->VisibleRowCount();
            grid->SetTopRow(next >= Cases ? 1 : next);
        }
        QPainter p(&image);
        p.setFont(grid->font());
        grid->PaintCells(p, image.rect());
        p.end();
        benchmark::DoNotOptimize(image.constBits());
        cells = (grid->VisibleRowCount() + 1) * (grid->VisibleColCount() + 1);
    }
    state.counters["cells"] = cells;
    state.counters["width"] = image.width();
    state.counters["height"] = image.height();
    state.counters["rows"] = grid->VisibleRowCount();
    state.counters["columns"] = grid->VisibleColCount();
}

void BM_PaintTableViewport(benchmark::State& state) { PaintViewport(state, false); }
void BM_PaintTableViewportScrolling(benchmark::State& state) { PaintViewport(state, true); }

// Set-up, layout and the first paint of the window on the data set already in memory.
void BM_OpenWindowOnDataSet(benchmark::State& state) {
    stats::tsetup& ds = DataSet();
    tcurrent current{std::unique_ptr<stats::tsetup>(&ds)};
    common::trecordingsink sink;
    for (auto _ : state) {
        auto w = OpenWindow();
        FirstPaint(*w);
    }
}

// Reading the data-set file and opening the window on it.
void BM_OpenWindowOnFile(benchmark::State& state) {
    stats::tsetup& ds = DataSet();
    common::trecordingsink sink;
    const std::string path = (std::filesystem::temp_directory_path() / "bench_datatable.tbn").string();
    stats::SaveDataSetAs(ds, path);
    for (auto _ : state) {
        stats::CurrentDataSet = stats::LoadDataSetFile(path);
        auto w = OpenWindow();
        FirstPaint(*w);
        w.reset();
        stats::CurrentDataSet.reset();
    }
    std::filesystem::remove(path);
}

// Reading the data-set file alone (the data model's reader), to tell it from the window's share.
void BM_ReadFileOnly(benchmark::State& state) {
    stats::tsetup& ds = DataSet();
    common::trecordingsink sink;
    const std::string path = (std::filesystem::temp_directory_path() / "bench_datatable_read.tbn").string();
    stats::SaveDataSetAs(ds, path);
    for (auto _ : state) {
        auto read = stats::LoadDataSetFile(path);
        benchmark::DoNotOptimize(read.get());
    }
    std::filesystem::remove(path);
}

// ---------------------------------------------------------------- both editions

// The edition of one benchmark run, Tabulon's back at its end.
struct tedition {
    explicit tedition(bool classic) {
        if (classic) stats::SetEdition(classic::ClassicEdition());
    }
    ~tedition() { stats::SetEdition(stats::tedition()); }
};

const char* EditionName(bool classic) { return classic ? "Classic" : "Tabulon"; }

// One paint of the card tray of the window at 1920 x 1080, on the half-way case.
void BM_PaintCardTray(benchmark::State& state) {
    const bool older = state.range(0) != 0;
    tedition edition(older);
    stats::tsetup& ds = DataSet();
    tcurrent current{std::unique_ptr<stats::tsetup>(&ds)};
    common::trecordingsink sink;
    auto w = OpenWindow(older);
    w->findChild<QAction*>(QStringLiteral("Formulier1"))->trigger();
    QApplication::processEvents();
    widgets::TDrawGrid* cards = w->DrawGrid2;
    QImage image(cards->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&image);  // the first paint widens the value columns that are too narrow
        cards->PaintCells(p, image.rect());
    }
    const std::string name = std::string("card tray ") + EditionName(older);
    for (auto _ : state) {
        bench::tcpuround round(name.c_str());
        QPainter p(&image);
        p.setFont(cards->font());
        cards->PaintCells(p, image.rect());
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["width"] = image.width();
    state.counters["height"] = image.height();
}

// Set-up, layout and first paint of the table (0) or the data plot (1) of either edition.
void BM_OpenEditionWindow(benchmark::State& state) {
    const bool older = state.range(0) != 0;
    const bool plot = state.range(1) != 0;
    tedition edition(older);
    stats::tsetup& ds = DataSet();
    tcurrent current{std::unique_ptr<stats::tsetup>(&ds)};
    common::trecordingsink sink;
    const std::string name = std::string(plot ? "open plot " : "open table ") + EditionName(older);
    for (auto _ : state) {
        bench::tcpuround round(name.c_str());
        auto w = OpenWindow(older, plot);
        FirstPaint(*w);
    }
}

void Closing() {
    for (const char* what : {"card tray", "open table", "open plot"}) {
        const bench::tcomparison c =
            bench::Compared(std::string(what) + " Classic", std::string(what) + " Tabulon");
        std::printf("%s: Classic %.2f ms, Tabulon %.2f ms, ratio %.2f", what, c.ours, c.yardstick, c.ratio);
        if (std::string(what) == "card tray") std::printf(" (goal under 16 ms: %.0f %% of it)", c.ours / 16 * 100);
        std::printf("\n");
    }
}

}  // namespace

BENCHMARK(BM_PaintTableViewport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintTableViewportScrolling)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenWindowOnDataSet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenWindowOnFile)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadFileOnly)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK(BM_PaintCardTray)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenEditionWindow)->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1})->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return benchsupport::RunWithApplication(argc, argv, Closing); }
