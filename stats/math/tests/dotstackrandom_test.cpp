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

// Every unplaced dot in list order in every pass; a dot's height from its placed neighbours in
// list order, each pushing only when it reaches above the height so far less the radius.
void PlainStack(std::vector<tposition>& dots, int basey, int height, int radius) {
    for (auto& d : dots) {
        d.placed = 0;
        d.y = 0;
    }
    auto heightfor = [&](size_t i) {
        int64_t y = radius;
        for (size_t j = 0; j < dots.size(); ++j) {
            const tposition& d = dots[j];
            if (j == i || !d.placed) continue;
            const int64_t dx = int64_t(d.x) - dots[i].x;
            if (!(std::abs(dx) < 2 * int64_t(radius)) || !(d.y > y - radius)) continue;
            y = std::max<int64_t>(y, d.y + rtl::Round(std::sqrt(extended(4 * int64_t(radius) * radius - dx * dx))));
        }
        return int32_t(y);
    };
    int64_t limit = 2 * int64_t(radius);
    for (;;) {
        bool all = true;
        for (size_t i = 0; i < dots.size(); ++i) {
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
        double spread;  // standard deviation in pixels
        int height;
    };
    for (tcase c : {tcase{50, 4, 3, 1000}, tcase{300, 4, 40, 200}, tcase{600, 4, 15, 90}, tcase{400, 3, 10, 1000},
                    tcase{400, 6, 25, 150}, tcase{200, 1, 2, 60}, tcase{1500, 4, 90, 250}}) {
        std::normal_distribution<double> normal(300, c.spread);
        for (int round = 0; round < 3; ++round) {
            std::vector<tposition> dots(size_t(c.count));
            for (auto& d : dots) d.x = int32_t(std::lround(normal(gen)));
            std::vector<tposition> plain = dots;
            StackDotPositions(400, c.height, 0, c.count - 1, c.radius, dots);
            PlainStack(plain, 400, c.height, c.radius);
            for (size_t i = 0; i < dots.size(); ++i) {
                ASSERT_EQ(dots[i].y, plain[i].y) << "count " << c.count << " radius " << c.radius << " dot " << i;
            }
        }
    }
}

}  // namespace
}  // namespace stats
