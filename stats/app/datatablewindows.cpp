#include "stats/app/datatablewindows.h"

#include <map>

namespace stats {

namespace {
// Built on first use: registrars of other libraries run before main in no set order.
std::map<std::string, tdatatablewindow>& Windows() {
    static std::map<std::string, tdatatablewindow> windows;
    return windows;
}
}  // namespace

bool RegisterDataTableWindow(const std::string& handler, tdatatablewindow window) {
    if (window) Windows()[handler] = std::move(window);
    else Windows().erase(handler);
    return true;
}

bool HasDataTableWindow(const std::string& handler) { return Windows().count(handler) > 0; }

bool OpenDataTableWindow(const std::string& handler, QWidget* owner) {
    auto it = Windows().find(handler);
    if (it == Windows().end()) return false;
    // A copy: the window may register anew while it is open.
    tdatatablewindow window = it->second;
    window(owner);
    return true;
}

}  // namespace stats
