// A slider step of the graphing window against the frame goal of 60 a second (16.7 ms): the
// thumb of Frame4 moves one place, the frame writes its value, ScrollBar2Change gives it to the
// formula, the whole picture is drawn again at 1920 x 1080 (the 1000-point function of the
// window's own benchmark, with a slider) and the paint box paints it. A drag of 100 thumb moves
// reports frames per second. The yardstick evaluates the same formula at the same points in plain
// double and draws them as one QPainter polyline into a picture of the same size.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/fastest.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/ui/frame1.h"
#include "graphing/graph/ui/tekengrafiek.h"

namespace {

using namespace graphing;

constexpr int Width = 1920, Height = 1080;

std::unique_ptr<tfunctielijst> SliderDocument()
{
    auto d = std::make_unique<tfunctielijst>();
    d->axes = t_assen::CreateWithRanges("-10", "10", "-10", "10");
    d->axes->xname = "x";
    d->axes->yname = "y";
    d->axes->grid = 2;
    auto f = CreateFunctieFromText("a*sin(x)*x^2+1", nullptr);
    std::string error;
    if (!f->Compile(tcompileoptions{}, error)) throw std::runtime_error("does not compile");
    f->slidermode = true;
    d->Add(std::move(f));
    // Density 0 samples about one point per pixel: some 2000 over 1920 columns.
    d->density = 0;
    return d;
}

// The graphing window with its paint box at 1920 x 1080 and the slider of a on Frame4.
struct twindow {
    tinstelobject profile;
    std::unique_ptr<tfunctielijst> slot = SliderDocument();
    std::unique_ptr<Ttekengrafiekform> w;
    int thumbrow = 0;

    twindow()
    {
        currentProfile = &profile;
        for (size_t i = 1; i <= 23; ++i) itemSet.set(i);
        w = std::make_unique<Ttekengrafiekform>(slot);
        w->setWindowState(Qt::WindowNoState);
        w->resize(Width + 100, Height + 200);
        w->dosettings();
        w->prepareform();
        w->show();
        QApplication::processEvents();
        const QSize box = w->PaintBox1->size();
        w->resize(w->width() + Width - box.width(), w->height() + Height - box.height());
        QApplication::processEvents();
        w->tekenfuncties();
        // The thumb is taken at its place, as the mouse would take it.
        const tsliderframe& s = w->Frame4->Model();
        thumbrow = s.baseline - 3;
        w->Frame4->PaintBox1MouseDown((s.thumbrect.Left + s.thumbrect.Right) / 2, thumbrow);
    }
    ~twindow()
    {
        w->Frame4->PaintBox1MouseUp();
        w.reset();
        currentProfile = nullptr;
    }
    // One thumb move: the next of 100 places across the scale, to and fro.
    void Move(int step)
    {
        const int scale = w->Frame4->PaintBox1->width();
        const int k = step % 200, place = k < 100 ? k : 199 - k;
        w->Frame4->PaintBox1MouseMove(1 + place * (scale - 2) / 99, thumbrow, true);
        w->PaintBox1->repaint();
    }
};

void BM_SliderStep(benchmark::State& state)
{
    twindow t;
    if (t.w->PaintBox1->width() != Width || t.w->PaintBox1->height() != Height)
        state.SkipWithError("the paint box did not take 1920 x 1080");
    int step = 0;
    long plots = t.w->picture.plotcalls;
    for (auto _ : state) {
        bench::tcpuround round("slider step");
        t.Move(++step);
    }
    state.counters["plots per step"] = double(t.w->picture.plotcalls - plots) / double(state.iterations());
}
BENCHMARK(BM_SliderStep)->Unit(benchmark::kMillisecond);

void BM_SliderDrag(benchmark::State& state)
{
    twindow t;
    int step = 0;
    for (auto _ : state) {
        bench::tcpuround round("slider drag");
        for (int i = 0; i < 100; ++i) t.Move(++step);
    }
}
BENCHMARK(BM_SliderDrag)->Unit(benchmark::kMillisecond);

// The same points in plain double, one polyline into a white picture of the same size.
void BM_NativePolyline(benchmark::State& state)
{
    QImage image(Width, Height, QImage::Format_RGB32);
    const int n = 2000;  // as many as the window computes at density 0
    std::vector<QPointF> points(static_cast<size_t>(n));
    double a = 1;
    for (auto _ : state) {
        bench::tcpuround round("native polyline");
        a = a > 4 ? -4 : a + 0.1;
        for (int i = 0; i < n; ++i) {
            const double x = -10 + 20.0 * i / (n - 1);
            const double y = a * std::sin(x) * x * x + 1;
            points[size_t(i)] = QPointF(i * double(Width) / n, Height / 2.0 - y * Height / 20.0);
        }
        image.fill(Qt::white);
        QPainter p(&image);
        p.setPen(QPen(Qt::blue, 1));
        p.drawPolyline(points.data(), n);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_NativePolyline)->Unit(benchmark::kMillisecond);

void Closing()
{
    // A single step's fastest round may be one whose thumb stayed on the same value text (no
    // redraw); a drag's hundred moves hold one such at most, so the step is taken from it.
    const double drag = bench::Fastest("slider drag");
    const double step = drag / 100, native = bench::Fastest("native polyline");
    std::printf("slider step (thumb move, ScrollBar2Change, full redraw and paint) at %d x %d: %.2f ms "
                "(frame goal 16.7 ms, %.0f %% of it); native polyline of the same points %.2f ms; ratio %.2f\n",
                Width, Height, step, step / 16.7 * 100, native, native > 0 ? step / native : 0);
    if (drag > 0)
        std::printf("drag of 100 thumb moves: %.1f ms, %.0f frames per second (goal 60)\n", drag, 100 * 1000.0 / drag);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int code = 0;
    {
        QApplication app(argc, argv);
        code = bench::RunBenchmarks(argc, argv) ? 0 : 1;
        Closing();
    }
    return code;
}
