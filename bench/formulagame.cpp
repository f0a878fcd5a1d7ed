// What the finding-the-formula game costs at 1920 x 1080: judging an attempt (its maroon graph
// drawn over the plane and the 100 points compared) and a redraw of the plane with 30 attempts
// drawn, each beside a plain copy of the same picture; the goal is 16 ms, one screen refresh.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include "bench/medians.h"
#include "graphing/graph/compiling.h"
#include "graphing/modules/study/zoek.h"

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
    bench::tmediancollector reporter;
    if (!bench::RunCollected(argc, argv, reporter)) return 1;
    reporter.Line("judging an attempt with its graph, at 1920 x 1080", "BM_JudgeAttempt", "BM_CopyPicture", nullptr);
    reporter.GoalLine("judging an attempt", "BM_JudgeAttempt", 16);
    reporter.Line("redraw of the plane with 30 attempts, at 1920 x 1080", "BM_RedrawWithThirtyAttempts",
                  "BM_CopyPicture", nullptr);
    reporter.GoalLine("redraw with 30 attempts", "BM_RedrawWithThirtyAttempts", 16);
    return 0;
}
