// Plotting's share of a graphing-window redraw: axes, grid and eight graphs into 1920 x 1080
// (goal under 10 ms at density 1), and one function drawn through its computed points. Each
// prints the evaluations it made and the share of the frame that evaluating them alone takes.
//
//   bench_plotting --pictures=DIR   also writes sample pictures of the axes and plotters to DIR
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench/qtapp.h"
#include "graphing/formula/evaluate.h"
#include "graphing/formula/pixelroad.h"

#ifdef HAVE_MUPARSER
#include "bench/plotpoints.h"
#endif
#include "graphing/graph/axisdrawing.h"
#include "graphing/graph/financeaxis.h"
#include "graphing/graph/plotting.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"

namespace {

using namespace graphing;
using namespace canvas;

constexpr extended Pi = 3.14159265358979323846264338327950288L;

std::unique_ptr<tfunctie> Compiled(const std::string& text, const std::string& variable = "x")
{
    auto f = CreateFunctieFromText(text, nullptr);
    tcompileoptions o;
    o.horizontal = variable;
    std::string error;
    if (!f->Compile(o, error))
        throw std::runtime_error("does not compile: " + text + " " + error);
    return f;
}

tplotarea Area(t_assen& axes, tcanvas& c, int w, int h, extended x0, extended x1, extended y0, extended y1,
               bool xlog = false, bool ylog = false)
{
    bool xd, yd;
    tpixelmapping m;
    DrawAxes(axes, w, h, x0, x1, y0, y1, xlog, ylog, xd, yd);
    DrawAxesFull(axes, w, h, c, x0, x1, y0, y1, xlog, ylog, m);
    return PlotAreaOf(m, w, h, x0, x1, y0, y1, xlog, ylog);
}

// The picture of one redraw: a white image, its axes and the graphs of a small document.
struct tscene {
    int width, height;
    extended xmin, xmax, ymin, ymax;
    std::unique_ptr<t_assen> axes = t_assen::CreateWithRanges("", "", "-5", "5");
    std::vector<std::unique_ptr<tfunctie>> formulas;
    std::vector<int> members;  // family members per formula

    tscene(int w, int h, extended x0, extended x1, extended y0, extended y1)
        : width(w), height(h), xmin(x0), xmax(x1), ymin(y0), ymax(y1)
    {
        axes->xname = "x";
        axes->yname = "y";
        axes->grid = 2;
        axes->axespenwidth = 1;
    }
    void Add(const std::string& text, uint8_t density, int family = 1)
    {
        formulas.push_back(Compiled(text));
        formulas.back()->pointsmode = density;
        members.push_back(family);
    }

    // Draws everything; returns the evaluations the graphs took.
    long Draw(tcanvas& c)
    {
        static const TColor colours[] = {clBlue, clRed, clGreen, clPurple, clTeal, clMaroon, clNavy, clOlive};
        c.Brush.Color = clWhite;
        c.FillRect(TRect{0, 0, width, height});
        const tplotarea area = Area(*axes, c, width, height, xmin, xmax, ymin, ymax);
        long evaluations = 0;
        int n = 0;
        for (size_t i = 0; i < formulas.size(); ++i) {
            tfunctie& f = *formulas[i];
            for (int k = 0; k < members[i]; ++k) {
                if (f.params)
                    for (size_t p = 0; p < f.params->size() && p + 1 < f.constants.size(); ++p)
                        f.constants[p + 1] = (*f.params)[p].param.startvalue + k * (*f.params)[p].param.step;
                evaluations += PlotFunctie(f, area, c, colours[n++ % 8], xmin, xmax);
            }
        }
        return evaluations;
    }
};

tscene EightGraphs(uint8_t density)
{
    tscene s(1920, 1080, -10, 10, -10, 10);
    s.Add("x^2*sin(x)+exp(-x/3)", density);
    s.Add("tan(x)", density);
    s.Add("1/x", density);
    s.Add("sqrt(x)", density);
    s.Add("a*x^2", density, 4);
    return s;
}

// The time evaluating alone takes at `count` points spread over the range, per evaluation, in
// the walk's blocks of 32 on the road the redraw takes.
double NanosecondsPerEvaluation(const tscene& s, long count, bool doubleroad)
{
    using clock = std::chrono::steady_clock;
    constexpr int Block = 32;
    extended x[Block], y[Block];
    bool ok[Block];
    long done = 0;
    const auto start = clock::now();
    extended sum = 0;
    for (int round = 0; round < 3; ++round)
        for (size_t i = 0; i < s.formulas.size(); ++i)
            for (long j = 0; j < count / long(s.formulas.size()); j += Block) {
                for (int b = 0; b < Block; ++b)
                    x[b] = s.xmin + (s.xmax - s.xmin) * extended(j + b) / extended(count);
                if (doubleroad)
                    EvaluatePixelBlock(*s.formulas[i], x, y, ok, Block);
                else
                    EvaluateFunctieBlock(*s.formulas[i], x, y, ok, Block);
                sum += y[0];
                done += Block;
            }
    benchmark::DoNotOptimize(sum);
    return std::chrono::duration<double, std::nano>(clock::now() - start).count() / double(std::max(done, 1L));
}

void Report(benchmark::State& state, const tscene& s, long evaluations, bool doubleroad = true)
{
    const double ns = NanosecondsPerEvaluation(s, evaluations, doubleroad);
    state.counters["evaluations"] = double(evaluations);
    state.counters["ns_per_eval"] = ns;
    // The frame's time is known only after the run; the share is evaluations * ns over it.
    state.counters["eval_ms_per_frame"] = double(evaluations) * ns / 1e6;
}

// Axes, grid and eight graphs (a family of four among them) into a full-screen picture.
void BM_RedrawEightGraphs(benchmark::State& state)
{
    tscene s = EightGraphs(uint8_t(state.range(0)));
    QImage image = NewCanvasImage(s.width, s.height);
    tcanvas c(image);
    long evaluations = 0;
    for (auto _ : state) {
        evaluations = s.Draw(c);
        c.Flush();
        benchmark::DoNotOptimize(image.constBits());
    }
    Report(state, s, evaluations);
}
BENCHMARK(BM_RedrawEightGraphs)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// One function through all its computed points (about 2000 at density 0 on 1920 pixels, 8000
// at density 1), without axes: the plotter's own cost per point, on the extended road (0) and
// on the double road (1).
void BM_OneFunction(benchmark::State& state)
{
    tscene s(1920, 1080, -10, 10, -40, 110);
    s.Add("sin(x)*x^2+1", uint8_t(state.range(0)));
    QImage image = NewCanvasImage(s.width, s.height);
    tcanvas c(image);
    tplotarea area = Area(*s.axes, c, s.width, s.height, s.xmin, s.xmax, s.ymin, s.ymax);
    area.doubleroad = state.range(1) != 0;
    long evaluations = 0;
    for (auto _ : state) {
        evaluations = PlotFunctie(*s.formulas[0], area, c, clBlue, s.xmin, s.xmax);
        c.Flush();
        benchmark::DoNotOptimize(image.constBits());
    }
    Report(state, s, evaluations, area.doubleroad);
    state.counters["ns_per_point"] =
        benchmark::Counter(double(state.iterations()) * double(evaluations),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_OneFunction)->ArgsProduct({{0, 1, 2}, {0, 1}})->Unit(benchmark::kMicrosecond);

// 1000 points of sin(x)*x^2+1 as pixels: the extended and the double road of the evaluator
// over the same block, and muparser (double precision) at the same points; the ratio is
// muparser's time per point over ours.
constexpr int Points = 1000;

void BM_ThousandPoints(benchmark::State& state)
{
    auto f = Compiled("sin(x)*x^2+1");
    std::vector<extended> x(Points), y(Points);
    std::unique_ptr<bool[]> ok(new bool[Points]);
    for (int i = 0; i < Points; ++i)
        x[size_t(i)] = -10 + 20 * extended(i) / Points;
    const bool road = state.range(0) != 0;
    for (auto _ : state) {
        if (road)
            EvaluatePixelBlock(*f, x.data(), y.data(), ok.get(), Points);
        else
            EvaluateFunctieBlock(*f, x.data(), y.data(), ok.get(), Points);
        benchmark::DoNotOptimize(y.data());
    }
    state.counters["ns_per_point"] =
        benchmark::Counter(double(state.iterations()) * Points, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ThousandPoints)->Arg(0)->Arg(1);

#ifdef HAVE_MUPARSER
void BM_ThousandPointsMuParser(benchmark::State& state)
{
    double xv = 0;
    mu::Parser p;
    p.DefineVar("x", &xv);
    p.SetExpr("sin(x)*x^2+1");
    std::vector<double> y(Points);
    for (auto _ : state) {
        for (int i = 0; i < Points; ++i) {
            xv = -10 + 20 * double(i) / Points;
            y[size_t(i)] = p.Eval();
        }
        benchmark::DoNotOptimize(y.data());
    }
    state.counters["ns_per_point"] =
        benchmark::Counter(double(state.iterations()) * Points, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ThousandPointsMuParser);

// Both in one run, so that the machine's load falls on both alike: the ratio of muparser's
// time per point to the double road's.
void BM_ThousandPointsRatio(benchmark::State& state)
{
    bench::tplotpoints points;
    points.Run(state);
}
BENCHMARK(BM_ThousandPointsRatio);
#endif

// ------------------------------------------------------------------------------- pictures

void Save(tbitmap& b, const std::string& dir, const std::string& name) { b.SaveToPngFile(dir + "/" + name); }

std::unique_ptr<tkromme> Curve(const std::string& x, const std::string& y, extended t0, extended t1)
{
    auto k = std::make_unique<tkromme>();
    k->xformula = Compiled(x, "t");
    k->yformula = Compiled(y, "t");
    k->tmin = t0;
    k->tmax = t1;
    return k;
}

void WritePictures(const std::string& dir)
{
    tinstelobject profile;
    profile.left_to_right = true;
    currentProfile = &profile;
    {  // axes: names, unit, silver grid, crowded labels
        tbitmap b(600, 400);
        auto a = t_assen::CreateWithRanges("", "", "-5", "5");
        a->xname = "t";
        a->xunit = "s";
        a->yname = "height";
        a->yunit = "m";
        a->axespenwidth = 1;
        Area(*a, b.Canvas(), 600, 400, -10, 10, -10, 10);
        Save(b, dir, "55-axes.png");
    }
    {  // poles, edges and turns at density 0
        tbitmap b(600, 400);
        auto a = t_assen::CreateWithRanges("", "", "-5", "5");
        a->grid = 0;
        tplotarea area = Area(*a, b.Canvas(), 600, 400, -5, 5, -5, 5);
        const std::pair<const char*, TColor> graphs[] = {
            {"1/x", clBlue}, {"tan(x)", clGreen}, {"sqrt(x)", clPurple}, {"x^2-4", clTeal}};
        for (const auto& [text, colour] : graphs) {
            auto f = Compiled(text);
            f->pointsmode = 0;
            PlotFunctie(*f, area, b.Canvas(), colour, -5, 5);
        }
        Save(b, dir, "55-functions.png");
    }
    {  // curves
        tbitmap b(500, 500);
        auto a = t_assen::CreateWithRanges("", "", "-5", "5");
        a->grid = 1;
        tplotarea area = Area(*a, b.Canvas(), 500, 500, -3, 3, -3, 3);
        auto circle = Curve("cos(t)", "sin(t)", 0, 2 * Pi);
        PlotKromme(*circle, area, b.Canvas(), clBlue, circle->tmin, circle->tmax);
        auto hyper = Curve("1/t", "t", -1, 1);
        PlotKromme(*hyper, area, b.Canvas(), clRed, hyper->tmin, hyper->tmax);
        auto lissajous = Curve("2*sin(3t)", "2*cos(2t)", 0, 2 * Pi);
        PlotKromme(*lissajous, area, b.Canvas(), clGreen, lissajous->tmin, lissajous->tmax);
        Save(b, dir, "55-curves.png");
    }
    {  // a table with a missing value, whole-number dots, random points
        tbitmap b(600, 400);
        auto a = t_assen::CreateWithRanges("", "", "-5", "5");
        a->grid = 0;
        tplotarea area = Area(*a, b.Canvas(), 600, 400, -5, 5, -5, 5);
        tfunctie t;
        t.edittree->kind = EditTable;
        t.code = std::string{char(100), char(204)};
        t.constants = {0, -4, 1, -2, 2, 0, UnsetValue, 2, 3, 4, 1, UnsetValue};
        t.constcount = int32_t(t.constants.size()) - 1;
        PlotFunctie(t, area, b.Canvas(), clBlue, -5, 5);
        auto w = Compiled("x/2-3");
        w->integerdomain = true;
        w->colour = int32_t(clLime);
        PlotFunctie(*w, area, b.Canvas(), clGreen, -5, 5);
        auto r = Compiled("sin(3x)*2-1");
        r->drawmode = 2;
        rtl::SetRandSeed(1);
        PlotFunctie(*r, area, b.Canvas(), clRed, -5, 5);
        Save(b, dir, "55-table-dots-random.png");
    }
    {  // pi ticks and a logarithmic axis
        tbitmap b(600, 400);
        auto a = t_assen::CreateWithRanges("", "", "-5", "5");
        a->xpimarks = 3;
        a->grid = 0;
        tplotarea area = Area(*a, b.Canvas(), 600, 400, -7, 7, -2, 2);
        auto s = Compiled("sin(x)");
        PlotFunctie(*s, area, b.Canvas(), clBlue, -7, 7);
        Save(b, dir, "55-pi.png");
        tbitmap l(600, 400);
        auto g = t_assen::CreateWithRanges("", "", "-5", "5");
        g->grid = 2;
        tplotarea la = Area(*g, l.Canvas(), 600, 400, 1, 1000, 0.1L, 100, true, true);
        auto sq = Compiled("sqrt(x)");
        PlotFunctie(*sq, la, l.Canvas(), clBlue, 1, 1000);
        Save(l, dir, "55-log.png");
    }
    {  // the finance axis
        tbitmap b(600, 300);
        tcanvas& c = b.Canvas();
        t_as h = t_as::CreateAxis();
        h.minimum = 0;
        h.maximum = 1000;
        h.count = 4;
        h.x1 = 60;
        h.x2 = 560;
        h.y1 = h.y2 = 250;
        h.Draw(c, true, "Year", true);
        t_as n = t_as::CreateAxis();
        n.minimum = 0;
        n.maximum = 100000;
        n.count = 10;
        n.x1 = 60;
        n.x2 = 200;
        n.y1 = n.y2 = 60;
        n.Draw(c, true, "", true);
        t_as v;
        v.minimum = 0;
        v.maximum = 750;
        v.horizontal = false;
        v.x1 = v.x2 = 60;
        v.y1 = 90;
        v.y2 = 240;
        v.ChooseTickStep(c, true);
        v.Draw(c, true, "Interest", true);
        Save(b, dir, "55-finance.png");
    }
    {  // the benchmark's frame
        tscene s = EightGraphs(1);
        tbitmap b(s.width, s.height);
        s.Draw(b.Canvas());
        Save(b, dir, "55-frame.png");
    }
    currentProfile = nullptr;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string pictures;
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--pictures=", 11) == 0)
            pictures = argv[i] + 11;
        else
            rest.push_back(argv[i]);
    }
    int n = int(rest.size());
    if (pictures.empty())
        return benchsupport::RunWithApplication(n, rest.data());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(n, rest.data());
    WritePictures(pictures);
    return 0;
}
