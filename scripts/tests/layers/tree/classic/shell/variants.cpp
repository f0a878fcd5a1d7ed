#include "stats/data/dataset.h"
