// The first-order module's starter: the window is made, prepared and shown modally, and frees
// itself when it closes.
#include "graphing/graph/modulestarters.h"
#include "graphing/modules/diffeq/ui/dvform.h"

GRAPHING_REGISTER_MODULE(graphing::FirstOrderModuleCode, [](int&) { graphing::startdv(); })
