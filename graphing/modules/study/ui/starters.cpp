// The study modules' starters: each window is made, prepared and shown modally, and frees
// itself when it closes.
#include "graphing/graph/modulestarters.h"
#include "graphing/modules/study/ui/gonioform.h"
#include "graphing/modules/study/ui/groeiform.h"
#include "graphing/modules/study/ui/kwadraatform.h"
#include "graphing/modules/study/ui/lijnform.h"

GRAPHING_REGISTER_MODULE(graphing::LineModuleCode, [](int&) { graphing::startlijn(); })
GRAPHING_REGISTER_MODULE(graphing::ParabolaModuleCode, [](int&) { graphing::startkwadraat(); })
GRAPHING_REGISTER_MODULE(graphing::GrowthModuleCode, [](int&) { graphing::startgroei(); })
GRAPHING_REGISTER_MODULE(graphing::GonioModuleCode, [](int&) { graphing::startgonio(); })
