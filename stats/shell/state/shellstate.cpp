#include "stats/shell/state/shellstate.h"

#include "stats/model/dataset.h"

#include <map>

namespace stats {

int StartCode = -1;
int StartCodeCopy = 0;
int ChosenCode = -2;
int MenuLevel = 0;
tsetup* TableDataSet = nullptr;
std::unique_ptr<tsetup> PlotDataSet;
std::unique_ptr<tsetup> ManySamplesDataSet;
std::string CommandLineDataFile;

namespace {
std::map<int, tmodulelauncher>& Launchers() {
    static std::map<int, tmodulelauncher> table;
    return table;
}
}  // namespace

void RegisterModule(int code, tmodulelauncher launcher) { Launchers()[code] = std::move(launcher); }

bool HasModule(int code) { return Launchers().count(code) != 0; }

void startenmodule(int& code) {
    auto it = Launchers().find(code);
    if (it == Launchers().end()) return;
    // A copy: the launcher may register or replace entries while its window is open.
    tmodulelauncher launcher = it->second;
    launcher(code);
}

}  // namespace stats
