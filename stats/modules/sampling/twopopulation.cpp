/*
 * Draws pairs of samples from two populations, works out their two-sample statistics and hands the
 * pairs to a run step by step. vulgmat fills the class tables from the set-up and berekeningen
 * makes them ready for drawing. DrawPairs puts finished pairs in drawnahead_, opvoorraad moves
 * them into samplestock, and TakePairs advances showncount and current_ and enters the values in
 * statlist. The chosen test is read from the set-up at the moment of use, so after a change of
 * test Recompute has to run before stored values, range and null distribution agree again.
 * generation_ ties the cached counts to the stock they came from.
 */
#include "stats/modules/sampling/twopopulation.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/rtl/rtl.h"
#include "stats/numerics/axisscale.h"
#include "stats/numerics/gammanormal.h"
#include "stats/numerics/normaldraws.h"

namespace stats {

namespace {

// Tells a usable statistic from a missing one: NaN, infinity, anything too large for a double and
// MissingReal itself all fail.
bool Known(extended v) { return std::isfinite(double(v)) && std::fabs(v) < MissingReal; }

const char* const NumericTestNames[4] = {"t-test (equal variances)", "Wilcoxon rank sum test", "s1\u00B2/s2\u00B2",
                                         "Levene"};
const char* const ProportionTestNames[2] = {"z-test", "Chi-square"};

}  // namespace

// ------------------------------------------------------------------------------ populations

int ClassicTwoPopulationKind(int classic) {
    // The first three kinds are numbered differently in the two lists; from 3 on the numbers agree
    // and pass through. Classic 1 becomes NormalTable (9), so shaped() holds for it and normal()
    // does not: it is drawn from class weights, not from a mean and SD.
    switch (classic) {
        case 0: return twopopkind::Uniform;
        case 1: return twopopkind::NormalTable;
        case 2: return twopopkind::Proportions;
        default: return classic;
    }
}

void tshiftedpopulation::berekeningen() {
    // Hands over 81 weights starting at index 80, which is class 0. Weights that a shift has moved
    // into the buffer on either side therefore take no part in drawing until they are shifted
    // back.
    classes.SetHeights(std::span<const extended>(weights.data() + ShiftBuffer, PopulationClasses), 0);
}

// Moves the weights only; classes keeps the old heights until berekeningen runs. A weight in class
// 80 goes to class 81 on a shift of +1 and comes back on -1, which is what the buffer is for.
void tshiftedpopulation::Shift(int direction) {
    if (direction > 0) {
        // Source and target overlap, so a move to the right has to copy from the far end; a
        // forward copy would smear the first weight over the whole array. The move to the left is
        // the mirror case and can copy forwards.
        std::copy_backward(weights.begin(), weights.end() - 1, weights.end());
        weights.front() = 0;
    } else if (direction < 0) {
        std::copy(weights.begin() + 1, weights.end(), weights.begin());
        weights.back() = 0;
    }
}

// The order matters: the populations come first, then the null distribution and the default range,
// and the running range last because it starts from defaultlow and defaulthigh.
tsampling2run::tsampling2run(tdistsampling& setup) : setup_(&setup) {
    n1 = std::max(1, setup.samplesize1);
    n2 = std::max(1, setup.samplesize2);
    vulgmat(false);
    aanpassenverdeling();
    grenzenbepalen();
    statmin = defaultlow;
    statmax = defaulthigh;
}

void tsampling2run::vulgmat(bool equal) {
    tdistsampling& s = *setup_;
    drawnahead_.clear();
    pop1.Clear();
    // Kinds without a class table, normal and proportions, leave the switch below with this scale;
    // the others replace it.
    s.populationscale = 0.01L;
    auto table = [&](auto&& weight) {
        extended top = 0;
        for (int i = 0; i < 80; ++i) {
            pop1.Weight(i) = weight(i);
            top = std::max(top, pop1.Weight(i));
        }
        // Leaves 40% of room above the highest class. With the Classic kinds the scale cannot fall
        // below 0.014, even if all the weights are tiny.
        s.populationscale = 1.4L * (classickinds ? std::max(0.01L, top) : top);
    };
    switch (kind()) {
        case twopopkind::Uniform:
            // 80 classes of 0.0125 add up to 1. Class 80 stays empty here, as in the other
            // built-in shapes; an own distribution can use it as well.
            for (int i = 0; i < 80; ++i) pop1.Weight(i) = 0.0125L;
            s.populationscale = 0.05L;
            break;
        case twopopkind::NormalTable: {
            // Mean 20, SD 5: each class its share of the normal curve.
            extended top = 0.01L;
            for (int i = 0; i < 80; ++i) {
                // Class i covers i/2 to (i + 1)/2. Class 40 runs from 20 to 20.5, so z goes from 0
                // to 0.1 and the weight is about 0.0398.
                pop1.Weight(i) = NormalUpperTail((i / 2.0L - 20) / 5) - NormalUpperTail(((i + 1) / 2.0L - 20) / 5);
                top = std::max(top, pop1.Weight(i));
            }
            s.populationscale = 1.2L * top;
            break;
        }
        case twopopkind::Exponential:
            // Each weight is the exponential probability between i and i + 1 at a mean of 20
            // classes. Class 0 gets 1 - exp(-0.05), about 0.0488, and is the highest, so it sets
            // the scale. The tail beyond class 80 is left out, and the weights add up to about
            // 0.982.
            for (int i = 0; i < 80; ++i) pop1.Weight(i) = std::exp(-i / 20.0L) - std::exp(-(i + 1) / 20.0L);
            s.populationscale = 1.4L * pop1.Weight(0);
            break;
        case twopopkind::LeftSkewed: table([](int i) { return LeftSkewedShape[size_t(i)]; }); break;
        // The left-skewed table read backwards, so the two shapes are exact mirror images.
        case twopopkind::RightSkewed: table([](int i) { return LeftSkewedShape[size_t(79 - i)]; }); break;
        case twopopkind::TwoPeaks: table([](int i) { return TwoPeaksShape[size_t(i)]; }); break;
        case twopopkind::VShaped: table([](int i) { return VShape[size_t(i)]; }); break;
        case twopopkind::Own:
            for (int i = 0; i < PopulationClasses; ++i) pop1.Weight(i) = s.ownshape1[size_t(i)];
            s.populationscale = s.ownshapescale;
            break;
        default: break;
    }
    if (equal) {
        gelijken();
    } else if (kind() == twopopkind::Own &&
               std::any_of(s.ownshape2.begin(), s.ownshape2.end(), [](extended w) { return w != 0; })) {
        pop2.Clear();
        for (int i = 0; i < PopulationClasses; ++i) pop2.Weight(i) = s.ownshape2[size_t(i)];
    } else if (shaped()) {
        // A built-in shape (or an own distribution 2 never drawn) starts as population 1.
        pop2.Clear();
        for (int i = 0; i < PopulationClasses; ++i) pop2.Weight(i) = pop1.Weight(i);
    } else {
        pop2.Clear();
    }
    berekeningen();
}

// For normal and proportions the second population lives in the set-up, so the set-up itself is
// changed. For class tables the weights are copied and the cumulative shares of population 2 are
// rebuilt; those of population 1 are untouched.
void tsampling2run::gelijken() {
    tdistsampling& s = *setup_;
    drawnahead_.clear();
    if (normal()) {
        s.secondnormalmean = s.normalmean;
        s.secondnormalsd = s.normalsd;
    } else if (proportions()) {
        s.proportion2 = s.proportion1;
    } else {
        for (int i = 0; i < PopulationClasses; ++i) pop2.Weight(i) = pop1.Weight(i);
        pop2.berekeningen();
    }
}

bool tsampling2run::SetWeight(int population, int cls, extended weight) {
    // Normal and proportions have no classes to draw in, and the buffer classes cannot be edited,
    // so a class outside 0 .. 80 is refused here.
    if (!shaped() || cls < 0 || cls >= PopulationClasses) return false;
    tdistsampling& s = *setup_;
    tshiftedpopulation& p = population == 1 ? pop1 : pop2;
    if (p.Weight(cls) == weight) return false;
    drawnahead_.clear();
    auto& own = population == 1 ? s.ownshape1 : s.ownshape2;
    if (kind() != twopopkind::Own) {
        // Every shaped kind, the uniform one too, becomes the own distribution, so no weight is
        // ever made negative to keep a total.
        s.populationkind = twopopkind::Own;
        // vulgmat takes the scale of an own distribution from ownshapescale, so storing the
        // present scale keeps the height of the picture when the kind changes.
        s.ownshapescale = s.populationscale;
        p.Weight(cls) = weight;
        for (int i = 0; i < PopulationClasses; ++i) own[size_t(i)] = p.Weight(i);
        // Population 2 keeps its shape when the kind changes under it.
        if (population == 1) KeepOwnDistribution2();
    } else {
        p.Weight(cls) = weight;
        own[size_t(cls)] = weight;
    }
    berekeningen();
    return true;
}

// Copies classes 0 .. 80 as they stand after any shift; what lies in the buffer is not kept in the
// set-up.
void tsampling2run::KeepOwnDistribution2() {
    for (int i = 0; i < PopulationClasses; ++i) setup_->ownshape2[size_t(i)] = pop2.Weight(i);
}

extended tsampling2run::DrawValue(int population) const {
    const tdistsampling& s = *setup_;
    if (normal()) {
        const extended m = population == 1 ? s.normalmean : s.secondnormalmean;
        const extended sd = population == 1 ? s.normalsd : s.secondnormalsd;
        // Returns before any random number is drawn. DrawPairs counts on this: it reserves no
        // normal factors for a side whose sd is 0 or less.
        if (sd <= 0) return m;
        bool ok = true;
        return RandomNormal(ok, m, sd);
    }
    // A proportion yields 1 for a success and 0 for a failure, which DrawPair adds up with a
    // threshold of 0.5.
    if (proportions()) return rtl::Random() <= (population == 1 ? s.proportion1 : s.proportion2) ? 1 : 0;
    return (population == 1 ? pop1 : pop2).classes.Draw();
}

// ------------------------------------------------------------------------------ the stock

tstoredpair::tstoredpair(const tsamplepair& p, bool proportions)
    : shown(p.shown ? 1 : 0), drawnasproportions(proportions ? 1 : 0) {
    // The two kinds share the same slots: index 0 holds either the pooled t or the z.
    // drawnasproportions records which, and Statistic checks it before reading.
    if (proportions) {
        statistics[TestProportionZ] = p.proportionz;
        statistics[TestProportionChiSquare] = p.proportionchisquare;
    } else {
        statistics[TestPooledT] = p.pooledt;
        statistics[TestRankSum] = p.ranksum;
        statistics[TestVarianceRatio] = p.varianceratio;
        statistics[TestLevene] = p.levene;
    }
}

extended tstoredpair::Statistic(bool proportionskind, int test) const {
    if (proportionskind != bool(drawnasproportions) || test < 0 || test >= int(statistics.size())) return 0;
    return statistics[size_t(test)];
}

extended tstoredpair::Value() const {
    const extended v = Statistic(valueasproportions, valuetest);
    return Known(v) ? v : MissingReal;
}

void tpairstock::push_back(std::unique_ptr<tsamplepair> p, bool proportions) {
    // The stored record has to be made before the pointer is moved away on the next line. Both
    // containers grow together, so pair i stays at whole_[i - firstwhole_].
    stored_.emplace_back(*p, proportions);
    whole_.push_back(std::move(p));
}

void tpairstock::clear() {
    stored_.clear();
    whole_.clear();
    firstwhole_ = 0;
}

void tpairstock::PassBefore(size_t i) {
    // The clamp keeps the loop from popping an empty queue. The front only moves forward: with
    // firstwhole_ at 3, PassBefore(5) drops pairs 3 and 4, and PassBefore(2) does nothing.
    i = std::min(i, size());
    while (firstwhole_ < i) {
        whole_.pop_front();
        ++firstwhole_;
    }
}

// ------------------------------------------------------------------------------ statistics

void PairProportionStatistics(tsamplepair& p) {
    p.N = p.n1 + p.n2;
    p.share1 = p.n1 > 0 ? extended(p.successes1) / p.n1 : 0;
    p.share2 = p.n2 > 0 ? extended(p.successes2) / p.n2 : 0;
    // The pooled share gives the standard error under equal proportions. With 3 successes of 6 and
    // 3 of 15 the shares are 0.5 and 0.2, pooled is 6/21, the standard error about 0.218 and z
    // about 1.37. If both samples are all failures or all successes the error would be 0, so z is
    // set to 0.
    const extended pooled = p.N > 0 ? extended(p.successes1 + p.successes2) / p.N : 0;
    if (pooled > 0 && pooled < 1)
        p.proportionz = (p.share1 - p.share2) / std::sqrt((1 - pooled) * pooled * (1.0L / p.n1 + 1.0L / p.n2));
    else
        p.proportionz = 0;
    p.proportionchisquare = p.ChiSquare();
}

// One-way analysis of variance on the absolute deviations, computed from sums alone. For 0, 2, 4
// against 0, 1, 2 the sums A are 4 and 2 and the sums of squares 8 and 2; within is 8/3 + 2/3 =
// 10/3, zbar is 1, between is 4 x 2/3 = 8/3, and the result is 0.8.
extended LeveneStatistic(const tuitkomst& s1, const tuitkomst& s2) {
    const int a = s1.count, b = s2.count, N = a + b;
    if (a < 1 || b < 1) return MissingReal;
    // A sample of one has no deviation at all; the lists leave its sum of deviations missing.
    auto absolute = [](const tuitkomst& s) { return Known(s.sumabsolutedeviations) ? s.sumabsolutedeviations : 0; };
    const extended A1 = absolute(s1), A2 = absolute(s2);
    // The spread of the absolute deviations, Σd² - A²/n, for every size (the lists keep Σd²
    // there for samples of two).
    const extended W1 = s1.sumsquareddeviations - A1 * A1 / a, W2 = s2.sumsquareddeviations - A2 * A2 / b;
    // In a sample of two both deviations are equal, so it adds nothing here; two such samples
    // leave no spread to divide by. The condition below is written as a negated comparison so that
    // NaN also ends as MissingReal.
    const extended within = W1 + W2;
    // Rounding leaves a trace of a spread that is really none (samples of two, equal values).
    if (!(within > 1e-12L * (s1.sumsquareddeviations + s2.sumsquareddeviations))) return MissingReal;
    const extended zbar = (A1 + A2) / N;
    const extended between =
        (N - 2) * (a * (A1 / a - zbar) * (A1 / a - zbar) + b * (A2 / b - zbar) * (A2 / b - zbar));
    return std::max<extended>(0, between / within);
}

int tsampling2run::test() const {
    // Clamping keeps the result a valid index for the name tables whatever the set-up holds. The
    // Classic kinds stop at the variance ratio, so a stored Levene (3) is treated there as 2.
    return proportions() ? std::clamp(setup_->test, 0, 1) : std::clamp(setup_->statistic, 0, classickinds ? 2 : 3);
}

std::string tsampling2run::TestName() const {
    return proportions() ? ProportionTestNames[test()] : NumericTestNames[test()];
}

extended tsampling2run::ChosenStatistic(const tsamplepair& p) const {
    extended v;
    if (proportions()) {
        v = test() == TestProportionZ ? p.proportionz : p.proportionchisquare;
    } else {
        switch (test()) {
            case TestPooledT: v = p.pooledt; break;
            case TestRankSum: v = p.ranksum; break;
            case TestVarianceRatio: v = p.varianceratio; break;
            default: v = p.levene; break;
        }
    }
    return Known(v) ? v : MissingReal;
}


// The order is binding: sort, summarise, copy the summaries into the pair, and then call PooledT,
// WelchT and VarianceRatio, which take no arguments and work from the pair's own fields. All tests
// are computed whichever is chosen, so a change of test needs no new draws.
void tsampling2run::FillStatistics(tsamplepair& p, tsortlist& first, tsortlist& second) {
    first.Sort();
    second.Sort();
    first.ComputeStatistics();
    second.ComputeStatistics();
    const tuitkomst &a = first.current, &b = second.current;
    p.levene = LeveneStatistic(a, b);
    p.sd1 = a.sd;
    p.sd2 = b.sd;
    p.mean1 = a.mean;
    p.mean2 = b.mean;
    p.skewness1 = a.skewness;
    p.skewness2 = b.skewness;
    p.minimum1 = a.minimum;
    p.minimum2 = b.minimum;
    p.maximum1 = a.maximum;
    p.maximum2 = b.maximum;
    p.median1 = a.median;
    p.median2 = b.median;
    p.firstquartile1 = a.firstquartile;
    p.firstquartile2 = b.firstquartile;
    p.thirdquartile1 = a.thirdquartile;
    p.thirdquartile2 = b.thirdquartile;
    p.n1 = first.Count();
    p.n2 = second.Count();
    p.N = p.n1 + p.n2;
    p.ranksum = RankSum(first, second);
    // Undefined with fewer than two values on either side (no SD) or none to pool (n1 = n2 = 1).
    p.pooledt = p.N > 2 ? p.PooledT() : MissingReal;
    if (!Known(p.pooledt)) p.pooledt = MissingReal;
    p.separatet = p.WelchT();
    if (!Known(p.separatet)) p.separatet = MissingReal;
    p.varianceratio = p.VarianceRatio();
    if (!Known(p.varianceratio)) p.varianceratio = MissingReal;
}

void tsampling2run::Widen(extended v) {
    // MissingReal is a huge number; let through, it would stretch the range beyond use.
    if (!Known(v)) return;
    statmin = std::min(statmin, v);
    statmax = std::max(statmax, v);
}

// Fields that do not matter for the kind keep their defaults, so changing a proportion while the
// kind is normal does not discard pairs. The chosen test is left out on purpose of the comparison,
// since a pair carries the statistics of all tests of its kind.
tsampling2run::tdrawsource tsampling2run::Source(int size1, int size2) const {
    const tdistsampling& s = *setup_;
    tdrawsource d;
    d.kind = kind();
    d.n1 = size1;
    d.n2 = size2;
    if (normal()) {
        d.mean1 = s.normalmean;
        d.sd1 = s.normalsd;
        d.mean2 = s.secondnormalmean;
        d.sd2 = s.secondnormalsd;
    } else if (proportions()) {
        d.p1 = s.proportion1;
        d.p2 = s.proportion2;
    } else {
        d.weights1 = pop1.weights;
        d.weights2 = pop2.weights;
    }
    return d;
}

void tsampling2run::KeepDrawnAheadFrom(const tdrawsource& source) {
    if (source == drawnfrom_) return;
    drawnahead_.clear();
    drawnfrom_ = source;
}

// Changes nothing but the new pair and the two lists passed in, so several threads can run it at
// once as long as each brings its own lists and the factors cover every normal side with sd > 0.
std::unique_ptr<tsamplepair> tsampling2run::DrawPair(int size1, int size2, std::span<const tnormalfactors> factors,
                                                     tsortlist& l1, tsortlist& l2) const {
    auto p = std::make_unique<tsamplepair>();
    l1.ClearAll();
    l2.ClearAll();
    p->values1.resize(size_t(size1));
    p->values2.resize(size_t(size2));
    const tdistsampling& s = *setup_;
    for (int pop = 1; pop <= 2; ++pop) {
        auto& values = pop == 1 ? p->values1 : p->values2;
        tsortlist& list = pop == 1 ? l1 : l2;
        const extended mean = pop == 1 ? s.normalmean : s.secondnormalmean;
        const extended sd = pop == 1 ? s.normalsd : s.secondnormalsd;
        int green = 0;
        for (tposition& v : values) {
            if (!factors.empty() && sd > 0) {
                v.value = NormalFromFactors(mean, sd, factors.front());
                // Moves on to the next factor. Population 1 uses up its share first and population
                // 2 continues where it stopped, in line with the count made in DrawPairs.
                factors = factors.subspan(1);
            } else {
                v.value = DrawValue(pop);
            }
            if (proportions())
                green += v.value >= 0.5L ? 1 : 0;
            else
                list.Add(tmysort(v.value));
        }
        (pop == 1 ? p->successes1 : p->successes2) = green;
    }
    // Proportions need no sorted lists: the counts of successes are enough, and the shares also
    // serve as the means.
    if (proportions()) {
        p->n1 = size1;
        p->n2 = size2;
        PairProportionStatistics(*p);
        p->mean1 = p->share1;
        p->mean2 = p->share2;
    } else {
        FillStatistics(*p, l1, l2);
    }
    return p;
}

void tsampling2run::DrawPairs(int count, int size1, int size2, std::deque<std::unique_ptr<tsamplepair>>& into) {
    if (count <= 0) return;
    // The other kinds draw from the shared random generator inside DrawPair, so they run one after
    // another and can use the member lists.
    if (!normal()) {
        for (int i = 0; i < count; ++i) into.push_back(DrawPair(size1, size2, {}, list1, list2));
        return;
    }
    // The uniforms of all the pairs in the order of one draw after another (a side with sd <= 0
    // draws nothing); then each pair's logarithms, cosines, sorting and statistics apart from
    // the others, a long batch on several threads.
    const tdistsampling& s = *setup_;
    // With sizes 6 and 15 and both SDs positive a pair takes 21 factors, so pair 2 owns factors 42
    // to 62. If one SD is 0 its side takes none, and the slices stay aligned.
    const size_t perpair = size_t(s.normalsd > 0 ? size1 : 0) + size_t(s.secondnormalsd > 0 ? size2 : 0);
    std::vector<tnormalfactors> factors(perpair * size_t(count));
    // All random numbers are drawn here, before the work is divided, so the outcome does not
    // depend on how many threads take part.
    DrawNormalUniforms(factors);
    std::vector<std::unique_ptr<tsamplepair>> pairs(static_cast<size_t>(count));
    // A part a pair, over as many threads as the draws are worth: the threads that come late to
    // a busy machine leave the rest to the others.
    const size_t threads = NormalDrawParts(factors.size());
    RunInParts(size_t(count), threads > 1 ? size_t(count) : 1, [&](size_t from, size_t to) {
        // Each part has its own lists; sharing list1 and list2 between threads would mix the
        // values of different pairs.
        tsortlist a, b;
        for (size_t i = from; i < to; ++i) {
            const std::span<tnormalfactors> own = std::span(factors).subspan(i * perpair, perpair);
            NormalFactorsInPlace(own);
            pairs[i] = DrawPair(size1, size2, own, a, b);
        }
    }, threads);
    // Appended by index and not by time of completion, which keeps the order of drawing.
    for (auto& p : pairs) into.push_back(std::move(p));
}

void tsampling2run::opvoorraad(int count) {
    // Pairs drawn from other populations or sizes must go before the shortfall is counted. With
    // count 50 and 12 pairs still valid, 38 are drawn; if more than 50 wait, the count is
    // negative, nothing is drawn and the surplus stays for the next refill.
    KeepDrawnAheadFrom(Source(n1, n2));
    // The pairs drawn ahead first, then the rest drawn now.
    DrawPairs(count - DrawnAhead(), n1, n2, drawnahead_);
    for (int k = 0; k < count; ++k) {
        std::unique_ptr<tsamplepair> p = std::move(drawnahead_.front());
        drawnahead_.pop_front();
        // The value and the range follow the test chosen now, as if the pair were drawn now.
        p->value = ChosenStatistic(*p);
        Widen(p->value);
        samplestock.push_back(std::move(p), proportions());
        // A new stored record points at numeric test 0 by default, so its value must be tied to
        // the current kind and test before anything reads Value().
        samplestock[samplestock.size() - 1].SetValue(proportions(), test());
    }
}

void tsampling2run::DrawTowardsBatch(int batch) {
    KeepDrawnAheadFrom(Source(n1, n2));
    const int needed = batch - DrawnAhead();
    if (needed <= 0) return;
    // Even shares over the steps left before the stock runs out; at most two pairs a step, so a
    // step that empties the stock early leaves the rest to its refill.
    const int stepsleft = int(samplestock.size()) - showncount + 1;
    // The last term is a division rounded up. With 40 pairs needed and 30 steps left it gives 69 /
    // 30 = 2, with 5 needed and 10 left 14 / 10 = 1. stepsleft is at least 1 because showncount
    // never passes the stock.
    const int share = std::min({needed, 2, (needed + stepsleft - 1) / stepsleft});
    DrawPairs(share, n1, n2, drawnahead_);
}

bool tsampling2run::DrawAheadOfStart(int size1, int size2, int batch) {
    // The same lower limit as in Start; otherwise the run's first refill would see a different
    // source and drop the pairs drawn here.
    size1 = std::max(1, size1);
    size2 = std::max(1, size2);
    KeepDrawnAheadFrom(Source(size1, size2));
    if (DrawnAhead() >= batch) return false;
    DrawPairs(1, size1, size2, drawnahead_);
    return DrawnAhead() < batch;
}

tsampling2run::ttaken tsampling2run::TakePairs(int k, bool fast, int batch) {
    ttaken r;
    if (k <= 0) return r;
    const int ahead = int(samplestock.size()) - showncount;
    // True when k exceeds the pairs not yet taken. With k = 5 and 2 pairs ahead at least 3 more
    // are drawn, or a full batch if that is larger.
    if (k - 1 >= ahead) {
        opvoorraad(std::max(batch, k - ahead));
        r.refilled = true;
    }
    for (int i = 0; i < k; ++i) {
        tstoredpair& p = samplestock[size_t(showncount + i)];
        // The pairs passed over in this step count as shown at once; the last one does so only in
        // a fast run, and otherwise waits for MarkCurrentShown.
        p.shown = (i < k - 1 || fast) ? 1 : 0;
        if (tsamplepair* whole = samplestock.Whole(size_t(showncount + i))) whole->shown = p.shown;
        // Stores the pair's place, not its value, and sorts by what Value() gives. The pair enters
        // the collection even if it is not shown yet; one without a value stays out.
        if (Known(p.Value())) statlist.InsertSorted(showncount + i);
    }
    // From the sums kept as the statistics came in: a long run takes each pair as fast as its first.
    statlist.SummariseRunning();
    showncount += k;
    // current_ still points at the previous pair here. It has to be marked shown before its whole
    // record is released below, since Current() would then give nullptr, and Tally relies on
    // earlier pairs being settled.
    MarkCurrentShown();
    // Only the new current pair keeps its whole record (its values, landing and figures).
    samplestock.PassBefore(size_t(showncount - 1));
    current_ = showncount - 1;
    tsamplepair& c = *samplestock.Whole(size_t(current_));
    c.shown = samplestock[size_t(current_)].shown = fast ? 1 : 0;
    for (auto* values : {&c.values1, &c.values2})
        for (tposition& v : *values) v.landed = fast ? 1 : 0;
    if (!r.refilled) DrawTowardsBatch(batch);
    r.count = k;
    return r;
}

void tsampling2run::MarkCurrentShown() {
    if (tsamplepair* p = Current()) p->shown = samplestock[size_t(current_)].shown = 1;
}

template <class Count, class CountCurrent>
void tsampling2run::Tally(size_t& upto, const Count& count, const CountCurrent& current) const {
    // Every pair before the current one is shown for good.
    const size_t settled = std::min(size_t(std::max(current_, 0)), samplestock.size());
    // upto belongs to the caller's cache and survives between calls, so a settled pair is visited
    // once per cache and a redraw costs only the pairs added since. Pairs without a value are
    // passed too, without being counted.
    for (; upto < settled; ++upto) {
        const tstoredpair& p = samplestock[upto];
        if (p.shown && Known(p.Value())) count(p.Value());
    }
    // The current pair is reported apart and does not advance upto, because its shown flag can
    // still change.
    if (current_ >= 0 && size_t(current_) < samplestock.size()) {
        const tstoredpair& p = samplestock[size_t(current_)];
        if (p.shown && Known(p.Value())) current(p.Value());
    }
}

const std::vector<int>& tsampling2run::ClassCounts(extended lo, extended hi, extended w, int classes,
                                                   int& shown) const {
    tclasstally& t = classtally_;
    // Any difference in classes or generation starts the count again from pair 0, as the old
    // counts no longer describe these values.
    if (t.generation != generation_ || t.lo != lo || t.hi != hi || t.w != w || int(t.counts.size()) != classes) {
        t = tclasstally{generation_, lo, hi, w, 0, 0, std::vector<int>(size_t(std::max(classes, 0)), 0), {}};
    }
    auto into = [&](std::vector<int>& counts, int& n) {
        return [&counts, &n, lo, hi, w](extended v) {
            // Counted before the range check, so the total includes values outside lo .. hi.
            ++n;
            if (v < lo || v > hi) return;
            // Classes are centred on lo + i w. With lo = -3 and w = 0.5 a value of -2.3 gives 1.4,
            // rounded to class 1, whose centre is -2.5.
            const int i = int(rtl::Round((v - lo) / w));
            if (i >= 0 && i < int(counts.size())) ++counts[size_t(i)];
        };
    };
    bool withcurrent = false;
    int n = 0;
    Tally(t.upto, into(t.counts, t.shown), [&](extended v) {
        withcurrent = true;
        // The current pair is added to a copy. Added to t.counts it would be counted a second time
        // once it is settled.
        t.withcurrent = t.counts;
        n = t.shown;
        into(t.withcurrent, n)(v);
    });
    shown = withcurrent ? n : t.shown;
    // The reference points into the cache, so the next call can change what it shows.
    return withcurrent ? t.withcurrent : t.counts;
}

std::array<int, 3> tsampling2run::SeparatorCounts(extended low, extended high) const {
    tseparatortally& t = separatortally_;
    if (t.generation != generation_ || t.low != low || t.high != high) t = tseparatortally{generation_, low, high};
    // A value exactly on a separator belongs to the outer region.
    auto region = [low, high](extended v) { return v <= low ? 0 : v >= high ? 2 : 1; };
    std::array<int, 3> counts{};
    Tally(t.upto, [&](extended v) { ++t.counts[size_t(region(v))]; }, [&](extended v) { ++counts[size_t(region(v))]; });
    for (size_t i = 0; i < 3; ++i) counts[i] += t.counts[i];
    return counts;
}

int tsampling2run::ShownPairs() const {
    int n = 0;
    for (const tstoredpair& p : samplestock) n += p.shown && Known(p.Value()) ? 1 : 0;
    return n;
}

// Unlike Clear it leaves drawnahead_ alone, so pairs prepared by DrawAheadOfStart survive;
// opvoorraad still drops them if they no longer match. The new generation matters because cached
// positions would otherwise refer to the emptied stock.
void tsampling2run::Start(int size1, int size2) {
    ++generation_;
    n1 = std::max(1, size1);
    n2 = std::max(1, size2);
    current_ = -1;
    samplestock.clear();
    statlist.ClearAll();
    showncount = 0;
    statmin = defaultlow;
    statmax = defaulthigh;
}

void tsampling2run::Clear() {
    ++generation_;
    current_ = -1;
    drawnahead_.clear();
    statlist.ClearAll();
    aanpassenverdeling();
    grenzenbepalen();
    statmin = defaultlow;
    statmax = defaulthigh;
    samplestock.clear();
    showncount = 0;
}

void tsampling2run::aanpassenverdeling() {
    // The sizes come from the set-up and not from the run's n1 and n2, so the distribution can
    // follow an edit before a run starts.
    const int a = std::max(1, setup_->samplesize1), b = std::max(1, setup_->samplesize2), N = a + b;
    tverdeling d;
    auto normal = [&](extended m, extended sd) {
        d.kind = distkind::Normal;
        d.real1 = m;
        d.real2 = sd;
    };
    // The quantiles exist for every size the edits allow; a refusal keeps the separator as it was.
    auto quantile = [](extended q, extended keep) { return Known(q) ? q : keep; };
    if (proportions()) {
        if (test() == TestProportionZ) {
            normal(0, 1);
            separators = {-1.96L, 1.96L};
        } else {
            d.kind = distkind::ChiSquare;
            d.int1 = 1;
            separators = {quantile(ChiSquareQuantile(1, 0.025L), separators[0]),
                          quantile(ChiSquareQuantile(1, 0.975L), separators[1])};
        }
    } else {
        switch (test()) {
            case TestPooledT:
                d.kind = distkind::StudentT;
                d.int1 = std::max(1, N - 2);
                separators = {-1.96L, 1.96L};
                break;
            case TestRankSum: {
                // Mean and SD of the rank sum of sample 1 without a difference between the
                // populations. For sizes 6 and 15 the mean is 66 and the SD the root of 165, about
                // 12.85, which puts the separators near 40.3 and 91.7.
                const extended m = a * (N + 1) / 2.0L, sd = std::sqrt(extended(a) * b * (N + 1) / 12);
                normal(m, sd);
                separators = {m - 2 * sd, m + 2 * sd};
                break;
            }
            case TestVarianceRatio:
                d.kind = distkind::F;
                // A sample of one would give 0 degrees of freedom, for which F is not defined,
                // hence the minimum of 1.
                d.int1 = std::max(1, a - 1);
                d.int2 = std::max(1, b - 1);
                separators = {quantile(FisherQuantile(d.int1, d.int2, 0.025L), separators[0]),
                              quantile(FisherQuantile(d.int1, d.int2, 0.975L), separators[1])};
                break;
            default:
                d.kind = distkind::F;
                d.int1 = 1;
                d.int2 = std::max(1, N - 2);
                // Levene rejects for large values alone, so the upper separator takes the whole
                // 5%; the lower one keeps the value it had.
                separators[1] = quantile(FisherQuantile(1, d.int2, 0.95L), separators[1]);
                break;
        }
    }
    nulldist = d;
}

void tsampling2run::grenzenbepalen() {
    const extended a = std::max(1, setup_->samplesize1), b = std::max(1, setup_->samplesize2), N = a + b;
    if (proportions()) {
        defaultlow = test() == TestProportionZ ? -3 : 0;
        defaulthigh = test() == TestProportionZ ? 3 : 4;
        return;
    }
    switch (test()) {
        case TestPooledT:
            defaultlow = -3;
            defaulthigh = 3;
            break;
        case TestRankSum: {
            const extended c = a * N / 2, sd = std::sqrt(a * b * (N + 1) / 12);
            // The limits keep the range within 0 and a N. For two samples of one the SD is 0.5 and
            // the bounds -0.5 and 2.5 are cut to 0 and 2.
            defaultlow = std::max<extended>(c - 3 * sd, 0);
            defaulthigh = std::min<extended>(a * N, c + 3 * sd);
            break;
        }
        default:
            defaultlow = 0;
            defaulthigh = 3;
            break;
    }
}

void tsampling2run::Recompute() {
    ++generation_;
    aanpassenverdeling();
    grenzenbepalen();
    statmin = defaultlow;
    statmax = defaulthigh;
    // The collection is ordered by value, so it must be emptied before the values change under it
    // and is rebuilt below.
    statlist.ClearAll();
    std::vector<uint32_t> taken;
    for (int i = 0; i < int(samplestock.size()); ++i) {
        tstoredpair& p = samplestock[size_t(i)];
        p.SetValue(proportions(), test());
        const extended v = p.Value();
        if (tsamplepair* whole = samplestock.Whole(size_t(i))) whole->value = v;
        // Pairs still waiting in the stock widen the range as well, just as they did on entering
        // it in opvoorraad; the collection takes only those before showncount.
        Widen(v);
        if (i < showncount && Known(v)) taken.push_back(uint32_t(i));
    }
    statlist.Assign(std::move(taken));
    statlist.ComputeStatistics();
}

}  // namespace stats
