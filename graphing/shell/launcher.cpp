/*
 * Runs the menu loops around the modules: a fresh menu sets menuChoice, startmodule passes it to
 * the registered starter, and the loop opens the menu again. RegisterStarters must have run before
 * module 1001 can start.
 */
#include "graphing/shell/launcher.h"

#include "graphing/graph/profilelist.h"
#include "graphing/graph/ui/tekengrafiek.h"
#include "graphing/shell/menu/aboutbox.h"
#include "graphing/shell/menu/menuform.h"
#include "graphing/shell/settings/leraarform.h"
#include "graphing/shell/start/startup.h"

namespace graphing {

namespace {

// One round of a loop: a new menu at the level, shown modally and freed.
void ShowMenu(int level) {
    Tmenuform menu;
    menu.level = level;
    menu.vulmenu();
    menu.exec();
}

}  // namespace

void hoofdmenu(bool noModuleGiven) {
    if (profileList && profileList->Count() >= 2) reopenLevel = ProfileLevel;
    else reopenLevel = noModuleGiven ? TitleLevel : MainLevel;
    firstTickModule = 0;
    // reopenLevel is read anew each round, because the menu stores there the level a module was
    // chosen from.
    for (;;) {
        ShowMenu(reopenLevel);
        if (menuChoice == -1) break;
        startmodule(menuChoice);
    }
}

void startmenu(int level) {
    do {
        ShowMenu(level);
        if (menuChoice > 0) startmodule(menuChoice);
    } while (menuChoice > 0);
}

void startmodule(int n) {
    // Starters take their number by reference, so they get a local copy.
    int code = n;
    ModuleStarters().Start(code);
}

void startleraar() { ShowTeacherWindow(); }

void RegisterStarters() {
    ModuleStarters().Register(1001, [](int&) {
        starttekengrafiek(currentGraphDocument, [] {
            TAboutBox about;
            about.exec();
        });
    });
}

}  // namespace graphing
