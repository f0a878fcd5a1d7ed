// The launcher of the Classic Bayes window, apart from the window's header: Tabulon's Bayes and
// distributions headers both declare a stats::tnormalinput and cannot meet in one file.
#pragma once

namespace classic {

// Registers the window's launcher of the module code 6015, replacing Tabulon's.
void RegisterBayesModule();

}  // namespace classic
