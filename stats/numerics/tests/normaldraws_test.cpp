// Normal draws in bulk against RandomNormal called in turn, and the split of work into parts.
#include <gtest/gtest.h>

#include <cstring>
#include <mutex>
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

}  // namespace normaldraws_test
}  // namespace stats
