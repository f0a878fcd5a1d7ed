/*
 * Formats the list index error and handles large memory blocks in units of 2 MB stretches.
 * MapBlock and UnmapBlock work as a pair and must be given the same byte count.
 */
#include "common/records/mylist.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>
#include <string>

namespace common {

list_error::list_error(int index)
    : std::out_of_range("List index out of bounds (" + std::to_string(index) + ")") {}

void OfferHugePages(void* block, size_t bytes) {
    constexpr uintptr_t huge = HugePageBytes;
    // Start rounds up and end rounds down, so no memory outside the block is advised: 6 MB
    // starting at 3 MB covers 4 to 8 MB.
    const uintptr_t from = (reinterpret_cast<uintptr_t>(block) + huge - 1) & ~(huge - 1);
    const uintptr_t to = (reinterpret_cast<uintptr_t>(block) + bytes) & ~(huge - 1);
    if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}

void* MapBlock(size_t bytes, bool huge) {
    if (bytes == 0 || bytes % HugePageBytes != 0 || bytes > size_t(-1) - HugePageBytes) throw std::bad_alloc();
    // Mapped with a stretch to spare, so that a 2 MB boundary lies inside; the spare is unmapped.
    const size_t mapped = bytes + HugePageBytes;
    void* p = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    const uintptr_t from = reinterpret_cast<uintptr_t>(p);
    // For 2 MB, a 4 MB mapping at 3 MB starts the block at 4 MB; the megabyte before it and the
    // one after 6 MB go back.
    const uintptr_t start = (from + HugePageBytes - 1) & ~(uintptr_t(HugePageBytes) - 1);
    if (start > from) munmap(p, start - from);
    if (const size_t tail = from + mapped - (start + bytes); tail > 0) munmap(reinterpret_cast<void*>(start + bytes), tail);
    if (huge) madvise(reinterpret_cast<void*>(start), bytes, MADV_HUGEPAGE);
    return reinterpret_cast<void*>(start);
}

void UnmapBlock(void* block, size_t bytes) {
    if (block) munmap(block, bytes);
}

}  // namespace common
