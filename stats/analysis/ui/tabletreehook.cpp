/*
 * Keeps one function pointer, null until registration; a later registration replaces it.
 */
#include "stats/analysis/ui/tabletreehook.h"

namespace stats {

namespace {
ttabletreewindow registered = nullptr;
}

void SetTableTreeWindow(ttabletreewindow window) { registered = window; }

ttabletreewindow TableTreeWindow() { return registered; }

}  // namespace stats
