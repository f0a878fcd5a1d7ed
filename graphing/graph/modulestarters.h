// Curvello's table from module number to starter. Each module family registers its starters from
// its own folder (GRAPHING_REGISTER_MODULE in a ui/ source of the family); the launcher and the
// tile menu look numbers up here, so a new module needs no line in the shell. The tile of a
// number without a starter is drawn greyed, and a start with such a number ends at once.
#pragma once

#include "common/commandline/moduletable.h"

namespace graphing {

common::tmoduletable& ModuleStarters();

// Registers a starter; returns true so that it can initialise a static registrar.
bool RegisterGraphingModule(int code, common::tmodulelauncher starter);

}  // namespace graphing

// Registers a starter when the program starts. The family's library is linked whole into
// curvello (graphing_module_family), so the registrar is kept although nothing refers to it.
#define GRAPHING_REGISTER_MODULE_CAT2(a, b) a##b
#define GRAPHING_REGISTER_MODULE_CAT(a, b) GRAPHING_REGISTER_MODULE_CAT2(a, b)
#define GRAPHING_REGISTER_MODULE(code, starter)                                              \
    namespace {                                                                              \
    [[maybe_unused]] const bool GRAPHING_REGISTER_MODULE_CAT(registered_module_, __LINE__) = \
        ::graphing::RegisterGraphingModule((code), (starter));                               \
    }
