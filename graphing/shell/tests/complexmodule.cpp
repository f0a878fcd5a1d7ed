// The modules of the "Extra options" level as the shell reaches them: their registrations light
// their tiles, and lesson books' numbers map onto them.
#include <gtest/gtest.h>

#include <utility>

#include "graphing/graph/settingsprofile.h"
#include "graphing/shell/menu/menuform.h"
#include "graphing/shell/start/startup.h"
#include "testsupport/qtapp.h"

namespace graphing {
namespace {

TEST(ExtraModules, TheirTilesAreEnabled) {
    auto profile = tinstelobject::CreateDefaults();
    currentProfile = profile.get();
    Tmenuform menu;
    menu.level = ExtraLevel;
    menu.vulmenu();
    const struct {
        const char* caption;
        int code;
    } modules[] = {{"Complex functions", 2012}, {"Financial mathematics", 2011}, {"Functions of two variables", 2005}};
    for (const auto& m : modules) {
        bool found = false;
        for (const tmenukeuze& tile : menu.tiles)
            if (tile.caption == m.caption) {
                found = true;
                EXPECT_EQ(tile.code, m.code);
                EXPECT_TRUE(tile.enabled) << m.caption;
            }
        EXPECT_TRUE(found) << m.caption;
    }
    currentProfile = nullptr;
    // Lesson books write the financial mathematics module as 2008.
    EXPECT_EQ(MapModuleNumber(2008), 2011);
}

}  // namespace
}  // namespace graphing
