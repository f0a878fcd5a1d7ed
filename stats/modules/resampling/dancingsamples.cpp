// The dancing samples' model.
#include "stats/modules/resampling/dancingsamples.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/rtl/rtl.h"
#include "stats/data/variable.h"
#include "stats/math/entryrules.h"
#include "stats/math/matrices.h"
#include "stats/math/samplestats.h"
#include "stats/modules/resampling/dancing.h"

namespace stats {

int DancingClassCount(int values) { return NewClassCount(values, 20, 10); }

int DancingDotInterval(int n) {
    n = std::max(n, 1);
    if (n < 10) return int(rtl::Round(2000.0L / (10 * n)));
    if (n < 100) return int(rtl::Round(4000.0L / (10 * n)));
    return std::max(1, int(rtl::Round(6000.0L / (10 * n))));
}

int DancingSampleYmax(int n, extended p) {
    // With n = 30 and p = 0.4 this is 12 + 4 * 2.68, rounded to 23, plus 3 = 26. The maximum keeps
    // the root defined if p comes out slightly above 1.
    return int(rtl::Round(n * p + 4 * std::sqrt(std::max<extended>(0, n * p * (1 - p))))) + 3;
}

int DancingBarGap(int width, int labels) {
    if (labels <= 0) return 0;
    const extended cw = extended(width) / labels;
    // A fifth of the class width, at most 30: 400 pixels for 8 labels give 50 per class and a gap
    // of 10. Classes of 10 pixels or less get none, so that the bars keep their width.
    return cw > 10 ? std::min(30, int(rtl::Round(cw / 5))) : 0;
}

tdancingsamples::tdancingsamples(int memorylength) : memory(size_t(std::max(memorylength, 1))) {}

void tdancingsamples::SetDataSet(tsetup* d) {
    dataset = d;
    variable = nullptr;
    grouping.reset();
    computed = false;
    population.clear();
    populationcounts.clear();
    samplecounts.clear();
    savedselection.assign(d ? size_t(d->cases->Count()) : 0, true);
}

void tdancingsamples::SetVariable(tvariabele* v) {
    variable = v;
    computed = false;
    if (!v) return;
    grouping = v->grouping ? tindeling::CreateCopy(*v->grouping) : tindeling::Create();
    grouping->variable = v;
    if (dataset) UpdateVariableSummary(*dataset, *v);
    // Only a grouping without a start value gets the default classes; an existing division is
    // kept. PrepareGrouping follows, so that it works on the final classes.
    if (grouping->fixed.start == MissingReal) SetNewClassCount(*grouping, DancingClassCount(v->valuecount));
    PrepareGrouping(*grouping);
}

bool tdancingsamples::Numeric() const { return variable && (variable->kind == KindInteger || variable->kind == KindReal); }

void tdancingsamples::berekenpopulatie() {
    if (!dataset || !variable || !grouping) return;
    tsetup& ds = *dataset;
    savedselection.resize(size_t(ds.cases->Count()), true);
    int i = 0;
    for (tpersoon& c : *ds.cases) {
        const bool saved = savedselection[size_t(i++)];
        extended v = 0;
        // An answer set has no single value to read: the kept selection is the valid mark.
        const bool answers = variable->kind == KindAnswerSet;
        const bool valid = answers ? saved : saved && GetCaseValue(ds, *variable, c, v);
        if (!answers) c.setworkvalue(v);
        // The mark and the selection both say that the case takes part; they must be set for every
        // case before CountPopulationByGroup below.
        c.setmark(valid);
        c.setselected(valid);
    }
    const int classes = equalclasses ? std::max<int>(grouping->fixed.count, 0) : int(grouping->titles.size());
    populationcounts = ttelgegmat(size_t(Groups()), ttelgeg(classes));
    // Built with the same groups and classes as the population's tallies, because volgendestap
    // pairs the two by group index.
    samplecounts = ttelgegmat(size_t(Groups()), ttelgeg(classes));
    extended fraction = 0;
    CountPopulationByGroup(ds, populationcounts, *grouping, M, population, fraction);
    p = fraction;
    computed = true;
}

std::string tdancingsamples::StartRefusal(int n, bool dotplot) const {
    // More groups than the panels have bands: nothing of a sample could be shown.
    if (Groups() > maxgroups) return toomanygroupsmessage;
    for (const ttelgeg& g : populationcounts)
        if (g.count < n) return notenoughmessage;
    if (dotplot && n > DancingMaxDots) return toomanymessage;
    return {};
}

void tdancingsamples::ClearMemory() {
    for (auto& slot : memory) slot.reset();
}

void tdancingsamples::StartRun() {
    ClearMemory();
    memoryindex = 0;
}

void tdancingsamples::volgendestap(int n, bool remember) {
    samplesize = n;
    int32_t most = 0;
    for (size_t g = 0; g < populationcounts.size() && g < samplecounts.size(); ++g) {
        const ttelgeg& pop = populationcounts[g];
        ttelgeg& s = samplecounts[g];
        // Cleared before the test for an empty group, so such a group never keeps the cases of an
        // earlier sample.
        s.cases.clear();
        const int N = pop.count;
        if (N <= 0) continue;
        // Each group owns the stretch from first to last of the population list, and only the
        // flags in that stretch change. A sample of up to half the group is drawn directly: 50 of
        // 100 still is, while for 51 the other 49 are drawn out.
        MarkWithoutReplacement(population, pop.first, N, n, !(N / 2 < n));
        for (int i = pop.first; i <= pop.last; ++i)
            if (population[size_t(i)]->selected()) s.cases.push_back(population[size_t(i)]);
        s.CountRange(s.cases, 0, int(s.cases.size()) - 1, *grouping, most);
        s.Shuffle();
    }
    if (remember) {
        memoryindex = (memoryindex + 1) % int(memory.size());
        // A copy is needed, since the next step overwrites samplecounts in place.
        memory[size_t(memoryindex)] = ttelgegmat::CreateCopy(samplecounts);
    }
}

void StackSampleDots(tcaselist& cases, int baseline, int top) {
    if (cases.empty()) return;
    std::vector<tposition> dots(cases.size());
    for (size_t i = 0; i < cases.size(); ++i) dots[i].x = cases[i]->dotoffset();
    // Stacked unsqueezed from 0, so that heights come back as -y.
    StackDotPositions(0, INT_MAX / 4, 0, int(dots.size()) - 1, 4, dots);
    int highest = 0;
    for (const tposition& d : dots) highest = std::max(highest, -d.y);
    // The passes end at the first limit of 8, 12, 16, ... that holds every dot; the band is
    // measured against that limit plus one more step.
    const int limit = (highest <= 8 ? 8 : 8 + (highest - 8 + 3) / 4 * 4) + 4;
    const int room = baseline - top;
    for (size_t i = 0; i < cases.size(); ++i) {
        int h = -dots[i].y;
        // Heights shrink in proportion only when the band is lower than the limit. A highest dot
        // of 21 gives a limit of 24 + 4 = 28; in a band of 20 that dot comes down to 21 * 20 / 28
        // = 15.
        if (room < limit) h = int(rtl::Round(extended(h) * room / limit));
        cases[i]->setdotheight(baseline - h);
    }
}

}  // namespace stats
