// The sequences module as the shell reaches it: its registration lights the "Series" tile of the
// Calculus level.
#include <gtest/gtest.h>

#include "graphing/graph/modulestarters.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/shell/menu/menuform.h"
#include "testsupport/qtapp.h"

namespace graphing {
namespace {

TEST(SequenceModule, ItsTileIsEnabled) {
    auto profile = tinstelobject::CreateDefaults();
    currentProfile = profile.get();
    EXPECT_TRUE(ModuleStarters().Has(2014));
    Tmenuform menu;
    menu.level = CalculusLevel;
    menu.vulmenu();
    bool found = false;
    for (const tmenukeuze& tile : menu.tiles)
        if (tile.caption == "Series") {
            found = true;
            EXPECT_EQ(tile.code, 2014);
            EXPECT_TRUE(tile.enabled);
        }
    EXPECT_TRUE(found);
    currentProfile = nullptr;
}

}  // namespace
}  // namespace graphing
