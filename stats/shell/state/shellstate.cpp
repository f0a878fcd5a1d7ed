#include "stats/shell/state/shellstate.h"

#include "stats/data/dataset.h"

namespace stats {

int StartCode = -1;
int StartCodeCopy = 0;
int ChosenCode = -2;
int MenuLevel = 0;
tsetup* TableDataSet = nullptr;
std::unique_ptr<tsetup> ManySamplesDataSet;
std::string CommandLineDataFile;

}  // namespace stats
