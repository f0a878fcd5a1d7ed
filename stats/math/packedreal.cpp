#include "stats/math/packedreal.h"

#include "platform/stream/stream.h"

namespace stats {

void tpackedreal::Pack(rtl::extended v) { stream::ExtendedToBytes(v, bytes_.data()); }

rtl::extended tpackedreal::Unpack() const { return stream::BytesToExtended(bytes_.data()); }

}  // namespace stats
