#pragma once
#include <QDialog>
#include "stats/modules/tests/anova.h"
#include "stats/choice/varchoice.h"
