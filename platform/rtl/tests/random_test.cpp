// The process-wide random generator.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/rtl/rtl.h"

using namespace rtl;

TEST(Random, SeedGivesTheReferenceSequence) {
    // xoshiro256** seeded by splitmix64; the values are fixed so that saved replays stay valid.
    SetRandSeed(0);
    EXPECT_EQ(RandomBits(), 0x99ec5f36cb75f2b4ull);
    EXPECT_EQ(RandomBits(), 0xbf6e1f784956452aull);
    EXPECT_EQ(RandomBits(), 0x1a5f849d4933e6e0ull);
    // Seeding again replaces the whole state: the draws made from seed 0 have no influence on what
    // follows.
    SetRandSeed(42);
    EXPECT_EQ(RandomBits(), 0x15780b2e0c2ec716ull);
    EXPECT_EQ(RandomBits(), 0x6104d9866d113a7eull);
    EXPECT_EQ(RandomBits(), 0xae17533239e499a1ull);
}

TEST(Random, SameSeedSameSequence) {
    SetRandSeed(12345);
    std::vector<extended> a;
    // Odd steps draw a real, even steps an integer plus a normal value, so the three kinds of draw
    // have to depend on the seed alone. The second pass must make the same calls in the same
    // order.
    for (int i = 0; i < 100; ++i) a.push_back(i % 2 ? Random() : Random(1000) + RandG(0, 1));
    SetRandSeed(12345);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a[i], i % 2 ? Random() : Random(1000) + RandG(0, 1));
}

TEST(Random, RandomizeChangesTheSequence) {
    Randomize();
    uint64_t a = RandomBits();
    Randomize();
    uint64_t b = RandomBits();
    EXPECT_NE(a, b);
}

TEST(Random, TestSeedMakesRandomizeRepeatable) {
    // With a test seed set, Randomize has to act like SetRandSeed with that number; the draw after
    // SetRandSeed(99) below compares the two.
    SetRandomizeSeedForTests(99);
    Randomize();
    const uint64_t a = RandomBits();
    Randomize();
    EXPECT_EQ(RandomBits(), a);
    SetRandSeed(99);
    EXPECT_EQ(RandomBits(), a);
    // The test seed outlives a single Randomize call, so it is cleared here; otherwise later tests
    // in the process would keep getting seed 99.
    SetRandomizeSeedForTests(std::nullopt);
    Randomize();
    const uint64_t b = RandomBits();
    Randomize();
    EXPECT_NE(RandomBits(), b);
}

TEST(Random, UniformRealInUnitInterval) {
    SetRandSeed(7);
    extended sum = 0;
    const int n = 200000;
    for (int i = 0; i < n; ++i) {
        extended r = Random();
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 1);
        sum += r;
    }
    EXPECT_NEAR(double(sum / n), 0.5, 0.005);  // sd of the mean is 0.00065
}

TEST(Random, IntegersAreUniform) {
    SetRandSeed(99);
    const int k = 10, n = 100000;
    int counts[k] = {};
    for (int i = 0; i < n; ++i) {
        int32_t r = Random(k);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, k);
        ++counts[r];
    }
    double chi2 = 0;
    // Each bucket expects 100000 / 10 = 10000 hits, so a count of 10100 adds 100 * 100 / 10000 =
    // 1. The cast to double keeps the square out of int, which a badly skewed count would
    // overflow.
    for (int c : counts) chi2 += (c - n / k) * double(c - n / k) / (n / k);
    EXPECT_LT(chi2, 27.9);  // 99.9 % point of chi-square with 9 degrees of freedom
    // A limit of zero or below gives 0 instead of failing, and a limit of 1 leaves 0 as the one
    // possible value.
    EXPECT_EQ(Random(0), 0);
    EXPECT_EQ(Random(-5), 0);
    EXPECT_EQ(Random(1), 0);
    for (int i = 0; i < 1000; ++i) ASSERT_LT(Random(INT32_MAX), INT32_MAX);
}

TEST(Random, Range) {
    SetRandSeed(3);
    bool seen[3] = {};
    for (int i = 0; i < 1000; ++i) {
        int32_t r = RandomRange(5, 8);
        ASSERT_GE(r, 5);
        ASSERT_LT(r, 8);
        seen[r - 5] = true;
        // Swapped bounds draw from the same range: 5 stays included and 8 excluded.
        int32_t s = RandomRange(8, 5);
        ASSERT_GE(s, 5);
        ASSERT_LT(s, 8);
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
    EXPECT_EQ(RandomRange(3, 3), 3);
    // The width of this range is 2^32 - 1, which does not fit in int32_t.
    int32_t wide = RandomRange(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);
}

TEST(Random, NormalDraws) {
    SetRandSeed(2024);
    const int n = 200000;
    double sum = 0, sq = 0;
    for (int i = 0; i < n; ++i) {
        double x = double(RandG(5, 2));
        sum += x;
        sq += x * x;
    }
    // The variance is the mean of the squares less the square of the mean: for RandG(5, 2) about
    // 29 - 25 = 4, so sd is near 2.
    double mean = sum / n, sd = std::sqrt(sq / n - mean * mean);
    EXPECT_NEAR(mean, 5, 0.03);  // sd of the mean is 0.0045
    EXPECT_NEAR(sd, 2, 0.03);
}
