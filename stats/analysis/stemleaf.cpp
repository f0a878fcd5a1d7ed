/*
 * Splits whole numbers into tens and units and lays them out as text lines, one plot per subgroup.
 * StemRange settles one stem range for the whole result, and BuildStemLeaf gives it to each plot,
 * so a line index means the same stem in all of them. PairPlots works afterwards on the finished
 * plots.
 */
#include "stats/analysis/stemleaf.h"

#include <algorithm>
#include <cmath>

#include "stats/analysis/contingency.h"
#include "stats/data/grouping.h"

namespace stats {

namespace {

std::string VariableName(const tindeling* g) { return g && g->variable ? g->variable->name : std::string(); }

std::string ClassTitle(const tindeling* g, int32_t k)
{
    return g && k >= 0 && size_t(k) < g->titles.size() ? g->titles[size_t(k)] : std::string();
}

// Integer division rounding down, so that the stems of whole numbers >= 0 are their tens.
int32_t Stem(int64_t v) { return int32_t(v >= 0 ? v / 10 : -((-v + 9) / 10)); }

}  // namespace

tsteelblad::tsteelblad(int32_t stemmin, int32_t stemmax)
{
    if (stemmax >= stemmin) leaves.resize(size_t(stemmax - stemmin + 1));
}

// Follows the current floating-point rounding mode, which by default sends halves to the even
// neighbour: 2.5 becomes 2 and 3.5 becomes 4.
int64_t RoundWhole(extended value) { return int64_t(std::nearbyintl(value)); }

void StemRange(const tvaluelist& values, extended minimum, extended maximum, int32_t& stemmin, int32_t& stemmax)
{
    bool any = false;
    int64_t low = 0, high = 0;
    auto take = [&](extended x) {
        // Infinite, NaN and missing values are skipped, so they neither stretch the range nor
        // reach the integer conversion.
        if (!std::isfinite(x) || x == MissingReal || x == -MissingReal) return;
        const int64_t v = RoundWhole(x);
        low = any ? std::min(low, v) : v;
        high = any ? std::max(high, v) : v;
        any = true;
    };
    take(minimum);
    take(maximum);
    for (const tsort& item : values) take(item.value);
    if (!any) {
        // The empty range 0 .. -1 makes the stem loop run zero times and gives the plots no leaf
        // lines.
        stemmin = 0;
        stemmax = -1;
        return;
    }
    stemmin = Stem(low);
    stemmax = Stem(high);
}

tstemleaf BuildStemLeaf(tvaluelist values, const tvariabele& variable, const tsetup& dataset, extended minimum,
                        extended maximum)
{
    tstemleaf s;
    StemRange(values, minimum, maximum, s.stemmin, s.stemmax);
    for (int32_t stem = s.stemmin; stem <= s.stemmax; ++stem) s.stems.push_back(std::to_string(stem));

    const bool divided = IsDivided(dataset);
    const tindeling* first = divided ? dataset.firstgrouping.get() : nullptr;
    const tindeling* second = divided ? dataset.secondgrouping.get() : nullptr;
    // The sort is stable, so values of one subgroup keep the order in which they arrived; without
    // a division nothing moves.
    std::stable_sort(values.begin(), values.end(), [&](const tsort& a, const tsort& b) {
        if (!divided) return false;
        if (a.firstclass != b.firstclass) return a.firstclass < b.firstclass;
        return second && a.secondclass < b.secondclass;
    });
    auto caption = [&](int32_t k, int32_t g) {
        std::string c = VariableName(first) + ": " + ClassTitle(first, k);
        if (second) c += "  " + VariableName(second) + ": " + ClassTitle(second, g);
        return c;
    };
    auto add = [&](int32_t k, int32_t g) {
        tsteelblad& p = s.plots.emplace_back(s.stemmin, s.stemmax);
        if (!divided) return;
        p.title1 = ClassTitle(first, k);
        if (second) p.title2 = ClassTitle(second, g);
        p.caption = caption(k, g);
    };
    // Subgroup (0, 0) gets its plot before any value is seen, so plots is never empty; k and g
    // start at 0 to match it.
    add(0, 0);
    s.plots.front().name = variable.name;
    int32_t k = 0, g = 0;
    for (const tsort& item : values) {
        if (divided) {
            const int32_t ik = item.firstclass, ig = second ? item.secondclass : 0;
            if (ik != k || ig != g) {
                k = ik;
                g = ig;
                add(k, g);
                if (!second) s.plots.back().name = s.plots.back().caption;
            }
        }
        const int64_t v = RoundWhole(item.value);
        const int32_t line = Stem(v) - s.stemmin;
        // Because stems round down, the digit stays within 0 to 9 below zero too: -13 has stem -2
        // and digit -13 + 20 = 7.
        const int64_t digit = v - int64_t(Stem(v)) * 10;
        s.plots.back().leaves.at(size_t(line)) += char('0' + digit);
    }
    return s;
}

bool SideBySideOffered(const tstemleaf& s, const tsetup& dataset)
{
    return IsDivided(dataset) && !s.plots.empty() && s.plots.size() % 2 == 0;
}

void PairPlots(tstemleaf& s)
{
    // With an odd number of plots the last one keeps its lines. A second call would turn the lines
    // back.
    for (size_t i = 0; i + 1 < s.plots.size(); i += 2)
        for (std::string& line : s.plots[i].leaves) std::reverse(line.begin(), line.end());
    s.sidebyside = true;
}

}  // namespace stats
