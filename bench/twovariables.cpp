// The functions-of-two-variables window at its largest usual size: the surface of x^2 + y^2 in a
// view of 960 x 1040, drawn from scratch at every slider move ((xsteps + 1)(ysteps + 1)
// evaluations and 2 xsteps ysteps filled triangles plus the mesh lines), and the level view of
// the same size, which redraws from its grid and samples 50 x 50 points only when the grid went
// stale. The yardstick is what a slider move cannot do without: 2601 evaluations of the formula
// and 5000 triangles filled with QPainter on an image of the same size.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <vector>

#include "bench/medians.h"
#include "graphing/formula/evaluate.h"
#include "graphing/formula/functie.h"
#include "graphing/graph/compiling.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/modules/calculus/xydraw.h"

namespace {

using namespace graphing;

constexpr int Width = 960, Height = 1040;

struct tscene {
    std::unique_ptr<tinstelobject> profile = tinstelobject::CreateDefaults();
    std::unique_ptr<txyobject> model = txyobject::Create();
    canvas::tbitmap bitmap{Width, Height};
    explicit tscene(int steps)
    {
        currentProfile = profile.get();
        model->defined = true;
        model->spinx = model->spiny = steps;
    }
    ~tscene() { currentProfile = nullptr; }
};

void SliderMove(benchmark::State& state)
{
    tscene s(int(state.range(0)));
    txysurface surface;
    int i = 0;
    for (auto _ : state) {
        s.model->phi = -60 + (i++ % 120);
        surface.tekenxy(*s.model, s.bitmap.Canvas(), Width, Height);
        benchmark::DoNotOptimize(s.bitmap.Image().constBits());
    }
}
BENCHMARK(SliderMove)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

void LevelRedraw(benchmark::State& state)
{
    tscene s(10);
    txylevels levels;
    levels.SetView(*s.model);
    levels.levels(*s.model, s.bitmap.Canvas(), Width, Height);
    for (auto _ : state) {
        levels.levels(*s.model, s.bitmap.Canvas(), Width, Height);
        benchmark::DoNotOptimize(s.bitmap.Image().constBits());
    }
}
BENCHMARK(LevelRedraw)->Unit(benchmark::kMillisecond);

void Resampling(benchmark::State& state)
{
    tscene s(10);
    txylevels levels;
    levels.SetView(*s.model);
    for (auto _ : state) {
        levels.gridvalid = false;
        levels.vulrooster(*s.model);
        benchmark::DoNotOptimize(levels.gridvalues.data());
    }
}
BENCHMARK(Resampling)->Unit(benchmark::kMillisecond);

// 2601 evaluations of the formula and 5000 triangles of a 50 x 50 mesh as QPainter polygons.
void Yardstick(benchmark::State& state)
{
    tscene s(50);
    QImage image(Width, Height, QImage::Format_RGB32);
    std::vector<QPolygon> triangles;
    for (int i = 0; i < 50; ++i)
        for (int j = 0; j < 50; ++j) {
            const int x = 100 + 15 * i, y = 100 + 15 * j;
            triangles.push_back(QPolygon({QPoint(x, y), QPoint(x + 15, y), QPoint(x + 15, y + 15)}));
            triangles.push_back(QPolygon({QPoint(x, y + 15), QPoint(x + 15, y + 15), QPoint(x, y)}));
        }
    for (auto _ : state) {
        extended sum = 0;
        for (int i = 0; i <= 50; ++i)
            for (int j = 0; j <= 50; ++j) {
                Variable102 = -2 + 0.08L * j;
                bool ok = true;
                sum += EvaluateFunctie(*s.model->formula, ok, -2 + 0.08L * i);
            }
        benchmark::DoNotOptimize(sum);
        QPainter p(&image);
        p.setPen(Qt::blue);
        p.setBrush(Qt::blue);
        for (const QPolygon& t : triangles)
            p.drawPolygon(t);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(Yardstick)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // The axes measure their labels, which needs the fonts of a GUI application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bench::tmediancollector reporter;
    if (!bench::RunCollected(argc, argv, reporter))
        return 1;
    reporter.Line("slider move at 50 x 50 steps", "SliderMove/50", "Yardstick", nullptr);
    reporter.GoalLine("slider move at 50 x 50 steps", "SliderMove/50", 16);
    reporter.Line("slider move at 200 x 200 steps", "SliderMove/200", "Yardstick", nullptr);
    reporter.Line("level redraw on a valid grid", "LevelRedraw", "Yardstick", nullptr);
    reporter.Line("resampling of 2500 points", "Resampling", "Yardstick", nullptr);
    return 0;
}
