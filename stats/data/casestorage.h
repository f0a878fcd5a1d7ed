// What the case storage holds. The cases of every data set and the tables of their texts live in
// blocks mapped from the system apart from the heap, so a count of the heap does not see them.
#pragma once

#include <cstddef>

namespace stats {

// The bytes of the storage's slots that hold a case or a block of texts, gaps included.
size_t CaseStorageInUse();

}  // namespace stats
