// The Taylor polynomials module as the shell reaches it: its registration lights its tile on the
// "Extra options" level.
#include <gtest/gtest.h>

#include "graphing/graph/settingsprofile.h"
#include "graphing/shell/menu/menuform.h"
#include "testsupport/qtapp.h"

namespace graphing {
namespace {

TEST(TaylorModule, ItsTileIsEnabled) {
    auto profile = tinstelobject::CreateDefaults();
    currentProfile = profile.get();
    Tmenuform menu;
    menu.level = ExtraLevel;
    menu.vulmenu();
    bool found = false;
    for (const tmenukeuze& tile : menu.tiles)
        if (tile.caption == "Taylor polynomials") {
            found = true;
            EXPECT_EQ(tile.code, 2004);
            EXPECT_TRUE(tile.enabled);
        }
    currentProfile = nullptr;
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace graphing
