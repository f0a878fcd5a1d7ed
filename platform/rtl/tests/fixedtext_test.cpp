// The quick fixed text (integer arithmetic on the binary value) against the digit core's two
// roundings, over values chosen to be hard for it: halfway points of every decimal count and their
// neighbours, exact dyadic ties, the edges of its range, odd 80-bit images and random values.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "platform/rtl/digits.h"
#include "platform/rtl/rtl.h"

using namespace rtl;

namespace {

struct tprobe {
    extended v;
    int decimals;
};

extended FromImage(uint64_t mantissa, uint16_t signexp) {
    unsigned char image[sizeof(extended)] = {};
    std::memcpy(image, &mantissa, 8);
    std::memcpy(image + 8, &signexp, 2);
    extended v;
    std::memcpy(&v, image, sizeof v);
    return v;
}

extended FromText(const std::string& s) {
    extended v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

struct tgenerator {
    uint64_t x = 0x2545F4914F6CDD1Du;
    uint64_t operator()() {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        return x;
    }
};

// Each value with its neighbours one and two steps away, both signs, at the given decimals.
void AddAround(std::vector<tprobe>& probes, extended v, int decimals) {
    extended up = v, down = v;
    for (int step = 0; step < 3; ++step) {
        for (extended w : {up, down}) {
            for (int d : {decimals - 1, decimals, decimals + 1}) {
                if (d < 0 || d > 18) continue;
                probes.push_back({w, d});
                probes.push_back({-w, d});
            }
        }
        up = std::nextafter(up, std::numeric_limits<extended>::infinity());
        down = std::nextafter(down, -std::numeric_limits<extended>::infinity());
    }
}

std::vector<tprobe> HardValues() {
    std::vector<tprobe> probes;
    const extended inf = std::numeric_limits<extended>::infinity();
    const extended edges[] = {0.0L,
                              -0.0L,
                              inf,
                              -inf,
                              std::numeric_limits<extended>::quiet_NaN(),
                              std::numeric_limits<extended>::denorm_min(),
                              std::numeric_limits<extended>::min(),
                              std::numeric_limits<extended>::max(),
                              1e-4000L,
                              1e4000L,
                              1e100L,  // the data sets' missing real
                              0x1p63L,
                              0x1p63L - 1,
                              0x1p-64L,
                              0x1p-65L,
                              0x1p-120L,
                              0x1p-127L,
                              0x1p-128L,
                              5e-19L,
                              5e-20L,
                              99999999999999999.5L,
                              9999999999999999.5L,
                              0.1L,
                              1.0L / 3,
                              2.675L,
                              extended(2.675),
                              999.995L,
                              // odd images: pseudo-denormal, unnormal, pseudo-infinity
                              FromImage(0x8000000000000001u, 0),
                              FromImage(0x4000000000000000u, 0x3fff),
                              FromImage(0x0000000000000000u, 0x7fff)};
    for (extended v : edges) AddAround(probes, v, 2);
    for (int p = -20; p <= 20; ++p) AddAround(probes, std::pow(10.0L, extended(p)), 3);
    // Halfway points of every decimal count, made in binary and read from their decimal text,
    // and just below the 17-digit limit of the quick road.
    tgenerator next;
    for (int d = 0; d <= 18; ++d) {
        const extended unit = std::pow(10.0L, extended(d));
        for (int i = 0; i < 120; ++i) {
            const uint64_t k = i < 40 ? uint64_t(i) : next() % (i < 80 ? 100000u : 100000000000000000u);
            AddAround(probes, (extended(k) + 0.5L) / unit, d);
            AddAround(probes, FromText(std::to_string(k) + "5e-" + std::to_string(d + 1)), d);
        }
        AddAround(probes, (1e17L - 0.5L) / unit, d);
        AddAround(probes, (1e16L + 0.5L) / unit, d);
    }
    // Exact ties in binary: an odd multiple of 2^-j has j decimals ending in 5, so its 18-digit
    // image itself may lie on a tie.
    for (int j = 1; j <= 24; ++j)
        for (int i = 0; i < 30; ++i) {
            const uint64_t odd = (next() >> (i % 50)) | 1;
            AddAround(probes, std::ldexp(extended(odd), -j), int(next() % 19));
        }
    // Random values over a wide range of binary exponents, at every decimal count.
    for (int i = 0; i < 6000; ++i) {
        const extended v = std::ldexp(extended(next() | (uint64_t(1) << 63)), int(next() % 200) - 200);
        for (int d = 0; d <= 18; ++d) probes.push_back({i % 2 ? -v : v, d});
    }
    // Values of few decimals, as data sets hold them, shown with every decimal count.
    for (int i = 0; i < 3000; ++i) {
        const extended v = extended(int64_t(next() % 2000001) - 1000000) / std::pow(10.0L, extended(i % 6));
        for (int d = 0; d <= 18; ++d) probes.push_back({v, d});
    }
    return probes;
}

}  // namespace

TEST(FixedText, QuickRoadGivesTheDigitCoreText) {
    const std::vector<tprobe> probes = HardValues();
    size_t quick = 0, left = 0;
    for (char sep : {'.', ','}) {
        for (const tprobe& p : probes) {
            const std::string reference = detail::DigitFixedText(p.v, p.decimals, sep);
            std::string text = "untouched";
            if (detail::QuickFixedText(p.v, p.decimals, sep, text)) {
                ++quick;
                ASSERT_EQ(text, reference) << std::hexfloat << p.v << " with " << p.decimals << " decimals";
            } else {
                ++left;
                ASSERT_EQ(text, "untouched");
            }
            ASSERT_EQ(detail::FixedText(p.v, p.decimals, sep), reference);
        }
    }
    // Both roads really ran: most values go the quick road, the hard ones the digit core.
    EXPECT_GT(quick, left);
    EXPECT_GT(left, probes.size() / 10);
}

TEST(FixedText, DecimalsOutsideTheRangeAreClampedOnBothRoads) {
    for (int d : {-5, -1, 19, 40}) {
        for (extended v : {0.0625L, -0.03125L, 7e-3L}) {
            std::string text;
            ASSERT_TRUE(detail::QuickFixedText(v, d, '.', text));
            EXPECT_EQ(text, detail::DigitFixedText(v, d, '.'));
        }
    }
}
