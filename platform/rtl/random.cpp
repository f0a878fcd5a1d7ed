// The process-wide random generator: xoshiro256** seeded through splitmix64.
#include <chrono>
#include <cmath>
#include <random>

#include "platform/rtl/rtl.h"

namespace rtl {

namespace {

struct Xoshiro256 {
    uint64_t s[4];

    static uint64_t SplitMix(uint64_t& x) {
        uint64_t z = (x += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    void Seed(uint64_t seed) {
        for (uint64_t& w : s) w = SplitMix(seed);
    }
    static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    uint64_t Next() {
        const uint64_t result = Rotl(s[1] * 5, 7) * 9;
        const uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 45);
        return result;
    }
};

Xoshiro256& Generator() {
    static Xoshiro256 g = [] {
        Xoshiro256 x;
        x.Seed(0);  // the runtime's generator also starts from a fixed seed until Randomize
        return x;
    }();
    return g;
}

std::optional<uint64_t>& TestSeed() {
    static std::optional<uint64_t> seed;
    return seed;
}

}  // namespace

void SetRandomizeSeedForTests(std::optional<uint64_t> seed) { TestSeed() = seed; }

void Randomize() {
    if (TestSeed()) {
        Generator().Seed(*TestSeed());
        return;
    }
    std::random_device rd;
    uint64_t seed = (uint64_t(rd()) << 32) ^ rd();
    seed ^= uint64_t(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    Generator().Seed(seed);
}

void SetRandSeed(uint64_t seed) { Generator().Seed(seed); }

uint64_t RandomBits() { return Generator().Next(); }

extended Random() {
    // All 64 bits fit the extended mantissa, so the result is exact and below 1.
    return extended(Generator().Next()) * 0x1p-64L;
}

int32_t Random(int32_t n) {
    if (n <= 0) return 0;
    // Lemire's multiply-and-reject: unbiased for every n.
    const uint64_t range = uint64_t(n);
    uint64_t x = Generator().Next() >> 32;
    uint64_t m = x * range;
    uint32_t low = uint32_t(m);
    if (low < range) {
        const uint32_t threshold = uint32_t(-uint32_t(range)) % uint32_t(range);
        while (low < threshold) {
            x = Generator().Next() >> 32;
            m = x * range;
            low = uint32_t(m);
        }
    }
    return int32_t(m >> 32);
}

int32_t RandomRange(int32_t from, int32_t to) {
    if (from > to) std::swap(from, to);
    int64_t span = int64_t(to) - from;
    if (span > INT32_MAX) return int32_t(from + int64_t(RandomBits() % uint64_t(span)));
    return int32_t(from + Random(int32_t(span)));
}

extended RandG(extended mean, extended sd) {
    // Marsaglia's polar method; one of the pair is used, so every draw takes fresh numbers and a
    // seeded sequence replays without hidden state.
    extended u, v, s;
    do {
        u = 2 * Random() - 1;
        v = 2 * Random() - 1;
        s = u * u + v * v;
    } while (s >= 1 || s == 0);
    return mean + sd * u * std::sqrt(-2 * std::log(s) / s);
}

}  // namespace rtl
