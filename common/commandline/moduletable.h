// The table from module number to launcher that a program's dispatcher reads: each module
// registers its launcher from its own folder, so a new module needs no line in the shell, and the
// tile menus draw a tile whose number has no launcher greyed.
#pragma once

#include <functional>
#include <map>
#include <vector>

namespace common {

// A launcher opens the window of its module number and returns when that window has closed. It
// may change the number (a window that hands over to another).
using tmodulelauncher = std::function<void(int& code)>;

class tmoduletable {
public:
    // A later registration of a number replaces the earlier one.
    void Register(int code, tmodulelauncher launcher) { launchers_[code] = std::move(launcher); }
    // The number has no launcher afterwards (an edition without that module).
    void Unregister(int code) { launchers_.erase(code); }
    bool Has(int code) const { return launchers_.count(code) != 0; }
    // Every number with a launcher, ascending.
    std::vector<int> Codes() const {
        std::vector<int> codes;
        for (const auto& entry : launchers_) codes.push_back(entry.first);
        return codes;
    }
    // Opens the window of code; a number without a launcher does nothing and returns false.
    bool Start(int& code) const {
        auto it = launchers_.find(code);
        if (it == launchers_.end()) return false;
        // A copy: the launcher may register or replace entries while its window is open.
        tmodulelauncher launcher = it->second;
        launcher(code);
        return true;
    }

private:
    std::map<int, tmodulelauncher> launchers_;
};

}  // namespace common
