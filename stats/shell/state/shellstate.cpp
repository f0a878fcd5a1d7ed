/*
 * Defines the shell's shared variables with the values they start from.
 */
#include "stats/shell/state/shellstate.h"

#include "stats/data/dataset.h"

namespace stats {

int StartCode = -1;
int StartCodeCopy = 0;
int ChosenCode = -2;
int MenuLevel = 0;
tsetup* TableDataSet = nullptr;

}  // namespace stats
