// What the finding-the-formula game costs at 1920 x 1080: judging an attempt (its maroon graph
// drawn over the plane and the 100 points compared) and a redraw of the plane with 30 attempts
// drawn, each beside a plain copy of the same picture; the goal is 16 ms, one screen refresh.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <sys/mman.h>
#include <cstring>

#include "bench/medians.h"
#include "graphing/graph/compiling.h"
#include "graphing/modules/study/zoek.h"
#include "graphing/graph/plotting.h"

namespace {

using namespace graphing;

constexpr int Width = 1920, Height = 1080;

struct tgame {
    std::unique_ptr<tzoekfunctie> entry = tzoekfunctie::CreateEntry("y = 0.5x^2 - 2", nullptr, "-3", "3", "-4", "4");
    tzoekranges ranges = ExerciseRanges(*entry);
    std::vector<std::unique_ptr<tfunctie>> attempts;
    canvas::tbitmap picture{Width, Height};
    tpixelmapping mapping;

    tgame() {
        for (int i = 0; i < 30; ++i) {
            auto f = CreateFunctieFromText("y = 0.5x^2 - 2 + " + std::to_string(i) + "/10", nullptr);
            CompileForAxes(*f, *entry->axes, false);
            attempts.push_back(std::move(f));
        }
        mapping = DrawZoekPlane(picture, *entry->axes, ranges, entry->formula.get(), {}, 1, 2);
    }
    std::vector<const tfunctie*> Drawn() const {
        std::vector<const tfunctie*> d;
        for (const auto& a : attempts) d.push_back(a.get());
        return d;
    }
};

tgame& Game() {
    static tgame g;
    return g;
}

void BM_JudgeAttempt(benchmark::State& state) {
    tgame& g = Game();
    for (auto _ : state) {
        DrawZoekAttempt(g.picture, g.mapping, g.ranges, *g.attempts[7], 2);
        benchmark::DoNotOptimize(CountMismatches(*g.entry->formula, *g.attempts[7], g.ranges));
    }
}

void BM_RedrawWithThirtyAttempts(benchmark::State& state) {
    tgame& g = Game();
    const auto drawn = g.Drawn();
    for (auto _ : state)
        benchmark::DoNotOptimize(DrawZoekPlane(g.picture, *g.entry->axes, g.ranges, g.entry->formula.get(), drawn, 1, 2));
}

void BM_TempWalkOnly(benchmark::State& state) {
    tgame& g = Game();
    const tplotarea area = PlotAreaOf(g.mapping, Width, Height, g.ranges.xmin, g.ranges.xmax, g.ranges.ymin, g.ranges.ymax, false, false);
    canvas::tcanvas& c = g.picture.Canvas();
    c.Pen.Style = canvas::psClear;
    for (auto _ : state)
        for (const auto& a : g.attempts) benchmark::DoNotOptimize(PlotFunctie(*a, area, c, canvas::clMaroon, g.ranges.xmin, g.ranges.xmax));
    c.Pen.Style = canvas::psSolid;
}
void BM_TempBlankAndAxes(benchmark::State& state) {
    tgame& g = Game();
    for (auto _ : state)
        benchmark::DoNotOptimize(DrawZoekPlane(g.picture, *g.entry->axes, g.ranges, nullptr, {}, 1, 2));
}
void BM_TempRedrawHuge(benchmark::State& state) {
    tgame& g = Game();
    static canvas::tbitmap pic{Width, Height};
    {
        uchar* bits = const_cast<uchar*>(pic.Image().constBits());
        const uintptr_t a = (reinterpret_cast<uintptr_t>(bits) + (2u << 20) - 1) & ~uintptr_t((2u << 20) - 1);
        const size_t len = size_t(pic.Image().sizeInBytes());
        int rc = madvise(reinterpret_cast<void*>(a & ~uintptr_t(4095)), len, MADV_HUGEPAGE);
        if (state.thread_index() == 0 && rc) std::printf("madvise failed\n");
        std::memset(bits, 0, len);
        FILE* f = std::fopen("/proc/self/smaps_rollup", "r");
        char line[256];
        while (f && std::fgets(line, sizeof line, f)) if (std::strstr(line, "AnonHuge")) std::printf("TEMP %s", line);
        if (f) std::fclose(f);
    }
    const auto drawn = g.Drawn();
    for (auto _ : state)
        benchmark::DoNotOptimize(DrawZoekPlane(pic, *g.entry->axes, g.ranges, g.entry->formula.get(), drawn, 1, 2));
}
BENCHMARK(BM_TempRedrawHuge)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_TempWalkOnly)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_TempBlankAndAxes)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The yardstick: the drawn picture copied once, as the window hands it to its paint box.
void BM_CopyPicture(benchmark::State& state) {
    tgame& g = Game();
    for (auto _ : state) {
        QImage copy = g.picture.Image().copy();
        benchmark::DoNotOptimize(copy.constBits());
    }
}

BENCHMARK(BM_CopyPicture)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_JudgeAttempt)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_RedrawWithThirtyAttempts)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    {
        tgame& g = Game();
        DrawZoekPlane(g.picture, *g.entry->axes, g.ranges, g.entry->formula.get(), g.Drawn(), 1, 2);
        const QImage& im = g.picture.Image();
        uint64_t h = 1469598103934665603ull;
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x) h = (h ^ (reinterpret_cast<const uint32_t*>(im.constScanLine(y))[x] & 0xFFFFFF)) * 1099511628211ull;
        {
            canvas::tbitmap pic(Width, Height);
            const tpixelmapping mm = DrawZoekPlane(pic, *g.entry->axes, g.ranges, g.entry->formula.get(), {}, 1, 2);
            pic.Canvas().Pen.Width = 2;
            std::printf("TEMPEVALS %ld pointsmode %d\n", graphing::PlotFunctie(*g.attempts[7], graphing::PlotAreaOf(mm, Width, Height, g.ranges.xmin, g.ranges.xmax, g.ranges.ymin, g.ranges.ymax, false, false), pic.Canvas(), canvas::clMaroon, g.ranges.xmin, g.ranges.xmax), int(g.attempts[7]->pointsmode));
        }
        std::printf("TEMPHASH %016llx\n", (unsigned long long)h);
    }
    bench::tmediancollector reporter;
    if (!bench::RunCollected(argc, argv, reporter)) return 1;
    reporter.Line("judging an attempt with its graph, at 1920 x 1080", "BM_JudgeAttempt", "BM_CopyPicture", nullptr);
    reporter.GoalLine("judging an attempt", "BM_JudgeAttempt", 16);
    reporter.Line("redraw of the plane with 30 attempts, at 1920 x 1080", "BM_RedrawWithThirtyAttempts",
                  "BM_CopyPicture", nullptr);
    reporter.GoalLine("redraw with 30 attempts", "BM_RedrawWithThirtyAttempts", 16);
    return 0;
}
