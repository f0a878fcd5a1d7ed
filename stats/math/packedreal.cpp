#include "stats/math/packedreal.h"

#include "platform/stream/stream.h"

namespace stats {

tpackedreal::tpackedreal(rtl::extended v) { stream::ExtendedToBytes(v, bytes_.data()); }

tpackedreal::operator rtl::extended() const { return stream::BytesToExtended(bytes_.data()); }

}  // namespace stats
