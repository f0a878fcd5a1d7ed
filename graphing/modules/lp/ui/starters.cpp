// The linear-programming module's starter.
#include "graphing/graph/modulestarters.h"
#include "graphing/modules/lp/ui/lpform.h"

// The starter ignores the int passed to it and only calls startlp.
GRAPHING_REGISTER_MODULE(graphing::lp::LinearProgrammingModuleCode, [](int&) { graphing::lp::startlp(); })
