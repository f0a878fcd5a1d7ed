// The stacking keeps the placements of its plain form, which visits every dot in every pass
// (written out here as the yardstick, both run on random sets): a faster stacking must match it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "platform/rtl/rtl.h"
#include "stats/math/samplestats.h"

namespace stats {
namespace {

// Every unplaced dot of the first `passed` in list order in every pass, then the others one by
// one; a dot's height from its placed neighbours in list order, each pushing only when it reaches
// above the height so far less the radius. The neighbours (|dx| < 2r) are looked up by x, so
// that large sets stay quick to check.
void PlainStack(std::vector<tposition>& dots, int basey, int height, int radius,
                size_t passed = std::numeric_limits<size_t>::max()) {
    for (auto& d : dots) {
        d.placed = 0;
        d.y = 0;
    }
    std::vector<size_t> byx(dots.size());
    for (size_t i = 0; i < byx.size(); ++i) byx[i] = i;
    std::sort(byx.begin(), byx.end(), [&](size_t a, size_t b) { return dots[a].x < dots[b].x; });
    std::vector<size_t> near;
    auto heightfor = [&](size_t i) {
        near.clear();
        const auto from = std::partition_point(byx.begin(), byx.end(), [&](size_t j) {
            return int64_t(dots[j].x) <= int64_t(dots[i].x) - 2 * int64_t(radius);
        });
        for (auto it = from; it != byx.end() && int64_t(dots[*it].x) < int64_t(dots[i].x) + 2 * int64_t(radius); ++it)
            if (*it != i && dots[*it].placed) near.push_back(*it);
        std::sort(near.begin(), near.end());
        int64_t y = radius;
        for (size_t j : near) {
            const tposition& d = dots[j];
            const int64_t dx = int64_t(d.x) - dots[i].x;
            if (!(std::abs(dx) < 2 * int64_t(radius)) || !(d.y > y - radius)) continue;
            y = std::max<int64_t>(y, d.y + rtl::Round(std::sqrt(extended(4 * int64_t(radius) * radius - dx * dx))));
        }
        return int32_t(y);
    };
    passed = std::min(passed, dots.size());
    int64_t limit = 2 * int64_t(radius);
    while (passed > 0) {
        bool all = true;
        for (size_t i = 0; i < passed; ++i) {
            if (dots[i].placed) continue;
            const int32_t y = heightfor(i);
            if (y > limit) {
                all = false;
                continue;
            }
            dots[i].y = y;
            dots[i].placed = 1;
        }
        if (all) break;
        limit += std::max(radius, 1);
    }
    for (size_t i = passed; i < dots.size(); ++i) {
        dots[i].y = heightfor(i);
        dots[i].placed = 1;
        limit = std::max<int64_t>(limit, dots[i].y);
    }
    for (auto& d : dots) {
        if (height < limit) d.y = int32_t(rtl::Round(extended(d.y) * height / extended(limit)));
        d.y = basey - d.y;
    }
}

TEST(DotStackingRandom, SamePlacementsAsThePlainForm) {
    std::mt19937 gen(51);
    struct tcase {
        int count;
        int radius;
        double spread;  // standard deviation in pixels (0: all equal; wide: columns far apart)
        int height;
    };
    for (tcase c : {tcase{50, 4, 3, 1000}, tcase{300, 4, 40, 200}, tcase{600, 4, 15, 90}, tcase{400, 3, 10, 1000},
                    tcase{400, 6, 25, 150}, tcase{200, 1, 2, 60}, tcase{1500, 4, 90, 250},
                    tcase{150, 4, 0, 250}, tcase{300, 0, 2, 100}, tcase{400, 4, 6000, 100}, tcase{300, 10, 12, 300}}) {
        std::normal_distribution<double> normal(300, std::max(c.spread, 1.0));
        for (int round = 0; round < 3; ++round) {
            std::vector<tposition> dots(size_t(c.count));
            for (auto& d : dots) d.x = int32_t(std::lround(c.spread > 0 ? normal(gen) : 300));
            std::vector<tposition> plain = dots;
            StackDotPositions(400, c.height, 0, c.count - 1, c.radius, dots);
            PlainStack(plain, 400, c.height, c.radius);
            for (size_t i = 0; i < dots.size(); ++i) {
                ASSERT_EQ(dots[i].y, plain[i].y) << "count " << c.count << " radius " << c.radius << " dot " << i;
            }
        }
    }
}

// Large samples as the confidence-interval picture lays them: the first ones in passes, the rest
// dot by dot onto the stack.
TEST(DotStackingRandom, LargeSamplesLaidOnTheAxisAsThePlainForm) {
    std::mt19937 gen(5154);
    struct tcase {
        int count;
        int stacked;
        extended scale;  // pixels per standard deviation
        int height;
    };
    for (tcase c : {tcase{8000, 2000, 105, 250}, tcase{100000, 2000, 8000, 250}, tcase{5000, 0, 105, 250},
                    tcase{2000, 500, 20, 10000}, tcase{600, 150, 0, 250}, tcase{1500, 5000, 60, 250}}) {
        std::normal_distribution<double> normal(0, 1);
        std::vector<tposition> dots(size_t(c.count));
        for (auto& d : dots) d.value = normal(gen);
        PlaceDotsOnAxis(std::span<tposition>(dots), 300, c.height, 340, c.scale, c.stacked);
        std::vector<tposition> plain = dots;
        PlainStack(plain, 300, c.height, 4, size_t(std::min(c.stacked, c.count - 1)) + (c.stacked > 0 ? 1 : 0));
        for (size_t i = 0; i < dots.size(); ++i) {
            ASSERT_EQ(dots[i].y, plain[i].y) << "count " << c.count << " dot " << i;
        }
    }
}

}  // namespace
}  // namespace stats
