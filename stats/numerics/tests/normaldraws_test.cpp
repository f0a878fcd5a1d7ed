// Normal draws in bulk against RandomNormal called in turn, and the split of work into parts.
#include <gtest/gtest.h>

#include <sched.h>

#include <cmath>
#include <cstring>
#include <mutex>
#include <numbers>
#include <thread>
#include <vector>

#include "platform/rtl/rtl.h"
#include "stats/numerics/axisscale.h"
#include "stats/numerics/normaldraws.h"

namespace stats {
namespace normaldraws_test {

// Long enough for several threads: every value bit for bit, and the generator left where the
// single draws leave it.
TEST(NormalDraws, BulkDrawsAreTheValuesOfRandomNormalInTurn) {
    for (const size_t count : {size_t(0), size_t(1), size_t(5000), size_t(100001)}) {
        rtl::SetRandSeed(99);
        std::vector<tnormalfactors> factors(count);
        DrawNormalUniforms(factors);
        RunInParts(count, NormalDrawParts(count), [&](size_t from, size_t to) {
            NormalFactorsInPlace(std::span(factors).subspan(from, to - from));
        });
        const extended next = rtl::Random();
        rtl::SetRandSeed(99);
        for (size_t i = 0; i < count; ++i) {
            bool ok = true;
            const extended want = RandomNormal(ok, -2.5L, 0.75L);
            const extended got = NormalFromFactors(-2.5L, 0.75L, factors[i]);
            ASSERT_EQ(0, std::memcmp(&got, &want, 10)) << i << ": " << double(got) << " " << double(want);
        }
        EXPECT_EQ(rtl::Random(), next) << count;
    }
}

TEST(NormalDraws, PartsCoverEveryIndexOnce) {
    EXPECT_EQ(NormalDrawParts(0), 1u);
    EXPECT_EQ(NormalDrawParts(100), 1u);
    for (const size_t count : {size_t(0), size_t(1), size_t(7), size_t(25), size_t(1000)}) {
        for (const size_t parts : {size_t(0), size_t(1), size_t(2), size_t(3), size_t(8), size_t(40)}) {
            std::vector<int> seen(count, 0);
            std::mutex guard;
            size_t calls = 0;
            RunInParts(count, parts, [&](size_t from, size_t to) {
                ASSERT_LE(from, to);
                ASSERT_LE(to, count);
                for (size_t i = from; i < to; ++i) ++seen[i];  // parts never overlap
                const std::lock_guard<std::mutex> lock(guard);
                ++calls;
            });
            for (size_t i = 0; i < count; ++i) EXPECT_EQ(seen[i], 1) << count << " " << parts << " " << i;
            EXPECT_LE(calls, std::max<size_t>(parts, 1));
        }
    }
}

// Every eighth of the turn and the edges between them, where the quarter changes: the cosine of
// 2 pi u as the library gives it (whose own rounding of 2 pi u is what the tolerance allows for),
// and exact where it is exact.
TEST(NormalDraws, CosineOfTurnIsTheCosineOfTwoPiTimesTheTurn) {
    std::vector<extended> turns;
    const extended step = std::ldexp(extended(1), -40);
    for (int eighth = 0; eighth < 8; ++eighth)
        for (const extended near : {extended(0), step, -step, extended(1) / 16})
            if (const extended u = eighth / extended(8) + near; u >= 0 && u < 1) turns.push_back(u);
    turns.push_back(std::nextafter(extended(1), extended(0)));
    rtl::SetRandSeed(7);
    for (int i = 0; i < 20000; ++i) turns.push_back(rtl::Random());
    for (const extended u : turns) {
        const extended want = std::cos(2 * std::numbers::pi_v<extended> * u);
        EXPECT_LE(std::fabs(CosineOfTurn(u) - want), 1e-17L) << double(u);
        EXPECT_LE(std::fabs(CosineOfTurn(u)), 1) << double(u);
    }
    EXPECT_EQ(CosineOfTurn(0), 1);
    EXPECT_EQ(CosineOfTurn(0.5L), -1);
    EXPECT_EQ(CosineOfTurn(0.25L), 0);
    EXPECT_EQ(CosineOfTurn(0.75L), 0);
}

// A process held to one processor works its parts on the calling thread: a helper there would
// only take turns with it.
TEST(NormalDraws, OneProcessorWorksEveryPartItself) {
    std::thread held([] {
        cpu_set_t all, one;
        ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
        EXPECT_EQ(UsableProcessors(), size_t(CPU_COUNT(&all)));
        CPU_ZERO(&one);
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
            if (CPU_ISSET(cpu, &all)) {
                CPU_SET(cpu, &one);
                break;
            }
        ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
        EXPECT_EQ(UsableProcessors(), 1u);
        EXPECT_EQ(NormalDrawParts(1000000), 1u);
        const std::thread::id me = std::this_thread::get_id();
        size_t covered = 0;
        RunInParts(100, 8, [&](size_t from, size_t to) {
            EXPECT_EQ(std::this_thread::get_id(), me);
            covered += to - from;
        });
        EXPECT_EQ(covered, 100u);
    });
    held.join();
}

}  // namespace normaldraws_test
}  // namespace stats
