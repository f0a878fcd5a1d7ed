#include "stats/app/moduleregistry.h"

#include "common/commandline/moduletable.h"

namespace stats {

namespace {
// Built on first use: registrars of other libraries run before main in no set order.
common::tmoduletable& Launchers() {
    static common::tmoduletable table;
    return table;
}
}  // namespace

bool RegisterModule(int code, tmodulelauncher launcher) {
    Launchers().Register(code, std::move(launcher));
    return true;
}

void UnregisterModule(int code) { Launchers().Unregister(code); }

bool HasModule(int code) { return Launchers().Has(code); }

std::vector<int> RegisteredModuleCodes() { return Launchers().Codes(); }

void startenmodule(int& code) { Launchers().Start(code); }

}  // namespace stats
