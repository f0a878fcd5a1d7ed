/*
 * Runs the game itself: a distribution is picked in secret, draws from it are added in batches and
 * dropped one by one, and the player's answer is scored. startsimuleren has to come first because
 * it sizes the counts; then opvoorraad adds draws, StartBatch starts their fall and Tick moves it
 * on. Two sets of counts run side by side: valuecounts and blacktotal cover all draws made, while
 * shownvaluecounts, blackshown and shown cover those landed. Each draw also extends the comparison
 * samples of both distributions, so these have the same size as the player's sample.
 */
#include "stats/modules/devices/gokgame.h"

#include <algorithm>
#include <cmath>

#include "stats/app/numbertext.h"
#include "stats/numerics/axisscale.h"

namespace stats {

bool tgokgame::CanPlay(tgok& g, tgokpage page) {
    switch (page) {
        case tgokpage::pool:
            // Reading comes first because it fills values1 and values2 in g, which are tested
            // next; the call therefore changes g.
            return g.ParseNumberList() && !g.values1.empty() && !g.values2.empty();
        case tgokpage::proportions:
            return std::isfinite(g.prop1) && std::isfinite(g.prop2);
        case tgokpage::normal:
            return NormalUsable(g.mean1, g.sd1) && NormalUsable(g.mean2, g.sd2);
    }
    return false;
}

// Resets what belongs to one game but leaves score, games and correct, which run on until
// StartAgain.
void tgokgame::startsimuleren(tgok& g, tgokpage p) {
    page = p;
    sumx = sumxx = 0;
    playing = true;
    chosen1 = rtl::Random(2) == 1;
    // Drawn values come from these copies, while the comparison samples use the parameters of g
    // directly.
    chosenmean = chosen1 ? g.mean1 : g.mean2;
    chosensd = chosen1 ? g.sd1 : g.sd2;
    draws.clear();
    g.simsums1.assign(ComparisonSamples, 0);
    g.simsums2.assign(ComparisonSamples, 0);
    blackshown = shown = blacktotal = 0;
    settled = lastbatch = 0;
    falling = false;
    // Negative because stacks grow upwards: each landed draw lifts its column by 8 pixels.
    fallscale = -8;
    fallbase = bottom;
    answerstate = -1;
    barmax = 0;
    // The order matters: the distinct numbers have to be known before the comparison rows and the
    // two count vectors are sized to them.
    if (g.ParseNumberList()) g.CountDistinctValues();
    g.ClearComparisonCounts();
    valuecounts.assign(g.distinct.size(), 0);
    shownvaluecounts.assign(g.distinct.size(), 0);
    showcomparison = true;
}

void tgokgame::opvoorraad(tgok& g, int n) {
    // Each draw costs a point, so looking at more data lowers what a right answer earns.
    score -= n;
    bool ok = true;
    draws.reserve(draws.size() + size_t(n));
    for (int k = 0; k < n; ++k) {
        tposition d;
        switch (page) {
            case tgokpage::pool: {
                // map1 and map2 turn a pool position into the index of its distinct number, so
                // repeated numbers keep their weight: a pool 1, 1, 2 has the map 0, 0, 1 and gives
                // index 0 two times in three. d.value holds this index, not the number.
                const int j = chosen1 ? g.map1[size_t(rtl::Random(g.count1))] : g.map2[size_t(rtl::Random(g.count2))];
                d.value = j;
                ++valuecounts[size_t(j)];
                d.x = scale.Pixel(g.distinct[size_t(j)]);
                for (int i = 0; i < ComparisonSamples; ++i) {
                    ++g.simcounts1[size_t(i)][size_t(g.map1[size_t(rtl::Random(g.count1))])];
                    ++g.simcounts2[size_t(i)][size_t(g.map2[size_t(rtl::Random(g.count2))])];
                }
                break;
            }
            case tgokpage::proportions: {
                const extended u = rtl::Random();
                d.value = u <= (chosen1 ? g.prop1 : g.prop2) ? 1 : 0;
                blacktotal += int32_t(d.value);
                d.x = scale.Pixel(d.value);
                for (int i = 0; i < ComparisonSamples; ++i) {
                    if (rtl::Random() < g.prop1) g.simsums1[size_t(i)] += 1;
                    if (rtl::Random() < g.prop2) g.simsums2[size_t(i)] += 1;
                }
                break;
            }
            case tgokpage::normal: {
                const extended v = RandomNormal(ok, chosenmean, chosensd);
                d.value = v;
                // The two running sums let LogOdds work without going through the draws again.
                sumx += v;
                sumxx += v * v;
                d.x = scale.Pixel(v);
                for (int i = 0; i < ComparisonSamples; ++i) {
                    g.simsums1[size_t(i)] += RandomNormal(ok, g.mean1, g.sd1);
                    g.simsums2[size_t(i)] += RandomNormal(ok, g.mean2, g.sd2);
                }
                break;
            }
        }
        draws.push_back(d);
    }
    // The count axis of the proportions bars: steps of 25 until it reached 80, then of 50. It
    // takes White counts as well as Black, so no bar of the picture runs above it.
    if (page == tgokpage::proportions) {
        const int32_t total = Count();
        int64_t m = std::max(blacktotal, total - blacktotal);
        for (int i = 0; i < ComparisonSamples; ++i)
            for (extended s : {g.simsums1[size_t(i)], g.simsums2[size_t(i)]}) {
                // The sums are whole counts kept as extended, so rounding just converts them.
                const int64_t black = rtl::Round(s);
                m = std::max({m, black, total - black});
            }
        // Integer division plus one puts the bound strictly above the longest bar: 25 gives 50 and
        // 75 gives 100; from a bound of 100 on, 110 gives 150.
        compbound = int32_t(compbound < 80 ? (m / 25 + 1) * 25 : (m / 50 + 1) * 50);
    }
    // All draws are placed again, not just the new ones, because the dots are stacked as one set.
    if (page == tgokpage::normal && !draws.empty())
        PlaceDotsOnAxis(std::span<tposition>(draws), bottom, bottom - top, scale.xoffset, scale.xscale, 0);
}

void tgokgame::StartBatch(int n, int64_t now) {
    if (falling) {
        // A batch still falling starts again from the first draw not yet shown: what it landed
        // so far lands once more with the new one.
        std::fill(shownvaluecounts.begin(), shownvaluecounts.end(), 0);
        blackshown = 0;
        for (int i = 0; i < shown; ++i) {
            const tposition& d = draws[size_t(i)];
            if (page == tgokpage::pool)
                ++shownvaluecounts[size_t(d.value)];
            else if (page == tgokpage::proportions)
                blackshown += int32_t(d.value);
        }
    }
    lastbatch = n;
    // Frames count from 0, so this is the last frame of the nth draw.
    lastframe = GokFramesPerDraw * n - 1;
    settled = 0;
    frame = 0;
    batchstart = now;
    falling = true;
}

// Returns true once, on the call that ends the batch. The frame comes from the elapsed time, not
// from counting calls, so slow timers skip frames rather than stretch the fall.
bool tgokgame::Tick(int64_t now) {
    if (!falling) return false;
    const extended seconds = extended(now - batchstart) / 1000;
    // Up to 10 draws take two seconds and larger batches four. Ten draws after one second are at
    // half their frames, so five have landed.
    const extended T = lastbatch <= 10 ? 2 : 4;
    frame = int32_t(rtl::Round(seconds * GokFramesPerDraw * lastbatch / T));
    if (frame >= lastframe) {
        falling = false;
        // The totals are copied over at the end, which also covers draws that no earlier call had
        // landed.
        blackshown = blacktotal;
        shown = Count();
        settled = 0;
        if (page == tgokpage::pool) shownvaluecounts = valuecounts;
        return true;
    }
    const int32_t k = frame / GokFramesPerDraw;
    // Several draws may have landed since the last call. shown stays at its value from before the
    // batch until the end, so shown + i is the ith draw of the batch.
    for (int32_t i = settled; i < k; ++i) {
        const tposition& d = draws[size_t(shown + i)];
        if (page == tgokpage::pool)
            ++shownvaluecounts[size_t(d.value)];
        else if (page == tgokpage::proportions)
            blackshown += int32_t(d.value);
    }
    // Keeps a clock that steps back from landing the same draw twice.
    settled = std::max(settled, k);
    return false;
}

// The height at which a draw comes to rest, on top of the landed ones of its kind. With fallbase
// 300, fallscale -8 and three equal numbers landed, the next stops at 276.
int32_t tgokgame::Target(int index) const {
    const tposition& d = draws[size_t(index)];
    switch (page) {
        case tgokpage::pool:
            return int32_t(rtl::Round(shownvaluecounts[size_t(d.value)] * fallscale + fallbase));
        case tgokpage::proportions: {
            // White is not counted separately: it is the landed draws, shown + settled, less the
            // Black ones.
            const int32_t same = d.value == 1 ? blackshown : shown + settled - blackshown;
            return int32_t(rtl::Round(same * fallscale + bottom));
        }
        case tgokpage::normal:
            return d.y;
    }
    return bottom;
}

int tgokgame::FallingY() const {
    const int r = frame % GokFramesPerDraw;
    // A draw waits at the top for its first frames, and the top is also returned when no draw is
    // left to fall.
    if (r < GokWaitFrames || FallingIndex() >= Count()) return top;
    const int64_t target = Target(FallingIndex());
    // A weighted mean of top and target whose weights add up to GokFramesPerDraw - GokWaitFrames.
    // That difference has to equal the divisor 10, or the fall would not start at top; change the
    // three together.
    if (page == tgokpage::normal) return int(((r - GokWaitFrames) * target + (GokFramesPerDraw - r) * int64_t(top)) / 10);
    return int(rtl::Round(extended((r - GokWaitFrames) * target + (GokFramesPerDraw - r) * int64_t(top)) / 10));
}

// lnL is the logarithm of the likelihood of the sample under distribution 1 over that under 2, so
// positive values favour 1. False means there is no finite answer to show.
bool tgokgame::LogOdds(const tgok& g, extended& lnL) const {
    lnL = 0;
    const int n = shown;
    switch (page) {
        case tgokpage::pool:
            // Each landed draw adds the log of the ratio of its relative frequencies: 1 of 6
            // against 2 of 6 adds ln 0.5, about -0.69. A number that either pool lacks is passed
            // over, since zero has no logarithm.
            for (size_t i = 0; i < g.distinct.size() && i < shownvaluecounts.size(); ++i)
                if (g.freq1[i] > 0 && g.freq2[i] > 0)
                    lnL += shownvaluecounts[i] * (std::log(extended(g.freq1[i]) / g.count1) -
                                                  std::log(extended(g.freq2[i]) / g.count2));
            return true;
        case tgokpage::proportions: {
            const extended p1 = g.prop1, p2 = g.prop2;
            // A proportion of 0 or 1 has no logarithm of itself or of its complement.
            if (!(p1 > 0 && p1 < 1 && p2 > 0 && p2 < 1)) return false;
            const int k = blackshown;
            lnL = k * std::log(p1) - k * std::log(p2) + (n - k) * std::log(1 - p1) - (n - k) * std::log(1 - p2);
            return true;
        }
        case tgokpage::normal: {
            // The sum of squared deviations from the mean, expanded so that it needs just the
            // count and the two running sums.
            const extended q1 = sumxx - 2 * g.mean1 * sumx + n * g.mean1 * g.mean1;
            const extended q2 = sumxx - 2 * g.mean2 * sumx + n * g.mean2 * g.mean2;
            lnL = q2 / (2 * g.sd2 * g.sd2) - q1 / (2 * g.sd1 * g.sd1) + n * std::log(g.sd2 / g.sd1);
            return std::isfinite(lnL);
        }
    }
    return false;
}

std::string tgokgame::OddsText(const tgok& g) const {
    extended lnL = 0;
    if (!LogOdds(g, lnL)) return "...";
    const extended odds = std::exp(lnL);
    // A large sample can push the exponential past the range of numbers; such odds show as dots.
    if (!std::isfinite(odds) || odds >= MissingReal) return "...";
    return FormatRealTrim(4, odds);
}

bool tgokgame::Answer(const tgok& g, int answer) {
    ++games;
    showcomparison = true;
    // Any answer other than 1 counts as distribution 2.
    const bool right = (answer == 1) == chosen1;
    int32_t correctpoints = g.poolcorrect, wrongpoints = g.poolwrong;
    if (page == tgokpage::proportions) {
        correctpoints = g.propcorrect;
        wrongpoints = g.propwrong;
    } else if (page == tgokpage::normal) {
        correctpoints = g.normalcorrect;
        wrongpoints = g.normalwrong;
    }
    if (right) {
        ++correct;
        answerstate = answer == 1 ? 1 : 3;
        score += correctpoints;
    } else {
        answerstate = answer == 1 ? 2 : 4;
        // wrongpoints is taken off, so a positive setting is a penalty, and the score may fall
        // below zero.
        score -= wrongpoints;
    }
    return right;
}

// Empties the player's sample but leaves the comparison samples, the score and the verdict;
// startsimuleren clears the remaining totals. Clearing playing also turns the verdict lights
// silver at their next drawing.
void tgokgame::stopsimuleren() {
    playing = false;
    blackshown = shown = 0;
    settled = 0;
    draws.clear();
    falling = false;
    std::fill(shownvaluecounts.begin(), shownvaluecounts.end(), 0);
}

// The game in progress is ended first, so no falling draw is left behind when the tallies return
// to zero.
void tgokgame::StartAgain() {
    stopsimuleren();
    showcomparison = false;
    games = correct = score = 0;
}

}  // namespace stats
