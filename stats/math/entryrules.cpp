#include "stats/math/entryrules.h"

#include <algorithm>

#include "stats/data/grouping.h"
#include "stats/data/variable.h"

namespace stats {

bool StemAndLeafListed(const tvariabele& variable) {
    const bool kind = variable.kind == KindInteger || (variable.kind == KindReal && variable.decimals <= 0);
    if (!kind || !variable.summaryvalid || variable.valuecount < 5) return false;
    const extended low = VariableMinimum(variable), high = VariableMaximum(variable);
    return low >= 0 && high - low >= 3 && high - low <= 200;
}

bool LorenzListed(const tvariabele& variable) { return !(VariableMinimum(variable) < 0); }

int NewClassCount(int n, int many, int classes) { return n > many ? classes : std::max(n / 3, 2); }

bool SetNewClassCount(tindeling& grouping, int count) {
    if (grouping.fixed.start != MissingReal) return false;
    grouping.fixed.count = int16_t(count);
    return true;
}

}  // namespace stats
