// The rules by which the data table's chart and table entries list variables and set up a new
// grouping copy: the stem-and-leaf list, the Lorenz list and the class count of a fixed division
// that has no start yet (the bar chart's and the dancing samples' own numbers).
#pragma once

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

}  // namespace stats
