// Rows of K reals, one row an experiment of a long simulation run, each real kept exactly in 9
// bytes where that says all of it. An 80-bit real of normal size always has the top bit of its
// mantissa set, so its sign, the other 63 bits and an exponent in one byte carry every bit of it;
// the figures of a simulation lie far within the 2^-127 .. 2^126 that such a byte spans. Zero and
// MissingReal (either sign) have codes of their own. Any other real (a denormal, an infinity, a
// NaN, -0, one beyond that range) is kept whole beside the rows, by its place, so that every
// value reads back bit for bit.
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

// One real in 9 bytes: the 8 bytes of its mantissa with the sign in place of the top bit, then
// its exponent code (0 zero or kept whole, 1 .. 254 the exponents -127 .. 126, 255 MissingReal).
struct tnarrowslot {
    std::array<uint8_t, 9> bytes{};
};

namespace narrowreal {

inline constexpr int Bias = 16383;  // of the 80-bit layout's exponent
inline constexpr int Lowest = Bias - 127, Highest = Bias + 126;
inline constexpr uint8_t Whole = 0, Missing = 255;
inline constexpr uint64_t Top = uint64_t(1) << 63;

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

// The slot of v; false when v is to be kept whole (the slot then says so).
inline bool Narrow(rtl::extended v, tnarrowslot& slot) {
    uint64_t m = 0;
    uint16_t top = 0;
    Bits(v, m, top);
    uint64_t word = 0;
    uint8_t code = Whole;
    bool narrow = true;
    const int exponent = top & 0x7fff;
    if (m == 0 && top == 0) {
        code = Whole;  // +0
    } else if (const uint16_t sign = top >> 15; (m & Top) && exponent >= Lowest && exponent <= Highest) {
        word = (m & ~Top) | (uint64_t(sign) << 63);
        code = uint8_t(exponent - Bias + 128);
    } else {
        uint64_t missing = 0;
        uint16_t missingtop = 0;
        Bits(MissingReal, missing, missingtop);
        if (m == missing && (top & 0x7fff) == missingtop) {
            code = Missing;
            word = sign;
        } else {
            word = 1;  // kept whole
            narrow = false;
        }
    }
    std::memcpy(slot.bytes.data(), &word, 8);
    slot.bytes[8] = code;
    return narrow;
}

// The value of a narrow slot; a slot kept whole reads as false in `narrow`.
inline rtl::extended Wide(const tnarrowslot& slot, bool& narrow) {
    uint64_t word = 0;
    std::memcpy(&word, slot.bytes.data(), 8);
    const uint8_t code = slot.bytes[8];
    narrow = true;
    if (code == Missing) return word ? -MissingReal : MissingReal;
    if (code == Whole) {
        narrow = word == 0;
        return 0;
    }
    const uint16_t top = uint16_t(((word >> 63) << 15) | uint64_t(code - 128 + Bias));
    return FromBits(word | Top, top);
}

}  // namespace narrowreal

template <size_t K, size_t N = 128>
class tnarrowrows {
public:
    using trow = std::array<rtl::extended, K>;

    size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    rtl::extended Get(size_t i, size_t k) const {
        bool narrow = true;
        const rtl::extended v = narrowreal::Wide(rows_[i][k], narrow);
        return narrow ? v : WholeAt(i * K + k);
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
    // The reals kept whole, for the tests of what lies outside the narrow range.
    size_t WholeCount() const { return whole_.size(); }

private:
    tblocklist<std::array<tnarrowslot, K>, N> rows_;
    std::vector<std::pair<size_t, tpackedreal>> whole_;  // by place, i * K + k

    auto Find(size_t place) const {
        return std::lower_bound(whole_.begin(), whole_.end(), place,
                                [](const std::pair<size_t, tpackedreal>& w, size_t p) { return w.first < p; });
    }
    rtl::extended WholeAt(size_t place) const { return Find(place)->second; }
    void Put(size_t i, const trow& row) {
        std::array<tnarrowslot, K>& cells = rows_[i];
        for (size_t k = 0; k < K; ++k) {
            const size_t place = i * K + k;
            const bool narrow = narrowreal::Narrow(row[k], cells[k]);
            auto at = whole_.begin() + (Find(place) - whole_.cbegin());
            const bool kept = at != whole_.end() && at->first == place;
            if (narrow && kept) whole_.erase(at);
            else if (!narrow && kept) at->second = row[k];
            else if (!narrow) whole_.insert(at, {place, tpackedreal(row[k])});
        }
    }
};

}  // namespace stats
