// The differential-equation modules as the shell reaches them: their registrations light their
// tiles of the Calculus level.
#include <gtest/gtest.h>

#include "graphing/graph/settingsprofile.h"
#include "graphing/shell/menu/menuform.h"
#include "testsupport/qtapp.h"

namespace graphing {
namespace {

TEST(DiffEqModules, TheirTilesAreEnabled) {
    auto profile = tinstelobject::CreateDefaults();
    currentProfile = profile.get();
    Tmenuform menu;
    menu.level = CalculusLevel;
    menu.vulmenu();
    const struct {
        const char* caption;
        int code;
    } modules[] = {{"Differential Equation", 2008}, {"Second order D.E.", 2010}, {"Simultaneous D.E.", 2015}};
    for (const auto& m : modules) {
        bool found = false;
        for (const tmenukeuze& tile : menu.tiles)
            if (tile.caption == m.caption) {
                found = true;
                EXPECT_EQ(tile.code, m.code) << m.caption;
                EXPECT_TRUE(tile.enabled) << m.caption;
            }
        EXPECT_TRUE(found) << m.caption;
    }
    currentProfile = nullptr;
}

}  // namespace
}  // namespace graphing
