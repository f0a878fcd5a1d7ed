#include "stats/shell/launchers.h"
#include "fuzz/common.h"
