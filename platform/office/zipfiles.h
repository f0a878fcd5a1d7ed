// Zip archives in memory, as the office documents need them: the suite's zip layer under the
// names this folder uses.
#pragma once

#include <string>
#include <vector>

#include "platform/zip/zip.h"

namespace office {

using zipper::tzipreader;

struct tzipentry {
    std::string name;
    std::string data;
    bool stored = false;  // written without compression (the "mimetype" of OpenDocument files)
};

// The entries in order as a new archive; throws office_error when it cannot be made.
std::vector<uint8_t> WriteZip(const std::vector<tzipentry>& entries);

}  // namespace office
