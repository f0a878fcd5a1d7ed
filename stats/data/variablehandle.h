// A remembered variable that outlives the data set's changes safely: it names the data set and
// the variable by their identities, not by address. Rebuilding the variable list (a variable
// inserted, deleted or redefined) hands each variable's identity to the copy that takes its
// place, so the handle finds the variable again; a replaced data set, or a variable that left it,
// is found no more, even when a new object sits at the old address.
#pragma once

#include <cstdint>

namespace stats {

class tsetup;
class tvariabele;

class tvariablehandle {
public:
    tvariablehandle() = default;
    // The variable of this data set (none: an empty handle).
    tvariablehandle(const tsetup& dataset, const tvariabele* variable);

    // The variable as it now stands in the data set; null when the handle is empty, the data
    // set is another one, or the variable is no longer in it.
    tvariabele* Find(const tsetup* dataset) const;
    bool IsSet() const { return variable_ != 0; }
    void Clear() { dataset_ = variable_ = 0; }
    bool operator==(const tvariablehandle&) const = default;

private:
    uint64_t dataset_ = 0;
    uint64_t variable_ = 0;
};

}  // namespace stats
