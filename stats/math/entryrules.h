// The rules by which the data table's chart and table entries list variables and set up a new
// grouping copy: the stem-and-leaf list, the Lorenz list and the class count of a fixed division
// that has no start yet (the bar chart's and the dancing samples' own numbers).
#pragma once

#include <memory>
#include <string>

namespace stats {

class tindeling;
class tvariabele;

// The stem-and-leaf list holds integer variables and real variables without decimals whose
// up-to-date summary has at least 5 values, a minimum of at least 0 and a range of 3 .. 200.
bool StemAndLeafListed(const tvariabele& variable);
// The Lorenz-curve list drops a variable whose minimum is below 0 (summary up to date).
bool LorenzListed(const tvariabele& variable);

// Classes of a new fixed division for n values: above `many` values `classes`, otherwise the
// larger of n div 3 and 2. The bar chart uses 20 and 10, the dancing samples 30 and 30.
int NewClassCount(int n, int many, int classes);
inline int BarChartClassCount(int n) { return NewClassCount(n, 20, 10); }
inline int DancingSamplesClassCount(int n) { return NewClassCount(n, 30, 30); }
// Sets the fixed division's class count to `count` while its start is still missing; true when
// it did.
bool SetNewClassCount(tindeling& grouping, int count);

// A copy of the variable's own grouping bound to it, as the frequency table, the charts and the
// show-all window count over it. A stored division of an integer or real variable that makes no
// classes (no or too many classes, a width of 0 or less, a free division without bounds, neither
// kind) gives way to the classes the bar chart proposes: a new fixed division of
// BarChartClassCount(values) classes over the observed range (the summary up to date).
std::unique_ptr<tindeling> CountingGrouping(tvariabele& variable);
// A labels variable is counted and divided by label, one class each, and a grouping holds at
// most 1000 classes: false for a variable of more labels (an id or free-text column taken as
// labels).
bool CountableByClass(const tvariabele& variable);
// The warning for such a variable: its name, its number of labels and the limit.
std::string TooManyLabelsText(const tvariabele& variable);
// Whether the stored division of a numeric variable's grouping makes classes.
bool DivisionMakesClasses(const tindeling& grouping);

}  // namespace stats
