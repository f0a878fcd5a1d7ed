// The random devices' speed goals at a 1920 x 1080 window. A Fast step of the ball pool draws 1000
// balls without replacement from 10 000, records the experiment, paints the grid's visible cells
// and the histogram over 10 000 experiments; it must fit in a 16 ms frame, and its yardstick is
// the 1000 draws alone. A frame of the spinner's turning, the pointer over the disc copied to the
// window, must fit in 5 ms; its yardstick is the plain copy of the disc.
#include <QGuiApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <numeric>
#include <tuple>

#include "bench/medians.h"
#include "platform/rtl/rtl.h"
#include "stats/data/variable.h"
#include "stats/modules/devices/gokdraw.h"
#include "stats/modules/devices/gokgame.h"
#include "stats/modules/devices/gokgamedraw.h"
#include "stats/modules/devices/pooldraw.h"
#include "stats/modules/devices/poolrun.h"
#include "stats/formula/formulatable.h"
#include "stats/modules/devices/randomdraw.h"
#include "stats/modules/devices/randomrun.h"

namespace {

using namespace stats;

constexpr int Balls = 10000, AtATime = 1000, Experiments = 10000;
constexpr int ScreenWidth = 1920, ScreenHeight = 1080;

struct tscene {
    tball pool;
    tpoolrun run;
    QImage sample{ScreenWidth - 560, 400, QImage::Format_RGB32};
    QImage grid{540, 400, QImage::Format_RGB32};
    tsampleview view;

    tscene() {
        for (tbal& b : pool.colours) b.count = Balls / PoolColours;
        pool.ballsatatime = AtATime;
        pool.colourquestion = ColourHowOften;
        run.MakeResults(pool, true, "CB");
        run.MakeShownList(pool);
        for (int e = 0; e < Experiments; ++e) run.DrawExperiment(pool);
        view.colourmode = 2;
    }
    // The 15 rows and 12 columns a grid of that size shows, newest last.
    void PaintGrid() {
        grid.fill(Qt::white);
        QPainter p(&grid);
        const int last = run.Cases() - 1;
        for (int r = 0; r < 15; ++r) {
            const tpersoon& c = (*run.data->cases)[last - 14 + r];
            for (int col = 0; col < 12; ++col) {
                const tvariabele& v = *run.shownvariables[size_t(col)];
                bool nottext = false, asnumber = false;
                const std::string t = CaseValueText(run.data, &v, &c, nottext, asnumber);
                p.drawText(col * 45, r * 26 + 18, QString::fromStdString(t));
            }
        }
    }
};

tscene& Scene() {
    static tscene s;
    return s;
}

void BM_FastStep(benchmark::State& state) {
    rtl::SetRandSeed(1);
    tscene& s = Scene();
    tvariabele& red = *s.run.shownvariables[0];
    for (auto _ : state) {
        s.run.DrawExperiment(s.pool);
        s.PaintGrid();
        DrawSample(s.sample, *s.run.data, red, s.run.Cases(), s.view);
        benchmark::DoNotOptimize(s.sample.constBits());
        // The data set stays at about 10 000 experiments.
        s.run.data->cases->Delete(0);
    }
}
BENCHMARK(BM_FastStep)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_DrawsAlone(benchmark::State& state) {
    rtl::SetRandSeed(1);
    std::vector<int32_t> drawn(Balls);
    for (auto _ : state) {
        std::iota(drawn.begin(), drawn.end(), 0);
        for (int i = 0; i < AtATime; ++i) std::swap(drawn[size_t(i)], drawn[size_t(i + rtl::Random(Balls - i))]);
        benchmark::DoNotOptimize(drawn.data());
    }
}
BENCHMARK(BM_DrawsAlone)->Unit(benchmark::kMillisecond)->Repetitions(5);

struct tdisc {
    tspinner spinner;
    QImage disc{ScreenWidth - 360, ScreenHeight - 420, QImage::Format_RGB32};
    QImage shown, screen{ScreenWidth, ScreenHeight, QImage::Format_RGB32};
    tdisc() {
        spinner.distribution = DistNormal;
        DrawDisc(disc, spinner, SpinnerDistributions);
    }
};

void BM_SpinnerFrame(benchmark::State& state) {
    tdisc d;
    double f = 0;
    for (auto _ : state) {
        f += 0.016;
        DrawPointer(d.shown, d.disc, f - int(f), "");
        QPainter p(&d.screen);
        p.drawImage(360, 0, d.shown);
        p.end();
        benchmark::DoNotOptimize(d.screen.constBits());
    }
}
BENCHMARK(BM_SpinnerFrame)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_CopyDisc(benchmark::State& state) {
    tdisc d;
    for (auto _ : state) {
        QPainter p(&d.screen);
        p.drawImage(360, 0, d.disc);
        p.end();
        benchmark::DoNotOptimize(d.screen.constBits());
    }
}
BENCHMARK(BM_CopyDisc)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The random-numbers window: 10 integers 1 .. 6 an experiment with two formulas, over 10 000
// experiments.
struct trandomscene {
    trandomrun run;
    trandomgraph graph;
    QImage picture{ScreenWidth - 900, ScreenHeight - 300, QImage::Format_RGB32};
    QImage grid{540, 700, QImage::Format_RGB32};
    int columns = 0;
    trandomscene() {
        formula::FormulaNameTable.toevoegensimulaties();
        trandominput in;
        in.atatime = 10;
        std::string reason;
        if (!run.startcheck(in, {"sixes = count(v=6)", "s = sum(v)"}, reason)) std::abort();
        run.Begin();
        for (int e = 0; e < Experiments; ++e) run.volgendestap();
        columns = run.CountOutputColumns(true, true, true);
    }
    // The 26 rows a table of that size shows, newest last.
    void PaintTable() {
        grid.fill(Qt::white);
        QPainter p(&grid);
        const int last = run.data->cases->Count();
        bool left;
        for (int r = 0; r < 26; ++r)
            for (int c = 0; c < columns; ++c)
                p.drawText(c * 45, r * 26 + 18, QString::fromStdString(run.CellText(last - 25 + r, c, columns, left)));
    }
};

trandomscene& RandomScene() {
    static trandomscene s;
    return s;
}

void BM_RandomFastStep(benchmark::State& state) {
    rtl::SetRandSeed(1);
    trandomscene& s = RandomScene();
    for (auto _ : state) {
        s.run.volgendestap();
        s.PaintTable();
        DrawResults(s.picture, s.run, 0, s.graph);
        benchmark::DoNotOptimize(s.picture.constBits());
        s.run.data->cases->Delete(0);
    }
}
BENCHMARK(BM_RandomFastStep)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_RandomExperimentAlone(benchmark::State& state) {
    rtl::SetRandSeed(1);
    trandomscene& s = RandomScene();
    for (auto _ : state) {
        s.run.volgendestap();
        s.run.data->cases->Delete(0);
    }
}
BENCHMARK(BM_RandomExperimentAlone)->Unit(benchmark::kMillisecond)->Repetitions(5);

// "1000 X": 999 experiments without drawing and one drawn.
void BM_RandomThousand(benchmark::State& state) {
    rtl::SetRandSeed(1);
    trandomscene& s = RandomScene();
    for (auto _ : state) {
        for (int i = 0; i < 999; ++i) s.run.volgendestap();
        s.run.volgendestap();
        s.PaintTable();
        DrawResults(s.picture, s.run, 0, s.graph);
        benchmark::DoNotOptimize(s.picture.constBits());
        state.PauseTiming();
        for (int i = 0; i < 1000; ++i) s.run.data->cases->Delete(0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RandomThousand)->Unit(benchmark::kMillisecond)->Repetitions(5);

// One hypergeometric number of a sample of five hundred million from a population of a thousand
// million, four hundred million marked (a set-up file of 274 bytes asks for it), against one
// number of a sample of a thousand, the largest still drawn a unit at a time.
void Hypergeometric(benchmark::State& state, int32_t population, int32_t marked, int32_t sample) {
    rtl::SetRandSeed(1);
    trandominput in;
    in.model = ModelHypergeometric;
    in.popsize = population;
    in.subgroupsize = marked;
    in.samplesize = sample;
    trandommodel m;
    std::string reason;
    if (!m.startparameters(in, reason)) state.SkipWithError("the parameters were refused");
    for (auto _ : state) benchmark::DoNotOptimize(m.geefrandom());
}
void BM_HugeHypergeometric(benchmark::State& state) { Hypergeometric(state, 1000000000, 400000000, 500000000); }
BENCHMARK(BM_HugeHypergeometric)->Unit(benchmark::kMillisecond)->Repetitions(5);
void BM_ThousandUnitHypergeometric(benchmark::State& state) { Hypergeometric(state, 30000, 12000, 1000); }
BENCHMARK(BM_ThousandUnitHypergeometric)->Unit(benchmark::kMillisecond)->Repetitions(5);

// Every preview page once, at the panel's size on that screen.
void BM_RandomPreviews(benchmark::State& state) {
    QImage preview(ScreenWidth - 900, 200, QImage::Format_RGB32);
    trandommodel m;
    for (auto _ : state) {
        for (int model = 0; model < RandomModelCount; ++model) {
            trandominput in;
            in.model = model;
            in.atatimeshown = model != ModelThrowUntil && model != ModelStopUntilDifferent;
            benchmark::DoNotOptimize(tekenuniform(preview, m, in).ytop);
        }
    }
    state.counters["pages"] = RandomModelCount;
}
BENCHMARK(BM_RandomPreviews)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The guessing game's set-up pictures at a maximised 1920 x 1080 window: the upper half holds
// the page, two pool boxes or populations beside their editors, or the curves beside theirs.
tgoksizes GameSizes() {
    tgoksizes s;
    s.pool1w = s.pool2w = 770;
    s.dist1w = s.dist2w = 750;
    s.pool1h = s.pool2h = s.dist1h = s.dist2h = s.curvesh = 470;
    s.curvesw = 1700;
    return s;
}

// The pictures of one page redrawn, as a change of its set-up redraws them: the pool page's
// 2 x 16 balls (placed anew), the proportions page's two 1000-ball populations, the normal page's
// two curves.
void GameSetUpPage(benchmark::State& state, tgokpage page) {
    rtl::SetRandSeed(6019);
    tgok g;
    g.lines1 = {"1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16"};
    if (!g.ParseNumberList()) state.SkipWithError("pools");
    tgokpictures p;
    const tgoksizes s = GameSizes();
    for (auto _ : state) {
        stats::tekenvaas(p, g, page, false, true, s);
        benchmark::DoNotOptimize(p.curves.Image().constBits());
    }
}
void BM_GamePoolPage(benchmark::State& state) { GameSetUpPage(state, tgokpage::pool); }
void BM_GameProportionsPage(benchmark::State& state) { GameSetUpPage(state, tgokpage::proportions); }
void BM_GameNormalPage(benchmark::State& state) { GameSetUpPage(state, tgokpage::normal); }
BENCHMARK(BM_GamePoolPage)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_GameProportionsPage)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_GameNormalPage)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The yardstick: the five bitmaps of the three pages sized and filled white.
void BM_GameSetUpFill(benchmark::State& state) {
    tgokpictures p;
    const tgoksizes s = GameSizes();
    for (auto _ : state) {
        for (auto [b, w, h] : {std::tuple{&p.pool1, s.pool1w, s.pool1h}, std::tuple{&p.pool2, s.pool2w, s.pool2h},
                               std::tuple{&p.dist1, s.dist1w, s.dist1h}, std::tuple{&p.dist2, s.dist2w, s.dist2h},
                               std::tuple{&p.curves, s.curvesw, s.curvesh}}) {
            b->SetSize(w, h);
            b->Canvas().Brush.Color = canvas::clWhite;
            b->Canvas().FillRect(canvas::Rect(0, 0, w, h));
        }
        benchmark::DoNotOptimize(p.curves.Image().constBits());
    }
}
BENCHMARK(BM_GameSetUpFill)->Unit(benchmark::kMillisecond)->Repetitions(5);

// "1000 X" of the pool game: 1000 draws from the loaded die and 2 x 100 comparison draws for each.
void BM_GameThousand(benchmark::State& state) {
    rtl::SetRandSeed(125);
    tgok g;
    tgokgame game;
    for (auto _ : state) {
        game.startsimuleren(g, tgokpage::pool);
        game.opvoorraad(g, 1000);
        benchmark::DoNotOptimize(game.valuecounts.data());
    }
}
BENCHMARK(BM_GameThousand)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The yardstick: the 201 000 bare draws of a number 0 .. 15.
void BM_GameBareDraws(benchmark::State& state) {
    rtl::SetRandSeed(125);
    std::vector<int32_t> counts(16, 0);
    for (auto _ : state) {
        for (int i = 0; i < 201000; ++i) ++counts[size_t(rtl::Random(16))];
        benchmark::DoNotOptimize(counts.data());
    }
}
BENCHMARK(BM_GameBareDraws)->Unit(benchmark::kMillisecond)->Repetitions(5);

// One tick of a falling "1000 X" of the normal game that lands 100 draws and redraws the sample
// picture (with 1000 draws its 81-class histogram) with the falling dot over it.
void BM_GameAnimationTick(benchmark::State& state) {
    rtl::SetRandSeed(125);
    tgok g;
    tgokgame game;
    canvas::tbitmap sample;
    const int w = 1600, h = 480;
    game.startsimuleren(g, tgokpage::normal);
    drawsample(sample, w, h, game, g, 0, false);
    game.opvoorraad(g, 1000);
    int64_t now = 0;
    for (auto _ : state) {
        // 100 draws land in each tick: 1500 frames, 400 ms of the 4 s.
        now += 400;
        if (!game.falling || now >= 4000) {
            game.StartBatch(1000, 0);
            now = 400;
        }
        game.Tick(now);
        drawsample(sample, w, h, game, g, game.shown + game.settled, false);
        benchmark::DoNotOptimize(WithFallingDraw(sample, game).constBits());
    }
}
BENCHMARK(BM_GameAnimationTick)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    // The pictures measure their text, which needs the fonts of a GUI application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bench::tmediancollector reporter;
    if (!bench::RunCollected(argc, argv, reporter)) return 1;
    auto against = [&](const char* what, const char* name, double frame) {
        auto t = reporter.real.find(name);
        if (t != reporter.real.end())
            std::printf("%s: %.1f ms against its %.0f ms frame (%s)\n", what, t->second, frame,
                        t->second <= frame ? "within" : "over");
    };
    reporter.Line("Fast step of 1000 balls from 10 000 with grid and histogram", "BM_FastStep", "BM_DrawsAlone", nullptr, true);
    against("Fast step of 1000 balls from 10 000 with grid and histogram", "BM_FastStep", 16);
    reporter.Line("spinner frame at 1920 x 1080", "BM_SpinnerFrame", "BM_CopyDisc", nullptr, true);
    against("spinner frame at 1920 x 1080", "BM_SpinnerFrame", 5);
    reporter.Line("random numbers Fast step (10 numbers, two formulas, table, histogram of 10 000)", "BM_RandomFastStep",
                  "BM_RandomExperimentAlone", nullptr, true);
    against("random numbers Fast step", "BM_RandomFastStep", 16);
    against("random numbers 1000 X", "BM_RandomThousand", 100);
    reporter.Line("one hypergeometric number of a sample of 500 million", "BM_HugeHypergeometric",
                  "BM_ThousandUnitHypergeometric", nullptr, true);
    reporter.GoalLine("one hypergeometric number of a sample of 500 million", "BM_HugeHypergeometric", 1);
    {
        auto t = reporter.real.find("BM_RandomPreviews");
        if (t != reporter.real.end())
            std::printf("random numbers preview: %.2f ms a page against its 10 ms (%s)\n", t->second / RandomModelCount,
                        t->second / RandomModelCount <= 10 ? "within" : "over");
    }
    for (auto [what, name] : {std::pair{"guessing game: the pool page's pictures", "BM_GamePoolPage"},
                              std::pair{"guessing game: the proportions page's pictures", "BM_GameProportionsPage"},
                              std::pair{"guessing game: the normal page's pictures", "BM_GameNormalPage"}}) {
        reporter.Line(what, name, "BM_GameSetUpFill", nullptr, true);
        against(what, name, 16);
    }
    reporter.Line("guessing game: 1000 X with its 200 000 comparison draws", "BM_GameThousand", "BM_GameBareDraws",
                  nullptr, true);
    against("guessing game: 1000 X with its 200 000 comparison draws", "BM_GameThousand", 50);
    against("guessing game: an animation tick landing 100 draws with the sample picture", "BM_GameAnimationTick", 16);
    return 0;
}
