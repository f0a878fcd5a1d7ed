// Cheap repeatable values for the benchmarks' data sets, so that the timings are those of the
// work measured, not of a generator: a 64-bit xorshift sequence from a fixed start.
#pragma once

#include <cstdint>

namespace bench {

struct txorshift {
    uint64_t x = 0x9E3779B97F4A7C15u;
    uint64_t Next() {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        return x;
    }
};

}  // namespace bench
