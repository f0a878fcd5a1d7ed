#pragma once
#include "stats/data/dataset.h"
