/*
 * Matches a data set and one of its variables by serial number; serials start at 1, so a stored 0
 * can mean an empty handle.
 */
#include "stats/data/variablehandle.h"

#include "stats/data/dataset.h"

namespace stats {

tvariablehandle::tvariablehandle(const tsetup& dataset, const tvariabele* variable)
{
    if (!variable) return;
    dataset_ = dataset.serial;
    variable_ = variable->serial;
}

tvariabele* tvariablehandle::Find(const tsetup* dataset) const
{
    if (!dataset || variable_ == 0 || dataset->serial != dataset_) return nullptr;
    for (tvariabele& v : *dataset->variables)
        if (v.serial == variable_) return &v;
    return nullptr;
}

}  // namespace stats
