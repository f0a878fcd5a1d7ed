// Rows of narrow reals give back every value bit for bit: those of the narrow forms from their
// row's bytes, every other one from the whole values kept beside the rows, on the way up, down and
// when a row is written again.
#include "stats/math/narrowreals.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace stats {
namespace {

using rtl::extended;

bool SameBits(extended a, extended b) { return std::memcmp(&a, &b, 10) == 0; }

struct tcase {
    extended value;
    extended neighbour;  // the other reals of its row
    bool narrow;         // carried by its row's bytes alone
};

const tcase Cases[] = {
    {0.0L, 1, true},
    {-0.0L, 1, false},
    {1.0L / 3, -7.5L, true},
    {-2.0L / 3, 0.25L, true},
    {1 + LDBL_EPSILON, 3, true},  // the lowest bit of the mantissa
    {std::ldexp(1.0L, -127), std::ldexp(1.0L, -120), true},
    {-std::ldexp(1.0L, 126) * (2 - LDBL_EPSILON), std::ldexp(1.0L, 120), true},  // the largest of the range
    {std::ldexp(1.0L, -128), std::ldexp(1.0L, -127), false},
    {std::ldexp(1.0L, 127), 1, false},
    {std::ldexp(1.0L, -13), 1.5L, true},  // as far below the row's largest as a half byte says
    {std::ldexp(1.0L, -14), 1.5L, false},
    {MissingReal, 1, true},
    {-MissingReal, 1, true},
    {MissingReal * (1 + LDBL_EPSILON), 1, false},  // MissingReal's exponent, another mantissa
    {1e4000L, 1, false},
    {std::numeric_limits<extended>::denorm_min(), 1, false},
    {std::numeric_limits<extended>::max(), 1, false},
    {std::numeric_limits<extended>::infinity(), MissingReal, false},  // a row without a normal real
    {-std::numeric_limits<extended>::infinity(), 1, false},
    {std::numeric_limits<extended>::quiet_NaN(), 1, false},
};

TEST(NarrowReals, EveryValueComesBackBitForBit) {
    // Each case in every column of a row of its neighbours, across block borders.
    using trows = tnarrowrows<3, 4>;
    trows rows;
    std::vector<trows::trow> want;
    size_t whole = 0;
    for (const tcase& c : Cases) {
        for (size_t k = 0; k < 3; ++k) {
            trows::trow row;
            row.fill(c.neighbour);
            row[k] = c.value;
            rows.push_back(row);
            want.push_back(row);
            whole += c.narrow ? 0 : 1;
        }
    }
    EXPECT_EQ(rows.WholeCount(), whole);
    for (size_t i = 0; i < want.size(); ++i) {
        const trows::trow got = rows.Row(i);
        for (size_t j = 0; j < 3; ++j)
            EXPECT_TRUE(SameBits(got[j], want[i][j])) << "row " << i << " column " << j << " " << double(want[i][j]);
    }
    // Six reals a record in 52 bytes: the point of the narrow form.
    EXPECT_EQ(tnarrowrows<6>::RowBytes, 52u);
}

TEST(NarrowReals, WholeValuesFollowTheirRowsDownAndWhenWrittenAgain) {
    const extended inf = std::numeric_limits<extended>::infinity();
    tnarrowrows<2, 4> rows;
    for (int i = 0; i < 9; ++i) rows.push_back({extended(i), i % 2 ? -inf : extended(-i)});
    EXPECT_EQ(rows.WholeCount(), 4u);
    // The last row's whole value goes with it; a row across the block border comes back new.
    rows.pop_back();
    rows.pop_back();
    EXPECT_EQ(rows.WholeCount(), 3u);
    rows.push_back({1e4000L, 2});
    EXPECT_EQ(rows.WholeCount(), 4u);
    EXPECT_TRUE(SameBits(rows.Get(7, 0), 1e4000L));
    EXPECT_EQ(rows.Get(7, 1), 2);
    // Written again: a whole value becomes narrow, a narrow one whole, in the middle of the list.
    rows.Set(3, {3, 3.5L});
    rows.Set(4, {-0.0L, 4});
    EXPECT_EQ(rows.WholeCount(), 4u);
    EXPECT_EQ(rows.Get(3, 1), 3.5L);
    EXPECT_TRUE(SameBits(rows.Get(4, 0), -0.0L));
    for (size_t i : {1u, 5u}) EXPECT_EQ(rows.Get(i, 1), -inf) << i;
    for (size_t i : {0u, 2u, 6u}) EXPECT_EQ(rows.Get(i, 1), -extended(i)) << i;
    EXPECT_EQ(rows.size(), 8u);
    rows.clear();
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(rows.WholeCount(), 0u);
}

}  // namespace
}  // namespace stats
