/*
 * Registers two launchers that open Tabulon's own urn and Galton windows; the wording travels in
 * the design value passed at the start, so no window class is derived.
 */
#include "classic/modules/probability/ui/probabilitymodules.h"

#include "stats/app/moduleregistry.h"
#include "stats/modules/galton/ui/galtonform.h"
#include "stats/modules/trees/ui/vaasform.h"

namespace classic {

void RegisterProbabilityModules() {
    stats::RegisterModule(stats::UrnModuleCode, [](int&) {
        stats::startenvaas(stats::tvaasdesign{QStringLiteral("Color 1"), QStringLiteral("Color 2")});
    });
    stats::RegisterModule(stats::GaltonModuleCode,
                          [](int&) { stats::startengalton(stats::tgaltondesign{"Aantal Successen"}); });
}

}  // namespace classic
