// The levels of Tabulon Classic's tile menu: a distributions level, no survey and no samples
// level, and the tiles of the modules this edition has.
#pragma once

#include "stats/shell/tilemenu/menuform.h"

namespace classic {

const stats::tmenutables& ClassicMenuTables();

}  // namespace classic
