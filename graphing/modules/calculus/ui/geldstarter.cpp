// The financial mathematics module's starter: the window opens on the interest page.
#include "graphing/graph/modulestarters.h"
#include "graphing/modules/calculus/ui/geldform.h"

GRAPHING_REGISTER_MODULE(graphing::FinanceModuleCode, [](int&) { graphing::startgeld(); })
