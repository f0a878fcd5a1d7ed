// The financial mathematics module as the shell reaches it: its registration lights its tile on
// the "Extra options" level, and lesson books' 2008 means it.
#include <gtest/gtest.h>

#include "graphing/graph/settingsprofile.h"
#include "graphing/shell/menu/menuform.h"
#include "graphing/shell/start/startup.h"
#include "testsupport/qtapp.h"

namespace graphing {
namespace {

TEST(FinanceModule, ItsTileIsEnabled) {
    auto profile = tinstelobject::CreateDefaults();
    currentProfile = profile.get();
    Tmenuform menu;
    menu.level = ExtraLevel;
    menu.vulmenu();
    bool found = false;
    for (const tmenukeuze& tile : menu.tiles)
        if (tile.caption == "Financial mathematics") {
            found = true;
            EXPECT_EQ(tile.code, 2011);
            EXPECT_TRUE(tile.shown);
            EXPECT_TRUE(tile.enabled);
        }
    currentProfile = nullptr;
    EXPECT_TRUE(found);
    EXPECT_EQ(MapModuleNumber(2008), 2011);
}

}  // namespace
}  // namespace graphing
