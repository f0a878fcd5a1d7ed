// The dancing windows' model: the least-squares line against a plain fit, the equation texts,
// the sampling without replacement, the memory ring, a population without spread, the
// statistics records, and the population swap around the windows.
#include "stats/modules/resampling/dancing.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/rtl/rtl.h"
#include "stats/app/documentnames.h"
#include "stats/data/manysamplesdataset.h"
#include "stats/math/matrices.h"
#include "stats/modules/resampling/tests/populations.h"

namespace stats {
namespace {

// Checks the least-squares line by itself, then the sampling model that draws such lines from a
// population, then the exchange of data sets when a window opens and closes. A tregres gathers
// points through Add and has its results after Calculate. The model needs its data set, x and y
// before berekenpopulatie, and StartRun before the first volgendestap; each step marks the sampled
// cases as selected in the data set and leaves its line in current. The last test works on global
// data sets and therefore sets and clears them itself.
TEST(DancingRegression, EqualsAPlainLeastSquaresFit) {
    const std::vector<double> xs{1, 2, 3, 4, 5, 6, 7, 8}, ys{2.1, 3.9, 6.2, 7.8, 10.1, 12.2, 13.8, 16.3};
    tregres line;
    for (size_t i = 0; i < xs.size(); ++i) line.Add(xs[i], ys[i]);
    line.Calculate();
    // The fit worked out from the deviations, not the running sums.
    const double n = double(xs.size());
    double mx = 0, my = 0;
    for (size_t i = 0; i < xs.size(); ++i) mx += xs[i] / n, my += ys[i] / n;
    double sxx = 0, syy = 0, sxy = 0;
    for (size_t i = 0; i < xs.size(); ++i) {
        sxx += (xs[i] - mx) * (xs[i] - mx);
        syy += (ys[i] - my) * (ys[i] - my);
        sxy += (xs[i] - mx) * (ys[i] - my);
    }
    const double b = sxy / sxx, a = my - b * mx;
    double sse = 0;
    for (size_t i = 0; i < xs.size(); ++i) sse += std::pow(ys[i] - a - b * xs[i], 2);
    // Two fitted coefficients cost two degrees of freedom, so the divisor is 8 - 2 = 6.
    const double s = std::sqrt(sse / (n - 2));
    ASSERT_TRUE(line.valid);
    EXPECT_NEAR(double(line.r), sxy / std::sqrt(sxx * syy), 1e-12);
    EXPECT_NEAR(double(line.slope), b, 1e-12);
    EXPECT_NEAR(double(line.intercept), a, 1e-12);
    EXPECT_NEAR(double(line.residualsd), s, 1e-9);
    EXPECT_NEAR(double(line.seslope), s / std::sqrt(sxx), 1e-9);
    EXPECT_NEAR(double(line.seintercept), s * std::sqrt(1 / n + mx * mx / sxx), 1e-9);
}

// Five points at x = 3 have no spread in x. Two points do fix a slope, here 2, but leave n - 2 = 0
// degrees of freedom for the residuals, so that line counts as undefined too.
TEST(DancingRegression, UndefinedLinesKeepTheirZeros) {
    tregres constant, two;
    for (int i = 0; i < 5; ++i) constant.Add(3, i);
    constant.Calculate();
    two.Add(1, 1), two.Add(2, 3);
    two.Calculate();
    for (const tregres* l : {&constant, &two}) {
        EXPECT_FALSE(l->valid);
        EXPECT_EQ(l->slope, 0);
        EXPECT_EQ(l->intercept, 0);
        EXPECT_EQ(l->r, 0);
    }
}

// a is the intercept and b the slope. A zero term is left out unless both are zero, a minus sign
// stands apart from its number, and 1.5 stays "1.5" although two decimals are allowed.
TEST(DancingRegression, EquationTexts) {
    struct {
        extended a, b;
        const char* text;
    } const cases[] = {
        {0, 2, "2 x"},          {0, -2, " - 2 x"},             {0, 0, "0"},
        {1.5, 2, "1.5 + 2 x"}, {-1.5, -0.25, "- 1.5 - 0.25 x"}, {3, 0, "3"},
    };
    for (const auto& c : cases) EXPECT_EQ(EquationText("x", c.a, c.b, 2), c.text) << double(c.a) << " " << double(c.b);
}

// A data set of N pairs y = 2x + 1 + a wobble, with one case lacking y.
std::unique_ptr<tsetup> Pairs(int N) {
    Values x, y;
    for (int i = 0; i < N; ++i) {
        x.push_back(i);
        // The wobble runs from -2 to 2 without random numbers: i = 0, 1, 2 give -2, 0, 2 and so y
        // = -1, 3, 7.
        y.push_back(2 * i + 1 + ((i * 7) % 5) - 2);
    }
    x.push_back(N);
    y.push_back(MissingReal);
    return Population({{"x", x}, {"y", y}});
}

// ds stands before model because the model keeps plain pointers into it: members are built in this
// order and destroyed in reverse, so the data set outlives its user.
struct tplots {
    std::unique_ptr<tsetup> ds;
    tdancingplots model{50};
    explicit tplots(int N) : ds(Pairs(N)) {
        model.SetDataSet(ds.get());
        model.x = &(*ds->variables)[0];
        model.y = &(*ds->variables)[1];
        model.berekenpopulatie();
    }
    int Selected() const {
        int k = 0;
        for (tpersoon& c : *ds->cases) k += c.selected();
        return k;
    }
};

TEST(DancingPlots, PopulationLeavesOutCasesWithoutBothValues) {
    tplots p(40);
    EXPECT_EQ(p.model.N(), 40);
    EXPECT_EQ(p.Selected(), 0);  // no point shows before the first sample
    // x runs from 0 to 39 and a tenth of that, 3.9, is added at both ends. Had the case without y
    // counted, x would reach 40 and the limits would be -4 and 44.
    EXPECT_NEAR(double(p.model.xmin), -3.9, 1e-12);
    EXPECT_NEAR(double(p.model.xmax), 42.9, 1e-12);
}

TEST(DancingPlots, EitherWayOfDrawingLeavesExactlyN) {
    rtl::SetRandSeed(7);
    // For a sample of 30, 60 is exactly twice the size, 61 and 100 are more, and 31 leaves out a
    // single case.
    for (int N : {60, 61, 100, 31}) {
        tplots p(N);
        p.model.StartRun();
        for (int k = 0; k < 20; ++k) {
            p.model.volgendestap(30, false);
            ASSERT_EQ(p.Selected(), 30) << N;
            ASSERT_EQ(p.model.current->n, 30);
        }
        EXPECT_EQ(p.model.statistics->cases->Count(), 20);
    }
}

TEST(DancingPlots, TheWholePopulationGivesThePopulationLine) {
    tplots p(45);
    p.model.StartRun();
    p.model.volgendestap(45, false);
    // Drawn without replacement, 45 of 45 is the whole population; the tolerance allows for sums
    // added in another order.
    EXPECT_NEAR(double(p.model.current->slope), double(p.model.populationline.slope), 1e-12);
    EXPECT_NEAR(double(p.model.current->intercept), double(p.model.populationline.intercept), 1e-12);
}

TEST(DancingPlots, TheMemoryRingReplacesTheOldestAndShowsAtMost49) {
    tplots p(100);
    p.model.StartRun();
    p.model.volgendestap(30, true);
    const tregres* first = p.model.memory[1].get();  // the first remembered sample lands in slot 1
    ASSERT_EQ(first, p.model.current.get());
    // Samples 2 to 50 fill the other slots of the ring of 50, so sample 51 is the first to come
    // back to slot 1.
    for (int k = 2; k <= 50; ++k) p.model.volgendestap(30, true);
    EXPECT_EQ(p.model.memory[1].get(), first);
    EXPECT_EQ(p.model.MemoryLines().size(), 49u);
    p.model.volgendestap(30, true);  // the 51st
    EXPECT_NE(p.model.memory[1].get(), first);
    EXPECT_EQ(p.model.memory[1].get(), p.model.current.get());
    EXPECT_EQ(p.model.MemoryLines().size(), 49u);
    // "Show memory" switched on in a run starts from an empty ring; the current line stays.
    p.model.ClearMemory();
    EXPECT_TRUE(p.model.MemoryLines().empty());
    EXPECT_TRUE(p.model.current);
}

TEST(DancingPlots, ConstantXGivesAUnitRangeAndZeroLines) {
    auto ds = Population({{"x", Values(20, 4.0)}, {"y", Range(1, 20)}});
    tdancingplots m(50);
    m.SetDataSet(ds.get());
    m.x = &(*ds->variables)[0];
    m.y = &(*ds->variables)[1];
    m.berekenpopulatie();
    // The spread of x is 0, so a tenth of it would add nothing; the limits go one unit to either
    // side of 4.
    EXPECT_EQ(m.xmin, 3);
    EXPECT_EQ(m.xmax, 5);
    EXPECT_FALSE(m.populationline.valid);
    EXPECT_EQ(EquationText("x", m.populationline.intercept, m.populationline.slope, 2), "0");
    m.StartRun();
    m.volgendestap(10, false);
    tsetup& s = *m.statistics;
    ASSERT_EQ(s.variables->Count(), 9);
    tpersoon& record = (*s.cases)[0];
    // Starts at 1 so that the zeros checked below must have come from the record.
    extended v = 1;
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(GetCaseValue(s, (*s.variables)[i], record, v));
        EXPECT_EQ(v, 0) << i;
    }
    ASSERT_TRUE(GetCaseValue(s, (*s.variables)[5], record, v));
    EXPECT_EQ(v, 4);  // the mean of x still comes from the sums
}

TEST(DancingPlots, SeededSamplesAreFairAndTheirSlopesCentreOnThePopulation) {
    rtl::SetRandSeed(20261219);
    tplots p(100);
    p.model.StartRun();
    std::vector<int> inclusions(100, 0);
    extended slopes = 0;
    const int K = 2000;
    for (int k = 0; k < K; ++k) {
        p.model.volgendestap(30, false);
        int i = 0, taken = 0;
        // Walks the population, not all cases of the data set: the 101st case, without y, would
        // run past the 100 counters.
        for (tpersoon* c : p.model.population) {
            if (c->selected()) ++inclusions[size_t(i)], ++taken;
            ++i;
        }
        ASSERT_EQ(taken, 30);  // distinct cases: the flags count each case once
        slopes += p.model.current->slope;
    }
    const double expected = K * 30.0 / 100;
    double chi = 0;
    for (int k : inclusions) chi += (k - expected) * (k - expected) / expected;
    // The expected count per case is 2000 * 30 / 100 = 600. Without replacement a count varies by
    // 2000 * 0.3 * 0.7 = 420 rather than 600, so fair draws give a sum near 70, well below the
    // limit.
    EXPECT_LT(chi, 134.6);  // chi-square, 99 degrees of freedom, 1 %
    const extended meanslope = slopes / K;
    const tregres& line = p.model.populationline;
    EXPECT_LT(std::fabs(double(meanslope - line.slope)), 4 * double(line.seslope));
}

TEST(DancingDataSet, ThePopulationOutlivesTheWindowsAndTheOwnDataSetComesBack) {
    ManySamplesDataSet.reset();
    CurrentDataSet = Pairs(5);
    // A plain pointer, kept to recognise the object while its ownership moves between the globals.
    tsetup* own = CurrentDataSet.get();
    CommandLineDataFile.clear();
    {
        // The constructor puts the own data set aside and the destructor brings it back, so the
        // braces decide when the swap ends.
        tdancingdataset window;
        EXPECT_EQ(CurrentDataSet, nullptr);  // no population yet
        CurrentDataSet = Pairs(8);           // opened in the window
    }
    EXPECT_EQ(CurrentDataSet.get(), own);
    ASSERT_TRUE(ManySamplesDataSet);
    tsetup* population = ManySamplesDataSet.get();
    {
        tdancingdataset again;
        EXPECT_EQ(CurrentDataSet.get(), population);
    }
    EXPECT_EQ(CurrentDataSet.get(), own);
    // A data set read at start and not yet taken by the table becomes the population once.
    ManySamplesDataSet.reset();
    CommandLineDataFile = "start.tbn";
    {
        tdancingdataset window;
        EXPECT_EQ(CurrentDataSet.get(), own);
    }
    // The data set stays on as the population, so nothing returns to CurrentDataSet; the cleared
    // name keeps a later window from taking a data set this way again.
    EXPECT_EQ(ManySamplesDataSet.get(), own);
    EXPECT_EQ(CurrentDataSet, nullptr);
    EXPECT_TRUE(CommandLineDataFile.empty());
    ManySamplesDataSet.reset();
}

}  // namespace
}  // namespace stats
