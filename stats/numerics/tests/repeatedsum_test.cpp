#include "stats/numerics/repeatedsum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

namespace {

long double Direct(long double s, long double c, int64_t k) {
    for (int64_t i = 0; i < k; ++i) s += c;
    return s;
}

// Bit for bit, the 80 bits that matter.
bool SameBits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

struct tcase {
    long double s, c;
    int64_t k;
};

TEST(AddRepeated, EqualsTheLoopOfAdditions) {
    const long double u = 0x1p-63L;  // the unit in the last place of the binade [1, 2)
    const tcase cases[] = {
        {0, 1, 1000},                 // whole numbers: exact all the way
        {0, 0.1L, 100000},            // rounding in every binade on the way up
        {0, -0.1L, 100000},
        {1, 2.5L * u, 5000},          // a tie on every addition: the step settles on an even multiple
        {1 + u, 2.5L * u, 5000},      // ... starting from an odd multiple
        {1, 3.5L * u, 5000},
        {1, 0.5L * u, 5000},          // a tie of half a unit: the sum never moves
        {1, 0.4L * u, 100},           // less than half a unit: nothing changes
        {1, 0.6L * u, 100000},
        {1.75L, -0.3L * u, 100000},   // too small to move down
        {1000, -0.37L, 10000},        // down through zero and up again on the other side
        {-3, 1e-3L, 1000000},
        {1e30L, 1e10L, 300000},       // large sums, steps far below the binade
        {0x1p64L - 1e6L, 0.75L, 3000000}, // across a binade edge while the step rounds differently
        {5, std::nanl(""), 20},
        {5, INFINITY, 20},
        {1e4930L, 1e4930L, 10},       // overflow to infinity stays infinity
        {0, 1e-4940L, 5000},          // subnormal steps
        {1, 0, 1000000},
    };
    for (const tcase& t : cases) {
        const long double want = Direct(t.s, t.c, t.k), got = stats::AddRepeated(t.s, t.c, t.k);
        EXPECT_TRUE(SameBits(want, got) || (std::isnan(want) && std::isnan(got)))
            << "s " << double(t.s) << " c " << double(t.c) << " k " << t.k << ": " << double(want) << " vs "
            << double(got);
    }
}

// The moments of a description add z³ and z⁴ of every value of a run: random terms of either
// sign, random starts and counts, including terms made to tie with the sum's unit.
TEST(AddRepeated, RandomTermsAndStarts) {
    std::mt19937_64 random(20261217);
    std::uniform_real_distribution<double> unit(-1, 1);
    std::uniform_int_distribution<int> exponent(-40, 40), count(1, 20000);
    for (int i = 0; i < 3000; ++i) {
        long double s = std::ldexp((long double)unit(random), exponent(random));
        long double c = std::ldexp((long double)unit(random), exponent(random));
        if (i % 5 == 0 && s != 0) {  // a term of an odd number of half units of the start's binade
            const long double ulp = std::ldexp(1.0L, std::ilogb(s) - 63);
            c = (2 * std::floor(std::fabs(unit(random)) * 8) + 1) * ulp / 2;
        }
        const int64_t k = count(random);
        const long double want = Direct(s, c, k), got = stats::AddRepeated(s, c, k);
        ASSERT_TRUE(SameBits(want, got)) << "s " << double(s) << " c " << double(c) << " k " << k;
    }
}

}  // namespace
