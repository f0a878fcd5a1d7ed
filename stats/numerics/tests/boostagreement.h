// The bar the numerical library is held to against its Boost.Math reference: 1e-9 relative in
// the body of a distribution, 1e-6 relative in the far tails (where the reference is below 1e-10).
#pragma once

#include <gtest/gtest.h>

#include <cmath>

namespace agreement {

inline long double Bar(long double want) { return std::fabs(want) < 1e-10L ? 1e-6L : 1e-9L; }

inline ::testing::AssertionResult Agrees(const char* gotText, const char* wantText, long double got,
                                         long double want) {
    long double rel = want == 0 ? std::fabs(got) : std::fabs(got - want) / std::fabs(want);
    if (rel <= Bar(want)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << gotText << " = " << std::scientific << got << ", " << wantText
                                         << " = " << want << ", relative difference " << rel;
}

}  // namespace agreement

#define EXPECT_AGREES(got, want) EXPECT_PRED_FORMAT2(::agreement::Agrees, got, want)
