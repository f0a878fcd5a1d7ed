// The calculus modules as the shell reaches them: their registrations light the Calculus tiles.
#include <gtest/gtest.h>

#include <map>

#include "graphing/graph/settingsprofile.h"
#include "graphing/shell/menu/menuform.h"
#include "graphing/shell/start/startup.h"
#include "testsupport/qtapp.h"

namespace graphing {
namespace {

TEST(CalculusModules, TheirTilesAreEnabled) {
    auto profile = tinstelobject::CreateDefaults();
    currentProfile = profile.get();
    Tmenuform menu;
    menu.level = CalculusLevel;
    menu.vulmenu();
    std::map<std::string, int> codes;
    for (const tmenukeuze& tile : menu.tiles)
        if (tile.shown && tile.enabled) codes[tile.caption] = tile.code;
    currentProfile = nullptr;
    EXPECT_EQ(codes["Diagram of Change"], 1004);
    EXPECT_EQ(codes["Cobweb methods"], 2003);
    EXPECT_EQ(codes["Gradient"], 2001);
    EXPECT_EQ(codes["Area"], 2002);
    // Lesson books write the cobweb as 2007.
    EXPECT_EQ(MapModuleNumber(2007), 2003);
}

}  // namespace
}  // namespace graphing
