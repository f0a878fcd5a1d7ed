// The Classic settings window: Tabulon's window over the Classic edition's pages, groups and
// controls. UseClassicEdition hands these tables to the window.
#pragma once

#include "stats/shell/settings/settingsform1.h"

namespace classic {

stats::tsettingstables ClassicSettingsTables();

}  // namespace classic
