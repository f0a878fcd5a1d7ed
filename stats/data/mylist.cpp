/*
 * Builds the list's out-of-range error and asks Linux to back large blocks with huge pages.
 */
#include "stats/data/mylist.h"

#include <sys/mman.h>

#include <cstdint>
#include <string>

namespace stats {

list_error::list_error(int index)
    : std::out_of_range("List index out of bounds (" + std::to_string(index) + ")") {}

void OfferHugePages(void* block, size_t bytes) {
    constexpr uintptr_t huge = uintptr_t(2) << 20;
    // Start rounds up and end down, so neighbouring memory is never advised: 4 MiB at address 3
    // MiB gives 4 to 6 MiB.
    const uintptr_t from = (reinterpret_cast<uintptr_t>(block) + huge - 1) & ~(huge - 1);
    const uintptr_t to = (reinterpret_cast<uintptr_t>(block) + bytes) & ~(huge - 1);
    if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}

}  // namespace stats
