// The dancing windows' population swap, the regression line and the scatterplots' model.
#include "stats/modules/resampling/dancing.h"

#include <algorithm>
#include <cmath>

#include "platform/rtl/rtl.h"
#include "stats/app/documentnames.h"
#include "stats/app/numbertext.h"
#include "stats/app/settings.h"
#include "stats/data/manysamplesdataset.h"
#include "stats/data/variable.h"
#include "stats/math/matrices.h"
#include "stats/numerics/axisscale.h"

namespace stats {

void tregres::Calculate() {
    // Sums of squares about the mean, from the raw sums. The pairs (1,1), (2,3), (3,2) give Sx =
    // Sy = 6, Sxx = Syy = 14 and Sxy = 13, so SSxx = SSyy = 2 and SPxy = 1. That makes r 0.5,
    // slope 0.5, intercept (6 - 3) / 3 = 1 and residualss 0.75 * 2 = 1.5.
    SSxx = Sxx - Sx * Sx / n;
    SSyy = Syy - Sy * Sy / n;
    // Guards the divisions below: SSxx and SSyy must not be zero, and the residual SD divides by n
    // - 2.
    valid = SSxx * SSyy > 0 && n > 2;
    if (!valid) return;
    const extended SPxy = Sxy - Sx * Sy / n;
    r = SPxy / std::sqrt(SSxx * SSyy);
    covariance = SPxy / n;
    slope = SPxy / SSxx;
    intercept = (Sy - slope * Sx) / n;
    residualss = (1 - r * r) * SSyy;
    // On a nearly perfect fit rounding can push the residual sum just below zero; the maximum
    // keeps the root defined.
    residualsd = std::sqrt(std::max<extended>(0, (Syy - intercept * Sy - slope * Sxy) / (n - 2)));
    meanx = Sx / n;
    meany = Sy / n;
    r2 = r * r;
    seintercept = std::sqrt(Sxx / (n * SSxx)) * residualsd;
    seslope = residualsd / std::sqrt(SSxx);
}

int DancingDecimals() { return ActiveProfile().selbol_veeldecimalen ? -1 : 2; }

std::string EquationText(const std::string& xname, extended intercept, extended slope, int decimals) {
    const std::string a = intercept == 0 ? std::string() : FormatSignedReal(decimals, intercept);
    // The sign of the slope is carried by the operator between the terms, so the number itself is
    // written without it. A zero intercept is dropped instead of being written as 0.
    const std::string b = FormatReal(decimals, std::fabs(slope));
    if (slope > 0) return a.empty() ? b + " " + xname : a + " + " + b + " " + xname;
    if (slope < 0) return a + " - " + b + " " + xname;
    return a.empty() ? std::string("0") : a;
}

tdancingdataset::tdancingdataset() {
    if (!ManySamplesDataSet && !CommandLineDataFile.empty()) {
        // The data set read at start that no data table has taken: the population from now on.
        ManySamplesDataSet = std::move(CurrentDataSet);
        // Clearing the name makes the takeover happen once: the next object finds it empty and
        // leaves CurrentDataSet alone.
        CommandLineDataFile.clear();
    }
    current_ = std::make_unique<tcurrentdataset>(ManySamplesDataSet);
}

tdancingdataset::~tdancingdataset() = default;

void MarkWithoutReplacement(tcaselist& list, int first, int count, int n, bool direct) {
    // The redraw loop ends only while enough cases are left to flip. With n above count a direct
    // draw would look for an unselected case for ever. With count 0 no draw is made at all.
    n = std::clamp(n, 0, count);
    for (int i = first; i < first + count; ++i) list[size_t(i)]->setselected(!direct);
    // Every case starts in the opposite state and the drawn ones are flipped. For 7 out of 10 with
    // direct false, all 10 start selected and 3 are unselected at random.
    const int draws = direct ? n : count - n;
    for (int taken = 0; taken < draws;) {
        tpersoon& c = *list[size_t(first + rtl::Random(count))];
        if (c.selected() != !direct) continue;
        c.setselected(direct);
        ++taken;
    }
}

// ---------------------------------------------------------------- dancing scatterplots

tdancingplots::tdancingplots(int memorylength) : memory(size_t(std::max(memorylength, 1))) {}

void tdancingplots::SetDataSet(tsetup* d) {
    dataset = d;
    // These pointers and the population list refer into the former data set, so they must not
    // outlive the change.
    x = y = nullptr;
    population.clear();
    populationline = tregres{};
    savedselection.assign(d ? size_t(d->cases->Count()) : 0, true);
}

namespace {

void AxisRange(extended lo, extended hi, extended& from, extended& to) {
    // A constant variable would give an axis of zero width, and ScatterX and ScatterY divide by
    // that width. A population of only 5s gets 4 to 6; otherwise a tenth is added at each end, so
    // 10 to 20 becomes 9 to 21.
    if (std::fabs(hi - lo) < 1e-10) {
        from = lo - 1, to = hi + 1;
        return;
    }
    const extended d = 0.1L * (hi - lo);
    from = lo - d, to = hi + d;
}

}  // namespace

void tdancingplots::berekenpopulatie() {
    if (!dataset || !x || !y) return;
    tsetup& ds = *dataset;
    tppnlist& cases = *ds.cases;
    savedselection.resize(size_t(cases.Count()), true);
    int i = 0;
    for (tpersoon& c : cases) {
        extended vx = 0, vy = 0;
        const bool selected = savedselection[size_t(i++)];
        const bool hasx = GetCaseValue(ds, *x, c, vx);
        const bool hasy = GetCaseValue(ds, *y, c, vy);
        const bool valid = selected && hasx && hasy;
        // The pair is kept on the case itself, x in workvalue and y in extra1; sampling and
        // drawing read it there and do not look the variables up again.
        c.setworkvalue(vx);
        c.setextra1(vy);
        c.setmark(valid);
        c.setselected(valid);
    }
    populationline = tregres{};
    UpdateVariableSummary(ds, *x);
    UpdateVariableSummary(ds, *y);
    population.clear();
    for (tpersoon& c : cases)
        if (c.mark()) {
            population.push_back(&c);
            populationline.Add(c.workvalue(), c.extra1());
        }
    populationline.Calculate();
    // The observed extremes of the population itself: the summary widens a constant variable on
    // its own, which would hide the unit range such a population gets here.
    extended lox = 0, hix = 0, loy = 0, hiy = 0;
    for (size_t k = 0; k < population.size(); ++k) {
        const extended vx = population[k]->workvalue(), vy = population[k]->extra1();
        if (k == 0 || vx < lox) lox = vx;
        if (k == 0 || vx > hix) hix = vx;
        if (k == 0 || vy < loy) loy = vy;
        if (k == 0 || vy > hiy) hiy = vy;
    }
    AxisRange(lox, hix, xmin, xmax);
    AxisRange(loy, hiy, ymin, ymax);
    // From here on the selection flag means "in the current sample", so it must be off before the
    // first draw or the picture would show the whole population as points.
    for (tpersoon* c : population) c->setselected(false);
}

void tdancingplots::ClearMemory() {
    for (auto& slot : memory) slot.reset();
}

void tdancingplots::StartRun() {
    ClearMemory();
    memoryindex = 0;
    statistics = NewScatterStatisticsDataSet();
}

void tdancingplots::volgendestap(int n, bool remember) {
    samplesize = n;
    auto line = std::make_shared<tregres>();
    const int total = N();
    // Draw whichever is smaller, the sample or the rest.
    const bool direct = total / 2 > n;
    // Drawing the smaller part keeps redraws few. Of 100 cases, a sample of 30 is drawn directly,
    // while for 80 the 20 left out are drawn.
    MarkWithoutReplacement(population, 0, total, n, direct);
    for (tpersoon* c : population)
        if (c->selected()) line->Add(c->workvalue(), c->extra1());
    line->n = std::min(n, total);
    line->Calculate();
    current = line;
    if (statistics) {
        tsetup& s = *statistics;
        tpersoon& record = AddCase(s);
        const tregres& l = *line;
        // The order must match the rows of NewScatterStatisticsDataSet, because values are stored
        // by index. A sample without a defined line still gets its case: zeros for the five line
        // statistics, but its real means and SDs.
        const extended values[9] = {l.valid ? l.r : 0,     l.valid ? l.intercept : 0, l.valid ? l.seintercept : 0,
                                    l.valid ? l.slope : 0, l.valid ? l.seslope : 0,   l.n ? l.Sx / l.n : 0,
                                    SampleSD(l.n, l.Sxx, l.Sx), l.n ? l.Sy / l.n : 0, SampleSD(l.n, l.Syy, l.Sy)};
        for (int v = 0; v < 9; ++v) {
            s.valueholder.realvalue = values[v];
            SetCaseValue(s, (*s.variables)[v], record, s.valueholder);
        }
    }
    if (remember) {
        // The index moves before the store, so it stays on the line stored last. With 10 slots the
        // first sample goes into slot 1, the tenth into slot 0, and the eleventh replaces the
        // first.
        memoryindex = (memoryindex + 1) % int(memory.size());
        memory[size_t(memoryindex)] = line;
    }
}

// The pointers are borrowed from the ring: use them before the next step or ClearMemory, which can
// free the lines.
std::vector<const tregres*> tdancingplots::MemoryLines() const {
    std::vector<const tregres*> lines;
    for (size_t k = 0; k < memory.size(); ++k)
        if (int(k) != memoryindex && memory[k]) lines.push_back(memory[k].get());
    return lines;
}

std::unique_ptr<tsetup> NewScatterStatisticsDataSet() {
    static const char* const Rows[9][2] = {
        {"r", "Correlation coefficient"}, {"b0", "CONSTANT"}, {"sb0", "expected error constant"},
        {"b1", "Slope"},                  {"sb1", "expected error slope"},
        {"Mean x", ""},                   {"SDx", ""},
        {"Mean y", ""},                   {"SDy", ""},
    };
    auto result = NewDataSet();
    for (const auto& row : Rows) {
        auto v = tvariabele::Create(row[0], KindReal);
        v->decimals = 4;
        v->description = row[1];
        result->variables->Add(std::move(v));
    }
    // The record is laid out only after all nine variables are in the list, and the blank case is
    // reset on that layout.
    LayoutCaseRecord(*result->variables);
    ResetBlankCase(*result);
    return result;
}

}  // namespace stats
