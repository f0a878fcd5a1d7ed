#include "stats/data/dataset.h"
#include <QWidget>
#include "stats/modules/tests/anova.h"
