// Rows of K reals, one row an experiment of a long simulation run, each real kept exactly in
// little more than 8 bytes where that says all of it. An 80-bit real of normal size always has the
// top bit of its mantissa set, so its sign and the other 63 bits fill 8 bytes, and the exponents
// of a row share a byte and take half a byte each; the figures of a simulation lie far within the
// 2^-127 .. 2^126 that the byte spans, and those of one experiment close together. Zero and
// MissingReal (either sign) have words of their own. Any other real (a denormal, an infinity, a
// NaN, -0, one beyond that range or too far below the others of its row) is kept whole beside
// the rows, by its place, so that every value reads back bit for bit.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/rtl/rtl.h"
#include "stats/app/globals.h"
#include "stats/math/blocklist.h"
#include "stats/math/packedreal.h"

namespace stats {

namespace narrowreal {

inline constexpr int Bias = 16383;  // of the 80-bit layout's exponent
inline constexpr int Lowest = Bias - 127, Highest = Bias + 126;
inline constexpr uint64_t Top = uint64_t(1) << 63;
// The words of the reals without an exponent code of their own.
inline constexpr uint64_t Zero = 0, Missing = 1, MinusMissing = 2, Whole = 3;

inline void Bits(rtl::extended v, uint64_t& mantissa, uint16_t& top) {
    const tpackedreal p(v);
    uint8_t b[10];
    std::memcpy(b, &p, 10);
    std::memcpy(&mantissa, b, 8);
    std::memcpy(&top, b + 8, 2);
    if constexpr (std::endian::native != std::endian::little) {
        mantissa = __builtin_bswap64(mantissa);
        top = __builtin_bswap16(top);
    }
}

inline rtl::extended FromBits(uint64_t mantissa, uint16_t top) {
    if constexpr (std::endian::native != std::endian::little) {
        mantissa = __builtin_bswap64(mantissa);
        top = __builtin_bswap16(top);
    }
    uint8_t b[10];
    std::memcpy(b, &mantissa, 8);
    std::memcpy(b + 8, &top, 2);
    tpackedreal p;
    std::memcpy(&p, b, 10);
    return p;
}

// A real as its exponent code (1 .. 254 for the exponents -127 .. 126) and its word (the sign in
// place of the mantissa's top bit), or code 0 and one of the words above.
struct tform {
    uint8_t code = 0;
    uint64_t word = Zero;
};

inline tform FormOf(rtl::extended v) {
    uint64_t m = 0;
    uint16_t top = 0;
    Bits(v, m, top);
    const int exponent = top & 0x7fff;
    const uint64_t sign = top >> 15;
    if (m == 0 && top == 0) return {0, Zero};
    if ((m & Top) && exponent >= Lowest && exponent <= Highest)
        return {uint8_t(exponent - Bias + 128), (m & ~Top) | (sign << 63)};
    uint64_t missing = 0;
    uint16_t missingtop = 0;
    Bits(MissingReal, missing, missingtop);
    if (m == missing && exponent == missingtop) return {0, sign ? MinusMissing : Missing};
    return {0, Whole};
}

// The value of a form other than Whole.
inline rtl::extended ValueOf(const tform& f) {
    if (f.code == 0) return f.word == Missing ? MissingReal : f.word == MinusMissing ? -MissingReal : 0;
    const uint16_t top = uint16_t(((f.word >> 63) << 15) | uint64_t(f.code - 128 + Bias));
    return FromBits(f.word | Top, top);
}

}  // namespace narrowreal

// The rows, in blocks of N. A row is its K words (8 bytes each), the largest exponent code of its
// reals (one byte) and a half byte a real: how far its code lies below that one (0 .. 13), or 14
// for a real with a word of the list above. A real further below is kept whole, as are those
// outside the range; the reals of one experiment lie close together, so that hardly happens.
template <size_t K, size_t N = 128>
class tnarrowrows {
public:
    using trow = std::array<rtl::extended, K>;
    static constexpr size_t RowBytes = 8 * K + 1 + (K + 1) / 2;

    size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    rtl::extended Get(size_t i, size_t k) const {
        const std::array<uint8_t, RowBytes>& row = rows_[i];
        narrowreal::tform f;
        std::memcpy(&f.word, row.data() + 8 * k, 8);
        const uint8_t nibble = (row[8 * K + 1 + k / 2] >> (4 * (k % 2))) & 15;
        if (nibble < Special) {
            f.code = uint8_t(row[8 * K] - nibble);
        } else if (f.word == narrowreal::Whole) {
            return WholeAt(i * K + k);
        }
        return narrowreal::ValueOf(f);
    }
    trow Row(size_t i) const {
        trow r;
        for (size_t k = 0; k < K; ++k) r[k] = Get(i, k);
        return r;
    }
    void push_back(const trow& row) {
        rows_.emplace_back();
        Put(size() - 1, row);
    }
    void Set(size_t i, const trow& row) { Put(i, row); }
    void pop_back() {
        const size_t first = (size() - 1) * K;
        while (!whole_.empty() && whole_.back().first >= first) whole_.pop_back();
        rows_.pop_back();
    }
    void clear() {
        rows_.clear();
        whole_.clear();
        whole_.shrink_to_fit();
    }
    // The reals kept whole, for the tests of what lies outside the narrow forms.
    size_t WholeCount() const { return whole_.size(); }

private:
    static constexpr uint8_t Special = 14, Furthest = 13;
    tblocklist<std::array<uint8_t, RowBytes>, N> rows_;
    std::vector<std::pair<size_t, tpackedreal>> whole_;  // by place, i * K + k

    auto Find(size_t place) const {
        return std::lower_bound(whole_.begin(), whole_.end(), place,
                                [](const std::pair<size_t, tpackedreal>& w, size_t p) { return w.first < p; });
    }
    rtl::extended WholeAt(size_t place) const { return Find(place)->second; }
    void Put(size_t i, const trow& values) {
        std::array<narrowreal::tform, K> forms;
        uint8_t base = 0;
        for (size_t k = 0; k < K; ++k) {
            forms[k] = narrowreal::FormOf(values[k]);
            base = std::max(base, forms[k].code);
        }
        std::array<uint8_t, RowBytes>& row = rows_[i];
        row.fill(0);
        row[8 * K] = base;
        for (size_t k = 0; k < K; ++k) {
            narrowreal::tform& f = forms[k];
            uint8_t nibble = Special;
            if (f.code != 0 && base - f.code <= Furthest) nibble = uint8_t(base - f.code);
            else if (f.code != 0) f = {0, narrowreal::Whole};
            std::memcpy(row.data() + 8 * k, &f.word, 8);
            row[8 * K + 1 + k / 2] |= uint8_t(nibble << (4 * (k % 2)));
            const size_t place = i * K + k;
            const bool whole = f.code == 0 && f.word == narrowreal::Whole;
            auto at = whole_.begin() + (Find(place) - whole_.cbegin());
            const bool kept = at != whole_.end() && at->first == place;
            if (!whole && kept) whole_.erase(at);
            else if (whole && kept) at->second = values[k];
            else if (whole) whole_.insert(at, {place, tpackedreal(values[k])});
        }
    }
};

}  // namespace stats
