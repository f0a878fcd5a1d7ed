// The study modules as the shell reaches them: their registrations light the main level's tiles,
// and a start with one module number leaves no menu to return to.
#include <gtest/gtest.h>

#include <map>

#include "graphing/graph/modulestarters.h"
#include "graphing/graph/profilelist.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/shell/mainform.h"
#include "graphing/shell/menu/menuform.h"
#include "graphing/shell/start/startup.h"
#include "testsupport/qtapp.h"

namespace graphing {
namespace {

TEST(StudyModules, TheirTilesAreEnabled) {
    auto profile = tinstelobject::CreateDefaults();
    currentProfile = profile.get();
    Tmenuform menu;
    menu.level = MainLevel;
    menu.vulmenu();
    std::map<std::string, int> codes;
    for (const tmenukeuze& tile : menu.tiles)
        if (tile.shown && tile.enabled) codes[tile.caption] = tile.code;
    currentProfile = nullptr;
    EXPECT_EQ(codes["Line"], 1002);
    EXPECT_EQ(codes["Exponential functions"], 1003);
    EXPECT_EQ(codes["Parabola"], 1006);
    EXPECT_EQ(codes["Trigonometrical graphs"], 1007);
}

TEST(StudyModules, OneModuleOnTheCommandLineHasNoMainMenu) {
    NoMainMenu = false;
    startModule = 1234;  // a number without a window: nothing opens
    DispatchStartModule();
    EXPECT_TRUE(NoMainMenu);
    NoMainMenu = false;
    startModule = -1;
}

}  // namespace
}  // namespace graphing
