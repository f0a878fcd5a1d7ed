#include "stats/shell/launchers.h"
#include "stats/shell/state/shellstate.h"
#include "stats/modules/tests/ui/anovawindow.h"
#include "stats/modules/tests/anova.h"
