// Curvello's module launcher: the main-menu loop, the sub-menu loop of the Calculus and Extra
// options levels, and the start of one module through the table of starters (ModuleStarters).
#pragma once

namespace graphing {

// The main-menu loop: opens the menu at the level to reopen until it is left with its stop
// choice, starting each module chosen.
void hoofdmenu(bool noModuleGiven);
// The menu of level 2000 or 3000, again after every module chosen, until nothing is chosen.
void startmenu(int level);
// Starts module n and returns when its window has closed; a number without a starter returns at
// once.
void startmodule(int n);
// The teacher window (the menu's Profile button).
void startleraar();
// Puts the starters of the shell's modules into ModuleStarters (the graphing window, 1001).
void RegisterStarters();

}  // namespace graphing
