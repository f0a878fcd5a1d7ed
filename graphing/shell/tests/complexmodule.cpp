// The complex functions and two-variable modules as the shell reaches them: their registrations
// light their tiles on the "Extra options" level.
#include <gtest/gtest.h>

#include <utility>

#include "graphing/graph/settingsprofile.h"
#include "graphing/shell/menu/menuform.h"
#include "testsupport/qtapp.h"

namespace graphing {
namespace {

TEST(ComplexModule, ItsTileIsEnabled) {
    auto profile = tinstelobject::CreateDefaults();
    currentProfile = profile.get();
    Tmenuform menu;
    menu.level = ExtraLevel;
    menu.vulmenu();
    for (const auto& [caption, code] : {std::pair{"Complex functions", 2012}, {"Functions of two variables", 2005}}) {
        bool found = false;
        for (const tmenukeuze& tile : menu.tiles)
            if (tile.caption == caption) {
                found = true;
                EXPECT_EQ(tile.code, code);
                EXPECT_TRUE(tile.enabled) << caption;
            }
        EXPECT_TRUE(found) << caption;
    }
    currentProfile = nullptr;
}

}  // namespace
}  // namespace graphing
