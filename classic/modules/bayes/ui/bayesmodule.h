// The launcher of the Classic Bayes window, apart from the window's header, so that the Classic
// start does not take in every page of Tabulon's Bayes window.
#pragma once

namespace classic {

// Registers the window's launcher of the module code 6015, replacing Tabulon's.
void RegisterBayesModule();

}  // namespace classic
