// The simultaneous-equations module as the shell reaches it: its registration lights the
// Calculus tile.
#include <gtest/gtest.h>

#include "graphing/graph/settingsprofile.h"
#include "graphing/shell/menu/menuform.h"
#include "testsupport/qtapp.h"

namespace graphing {
namespace {

TEST(SimultaneousModule, ItsTileIsEnabled) {
    auto profile = tinstelobject::CreateDefaults();
    currentProfile = profile.get();
    Tmenuform menu;
    menu.level = CalculusLevel;
    menu.vulmenu();
    bool found = false;
    for (const tmenukeuze& tile : menu.tiles)
        if (tile.caption == "Simultaneous D.E.") {
            found = true;
            EXPECT_EQ(tile.code, 2015);
            EXPECT_TRUE(tile.enabled);
        }
    currentProfile = nullptr;
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace graphing
