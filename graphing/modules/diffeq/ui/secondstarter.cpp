// The second-order module's starter: the window is made, prepared and shown modally (after the
// definition dialog when the model is not defined yet), and frees itself when it closes.
#include "graphing/graph/modulestarters.h"
#include "graphing/modules/diffeq/ui/secdvform.h"

GRAPHING_REGISTER_MODULE(graphing::SecondOrderModuleCode, [](int&) { graphing::startsecdv(); })
