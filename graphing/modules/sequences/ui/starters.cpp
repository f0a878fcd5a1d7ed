// The sequences module's starter: with a model the window opens on it; without one the
// definition dialog comes first over the backdrop window, and Cancel leaves no model.
#include "graphing/graph/modulestarters.h"
#include "graphing/modules/sequences/ui/recurform.h"

GRAPHING_REGISTER_MODULE(graphing::SequenceModuleCode, [](int&) { graphing::startrijen(); })
