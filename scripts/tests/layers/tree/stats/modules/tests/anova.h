#pragma once
#include "stats/data/dataset.h"
#include "stats/modules/tests/ui/anovawindow.h"
