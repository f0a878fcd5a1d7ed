#include "stats/app/moduleregistry.h"

#include <map>

namespace stats {

namespace {
// Built on first use: registrars of other libraries run before main in no set order.
std::map<int, tmodulelauncher>& Launchers() {
    static std::map<int, tmodulelauncher> table;
    return table;
}
}  // namespace

bool RegisterModule(int code, tmodulelauncher launcher) {
    Launchers()[code] = std::move(launcher);
    return true;
}

bool HasModule(int code) { return Launchers().count(code) != 0; }

void startenmodule(int& code) {
    auto it = Launchers().find(code);
    if (it == Launchers().end()) return;
    // A copy: the launcher may register or replace entries while its window is open.
    tmodulelauncher launcher = it->second;
    launcher(code);
}

}  // namespace stats
