// The tree of the table-and-tree window for a 100 x 100 table of counts, as a contingency table
// of two variables of 100 classes lends it: build the 10 000 end points, fill them and lay the
// tree out on the picture of a 1200 pixel wide tree area. Goal: under 50 ms, whatever the size of
// the table. The yardstick: the same steps for a 20 x 20 table, the largest whose tree is
// still drawn, with its 400 end points placed and painted.
#include <benchmark/benchmark.h>

#include "bench/guiapp.h"
#include "bench/medians.h"
#include "stats/analysis/tabletree.h"

namespace {

using namespace stats;

constexpr int Classes = 100;
constexpr int AreaWidth = 1200;

tvulmat Table(int classes)
{
    tvulmat t(classes, classes);
    for (int i = 1; i <= classes; ++i)
        for (int j = 1; j <= classes; ++j) t.Cell(i, j) = (i * 7 + j * 3) % 11;
    t.ComputeTotals();
    return t;
}

void Layout(benchmark::State& state, int classes)
{
    const tvulmat table = Table(classes);
    int64_t bytes = 0;
    for (auto _ : state) {
        tboomtabel tree;
        tree.showtransit = tree.showresult = true;
        tree.BuildTree(table);
        canvas::tbitmap picture(10, 10);
        picture.Canvas().Font.Size = 9;
        tree.Layout(picture, AreaWidth, table);
        bytes = picture.Image().sizeInBytes();
        benchmark::DoNotOptimize(picture.Image().constBits());
    }
    state.counters["picture_mb"] = double(bytes) / (1 << 20);
}

void BM_TableTreeLayout(benchmark::State& state) { Layout(state, Classes); }
BENCHMARK(BM_TableTreeLayout)->Unit(benchmark::kMillisecond);

void BM_DrawnTreeYardstick(benchmark::State& state) { Layout(state, 20); }
BENCHMARK(BM_DrawnTreeYardstick)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Layout measures text, which needs the fonts of a GUI application.
    return benchsupport::RunWithGuiApplication(argc, argv, [](const bench::tmediancollector& collector) {
        collector.Line("tree of a 100 x 100 table in a 1200 pixel area", "BM_TableTreeLayout", "BM_DrawnTreeYardstick",
                       nullptr);
        collector.GoalLine("tree of a 100 x 100 table (build, fill, lay out)", "BM_TableTreeLayout", 50);
    });
}
