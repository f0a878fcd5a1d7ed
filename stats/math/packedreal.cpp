/*
 * Converts between a long double and its ten-byte form through the stream library's routines.
 */
#include "stats/math/packedreal.h"

#include "platform/stream/stream.h"

namespace stats {

tpackedreal::tpackedreal(extended v) { stream::ExtendedToBytes(v, bytes_.data()); }

tpackedreal::operator extended() const { return stream::BytesToExtended(bytes_.data()); }

}  // namespace stats
