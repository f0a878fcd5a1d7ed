#include "stats/modules/tests/anova.h"
#include "testsupport/qtapp.h"
