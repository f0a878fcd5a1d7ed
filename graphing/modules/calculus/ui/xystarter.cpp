// The starter of module 2005, functions of two variables: without a defined model the dialog
// comes first, over a backdrop window.
#include "graphing/graph/modulestarters.h"
#include "graphing/modules/calculus/ui/xyform.h"

GRAPHING_REGISTER_MODULE(graphing::TwoVariablesModuleCode, [](int&) { graphing::startxy(); })
