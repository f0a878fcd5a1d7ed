/*
 * Decides which variables a chart list offers and which grouping they are counted by. The list
 * rules read the variable's summary, while CountingGrouping keeps a stored division that
 * DivisionMakesClasses accepts and otherwise builds a fixed one through SetNewClassCount.
 */
#include "stats/math/entryrules.h"

#include <algorithm>

#include "stats/data/grouping.h"
#include "stats/data/variable.h"

namespace stats {

bool StemAndLeafListed(const tvariabele& variable) {
    const bool kind = variable.kind == KindInteger || (variable.kind == KindReal && variable.decimals <= 0);
    if (!kind || !variable.summaryvalid || variable.valuecount < 5) return false;
    const extended low = VariableMinimum(variable), high = VariableMaximum(variable);
    // Values from 5 to 8 pass with a range of 3, those from 5 to 7 do not.
    return low >= 0 && high - low >= 3 && high - low <= 200;
}

bool LorenzListed(const tvariabele& variable) { return !(VariableMinimum(variable) < 0); }

// For the bar chart 20 values give 6 classes, 21 give 10, and 4 give the minimum of 2.
int NewClassCount(int n, int many, int classes) { return n > many ? classes : std::max(n / 3, 2); }

bool SetNewClassCount(tindeling& grouping, int count) {
    if (grouping.fixed.start != MissingReal) return false;
    grouping.fixed.count = int16_t(count);
    return true;
}

bool DivisionMakesClasses(const tindeling& g) {
    const tfixedIndeling& f = g.fixed;
    // Start and width that are missing are computed from the values; given ones must divide.
    const bool fixedclasses =
        f.count >= 1 && f.count < MaxClassBounds && (f.width == MissingReal || f.width > 0) &&
        (f.start == MissingReal || (f.start > -1e300L && f.start < 1e300L)) && (f.width == MissingReal || f.width < 1e300L);
    if (g.division == 0) return fixedclasses;
    // A free division without bounds falls back to the fixed one.
    if (g.division == 1) return g.free.gevuld() || fixedclasses;
    return false;
}

std::unique_ptr<tindeling> CountingGrouping(tvariabele& variable) {
    auto g = tindeling::CreateCopy(*variable.grouping);
    // The copy must point at this variable, since classing reads both the kind and the case values
    // through it.
    g->variable = &variable;
    if (!IsIntegerKind(variable.kind) && variable.kind != KindReal) return g;
    if (variable.kind == KindLabels || DivisionMakesClasses(*g)) return g;
    g->division = 0;
    // A fresh fixed part drops the stored start and width; SetNewClassCount refuses a grouping
    // whose start is given.
    g->fixed = tfixedIndeling{};
    SetNewClassCount(*g, BarChartClassCount(variable.valuecount));
    return g;
}

bool CountableByClass(const tvariabele& variable) {
    // The comparison is strict because n classes need n + 1 bounds.
    return variable.kind != KindLabels || variable.labels().Count() < MaxClassBounds;
}

std::string TooManyLabelsText(const tvariabele& variable) {
    return "Too many classes: " + variable.name + " has " + std::to_string(variable.labels().Count()) +
           " labels; at most " + std::to_string(MaxClassBounds - 1) + " classes can be made of a variable.";
}

}  // namespace stats
