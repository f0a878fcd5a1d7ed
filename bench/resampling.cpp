// The randomisation-test window at 1920 x 1080 (three picture panels of 1410 x 355): one Fast
// step with 100 values and 10 000 differences stored (the reallocation, its shuffle dotplot and
// the distribution as a histogram; goal under 16 ms, so that the 5 ms clock is not held up by a
// frame), against the reallocation alone in the same run; and one animation tick of Set by set
// (the pool, the shuffle dotplot and the falling ball; goal under 5 ms), against copying the
// same pictures. The many-samples run: 100 000 samples of 30 from 1000 cases with "Mean" and "SD
// sample" of one variable, and 10 000 samples of 100 from 10 000 cases with "Median" of two
// variables (goal under 3 s each), against drawing the same samples alone. The dancing windows:
// a dancing-samples step with n 1500 in three groups (4500 dots stacked) and its sample panel
// against drawing the panel alone (goal under 16 ms), a Timer2 tick of its falling dots (goal
// under 5 ms), and a dancing-scatterplots step of 1000 pairs from 100 000 with 49 memory lines
// against drawing the picture alone (goal under 16 ms). Sampling for a proportion: a population of
// 1 000 000 balls at clustering 3 with the visible cells of its grid painted (goal under 300 ms)
// against a plain fill of the same cells; a Fast sample of 200 with both lists' visible rows and
// the Results histogram over 10 000 samples (goal under 16 ms) against the draw alone; the same
// sample and histogram after a million samples (goal under 16 ms) against the histogram that
// counts every sample afresh; and a Step frame (two new balls' cells and the sample bars; goal
// under 5 ms).
#include <QGuiApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "bench/medians.h"
#include "platform/canvas/canvas.h"
#include "platform/rtl/rtl.h"
#include "stats/app/settings.h"
#include "stats/data/currentdataset.h"
#include "stats/modules/resampling/bootdraw.h"
#include "classic/app/edition.h"
#include "classic/modules/resampling/ui/dancingdraw.h"
#include "stats/app/edition.h"
#include "stats/modules/resampling/dancingdraw.h"
#include "stats/modules/resampling/dancingsamplesdraw.h"
#include "stats/modules/resampling/manysamples.h"
#include "stats/modules/resampling/randomtestdraw.h"
#include "stats/modules/resampling/proportiondraw.h"

namespace {

using namespace stats;

constexpr int PanelWidth = 1920 - 270 - 270, PanelHeight = (1080 - 9) / 3;

std::unique_ptr<tRoll> HundredValues() {
    auto r = std::make_unique<tRoll>();
    std::string a, b;
    for (int i = 0; i < 50; ++i) {
        a += std::to_string(10 + (i * 37) % 50) + "." + std::to_string(i % 10) + " ";
        b += std::to_string(12 + (i * 53) % 50) + "." + std::to_string((i * 3) % 10) + " ";
    }
    r->linesA = {a};
    r->linesB = {b};
    r->PrepareRandomisationTest(false);
    return r;
}

struct tscene {
    std::unique_ptr<tRoll> roll = HundredValues();
    trandomtestrun run;
    canvas::tbitmap pool{PanelWidth, PanelHeight}, shuffle{PanelWidth, PanelHeight}, distribution{PanelWidth, PanelHeight};
    explicit tscene(int differences) {
        run.running = true;
        run.Reset(*roll);
        tekendotplot(*roll, run, pool.Canvas());
        for (int k = 0; k < differences; ++k) run.NewReallocation(*roll);
        run.showncount = run.shufflecount;
    }
    void Trim(int differences) {
        if (run.shufflecount <= differences + 100) return;
        run.differences.resize(size_t(differences));
        run.shufflecount = run.showncount = differences;
    }
};

void BM_FastStep(benchmark::State& state) {
    rtl::SetRandSeed(1);
    tscene s(10000);
    s.run.fast = true;
    for (auto _ : state) {
        s.run.NewReallocation(*s.roll);
        s.run.showncount = s.run.shufflecount;
        tekenshuffle(*s.roll, s.run, s.shuffle.Canvas());
        tekensample(*s.roll, s.run, s.distribution.Canvas());
        benchmark::DoNotOptimize(s.distribution.Image().constBits());
        state.PauseTiming();
        s.Trim(10000);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FastStep)->Unit(benchmark::kMillisecond);

void BM_ReallocationAlone(benchmark::State& state) {
    rtl::SetRandSeed(1);
    tscene s(10000);
    for (auto _ : state) {
        s.run.NewReallocation(*s.roll);
        benchmark::DoNotOptimize(s.roll->diffmeansI);
        state.PauseTiming();
        s.Trim(10000);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReallocationAlone)->Unit(benchmark::kMillisecond);

void BM_AnimationTick(benchmark::State& state) {
    rtl::SetRandSeed(1);
    tscene s(1000);
    s.run.NewReallocation(*s.roll);
    s.run.SetTaken(*s.roll, false);
    s.run.showncount = s.run.shufflecount - 1;
    tekenshuffle(*s.roll, s.run, s.shuffle.Canvas());
    int k = 0;
    for (auto _ : state) {
        // What one Timer2 tick of Set by set draws: ball k leaves the pool and falls.
        s.roll->Shuffled(k).taken = 1;
        s.run.fallingslot = k;
        tekenposities(*s.roll, s.run, s.pool.Canvas());
        tekenshuffle(*s.roll, s.run, s.shuffle.Canvas());
        QImage composed = s.shuffle.Image().copy();
        canvas::tcanvas c(composed);
        DrawBall(c, s.roll->Shuffled(k).x, s.roll->Shuffled(k).y / 2, 6, GroupAColour);
        benchmark::DoNotOptimize(composed.constBits());
        k = (k + 1) % s.roll->countA;
        if (k == 0) s.run.SetTaken(*s.roll, false);
    }
}
BENCHMARK(BM_AnimationTick)->Unit(benchmark::kMillisecond);

// The reference of a tick: the two pictures copied as the panels take them.
void BM_CopyPictures(benchmark::State& state) {
    tscene s(0);
    for (auto _ : state) {
        QImage a = s.pool.Image().copy(), b = s.shuffle.Image().copy();
        benchmark::DoNotOptimize(a.constBits());
        benchmark::DoNotOptimize(b.constBits());
    }
}
BENCHMARK(BM_CopyPictures)->Unit(benchmark::kMillisecond);

// The bootstrap's regression kind: the defaults' 20 pairs, "Regressielijn" on (25 silver lines),
// 10 000 resamples stored.
struct tbootscene {
    tBoot boot;
    tbootrun run;
    canvas::tbitmap data{PanelWidth, PanelHeight}, resample{PanelWidth, PanelHeight}, distribution{PanelWidth, PanelHeight};
    explicit tbootscene(int resamples) {
        boot.kind = BootRegression;
        boot.PreparePairedSample();
        run.regressionline = true;
        run.Reset(boot);
        tekendotplot(boot, run, data.Canvas());
        for (int k = 0; k < resamples; ++k) run.NewResample(boot);
        run.LandAll(boot);
        run.showncount = run.resamplecount;
    }
    void Trim(int resamples) {
        if (run.resamplecount <= resamples + 100) return;
        run.resamplestats.resize(size_t(resamples));
        run.resamplecount = run.showncount = resamples;
    }
};

void BM_BootFastStep(benchmark::State& state) {
    rtl::SetRandSeed(1);
    tbootscene s(10000);
    for (auto _ : state) {
        s.run.NewResample(s.boot);
        s.run.LandAll(s.boot);
        s.run.showncount = s.run.resamplecount;
        tekenshuffle(s.boot, s.run, s.resample.Canvas());
        tekensample(s.boot, s.run, s.distribution.Canvas());
        benchmark::DoNotOptimize(s.distribution.Image().constBits());
        state.PauseTiming();
        s.Trim(10000);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BootFastStep)->Unit(benchmark::kMillisecond);

void BM_BootResampleAlone(benchmark::State& state) {
    rtl::SetRandSeed(1);
    tbootscene s(10000);
    for (auto _ : state) {
        s.run.NewResample(s.boot);
        benchmark::DoNotOptimize(s.boot.resampleslope);
        state.PauseTiming();
        s.Trim(10000);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BootResampleAlone)->Unit(benchmark::kMillisecond);

void BM_BootAnimationTick(benchmark::State& state) {
    rtl::SetRandSeed(1);
    tbootscene s(1000);
    s.run.NewResample(s.boot);
    s.run.showncount = s.run.resamplecount - 1;
    int k = 0;
    for (auto _ : state) {
        // What one Timer2 tick of Set by set draws: the slots before k landed, ball k falling.
        s.run.Land(s.boot, k);
        s.run.fallingslot = k;
        tekenshuffle(s.boot, s.run, s.resample.Canvas());
        QImage composed = s.resample.Image().copy();
        canvas::tcanvas c(composed);
        DrawBall(c, s.boot.resampled[size_t(k)].x, s.boot.resampled[size_t(k)].y / 2, BootBallRadius, GroupAColour);
        benchmark::DoNotOptimize(composed.constBits());
        k = (k + 1) % s.boot.count;
        if (k == 0)
            for (tposition& p : s.boot.resampled) p.landed = 0;
    }
}
BENCHMARK(BM_BootAnimationTick)->Unit(benchmark::kMillisecond);

// A population of N cases with `variables` real variables of varied values.
std::unique_ptr<tsetup> ManySamplesPopulation(int cases, int variables) {
    auto ds = NewDataSet();
    for (int j = 0; j < variables; ++j) ds->variables->Add(tvariabele::Create("v" + std::to_string(j), KindReal));
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    for (int i = 0; i < cases; ++i) {
        tpersoon& c = AddCase(*ds);
        for (int j = 0; j < variables; ++j) {
            ds->valueholder.realvalue = extended((i * 7919 + j * 104729) % 1000) / 10;
            SetCaseValue(*ds, (*ds->variables)[j], c, ds->valueholder);
        }
    }
    return ds;
}

tmanysamples ManySamplesRun(tsetup& ds, int n, int k, std::initializer_list<tsamplestatistic> statistics) {
    tmanysamples run;
    for (tvariabele& v : *ds.variables) run.variables.push_back(&v);
    run.samplesize = n;
    run.samples = k;
    for (tsamplestatistic s : statistics) run.statistics[s] = true;
    return run;
}

void ManySamples(benchmark::State& state, int cases, int variables, int n, int k,
                 std::initializer_list<tsamplestatistic> statistics, bool drawsonly) {
    tinstelobject profile;
    CurrentProfile = &profile;
    auto ds = ManySamplesPopulation(cases, variables);
    const tmanysamples run = ManySamplesRun(*ds, n, k, statistics);
    for (auto _ : state) {
        rtl::SetRandSeed(5053);
        if (drawsonly) {
            for (int i = 0; i < k; ++i) MarkSample(*ds, n);
            benchmark::DoNotOptimize((*ds->cases)[0].selected());
        } else {
            auto result = NewSampleStatisticsDataSet(*ds, run);
            DrawManySamples(*ds, run, *result);
            benchmark::DoNotOptimize(result->cases->Count());
        }
    }
    CurrentProfile = nullptr;
}

void BM_ManySamplesMeanSD(benchmark::State& state) { ManySamples(state, 1000, 1, 30, 100000, {ssMean, ssSD}, false); }
BENCHMARK(BM_ManySamplesMeanSD)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ManySamplesMeanSDDraws(benchmark::State& state) { ManySamples(state, 1000, 1, 30, 100000, {}, true); }
BENCHMARK(BM_ManySamplesMeanSDDraws)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ManySamplesMedians(benchmark::State& state) { ManySamples(state, 10000, 2, 100, 10000, {ssMedian}, false); }
BENCHMARK(BM_ManySamplesMedians)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ManySamplesMediansDraws(benchmark::State& state) { ManySamples(state, 10000, 2, 100, 10000, {}, true); }
BENCHMARK(BM_ManySamplesMediansDraws)->Unit(benchmark::kMillisecond)->Iterations(3);

// ---------------------------------------------------------------- the dancing windows

// A data set of one real variable (and a second for pairs), `cases` cases in `groups` groups.
std::unique_ptr<tsetup> DancingPopulation(int cases, int groups, bool pairs) {
    auto ds = NewDataSet();
    ds->variables->Add(tvariabele::Create("x", KindReal));
    if (pairs) ds->variables->Add(tvariabele::Create("y", KindReal));
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    for (int i = 0; i < cases; ++i) {
        tpersoon& c = AddCase(*ds);
        const extended x = 50 + 10 * std::sin(i * 0.37) + (i % 7);
        ds->valueholder.realvalue = x;
        SetCaseValue(*ds, (*ds->variables)[0], c, ds->valueholder);
        if (pairs) {
            ds->valueholder.realvalue = 2 * x + std::cos(i * 0.11) * 5;
            SetCaseValue(*ds, (*ds->variables)[1], c, ds->valueholder);
        }
        c.setgroupindex(i % groups);
    }
    ds->grouped = groups > 1;
    ds->groupcount = groups;
    return ds;
}

constexpr int SamplesWidth = 1920 - 220 - 30, SamplesHeight = (1080 - 80) / 2;

struct tdancingscene {
    std::unique_ptr<tsetup> own = DancingPopulation(3 * 3000, 3, false);
    tcurrentdataset current{own};
    tdancingsamples model{50};
    tdancingsamplesview view;
    tdancingscale scale;
    canvas::tbitmap population{SamplesWidth, SamplesHeight}, sample{SamplesWidth, SamplesHeight};
    tdancingscene() {
        model.SetDataSet(CurrentDataSet.get());
        model.SetVariable(&(*CurrentDataSet->variables)[0]);
        model.berekenpopulatie();
        DrawDancingPopulation(model, view, scale, population.Canvas(), SamplesWidth, SamplesHeight);
        model.StartRun();
        model.volgendestap(1500, false);
    }
};

// One step of n 1500 in three groups: the samples drawn and counted, 4500 dots stacked, the
// sample panel drawn.
void BM_DancingSamplesStep(benchmark::State& state) {
    rtl::SetRandSeed(1);
    tdancingscene s;
    for (auto _ : state) {
        s.model.volgendestap(1500, false);
        s.view.newsample = true;
        DrawDancingSample(s.model, s.view, s.scale, s.sample.Canvas(), SamplesWidth, SamplesHeight);
        benchmark::DoNotOptimize(s.sample.Image().constBits());
    }
}
BENCHMARK(BM_DancingSamplesStep)->Unit(benchmark::kMillisecond);

// The same panel drawn with the dots where they are.
void BM_DancingSamplesDrawAlone(benchmark::State& state) {
    rtl::SetRandSeed(1);
    tdancingscene s;
    s.view.newsample = true;
    DrawDancingSample(s.model, s.view, s.scale, s.sample.Canvas(), SamplesWidth, SamplesHeight);
    for (auto _ : state) {
        s.view.newsample = false;
        DrawDancingSample(s.model, s.view, s.scale, s.sample.Canvas(), SamplesWidth, SamplesHeight);
        benchmark::DoNotOptimize(s.sample.Image().constBits());
    }
}
BENCHMARK(BM_DancingSamplesDrawAlone)->Unit(benchmark::kMillisecond);

// A Timer2 tick of the falling dots, one interval owed: the dots passed over onto the picture and
// the picture onto a screen-sized copy, as the paint box shows it.
void BM_DancingDotTick(benchmark::State& state) {
    rtl::SetRandSeed(1);
    tdancingscene s;
    s.view.newsample = true;
    s.view.dotsatonce = false;
    DrawDancingSample(s.model, s.view, s.scale, s.sample.Canvas(), SamplesWidth, SamplesHeight);
    canvas::tbitmap screen{SamplesWidth, SamplesHeight};
    tdotfall fall;
    fall.n = 1500;
    for (auto _ : state) {
        if (fall.Advance(s.model, s.sample.Canvas(), 10)) fall.progress = 0;
        screen.Canvas().Draw(0, 0, s.sample.Image());
        benchmark::DoNotOptimize(screen.Image().constBits());
    }
}
BENCHMARK(BM_DancingDotTick)->Unit(benchmark::kMillisecond);

// Tabulon Classic's dancing samples on the same population: every variable counted by the
// equal-width classes, the population on silver, outlined bars and white dots.
struct tclassicdancingscene {
    tclassicdancingscene() { stats::SetEdition(classic::ClassicEdition()); }
    ~tclassicdancingscene() { stats::SetEdition(stats::tedition()); }
    std::unique_ptr<tsetup> own = DancingPopulation(3 * 3000, 3, false);
    tcurrentdataset current{own};
    tdancingsamples model{50};
    tdancingsamplesview view;
    classic::tclassicscale scale;
    canvas::tbitmap population{SamplesWidth, SamplesHeight}, sample{SamplesWidth, SamplesHeight};
    bool made = [this] {
        model.equalclasses = true;
        model.maxgroups = 1 << 30;
        model.SetDataSet(CurrentDataSet.get());
        model.SetVariable(&(*CurrentDataSet->variables)[0]);
        model.berekenpopulatie();
        classic::DrawClassicPopulation(model, scale, population.Canvas(), SamplesWidth, SamplesHeight, true, true);
        model.StartRun();
        model.volgendestap(1500, false);
        return true;
    }();
};

void BM_ClassicDancingSamplesStep(benchmark::State& state) {
    rtl::SetRandSeed(1);
    tclassicdancingscene s;
    for (auto _ : state) {
        s.model.volgendestap(1500, false);
        s.view.newsample = true;
        classic::DrawClassicSample(s.model, s.view, s.scale, s.sample.Canvas(), SamplesWidth, SamplesHeight);
        benchmark::DoNotOptimize(s.sample.Image().constBits());
    }
}
BENCHMARK(BM_ClassicDancingSamplesStep)->Unit(benchmark::kMillisecond);

// The Classic Timer2 tick: the dots of ten owed ticks placed in white, the picture onto the screen.
void BM_ClassicDancingDotTick(benchmark::State& state) {
    rtl::SetRandSeed(1);
    tclassicdancingscene s;
    s.view.newsample = true;
    s.view.dotsatonce = false;
    classic::DrawClassicSample(s.model, s.view, s.scale, s.sample.Canvas(), SamplesWidth, SamplesHeight);
    canvas::tbitmap screen{SamplesWidth, SamplesHeight};
    int ticks = 0;
    for (auto _ : state) {
        const size_t from = size_t(ticks / 10);
        ticks = ticks + 10 >= 15000 ? 0 : ticks + 10;
        const size_t to = size_t(ticks / 10);
        for (const ttelgeg& g : s.model.samplecounts)
            if (to > from) DrawDancingDots(s.sample.Canvas(), g.cases, from, to, canvas::clWhite);
        screen.Canvas().Draw(0, 0, s.sample.Image());
        benchmark::DoNotOptimize(screen.Image().constBits());
    }
}
BENCHMARK(BM_ClassicDancingDotTick)->Unit(benchmark::kMillisecond);

constexpr int ScatterWidth = 1920 - 280 - 30, ScatterHeight = 1080 - 60;

struct tscatterscene {
    std::unique_ptr<tsetup> ds = DancingPopulation(100000, 1, true);
    tdancingplots model{50};
    tdancingplotsview view;
    t_assen axes;
    canvas::tbitmap picture{ScatterWidth, ScatterHeight};
    tscatterscene() {
        model.SetDataSet(ds.get());
        model.x = &(*ds->variables)[0];
        model.y = &(*ds->variables)[1];
        model.berekenpopulatie();
        model.StartRun();
        view.showmemory = view.regressionline = true;
        view.samplesize = 1000;
        for (int k = 0; k < 60; ++k) model.volgendestap(1000, true);  // a full ring: 49 grey lines
    }
};

// A step of 1000 pairs from 100 000 with 49 memory lines drawn.
void BM_DancingScatterStep(benchmark::State& state) {
    rtl::SetRandSeed(2);
    tscatterscene s;
    for (auto _ : state) {
        s.model.volgendestap(1000, true);
        DrawDancingScatter(s.model, s.view, s.axes, s.picture.Canvas(), ScatterWidth, ScatterHeight);
        benchmark::DoNotOptimize(s.picture.Image().constBits());
    }
}
BENCHMARK(BM_DancingScatterStep)->Unit(benchmark::kMillisecond);

void BM_DancingScatterDrawAlone(benchmark::State& state) {
    rtl::SetRandSeed(2);
    tscatterscene s;
    for (auto _ : state) {
        DrawDancingScatter(s.model, s.view, s.axes, s.picture.Canvas(), ScatterWidth, ScatterHeight);
        benchmark::DoNotOptimize(s.picture.Image().constBits());
    }
}
BENCHMARK(BM_DancingScatterDrawAlone)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- sampling for a proportion
// The window at 1920 x 1080: the pages 1690 x 950, the population grid 1010 x 900 (63 x 56
// visible cells of 16 pixels), the sample bars 670 x 420, the lists 45 visible rows.
constexpr int PageW = 1690, PageH = 950, GridCols = 63, GridRows = 56, Cell = 16;

void PaintVisibleCells(const tproportionpopulation& pop, canvas::tbitmap& grid, canvas::tbitmap& cell) {
    QPainter p(const_cast<QImage*>(&grid.Image()));
    tproportioncolours colours;
    for (int r = 0; r < GridRows; ++r)
        for (int c = 0; c < GridCols; ++c) {
            DrawPopulationCell(cell.Canvas(), {0, 0, Cell, Cell}, pop, r * pop.gridcols + c, false, false, colours);
            p.drawImage(c * Cell, r * Cell, cell.Image());
        }
}

void BM_ProportionPopulation(benchmark::State& state) {
    rtl::SetRandSeed(1);
    tproportionpopulation pop;
    pop.secretp = 0.437L;
    pop.clusterlevel = 3;
    canvas::tbitmap grid(GridCols * Cell, GridRows * Cell), cell(Cell, Cell);
    for (auto _ : state) {
        pop.treksteekproef(1000000, GridCols);
        PaintVisibleCells(pop, grid, cell);
        benchmark::DoNotOptimize(pop.isblue.data());
    }
}
BENCHMARK(BM_ProportionPopulation)->Unit(benchmark::kMillisecond);

void BM_PopulationPlainFill(benchmark::State& state) {
    rtl::SetRandSeed(1);
    std::vector<uint8_t> cells(1000100);
    for (auto _ : state) {
        for (int i = 0; i < 1000000; ++i) cells[size_t(i)] = rtl::Random() < 0.437L;
        benchmark::DoNotOptimize(cells.data());
    }
}
BENCHMARK(BM_PopulationPlainFill)->Unit(benchmark::kMillisecond);

// A run of `samples` samples of 200 taken.
struct tproportionscene {
    tproportionpopulation pop;
    tsample run;
    tproportionintervals iv;
    t_assen axes;
    tintervalaxis intervalaxis;
    canvas::tbitmap page{PageW, PageH}, row{428, 18}, text{LeftWidthOfList, 18};
    static constexpr int LeftWidthOfList = 182;
    explicit tproportionscene(int samples = 10000) : run(samples, 200) {
        rtl::SetRandSeed(3);
        pop.secretp = 0.4L;
        pop.treksteekproef(100000, GridCols);
        run.trueproportion = 0.4L;
        run.populationsize = 100000;
        calculategrenzen(iv, 200);
        intervalaxis = IntervalAxisFor(200, 0.4L);
        for (int k = 0; k < samples; ++k) DrawSample(pop, run, false);
    }
    void Rewind() { run.samplestaken = 9999; }
};

void BM_ProportionFastSample(benchmark::State& state) {
    tproportionscene s;
    tresultsview view;
    for (auto _ : state) {
        s.Rewind();
        DrawSample(s.pop, s.run, true);
        berekencorrect(s.iv, s.run, s.run.samplestaken - 1, {true, true});
        tekentrekking(s.page.Canvas(), PageW, PageH, &s.run, s.axes, view);
        // Both lists show the 45 rows up to the newest sample.
        for (int r = s.run.samplestaken - 44; r <= s.run.samplestaken; ++r) {
            canvas::tcanvas& t = s.text.Canvas();
            t.TextOut(2, 2, std::to_string(r) + " " + std::to_string(s.run.bluecounts[size_t(r - 1)]) + " " +
                                IntervalCellText(s.iv, &s.run, s.run.samplestaken, true, 1, r));
            t.TextOut(2, 2, IntervalCellText(s.iv, &s.run, s.run.samplestaken, true, 2, r));
            DrawIntervalBar(s.row.Canvas(), {0, 0, 428, 18}, s.iv, &s.run, s.run.samplestaken, true, r, s.intervalaxis);
        }
        benchmark::DoNotOptimize(s.page.Image().constBits());
    }
}
BENCHMARK(BM_ProportionFastSample)->Unit(benchmark::kMillisecond);

// A lesson-long run: a million samples of 200 taken, then each iteration one more sample and the
// Results histogram, whose stacks count only the new sample; the yardstick draws the same picture
// counting every sample afresh.
void LongRunResults(benchmark::State& state, bool afresh) {
    static tproportionscene s(1000000);  // both benchmarks go on with the one run
    tresultsview view;
    tekentrekking(s.page.Canvas(), PageW, PageH, &s.run, s.axes, view);
    for (auto _ : state) {
        DrawSample(s.pop, s.run, false);
        if (afresh) s.run.stacks[0] = tstackruns{};
        tekentrekking(s.page.Canvas(), PageW, PageH, &s.run, s.axes, view);
        benchmark::DoNotOptimize(s.page.Image().constBits());
    }
}
void BM_ProportionLongRunSample(benchmark::State& state) { LongRunResults(state, false); }
void BM_ProportionLongRunCountedAfresh(benchmark::State& state) { LongRunResults(state, true); }
BENCHMARK(BM_ProportionLongRunSample)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProportionLongRunCountedAfresh)->Unit(benchmark::kMillisecond);

void BM_ProportionDrawAlone(benchmark::State& state) {
    tproportionscene s;
    for (auto _ : state) {
        s.Rewind();
        DrawSample(s.pop, s.run, true);
        benchmark::DoNotOptimize(s.run.bluecounts.data());
    }
}
BENCHMARK(BM_ProportionDrawAlone)->Unit(benchmark::kMillisecond);

void BM_ProportionStepFrame(benchmark::State& state) {
    tproportionscene s;
    canvas::tbitmap bars(670, 420), cell(Cell, Cell), grid(GridCols * Cell, GridRows * Cell);
    tsamplebars geometry;
    tproportioncolours colours;
    BeginSample(s.pop, s.run);
    for (auto _ : state) {
        if (s.run.ballsdrawn >= 200) BeginSample(s.pop, s.run);
        QPainter p(const_cast<QImage*>(&grid.Image()));
        for (int k = 0; k < 2; ++k) {
            const int i = DrawBall(s.pop, s.run, true);
            DrawPopulationCell(cell.Canvas(), {0, 0, Cell, Cell}, s.pop, i, false, false, colours);
            p.drawImage((i % GridCols) * Cell, (i / GridCols) % GridRows * Cell, cell.Image());
        }
        p.end();
        tekensteekproef(bars.Canvas(), 670, 420, &s.run, 0.4L, geometry, colours);
        benchmark::DoNotOptimize(bars.Image().constBits());
    }
}
BENCHMARK(BM_ProportionStepFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The pictures measure their texts, which needs the fonts of a GUI application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bench::tmediancollector collector;
    if (!bench::RunCollected(argc, argv, collector)) return 1;
    collector.Line("Fast step, 100 values and 10 000 differences, 1920 x 1080 (goal under 16 ms)", "BM_FastStep",
                   "BM_ReallocationAlone", nullptr);
    collector.Line("animation tick of Set by set, 1920 x 1080 (goal under 5 ms)", "BM_AnimationTick",
                   "BM_CopyPictures", nullptr);
    collector.Line("bootstrap Fast step, regression of 20 pairs, 25 silver lines, 10 000 resamples, 1920 x 1080 "
                   "(goal under 16 ms)",
                   "BM_BootFastStep", "BM_BootResampleAlone", nullptr);
    collector.Line("bootstrap animation tick of Set by set, 1920 x 1080 (goal under 5 ms)", "BM_BootAnimationTick",
                   "BM_CopyPictures", nullptr);
    collector.GoalLine("bootstrap Fast step", "BM_BootFastStep", 16);
    collector.GoalLine("bootstrap animation tick", "BM_BootAnimationTick", 5);
    collector.Line("many samples, 100 000 of 30 from 1000 cases, Mean and SD sample of one variable (goal under 3 s)",
                   "BM_ManySamplesMeanSD", "BM_ManySamplesMeanSDDraws", nullptr);
    collector.Line("many samples, 10 000 of 100 from 10 000 cases, Median of two variables (goal under 3 s)",
                   "BM_ManySamplesMedians", "BM_ManySamplesMediansDraws", nullptr);
    collector.GoalLine("many samples, Mean and SD sample", "BM_ManySamplesMeanSD", 3000);
    collector.GoalLine("many samples, Median of two variables", "BM_ManySamplesMedians", 3000);
    collector.Line("dancing samples step, n 1500 in three groups (4500 dots stacked) and the sample panel, 1920 x 1080 "
                   "(goal under 16 ms)",
                   "BM_DancingSamplesStep", "BM_DancingSamplesDrawAlone", nullptr);
    collector.GoalLine("dancing samples step", "BM_DancingSamplesStep", 16);
    collector.GoalLine("dancing samples Timer2 tick", "BM_DancingDotTick", 5);
    collector.Line("Classic dancing samples step, the same population and sample (goal under 16 ms)",
                   "BM_ClassicDancingSamplesStep", "BM_DancingSamplesStep", nullptr);
    collector.Line("Classic dancing samples Timer2 tick (goal under 5 ms)", "BM_ClassicDancingDotTick",
                   "BM_DancingDotTick", nullptr);
    collector.GoalLine("Classic dancing samples step", "BM_ClassicDancingSamplesStep", 16);
    collector.GoalLine("Classic dancing samples Timer2 tick", "BM_ClassicDancingDotTick", 5);
    collector.Line("dancing scatterplots step, n 1000 from N 100 000 with 49 memory lines, 1920 x 1080 (goal under 16 ms)",
                   "BM_DancingScatterStep", "BM_DancingScatterDrawAlone", nullptr);
    collector.GoalLine("dancing scatterplots step", "BM_DancingScatterStep", 16);
    collector.Line("proportion sampling, a population of 1 000 000 at clustering 3 and its visible cells (goal under "
                   "300 ms)",
                   "BM_ProportionPopulation", "BM_PopulationPlainFill", nullptr);
    collector.GoalLine("proportion sampling, new population", "BM_ProportionPopulation", 300);
    collector.Line("proportion sampling Fast, a sample of 200, both lists and the Results histogram over 10 000 samples, "
                   "1920 x 1080 (goal under 16 ms)",
                   "BM_ProportionFastSample", "BM_ProportionDrawAlone", nullptr);
    collector.GoalLine("proportion sampling Fast sample", "BM_ProportionFastSample", 16);
    collector.Line("proportion sampling Fast, a sample of 200 and the Results histogram after a million samples, "
                   "1690 x 950 (goal under 16 ms)",
                   "BM_ProportionLongRunSample", "BM_ProportionLongRunCountedAfresh", nullptr);
    collector.GoalLine("proportion sampling Fast sample after a million", "BM_ProportionLongRunSample", 16);
    collector.GoalLine("proportion sampling Step frame", "BM_ProportionStepFrame", 5);
    return 0;
}
