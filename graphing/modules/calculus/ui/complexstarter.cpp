// The complex functions module's starter: "i" is a name while the module runs; without a model
// the dialog comes first, over a prepared window.
#include "graphing/graph/modulestarters.h"
#include "graphing/modules/calculus/ui/complexform.h"

GRAPHING_REGISTER_MODULE(graphing::ComplexModuleCode, [](int&) { graphing::startcomplex(); })
