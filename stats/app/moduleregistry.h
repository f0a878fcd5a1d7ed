// The module registry of the statistics program: module code -> launcher. Each module family
// registers its launchers from its own folder (STATS_REGISTER_MODULE in a ui/ source of the
// family); the dispatcher of the shell (startenmodule) and the tile menu (HasModule) look codes up
// here, so a new module needs no line in the shell.
#pragma once

#include <vector>

#include "common/commandline/moduletable.h"

namespace stats {

// A launcher opens the window of its module code and returns when that window has closed. It may
// change the code (the data table and data plot switch into each other).
using tmodulelauncher = common::tmodulelauncher;

// One launcher per module code that has a window; a later registration of a code replaces the
// earlier one. Returns true, so that it can initialise a static registrar.
bool RegisterModule(int code, tmodulelauncher launcher);
// Takes the launcher of code out: the start of an edition that lacks the module, after the
// static registrars have run.
void UnregisterModule(int code);
bool HasModule(int code);
// Every code with a launcher, ascending.
std::vector<int> RegisteredModuleCodes();
// Opens the window of code; a code without a launcher does nothing.
void startenmodule(int& code);

}  // namespace stats

// Registers a launcher when the program starts. The family's library is linked whole into the
// program (suite_link_modules), so the registrar is kept although nothing refers to it.
#define STATS_REGISTER_MODULE_CAT2(a, b) a##b
#define STATS_REGISTER_MODULE_CAT(a, b) STATS_REGISTER_MODULE_CAT2(a, b)
#define STATS_REGISTER_MODULE(code, launcher)                                              \
    namespace {                                                                            \
    [[maybe_unused]] const bool STATS_REGISTER_MODULE_CAT(registered_module_, __LINE__) = \
        ::stats::RegisterModule((code), (launcher));                                       \
    }
