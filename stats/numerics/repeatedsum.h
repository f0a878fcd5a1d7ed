#pragma once

#include <cstdint>

namespace stats {

// The sum `s` after `c` has been added to it `k` times, one rounded addition after the other, in
// extended precision: bit for bit the result of
//     for (i = 0; i < k; ++i) s += c;
// but in a number of steps that grows with the binades the sum passes through rather than with k.
// Within one binade every addition moves the sum by the same multiple of its unit in the last
// place, so whole stretches of additions are one exact multiplication.
long double AddRepeated(long double s, long double c, int64_t k);

}  // namespace stats
