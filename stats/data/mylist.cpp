#include "stats/data/mylist.h"

#include <string>

namespace stats {

list_error::list_error(int index)
    : std::out_of_range("List index out of bounds (" + std::to_string(index) + ")") {}

}  // namespace stats
