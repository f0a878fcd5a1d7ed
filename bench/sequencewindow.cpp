// The sequences window's pictures at 1920 x 1080. A graph-area redraw: axes and three sequences
// of 2001 terms each as markers joined by lines, then the cells of a table of 40 visible rows
// and four columns as the window paints them. A phase-animation tick at the last index 20 000:
// the segment and marker it adds drawn over the picture (which then is the picture of all of
// them drawn from Nmin), which is then copied; and that whole picture drawn from Nmin. The
// yardstick is one QPainter polyline through the same points and a bare copy of the picture.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <vector>

#include "bench/medians.h"
#include "graphing/formula/evaluate.h"
#include "graphing/formula/funtab1.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/modules/sequences/sequencedraw.h"

namespace {

using namespace graphing;

constexpr int Width = 1920, Height = 1080;

std::unique_ptr<trecurobject> Model(std::initializer_list<const char*> lines, int32_t terms) {
    auto m = trecurobject::Create();
    for (const char* l : lines) m->Add(CreateFunctieFromText(l, nullptr));
    m->nmin = 0;
    m->CompileLines();
    m->CollectSliders();
    if (m->ComputeStartTerms()) m->ExtendTerms(terms);
    return m;
}

struct tgraphscene {
    std::unique_ptr<tinstelobject> profile = tinstelobject::CreateDefaults();
    std::unique_ptr<trecurobject> model;
    tgraphscene() {
        currentProfile = profile.get();
        model = Model({"u(n)=0.999*u(n-1)+1", "u(Nmin)=0", "v(n)=sin(n/50)*400", "v(Nmin)=0", "w(n)=w(n-1)+0.2",
                       "w(Nmin)=-300"},
                      2001);
        model->axes->xmin = 0;
        model->axes->xmax = 2000;
        model->axes->ymin = -500;
        model->axes->ymax = 900;
    }
};

void GraphRedraw(benchmark::State& state) {
    tgraphscene s;
    canvas::tbitmap picture;
    tpixelmapping mapping;
    QImage screen(Width, Height, QImage::Format_RGB32);
    QImage cells(400, 800, QImage::Format_RGB32);
    const std::vector<int> columns{0, 0, 1, 2};
    for (auto _ : state) {
        DrawSequenceGraph(picture, *s.model, {0, 2000, -500, 900}, Width, Height, mapping);
        {
            QPainter p(&screen);
            p.drawImage(0, 0, picture.Image());
        }
        QPainter p(&cells);
        for (int row = 1; row <= 40; ++row)
            for (int col = 0; col < 4; ++col) {
                const QRect r(col * 100, row * 20, 100, 20);
                p.fillRect(r, Qt::white);
                p.drawText(r.adjusted(0, 0, -5, 0), Qt::AlignRight | Qt::AlignVCenter,
                           QString::fromStdString(SequenceTableText(*s.model, columns, col, row)));
            }
        benchmark::DoNotOptimize(screen.constBits());
    }
}
BENCHMARK(GraphRedraw)->Unit(benchmark::kMillisecond);

// One polyline per sequence through the same pixels and a copy of the picture.
void GraphYardstick(benchmark::State& state) {
    tgraphscene s;
    canvas::tbitmap picture;
    tpixelmapping mapping;
    DrawSequenceGraph(picture, *s.model, {0, 2000, -500, 900}, Width, Height, mapping);
    std::vector<std::vector<QPoint>> lines(3);
    for (int q = 0; q < 3; ++q)
        for (int n = 0; n <= 2000; ++n)
            lines[size_t(q)].push_back(QPoint(ClampToScreen(mapping.xscale * n + mapping.xoffset),
                                              ClampToScreen(mapping.yscale * ValueTables()[size_t(q)]->values[size_t(n)] +
                                                            mapping.yoffset)));
    QImage image(Width, Height, QImage::Format_RGB32), screen(Width, Height, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        {
            QPainter p(&image);
            for (const auto& l : lines) p.drawPolyline(l.data(), int(l.size()));
        }
        QPainter p(&screen);
        p.drawImage(0, 0, image);
        benchmark::DoNotOptimize(screen.constBits());
    }
}
BENCHMARK(GraphYardstick)->Unit(benchmark::kMillisecond);

struct tphasescene {
    std::unique_ptr<tinstelobject> profile = tinstelobject::CreateDefaults();
    std::unique_ptr<trecurobject> model;
    tpixelmapping mapping;
    tphasescene() {
        currentProfile = profile.get();
        model = Model({"u(n)=cos(n/300)*(1+n/20000)", "u(Nmin)=1", "v(n)=sin(n/200)*(1+n/20000)", "v(Nmin)=0"}, 20002);
        mapping.xscale = 400;
        mapping.xoffset = 960;
        mapping.yscale = -400;
        mapping.yoffset = 540;
    }
};

// A tick draws what it adds over the picture, which holds the points up to the one before.
void PhaseTick(benchmark::State& state) {
    tphasescene s;
    canvas::tbitmap picture(Width, Height);
    picture.Canvas().FillRect(canvas::TRect{0, 0, Width, Height});
    QImage screen(Width, Height, QImage::Format_RGB32);
    const int32_t end = s.model->termEnd - 2;
    DrawPhasePoints(picture.Canvas(), s.mapping, *s.model, 0, 1, 0, end - 1);
    for (auto _ : state) {
        DrawPhasePoints(picture.Canvas(), s.mapping, *s.model, 0, 1, end - 1, end);
        QPainter p(&screen);
        p.drawImage(0, 0, picture.Image());
        benchmark::DoNotOptimize(screen.constBits());
    }
}
BENCHMARK(PhaseTick)->Unit(benchmark::kMillisecond);

// The whole picture from Nmin, as a refresh or a resize draws it.
void PhaseFull(benchmark::State& state) {
    tphasescene s;
    canvas::tbitmap picture(Width, Height);
    QImage screen(Width, Height, QImage::Format_RGB32);
    const int32_t end = s.model->termEnd - 2;
    for (auto _ : state) {
        picture.Canvas().FillRect(canvas::TRect{0, 0, Width, Height});
        DrawPhasePoints(picture.Canvas(), s.mapping, *s.model, 0, 1, 0, end);
        QPainter p(&screen);
        p.drawImage(0, 0, picture.Image());
        benchmark::DoNotOptimize(screen.constBits());
    }
}
BENCHMARK(PhaseFull)->Unit(benchmark::kMillisecond);

void PhaseYardstick(benchmark::State& state) {
    tphasescene s;
    std::vector<QPoint> line;
    for (int32_t n = 0; n < s.model->termEnd; ++n)
        line.push_back(QPoint(ClampToScreen(s.mapping.xscale * ValueTables()[0]->values[size_t(n)] + s.mapping.xoffset),
                              ClampToScreen(s.mapping.yscale * ValueTables()[1]->values[size_t(n)] + s.mapping.yoffset)));
    QImage image(Width, Height, QImage::Format_RGB32), screen(Width, Height, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (auto _ : state) {
        {
            QPainter p(&image);
            p.drawPolyline(line.data(), int(line.size()));
        }
        QPainter p(&screen);
        p.drawImage(0, 0, image);
        benchmark::DoNotOptimize(screen.constBits());
    }
}
BENCHMARK(PhaseYardstick)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The axes measure their labels, which needs the fonts of a GUI application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bench::tmediancollector reporter;
    if (!bench::RunCollected(argc, argv, reporter)) return 1;
    bench::FrameLines(reporter,
                      {{"graph redraw, three sequences to 2000, and the table", "GraphRedraw", "GraphYardstick"},
                       {"phase-animation tick at the last index 20000", "PhaseTick", "PhaseYardstick"},
                       {"whole phase picture to the index 20000", "PhaseFull", "PhaseYardstick"}},
                      16);
    return 0;
}
