#include "graphing/formula/funtab.h"
#include "graphing/formula/ui/twegetal.h"
#include "graphing/graph/graph.h"
