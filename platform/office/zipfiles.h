// Zip archives in memory, as the office documents need them: the suite's zip layer under the
// names this folder uses.
#pragma once

#include <vector>

#include "platform/zip/zip.h"

namespace office {

using zipper::tzipentry;
using zipper::tzipreader;

// The entries in order as a new archive; throws office_error when it cannot be made.
std::vector<uint8_t> WriteZip(const std::vector<tzipentry>& entries);

}  // namespace office
