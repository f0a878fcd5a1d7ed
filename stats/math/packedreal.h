// A real kept in the 10 bytes of its 80 bits, exactly: the long runs of the simulation windows
// keep several of them an experiment, where a long double takes 16.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>

#include "platform/rtl/rtl.h"

namespace stats {

class tpackedreal {
public:
    tpackedreal(rtl::extended v = 0) {
        if constexpr (Native) std::memcpy(bytes_.data(), &v, 10);
        else Pack(v);
    }
    operator rtl::extended() const {
        if constexpr (Native) {
            rtl::extended v = 0;
            std::memcpy(&v, bytes_.data(), 10);
            return v;
        } else {
            return Unpack();
        }
    }

private:
    // Where a long double is the 80 bits themselves (and padding), they are copied: the windows
    // read these reals at every repaint. Elsewhere they are built from the value and back.
    static constexpr bool Native = std::numeric_limits<rtl::extended>::digits == 64 &&
                                   std::numeric_limits<rtl::extended>::max_exponent == 16384 &&
                                   sizeof(rtl::extended) >= 10 && std::endian::native == std::endian::little;
    void Pack(rtl::extended v);
    rtl::extended Unpack() const;
    std::array<uint8_t, 10> bytes_{};
};

}  // namespace stats
