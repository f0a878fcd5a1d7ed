// The dot plot of 2000 values of an integer variable on 20 whole values (stacks about 100 dots
// high) in random order: stacking them (goal under 50 ms), against the plain rounds that compare
// every waiting dot with every placed one in every round; and the work of a click that selects
// another dot (the hit test and the picture drawn again around the old and the new selection;
// goal under 16 ms), against the plain QPainter loop that clears the picture and draws the 2000
// dots, and against the whole picture with the dots stacked anew.
#include <chrono>
#include <iostream>
#include <memory>
#include <vector>

#include <QImage>
#include <QPainter>

#include "bench/fastest.h"
#include "bench/guiapp.h"
#include "bench/xorshift.h"
#include "stats/charts/dotplot.h"
#include "stats/charts/tests/dotrounds.h"

namespace {

using namespace stats;

constexpr int Values = 2000;
constexpr int Ticks = 20;

void Check(bool ok)
{
    if (!ok) {
        std::cerr << "dotplot: a benchmark's result is wrong\n";
        std::abort();
    }
}

// The dots as the plot places them on an axis of 550 pixels.
std::vector<tstackdot> Dots()
{
    bench::txorshift g;
    std::vector<tstackdot> dots;
    for (int i = 0; i < Values; ++i) dots.push_back({int32_t(14 + (g.Next() % Ticks) * 27), 0, 0, false});
    return dots;
}

template <class Run>
void Rounds(benchmark::State& state, const char* name, Run run)
{
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        run();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(ms / 1000);
        bench::NoteRound(name, ms);
    }
}

void BM_Stacking(benchmark::State& state)
{
    std::vector<tstackdot> dots = Dots();
    Rounds(state, "BM_Stacking", [&] { Check(StackDotPlot(dots, 5) > 800); });
}

void BM_PlainRounds(benchmark::State& state)
{
    std::vector<tstackdot> dots = Dots();
    std::vector<tstackdot> fast = dots;
    const int32_t top = StackDotPlot(fast, 5);
    Rounds(state, "BM_PlainRounds", [&] { Check(dotrounds::PlainStack(dots, 5) == top); });
    for (size_t i = 0; i < dots.size(); ++i) Check(dots[i].height == fast[i].height);
}

// The data set: an integer variable "n" with 2000 values on 20 whole numbers.
struct tsubject {
    std::unique_ptr<tsetup> ds = NewDataSet();
    tdotplot plot;
    canvas::tbitmap bitmap;
    tsubject()
    {
        ds->variables->Add(tvariabele::Create("n", KindInteger));
        LayoutCaseRecord(*ds->variables);
        ResetBlankCase(*ds);
        bench::txorshift g;
        tgegrecord v;
        for (int i = 0; i < Values; ++i) {
            v.intvalue = int32_t(1 + g.Next() % Ticks);
            SetCaseValue(*ds, (*ds->variables)[0], AddCase(*ds), v);
        }
        plot.Variable = &(*ds->variables)[0];
        plot.Geometry = {760, 540, 770, 0};
        plot.maakuitvoer(*ds);
        plot.prepareform(*ds, bitmap, canvas::clWhite);
    }
    // A click on the dot of case k, and the window's redraw: around the two dots when only the
    // selection changed, else the whole picture.
    void Click(size_t k = 0)
    {
        const tpersoon& c = *ds->cases->Items()[k];
        const int32_t previous = plot.SelectedCase;
        plot.Press(*ds, plot.Axis.x1 + c.dotoffset(), plot.Axis.y1 - int(c.dotheight() * plot.HeightScale), false);
        if (plot.RedrawSelection(*ds, bitmap, previous)) return;
        plot.maakuitvoer(*ds);
        plot.prepareform(*ds, bitmap, canvas::clWhite);
    }
};

void BM_RedrawAfterClick(benchmark::State& state)
{
    tsubject s;
    const int stacked = s.plot.StackCount();
    size_t k = 0;
    Rounds(state, "BM_RedrawAfterClick", [&] { s.Click(k = 1 - k); });  // case 1, case 0, ...
    Check(s.plot.StackCount() == stacked && s.plot.SelectedCase >= 0);
}

// The plain loop a redraw cannot do without: the picture cleared and the 2000 dots drawn by
// QPainter at their places, into an image of the plot's size.
void BM_PlainDots(benchmark::State& state)
{
    tsubject s;
    std::vector<QPoint> at;
    for (const auto& c : s.ds->cases->Items())
        at.emplace_back(s.plot.Axis.x1 + c->dotoffset(), s.plot.Axis.y1 - int(c->dotheight() * s.plot.HeightScale));
    QImage image(s.bitmap.Width(), s.bitmap.Height(), QImage::Format_RGB32);
    Rounds(state, "BM_PlainDots", [&] {
        image.fill(Qt::white);
        QPainter p(&image);
        p.setPen(Qt::black);
        p.setBrush(Qt::green);
        for (const QPoint& pt : at) p.drawEllipse(pt, 5, 5);
    });
}

void BM_RedrawStackingAnew(benchmark::State& state)
{
    tsubject s;
    int radius = 5;
    Rounds(state, "BM_RedrawStackingAnew", [&] {
        s.plot.Radius = radius = radius == 5 ? 6 : 5;  // another radius: the stacking's input changed
        s.Click();
    });
}

BENCHMARK(BM_Stacking)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainRounds)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawAfterClick)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainDots)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawStackingAnew)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return benchsupport::RunWithGuiApplication(argc, argv, [](const bench::tmediancollector&) {
        std::cout << "\n";
        bench::PrintComparison("Stacking 2000 values over 20 ticks:", "ms", 50, "the plain rounds", "BM_Stacking",
                               "BM_PlainRounds");
        bench::PrintComparison("Redraw after a click on 2000 values:", "ms", 16, "the plain QPainter dots",
                               "BM_RedrawAfterClick", "BM_PlainDots", "1");
        bench::PrintComparison("Redraw after a click on 2000 values:", "ms", 16, "the whole picture stacked anew",
                               "BM_RedrawAfterClick", "BM_RedrawStackingAnew");
    });
}
