// A real kept in the 10 bytes of its 80 bits, for the records a long run keeps by the thousand:
// a long double takes 16 bytes and its alignment pads the record around it.
#pragma once

#include <array>
#include <cstdint>

#include "stats/app/globals.h"

namespace stats {

// Every finite value, ±0, the denormals and the infinities come back bit for bit; a not-a-number
// comes back as the quiet not-a-number.
class tpackedreal {
public:
    tpackedreal(extended v = 0);
    operator extended() const;

private:
    std::array<uint8_t, 10> bytes_{};
};

}  // namespace stats
