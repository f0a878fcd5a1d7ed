// Sine, cosine and the exponential in 80-bit precision for the evaluator's inner loop: the
// runtime library's long double versions cost several times a whole simple formula. Results
// agree with the library to within a few units in the last place; arguments beyond the range of
// the fast reduction go to the library.
#pragma once

#include <cmath>
#include <cstdint>

#include "platform/rtl/rtl.h"

namespace graphing {

// A whole real to an integer with the x87 store, without the library call behind lrint (the
// value must lie in the 64-bit range).
inline int64_t WholeToInt(rtl::extended k)
{
#if defined(__x86_64__) || defined(__i386__)
    int64_t n;
    asm("fistpll %0" : "=m"(n) : "t"(k) : "st");
    return n;
#else
    return int64_t(std::lrint(k));
#endif
}

rtl::extended FastSin(rtl::extended x);
rtl::extended FastCos(rtl::extended x);
// Infinity for arguments above the range of 80-bit reals.
rtl::extended FastExp(rtl::extended x);

}  // namespace graphing
