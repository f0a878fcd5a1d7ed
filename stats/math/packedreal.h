// A real kept in the 10 bytes of its 80 bits, exactly: the long runs of the simulation windows
// keep several of them an experiment, where a long double takes 16.
#pragma once

#include <array>
#include <cstdint>

#include "platform/rtl/rtl.h"

namespace stats {

class tpackedreal {
public:
    tpackedreal(rtl::extended v = 0);
    operator rtl::extended() const;

private:
    std::array<uint8_t, 10> bytes_{};
};

}  // namespace stats
