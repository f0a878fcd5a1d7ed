#include "stats/data/dataset.h"
#include "fuzz/common.h"
