// Tabulon Classic's alternative test (module 3008): Tabulon's window whose decision table names
// its rows "Hypothesis p" with the lowered 0 and 1.
#pragma once

#include <string>

#include "stats/modules/tests/power.h"

namespace classic {

class talternative : public stats::talternative {
public:
    std::string RealityTitle() const override { return "Hypothesis p"; }
};

void startenalternatief();
// Registers the window's launcher of the module code 3008, replacing Tabulon's.
void RegisterAlternativeModule();

}  // namespace classic
