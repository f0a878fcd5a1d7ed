#pragma once
#include "graphing/formula/funtab.h"
#include "stats/data/dataset.h"
