/*
 * Opens the alternative-test window as a modal dialog on the Classic model, which supplies its own
 * row heading, and ties that launcher to the module code.
 */
#include "classic/modules/tests/ui/alternativform.h"

#include "stats/app/moduleregistry.h"
#include "stats/modules/tests/ui/alternativform.h"

namespace classic {

void startenalternatief() {
    auto* window = new stats::Talternativform(nullptr, std::make_unique<talternative>());
    window->prepareform();
    window->ShowModal();
}

void RegisterAlternativeModule() {
    stats::RegisterModule(stats::AlternativeModuleCode, [](int&) { startenalternatief(); });
}

}  // namespace classic
